/*
 * Drives ListPaging over catalogues built by wypelnij and checks the page size taken from a
 * setting, the page start, the rows of a fill, the counter text, the previous and next flags and
 * the row to select. A test sets PoczatekStrony, then calls Wypelnij with a record number or -1,
 * and then calls Nastepna or Poprzednia, filling again after each move. Wypelnij pulls a start
 * that lies past the visible records back to the last page. The counter reads "Pozycje :
 * first-last z visible /all/", or "Pozycje: 0 /all/" when nothing is visible.
 */
#include "core/ListPaging.h"
#include "core/TObiektyQZ.h"
#include "support/CatalogueFixtures.h"
#include "support/TestMain.h"

#include <QTest>

#include <climits>

namespace {

using TestSupport::wypelnij;

// The record number of the j-th visible record of wypelnij(..., true).
int numerWidocznego(int j)
{
    // One number is skipped for every twelve visible records, because every 13th position is
    // hidden: j = 11 gives 1012 and j = 12 gives 1014, since 1013 is hidden.
    return 1001 + j + j / 12;
}

}

class ListPagingTest : public QObject
{
    Q_OBJECT

private slots:
    // With 130 records and hiding on, 10 are hidden and 120 are visible, which gives the two
    // totals in the counter. The page size goes through RozmiarZUstawienia, so a setting of 5
    // becomes 10 and -1 gives one page for everything.
    void pagesAndCounters_data()
    {
        QTest::addColumn<int>("wszystkie");
        QTest::addColumn<bool>("ukryj");
        QTest::addColumn<int>("ustawienie");
        QTest::addColumn<int>("kliknieciaNastepne");
        QTest::addColumn<int>("poczatek");
        QTest::addColumn<int>("wiersze");
        QTest::addColumn<QString>("opis");
        QTest::addColumn<bool>("poprzednie");
        QTest::addColumn<bool>("nastepne");
        QTest::addColumn<int>("start");         // the page start before the fill, as left by an earlier list

        QTest::newRow("empty catalogue") << 0 << false << 50 << 0 << 0 << 0 << "Pozycje: 0 /0/" << false << false << 0;
        QTest::newRow("first page") << 130 << true << 50 << 0 << 0 << 50 << "Pozycje : 1-50 z 120 /130/" << false
                                    << true << 0;
        QTest::newRow("second page") << 130 << true << 50 << 1 << 50 << 50 << "Pozycje : 51-100 z 120 /130/"
                                     << true << true << 0;
        QTest::newRow("last page") << 130 << true << 50 << 2 << 100 << 20 << "Pozycje : 101-120 z 120 /130/"
                                   << true << false << 0;
        QTest::newRow("next at the last page stays") << 130 << true << 50 << 5 << 100 << 20
                                                     << "Pozycje : 101-120 z 120 /130/" << true << false << 0;
        QTest::newRow("one page for everything") << 130 << true << -1 << 1 << 0 << 120
                                                 << "Pozycje : 1-120 z 120 /130/" << false << false << 0;
        // 25 records at size 10: two clicks reach start 20, whose page holds the last 5 records.
        QTest::newRow("size below 10 gives 10") << 25 << false << 5 << 2 << 20 << 5 << "Pozycje : 21-25 z 25 /25/"
                                                << true << false << 0;
        // 50 records at size 50 leave no second page, so Next on the only page changes nothing.
        QTest::newRow("exactly one full page") << 50 << false << 50 << 1 << 0 << 50 << "Pozycje : 1-50 z 50 /50/"
                                               << false << false << 0;
        // A start of 150 over 100 records falls back to 50, the start of the last full page, and
        // not to 100, where the page would be empty.
        QTest::newRow("shrunk to an exact multiple of the page")
            << 100 << false << 50 << 0 << 50 << 50 << "Pozycje : 51-100 z 100 /100/" << true << false << 150;
    }

    void pagesAndCounters()
    {
        QFETCH(int, wszystkie);
        QFETCH(bool, ukryj);
        QFETCH(int, ustawienie);
        QFETCH(int, kliknieciaNastepne);
        QFETCH(int, start);
        TObiektyQZ k;
        wypelnij(k, wszystkie, ukryj);
        ListPaging strona;
        strona.UstawRozmiarStrony(ListPaging::RozmiarZUstawienia(ustawienie));
        strona.PoczatekStrony = start;
        // Nastepna only moves the start, and Wypelnij then rebuilds the rows, so the counters are
        // read after a fill.
        strona.Wypelnij(k, -1);
        for (int i = 0; i < kliknieciaNastepne; ++i) {
            strona.Nastepna();
            strona.Wypelnij(k, -1);
        }
        QTEST(strona.PoczatekStrony, "poczatek");
        QTEST(strona.LiczbaWierszy(), "wiersze");
        QTEST(strona.Opis(), "opis");
        QTEST(strona.CzyPoprzednie(), "poprzednie");
        QTEST(strona.CzyNastepne(), "nastepne");
        // When no record number is asked for, the first row is selected, or none (-1) when the
        // page is empty.
        QCOMPARE(strona.WierszDoZaznaczenia(), strona.LiczbaWierszy() > 0 ? 0 : -1);
    }

    void everythingHidden()
    {
        TObiektyQZ k;
        wypelnij(k, 130, false);
        for (TObiektQZ *o : k.Obiekty())
            o->UstawWidocznosc(0);
        ListPaging strona;
        strona.PoczatekStrony = 100;
        // Asking for record 1005 while nothing is visible still gives an empty page at start 0,
        // and CzyUkryte reports that the records are there but hidden.
        strona.Wypelnij(k, 1005);
        QCOMPARE(strona.Opis(), QStringLiteral("Pozycje: 0 /130/"));
        QVERIFY(strona.CzyUkryte());
        QCOMPARE(strona.PoczatekStrony, 0);
        QVERIFY(!strona.CzyPoprzednie());
        QVERIFY(!strona.CzyNastepne());
        QCOMPARE(strona.WierszDoZaznaczenia(), -1);
    }

    void backwards()
    {
        TObiektyQZ k;
        wypelnij(k, 130, true);
        ListPaging strona;
        strona.PoczatekStrony = 100;
        strona.Wypelnij(k, -1);
        // Poprzednia steps back one page size and stops at 0.
        strona.Poprzednia();
        QCOMPARE(strona.PoczatekStrony, 50);
        strona.Poprzednia();
        QCOMPARE(strona.PoczatekStrony, 0);
        strona.Poprzednia();
        QCOMPARE(strona.PoczatekStrony, 0);
        strona.PoczatekStrony = 30;   // not on a page boundary, as after a page-size change
        strona.Poprzednia();
        QCOMPARE(strona.PoczatekStrony, 0);
    }

    // Filling from start 50 with a record number moves to the page that holds the record and
    // selects its row: visible index 75 lands on the page at 50, row 25, and index 119 on the page
    // at 100, row 19.
    void pageOfARecord_data()
    {
        QTest::addColumn<int>("numer");
        QTest::addColumn<int>("poczatek");
        QTest::addColumn<int>("wiersz");
        QTest::addColumn<int>("numerWiersza");

        QTest::newRow("first record") << numerWidocznego(0) << 0 << 0 << numerWidocznego(0);
        QTest::newRow("on the second page") << numerWidocznego(75) << 50 << 25 << numerWidocznego(75);
        QTest::newRow("last visible") << numerWidocznego(119) << 100 << 19 << numerWidocznego(119);
        // Position 12 is hidden: the last page is shown and its first row selected.
        QTest::newRow("hidden record") << 1013 << 100 << 0 << numerWidocznego(100);
        // A number no record has is handled like a hidden one.
        QTest::newRow("no such record") << 99999 << 100 << 0 << numerWidocznego(100);
    }

    void pageOfARecord()
    {
        QFETCH(int, numer);
        TObiektyQZ k;
        wypelnij(k, 130, true);
        ListPaging strona;
        strona.PoczatekStrony = 50;
        strona.Wypelnij(k, numer);
        QTEST(strona.PoczatekStrony, "poczatek");
        QTEST(strona.WierszDoZaznaczenia(), "wiersz");
        // The number of the selected row's record is checked too, so a wrong row with the right
        // index cannot pass.
        QTEST(strona.NumeryWierszy()[size_t(strona.WierszDoZaznaczenia())], "numerWiersza");
    }

    void withoutANumberThePageStays()
    {
        TObiektyQZ k;
        wypelnij(k, 130, true);
        ListPaging strona;
        strona.PoczatekStrony = 50;
        // With -1 the start is kept, so the page at 50 shows visible indexes 50 to 99.
        strona.Wypelnij(k, -1);
        QCOMPARE(strona.PoczatekStrony, 50);
        QCOMPARE(strona.NumeryWierszy().front(), numerWidocznego(50));
        QCOMPARE(strona.NumeryWierszy().back(), numerWidocznego(99));
    }

    void runningNumberAcrossPages()
    {
        TObiektyQZ k;
        wypelnij(k, 130, true);
        ListPaging strona;
        strona.PoczatekStrony = 100;
        strona.Wypelnij(k, -1);
        // Code -1 gives the running number across pages: row 0 of the page at 100 is 101 and row
        // 19 is 120, while row 20 lies past the 20-row page and gives no texts.
        const QStringList wiersz = strona.TekstyWiersza(k, 0, {-1, 2});
        QCOMPARE(wiersz, (QStringList{QStringLiteral("101"), QStringLiteral("Tytuł 108")}));
        QCOMPARE(strona.TekstyWiersza(k, 19, {-1}), QStringList{QStringLiteral("120")});
        QCOMPARE(strona.TekstyWiersza(k, 20, {-1}), QStringList{});
    }

    void aGoneRecordShowsEmptyTexts()
    {
        TObiektyQZ k;
        wypelnij(k, 3, false);
        ListPaging strona;
        strona.Wypelnij(k, -1);
        // Removing record 1002 after the fill keeps its row: the running number is still given,
        // and the attribute text is an empty string.
        k.UsunObiekt(k.ZnajdzObiekt(1002));
        QCOMPARE(strona.TekstyWiersza(k, 1, {-1, 2}), (QStringList{QStringLiteral("2"), QString()}));
    }

    void pageSizeBounds_data()
    {
        QTest::addColumn<int>("ustawienie");
        QTest::addColumn<int>("rozmiar");
        // RozmiarZUstawienia maps -1 to 9999999, raises settings below 10 (zero and negatives
        // included) to 10, and lowers anything above 9999999 to 9999999.
        QTest::newRow("no paging") << -1 << 9999999;
        QTest::newRow("below 10") << 5 << 10;
        QTest::newRow("zero") << 0 << 10;
        QTest::newRow("negative") << -7 << 10;
        QTest::newRow("ordinary") << 100 << 100;
        QTest::newRow("largest") << 9999999 << 9999999;
        QTest::newRow("beyond") << INT_MAX << 9999999;
    }

    void pageSizeBounds()
    {
        QFETCH(int, ustawienie);
        QTEST(ListPaging::RozmiarZUstawienia(ustawienie), "rozmiar");
    }

    void hugePageSizeDoesNotOverflow()
    {
        TObiektyQZ k;
        wypelnij(k, 30, false);
        ListPaging strona;
        // Wypelnij clamps a size set straight to INT_MAX down to 9999999, so start 20 plus the
        // size stays within int. The 10 remaining records fill the page, and Nastepna finds no
        // next page and keeps the start.
        strona.RozmiarStrony = INT_MAX;   // set directly, bypassing the bounds
        strona.PoczatekStrony = 20;
        strona.Wypelnij(k, -1);
        QCOMPARE(strona.RozmiarStrony, 9999999);
        QCOMPARE(strona.PoczatekStrony, 20);
        QCOMPARE(strona.LiczbaWierszy(), 10);
        QCOMPARE(strona.Opis(), QStringLiteral("Pozycje : 21-30 z 30 /30/"));
        strona.Nastepna();
        QCOMPARE(strona.PoczatekStrony, 20);
        QVERIFY(!strona.CzyNastepne());
    }

    void startBeyondTheVisibleRecordsMovesToTheLastPage()
    {
        TObiektyQZ k;
        wypelnij(k, 130, true);
        ListPaging strona;
        // A start of 150 over 120 visible records falls back to 100, the start of the last page,
        // and its first row is selected.
        strona.PoczatekStrony = 150;
        strona.Wypelnij(k, -1);
        QCOMPARE(strona.PoczatekStrony, 100);
        QCOMPARE(strona.Opis(), QStringLiteral("Pozycje : 101-120 z 120 /130/"));
        QCOMPARE(strona.WierszDoZaznaczenia(), 0);
        // The same when a filter shrinks the visible records under the current page.
        strona.PoczatekStrony = 100;
        // Hiding positions 60 to 129 leaves 56 visible records, because 12, 25, 38 and 51 are
        // already hidden among the first 60; the start of 100 falls back to 50, which gives a page
        // of 6 rows.
        for (int i = 60; i < 130; ++i)
            k.Obiekty()[i]->UstawWidocznosc(0);
        strona.Wypelnij(k, -1);
        QCOMPARE(strona.PoczatekStrony, 50);
        QCOMPARE(strona.LiczbaWierszy(), 6);
        QCOMPARE(strona.Opis(), QStringLiteral("Pozycje : 51-56 z 56 /130/"));
    }
};

SHELVIO_TEST_MAIN_CORE(ListPagingTest)
#include "list_paging_test.moc"
