/*
 * Data-driven checks of the plain helpers: the partial-date parser and its validity test, the
 * quoted-field line splitter, the whole-file text writer, and the Windows-1250 codec with its HTML
 * form. Each _data slot fills a table, and its partner slot fetches one row at a time and compares
 * through QTEST. The suite runs under the core test main, without widgets.
 */
#include "core/Funkcjegeo.h"
#include "platform/Codec.h"
#include "support/TestMain.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class HelpersTest : public QObject
{
    Q_OBJECT

private slots:
    void dateToNumber_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<int>("liczba");
        QTest::addColumn<bool>("poprawna");
        // Numbers count days, with 30-12-1899 as zero. So 01-01-2000 is 36526, and 29-02-2000,
        // which falls 31+28 = 59 days later, is 36585. A year alone or a month and year map to
        // their first day.
        QTest::newRow("1 January 2000") << "01-01-2000" << 36526 << true;
        QTest::newRow("year alone") << "2000" << 36526 << true;
        QTest::newRow("month and year") << "01-2000" << 36526 << true;
        QTest::newRow("day count start") << "30-12-1899" << 0 << true;
        QTest::newRow("leap day") << "29-02-2000" << 36585 << true;
        QTest::newRow("year 1") << "0001" << -693593 << true;
        // Any unreadable text gives NieczytelnaData, which orders below every real date, including
        // year 0001.
        QTest::newRow("month 13") << "13-2000" << NieczytelnaData << false;
        QTest::newRow("31 February") << "31-02-2000" << NieczytelnaData << false;
        QTest::newRow("one-digit day and month") << "1-1-2000" << NieczytelnaData << false;
        QTest::newRow("slashes") << "01/01/2000" << NieczytelnaData << false;
        QTest::newRow("year of letters") << "abcd" << NieczytelnaData << false;
        QTest::newRow("year 0") << "0000" << NieczytelnaData << false;
        QTest::newRow("five characters") << "12000" << NieczytelnaData << false;
        // An empty date is valid yet still gives NieczytelnaData. Emptiness and a bad date share a
        // number but not a validity result, while blanks only are invalid.
        QTest::newRow("empty") << "" << NieczytelnaData << true;
        // Surrounding blanks are tolerated, and a leading blank in front of a one-digit day is
        // accepted. A trailing blank does not make a one-digit day and month valid, as the last
        // row shows.
        QTest::newRow("leading blank, one-digit day") << " 1-01-2000" << 36526 << true;
        QTest::newRow("trailing blank") << "01-01-2000 " << 36526 << true;
        QTest::newRow("blanks around a year") << "  2000 " << 36526 << true;
        QTest::newRow("blanks around a month") << " 01-2000" << 36526 << true;
        QTest::newRow("blanks only") << "   " << NieczytelnaData << false;
        QTest::newRow("blanks do not mend one-digit parts") << "1-1-2000 " << NieczytelnaData << false;
    }

    void dateToNumber()
    {
        QFETCH(QString, tekst);
        QTEST(ZamienDateNaLiczbe(tekst), "liczba");
        QTEST(CzyPoprawnaData(tekst), "poprawna");
    }

    void laterDatesGiveLargerNumbers()
    {
        // Partial dates order by their first day. 1999 sorts before 02-1999, which sorts before
        // 15-02-1999.
        QVERIFY(ZamienDateNaLiczbe(QStringLiteral("1999")) < ZamienDateNaLiczbe(QStringLiteral("02-1999")));
        QVERIFY(ZamienDateNaLiczbe(QStringLiteral("02-1999")) < ZamienDateNaLiczbe(QStringLiteral("15-02-1999")));
        QVERIFY(NieczytelnaData < ZamienDateNaLiczbe(QStringLiteral("0001")));
    }

    void splitLine_data()
    {
        QTest::addColumn<QString>("linia");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QStringList>("pola");
        // A trailing separator yields a final empty field. Quotes protect separators, and a
        // doubled quote inside quotes becomes one quote.
        QTest::newRow("trailing separator") << "a;b;" << ";" << QStringList{"a", "b", ""};
        QTest::newRow("quoted separator") << "\"a;b\";c" << ";" << QStringList{"a;b", "c"};
        QTest::newRow("doubled quote") << "\"say \"\"hi\"\"\";x" << ";" << QStringList{"say \"hi\"", "x"};
        QTest::newRow("blank line") << "   " << ";" << QStringList{""};
        QTest::newRow("empty line") << "" << ";" << QStringList{""};
        // Blanks and control characters are trimmed only at the ends of the whole line. Blanks
        // next to a separator stay in their fields, and a line of blanks gives one empty field.
        QTest::newRow("blanks around separators stay") << "  a ; b  " << ";" << QStringList{"a ", " b"};
        QTest::newRow("control characters trimmed") << "\t\ra,b\r\n" << "," << QStringList{"a", "b"};
        // A quote in mid-field is dropped, and text after a closing quote is appended to the
        // field. An unclosed quote runs to the end of the line and swallows separators.
        QTest::newRow("quote inside a field dropped") << "ab\"c,d" << "," << QStringList{"abc", "d"};
        QTest::newRow("text after closing quote") << "\"ab\"cd,e" << "," << QStringList{"abcd", "e"};
        QTest::newRow("unclosed quote") << "\"a,b" << "," << QStringList{"a,b"};
        QTest::newRow("empty fields") << ",," << "," << QStringList{"", "", ""};
        QTest::newRow("other separator kept") << "a;b,c" << "," << QStringList{"a;b", "c"};
    }

    void splitLine()
    {
        QFETCH(QString, linia);
        QFETCH(QString, separator);
        // The list starts with one entry, so the comparison proves RozdzielLinie replaces the
        // list's contents instead of appending to them.
        QStringList pola{QStringLiteral("stare")};
        RozdzielLinie(linia, separator.at(0), pola);
        QTEST(pola, "pola");
    }

    void writeTextFileReplacesLongerFile()
    {
        QTemporaryDir dir;
        const QString sciezka = dir.filePath(QStringLiteral("opis.html"));
        {
            QFile plik(sciezka);
            QVERIFY(plik.open(QIODevice::WriteOnly));
            // A 5000-byte file sits at the path first. The exact byte comparison below shows the
            // writer truncates it instead of overwriting only its start.
            plik.write(QByteArray(5000, 'x'));
        }
        QVERIFY(ZapiszTekstDoPliku(QStringLiteral("Zażółć gęślą jaźń\r\n"), sciezka));
        QFile plik(sciezka);
        QVERIFY(plik.open(QIODevice::ReadOnly));
        const QByteArray bajty = plik.readAll();
        // The expected bytes are the code-page form of the text. Line endings pass through
        // unchanged and nothing precedes the text.
        QCOMPARE(bajty, QByteArray("Za\xbf\xf3\xb3\xe6 g\xea\x9cl\xb9 ja\x9f\xf1\r\n"));
    }

    void writeTextFileEmptyAndFailing()
    {
        QTemporaryDir dir;
        const QString sciezka = dir.filePath(QStringLiteral("pusty.txt"));
        // An empty text still succeeds and leaves a zero-length file. A path into folders that do
        // not exist returns false.
        QVERIFY(ZapiszTekstDoPliku(QString(), sciezka));
        QCOMPARE(QFileInfo(sciezka).size(), 0);
        QVERIFY(!ZapiszTekstDoPliku(QStringLiteral("x"), dir.filePath(QStringLiteral("brak/folderu/plik.txt"))));
    }

    // The detail page's bytes: Windows-1250 where it holds the character, else one decimal reference per
    // character (a surrogate pair is one character, a lone half a reference of its own).
    void htmlEncoding_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QByteArray>("bajty");
        // The euro sign is in the code page, so it stays a single byte. Cyrillic and CJK
        // characters become decimal references of their code points.
        QTest::newRow("Polish letters") << QStringLiteral("Żółć €") << QByteArray("\xAF\xF3\xB3\xE6 \x80");
        QTest::newRow("outside Windows-1250") << QStringLiteral("Ж日") << QByteArray("&#1046;&#26085;");
        // An emoji gives one reference for its full code point, 128512, not two for its surrogate
        // halves, whether it stands between letters, after another emoji or at the end.
        QTest::newRow("an emoji between letters") << QStringLiteral("a😀b") << QByteArray("a&#128512;b");
        QTest::newRow("two emoji") << QStringLiteral("😀😎") << QByteArray("&#128512;&#128526;");
        QTest::newRow("an emoji at the end") << QStringLiteral("ą😀") << QByteArray("\xB9&#128512;");
        // An unpaired surrogate, high or low, at any position is referenced by its own code-unit
        // value, such as 55357 for D83D.
        QTest::newRow("a lone high surrogate") << QStringLiteral("a") + QChar(0xD83D) + QStringLiteral("b") << QByteArray("a&#55357;b");
        QTest::newRow("a lone high surrogate at the end") << QStringLiteral("a") + QChar(0xD83D) << QByteArray("a&#55357;");
        QTest::newRow("a lone low surrogate") << QStringLiteral("a") + QChar(0xDE00) + QStringLiteral("b") << QByteArray("a&#56832;b");
        // Angle brackets and ampersands are not escaped by the encoder, so existing markup and
        // entities pass through byte for byte.
        QTest::newRow("markup kept") << QStringLiteral("<b>&amp;</b>") << QByteArray("<b>&amp;</b>");
    }

    void htmlEncoding()
    {
        QFETCH(QString, tekst);
        QTEST(Cp1250::encodeHtml(tekst), "bajty");
    }

    void codecRoundTrip()
    {
        const QString tekst = QStringLiteral("ĄĆĘŁŃÓŚŹŻąćęłńóśźż");
        const QByteArray bajty = Cp1250::encode(tekst);
        // Each of the 18 Polish letters maps to exactly one byte, and decoding those bytes gives
        // back the same string.
        QCOMPARE(bajty.size(), tekst.size());
        QCOMPARE(Cp1250::decode(bajty), tekst);
        QCOMPARE(Cp1250::encode(QStringLiteral("€")), QByteArray("\x80"));
    }
};

SHELVIO_TEST_MAIN_CORE(HelpersTest)
#include "helpers_test.moc"
