/*
 * Tests the column sets kept in the per-user scheme file as the set editor, the column layout
 * dialog and the list report read them, and the category dictionary file as its editor reads and
 * writes it. Each test gets a fresh temporary folder as its configuration home and a global
 * collection of three books from init. Most tests build the program's global forms through utworz,
 * and cleanup tears them down. ScriptedPrompts answers each dialog, file picker and message the
 * program shows, in the order they were queued. The category tests point the global program and
 * settings folders at their own temporary folders.
 */
#include "core/PlikKategorii.h"
#include "core/Zmienneglobalne.h"
#include "itemeditor/KsiazkaFormularz.h"
#include "itemeditor/SlownikKategorii.h"
#include "mainwindow/CatalogueList.h"
#include "mainwindow/Formularze.h"
#include "mainwindow/ListPageModel.h"
#include "mainwindow/TFormDostosujKolumny.h"
#include "mainwindow/TFormSlownikDrzew.h"
#include "mainwindow/TFormZestawyParametrow.h"
#include "platform/Codec.h"
#include "platform/LabelledCombo.h"
#include "reports/ListaKolumnWidok.h"
#include "reports/PlikSchematow.h"
#include "reports/TFormEdycjaZestawu.h"
#include "reports/TFormRaportListaObiektow.h"
#include "support/ScriptedPrompts.h"
#include "support/TestMain.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>
#include <memory>

namespace {

// Reads the whole file, or gives an empty array when it cannot be opened, so a missing file and an
// empty file compare the same.
QByteArray zawartosc(const QString &sciezka)
{
    QFile plik(sciezka);
    return plik.open(QIODevice::ReadOnly) ? plik.readAll() : QByteArray();
}

// Makes the parent folders first; true only when the file opened and every byte was written.
bool zapisz(const QString &sciezka, const QByteArray &tresc)
{
    QDir().mkpath(QFileInfo(sciezka).path());
    QFile plik(sciezka);
    return plik.open(QIODevice::WriteOnly) && plik.write(tresc) == tresc.size();
}

// Two sets under the [Schematy] list: "Krótki" with two columns given by name, width and code, and
// "Pusty" with none. The text is encoded with Cp1250 and uses CRLF line ends.
const QByteArray dwaZestawy = Cp1250::encode(QStringLiteral(
    "[Schematy]\r\nLiczba=2\r\nSch_1=Krótki\r\nSch_2=Pusty\r\n"
    "[Krótki]\r\nLiczba=2\r\nNazwa_1=Tytuł\r\nSzerokosc_1=210\r\nKod_1=2\r\nNazwa_2=LP\r\nSzerokosc_2=30\r\n"
    "Kod_2=-1\r\n[Pusty]\r\nLiczba=0\r\n"));

// The list's editor open now, if any; one the list closed may linger hidden until it is deleted.
QLineEdit *otwartyEdytor(QTreeWidget *lista)
{
    // Takes the first visible line edit under the viewport, skipping hidden ones left behind by a
    // closed edit.
    for (QLineEdit *pole : lista->viewport()->findChildren<QLineEdit *>()) {
        if (pole->isVisible())
            return pole;
    }
    return nullptr;
}

}

class ColumnLayoutTest : public QObject
{
    Q_OBJECT

private:
    // The configuration home of the current test; init replaces it, which deletes the previous
    // folder.
    std::unique_ptr<QTemporaryDir> m_konfiguracja;

    // The tests place the scheme file and the dictionary copy here and expect the program to find
    // them, since XDG_CONFIG_HOME points at the temporary folder.
    QString folderUstawien() const { return m_konfiguracja->filePath(QStringLiteral("quorvex/qz")); }
    QString plikSchematow() const { return folderUstawien() + QStringLiteral("/Ksiazki.sch"); }

    // The whole program, past its start-up, with three books.
    void utworz()
    {
        // Called after init has filled the collection, so the main list is built from its three
        // books.
        UtworzFormularze();
        FormSlownikDrzew->PierwszaAktywacja = false;
        FormSlownikDrzew->WypelnijListe(-1, false);
    }

private slots:
    void init()
    {
        // Set before any form exists, so every per-user setting of this test lands in the
        // temporary folder and not in the real home.
        m_konfiguracja = std::make_unique<QTemporaryDir>();
        qputenv("XDG_CONFIG_HOME", m_konfiguracja->path().toLocal8Bit());
        // The collection is global and outlives each test, so it is emptied and refilled: books 1
        // to 3, each with value 2 set to "Tytuł 1" to "Tytuł 3".
        Ksiegozbior.Kolekcja->WyczyscObiekty();
        for (int i = 1; i <= 3; ++i) {
            auto o = std::make_unique<TObiektQZ>(Ksiegozbior.Kolekcja.get());
            o->Numer = i;
            o->UstawWartosc(2, QStringLiteral("Tytuł %1").arg(i));
            Ksiegozbior.Kolekcja->DodajObiekt(std::move(o));
        }
        // Dictionary writes of the whole program go to the per-user copy, not beside the test program.
        QVERIFY(zapisz(folderUstawien() + QStringLiteral("/kategorie.txt"), {}));
    }

    void cleanup()
    {
        // Tests that never call utworz have no forms to destroy.
        if (FormSlownikDrzew)
            ZniszczFormularze();
        Ksiegozbior.Kolekcja->WyczyscObiekty();
    }

    // With no scheme file there is a single entry under the default name, its columns equal the
    // collection's default columns, and reading does not create the file.
    void noSchemeFileOffersTheDefaultSet()
    {
        utworz();
        FormDostosujKolumny->WczytajSchematy(QString());
        QCOMPARE(FormDostosujKolumny->AdvComboBoxSchemat->count(), 1);
        QCOMPARE(FormDostosujKolumny->AdvComboBoxSchemat->currentText(), PlikSchematow::NazwaDomyslna);
        ListaKolumn domyslne;
        Ksiegozbior.Kolekcja->WypelnijKolumnyDomyslne(domyslne, true);
        ListaKolumn pokazane;
        QString blad;
        QVERIFY(FormDostosujKolumny->Kolumny(pokazane, blad));
        QCOMPARE(pokazane, domyslne);
        QVERIFY(!QFile::exists(plikSchematow()));
    }

    // "Zastosuj" gives the main list the set's columns, which its layout file keeps over a restart.
    void appliedSetSurvivesARestart()
    {
        // The file is in place before the forms are made.
        QVERIFY(zapisz(plikSchematow(), dwaZestawy));
        utworz();
        ScriptedPrompts prompts;
        // Runs while the layout dialog is open; the change handler is called by hand after each
        // setCurrentIndex. Switching back to "Krótki" before BitBtn1 makes it the set applied.
        prompts.expectDialog(QStringLiteral("FormDostosujKolumny"), [](QDialog &) {
            QCOMPARE(FormDostosujKolumny->AdvComboBoxSchemat->currentText(), QStringLiteral("Krótki"));
            // A set without columns shows the default set.
            FormDostosujKolumny->AdvComboBoxSchemat->setCurrentIndex(1);
            FormDostosujKolumny->AdvComboBoxSchematChange();
            QCOMPARE(FormDostosujKolumny->ListViewPola->topLevelItemCount(), 54);
            FormDostosujKolumny->AdvComboBoxSchemat->setCurrentIndex(0);
            FormDostosujKolumny->AdvComboBoxSchematChange();
            FormDostosujKolumny->BitBtn1->click();
        });
        FormSlownikDrzew->Dostosujkolumny1Click();
        // Name, width, code and flag, in the order of the file's entries.
        const ListaKolumn krotki{{QStringLiteral("Tytuł"), 210, 2, true}, {QStringLiteral("LP"), 30, -1, true}};
        QCOMPARE(FormSlownikDrzew->PanelListy->Kolumny(), krotki);
        QCOMPARE(FormSlownikDrzew->PanelListy->Model->index(0, 0).data().toString(), QStringLiteral("Tytuł 1"));

        // Closing the dialog with BitBtn2 leaves the applied columns in place.
        prompts.expectDialog(QStringLiteral("FormDostosujKolumny"), ScriptedPrompts::click(QStringLiteral("BitBtn2")));
        FormSlownikDrzew->Dostosujkolumny1Click();
        QCOMPARE(FormSlownikDrzew->PanelListy->Kolumny(), krotki);

        // Forms destroyed and rebuilt over the same configuration home, so the columns must come
        // back from the saved layout.
        ZniszczFormularze();
        utworz();
        QCOMPARE(FormSlownikDrzew->PanelListy->Kolumny(), krotki);
    }

    // After "Edytuj ..." the same set is selected again, or the first one when it was deleted.
    void editingTheSetsReloadsThem()
    {
        QVERIFY(zapisz(plikSchematow(), dwaZestawy));
        utworz();
        // Both expectations are queued before the click; the question comes from ButtonUsun inside
        // the editor's callback, and ButtonTak confirms deleting "Pusty".
        FormDostosujKolumny->WczytajSchematy(QStringLiteral("Pusty"));
        QCOMPARE(FormDostosujKolumny->AdvComboBoxSchemat->currentText(), QStringLiteral("Pusty"));
        ScriptedPrompts prompts;
        prompts.expectDialog(QStringLiteral("FormEdycjaZestawu"), [](QDialog &) {
            QCOMPARE(FormEdycjaZestawu->AdvComboBoxSchemat->currentText(), QStringLiteral("Pusty"));
            FormEdycjaZestawu->ButtonUsun->click();
            FormEdycjaZestawu->reject();
        });
        prompts.expectDialog(QStringLiteral("FormPytanie"), ScriptedPrompts::click(QStringLiteral("ButtonTak")));
        FormDostosujKolumny->Button2->click();
        // After the editor closes, the dialog reloads the file: one set left, the first one
        // selected, its two column rows shown.
        QCOMPARE(FormDostosujKolumny->AdvComboBoxSchemat->count(), 1);
        QCOMPARE(FormDostosujKolumny->AdvComboBoxSchemat->currentText(), QStringLiteral("Krótki"));
        QCOMPARE(FormDostosujKolumny->ListViewPola->topLevelItemCount(), 2);
    }

    // A set made in the editor under a typed name and saved with three columns comes back with exactly those
    // columns in the editor, the column layout dialog and the list report; a name the file cannot keep is
    // refused with its message.
    void setNamesComeBackWithTheirColumns_data()
    {
        // For each row, the name typed, the message expected, and the name the set is saved under.
        // Leading and trailing blanks are trimmed: " Moj" is saved as "Moj".
        QTest::addColumn<QString>("wpisana");
        QTest::addColumn<QString>("komunikat");   // empty: taken
        QTest::addColumn<QString>("zapisana");
        QTest::newRow("plain") << "Mój zestaw" << "" << "Mój zestaw";
        QTest::newRow("blank before") << " Moj" << "" << "Moj";
        QTest::newRow("blank after") << "Moj " << "" << "Moj";
        QTest::newRow("Cyrillic") << "Книги" << "Nazwa zestawu zawiera znaki, których nie można zapisać w pliku zestawów!"
                                  << "";
        QTest::newRow("the list's section") << "Schematy" << "Nazwa \"Schematy\" jest zastrzeżona dla listy zestawów!"
                                            << "";
        QTest::newRow("the list's section, lower case")
            << "schematy" << "Nazwa \"Schematy\" jest zastrzeżona dla listy zestawów!" << "";
        QTest::newRow("empty") << "" << "Nazwa zestawu nie może być pusta!" << "";
    }

    void setNamesComeBackWithTheirColumns()
    {
        QFETCH(QString, wpisana);
        QFETCH(QString, komunikat);
        QFETCH(QString, zapisana);
        utworz();
        TFormEdycjaZestawu &edytor = *FormEdycjaZestawu;
        // With no scheme file yet, the editor starts from its default entry alone.
        edytor.OtworzZestawy(QString());
        ScriptedPrompts prompts;
        // "Zapisz jako" asks for the name in FormTekst; the typed text goes into AdvEdit1 and
        // ButtonTak confirms it.
        prompts.expectDialog(QStringLiteral("FormTekst"), [&](QDialog &dialog) {
            dialog.findChild<QLineEdit *>(QStringLiteral("AdvEdit1"))->setText(wpisana);
            dialog.findChild<QPushButton *>(QStringLiteral("ButtonTak"))->click();
        });
        if (!komunikat.isEmpty())
            prompts.expectMessage(komunikat);
        edytor.ButtonZapiszJako->click();
        // A refused name writes no file and adds no entry.
        if (!komunikat.isEmpty()) {
            QVERIFY(!QFile::exists(plikSchematow()));
            QCOMPARE(edytor.AdvComboBoxSchemat->count(), 1);
            return;
        }

        // Each code must match exactly one row in the Kod column of the available list. The
        // expected names below follow the order the codes are moved in.
        const QList<int> kody{2, 4, -1};
        for (int kod : kody) {
            QTreeWidget *dostepne = edytor.ListViewPolaAll;
            const QList<QTreeWidgetItem *> wiersz =
                dostepne->findItems(QString::number(kod), Qt::MatchExactly, ListaKolumnWidok::Kod);
            QCOMPARE(wiersz.size(), 1);
            dostepne->clearSelection();
            wiersz.first()->setSelected(true);
            edytor.ListViewPola->clearSelection();
            edytor.SpeedButton3->click();
        }
        // Saves again under the same name, which the section count at the end checks.
        edytor.ButtonZapisz->click();
        const QStringList trzy{QStringLiteral("Tytuł"), QStringLiteral("Autor"), QStringLiteral("LP")};
        // Collects the first-column text of each top-level row.
        auto teksty = [](const QTreeWidget *lista) {
            QStringList wynik;
            for (int i = 0; i < lista->topLevelItemCount(); ++i)
                wynik << lista->topLevelItem(i)->text(0);
            return wynik;
        };

        // Three readers of the same file, the editor, the layout dialog and the report, must each
        // select the saved name and show the same three columns.
        edytor.OtworzZestawy(zapisana);
        QCOMPARE(edytor.AdvComboBoxSchemat->currentText(), zapisana);
        QCOMPARE(teksty(edytor.ListViewPola), trzy);
        FormDostosujKolumny->WczytajSchematy(zapisana);
        QCOMPARE(FormDostosujKolumny->AdvComboBoxSchemat->currentText(), zapisana);
        QCOMPARE(teksty(FormDostosujKolumny->ListViewPola), trzy);
        FormRaportListaObiektow->PrzygotujRaport(0, zapisana);
        QCOMPARE(FormRaportListaObiektow->AdvComboBoxSchemat->currentText(), zapisana);
        QCOMPARE(teksty(FormRaportListaObiektow->ListViewPola), trzy);
        // One section of that name, written once per save.
        QCOMPARE(zawartosc(plikSchematow()).count(Cp1250::encode(QLatin1Char('[') + zapisana + QLatin1Char(']'))), 1);
    }

    // A hand-edited code that is not a whole number reaches the conversion message: the layout dialog's
    // "Zastosuj" leaves the main list as it was, and the CSV export writes no file.
    void codeThatIsNotANumber()
    {
        // Set "Zly" has a second code "abc" and no width keys.
        QVERIFY(zapisz(plikSchematow(), "[Schematy]\r\nLiczba=1\r\nSch_1=Zly\r\n[Zly]\r\nLiczba=2\r\nNazwa_1=Tytul\r\n"
                                        "Kod_1=2\r\nNazwa_2=Numer\r\nKod_2=abc\r\n"));
        utworz();
        const ListaKolumn przed = FormSlownikDrzew->PanelListy->Kolumny();
        ScriptedPrompts prompts;
        prompts.expectDialog(QStringLiteral("FormDostosujKolumny"), ScriptedPrompts::click(QStringLiteral("BitBtn1")));
        prompts.expectMessage(QStringLiteral("'abc' nie jest poprawną liczbą całkowitą"));
        FormSlownikDrzew->Dostosujkolumny1Click();
        // The refused apply leaves the columns taken before the dialog opened.
        QCOMPARE(FormSlownikDrzew->PanelListy->Kolumny(), przed);

        // Loading keeps the code text as written; the conversion only fails on export.
        FormRaportListaObiektow->PrzygotujRaport(0, QStringLiteral("Zly"));
        QCOMPARE(FormRaportListaObiektow->ListViewPola->topLevelItem(1)->text(ListaKolumnWidok::Kod),
                 QStringLiteral("abc"));
        const QString csv = m_konfiguracja->filePath(QStringLiteral("lista.csv"));
        // The save picker returns this path; the message is the prefix, the path, a newline and
        // the conversion text.
        prompts.expectSaveFile(csv);
        prompts.expectMessage(QStringLiteral("Nie można utworzyć pliku :") + csv +
                              QStringLiteral("\n'abc' nie jest poprawną liczbą całkowitą"));
        // The CSV page is made current before its button is clicked.
        FormRaportListaObiektow->PageControl1->setCurrentWidget(FormRaportListaObiektow->TabSheetCSV);
        FormRaportListaObiektow->BitBtnCSV->click();
        QVERIFY(!QFile::exists(csv));
    }

    // "A=", "B" and "=" come back as they were, from a program folder that cannot be written.
    void categoryFileRoundTrip()
    {
        QTemporaryDir folder;
        // The program path ends with a slash because file names are appended straight to it, while
        // the user path gets "/kategorie.txt" appended.
        const QString program = folder.filePath(QStringLiteral("program/"));
        const QString uzytkownik = folder.filePath(QStringLiteral("ustawienia"));
        QVERIFY(zapisz(program + QStringLiteral("kategorie.txt"), "A=\r\nB\r\n=\r\n"));
        FolderProgramu = program;
        FolderUstawien = uzytkownik;

        auto slowniki = std::make_unique<TFormZestawyParametrow>();
        // For dictionary 1 each line gives the text before "=", so "B", which has no "=", and "="
        // both give an empty name; dictionary 2 gets nothing from these lines.
        QCOMPARE(slowniki->PobierzSlownik(1), (QStringList{"A", "", ""}));
        QCOMPARE(slowniki->PobierzSlownik(2), QStringList());
        slowniki->ValueListEditorKategorie->setCurrentItem(slowniki->ValueListEditorKategorie->topLevelItem(1));
        // The new row goes in at the current row, index 1. Renamed rows are written as "name=",
        // while untouched lines keep their exact text, as Linie shows.
        slowniki->BitBtn5->click();
        slowniki->ValueListEditorKategorie->topLevelItem(1)->setText(0, QStringLiteral("Źródła"));
        slowniki->ValueListEditorKategorie->topLevelItem(0)->setText(0, QStringLiteral("Ä"));
        QCOMPARE(slowniki->PobierzSlownik(1), (QStringList{"Ä", "Źródła", "", ""}));
        QCOMPARE(slowniki->Linie(), (QStringList{"Ä=", "Źródła=", "B", "="}));

        // The program folder turns unwritable: it is a file now, so nobody (not even root) writes under it.
        QVERIFY(QDir(program).removeRecursively());
        QVERIFY(zapisz(folder.filePath(QStringLiteral("program")), "plik"));
        slowniki->show();
        // Closing writes the file; with the program folder now a file, the write goes to the user
        // copy, whose exact bytes are compared.
        slowniki->BitBtn12->click();
        QVERIFY(!slowniki->isVisible());
        const QString kopia = uzytkownik + QStringLiteral("/kategorie.txt");
        QCOMPARE(zawartosc(kopia), QByteArray("\xc4=\r\n\x8f\x72\xf3\x64\xb3\x61=\r\nB\r\n=\r\n"));

        // What is read next start is that copy; an empty row added and left empty comes back as "=". The
        // program folder can be written again: the copy there, the edits still go to it.
        QVERIFY(QFile::remove(folder.filePath(QStringLiteral("program"))));
        QVERIFY(QDir().mkpath(program));
        slowniki = std::make_unique<TFormZestawyParametrow>();
        QCOMPARE(slowniki->PobierzSlownik(1), (QStringList{"Ä", "Źródła", "", ""}));
        // With no current row, the row added by BitBtn5 goes to the top, as the leading "=" in the
        // file below shows. Row 4 is then the old "=" line, which BitBtn2 removes.
        slowniki->ValueListEditorKategorie->setCurrentItem(nullptr);
        slowniki->BitBtn5->click();
        slowniki->ValueListEditorKategorie->setCurrentItem(slowniki->ValueListEditorKategorie->topLevelItem(4));
        slowniki->BitBtn2->click();
        // Destroying the form writes the dictionary, to the user copy even though the program
        // folder is writable again.
        slowniki.reset();
        QCOMPARE(zawartosc(kopia), QByteArray("=\r\n\xc4=\r\n\x8f\x72\xf3\x64\xb3\x61=\r\nB\r\n"));
        QVERIFY(!QFile::exists(program + QStringLiteral("kategorie.txt")));

        // A missing file is an empty dictionary; "Usuń" on no row does nothing.
        QVERIFY(QFile::remove(kopia));
        // With the copy removed, the program folder empty and the user folder missing, there is no
        // file to read. After a BitBtn2 with no row, destroying the form writes no file.
        FolderUstawien = folder.filePath(QStringLiteral("brak"));
        slowniki = std::make_unique<TFormZestawyParametrow>();
        QCOMPARE(slowniki->PobierzSlownik(1), QStringList());
        slowniki->BitBtn2->click();
        slowniki.reset();
        QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("brak/kategorie.txt"))));
    }

    // A name typed into a category row: one the line form cannot hold is refused with a message and the row
    // keeps its old name, or goes away when "Dodaj" just made it; the handler does not set off itself.
    void renamingACategory_data()
    {
        // For each row: whether the name goes into a row just made by "Dodaj", the name typed, the
        // message expected, and the lines expected afterwards.
        QTest::addColumn<bool>("nowy");           // typed into a row made by "Dodaj"
        QTest::addColumn<QString>("nazwa");
        QTest::addColumn<QString>("komunikat");   // empty: taken
        QTest::addColumn<QStringList>("linie");
        const QStringList stare{QStringLiteral("Fantastyka=x"), QStringLiteral("Poezja=")};
        const QString rownosc = QStringLiteral("Nazwa kategorii nie może zawierać znaku \"=\"!");
        QTest::newRow("plain") << false << "Sci-Fi" << "" << QStringList{"Sci-Fi=x", "Poezja="};
        QTest::newRow("Polish letters") << false << "Źródła" << "" << QStringList{"Źródła=x", "Poezja="};
        QTest::newRow("equals sign") << false << "Sci=Fi" << rownosc << stare;
        QTest::newRow("equals sign alone") << false << "=" << rownosc << stare;
        QTest::newRow("Cyrillic") << false << "Фантастика" << "" << QStringList{"Фантастика=x", "Poezja="};
        // "Dodaj" with row 0 current puts the new row above "Fantastyka"; a refused name for it
        // leaves the old lines as they were.
        QTest::newRow("new row") << true << "Sci-Fi" << "" << QStringList{"Sci-Fi=", "Fantastyka=x", "Poezja="};
        QTest::newRow("new row, equals sign alone") << true << "=" << rownosc << stare;
        QTest::newRow("new row, equals sign") << true << "Sci=Fi" << rownosc << stare;
    }

    void renamingACategory()
    {
        QFETCH(bool, nowy);
        QFETCH(QString, nazwa);
        QFETCH(QString, komunikat);
        QFETCH(QStringList, linie);
        QTemporaryDir folder;
        FolderProgramu = folder.filePath(QStringLiteral("program/"));
        FolderUstawien = folder.filePath(QStringLiteral("ustawienia"));
        QVERIFY(QDir().mkpath(FolderProgramu));
        auto slowniki = std::make_unique<TFormZestawyParametrow>();
        slowniki->UstawLinie({QStringLiteral("Fantastyka=x"), QStringLiteral("Poezja=")});
        slowniki->show();
        // The window must be shown before an item editor can open in the list.
        QVERIFY(QTest::qWaitForWindowExposed(slowniki.get()));
        QTreeWidget *lista = slowniki->ValueListEditorKategorie;
        lista->setCurrentItem(lista->topLevelItem(0));
        if (nowy)
            slowniki->BitBtn5->click();
        else
            lista->editItem(lista->topLevelItem(0));
        // The editor opened by editItem or, for a new row, by "Dodaj".
        auto *pole = lista->viewport()->findChild<QLineEdit *>();
        QVERIFY(pole);
        pole->selectAll();
        // Typed where the test's key table has the characters, else put in as an input method would.
        const bool ascii = std::all_of(nazwa.cbegin(), nazwa.cend(), [](QChar c) { return c.unicode() < 128; });
        if (ascii)
            QTest::keyClicks(pole, nazwa);
        else
            pole->insert(nazwa);
        ScriptedPrompts prompts;
        if (!komunikat.isEmpty())
            prompts.expectMessage(komunikat);
        QTest::keyClick(pole, Qt::Key_Return);
        // The list takes the edit on its next turn of the event loop.
        const QPointer<QLineEdit> edytor(pole);
        // The QPointer goes null once the list deletes its editor.
        QTRY_VERIFY(edytor.isNull());
        // A refusal is told once the list is done with the edit.
        QTRY_COMPARE(prompts.pending(), 0);

        QTRY_COMPARE(slowniki->Linie(), linie);
        // The row and the dictionary both hold the text before "=" of the expected first line: the
        // new name, or the old one after a refusal.
        QCOMPARE(lista->topLevelItem(0)->text(0), linie.first().section(QLatin1Char('='), 0, 0));
        QCOMPARE(slowniki->PobierzSlownik(1).first(), linie.first().section(QLatin1Char('='), 0, 0));
        slowniki.reset();
        // Here the program folder is writable, so destroying the form writes the lines there,
        // CRLF-joined with a trailing CRLF.
        QCOMPARE(zawartosc(FolderProgramu + QStringLiteral("kategorie.txt")),
                 Cp1250::encodeSettings(linie.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    }

    // A refused name typed into the list's own editor, the edit ended as a user ends it, the message answered
    // from inside the box's event loop; the dialog works on: a row added, "Zamknij", opened again, read back.
    void refusedNameTypedByTheUser_data()
    {
        // After the refusal "Nowa" is added and the dialog closed, so where "Nowa=" lands in the
        // expected lines shows which row was current.
        QTest::addColumn<bool>("nowy");           // typed into a row made by "Dodaj"
        QTest::addColumn<QString>("koniec");      // how the edit ends
        QTest::addColumn<QStringList>("linie");   // read back in the end
        const QStringList nowaPrzed{"Nowa=", "Fantastyka=x", "Poezja="};
        QTest::newRow("new row, Enter") << true << "Enter" << nowaPrzed;
        QTest::newRow("new row, click on Usuń") << true << "Usuń" << nowaPrzed;
        QTest::newRow("new row, Tab") << true << "Tab" << QStringList{"Nowa=", "Fantastyka=x", "Poezja="};
        // The empty row that ended the edit stays as "=" in the list.
        QTest::newRow("new row, click on Dodaj") << true << "Dodaj" << QStringList{"Nowa=", "=", "Fantastyka=x", "Poezja="};
        QTest::newRow("new row, click on Zamknij") << true << "Zamknij" << nowaPrzed;
        QTest::newRow("new row, click on another row") << true << "wiersz"
                                                       << QStringList{"Fantastyka=x", "Nowa=", "Poezja="};
        QTest::newRow("new row, dialog closed") << true << "zamknięcie" << nowaPrzed;
        QTest::newRow("existing row, Enter") << false << "Enter" << nowaPrzed;
        // "Usuń" ends the edit and then removes the existing row it was on.
        QTest::newRow("existing row, click on Usuń") << false << "Usuń" << QStringList{"Nowa=", "Poezja="};
        QTest::newRow("existing row, Tab") << false << "Tab" << QStringList{"Fantastyka=x", "Nowa=", "Poezja="};
        QTest::newRow("existing row, click on another row") << false << "wiersz"
                                                            << QStringList{"Fantastyka=x", "Nowa=", "Poezja="};
        QTest::newRow("existing row, dialog closed") << false << "zamknięcie" << nowaPrzed;
    }

    void refusedNameTypedByTheUser()
    {
        QFETCH(bool, nowy);
        QFETCH(QString, koniec);
        QFETCH(QStringList, linie);
        utworz();
        FormZestawyParametrow->UstawLinie({QStringLiteral("Fantastyka=x"), QStringLiteral("Poezja=")});
        auto *slowniki = FormZestawyParametrow;
        QTreeWidget *lista = slowniki->ValueListEditorKategorie;
        ScriptedPrompts prompts;
        // Clicks "Dodaj", types "Nowa" into the editor it opens, waits for the edit to be taken,
        // then clicks "Zamknij".
        const auto dodajNowaIZamknij = [&] {
            QTest::mouseClick(slowniki->BitBtn5, Qt::LeftButton);
            QLineEdit *pole = otwartyEdytor(lista);
            QVERIFY(pole);
            QTest::keyClicks(pole, QStringLiteral("Nowa"));
            QTest::keyClick(pole, Qt::Key_Return);
            QTRY_VERIFY(!otwartyEdytor(lista));
            QTest::mouseClick(slowniki->BitBtn12, Qt::LeftButton);
        };
        // Runs inside the dialog's exec; the dialog is shown and working until the callback
        // returns.
        prompts.expectDialog(QStringLiteral("FormZestawyParametrow"), [&](QDialog &dialog) {
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            lista->setFocus();
            // Row 0 is made current, so "Dodaj" inserts above it and F2 edits it.
            lista->setCurrentItem(lista->topLevelItem(0));
            if (nowy)
                QTest::mouseClick(slowniki->BitBtn5, Qt::LeftButton);
            else
                QTest::keyClick(lista, Qt::Key_F2);
            QLineEdit *pole = otwartyEdytor(lista);
            QVERIFY(pole);
            // The "=" in "a=b" is what gets the name refused.
            QTest::keyClicks(pole, QStringLiteral("a=b"));
            if (koniec == QLatin1String("Enter"))
                QTest::keyClick(pole, Qt::Key_Return);
            else if (koniec == QLatin1String("Tab"))
                QTest::keyClick(pole, Qt::Key_Tab);
            else if (koniec == QStringLiteral("Usuń"))
                QTest::mouseClick(slowniki->BitBtn2, Qt::LeftButton);
            else if (koniec == QLatin1String("Dodaj"))
                QTest::mouseClick(slowniki->BitBtn5, Qt::LeftButton);
            else if (koniec == QLatin1String("Zamknij"))
                QTest::mouseClick(slowniki->BitBtn12, Qt::LeftButton);
            else if (koniec == QLatin1String("wiersz"))
                QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                                  lista->visualItemRect(lista->topLevelItem(lista->topLevelItemCount() - 1)).center());
            else if (koniec == QStringLiteral("zamknięcie"))
                dialog.close();
            else
                QFAIL("no such ending");
            // The message is answered from its own event loop, once the list is done with the edit.
            QTRY_COMPARE(prompts.shown.size(), 2);
            QCOMPARE(prompts.shown.last(), QStringLiteral("Nazwa kategorii nie może zawierać znaku \"=\"!"));
            // Endings that closed the dialog leave "Nowa" to be added on the next opening below.
            if (dialog.isVisible())
                dodajNowaIZamknij();
        });
        // Queued before the trigger that opens the dialog, so it is waiting when the refusal is
        // shown.
        prompts.expectMessage(QStringLiteral("Nazwa kategorii nie może zawierać znaku \"=\"!"));
        FormSlownikDrzew->Usugi1->trigger();
        QVERIFY(!slowniki->isVisible());
        // Only the endings that closed the dialog got here without "Nowa".
        if (!slowniki->Linie().contains(QStringLiteral("Nowa="))) {
            prompts.expectDialog(QStringLiteral("FormZestawyParametrow"), [&](QDialog &) { dodajNowaIZamknij(); });
            FormSlownikDrzew->Usugi1->trigger();
        }
        QStringList odczytane;
        // A last opening reads the lines the dialog loads and closes it again.
        prompts.expectDialog(QStringLiteral("FormZestawyParametrow"), [&](QDialog &) {
            odczytane = slowniki->Linie();
            QTest::mouseClick(slowniki->BitBtn12, Qt::LeftButton);
        });
        FormSlownikDrzew->Usugi1->trigger();
        QCOMPARE(odczytane, linie);
        QCOMPARE(lista->topLevelItemCount(), linie.size());
        // The file compared is the one the program reads next, given both folders.
        QCOMPARE(zawartosc(PlikKategorii::SciezkaOdczytu(FolderProgramu, FolderUstawien)),
                 Cp1250::encodeSettings(linie.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    }

    void dictionaryReachesTheEditorsChooser()
    {
        utworz();
        // PobierzKategorie gives the text before "=" of each line, so "B" gives an empty entry,
        // and the book editor's chooser gets the same list after loading book 1.
        FormZestawyParametrow->UstawLinie({QStringLiteral("Poezja="), QStringLiteral("B"), QStringLiteral("Dramat=x")});
        QCOMPARE(PobierzKategorie(), (QStringList{"Poezja", "", "Dramat"}));
        FormDKsiazka->WczytajObiekt(Ksiegozbior.Kolekcja->ZnajdzObiekt(1), false);
        QCOMPARE(FormDKsiazka->Kategoria->items(), (QStringList{"Poezja", "", "Dramat"}));
    }
};

SHELVIO_TEST_MAIN_GUI(ColumnLayoutTest)
#include "column_layout_test.moc"
