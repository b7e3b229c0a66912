/*
 * Checks the catalogue core with Qt Test. It covers the fixed schema that a fresh DGBaza builds
 * (attributes, sections, groupings and list columns), how one TObiektQZ stores, formats and clones
 * values, and how TObiektyQZ numbers, counts, indexes, navigates, deduplicates and collects values
 * across records. It also covers list filling and DGFilter clearing. Every case builds its own
 * DGBaza, so no state carries between cases except the Clock pin, which
 * cloneCopiesValuesAndEntries sets and then undoes. Records go in through TestSupport::dodaj. Each
 * slot ending in _data feeds rows to the slot of the same name, which reads columns by name with
 * QFETCH and QTEST.
 */
#include "core/Bazaunit.h"
#include "platform/Clock.h"
#include "support/CatalogueFixtures.h"
#include "support/TestMain.h"

#include <QTest>

using TestSupport::dodaj;

// Qt runs each private slot as a test case, and a slot named X_data supplies the rows for slot X.
class CoreTest : public QObject
{
    Q_OBJECT

private slots:
    // These counts must move together with the row table in schemaAttributes_data and the Id lists
    // in schemaLists whenever the schema changes.
    void schemaCounts()
    {
        DGBaza baza;
        const TObiektyQZ &k = *baza.Kolekcja;
        QCOMPARE(k.LiczbaAtrybutow(), 53);
        QCOMPARE(k.LiczbaSekcji(), 25);
        QCOMPARE(k.LiczbaKolumn(), 16);
        QCOMPARE(k.LiczbaGrupowan(), 16);
        QCOMPARE(k.NazwaKolekcji, QStringLiteral("Ksiazki"));
        QCOMPARE(k.NazwaProgramu, QStringLiteral("Shelvio"));
        QCOMPARE(k.KodProgramu, QStringLiteral("SV"));
    }

    // Row order is attribute position order, and Ids are not consecutive: 310 sits at position 2,
    // 100 at position 20, and Id 20 appears nowhere. Later cases use Id 20 as an id with no
    // attribute.
    void schemaAttributes_data()
    {
        QTest::addColumn<int>("pozycja");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("nazwa");
        QTest::addColumn<QString>("etykieta");
        QTest::addColumn<int>("rodzaj");
        QTest::addColumn<int>("typPola");
        QTest::addColumn<QString>("nazwaTypu");
        QTest::addColumn<int>("szerokosc");
        struct Wiersz { int id; const char *nazwa; const char *etykieta; int rodzaj; int typ; const char *typNazwa; int szer; };
        const Wiersz wiersze[] = {
            {1, "UID", "Własne ID", 10, 24, "WideString", 5},
            {2, "Tytul", "Tytuł", 10, 24, "WideString", 100},
            {310, "TytulPod", "Podtytuł", 10, 24, "WideString", 100},
            {3, "TytulOrg", "Tytuł oryginalny", 10, 24, "WideString", 100},
            {4, "Autor", "Autor", 10, 24, "WideString", 100},
            {5, "ISBN", "ISBN", 10, 24, "WideString", 100},
            {6, "PodRedakcja", "Pod redakcją", 10, 24, "WideString", 100},
            {7, "Kategoria", "Kategoria", 60, 24, "WideString", 100},
            {8, "Wydawca", "Wydawca", 10, 24, "WideString", 100},
            {9, "RokWydania", "Rok wydania", 100, 3, "Integer", 100},
            {10, "Seria", "Seria", 10, 24, "WideString", 100},
            {11, "SeriaCzesc", "Część", 100, 3, "Integer", 100},
            {12, "SeriaCzescNumer", "Numer", 100, 3, "Integer", 100},
            {13, "Edycja", "Edycja", 10, 24, "WideString", 100},
            {14, "LiczbaStron", "Liczba stron", 100, 3, "Integer", 100},
            {15, "Jezyk", "Język", 10, 24, "WideString", 100},
            {16, "DataZakupu", "Data zakupu", 40, 11, "DateTime", 100},
            {17, "Miejsce", "Pokój", 10, 24, "WideString", 100},
            {18, "Regal", "Regał", 10, 24, "WideString", 100},
            {19, "Polka", "Półka", 10, 24, "WideString", 100},
            {100, "PrzekladJezyk", "Przekład z języka", 10, 24, "WideString", 100},
            {21, "PrzekladAutor", "Autor przekładu", 10, 24, "WideString", 100},
            {22, "WypData", "Data wypożyczenia", 40, 11, "DateTime", 100},
            {23, "WypOsoba", "Wypożyczono", 0, 24, "WideString", 100},
            {24, "PozyczonaOd", "Pożyczono", 0, 24, "WideString", 100},
            {25, "PozyczeniaData", "Data pożyczenia", 40, 11, "DateTime", 100},
            {26, "Prezent", "Prezent", 50, 5, "Boolean", 100},
            {27, "Uzywana", "Używana", 50, 5, "Boolean", 100},
            {28, "Przeczytana", "Przeczytana", 50, 5, "Boolean", 100},
            {29, "Polecana", "Polecana", 50, 5, "Boolean", 100},
            {30, "Uszkodzona", "Uszkodzona", 50, 5, "Boolean", 100},
            {31, "Uwagi", "Uwagi", 10, 16, "Memo", 100},
            {32, "Recenzja", "Recenzja", 10, 16, "Memo", 100},
            {33, "DATAWPR", "Data wpisu", 40, 11, "DateTime", 100},
            {34, "cenazakupu", "Cena", 30, 6, "Float", 100},
            {35, "oprawaksiazki", "Oprawa ksiązki", 60, 24, "WideString", 100},
            {36, "ocena", "Ocena ksiązki", 100, 3, "Integer", 100},
            {37, "podkategoria", "Podkategoria", 10, 24, "WideString", 100},
            {38, "miesce_wydania", "Miejsce wydania", 10, 24, "WideString", 100},
            {39, "miejsce_zakupu", "Miejsce zakupu", 10, 24, "WideString", 100},
            {40, "lokalizacja", "Miejsce", 10, 24, "WideString", 100},
            {41, "nastanie", "Na stanie", 50, 5, "Boolean", 100},
            {42, "cena_aktualna", "Cena aktualna", 30, 6, "Float", 100},
            {43, "ean", "EAN", 10, 24, "WideString", 100},
            {44, "Druk", "Druk", 10, 24, "WideString", 100},
            {45, "wybrana_poz", "Wybrany", 50, 3, "Boolean", 100},
            {200, "sprzedarz_data", "Data sprzedaży", 40, 11, "DateTime", 100},
            {201, "sprzedaz_miejsce", "Miejsce sprzedaży", 10, 24, "WideString", 100},
            {202, "sprzedaz_cena", "Cena sprzedaży", 10, 24, "WideString", 100},
            {300, "Zalczniki", "Załączniki", 10, 24, "WideString", 100},
            {320, "zrodlo", "Źródło kategoria", 10, 24, "WideString", 100},
            {330, "zrodlo_opis", "Źródło opis", 10, 24, "WideString", 100},
            {340, "tom", "Tom", 10, 24, "WideString", 100},
        };
        // pozycja is the zero-based argument for PobierzAtrybut, while the row label shows it
        // one-based. The first row, "1 UID", checks position 0.
        int pozycja = 0;
        for (const Wiersz &w : wiersze) {
            QTest::addRow("%d %s", pozycja + 1, w.nazwa)
                << pozycja << w.id << QString::fromUtf8(w.nazwa) << QString::fromUtf8(w.etykieta) << w.rodzaj
                << w.typ << QString::fromUtf8(w.typNazwa) << w.szer;
            ++pozycja;
        }
    }

    void schemaAttributes()
    {
        QFETCH(int, pozycja);
        DGBaza baza;
        const TOpisAtr *a = baza.Kolekcja->PobierzAtrybut(pozycja);
        QTEST(a->Id, "id");
        QTEST(a->Nazwa, "nazwa");
        QTEST(a->Etykieta, "etykieta");
        QTEST(a->Rodzaj, "rodzaj");
        QTEST(a->TypPola, "typPola");
        QTEST(a->NazwaTypu, "nazwaTypu");
        QTEST(a->Szerokosc, "szerokosc");
        // Every attribute in the table is expected to be saved.
        QCOMPARE(a->Zapisywany, 1);
        QCOMPARE(baza.Kolekcja->ZnajdzAtrybut(a->Id), a);
    }

    void schemaLists()
    {
        DGBaza baza;
        const TObiektyQZ &k = *baza.Kolekcja;
        // Flattens a schema list to its Ids so that whole orderings can be compared in one
        // QCOMPARE.
        auto kody = [](const std::vector<TOpisAtr> &lista) {
            QList<int> wynik;
            for (const TOpisAtr &e : lista)
                wynik << e.Id;
            return wynik;
        };
        QCOMPARE(kody(k.Sekcje), (QList<int>{1, 6, 3, 9, 11, 12, 320, 330, 14, 15, 13, 21, 17, 8, 7, 10, 5, 2, 4,
                                              16, 18, 19, 20, 23, 30}));
        QCOMPARE(kody(k.Grupowania), (QList<int>{4, 7, 320, 8, 9, 38, 44, 10, 15, 35, 40, 17, 39, 16, 201, 200}));
        // Ids 50 and 20 in this list match no attribute in the table above, so column Ids are
        // compared as they stand.
        QCOMPARE(kody(k.KolumnyListy), (QList<int>{8, 50, 40, 1, 320, 3, 4, 14, 15, 16, 13, 21, 17, 18, 19, 20}));

        // Index 24 is the last of the 25 sections.
        QCOMPARE(k.PobierzSekcje(24)->Nazwa, QStringLiteral("Odsyłacze"));
        // The first section carries width 120 and no label.
        QCOMPARE(k.PobierzSekcje(0)->Szerokosc, 120);
        QVERIFY(k.PobierzSekcje(0)->Etykieta.isEmpty());
        QCOMPARE(k.PobierzGrupowanie(2)->Nazwa, QStringLiteral("Źródło pochodzenia"));
        // Index 15 is the last of the 16 groupings.
        QCOMPARE(k.PobierzGrupowanie(15)->Szerokosc, 120);

        QList<int> szerokosci, pokazywane;
        for (const TOpisAtr &c : k.KolumnyListy) {
            szerokosci << c.Szerokosc;
            // For list columns, Rodzaj is read as a 0/1 shown flag rather than as one of the
            // attribute kinds (10, 30, 40…).
            pokazywane << c.Rodzaj;
        }
        QCOMPARE(szerokosci, (QList<int>{50, 180, 100, 100, 100, 150, 120, 100, 80, 80, 60, 70, 90, 90, 90, 120}));
        QCOMPARE(pokazywane, (QList<int>{0, 1, 1, 1, 0, 1, 0, 1, 1, 0, 0, 1, 1, 0, 0, 0}));
        // The column at index 1 has Id 50, yet its name is the title label.
        QCOMPARE(k.PobierzKolumne(1)->Nazwa, QStringLiteral("Tytuł"));
    }

    // A record built on the collection gets one empty TDaneAtr per attribute in attribute order.
    // It starts with Numer -1 and visible.
    void newRecordHasOneEmptyValuePerAttribute()
    {
        DGBaza baza;
        TObiektQZ o(baza.Kolekcja.get());
        QCOMPARE(o.LiczbaWartosci(), 53);
        QCOMPARE(o.Numer, -1);
        QCOMPARE(o.Widoczny(), 1);
        for (int i = 0; i < 53; ++i) {
            const TDaneAtr dane = o.PobierzDane(i);
            QCOMPARE(dane.Id, baza.Kolekcja->PobierzAtrybut(i)->Id);
            QVERIFY(dane.Wartosc.isEmpty());
        }
    }

    // Values are addressed by attribute Id, not position. A second write to Id 2 replaces the
    // first, and an empty QString clears Id 1. Writes to Ids with no attribute (20, -1) are
    // dropped, and reads of such Ids (20, 100000) give an empty string.
    void valuesAreKeptApart()
    {
        DGBaza baza;
        TObiektQZ o(baza.Kolekcja.get());
        o.UstawWartosc(340, QStringLiteral("t. 2"));
        o.UstawWartosc(1, QStringLiteral("A-1"));
        o.UstawWartosc(2, QStringLiteral("Lalka"));
        // A CRLF inside a Memo value survives unchanged.
        o.UstawWartosc(31, QStringLiteral("pierwsza\r\ndruga"));
        o.UstawWartosc(2, QStringLiteral("Faraon i kapłani"));
        o.UstawWartosc(1, QString());
        o.UstawWartosc(20, QStringLiteral("nie ma takiego"));
        o.UstawWartosc(-1, QStringLiteral("ani takiego"));
        QCOMPARE(o.PobierzWartosc(2), QStringLiteral("Faraon i kapłani"));
        QCOMPARE(o.PobierzWartosc(1), QString());
        QCOMPARE(o.PobierzWartosc(31), QStringLiteral("pierwsza\r\ndruga"));
        QCOMPARE(o.PobierzWartosc(340), QStringLiteral("t. 2"));
        QCOMPARE(o.PobierzWartosc(20), QString());
        QCOMPARE(o.PobierzWartosc(100000), QString());
        QCOMPARE(o.FormatujWartosc(20), QString());
    }

    // Ids 34 and 42 hold money as whole hundredths: "150" shows as "1,50 " with a trailing space,
    // and "123456789" shows as "1 234 567,89 " with spaces between thousands. Empty counts as
    // zero. Text that is not an integer ("12,50") or does not fit 32 bits is shown as stored.
    void formatValue_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("zapisany");
        QTest::addColumn<QString>("pokazany");
        QTest::newRow("money 150") << 34 << "150" << "1,50 ";
        QTest::newRow("money empty") << 34 << "" << "0,00 ";
        QTest::newRow("money, 3 whole digits") << 34 << "12345" << "123,45 ";
        QTest::newRow("money thousands") << 42 << "123456" << "1 234,56 ";
        QTest::newRow("money, 6 whole digits") << 42 << "12345678" << "123 456,78 ";
        QTest::newRow("money millions") << 42 << "123456789" << "1 234 567,89 ";
        QTest::newRow("money negative") << 34 << "-150" << "-1,50 ";
        QTest::newRow("money not a number") << 34 << "12,50" << "12,50";
        QTest::newRow("money past 32 bits") << 34 << "99999999999" << "99999999999";
        // Both "1" and "0" show as "T" and only empty shows "-". Id 45 has TypPola 3 like the
        // integer Id 9, yet formats as yes/no, so TypPola alone does not pick the format.
        QTest::newRow("yes/no 1") << 26 << "1" << "T";
        QTest::newRow("yes/no 0") << 45 << "0" << "T";
        QTest::newRow("yes/no empty") << 41 << "" << "-";
        // Id 202 is a WideString attribute, so the digits are not turned into money.
        QTest::newRow("sale price is text") << 202 << "150" << "150";
        QTest::newRow("date as stored") << 16 << "05-2003" << "05-2003";
        QTest::newRow("integer as stored") << 9 << "1999" << "1999";
        QTest::newRow("unknown id") << 20 << "" << "";
    }

    void formatValue()
    {
        QFETCH(int, id);
        QFETCH(QString, zapisany);
        DGBaza baza;
        TObiektQZ o(baza.Kolekcja.get());
        o.UstawWartosc(id, zapisany);
        QTEST(o.FormatujWartosc(id), "pokazany");
    }

    // Prices are read back as int. "-5" gives -5, while empty, "19,99" and 2147483648 (one past
    // the int maximum) all give 0.
    void priceGetters_data()
    {
        QTest::addColumn<QString>("zakup");
        QTest::addColumn<QString>("aktualna");
        QTest::addColumn<int>("oczekiwanyZakup");
        QTest::addColumn<int>("oczekiwanaAktualna");
        QTest::newRow("numbers") << "1999" << "-5" << 1999 << -5;
        QTest::newRow("empty") << "" << "" << 0 << 0;
        QTest::newRow("not numbers") << "19,99" << "2147483648" << 0 << 0;
    }

    void priceGetters()
    {
        QFETCH(QString, zakup);
        QFETCH(QString, aktualna);
        DGBaza baza;
        TObiektQZ o(baza.Kolekcja.get());
        o.UstawWartosc(34, zakup);
        o.UstawWartosc(42, aktualna);
        QTEST(o.PobierzCeneZakupu(), "oczekiwanyZakup");
        QTEST(o.PobierzCeneAktualna(), "oczekiwanaAktualna");
    }

    void cloneCopiesValuesAndEntries()
    {
        Clock::setNow(QDateTime(QDate(2026, 3, 7), QTime(10, 0)));
        DGBaza baza;
        TObiektyQZ &k = *baza.Kolekcja;
        // Klonuj numbers the copy OstatniNumer + 1, so with 41 the clone gets 42 and OstatniNumer
        // moves to 42.
        k.OstatniNumer = 41;
        TObiektQZ *o = dodaj(k, 7, {{2, QStringLiteral("Lalka")}, {33, QStringLiteral("01-01-2025")},
                                    {31, QStringLiteral("uwagi")}});
        // The source is hidden on purpose, to show the clone starts visible anyway.
        o->UstawWidocznosc(0);
        o->Zdjecia = {{QStringLiteral("okładka"), QStringLiteral("/zdj/a.jpg"), QStringLiteral("1")}};
        o->Dokumenty = {{QStringLiteral("strona"), QStringLiteral("https://example.org"), QString()}};

        std::unique_ptr<TObiektQZ> kopia = o->Klonuj();
        QCOMPARE(kopia->Numer, 42);
        QCOMPARE(k.OstatniNumer, 42);
        QCOMPARE(kopia->Widoczny(), 1);
        QCOMPARE(kopia->Wlasciciel, &k);
        QCOMPARE(kopia->PobierzWartosc(2), QStringLiteral("Lalka"));
        QCOMPARE(kopia->PobierzWartosc(31), QStringLiteral("uwagi"));
        QCOMPARE(kopia->PobierzWartosc(33), QStringLiteral("07-03-2026"));
        QCOMPARE(kopia->Zdjecia, o->Zdjecia);
        QCOMPARE(kopia->Dokumenty, o->Dokumenty);
        QCOMPARE(o->PobierzWartosc(33), QStringLiteral("01-01-2025"));
        // Cloning neither inserts the copy into the collection nor marks the collection changed,
        // so the caller must add it.
        QCOMPARE(k.LiczbaObiektow(false), 1);
        QVERIFY(!k.CzyZmieniona());

        // Editing the copy must leave the source's value untouched.
        kopia->UstawWartosc(2, QStringLiteral("Emancypantki"));
        QCOMPARE(o->PobierzWartosc(2), QStringLiteral("Lalka"));
        // Passes an empty QDateTime back to Clock::setNow so the pin set above is not left for
        // later cases.
        Clock::setNow({});
    }

    // Numbers go on from the last one; past the largest number they never overflow but take the lowest
    // number no record holds.
    void numbersContinueFromTheLastOne_data()
    {
        // Trace of "up to the largest": from 2147483646 the next number is 2147483647. After that
        // it restarts at 1, then gives 2, because only 5 is held. In "largest, low numbers held",
        // 1, 2 and 4 are held, so the calls give 3, then 5, then 6.
        QTest::addColumn<int>("ostatni");
        QTest::addColumn<QList<int>>("rekordy");
        QTest::addColumn<QList<int>>("nadane");     // with each one added as a record before the next
        QTest::newRow("empty catalogue") << 0 << QList<int>{} << QList<int>{1, 2};
        QTest::newRow("after 500") << 500 << QList<int>{3} << QList<int>{501, 502};
        QTest::newRow("up to the largest") << 2147483646 << QList<int>{5} << QList<int>{2147483647, 1, 2};
        QTest::newRow("largest, low numbers held") << 2147483647 << QList<int>{2, 1, 2147483647, 4}
                                                   << QList<int>{3, 5, 6};
        QTest::newRow("largest, none held") << 2147483647 << QList<int>{} << QList<int>{1, 2};
    }

    void numbersContinueFromTheLastOne()
    {
        QFETCH(int, ostatni);
        QFETCH(QList<int>, rekordy);
        QFETCH(QList<int>, nadane);
        DGBaza baza;
        TObiektyQZ &k = *baza.Kolekcja;
        k.OstatniNumer = ostatni;
        for (const int numer : rekordy)
            dodaj(k, numer);
        for (const int oczekiwany : nadane) {
            // Each number is added as a record before the next call, so NadajNumer sees it as
            // held.
            const int numer = k.NadajNumer();
            QCOMPARE(numer, oczekiwany);
            dodaj(k, numer);
        }
    }

    void countingAndIndexing()
    {
        DGBaza baza;
        TObiektyQZ &k = *baza.Kolekcja;
        for (int n = 1; n <= 5; ++n)
            dodaj(k, n);
        // Hiding indices 1 and 3 (numbers 2 and 4) leaves numbers 1, 3 and 5 at visible indices 0,
        // 1 and 2.
        k.Obiekty()[1]->UstawWidocznosc(0);
        k.Obiekty()[3]->UstawWidocznosc(0);
        QCOMPARE(k.LiczbaObiektow(false), 5);
        QCOMPARE(k.LiczbaObiektow(true), 3);
        QCOMPARE(k.PobierzObiekt(1, false)->Numer, 2);
        QCOMPARE(k.PobierzObiekt(1, true)->Numer, 3);
        QCOMPARE(k.PobierzObiekt(2, true)->Numer, 5);
        // Indices past the end of the chosen set, and negative ones, give nullptr rather than
        // failing.
        QCOMPARE(k.PobierzObiekt(3, true), nullptr);
        QCOMPARE(k.PobierzObiekt(5, false), nullptr);
        QCOMPARE(k.PobierzObiekt(-1, false), nullptr);
        QCOMPARE(k.WidoczneObiekty().size(), 3);
    }

    void visibleRecordsFollowEveryChange()
    {
        DGBaza baza;
        TObiektyQZ &k = *baza.Kolekcja;
        for (int n = 1; n <= 4; ++n)
            dodaj(k, n, {{2, QString(QChar(u'e' - n))}});
        // PozycjaWsrodWidocznych takes a record number and gives its index among visible records,
        // or -1 if no visible record has it.
        QCOMPARE(k.PozycjaWsrodWidocznych(3), 2);
        k.ZnajdzObiekt(2)->UstawWidocznosc(0);
        QCOMPARE(k.LiczbaObiektow(true), 3);
        QCOMPARE(k.PozycjaWsrodWidocznych(3), 1);
        QCOMPARE(k.PozycjaWsrodWidocznych(2), -1);
        QCOMPARE(k.PobierzObiekt(1, true)->Numer, 3);

        // Klucz1 = 2 sorts on the title attribute. Visible order becomes 4 ('a'), 3 ('b'), 1
        // ('d'), with the hidden 2 ('c') left out, so number 1 lands at index 2.
        k.Sortowanie.Klucz1 = 2;
        k.Sortuj();
        QCOMPARE(k.PobierzObiekt(0, true)->Numer, 4);
        QCOMPARE(k.PozycjaWsrodWidocznych(1), 2);

        // After removing 4, visible order is 3 then 1, and the appended 9 lands at index 2.
        k.UsunObiekt(k.ZnajdzObiekt(4));
        QCOMPARE(k.PozycjaWsrodWidocznych(1), 1);
        dodaj(k, 9);
        QCOMPARE(k.PozycjaWsrodWidocznych(9), 2);

        // A number met twice: the first visible record with it counts.
        dodaj(k, 2);
        // The hidden record numbered 2 is passed over, so the newly added visible one at index 3
        // counts.
        QCOMPARE(k.PozycjaWsrodWidocznych(2), 3);
        k.WyczyscObiekty();
        QCOMPARE(k.LiczbaObiektow(true), 0);
        QCOMPARE(k.PozycjaWsrodWidocznych(9), -1);
    }

    // With two records numbered 10, ZnajdzObiekt returns the one added first. Once it is removed,
    // the other one is found.
    void findByNumberFollowsAddsAndRemovals()
    {
        DGBaza baza;
        TObiektyQZ &k = *baza.Kolekcja;
        TObiektQZ *a = dodaj(k, 10);
        TObiektQZ *b = dodaj(k, 20);
        TObiektQZ *powtorzony = dodaj(k, 10);
        QCOMPARE(k.ZnajdzObiekt(20), b);
        QCOMPARE(k.ZnajdzObiekt(10), a);
        QCOMPARE(k.ZnajdzObiekt(30), nullptr);
        k.UsunObiekt(a);
        QCOMPARE(k.ZnajdzObiekt(10), powtorzony);
        // Numer is changed directly on the record, and the lookup follows the new number instead
        // of the old one.
        b->Numer = 21;
        QCOMPARE(k.ZnajdzObiekt(21), b);
        QCOMPARE(k.ZnajdzObiekt(20), nullptr);
        k.WyczyscObiekty();
        QCOMPARE(k.LiczbaObiektow(false), 0);
        QCOMPARE(k.ZnajdzObiekt(10), nullptr);
    }

    // Stored records are 1 (A7, Ubik, Dick), 2 (Solaris, Lem), 3 (Bez autora, no author) and 4
    // (own id B1 only). Matching is exact: case and a trailing blank both break it, an empty own
    // id never matches, and the record with the given number is ignored.
    void duplicateCheck_data()
    {
        QTest::addColumn<int>("numer");
        QTest::addColumn<QString>("uid");
        QTest::addColumn<QString>("tytul");
        QTest::addColumn<QString>("autor");
        QTest::addColumn<bool>("wynik");
        QTest::addColumn<bool>("flagaId");
        QTest::addColumn<bool>("flagaAutorTytul");
        QTest::newRow("same own id") << 99 << "A7" << "Inny" << "Ktoś" << true << true << false;
        QTest::newRow("own id of the record itself") << 1 << "A7" << "" << "" << false << false << false;
        QTest::newRow("empty own id never hits") << 99 << "" << "Inny" << "Ktoś" << false << false << false;
        QTest::newRow("same author and title") << 99 << "" << "Solaris" << "Lem" << true << false << true;
        QTest::newRow("author differs in case") << 99 << "" << "Solaris" << "lem" << false << false << false;
        QTest::newRow("trailing blank differs") << 99 << "" << "Solaris " << "Lem" << false << false << false;
        QTest::newRow("stored record without author") << 99 << "" << "Bez autora" << "" << false << false
                                                       << false;
        // B1 would hit record 4 by own id, but record 2 matches by author and title first, so only
        // that flag is set and the check ends there.
        QTest::newRow("first record decides") << 99 << "B1" << "Solaris" << "Lem" << true << false << true;
    }

    void duplicateCheck()
    {
        DGBaza baza;
        TObiektyQZ &k = *baza.Kolekcja;
        dodaj(k, 1, {{1, QStringLiteral("A7")}, {2, QStringLiteral("Ubik")}, {4, QStringLiteral("Dick")}});
        dodaj(k, 2, {{2, QStringLiteral("Solaris")}, {4, QStringLiteral("Lem")}});
        dodaj(k, 3, {{2, QStringLiteral("Bez autora")}});
        dodaj(k, 4, {{1, QStringLiteral("B1")}});
        QFETCH(int, numer);
        QFETCH(QString, uid);
        QFETCH(QString, tytul);
        QFETCH(QString, autor);
        // Both flags start true, so rows expecting false show that SprawdzDuplikat clears them
        // itself.
        bool flagaId = true, flagaAutorTytul = true;
        QTEST(k.SprawdzDuplikat(numer, uid, tytul, autor, flagaId, flagaAutorTytul), "wynik");
        QTEST(flagaId, "flagaId");
        QTEST(flagaAutorTytul, "flagaAutorTytul");
    }

    // Mode 1 splits values on ';', trims the pieces, drops empty ones and merges pieces that
    // differ only in case, keeping the form met first. It then sorts in Polish order (Ć before L,
    // Ł after L, Ż after Z). Mode 2 keeps only each piece's first whole character, so surrogate
    // pairs, a letter with a combining accent and a two-symbol flag each stay intact.
    void distinctValues_data()
    {
        QTest::addColumn<QStringList>("wartosci");
        QTest::addColumn<int>("tryb");
        QTest::addColumn<QStringList>("wynik");
        QTest::newRow("first form met stays") << QStringList{"Lem; Prus", "lem"} << 1 << QStringList{"Lem", "Prus"};
        QTest::newRow("lower case met first") << QStringList{"prus", "Prus; Lem"} << 1 << QStringList{"Lem", "prus"};
        QTest::newRow("first letters") << QStringList{"Lem; Prus"} << 2 << QStringList{"L", "P"};
        QTest::newRow("first letters outside the basic plane")
            << QStringList{QStringLiteral("😀 Smile"), QStringLiteral("😎 Cool"), QStringLiteral("😀2")} << 2
            << QStringList{QStringLiteral("😀"), QStringLiteral("😎")};
        QTest::newRow("first letters with combining marks and flags")
            << QStringList{QStringLiteral("e\u0301cole"), QStringLiteral("🇵🇱 Polska"), QStringLiteral("el")} << 2
            << QStringList{QStringLiteral("🇵🇱"), QStringLiteral("e"), QStringLiteral("e\u0301")};
        QTest::newRow("separators only") << QStringList{" ; ;  ", ""} << 1 << QStringList{};
        QTest::newRow("polish order") << QStringList{"Żeromski", "Zapolska", "Łysiak", "Lem", "Ćwierczakiewiczowa"}
                                      << 1 << QStringList{"Ćwierczakiewiczowa", "Lem", "Łysiak", "Zapolska", "Żeromski"};
        // Double quotes keep a ';' inside one piece, and the quotes themselves are dropped.
        QTest::newRow("quoted separator") << QStringList{"\"Kowalski; Jan\"; Nowak"} << 1
                                          << QStringList{"Kowalski; Jan", "Nowak"};
    }

    void distinctValues()
    {
        QFETCH(QStringList, wartosci);
        QFETCH(int, tryb);
        DGBaza baza;
        TObiektyQZ &k = *baza.Kolekcja;
        int numer = 0;
        for (const QString &w : wartosci) {
            ++numer;
            // Odd numbers stay visible and even ones are hidden. Hidden records still contribute:
            // "Prus; Lem" on hidden record 2 yields "Lem".
            dodaj(k, numer, {{4, w}})->UstawWidocznosc(numer % 2);
        }
        // The "stare" entry never appears in any expected result, so ZbierzWartosci replaces the
        // target list instead of appending.
        QStringList cel{QStringLiteral("stare")};
        k.ZbierzWartosci(4, cel, tryb);
        QTEST(cel, "wynik");
    }

    // Lists that show only the start of a long value take each piece by its start: pieces alike so far
    // are one item, and the first letters are not cut.
    void distinctValuesCutToALength()
    {
        DGBaza baza;
        TObiektyQZ &k = *baza.Kolekcja;
        dodaj(k, 1, {{4, QStringLiteral("abcdef; ab")}});
        dodaj(k, 2, {{4, QStringLiteral("ABCDxy")}});
        dodaj(k, 3, {{4, QStringLiteral("abc😀z")}});
        QStringList cel;
        // Trace with length 4: "abcdef" gives "abcd", "ab" stays, "ABCDxy" gives "ABCD" and merges
        // into "abcd", and "abc😀z" gives "abc" because a fourth UTF-16 unit would split the
        // emoji's surrogate pair.
        k.ZbierzWartosci(4, cel, 1, 4);
        QCOMPARE(cel, (QStringList{"ab", "abc", "abcd"}));
        k.ZbierzWartosci(4, cel, 1);
        // Without a length, whole pieces come back, and "abc😀z" sorts before "abcdef".
        QCOMPARE(cel, (QStringList{"ab", "abc😀z", "abcdef", "ABCDxy"}));
        // Every piece starts with a or A, so cutting to one first letter leaves a single "a", the
        // form met first.
        k.ZbierzWartosci(4, cel, 2, 1);
        QCOMPARE(cel, (QStringList{"a"}));
    }

    // ZnajdzNastepnyWidoczny and ZnajdzPoprzedniWidoczny return a record number, or -1. When only
    // one record is visible, both return -1 from every record, even from hidden a, which has
    // visible b after it.
    void navigationWithOneVisibleRecord()
    {
        DGBaza baza;
        TObiektyQZ &k = *baza.Kolekcja;
        TObiektQZ *a = dodaj(k, 1);
        TObiektQZ *b = dodaj(k, 2);
        TObiektQZ *c = dodaj(k, 3);
        a->UstawWidocznosc(0);
        c->UstawWidocznosc(0);
        for (TObiektQZ *o : {a, b, c}) {
            QCOMPARE(k.ZnajdzNastepnyWidoczny(o), -1);
            QCOMPARE(k.ZnajdzPoprzedniWidoczny(o), -1);
        }
        // ZnajdzWidocznyPrzed needs no second visible record: from c it finds b (number 2), while
        // nothing visible lies before b or a.
        QCOMPARE(k.ZnajdzWidocznyPrzed(c), 2);
        QCOMPARE(k.ZnajdzWidocznyPrzed(b), -1);
        QCOMPARE(k.ZnajdzWidocznyPrzed(a), -1);
    }

    void navigationSkipsHiddenRecords()
    {
        DGBaza baza;
        TObiektyQZ &k = *baza.Kolekcja;
        TObiektQZ *a = dodaj(k, 1);
        TObiektQZ *b = dodaj(k, 2);
        TObiektQZ *c = dodaj(k, 3);
        TObiektQZ *d = dodaj(k, 4);
        b->UstawWidocznosc(0);
        // From visible a, or from hidden b, the next visible record is c (number 3). Previous from
        // c skips hidden b and gives a (number 1).
        QCOMPARE(k.ZnajdzNastepnyWidoczny(a), 3);
        QCOMPARE(k.ZnajdzNastepnyWidoczny(b), 3);
        QCOMPARE(k.ZnajdzNastepnyWidoczny(d), -1);
        QCOMPARE(k.ZnajdzPoprzedniWidoczny(c), 1);
        QCOMPARE(k.ZnajdzPoprzedniWidoczny(a), -1);
        QCOMPARE(k.ZnajdzWidocznyPrzed(d), 3);
        QCOMPARE(k.ZnajdzWidocznyPrzed(c), 1);

        // A record that was never added: next and previous both give -1. ZnajdzWidocznyPrzed
        // answers as for stored c, which has the same number 3.
        TObiektQZ obcy(&k);
        obcy.Numer = 3;
        QCOMPARE(k.ZnajdzNastepnyWidoczny(&obcy), -1);
        QCOMPARE(k.ZnajdzPoprzedniWidoczny(&obcy), -1);
        QCOMPARE(k.ZnajdzWidocznyPrzed(&obcy), 1);
        QCOMPARE(k.ZnajdzNastepnyWidoczny(nullptr), -1);
    }

    void fillLists()
    {
        DGBaza baza;
        const TObiektyQZ &k = *baza.Kolekcja;
        ListaPozycji lista{{QStringLiteral("stara"), 0}};
        // Gives 54 entries for 53 attributes, with the first attribute at index 1 paired with its
        // Id, so attribute n sits at n + 1. The old "stara" entry does not decide the count.
        k.WypelnijListeAtrybutow(lista, false);
        QCOMPARE(lista.size(), 54);
        QCOMPARE(lista[1], (PozycjaListy{QStringLiteral("Własne ID"), 1}));
        // Here the list holds attribute names (not labels) at their own positions: 53 entries,
        // with position 2 being TytulPod, Id 310.
        k.WypelnijPolaZapisu(lista, true);
        QCOMPARE(lista.size(), 53);
        QCOMPARE(lista[2], (PozycjaListy{QStringLiteral("TytulPod"), 310}));

        ListaKolumn kolumny;
        // Column rows open with an "LP" row of width 40 and Id -1. Then come all 53 attributes
        // with their label, Szerokosc and Id, so UID keeps its width of 5.
        k.WypelnijKolumnyDomyslne(kolumny, true);
        QCOMPARE(kolumny.size(), 54);
        QCOMPARE(kolumny[0], (WierszKolumny{QStringLiteral("LP"), 40, -1, true}));
        QCOMPARE(kolumny[1], (WierszKolumny{QStringLiteral("Własne ID"), 5, 1, true}));
        QCOMPARE(kolumny[53], (WierszKolumny{QStringLiteral("Tom"), 100, 340, true}));
    }

    void filterClearKeepsOperatorsAndTexts()
    {
        DGFiltr f;
        // Condition 0 is set on attribute 2 with the Zawiera operator and the text "lalka".
        f.Warunki[0] = {2, OperatorFiltru::Zawiera, QStringLiteral("lalka")};
        f.Sprzedane = TrybStanu::Nie;
        f.Aktywny = 1;
        // Wyczysc resets the attribute to -1, the sold mode to Dowolny and Aktywny to 0. The
        // operator and the text of the condition stay as they were.
        f.Wyczysc();
        QCOMPARE(f.Warunki[0].Atrybut, -1);
        QCOMPARE(f.Warunki[0].Operator, int(OperatorFiltru::Zawiera));
        QCOMPARE(f.Warunki[0].Tekst, QStringLiteral("lalka"));
        QCOMPARE(f.Sprzedane, int(TrybStanu::Dowolny));
        QCOMPARE(f.Aktywny, 0);
    }
};

// CoreTest is declared with Q_OBJECT inside this .cpp, so the moc output generated for this file
// has to be included after it.
SHELVIO_TEST_MAIN_CORE(CoreTest)
#include "core_test.moc"
