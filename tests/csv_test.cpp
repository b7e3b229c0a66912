#include "core/Bazaunit.h"
#include "core/CzytnikCSV.h"
#include "core/EksportCSV.h"
#include "core/ImportCSV.h"
#include "platform/Clock.h"
#include "platform/Codec.h"
#include "support/CatalogueFixtures.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using TestSupport::dodaj;

namespace {

QByteArray czytaj(const QString &sciezka)
{
    QFile plik(sciezka);
    return plik.open(QIODevice::ReadOnly) ? plik.readAll() : QByteArray();
}

// Every record of the text, fields joined by '|', records by '/'.
QString rekordy(const QString &tekst, QChar separator, int *pominiete = nullptr)
{
    CzytnikCSV czytnik(tekst, separator);
    QStringList wynik;
    QStringList pola;
    while (czytnik.Nastepny(pola))
        wynik.append(pola.join(QLatin1Char('|')));
    if (pominiete)
        *pominiete = czytnik.PominieteLinie();
    return wynik.join(QLatin1Char('/'));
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
        QVERIFY(ZbudujEksportCSV(k, kolumny, false, QLatin1Char(';'), bajty, blad));
        QCOMPARE(bajty.count("\r\n"), 11);
    }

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
        for (const char *tak : {"+", "T", "t", "true", "TRUE", "1"})
            QTest::newRow(qPrintable(QStringLiteral("yes %1").arg(QLatin1String(tak)))) << logiczny << tak << "1";
        for (const char *nie : {"True", "tak", "yes", "-", "0"})
            QTest::newRow(qPrintable(QStringLiteral("no %1").arg(QLatin1String(nie)))) << logiczny << nie << "";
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
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("rekordy");
        QTest::addColumn<int>("pominiete");
        QTest::newRow("line ends") << "a;b\r\nc;d\ne;f\rg" << "a|b/c|d/e|f/g" << 0;
        QTest::newRow("last line break adds nothing") << "a\r\nb\r\n" << "a/b" << 0;
        QTest::newRow("empty line is a record") << "a\r\n\r\nb" << "a//b" << 0;
        QTest::newRow("line break inside quotes") << "h\r\n\"x\r\ny\";\"z\"\r\nk" << "h/x\r\ny|z/k" << 0;
        QTest::newRow("doubled quote") << "\"a \"\"b\"\"\";c" << "a \"b\"|c" << 0;
        QTest::newRow("quote inside a field opens nothing") << "ab\"c;d\r\ne" << "abc|d/e" << 0;
        QTest::newRow("unclosed quote drops its line only")
            << "h\r\n\"a;b\r\nc;d\r\ne;f" << "h/c|d/e|f" << 1;
        QTest::newRow("line after a dropped one read afresh")
            << "h\r\n\"a\r\n\"b;\"c\r\nd" << "h/b;c/d" << 1;
        QTest::newRow("unclosed quotes one after another") << "\"a\r\n\"b\r\n\"c\r\nd" << "a\r\nb/d" << 1;
    }

    void recordsFollowTheQuotes()
    {
        QFETCH(QString, tekst);
        QFETCH(QString, rekordy);
        QFETCH(int, pominiete);
        int liczba = -1;
        QCOMPARE(::rekordy(tekst, QLatin1Char(';'), &liczba), rekordy);
        QCOMPARE(liczba, pominiete);
    }

    void fileEncoding_data()
    {
        QTest::addColumn<QByteArray>("bajty");
        QTest::addColumn<QString>("tekst");
        const QString polski = QStringLiteral("Łódź;żółw");
        QTest::newRow("UTF-8 with BOM") << QByteArray("\xEF\xBB\xBF") + polski.toUtf8() << polski;
        QTest::newRow("UTF-8 without BOM") << polski.toUtf8() << polski;
        QTest::newRow("Windows-1250") << Cp1250::encode(polski) << polski;
        QTest::newRow("ASCII") << QByteArray("a;b") << QStringLiteral("a;b");
        QTest::newRow("BOM only") << QByteArray("\xEF\xBB\xBF") << QString();
    }

    void fileEncoding()
    {
        QFETCH(QByteArray, bajty);
        QFETCH(QString, tekst);
        QCOMPARE(DekodujPlikCSV(bajty), tekst);
    }

    void columnsMapByFieldNameOrCaption_data()
    {
        QTest::addColumn<QString>("nazwa");
        QTest::addColumn<int>("id");
        QTest::newRow("caption after field name") << "Miejsce" << 40;
        QTest::newRow("field name") << "Tytul" << 2;
        QTest::newRow("caption") << "Tytuł" << 2;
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

    void importAddsNumberedBooksAndSkipsMalformedLines()
    {
        Clock::setNow(QDateTime(QDate(2024, 3, 5), QTime(12, 0)));
        DGBaza baza;
        TObiektyQZ &k = *baza.Kolekcja;
        k.OstatniNumer = 70;
        const QString tekst = QStringLiteral("Tytuł,Data wpisu,Cena,Pominięta\r\n"
                                             "Pierwsza,01-01-1999,\"1 234,50\",x\r\n"
                                             "za,dużo,pól,tu,jest\r\n"
                                             "Trzecia,,,,,\r\n"
                                             "\"Druga\n(dwie linie)\",,,\r\n"
                                             "\r\n");
        const WynikImportuCSV wynik = ImportujKsiazkiCSV(k, tekst, QLatin1Char(','), {2, 33, 34, -1});
        QCOMPARE(wynik.Dodane, 4);
        QCOMPARE(wynik.Pominiete, 1);
        QVERIFY(k.CzyZmieniona());
        QCOMPARE(k.LiczbaObiektow(false), 4);
        const TObiektQZ *pierwsza = k.Obiekty().at(0);
        QCOMPARE(pierwsza->Numer, 71);
        QCOMPARE(pierwsza->PobierzWartosc(2), QStringLiteral("Pierwsza"));
        QCOMPARE(pierwsza->PobierzWartosc(33), QStringLiteral("05-03-2024"));
        QCOMPARE(pierwsza->PobierzWartosc(34), QStringLiteral("123450"));
        QCOMPARE(k.Obiekty().at(1)->PobierzWartosc(2), QStringLiteral("Trzecia"));
        QCOMPARE(k.Obiekty().at(2)->PobierzWartosc(2), QStringLiteral("Druga\n(dwie linie)"));
        const TObiektQZ *pusta = k.Obiekty().at(3);
        QCOMPARE(pusta->Numer, 74);
        QCOMPARE(pusta->PobierzWartosc(2), QString());
        QCOMPARE(pusta->PobierzWartosc(33), QStringLiteral("05-03-2024"));
        QCOMPARE(k.OstatniNumer, 74);
    }

    void exportedBooksImportAsTheSameBooks()
    {
        Clock::setNow(QDateTime(QDate(2024, 3, 5), QTime(12, 0)));
        DGBaza zrodlo;
        TObiektyQZ &k = *zrodlo.Kolekcja;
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
            o->UstawWartosc(31, QStringLiteral("Uwaga pierwsza,\r\n\"druga\"\r\n"));
            o->UstawWartosc(33, QStringLiteral("05-03-2024"));
        }
        QTemporaryDir katalog;
        const QString sciezka = katalog.filePath(QStringLiteral("eksport.csv"));
        QString blad;
        QVERIFY2(ZapiszEksportCSV(k, kolumnyDomyslne(k), false, QLatin1Char(';'), sciezka, blad), qPrintable(blad));

        DGBaza cel;
        const QString tekst = DekodujPlikCSV(czytaj(sciezka));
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
