/*
 * Checks GrupujObiekty, which splits the collection's records into groups keyed by one attribute's
 * value, along with SortujGrupy and PorownajGrupy, which order those groups. Each test builds
 * records in a fresh DGBaza with dodaj, sets OpcjeGrupowania and compares the resulting ListaGrup.
 * The options decide which work is done: record numbers are collected only with ZbierajNumery, and
 * prices are summed only with SumujCeny. The sort tests drive PorownajGrupy through the global
 * KluczSortowania and KierunekSortowania, so those globals are set before sorting and reset
 * afterwards.
 */
#include "core/DGBaza.h"
#include "reports/GrupowanieRaportu.h"
#include "support/CatalogueFixtures.h"
#include "support/TestMain.h"

#include <QTest>

using TestSupport::dodaj;

namespace {

// "key:count" per group, in list order.
QStringList opis(const ListaGrup &grupy)
{
    QStringList wynik;
    for (const GrupaRaportu &g : grupy)
        wynik << g.Klucz + QLatin1Char(':') + QString::number(g.Dane.Liczba);
    return wynik;
}

}

class ReportGroupsTest : public QObject
{
    Q_OBJECT

private slots:
    void keys_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QStringList>("wartosci");
        QTest::addColumn<bool>("tylkoRok");
        QTest::addColumn<QStringList>("grupy");

        // Keys compare case-sensitively, so "nowak" and "Nowak" form separate groups, and the
        // empty key sorts first.
        QTest::newRow("authors: empty first, case counts, locale order")
            << 4 << QStringList{"nowak", "Żak", "", "Nowak", "Adamski", "nowak", ""} << false
            << QStringList{":2", "Adamski:1", "nowak:2", "Nowak:1", "Żak:1"};
        // With TylkoRok the year is cut from full and month-year dates, so three records fall
        // under 2003, while "99" and "" stay as they are.
        QTest::newRow("purchase year of full and partial dates")
            << 16 << QStringList{"12-05-2003", "05-2003", "2003", "01-01-1999", "", "99"} << true
            << QStringList{":1", "1999:1", "2003:3", "99:1"};
        QTest::newRow("no cut: whole dates")
            << 16 << QStringList{"12-05-2003", "2003"} << false << QStringList{"12-05-2003:1", "2003:1"};
        // Attribute 28 is grouped by its display text, "T" for "1" and "-" for empty.
        QTest::newRow("yes/no by display text") << 28 << QStringList{"1", "", "1"} << false
                                                << QStringList{"-:1", "T:2"};
        QTest::newRow("no grouping attribute: one group") << -1 << QStringList{"a", "b"} << false
                                                          << QStringList{":2"};
    }

    void keys()
    {
        QFETCH(int, id);
        QFETCH(QStringList, wartosci);
        QFETCH(bool, tylkoRok);
        QFETCH(QStringList, grupy);
        DGBaza baza;
        TObiektyQZ &k = *baza.Kolekcja;
        // A negative id still stores the values under attribute 4, so the records carry data, yet
        // all of them fall into one group with an empty key.
        const int pole = id < 0 ? 4 : id;
        for (int i = 0; i < wartosci.size(); ++i)
            dodaj(k, 10 + i, {{pole, wartosci[i]}});
        OpcjeGrupowania opcje;
        opcje.IdAtrybutu = id;
        opcje.TylkoRok = tylkoRok;
        QCOMPARE(opis(GrupujObiekty(k, opcje)), grupy);
    }

    // Scope, record numbers in list order, and the sums kept apart from the list report's numbers.
    void scopeNumbersAndSums()
    {
        DGBaza baza;
        TObiektyQZ &k = *baza.Kolekcja;
        // Prices of 2000000000 make the two B records sum to 4000000000, which is past the 32-bit
        // int range.
        dodaj(k, 7, {{4, "B"}, {34, "2000000000"}, {42, "5"}});
        dodaj(k, 3, {{4, "A"}, {34, "2000000000"}})->UstawWidocznosc(0);
        // The valuation "x" adds nothing, so B's valuation sum stays 5.
        dodaj(k, 9, {{4, "B"}, {34, "2000000000"}, {42, "x"}});
        dodaj(k, 1, {{4, "A"}});

        OpcjeGrupowania lista;
        lista.IdAtrybutu = 4;
        lista.ZbierajNumery = true;
        ListaGrup wszystkie = GrupujObiekty(k, lista);
        QCOMPARE(opis(wszystkie), (QStringList{"A:2", "B:2"}));
        // Numbers keep insertion order (3 before 1), and hidden record 3 is counted while
        // TylkoWidoczne is off.
        QCOMPARE(wszystkie[0].Dane.Numery, (QList<int>{3, 1}));
        QCOMPARE(wszystkie[1].Dane.Numery, (QList<int>{7, 9}));
        // With SumujCeny off, no price is summed.
        QCOMPARE(wszystkie[1].Dane.SumaZakupu, 0);

        lista.TylkoWidoczne = true;
        QCOMPARE(GrupujObiekty(k, lista)[0].Dane.Numery, QList<int>{1});

        OpcjeGrupowania statystyka;
        statystyka.IdAtrybutu = 4;
        statystyka.SumujCeny = true;
        const ListaGrup sumy = GrupujObiekty(k, statystyka);
        QVERIFY(sumy[1].Dane.Numery.isEmpty());
        QCOMPARE(sumy[1].Dane.SumaZakupu, Q_INT64_C(4000000000));
        QCOMPARE(sumy[1].Dane.SumaWycen, 5);
        // Record 3 is hidden but still counted in A's sum, while record 1 has no price.
        QCOMPARE(sumy[0].Dane.SumaZakupu, Q_INT64_C(2000000000));

        k.WyczyscObiekty();
        // An emptied collection yields no groups at all.
        QVERIFY(GrupujObiekty(k, lista).isEmpty());
    }

    void statisticsSort_data()
    {
        QTest::addColumn<int>("klucz");
        QTest::addColumn<int>("kierunek");
        QTest::addColumn<QStringList>("kolejnosc");
        // A: 1 book, 30.00 bought, 1.00 now; B: 3 books, 3.00, 9.00; C: 2 books, 20.00, 0.
        QTest::newRow("name ascending") << 0 << 0 << QStringList{"A", "B", "C"};
        QTest::newRow("name descending") << 0 << 1 << QStringList{"C", "B", "A"};
        // The counts are B 3, C 2 and A 1.
        QTest::newRow("count descending") << 1 << 1 << QStringList{"B", "C", "A"};
        QTest::newRow("count ascending") << 1 << 0 << QStringList{"A", "C", "B"};
        // The purchase sums are B 300, C 2000 and A 3000.
        QTest::newRow("purchase ascending") << 2 << 0 << QStringList{"B", "C", "A"};
        // The valuation sums are B 900, A 100 and C 0.
        QTest::newRow("valuation descending") << 3 << 1 << QStringList{"B", "A", "C"};
    }

    void statisticsSort()
    {
        QFETCH(int, klucz);
        QFETCH(int, kierunek);
        QFETCH(QStringList, kolejnosc);
        DGBaza baza;
        TObiektyQZ &k = *baza.Kolekcja;
        dodaj(k, 1, {{4, "A"}, {34, "3000"}, {42, "100"}});
        for (int i = 0; i < 3; ++i)
            dodaj(k, 2 + i, {{4, "B"}, {34, "100"}, {42, "300"}});
        dodaj(k, 5, {{4, "C"}, {34, "1000"}});
        dodaj(k, 6, {{4, "C"}, {34, "1000"}});
        OpcjeGrupowania opcje;
        opcje.IdAtrybutu = 4;
        opcje.SumujCeny = true;
        ListaGrup grupy = GrupujObiekty(k, opcje);
        KluczSortowania = klucz;
        KierunekSortowania = kierunek;
        // A group compared with itself gives 0.
        QCOMPARE(PorownajGrupy(grupy, 0, 0), 0);
        SortujGrupy(grupy);
        QStringList klucze;
        for (const GrupaRaportu &g : grupy)
            klucze << g.Klucz;
        QCOMPARE(klucze, kolejnosc);
        // After sorting, PorownajGrupy agrees with the new order for both index pairs.
        QVERIFY(PorownajGrupy(grupy, 0, 2) < 0);
        QVERIFY(PorownajGrupy(grupy, 2, 1) > 0);
        // These globals are shared, so they go back to name ascending for later tests.
        KluczSortowania = 0;
        KierunekSortowania = 0;
    }
};

SHELVIO_TEST_MAIN_CORE(ReportGroupsTest)
#include "report_groups_test.moc"
