/*
 * Checks WspolneTeksty::tekst, which turns a UTF-8 C string into a QString. The result must equal
 * QString::fromUtf8 down to null-ness, except that a leading U+FEFF is kept. A repeated text of 1
 * to 31 bytes must come back with the same character data as its first decode. TekstZUtf8 must
 * keep the leading mark as well.
 */
#include "storage/WspolneTeksty.h"
#include "support/TestMain.h"

#include <QTest>

#include <string>

// Short texts decoded by the reader of photo and document entries: the text of QString::fromUtf8, shared
// when it repeats.
class SharedTextsTest : public QObject
{
    Q_OBJECT

private slots:
    void decodesAsFromUtf8_data()
    {
        QTest::addColumn<QByteArray>("utf8");
        QTest::newRow("empty") << QByteArray("");
        QTest::newRow("print flag") << QByteArray("1");
        QTest::newRow("Polish letters") << QByteArray("Tył okładki");
        // 31 bytes is the longest length whose repeat must share data; the 32-byte row is checked
        // only for equal text.
        QTest::newRow("31 bytes, the longest shared") << QByteArray(31, 'x');
        QTest::newRow("32 bytes, decoded apart") << QByteArray(32, 'y');
        QTest::newRow("a long path") << QByteArray("/home/czytelnik/Zdjęcia/książki/5_1.jpg");
        // Invalid sequences must be replaced exactly as fromUtf8 replaces them.
        QTest::newRow("broken UTF-8") << QByteArray("a\xC5\xFF\xE2\x82");
        QTest::newRow("four-byte letter") << QByteArray("\xF0\x9F\x98\x80");
    }

    void decodesAsFromUtf8()
    {
        QFETCH(QByteArray, utf8);
        WspolneTeksty wspolne;
        const QString oczekiwany = QString::fromUtf8(utf8.constData());
        const QString pierwszy = wspolne.tekst(utf8.constData());
        QCOMPARE(pierwszy, oczekiwany);
        // An empty input must give the same null or non-null QString that fromUtf8 gives.
        QCOMPARE(pierwszy.isNull(), oczekiwany.isNull());
        const QString drugi = wspolne.tekst(utf8.constData());
        QCOMPARE(drugi, oczekiwany);
        // Sharing is checked through the data pointer, and only for 1 to 31 bytes; the empty text
        // is exempt.
        if (!utf8.isEmpty() && utf8.size() <= 31)
            QCOMPARE(drugi.constData(), pierwszy.constData());
    }

    // U+FEFF at the start, which QString::fromUtf8 drops, stays: in a short text, shared or not, and in a long one.
    void keepsAByteOrderMarkAtTheStart_data()
    {
        QTest::addColumn<QByteArray>("utf8");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("alone") << QByteArray("\xEF\xBB\xBF") << QStringLiteral("\uFEFF");
        QTest::newRow("twice") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF") << QStringLiteral("\uFEFF\uFEFF");
        QTest::newRow("before a name") << QByteArray("\xEF\xBB\xBFOk\xC5\x82" "adka")
                                       << QStringLiteral("\uFEFFOkładka");
        QTest::newRow("a long path")
            << QByteArray("\xEF\xBB\xBF/home/czytelnik/Zdj\xC4\x99" "cia/ksi\xC4\x85\xC5\xBC" "ki/5_1.jpg")
            << QStringLiteral("\uFEFF/home/czytelnik/Zdjęcia/książki/5_1.jpg");
    }

    void keepsAByteOrderMarkAtTheStart()
    {
        QFETCH(QByteArray, utf8);
        QFETCH(QString, tekst);
        WspolneTeksty wspolne;
        // Called twice so both the first decode and its repeat keep the mark.
        QCOMPARE(wspolne.tekst(utf8.constData()), tekst);
        QCOMPARE(wspolne.tekst(utf8.constData()), tekst);
        QCOMPARE(TekstZUtf8(utf8.constData()), tekst);
    }

    // Many different texts pass through the table: each still decodes to itself, and a text met again is
    // shared once more.
    void manyTextsStayApart()
    {
        WspolneTeksty wspolne;
        QStringList wydane;
        // 1000 calls over 300 distinct texts of at most 12 bytes each ("Zdjęcie " is 9 bytes plus
        // up to 3 digits), so every text repeats while many others pass through the table.
        for (int i = 0; i < 1000; ++i) {
            const std::string tekst = "Zdjęcie " + std::to_string(i % 300);
            const QString t = wspolne.tekst(tekst.c_str());
            QCOMPARE(t, QString::fromStdString(tekst));
            wydane.append(t);
        }
        const QString okladka = wspolne.tekst("Okładka");
        // A new text met after all of them is still shared on its second use.
        QCOMPARE(wspolne.tekst("Okładka").constData(), okladka.constData());
        QCOMPARE(wydane[299], QStringLiteral("Zdjęcie 299"));
    }
};

SHELVIO_TEST_MAIN_CORE(SharedTextsTest)

#include "shared_texts_test.moc"
