/*
 * Qt Test suite that drives the catalogue's main window through the program's global forms,
 * settings file and catalogue object. Each test builds the forms with UtworzFormularze, can set
 * launch parameters, and then calls FormActivate or a menu handler directly. Modal prompts are
 * answered in order from a ScriptedPrompts queue. init points the per-user settings folder at a
 * fresh temporary directory, fixes the clock, collects error displays and resets the global
 * catalogue. cleanup destroys the forms and fails the test if any error text was shown. Results
 * are read back from globals, window captions, data file bytes and the INI file.
 */
#include "core/Zmienneglobalne.h"
#include "mainwindow/Formularze.h"
#include "mainwindow/TFormPytanie.h"
#include "mainwindow/TFormSlownikDrzew.h"
#include "mainwindow/TFormUstawieniaProgramu.h"
#include "mainwindow/TSelectFunkcja.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/Formats.h"
#include "platform/IniFile.h"
#include "platform/LabelledPathEdit.h"
#include "support/CabReader.h"
#include "support/ScriptedPrompts.h"
#include "storage/Cryptograph.h"
#include "storage/DMModule.h"
#include "support/TestMain.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <memory>

namespace {

// Byte-exact content of an empty catalogue. newFileIsTheEmptyCatalogue expects a new file to equal
// it, 55 bytes, and plikDanych writes it when no content is given.
const QByteArray pustyKatalog = R"(<BazaKsiazki ID="1"><Obiekty Liczba="0"/></BazaKsiazki>)";
const QString wersja = QStringLiteral("1.0.0.0");
// The update check date is expected four days after this value, so 45360, when the stored date is
// missing, zero or not a number.
constexpr int dzisiaj = 45356;   // 5 March 2024 as a day number

// True only when the file opens and every byte is written, so wrapping a call in QVERIFY catches
// both an unwritable path and a short write.
bool zapisz(const QString &sciezka, const QByteArray &tresc)
{
    QFile plik(sciezka);
    return plik.open(QIODevice::WriteOnly) && plik.write(tresc) == tresc.size();
}

// A file that cannot be opened reads as an empty array, so a later comparison fails instead of the
// test stopping here.
QByteArray wczytaj(const QString &sciezka)
{
    QFile plik(sciezka);
    return plik.open(QIODevice::ReadOnly) ? plik.readAll() : QByteArray();
}

// The start-up choice answered with one of its radio buttons, or "Zamknij program".
ScriptedPrompts::DialogAction wybierz(const char *radio)
{
    // The returned action clicks the named radio button and then BitBtn4 on the same dialog.
    // ScriptedPrompts::click builds its own dialog action, which is called straight away here.
    return [radio](QDialog &dialog) {
        dialog.findChild<QRadioButton *>(QLatin1String(radio))->click();
        ScriptedPrompts::click(QStringLiteral("BitBtn4"))(dialog);
    };
}
// Object name of the start-up choice that FormActivate is expected to show when no data file
// opens.
const QString startowy = QStringLiteral("SelectFunkcja");
// Radio button for the "new file" branch; the tests follow it with a save-file prompt.
const char *const nowyPlik = "RadioButtonNowyPlik";
// Radio button for the "existing file" branch; the tests follow it with an open-file prompt.
const char *const istniejacy = "RadioButton2";

}

// Test class. Each slot starts from init's temporary folders, fixed clock and reset catalogue, and
// its prompts have to match the queued answers in order.
class MainWindowTest : public QObject
{
    Q_OBJECT

private:
    // Holds the folder set as XDG_CONFIG_HOME, so the settings file under quorvex/qz is replaced
    // at every init.
    std::unique_ptr<QTemporaryDir> m_konfiguracja;
    // Folder for the data files that dane() and plikDanych name.
    std::unique_ptr<QTemporaryDir> m_dane;
    // Every text passed to the error display; cleanup requires it to be empty.
    QStringList m_bledy;

    // Settings folder the program is expected to derive from XDG_CONFIG_HOME;
    // constructionSetsFoldersFormatsAndCaption compares FolderUstawien with it.
    QString folderUstawien() const { return m_konfiguracja->filePath(QStringLiteral("quorvex/qz")); }
    QString plikIni() const { return folderUstawien() + QStringLiteral("/config_Ksiazki.ini"); }
    QString dane(const QString &nazwa) const { return m_dane->filePath(nazwa); }

    // The settings folder is created first because it does not exist yet in a fresh temporary
    // folder. QVERIFY returns only from this helper on failure, but the failure is still recorded
    // against the test.
    void zapiszIni(const QByteArray &tresc)
    {
        QDir().mkpath(folderUstawien());
        QVERIFY(zapisz(plikIni(), tresc));
    }

    // The write result is not checked, so callers that place the file in a subfolder create that
    // folder first.
    QString plikDanych(const QString &nazwa, const QByteArray &tresc = pustyKatalog)
    {
        const QString sciezka = dane(nazwa);
        zapisz(sciezka, tresc);
        return sciezka;
    }

    // Parameters must be set before FormActivate, which is where the start-up path reads them.
    // Settings are already read here, at construction.
    TFormSlownikDrzew *utworz(const QStringList &parametry = {})
    {
        UtworzFormularze();
        FormSlownikDrzew->ParametryWywolania = parametry;
        return FormSlownikDrzew;
    }

    // A window with a data file open, past its start-up.
    TFormSlownikDrzew *utworzZPlikiem(const QString &sciezka)
    {
        // The first activation opens the file given as a parameter.
        TFormSlownikDrzew *okno = utworz({sciezka});
        okno->FormActivate();
        return okno;
    }

    QString ini(const char *sekcja, const char *klucz) const
    {
        // Reads a fresh IniFile each time, so it sees what the program wrote. The "<brak>" default
        // separates a missing key from an empty value.
        return IniFile(plikIni()).readString(QLatin1String(sekcja), QLatin1String(klucz), QStringLiteral("<brak>"));
    }

private slots:
    void init()
    {
        m_konfiguracja = std::make_unique<QTemporaryDir>();
        m_dane = std::make_unique<QTemporaryDir>();
        // Set before any form exists, because construction derives the settings folder from it.
        qputenv("XDG_CONFIG_HOME", m_konfiguracja->path().toLocal8Bit());
        // Fixed time used for backup names ("05-03-2024 14-07") and for the update check date.
        Clock::setNow(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 31)));
        m_bledy.clear();
        // Any error shown during a test is recorded here and makes cleanup fail.
        Application::setErrorDisplay([this](const QString &tekst) { m_bledy << tekst; });

        // The catalogue and the open file are globals that outlive the forms, so each is reset
        // here to keep one test's file, changes, numbering or sort keys out of the next.
        OtwartyPlik.clear();
        Ksiegozbior.UstawSciezke(QString());
        Ksiegozbior.Kolekcja->WyczyscObiekty();
        Ksiegozbior.Kolekcja->UstawZmiane(false);
        Ksiegozbior.Kolekcja->OstatniNumer = 0;
        Ksiegozbior.Kolekcja->Sortowanie = UstawieniaSortowania();
    }

    void cleanup()
    {
        // Forms are destroyed first. The INI beside the executable, written by
        // firstRunCopiesTheProgramsIni, is removed so it cannot seed the settings of the next
        // test.
        ZniszczFormularze();
        const QFileInfo program(QCoreApplication::applicationFilePath());
        QFile::remove(program.absolutePath() + QLatin1Char('/') + program.completeBaseName() + ".ini");
        Application::setErrorDisplay({});
        Clock::setNow({});
        // Checked last, so the forms and overrides are already reset when a stray error fails the
        // test.
        QVERIFY(m_bledy.isEmpty());
    }

    void constructionSetsFoldersFormatsAndCaption()
    {
        // Separators are set to other values first to show that construction replaces them.
        Formats::setDateSeparator(QLatin1Char('/'));
        Formats::setThousandSeparator(QLatin1Char(','));
        TFormSlownikDrzew *okno = utworz();

        QCOMPARE(FolderUstawien, folderUstawien());
        QCOMPARE(okno->FolderKolumn, folderUstawien() + QStringLiteral("/columns/"));
        QCOMPARE(FolderRaportow, folderUstawien() + QStringLiteral("/raporty/"));
        QCOMPARE(PlikKonfiguracji, plikIni());
        QVERIFY(QFileInfo(okno->FolderKolumn).isDir());
        QVERIFY(QFileInfo(FolderRaportow).isDir());
        QVERIFY(FolderProgramu.endsWith(QLatin1Char('/')));
        QCOMPARE(FolderProgramu, QCoreApplication::applicationDirPath() + QLatin1Char('/'));

        // Construction sets the date separator to '-' and the thousand separator to a space, while
        // the short date format stays "dd/mm/yyyy".
        QCOMPARE(Formats::dateSeparator(), QLatin1Char('-'));
        QCOMPARE(Formats::shortDateFormat(), QStringLiteral("dd/mm/yyyy"));
        QCOMPARE(Formats::thousandSeparator(), QLatin1Char(' '));

        QCOMPARE(WersjaProgramu, wersja);
        QCOMPARE(okno->windowTitle(), QStringLiteral("SV v. 1.0.0.0"));
        QCOMPARE(okno->Panel11->text(), QStringLiteral("Shelvio"));
        QCOMPARE(okno->PageControl1->tabText(0), QStringLiteral("Shelvio"));
        QCOMPARE(okno->PageControl1->currentIndex(), 0);
        QVERIFY(okno->PierwszaAktywacja);
        QCOMPARE(okno->PoczatekStrony, 0);

        // One prompt entry and then one entry per attribute, so item data lags the index by one:
        // index 8, "Kategoria", carries attribute 7.
        QCOMPARE(okno->ComboBoxSzukajOsoba->count(), 1 + Ksiegozbior.Kolekcja->LiczbaAtrybutow());
        QCOMPARE(okno->ComboBoxSzukajOsoba->itemText(0), QStringLiteral("Wybierz pole  =>"));
        QCOMPARE(okno->ComboBoxSzukajOsoba->currentIndex(), 8);
        QCOMPARE(okno->ComboBoxSzukajOsoba->currentText(), QStringLiteral("Kategoria"));
        QCOMPARE(okno->ComboBoxSzukajOsoba->currentData().toInt(), 7);
    }

    void constructionReadsTheSettings_data()
    {
        // Each row gives the INI content and the values the globals and page size must have after
        // construction.
        QTest::addColumn<QByteArray>("plik");   // null: no INI file
        QTest::addColumn<int>("aktualizuj");
        QTest::addColumn<int>("maxGrupa");
        QTest::addColumn<int>("rozmiarStrony");
        QTest::addColumn<int>("ostatnieSpr");
        QTest::addColumn<QString>("zdjecia");
        QTest::addColumn<QString>("kopie");

        QTest::newRow("no INI file") << QByteArray() << 0 << 100 << 100 << 0 << "" << "";
        // MaxGrupa -1 becomes a page of 9999999, so the whole list is one page, while RozmiarGrupy
        // keeps -1.
        QTest::newRow("MaxGrupa -1: one page") << QByteArray("[Ogolne]\r\nMaxGrupa=-1\r\n") << 0 << -1 << 9999999 << 0
                                               << "" << "";
        // A group below ten still gives pages of 10; the stored group size stays 5.
        QTest::newRow("MaxGrupa 5: pages of 10") << QByteArray("[Ogolne]\r\nMaxGrupa=5\r\n") << 0 << 5 << 10 << 0
                                                 << "" << "";
        QTest::newRow("MaxGrupa 10") << QByteArray("[Ogolne]\r\nMaxGrupa=10\r\n") << 0 << 10 << 10 << 0 << ""
                                     << "";
        // Values that are not numbers fall back to the defaults: 100 for the group size and 0 for
        // Aktualizuj.
        QTest::newRow("not a number") << QByteArray("[Ogolne]\r\nMaxGrupa=sto\r\nAktualizuj=tak\r\n") << 0 << 100
                                      << 100 << 0 << "" << "";
        // Section and key names are written in lower case here, and they must still be read.
        QTest::newRow("every key")
            << QByteArray("[ogolne]\r\naktualizuj=1\r\nMaxGrupa=250\r\nOstatnieSpr=77\r\n"
                          "KatalogZdjecia=/dom/zdj\r\nKatalogKopia=/dom/kopie\r\n")
            << 1 << 250 << 250 << 77 << "/dom/zdj" << "/dom/kopie";
    }

    void constructionReadsTheSettings()
    {
        QFETCH(QByteArray, plik);
        if (!plik.isNull())
            zapiszIni(plik);
        TFormSlownikDrzew *okno = utworz();
        QTEST(AktualizujNaStarcie, "aktualizuj");
        QTEST(RozmiarGrupy, "maxGrupa");
        QTEST(okno->RozmiarStrony, "rozmiarStrony");
        QTEST(OstatnieSprawdzenie, "ostatnieSpr");
        QTEST(FolderZdjec, "zdjecia");
        QTEST(FolderKopii, "kopie");
        // Construction without an INI file must not create one.
        QCOMPARE(QFileInfo::exists(plikIni()), !plik.isNull());
    }

    void firstRunCopiesTheProgramsIni_data()
    {
        // Without a per-user INI, the one beside the executable is copied in; an existing per-user
        // file is kept byte for byte.
        QTest::addColumn<bool>("userIniExists");
        QTest::newRow("first run") << false;
        QTest::newRow("per-user file kept") << true;
    }

    void firstRunCopiesTheProgramsIni()
    {
        QFETCH(bool, userIniExists);
        const QFileInfo program(QCoreApplication::applicationFilePath());
        // Same name that cleanup removes: the program's base name with ".ini", in the program
        // folder.
        const QString wzor = program.absolutePath() + QLatin1Char('/') + program.completeBaseName() + ".ini";
        QVERIFY(zapisz(wzor, "[Ogolne]\r\nMaxGrupa=30\r\n"));
        if (userIniExists)
            zapiszIni("[Ogolne]\r\nMaxGrupa=40\r\n");
        utworz();
        QCOMPARE(RozmiarGrupy, userIniExists ? 40 : 30);
        QCOMPARE(wczytaj(plikIni()), QByteArray(userIniExists ? "[Ogolne]\r\nMaxGrupa=40\r\n"
                                                               : "[Ogolne]\r\nMaxGrupa=30\r\n"));
    }

    void menusHoldEveryCommand_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("polecenie");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QKeySequence>("skrot");
        QTest::addColumn<bool>("widoczne");

        // Each command's object name is used as the row name. Menu titles and texts are UTF-8
        // because they contain Polish letters.
        const auto row = [](const char *menu, const char *polecenie, const char *tekst, const QKeySequence &skrot,
                            bool widoczne = true) {
            QTest::newRow(polecenie) << QString::fromUtf8(menu) << QString::fromLatin1(polecenie)
                                     << QString::fromUtf8(tekst) << skrot << widoczne;
        };
        using K = QKeySequence;
        row("&Plik", "Nowykatalogdanych1", "Nowy plik ...", K(Qt::CTRL | Qt::Key_N));
        row("&Plik", "Otworz1", "Otwórz ...", K(Qt::CTRL | Qt::Key_O));
        row("&Plik", "Zapisz1", "Zapisz", K(Qt::CTRL | Qt::Key_S));
        row("&Plik", "Zapiszjako1", "Zapisz jako ...", K());
        row("&Plik", "Twrzkopizapasowpliku1", "Twórz kopię zapasową pliku ...", K());
        // The two password commands are expected hidden in the menu; passwordCommands triggers
        // them directly.
        row("&Plik", "Ustawhaso1", "Hasło do pliku ...", K(), false);
        row("&Plik", "Usuhaso1", "Usuń hasło", K(), false);
        row("&Plik", "ImportzplikuCSV1", "Import z pliku CSV ...", K());
        row("&Plik", "ZamknijM", "Z&amknij", K(Qt::CTRL | Qt::Key_X));
        row("Książki", "Dodajnowapozycje1", "Dodaj nową pozycję...", K(Qt::CTRL | Qt::Key_D));
        row("Książki", "Wstawjakonowy1", "Utwórz kopię wybranej książki ...", K(Qt::CTRL | Qt::ALT | Qt::Key_D));
        row("Książki", "Edytuj1", "Edytuj ...", K(Qt::CTRL | Qt::Key_E));
        row("Książki", "Usun1", "Usuń", K(Qt::CTRL | Qt::Key_U));
        row("Książki", "Szukajksiazki1", "Szukaj książki...", K(Qt::CTRL | Qt::Key_F));
        row("Książki", "Sortuj1", "Sortuj ...", K());
        row("Widok", "Odswiez1", "Odśwież", K(Qt::Key_F5));
        row("Widok", "Pokaszczegy1", "Pokaż szczegóły", K());
        row("Widok", "Dostosujkolumny1", "Dostosuj kolumny ...", K(Qt::CTRL | Qt::Key_K));
        row("Wydruk", "Raportszczegowy2", "Raport szczegółowy ...", K(Qt::CTRL | Qt::Key_R));
        row("Wydruk", "Wydruklistyobiektw1", "Lista obiektów ...", K(Qt::CTRL | Qt::Key_L));
        row("Wydruk", "Statystyka1", "Statystyka ...", K(Qt::CTRL | Qt::Key_P));
        row("Ustawienia", "Opcjeprogramu1", "Ustawienia programu ...", K());
        row("Ustawienia", "Usugi1", "Słowniki ...", K());
        row("Narzędzia", "Aktualizujczadozdjidokumentw1", "Aktualizacja łączy do zdjęć i dokumentów ...", K());
        row("Narzędzia", "Konfiguruj1", "Konfiguruj narzędzia ...", K());
        row("Pomoc", "Pomoc2", "Pomoc", K());
        row("Pomoc", "Sprawdczyjestnowawersjaprogramu1", "Sprawdź czy jest nowa wersja programu", K());
        row("Pomoc", "Oprogramie1", "O programie", K());
    }

    void menusHoldEveryCommand()
    {
        QFETCH(QString, menu);
        QFETCH(QString, polecenie);
        TFormSlownikDrzew *okno = utworz();
        QMenu *wMenu = nullptr;
        // Finds the top-level menu by its visible title. The loop does not stop, so the last
        // matching title wins.
        for (QAction *pozycja : okno->menuBar()->actions()) {
            if (pozycja->text() == menu)
                wMenu = pozycja->menu();
        }
        QVERIFY(wMenu);
        // The action must be a child of the menu and also listed in its actions, so one that is
        // parented there but never added fails.
        QAction *akcja = wMenu->findChild<QAction *>(polecenie);
        QVERIFY(akcja);
        QVERIFY(wMenu->actions().contains(akcja));
        QTEST(akcja->text(), "tekst");
        QTEST(akcja->shortcut(), "skrot");
        QTEST(akcja->isVisible(), "widoczne");
    }

    // Menu order, the checkable details toggle and the submenus are fixed. The two rename entries
    // carry data 1 and 2.
    void menuBarAndSubmenus()
    {
        TFormSlownikDrzew *okno = utworz();
        QStringList tytuly;
        for (QAction *pozycja : okno->menuBar()->actions())
            tytuly << pozycja->text();
        QCOMPARE(tytuly, (QStringList{"&Plik", "Książki", "Widok", "Wydruk", "Ustawienia", "Narzędzia", "Pomoc"}));
        QVERIFY(okno->Pokaszczegy1->isCheckable());
        QVERIFY(okno->Pokaszczegy1->isChecked());
        QCOMPARE(okno->TwojenarzdziaMenu->title(), QStringLiteral("Twoje narzędzia"));
        QVERIFY(okno->Narzedzia1->actions().contains(okno->TwojenarzdziaMenu->menuAction()));
        QCOMPARE(okno->Zmiennazwypol1->title(), QStringLiteral("Zmień nazwy pól"));
        const QList<QAction *> nazwy = okno->Zmiennazwypol1->actions();
        QCOMPARE(nazwy.size(), 2);
        QCOMPARE(nazwy[0]->text(), QStringLiteral("Shelvio"));
        QCOMPARE(nazwy[0]->data().toInt(), 1);
        QCOMPARE(nazwy[1]->text(), QStringLiteral("Obiekty kultu"));
        QCOMPARE(nazwy[1]->data().toInt(), 2);
    }

    // UstawTytulOkna gives "SV [ name ]", putting "*" inside the bracket when the catalogue is
    // modified and "Bez nazwy" when no file is set.
    void captions_data()
    {
        QTest::addColumn<QString>("plik");
        QTest::addColumn<bool>("zmieniona");
        QTest::addColumn<QString>("tytul");
        QTest::newRow("no file") << "" << false << "SV [ Bez nazwy ]";
        QTest::newRow("no file, modified") << "" << true << "SV [ Bez nazwy* ]";
        QTest::newRow("file") << "/dom/Katalog.SV" << false << "SV [ /dom/Katalog.SV ]";
        QTest::newRow("file, modified") << "/dom/Katalog.SV" << true << "SV [ /dom/Katalog.SV* ]";
    }

    void captions()
    {
        QFETCH(QString, plik);
        QFETCH(bool, zmieniona);
        TFormSlownikDrzew *okno = utworz();
        OtwartyPlik = plik;
        Ksiegozbior.Kolekcja->UstawZmiane(zmieniona);
        okno->UstawTytulOkna();
        QTEST(okno->windowTitle(), "tytul");
    }

    void openSetsCaptionAndRemembersTheFile()
    {
        TFormSlownikDrzew *okno = utworz();
        const QString katalog = plikDanych(QStringLiteral("Katalog.SV"));
        QVERIFY(okno->OtworzPlik(katalog));
        QCOMPARE(okno->windowTitle(), "SV v. 1.0.0.0  [ " + katalog + " ]");
        QCOMPARE(OtwartyPlik, katalog);
        QCOMPARE(Ksiegozbior.SciezkaPliku, katalog);
        QCOMPARE(ini("Dane", "Baza"), katalog);

        ScriptedPrompts prompts;
        // The root element is never closed, so reading fails with the open error and the caption
        // shows "Brak danych".
        const QString zepsuty = plikDanych(QStringLiteral("Zepsuty.SV"), "<BazaKsiazki ID=\"1\">");
        prompts.expectMessage("Nie można wczytać danych z pliku :" + zepsuty);
        QVERIFY(!okno->OtworzPlik(zepsuty));
        QCOMPARE(okno->windowTitle(), QStringLiteral("SV v. 1.0.0.0  [ Brak danych ]"));

        // A file that is not plain XML asks for its password; cancelling the prompt fails the open.
        const QString obcy = plikDanych(QStringLiteral("Obcy.SV"), "nie jest katalogiem");
        prompts.expectDialog(QStringLiteral("InputHaslo"), ScriptedPrompts::click(QStringLiteral("CancelBtn")))
            .expectMessage("Nie można wczytać danych z pliku :" + obcy);
        QVERIFY(!okno->OtworzPlik(obcy));
        QCOMPARE(okno->windowTitle(), QStringLiteral("SV v. 1.0.0.0  [ Brak danych ]"));
        QCOMPARE(OtwartyPlik, QString());
        QCOMPARE(Ksiegozbior.SciezkaPliku, QString());
        // Failed opens leave Baza naming the last file that opened.
        QCOMPARE(ini("Dane", "Baza"), katalog);
    }

    // After a failed open nothing writes what was partly read over the unreadable file.
    void failedOpenLeavesNothingToOverwrite()
    {
        // A good file is open first, so the test shows that a later failed open clears it.
        TFormSlownikDrzew *okno = utworzZPlikiem(plikDanych(QStringLiteral("Katalog.SV")));
        // The second record is missing: the reader stops after the first.
        const QByteArray tresc = R"(<BazaKsiazki ID="5"><Obiekty Liczba="2"><Obiekt ID="3" Tytul="A"/></Obiekty></BazaKsiazki>)";
        const QString zepsuty = plikDanych(QStringLiteral("Zepsuty.SV"), tresc);
        ScriptedPrompts prompts;
        prompts.expectOpenFile(zepsuty).expectMessage("Nie można wczytać danych z pliku :" + zepsuty);
        okno->OtworzPlikXML();
        QCOMPARE(OtwartyPlik, QString());
        QCOMPARE(Ksiegozbior.SciezkaPliku, QString());
        // Marked modified so that both the save and the close sequence really try to write.
        Ksiegozbior.Kolekcja->UstawZmiane(true);

        // With the path cleared, Zapisz has to ask for a name instead of writing over the
        // unreadable file.
        prompts.expectSaveFile(QString());   // "Zapisz" asks for a name
        okno->Zapisz1Click();
        QCOMPARE(prompts.fileChoices.last().title, QStringLiteral("Zapisz pod nazwą"));
        // On close: save is answered Tak, the save dialog is cancelled and closing is refused. The
        // last check shows the bad file still has its original bytes.
        prompts.expectDialog(QStringLiteral("FormPytanie"), ScriptedPrompts::click(QStringLiteral("ButtonTak")))
            .expectSaveFile(QString())
            .expectQuestion(QStringLiteral("Czy zamknąć program?"), QMessageBox::No);
        QVERIFY(!okno->close());
        QCOMPARE(wczytaj(zepsuty), tresc);
    }

    // All three dialogs offer "Shelvio|*.SV" with the suffix "SV". Cancelling each leaves no file
    // open and the construction caption.
    void fileDialogsAskForDataFiles()
    {
        TFormSlownikDrzew *okno = utworz();
        ScriptedPrompts prompts;
        prompts.expectOpenFile(QString()).expectSaveFile(QString()).expectSaveFile(QString());
        okno->OtworzPlikXML();
        okno->Nowykatalogdanych1Click();
        okno->Zapiszjako1Click();
        QCOMPARE(prompts.shown, (QStringList{"Otwórz plik", "Nowy plik", "Zapisz pod nazwą"}));
        for (const FileChoice &wybor : prompts.fileChoices) {
            QCOMPARE(wybor.filter, QStringLiteral("Shelvio|*.SV"));
            QCOMPARE(wybor.defaultSuffix, QStringLiteral("SV"));
        }
        QCOMPARE(OtwartyPlik, QString());
        QCOMPARE(okno->windowTitle(), QStringLiteral("SV v. 1.0.0.0"));
    }

    // A parameter wins over Baza and its extension is compared without regard to case. An "@"
    // parameter is relative to the current folder but is kept absolute. A bad parameter or Baza
    // shows messages and then the start-up choice.
    void startupFile_data()
    {
        QTest::addColumn<QString>("parametr");    // "" = no parameter; names are under the data folder
        QTest::addColumn<QString>("baza");        // INI value Baza; "" = none
        QTest::addColumn<QString>("otwarty");     // file open afterwards; "" = none, the choice ended the program
        QTest::addColumn<QStringList>("komunikaty");

        // Shown for a parameter with another extension and for one naming no file.
        const QString zlyParametr = QStringLiteral(
            "Błędny parametr wejściowy do programu. Brak pliku lub plik ma niewłaściwe rozszerzenie!");
        QTest::newRow("parameter in lower case, Baza not read") << "Mala.sv" << "Baza.SV" << "Mala.sv"
                                                                << QStringList();
        QTest::newRow("parameter in upper case") << "Duza.SV" << "" << "Duza.SV" << QStringList();
        QTest::newRow("relative parameter, kept absolute") << "@Duza.SV" << "" << "Duza.SV" << QStringList();
        QTest::newRow("parameter of another kind") << "Lista.txt" << "Baza.SV" << "" << QStringList{zlyParametr};
        QTest::newRow("parameter naming no file") << "Brak.SV" << "Baza.SV" << "" << QStringList{zlyParametr};
        QTest::newRow("Baza") << "" << "Baza.SV" << "Baza.SV" << QStringList();
        QTest::newRow("Baza naming a missing file") << "" << "Usuniety.SV" << "" << QStringList{"[Usuniety.SV]"};
        // An unreadable Baza file gives two messages in turn: the read error and then the open
        // error.
        QTest::newRow("Baza naming an unreadable file")
            << "" << "Zepsuty.SV" << "" << QStringList{"Zepsuty.SV", "[Zepsuty.SV]"};
        QTest::newRow("no file named") << "" << "" << "" << QStringList();
    }

    void startupFile()
    {
        QFETCH(QString, parametr);
        QFETCH(QString, baza);
        QFETCH(QString, otwarty);
        QFETCH(QStringList, komunikaty);
        for (const char *nazwa : {"Mala.sv", "Duza.SV", "Lista.txt", "Baza.SV"})
            plikDanych(QLatin1String(nazwa));
        // Elements are left unclosed, so this file fails to read.
        plikDanych(QStringLiteral("Zepsuty.SV"), "<BazaKsiazki><Obiekty>");
        if (!baza.isEmpty())
            zapiszIni("[Dane]\r\nBaza=" + dane(baza).toUtf8() + "\r\n");

        // "@": a path relative to the folder the program is started from.
        const QString poprzedniFolder = QDir::currentPath();
        if (parametr.startsWith(QLatin1Char('@')))
            QDir::setCurrent(m_dane->path());
        // No parameter, the bare relative name after "@", or an absolute path in the data folder.
        TFormSlownikDrzew *okno = utworz(parametr.isEmpty()               ? QStringList()
                                         : parametr.startsWith(QLatin1Char('@')) ? QStringList{parametr.mid(1)}
                                                                                 : QStringList{dane(parametr)});
        ScriptedPrompts prompts;
        // "[name]" becomes the open error with the full path in brackets, a bare name becomes the
        // read error, and texts starting "Błędny" are used as they are.
        for (QString komunikat : komunikaty) {
            if (komunikat.startsWith(QLatin1Char('[')))
                komunikat = "Nie można otworzyć pliku : [" + dane(komunikat.mid(1, komunikat.size() - 2)) + "]";
            else if (!komunikat.startsWith(QStringLiteral("Błędny")))
                komunikat = "Nie można wczytać danych z pliku :" + dane(komunikat);
            prompts.expectMessage(komunikat);
        }
        // With nothing open, BitBtn1 on the start-up choice ends the program, so KoniecProgramu
        // must be true.
        if (otwarty.isEmpty())
            prompts.expectDialog(startowy, ScriptedPrompts::click(QStringLiteral("BitBtn1")));

        okno->FormActivate();
        // Restored before any comparison, because a failing QCOMPARE returns at once and would
        // leave the working folder changed for later tests.
        QDir::setCurrent(poprzedniFolder);
        QCOMPARE(OtwartyPlik, otwarty.isEmpty() ? QString() : dane(otwarty));
        if (!otwarty.isEmpty())
            QCOMPARE(ini("Dane", "Baza"), dane(otwarty));
        QCOMPARE(okno->KoniecProgramu, otwarty.isEmpty());
        QVERIFY(!okno->PierwszaAktywacja);
        if (!otwarty.isEmpty())
            QCOMPARE(okno->windowTitle(), "SV v. 1.0.0.0  [ " + dane(otwarty) + " ]");

        // Later activations do nothing.
        okno->FormActivate();
    }

    // The last file is remembered whatever letters its path holds, and opened at the next start.
    void lastFileOpensAtTheNextStart_data()
    {
        QTest::addColumn<QString>("nazwa");
        QTest::newRow("ñ") << QStringLiteral("España/katalog.SV");
        QTest::newRow("ø") << QStringLiteral("Søren/katalog.SV");
        QTest::newRow("Cyrillic") << QStringLiteral("Книги/Мастер.SV");
        QTest::newRow("emoji") << QStringLiteral("📚/półka.SV");
        QTest::newRow("Windows-1250 that is valid UTF-8: CIĘŻAR") << QStringLiteral("CIĘŻAR/katalog.SV");
        QTest::newRow("Windows-1250 that is valid UTF-8: DÓŁ") << QStringLiteral("DÓŁ/katalog.SV");
        QTest::newRow("Windows-1250 that would read as UTF-8") << QStringLiteral("CAFÉ…/katalog.SV");
    }

    // Destroying the forms and clearing OtwartyPlik stands in for a restart. With no parameter,
    // the first activation opens the file that Baza names.
    void lastFileOpensAtTheNextStart()
    {
        QFETCH(QString, nazwa);
        // Each row's file sits in its own folder, which plikDanych does not create.
        QDir().mkpath(QFileInfo(dane(nazwa)).absolutePath());
        const QString katalog = plikDanych(nazwa);
        QVERIFY(utworz()->OtworzPlik(katalog));
        QCOMPARE(ini("Dane", "Baza"), katalog);

        ZniszczFormularze();
        OtwartyPlik.clear();
        TFormSlownikDrzew *okno = utworz();
        okno->FormActivate();
        QCOMPARE(OtwartyPlik, katalog);
        QVERIFY(!okno->KoniecProgramu);
    }

    // Each failure or cancel goes back to the start-up choice until an open succeeds. Then the
    // window is maximized, Baza is written, and Sprawdz is 45356 + 4 = 45360.
    void startupChoiceLoopsUntilAFileIsOpen()
    {
        const QString katalog = plikDanych(QStringLiteral("Katalog.SV"));
        const QString zepsuty = plikDanych(QStringLiteral("Zepsuty.SV"), "xyz");
        TFormSlownikDrzew *okno = utworz();
        ScriptedPrompts prompts;
        prompts.expectDialog(startowy, wybierz(nowyPlik))
            .expectSaveFile(QString())   // new file cancelled
            .expectDialog(startowy, wybierz(istniejacy))
            .expectOpenFile(zepsuty)
            .expectMessage("Nie można wczytać danych z pliku :" + zepsuty)
            .expectDialog(startowy, wybierz(istniejacy))
            .expectOpenFile(QString())   // open cancelled
            .expectDialog(startowy, wybierz(istniejacy))
            .expectOpenFile(katalog);
        okno->FormActivate();
        QCOMPARE(OtwartyPlik, katalog);
        QVERIFY(!okno->KoniecProgramu);
        QVERIFY(okno->windowState() & Qt::WindowMaximized);
        QCOMPARE(ini("Dane", "Baza"), katalog);
        QCOMPARE(ini("Aktualizacja", "Sprawdz").toInt(), dzisiaj + 4);
    }

    // The new-file branch writes the empty catalogue and makes it the open file.
    void startupChoiceCreatesANewFile()
    {
        const QString nowy = dane(QStringLiteral("Nowy.SV"));
        TFormSlownikDrzew *okno = utworz();
        ScriptedPrompts prompts;
        prompts.expectDialog(startowy, wybierz(nowyPlik)).expectSaveFile(nowy);
        okno->FormActivate();
        QCOMPARE(OtwartyPlik, nowy);
        QCOMPARE(wczytaj(nowy), pustyKatalog);
    }

    // Ending from the start-up choice asks nothing at close and writes no settings.
    void endingFromTheStartupChoice()
    {
        // An empty Baza value, so no file opens and the start-up choice appears.
        zapiszIni("[Dane]\r\nBaza=\r\n");
        TFormSlownikDrzew *okno = utworz();
        // Set after construction to show that this ending does not write it back.
        AktualizujNaStarcie = 1;
        {
            ScriptedPrompts prompts;
            prompts.expectDialog(startowy, wybierz(nowyPlik))
                .expectSaveFile(QString())
                .expectDialog(startowy, ScriptedPrompts::click(QStringLiteral("BitBtn1")));
            okno->FormActivate();
        }
        QVERIFY(okno->KoniecProgramu);
        // The window is maximized only after a file opens, not when the program ends from the
        // choice.
        QVERIFY(!(okno->windowState() & Qt::WindowMaximized));
        Ksiegozbior.Kolekcja->Sortowanie.Klucz1 = 2;

        ScriptedPrompts prompts;   // no prompt expected
        QVERIFY(okno->close());
        QCOMPARE(wczytaj(plikIni()), QByteArray("[Dane]\r\nBaza=\r\n"));
        Ksiegozbior.Kolekcja->Sortowanie = UstawieniaSortowania();
        Ksiegozbior.Kolekcja->WczytajSortowanie();
        // After resetting and reading back, the key is still the reset value because the close
        // wrote no sort keys.
        QCOMPARE(Ksiegozbior.Kolekcja->Sortowanie.Klucz1, -1);   // the keys were not written
    }

    void updateCheckDate_data()
    {
        // Each row gives the INI content and the Sprawdz value expected once a file has opened.
        QTest::addColumn<QByteArray>("plik");   // null: no INI file
        QTest::addColumn<int>("potem");
        QTest::newRow("no INI file") << QByteArray() << dzisiaj + 4;
        QTest::newRow("missing") << QByteArray("[Ogolne]\r\nAktualizuj=1\r\n") << dzisiaj + 4;
        QTest::newRow("zero") << QByteArray("[Aktualizacja]\r\nSprawdz=0\r\n") << dzisiaj + 4;
        QTest::newRow("not a number") << QByteArray("[Aktualizacja]\r\nSprawdz=jutro\r\n") << dzisiaj + 4;
        // A date of today or an earlier one is kept. The past row keeps 45000 even with
        // Aktualizuj=1.
        QTest::newRow("today") << "[Aktualizacja]\r\nSprawdz=" + QByteArray::number(dzisiaj) + "\r\n" << dzisiaj;
        QTest::newRow("past") << QByteArray("[Ogolne]\r\nAktualizuj=1\r\n[Aktualizacja]\r\nSprawdz=45000\r\n")
                              << 45000;
    }

    void updateCheckDate()
    {
        QFETCH(QByteArray, plik);
        if (!plik.isNull())
            zapiszIni(plik);
        utworzZPlikiem(plikDanych(QStringLiteral("Katalog.SV")));
        QTEST(ini("Aktualizacja", "Sprawdz").toInt(), "potem");
    }

    // The page size read at start goes back to the file unchanged, also when the list uses another one.
    void closeKeepsTheStoredPageSize_data()
    {
        QTest::addColumn<int>("maxGrupa");
        QTest::newRow("-1") << -1;
        QTest::newRow("5") << 5;
        QTest::newRow("missing") << 100;
    }

    void closeKeepsTheStoredPageSize()
    {
        QFETCH(int, maxGrupa);
        // The "missing" row writes no INI, so the default is read.
        if (maxGrupa != 100)
            zapiszIni("[Ogolne]\r\nMaxGrupa=" + QByteArray::number(maxGrupa) + "\r\n");
        TFormSlownikDrzew *okno = utworzZPlikiem(plikDanych(QStringLiteral("Katalog.SV")));
        ScriptedPrompts prompts;
        prompts.expectQuestion(QStringLiteral("Czy zamknąć program?"), QMessageBox::Yes);
        QVERIFY(okno->close());
        QCOMPARE(ini("Ogolne", "MaxGrupa"), QString::number(maxGrupa));
    }

    void newFileIsTheEmptyCatalogue_data()
    {
        QTest::addColumn<bool>("istnieje");
        QTest::newRow("new name") << false;
        QTest::newRow("over an existing file") << true;
    }

    void newFileIsTheEmptyCatalogue()
    {
        QFETCH(bool, istnieje);
        TFormSlownikDrzew *okno = utworzZPlikiem(plikDanych(QStringLiteral("Stary.SV")));
        const QString nowy = dane(QStringLiteral("Nowy.SV"));
        // A 3000-byte file that the new catalogue must replace completely, not partly overwrite.
        if (istnieje)
            QVERIFY(zapisz(nowy, QByteArray(3000, 'x')));

        // A password left from the previous file must be cleared for the new one.
        DM->Haslo = QStringLiteral("sekret1");
        ScriptedPrompts prompts;
        prompts.expectSaveFile(nowy);
        okno->Nowykatalogdanych1Click();

        QCOMPARE(DM->Haslo, QString());
        const QByteArray tresc = wczytaj(nowy);
        QCOMPARE(tresc.size(), 55);
        QCOMPARE(tresc, pustyKatalog);
        QCOMPARE(OtwartyPlik, nowy);
        QCOMPARE(okno->windowTitle(), "SV v. 1.0.0.0  [ " + nowy + " ]");
        QCOMPARE(ini("Dane", "Baza"), nowy);
        QCOMPARE(Ksiegozbior.Kolekcja->LiczbaObiektow(false), 0);
        // The empty catalogue's root ID is 1, so the next number handed out is 2.
        QCOMPARE(Ksiegozbior.Kolekcja->NadajNumer(), 2);
    }

    void newFileThatCannotBeWritten()
    {
        const QString stary = plikDanych(QStringLiteral("Stary.SV"));
        TFormSlownikDrzew *okno = utworzZPlikiem(stary);
        // The folder "brak" is never created, so creating the file fails.
        const QString nowy = dane(QStringLiteral("brak/Nowy.SV"));
        ScriptedPrompts prompts;
        // The expected text ends in *, so the reason appended after the newline is not fixed.
        prompts.expectSaveFile(nowy).expectMessage("Nie można utworzyć pliku :" + nowy + "\n*");
        okno->Nowykatalogdanych1Click();
        // A failed create keeps the previous file open.
        QCOMPARE(OtwartyPlik, stary);
        QCOMPARE(Ksiegozbior.SciezkaPliku, stary);
    }

    // Opening or creating a file first offers to save unsaved changes.
    void unsavedChangesBeforeOpenOrNew_data()
    {
        // Open and new must each ask "Czy zapisać dane?" under the title "Uwaga". Yes saves and
        // goes on, No goes on, and Cancel stops. With no file yet, Yes and a cancelled save dialog
        // also stop.
        QTest::addColumn<bool>("nowy");
        QTest::addColumn<bool>("bezPliku");     // the changed catalogue has no file yet
        QTest::addColumn<int>("odpowiedz");
        QTest::addColumn<bool>("zapisane");
        QTest::addColumn<bool>("dalej");
        for (const bool nowy : {false, true}) {
            const char *polecenie = nowy ? "new: " : "open: ";
            QTest::addRow("%sYes", polecenie) << nowy << false << int(QMessageBox::Yes) << true << true;
            QTest::addRow("%sNo", polecenie) << nowy << false << int(QMessageBox::No) << false << true;
            QTest::addRow("%sCancel", polecenie) << nowy << false << int(QMessageBox::Cancel) << false << false;
            QTest::addRow("%sno file yet, Yes, save dialog cancelled", polecenie)
                << nowy << true << int(QMessageBox::Yes) << false << false;
        }
    }

    void unsavedChangesBeforeOpenOrNew()
    {
        QFETCH(bool, nowy);
        QFETCH(bool, bezPliku);
        QFETCH(int, odpowiedz);
        QFETCH(bool, zapisane);
        QFETCH(bool, dalej);
        const QString stary = plikDanych(QStringLiteral("Stary.SV"));
        const QString drugi = plikDanych(QStringLiteral("Drugi.SV"));
        TFormSlownikDrzew *okno = bezPliku ? utworz() : utworzZPlikiem(stary);
        // Marker value: a save shows as ID="9" in the old file.
        Ksiegozbior.Kolekcja->OstatniNumer = 9;
        Ksiegozbior.Kolekcja->UstawZmiane(true);

        ScriptedPrompts prompts;
        prompts.expectQuestion(QStringLiteral("Czy zapisać dane?"), Prompts::Answer(odpowiedz));
        if (bezPliku)
            prompts.expectSaveFile(QString());
        if (dalej) {
            if (nowy)
                prompts.expectSaveFile(drugi);
            else
                prompts.expectOpenFile(drugi);
        }
        if (nowy)
            okno->Nowykatalogdanych1Click();
        else
            okno->OtworzPlikXML();

        QCOMPARE(prompts.questionTitles, QStringList{"Uwaga"});
        QCOMPARE(wczytaj(stary).contains("ID=\"9\""), zapisane);
        QCOMPARE(OtwartyPlik, dalej ? drugi : bezPliku ? QString() : stary);
        // Going on loads another catalogue, which clears the modified flag; stopping keeps it set.
        QCOMPARE(Ksiegozbior.CzyZmieniona(), !dalej);
    }

    void saveWritesTheCurrentFile()
    {
        const QString katalog = plikDanych(QStringLiteral("Katalog.SV"));
        TFormSlownikDrzew *okno = utworzZPlikiem(katalog);
        // Marker value: a save shows as ID="12".
        Ksiegozbior.Kolekcja->OstatniNumer = 12;
        Ksiegozbior.Kolekcja->UstawZmiane(true);
        okno->UstawTytulOkna();
        // UstawTytulOkna switches to the short caption, and the "*" goes inside the bracket.
        QCOMPARE(okno->windowTitle(), "SV [ " + katalog + "* ]");
        okno->Zapisz1Click();
        QVERIFY(wczytaj(katalog).contains("ID=\"12\""));
        QVERIFY(!Ksiegozbior.CzyZmieniona());
        QCOMPARE(okno->windowTitle(), "SV [ " + katalog + " ]");
    }

    void saveAsMakesTheNewFileCurrent()
    {
        const QString katalog = plikDanych(QStringLiteral("Katalog.SV"));
        TFormSlownikDrzew *okno = utworzZPlikiem(katalog);
        const QString kopia = dane(QStringLiteral("Kopia.SV"));
        Ksiegozbior.Kolekcja->UstawZmiane(true);
        ScriptedPrompts prompts;
        // Save As writes the copy and then makes it the file that OtwartyPlik, SciezkaPliku, Baza
        // and the caption all name.
        prompts.expectSaveFile(kopia);
        okno->Zapiszjako1Click();
        QCOMPARE(OtwartyPlik, kopia);
        QCOMPARE(Ksiegozbior.SciezkaPliku, kopia);
        QCOMPARE(ini("Dane", "Baza"), kopia);
        QCOMPARE(okno->windowTitle(), "SV [ " + kopia + " ]");
        QVERIFY(QFileInfo::exists(kopia));
        QVERIFY(!Ksiegozbior.CzyZmieniona());
    }

    // A file another program changed since the open or the last save is replaced only after a question.
    void saveOverAFileChangedByAnotherProgram_data()
    {
        // ID="7" keeps the length of ID="1", while ID="700" adds two bytes, so rows test a changed
        // size and a changed time alone.
        QTest::addColumn<bool>("samRozmiar");   // the other program kept the size; only the time tells
        QTest::addColumn<int>("odpowiedz");
        QTest::newRow("size changed, Tak") << false << int(QMessageBox::Yes);
        QTest::newRow("size changed, Nie") << false << int(QMessageBox::No);
        QTest::newRow("same size, later time, Tak") << true << int(QMessageBox::Yes);
        QTest::newRow("same size, later time, Nie") << true << int(QMessageBox::No);
    }

    void saveOverAFileChangedByAnotherProgram()
    {
        QFETCH(bool, samRozmiar);
        QFETCH(int, odpowiedz);
        const QString katalog = plikDanych(QStringLiteral("Katalog.SV"));
        TFormSlownikDrzew *okno = utworzZPlikiem(katalog);
        Ksiegozbior.Kolekcja->OstatniNumer = 12;
        Ksiegozbior.Kolekcja->UstawZmiane(true);

        QByteArray obcy = pustyKatalog;
        obcy.replace("ID=\"1\"", samRozmiar ? "ID=\"7\"" : "ID=\"700\"");
        QVERIFY(zapisz(katalog, obcy));
        QFile plik(katalog);
        QVERIFY(plik.open(QIODevice::ReadWrite));
        // Ten seconds are added so the time differs even if this write fell in the same second as
        // the open.
        QVERIFY(plik.setFileTime(QFileInfo(katalog).lastModified().addSecs(10), QFileDevice::FileModificationTime));
        plik.close();

        ScriptedPrompts prompts;
        prompts.expectQuestion(QStringLiteral("Plik został zmieniony przez inny program. Czy zapisać mimo to?"),
                               Prompts::Answer(odpowiedz));
        okno->Zapisz1Click();
        const bool tak = odpowiedz == QMessageBox::Yes;
        QCOMPARE(prompts.questionTitles, QStringList{"Uwaga"});
        // Tak writes over the other program's bytes and clears the flag; Nie leaves both as they
        // were.
        QCOMPARE(wczytaj(katalog) == obcy, !tak);
        QCOMPARE(Ksiegozbior.CzyZmieniona(), !tak);

        // Once saved here, the next save asks nothing; after a refusal it asks again.
        if (!tak)
            prompts.expectQuestion(QStringLiteral("Plik został zmieniony*"), QMessageBox::Yes);
        Ksiegozbior.Kolekcja->UstawZmiane(true);
        okno->Zapisz1Click();
        QVERIFY(wczytaj(katalog).contains("ID=\"12\""));
    }

    // A failed save shows why and keeps the catalogue marked modified; Save As keeps the old file current.
    void failedSave_data()
    {
        QTest::addColumn<bool>("jako");
        QTest::newRow("Zapisz") << false;
        QTest::newRow("Zapisz jako") << true;
    }

    void failedSave()
    {
        QFETCH(bool, jako);
        // The data file lives in its own folder so that Zapisz can be made to fail by removing
        // that folder.
        QDir(dane(QStringLiteral("folder"))).mkpath(QStringLiteral("."));
        const QString katalog = plikDanych(QStringLiteral("folder/Katalog.SV"));
        TFormSlownikDrzew *okno = utworzZPlikiem(katalog);
        Ksiegozbior.Kolekcja->UstawZmiane(true);
        // For Save As, the target is in a folder that does not exist.
        const QString cel = jako ? dane(QStringLiteral("brak/Nowy.SV")) : katalog;
        if (!jako)
            QVERIFY(QDir(dane(QStringLiteral("folder"))).removeRecursively());

        ScriptedPrompts prompts;
        if (jako)
            prompts.expectSaveFile(cel);
        prompts.expectMessage("Nie można zapisać danych do pliku :" + cel + "\n*");
        if (jako)
            okno->Zapiszjako1Click();
        else
            okno->Zapisz1Click();
        QVERIFY(Ksiegozbior.CzyZmieniona());
        QCOMPARE(OtwartyPlik, katalog);
        QCOMPARE(Ksiegozbior.SciezkaPliku, katalog);
        // The caption shows the catalogue as modified, with the old file still current.
        QCOMPARE(okno->windowTitle(), "SV [ " + katalog + "* ]");
    }

    void closeSequence_data()
    {
        QTest::addColumn<bool>("zmieniona");
        // FormPytanie is shown only when the catalogue is modified; in every row the close
        // question follows.
        QTest::addColumn<QString>("zapisac");     // "TAK", "NIE" or "" when not asked
        QTest::addColumn<int>("zamknac");
        QTest::addColumn<bool>("zamkniete");
        QTest::addColumn<bool>("zapisane");

        QTest::newRow("unmodified, Yes") << false << "" << int(QMessageBox::Yes) << true << false;
        QTest::newRow("unmodified, No") << false << "" << int(QMessageBox::No) << false << false;
        QTest::newRow("unmodified, Cancel") << false << "" << int(QMessageBox::Cancel) << false << false;
        // Saving happens before the close question, so the file is written even when closing is
        // then refused.
        QTest::newRow("saved, then No") << true << "TAK" << int(QMessageBox::No) << false << true;
        QTest::newRow("saved, then Yes") << true << "TAK" << int(QMessageBox::Yes) << true << true;
        QTest::newRow("not saved, then Yes") << true << "NIE" << int(QMessageBox::Yes) << true << false;
        QTest::newRow("not saved, then Cancel") << true << "NIE" << int(QMessageBox::Cancel) << false << false;
    }

    void closeSequence()
    {
        QFETCH(bool, zmieniona);
        QFETCH(QString, zapisac);
        QFETCH(int, zamknac);
        QFETCH(bool, zamkniete);
        QFETCH(bool, zapisane);
        // MaxGrupa -1 must come back as -1 when a confirmed close writes the settings.
        zapiszIni("[Ogolne]\r\nMaxGrupa=-1\r\n");
        const QString katalog = plikDanych(QStringLiteral("Katalog.SV"));
        TFormSlownikDrzew *okno = utworzZPlikiem(katalog);
        Ksiegozbior.Kolekcja->OstatniNumer = 7;
        Ksiegozbior.Kolekcja->UstawZmiane(zmieniona);
        // Set after construction, so the test shows the close writes the current global and not
        // the value read at start.
        FolderKopii = QStringLiteral("/dom/kopie");

        ScriptedPrompts prompts;
        if (!zapisac.isEmpty()) {
            prompts.expectDialog(QStringLiteral("FormPytanie"),
                                 ScriptedPrompts::click(zapisac == "TAK" ? "ButtonTak" : "ButtonNie"));
        }
        prompts.expectQuestion(QStringLiteral("Czy zamknąć program?"), Prompts::Answer(zamknac));
        QCOMPARE(okno->close(), zamkniete);

        if (!zapisac.isEmpty())
            QCOMPARE(prompts.shown.first(), QStringLiteral("Czy zapisać dane?"));
        QCOMPARE(prompts.questionTitles, QStringList{"Uwaga"});
        QCOMPARE(wczytaj(katalog).contains("ID=\"7\""), zapisane);
        QCOMPARE(Ksiegozbior.CzyZmieniona(), zmieniona && !zapisane);
        if (zamkniete) {
            QCOMPARE(ini("Ogolne", "MaxGrupa"), QStringLiteral("-1"));
            QCOMPARE(ini("Ogolne", "Aktualizuj"), QStringLiteral("0"));
            QCOMPARE(ini("Ogolne", "OstatnieSpr"), QStringLiteral("0"));
            QCOMPARE(ini("Ogolne", "KatalogZdjecia"), QString());
            QCOMPARE(ini("Ogolne", "KatalogKopia"), QStringLiteral("/dom/kopie"));
            QCOMPARE(ini("Widok", "Modul"), QStringLiteral("0"));
        } else {
            // A refused close writes no settings, so the key is still absent.
            QCOMPARE(ini("Ogolne", "KatalogKopia"), QStringLiteral("<brak>"));
        }
    }

    void closeAfterAFailedSaveKeepsTheWindowOpen()
    {
        QDir(dane(QStringLiteral("folder"))).mkpath(QStringLiteral("."));
        TFormSlownikDrzew *okno = utworzZPlikiem(plikDanych(QStringLiteral("folder/Katalog.SV")));
        // The folder is removed so the save answered Tak fails.
        QVERIFY(QDir(dane(QStringLiteral("folder"))).removeRecursively());
        Ksiegozbior.Kolekcja->UstawZmiane(true);

        ScriptedPrompts prompts;
        prompts.expectDialog(QStringLiteral("FormPytanie"), ScriptedPrompts::click(QStringLiteral("ButtonTak")))
            .expectMessage(QStringLiteral("Nie można zapisać danych do pliku :*"));
        // After the failed save, the close question is not asked, the window stays open and no
        // settings are written.
        QVERIFY(!okno->close());
        QVERIFY(Ksiegozbior.CzyZmieniona());
        QVERIFY(!QFileInfo::exists(plikIni()) || ini("Ogolne", "MaxGrupa") == QStringLiteral("<brak>"));
    }

    void closeWithoutAFileCancellingSaveAsGoesOn()
    {
        TFormSlownikDrzew *okno = utworz();
        // Marks start-up as done without running FormActivate.
        okno->PierwszaAktywacja = false;
        Ksiegozbior.Kolekcja->UstawZmiane(true);
        ScriptedPrompts prompts;
        // A cancelled Save As during close does not stop the close; the close question still
        // follows.
        prompts.expectDialog(QStringLiteral("FormPytanie"), ScriptedPrompts::click(QStringLiteral("ButtonTak")))
            .expectSaveFile(QString())
            .expectQuestion(QStringLiteral("Czy zamknąć program?"), QMessageBox::Yes);
        QVERIFY(okno->close());
    }

    void passwordCommands()
    {
        const QString katalog = plikDanych(QStringLiteral("Katalog.SV"));
        TFormSlownikDrzew *okno = utworzZPlikiem(katalog);
        // A hidden action always reads as disabled: look at it shown for a moment.
        const auto usunHasloWlaczone = [okno] {
            // Emitting aboutToShow runs the update that sets the command's enabled state before it
            // is read.
            emit okno->Drzewa1->aboutToShow();
            okno->Usuhaso1->setVisible(true);
            const bool wlaczone = okno->Usuhaso1->isEnabled();
            okno->Usuhaso1->setVisible(false);
            return wlaczone;
        };
        QVERIFY(!usunHasloWlaczone());

        ScriptedPrompts prompts;
        // Both fields must match before SBHaslo confirms the new password.
        prompts.expectDialog(QStringLiteral("PasswordDlg"), [](QDialog &dialog) {
            dialog.findChild<QLineEdit *>(QStringLiteral("LE1"))->setText(QStringLiteral("sekret1"));
            dialog.findChild<QLineEdit *>(QStringLiteral("LE2"))->setText(QStringLiteral("sekret1"));
            ScriptedPrompts::click(QStringLiteral("SBHaslo"))(dialog);
        });
        okno->Ustawhaso1->trigger();
        QCOMPARE(DM->Haslo, QStringLiteral("sekret1"));
        QVERIFY(usunHasloWlaczone());

        okno->Zapisz1Click();
        // Plain bytes of the current catalogue, used to compare with the protected file now and
        // the plain file later.
        const QByteArray jawny = TDM::ZbudujPlik(*Ksiegozbior.Kolekcja);
        // The protected file has the plain build's length but different bytes, so the content is
        // transformed without changing its size.
        QCOMPARE(wczytaj(katalog).size(), jawny.size());
        QVERIFY(wczytaj(katalog) != jawny);

        // The protected file opens with its password.
        prompts.expectDialog(QStringLiteral("InputHaslo"), [](QDialog &dialog) {
            dialog.findChild<QLineEdit *>(QStringLiteral("Password"))->setText(QStringLiteral("sekret1"));
            ScriptedPrompts::click(QStringLiteral("OKBtn"))(dialog);
        });
        // Cleared so the reopen must get the password from the prompt.
        DM->Haslo.clear();
        QVERIFY(okno->OtworzPlik(katalog));
        QCOMPARE(DM->Haslo, QStringLiteral("sekret1"));

        // "Usuń hasło" writes the plain file at once; the caption waits for its next update.
        Ksiegozbior.Kolekcja->UstawZmiane(true);
        okno->UstawTytulOkna();
        // Removing the password writes the plain file at once and clears the modified flag, while
        // the caption keeps its "*".
        okno->Usuhaso1->trigger();
        QCOMPARE(DM->Haslo, QString());
        QCOMPARE(wczytaj(katalog), jawny);
        QVERIFY(!Ksiegozbior.CzyZmieniona());
        QCOMPARE(okno->windowTitle(), "SV [ " + katalog + "* ]");
        QVERIFY(!usunHasloWlaczone());
    }

    // A failed open after a protected one leaves no password: "Zapisz jako" then writes a plain file.
    void failedOpenAfterAProtectedOne()
    {
        TFormSlownikDrzew *okno = utworz();
        const QString chroniony = dane(QStringLiteral("Chroniony.SV"));
        // The protected file is written straight through the catalogue, and the password is then
        // cleared so the open has to ask for it.
        DM->Haslo = QStringLiteral("sekret1");
        Ksiegozbior.UstawSciezke(chroniony);
        QVERIFY(Ksiegozbior.ZapiszPlik());
        DM->Haslo.clear();

        ScriptedPrompts prompts;
        prompts.expectDialog(QStringLiteral("InputHaslo"), [](QDialog &dialog) {
            dialog.findChild<QLineEdit *>(QStringLiteral("Password"))->setText(QStringLiteral("sekret1"));
            ScriptedPrompts::click(QStringLiteral("OKBtn"))(dialog);
        });
        QVERIFY(okno->OtworzPlik(chroniony));
        QCOMPARE(DM->Haslo, QStringLiteral("sekret1"));

        const QString zepsuty = plikDanych(QStringLiteral("Zepsuty.SV"), "<BazaKsiazki ID=\"1\">");
        prompts.expectMessage("Nie można wczytać danych z pliku :" + zepsuty);
        QVERIFY(!okno->OtworzPlik(zepsuty));
        // A failed open clears the password, so the Save As that follows writes plain XML.
        QCOMPARE(DM->Haslo, QString());

        const QString nowy = dane(QStringLiteral("Nowy.SV"));
        prompts.expectSaveFile(nowy);
        okno->Zapiszjako1Click();
        QVERIFY(wczytaj(nowy).startsWith("<BazaKsiazki"));
    }

    // A file that is not well-formed XML, which the parser alone would read dropping what it does not take, is
    // refused with the open error, plain and protected, as one document and in pieces, and left as it is: no
    // file stays open that a save could write over.
    void malformedFileIsRefusedAndLeftAsItIs_data()
    {
        QTest::addColumn<QByteArray>("tresc");
        QTest::addColumn<bool>("chroniony");
        QTest::addColumn<bool>("wPorcjach");
        // Forty records give a document longer than one 256-byte piece, so a fault can fall past
        // the first piece.
        QByteArray ksiazki;
        for (int i = 1; i <= 40; ++i)
            ksiazki += "  <Obiekt ID=\"" + QByteArray::number(i) + "\" Tytul=\"Tytul " + QByteArray::number(i)
                       + "\"/>\r\n";
        const QByteArray katalog = "<BazaKsiazki ID=\"50\">\r\n<Obiekty Liczba=\"40\">\r\n" + ksiazki
                                   + "</Obiekty>\r\n</BazaKsiazki>\r\n";
        // Three faults, each tried plain and protected and in one or many pieces: 3 × 2 × 2 = 12
        // rows.
        const std::pair<const char *, QByteArray> zepsute[] = {
            {"a repeated attribute", QByteArray(katalog).replace("\"Tytul 2\"", "\"Tytul 2\" Tytul=\"drugi\"")},
            {"a repeated ID", QByteArray(katalog).replace("ID=\"3\"", "ID=\"3\" ID=\"4\"")},
            {"a second catalogue", katalog + katalog},
        };
        for (const auto &[nazwa, tresc] : zepsute) {
            for (const bool chroniony : {false, true}) {
                for (const bool wPorcjach : {false, true})
                    QTest::addRow("%s, %s, %s", nazwa, chroniony ? "protected" : "plain",
                                  wPorcjach ? "in pieces" : "as one document")
                        << tresc << chroniony << wPorcjach;
            }
        }
    }

    void malformedFileIsRefusedAndLeftAsItIs()
    {
        QFETCH(QByteArray, tresc);
        QFETCH(bool, chroniony);
        QFETCH(bool, wPorcjach);
        TFormSlownikDrzew *okno = utworzZPlikiem(plikDanych(QStringLiteral("Katalog.SV")));
        if (chroniony)
            OdszyfrujBajty(QStringLiteral("sekret1"), tresc);   // RC4 enciphers and deciphers alike
        const QString zepsuty = plikDanych(QStringLiteral("Zepsuty.SV"), tresc);
        const qsizetype porcja = DM->RozmiarPorcji;
        // 256-byte pieces split the document; 1 << 30 bytes is larger than any file here, so it is
        // read as one piece.
        DM->RozmiarPorcji = wPorcjach ? 256 : qsizetype(1) << 30;
        ScriptedPrompts prompts;
        if (chroniony) {
            prompts.expectDialog(QStringLiteral("InputHaslo"), [](QDialog &dialog) {
                dialog.findChild<QLineEdit *>(QStringLiteral("Password"))->setText(QStringLiteral("sekret1"));
                ScriptedPrompts::click(QStringLiteral("OKBtn"))(dialog);
            });
        }
        prompts.expectMessage("Nie można wczytać danych z pliku :" + zepsuty);
        const bool otwarty = okno->OtworzPlik(zepsuty);
        // Restored before the checks, because a failed QVERIFY returns at once and would leave the
        // piece size changed.
        DM->RozmiarPorcji = porcja;
        QVERIFY(!otwarty);
        QCOMPARE(OtwartyPlik, QString());
        QCOMPARE(wczytaj(zepsuty), tresc);
    }

    // The sort keys are read at construction, applied at every open and written only by a confirmed close.
    void sortKeys()
    {
        Ksiegozbior.Kolekcja->Sortowanie.Klucz1 = 2;   // title
        // The key is written to the settings before the forms exist, and the value in memory is
        // reset, so construction has to read it back.
        Ksiegozbior.Kolekcja->ZapiszSortowanie();
        Ksiegozbior.Kolekcja->Sortowanie = UstawieniaSortowania();

        const QString katalog = plikDanych(QStringLiteral("Katalog.SV"),
                                           R"(<BazaKsiazki ID="2"><Obiekty Liczba="2">)"
                                           R"(<Obiekt ID="1" Tytul="Ogniem i mieczem"/><Obiekt ID="2" Tytul="Lalka"/>)"
                                           R"(</Obiekty></BazaKsiazki>)");
        TFormSlownikDrzew *okno = utworz({katalog});
        QCOMPARE(Ksiegozbior.Kolekcja->Sortowanie.Klucz1, 2);
        okno->FormActivate();
        QCOMPARE(Ksiegozbior.Kolekcja->Obiekty().size(), 2);
        // The file lists "Ogniem i mieczem" first, so "Lalka" leading shows the key read at
        // construction was applied at open.
        QCOMPARE(Ksiegozbior.Kolekcja->Obiekty()[0]->PobierzWartosc(2), QStringLiteral("Lalka"));

        Ksiegozbior.Kolekcja->Sortowanie.Klucz1 = 4;
        ScriptedPrompts prompts;
        prompts.expectQuestion(QStringLiteral("Czy zamknąć program?"), QMessageBox::No);
        // A refused close does not write the changed key.
        QVERIFY(!okno->close());
        Ksiegozbior.Kolekcja->WczytajSortowanie();
        QCOMPARE(Ksiegozbior.Kolekcja->Sortowanie.Klucz1, 2);

        Ksiegozbior.Kolekcja->Sortowanie.Klucz1 = 4;
        prompts.expectQuestion(QStringLiteral("Czy zamknąć program?"), QMessageBox::Yes);
        // A confirmed close writes it, so 4 reads back.
        QVERIFY(okno->close());
        Ksiegozbior.Kolekcja->Sortowanie = UstawieniaSortowania();
        Ksiegozbior.Kolekcja->WczytajSortowanie();
        QCOMPARE(Ksiegozbior.Kolekcja->Sortowanie.Klucz1, 4);
    }

    // The name keeps everything before the last suffix, inner dots included, and drops the
    // seconds. A trailing slash on FolderKopii gives no double slash.
    void backupName()
    {
        FolderKopii = QStringLiteral("/dom/kopie");
        QCOMPARE(TFormSlownikDrzew::NazwaKopiiZapasowej(QStringLiteral("/dom/dane/Katalog.SV"),
                                                        QDateTime(QDate(2024, 3, 5), QTime(14, 7, 59))),
                 QStringLiteral("/dom/kopie/Katalog 05-03-2024 14-07.cab"));
        FolderKopii = QStringLiteral("/dom/kopie/");
        QCOMPARE(TFormSlownikDrzew::NazwaKopiiZapasowej(QStringLiteral("/dom/Moje.ksiazki.SV"),
                                                        QDateTime(QDate(2025, 12, 31), QTime(9, 5))),
                 QStringLiteral("/dom/kopie/Moje.ksiazki 31-12-2025 09-05.cab"));
    }

    void backupArchivesTheDataFile()
    {
        const QString kopie = dane(QStringLiteral("kopie"));
        QVERIFY(QDir().mkpath(kopie));
        zapiszIni("[Ogolne]\r\nKatalogKopia=" + kopie.toUtf8() + "\r\n");
        // A longer file whose end has to survive the archive unchanged.
        const QByteArray tresc = pustyKatalog + QByteArray(5000, ' ') + "<!-- koniec -->";
        const QString katalog = plikDanych(QStringLiteral("Katalog.SV"), tresc);
        TFormSlownikDrzew *okno = utworzZPlikiem(katalog);

        const QString archiwum = kopie + QStringLiteral("/Katalog 05-03-2024 14-07.cab");
        // An archive with the same minute's name already exists; the backup replaces it, leaving
        // exactly one file.
        QVERIFY(zapisz(archiwum, "stara kopia z tej samej minuty"));
        ScriptedPrompts prompts;
        prompts.expectMessage(QStringLiteral("Utworzono kopię zapasową pliku z danymi."));
        okno->Twrzkopizapasowpliku1Click();

        QCOMPARE(QDir(kopie).entryList(QDir::Files), QStringList{QFileInfo(archiwum).fileName()});
        QString blad;
        const QList<CabReader::Entry> pliki = CabReader::read(archiwum, &blad);
        QVERIFY2(pliki.size() == 1, qPrintable(blad));
        QCOMPARE(pliki[0].name, QStringLiteral("Katalog.SV"));
        // Compression type as CabReader reports it for the single entry.
        QCOMPARE(pliki[0].compression, 1);
        QCOMPARE(pliki[0].content, tresc);
    }

    // A name that opens and saves is backed up: the archive's name keeps as much of it as fits in the 255 bytes
    // a folder's entry holds, cut before the whole character (letter and marks, surrogate pair) that would not.
    void backupOfLongNames_data()
    {
        // The archive suffix " 05-03-2024 14-07.cab" takes 21 bytes, leaving 234 bytes for the
        // name. For example, 1 + 117 two-byte "ł" make 235 bytes, so one "ł" is dropped, leaving
        // 233.
        QTest::addColumn<QString>("nazwa");      // the data file's name without ".SV"
        QTest::addColumn<QString>("zostaje");    // what the archive's name keeps of it
        const QString l = QStringLiteral("ł");
        const auto k = [](int ile) { return QString(ile, QLatin1Char('k')); };
        QTest::newRow("234 bytes") << k(231) << k(231);
        // 232 + 2 = 234 bytes of name, plus 21, makes exactly 255, so nothing is cut.
        QTest::newRow("237 bytes, the archive's name just fits") << k(232) + l << k(232) + l;
        QTest::newRow("238 bytes, ł across the limit") << k(1) + l.repeated(117) << k(1) + l.repeated(116);
        QTest::newRow("255 bytes of ł") << l.repeated(126) << l.repeated(117);
        QTest::newRow("255 bytes, ę ends at the limit")
            << k(232) + QStringLiteral("ę") + QStringLiteral("ż").repeated(9) << k(232) + QStringLiteral("ę");
        // "a" plus a two-byte ogonek would end at 236 bytes, so the whole pair is dropped, leaving
        // 233.
        QTest::newRow("255 bytes, a with a combining ogonek at the cut")
            << k(233) + QStringLiteral("a\u0328") + k(16) << k(233);
        // "o" plus a two-byte acute ends at 234 and fits, so only the following "ó" is dropped.
        QTest::newRow("255 bytes, o with a combining acute, then ó")
            << k(231) + QStringLiteral("o\u0301ó") + k(16) << k(231) + QStringLiteral("o\u0301");
        // A four-byte character after 232 bytes would end at 236, so it is dropped whole.
        QTest::newRow("255 bytes, a character beyond 16 bits at the cut")
            << k(232) + QString::fromUcs4(U"\U0001F4D6") + k(16) << k(232);
    }

    void backupOfLongNames()
    {
        QFETCH(QString, nazwa);
        QFETCH(QString, zostaje);
        const QString kopie = dane(QStringLiteral("kopie"));
        QVERIFY(QDir().mkpath(kopie));
        zapiszIni("[Ogolne]\r\nKatalogKopia=" + kopie.toUtf8() + "\r\n");
        const QString katalog = plikDanych(nazwa + QStringLiteral(".SV"));
        // Checked first, so a name the file system refuses fails here and not in the backup.
        QVERIFY(QFile::exists(katalog));
        TFormSlownikDrzew *okno = utworzZPlikiem(katalog);
        QCOMPARE(OtwartyPlik, katalog);

        ScriptedPrompts prompts;
        prompts.expectMessage(QStringLiteral("Utworzono kopię zapasową pliku z danymi."));
        okno->Twrzkopizapasowpliku1Click();

        const QString archiwum = zostaje + QStringLiteral(" 05-03-2024 14-07.cab");
        QCOMPARE(QDir(kopie).entryList(QDir::Files), QStringList{archiwum});
        QString blad;
        const QList<CabReader::Entry> pliki = CabReader::read(QDir(kopie).filePath(archiwum), &blad);
        QVERIFY2(pliki.size() == 1, qPrintable(blad));
        // Only the archive's name is shortened; the entry inside keeps the full data file name.
        QCOMPARE(pliki[0].name, nazwa + QStringLiteral(".SV"));
        QCOMPARE(pliki[0].content, pustyKatalog);
    }

    void backupFailures_data()
    {
        // Each row gives the case to set up and the message the backup must show; in none of them
        // may an archive appear.
        QTest::addColumn<QString>("przypadek");
        QTest::addColumn<QString>("komunikat");
        QTest::newRow("no backup folder") << "folder"
                                          << "Aby użyć tej funkcji, ustaw katalog na kopie plików w ustawieniach programu!";
        QTest::newRow("no data file open") << "plik" << "Brak otwartego pliku z danymi.";
        QTest::newRow("data file gone") << "usuniety" << "Nie można utworzyć kopii zapasowej pliku z danymi.\n*";
    }

    void backupFailures()
    {
        QFETCH(QString, przypadek);
        QFETCH(QString, komunikat);
        const QString kopie = dane(QStringLiteral("kopie"));
        QVERIFY(QDir().mkpath(kopie));
        // In the "folder" row KatalogKopia names a folder that does not exist.
        zapiszIni("[Ogolne]\r\nKatalogKopia=" +
                  (przypadek == "folder" ? dane(QStringLiteral("brak")) : kopie).toUtf8() + "\r\n");
        const QString katalog = plikDanych(QStringLiteral("Katalog.SV"));
        TFormSlownikDrzew *okno = utworz(przypadek == "plik" ? QStringList() : QStringList{katalog});
        // When false, FormActivate skips start-up, so no file opens and no start-up choice
        // appears.
        okno->PierwszaAktywacja = przypadek != "plik";
        okno->FormActivate();
        if (przypadek == "usuniety")
            QVERIFY(QFile::remove(katalog));

        ScriptedPrompts prompts;
        prompts.expectMessage(komunikat);
        // The message leads to the settings, where the folder can be set for the next backup.
        if (przypadek == "folder") {
            prompts.expectDialog(QStringLiteral("FormUstawieniaProgramu"), [&](QDialog &) {
                // The settings dialog shows the configured folder; saving a new one updates
                // FolderKopii for the next backup.
                QCOMPARE(FormUstawieniaProgramu->DirBackup->text(), dane(QStringLiteral("brak")));
                FormUstawieniaProgramu->DirBackup->setText(kopie);
                FormUstawieniaProgramu->BitBtnZapisz->click();
            });
        }
        okno->Twrzkopizapasowpliku1Click();
        QCOMPARE(QDir(kopie).entryList(QDir::Files), QStringList());
        if (przypadek == "folder")
            QCOMPARE(FolderKopii, kopie);
    }

    // The whole program started with a data file, as from the command line.
    void startedWithADataFile()
    {
        const QString katalog = plikDanych(QStringLiteral("Katalog.SV"));
        // Only show() is called here; activation then runs from the event loop, and QTRY_VERIFY
        // waits for it.
        QWidget *glowne = UtworzFormularze();
        FormSlownikDrzew->ParametryWywolania = {katalog};
        glowne->show();
        QTRY_VERIFY(!FormSlownikDrzew->PierwszaAktywacja);
        QCOMPARE(glowne->windowTitle(), "SV v. 1.0.0.0  [ " + katalog + " ]");
        QVERIFY(FormSlownikDrzew->windowState() & Qt::WindowMaximized);
        QVERIFY(FormSlownikDrzew->menuBar()->isVisible());
        QCOMPARE(FormSlownikDrzew->menuBar()->actions().size(), 7);
        QVERIFY(FormSlownikDrzew->PageControl1->isVisible());

        // When this variable names a path, the window's image is saved there.
        const QString zrzut = qEnvironmentVariable("SHELVIO_SCREENSHOT");
        if (!zrzut.isEmpty())
            QVERIFY(glowne->grab().save(zrzut));

        ScriptedPrompts prompts;
        prompts.expectQuestion(QStringLiteral("Czy zamknąć program?"), QMessageBox::Yes);
        // The menu's close command goes through the close question; answering Yes hides the main
        // window.
        FormSlownikDrzew->ZamknijM->trigger();
        QVERIFY(!glowne->isVisible());
    }
};

SHELVIO_TEST_MAIN_GUI(MainWindowTest)

#include "mainwindow_test.moc"
