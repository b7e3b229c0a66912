/*
 * Checks that every value of a record reads back exactly as it was set, both by position and by
 * attribute ID. The changes cover emptying, growing and shrinking in place, texts past 65,535
 * UTF-16 units, and schemas longer than the catalogue's 53 attributes. changesReadBack_data builds
 * named lists of changes, and changesReadBack applies each list to a fresh record. The record is
 * checked with porownaj after the changes, after Upakuj, after writes outside the schema, against
 * a record loaded from joined texts and end offsets, and against a clone.
 * fileReaderBuildsTheSameRecords saves records to a data file in a temporary folder and compares
 * what a second database reads back.
 */
#include "core/Bazaunit.h"
#include "platform/Clock.h"
#include "storage/DMModule.h"
#include "support/TestMain.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <random>
#include <vector>

namespace {

// One change of a value; an empty text empties it.
struct Zmiana {
    // Position in the schema, counted from 0; every row keeps it between 0 and the schema length
    // minus one.
    int pozycja;
    QString tekst;
};
using Zmiany = QList<Zmiana>;

// The attribute count of the catalogue DGBaza builds; changesReadBack checks this before it
// extends the schema.
constexpr int liczbaPozycji = 53;
// A schema longer than one word of the bitmap, made by repeating the catalogue's attributes.
constexpr int dlugiSchemat = 150;

// A text of dlugosc copies of a single UTF-16 unit, used to reach exact lengths such as 65,535 or
// 70,000 units.
QString dlugi(qsizetype dlugosc, char16_t znak = u'a')
{
    return QString(dlugosc, QChar(znak));
}

QString tekstPozycji(int pozycja)
{
    // The number makes each position's text different, and the Polish letters make it non-ASCII;
    // position 7 gives "wartość 7 ąę".
    return QStringLiteral("wartość %1 ąę").arg(pozycja);
}

// One change per position, in ascending order; pozycji lets the long-schema rows set all 150
// positions.
Zmiany kazdaPozycja(int pozycji = liczbaPozycji)
{
    Zmiany z;
    for (int p = 0; p < pozycji; ++p)
        z.append({p, tekstPozycji(p)});
    return z;
}

// Changes of random positions to texts of 0 to 40 units, from a fixed seed.
Zmiany losowe(int ile, quint32 ziarno, int pozycji = liczbaPozycji)
{
    // A seeded std::mt19937 gives the same sequence on every run, so a failing row repeats with
    // the same changes.
    std::mt19937 los(ziarno);
    Zmiany z;
    for (int i = 0; i < ile; ++i) {
        const int pozycja = int(los() % quint32(pozycji));
        const int dlugosc = int(los() % 41);
        // Lengths divisible by 5 (9 of the 41 values 0 to 40) give an empty text, so about a fifth
        // of the changes empty a value. Other lengths give the change's index, a dash and that
        // many copies of ż; i = 3 with length 2 gives "3-żż".
        z.append({pozycja, dlugosc % 5 == 0 ? QString() : QStringLiteral("%1-").arg(i) + dlugi(dlugosc, u'ż')});
    }
    return z;
}

// Every value, and a value's reading by attribute ID, against the values it should hold.
void porownaj(const TObiektQZ &o, const std::vector<QString> &oczekiwane)
{
    // The expected vector is as long as the schema, so the record's value count must equal it.
    const int pozycji = int(oczekiwane.size());
    QCOMPARE(o.LiczbaWartosci(), pozycji);
    for (int p = 0; p < pozycji; ++p) {
        QCOMPARE(o.WartoscNaPozycji(p).toString(), oczekiwane[size_t(p)]);
        const TDaneAtr dane = o.PobierzDane(p);
        QCOMPARE(dane.Wartosc, oczekiwane[size_t(p)]);
        // Reading by ID is checked only where the ID resolves back to this position. Attributes
        // copied to lengthen the schema share an ID with an earlier attribute, so their ID may
        // lead to another position.
        if (o.Wlasciciel->PozycjaAtrybutu(dane.Id) == p)
            QCOMPARE(o.Wartosc(dane.Id).toString(), oczekiwane[size_t(p)]);
    }
    // Before the start, one past the end and far past it must all read as empty.
    for (int poza : {-1, pozycji, 1 << 20})
        QVERIFY(o.WartoscNaPozycji(poza).isEmpty());
}

}

// Registers Zmiany with Qt's metatype system so it can be a QTest data column and be read back
// with QFETCH.
Q_DECLARE_METATYPE(Zmiany)

// The record's table of values: every value reads back as set, whatever the order and size of the changes,
// and a record built from the joined values (the file reader's way) is the record built by changes.
class RecordValuesTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_katalog;

private slots:
    void changesReadBack_data()
    {
        QTest::addColumn<Zmiany>("zmiany");
        QTest::addColumn<int>("pozycji");

        // Adds one row; the schema length defaults to the catalogue's 53 attributes.
        const auto wiersz = [](const char *nazwa, const Zmiany &zmiany, int pozycji = liczbaPozycji) {
            QTest::newRow(nazwa) << zmiany << pozycji;
        };
        const int ostatnia = liczbaPozycji - 1;
        wiersz("every position empty", {});
        wiersz("every position set", kazdaPozycja());
        wiersz("first and last positions", {{ostatnia, QStringLiteral("ostatnia")}, {0, QStringLiteral("pierwsza")}});
        wiersz("only the last position", {{ostatnia, QStringLiteral("z")}});
        Zmiany oprozniona = kazdaPozycja();
        // After every position is set, empties a middle position, the first and the last.
        oprozniona << Zmiana{10, QString()} << Zmiana{0, QString()} << Zmiana{ostatnia, QString()};
        wiersz("values emptied", oprozniona);
        oprozniona << Zmiana{10, QStringLiteral("znowu")} << Zmiana{0, QStringLiteral("a")}
                   << Zmiana{ostatnia, QStringLiteral("b")};
        wiersz("values emptied and set again", oprozniona);
        Zmiany wszystkieOproznione = kazdaPozycja();
        // Empties from the last position back to the first, the reverse of the order in which the
        // values were set.
        for (int p = ostatnia; p >= 0; --p)
            wszystkieOproznione << Zmiana{p, QString()};
        wiersz("every value set, then every value emptied", wszystkieOproznione);
        // Position 5 goes from 8 units to 1 and then to 10 while its neighbour 6 is set, emptied
        // and set again, so a resized value must leave the next one intact.
        wiersz("a value grown and shrunk in place",
               {{5, QStringLiteral("abcdefgh")}, {6, QStringLiteral("x")}, {5, QStringLiteral("a")},
                {5, QStringLiteral("abcdefghij")}, {6, QString()}, {6, QStringLiteral("y")}});
        // The emoji is a surrogate pair, so this row has more UTF-16 units than characters.
        wiersz("letters beyond the basic plane", {{3, QStringLiteral("😀 ąćęłńóśźż")}, {4, QStringLiteral("€")}});

        // The joined text passes 65,535 units and comes back under them.
        wiersz("text of exactly 65,535 units", {{0, dlugi(65534)}, {ostatnia, QStringLiteral("b")}});
        // 65,535 units of "a" plus "b" at the last position join to 65,536 units; the row above
        // joins to 65,534 + 1 = 65,535.
        wiersz("text of 65,536 units", {{0, dlugi(65535)}, {ostatnia, QStringLiteral("b")}});
        // Position 30 goes from 40,000 units to 70,000 and then to 6, with other positions changed
        // between, so the texts on both sides of it must survive each resize.
        wiersz("a value grown past 65,535 units and shrunk back",
               {{1, QStringLiteral("przed")}, {30, dlugi(40000)}, {40, QStringLiteral("po")}, {30, dlugi(70000, u'ł')},
                {2, QStringLiteral("dalej")}, {45, dlugi(100)}, {30, QStringLiteral("krótko")},
                {3, QStringLiteral("jeszcze")}});
        wiersz("a long value emptied",
               {{0, QStringLiteral("a")}, {ostatnia, dlugi(70000)}, {20, QStringLiteral("c")}, {ostatnia, QString()}});
        wiersz("two long values", {{7, dlugi(60000)}, {8, dlugi(60000, u'b')}, {9, QStringLiteral("c")}});
        // 2,000 changes over 53 positions revisit each position many times; because the list has
        // more than 100 entries, only every 97th change is checked along the way.
        wiersz("many random changes", losowe(2000, 7));
        Zmiany duzeLosowe = losowe(300, 11);
        // A 66,000-unit value is inserted at index 150 of the 300 random changes, so changes
        // before and after it act around a long text.
        duzeLosowe.insert(150, {17, dlugi(66000)});
        wiersz("random changes around a long value", duzeLosowe);

        // More attributes than one word of the bitmap holds.
        wiersz("long schema, every position set", kazdaPozycja(dlugiSchemat), dlugiSchemat);
        // Positions on either side of 64 and 128, plus the last. Position 64 is set and then
        // emptied, so clearing a position on a word's edge is covered.
        wiersz("long schema, positions around the words' edges",
               {{63, QStringLiteral("63")}, {64, QStringLiteral("64")}, {127, QStringLiteral("127")},
                {128, QStringLiteral("128")}, {dlugiSchemat - 1, QStringLiteral("ostatnia")}, {64, QString()},
                {0, QStringLiteral("0")}},
               dlugiSchemat);
        Zmiany dlugieLosowe = losowe(1000, 5, dlugiSchemat);
        dlugieLosowe.insert(500, {100, dlugi(70000)});
        wiersz("long schema, random changes around a long value", dlugieLosowe, dlugiSchemat);
    }

    void changesReadBack()
    {
        QFETCH(Zmiany, zmiany);
        QFETCH(int, pozycji);
        DGBaza baza;
        TObiektyQZ &k = *baza.Kolekcja;
        QCOMPARE(k.LiczbaAtrybutow(), liczbaPozycji);
        // Lengthens the schema by cycling through the catalogue's attributes: position 53 copies
        // attribute 0, and position 149 copies 149 % 53 = 43.
        for (int p = liczbaPozycji; p < pozycji; ++p)
            k.Atrybuty.push_back(k.Atrybuty[size_t(p % liczbaPozycji)]);
        TObiektQZ o(&k);
        // Every expected value starts empty, matching a new record.
        std::vector<QString> oczekiwane(static_cast<size_t>(pozycji));
        porownaj(o, oczekiwane);
        for (qsizetype i = 0; i < zmiany.size(); ++i) {
            const Zmiana &z = zmiany[i];
            // Half of the changes by attribute ID.
            const int id = k.PobierzAtrybut(z.pozycja)->Id;
            // Odd-indexed changes go through the ID only when the ID resolves back to the same
            // position; all other changes use the position setter.
            if (i % 2 && k.PozycjaAtrybutu(id) == z.pozycja)
                o.UstawWartosc(id, z.tekst);
            else
                o.UstawWartoscNaPozycji(z.pozycja, z.tekst);
            oczekiwane[size_t(z.pozycja)] = z.tekst;
            // Short lists are checked after every change; long ones only at i = 0, 97, 194 and so
            // on, because each check reads every position.
            if (zmiany.size() < 100 || i % 97 == 0)
                porownaj(o, oczekiwane);
        }
        porownaj(o, oczekiwane);
        // Whatever Upakuj rearranges, every value must read as before.
        o.Upakuj();
        porownaj(o, oczekiwane);

        // Positions outside the schema change nothing.
        o.UstawWartoscNaPozycji(-1, QStringLiteral("x"));
        o.UstawWartoscNaPozycji(pozycji, QStringLiteral("x"));
        o.UstawWartosc(99999, QStringLiteral("x"));
        porownaj(o, oczekiwane);

        // The file reader's way: the values joined in schema order and the end of each.
        QString teksty;
        // Cumulative end offsets: values "ab", "" and "c" give 2, 2 and 3, so an empty value
        // repeats the previous end.
        std::vector<quint32> konce;
        for (const QString &t : oczekiwane) {
            teksty += t;
            konce.push_back(quint32(teksty.size()));
        }
        TObiektQZ zCzytnika(&k);
        // The offsets pass as a raw pointer, one end per schema position.
        zCzytnika.UstawWartosci(teksty, konce.data());
        porownaj(zCzytnika, oczekiwane);
        // ... and changed afterwards like any other.
        zCzytnika.UstawWartoscNaPozycji(pozycji - 1, QStringLiteral("zmieniona"));
        std::vector<QString> poZmianie = oczekiwane;
        poZmianie.back() = QStringLiteral("zmieniona");
        porownaj(zCzytnika, poZmianie);
        // Loading the same joined text again must replace the value changed above.
        zCzytnika.UstawWartosci(teksty, konce.data());
        porownaj(zCzytnika, oczekiwane);

        // A copy holds the same values but today's date of entry, and changes apart from its original.
        std::unique_ptr<TObiektQZ> kopia = o.Klonuj();
        std::vector<QString> wKopii = oczekiwane;
        // The expected date goes at whichever position ID 33 resolves to, so the expectation also
        // holds in the long schema.
        wKopii[size_t(k.PozycjaAtrybutu(33))] = Clock::today().toString(QStringLiteral("dd-MM-yyyy"));
        porownaj(*kopia, wKopii);
        kopia->UstawWartoscNaPozycji(0, QStringLiteral("tylko w kopii"));
        kopia->UstawWartoscNaPozycji(pozycji - 1, QString());
        // The copy's two changes must not reach the original.
        porownaj(o, oczekiwane);
        o.UstawWartoscNaPozycji(1, QStringLiteral("tylko w oryginale"));
        wKopii[0] = QStringLiteral("tylko w kopii");
        wKopii.back().clear();
        // The copy must not see the original's change above.
        porownaj(*kopia, wKopii);
    }

    // Records written and read back through the data file hold what their changes set.
    void fileReaderBuildsTheSameRecords()
    {
        // The global DM points at this local for the save and load. It is set back to null once
        // the file is read, so it never refers to dm after the test returns.
        TDM dm;
        DM = &dm;
        DGBaza zrodlo;
        TObiektyQZ &k = *zrodlo.Kolekcja;
        const int ostatnia = liczbaPozycji - 1;
        // Five records: empty, every position set, first and last only, one 70,000-unit value, and
        // 500 random changes.
        const QList<Zmiany> ksiazki{{},
                                    kazdaPozycja(),
                                    {{0, QStringLiteral("pierwsza")}, {ostatnia, QStringLiteral("ostatnia")}},
                                    {{1, QStringLiteral("x")}, {30, dlugi(70000, u'ó')}, {ostatnia, QStringLiteral("y")}},
                                    losowe(500, 3)};
        for (qsizetype i = 0; i < ksiazki.size(); ++i) {
            auto o = std::make_unique<TObiektQZ>(&k);
            o->Numer = int(i) + 1;
            for (const Zmiana &z : ksiazki[i])
                o->UstawWartoscNaPozycji(z.pozycja, z.tekst);
            // The collection takes ownership of each record.
            k.DodajObiekt(std::move(o));
        }
        // The file lives in the test's temporary folder, which is removed together with the test
        // object.
        zrodlo.SciezkaPliku = m_katalog.filePath(QStringLiteral("wartosci.sv"));
        QVERIFY(zrodlo.ZapiszPlik());

        DGBaza cel;
        cel.SciezkaPliku = zrodlo.SciezkaPliku;
        QVERIFY(cel.WczytajPlik());
        DM = nullptr;
        QCOMPARE(cel.Kolekcja->LiczbaObiektow(false), k.LiczbaObiektow(false));
        for (int i = 0; i < k.LiczbaObiektow(false); ++i) {
            const TObiektQZ *zapisany = k.PobierzObiekt(i, false);
            std::vector<QString> oczekiwane;
            // The expected values come from the saved record itself, so only the file round trip
            // is under test.
            for (int p = 0; p < liczbaPozycji; ++p)
                oczekiwane.push_back(zapisany->WartoscNaPozycji(p).toString());
            porownaj(*cel.Kolekcja->PobierzObiekt(i, false), oczekiwane);
        }
    }
};

SHELVIO_TEST_MAIN_CORE(RecordValuesTest)

#include "record_values_test.moc"
