// What decoding a picture holds, counted from its header; pictures over the limit refused; large decodings
// taking turns.
#include "platform/BudzetDekodowania.h"
#include "platform/CzytanieObrazow.h"
#include "support/JpegTestowy.h"
#include "support/TestMain.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <thread>

Q_DECLARE_METATYPE(OdczytObrazu::Stan)

namespace {

// A picture of the kind the row names: "jpeg" through libjpeg, "png grey" or "png colour" through Qt.
QString zapisz(const QTemporaryDir &folder, const QString &rodzaj, QSize rozmiar, int skladowe, bool progresywny,
               QSize probkowanie)
{
    const QString sciezka = folder.filePath(rodzaj.startsWith(QLatin1String("png")) ? "p.png" : "p.jpg");
    bool zapisany = false;
    if (rodzaj == QLatin1String("jpeg")) {
        zapisany = TestSupport::zapiszJpeg(sciezka, rozmiar, skladowe, progresywny, probkowanie);
    } else {
        QImage obraz(rozmiar, rodzaj == QLatin1String("png grey") ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
        obraz.fill(Qt::darkCyan);
        zapisany = obraz.save(sciezka);
    }
    return zapisany ? sciezka : QString();
}

RozmiarOdczytu staly(QSize cel)
{
    return [cel](QSize) { return cel; };
}

}

class PictureMemoryTest : public QObject
{
    Q_OBJECT

private slots:
    // Pictures of 1000 x 600, read whole or at 150 x 90. A JPEG of several scans holds 128 bytes a block of
    // every component, whole groups of its sampling factors, at any output size; one scan holds rows only.
    // Qt decodes a JPEG at M/8 (here 2/8: 250 x 150) and scales that smoothly in 32 bits; it decodes a PNG
    // whole and scales it likewise.
    void countedFromTheHeader_data()
    {
        QTest::addColumn<QString>("rodzaj");
        QTest::addColumn<int>("skladowe");
        QTest::addColumn<bool>("progresywny");
        QTest::addColumn<QSize>("probkowanie");
        QTest::addColumn<QSize>("cel");
        QTest::addColumn<qint64>("wspolczynniki");
        QTest::addColumn<qint64>("obraz");
        QTest::addColumn<qint64>("kopie");
        QTest::addColumn<qint64>("wiersze");
        const QSize calosc;
        const QSize maly(150, 90);
        const QSize p11(1, 1);
        const QSize p22(2, 2);
        QTest::newRow("baseline grey, whole") << "jpeg" << 1 << false << p11 << calosc << 0LL << 600000LL << 0LL
                                              << 24000LL;
        QTest::newRow("progressive grey, whole") << "jpeg" << 1 << true << p11 << calosc << 1200000LL << 600000LL
                                                 << 0LL << 24000LL;
        // 250 pixels of grey are 252 bytes a line; copied into 32 bits to be scaled.
        QTest::newRow("progressive grey, reduced") << "jpeg" << 1 << true << p11 << maly << 1200000LL << 37800LL
                                                   << 204000LL << 24000LL;
        // Brightness 126 x 76 blocks (125 x 75 rounded up to pairs), colour 63 x 38 twice.
        QTest::newRow("baseline colour 4:2:0, reduced") << "jpeg" << 3 << false << p22 << maly << 0LL << 150000LL
                                                        << 54000LL << 72576LL;
        QTest::newRow("progressive colour 4:2:0, whole") << "jpeg" << 3 << true << p22 << calosc << 1838592LL
                                                         << 2400000LL << 0LL << 72576LL;
        QTest::newRow("progressive colour 4:2:0, reduced") << "jpeg" << 3 << true << p22 << maly << 1838592LL
                                                           << 150000LL << 54000LL << 72576LL;
        QTest::newRow("progressive colour 4:4:4, whole") << "jpeg" << 3 << true << p11 << calosc << 3600000LL
                                                         << 2400000LL << 0LL << 72000LL;
        QTest::newRow("PNG grey, reduced") << "png grey" << 1 << false << p11 << maly << 0LL << 600000LL
                                           << 2454000LL << 0LL;
        QTest::newRow("PNG colour, whole") << "png colour" << 3 << false << p11 << calosc << 0LL << 2400000LL << 0LL
                                           << 0LL;
    }

    void countedFromTheHeader()
    {
        QFETCH(QString, rodzaj);
        QFETCH(int, skladowe);
        QFETCH(bool, progresywny);
        QFETCH(QSize, probkowanie);
        QFETCH(QSize, cel);
        QTemporaryDir folder;
        const QString sciezka = zapisz(folder, rodzaj, {1000, 600}, skladowe, progresywny, probkowanie);
        QVERIFY(!sciezka.isEmpty());

        const std::optional<PamiecObrazu> pamiec = PamiecOdczytu(sciezka, staly(cel));
        QVERIFY(pamiec);
        QTEST(pamiec->wspolczynniki, "wspolczynniki");
        QTEST(pamiec->obraz, "obraz");
        QTEST(pamiec->kopie, "kopie");
        QTEST(pamiec->wiersze, "wiersze");
        const OdczytObrazu odczyt = OdczytajObraz(sciezka, staly(cel));
        QCOMPARE(odczyt.stan, OdczytObrazu::Stan::Wczytany);
        QCOMPARE(odczyt.obraz.size(), cel.isValid() ? cel : QSize(1000, 600));
    }

    // A progressive greyscale JPEG of 30000 x 30000 (1.8 MB) would hold 1.8 GB at any output size: refused
    // before anything is decoded. One of 12000 x 12000 (288 MB) is read.
    void progressiveJpegOverTheLimitIsRefused_data()
    {
        QTest::addColumn<int>("bok");
        QTest::addColumn<OdczytObrazu::Stan>("stan");
        QTest::newRow("30000 x 30000") << 30000 << OdczytObrazu::Stan::ZaDuzy;
        QTest::newRow("12000 x 12000") << 12000 << OdczytObrazu::Stan::Wczytany;
    }

    void progressiveJpegOverTheLimitIsRefused()
    {
        QFETCH(int, bok);
        QFETCH(OdczytObrazu::Stan, stan);
        QTemporaryDir folder;
        const QString sciezka = folder.filePath(QStringLiteral("skan.jpg"));
        QVERIFY(TestSupport::zapiszPlaskiProgresywnyJpeg(sciezka, bok, bok));

        const qint64 bloki = qint64(bok / 8) * (bok / 8);
        const std::optional<PamiecObrazu> pamiec = PamiecOdczytu(sciezka, staly({150, 150}));
        QVERIFY(pamiec);
        QCOMPARE(pamiec->wspolczynniki, bloki * 128);
        const OdczytObrazu odczyt = OdczytajObraz(sciezka, QSize(150, 150));
        QCOMPARE(odczyt.stan, stan);
        QCOMPARE(odczyt.wlasny, QSize(bok, bok));
        if (stan == OdczytObrazu::Stan::ZaDuzy) {
            QVERIFY(odczyt.obraz.isNull());
        } else {
            QCOMPARE(odczyt.obraz.size(), QSize(150, 150));
            QCOMPARE(qGray(odczyt.obraz.pixel(75, 75)), 128);
        }
    }

    // libjpeg takes a JPEG of up to 10 components and refuses more. One of 10 is counted from its header like
    // any other (1000 x 600, progressive: 125 x 75 blocks of each component); Qt cannot show it, so it is
    // unreadable. One of 11 has no count, and is unreadable too.
    void jpegOfManyComponents_data()
    {
        QTest::addColumn<int>("skladowe");
        QTest::addColumn<bool>("liczony");
        QTest::newRow("10 components") << 10 << true;
        QTest::newRow("11 components") << 11 << false;
    }

    void jpegOfManyComponents()
    {
        QFETCH(int, skladowe);
        QFETCH(bool, liczony);
        QTemporaryDir folder;
        const QString sciezka = folder.filePath(QStringLiteral("skladowe.jpg"));
        QVERIFY(TestSupport::zapiszPlaskiProgresywnyJpeg(sciezka, 1000, 600, skladowe));

        const std::optional<PamiecObrazu> pamiec = PamiecOdczytu(sciezka, staly(QSize()));
        QCOMPARE(pamiec.has_value(), liczony);
        if (liczony) {
            QCOMPARE(pamiec->wspolczynniki, skladowe * 125 * 75 * 128LL);
            QCOMPARE(pamiec->wiersze, skladowe * 3 * 125 * 64LL);
            QCOMPARE(pamiec->obraz, 2400000LL);
        }
        const OdczytObrazu odczyt = OdczytajObraz(sciezka, staly(QSize()));
        QCOMPARE(odczyt.stan, OdczytObrazu::Stan::Nieczytelny);
        QVERIFY(odczyt.obraz.isNull());
    }

    // While the memory of decodings is taken, a reading of any kind, at any size, waits for its turn.
    void everyDecodingWaitsForItsTurn_data()
    {
        QTest::addColumn<QString>("rodzaj");
        QTest::addColumn<bool>("progresywny");
        QTest::addColumn<QSize>("cel");
        QTest::newRow("progressive JPEG, reduced") << "jpeg" << true << QSize(150, 90);
        QTest::newRow("baseline JPEG, reduced") << "jpeg" << false << QSize(150, 90);
        QTest::newRow("PNG, whole") << "png colour" << false << QSize();
    }

    void everyDecodingWaitsForItsTurn()
    {
        QFETCH(QString, rodzaj);
        QFETCH(bool, progresywny);
        QFETCH(QSize, cel);
        QTemporaryDir folder;
        const QString sciezka = zapisz(folder, rodzaj, {1000, 600}, 3, progresywny, {2, 2});
        QVERIFY(!sciezka.isEmpty());

        BudzetDekodowania &budzet = BudzetObrazow();
        budzet.zajmij(LimitPamieciObrazu);
        OdczytObrazu odczyt;
        std::thread watek([&] { odczyt = OdczytajObraz(sciezka, staly(cel)); });
        QTRY_COMPARE(budzet.oczekujace(), 1);
        budzet.zwolnij(LimitPamieciObrazu);
        watek.join();
        QCOMPARE(odczyt.stan, OdczytObrazu::Stan::Wczytany);
        QCOMPARE(budzet.zajete(), 0);
    }

    // Turns are given in the order asked: a small taking that would fit waits behind a large one waiting.
    void turnsInTheOrderAsked()
    {
        BudzetDekodowania budzet(100);
        budzet.zajmij(60);
        std::thread duzy([&] { BudzetDekodowania::Zajecie z(budzet, 60); });
        QTRY_COMPARE(budzet.oczekujace(), 1);
        std::thread maly([&] { budzet.zajmij(10); });
        QTRY_COMPARE(budzet.oczekujace(), 2);
        QCOMPARE(budzet.zajete(), 60);
        budzet.zwolnij(60);
        duzy.join();
        maly.join();
        QCOMPARE(budzet.zajete(), 10);
        // More than the whole runs alone, once nothing else runs.
        std::thread ogromny([&] { BudzetDekodowania::Zajecie z(budzet, 500); });
        QTRY_COMPARE(budzet.oczekujace(), 1);
        budzet.zwolnij(10);
        ogromny.join();
        QCOMPARE(budzet.zajete(), 0);
    }
};

SHELVIO_TEST_MAIN_GUI(PictureMemoryTest)
#include "picture_memory_test.moc"
