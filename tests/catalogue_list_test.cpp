/*
 * Tests the catalogue list widget from end to end. The fixture fills a TObiektyQZ collection, a
 * CatalogueList is built over it, and its columns are set either directly or from a layout file.
 * WypelnijListe then refills the page model that the table view shows. The tests read cells and
 * header roles from the model, section widths from the header, and the counter label and paging
 * buttons, and several spy on the selection, refresh and header signals. Most tests set the
 * columns and page size before the fill, because the fill produces the state the assertions read.
 * The layout tests write a temporary file, load it, and check both the columns read and the bytes
 * saved back.
 */
#include "core/SortowaniePoKolumnie.h"
#include "core/TObiektyQZ.h"
#include "mainwindow/CatalogueList.h"
#include "mainwindow/CatalogueListView.h"
#include "mainwindow/ListLook.h"
#include "mainwindow/ListPageModel.h"
#include "support/CatalogueFixtures.h"
#include "support/TestMain.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

using TestSupport::wypelnij;

// Each entry gives a caption, a width, an attribute code and a visibility flag. Code -1 is the
// running-number column. Width 0 with flag false gives a hidden column, which
// rowsShowThePageInTheColumns checks as section size 0.
const ListaKolumn kolumnyTestowe{
    {QStringLiteral("LP"), 40, -1, true},
    {QStringLiteral("Tytuł"), 200, 2, true},
    {QStringLiteral("Rok wydania"), 60, 9, true},
    {QStringLiteral("Cena"), 70, 34, true},
    {QStringLiteral("Przeczytana"), 0, 28, false},
};

// Reads the display text of one cell straight from the page model, so assertions compare the
// strings the view would draw.
QString tekst(const CatalogueList &lista, int wiersz, int kolumna)
{
    return lista.Model->index(wiersz, kolumna).data().toString();
}

}

class CatalogueListTest : public QObject
{
    Q_OBJECT

private slots:
    // Pairs an attribute code with the horizontal alignment expected for it. Numbers, money and
    // dates go right, yes/no goes centred, and everything else goes left, including a code that
    // matches no attribute.
    void alignmentByKind_data()
    {
        QTest::addColumn<int>("kod");
        QTest::addColumn<int>("wyrownanie");
        QTest::newRow("running number") << -1 << int(Qt::AlignRight);
        QTest::newRow("integer") << 9 << int(Qt::AlignRight);
        QTest::newRow("money") << 34 << int(Qt::AlignRight);
        QTest::newRow("date") << 33 << int(Qt::AlignRight);
        QTest::newRow("yes/no") << 28 << int(Qt::AlignHCenter);
        QTest::newRow("text") << 2 << int(Qt::AlignLeft);
        QTest::newRow("dictionary") << 7 << int(Qt::AlignLeft);
        QTest::newRow("person") << 23 << int(Qt::AlignLeft);
        QTest::newRow("no such attribute") << 999 << int(Qt::AlignLeft);
    }

    // A single-column layout is used, so cell (0,0) carries the alignment of the fetched code. The
    // header of that column must report the same alignment as its cells.
    void alignmentByKind()
    {
        QFETCH(int, kod);
        TObiektyQZ k;
        wypelnij(k, 2, false);
        CatalogueList lista(&k);
        lista.UstawKolumny({{QStringLiteral("X"), 50, kod, true}});
        lista.WypelnijListe(-1, true);
        // Only the horizontal bits are compared, so any vertical alignment the model adds does not
        // affect the test.
        const auto wyrownanie = lista.Model->index(0, 0).data(Qt::TextAlignmentRole).value<Qt::Alignment>();
        QTEST(int(wyrownanie & Qt::AlignHorizontal_Mask), "wyrownanie");
        const auto naglowek = lista.Model->headerData(0, Qt::Horizontal, Qt::TextAlignmentRole).value<Qt::Alignment>();
        QCOMPARE(naglowek, wyrownanie);
    }

    // With 120 of the 130 records visible and a page size of 50, two next-page clicks move the
    // page start to 100. The last page then holds rows 100 to 119, which is 20 rows. The first of
    // these shows running number 101 and belongs to record 1109.
    void rowsShowThePageInTheColumns()
    {
        TObiektyQZ k;
        wypelnij(k, 130, true);
        CatalogueList lista(&k);
        lista.UstawKolumny(kolumnyTestowe);
        lista.UstawRozmiarStrony(50);
        lista.WypelnijListe(-1, true);
        lista.SpeedButton9Click();
        lista.SpeedButton9Click();
        QCOMPARE(lista.Model->rowCount(), 20);
        QCOMPARE(tekst(lista, 0, 0), QStringLiteral("101"));
        QCOMPARE(tekst(lista, 0, 1), QStringLiteral("Tytuł 108"));
        QCOMPARE(tekst(lista, 0, 2), QStringLiteral("2058"));
        // The price cell is compared with the record's own formatting of attribute 34 rather than
        // a literal, so the test does not depend on the currency format.
        QCOMPARE(tekst(lista, 0, 3), k.ZnajdzObiekt(1109)->FormatujWartosc(34));
        // The yes/no column shows "-" for no and "T" for yes, as the first two rows of this page
        // show.
        QCOMPARE(tekst(lista, 0, 4), QStringLiteral("-"));
        QCOMPARE(tekst(lista, 1, 4), QStringLiteral("T"));
        // NumerRole gives the record number behind a row, whatever column is asked for.
        QCOMPARE(lista.Model->index(0, 2).data(ListPageModel::NumerRole).toInt(), 1109);
        // Alternating rows: white at even positions, the pale list colour at odd ones.
        QCOMPARE(lista.Model->index(0, 1).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(Qt::white));
        QCOMPARE(lista.Model->index(1, 1).data(Qt::BackgroundRole).value<QBrush>().color(), ListLook::tloInfo());
        // Grid lines are expected on, on top of the alternating row colours.
        QVERIFY(lista.ListViewOsoby->showGrid());
        // Width 0 hides a column; the others take the layout's widths.
        QCOMPARE(lista.ListViewOsoby->horizontalHeader()->sectionSize(4), 0);
        QCOMPARE(lista.ListViewOsoby->horizontalHeader()->sectionSize(1), 200);
    }

    // The running-number column holds its largest number whole: widened for five digits and more, never
    // narrowed below the layout's width, a hidden one left hidden.
    void runningNumberColumnFitsItsNumbers_data()
    {
        // Number of books to create. With no hidden records, the last running number equals this
        // count.
        QTest::addColumn<int>("ksiazek");
        QTest::addColumn<int>("szerokosc");    // of the layout
        QTest::addColumn<bool>("poszerzona");
        // A three-digit number fits in 40 pixels. Five digits in 40 pixels force widening, a
        // 300-pixel column is already wide enough, and a hidden column must stay at 0.
        QTest::newRow("three digits") << 130 << 40 << false;
        QTest::newRow("five digits") << 10050 << 40 << true;
        QTest::newRow("five digits, a wide column") << 10050 << 300 << false;
        QTest::newRow("five digits, hidden") << 10050 << 0 << false;
    }

    void runningNumberColumnFitsItsNumbers()
    {
        QFETCH(int, ksiazek);
        QFETCH(int, szerokosc);
        TObiektyQZ k;
        wypelnij(k, ksiazek, false);
        CatalogueList lista(&k);
        ListaKolumn kolumny = kolumnyTestowe;
        kolumny[0].Szerokosc = szerokosc;
        lista.UstawKolumny(kolumny);
        lista.UstawRozmiarStrony(50);
        // Filling with the last record selected shows the page that holds it, so the largest
        // running number is in the page's last row.
        lista.WypelnijListe(k.PobierzObiekt(ksiazek - 1, false)->Numer, true);
        const QString najwiekszy = QString::number(ksiazek);
        QCOMPARE(tekst(lista, lista.Model->rowCount() - 1, 0), najwiekszy);
        const int naLiczbe = lista.ListViewOsoby->horizontalHeader()->sectionSize(0);
        QFETCH(bool, poszerzona);
        // A widened column is one wider than the layout gave. For the hidden case, 0 > 0 is false,
        // which matches the expected "not widened".
        QCOMPARE(naLiczbe > szerokosc, poszerzona);
        if (szerokosc > 0) {
            // What the item delegate needs not to cut the text: its width and a margin on either side.
            const QStyle *styl = lista.ListViewOsoby->style();
            const int margines = styl->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, lista.ListViewOsoby) + 1;
            // Example: if the focus frame margin is 1, the column must be at least the pixel width
            // of "10050" plus 2 × 2 pixels.
            QVERIFY(naLiczbe >= lista.ListViewOsoby->fontMetrics().horizontalAdvance(najwiekszy) + 2 * margines);
        }
    }

    // A cell shows a value of megabytes cut, with a sign that it goes on.
    void hugeValuesAreShownCut()
    {
        TObiektyQZ k;
        wypelnij(k, 3, false);
        // The title is five characters longer than the cell limit, so exactly five characters must
        // be cut.
        const QString tytul = QString(ListPageModel::NajdluzszyTekst + 5, QLatin1Char('t'));
        k.PobierzObiekt(1, false)->UstawWartosc(2, tytul);
        CatalogueList lista(&k);
        lista.UstawKolumny(kolumnyTestowe);
        lista.WypelnijListe(-1, true);
        // The cut cell holds the first NajdluzszyTekst characters followed by the ellipsis
        // character U+2026. The short title in row 0 is shown whole.
        QCOMPARE(tekst(lista, 1, 1), tytul.left(ListPageModel::NajdluzszyTekst) + QChar(0x2026));
        QCOMPARE(tekst(lista, 0, 1), k.PobierzObiekt(0, false)->PobierzWartosc(2));
        // Cutting affects only what is shown. The record still keeps the full title.
        QCOMPARE(k.PobierzObiekt(1, false)->PobierzWartosc(2), tytul);
    }

    // The label reads "Pozycje : first-last z visible /all/". SpeedButton6 goes back a page and
    // SpeedButton9 goes forward, and each is disabled at its own end of the list.
    void pageControls()
    {
        TObiektyQZ k;
        wypelnij(k, 130, true);
        CatalogueList lista(&k);
        QPushButton wyczysc(QStringLiteral("&Wyczyść (F10)"));
        // The clear button is handed to the list from outside. It is drawn bold and red while some
        // records are hidden, and plain black once every record is visible again.
        lista.SpeedButton2 = &wyczysc;
        lista.UstawKolumny(kolumnyTestowe);
        lista.UstawRozmiarStrony(50);
        lista.WypelnijListe(-1, true);
        QCOMPARE(lista.LabelOpis->text(), QStringLiteral("Pozycje : 1-50 z 120 /130/"));
        QVERIFY(lista.LabelOpis->font().bold());
        QVERIFY(!lista.SpeedButton6->isEnabled());
        QVERIFY(lista.SpeedButton9->isEnabled());
        QVERIFY(wyczysc.font().bold());
        QCOMPARE(wyczysc.palette().color(QPalette::ButtonText), QColor(Qt::red));

        QTest::mouseClick(lista.SpeedButton9, Qt::LeftButton);
        QCOMPARE(lista.LabelOpis->text(), QStringLiteral("Pozycje : 51-100 z 120 /130/"));
        QTest::mouseClick(lista.SpeedButton9, Qt::LeftButton);
        // The third page stops at the last visible record, 120, not at 150.
        QCOMPARE(lista.LabelOpis->text(), QStringLiteral("Pozycje : 101-120 z 120 /130/"));
        QVERIFY(lista.SpeedButton6->isEnabled());
        QVERIFY(!lista.SpeedButton9->isEnabled());
        QTest::mouseClick(lista.SpeedButton6, Qt::LeftButton);
        // Going back from the page that starts at 100 lands on 50, and both buttons are enabled in
        // the middle of the list.
        QCOMPARE(lista.PoczatekStrony(), 50);
        QVERIFY(lista.SpeedButton6->isEnabled());
        QVERIFY(lista.SpeedButton9->isEnabled());

        for (TObiektQZ *o : k.Obiekty())
            o->UstawWidocznosc(1);
        // Making every record visible and refilling from the top raises the visible count to 130
        // and resets the clear button's look.
        lista.WypelnijListeOdPoczatku(-1);
        QCOMPARE(lista.LabelOpis->text(), QStringLiteral("Pozycje : 1-50 z 130 /130/"));
        QVERIFY(!wyczysc.font().bold());
        QCOMPARE(wyczysc.palette().color(QPalette::ButtonText), QColor(Qt::black));

        // The refresh button only emits odswiezenieZadane. The test checks one emission per click
        // and does not expect a refill of its own.
        QSignalSpy odswiez(&lista, &CatalogueList::odswiezenieZadane);
        QTest::mouseClick(lista.SpeedButton18, Qt::LeftButton);
        QCOMPARE(odswiez.count(), 1);
        QCOMPARE(lista.SpeedButton18->text(), QStringLiteral("Odśwież listę (F5)"));
        QCOMPARE(lista.AdvToolButton2->text(), QStringLiteral("Obsługa księgozbioru"));
        // The catalogue tool button opens the customisation popup menu as its menu.
        QCOMPARE(lista.AdvToolButton2->menu(), lista.PopupMenuDostosuj);
    }

    // ZmienRozmiarStrony with the current size changes nothing and emits nothing. With -1 it
    // switches to the page size 9999999, returns to the first page so all 120 visible records fit,
    // and reports the selection once.
    void pageSizeChange()
    {
        TObiektyQZ k;
        wypelnij(k, 130, true);
        CatalogueList lista(&k);
        lista.UstawKolumny(kolumnyTestowe);
        lista.UstawRozmiarStrony(50);
        lista.WypelnijListe(-1, true);
        lista.SpeedButton9Click();
        QSignalSpy wybor(&lista, &CatalogueList::zaznaczenieZmienione);
        lista.ZmienRozmiarStrony(50);   // unchanged: nothing happens
        QCOMPARE(wybor.count(), 0);
        QCOMPARE(lista.PoczatekStrony(), 50);
        lista.ZmienRozmiarStrony(-1);
        QCOMPARE(lista.RozmiarStrony(), 9999999);
        QCOMPARE(lista.PoczatekStrony(), 0);
        QCOMPARE(lista.LabelOpis->text(), QStringLiteral("Pozycje : 1-120 z 120 /130/"));
        QCOMPARE(wybor.count(), 1);
    }

    // With a page size of 50, the page start is the visible position rounded down to a multiple of
    // 50. The row is the position minus that start, for example 83 gives start 50 and row 33.
    void selectionFollowsTheRecordAcrossRefills()
    {
        TObiektyQZ k;
        wypelnij(k, 130, true);
        CatalogueList lista(&k);
        lista.UstawKolumny(kolumnyTestowe);
        lista.UstawRozmiarStrony(50);
        QSignalSpy wybor(&lista, &CatalogueList::zaznaczenieZmienione);
        // Filling with a record number selects that record and emits zaznaczenieZmienione once
        // with its number.
        lista.WypelnijListe(1090, true);   // visible position 83: second page, row 33
        QCOMPARE(lista.PoczatekStrony(), 50);
        QCOMPARE(lista.NumerZaznaczonego(), 1090);
        QCOMPARE(lista.ListViewOsoby->currentIndex().row(), 33);
        QCOMPARE(wybor.count(), 1);
        QCOMPARE(wybor.last().at(0).toInt(), 1090);

        // A search moved it: the refill finds its new page.
        for (int i = 0; i < 40; ++i)
            k.Obiekty()[i]->UstawWidocznosc(0);
        lista.WypelnijListe(1090, true);
        QCOMPARE(lista.NumerZaznaczonego(), 1090);
        QCOMPARE(lista.PoczatekStrony(), 0);
        QCOMPARE(lista.ListViewOsoby->currentIndex().row(), 46);

        // A hidden record: the last page, its first row.
        k.ZnajdzObiekt(1090)->UstawWidocznosc(0);
        // When the requested record is hidden, the fill falls back to the last page and selects
        // its first row, and the signal reports that row's record.
        lista.WypelnijListe(1090, true);
        QCOMPARE(lista.PoczatekStrony(), 50);
        QCOMPARE(lista.ListViewOsoby->currentIndex().row(), 0);
        QCOMPARE(lista.NumerZaznaczonego(), lista.Model->NumerWiersza(0));
        QCOMPARE(wybor.last().at(0).toInt(), lista.NumerZaznaczonego());

        // An empty page selects nothing.
        for (TObiektQZ *o : k.Obiekty())
            o->UstawWidocznosc(0);
        lista.WypelnijListe(-1, true);
        QCOMPARE(lista.NumerZaznaczonego(), -1);
        QCOMPARE(wybor.last().at(0).toInt(), -1);
        // With no visible record, the label switches to the short form with only the total, and
        // the selection signal carries -1.
        QCOMPARE(lista.LabelOpis->text(), QStringLiteral("Pozycje: 0 /130/"));
    }

    // A selection made in the view, not through the list's own methods, must also be reported.
    // Here row 3 holds record 1004.
    void userSelectionIsReported()
    {
        TObiektyQZ k;
        wypelnij(k, 5, false);
        CatalogueList lista(&k);
        lista.UstawKolumny(kolumnyTestowe);
        lista.WypelnijListe(-1, true);
        QSignalSpy wybor(&lista, &CatalogueList::zaznaczenieZmienione);
        // The spy is created after the fill, so the one expected emission comes from this
        // selectRow alone.
        lista.ListViewOsoby->selectRow(3);
        QCOMPARE(wybor.count(), 1);
        QCOMPARE(wybor.last().at(0).toInt(), 1004);
    }

    // The expectations here put record numbers one above their position, so with a page size of
    // 10, record 1012 sits on the page starting at 10, in row 1. ZaznaczSasiedniWiersz moves one
    // row down for 1 and up for 0, and it never turns the page at either end.
    void neighbourRows()
    {
        TObiektyQZ k;
        wypelnij(k, 30, false);
        CatalogueList lista(&k);
        lista.UstawKolumny(kolumnyTestowe);
        lista.UstawRozmiarStrony(10);
        lista.WypelnijListe(1012, true);
        lista.ZaznaczSasiedniWiersz(1);
        QCOMPARE(lista.NumerZaznaczonego(), 1013);
        lista.ZaznaczSasiedniWiersz(0);
        lista.ZaznaczSasiedniWiersz(0);
        QCOMPARE(lista.NumerZaznaczonego(), 1011);
        lista.ZaznaczSasiedniWiersz(0);   // first row of the page: the page does not turn
        QCOMPARE(lista.NumerZaznaczonego(), 1011);
        lista.WypelnijListe(1020, true);
        lista.ZaznaczSasiedniWiersz(1);
        // Record 1020 is the last row of the page that starts at 10. Moving down keeps it selected
        // and the page start stays 10.
        QCOMPARE(lista.NumerZaznaczonego(), 1020);
        QCOMPARE(lista.PoczatekStrony(), 10);
        lista.ListViewOsoby->clearSelection();
        lista.ZaznaczSasiedniWiersz(1);
        // With nothing selected, a move selects nothing and the selected number is -1.
        QCOMPARE(lista.NumerZaznaczonego(), -1);
    }

    // IkonaRole gives the arrow of a column's sort key, or -1 when the column's code is not a sort
    // key. The running-number column never gets one.
    void headerArrows()
    {
        TObiektyQZ k;
        wypelnij(k, 3, false);
        CatalogueList lista(&k);
        lista.UstawKolumny(kolumnyTestowe);
        // These sort keys give an ascending arrow on the title column and descending arrows on the
        // year and price columns.
        k.Sortowanie = {1, 9, 1, 2, 0, 34, 1};
        k.Sortowanie.Wlaczone = 0;   // arrows show with sorting off too
        lista.WypelnijListe(-1, true);
        auto ikona = [&](int kolumna) {
            return lista.Model->headerData(kolumna, Qt::Horizontal, ListPageModel::IkonaRole).toInt();
        };
        QCOMPARE(ikona(0), -1);
        QCOMPARE(ikona(1), IkonaRosnaco);
        QCOMPARE(ikona(2), IkonaMalejaco);
        QCOMPARE(ikona(3), IkonaMalejaco);
        QCOMPARE(ikona(4), -1);
        // A column with an arrow also exposes an icon through DecorationRole. A column without one
        // returns no value at all.
        QVERIFY(lista.Model->headerData(2, Qt::Horizontal, Qt::DecorationRole).value<QIcon>().isNull() == false);
        QVERIFY(!lista.Model->headerData(4, Qt::Horizontal, Qt::DecorationRole).isValid());

        // A header click moves the single arrow; the refill shows it.
        UstawSortowaniePoKolumnie(k.Sortowanie, 28);
        lista.WypelnijListe(-1, true);
        QCOMPARE(ikona(1), -1);
        QCOMPARE(ikona(2), -1);
        QCOMPARE(ikona(3), -1);
        QCOMPARE(ikona(4), IkonaRosnaco);
    }

    // The list must be shown and exposed before the test clicks at real header positions.
    void headerClicks()
    {
        TObiektyQZ k;
        wypelnij(k, 3, false);
        CatalogueList lista(&k);
        lista.UstawKolumny(kolumnyTestowe);
        lista.WypelnijListe(-1, true);
        lista.resize(600, 300);
        lista.show();
        QVERIFY(QTest::qWaitForWindowExposed(&lista));
        QSignalSpy klik(&lista, &CatalogueList::naglowekKlikniety);
        QHeaderView *naglowek = lista.ListViewOsoby->horizontalHeader();
        auto kliknij = [&](int kolumna) {
            // Each click lands at the centre of the section, measured from where the section sits
            // in the viewport, so scrolling and section order are taken into account.
            const QPoint srodek(naglowek->sectionViewportPosition(kolumna) + naglowek->sectionSize(kolumna) / 2,
                                naglowek->height() / 2);
            QTest::mouseClick(naglowek->viewport(), Qt::LeftButton, {}, srodek);
        };
        kliknij(0);   // "LP"
        // The running-number column has code -1 and emits nothing when clicked. Other columns emit
        // naglowekKlikniety with their attribute code, which is 9 for the year.
        QCOMPARE(klik.count(), 0);
        kliknij(2);
        QCOMPARE(klik.count(), 1);
        QCOMPARE(klik.last().at(0).toInt(), 9);
    }

    // Four cases must all fall back to the default layout: a missing file, an empty file, lines
    // that cannot be read, and readable lines whose codes match no attribute.
    void layoutFileMissingOrEmptyGivesTheDefault_data()
    {
        QTest::addColumn<QByteArray>("zawartosc");
        QTest::addColumn<bool>("utworz");
        QTest::newRow("no file") << QByteArray() << false;
        QTest::newRow("empty file") << QByteArray() << true;
        QTest::newRow("only unreadable lines") << QByteArray("x\r\nTytuł,100,abc,1\r\n") << true;
        QTest::newRow("only unknown columns") << QByteArray("Nieznana,100,999,1\r\nInna,50,-7,1\r\n") << true;
    }

    void layoutFileMissingOrEmptyGivesTheDefault()
    {
        QFETCH(QByteArray, zawartosc);
        QFETCH(bool, utworz);
        // QTemporaryDir removes the file with the directory, so the cases cannot affect each
        // other.
        QTemporaryDir dir;
        const QString sciezka = dir.filePath(QStringLiteral("Ksiazki.txt"));
        if (utworz) {
            QFile plik(sciezka);
            QVERIFY(plik.open(QIODevice::WriteOnly));
            plik.write(zawartosc);
        }
        TObiektyQZ k;
        CatalogueList lista(&k);
        lista.WczytajKolumny(sciezka);
        ListaKolumn domyslne;
        k.WypelnijKolumnyDomyslne(domyslne, true);
        // The loaded columns must equal the collection's own default list. That list has 54
        // columns, starting with running number "LP" at width 40.
        QCOMPARE(lista.Kolumny(), domyslne);
        QCOMPARE(lista.Model->columnCount(), 54);
        QCOMPARE(lista.Model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("LP"));
        QCOMPARE(lista.ListViewOsoby->horizontalHeader()->sectionSize(0), 40);
    }

    // Damaged layout files: a line whose width, code or flag does not read is skipped, in every form of the
    // line; with no known column left, the default layout.
    void damagedLayoutFiles_data()
    {
        QTest::addColumn<QByteArray>("zawartosc");
        // An empty expected list means the default layout. The test fills it from the collection
        // before comparing.
        QTest::addColumn<ListaKolumn>("kolumny");   // empty: the default layout
        QTest::addColumn<QByteArray>("zapisany");
        const ListaKolumn lp{{"LP", 40, -1, true}};
        const QByteArray lpZapisany("LP,40,-1,1\r\n");
        // The bad line is dropped, the good LP line survives, and saving writes back only the LP
        // line.
        QTest::newRow("width not a number") << QByteArray("LP,40,-1,1\r\nTytu\xb3,abc,2,1\r\n") << lp << lpZapisany;
        QTest::newRow("width not a number, caption quoted")
            << QByteArray("LP,40,-1,1\r\n\"Rok wydania\",abc,9,1\r\n") << lp << lpZapisany;
        QTest::newRow("width not a number, caption with blanks by hand")
            << QByteArray("LP,40,-1,1\r\nRok wydania,abc,9,1\r\n") << lp << lpZapisany;
        QTest::newRow("width empty") << QByteArray("LP,40,-1,1\r\nTytu\xb3,,2,1\r\n") << lp << lpZapisany;
        QTest::newRow("flag not a number") << QByteArray("LP,40,-1,1\r\nTytu\xb3,100,2,x\r\n") << lp << lpZapisany;
        QTest::newRow("flag not a number, caption quoted")
            << QByteArray("LP,40,-1,1\r\n\"Rok wydania\",80,9,x\r\n") << lp << lpZapisany;
        // If the only known column is dropped, only unknown columns are left, so the default
        // layout is used even though one line was readable.
        QTest::newRow("only the known column's width unreadable")
            << QByteArray("Nieznana,70,999,1\r\nLP,abc,-1,1\r\n") << ListaKolumn{} << QByteArray();
        // Fields after the fourth are ignored when reading and are not saved back.
        QTest::newRow("fields after the fourth ignored")
            << QByteArray("LP,40,-1,1,x\r\n\"Rok wydania\",80,9,1,abc\r\n")
            << ListaKolumn{{"LP", 40, -1, true}, {"Rok wydania", 80, 9, true}}
            << QByteArray("LP,40,-1,1\r\n\"Rok wydania\",80,9,1\r\n");
        // A caption with blanks written without quotes is trimmed, and it is saved back quoted. A
        // line with only three fields reads its flag as shown.
        QTest::newRow("caption with blanks, written by hand")
            << QByteArray("Rok wydania,80,9,1\r\nMiejsce wydania , 90 , 11\r\n")
            << ListaKolumn{{"Rok wydania", 80, 9, true}, {"Miejsce wydania", 90, 11, true}}
            << QByteArray("\"Rok wydania\",80,9,1\r\n\"Miejsce wydania\",90,11,1\r\n");
        // An unknown column is kept when a known one is also present, and it is saved back
        // unchanged.
        QTest::newRow("unknown column beside a known one")
            << QByteArray("Nieznana,70,999,1\r\nLP,40,-1,1\r\n")
            << ListaKolumn{{"Nieznana", 70, 999, true}, {"LP", 40, -1, true}}
            << QByteArray("Nieznana,70,999,1\r\nLP,40,-1,1\r\n");
        // Both a bare empty caption and a quoted empty caption read as empty, and both are saved
        // bare.
        QTest::newRow("empty caption") << QByteArray(",100,2,1\r\n\"\",60,4,1\r\n")
                                       << ListaKolumn{{"", 100, 2, true}, {"", 60, 4, true}}
                                       << QByteArray(",100,2,1\r\n,60,4,1\r\n");
        QTest::newRow("no readable code") << QByteArray("LP,40,x,1\r\nNieznana,70,999,1\r\n") << ListaKolumn{}
                                          << QByteArray();
    }

    void damagedLayoutFiles()
    {
        QFETCH(QByteArray, zawartosc);
        QFETCH(ListaKolumn, kolumny);
        QTemporaryDir dir;
        const QString sciezka = dir.filePath(QStringLiteral("Ksiazki.txt"));
        {
            QFile plik(sciezka);
            QVERIFY(plik.open(QIODevice::WriteOnly));
            plik.write(zawartosc);
        }
        TObiektyQZ k;
        wypelnij(k, 3, false);
        CatalogueList lista(&k);
        lista.WczytajKolumny(sciezka);
        if (kolumny.isEmpty())
            k.WypelnijKolumnyDomyslne(kolumny, true);
        QCOMPARE(lista.Kolumny(), kolumny);
        // The default layout is not saved back, because its file form is not part of these cases.
        if (kolumny.size() == 54)
            return;
        // Saving after loading must reproduce the normalised form of the lines that were kept.
        QVERIFY(lista.ZapiszKolumny(sciezka));
        QFile plik(sciezka);
        QVERIFY(plik.open(QIODevice::ReadOnly));
        QTEST(plik.readAll(), "zapisany");
    }

    // The file's four readable lines give four model columns. The hidden column and the one with a
    // negative width both get section size 0.
    void layoutFileThroughTheList()
    {
        QTemporaryDir dir;
        const QString sciezka = dir.filePath(QStringLiteral("Ksiazki.txt"));
        {
            QFile plik(sciezka);
            QVERIFY(plik.open(QIODevice::WriteOnly));
            // A hidden column keeps its width in the file but comes back with width 0; a negative width
            // reads as 0; a line too short is skipped.
            plik.write("LP,40,-1,1\r\n\"Rok wydania\",80,9,1\r\nP\xf3\xb3ka,120,19,0\r\nCena,-5,34,1\r\nzle,1\r\n");
        }
        TObiektyQZ k;
        wypelnij(k, 3, false);
        CatalogueList lista(&k);
        lista.WczytajKolumny(sciezka);
        QCOMPARE(lista.Model->columnCount(), 4);
        QHeaderView *naglowek = lista.ListViewOsoby->horizontalHeader();
        QCOMPARE(naglowek->sectionSize(1), 80);
        QCOMPARE(naglowek->sectionSize(2), 0);
        QCOMPARE(naglowek->sectionSize(3), 0);
        // The caption is read from the file's bytes and compared as Qt text, so this checks the
        // decoding of the non-ASCII caption.
        QCOMPARE(lista.Model->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Półka"));

        // A column dragged to another width, one dragged to 0 and one widened from 0.
        naglowek->resizeSection(1, 95);
        naglowek->resizeSection(0, 0);
        naglowek->resizeSection(3, 70);
        QVERIFY(lista.ZapiszKolumny(sciezka));
        QFile plik(sciezka);
        QVERIFY(plik.open(QIODevice::ReadOnly));
        // Saving writes the current section widths. A column dragged to 0 is saved with width 0
        // and flag 0, and the column widened from 0 comes back with flag 1.
        QCOMPARE(plik.readAll(), QByteArray("LP,0,-1,0\r\n\"Rok wydania\",95,9,1\r\nP\xf3\xb3ka,0,19,0\r\nCena,70,34,1\r\n"));
    }
};

// The macro's name says the runner is built with the GUI test main. The list creates widgets, and
// headerClicks shows a window.
SHELVIO_TEST_MAIN_GUI(CatalogueListTest)
#include "catalogue_list_test.moc"
