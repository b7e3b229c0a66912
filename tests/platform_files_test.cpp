/*
 * Exercises the program's readers and writers of its own files: the INI reader and writer
 * (IniFile) and its batched form (IniContents), the registry file, the category dictionary, the
 * column layout, the Polish texts of system errors and CAB archives. Each test writes raw bytes
 * into the shared temporary folder with writeBytes, runs the code under test, and compares
 * returned values or the bytes read back with readBytes. The INI tests share config.ini, which
 * init removes before each test, so a row that expects no file finds none. The encoding rows check
 * that files stay Windows-1250 while it holds every character, and hold UTF-8 otherwise.
 */
#include "core/OpisHTML.h"
#include "core/PlikKategorii.h"
#include "core/TObiektyQZ.h"
#include "core/UkladKolumn.h"
#include "platform/CabArchive.h"
#include "platform/CzytanieObrazow.h"
#include "platform/Codec.h"
#include "platform/IniFile.h"
#include "platform/PowodBledu.h"
#include "platform/Registry.h"
#include "storage/DMModule.h"
#include "support/CabReader.h"
#include "support/TestMain.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <sys/stat.h>
#include <locale.h>
#include <cstring>

namespace {

// Gives the Windows-1250 bytes of readable source text, so rows can state old-style file contents
// as plain Polish and not as byte escapes.
QByteArray cp1250(const char *utf8)
{
    return Cp1250::encode(QString::fromUtf8(utf8));
}

// True only when the file opened and every byte went in; a short write counts as failure, and each
// caller wraps this in QVERIFY.
bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A file that cannot be opened reads as an empty array, so an absent file compares equal to a null
// "before" row.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}

class PlatformFilesTest : public QObject
{
    Q_OBJECT

private:
    // One folder for the whole run: every test puts its files here, and they all go when the test
    // object is destroyed.
    QTemporaryDir m_dir;

    QString iniPath() const { return m_dir.filePath(QStringLiteral("config.ini")); }

private slots:
    // Clears the file that most INI rows write, so no test reads what an earlier one left behind.
    void init()
    {
        QFile::remove(iniPath());
    }

    // Names of sections and keys match in any case, blanks are trimmed, and the first entry wins;
    // every miss gives the default "?".
    void iniReadsStrings_data()
    {
        QTest::addColumn<QByteArray>("file");   // null: no file
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");  // the default is "?"

        // MaxGrupa lives under Ogolne, so asking Dane for it must give the default: a lookup stays
        // inside its own section.
        const QByteArray base = "[Dane]\r\nBaza=/dom/Katalog.SV\r\n[Ogolne]\r\nMaxGrupa=5\r\n";
        QTest::newRow("exact names") << base << "Dane" << "Baza" << "/dom/Katalog.SV";
        QTest::newRow("section in other case") << base << "DANE" << "Baza" << "/dom/Katalog.SV";
        QTest::newRow("key in other case") << base << "Dane" << "baza" << "/dom/Katalog.SV";
        QTest::newRow("key of another section") << base << "Dane" << "MaxGrupa" << "?";
        QTest::newRow("missing key") << base << "Dane" << "Inny" << "?";
        QTest::newRow("missing section") << base << "Widok" << "Modul" << "?";
        QTest::newRow("no file") << QByteArray() << "Dane" << "Baza" << "?";
        QTest::newRow("empty value") << QByteArray("[Dane]\r\nBaza=\r\n") << "Dane" << "Baza" << "";
        // Blanks around the header name, the key and the value go, but the blank inside "a b"
        // stays.
        QTest::newRow("blanks trimmed") << QByteArray("[ Dane ]\r\n  Baza  =  a b  \r\n") << "Dane" << "Baza"
                                        << "a b";
        // Only the enclosing pair of quotes is dropped; the blanks inside it are part of the
        // value.
        QTest::newRow("enclosing quotes dropped") << QByteArray("[Dane]\r\nBaza=\" x \"\r\n") << "Dane" << "Baza"
                                                  << " x ";
        QTest::newRow("first of two entries") << QByteArray("[Dane]\r\nBaza=1\r\nBaza=2\r\n") << "Dane" << "Baza"
                                              << "1";
        // The first entry wins even when its section appears twice, the second time with another
        // value.
        QTest::newRow("first of two sections") << QByteArray("[Dane]\r\nBaza=1\r\n[Dane]\r\nBaza=2\r\n") << "Dane"
                                               << "Baza" << "1";
        QTest::newRow("LF line ends") << QByteArray("[Dane]\nBaza=x\n") << "Dane" << "Baza" << "x";
        QTest::newRow("no line end at the end") << QByteArray("[Dane]\r\nBaza=x") << "Dane" << "Baza" << "x";
        QTest::newRow("equals sign in the value") << QByteArray("[Dane]\r\nBaza=a=b\r\n") << "Dane" << "Baza"
                                                  << "a=b";
        // Section lookup ignores case for Polish letters too: "ogólne" finds "[Ogólne]".
        QTest::newRow("Windows-1250 text") << cp1250("[Ogólne]\r\nŚcieżka=Książki ŻÓŁW\r\n") << "ogólne"
                                           << "Ścieżka" << "Książki ŻÓŁW";
        QTest::newRow("UTF-8 text") << QByteArray("[Dane]\r\nBaza=/dom/Espa\xc3\xb1" "a/\xd0\x9a.SV\r\n") << "Dane"
                                    << "Baza" << "/dom/España/К.SV";
        // Windows-1250 bytes that also happen to form valid UTF-8 must still read as Windows-1250,
        // as the expected text shows.
        QTest::newRow("Windows-1250 text that is valid UTF-8")
            << cp1250("[Dane]\r\nBaza=/home/jan/DÓŁ/WĘŻE.SV\r\n") << "Dane" << "Baza" << "/home/jan/DÓŁ/WĘŻE.SV";
        QTest::newRow("hand-edited UTF-8") << QStringLiteral("[Dane]\r\nBaza=/home/k/Мастер/España.SV\r\n").toUtf8()
                                           << "Dane" << "Baza" << "/home/k/Мастер/España.SV";
        // The byte-order mark is skipped, so the first header still matches "Dane".
        QTest::newRow("UTF-8 after a byte-order mark")
            << QByteArray("\xEF\xBB\xBF") + QStringLiteral("[Dane]\r\nBaza=/home/jan/DÓŁ.SV\r\n").toUtf8() << "Dane"
            << "Baza" << "/home/jan/DÓŁ.SV";
    }

    // A null row writes nothing; with the file gone after init, every lookup gives "?".
    void iniReadsStrings()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, section);
        QFETCH(QString, key);
        if (!file.isNull())
            QVERIFY(writeBytes(iniPath(), file));
        QTEST(IniFile(iniPath()).readString(section, key, QStringLiteral("?")), "expected");
    }

    // A value must be a whole number in int range, decimal or hexadecimal with "$" or "0x", blanks
    // allowed around it; anything else gives the default 7.
    void iniReadsIntegers_data()
    {
        QTest::addColumn<QByteArray>("value");   // null: no such key
        QTest::addColumn<int>("expected");       // the default is 7

        QTest::newRow("decimal") << QByteArray("100") << 100;
        QTest::newRow("negative") << QByteArray("-1") << -1;
        QTest::newRow("blanks") << QByteArray("  5  ") << 5;
        QTest::newRow("zero") << QByteArray("0") << 0;
        QTest::newRow("hexadecimal with $") << QByteArray("$1F") << 31;
        QTest::newRow("hexadecimal with 0x") << QByteArray("0x10") << 16;
        QTest::newRow("letters") << QByteArray("abc") << 7;
        QTest::newRow("number and letters") << QByteArray("12x") << 7;
        QTest::newRow("fraction") << QByteArray("1.5") << 7;
        // 99999999999 is past the int maximum of 2147483647, so the default comes back and not a
        // cut-down number.
        QTest::newRow("too large") << QByteArray("99999999999") << 7;
        // "empty" leaves the line "MaxGrupa=" in the file, while "missing" leaves no key line at
        // all; both give 7.
        QTest::newRow("empty") << QByteArray("") << 7;
        QTest::newRow("missing") << QByteArray() << 7;
    }

    // The file always holds the Ogolne header, so only the key line differs from row to row.
    void iniReadsIntegers()
    {
        QFETCH(QByteArray, value);
        QByteArray file = "[Ogolne]\r\n";
        if (!value.isNull())
            file += "MaxGrupa=" + value + "\r\n";
        QVERIFY(writeBytes(iniPath(), file));
        QTEST(IniFile(iniPath()).readInteger(QStringLiteral("Ogolne"), QStringLiteral("MaxGrupa"), 7), "expected");
    }

    // Each writeString rewrites the whole file at once; the rows show where a new line goes and
    // that every other line keeps its bytes.
    void iniWritesAtOnceKeepingOtherLines_data()
    {
        QTest::addColumn<QByteArray>("before");   // null: no file
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("after");

        const QByteArray base = "; uwagi\r\n[Dane]\r\nBaza=stara\r\n\r\n[Ogolne]\r\nMaxGrupa=5\r\nobcy wiersz\r\n";
        QTest::newRow("new file") << QByteArray() << "Dane" << "Baza" << "/a/K.SV"
                                  << QByteArray("[Dane]\r\nBaza=/a/K.SV\r\n");
        // The section and key match in any case, and the rewritten line takes the key as it was
        // passed: "Baza=stara" becomes "BAZA=nowa".
        QTest::newRow("value replaced in place")
            << base << "dane" << "BAZA" << "nowa"
            << QByteArray("; uwagi\r\n[Dane]\r\nBAZA=nowa\r\n\r\n[Ogolne]\r\nMaxGrupa=5\r\nobcy wiersz\r\n");
        // The new key goes right after the section's last entry, before the blank line that closes
        // it.
        QTest::newRow("key added after the last entry of its section")
            << base << "Dane" << "Inny" << "1"
            << QByteArray("; uwagi\r\n[Dane]\r\nBaza=stara\r\nInny=1\r\n\r\n[Ogolne]\r\nMaxGrupa=5\r\nobcy wiersz\r\n");
        QTest::newRow("section added at the end")
            << base << "Widok" << "Modul" << "0"
            << base + "[Widok]\r\nModul=0\r\n";
        // A file of LF line ends is written back whole with CR LF.
        QTest::newRow("LF file written back with CR LF")
            << QByteArray("[Dane]\nBaza=x\n") << "Dane" << "Baza" << "y" << QByteArray("[Dane]\r\nBaza=y\r\n");
        QTest::newRow("Windows-1250 value") << QByteArray() << "Ogolne" << "KatalogZdjecia" << "/dom/Zdjęcia ŁÓDŹ"
                                            << "[Ogolne]\r\nKatalogZdjecia=" + cp1250("/dom/Zdjęcia ŁÓDŹ") + "\r\n";
        // A line the write does not touch keeps its bytes exactly, whatever they are.
        QTest::newRow("bytes of other lines kept")
            << QByteArray("[Dane]\r\nx=\x81\x98\r\n") << "Dane" << "Baza" << "1"
            << QByteArray("[Dane]\r\nx=\x81\x98\r\nBaza=1\r\n");
    }

    // After the bytes, a fresh IniFile reads the value back, so what was written is also what is
    // read.
    void iniWritesAtOnceKeepingOtherLines()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        if (!before.isNull())
            QVERIFY(writeBytes(iniPath(), before));
        IniFile ini(iniPath());
        QVERIFY(ini.writeString(section, key, value));
        QTEST(readBytes(iniPath()), "after");
        QCOMPARE(IniFile(iniPath()).readString(section, key), value);
    }

    // A value never breaks its line: one holding CR or LF is not written at all.
    void iniRefusesLineBreaksInValues_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("LF") << QStringLiteral("/dom/a\n[Inna]\nklucz=1");
        QTest::newRow("CR") << QStringLiteral("/dom/a\rb");
        QTest::newRow("CR LF at the end") << QStringLiteral("/dom/a.SV\r\n");
    }

    // A refused write must leave the file byte for byte as it was, old value and all.
    void iniRefusesLineBreaksInValues()
    {
        const QByteArray before = "[Dane]\r\nBaza=stara\r\n";
        QVERIFY(writeBytes(iniPath(), before));
        QFETCH(QString, value);
        QVERIFY(!IniFile(iniPath()).writeString(QStringLiteral("Dane"), QStringLiteral("Baza"), value));
        QCOMPARE(readBytes(iniPath()), before);
    }

    // Many writes through IniContents give the bytes that the same writes one at a time give, with one write.
    void iniContentsWritesTheSameBytesAtOnce_data()
    {
        QTest::addColumn<QByteArray>("before");   // null: no file
        QTest::addColumn<QStringList>("writes");  // "section|key|value", or "-section" to erase it

        // Holds a comment line, runs of blank lines, a line with no equals sign, a section
        // repeated in another case and a header holding "=", so batched and single writes have to
        // agree on each of them.
        const QByteArray messy = "; uwagi\r\n[Dane]\r\nBaza=stara\r\n\r\n[Ogolne]\r\nMaxGrupa=5\r\n;x=1\r\n"
                                 "obcy wiersz\r\n\r\n\r\n[dane]\r\nBaza=druga\r\n[a=b]\r\nc=d\r\n";
        // "S|nazwa_1|B" hits the key written two steps earlier, in another case.
        QTest::newRow("new file") << QByteArray() << QStringList{"S|Liczba|2", "S|Nazwa_1|A", "Schematy|Sch_1|S",
                                                                   "S|nazwa_1|B", "S|Nazwa_2|C"};
        QTest::newRow("messy file")
            << messy << QStringList{"DANE|Baza|1", "Ogolne|Nowy|2", "Ogolne|;x|3", "Widok|Modul|0", "a=b|c|e",
                                    "Widok|Modul|1", "-dane", "Dane|Baza|3", "-Brak", "Ogolne|MaxGrupa|7"};
        // Only the keys written change: Nazwa_2 and Nazwa_3 of the longer set are expected to stay
        // in both files alike.
        QTest::newRow("a set saved over a longer one")
            << QByteArray("[Schematy]\r\nLiczba=1\r\nSch_1=S\r\n[S]\r\nLiczba=3\r\nNazwa_1=A\r\nNazwa_2=B\r\n"
                          "Nazwa_3=C\r\n\r\n")
            << QStringList{"S|Liczba|1", "S|Nazwa_1|X", "Schematy|Liczba|1", "Schematy|Sch_1|S"};
        // "-a" erases in another case than the header, and the sections erased are written again
        // afterwards.
        QTest::newRow("erased and written again")
            << QByteArray("[A]\r\nx=1\r\n[B]\r\ny=2\r\n[A]\r\nz=3\r\n")
            << QStringList{"-A", "A|z|4", "-a", "A|x|5", "B|y|6"};
    }

    // The same writes go to two files: IniFile rewrites its own at every call, while IniContents
    // keeps changes in memory until save(), and its reads already see them. The test passes when
    // both end with the same bytes.
    void iniContentsWritesTheSameBytesAtOnce()
    {
        QFETCH(QByteArray, before);
        QFETCH(QStringList, writes);
        const QString onePath = m_dir.filePath(QStringLiteral("one-by-one.ini"));
        QFile::remove(onePath);
        if (!before.isNull()) {
            QVERIFY(writeBytes(iniPath(), before));
            QVERIFY(writeBytes(onePath, before));
        }
        IniFile oneByOne(onePath);
        IniContents atOnce(iniPath());
        // std::as_const keeps the range loop from detaching the fetched list.
        for (const QString &write : std::as_const(writes)) {
            if (write.startsWith(QLatin1Char('-'))) {
                QVERIFY(oneByOne.eraseSection(write.mid(1)));
                // The result of the batched erase is not checked here; only the final bytes are
                // compared.
                atOnce.eraseSection(write.mid(1));
                continue;
            }
            const QStringList parts = write.split(QLatin1Char('|'));
            QVERIFY(oneByOne.writeString(parts[0], parts[1], parts[2]));
            QVERIFY(atOnce.writeString(parts[0], parts[1], parts[2]));
            // A read right after the write, before save(), must give the value just written.
            QCOMPARE(atOnce.readString(parts[0], parts[1]), parts[2]);
        }
        QCOMPARE(readBytes(iniPath()), before);   // nothing written before save()
        QVERIFY(atOnce.save());
        QCOMPARE(readBytes(iniPath()), readBytes(onePath));
        const IniContents again(iniPath());
        // A reload of the saved file must count the same keys under Dane as the file written one
        // write at a time.
        QCOMPARE(again.keyCount(QStringLiteral("Dane")), IniFile(onePath).keyCount(QStringLiteral("Dane")));
    }

    // A section or key name that would read back otherwise is refused, and so is the whole IniContents save:
    // it would add a section (or a key) at every write and never find it again.
    void iniRefusesNamesThatDoNotReadBack_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::newRow("blank before the section") << " Moj" << "Liczba";
        QTest::newRow("blank after the section") << "Moj " << "Liczba";
        QTest::newRow("section outside Windows-1250") << "Книги" << "Liczba";
        QTest::newRow("bracket in the section") << "a]b" << "Liczba";
        QTest::newRow("line break in the section") << "a\nb" << "Liczba";
        QTest::newRow("equals sign in the key") << "Moj" << "a=b";
        QTest::newRow("blank around the key") << "Moj" << " Liczba";
        QTest::newRow("key that reads as a header") << "Moj" << "[Liczba";
        QTest::newRow("key outside Windows-1250") << "Moj" << "Число";
    }

    // First a single refused write through IniFile, then a batch in which a good write is followed
    // by a refused one: save() must fail with a reason and write nothing, not even the good value.
    void iniRefusesNamesThatDoNotReadBack()
    {
        QFETCH(QString, section);
        QFETCH(QString, key);
        const QByteArray before = "[Moj]\r\nLiczba=1\r\n";
        QVERIFY(writeBytes(iniPath(), before));
        QVERIFY(!IniFile(iniPath()).writeString(section, key, QStringLiteral("3")));
        QCOMPARE(readBytes(iniPath()), before);

        IniContents contents(iniPath());
        QVERIFY(contents.writeString(QStringLiteral("Moj"), QStringLiteral("Nazwa_1"), QStringLiteral("Tytuł")));
        QVERIFY(!contents.writeString(section, key, QStringLiteral("3")));
        QString reason;
        QVERIFY(!contents.save(&reason));
        QVERIFY(!reason.isEmpty());
        QCOMPARE(readBytes(iniPath()), before);
    }

    // Whatever a value holds, it reads back as written, beside the values written before it; the file stays
    // Windows-1250 while that can hold every character.
    void iniValuesReadBackExactly_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("utf8");
        QTest::newRow("ñ") << QStringLiteral("/home/ana/España/katalog.SV") << true;
        QTest::newRow("ø") << QStringLiteral("/home/søren/Søren.jpg") << true;
        QTest::newRow("Cyrillic") << QStringLiteral("/home/k/Мастер и Маргарита.SV") << true;
        QTest::newRow("emoji") << QStringLiteral("/home/k/📚 półka.SV") << true;
        QTest::newRow("Polish") << QStringLiteral("/home/k/Zażółć gęślą jaźń.SV") << false;
        QTest::newRow("Windows-1250 that is valid UTF-8: CIĘŻAR") << QStringLiteral("/home/jan/CIĘŻAR/katalog.SV") << false;
        QTest::newRow("Windows-1250 that is valid UTF-8: DÓŁ") << QStringLiteral("/home/jan/DÓŁ/katalog.SV") << false;
        QTest::newRow("blanks at both ends") << QStringLiteral("  /home/k/a.SV ") << false;
        QTest::newRow("enclosing quotes") << QStringLiteral("\"/home/k/a.SV\"") << false;
        QTest::newRow("one quote") << QStringLiteral("\"/home/k/a.SV") << false;
        QTest::newRow("semicolon and equals") << QStringLiteral("a;b=c") << false;
    }

    // Two stages: a new file alone, where only this value decides the encoding, then a file
    // already holding Windows-1250 text.
    void iniValuesReadBackExactly()
    {
        QFETCH(QString, value);
        QFETCH(bool, utf8);
        // Alone in a new file, where no other text shows the encoding; UTF-8 after a byte-order mark.
        const QString alone = m_dir.filePath(QStringLiteral("alone.ini"));
        QFile::remove(alone);
        QVERIFY(IniFile(alone).writeString(QStringLiteral("Dane"), QStringLiteral("Baza"), value));
        QCOMPARE(IniFile(alone).readString(QStringLiteral("Dane"), QStringLiteral("Baza")), value);
        // The byte-order mark comes right before the first header, only when the value needs
        // UTF-8.
        QCOMPARE(readBytes(alone).startsWith("\xEF\xBB\xBF[Dane]"), utf8);

        QVERIFY(writeBytes(iniPath(), cp1250("[Ogolne]\r\nKatalogZdjecia=/dom/Zdjęcia ŁÓDŹ\r\n")));
        QVERIFY(IniFile(iniPath()).writeString(QStringLiteral("Dane"), QStringLiteral("Baza"), value));
        const IniFile ini(iniPath());
        QCOMPARE(ini.readString(QStringLiteral("Dane"), QStringLiteral("Baza")), value);
        QCOMPARE(ini.readString(QStringLiteral("Ogolne"), QStringLiteral("KatalogZdjecia")),
                 QStringLiteral("/dom/Zdjęcia ŁÓDŹ"));
        const QByteArray bytes = readBytes(iniPath());
        // When the value needs UTF-8, the Windows-1250 text already in the file is turned to UTF-8
        // too; otherwise it keeps its old bytes.
        QCOMPARE(bytes.contains(cp1250("ŁÓDŹ")), !utf8);
        QCOMPARE(bytes.contains(QStringLiteral("ŁÓDŹ").toUtf8()), utf8);

        // Another value written later keeps it, and a value of Windows-1250 again makes the file so again.
        QVERIFY(IniFile(iniPath()).writeString(QStringLiteral("Widok"), QStringLiteral("Modul"), QStringLiteral("ó")));
        // A later write under another section must keep the value as it was.
        QCOMPARE(IniFile(iniPath()).readString(QStringLiteral("Dane"), QStringLiteral("Baza")), value);
        // Writing "ż" over the only value that needed UTF-8 lets the file go back to Windows-1250,
        // which the next line checks through the old ŁÓDŹ bytes.
        QVERIFY(IniFile(iniPath()).writeString(QStringLiteral("Dane"), QStringLiteral("Baza"), QStringLiteral("ż")));
        QVERIFY(readBytes(iniPath()).contains(cp1250("ŁÓDŹ")));
    }

    // The registry file holds the same values alike, in value and key names too.
    void registryValuesReadBackExactly_data()
    {
        // Reuses the INI rows; their utf8 column is not fetched here, since only values are
        // compared.
        iniValuesReadBackExactly_data();
    }

    void registryValuesReadBackExactly()
    {
        QFETCH(QString, value);
        const QString file = m_dir.filePath(QStringLiteral("registry.ini"));
        QFile::remove(file);
        {
            // The block ends this Registry before the second one opens the same file.
            Registry registry(file);
            QVERIFY(registry.openKey(QStringLiteral("\\Software\\Quorvex\\QZ\\Tools"), true));
            QVERIFY(registry.writeInteger(QStringLiteral("Liczba"), 1));
            QVERIFY(registry.writeString(QStringLiteral("TN_1"), value));
            QVERIFY(registry.writeString(QStringLiteral("TP_1"), value));
            // The value is used as a value name too, so names read back in any encoding as well.
            QVERIFY(registry.writeString(value, QStringLiteral("nazwa")));
        }
        Registry registry(file);
        QVERIFY(registry.openKey(QStringLiteral("\\Software\\Quorvex\\QZ\\Tools"), false));
        // readString gives an optional, so a missing name would fail against the one holding a
        // value.
        QCOMPARE(registry.readString(QStringLiteral("TN_1")), std::optional<QString>(value));
        QCOMPARE(registry.readString(QStringLiteral("TP_1")), std::optional<QString>(value));
        QCOMPARE(registry.readString(value), std::optional<QString>(QStringLiteral("nazwa")));
        QCOMPARE(registry.readInteger(QStringLiteral("Liczba")), std::optional<qint32>(1));
    }

    // The category dictionary and the column layout keep what Windows-1250 lacks too, and their files stay
    // Windows-1250 while that holds every character.
    void dictionaryAndLayoutKeepEveryCharacter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("utf8");
        QTest::newRow("Polish") << QStringLiteral("Powieść") << false;
        QTest::newRow("Cyrillic") << QStringLiteral("Фантастика") << true;
        QTest::newRow("ñ and emoji") << QStringLiteral("Español 📚") << true;
        QTest::newRow("Windows-1250 that is valid UTF-8: WĘŻE") << QStringLiteral("WĘŻE") << false;
        QTest::newRow("Windows-1250 that is valid UTF-8: DÓŁ") << QStringLiteral("DÓŁ") << false;
        QTest::newRow("Windows-1250 that is valid UTF-8: CAFÉ…") << QStringLiteral("CAFÉ…") << false;
        QTest::newRow("Windows-1250 that would read as UTF-8") << QStringLiteral("CAFĂ©") << true;
    }

    void dictionaryAndLayoutKeepEveryCharacter()
    {
        QFETCH(QString, text);
        QFETCH(bool, utf8);
        const QString folder = m_dir.filePath(QStringLiteral("slowniki/"));
        // Removes the dictionary from an earlier row, so each row saves into a fresh file.
        QFile::remove(folder + QLatin1String(PlikKategorii::NazwaPliku));
        const QString dictionary = PlikKategorii::Zapisz({QStringLiteral("Poradniki"), text}, folder, folder);
        QVERIFY(!dictionary.isEmpty());
        QCOMPARE(PlikKategorii::Wczytaj(dictionary), (QStringList{QStringLiteral("Poradniki"), text}));
        // The text appears as UTF-8 bytes only when the file is UTF-8; Windows-1250 text shows
        // other bytes.
        QCOMPARE(readBytes(dictionary).contains(text.toUtf8()), utf8);
        QCOMPARE(readBytes(dictionary).startsWith("\xEF\xBB\xBF"), utf8);

        const QString layout = m_dir.filePath(QStringLiteral("Ksiazki.txt"));
        // Only the headers are checked; the width, the number and the flag are there to fill each
        // column.
        QVERIFY(UkladKolumn::Zapisz(layout, {{text, 120, 2, true}, {QStringLiteral("Tytuł"), 80, 4, true}}));
        const ListaKolumn read = UkladKolumn::Wczytaj(layout);
        QCOMPARE(read.size(), 2);
        QCOMPARE(read[0].Naglowek, text);
        QCOMPARE(read[1].Naglowek, QStringLiteral("Tytuł"));
        // A save with fewer columns over the old file must read back with the text first, and the
        // mark again follows the text.
        QVERIFY(UkladKolumn::Zapisz(layout, {{text, 120, 2, true}}));
        QCOMPARE(UkladKolumn::Wczytaj(layout).value(0).Naglowek, text);
        QCOMPARE(readBytes(layout).startsWith("\xEF\xBB\xBF"), utf8);
    }

    // Files of either encoding read right: old and hand-edited ones.
    void dictionaryAndLayoutReadEitherEncoding_data()
    {
        QTest::addColumn<QByteArray>("start");   // what the file starts with
        QTest::addColumn<QByteArray>("name");    // the name's bytes
        QTest::addColumn<QString>("text");
        const QByteArray none;
        const QByteArray mark("\xEF\xBB\xBF");
        QTest::newRow("Windows-1250 that is valid UTF-8: WĘŻE") << none << cp1250("WĘŻE") << "WĘŻE";
        QTest::newRow("Windows-1250 that is valid UTF-8: DÓŁ") << none << cp1250("DÓŁ") << "DÓŁ";
        QTest::newRow("Windows-1250") << none << cp1250("Powieść") << "Powieść";
        QTest::newRow("UTF-8 without a byte-order mark: Мастер") << none << QByteArray("Мастер") << "Мастер";
        QTest::newRow("UTF-8 without a byte-order mark: España") << none << QByteArray("España") << "España";
        QTest::newRow("UTF-8 after a byte-order mark") << mark << QByteArray("WĘŻE") << "WĘŻE";
    }

    void dictionaryAndLayoutReadEitherEncoding()
    {
        QFETCH(QByteArray, start);
        QFETCH(QByteArray, name);
        QFETCH(QString, text);
        const QString dictionary = m_dir.filePath(QStringLiteral("kategorie.txt"));
        // Each file is the start bytes and then CR LF lines; the first line is plain ASCII, so
        // only the name's bytes show the encoding.
        QVERIFY(writeBytes(dictionary, start + "Poradniki\r\n" + name + "\r\n"));
        QCOMPARE(PlikKategorii::Wczytaj(dictionary), (QStringList{QStringLiteral("Poradniki"), text}));

        const QString layout = m_dir.filePath(QStringLiteral("Ksiazki.txt"));
        // Lines are header, width, number and flag, as the values in the layout save above are
        // ordered.
        QVERIFY(writeBytes(layout, start + "Poradniki,80,4,1\r\n" + name + ",120,2,1\r\n"));
        const ListaKolumn read = UkladKolumn::Wczytaj(layout);
        QCOMPARE(read.size(), 2);
        QCOMPARE(read[0].Naglowek, QStringLiteral("Poradniki"));
        QCOMPARE(read[1].Naglowek, text);
    }

    // Readers of the program's files take a pipe in a file's place for no file: opening one to read would wait
    // for a writer, for ever.
    void readersDoNotWaitOnAPipe()
    {
        const QString pipe = m_dir.filePath(QStringLiteral("potok"));
        QFile::remove(pipe);
        // A fifo that no one writes: any reader that opened it and waited would hang the test, so
        // each call must return at once.
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        QCOMPARE(IniFile(pipe).readString(QStringLiteral("Dane"), QStringLiteral("Baza"), QStringLiteral("?")),
                 QStringLiteral("?"));
        QVERIFY(PlikKategorii::Wczytaj(pipe).isEmpty());
        QVERIFY(UkladKolumn::Wczytaj(pipe).isEmpty());
        // Every reader below must treat the pipe as no file: a default, an empty result or a
        // failure.
        QVERIFY(WczytajObraz(pipe, QSize(150, 150)).isNull());
        QVERIFY(!Registry(pipe).keyExists(QStringLiteral("\\Software")));
        QString text;
        QVERIFY(!OpisHTML::WczytajSzablon(pipe, text));
        CabArchive archive;
        archive.addFile(pipe);
        QString reason;
        QVERIFY(!archive.write(m_dir.filePath(QStringLiteral("kopia.cab")), &reason));
        // The CAB writer gives its reason in exactly this Polish wording.
        QCOMPARE(reason, QStringLiteral("To nie jest zwykły plik, lecz urządzenie, potok lub gniazdo."));
        TObiektyQZ catalogue;
        QVERIFY(!TDM().WczytajBaze(pipe, &catalogue));
        QFile::remove(pipe);
    }

    // Every reason that the system gives in English, and those Qt translates, has its Polish text.
    void systemReasonsInPolish_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("polish");
        QTest::newRow("EFBIG") << EFBIG << "Plik jest za duży";
        QTest::newRow("EROFS") << EROFS << "System plików tylko do odczytu";
        QTest::newRow("ENOSPC") << ENOSPC << "Brak wolnego miejsca na urządzeniu";
        QTest::newRow("EACCES") << EACCES << "Brak uprawnień";
        QTest::newRow("ENOENT") << ENOENT << "Brak pliku lub katalogu";
        QTest::newRow("EIO") << EIO << "Błąd wejścia/wyjścia";
        QTest::newRow("EISDIR") << EISDIR << "To jest katalog";
        QTest::newRow("ENAMETOOLONG") << ENAMETOOLONG << "Nazwa pliku jest za długa";
        QTest::newRow("EDQUOT") << EDQUOT << "Przekroczony przydział dyskowy";
        QTest::newRow("EXDEV") << EXDEV << "Dowiązanie między różnymi urządzeniami";
        QTest::newRow("unknown") << 4000 << "Błąd systemu nr 4000";
    }

    // Only the unknown code 4000 returns early: it has no English text to translate, so only the
    // numbered Polish form is checked.
    void systemReasonsInPolish()
    {
        QFETCH(int, code);
        QFETCH(QString, polish);
        QCOMPARE(OpisBleduSystemu(code), polish);
        if (code >= 200)
            return;
        // The C locale makes strerror_l give English text whatever language the environment uses.
        const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
        QVERIFY(c);
        const QString english = QString::fromLocal8Bit(strerror_l(code, c));
        freelocale(c);
        QCOMPARE(PowodPoPolsku(english), polish);
        // Qt's text for the same code must also map to the same Polish.
        QCOMPARE(PowodPoPolsku(qt_error_string(code)), polish);
        // A reason after a prefix is translated in place and the prefix kept.
        QCOMPARE(PowodPoPolsku(QStringLiteral("Nie można zapisać: ") + english),
                 QStringLiteral("Nie można zapisać: ") + polish);
        // Text already in Polish comes back unchanged, so translating twice does no harm.
        QCOMPARE(PowodPoPolsku(polish), polish);
    }

    void iniWritesIntegersAndReportsUnwritableFiles()
    {
        IniFile ini(iniPath());
        // A negative number must read back as -1 and not as the default 100.
        QVERIFY(ini.writeInteger(QStringLiteral("Ogolne"), QStringLiteral("MaxGrupa"), -1));
        QCOMPARE(ini.readInteger(QStringLiteral("Ogolne"), QStringLiteral("MaxGrupa"), 100), -1);

        // The folder does not exist: the write fails, and a read of the same path gives the
        // default.
        IniFile nowhere(m_dir.filePath(QStringLiteral("no/such/folder/config.ini")));
        QVERIFY(!nowhere.writeString(QStringLiteral("Dane"), QStringLiteral("Baza"), QStringLiteral("x")));
        QCOMPARE(nowhere.readString(QStringLiteral("Dane"), QStringLiteral("Baza"), QStringLiteral("?")),
                 QStringLiteral("?"));
    }

    void cabHoldsTheFileUnderItsOwnName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("size");
        QTest::newRow("small") << "Katalog.SV" << 55;
        QTest::newRow("empty") << "Pusty.SV" << 0;
        QTest::newRow("several compression blocks") << "Duży katalog.SV" << 200000;
    }

    // Every seventh byte is random and the rest a repeating alphabet, so the content compresses
    // yet is not uniform; 200000 bytes take several compression blocks.
    void cabHoldsTheFileUnderItsOwnName()
    {
        QFETCH(QString, name);
        QFETCH(int, size);
        QByteArray content(size, Qt::Uninitialized);
        for (int i = 0; i < size; ++i)   // compressible text with some noise
            content[i] = char(i % 7 == 0 ? QRandomGenerator::global()->bounded(256) : 'a' + i % 26);
        const QString source = m_dir.filePath(name);
        QVERIFY(writeBytes(source, content));

        CabArchive cab;
        cab.addFile(source);
        const QString archive = m_dir.filePath(QStringLiteral("kopia.cab"));
        QString error;
        QVERIFY2(cab.write(archive, &error), qPrintable(error));
        // "MSCF" is the signature that opens a CAB file.
        QVERIFY(readBytes(archive).startsWith("MSCF"));

        // The test reader unpacks the archive again, so name, compression and content are checked
        // from the archive's bytes.
        const QList<CabReader::Entry> entries = CabReader::read(archive, &error);
        QVERIFY2(entries.size() == 1, qPrintable(error));
        QCOMPARE(entries[0].name, name);
        QCOMPARE(entries[0].compression, 1);   // MSZIP
        QCOMPARE(entries[0].content, content);
    }

    // A missing source file fails the write with a reason and leaves no partial archive behind.
    void cabReportsFailures()
    {
        CabArchive cab;
        cab.addFile(m_dir.filePath(QStringLiteral("missing.SV")));
        QString error;
        QVERIFY(!cab.write(m_dir.filePath(QStringLiteral("a.cab")), &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("a.cab"))));

        const QString source = m_dir.filePath(QStringLiteral("K.SV"));
        QVERIFY(writeBytes(source, "abc"));
        // clear drops the missing file, so the second failure comes only from the destination
        // folder not existing.
        cab.clear();
        cab.addFile(source);
        error.clear();
        QVERIFY(!cab.write(m_dir.filePath(QStringLiteral("no/such/folder/a.cab")), &error));
        QVERIFY(!error.isEmpty());
    }
};

SHELVIO_TEST_MAIN_CORE(PlatformFilesTest)

#include "platform_files_test.moc"
