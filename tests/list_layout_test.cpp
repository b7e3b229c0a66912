/*
 * Checks the comma-separated line format of TekstPrzecinkowy in both directions, the column layout
 * file that UkladKolumn writes and reads with that format, and the sort settings a header click
 * leaves. Each layout line holds a caption, a width, a code and a 1/0 flag, and the reader drops
 * any line whose numbers do not all read. The header tests check that a click makes the clicked
 * code the only sort key, and which arrow each column gets.
 */
#include "core/SortowaniePoKolumnie.h"
#include "core/TekstPrzecinkowy.h"
#include "core/UkladKolumn.h"
#include "support/TestMain.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class ListLayoutTest : public QObject
{
    Q_OBJECT

private slots:
    // Zlacz quotes a field only when it holds a blank, a tab, a comma or a quote, and doubles each
    // quote inside it; non-ASCII letters and empty fields stay bare, so an empty field shows only
    // as its comma.
    void commaTextWrite_data()
    {
        QTest::addColumn<QStringList>("pola");
        QTest::addColumn<QString>("linia");
        QTest::newRow("running number") << QStringList{"LP", "40", "-1", "1"} << "LP,40,-1,1";
        QTest::newRow("caption with a blank") << QStringList{"Rok wydania", "100", "9", "1"}
                                              << "\"Rok wydania\",100,9,1";
        QTest::newRow("polish letters bare") << QStringList{"Półka", "100", "19", "1"} << "Półka,100,19,1";
        QTest::newRow("quote doubled") << QStringList{"a\"b", "1"} << "\"a\"\"b\",1";
        QTest::newRow("comma quoted") << QStringList{"a,b"} << "\"a,b\"";
        QTest::newRow("tab quoted") << QStringList{"a\tb"} << "\"a\tb\"";
        QTest::newRow("empty field bare") << QStringList{"", "x"} << ",x";
    }

    void commaTextWrite()
    {
        QFETCH(QStringList, pola);
        QTEST(TekstPrzecinkowy::Zlacz(pola), "linia");
    }

    // Rozdziel skips blanks around fields and ends a bare field at a blank, so an unquoted caption
    // with a blank splits in two. A trailing comma adds one empty field, an empty line gives none,
    // and an unclosed quote runs to the end of the line.
    void commaTextRead_data()
    {
        QTest::addColumn<QString>("linia");
        QTest::addColumn<QStringList>("pola");
        QTest::newRow("plain") << "LP,40,-1,1" << QStringList{"LP", "40", "-1", "1"};
        QTest::newRow("quoted with doubled quote") << "\"a \"\"b\"\"\",2" << QStringList{"a \"b\"", "2"};
        QTest::newRow("blanks skipped") << "  x ,  y  " << QStringList{"x", "y"};
        QTest::newRow("bare field ends at a blank") << "Rok wydania,100" << QStringList{"Rok", "wydania", "100"};
        QTest::newRow("comma at the end") << "a,b," << QStringList{"a", "b", ""};
        QTest::newRow("empty middle field") << "a,,b" << QStringList{"a", "", "b"};
        QTest::newRow("empty line") << "" << QStringList{};
        QTest::newRow("unclosed quote") << "\"abc" << QStringList{"abc"};
    }

    void commaTextRead()
    {
        QFETCH(QString, linia);
        QTEST(TekstPrzecinkowy::Rozdziel(linia), "pola");
    }

    // Five columns are written and the file is compared byte for byte: each line ends in CR LF,
    // the flag is written as 1 or 0, the zero width stays 0, and the non-ASCII caption takes one
    // byte per letter, as the expected bytes show.
    void layoutFileRoundTrip()
    {
        QTemporaryDir dir;
        const QString sciezka = dir.filePath(QStringLiteral("Ksiazki.txt"));
        const ListaKolumn kolumny{
            {QStringLiteral("LP"), 40, -1, true},
            {QStringLiteral("Rok wydania"), 80, 9, true},
            {QStringLiteral("Półka"), 0, 19, false},
            {QStringLiteral("Cytat \"x\""), 120, 2, true},
            {QString(), 0, -1, true},
        };
        QVERIFY(UkladKolumn::Zapisz(sciezka, kolumny));
        QFile plik(sciezka);
        QVERIFY(plik.open(QIODevice::ReadOnly));
        // A column with an empty caption is written as it is shown.
        QCOMPARE(plik.readAll(), QByteArray("LP,40,-1,1\r\n\"Rok wydania\",80,9,1\r\nP\xf3\xb3ka,0,19,0\r\n"
                                            "\"Cytat \"\"x\"\"\",120,2,1\r\n,0,-1,0\r\n"));
        const ListaKolumn wczytane = UkladKolumn::Wczytaj(sciezka);
        // Reading gives back the first four columns unchanged, including the zero width and the
        // false flag; the empty-caption column comes back with the false flag it was written with.
        QCOMPARE(wczytane, (kolumny.first(4) << WierszKolumny{QString(), 0, -1, false}));
    }

    void layoutFileSkipsUnreadableLines()
    {
        QTemporaryDir dir;
        const QString sciezka = dir.filePath(QStringLiteral("Ksiazki.txt"));
        QFile plik(sciezka);
        QVERIFY(plik.open(QIODevice::WriteOnly));
        // A line without the flag is shown.
        plik.write("LP,40,-1,1\r\nTylko,dwa\r\nZla,szer,3,1\r\nUjemna,-5,4,1\r\n\r\nBez flagi,7,5\r\nBezFlagi,7,5\r\n"
                   "Rok wydania,abc,9,1\r\nRok wydania,100,abc,1\r\nRok wydania,100,9,x\r\nRok wydania,abc,9\r\n"
                   "Rok wydania,100,9,1,2\r\n");
        plik.close();
        // A line stays only when its numbers all read; a caption with a blank and without quotes is read whole,
        // never another field taken for the code.
        const ListaKolumn kolumny = UkladKolumn::Wczytaj(sciezka);
        // Four of the twelve lines survive. A line is dropped when it has too few or too many
        // fields, or when its width, code or flag does not read. A negative width reads as 0, as
        // with Ujemna, and a missing flag reads as true.
        QCOMPARE(kolumny, (ListaKolumn{{QStringLiteral("LP"), 40, -1, true},
                                       {QStringLiteral("Ujemna"), 0, 4, true},
                                       {QStringLiteral("Bez flagi"), 7, 5, true},
                                       {QStringLiteral("BezFlagi"), 7, 5, true}}));
        // A missing file reads as an empty list.
        QVERIFY(UkladKolumn::Wczytaj(dir.filePath(QStringLiteral("brak.txt"))).isEmpty());
    }

    void headerClick_data()
    {
        QTest::addColumn<int>("klucz1");
        QTest::addColumn<int>("malejaco1");
        QTest::addColumn<int>("kod");
        QTest::addColumn<int>("nowyKlucz1");
        QTest::addColumn<int>("nowyMalejaco1");
        // Clicking a code that is not the first key makes it the first key, ascending; clicking
        // the first key again only flips its direction.
        QTest::newRow("new key ascending") << 4 << 1 << 2 << 2 << 0;
        QTest::newRow("same key flips to descending") << 2 << 0 << 2 << 2 << 1;
        QTest::newRow("same key flips back") << 2 << 1 << 2 << 2 << 0;
    }

    void headerClick()
    {
        QFETCH(int, klucz1);
        QFETCH(int, malejaco1);
        QFETCH(int, kod);
        UstawieniaSortowania s;
        s.Wlaczone = 0;
        s.Klucz1 = klucz1;
        s.Malejaco1 = malejaco1;
        s.Klucz2 = 7;
        s.Klucz3 = 9;
        UstawSortowaniePoKolumnie(s, kod);
        QTEST(s.Klucz1, "nowyKlucz1");
        QTEST(s.Malejaco1, "nowyMalejaco1");
        // Whatever the second and third keys were before (7 and 9 here), a click clears both to -1
        // and switches sorting on.
        QCOMPARE(s.Klucz2, -1);
        QCOMPARE(s.Klucz3, -1);
        QCOMPARE(s.Wlaczone, 1);
    }

    void sortArrows()
    {
        UstawieniaSortowania s;
        s.Wlaczone = 0;
        s.Klucz1 = 2;
        s.Malejaco1 = 1;
        s.Klucz2 = 4;
        s.Klucz3 = 2;
        s.Malejaco3 = 0;
        // Code 2 is both the first key (descending) and the third (ascending), and the first key's
        // arrow is the one shown; code 4, the second key, gets the ascending arrow, and a code
        // that is no key, or -1, gets none.
        QCOMPARE(PodajIkoneSortowania(s, 2), IkonaMalejaco);
        QCOMPARE(PodajIkoneSortowania(s, 4), IkonaRosnaco);
        QCOMPARE(PodajIkoneSortowania(s, 9), -1);
        QCOMPARE(PodajIkoneSortowania(s, -1), -1);
    }
};

SHELVIO_TEST_MAIN_CORE(ListLayoutTest)
#include "list_layout_test.moc"
