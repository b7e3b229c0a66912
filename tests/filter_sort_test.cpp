/*
 * Tests how a record collection compares records, sorts them on up to three stable keys, and
 * applies filter conditions, status filters and quick filters. It also covers the mask language,
 * searching by mask, and storing the sort keys in the registry. Each test builds a fresh DGBaza
 * and fills its Kolekcja through TestSupport::dodaj, using the attribute ids below. It then calls
 * one collection or record method and reads back either the order (numery) or the visible set
 * (widoczne). Filters and searches act by setting each record's visibility, so several tests hide
 * records first to show that a call recomputes visibility rather than only narrowing it.
 */
#include "core/Bazaunit.h"
#include "core/Maska.h"
#include "platform/Registry.h"
#include "support/CatalogueFixtures.h"
#include "support/TestMain.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>

namespace {

// Attribute ids the tests write into records. The data rows show how each is compared: Cena as
// money, DataZakupu as a date, RokWydania as an integer, Przeczytana and NaStanie as yes/no,
// Kategoria as a dictionary value, WypOsoba as a person, and Tytul and Autor as text. SprzedazCena
// is one of the attributes 200 to 202 that mark a record as sold.
constexpr int Tytul = 2;
constexpr int Autor = 4;
constexpr int Kategoria = 7;
constexpr int RokWydania = 9;
constexpr int DataZakupu = 16;
constexpr int WypOsoba = 23;
constexpr int Przeczytana = 28;
constexpr int Cena = 34;
constexpr int NaStanie = 41;
constexpr int SprzedazCena = 202;

using TestSupport::dodaj;

// Record numbers in the collection's current order, so a sort's result can be compared against an
// expected list.
QList<int> numery(const TObiektyQZ &k)
{
    QList<int> wynik;
    for (const TObiektQZ *o : k.Obiekty())
        wynik.append(o->Numer);
    return wynik;
}

// Numbers of the records whose visibility is nonzero, in collection order. Hidden records are
// skipped, so this is what a filter or search leaves shown.
QList<int> widoczne(const TObiektyQZ &k)
{
    QList<int> wynik;
    for (const TObiektQZ *o : k.Obiekty()) {
        if (o->Widoczny() != 0)
            wynik.append(o->Numer);
    }
    return wynik;
}

// Sets visibility 0 on each listed record. Every number must already exist in k, since
// ZnajdzObiekt's result is used without a check.
void ukryj(TObiektyQZ &k, std::initializer_list<int> numeryUkrytych)
{
    for (int numer : numeryUkrytych)
        k.ZnajdzObiekt(numer)->UstawWidocznosc(0);
}

// Registry key under which the collection stores its sort keys. The registry tests open it
// directly to plant or inspect values.
const QString kluczSortowania = QStringLiteral("\\Software\\Quorvex\\QZ\\Ksiazki");

}

class FilterSortTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function. Deleting the default registry file means each test starts
    // with no stored sort keys and no leftover key.
    void init()
    {
        QFile::remove(Registry::defaultFileName());
    }

    // ---- type-aware comparison of two records ----

    void compareRecords_data()
    {
        // Each row compares record a against record b on one attribute; wynik is the expected sign
        // of a compared with b.
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("wynik");

        QTest::newRow("money 1000 after 999") << Cena << "1000" << "999" << 1;
        // Money is read as an integer, and empty counts as 0. So "" ties with "0", and "-5" sorts
        // before "".
        QTest::newRow("money empty as 0") << Cena << "" << "0" << 0;
        QTest::newRow("money empty before 1") << Cena << "" << "1" << -1;
        QTest::newRow("money negative before empty") << Cena << "-5" << "" << -1;
        QTest::newRow("money not a number as 0") << Cena << "12,5" << "" << 0;
        // A value that does not fit a 32-bit int is treated like text that is not a number, so it
        // ties with "0".
        QTest::newRow("money beyond 32 bits as 0") << Cena << "3000000000" << "0" << 0;
        // A partial date is placed at its first day: "2005" is 1 January 2005, which sorts before
        // "03-2005", which is 1 March 2005.
        QTest::newRow("year before month") << DataZakupu << "2005" << "03-2005" << -1;
        QTest::newRow("month before day") << DataZakupu << "03-2005" << "15-03-2005" << -1;
        QTest::newRow("year is 1 January") << DataZakupu << "2005" << "01-01-2005" << 0;
        // A date that cannot be read sorts before every readable date, even 01-01-0001. Two
        // unreadable dates, or an unreadable one against an empty one, tie.
        QTest::newRow("unreadable date first") << DataZakupu << "wczoraj" << "01-01-0001" << -1;
        QTest::newRow("empty date first") << DataZakupu << "" << "1900" << -1;
        QTest::newRow("two unreadable dates tie") << DataZakupu << "x" << "" << 0;
        QTest::newRow("integer 12 after 9") << RokWydania << "12" << "9" << 1;
        QTest::newRow("integer not a number as 0") << RokWydania << "abc" << "0" << 0;
        QTest::newRow("integer negative before text") << RokWydania << "-1" << "abc" << -1;
        // Yes/no treats any nonempty text as yes, even "0". So "0" beats "", while "1" and "T"
        // tie.
        QTest::newRow("yes/no any text is yes") << Przeczytana << "0" << "" << 1;
        QTest::newRow("yes/no two yeses tie") << Przeczytana << "1" << "T" << 0;
        // Text uses a Polish-aware collation: Ł sorts after every L, ą sorts between a and b, and
        // lower case comes before upper case. Canonically equal forms, such as a precomposed Ć and
        // C with a combining accent, tie.
        QTest::newRow("text L before Ł") << Tytul << "Lwów" << "Łódź" << -1;
        QTest::newRow("text ą between a and b") << Tytul << "ąb" << "az" << 1;
        QTest::newRow("text ą before b") << Tytul << "ąz" << "ba" << -1;
        QTest::newRow("text Ż after Z") << Tytul << "Żaba" << "Zebra" << 1;
        QTest::newRow("text Ś after S") << Autor << "Śmigło" << "Sz" << 1;
        QTest::newRow("text case significant") << Tytul << "abc" << "Abc" << -1;
        QTest::newRow("text equal") << Tytul << "Lalka" << "Lalka" << 0;
        QTest::newRow("text canonically equal") << Tytul << "Ćma" << QStringLiteral("C\u0301ma") << 0;
        QTest::newRow("dictionary kind as text") << Kategoria << "powieść" << "Powieść" << -1;
        QTest::newRow("person kind as text") << WypOsoba << "Żak" << "Zyg" << 1;
        // An unknown attribute id, or -1, always ties. The same -1 serves as "no key" in the sort
        // settings.
        QTest::newRow("no such attribute") << 999 << "a" << "b" << 0;
        QTest::newRow("running number column") << -1 << "a" << "b" << 0;
    }

    void compareRecords()
    {
        QFETCH(int, id);
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, wynik);
        DGBaza baza;
        TObiektQZ *oa = dodaj(*baza.Kolekcja, 1, {{id, a}});
        TObiektQZ *ob = dodaj(*baza.Kolekcja, 2, {{id, b}});
        // The third argument reverses the result. Checking both argument orders also proves the
        // comparison is antisymmetric for every row.
        QCOMPARE(oa->Porownaj(*ob, id, false), wynik);
        QCOMPARE(ob->Porownaj(*oa, id, false), -wynik);
        QCOMPARE(oa->Porownaj(*ob, id, true), -wynik);
    }

    // ---- the sort keys ----

    void sortKeys_data()
    {
        // Seven values in the order of UstawieniaSortowania's fields: the on flag, then key and
        // descending flag for keys 1 to 3.
        QTest::addColumn<QList<int>>("ustawienia");   // Wlaczone, Klucz1, Malejaco1, Klucz2, Malejaco2, ...
        QTest::addColumn<QList<int>>("kolejnosc");

        // Records: 1 "B"/Prus, 2 "A"/Sienkiewicz, 3 "B"/Lem, 4 "A"/Orzeszkowa, 5 "C"/Lem.
        QTest::newRow("title ascending, ties keep their order") << QList<int>{1, Tytul, 0, -1, 0, -1, 0}
                                                                << QList<int>{2, 4, 1, 3, 5};
        // Key 3 (author) would put 3 (Lem) before 1 (Prus). The result keeps 1 before 3, so a key
        // of -1 ends the key list there.
        QTest::newRow("key 2 = -1 stops key 3") << QList<int>{1, Tytul, 0, -1, 0, Autor, 0}
                                                << QList<int>{2, 4, 1, 3, 5};
        QTest::newRow("key 1 = -1 ties, key 2 decides") << QList<int>{1, -1, 0, Autor, 0, -1, 0}
                                                        << QList<int>{3, 5, 4, 1, 2};
        // Unlike -1, an unknown id such as 999 only ties on that key, and the later keys still
        // decide.
        QTest::newRow("undefined key 1 ties too") << QList<int>{1, 999, 0, Autor, 0, -1, 0}
                                                  << QList<int>{3, 5, 4, 1, 2};
        // Within A, Orzeszkowa (4) comes before Sienkiewicz (2); within B, Lem (3) comes before
        // Prus (1).
        QTest::newRow("title then author") << QList<int>{1, Tytul, 0, Autor, 0, -1, 0}
                                           << QList<int>{4, 2, 3, 1, 5};
        QTest::newRow("title descending then author descending") << QList<int>{1, Tytul, 1, Autor, 1, -1, 0}
                                                                 << QList<int>{5, 1, 3, 2, 4};
        QTest::newRow("undefined key 2 lets key 3 decide") << QList<int>{1, Tytul, 0, 999, 0, Autor, 0}
                                                           << QList<int>{4, 2, 3, 1, 5};
        QTest::newRow("author then title descending") << QList<int>{1, Autor, 0, Tytul, 1, -1, 0}
                                                      << QList<int>{5, 3, 4, 1, 2};
        // With the on flag at 0, Sortuj leaves the insertion order untouched even though a key is
        // set.
        QTest::newRow("sorting off") << QList<int>{0, Tytul, 0, -1, 0, -1, 0} << QList<int>{1, 2, 3, 4, 5};
        QTest::newRow("no keys") << QList<int>{1, -1, 0, -1, 0, -1, 0} << QList<int>{1, 2, 3, 4, 5};
    }

    void sortKeys()
    {
        QFETCH(QList<int>, ustawienia);
        QFETCH(QList<int>, kolejnosc);
        DGBaza baza;
        TObiektyQZ &k = *baza.Kolekcja;
        dodaj(k, 1, {{Tytul, "B"}, {Autor, "Prus"}});
        dodaj(k, 2, {{Tytul, "A"}, {Autor, "Sienkiewicz"}});
        dodaj(k, 3, {{Tytul, "B"}, {Autor, "Lem"}});
        dodaj(k, 4, {{Tytul, "A"}, {Autor, "Orzeszkowa"}});
        dodaj(k, 5, {{Tytul, "C"}, {Autor, "Lem"}});
        // The on flag field is narrower than int, so it needs an explicit cast inside the brace
        // list; a plain int there would be a narrowing conversion and would not compile.
        k.Sortowanie = {static_cast<unsigned char>(ustawienia[0]), ustawienia[1], ustawienia[2], ustawienia[3],
                        ustawienia[4], ustawienia[5], ustawienia[6]};
        k.Sortuj();
        QCOMPARE(numery(k), kolejnosc);
        // Every adjacent pair must be in order under PorownajObiekty. This is skipped when sorting
        // is off, because the order is then the insertion order.
        for (qsizetype i = 1; ustawienia[0] && i < k.Obiekty().size(); ++i)
            QVERIFY(PorownajObiekty(k.Obiekty()[i - 1], k.Obiekty()[i]) <= 0);
        // The number index does not depend on the order.
        for (int numer = 1; numer <= 5; ++numer)
            QCOMPARE(k.ZnajdzObiekt(numer)->Numer, numer);
    }

    void sortFollowsTheRecordComparison_data()
    {
        QTest::addColumn<int>("klucz1");
        QTest::addColumn<int>("klucz2");
        QTest::addColumn<int>("klucz3");
        // Bit 0, 1 or 2 set makes key 1, 2 or 3 descending. For example, 5 (binary 101) makes keys
        // 1 and 3 descending, and 6 makes keys 2 and 3 descending.
        QTest::addColumn<int>("malejaco");   // bit i: key i+1 descending
        QTest::addColumn<int>("liczba");
        QTest::newRow("text, money, date") << Autor << Cena << DataZakupu << 0 << 400;
        QTest::newRow("money desc, text, integer desc") << Cena << Tytul << RokWydania << 5 << 400;
        QTest::newRow("date, yes/no desc, text desc") << DataZakupu << Przeczytana << Autor << 6 << 400;
        QTest::newRow("integer, text, money") << RokWydania << Autor << Cena << 0 << 400;
        // Ties of a few thousand records on key 1: later text keys are ranked, not compared pairwise.
        QTest::newRow("yes/no, text, text desc, large ties") << Przeczytana << Autor << Tytul << 4 << 4000;
    }

    void sortFollowsTheRecordComparison()
    {
        QFETCH(int, klucz1);
        QFETCH(int, klucz2);
        QFETCH(int, klucz3);
        QFETCH(int, malejaco);
        QFETCH(int, liczba);
        // "Ćwikła" twice: precomposed and with a combining accent, which collate equal.
        const QStringList autorzy{"Lem", "lem", "Łoziński", "Lozano", "Żeromski", "Zapolska", "Ćwikła",
                                  QStringLiteral("C\u0301wikła"), "Cześć", "", "Ąbc", "abc", "Abc"};
        const QStringList ceny{"", "0", "999", "1000", "-250", "abc", "100000", "2147483647"};
        const QStringList daty{"", "2005", "03-2005", "15-03-2005", "zła", "01-01-1999", "31-12-2004", "1850"};
        const QStringList lata{"", "9", "12", "x", "-3", "2001", "0012"};
        DGBaza baza;
        TObiektyQZ &k = *baza.Kolekcja;
        // A fixed seed makes the drawn records the same on every run, so a failure can be
        // reproduced.
        QRandomGenerator los(20240601);
        for (int numer = 1; numer <= liczba; ++numer) {
            // Titles are drawn from the author list too, giving text ties across both text keys.
            dodaj(k, numer, {{Autor, autorzy[los.bounded(autorzy.size())]},
                             {Tytul, autorzy[los.bounded(autorzy.size())]},
                             {Cena, ceny[los.bounded(ceny.size())]},
                             {DataZakupu, daty[los.bounded(daty.size())]},
                             {RokWydania, lata[los.bounded(lata.size())]},
                             {Przeczytana, los.bounded(2) ? "1" : ""}});
        }
        k.Sortowanie = {1, klucz1, malejaco & 1, klucz2, (malejaco >> 1) & 1, klucz3, (malejaco >> 2) & 1};
        k.Sortuj();
        // The count check and the sorted number list together prove that Sortuj reordered the
        // records without losing or duplicating any.
        QCOMPARE(k.LiczbaObiektow(false), liczba);
        QList<int> wszystkie = numery(k);
        std::sort(wszystkie.begin(), wszystkie.end());
        for (int i = 0; i < liczba; ++i)
            QCOMPARE(wszystkie[i], i + 1);
        for (qsizetype i = 1; i < k.Obiekty().size(); ++i) {
            const TObiektQZ *a = k.Obiekty()[i - 1];
            const TObiektQZ *b = k.Obiekty()[i];
            QVERIFY2(PorownajObiekty(a, b) <= 0, qPrintable(QStringLiteral("records %1 and %2 out of order")
                                                                 .arg(a->Numer).arg(b->Numer)));
            // Records equal on every key keep the order they had.
            if (PorownajObiekty(a, b) == 0)
                QVERIFY(a->Numer < b->Numer);
        }
    }

    // ---- one condition row ----

    void conditionRow_data()
    {
        // op codes as the rows use them: 0 value greater than text, 1 less, 2 equal, 3 greater or
        // equal, 4 less or equal, 5 contains, 6 does not contain, 7 empty, 8 not empty. Any other
        // code holds.
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("op");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("wartosc");
        QTest::addColumn<bool>("spelnia");

        // Text conditions ignore case, including Polish capitals, and order by the same collation
        // as the sort. So "l" is less than "Łąka", and "m" is greater.
        QTest::newRow("text = ignores case") << Tytul << 2 << "pan tadeusz" << "Pan Tadeusz" << true;
        QTest::newRow("text = Polish capitals") << Tytul << 2 << "ŻÓŁW" << "żółw" << true;
        QTest::newRow("text = differs") << Tytul << 2 << "pan" << "Pan Tadeusz" << false;
        QTest::newRow("text > by collation") << Tytul << 0 << "l" << "Łąka" << true;
        QTest::newRow("text < by collation") << Tytul << 1 << "m" << "Łąka" << true;
        QTest::newRow("text >= equal") << Tytul << 3 << "LALKA" << "Lalka" << true;
        QTest::newRow("text <= greater") << Tytul << 4 << "a" << "Lalka" << false;
        QTest::newRow("contains in capitals") << Tytul << 5 << "TADEUSZ" << "Pan Tadeusz" << true;
        QTest::newRow("contains Polish letters") << Tytul << 5 << "ŁĄK" << "Na łąkach" << true;
        QTest::newRow("contains missing") << Tytul << 5 << "xyz" << "Pan Tadeusz" << false;
        // Contains uses the mask language, so ? and [...] work inside it. An unclosed set is no
        // mask, and "[pan" does not match "Pan Tadeusz".
        QTest::newRow("contains with wildcard") << Tytul << 5 << "p?n" << "Pan Tadeusz" << true;
        QTest::newRow("contains with set") << Tytul << 5 << "[!p]an" << "Pan Tadeusz" << false;
        QTest::newRow("contains unclosed set is literal") << Tytul << 5 << "[pan" << "Pan Tadeusz" << false;
        QTest::newRow("not contains") << Tytul << 6 << "TADEUSZ" << "Pan Tadeusz" << false;
        QTest::newRow("not contains missing") << Tytul << 6 << "xyz" << "Pan Tadeusz" << true;
        QTest::newRow("not contains unclosed set") << Tytul << 6 << "[pan" << "Pan Tadeusz" << true;
        QTest::newRow("contains empty text") << Tytul << 5 << "" << "" << true;
        // For a yes/no attribute, condition text "N", "n" or empty means no, and any other text
        // means yes. The stored empty value counts as not empty.
        QTest::newRow("yes/no = N is no") << Przeczytana << 2 << "N" << "" << true;
        QTest::newRow("yes/no = n is no") << Przeczytana << 2 << "n" << "" << true;
        QTest::newRow("yes/no = empty is no") << Przeczytana << 2 << "" << "" << true;
        QTest::newRow("yes/no = N against yes") << Przeczytana << 2 << "N" << "1" << false;
        QTest::newRow("yes/no = T is yes") << Przeczytana << 2 << "T" << "1" << true;
        QTest::newRow("yes/no = any text is yes") << Przeczytana << 2 << "nie" << "1" << true;
        QTest::newRow("yes/no contains t") << Przeczytana << 5 << "t" << "1" << true;
        QTest::newRow("yes/no empty is not blank") << Przeczytana << 7 << "" << "" << false;
        // A partial date in the condition means its first day. So "after 2005" needs a date past 1
        // January 2005, and that day itself fails.
        QTest::newRow("date after 2005: 2 January") << DataZakupu << 0 << "2005" << "02-01-2005" << true;
        QTest::newRow("date after 2005: 1 January") << DataZakupu << 0 << "2005" << "01-01-2005" << false;
        QTest::newRow("date after 2005: 2004") << DataZakupu << 0 << "2005" << "31-12-2004" << false;
        QTest::newRow("date after March") << DataZakupu << 0 << "03-2005" << "02-03-2005" << true;
        QTest::newRow("date = partial") << DataZakupu << 2 << "03-2005" << "01-03-2005" << true;
        // An unreadable condition date sorts before every readable date, so a real date is always
        // greater than it.
        QTest::newRow("date < unreadable text") << DataZakupu << 1 << "kiedyś" << "01-01-1900" << false;
        QTest::newRow("date > unreadable text") << DataZakupu << 0 << "kiedyś" << "01-01-1900" << true;
        // Condition text with a comma and up to two decimals is scaled to the stored integer:
        // 10,50 and 10,5 both equal a stored 1050, while 10,505 does not.
        QTest::newRow("money = 10,50") << Cena << 2 << "10,50" << "1050" << true;
        QTest::newRow("money > 10,50") << Cena << 0 << "10,50" << "1051" << true;
        QTest::newRow("money < 10,5") << Cena << 1 << "10,5" << "1049" << true;
        QTest::newRow("money = 10,505 is not 10,50") << Cena << 2 << "10,505" << "1050" << false;
        // Text that is not a number, such as "1 000,00", "10.50" or "dużo", counts as 0 on either
        // side. It therefore equals an empty or "0" value.
        QTest::newRow("money = grouped thousands is no number") << Cena << 2 << "1 000,00" << "" << true;
        QTest::newRow("money = point is no number") << Cena << 2 << "10.50" << "0" << true;
        QTest::newRow("money condition not a number") << Cena << 2 << "dużo" << "" << true;
        QTest::newRow("money value not a number") << Cena << 2 << "0" << "dużo" << true;
        QTest::newRow("money empty text is 0") << Cena << 4 << "" << "-1" << true;
        QTest::newRow("money empty is not blank") << Cena << 7 << "" << "" << false;
        // Contains on money matches the shown form: stored 1050 contains "10,50".
        QTest::newRow("money contains shown text") << Cena << 5 << "10,50" << "1050" << true;
        QTest::newRow("integer > 9") << RokWydania << 0 << "9" << "12" << true;
        QTest::newRow("integer not a number is 0") << RokWydania << 2 << "abc" << "0" << true;
        QTest::newRow("empty text") << Autor << 7 << "x" << "" << true;
        QTest::newRow("empty not met") << Autor << 7 << "" << "Lem" << false;
        QTest::newRow("not empty") << Autor << 8 << "" << "Lem" << true;
        QTest::newRow("not empty not met") << Autor << 8 << "" << "" << false;
        QTest::newRow("unknown operator holds") << Autor << 9 << "x" << "Lem" << true;
        QTest::newRow("negative operator holds") << Autor << -1 << "x" << "Lem" << true;
        // An unknown attribute reads as empty, so it is equal to anything and satisfies empty.
        QTest::newRow("undefined attribute compares equal") << 999 << 2 << "x" << "" << true;
        QTest::newRow("undefined attribute is empty") << 999 << 7 << "" << "" << true;
    }

    void conditionRow()
    {
        QFETCH(int, id);
        QFETCH(int, op);
        QFETCH(QString, tekst);
        QFETCH(QString, wartosc);
        QFETCH(bool, spelnia);
        DGBaza baza;
        TObiektQZ *o = dodaj(*baza.Kolekcja, 1, {{id, wartosc}});
        DGFiltr filtr;
        // The row goes in slot 1 so that the later check can put ignored rows in slots 0 and 3
        // around it.
        filtr.Warunki[1] = {id, op, tekst};
        QCOMPARE(SpelniaFiltr(*o, filtr), spelnia);
        // The same row between ignored rows.
        filtr.Warunki[0] = {-1, OperatorFiltru::Puste, QString()};
        filtr.Warunki[3] = {-1, OperatorFiltru::Niepuste, QString()};
        QCOMPARE(SpelniaFiltr(*o, filtr), spelnia);
    }

    void compareWithText()
    {
        DGBaza baza;
        TObiektQZ *o = dodaj(*baza.Kolekcja, 1, {{Tytul, "Łąka"}, {Cena, "1050"}, {DataZakupu, "15-03-2005"}});
        // PorownajZTekstem reads the text by the attribute's kind: case-insensitive collation for
        // text, comma decimals for money, a partial date as its first day, and 0 for an unknown
        // attribute.
        QVERIFY(o->PorownajZTekstem(Tytul, QStringLiteral("ŁĄKA")) == 0);
        QVERIFY(o->PorownajZTekstem(Tytul, QStringLiteral("lato")) > 0);
        QVERIFY(o->PorownajZTekstem(Cena, QStringLiteral("10,5")) == 0);
        QVERIFY(o->PorownajZTekstem(Cena, QStringLiteral("11")) < 0);
        QVERIFY(o->PorownajZTekstem(DataZakupu, QStringLiteral("03-2005")) > 0);
        QCOMPARE(o->PorownajZTekstem(999, QStringLiteral("x")), 0);
    }

    void rowsCombineWithAnd()
    {
        DGBaza baza;
        TObiektQZ *o = dodaj(*baza.Kolekcja, 1, {{Tytul, "Lalka"}, {Autor, "Prus"}});
        DGFiltr filtr;
        filtr.Warunki[0] = {Tytul, OperatorFiltru::Zawiera, QStringLiteral("lal")};
        filtr.Warunki[2] = {Autor, OperatorFiltru::Rowny, QStringLiteral("prus")};
        QVERIFY(SpelniaFiltr(*o, filtr));
        // Every used row must hold. Autor is not empty, so this extra row makes the whole filter
        // fail.
        filtr.Warunki[3] = {Autor, OperatorFiltru::Puste, QString()};
        QVERIFY(!SpelniaFiltr(*o, filtr));
        // Aktywny is the main window's business.
        filtr.Warunki[3].Atrybut = -1;
        filtr.Aktywny = 0;
        QVERIFY(SpelniaFiltr(*o, filtr));
    }

    // ---- status conditions ----

    void statusConditions_data()
    {
        QTest::addColumn<int>("ktory");   // 0 photos, 1 documents, 2 lent, 3 borrowed, 4 sold
        // tryb 0 ignores the status, 1 shows only records that have it, and 2 shows only records
        // that lack it.
        QTest::addColumn<int>("tryb");
        QTest::addColumn<QList<int>>("widoczne");

        // 1: nothing; 2: photo, lent by date; 3: document, borrowed from a person; 4: sold by price;
        // 5: lent to a person, borrowed on a date, sold at a place; 6: sold on a date.
        QTest::newRow("photos yes") << 0 << 1 << QList<int>{2};
        QTest::newRow("photos no") << 0 << 2 << QList<int>{1, 3, 4, 5, 6};
        QTest::newRow("documents yes") << 1 << 1 << QList<int>{3};
        QTest::newRow("documents no") << 1 << 2 << QList<int>{1, 2, 4, 5, 6};
        QTest::newRow("lent yes") << 2 << 1 << QList<int>{2, 5};
        QTest::newRow("lent no") << 2 << 2 << QList<int>{1, 3, 4, 6};
        QTest::newRow("borrowed yes") << 3 << 1 << QList<int>{3, 5};
        QTest::newRow("borrowed no") << 3 << 2 << QList<int>{1, 2, 4, 6};
        QTest::newRow("sold yes") << 4 << 1 << QList<int>{4, 5, 6};
        // Not sold needs all of attributes 200 to 202 empty. Records 4, 5 and 6 each set a
        // different one of them.
        QTest::newRow("not sold needs 200-202 empty") << 4 << 2 << QList<int>{1, 2, 3};
        QTest::newRow("any") << 4 << 0 << QList<int>{1, 2, 3, 4, 5, 6};
    }

    void statusConditions()
    {
        QFETCH(int, ktory);
        QFETCH(int, tryb);
        QFETCH(QList<int>, widoczne);
        DGBaza baza;
        TObiektyQZ &k = *baza.Kolekcja;
        dodajStany(k);
        // Every record starts hidden, so the expected list proves that ZastosujFiltr recomputes
        // visibility for all records rather than only narrowing the visible ones.
        ukryj(k, {1, 2, 3, 4, 5, 6});
        // Pointers to the five status fields in the order of ktory, so one data column can select
        // which field to set.
        int *pola[] = {&k.Filtr.Zdjecia, &k.Filtr.Dokumenty, &k.Filtr.WypozyczoneKomus, &k.Filtr.PozyczoneOdKogos,
                       &k.Filtr.Sprzedane};
        *pola[ktory] = tryb;
        k.ZastosujFiltr();
        QCOMPARE(::widoczne(k), widoczne);
    }

    void statusAndRowsTogether()
    {
        DGBaza baza;
        TObiektyQZ &k = *baza.Kolekcja;
        dodajStany(k);
        k.Filtr.Sprzedane = TrybStanu::Tak;
        // Sold gives 4, 5 and 6, and only record 4 has a sale price. The status and the row
        // combine as AND, leaving just 4.
        k.Filtr.Warunki[0] = {SprzedazCena, OperatorFiltru::Niepuste, QString()};
        k.ZastosujFiltr();
        QCOMPARE(widoczne(k), QList<int>{4});
        // An empty filter shows everything again.
        k.Filtr.Wyczysc();
        k.ZastosujFiltr();
        QCOMPARE(widoczne(k), (QList<int>{1, 2, 3, 4, 5, 6}));
    }

    // ---- the mask language ----

    void maskLanguage_data()
    {
        // Each row checks that Maska reports its validity, and that Pasuje matches the whole text,
        // case-sensitively.
        QTest::addColumn<QString>("maska");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<bool>("pasuje");
        QTest::addColumn<bool>("poprawna");

        QTest::newRow("literal") << "lalka" << "lalka" << true << true;
        QTest::newRow("literal is whole") << "lalka" << "lalka 2" << false << true;
        QTest::newRow("literal is exact") << "lalka" << "Lalka" << false << true;
        QTest::newRow("star alone") << "*" << "" << true << true;
        QTest::newRow("star any run") << "l*a" << "lalka" << true << true;
        QTest::newRow("star none") << "la*lka" << "lalka" << true << true;
        // * matches any run of characters, slashes included, and may match nothing. A matcher that
        // tried only the first place for a run would fail "*aab" on "aaab".
        QTest::newRow("star across slash") << "a*c" << "a/b\\c" << true << true;
        QTest::newRow("stars around") << "*ał*" << "Na łące biały" << true << true;
        // A prefix and suffix fixed around a star cannot share characters, so "ab*ba" needs at
        // least four characters.
        QTest::newRow("prefix and suffix may not overlap") << "ab*ba" << "aba" << false << true;
        QTest::newRow("middle runs in order") << "*b*a*" << "ab" << false << true;
        QTest::newRow("backtracking needed") << "*aab" << "aaab" << true << true;
        QTest::newRow("question one char") << "l?lka" << "lalka" << true << true;
        QTest::newRow("question not none") << "lal?ka" << "lalka" << false << true;
        QTest::newRow("question Polish letter") << "?ód?" << "łódź" << true << true;
        QTest::newRow("set") << "[bc]at" << "cat" << true << true;
        QTest::newRow("set miss") << "[bc]at" << "rat" << false << true;
        QTest::newRow("range") << "x[a-f]" << "xd" << true << true;
        QTest::newRow("range miss") << "x[a-f]" << "xg" << false << true;
        QTest::newRow("ranges and chars") << "[a-c0-9z]" << "7" << true << true;
        QTest::newRow("negated set") << "[!a-c]x" << "dx" << true << true;
        QTest::newRow("negated set miss") << "[!a-c]x" << "bx" << false << true;
        QTest::newRow("negated set needs a char") << "a[!b]" << "a" << false << true;
        // Inside [...], *, ? and [ are plain characters, and a ] outside a set is plain too.
        QTest::newRow("star and question in a set are plain") << "[*?]" << "?" << true << true;
        QTest::newRow("bracket in a set") << "[[]x" << "[x" << true << true;
        QTest::newRow("closing bracket alone is plain") << "a]" << "a]" << true << true;
        QTest::newRow("set after star") << "*[0-9]" << "tom 3" << true << true;
        QTest::newRow("empty mask") << "" << "" << true << true;
        QTest::newRow("empty mask, text") << "" << "a" << false << true;
        // An invalid mask (an unclosed, empty or negated empty set, or a range missing an end) is
        // not an error. It matches only its own text, literally.
        QTest::newRow("unclosed set is literal") << "*[ab*" << "x[abx" << false << false;
        QTest::newRow("unclosed set equals itself") << "*[ab*" << "*[ab*" << true << false;
        QTest::newRow("empty set") << "[]" << "[]" << true << false;
        QTest::newRow("negated empty set") << "[!]" << "x" << false << false;
        QTest::newRow("range without start") << "[-a]" << "-" << false << false;
        QTest::newRow("range without end") << "[a-]" << "a" << false << false;
    }

    void maskLanguage()
    {
        QFETCH(QString, maska);
        QFETCH(QString, tekst);
        QFETCH(bool, pasuje);
        QFETCH(bool, poprawna);
        const Maska m(maska);
        QCOMPARE(m.Poprawna(), poprawna);
        QCOMPARE(m.Pasuje(tekst), pasuje);
    }

    // ---- mask search ----

    void maskSearchNarrowsVisibleRecords()
    {
        DGBaza baza;
        TObiektyQZ &k = *baza.Kolekcja;
        dodaj(k, 1, {{Tytul, "Pan Tadeusz"}, {Autor, "Mickiewicz"}});
        dodaj(k, 2, {{Tytul, "Lalka"}, {Autor, "Prus"}});
        dodaj(k, 3, {{Tytul, "Pan Wołodyjowski"}, {Autor, "Sienkiewicz"}});
        dodaj(k, 4, {{Tytul, "Faraon"}, {Autor, "Prus"}});

        // The third argument resets visibility first. The search ignores case, so "*PAN*" finds
        // both titles starting with "Pan".
        k.SzukajWedlugMaski(Tytul, QStringLiteral("*PAN*"), true, false);
        QCOMPARE(widoczne(k), (QList<int>{1, 3}));
        // Without reset only the visible records are looked at: an AND of searches.
        k.SzukajWedlugMaski(Autor, QStringLiteral("*wicz*"), false, false);
        QCOMPARE(widoczne(k), (QList<int>{1, 3}));
        k.SzukajWedlugMaski(Autor, QStringLiteral("*sien*"), false, false);
        QCOMPARE(widoczne(k), QList<int>{3});
        // A hidden record that would match stays hidden.
        k.SzukajWedlugMaski(Autor, QStringLiteral("*"), false, false);
        QCOMPARE(widoczne(k), QList<int>{3});
        // Reset looks at every record again.
        k.SzukajWedlugMaski(Autor, QStringLiteral("prus"), true, false);
        QCOMPARE(widoczne(k), (QList<int>{2, 4}));
        // The clear command: attribute -1, empty mask, reset.
        k.SzukajWedlugMaski(-1, QString(), true, false);
        QCOMPARE(widoczne(k), (QList<int>{1, 2, 3, 4}));
    }

    void maskSearchMultipleValues_data()
    {
        QTest::addColumn<QString>("wartosc");
        QTest::addColumn<QString>("maska");
        QTest::addColumn<bool>("wieleWartosci");
        QTest::addColumn<bool>("widoczny");

        // With the last flag set, the value is split at ";" with or without a following space, and
        // the mask must match a whole entry from its start. Without the flag the whole value is
        // matched.
        QTest::newRow("first entry") << "Powieść; Fantastyka" << "powieść*" << false << true;
        QTest::newRow("second entry, single value") << "Powieść; Fantastyka" << "Fant*" << false << false;
        QTest::newRow("second entry after '; '") << "Powieść; Fantastyka" << "Fant*" << true << true;
        QTest::newRow("second entry after ';'") << "Powieść;Fantastyka" << "fant*" << true << true;
        QTest::newRow("third entry") << "A; B; Ćwiczenia" << "ćwicz*" << true << true;
        QTest::newRow("inside an entry is no match") << "Powieść; Fantastyka" << "tastyka*" << true << false;
        QTest::newRow("whole value without star") << "Powieść; Fantastyka" << "fantastyka" << true << true;
        // An invalid mask is not tried against the single entries. "[fan" matches nothing here,
        // even though "[Fan" is an entry.
        QTest::newRow("invalid mask matches nothing else") << "Powieść; [Fan" << "[fan" << true << false;
    }

    void maskSearchMultipleValues()
    {
        QFETCH(QString, wartosc);
        QFETCH(QString, maska);
        QFETCH(bool, wieleWartosci);
        QFETCH(bool, widoczny);
        DGBaza baza;
        TObiektyQZ &k = *baza.Kolekcja;
        dodaj(k, 1, {{Kategoria, wartosc}});
        k.SzukajWedlugMaski(Kategoria, maska, true, wieleWartosci);
        QCOMPARE(k.ZnajdzObiekt(1)->Widoczny() != 0, widoczny);
    }

    void invalidSearchMaskSetsEveryFlag()
    {
        DGBaza baza;
        TObiektyQZ &k = *baza.Kolekcja;
        dodaj(k, 1, {{Tytul, "[abc"}});
        dodaj(k, 2, {{Tytul, "*[AB*"}});
        dodaj(k, 3, {{Tytul, "x[ab"}});
        // The reset makes the search look at every record despite this hiding. It finds only 2,
        // whose title equals the invalid mask "*[ab*" as literal text, ignoring case.
        ukryj(k, {1, 2, 3});
        k.SzukajWedlugMaski(Tytul, QStringLiteral("*[ab*"), true, true);
        QCOMPARE(widoczne(k), QList<int>{2});
        // The not-contains condition with the unclosed set behaves the same way. Record 2's title
        // is the literal "*[ab*" form, so it counts as containing and is hidden, while 1 and 3
        // stay visible.
        k.Filtr.Warunki[0] = {Tytul, OperatorFiltru::NieZawiera, QStringLiteral("[ab")};
        k.ZastosujFiltr();
        QCOMPARE(widoczne(k), (QList<int>{1, 3}));
    }

    // ---- quick filters ----

    void quickFilters_data()
    {
        QTest::addColumn<int>("kod");
        QTest::addColumn<QList<int>>("widoczne");
        // See dodajStany; 7 is read and on hand with a "0" as yes, 8 is on hand only.
        QTest::newRow("1 lent") << 1 << QList<int>{2, 5};
        QTest::newRow("2 borrowed") << 2 << QList<int>{3, 5};
        QTest::newRow("3 sold") << 3 << QList<int>{4, 5, 6};
        // On hand and read are yes/no attributes, so the "0" on record 7 counts as yes. Record 8
        // has on hand but is not read.
        QTest::newRow("4 on hand") << 4 << QList<int>{7, 8};
        QTest::newRow("5 with photos") << 5 << QList<int>{2};
        QTest::newRow("6 with documents") << 6 << QList<int>{3};
        QTest::newRow("7 read") << 7 << QList<int>{7};
        QTest::newRow("8 not read") << 8 << QList<int>{1, 2, 3, 4, 5, 6, 8};
        QTest::newRow("9 not on hand") << 9 << QList<int>{1, 2, 3, 4, 5, 6};
        QTest::newRow("10 not sold") << 10 << QList<int>{1, 2, 3, 7, 8};
        // Codes outside 1 to 10 do not filter: every record is shown, including those hidden
        // first.
        QTest::newRow("0 shows all") << 0 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8};
        QTest::newRow("11 shows all") << 11 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8};
        QTest::newRow("-1 shows all") << -1 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8};
    }

    void quickFilters()
    {
        QFETCH(int, kod);
        QFETCH(QList<int>, widoczne);
        DGBaza baza;
        TObiektyQZ &k = *baza.Kolekcja;
        dodajStany(k);
        dodaj(k, 7, {{Przeczytana, "0"}, {NaStanie, "0"}});
        dodaj(k, 8, {{NaStanie, "1"}});
        // Hiding a mixed set first shows that a quick filter sets every record's visibility
        // itself.
        ukryj(k, {1, 3, 5, 7});
        k.ZastosujSzybkiFiltr(kod);
        QCOMPARE(::widoczne(k), widoczne);
    }

    // ---- sort keys in the registry ----

    void sortKeysRoundTrip()
    {
        DGBaza zapisujaca;
        // The on flag 0 is written too, but reading back gives 1. The stored values are only the
        // three keys and three descending flags.
        zapisujaca.Kolekcja->Sortowanie = {0, Autor, 1, Tytul, 0, Cena, 1};
        zapisujaca.Kolekcja->ZapiszSortowanie();

        DGBaza czytajaca;
        TObiektyQZ &k = *czytajaca.Kolekcja;
        k.WczytajSortowanie();
        QCOMPARE(k.Sortowanie.Wlaczone, 1);   // not stored
        QCOMPARE(k.Sortowanie.Klucz1, Autor);
        QCOMPARE(k.Sortowanie.Malejaco1, 1);
        QCOMPARE(k.Sortowanie.Klucz2, Tytul);
        QCOMPARE(k.Sortowanie.Malejaco2, 0);
        QCOMPARE(k.Sortowanie.Klucz3, Cena);
        QCOMPARE(k.Sortowanie.Malejaco3, 1);

        Registry rejestr;
        QVERIFY(rejestr.openKey(kluczSortowania, false));
        // Exactly six values are stored: Kol1, Kol2, Kol3 for the keys and Kol1K, Kol2K, Kol3K for
        // their descending flags. -100 marks a value that is absent.
        QCOMPARE(rejestr.valueNames().size(), 6);
        QCOMPARE(rejestr.readInteger(QStringLiteral("Kol1")).value_or(-100), Autor);
        QCOMPARE(rejestr.readInteger(QStringLiteral("Kol3K")).value_or(-100), 1);
        QCOMPARE(rejestr.readInteger(QStringLiteral("Kol2K")).value_or(-100), 0);
    }

    void sortKeysReadingStopsAtTheFirstMissingValue_data()
    {
        QTest::addColumn<QStringList>("zapisane");   // values present, each set to 7
        QTest::addColumn<QList<int>>("oczekiwane");  // Klucz1, Klucz2, Klucz3, Malejaco1, Malejaco2, Malejaco3
        // The defaults: no keys (-1) and ascending (0).
        const QList<int> stare{-1, -1, -1, 0, 0, 0};
        QTest::newRow("empty key") << QStringList{} << stare;
        QTest::newRow("no Kol1") << QStringList{"Kol2", "Kol3", "Kol1K", "Kol2K", "Kol3K"} << stare;
        QTest::newRow("Kol1 only") << QStringList{"Kol1"} << QList<int>{7, -1, -1, 0, 0, 0};
        // Values are read in the order Kol1, Kol2, Kol3, Kol1K, Kol2K, Kol3K, and reading stops at
        // the first missing one. Here Kol3 and Kol1K are present but never read, while Kol1 keeps
        // its 7.
        QTest::newRow("Kol2 missing") << QStringList{"Kol1", "Kol3", "Kol1K"} << QList<int>{7, -1, -1, 0, 0, 0};
        QTest::newRow("flags missing") << QStringList{"Kol1", "Kol2", "Kol3"} << QList<int>{7, 7, 7, 0, 0, 0};
        QTest::newRow("Kol3K missing") << QStringList{"Kol1", "Kol2", "Kol3", "Kol1K", "Kol2K"}
                                       << QList<int>{7, 7, 7, 7, 7, 0};
    }

    void sortKeysReadingStopsAtTheFirstMissingValue()
    {
        QFETCH(QStringList, zapisane);
        QFETCH(QList<int>, oczekiwane);
        {
            Registry rejestr;
            QVERIFY(rejestr.openKey(kluczSortowania, true));
            for (const QString &nazwa : zapisane)
                QVERIFY(rejestr.writeInteger(nazwa, 7));
        }
        DGBaza baza;
        UstawieniaSortowania &s = baza.Kolekcja->Sortowanie;
        baza.Kolekcja->WczytajSortowanie();
        QCOMPARE((QList<int>{s.Klucz1, s.Klucz2, s.Klucz3, s.Malejaco1, s.Malejaco2, s.Malejaco3}), oczekiwane);
    }

    void sortKeysReadingStopsAtAString()
    {
        {
            Registry rejestr;
            QVERIFY(rejestr.openKey(kluczSortowania, true));
            QVERIFY(rejestr.writeInteger(QStringLiteral("Kol1"), Autor));
            QVERIFY(rejestr.writeString(QStringLiteral("Kol2"), QStringLiteral("2")));
            QVERIFY(rejestr.writeInteger(QStringLiteral("Kol3"), Cena));
        }
        UstawieniaSortowania s;
        Registry rejestr;
        // A value stored as a string stops reading there and makes WczytajZRejestru return false.
        // What was read before it stays, and the later keys keep -1.
        QVERIFY(!s.WczytajZRejestru(rejestr, kluczSortowania));
        QCOMPARE(s.Klucz1, Autor);
        QCOMPARE(s.Klucz2, -1);
        QCOMPARE(s.Klucz3, -1);
    }

    void readingTheSortKeysCreatesTheKey()
    {
        DGBaza baza;
        // Reading with nothing stored creates the sort key, but it stays empty.
        baza.Kolekcja->WczytajSortowanie();
        Registry rejestr;
        QVERIFY(rejestr.keyExists(kluczSortowania));
        QVERIFY(rejestr.openKey(kluczSortowania, false));
        QVERIFY(rejestr.valueNames().isEmpty());
    }

    void unwritableRegistryIsSilent()
    {
        // The registry file's folder is a plain file: nothing can be written.
        QTemporaryDir dir;
        QFile zawada(dir.filePath(QStringLiteral("plik")));
        QVERIFY(zawada.open(QIODevice::WriteOnly));
        zawada.close();
        // Its folder is the plain file just made, so the registry file cannot be created. Saving
        // reports false, and reading reports false and leaves the defaults.
        Registry rejestr(dir.filePath(QStringLiteral("plik/registry.ini")));
        UstawieniaSortowania s;
        s.Klucz1 = Autor;
        QVERIFY(!s.ZapiszDoRejestru(rejestr, kluczSortowania));
        UstawieniaSortowania odczytane;
        Registry drugi(dir.filePath(QStringLiteral("plik/registry.ini")));
        QVERIFY(!odczytane.WczytajZRejestru(drugi, kluczSortowania));
        QCOMPARE(odczytane.Klucz1, -1);
    }

private:
    // 1: nothing; 2: photo, lent by date; 3: document, borrowed from a person; 4: sold by price;
    // 5: lent to a person, borrowed on a date, sold at a place; 6: sold on a date.
    static void dodajStany(TObiektyQZ &k)
    {
        // Attributes 22, 24 and 25 give the lent and borrowed states named above, and 200 to 202
        // give sold. Photos and documents are list fields on the record, not attributes.
        dodaj(k, 1);
        TObiektQZ *o2 = dodaj(k, 2, {{22, "01-02-2020"}});
        o2->Zdjecia = {{QStringLiteral("okładka"), QStringLiteral("/z/a.jpg"), QString()}};
        TObiektQZ *o3 = dodaj(k, 3, {{24, "Jan"}});
        o3->Dokumenty = {{QStringLiteral("recenzja"), QStringLiteral("http://127.0.0.1/r"), QString()}};
        dodaj(k, 4, {{SprzedazCena, "15"}});
        dodaj(k, 5, {{WypOsoba, "Ala"}, {25, "2019"}, {201, "Allegro"}});
        dodaj(k, 6, {{200, "03-2021"}});
    }
};

SHELVIO_TEST_MAIN_CORE(FilterSortTest)
#include "filter_sort_test.moc"
