// The data file written in parts on many threads: the key stream, the order of the parts, and a write that
// fails half way.
#include "core/Bazaunit.h"
#include "platform/Rc4.h"
#include "storage/Cryptograph.h"
#include "storage/DMModule.h"
#include "support/CatalogueFixtures.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <array>
#include <csignal>
#include <sys/resource.h>
#include <utility>

namespace {

using TestSupport::dodaj;

// RC4 as it is usually written, byte by byte: the yardstick for the faster one.
class ProsteRc4
{
public:
    explicit ProsteRc4(const QByteArray &klucz)
    {
        for (int i = 0; i < 256; ++i)
            m_s[size_t(i)] = quint8(i);
        quint8 j = 0;
        for (int i = 0; i < 256; ++i) {
            j = quint8(j + m_s[size_t(i)] + quint8(klucz[i % klucz.size()]));
            std::swap(m_s[size_t(i)], m_s[j]);
        }
    }

    void zastosuj(QByteArray &dane)
    {
        for (char &c : dane) {
            ++m_i;
            m_j = quint8(m_j + m_s[m_i]);
            std::swap(m_s[m_i], m_s[m_j]);
            c = char(quint8(c) ^ m_s[quint8(m_s[m_i] + m_s[m_j])]);
        }
    }

private:
    std::array<quint8, 256> m_s{};
    quint8 m_i = 0;
    quint8 m_j = 0;
};

QByteArray wzorzec(qsizetype dlugosc)
{
    QByteArray bajty(dlugosc, Qt::Uninitialized);
    for (qsizetype i = 0; i < dlugosc; ++i)
        bajty[i] = char((i * 131 + 7) & 0xFF);
    return bajty;
}

// Books of several kinds of value, some with photos and documents, in that many parts of the writer.
void wypelnijKsiazkami(TObiektyQZ &k, int liczba)
{
    k.OstatniNumer = liczba + 500;
    for (int i = 0; i < liczba; ++i) {
        TObiektQZ *o = dodaj(k, i + 1,
                             {{2, QStringLiteral("Tytuł <%1> & \"cytat\" „ą”").arg(i)},
                              {4, i % 5 ? QStringLiteral("Żeromski, Stefan; Prus") : QString()},
                              {31, QStringLiteral("linia\r\ndruga %1").arg(i)},
                              {34, QString::number(i * 125)}});
        if (i % 3 == 0)
            o->Zdjecia = {{QStringLiteral("Okładka"), QStringLiteral("/z/%1.jpg").arg(i), QStringLiteral("1")}};
        if (i % 7 == 0)
            o->Dokumenty = {{QStringLiteral("Strona"), QStringLiteral("https://e.org/?a=1&b=%1").arg(i), QString()}};
    }
}

// A piece of a value and the bytes the file holds for it.
struct Znak {
    QString tekst;
    QByteArray zapis;
};

const QList<Znak> &znaki()
{
    static const QList<Znak> lista{
        {QStringLiteral("a"), "a"},
        {QStringLiteral("Zw "), "Zw "},
        {QStringLiteral("~"), "~"},
        {QString(QChar(0x7F)), "\x7F"},
        {QStringLiteral("\""), "&quot;"},
        {QStringLiteral("&"), "&amp;"},
        {QStringLiteral("<"), "&lt;"},
        {QStringLiteral(">"), "&gt;"},
        {QStringLiteral("\t"), "&#9;"},
        {QStringLiteral("\n"), "&#10;"},
        {QStringLiteral("\r"), "&#13;"},
        {QString(QChar(0x01)), ""},
        {QString(QChar(0x1F)), ""},
        {QString(QChar(0x80)), "\xC2\x80"},
        {QStringLiteral("ą"), "\xC4\x85"},
        {QString(QChar(0x7FF)), "\xDF\xBF"},
        {QString(QChar(0x800)), "\xE0\xA0\x80"},
        {QString(QChar(0xFFFD)), "\xEF\xBF\xBD"},
        {QStringLiteral("€"), "\xE2\x82\xAC"},
        {QString::fromUcs4(U"\U0001F600", 1), "\xF0\x9F\x98\x80"},
        {QString(QChar(0xD800)), ""},   // half a pair: never followed by the other half below
        {QString(QChar(0xDC00)), ""},
        {QString(QChar(0xFFFE)), ""},
        {QString(QChar(0xFFFF)), ""},
    };
    return lista;
}

QByteArray czytajPlik(const QString &sciezka)
{
    QFile plik(sciezka);
    return plik.open(QIODevice::ReadOnly) ? plik.readAll() : QByteArray("brak pliku");
}

}

class StorageSavePartsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_katalog;

private slots:
    // The key stream run in pieces of every length around the turns of its counter (256 bytes) is that of
    // the byte-by-byte cipher.
    void rc4PiecesGiveTheStreamOfTheTextbookCipher_data()
    {
        QTest::addColumn<QByteArray>("klucz");
        QTest::addColumn<QList<int>>("kawalki");
        const QByteArray md5 = KluczHasla(QStringLiteral("Łódź123"));
        QTest::newRow("whole, 16-byte key") << md5 << QList<int>{70001};
        QTest::newRow("one byte at a time") << md5 << QList<int>(700, 1);
        QTest::newRow("around the counter's turn") << md5 << QList<int>{255, 1, 256, 257, 254, 2, 0, 511, 513};
        QTest::newRow("odd lengths") << QByteArray("\x01\x02\x03\x04\x05", 5) << QList<int>{3, 7, 1000, 13, 4096, 99};
        QTest::newRow("one-byte key") << QByteArray(1, '\x80') << QList<int>{1, 300, 5000};
        QTest::newRow("256-byte key") << wzorzec(256) << QList<int>{8, 8, 8, 10000};
    }

    void rc4PiecesGiveTheStreamOfTheTextbookCipher()
    {
        QFETCH(QByteArray, klucz);
        QFETCH(QList<int>, kawalki);
        qsizetype razem = 0;
        for (int n : kawalki)
            razem += n;
        const QByteArray jawny = wzorzec(razem);
        QByteArray oczekiwany = jawny;
        ProsteRc4(klucz).zastosuj(oczekiwany);

        QByteArray szyfrowany = jawny;
        Rc4 szyfr(klucz);
        qsizetype od = 0;
        for (int n : kawalki) {
            szyfr.apply(szyfrowany.data() + od, n);
            od += n;
        }
        QCOMPARE(szyfrowany, oczekiwany);
    }

    // Every kind of character at every place of a value, among runs of plain ASCII of every length, is
    // written as the file holds it: escaped, as UTF-8, or dropped.
    void valuesAreWrittenCharacterByCharacter()
    {
        DGBaza baza;
        QList<QByteArray> oczekiwane;   // null for an empty value, which is not written
        quint32 los = 12345;
        const auto nastepny = [&los](quint32 zakres) {
            los = los * 1103515245u + 12345u;
            return (los >> 8) % zakres;
        };
        for (int ksiazka = 0; ksiazka < 3000; ++ksiazka) {
            QString tytul;
            QByteArray zapis;
            int poprzedni = -1;
            const quint32 dlugosc = nastepny(24);
            for (quint32 k = 0; k < dlugosc; ++k) {
                // Mostly plain letters, so that long plain runs meet every other character.
                int z = nastepny(4) ? 0 : int(nastepny(quint32(znaki().size())));
                if (poprzedni == 18 && z == 19)
                    z = 0;
                tytul += znaki()[z].tekst;
                zapis += znaki()[z].zapis;
                poprzedni = z;
            }
            dodaj(*baza.Kolekcja, ksiazka + 1, {{2, tytul}, {4, tytul}});
            oczekiwane << (tytul.isEmpty() ? QByteArray() : zapis.isNull() ? QByteArray("") : zapis);
        }
        const QByteArray plik = TDM::ZbudujPlik(*baza.Kolekcja);
        qsizetype od = 0;
        for (int ksiazka = 0; ksiazka < oczekiwane.size(); ++ksiazka) {
            const QByteArray &tytul = oczekiwane[ksiazka];
            QByteArray linia = "    <Obiekt ID=\"" + QByteArray::number(ksiazka + 1) + '"';
            if (!tytul.isNull())
                linia += " Tytul=\"" + tytul + "\" Autor=\"" + tytul + '"';
            linia += " ZDJ=\"0\" DOK=\"0\"/>\r\n";
            od = plik.indexOf("    <Obiekt ID=", od);
            QCOMPARE(plik.mid(od, linia.size()), linia);
            od += linia.size();
        }
    }

    // The step that runs on the parts in order sees them in file order on any number of threads, and the
    // file of 8 threads is that of one, plain and protected.
    void partsPassTheStepInFileOrder()
    {
        DGBaza baza;
        wypelnijKsiazkami(*baza.Kolekcja, 20000);   // five parts
        const QByteArray jawny = TDM::ZbudujPlik(*baza.Kolekcja);
        for (const int watki : {1, 3, 8}) {
            QByteArray krokami;
            QByteArray zapisane;
            int czesci = 0;
            QVERIFY(TDM::ZbudujCzesci(
                *baza.Kolekcja, watki,
                [&](QByteArray &czesc) {
                    zapisane += czesc;
                    return true;
                },
                {},
                [&](QByteArray &czesc) {
                    krokami += czesc;
                    ++czesci;
                }));
            QCOMPARE(krokami, jawny);
            QCOMPARE(zapisane, jawny);
            QCOMPARE(czesci, 7);   // the start, five parts, the end
        }

        for (const QString &haslo : {QString(), QStringLiteral("tajne_haslo")}) {
            QByteArray oczekiwany = jawny;
            if (!haslo.isEmpty())
                ProsteRc4(KluczHasla(haslo)).zastosuj(oczekiwany);
            for (const int watki : {1, 8}) {
                TDM dm;
                dm.Watki = watki;
                dm.Haslo = haslo;
                const QString sciezka = m_katalog.filePath(QStringLiteral("zapis.sv"));
                QVERIFY(dm.ZapiszBaze(sciezka, baza.Kolekcja.get()));
                QCOMPARE(czytajPlik(sciezka), oczekiwany);
            }
        }
    }

    // A file of tens of megabytes, sent to the disk while it is written, replacing one as large: the new
    // file holds exactly the bytes built.
    void largeFileReplacesALargeFile()
    {
        DGBaza baza;
        wypelnijKsiazkami(*baza.Kolekcja, 90000);
        const QByteArray jawny = TDM::ZbudujPlik(*baza.Kolekcja);
        QVERIFY(jawny.size() > (16 << 20));
        const QString sciezka = m_katalog.filePath(QStringLiteral("duzy.sv"));
        {
            QFile stary(sciezka);
            QVERIFY(stary.open(QIODevice::WriteOnly));
            QVERIFY(stary.resize(qint64(20) << 20));
        }
        TDM dm;
        QVERIFY(dm.ZapiszBaze(sciezka, baza.Kolekcja.get()));
        QCOMPARE(czytajPlik(sciezka), jawny);
        QVERIFY(!dm.PlikZmienionyPrzezInnych(sciezka));
    }

    // A file that cannot be finished (here a size limit half way through the parts) fails with the system's
    // reason, leaves the old file whole and nothing beside it; the waiting hook runs on the calling thread.
    void writeFailingHalfWayKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("haslo");
        QTest::newRow("plain") << QString();
        QTest::newRow("protected") << QStringLiteral("tajne_haslo");
    }

    void writeFailingHalfWayKeepsTheOldFile()
    {
        QFETCH(QString, haslo);
        DGBaza baza;
        wypelnijKsiazkami(*baza.Kolekcja, 20000);
        QTemporaryDir folder;
        const QString sciezka = folder.filePath(QStringLiteral("ksiazki.sv"));
        const QByteArray stary("stara tresc\r\n");
        {
            QFile plik(sciezka);
            QVERIFY(plik.open(QIODevice::WriteOnly));
            QCOMPARE(plik.write(stary), stary.size());
        }

        TDM dm;
        dm.Watki = 8;
        dm.Haslo = haslo;
        QThread *const watek = QThread::currentThread();
        bool obcyWatek = false;
        dm.Czekanie = [&] { obcyWatek = obcyWatek || QThread::currentThread() != watek; };

        // Larger than the first part and far smaller than the file.
        std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit poprzedni {};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &poprzedni), 0);
        struct rlimit limit = poprzedni;
        limit.rlim_cur = 3 << 20;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
        QString powod;
        const bool zapisany = dm.ZapiszBaze(sciezka, baza.Kolekcja.get(), &powod);
        setrlimit(RLIMIT_FSIZE, &poprzedni);
        std::signal(SIGXFSZ, SIG_DFL);

        QVERIFY(!zapisany);
        QCOMPARE(powod, QStringLiteral("Plik jest za duży"));
        QCOMPARE(czytajPlik(sciezka), stary);
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("ksiazki.sv")});
        QVERIFY(!obcyWatek);
    }
};

SHELVIO_TEST_MAIN_CORE(StorageSavePartsTest)
#include "storage_save_parts_test.moc"
