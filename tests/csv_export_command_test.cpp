/*
 * Drives the list-to-CSV export routine ZapiszListeJakoCSV against the global catalogue, with
 * ScriptedPrompts standing in for the save dialog and the closing message. Each test first queues
 * the file choice and message it expects, then calls the routine, then reads the written bytes
 * back. The checks cover three outcomes: Windows-1250 text by default, UTF-8 with a byte order
 * mark when a value would not read back unchanged, and no file at all on cancel or failure. init
 * refills the catalogue with 26 fixture books before every test, and the shared temporary folder
 * holds every file written.
 */
#include "core/Zmienneglobalne.h"
#include "platform/Codec.h"
#include "reports/EksportListyCSV.h"
#include "support/CatalogueFixtures.h"
#include "support/ScriptedPrompts.h"
#include "support/TestMain.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Returns the whole file, or an empty array when it cannot be opened, so a missing output shows up
// as empty text in the later checks.
QByteArray czytaj(const QString &sciezka)
{
    QFile plik(sciezka);
    return plik.open(QIODevice::ReadOnly) ? plik.readAll() : QByteArray();
}

// Each column is given as header text and attribute ID text; the expected rows below show "-1"
// writing the running row number and "2" the title.
const QList<KolumnaEksportuCSV> kolumny{{QStringLiteral("LP"), QStringLiteral("-1")},
                                        {QStringLiteral("Tytuł"), QStringLiteral("2")}};

}

class CsvExportCommandTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_katalog;

private slots:
    void init()
    {
        Ksiegozbior.Kolekcja->WyczyscObiekty();
        // Titles run from Tytuł 0 to Tytuł 25; per the row comment below, the 13th and the 26th
        // books fail the filter.
        TestSupport::wypelnij(*Ksiegozbior.Kolekcja, 26, true);
    }

    void savesTheChosenScope_data()
    {
        QTest::addColumn<bool>("pozycjeFiltru");
        // Counts CR LF pairs: one for the header plus one per exported row.
        QTest::addColumn<int>("linie");
        QTest::addColumn<QString>("ostatnia");
        QTest::addColumn<bool>("obok");   // written on another thread while this one waits
        // Every 13th book is hidden: the 13th and the 26th.
        QTest::newRow("books that pass the filter") << true << 1 + 24 << "\"24\";\"Tytuł 24\"\r\n" << false;
        // With the filter, the last of the 24 visible rows is the 25th book, so it reads
        // "24";"Tytuł 24"; without it, the 26th book gives "26";"Tytuł 25".
        QTest::newRow("every book") << false << 1 + 26 << "\"26\";\"Tytuł 25\"\r\n" << false;
        QTest::newRow("books that pass the filter, on another thread")
            << true << 1 + 24 << "\"24\";\"Tytuł 24\"\r\n" << true;
        QTest::newRow("every book, on another thread") << false << 1 + 26 << "\"26\";\"Tytuł 25\"\r\n" << true;
    }

    void savesTheChosenScope()
    {
        QFETCH(bool, pozycjeFiltru);
        QFETCH(int, linie);
        QFETCH(QString, ostatnia);
        QFETCH(bool, obok);
        const QString sciezka = m_katalog.filePath(QStringLiteral("lista.csv"));
        ScriptedPrompts prompts;
        prompts.expectSaveFile(sciezka).expectMessage(QStringLiteral("Plik został utworzony"));
        // A no-op Czekanie hook selects the other-thread path for this one call.
        if (obok)
            Ksiegozbior.Kolekcja->Czekanie = [] {};
        ZapiszListeJakoCSV(kolumny, pozycjeFiltru);
        // Cleared straight after the call so the following rows and tests write on this thread.
        Ksiegozbior.Kolekcja->Czekanie = nullptr;
        // Valid only because the routine asked for a save file; with no choice recorded, first()
        // would have nothing to return.
        const FileChoice &wybor = prompts.fileChoices.first();
        QCOMPARE(wybor.title, QStringLiteral("Zapisz plik z danymi w formacie CSV"));
        QCOMPARE(wybor.filter, QStringLiteral("Tekst CSV|*.csv"));
        QCOMPARE(wybor.defaultSuffix, QStringLiteral("csv"));
        const QString tekst = Cp1250::decode(czytaj(sciezka));
        QCOMPARE(tekst.count(QStringLiteral("\r\n")), linie);
        // The first row is LP 1 for the book titled Tytuł 0, which pins the header and the
        // numbering base.
        QVERIFY(tekst.startsWith(QStringLiteral("\"LP\";\"Tytuł\"\r\n\"1\";\"Tytuł 0\"\r\n")));
        QVERIFY(tekst.endsWith(ostatnia));
    }

    void saysWhenTheFileIsWrittenInUtf8_data()
    {
        QTest::addColumn<bool>("tylkoTaKsiazka");
        QTest::addColumn<QString>("naglowek");
        QTest::addColumn<QString>("tytul");
        QTest::addColumn<QByteArray>("numer");
        QTest::newRow("a letter Windows-1250 lacks")
            << false << QStringLiteral("Tytuł") << QStringLiteral("Мастер и Маргарита") << QByteArray("27");
        // "Ă©" in Windows-1250 is the UTF-8 of "é": in a file of nothing else, it would read back changed.
        QTest::newRow("Windows-1250 bytes that read as UTF-8")
            << true << QStringLiteral("Title") << QStringLiteral("Ă©") << QByteArray("1");
    }

    void saysWhenTheFileIsWrittenInUtf8()
    {
        QFETCH(bool, tylkoTaKsiazka);
        QFETCH(QString, naglowek);
        QFETCH(QString, tytul);
        QFETCH(QByteArray, numer);
        // With the catalogue emptied, the added book is alone and gets LP 1; otherwise it follows
        // the 26 fixtures as 27.
        if (tylkoTaKsiazka)
            Ksiegozbior.Kolekcja->WyczyscObiekty();
        TestSupport::dodaj(*Ksiegozbior.Kolekcja, 9001, {{2, tytul}});
        const QString sciezka = m_katalog.filePath(QStringLiteral("utf8.csv"));
        ScriptedPrompts prompts;
        prompts.expectSaveFile(sciezka).expectMessage(
            QStringLiteral("Plik został utworzony\nNiektórych wartości nie da się zapisać w kodowaniu Windows-1250 "
                           "tak, by odczytały się bez zmian, dlatego plik zapisano w kodowaniu UTF-8."));
        // Keeps the LP column and writes attribute 2 under the chosen header text.
        ZapiszListeJakoCSV({kolumny.first(), {naglowek, QStringLiteral("2")}}, false);
        const QByteArray bajty = czytaj(sciezka);
        // The UTF-8 file starts with the byte order mark, and the header and title keep their
        // UTF-8 bytes.
        QVERIFY(bajty.startsWith("\xEF\xBB\xBF\"LP\";\"" + naglowek.toUtf8() + "\"\r\n"));
        QVERIFY(bajty.endsWith("\"" + numer + "\";\"" + tytul.toUtf8() + "\"\r\n"));
    }

    void cancelAndFailuresWriteNothing()
    {
        // An empty path acts as a cancelled save dialog; no message is queued, so the routine must
        // return without one.
        const QString sciezka = m_katalog.filePath(QStringLiteral("zly.csv"));
        ScriptedPrompts prompts;
        prompts.expectSaveFile(QString());
        ZapiszListeJakoCSV(kolumny, false);
        prompts.expectSaveFile(sciezka).expectMessage(
            QStringLiteral("Nie można utworzyć pliku :") + sciezka + QStringLiteral("\n'x' nie jest poprawną liczbą całkowitą"));
        // A column ID that is not an integer fails before anything is written, and the message
        // gives the path and the bad text.
        ZapiszListeJakoCSV({{QStringLiteral("Tytuł"), QStringLiteral("x")}}, false);
        QVERIFY(!QFile::exists(sciezka));
        const QString brakFolderu = m_katalog.filePath(QStringLiteral("brak/lista.csv"));
        // A path inside a folder that does not exist fails on creation; the trailing '*' leaves
        // the system's error text unchecked.
        prompts.expectSaveFile(brakFolderu).expectMessage(QStringLiteral("Nie można utworzyć pliku :") + brakFolderu + QStringLiteral("\n*"));
        ZapiszListeJakoCSV(kolumny, false);
        QVERIFY(!QFile::exists(brakFolderu));
    }
};

SHELVIO_TEST_MAIN_GUI(CsvExportCommandTest)
#include "csv_export_command_test.moc"
