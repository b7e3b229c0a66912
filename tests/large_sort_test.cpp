/*
 * Checks that the catalogue sort, the stable radix sort and the parallel sort agree with the
 * standard library sorts on large seeded random inputs, whatever the thread count. The
 * 80,000-record catalogue is built once in initTestCase. Each data row first sorts it by page
 * count, whose values are all distinct, so every row and every thread count starts from the same
 * scrambled order. The expected order comes from std::stable_sort over PorownajObiekty on that
 * order; the catalogue is then sorted with 8, 1 and 3 threads and reset between runs. The radix
 * and parallel tests sort fresh copies of one seeded vector with 1, 3 and 8 threads.
 */
#include "core/Bazaunit.h"
#include "core/Sortowanie.h"
#include "platform/OrderedParallel.h"
#include "platform/RadixSort.h"
#include "support/CatalogueFixtures.h"
#include "support/TestMain.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <memory>
#include <numeric>
#include <random>

namespace {

// Attribute codes used both when filling records through TestSupport::dodaj and as sort keys; the
// data rows name the kind of value each one is compared as.
constexpr int Tytul = 2;
constexpr int Autor = 4;
constexpr int Kategoria = 7;
constexpr int RokWydania = 9;
// Receives a shuffled permutation of 0..79999, so sorting by it leaves no ties and gives the same
// order on any thread count.
constexpr int LiczbaStron = 14;
constexpr int DataZakupu = 16;
constexpr int Przeczytana = 28;
constexpr int Cena = 34;

// Enough records for every part of the sort to run on several threads, and more distinct titles than the
// collation keys are sorted on one thread for.
constexpr int LiczbaKsiazek = 80000;

// Picks uniformly from the list; every list passed here is non-empty, since the index is drawn
// below its size.
template <typename T>
const T &wybierz(QRandomGenerator &los, const QList<T> &lista)
{
    return lista[los.bounded(int(lista.size()))];
}

// Titles nearly all distinct, some equal but for case, accents written two ways, Polish letters first;
// the other keys with few values, and values that do not read as what their kind expects.
void wypelnijKatalog(TObiektyQZ &k)
{
    const QList<QString> poczatki{"Tytuł", "tytuł", "Łódź", "Lwów", "Żaba", "Zebra", "Ćma",
                                  QStringLiteral("C\u0301ma"), "Ąb", "ab", "", " Spacja", "Ósemka"};
    const QList<QString> autorzy{"Lem", "lem", "Łoziński", "Lozano", "Żeromski", "Zapolska", "Ćwikła",
                                 QStringLiteral("C\u0301wikła"), "", "Abc", "abc"};
    const QList<QString> kategorie{"Poezja", "poezja", "Fantastyka", "Historia; Poezja", "", "Żywienie"};
    // Years that are empty, negative, not numbers, zero-padded, at the int limits or only partly
    // digits; these are mixed in among the plain years below.
    const QList<QString> lata{"", "1999", "2001", "-3", "x", "0012", "2147483647", "-2147483648", "12a"};
    const QList<QString> daty{"", "2005", "03-2005", "15-03-2005", "zła", "31-02-2005", "2005-03", " 1-01-2000",
                              "01-01-2000 ", "1850", "29-02-2004", "00-2005"};
    const QList<QString> ceny{"", "0", "999", "1000", "-250", "abc", "3000000000", "2147483647", "-2147483648"};
    // Fixed seeds give the same catalogue on every run, so a failing row can be repeated.
    QRandomGenerator los(20261213);
    std::vector<int> strony(LiczbaKsiazek);
    std::iota(strony.begin(), strony.end(), 0);
    std::shuffle(strony.begin(), strony.end(), std::mt19937(7));
    for (int i = 0; i < LiczbaKsiazek; ++i) {
        // Numbers below 1,000,000 for 80,000 records leave most titles distinct, while the shared
        // prefixes still give some pairs that differ only in case or accent.
        const QString tytul = wybierz(los, poczatki) + QLatin1Char(' ') + QString::number(los.bounded(1000000));
        TestSupport::dodaj(k, i + 1,
                           {{Tytul, los.bounded(50) == 0 ? QString() : tytul},
                            {Autor, wybierz(los, autorzy)},
                            {Kategoria, wybierz(los, kategorie)},
                            {RokWydania, los.bounded(4) ? QString::number(1900 + los.bounded(124)) : wybierz(los, lata)},
                            {LiczbaStron, QString::number(strony[size_t(i)])},
                            {DataZakupu, los.bounded(2) ? QStringLiteral("%1-%2-%3")
                                                              .arg(1 + los.bounded(28), 2, 10, QLatin1Char('0'))
                                                              .arg(1 + los.bounded(12), 2, 10, QLatin1Char('0'))
                                                              .arg(1990 + los.bounded(34))
                                                        : wybierz(los, daty)},
                            {Przeczytana, los.bounded(2) ? QStringLiteral("1") : QString()},
                            {Cena, los.bounded(3) ? QString::number(los.bounded(100000)) : wybierz(los, ceny)}});
    }
}

// Fills the seven sort settings: the leading 1, then each key followed by its descending flag,
// taken from bit i of malejaco. For example, malejaco 5 (binary 101) makes keys 1 and 3 descending
// and key 2 ascending.
void ustawKlucze(TObiektyQZ &k, int klucz1, int klucz2, int klucz3, int malejaco)
{
    k.Sortowanie = {1, klucz1, malejaco & 1, klucz2, (malejaco >> 1) & 1, klucz3, (malejaco >> 2) & 1};
}

}

// A large catalogue sorted on every core comes out in the order of std::stable_sort over the record
// comparison, on any number of threads: ties keep the order they had.
class LargeSortTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Built once for all rows; each row re-sorts these same records.
        m_baza = std::make_unique<DGBaza>();
        wypelnijKatalog(*m_baza->Kolekcja);
    }

    void sortAgreesWithStableSortOfTheRecordComparison_data()
    {
        QTest::addColumn<int>("klucz1");
        QTest::addColumn<int>("klucz2");
        QTest::addColumn<int>("klucz3");
        QTest::addColumn<int>("malejaco");   // bit i: key i+1 descending

        QTest::newRow("text") << Tytul << -1 << -1 << 0;
        QTest::newRow("text descending") << Tytul << -1 << -1 << 1;
        QTest::newRow("person text") << Autor << -1 << -1 << 0;
        QTest::newRow("dictionary text") << Kategoria << -1 << -1 << 0;
        QTest::newRow("dictionary text descending") << Kategoria << -1 << -1 << 1;
        QTest::newRow("integer") << RokWydania << -1 << -1 << 0;
        QTest::newRow("integer descending") << RokWydania << -1 << -1 << 1;
        QTest::newRow("date, partial and unreadable") << DataZakupu << -1 << -1 << 0;
        QTest::newRow("date descending") << DataZakupu << -1 << -1 << 1;
        QTest::newRow("amount") << Cena << -1 << -1 << 0;
        QTest::newRow("amount descending") << Cena << -1 << -1 << 1;
        QTest::newRow("yes/no: ties keep their order") << Przeczytana << -1 << -1 << 0;
        QTest::newRow("yes/no descending") << Przeczytana << -1 << -1 << 1;
        QTest::newRow("yes/no, text") << Przeczytana << Tytul << -1 << 2;
        QTest::newRow("dictionary, date") << Kategoria << DataZakupu << -1 << 1;
        QTest::newRow("dictionary, integer desc, date") << Kategoria << RokWydania << DataZakupu << 2;
        // With malejaco 5, amount is descending, integer ascending and text descending.
        QTest::newRow("amount, integer, text: wider than one packed key") << Cena << RokWydania << Tytul << 5;
        QTest::newRow("integer, amount desc, date desc") << RokWydania << Cena << DataZakupu << 6;
        QTest::newRow("person, dictionary desc, yes/no") << Autor << Kategoria << Przeczytana << 2;
        QTest::newRow("date, text desc, amount") << DataZakupu << Tytul << Cena << 2;
        // Code 999 is no attribute. The expected order still comes from PorownajObiekty, so the
        // sort must match whatever that comparison does with it.
        QTest::newRow("undefined key 1, text") << 999 << Autor << Kategoria << 0;
    }

    void sortAgreesWithStableSortOfTheRecordComparison()
    {
        QFETCH(int, klucz1);
        QFETCH(int, klucz2);
        QFETCH(int, klucz3);
        QFETCH(int, malejaco);
        TObiektyQZ &k = *m_baza->Kolekcja;
        // Each case starts from the same scrambled order.
        k.Watki = 0;
        // Page counts are all distinct, so this reset yields one order however the sort breaks
        // ties or splits the work.
        ustawKlucze(k, LiczbaStron, -1, -1, 0);
        k.Sortuj();
        ustawKlucze(k, klucz1, klucz2, klucz3, malejaco);
        // std::stable_sort on the same starting order gives the one order that keeps ties as they
        // were, so the catalogue sort must reproduce it pointer for pointer.
        QList<TObiektQZ *> oczekiwane = k.Obiekty();
        std::stable_sort(oczekiwane.begin(), oczekiwane.end(),
                         [](const TObiektQZ *a, const TObiektQZ *b) { return PorownajObiekty(a, b) < 0; });
        const QList<TObiektQZ *> poczatek = k.Obiekty();
        for (int watki : {8, 1, 3}) {
            // Confirms that the reset after the previous pass restored the starting order exactly;
            // otherwise ties could come out differently for a reason other than the thread count.
            for (qsizetype i = 0; i < poczatek.size(); ++i)
                QCOMPARE(poczatek[i], k.Obiekty()[i]);
            k.Watki = watki;
            k.Sortuj();
            QVERIFY2(k.Obiekty() == oczekiwane, qPrintable(QStringLiteral("%1 threads").arg(watki)));
            // Back to the scrambled order, then the row's keys again, so the next thread count
            // sorts the same input.
            ustawKlucze(k, LiczbaStron, -1, -1, 0);
            k.Sortuj();
            ustawKlucze(k, klucz1, klucz2, klucz3, malejaco);
        }
    }

    // The radix sort keeps the order of values equal in the sorted bits, on any number of threads, for
    // ranges of one digit and of several, and when a digit is the same in every value.
    void radixSortIsStable_data()
    {
        QTest::addColumn<int>("odBitu");
        QTest::addColumn<int>("doBitu");
        QTest::addColumn<int>("bityWartosci");
        QTest::newRow("one digit") << 20 << 30 << 40;
        QTest::newRow("three digits, top bits unused") << 17 << 50 << 40;
        QTest::newRow("whole word") << 0 << 64 << 64;
        QTest::newRow("nothing to sort") << 5 << 5 << 64;
    }

    void radixSortIsStable()
    {
        QFETCH(int, odBitu);
        QFETCH(int, doBitu);
        QFETCH(int, bityWartosci);
        std::mt19937_64 los(11);
        std::vector<std::uint64_t> wartosci(100000);
        for (std::uint64_t &w : wartosci)
            w = bityWartosci == 64 ? los() : los() & ((std::uint64_t(1) << bityWartosci) - 1);
        const auto wBitach = [&](std::uint64_t w) {
            // The key is the bits from odBitu up to doBitu. For 5..5 the mask is 0 and every key
            // is 0, so the expected order is the input order.
            return doBitu - odBitu == 64 ? w : (w >> odBitu) & ((std::uint64_t(1) << (doBitu - odBitu)) - 1);
        };
        std::vector<std::uint64_t> oczekiwane = wartosci;
        // Comparing only the extracted bits makes values that are equal there into ties, which a
        // stable sort leaves in input order.
        std::stable_sort(oczekiwane.begin(), oczekiwane.end(),
                         [&](std::uint64_t a, std::uint64_t b) { return wBitach(a) < wBitach(b); });
        for (int watki : {1, 3, 8}) {
            std::vector<std::uint64_t> posortowane = wartosci;
            stableRadixSortBits(posortowane, odBitu, doBitu, watki);
            QVERIFY2(posortowane == oczekiwane, qPrintable(QStringLiteral("%1 threads").arg(watki)));
        }
    }

    // The parallel sort puts all equal elements next to each other, wherever the splitters fall.
    void parallelSortMatchesSort()
    {
        std::mt19937 los(5);
        std::vector<int> wartosci(300000);
        for (int &w : wartosci)
            w = int(los() % 1000);   // many equal values
        std::vector<int> oczekiwane = wartosci;
        // Plain std::sort is enough here: equal ints cannot be told apart, so only grouping and
        // order are checked.
        std::sort(oczekiwane.begin(), oczekiwane.end());
        for (int watki : {1, 3, 8}) {
            std::vector<int> posortowane = wartosci;
            parallelSort(posortowane, std::less<int>(), watki);
            QVERIFY(posortowane == oczekiwane);
        }
    }

private:
    // Owns the catalogue for the whole test class; its Kolekcja is what every row sorts.
    std::unique_ptr<DGBaza> m_baza;
};

SHELVIO_TEST_MAIN_CORE(LargeSortTest)
#include "large_sort_test.moc"
