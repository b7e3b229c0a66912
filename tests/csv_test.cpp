/*
 * Tests the CSV path of the book catalogue: exporting books, finding the file's encoding,
 * splitting decoded text into records, converting each field by its attribute's kind, and
 * importing books. ZbudujEksportCSV builds the bytes of a quoted CR LF file, in Windows-1250 or in
 * UTF-8 after a mark, and ZapiszEksportCSV saves such a file. DekodujPlikCSV turns bytes back into
 * text, and CzytnikCSV gives one record per call of Nastepny while it counts and numbers skipped
 * lines. ImportujKsiazkiCSV reads the text with a column-to-attribute mapping, adds books and
 * reports counts. Tests that depend on today's date fix Clock, and cleanup clears it after every
 * test function.
 */
#include "core/Bazaunit.h"
#include "core/CzytnikCSV.h"
#include "core/EksportCSV.h"
#include "core/ImportCSV.h"
#include "core/KodowanieCSV.h"
#include "platform/Clock.h"
#include "platform/Codec.h"
#include "support/CatalogueFixtures.h"
#include "support/TestMain.h"

#include <QDir>
#include <QStringEncoder>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <iterator>

using TestSupport::dodaj;

namespace {

// A file that cannot be opened reads as empty bytes, so a comparison fails instead of the run
// stopping.
QByteArray czytaj(const QString &sciezka)
{
    QFile plik(sciezka);
    return plik.open(QIODevice::ReadOnly) ? plik.readAll() : QByteArray();
}

// Every record of the text, fields joined by '|', records by '/'; the numbers of the skipped lines joined by ','.
QString rekordy(const QString &tekst, QChar separator, QString *pominiete = nullptr)
{
    CzytnikCSV czytnik(tekst, separator);
    QStringList wynik;
    QStringList pola;
    // Fields are joined by '|' so that the expected strings show both field and record bounds.
    // NumeryPominietych holds at most ten line numbers, as skippedLinesCountedAndTheFirstTenNamed
    // shows.
    while (czytnik.Nastepny(pola))
        wynik.append(pola.join(QLatin1Char('|')));
    if (pominiete) {
        QStringList numery;
        for (int numer : czytnik.NumeryPominietych())
            numery.append(QString::number(numer));
        *pominiete = numery.join(QLatin1Char(','));
    }
    return wynik.join(QLatin1Char('/'));
}

// The texts of tests/data/texts_in_many_languages.txt, with their labels.
QList<std::pair<QString, QString>> tekstyWWieluJezykach()
{
    QFile plik(QStringLiteral(SHELVIO_TEST_DATA "/texts_in_many_languages.txt"));
    // A missing data file stops the whole run.
    if (!plik.open(QIODevice::ReadOnly))
        qFatal("cannot read the texts");
    QList<std::pair<QString, QString>> teksty;
    // Each line holds a label, a tab and a text. Lines that start with '#' and lines without a tab
    // are skipped.
    for (const QString &linia : QString::fromUtf8(plik.readAll()).split(QLatin1Char('\n'))) {
        const qsizetype tab = linia.indexOf(QLatin1Char('\t'));
        if (linia.startsWith(QLatin1Char('#')) || tab < 0)
            continue;
        QString tekst;
        const QString zapis = linia.mid(tab + 1);
        for (qsizetype i = 0; i < zapis.size(); ++i) {
            if (zapis[i] != QLatin1Char('\\') || i + 1 == zapis.size()) {
                tekst += zapis[i];
                continue;
            }
            const QChar rodzaj = zapis[++i];
            if (rodzaj == QLatin1Char('n') || rodzaj == QLatin1Char('t')) {
                tekst += rodzaj == QLatin1Char('n') ? QLatin1Char('\n') : QLatin1Char('\t');
            } else {
                const int cyfry = rodzaj == QLatin1Char('U') ? 8 : 4;
                const char32_t znak = zapis.mid(i + 1, cyfry).toUInt(nullptr, 16);
                tekst += QString::fromUcs4(&znak, 1);
                i += cyfry;
            }
        }
        teksty.append({linia.left(tab), tekst});
    }
    return teksty;
}

QString dekoduj(const QByteArray &bajty)
{
    QString tekst;
    // The run stops on bytes that are not text, so every test that uses this needs an export that
    // decodes.
    if (!DekodujPlikCSV(bajty, tekst))
        qFatal("not text");
    return tekst;
}

// The default column set as the export's column list: "LP", then every attribute.
QList<KolumnaEksportuCSV> kolumnyDomyslne(const TObiektyQZ &k)
{
    ListaKolumn domyslne;
    k.WypelnijKolumnyDomyslne(domyslne, true);
    QList<KolumnaEksportuCSV> kolumny;
    for (const WierszKolumny &w : domyslne)
        kolumny.append({w.Naglowek, QString::number(w.Id)});
    return kolumny;
}

}

class CsvTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { Clock::setNow({}); }

    // Ten books are numbered 500 to 509, and only the third, sixth and tenth are visible. With
    // true, only visible books are exported, and the LP column counts them 1, 2, 3 instead of
    // showing their numbers. Column code 999 names no attribute, so it gives an empty quoted
    // field. Prices come from FormatujWartosc, so the test does not fix the money format.
    void exportOfFilteredBooksNumbersThemFromOne()
    {
        DGBaza baza;
        TObiektyQZ &k = *baza.Kolekcja;
        for (int i = 0; i < 10; ++i)
            dodaj(k, 500 + i, {{2, QStringLiteral("Tytuł %1").arg(i)}, {34, QString::number(123450 + i)}})
                ->UstawWidocznosc(i == 2 || i == 5 || i == 9);
        const QList<KolumnaEksportuCSV> kolumny{{QStringLiteral("LP"), QStringLiteral("-1")},
                                                {QStringLiteral("Tytuł"), QStringLiteral("2")},
                                                {QStringLiteral("Cena"), QStringLiteral("34")},
                                                {QStringLiteral("Nic"), QStringLiteral("999")}};
        QByteArray bajty;
        QString blad;
        QVERIFY(ZbudujEksportCSV(k, kolumny, true, QLatin1Char(';'), bajty, blad));
        const QString cena = k.Obiekty().at(2)->FormatujWartosc(34);
        QCOMPARE(Cp1250::decode(bajty),
                 QStringLiteral("\"LP\";\"Tytuł\";\"Cena\";\"Nic\"\r\n"
                                "\"1\";\"Tytuł 2\";\"%1\";\"\"\r\n"
                                "\"2\";\"Tytuł 5\";\"%2\";\"\"\r\n"
                                "\"3\";\"Tytuł 9\";\"%3\";\"\"\r\n")
                     .arg(cena, k.Obiekty().at(5)->FormatujWartosc(34), k.Obiekty().at(9)->FormatujWartosc(34)));
        QVERIFY(bajty.contains("Tytu\xB3"));   // Windows-1250, not UTF-8
        // With false, all ten books are written: the header's line end plus ten rows make 11 CR
        // LF.
        QVERIFY(ZbudujEksportCSV(k, kolumny, false, QLatin1Char(';'), bajty, blad));
        QCOMPARE(bajty.count("\r\n"), 11);
    }

    // Quotes in a caption and in a value are doubled, and a CR LF inside a value stays raw within
    // its quotes. The code " 28 ", blanks and all, still finds attribute 28, and its stored "1" is
    // written as T.
    void exportQuotesCaptionsAndValues()
    {
        DGBaza baza;
        TObiektyQZ &k = *baza.Kolekcja;
        dodaj(k, 1, {{2, QStringLiteral("Powiedział \"tak\"")}, {31, QStringLiteral("pierwsza\r\ndruga")}, {28, QStringLiteral("1")}});
        QByteArray bajty;
        QString blad;
        QVERIFY(ZbudujEksportCSV(k, {{QStringLiteral("Tytuł \"oryginalny\""), QStringLiteral("2")},
                                     {QStringLiteral("Uwagi"), QStringLiteral("31")},
                                     {QStringLiteral("Przeczytana"), QStringLiteral(" 28 ")}},
                                 false, QLatin1Char(';'), bajty, blad));
        QCOMPARE(Cp1250::decode(bajty),
                 QStringLiteral("\"Tytuł \"\"oryginalny\"\"\";\"Uwagi\";\"Przeczytana\"\r\n"
                                "\"Powiedział \"\"tak\"\"\";\"pierwsza\r\ndruga\";\"T\"\r\n"));
    }

    void exportFailuresLeaveTheOldFile_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<bool>("folderZamiastPliku");
        QTest::addColumn<QString>("blad");
        // An empty expected message means any non-empty reason is accepted.
        QTest::newRow("code not a number") << QStringLiteral("x2") << false
                                           << QStringLiteral("'x2' nie jest poprawną liczbą całkowitą");
        QTest::newRow("folder in the file's place") << QStringLiteral("2") << true << QString();
    }

    void exportFailuresLeaveTheOldFile()
    {
        QFETCH(QString, kod);
        QFETCH(bool, folderZamiastPliku);
        QFETCH(QString, blad);
        DGBaza baza;
        dodaj(*baza.Kolekcja, 1, {{2, QStringLiteral("A")}});
        QTemporaryDir katalog;
        const QString sciezka = katalog.filePath(QStringLiteral("lista.csv"));
        // Either the column code does not parse, or a folder stands where the file should go. A
        // failed save must leave the old contents as they were and leave no other file in the
        // folder, hidden ones included. That is one file when the old file existed and none when
        // only the folder did.
        if (folderZamiastPliku) {
            QVERIFY(QDir(katalog.path()).mkdir(QStringLiteral("lista.csv")));
        } else {
            QFile stary(sciezka);
            QVERIFY(stary.open(QIODevice::WriteOnly));
            stary.write("stary");
        }
        QString powod;
        QVERIFY(!ZapiszEksportCSV(*baza.Kolekcja, {{QStringLiteral("T"), kod}}, false, QLatin1Char(';'), sciezka, powod));
        QVERIFY(!powod.isEmpty());
        if (!blad.isEmpty())
            QCOMPARE(powod, blad);
        if (!folderZamiastPliku)
            QCOMPARE(czytaj(sciezka), QByteArray("stary"));
        QCOMPARE(QDir(katalog.path()).entryList(QDir::Files | QDir::Hidden).size(), folderZamiastPliku ? 0 : 1);
    }

    void fieldConversionByKind_data()
    {
        QTest::addColumn<int>("rodzaj");
        QTest::addColumn<QString>("pole");
        QTest::addColumn<QString>("zapisane");
        const int kwota = RodzajAtrybutu::Kwota;
        const int logiczny = RodzajAtrybutu::Logiczny;
        // Worked cases: 0,125 rounds to 13 hundredths. A dot between groups (1.234,50), words, a
        // value too large, a currency alone or twice, and the code EUR all give 0. zł, PLN, € and
        // $ are accepted before or after the number, with the sign before either. Plain, no-break,
        // narrow no-break and figure spaces all group digits.
        QTest::newRow("money 0.29") << kwota << "0.29" << "29";
        QTest::newRow("money 0,29") << kwota << "0,29" << "29";
        QTest::newRow("money 12.5") << kwota << "12.5" << "1250";
        QTest::newRow("money 19.99") << kwota << "19.99" << "1999";
        QTest::newRow("money blank groups") << kwota << "1 234,50" << "123450";
        QTest::newRow("money no-break groups") << kwota << QStringLiteral("1\u00A0234\u00A0567,50 ") << "123456750";
        QTest::newRow("money signed, padded") << kwota << " -3,5 " << "-350";
        QTest::newRow("money rounded") << kwota << "0,125" << "13";
        QTest::newRow("money dot groups") << kwota << "1.234,50" << "0";
        QTest::newRow("money words") << kwota << "dużo" << "0";
        QTest::newRow("money too large") << kwota << "99999999999" << "0";
        QTest::newRow("money spreadsheet currency") << kwota << QStringLiteral("24,99\u00A0zł") << "2499";
        QTest::newRow("money zł, blank groups") << kwota << "1 234,99 zł" << "123499";
        QTest::newRow("money PLN") << kwota << "24.99 PLN" << "2499";
        QTest::newRow("money ZŁ before") << kwota << "ZŁ 5" << "500";
        QTest::newRow("money negative with zł") << kwota << "-24,99 zł" << "-2499";
        QTest::newRow("money sign before the currency") << kwota << "-zł 3" << "-300";
        QTest::newRow("money euro sign") << kwota << "€5,5" << "550";
        QTest::newRow("money dollar after") << kwota << "1.50 $" << "150";
        QTest::newRow("money narrow no-break groups") << kwota << QStringLiteral("12\u202F345,00\u00A0zł") << "1234500";
        QTest::newRow("money figure-space groups") << kwota << QStringLiteral("1\u2007000") << "100000";
        QTest::newRow("money currency alone") << kwota << "zł" << "0";
        QTest::newRow("money currency twice") << kwota << "5 zł zł" << "0";
        QTest::newRow("money other currency code") << kwota << "5 EUR" << "0";
        // These six spellings store "1". The five below store the empty no; True is among them,
        // although true and TRUE are read as yes.
        for (const char *tak : {"+", "T", "t", "true", "TRUE", "1"})
            QTest::newRow(qPrintable(QStringLiteral("yes %1").arg(QLatin1String(tak)))) << logiczny << tak << "1";
        for (const char *nie : {"True", "tak", "yes", "-", "0"})
            QTest::newRow(qPrintable(QStringLiteral("no %1").arg(QLatin1String(nie)))) << logiczny << nie << "";
        // A time after the date is cut off, a month-year date is kept as given, and an integer
        // value is stored without any check.
        QTest::newRow("date cut") << int(RodzajAtrybutu::Data) << "2003-05-12 10:30" << "2003-05-12";
        QTest::newRow("date kept") << int(RodzajAtrybutu::Data) << "05-2003" << "05-2003";
        QTest::newRow("number unchecked") << int(RodzajAtrybutu::Calkowita) << "12a" << "12a";
    }

    void fieldConversionByKind()
    {
        QFETCH(int, rodzaj);
        QFETCH(QString, pole);
        QFETCH(QString, zapisane);
        QCOMPARE(ZamienPoleCSV(rodzaj, pole), zapisane);
    }

    void recordsFollowTheQuotes_data()
    {
        // Each row holds the text, its records (fields joined by '|', records by '/'), the 1-based
        // numbers of the skipped lines joined by ',', and the separator.
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("rekordy");
        QTest::addColumn<QString>("pominiete");
        QTest::addColumn<QChar>("separator");
        QTest::newRow("line ends") << "a;b\r\nc;d\ne;f\rg" << "a|b/c|d/e|f/g" << "" << QChar(u';');
        QTest::newRow("last line break adds nothing") << "a\r\nb\r\n" << "a/b" << "" << QChar(u';');
        QTest::newRow("empty line adds no record") << "a\r\n\r\nb" << "a/b" << "" << QChar(u';');
        QTest::newRow("line of blanks adds no record") << "a\r\n \t \r\nb" << "a/b" << "" << QChar(u';');
        QTest::newRow("CR CR LF line ends") << "h\r\r\na\r\r\nb\r\r\n" << "h/a/b" << "" << QChar(u';');
        QTest::newRow("line break inside quotes") << "h\r\n\"x\r\ny\";\"z\"\r\nk" << "h/x\r\ny|z/k" << "" << QChar(u';');
        QTest::newRow("doubled quote") << "\"a \"\"b\"\"\";c" << "a \"b\"|c" << "" << QChar(u';');
        QTest::newRow("quote inside a field is kept") << "ab\"c;d\r\ne" << "ab\"c|d/e" << "" << QChar(u';');
        QTest::newRow("blanks belong to the fields") << " a ; b \r\n c" << " a | b / c" << "" << QChar(u';');
        // Text after a closing quote joins the field, so "a"b reads as ab.
        QTest::newRow("text after a closing quote") << "\"a\"b;c" << "ab|c" << "" << QChar(u';');
        QTest::newRow("unclosed quote drops its line only")
            << "h\r\n\"a;b\r\nc;d\r\ne;f" << "h/c|d/e|f" << "2" << QChar(u';');
        QTest::newRow("line after a dropped one read afresh")
            << "h\r\n\"a\r\n\"b;\"c\r\nd" << "h/b;c/d" << "2" << QChar(u';');
        QTest::newRow("unclosed quotes one after another") << "\"a\r\n\"b\r\n\"c\r\nd" << "d" << "1,2,3" << QChar(u';');
        QTest::newRow("unclosed quote at the end") << "h;i\r\nx;\"y" << "h|i" << "2" << QChar(u';');
        // A review of several lines, with separators but fewer than a book has.
        QTest::newRow("multi-line value")
            << "Tytuł;Autor;Recenzja\r\nLalka;Prus;\"Wciąga; bardzo.\r\n\r\nDruga część; \"\"Lalki\"\".\"\r\nPotop;X;y"
            << "Tytuł|Autor|Recenzja/Lalka|Prus|Wciąga; bardzo.\r\n\r\nDruga część; \"Lalki\"./Potop|X|y" << "" << QChar(u';');
        QTest::newRow("multi-line value, blanks before the separator")
            << "a;b\r\n\"x\r\ny\"  ;z\r\nk;l" << "a|b/x\r\ny  |z/k|l" << "" << QChar(u';');
        // A stray quote that a later book's quoted field would close: the books between stay books.
        QTest::newRow("stray quote closed by a later field")
            << "Tytuł;Autor;Uwagi\r\nA;X;\"Cytat\r\nB;Y;zwykła\r\nC;Z;\"w cudzysłowie\"\r\nD;W;koniec"
            << "Tytuł|Autor|Uwagi/B|Y|zwykła/C|Z|w cudzysłowie/D|W|koniec" << "2" << QChar(u';');
        // Closed where a field ends, lines later: a well-formed value, whatever its lines hold.
        QTest::newRow("quote closed lines later where a field ends")
            << "Tytuł;Autor;Uwagi\r\nA;X;\"Cytat\r\nB;Y;zwykła\r\nC;Z;uwaga\"\r\nD;W;koniec"
            << "Tytuł|Autor|Uwagi/A|X|Cytat\r\nB;Y;zwykła\r\nC;Z;uwaga/D|W|koniec" << "" << QChar(u';');
        // Prose that holds the header's count of separators on a later line.
        QTest::newRow("later line of a value as wide as the header")
            << "Tytuł,Autor,Uwagi\nLalka,Bolesław Prus,\"Prezent od babci.\nStan: dobry, okładka zagięta, brak obwoluty.\"\nPotop,X,y"
            << "Tytuł|Autor|Uwagi/Lalka|Bolesław Prus|Prezent od babci.\nStan: dobry, okładka zagięta, brak obwoluty./Potop|X|y"
            << "" << QChar(u',');
        QTest::newRow("two columns, separators on a later line")
            << "Tytuł;Uwagi\r\n\"T1\";\"a\r\nb;c\"\r\n\"T2\";\"\"" << "Tytuł|Uwagi/T1|a\r\nb;c/T2|" << "" << QChar(u';');
        QTest::newRow("stray quote in the first field")
            << "a;b\n\"A;B\nC;D\nE;\"F\"\n" << "a|b/C|D/E|F" << "2" << QChar(u';');
        QTest::newRow("stray quotes on many lines")
            << "a;b\n\"1;x\n\"2;y\n\"3;z\n4;w\"\n5;v" << "a|b/3;z\n4;w/5|v" << "2,3" << QChar(u';');
        // A field of the shape ="..." with no quote inside reads as its inner text, whether it is
        // written bare or quoted. The quoted "=""0123""" unescapes to ="0123" and gives 0123. The
        // last field unescapes to ="" and gives an empty field. =1+2 stays as written.
        QTest::newRow("text of a spreadsheet formula") << "=\"8373271891\";\"=\"\"0123\"\"\";=1+2;\"=\"\"\"\"\""
                                                       << "8373271891|0123|=1+2|" << "" << QChar(u';');
        // Only a formula whose text holds no quote is read as that text.
        QTest::newRow("formula text with a quote kept")
            << "=\"a\"\"b\";\"=\"\"1\"\" i \"\"\"\"dwa\"\"\"\"\";=\"x\"y" << "=\"a\"\"b\"|=\"1\" i \"\"dwa\"\"|=\"x\"y" << "" << QChar(u';');
        // The shape is checked from the field's first character, so a blank before = keeps the
        // text as it stands.
        QTest::newRow("formula after a blank is text") << "a; =\"1\"" << "a| =\"1\"" << "" << QChar(u';');
    }

    void recordsFollowTheQuotes()
    {
        QFETCH(QString, tekst);
        QFETCH(QString, rekordy);
        QFETCH(QString, pominiete);
        QFETCH(QChar, separator);
        QString numery;
        // The free function is named with :: because the fetched QString rekordy hides it.
        QCOMPARE(::rekordy(tekst, separator, &numery), rekordy);
        QCOMPARE(numery, pominiete);
    }

    void skippedLinesCountedAndTheFirstTenNamed()
    {
        QString tekst = QStringLiteral("a;b\r\n");
        for (int i = 0; i < 12; ++i)
            tekst += QStringLiteral("x;y\r\n\"z\r\n");
        CzytnikCSV czytnik(tekst, QLatin1Char(';'));
        QStringList pola;
        int rekordy = 0;
        while (czytnik.Nastepny(pola))
            ++rekordy;
        QCOMPARE(rekordy, 13);
        QCOMPARE(czytnik.PominieteLinie(), 12);
        QCOMPARE(czytnik.NumeryPominietych(), (QList<int>{3, 5, 7, 9, 11, 13, 15, 17, 19, 21}));
    }

    void fieldsBeyondTheHeaderAreNotSplitOff()
    {
        const QString tekst = QStringLiteral("a;b\r\n1;=\"2\";3;\"x\r\ny\";=\"5\"\r\n \"q\" \r\n=\"7\";8;9;");
        CzytnikCSV czytnik(tekst, QLatin1Char(';'));
        QStringList pola;
        QVERIFY(czytnik.Nastepny(pola));
        czytnik.PomijajPolaPozaNaglowkiem();
        QStringList rekordy;
        while (czytnik.Nastepny(pola))
            rekordy.append(pola.join(QLatin1Char('|')));
        QCOMPARE(rekordy, (QStringList{"1|2", " \"q\" ", "7|8"}));
        QCOMPARE(czytnik.LiczbaPol(), 4);
    }

    void headerTooWideIsNotSplit()
    {
        // With a limit of 2, a three-field line is still consumed and Nastepny returns true, but
        // pola comes back empty, cleared of its old contents, while LiczbaPol reports 3. With a
        // limit of 4, a four-field line comes back whole.
        const QString tekst = QStringLiteral("a;b;c\r\nd;e;f;g\r\n");
        CzytnikCSV czytnik(tekst, QLatin1Char(';'));
        QStringList pola{QStringLiteral("stare")};
        QVERIFY(czytnik.Nastepny(pola, 2));
        QCOMPARE(czytnik.LiczbaPol(), 3);
        QVERIFY(pola.isEmpty());
        QVERIFY(czytnik.Nastepny(pola, 4));
        QCOMPARE(pola, (QStringList{"d", "e", "f", "g"}));
    }

    void fileEncoding_data()
    {
        QTest::addColumn<QByteArray>("bajty");
        QTest::addColumn<QString>("tekst");
        const QString polski = QStringLiteral("Łódź;żółw");
        const QByteArray bom("\xEF\xBB\xBF");
        QTest::newRow("UTF-8 with BOM") << bom + polski.toUtf8() << polski;
        QTest::newRow("UTF-8 without BOM") << polski.toUtf8() << polski;
        QTest::newRow("Windows-1250") << Cp1250::encode(polski) << polski;
        QTest::newRow("ASCII") << QByteArray("a;b") << QStringLiteral("a;b");
        // A mark alone decodes to empty text. After a first mark, a second U+FEFF stays in the
        // text, for UTF-8 and for the UTF-16 little-endian mark alike.
        QTest::newRow("BOM only") << bom << QString();
        QTest::newRow("BOM, then U+FEFF in a value") << bom + bom + "a;b" << QStringLiteral("\uFEFFa;b");
        QTest::newRow("UTF-16 BOM, then U+FEFF in a value") << QByteArray("\xFF\xFE\xFF\xFE" "a\0", 6)
                                                            << QStringLiteral("\uFEFFa");
        // Windows-1250 whose bytes are valid UTF-8.
        for (const char *tekst : {"DÓŁ;Nowak", "ĆŻ", "ŚĆ", "ÓŁ", "ĆŻa;ÓŁÓŁ", "Tytuł;Autor DÓŁ;ĆMA",
                                  "Pan Tadeusz;Mickiewicz;Księga pierwsza: Gospodarstwo", "BYĆ…", "być…”", "się…”", "KOŃ”"}) {
            const QString t = QString::fromUtf8(tekst);
            QTest::newRow(qPrintable(QStringLiteral("Windows-1250 %1").arg(t))) << Cp1250::encode(t) << t;
        }
        for (const char *tekst : {"Война и мир;Толстой", "Мир", "Tom Б", "日本の本;DVD版", "Trường Chinh", "„Lalka” – Prus",
                                  "📚 Półka", "Müller; Straße", "naïve café", "Київ", "і", "第1巻", "Dvořák", "Șt. O. Iosif"}) {
            const QString t = QString::fromUtf8(tekst);
            QTest::newRow(qPrintable(QStringLiteral("UTF-8 %1").arg(t))) << t.toUtf8() << t;
        }
        // A short value under an ASCII header: letters that another language writes ("Ə", "Ư") against two
        // capitals that no language writes together ("ĆŹ", "ĆŻ" after "M"); Czech and Slovak capitals against
        // a combining mark after a capital ("M͊A") or an Arabic letter among Latin ones.
        for (const char *tekst : {"ETMƏK", "TƏSDİQLƏMƏK", "MƯA", "TRƯNG"}) {
            const QString t = QStringLiteral("Tytul\r\n") + QString::fromUtf8(tekst) + QStringLiteral("\r\n");
            QTest::newRow(qPrintable(QStringLiteral("UTF-8 %1 under a header").arg(QString::fromUtf8(tekst))))
                << t.toUtf8() << t;
        }
        for (const char *tekst : {"MÍŠA", "ZVÝŠIT", "ZAHRNÚŤ", "MŮŽE", "ÎŞI"}) {
            const QString t = QStringLiteral("Tytul\r\n") + QString::fromUtf8(tekst) + QStringLiteral("\r\n");
            QTest::newRow(qPrintable(QStringLiteral("Windows-1250 %1 under a header").arg(QString::fromUtf8(tekst))))
                << Cp1250::encode(t) << t;
        }
        // One non-ASCII letter only, in either encoding.
        for (const QChar litera : QStringLiteral("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ")) {
            const QString t = QStringLiteral("Tytu%1;x").arg(litera);
            QTest::newRow(qPrintable(QStringLiteral("UTF-8 %1").arg(t))) << t.toUtf8() << t;
            QTest::newRow(qPrintable(QStringLiteral("Windows-1250 %1").arg(t))) << Cp1250::encode(t) << t;
            QTest::newRow(qPrintable(QStringLiteral("UTF-8 %1 alone").arg(litera))) << QString(litera).toUtf8()
                                                                                  << QString(litera);
        }
    }

    void fileEncoding()
    {
        QFETCH(QByteArray, bajty);
        QFETCH(QString, tekst);
        QString wynik;
        QVERIFY(DekodujPlikCSV(bajty, wynik));
        QCOMPARE(wynik, tekst);
    }

    // Every text of the table in UTF-8, with and without the mark, and in Windows-1250 where it can be held.
    void realTextsReadAsWritten_data()
    {
        QTest::addColumn<QByteArray>("bajty");
        QTest::addColumn<QString>("tekst");
        const QByteArray bom("\xEF\xBB\xBF");
        for (const auto &[nazwa, tekst] : tekstyWWieluJezykach()) {
            // Each text gives two UTF-8 rows, one bare and one with the mark. It also gives a
            // Windows-1250 row, but only when Cp1250::canHold says every character fits.
            const QByteArray utf8 = tekst.toUtf8();
            QTest::newRow(qPrintable(nazwa + QStringLiteral(", UTF-8"))) << utf8 << tekst;
            QTest::newRow(qPrintable(nazwa + QStringLiteral(", UTF-8 with the mark"))) << bom + utf8 << tekst;
            if (Cp1250::canHold(tekst))
                QTest::newRow(qPrintable(nazwa + QStringLiteral(", Windows-1250"))) << Cp1250::encode(tekst) << tekst;
        }
        const QString polski = QStringLiteral("Tytuł;Autor\r\nŁódź;Żółw");
        // UTF-16 is tested in both byte orders, each file led by its mark, with Polish letters, a
        // tab and an emoji that needs a surrogate pair.
        for (const auto &[znacznik, koder] : {std::pair{"\xFF\xFE", QStringConverter::Utf16LE},
                                             std::pair{"\xFE\xFF", QStringConverter::Utf16BE}}) {
            QStringEncoder utf16(koder);
            QTest::newRow(koder == QStringConverter::Utf16LE ? "UTF-16 LE" : "UTF-16 BE")
                << QByteArray(znacznik, 2) + QByteArray(utf16.encode(polski + QStringLiteral("\t📚"))) << polski + QStringLiteral("\t📚");
        }
    }

    void realTextsReadAsWritten()
    {
        QFETCH(QByteArray, bajty);
        QFETCH(QString, tekst);
        QString wynik;
        QVERIFY(DekodujPlikCSV(bajty, wynik));
        QCOMPARE(wynik, tekst);
    }

    // Short values of many languages, one a file under an ASCII header, in small letters and in capitals, in
    // UTF-8 and, where it holds them, Windows-1250: no language misread in more than 0.5% of its files.
    void shortWordsOfManyLanguages_data()
    {
        QTest::addColumn<QStringList>("slowa");
        QTest::addColumn<bool>("cp1250");
        // The words folder must hold at least 40 language files. Each line that is not a comment
        // is one word, tried in lower case and in upper case.
        const QStringList pliki = QDir(QStringLiteral(SHELVIO_TEST_DATA "/words")).entryList({"*.txt"}, QDir::Files);
        QVERIFY(pliki.size() >= 40);
        for (const QString &nazwa : pliki) {
            QStringList slowa;
            for (const QString &slowo : QString::fromUtf8(czytaj(QStringLiteral(SHELVIO_TEST_DATA "/words/") + nazwa))
                                            .split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
                if (!slowo.startsWith(QLatin1Char('#')))
                    slowa << slowo.toLower() << slowo.toUpper();
            }
            // The language's name is the file name without .txt.
            const QString jezyk = nazwa.chopped(4);
            QTest::newRow(qPrintable(jezyk + QStringLiteral(", UTF-8"))) << slowa << false;
            QStringList cp1250;
            std::copy_if(slowa.cbegin(), slowa.cend(), std::back_inserter(cp1250), Cp1250::canHold);
            // A Windows-1250 row is added only when at least 100 of the language's words fit that
            // encoding.
            if (cp1250.size() >= 100)
                QTest::newRow(qPrintable(jezyk + QStringLiteral(", Windows-1250"))) << cp1250 << true;
        }
    }

    void shortWordsOfManyLanguages()
    {
        QFETCH(QStringList, slowa);
        QFETCH(bool, cp1250);
        QStringList zle;
        for (const QString &slowo : slowa) {
            // Each word becomes its own file: an ASCII header, the word and CR LF. A file counts
            // as misread when it fails to decode or decodes to other text.
            const QString tekst = QStringLiteral("Tytul\r\n") + slowo + QStringLiteral("\r\n");
            QString wynik;
            if (!DekodujPlikCSV(cp1250 ? Cp1250::encode(tekst) : tekst.toUtf8(), wynik) || wynik != tekst)
                zle << slowo;
        }
        qInfo("%lld of %lld misread: %s", zle.size(), slowa.size(), qPrintable(zle.mid(0, 12).join(QLatin1Char(' '))));
        // zle.size() * 200 <= slowa.size() keeps misreads at or below 0.5%. For example, 400 words
        // allow 2 misreads, and a row of 100 to 199 words allows none. The log shows at most 12
        // misread words.
        QVERIFY2(zle.size() * 200 <= slowa.size(), qPrintable(zle.join(QLatin1Char(' '))));
    }

    // A UTF-8 mark before bytes that are not UTF-8: the lines that hold them, as the import numbers lines.
    void linesThatTheUtf8MarkMisnames_data()
    {
        // Each row holds bytes after a UTF-8 mark, the number of lines with bytes that are not
        // UTF-8, and the first of those 1-based line numbers.
        QTest::addColumn<QByteArray>("bajty");
        QTest::addColumn<int>("ile");
        QTest::addColumn<QList<int>>("pierwsze");
        const QByteArray bom("\xEF\xBB\xBF");
        QTest::newRow("Windows-1250 after the mark") << bom + "Tytul\r\nPowie\x9C\xE6\r\nA\r\n\xA3\xF3" "d\xBF\r\n" << 2
                                                   << QList<int>{2, 4};
        QTest::newRow("in the header, LF and CR line ends") << bom + "Tytu\xB3\nA\rB\r\xE6" << 2 << QList<int>{1, 4};
        QTest::newRow("empty lines counted") << bom + "T\r\n\r\n\n\xB3" << 1 << QList<int>{4};
        QTest::newRow("eleven lines, ten named") << bom + "T" + QByteArray("\r\n\xB3").repeated(11) << 11
                                                 << QList<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
        // Valid UTF-8 counts nothing even when it holds U+FFFD. With no UTF-8 mark, or with a
        // UTF-16 mark, nothing is counted.
        QTest::newRow("UTF-8 after the mark") << bom + QStringLiteral("Tytuł\r\nŁódź \uFFFD\r\n").toUtf8() << 0
                                              << QList<int>{};
        QTest::newRow("Windows-1250 without the mark") << QByteArray("Tytul\r\nPowie\x9C\xE6\r\n") << 0 << QList<int>{};
        QTest::newRow("UTF-16 mark") << QByteArray("\xFF\xFE" "a\0", 4) << 0 << QList<int>{};
    }

    void linesThatTheUtf8MarkMisnames()
    {
        QFETCH(QByteArray, bajty);
        const LinieSpozaUtf8 linie = LiniePoZnacznikuSpozaUtf8(bajty);
        QTEST(linie.Ile, "ile");
        QTEST(linie.Pierwsze, "pierwsze");
    }

    void filesThatAreNotText_data()
    {
        QTest::addColumn<QByteArray>("bajty");
        // DekodujPlikCSV must refuse every row: NUL bytes or characters, UTF-16 with an odd byte
        // count, and bytes that neither decoder accepts.
        QTest::newRow("PNG picture") << QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x10\0\0\0\x10", 24);
        QTest::newRow("NUL in text") << QByteArray("Tytu\xB3;a\0b", 9);
        QTest::newRow("UTF-16 with a NUL") << QByteArray("\xFF\xFE" "a\0;\0\0\0", 8);
        QTest::newRow("UTF-16 cut in half a character") << QByteArray("\xFE\xFF" "\0a\0", 5);
        QTest::newRow("neither UTF-8 nor Windows-1250") << QByteArray("a;\x98\xFF");
    }

    void filesThatAreNotText()
    {
        QFETCH(QByteArray, bajty);
        QString tekst;
        QVERIFY(!DekodujPlikCSV(bajty, tekst));
    }

    void columnsMapByFieldNameOrCaption_data()
    {
        QTest::addColumn<QString>("nazwa");
        QTest::addColumn<int>("id");
        QTest::newRow("caption after field name") << "Miejsce" << 40;
        QTest::newRow("field name") << "Tytul" << 2;
        QTest::newRow("caption") << "Tytuł" << 2;
        // Names must match exactly, letter case included. LP, the export's running-number caption,
        // maps to -1 like an unknown name, and the import then ignores that column.
        QTest::newRow("case counts") << "tytul" << -1;
        QTest::newRow("running number") << "LP" << -1;
    }

    void columnsMapByFieldNameOrCaption()
    {
        QFETCH(QString, nazwa);
        QFETCH(int, id);
        DGBaza baza;
        QCOMPARE(AtrybutDlaKolumnyCSV(*baza.Kolekcja, nazwa), id);
    }

    void importAddsNumberedBooksAndIgnoresExtraFields()
    {
        Clock::setNow(QDateTime(QDate(2024, 3, 5), QTime(12, 0)));
        DGBaza baza;
        TObiektyQZ &k = *baza.Kolekcja;
        // With OstatniNumer at 70, the four new books get 71 to 74, and OstatniNumer ends at 74.
        k.OstatniNumer = 70;
        const QString tekst = QStringLiteral("Tytuł,Data wpisu,Cena,Pominięta\r\n"
                                             "Pierwsza,01-01-1999,\"1 234,50\",x\r\n"
                                             "Szersza,,12.5,x,nadmiar,\"i \"\"jeszcze\"\"\"\r\n"
                                             "Trzecia,,,,,\r\n"
                                             "\r\n"
                                             "\"Druga\n(dwie linie)\",,,\r\r\n"
                                             "\r\n");
        // The mapping sends Tytuł to 2, Data wpisu to 33 and Cena to 34, and sends Pominięta
        // nowhere. Attribute 33 comes out as the fixed day 05-03-2024 although the file says
        // 01-01-1999. Extra fields on the Szersza line are ignored, and a row of empty fields
        // still adds a book. Empty lines, including the one after the CR CR LF, add none.
        const WynikImportuCSV wynik = ImportujKsiazkiCSV(k, tekst, QLatin1Char(','), {2, 33, 34, -1});
        QCOMPARE(wynik.Dodane, 4);
        QCOMPARE(wynik.Pominiete, 0);
        QVERIFY(k.CzyZmieniona());
        QCOMPARE(k.LiczbaObiektow(false), 4);
        const TObiektQZ *pierwsza = k.Obiekty().at(0);
        QCOMPARE(pierwsza->Numer, 71);
        QCOMPARE(pierwsza->PobierzWartosc(2), QStringLiteral("Pierwsza"));
        QCOMPARE(pierwsza->PobierzWartosc(33), QStringLiteral("05-03-2024"));
        QCOMPARE(pierwsza->PobierzWartosc(34), QStringLiteral("123450"));
        QCOMPARE(k.Obiekty().at(1)->PobierzWartosc(2), QStringLiteral("Szersza"));
        QCOMPARE(k.Obiekty().at(1)->PobierzWartosc(34), QStringLiteral("1250"));
        QCOMPARE(k.Obiekty().at(2)->PobierzWartosc(2), QStringLiteral("Trzecia"));
        QCOMPARE(k.Obiekty().at(3)->PobierzWartosc(2), QStringLiteral("Druga\n(dwie linie)"));
        // Lines with nothing on them add no book.
        QCOMPARE(k.Obiekty().at(3)->Numer, 74);
        QCOMPARE(k.OstatniNumer, 74);
    }

    // A reading site's export: ISBNs as ="...", a review over two lines, a stray quote in a hand-edited line.
    void importReadsSpreadsheetTextAndNamesSkippedLines()
    {
        DGBaza baza;
        TObiektyQZ &k = *baza.Kolekcja;
        const QString tekst = QStringLiteral("Tytul,ISBN,EAN,Uwagi\n"
                                             "Lalka,\"=\"\"8373271891\"\"\",=\"9788373271890\",\"Pierwsza\nlinia, druga\"\n"
                                             "Potop,\"=\"\"\"\"\",,\"Brak ISBN\n"
                                             "Faraon,=\"83-01\",,nic\n"
                                             "Quo vadis,,,\"koniec\"\n");
        const WynikImportuCSV wynik = ImportujKsiazkiCSV(k, tekst, QLatin1Char(','), {2, 11, 12, 31});
        QCOMPARE(wynik.Dodane, 3);
        QCOMPARE(wynik.Pominiete, 1);
        QCOMPARE(wynik.NumeryPominietych, QList<int>{4});
        QCOMPARE(k.Obiekty().at(0)->PobierzWartosc(11), QStringLiteral("8373271891"));
        QCOMPARE(k.Obiekty().at(0)->PobierzWartosc(12), QStringLiteral("9788373271890"));
        QCOMPARE(k.Obiekty().at(0)->PobierzWartosc(31), QStringLiteral("Pierwsza\nlinia, druga"));
        QCOMPARE(k.Obiekty().at(1)->PobierzWartosc(2), QStringLiteral("Faraon"));
        QCOMPARE(k.Obiekty().at(1)->PobierzWartosc(11), QStringLiteral("83-01"));
        QCOMPARE(k.Obiekty().at(2)->PobierzWartosc(31), QStringLiteral("koniec"));
    }

    void strayQuoteInTheHeaderImportsNothing()
    {
        DGBaza baza;
        // A quote opened in the header that never closes marks the header bad: nothing is added,
        // and the catalogue is not marked as changed.
        const WynikImportuCSV wynik = ImportujKsiazkiCSV(*baza.Kolekcja, QStringLiteral("Tytul;\"Autor\r\nLalka;Prus\r\n"),
                                                         QLatin1Char(';'), {2, 4});
        QVERIFY(wynik.NaglowekBledny);
        QCOMPARE(wynik.Dodane, 0);
        QCOMPARE(baza.Kolekcja->LiczbaObiektow(false), 0);
        QVERIFY(!baza.Kolekcja->CzyZmieniona());
    }

    void linesWithUnreadableAmountsAreNamed()
    {
        DGBaza baza;
        QString tekst = QStringLiteral("Tytul;Cena;Wartosc\r\nA;24,99 zł;\r\nB;dużo;1.234,50\r\n\"C\r\nD\";5;?\r\n");
        for (int i = 0; i < 12; ++i)
            tekst += QStringLiteral("E;x;1\r\n");
        const WynikImportuCSV wynik = ImportujKsiazkiCSV(*baza.Kolekcja, tekst, QLatin1Char(';'), {2, 34, 42});
        QCOMPARE(wynik.Dodane, 15);
        QCOMPARE(baza.Kolekcja->Obiekty().at(0)->PobierzWartosc(34), QStringLiteral("2499"));
        QCOMPARE(baza.Kolekcja->Obiekty().at(1)->PobierzWartosc(34), QStringLiteral("0"));
        QCOMPARE(wynik.NieczytelneKwoty, 14);
        QCOMPARE(wynik.LinieNieczytelnychKwot, (QList<int>{3, 4, 6, 7, 8, 9, 10, 11, 12, 13}));
    }

    void emptyAmountsExportEmptyAndImportEmpty()
    {
        // An empty amount must be written as an empty field and read back empty. The stored 0 is
        // written formatted and read back as 0, so the two stay apart through a round trip.
        DGBaza zrodlo;
        TObiektyQZ &k = *zrodlo.Kolekcja;
        dodaj(k, 1, {{2, QStringLiteral("Bez ceny")}});
        dodaj(k, 2, {{2, QStringLiteral("Darmowa")}, {34, QStringLiteral("0")}, {42, QStringLiteral("123456")}});
        const QList<KolumnaEksportuCSV> kolumny{{QStringLiteral("Tytuł"), QStringLiteral("2")},
                                                {QStringLiteral("Cena"), QStringLiteral("34")},
                                                {QStringLiteral("Wartość"), QStringLiteral("42")}};
        QByteArray bajty;
        QString blad;
        QVERIFY(ZbudujEksportCSV(k, kolumny, false, QLatin1Char(';'), bajty, blad));
        const QStringList linie = Cp1250::decode(bajty).split(QStringLiteral("\r\n"));
        QCOMPARE(linie.at(1), QStringLiteral("\"Bez ceny\";\"\";\"\""));
        QCOMPARE(linie.at(2), QStringLiteral("\"Darmowa\";\"%1\";\"%2\"")
                                  .arg(k.Obiekty().at(1)->FormatujWartosc(34), k.Obiekty().at(1)->FormatujWartosc(42)));

        DGBaza cel;
        ImportujKsiazkiCSV(*cel.Kolekcja, dekoduj(bajty), QLatin1Char(';'), {2, 34, 42});
        for (int i = 0; i < 2; ++i) {
            for (int id : {34, 42})
                QCOMPARE(cel.Kolekcja->Obiekty().at(i)->PobierzWartosc(id), k.Obiekty().at(i)->PobierzWartosc(id));
        }
    }

    void exportInUtf8OnlyWhenWindows1250CannotHoldAValue_data()
    {
        QTest::addColumn<QString>("tytul");
        QTest::addColumn<QString>("naglowek");
        QTest::addColumn<bool>("utf8");
        // A caption counts as well as a value, so the caption Название alone forces UTF-8.
        QTest::newRow("Polish") << QStringLiteral("Żółta łódź – „Wyd. II”") << QStringLiteral("Tytuł") << false;
        QTest::newRow("Cyrillic") << QStringLiteral("Война и мир") << QStringLiteral("Tytuł") << true;
        QTest::newRow("Greek") << QStringLiteral("Ὀδύσσεια") << QStringLiteral("Tytuł") << true;
        QTest::newRow("CJK") << QStringLiteral("吾輩は猫である") << QStringLiteral("Tytuł") << true;
        QTest::newRow("emoji") << QStringLiteral("Półka 📚") << QStringLiteral("Tytuł") << true;
        QTest::newRow("caption only") << QStringLiteral("Lalka") << QStringLiteral("Название") << true;
        // Windows-1250 would write these as bytes it leaves undefined, and such a file is not read as text.
        for (const char16_t c1 : {u'\u0081', u'\u0083', u'\u0088', u'\u0090', u'\u0098'})
            QTest::newRow(qPrintable(QStringLiteral("C1 control U+%1").arg(int(c1), 4, 16, QLatin1Char('0'))))
                << QStringLiteral("Tytuł") + QChar(c1) + QStringLiteral("x") << QStringLiteral("Tytuł") << true;
        QTest::newRow("byte-order mark inside") << QStringLiteral("\uFEFFŁódź\uFEFF") << QStringLiteral("Tytuł") << true;
    }

    void exportInUtf8OnlyWhenWindows1250CannotHoldAValue()
    {
        QFETCH(QString, tytul);
        QFETCH(QString, naglowek);
        QFETCH(bool, utf8);
        Clock::setNow(QDateTime(QDate(2024, 3, 5), QTime(12, 0)));
        DGBaza zrodlo;
        TObiektyQZ &k = *zrodlo.Kolekcja;
        dodaj(k, 1, {{2, QStringLiteral("Zwykła")}, {4, QStringLiteral("Żeromski")}});
        dodaj(k, 2, {{2, tytul}, {4, QStringLiteral("Łukasz")}});
        QTemporaryDir katalog;
        const QString sciezka = katalog.filePath(QStringLiteral("eksport.csv"));
        QString blad;
        // wUtf8 starts as the opposite of the expected answer, so the comparison proves the save
        // set it. A UTF-8 file starts with the mark and a Windows-1250 one does not. Either way
        // the file must hold no 0x1A byte. The saved file is then decoded and imported with LP
        // mapped to -1, and titles and authors must match.
        bool wUtf8 = !utf8;
        QVERIFY(ZapiszEksportCSV(k, {{QStringLiteral("LP"), QStringLiteral("-1")}, {naglowek, QStringLiteral("2")},
                                     {QStringLiteral("Autor"), QStringLiteral("4")}},
                                 false, QLatin1Char(';'), sciezka, blad, &wUtf8));
        QCOMPARE(wUtf8, utf8);
        const QByteArray bajty = czytaj(sciezka);
        QCOMPARE(bajty.startsWith("\xEF\xBB\xBF"), utf8);
        QVERIFY(!bajty.contains('\x1A'));
        if (!utf8)
            QCOMPARE(Cp1250::decode(bajty).left(10), QStringLiteral("\"LP\";\"Tytu"));

        DGBaza cel;
        const QString tekst = dekoduj(bajty);
        QVERIFY(tekst.startsWith(QStringLiteral("\"LP\";\"%1\"").arg(naglowek)));
        QCOMPARE(ImportujKsiazkiCSV(*cel.Kolekcja, tekst, QLatin1Char(';'), {-1, 2, 4}).Dodane, 2);
        for (int i = 0; i < 2; ++i) {
            for (int id : {2, 4})
                QCOMPARE(cel.Kolekcja->Obiekty().at(i)->PobierzWartosc(id), k.Obiekty().at(i)->PobierzWartosc(id));
        }
    }

    // Text that Windows-1250 holds but whose bytes would be read back as other UTF-8 text is written in UTF-8.
    void exportThatWouldReadBackAsUtf8IsWrittenInUtf8()
    {
        DGBaza zrodlo;
        // This title is one such text: wUtf8 must be set, and decoding must give the file back
        // unchanged, with every field quoted and each line ending in CR LF.
        dodaj(*zrodlo.Kolekcja, 1, {{2, QStringLiteral("Ă© i Ăł")}});
        QByteArray bajty;
        QString blad;
        bool wUtf8 = false;
        QVERIFY(ZbudujEksportCSV(*zrodlo.Kolekcja, {{QStringLiteral("Tytul"), QStringLiteral("2")}}, false,
                                 QLatin1Char(';'), bajty, blad, &wUtf8));
        QVERIFY(wUtf8);
        QCOMPARE(dekoduj(bajty), QStringLiteral("\"Tytul\"\r\n\"Ă© i Ăł\"\r\n"));
    }

    // Values that look like a spreadsheet's ="..." but hold a quote inside come back as they were.
    void formulaLikeValuesComeBack()
    {
        // Each of these five holds a quote inside, is too short (="), or does not start with =".
        // None has the shape that turns into text, so each must come back unchanged with either
        // separator.
        const QStringList wartosci{QStringLiteral("=\"1\" i \"\"dwa\"\""), QStringLiteral("=\"a\"\"b\""),
                                   QStringLiteral("=\""), QStringLiteral("=SUMA(A1)"),
                                   QStringLiteral("=\"x\" \"y\"")};
        DGBaza zrodlo;
        for (qsizetype i = 0; i < wartosci.size(); ++i)
            dodaj(*zrodlo.Kolekcja, int(i) + 1, {{2, wartosci[i]}, {4, QStringLiteral("A")}});
        for (const QChar separator : {QLatin1Char(';'), QLatin1Char(',')}) {
            QByteArray bajty;
            QString blad;
            QVERIFY(ZbudujEksportCSV(*zrodlo.Kolekcja, {{QStringLiteral("Tytuł"), QStringLiteral("2")},
                                                        {QStringLiteral("Autor"), QStringLiteral("4")}},
                                     false, separator, bajty, blad));
            DGBaza cel;
            QCOMPARE(ImportujKsiazkiCSV(*cel.Kolekcja, dekoduj(bajty), separator, {2, 4}).Dodane, int(wartosci.size()));
            for (qsizetype i = 0; i < wartosci.size(); ++i)
                QCOMPARE(cel.Kolekcja->Obiekty().at(i)->PobierzWartosc(2), wartosci[i]);
        }
    }

    void exportedBooksImportAsTheSameBooks()
    {
        Clock::setNow(QDateTime(QDate(2024, 3, 5), QTime(12, 0)));
        DGBaza zrodlo;
        TObiektyQZ &k = *zrodlo.Kolekcja;
        // Every attribute gets a value of its kind. Amounts are large and positive, or -1999 on
        // the second book. Yes/no is 1 or empty, dates are dd-05-2003, and integers run 1990 to
        // 1992. Text holds a quote, a ';' and a Polish letter.
        for (int i = 0; i < 3; ++i) {
            TObiektQZ *o = dodaj(k, i + 1);
            for (const TOpisAtr &a : k.Atrybuty) {
                QString wartosc;
                switch (a.Rodzaj) {
                case RodzajAtrybutu::Kwota: wartosc = QString::number(i == 1 ? -1999 : 123456789 + i); break;
                case RodzajAtrybutu::Logiczny: wartosc = i == 1 ? QString() : QStringLiteral("1"); break;
                case RodzajAtrybutu::Data: wartosc = QStringLiteral("%1-05-2003").arg(10 + i); break;
                case RodzajAtrybutu::Calkowita: wartosc = QString::number(1990 + i); break;
                default: wartosc = QStringLiteral("%1 \"ż\"; %2").arg(a.Etykieta).arg(i); break;
                }
                o->UstawWartosc(a.Id, wartosc);
            }
            // Attribute 31 gets a multi-line value with a comma and quotes, and attribute 33 gets
            // the fixed day, since the import writes that day there.
            o->UstawWartosc(31, QStringLiteral("Uwaga pierwsza,\r\n\"druga\"\r\n"));
            o->UstawWartosc(33, QStringLiteral("05-03-2024"));
        }
        QTemporaryDir katalog;
        const QString sciezka = katalog.filePath(QStringLiteral("eksport.csv"));
        QString blad;
        QVERIFY2(ZapiszEksportCSV(k, kolumnyDomyslne(k), false, QLatin1Char(';'), sciezka, blad), qPrintable(blad));

        DGBaza cel;
        const QString tekst = dekoduj(czytaj(sciezka));
        // The default columns are exported, and the header is read back. Each caption is mapped
        // with AtrybutDlaKolumnyCSV as a user's file would be, and LP must map to -1.
        CzytnikCSV czytnik(tekst, QLatin1Char(';'));
        QStringList naglowek;
        QVERIFY(czytnik.Nastepny(naglowek));
        QList<int> mapowanie;
        for (const QString &nazwa : naglowek)
            mapowanie.append(AtrybutDlaKolumnyCSV(*cel.Kolekcja, nazwa));
        QCOMPARE(mapowanie.first(), -1);
        const WynikImportuCSV wynik = ImportujKsiazkiCSV(*cel.Kolekcja, tekst, QLatin1Char(';'), mapowanie);
        QCOMPARE(wynik.Dodane, 3);
        QCOMPARE(wynik.Pominiete, 0);
        for (int i = 0; i < 3; ++i) {
            for (const TOpisAtr &a : k.Atrybuty) {
                QCOMPARE(cel.Kolekcja->Obiekty().at(i)->PobierzWartosc(a.Id), k.Obiekty().at(i)->PobierzWartosc(a.Id));
            }
        }
    }
};

SHELVIO_TEST_MAIN_CORE(CsvTest)
#include "csv_test.moc"
