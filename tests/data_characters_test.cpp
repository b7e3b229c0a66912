// The characters the data file cannot hold, judged against Python's expat, and their removal.
#include "core/ZnakiDanych.h"
#include "support/TestMain.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <vector>

namespace {

// Reads code points in hexadecimal, one a line; writes 1 for each that expat reads as a reference, else 0.
const char *const skrypt = "import sys, xml.parsers.expat\n"
                           "out = []\n"
                           "for line in sys.stdin:\n"
                           "    p = xml.parsers.expat.ParserCreate()\n"
                           "    try:\n"
                           "        p.Parse('<a v=\"&#x%s;\"/>' % line.strip(), True)\n"
                           "        out.append('1')\n"
                           "    except xml.parsers.expat.ExpatError:\n"
                           "        out.append('0')\n"
                           "sys.stdout.write(''.join(out))\n";

// Builds a string one UTF-16 unit at a time, so a row can hold lone or reversed surrogate halves
// exactly as given.
QString jednostki(std::initializer_list<char16_t> kody)
{
    QString tekst;
    for (const char16_t k : kody)
        tekst.append(QChar(k));
    return tekst;
}

}

// Checks the forbidden-character test character by character against expat, then checks removal on
// chosen strings.
class DataCharactersTest : public QObject
{
    Q_OBJECT

private slots:
    // Every character of the Basic Multilingual Plane and the first and last of every other plane: it is
    // allowed exactly when expat reads a reference to it, alone or as a surrogate half.
    void allowedExactlyAsExpatReadsThem()
    {
        // Expat is the only judge of what is allowed, so a missing interpreter stops the run
        // rather than letting it pass.
        const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
        if (python.isEmpty())
            qFatal("python3 is not on the PATH (scripts/setup installs it)");
        // All 65536 BMP values, surrogates included and judged alone, then 5 edge values in each
        // of planes 1 to 16: 65616 entries in all.
        std::vector<char32_t> znaki;
        for (char32_t k = 0; k < 0x10000; ++k)
            znaki.push_back(k);
        for (char32_t plaszczyzna = 1; plaszczyzna <= 0x10; ++plaszczyzna)
            for (const char32_t k : {0x0000u, 0x0001u, 0xFFFDu, 0xFFFEu, 0xFFFFu})
                znaki.push_back(plaszczyzna << 16 | k);
        QByteArray wejscie;
        // One lowercase hex line per entry, e.g. 0x1FFFE becomes "1fffe\n", which the script wraps
        // as &#x1fffe;.
        for (const char32_t k : znaki)
            wejscie += QByteArray::number(uint(k), 16) + '\n';
        QProcess proces;
        proces.start(python, {QStringLiteral("-c"), QString::fromLatin1(skrypt)});
        QVERIFY(proces.waitForStarted());
        proces.write(wejscie);
        // Closing stdin ends the script's loop over its lines; without it the script would wait
        // for more input until the timeout.
        proces.closeWriteChannel();
        QVERIFY(proces.waitForFinished(120000));
        QCOMPARE(proces.exitCode(), 0);
        const QByteArray werdykty = proces.readAllStandardOutput();
        // The script writes one verdict per line in input order, so verdict i belongs to entry i.
        QCOMPARE(werdykty.size(), qsizetype(znaki.size()));
        int dozwolonych = 0;
        for (size_t i = 0; i < znaki.size(); ++i) {
            const char32_t k = znaki[i];
            // A BMP value becomes a single unit, even a lone surrogate; a higher one becomes its
            // surrogate pair.
            const QString tekst = k < 0x10000 ? QString(QChar(char16_t(k))) : QString::fromUcs4(&k, 1);
            const bool dozwolony = werdykty[qsizetype(i)] == '1';
            dozwolonych += dozwolony ? 1 : 0;
            // The test fails when "has forbidden" equals "allowed", i.e. an allowed character is
            // flagged or a refused one passes.
            if (MaNiedozwoloneZnaki(tekst) == dozwolony)
                QFAIL(qPrintable(QStringLiteral("U+%1: expat %2 it").arg(uint(k), 4, 16, QLatin1Char('0'))
                                     .arg(dozwolony ? QStringLiteral("reads") : QStringLiteral("refuses"))));
        }
        // 65536 minus 29 controls below U+0020 (all but tab, LF, CR), minus 0x800 surrogates,
        // minus U+FFFE and U+FFFF, plus 80 plane edges, all allowed: 63537.
        QCOMPARE(dozwolonych, 0x10000 - 29 - 0x800 - 2 + 16 * 5);
    }

    void removal_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("zostaje");
        // Tab, CR, LF, BOM, a surrogate pair, DEL, U+0085 and U+FFFD are all kept, so the
        // forbidden set is narrower than all controls.
        QTest::newRow("nothing to remove") << QStringLiteral("Zażółć\t\r\n\uFEFF📚\u007F\u0085\uFFFD")
                                           << QStringLiteral("Zażółć\t\r\n\uFEFF📚\u007F\u0085\uFFFD");
        QTest::newRow("controls") << QString(QChar(0)) + QStringLiteral("a\u0001\u000B\u000C\u001Fb\u0008")
                                  << QStringLiteral("ab");
        QTest::newRow("non-characters of the BMP") << QStringLiteral("\uFFFEx\uFFFF") << QStringLiteral("x");
        QTest::newRow("a high half at the end") << jednostki({u'x', 0xD83D}) << QStringLiteral("x");
        QTest::newRow("a low half at the start") << jednostki({0xDE00, u'x'}) << QStringLiteral("x");
        QTest::newRow("halves the wrong way round") << jednostki({0xDE00, 0xD83D}) << QString();
        // The first high half is followed by another high half, so only the second one pairs with
        // the low half and survives.
        QTest::newRow("a high half before a pair") << jednostki({0xD83D, 0xD83D, 0xDE00})
                                                   << jednostki({0xD83D, 0xDE00});
        QTest::newRow("a pair after a control") << jednostki({0x0001, 0xD83D, 0xDE00, 0x0002, u'y'})
                                                << jednostki({0xD83D, 0xDE00, u'y'});
    }

    void removal()
    {
        QFETCH(QString, tekst);
        QFETCH(QString, zostaje);
        // A row expects a change exactly when its input and remainder differ; both calls must
        // report that.
        const bool bylo = tekst != zostaje;
        QCOMPARE(MaNiedozwoloneZnaki(tekst), bylo);
        QCOMPARE(UsunNiedozwoloneZnaki(tekst), bylo);
        QCOMPARE(tekst, zostaje);
        // After removal nothing forbidden may remain.
        QVERIFY(!MaNiedozwoloneZnaki(tekst));
    }
};

SHELVIO_TEST_MAIN_CORE(DataCharactersTest)
#include "data_characters_test.moc"
