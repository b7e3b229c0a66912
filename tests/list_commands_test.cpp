/*
 * Drives the main window's list commands on a filled global catalogue. These cover paging, new,
 * edit, copy and delete, header-click sorting, menus and keys, column layouts, the page-size
 * setting, opening a saved file and taking over a sort. Each test fills the catalogue, then otworz
 * creates the forms and shows the window, active, on its first page. Dialog results come from
 * lambdas set in ListDialogs::biezace(), and questions are answered through ScriptedPrompts. init
 * points configuration at a temporary folder, fixes the clock and collects shown errors; cleanup
 * destroys the forms, clears the hooks and fails the test if any error appeared.
 */
#include "core/SortowaniePoKolumnie.h"
#include "core/Zmienneglobalne.h"
#include "mainwindow/CatalogueList.h"
#include "mainwindow/CatalogueListView.h"
#include "mainwindow/Formularze.h"
#include "mainwindow/ListDialogs.h"
#include "mainwindow/ListPageModel.h"
#include "mainwindow/TFormSlownikDrzew.h"
#include "mainwindow/TFormSortujOsoby.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "support/ScriptedPrompts.h"
#include "support/TestMain.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// Object name of the question dialog that ScriptedPrompts answers, followed by the two question
// texts the tests expect it to show.
const QString pytanie = QStringLiteral("FormPytanie");
const QString usunac = QStringLiteral("Czy chcesz usunąć wybraną pozycję?");
const QString kopia = QStringLiteral("Czy chcesz wstawić kopię wybranego obiektu?");

// Answers the question dialog with its yes button; nie below uses the no button.
ScriptedPrompts::DialogAction tak()
{
    return ScriptedPrompts::click(QStringLiteral("ButtonTak"));
}

ScriptedPrompts::DialogAction nie()
{
    return ScriptedPrompts::click(QStringLiteral("ButtonNie"));
}

TObiektyQZ &katalog()
{
    return *Ksiegozbior.Kolekcja;
}

// Records numbered 1.. with titles "Tytuł 000".. in order; every 13th (positions 12, 25, ...) hidden when asked.
void wypelnij(int liczba, bool ukryjCo13 = false)
{
    for (int i = 0; i < liczba; ++i) {
        auto o = std::make_unique<TObiektQZ>(&katalog());
        o->Numer = i + 1;
        // Titles are zero-padded to three digits, so sorting by text keeps record order.
        o->UstawWartosc(2, QStringLiteral("Tytuł %1").arg(i, 3, 10, QLatin1Char('0')));
        // Years fall as numbers rise: record 1 has 2000 and record 130 has 1871.
        o->UstawWartosc(9, QString::number(2000 - i));
        // i % 13 == 12 hides records 13, 26, 39 and so on, so 130 records leave 120 visible.
        o->UstawWidocznosc(ukryjCo13 && i % 13 == 12 ? 0 : 1);
        katalog().DodajObiekt(std::move(o));
    }
    // The next record made gets OstatniNumer + 1, which is 131 after 130 records.
    katalog().OstatniNumer = liczba;
}

}

class ListCommandsTest : public QObject
{
    Q_OBJECT

private:
    // Set as XDG_CONFIG_HOME in init, so column layout files are written under it.
    std::unique_ptr<QTemporaryDir> m_konfiguracja;
    // Every text the application shows as an error; cleanup fails the test unless it stays empty.
    QStringList m_bledy;
    // The global FormSlownikDrzew, made by UtworzFormularze and destroyed by ZniszczFormularze; it
    // is never deleted here.
    TFormSlownikDrzew *okno = nullptr;

    // The main window past its start-up, showing the first page of the catalogue, active.
    void otworz(int strona = 50)
    {
        UtworzFormularze();
        okno = FormSlownikDrzew;
        okno->PierwszaAktywacja = false;
        // Page size in records.
        okno->RozmiarStrony = strona;
        okno->WypelnijListe(-1, false);
        okno->show();
        // The window must be active: copying does nothing in an inactive main window, and the key
        // tests need focus in it.
        QApplication::setActiveWindow(okno);
        QVERIFY(QTest::qWaitForWindowActive(okno));
    }

    // Number of the record in the list panel's selected row.
    int wybrany() const { return okno->PanelListy->NumerZaznaczonego(); }
    // Display text of a model cell, with row and column as shown.
    QString komorka(int wiersz, int kolumna) const
    {
        return okno->PanelListy->Model->index(wiersz, kolumna).data().toString();
    }
    // Position of the column showing attribute kod, or -1 when the layout has none.
    int kolumnaKodu(int kod) const
    {
        const auto &kolumny = okno->PanelListy->Model->Kolumny();
        for (int i = 0; i < kolumny.size(); ++i) {
            if (kolumny[i].Kod == kod)
                return i;
        }
        return -1;
    }
    // Sort icon on that attribute's header: IkonaRosnaco, IkonaMalejaco, or -1 where the tests
    // expect a column that is no sort key.
    int ikona(int kod) const
    {
        return okno->PanelListy->Model->headerData(kolumnaKodu(kod), Qt::Horizontal, ListPageModel::IkonaRole)
            .toInt();
    }
    // Layout file of the list named "Ksiazki" in the window's column folder.
    QString plikUkladu() const { return okno->FolderKolumn + QStringLiteral("Ksiazki.txt"); }

private slots:
    void init()
    {
        m_konfiguracja = std::make_unique<QTemporaryDir>();
        qputenv("XDG_CONFIG_HOME", m_konfiguracja->path().toLocal8Bit());
        // The fixed clock gives new records and copies the entry date 05-03-2024.
        Clock::setNow(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 31)));
        m_bledy.clear();
        Application::setErrorDisplay([this](const QString &tekst) { m_bledy << tekst; });
        // This path appears in the window title, followed by "*" once the catalogue has changed.
        OtwartyPlik = QStringLiteral("/dane/Katalog.SV");
        Ksiegozbior.UstawSciezke(OtwartyPlik);
        katalog().WyczyscObiekty();
        katalog().UstawZmiane(false);
        katalog().OstatniNumer = 0;
        // Default sort settings, so no earlier test's keys carry over.
        katalog().Sortowanie = UstawieniaSortowania();
        // No dialog hook is connected until a test sets one.
        ListDialogs::biezace() = ListDialogs();
    }

    void cleanup()
    {
        ZniszczFormularze();
        okno = nullptr;
        ListDialogs::biezace() = ListDialogs();
        Application::setErrorDisplay({});
        Clock::setNow({});
        OtwartyPlik.clear();
        // Any error shown during the test fails it here.
        QVERIFY(m_bledy.isEmpty());
    }

    void listOnItsTab()
    {
        wypelnij(130, true);
        otworz();
        QVERIFY(okno->TabSheetOsoby->isAncestorOf(okno->ListViewOsoby));
        QCOMPARE(okno->ListViewOsoby->objectName(), QStringLiteral("ListViewOsoby"));
        // "1-50" is the page shown, 120 the visible records and /130/ all records.
        QCOMPARE(okno->LabelOpis->text(), QStringLiteral("Pozycje : 1-50 z 120 /130/"));
        QCOMPARE(wybrany(), 1);
        // Filling the list selects the first record.
        QCOMPARE(okno->NumerWybranego, 1);
        // The default layout: "LP" and every attribute.
        QCOMPARE(okno->PanelListy->Model->columnCount(), 54);
        QCOMPARE(komorka(0, 0), QStringLiteral("1"));

        // Next page: LP numbering continues, so row 0 shows 51, and the selection moves onto the
        // new page.
        QTest::mouseClick(okno->SpeedButton9, Qt::LeftButton);
        QCOMPARE(okno->PoczatekStrony, 50);
        QCOMPARE(komorka(0, 0), QStringLiteral("51"));
        QCOMPARE(okno->NumerWybranego, wybrany());
        okno->ListViewOsoby->selectRow(3);
        // Selecting a row in the view updates NumerWybranego.
        QCOMPARE(okno->NumerWybranego, okno->PanelListy->Model->NumerWiersza(3));
        const int numer = okno->NumerWybranego;
        // A page start that does not hold the selected record is corrected on refresh to that
        // record's page, here 50.
        okno->PoczatekStrony = 100;
        okno->OdswiezListe();
        QCOMPARE(okno->PoczatekStrony, 50);
        QCOMPARE(wybrany(), numer);
    }

    void newRecord()
    {
        wypelnij(130);
        katalog().Sortowanie = {1, 2, 1, -1, 0, -1, 0};   // title descending: the catalogue as sorted
        otworz();
        // Each editor call logs its record number and whether the record was new.
        QList<std::pair<int, bool>> wywolania;
        QString dataWpisu;
        bool zatwierdz = false;
        ListDialogs::biezace().EdytorPozycji = [&](TObiektQZ *o, bool nowy) {
            wywolania.append({o->Numer, nowy});
            dataWpisu = o->PobierzWartosc(33);
            return zatwierdz;
        };

        okno->BitBtnNowaOsobaClick();   // cancelled: the number is used up
        // The editor sees a new record with the next number, and with today's date as its entry
        // date (attribute 33).
        QCOMPARE(wywolania, (QList<std::pair<int, bool>>{{131, true}}));
        QCOMPARE(dataWpisu, QStringLiteral("05-03-2024"));
        QCOMPARE(katalog().LiczbaObiektow(false), 130);
        QCOMPARE(katalog().OstatniNumer, 131);
        // A cancelled new record leaves the catalogue unmarked, and the title names no file.
        QVERIFY(!katalog().CzyZmieniona());
        QCOMPARE(okno->windowTitle(), QStringLiteral("SV v. 1.0.0.0"));

        zatwierdz = true;
        okno->BitBtnNowaOsobaClick();
        QCOMPARE(wywolania.last(), (std::pair<int, bool>{132, true}));
        QCOMPARE(katalog().LiczbaObiektow(false), 131);
        QCOMPARE(katalog().Obiekty().last()->Numer, 132);   // at the end, not sorted in
        QVERIFY(katalog().CzyZmieniona());
        QCOMPARE(okno->windowTitle(), QStringLiteral("SV [ /dane/Katalog.SV* ]"));
        // The new record is the 131st; on pages of 50 it lies on the page starting at 100.
        QCOMPARE(okno->PoczatekStrony, 100);
        QCOMPARE(wybrany(), 132);
        // LP shows its position, 131, not its number, 132.
        QCOMPARE(komorka(okno->ListViewOsoby->currentIndex().row(), 0), QStringLiteral("131"));
        // Focus returns to the list after the editor.
        QVERIFY(okno->ListViewOsoby->hasFocus());
    }

    void editing()
    {
        wypelnij(20);
        otworz();
        int wywolania = 0;
        // The editor changes the title and marks the catalogue itself, yet returns false.
        ListDialogs::biezace().EdytorPozycji = [&](TObiektQZ *o, bool nowy) {
            ++wywolania;
            // QVERIFY returns from its function on failure, so it runs in a void lambda inside
            // this editor, which returns bool.
            [&] { QVERIFY(!nowy); }();
            o->UstawWartosc(2, QStringLiteral("Zmieniony"));
            o->Wlasciciel->UstawZmiane(true);
            return false;
        };
        // Selects record 5, row 4 of the first page.
        okno->PanelListy->WypelnijListe(5, true);
        okno->BitBtnEdytujDaneOsobyClick();
        QCOMPARE(wywolania, 1);
        QCOMPARE(wybrany(), 5);
        // Although the editor returned false, the list shows the new title and the title bar shows
        // the change mark.
        QCOMPARE(komorka(4, kolumnaKodu(2)), QStringLiteral("Zmieniony"));
        QCOMPARE(okno->windowTitle(), QStringLiteral("SV [ /dane/Katalog.SV* ]"));

        // Enter and a double click in the list edit too.
        QTest::keyClick(okno->ListViewOsoby, Qt::Key_Return);
        QCOMPARE(wywolania, 2);

        // Without a selected row, or with a row whose record is gone, nothing happens.
        okno->ListViewOsoby->clearSelection();
        okno->BitBtnEdytujDaneOsobyClick();
        okno->PanelListy->WypelnijListe(7, true);
        // The list still shows record 7, but the record itself is gone.
        katalog().UsunObiekt(katalog().ZnajdzObiekt(7));
        okno->BitBtnEdytujDaneOsobyClick();
        // Neither of the last two calls reached the editor.
        QCOMPARE(wywolania, 2);
    }

    void copying()
    {
        wypelnij(60);
        otworz();
        ScriptedPrompts prompts;
        QList<int> edytowane;
        ListDialogs::biezace().EdytorPozycji = [&](TObiektQZ *o, bool nowy) {
            // Existing records are logged as their number, new ones negated.
            edytowane.append(nowy ? -o->Numer : o->Numer);
            return false;
        };
        okno->PanelListy->WypelnijListe(10, true);

        // When the answer is no, no copy is made and the editor is not called.
        prompts.expectDialog(pytanie, nie());
        okno->Wstawjakonowy1Click();
        QCOMPARE(katalog().LiczbaObiektow(false), 60);
        QVERIFY(edytowane.isEmpty());

        prompts.expectDialog(pytanie, tak());
        okno->Wstawjakonowy1Click();
        QCOMPARE(prompts.shown.last(), kopia);
        // Cancelled in the editor, the copy stays: at the end, with a new number, selected on its page.
        QCOMPARE(edytowane, QList<int>{61});
        QCOMPARE(katalog().LiczbaObiektow(false), 61);
        QCOMPARE(katalog().Obiekty().last()->Numer, 61);
        // The copy keeps the title of record 10, which WypelnijListe selected, but gets today's
        // entry date.
        QCOMPARE(katalog().Obiekty().last()->PobierzWartosc(2), QStringLiteral("Tytuł 009"));
        QCOMPARE(katalog().Obiekty().last()->PobierzWartosc(33), QStringLiteral("05-03-2024"));
        QVERIFY(katalog().CzyZmieniona());
        QCOMPARE(wybrany(), 61);
        // Record 61 is the 61st, on the page starting at 50.
        QCOMPARE(okno->PoczatekStrony, 50);

        // Only while the main window is the active window.
        QWidget inne;
        inne.show();
        QApplication::setActiveWindow(&inne);
        QVERIFY(QTest::qWaitForWindowActive(&inne));
        okno->Wstawjakonowy1Click();
        // Nothing was added.
        QCOMPARE(katalog().LiczbaObiektow(false), 61);
    }

    void deletingSelectsTheVisibleRecordBefore_data()
    {
        QTest::addColumn<int>("usuwany");
        QTest::addColumn<int>("poczatek");   // page shown before
        QTest::addColumn<int>("wybrany");
        QTest::addColumn<int>("poczatekPotem");
        // Records 13, 26, 39, ... are hidden; pages of 10.
        QTest::newRow("first visible: first row of the page") << 1 << 0 << 2 << 0;
        QTest::newRow("an inner record") << 6 << 0 << 5 << 0;
        // Record 13, just before 14, is hidden, so 12 is taken.
        QTest::newRow("hidden record skipped") << 14 << 10 << 12 << 10;
        QTest::newRow("second row of the second page") << 12 << 10 << 11 << 10;
        // Record 10 lies on the page before, which is shown instead.
        QTest::newRow("first row of the second page: the page before") << 11 << 10 << 10 << 0;
    }

    void deletingSelectsTheVisibleRecordBefore()
    {
        QFETCH(int, usuwany);
        QFETCH(int, poczatek);
        wypelnij(40, true);
        otworz(10);
        okno->PoczatekStrony = poczatek;
        // Selecting the record must keep the page given, which QTEST checks first.
        okno->PanelListy->WypelnijListe(usuwany, true);
        QTEST(okno->PoczatekStrony, "poczatek");
        ScriptedPrompts prompts;
        prompts.expectDialog(pytanie, tak());
        okno->BitBtnUsunOsobeClick();
        // Exactly one question was asked.
        QCOMPARE(prompts.shown, QStringList{usunac});
        QVERIFY(!katalog().ZnajdzObiekt(usuwany));
        QCOMPARE(katalog().LiczbaObiektow(false), 39);
        QVERIFY(katalog().CzyZmieniona());
        QCOMPARE(okno->windowTitle(), QStringLiteral("SV [ /dane/Katalog.SV* ]"));
        QTEST(wybrany(), "wybrany");
        QTEST(okno->PoczatekStrony, "poczatekPotem");
    }

    void deleteAnsweredNoOrOnAGoneRecord()
    {
        wypelnij(20);
        otworz();
        okno->PanelListy->WypelnijListe(4, true);
        {
            ScriptedPrompts prompts;
            prompts.expectDialog(pytanie, nie());
            // Answered no: nothing deleted and no change mark.
            okno->BitBtnUsunOsobeClick();
        }
        QCOMPARE(katalog().LiczbaObiektow(false), 20);
        QVERIFY(!katalog().CzyZmieniona());

        // The row's record is gone: no question, nothing deleted, nothing marked.
        katalog().UsunObiekt(katalog().ZnajdzObiekt(4));
        ScriptedPrompts prompts;
        okno->BitBtnUsunOsobeClick();
        QVERIFY(prompts.shown.isEmpty());
        QCOMPARE(katalog().LiczbaObiektow(false), 19);
        QVERIFY(!katalog().CzyZmieniona());
    }

    void headerClicksSort()
    {
        wypelnij(130);
        // Year ascending, then title descending, then author ascending.
        katalog().Sortowanie = {1, 9, 0, 2, 1, 4, 0};
        otworz();
        okno->PanelListy->WypelnijListe(30, true);
        QCOMPARE(ikona(9), IkonaRosnaco);
        QCOMPARE(ikona(2), IkonaMalejaco);
        QCOMPARE(ikona(4), IkonaRosnaco);

        okno->ListViewOsobyColumnClick(2);   // not key 1: ascending by it, keys 2 and 3 dropped
        QCOMPARE(katalog().Sortowanie.Klucz1, 2);
        QCOMPARE(katalog().Sortowanie.Malejaco1, 0);
        QCOMPARE(katalog().Sortowanie.Klucz2, -1);
        QCOMPARE(katalog().Sortowanie.Klucz3, -1);
        QCOMPARE(ikona(2), IkonaRosnaco);
        // Dropped keys lose their icons.
        QCOMPARE(ikona(9), -1);
        QCOMPARE(ikona(4), -1);
        QCOMPARE(wybrany(), 30);   // the selected record's page: "Tytuł 029" at position 29
        QCOMPARE(okno->PoczatekStrony, 0);
        // Sorted ascending by title, row 0 of page 0 holds "Tytuł 000".
        QCOMPARE(komorka(0, kolumnaKodu(2)), QStringLiteral("Tytuł 000"));

        okno->ListViewOsobyColumnClick(2);   // again: descending
        QCOMPARE(katalog().Sortowanie.Malejaco1, 1);
        QCOMPARE(ikona(2), IkonaMalejaco);
        QCOMPARE(okno->PoczatekStrony, 100);   // "Tytuł 029" is now at position 100
        QCOMPARE(wybrany(), 30);
        // On pages of 50, the page at 100 holds positions 101 to 130.
        QCOMPARE(okno->LabelOpis->text(), QStringLiteral("Pozycje : 101-130 z 130 /130/"));

        // "LP" does nothing.
        const UstawieniaSortowania przed = katalog().Sortowanie;
        QHeaderView *naglowek = okno->ListViewOsoby->horizontalHeader();
        // A click 5 pixels into section 0, the "LP" column.
        QTest::mouseClick(naglowek->viewport(), Qt::LeftButton, {},
                          QPoint(naglowek->sectionViewportPosition(0) + 5, naglowek->height() / 2));
        QCOMPARE(katalog().Sortowanie.Malejaco1, przed.Malejaco1);
        QCOMPARE(okno->PoczatekStrony, 100);
        // A click on the year's header sorts by it.
        const int rok = kolumnaKodu(9);
        QTest::mouseClick(naglowek->viewport(), Qt::LeftButton, {},
                          QPoint(naglowek->sectionViewportPosition(rok) + naglowek->sectionSize(rok) / 2,
                                 naglowek->height() / 2));
        QCOMPARE(katalog().Sortowanie.Klucz1, 9);
        QCOMPARE(ikona(9), IkonaRosnaco);
        QCOMPARE(ikona(2), -1);
    }

    void menuState()
    {
        wypelnij(5);
        otworz();
        // Commands that need a selected record.
        const QList<QAction *> zaleznie{okno->Edytuj1, okno->Edytuj2, okno->Wstawjakonowy1,
                                        okno->Wstawjakonowy2, okno->Usun1, okno->Usun2};
        okno->ListViewOsoby->clearSelection();
        // Emitting aboutToShow runs the enabling done before the menu opens, without opening it.
        emit okno->PopupMenuDostosuj->aboutToShow();
        for (QAction *a : zaleznie)
            QVERIFY2(!a->isEnabled(), qPrintable(a->objectName()));
        // Adding and sorting need no selection.
        QVERIFY(okno->Dodajnowapozycje1->isEnabled());
        QVERIFY(okno->Dodaj2->isEnabled());
        QVERIFY(okno->Sortuj2->isEnabled());
        okno->ListViewOsoby->selectRow(2);
        // The other menu refreshes the same actions.
        emit okno->Ksiazki1->aboutToShow();
        for (QAction *a : zaleznie)
            QVERIFY2(a->isEnabled(), qPrintable(a->objectName()));
        // The tool button opens the same popup menu.
        QCOMPARE(okno->AdvToolButton2->menu(), okno->PopupMenuDostosuj);
    }

    void keysOfTheWindow()
    {
        wypelnij(5);
        otworz();
        int nowe = 0;
        ListDialogs::biezace().EdytorPozycji = [&](TObiektQZ *, bool nowy) {
            // Counts only calls for new records.
            nowe += nowy;
            return false;
        };
        okno->ListViewOsoby->setFocus();
        // Focus arrives through the event loop, so the test waits for it.
        QTRY_VERIFY(okno->ListViewOsoby->hasFocus());
        // Ctrl+Insert starts a new record.
        QTest::keyClick(okno->ListViewOsoby, Qt::Key_Insert, Qt::ControlModifier);
        QCOMPARE(nowe, 1);
        okno->ListViewOsoby->selectRow(2);
        ScriptedPrompts prompts;
        prompts.expectDialog(pytanie, tak());
        // Delete asks first; answered yes, it removes record 3 in row 2 and selects record 2
        // before it.
        QTest::keyClick(okno->ListViewOsoby, Qt::Key_Delete);
        QVERIFY(!katalog().ZnajdzObiekt(3));
        QCOMPARE(wybrany(), 2);
        okno->PoczatekStrony = 50;
        // F5 refreshes the list, and with 4 records the selected one lies on the page at 0.
        QTest::keyClick(okno->ListViewOsoby, Qt::Key_F5);
        QCOMPARE(okno->PoczatekStrony, 0);
    }

    void columnLayoutFile()
    {
        // Layout folder under the configuration folder set in init.
        QDir().mkpath(m_konfiguracja->filePath(QStringLiteral("quorvex/qz/columns")));
        {
            QFile plik(m_konfiguracja->filePath(QStringLiteral("quorvex/qz/columns/Ksiazki.txt")));
            QVERIFY(plik.open(QIODevice::WriteOnly));
            // One line per column: name, quoted when it holds a space, then width, attribute code
            // and 1 if visible, with CRLF line ends. The title's name is in a single-byte encoding
            // and is read as "Tytuł".
            plik.write("LP,40,-1,1\r\nTytu\xb3,150,2,1\r\n\"Rok wydania\",70,9,0\r\n");
        }
        wypelnij(5);
        otworz();
        // A hidden column loads with width 0, whatever width the file gave.
        QCOMPARE(okno->PanelListy->Kolumny(), (ListaKolumn{{QStringLiteral("LP"), 40, -1, true},
                                                           {QStringLiteral("Tytuł"), 150, 2, true},
                                                           {QStringLiteral("Rok wydania"), 0, 9, false}}));
        okno->ListViewOsoby->horizontalHeader()->resizeSection(1, 210);
        // Writes back in the same encoding and line ends; only the resized width and the hidden
        // column's 0 differ from the input.
        okno->ZapiszKolumny(okno->ListViewOsoby, QStringLiteral("Ksiazki"));
        QFile plik(plikUkladu());
        QVERIFY(plik.open(QIODevice::ReadOnly));
        QCOMPARE(plik.readAll(), QByteArray("LP,40,-1,1\r\nTytu\xb3,210,2,1\r\n\"Rok wydania\",0,9,0\r\n"));
    }

    void columnLayoutDialog()
    {
        wypelnij(80);
        otworz();
        okno->PanelListy->WypelnijListe(66, true);
        bool zatwierdz = false;
        // The hook edits the columns in place, and its return value says whether to apply them.
        ListDialogs::biezace().DostosujKolumny = [&](ListaKolumn &kolumny) {
            kolumny = {{QStringLiteral("Rok wydania"), 60, 9, true}, {QStringLiteral("LP"), 30, -1, true}};
            return zatwierdz;
        };
        okno->Dostosujkolumny1Click();
        // Cancelled: the default 54 columns stay and no file is written.
        QCOMPARE(okno->PanelListy->Model->columnCount(), 54);
        QVERIFY(!QFile::exists(plikUkladu()));

        zatwierdz = true;
        okno->Dostosujkolumny1Click();
        QCOMPARE(okno->PanelListy->Model->columnCount(), 2);
        QCOMPARE(wybrany(), 66);
        // Record 66 has i = 65, so its year is 2000 - 65 = 1935, now in column 0.
        QCOMPARE(komorka(okno->ListViewOsoby->currentIndex().row(), 0), QStringLiteral("1935"));
        QFile plik(plikUkladu());
        QVERIFY(plik.open(QIODevice::ReadOnly));
        // Saved as given, both columns visible.
        QCOMPARE(plik.readAll(), QByteArray("\"Rok wydania\",60,9,1\r\nLP,30,-1,1\r\n"));
    }

    void pageSizeFromTheSettings()
    {
        wypelnij(130, true);
        otworz();
        int razy = 0;
        int nowyRozmiar = 100;
        // The settings dialog sets RozmiarGrupy, which the window takes as its page size.
        ListDialogs::biezace().UstawieniaProgramu = [&] {
            ++razy;
            RozmiarGrupy = nowyRozmiar;
        };
        // Moves to page 50 first.
        okno->SpeedButton9Click();
        okno->Opcjeprogramu1Click();
        QCOMPARE(razy, 1);
        QCOMPARE(okno->RozmiarStrony, 100);
        // The page start is recomputed for the new size, giving 0 here.
        QCOMPARE(okno->PoczatekStrony, 0);
        // The first 100 of the 120 visible records are on the first page.
        QCOMPARE(okno->LabelOpis->text(), QStringLiteral("Pozycje : 1-100 z 120 /130/"));

        okno->SpeedButton9Click();
        okno->Opcjeprogramu1Click();   // unchanged: the page stays
        QCOMPARE(okno->PoczatekStrony, 100);

        // -1 puts everything on one page of 9999999, while the setting itself stays -1.
        nowyRozmiar = -1;
        okno->Opcjeprogramu1Click();
        QCOMPARE(okno->RozmiarStrony, 9999999);
        QCOMPARE(okno->LabelOpis->text(), QStringLiteral("Pozycje : 1-120 z 120 /130/"));
        QCOMPARE(RozmiarGrupy, -1);
    }

    void dialogCommandsBringTheListUpToDate()
    {
        wypelnij(10);
        otworz();
        okno->PanelListy->WypelnijListe(4, true);
        int raport = 0;
        // The report receives the selected record's number.
        ListDialogs::biezace().RaportSzczegolowy = [&](int numer) { raport = numer; };
        okno->Raportszczegowy2Click();
        QCOMPARE(raport, 4);

        // Imports one record and marks the catalogue changed; the window then refills the list.
        ListDialogs::biezace().ImportCSV = [] {
            auto o = std::make_unique<TObiektQZ>(&katalog());
            o->Numer = katalog().NadajNumer();
            katalog().DodajObiekt(std::move(o));
            katalog().UstawZmiane(true);
        };
        okno->ImportzplikuCSV1Click();
        QCOMPARE(okno->LabelOpis->text(), QStringLiteral("Pozycje : 1-11 z 11 /11/"));
        // The selection is kept.
        QCOMPARE(wybrany(), 4);
        QCOMPARE(okno->windowTitle(), QStringLiteral("SV [ /dane/Katalog.SV* ]"));

        katalog().UstawZmiane(false);
        bool zmieniono = false;
        // The window marks the catalogue changed only when the repair dialog reports a change.
        ListDialogs::biezace().NaprawaLaczy = [&] { return zmieniono; };
        okno->Aktualizujczadozdjidokumentw1Click();
        QVERIFY(!katalog().CzyZmieniona());
        zmieniono = true;
        okno->Aktualizujczadozdjidokumentw1Click();
        QVERIFY(katalog().CzyZmieniona());

        // Commands whose dialogs are not connected yet change nothing.
        ListDialogs::biezace() = ListDialogs();
        // With no hooks, each command returns without effect and the selection stays.
        okno->SortujOsoby();
        okno->Wydruklistyobiektw1Click();
        okno->Statystyka1Click();
        okno->Konfiguruj1Click();
        okno->Dostosujkolumny1Click();
        QCOMPARE(wybrany(), 4);
    }

    void anOpenedFileShowsItsFirstPage()
    {
        const QStringList tytuly{QStringLiteral("Lalka"), QStringLiteral("Pan Tadeusz"), QStringLiteral("Quo vadis"),
                                 QStringLiteral("Chłopi"), QStringLiteral("Ferdydurke"), QStringLiteral("Solaris"),
                                 QStringLiteral("Wesele"), QStringLiteral("Przedwiośnie"), QStringLiteral("Potop"),
                                 QStringLiteral("Bieguni"), QStringLiteral("Cyberiada"), QStringLiteral("Granica")};
        const QStringList autorzy{QStringLiteral("Prus, Bolesław"), QStringLiteral("Mickiewicz, Adam"),
                                  QStringLiteral("Sienkiewicz, Henryk"), QStringLiteral("Reymont, Władysław"),
                                  QStringLiteral("Gombrowicz, Witold"), QStringLiteral("Lem, Stanisław"),
                                  QStringLiteral("Wyspiański, Stanisław"), QStringLiteral("Żeromski, Stefan"),
                                  QStringLiteral("Sienkiewicz, Henryk"), QStringLiteral("Tokarczuk, Olga"),
                                  QStringLiteral("Lem, Stanisław"), QStringLiteral("Nałkowska, Zofia")};
        const QStringList kategorie{QStringLiteral("Powieść"), QStringLiteral("Poezja"), QStringLiteral("Dramat"),
                                    QStringLiteral("Fantastyka")};
        // 240 records numbered 2 to 241, with titles, authors and categories repeating.
        for (int i = 0; i < 240; ++i) {
            auto o = std::make_unique<TObiektQZ>(&katalog());
            o->Numer = i + 2;
            o->UstawWartosc(1, QString::number(1000 + i));
            o->UstawWartosc(2, tytuly[i % 12]);
            o->UstawWartosc(4, autorzy[i % 12]);
            o->UstawWartosc(5, QStringLiteral("978-83-%1").arg(240100 + i * 37));
            o->UstawWartosc(7, kategorie[i % 4]);
            o->UstawWartosc(8, QStringLiteral("Wydawnictwo Literackie"));
            o->UstawWartosc(9, QString::number(1960 + i % 60));
            o->UstawWartosc(28, i % 3 ? QStringLiteral("1") : QString());
            o->UstawWartosc(33, QStringLiteral("%1-02-2024").arg(1 + i % 28, 2, 10, QLatin1Char('0')));
            o->UstawWartosc(34, QString::number(1990 + 125 * i));
            katalog().DodajObiekt(std::move(o));
        }
        katalog().OstatniNumer = 241;
        QTemporaryDir dane;
        const QString sciezka = dane.filePath(QStringLiteral("Katalog.SV"));
        UtworzFormularze();
        okno = FormSlownikDrzew;
        okno->PierwszaAktywacja = false;
        Ksiegozbior.UstawSciezke(sciezka);
        // Saved to a temporary file, then emptied, so only the opened file can fill the catalogue.
        QVERIFY(Ksiegozbior.ZapiszPlik());
        katalog().WyczyscObiekty();
        // Author, then title, both ascending, set before opening; the icons below show that the
        // opened list uses them.
        katalog().Sortowanie = {1, 4, 0, 2, 0, -1, 0};

        QVERIFY(okno->OtworzPlik(sciezka));
        QCOMPARE(okno->LabelOpis->text(), QStringLiteral("Pozycje : 1-100 z 240 /240/"));
        // SpeedButton6 is disabled on the first page, while "next" is enabled.
        QVERIFY(!okno->SpeedButton6->isEnabled());
        QVERIFY(okno->SpeedButton9->isEnabled());
        QCOMPARE(okno->ListViewOsoby->currentIndex().row(), 0);
        QCOMPARE(okno->NumerWybranego, katalog().Obiekty().first()->Numer);
        // "Gombrowicz, Witold" sorts first among the authors.
        QCOMPARE(komorka(0, kolumnaKodu(4)), QStringLiteral("Gombrowicz, Witold"));
        QCOMPARE(ikona(4), IkonaRosnaco);
        QCOMPARE(ikona(2), IkonaRosnaco);

        okno->resize(1280, 800);
        okno->show();
        QVERIFY(QTest::qWaitForWindowExposed(okno));
        const QPixmap obraz = okno->grab();
        QVERIFY(!obraz.isNull());
        // The picture is saved only when SHELVIO_SCREENSHOT_DIR names a folder.
        const QString folder = qEnvironmentVariable("SHELVIO_SCREENSHOT_DIR");
        if (!folder.isEmpty())
            QVERIFY(obraz.save(folder + QStringLiteral("/main_window_list.png")));
    }

    void sortDialogTakeOver()
    {
        wypelnij(130);
        otworz();
        // Starts on page 50, so the return to page 0 shows.
        okno->SpeedButton9Click();
        // Runs where the sort dialog would, and the list must follow the keys it hands over.
        ListDialogs::biezace().Sortowanie = [this] {
            // The dialog shows the year ascending; "Zastosuj" hands it over.
            FormSortujOsoby->WczytajKlucze(UstawieniaSortowania{1, 9, 0, -1, 0, -1, 0});
            okno->PrzejmijSortowanie();
        };
        okno->SortujOsoby();
        QCOMPARE(okno->PoczatekStrony, 0);
        // Years fall as numbers rise, so record 130, with 1871, comes first, selected on page 0.
        QCOMPARE(katalog().Obiekty().first()->Numer, 130);   // the youngest year first
        QCOMPARE(wybrany(), 130);
        QCOMPARE(ikona(9), IkonaRosnaco);
    }
};

SHELVIO_TEST_MAIN_GUI(ListCommandsTest)
#include "list_commands_test.moc"
