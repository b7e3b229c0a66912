/*
 * Tests a Registry class that keeps integer and string values under backslash-separated keys in an
 * INI file. Most tests point a Registry at a file inside a temporary directory, and init() deletes
 * that file before every test, so each one starts from an empty registry. The tests cover the
 * default file location, typed round trips through a second instance, missing values versus zero,
 * case-insensitive names, opening, creating, listing and deleting keys, and an unwritable path.
 */
#include "platform/Paths.h"
#include "platform/Registry.h"
#include "support/TestMain.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

class PlatformTest : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object, so every test slot shares one directory and one registry
    // file path.
    QTemporaryDir m_dir;

    // Tests that pass this path to the constructor stay out of the user's real settings folder.
    QString plikRejestru() const { return m_dir.filePath(QStringLiteral("registry.ini")); }

private slots:
    void init()
    {
        // QtTest calls init() before each test slot. If the file is already gone, the returned
        // false is ignored.
        QFile::remove(plikRejestru());
    }

    void registryLivesInTheUserSettingsFolder()
    {
        // Uses the default constructor, so this test touches the real settings file and deletes it
        // again at the end. The QVERIFY on remove fails the test if the write created no file.
        QCOMPARE(Registry::defaultFileName(), Paths::userSettingsFolder() + QStringLiteral("/registry.ini"));
        Registry rejestr;
        QVERIFY(rejestr.openKey(QStringLiteral("\\Software\\Test"), true));
        QVERIFY(rejestr.writeInteger(QStringLiteral("A"), 1));
        QVERIFY(QFile::exists(Registry::defaultFileName()));
        QVERIFY(QFile::remove(Registry::defaultFileName()));
    }

    void typedValuesSurviveAReopen()
    {
        {
            // The inner block ends this instance before the second one opens the same file, so the
            // reads below come from what was left in the file.
            Registry rejestr(plikRejestru());
            QVERIFY(rejestr.openKey(QStringLiteral("\\Software\\Quorvex\\QZ\\Tools"), true));
            QVERIFY(rejestr.writeInteger(QStringLiteral("Liczba"), 0));
            QVERIFY(rejestr.writeInteger(QStringLiteral("Ujemna"), -7));
            // The lowest qint32 checks that the extreme negative value comes back without overflow
            // or sign change.
            QVERIFY(rejestr.writeInteger(QStringLiteral("Duza"), std::numeric_limits<qint32>::min()));
            // Commas, a semicolon, quotes and an equals sign are special in INI lines and must
            // come back unchanged.
            QVERIFY(rejestr.writeString(QStringLiteral("TN_1"),
                                        QStringLiteral("Zażółć, gęślą; \"jaźń\" = 1")));
            // Backslashes inside a value must not be taken as key separators.
            QVERIFY(rejestr.writeString(QStringLiteral("TP_1"), QStringLiteral("C:\\Program Files\\x.exe")));
            // A null QString must be stored as a value that exists and reads back as an empty
            // string, as checked below.
            QVERIFY(rejestr.writeString(QStringLiteral("Pusta"), QString()));
            // The text "12" stays a string, so reading it as an integer below yields no value.
            QVERIFY(rejestr.writeString(QStringLiteral("Liczbowa"), QStringLiteral("12")));
        }
        Registry rejestr(plikRejestru());
        QVERIFY(rejestr.openKey(QStringLiteral("\\Software\\Quorvex\\QZ\\Tools"), false));
        QCOMPARE(rejestr.readInteger(QStringLiteral("Liczba")).value_or(-1), 0);
        QCOMPARE(rejestr.readInteger(QStringLiteral("Ujemna")).value_or(0), -7);
        QCOMPARE(rejestr.readInteger(QStringLiteral("Duza")).value_or(0), std::numeric_limits<qint32>::min());
        QCOMPARE(rejestr.readString(QStringLiteral("TN_1")).value_or(QString()),
                 QStringLiteral("Zażółć, gęślą; \"jaźń\" = 1"));
        QCOMPARE(rejestr.readString(QStringLiteral("TP_1")).value_or(QString()),
                 QStringLiteral("C:\\Program Files\\x.exe"));
        QVERIFY(rejestr.readString(QStringLiteral("Pusta")).has_value());
        QCOMPARE(rejestr.readString(QStringLiteral("Pusta"))->size(), 0);
        // A value of the other type reads as none.
        QVERIFY(!rejestr.readInteger(QStringLiteral("Liczbowa")).has_value());
        QVERIFY(!rejestr.readString(QStringLiteral("Liczba")).has_value());
        QCOMPARE(rejestr.valueType(QStringLiteral("Liczba")), Registry::ValueType::Integer);
        QCOMPARE(rejestr.valueType(QStringLiteral("Liczbowa")), Registry::ValueType::String);
    }

    void missingValueIsNotZero()
    {
        Registry rejestr(plikRejestru());
        // A missing value is reported as absent by every query, not as 0. Deleting succeeds once
        // and fails the second time.
        QVERIFY(rejestr.openKey(QStringLiteral("\\Software\\Quorvex\\QZ\\Ksiazki"), true));
        QVERIFY(!rejestr.valueExists(QStringLiteral("Kol1")));
        QVERIFY(!rejestr.readInteger(QStringLiteral("Kol1")).has_value());
        QCOMPARE(rejestr.valueType(QStringLiteral("Kol1")), Registry::ValueType::Missing);
        QVERIFY(rejestr.writeInteger(QStringLiteral("Kol1"), 0));
        QVERIFY(rejestr.valueExists(QStringLiteral("Kol1")));
        QCOMPARE(rejestr.readInteger(QStringLiteral("Kol1")).value_or(-1), 0);
        QVERIFY(rejestr.deleteValue(QStringLiteral("Kol1")));
        QVERIFY(!rejestr.valueExists(QStringLiteral("Kol1")));
        QVERIFY(!rejestr.deleteValue(QStringLiteral("Kol1")));
    }

    void namesIgnoreCaseAndKeepTheirSpelling()
    {
        Registry rejestr(plikRejestru());
        QVERIFY(rejestr.openKey(QStringLiteral("\\Software\\Quorvex\\QZ"), true));
        QVERIFY(rejestr.writeInteger(QStringLiteral("Kol1"), 4));
        // Key paths match regardless of case, and currentKey reports the spelling from the first
        // creation without a leading backslash.
        QVERIFY(rejestr.openKey(QStringLiteral("\\SOFTWARE\\quorvex\\qz"), false));
        QCOMPARE(rejestr.currentKey(), QStringLiteral("Software\\Quorvex\\QZ"));
        QCOMPARE(rejestr.readInteger(QStringLiteral("KOL1")).value_or(-1), 4);
        // A write under another case overwrites the existing "Kol1" and keeps its spelling, so the
        // list still holds one name.
        QVERIFY(rejestr.writeInteger(QStringLiteral("kol1"), 5));
        QCOMPARE(rejestr.valueNames(), QStringList{QStringLiteral("Kol1")});
        QCOMPARE(rejestr.readInteger(QStringLiteral("Kol1")).value_or(-1), 5);
    }

    void keysOpenCreateAndList()
    {
        Registry rejestr(plikRejestru());
        QVERIFY(!rejestr.hasOpenKey());
        QVERIFY(!rejestr.writeInteger(QStringLiteral("A"), 1));   // no key open
        // Opening without create fails on a missing key, and the next line shows that nothing was
        // created.
        QVERIFY(!rejestr.openKey(QStringLiteral("\\Software\\Quorvex"), false));
        QVERIFY(!rejestr.keyExists(QStringLiteral("\\Software\\Quorvex")));
        // A trailing backslash is accepted and does not add an empty key level.
        QVERIFY(rejestr.openKey(QStringLiteral("\\Software\\Quorvex\\"), true));
        QVERIFY(rejestr.hasOpenKey());
        // A key without values exists, also for another reader.
        QVERIFY(Registry(plikRejestru()).keyExists(QStringLiteral("\\Software\\Quorvex")));
        QVERIFY(Registry(plikRejestru()).keyExists(QStringLiteral("\\Software")));
        QVERIFY(rejestr.valueNames().isEmpty());
        // A path without a leading '\' is relative to the open key.
        QVERIFY(rejestr.openKey(QStringLiteral("QZ\\Tools"), true));
        QCOMPARE(rejestr.currentKey(), QStringLiteral("Software\\Quorvex\\QZ\\Tools"));
        // Slash, backslash and percent sequences in value names must be kept literally. The second
        // instance below lists and reads "d%2Fe" under exactly that name.
        QVERIFY(rejestr.writeString(QStringLiteral("a/b\\c%25"), QStringLiteral("x")));
        QVERIFY(rejestr.writeString(QStringLiteral("d%2Fe"), QStringLiteral("y")));
        QStringList nazwy = rejestr.valueNames();
        nazwy.sort();
        QCOMPARE(nazwy, (QStringList{QStringLiteral("a/b\\c%25"), QStringLiteral("d%2Fe")}));
        Registry drugi(plikRejestru());
        QVERIFY(drugi.openKey(QStringLiteral("\\Software\\Quorvex\\QZ\\Tools"), false));
        QCOMPARE(drugi.valueNames().contains(QStringLiteral("d%2Fe")), true);
        QCOMPARE(drugi.readString(QStringLiteral("d%2Fe")).value_or(QString()), QStringLiteral("y"));
        QVERIFY(rejestr.openKey(QStringLiteral("\\Software\\Quorvex\\QZ\\Ksiazki"), true));
        QVERIFY(rejestr.openKey(QStringLiteral("\\Software\\Quorvex\\QZ"), false));
        QStringList podklucze = rejestr.subkeyNames();
        podklucze.sort();
        QCOMPARE(podklucze, (QStringList{QStringLiteral("Ksiazki"), QStringLiteral("Tools")}));
        rejestr.closeKey();
        QVERIFY(!rejestr.hasOpenKey());
        // With no key open, listing subkeys gives an empty list.
        QVERIFY(rejestr.subkeyNames().isEmpty());
    }

    void deletingAKeyTakesItsValuesAndSubkeys()
    {
        Registry rejestr(plikRejestru());
        QVERIFY(rejestr.openKey(QStringLiteral("\\Software\\Quorvex\\QZ\\Tools"), true));
        QVERIFY(rejestr.writeInteger(QStringLiteral("Liczba"), 2));
        QVERIFY(rejestr.openKey(QStringLiteral("\\Software\\Quorvex\\QZ\\Ksiazki"), true));
        QVERIFY(rejestr.writeInteger(QStringLiteral("Kol1"), 2));
        // The path matches case-insensitively and removes the key with its values. Closing only
        // happens when the open key is the deleted one or lies below it.
        QVERIFY(rejestr.deleteKey(QStringLiteral("\\software\\quorvex\\qz\\tools")));
        QVERIFY(rejestr.hasOpenKey());   // another key stays open
        QVERIFY(!Registry(plikRejestru()).keyExists(QStringLiteral("\\Software\\Quorvex\\QZ\\Tools")));
        QVERIFY(rejestr.openKey(QStringLiteral("\\Software\\Quorvex\\QZ"), false));
        QVERIFY(rejestr.deleteKey(QStringLiteral("\\Software\\Quorvex\\QZ")));
        QVERIFY(!rejestr.hasOpenKey());   // the open key itself
        QVERIFY(rejestr.openKey(QStringLiteral("\\Software\\Quorvex\\QZ\\Ksiazki"), true));
        QVERIFY(rejestr.deleteKey(QStringLiteral("\\Software\\Quorvex")));
        QVERIFY(!rejestr.hasOpenKey());   // the open key was below it
        QVERIFY(!rejestr.keyExists(QStringLiteral("\\Software\\Quorvex\\QZ\\Ksiazki")));
        // Deleting a key leaves its parent in place, and deleting a key that is already gone
        // returns false.
        QVERIFY(rejestr.keyExists(QStringLiteral("\\Software")));
        QVERIFY(!rejestr.deleteKey(QStringLiteral("\\Software\\Quorvex")));
    }

    void unwritableFileFailsWithoutHarm()
    {
        // Creates a regular file "plik" and then uses it as a directory in the registry path, so
        // the registry file can never be created there.
        QFile zawada(m_dir.filePath(QStringLiteral("plik")));
        QVERIFY(zawada.open(QIODevice::WriteOnly));
        zawada.close();
        Registry rejestr(m_dir.filePath(QStringLiteral("plik/registry.ini")));
        // Opening with create must fail and leave no key open.
        QVERIFY(!rejestr.openKey(QStringLiteral("\\Software\\Quorvex"), true));
        QVERIFY(!rejestr.hasOpenKey());
    }
};

// The macro supplies main() for this test class. The moc include is needed because a Q_OBJECT
// class is declared in a .cpp file.
SHELVIO_TEST_MAIN_CORE(PlatformTest)
#include "platform_test.moc"
