// Properties of the CSV export and import over many random catalogues and files, and a comparison of the
// reader with Python's csv module on well-formed files.
#include "core/Bazaunit.h"
#include "core/CzytnikCSV.h"
#include "core/EksportCSV.h"
#include "core/ImportCSV.h"
#include "platform/Clock.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <random>

namespace {

// Pieces of values that are hard on a CSV file: both separators, quotes, every line break, blanks of every
// kind, the start of a spreadsheet formula, every Polish letter, Cyrillic, CJK, emoji, a byte-order mark.
const QStringList &wrogieKawalki()
{
    // Built once on first call and shared by every caller. wrogaWartosc draws an index over all 31
    // pieces with equal chance, so any piece can land anywhere in a value, including U+FEFF and
    // the lone =".
    static const QStringList kawalki{
        QStringLiteral(";"),  QStringLiteral(","),       QStringLiteral("\""),     QStringLiteral("\"\""),
        QStringLiteral("\r"), QStringLiteral("\n"),      QStringLiteral("\r\n"),   QStringLiteral(" "),
        QStringLiteral("  "), QStringLiteral("\t"),      QStringLiteral("\u00A0"), QStringLiteral("=\""),
        QStringLiteral("="),  QStringLiteral("ąćęłńóśźż"), QStringLiteral("ĄĆĘŁŃÓŚŹŻ"), QStringLiteral("ĆŻ"),
        QStringLiteral("DÓŁ"), QStringLiteral("Война"),  QStringLiteral("я"),      QStringLiteral("学期"),
        QStringLiteral("곳곳"), QStringLiteral("📚"),     QStringLiteral("🩷"),      QStringLiteral("\uFEFF"),
        QStringLiteral("…”"), QStringLiteral("a"),       QStringLiteral("Lalka"),  QStringLiteral("12,50"),
        QStringLiteral("0"),  QStringLiteral("T"),       QStringLiteral("-"),
    };
    return kawalki;
}

// A value ="..." whose text holds no quote reads as that text, as spreadsheets read it; no other value changes.
bool czyWzorTekstu(const QString &wartosc)
{
    // Needs at least 3 characters so the opening =" and the closing quote cannot overlap; the
    // middle is everything between them. Worked: ="ab" has size 5, mid(2, 2) is ab with no quote,
    // so true. ="a"b" has a quote in its middle, so false. ="" has an empty middle and is true.
    return wartosc.size() >= 3 && wartosc.startsWith(QLatin1String("=\"")) && wartosc.endsWith(QLatin1Char('"'))
           && !QStringView(wartosc).mid(2, wartosc.size() - 3).contains(QLatin1Char('"'));
}

// Joins 0 to najwiecejKawalkow random pieces and starts over whenever the result has the ="..."
// text shape, because the reader would give back only its inner text and the round trip would no
// longer match. A draw of 0 pieces gives the empty value, which never has that shape, so the loop
// then ends at once.
QString wrogaWartosc(std::mt19937 &los, int najwiecejKawalkow)
{
    const QStringList &kawalki = wrogieKawalki();
    for (;;) {
        QString wartosc;
        const int ile = std::uniform_int_distribution<int>(0, najwiecejKawalkow)(los);
        for (int i = 0; i < ile; ++i)
            wartosc += kawalki[std::uniform_int_distribution<qsizetype>(0, kawalki.size() - 1)(los)];
        if (!czyWzorTekstu(wartosc))
            return wartosc;
    }
}

// A stored value of the attribute's kind: hostile text, any amount in hundredths, a full or partial date, yes/no.
QString wartoscRodzaju(std::mt19937 &los, int rodzaj)
{
    // One draw of 0 to 9 chooses among the cases below: 0 and 1 give the empty and the smallest
    // amount, 0 to 2 the empty and partial dates, and the parity gives yes or no.
    const int wybor = std::uniform_int_distribution<int>(0, 9)(los);
    switch (rodzaj) {
    case RodzajAtrybutu::Kwota:
        if (wybor == 0)
            return QString();
        // With wybor equal to 1 the offset wybor - 1 is 0, so this is the smallest int.
        if (wybor == 1)
            return QString::number(std::numeric_limits<int>::min() + (wybor - 1));
        // Otherwise a random int is shifted right by wybor % 4 whole bytes, so amounts of every
        // size occur: wybor 4 or 8 keeps all 32 bits, 5 or 9 shifts by 8, 2 or 6 by 16, and 3 or 7
        // by 24, which leaves a value of about plus or minus 128.
        return QString::number(std::uniform_int_distribution<int>(std::numeric_limits<int>::min(),
                                                                   std::numeric_limits<int>::max())(los) >> (wybor % 4 * 8));
    // A yes is stored as "1" and a no as the empty string, the two forms the import stores for
    // yes/no fields.
    case RodzajAtrybutu::Logiczny:
        return wybor % 2 ? QStringLiteral("1") : QString();
    case RodzajAtrybutu::Data: {
        // The day is drawn before the case is chosen, 0 to 50000 days after 1 January 1900. wybor
        // 0 gives an empty date, 1 the year alone, 2 the month and year, and any other value the
        // full dd-MM-yyyy.
        const QDate dzien = QDate(1900, 1, 1).addDays(std::uniform_int_distribution<int>(0, 50000)(los));
        if (wybor == 0)
            return QString();
        if (wybor == 1)
            return dzien.toString(QStringLiteral("yyyy"));
        if (wybor == 2)
            return dzien.toString(QStringLiteral("MM-yyyy"));
        return dzien.toString(QStringLiteral("dd-MM-yyyy"));
    }
    default:
        return wrogaWartosc(los, 8);
    }
}

// Builds export columns from the ids in their order. A negative id becomes the LP running-number
// column; any other id is looked up in k and captioned with its label. The id itself, as text, is
// the column's code. Each non-negative id must name an attribute of k, since the lookup's result
// is dereferenced.
QList<KolumnaEksportuCSV> kolumnyDlaId(const TObiektyQZ &k, const QList<int> &idki)
{
    QList<KolumnaEksportuCSV> kolumny;
    for (int id : idki)
        kolumny.append({id < 0 ? QStringLiteral("LP") : k.ZnajdzAtrybut(id)->Etykieta, QString::number(id)});
    return kolumny;
}

// A file whose fields are written as the CSV format has them: quoted when they must be (or at random), with
// a quote doubled inside; line ends CR LF, LF or CR; the last line with or without its line end.
QString poprawnyPlik(std::mt19937 &los, QChar separator, QList<QStringList> &rekordy)
{
    // One line end is chosen per file and used after all of its records, so a file never mixes CR
    // LF, LF and CR.
    const QStringList konceLinii{QStringLiteral("\r\n"), QStringLiteral("\n"), QStringLiteral("\r")};
    const QString koniec = konceLinii[std::uniform_int_distribution<int>(0, 2)(los)];
    const int szerokosc = std::uniform_int_distribution<int>(1, 6)(los);
    const int ile = std::uniform_int_distribution<int>(1, 12)(los);
    QString tekst;
    for (int r = 0; r < ile; ++r) {
        QStringList pola;
        // One record in four gets its own width of 1 to 8 fields, so files are ragged; the other
        // records share the file's width of 1 to 6.
        const int liczbaPol = std::uniform_int_distribution<int>(0, 3)(los) == 0
                                  ? std::uniform_int_distribution<int>(1, 8)(los) : szerokosc;
        for (int p = 0; p < liczbaPol; ++p) {
            const QString wartosc = wrogaWartosc(los, 6);
            pola.append(wartosc);
            if (p > 0)
                tekst += separator;
            // A field that holds the separator, a quote or a line break, or that starts with '=',
            // is quoted. A lone field that is empty or only blanks is quoted too, because written
            // bare it would be a line with nothing on it, which the reader drops, and the record
            // would vanish.
            const bool musiBycCytowane = wartosc.contains(separator) || wartosc.contains(QLatin1Char('"'))
                                         || wartosc.contains(QLatin1Char('\r')) || wartosc.contains(QLatin1Char('\n'))
                                         || wartosc.startsWith(QLatin1Char('='))
                                         || (liczbaPol == 1 && wartosc.trimmed().isEmpty());
            // Any other field is quoted one time in three, with each quote doubled inside, so both
            // the quoted and the bare form of a value get read.
            if (musiBycCytowane || std::uniform_int_distribution<int>(0, 2)(los) == 0)
                tekst += QLatin1Char('"') + QString(wartosc).replace(QLatin1String("\""), QLatin1String("\"\""))
                         + QLatin1Char('"');
            else
                tekst += wartosc;
        }
        // The unescaped values are kept as the records that reading the file back must give.
        rekordy.append(pola);
        // Every record but the last ends with the line end. The last one gets it half of the time,
        // so files with and without a final line break are both read.
        if (r + 1 < ile || std::uniform_int_distribution<int>(0, 1)(los))
            tekst += koniec;
    }
    return tekst;
}

// Reads every record of the text and hands back, through pominiete, the number of lines the reader
// skipped.
QList<QStringList> rekordyCzytnika(const QString &tekst, QChar separator, int &pominiete)
{
    CzytnikCSV czytnik(tekst, separator);
    QList<QStringList> rekordy;
    QStringList pola;
    while (czytnik.Nastepny(pola))
        rekordy.append(pola);
    pominiete = czytnik.PominieteLinie();
    return rekordy;
}

// The records of each file as Python's csv module reads them, strict about the format; lines with nothing
// on them give no record.
QList<QList<QStringList>> rekordyPythona(const QStringList &pliki, const QList<QChar> &separatory)
{
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    // The whole run stops when python3 cannot be found; the comparison is not skipped.
    if (python.isEmpty())
        qFatal("python3 is not on the PATH (scripts/setup installs it)");
    // The script takes path and separator pairs from its arguments and opens each file as UTF-8
    // with an optional mark. It reads the file with strict parsing, so a malformed file raises an
    // error and the process exits non-zero. It drops empty rows and prints one JSON array of
    // files, each a list of records of field strings, in argument order.
    const QString skrypt = QStringLiteral(
        "import csv, json, sys\n"
        "a = sys.argv[1:]\n"
        "out = []\n"
        "for path, sep in zip(a[0::2], a[1::2]):\n"
        "    with open(path, newline='', encoding='utf-8-sig') as f:\n"
        "        out.append([r for r in csv.reader(f, delimiter=sep, strict=True) if r])\n"
        "json.dump(out, sys.stdout)\n");
    QStringList argumenty{QStringLiteral("-c"), skrypt};
    for (qsizetype i = 0; i < pliki.size(); ++i)
        argumenty << pliki[i] << QString(separatory[i]);
    QProcess proces;
    // Every file goes to one Python process, so the 404 files of
    // wellFormedFilesReadAsPythonReadsThem cost a single start. The wait lasts at most 120000 ms,
    // which is two minutes.
    proces.start(python, argumenty);
    if (!proces.waitForFinished(120000) || proces.exitCode() != 0)
        qFatal("python3 failed: %s", proces.readAllStandardError().constData());
    // The JSON is turned back into the shape rekordyCzytnika returns, so each file's two readings
    // compare with one QCOMPARE.
    QList<QList<QStringList>> wynik;
    for (const QJsonValue &plik : QJsonDocument::fromJson(proces.readAllStandardOutput()).array()) {
        QList<QStringList> rekordy;
        for (const QJsonValue &rekord : plik.toArray()) {
            QStringList pola;
            for (const QJsonValue &pole : rekord.toArray())
                pola.append(pole.toString());
            rekordy.append(pola);
        }
        wynik.append(rekordy);
    }
    return wynik;
}

}

class CsvRoundTripTest : public QObject
{
    Q_OBJECT

private slots:
    // Clears the fixed time that some tests set, so it does not carry into the next test function.
    void cleanup() { Clock::setNow({}); }

    // Books with hostile values, exported with either separator in 1, 2, 3 and all columns and imported back,
    // have every value they had.
    void exportedBooksComeBackExactly()
    {
        // The clock is fixed, and attribute 33 of every book is set to that day. The import writes
        // the clock's date into attribute 33 whatever the file holds, as
        // importAddsNumberedBooksAndIgnoresExtraFields shows.
        Clock::setNow(QDateTime(QDate(2024, 3, 5), QTime(12, 0)));
        const QString dzisiaj = QStringLiteral("05-03-2024");
        // A fixed seed makes the 240 catalogues and their column choices the same on every run.
        std::mt19937 los(20241213);
        DGBaza wzor;
        // These are all the column ids: -1 for the LP column first, then every attribute of a
        // fresh catalogue.
        QList<int> wszystkie{-1};
        for (const TOpisAtr &a : wzor.Kolekcja->Atrybuty)
            wszystkie.append(a.Id);
        int utf8 = 0;
        for (int proba = 0; proba < 240; ++proba) {
            DGBaza zrodlo;
            TObiektyQZ &k = *zrodlo.Kolekcja;
            const int ksiazki = std::uniform_int_distribution<int>(1, 25)(los);
            for (int i = 0; i < ksiazki; ++i) {
                auto o = std::make_unique<TObiektQZ>(&k);
                o->Numer = i + 1;
                for (const TOpisAtr &a : k.Atrybuty)
                    o->UstawWartosc(a.Id, a.Id == 33 ? dzisiaj : wartoscRodzaju(los, a.Rodzaj));
                k.DodajObiekt(std::move(o));
            }
            QList<int> idki = wszystkie;
            // Widths cycle through 1, 2, 3 and 4 with proba. Below 4, that many columns are taken
            // at random in shuffled order; at 4, every column is exported.
            const int szerokosc = proba % 4 + 1;
            if (szerokosc < 4) {
                std::shuffle(idki.begin(), idki.end(), los);
                idki = idki.mid(0, szerokosc);
            }
            // A proba % 8 below 4 picks ';' and any other picks ','. So in any 8 tries each width
            // is exported once with each separator.
            const QChar separator = proba % 8 < 4 ? QLatin1Char(';') : QLatin1Char(',');
            QByteArray bajty;
            QString blad;
            bool wUtf8 = false;
            // false exports every book, not only the visible ones, and wUtf8 reports which
            // encoding was chosen.
            QVERIFY(ZbudujEksportCSV(k, kolumnyDlaId(k, idki), false, separator, bajty, blad, &wUtf8));
            utf8 += wUtf8;

            QString tekst;
            QVERIFY(DekodujPlikCSV(bajty, tekst));
            DGBaza cel;
            // The same ids in the same order serve as the import's column mapping, so column i of
            // the file goes back to idki[i]. The LP column, id -1, maps to no attribute.
            const WynikImportuCSV wynik = ImportujKsiazkiCSV(*cel.Kolekcja, tekst, separator, idki);
            QCOMPARE(wynik.Pominiete, 0);
            QCOMPARE(wynik.NieczytelneKwoty, 0);
            QCOMPARE(wynik.Dodane, ksiazki);
            // Books are compared by position, which relies on the import adding them in file
            // order. The LP column has no stored value, so it is skipped.
            for (int i = 0; i < ksiazki; ++i) {
                for (int id : idki) {
                    if (id >= 0)
                        QCOMPARE(cel.Kolekcja->Obiekty().at(i)->PobierzWartosc(id),
                                 k.Obiekty().at(i)->PobierzWartosc(id));
                }
            }
        }
        // Both encodings were written.
        QVERIFY(utf8 > 0 && utf8 < 240);
    }

    // Well-formed files, random and the ones users sent, read alike by the reader and by Python's csv module.
    void wellFormedFilesReadAsPythonReadsThem()
    {
        QTemporaryDir katalog;
        std::mt19937 los(4180);
        QStringList pliki;
        QList<QChar> separatory;
        QList<QList<QStringList>> oczekiwane;
        // Each file is named by its index (0.csv, 1.csv and so on), so pliki, separatory and
        // Python's result stay aligned by index. Every file begins with the UTF-8 mark; the script
        // strips it with utf-8-sig, and DekodujPlikCSV drops it too.
        auto dodajPlik = [&](const QString &tekst, QChar separator) {
            const QString sciezka = katalog.filePath(QStringLiteral("%1.csv").arg(pliki.size()));
            QFile plik(sciezka);
            if (!plik.open(QIODevice::WriteOnly))
                qFatal("cannot write %s", qPrintable(sciezka));
            plik.write("\xEF\xBB\xBF" + tekst.toUtf8());
            pliki.append(sciezka);
            separatory.append(separator);
        };
        dodajPlik(QStringLiteral("Tytuł,Autor,Uwagi\nLalka,Bolesław Prus,\"Prezent od babci.\nStan: dobry, okładka "
                                 "zagięta, brak obwoluty.\"\nPotop,Henryk Sienkiewicz,\n"),
                  QLatin1Char(','));
        dodajPlik(QStringLiteral("\"Tytuł\";\"Uwagi\"\r\n\"Lalka\";\"Wstęp\r\nTom 1; tom 2; tom 3\"\r\n\"Potop\";\"\"\r\n"),
                  QLatin1Char(';'));
        // Every line of this file ends with CR CR LF.
        dodajPlik(QStringLiteral("Tytul;Uwagi\r\r\nA;x\r\r\nB;y\r\r\n"), QLatin1Char(';'));
        dodajPlik(QStringLiteral("a;b\r\n\"x\"\"\r\n\"\"y\";\"=\"\"1\"\" i \"\"\"\"dwa\"\"\"\"\"\r\n"), QLatin1Char(';'));
        // Here 400 random files alternate ';' and ','. The records poprawnyPlik reports go unused
        // in this test, because Python's reading is the reference.
        for (int i = 0; i < 400; ++i) {
            const QChar separator = i % 2 ? QLatin1Char(',') : QLatin1Char(';');
            QList<QStringList> rekordy;
            dodajPlik(poprawnyPlik(los, separator, rekordy), separator);
        }
        const QList<QList<QStringList>> python = rekordyPythona(pliki, separatory);
        QCOMPARE(python.size(), pliki.size());
        for (qsizetype i = 0; i < pliki.size(); ++i) {
            QFile plik(pliki[i]);
            QVERIFY(plik.open(QIODevice::ReadOnly));
            QString tekst;
            QVERIFY(DekodujPlikCSV(plik.readAll(), tekst));
            int pominiete = 0;
            const QList<QStringList> nasze = rekordyCzytnika(tekst, separatory[i], pominiete);
            // A well-formed file must be read whole, so a single skipped line fails the
            // comparison.
            QCOMPARE(pominiete, 0);
            QCOMPARE(nasze, python[i]);
        }
    }

    // The records a random well-formed file was written from are the records read back.
    void wellFormedFilesGiveTheirRecords()
    {
        // Here 2000 files are checked without Python, so many more shapes are compared cheaply
        // against the records the generator wrote.
        std::mt19937 los(1813);
        for (int i = 0; i < 2000; ++i) {
            const QChar separator = i % 2 ? QLatin1Char(',') : QLatin1Char(';');
            QList<QStringList> rekordy;
            const QString tekst = poprawnyPlik(los, separator, rekordy);
            int pominiete = 0;
            QCOMPARE(rekordyCzytnika(tekst, separator, pominiete), rekordy);
            QCOMPARE(pominiete, 0);
        }
    }
};

SHELVIO_TEST_MAIN_CORE(CsvRoundTripTest)
#include "csv_roundtrip_test.moc"
