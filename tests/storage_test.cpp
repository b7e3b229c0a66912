/*
 * Tests the catalogue file end to end: the exact bytes written for a catalogue, values read back
 * from plain and password-protected files, saves that fail without touching the old file, a table
 * of reading rules, and the RC4 cipher with its password key. Before each test function, init
 * gives the fixture a fresh TDM, wires its password prompt and progress hooks to counters on the
 * fixture, and publishes it through the global DM, which DGBaza's ZapiszPlik and WczytajPlik go
 * through; cleanup clears DM again. Answers for the prompt are queued in m_pytania before a read,
 * and the counters are checked after it.
 */
#include "core/Bazaunit.h"
#include "platform/Rc4.h"
#include "storage/Cryptograph.h"
#include "storage/DMModule.h"
#include "support/CatalogueFixtures.h"
#include "support/TestMain.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <optional>
#include <sys/mount.h>
#include <sys/resource.h>

namespace {

const QString korzen = QStringLiteral("BazaKsiazki");

// Gives an empty array when the file cannot be opened, so a missing file compares equal to an
// empty one.
QByteArray czytajPlik(const QString &sciezka)
{
    QFile plik(sciezka);
    return plik.open(QIODevice::ReadOnly) ? plik.readAll() : QByteArray();
}

// QVERIFY and QCOMPARE return from this helper only, so a failed write is recorded but the calling
// test carries on.
void zapiszPlik(const QString &sciezka, const QByteArray &bajty)
{
    QFile plik(sciezka);
    QVERIFY(plik.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(plik.write(bajty), bajty.size());
}

using TestSupport::dodaj;

// Everything the file keeps of a record, for comparing two catalogues.
QString opisObiektu(const TObiektQZ &o)
{
    // The record number first, then every value by its position, then for photos and then
    // documents a count followed by the name, path and print flag of each entry; with the counts,
    // one photo and no documents cannot match no photos and one document.
    QStringList czesci{QString::number(o.Numer)};
    for (int i = 0; i < o.LiczbaWartosci(); ++i)
        czesci << o.WartoscNaPozycji(i).toString();
    for (const QList<TPlikM> *pliki : {&o.Zdjecia, &o.Dokumenty}) {
        czesci << QString::number(pliki->size());
        for (const TPlikM &p : *pliki)
            czesci << p.Nazwa << p.Sciezka << p.NaWydruku;
    }
    // The separator is a control character the writer drops, as charactersXmlCannotHoldAreDropped
    // shows, so values read back from a file do not contain it.
    return czesci.join(QChar(0x1F));
}

// Keeps the order Obiekty() gives, so comparing two lists also checks that records come back in
// their original order.
QStringList opisKolekcji(const TObiektyQZ &k)
{
    QStringList wynik;
    for (const TObiektQZ *o : k.Obiekty())
        wynik << opisObiektu(*o);
    return wynik;
}

// The whole buffer in a single apply call, as the reference for files the save and open routines
// protect; the result is exactly as long as the input.
QByteArray zaszyfruj(const QByteArray &jawne, const QString &haslo)
{
    QByteArray kopia = jawne;
    Rc4 szyfr(KluczHasla(haslo));
    szyfr.apply(kopia.data(), kopia.size());
    return kopia;
}

// Files larger than the limit cannot be written while it is in force (the signal is ignored, so a write
// beyond it just fails).
class LimitRozmiaruPliku
{
public:
    // Only the soft limit is lowered and the hard limit is kept, so the destructor can raise it
    // again; with SIGXFSZ ignored, a write past the limit fails with an error instead of ending
    // the process.
    explicit LimitRozmiaruPliku(rlim_t bajty)
    {
        getrlimit(RLIMIT_FSIZE, &m_poprzedni);
        m_poprzedniSygnal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit nowy = m_poprzedni;
        nowy.rlim_cur = bajty;
        setrlimit(RLIMIT_FSIZE, &nowy);
    }
    // Restores the limit saved by the constructor, then the signal handler that was in force
    // before it.
    ~LimitRozmiaruPliku()
    {
        setrlimit(RLIMIT_FSIZE, &m_poprzedni);
        std::signal(SIGXFSZ, m_poprzedniSygnal);
    }

private:
    rlimit m_poprzedni{};
    void (*m_poprzedniSygnal)(int) = nullptr;
};

// A folder on a tmpfs of 64 KiB for the object's lifetime, where the test may mount one (as root with the
// right to mount); otherwise none.
class MalyDysk
{
public:
    // Mounting needs the right to mount; without it, or with an empty folder string, the call
    // fails and the folder stays an ordinary directory.
    explicit MalyDysk(const QString &folder) : m_folder(folder)
    {
        m_zamontowany = mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=64k") == 0;
    }
    // Unmounts only what this object mounted; copying is deleted so that two objects never unmount
    // the same folder.
    ~MalyDysk()
    {
        if (m_zamontowany)
            umount(QFile::encodeName(m_folder).constData());
    }
    MalyDysk(const MalyDysk &) = delete;
    MalyDysk &operator=(const MalyDysk &) = delete;

    bool zamontowany() const { return m_zamontowany; }

private:
    QString m_folder;
    bool m_zamontowany = false;
};

}

class StorageTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_katalog;
    // The instance published through DM for the running test; init replaces it with a fresh one,
    // so Haslo and the other settings never carry over from the previous test.
    TDM m_dm;
    QStringList m_pytania;            // answers still to give to the password prompt
    // How many times the password prompt was called during the test.
    int m_zapytano = 0;
    // Times the progress window was shown; compared against m_zamknieto so that every window shown
    // is also closed.
    int m_pokazano = 0;
    int m_zamknieto = 0;
    // Each progress report as {bar, value, total}, in the order reported.
    QList<QList<int>> m_postep;

    // All tests share one temporary folder for the fixture's lifetime, so a name used again
    // overwrites the earlier file.
    QString sciezka(const QString &nazwa) const { return m_katalog.filePath(nazwa); }

private slots:
    // Runs before every test function and before each of its data rows.
    void init()
    {
        m_dm = TDM();
        m_pytania.clear();
        m_zapytano = 0;
        m_pokazano = 0;
        m_zamknieto = 0;
        m_postep.clear();
        // An empty answer stands for a cancelled prompt.
        m_dm.ZapytajOHaslo = [this](QString &haslo) {
            ++m_zapytano;
            const QString odpowiedz = m_pytania.isEmpty() ? QString() : m_pytania.takeFirst();
            haslo = odpowiedz;
            return !odpowiedz.isEmpty();
        };
        m_dm.Postep.Pokaz = [this] { ++m_pokazano; };
        m_dm.Postep.UstawPostep = [this](int pasek, int wartosc, int razem) { m_postep.append({pasek, wartosc, razem}); };
        m_dm.Postep.Zamknij = [this] { ++m_zamknieto; };
        // DGBaza's reads and saves go through this global, so it must be set before any of them
        // runs.
        DM = &m_dm;
    }

    // Clearing the pointer here keeps a later user of DM from reaching a TDM that init has already
    // replaced.
    void cleanup() { DM = nullptr; }

    // ---- writing ----

    void twoBooksGoldenBytes()
    {
        DGBaza baza;
        TObiektyQZ &k = *baza.Kolekcja;
        // The last number given becomes the root's ID attribute, 12 here.
        k.OstatniNumer = 12;
        // The author is given before the title, yet the file writes Tytul before Autor: values
        // come out in a fixed attribute order, not the order they were set.
        TObiektQZ *pierwsza = dodaj(k, 7, {{4, QStringLiteral("Mickiewicz, Adam")}, {2, QStringLiteral("Pan Tadeusz")},
                                           {9, QStringLiteral("1834")}});
        pierwsza->Zdjecia.append({QStringLiteral("Okładka"), QStringLiteral("C:\\zdj\\pt.jpg"), QStringLiteral("1")});
        // Record 7 was added before record 5 and is written first, so records keep insertion order
        // rather than being sorted by number.
        TObiektQZ *druga = dodaj(k, 5);
        // The '&' in the path must come out as &amp;, and the empty print flag as an empty DOKS_1
        // attribute.
        druga->Dokumenty.append({QStringLiteral("Strona"), QStringLiteral("https://example.org/?a=1&b=2"), QString()});

        const QByteArray oczekiwane =
            "<BazaKsiazki ID=\"12\">\r\n"
            "  <Obiekty Liczba=\"2\">\r\n"
            "    <Obiekt ID=\"7\" Tytul=\"Pan Tadeusz\" Autor=\"Mickiewicz, Adam\" RokWydania=\"1834\" ZDJ=\"1\" "
            "ZDJN_1=\"Ok\xC5\x82\x61\x64ka\" ZDJP_1=\"C:\\zdj\\pt.jpg\" ZDJS_1=\"1\" DOK=\"0\"/>\r\n"
            "    <Obiekt ID=\"5\" ZDJ=\"0\" DOK=\"1\" DOKN_1=\"Strona\" DOKP_1=\"https://example.org/?a=1&amp;b=2\" "
            "DOKS_1=\"\"/>\r\n"
            "  </Obiekty>\r\n"
            "</BazaKsiazki>\r\n";
        baza.SciezkaPliku = sciezka(QStringLiteral("dwie.sv"));
        QVERIFY(baza.ZapiszPlik());
        QCOMPARE(czytajPlik(baza.SciezkaPliku), oczekiwane);
    }

    void emptyCatalogueIsWrittenAsEmptyElement()
    {
        DGBaza baza;
        baza.Kolekcja->OstatniNumer = 3;
        // With no records, Obiekty is a self-closing element carrying Liczba 0, and the root ID
        // still comes from OstatniNumer.
        QCOMPARE(TDM::ZbudujPlik(*baza.Kolekcja),
                 QByteArray("<BazaKsiazki ID=\"3\">\r\n  <Obiekty Liczba=\"0\"/>\r\n</BazaKsiazki>\r\n"));
    }

    void newFileIsTheOneLineEmptyCatalogue()
    {
        const QByteArray pusty = TDM::PustyPlik(QStringLiteral("Ksiazki"));
        // The new-file form is a single line without CRLF endings and with root ID 1, unlike the
        // layout ZbudujPlik gives.
        QCOMPARE(pusty, QByteArray("<BazaKsiazki ID=\"1\"><Obiekty Liczba=\"0\"/></BazaKsiazki>"));
        QCOMPARE(pusty.size(), 55);

        DGBaza baza;
        baza.SciezkaPliku = sciezka(QStringLiteral("nowy.sv"));
        QVERIFY(TDM::UtworzPustyPlik(baza.SciezkaPliku, baza.Kolekcja->NazwaKolekcji));
        QCOMPARE(czytajPlik(baza.SciezkaPliku), pusty);
        // A record added before the read shows that reading replaces the catalogue's contents
        // instead of adding to them.
        dodaj(*baza.Kolekcja, 40);
        QVERIFY(baza.WczytajPlik());
        QCOMPARE(baza.Kolekcja->LiczbaObiektow(false), 0);
        QCOMPARE(baza.Kolekcja->OstatniNumer, 1);
        // The next number given follows the root ID read from the file: 1 read, 2 given.
        QCOMPARE(baza.Kolekcja->NadajNumer(), 2);
    }

    void everyKindOfValueReadsBack_data()
    {
        QTest::addColumn<QString>("haslo");
        QTest::newRow("plain") << QString();
        QTest::newRow("protected") << QStringLiteral("Tajne_Hasło");
    }

    void everyKindOfValueReadsBack()
    {
        QFETCH(QString, haslo);
        DGBaza zrodlo;
        TObiektyQZ &k = *zrodlo.Kolekcja;
        k.OstatniNumer = 500;
        // Markup characters, CR, LF and tab mixed in one value, spaces at both ends and a
        // character outside the Basic Multilingual Plane must all return exactly as they were set.
        dodaj(k, 30, {{2, QStringLiteral("\"Cudzysłów\" & 'apostrof' <b>nie</b> -> >>")},
                      {4, QStringLiteral("Żeromski, Stefan")},
                      {31, QStringLiteral("Pierwsza linia\r\nDruga\tpo tabulatorze\r\n\r\nczwarta\nsamo LF\rsamo CR")},
                      {32, QStringLiteral("  spacje na brzegach  ")},
                      {34, QStringLiteral("-1250")},
                      {26, QStringLiteral("1")},
                      {330, QStringLiteral("ąćęłńóśźż ĄĆĘŁŃÓŚŹŻ € „cytat” — 😀")}});
        // A value that already looks escaped must come back literally, so the writer has to escape
        // its '&' again.
        TObiektQZ *zPlikami = dodaj(k, 4, {{1, QStringLiteral("&amp; zostaje tekstem")}});
        // The middle photo has all three fields empty and must still be kept as an entry, so the
        // photo count stays 3.
        zPlikami->Zdjecia = {{QStringLiteral("Przód"), QStringLiteral("/zdjęcia/a \"b\".jpg"), QStringLiteral("1")},
                             {QString(), QString(), QString()},
                             {QStringLiteral("Tył <2>"), QStringLiteral("C:\\x&y.png"), QString()}};
        zPlikami->Dokumenty = {{QStringLiteral("Recenzja"), QStringLiteral("https://e.org/?q=a&r=b"), QString()},
                               {QStringLiteral("Opis\r\nwieloliniowy"), QStringLiteral("\tplik"), QStringLiteral("1")}};
        // A record without values, and one holding only a value at a high position, 340.
        dodaj(k, 17);
        dodaj(k, 250, {{340, QStringLiteral("3")}});
        DM->Haslo = haslo;
        zrodlo.SciezkaPliku = sciezka(QStringLiteral("wartosci.sv"));
        QVERIFY(zrodlo.ZapiszPlik());
        if (!haslo.isEmpty())
            QCOMPARE(czytajPlik(zrodlo.SciezkaPliku).size(), TDM::ZbudujPlik(k).size());

        // The password is cleared so the read has to ask for it; for the plain row the queued
        // empty answer is never used, since no prompt happens.
        DM->Haslo.clear();
        m_pytania = {haslo};
        DGBaza cel;
        cel.SciezkaPliku = zrodlo.SciezkaPliku;
        QVERIFY(cel.WczytajPlik());
        QCOMPARE(m_zapytano, haslo.isEmpty() ? 0 : 1);
        // After a successful read the typed password is kept in DM, so the next save protects the
        // file again with it.
        QCOMPARE(DM->Haslo, haslo);
        QCOMPARE(cel.Kolekcja->OstatniNumer, 500);
        QCOMPARE(opisKolekcji(*cel.Kolekcja), opisKolekcji(k));
    }

    void charactersXmlCannotHoldAreDropped()
    {
        DGBaza zrodlo;
        const QString zSurogatem = QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b");
        // Characters 0x01 and 0x1F, U+FFFE and a lone surrogate cannot be held by the file and are
        // dropped on writing, while 0x7F is kept.
        dodaj(*zrodlo.Kolekcja, 1, {{2, QStringLiteral("a\x01\x1F") + QChar(0xFFFE) + QStringLiteral("b\x7F")},
                                    {4, zSurogatem}});
        zrodlo.SciezkaPliku = sciezka(QStringLiteral("sterujace.sv"));
        QVERIFY(zrodlo.ZapiszPlik());
        DGBaza cel;
        cel.SciezkaPliku = zrodlo.SciezkaPliku;
        QVERIFY(cel.WczytajPlik());
        const TObiektQZ *o = cel.Kolekcja->PobierzObiekt(0, false);
        QCOMPARE(o->PobierzWartosc(2), QStringLiteral("ab\x7F"));
        QCOMPARE(o->PobierzWartosc(4), QStringLiteral("ab"));
    }

    void recordWithoutValuesIsWrittenAsIdAndCounts()
    {
        DGBaza baza;
        dodaj(*baza.Kolekcja, 9);
        // A record with no values and no files is written as its ID and the two zero counts only.
        QVERIFY(TDM::ZbudujPlik(*baza.Kolekcja).contains("    <Obiekt ID=\"9\" ZDJ=\"0\" DOK=\"0\"/>\r\n"));
    }

    void savingClearsTheModifiedFlagOnlyWhenWritten_data()
    {
        QTest::addColumn<QString>("haslo");
        QTest::newRow("plain") << QString();
        QTest::newRow("protected") << QStringLiteral("haslo123");
    }

    void savingClearsTheModifiedFlagOnlyWhenWritten()
    {
        QFETCH(QString, haslo);
        // Both rows set the password before saving, so the failures below are checked on the
        // protected path too.
        DM->Haslo = haslo;
        DGBaza baza;
        dodaj(*baza.Kolekcja, 1, {{2, QStringLiteral("Tytuł")}});
        baza.Kolekcja->UstawZmiane(true);

        QString powod;
        // With no path the save fails with a reason and the catalogue stays marked as modified.
        baza.SciezkaPliku.clear();
        QVERIFY(!baza.ZapiszPlik(&powod));
        QVERIFY(!powod.isEmpty());
        QVERIFY(baza.CzyZmieniona());

        powod.clear();
        // A path into a folder that does not exist fails the same way and leaves no file behind.
        baza.SciezkaPliku = sciezka(QStringLiteral("brak/katalogu/plik.sv"));
        QVERIFY(!baza.ZapiszPlik(&powod));
        QVERIFY(!powod.isEmpty());
        QVERIFY(baza.CzyZmieniona());
        QVERIFY(!QFile::exists(baza.SciezkaPliku));

        baza.SciezkaPliku = sciezka(QStringLiteral("dobry.sv"));
        QVERIFY(baza.ZapiszPlik());
        // Only a save that actually wrote the file clears the flag.
        QVERIFY(!baza.CzyZmieniona());
    }

    // A full disk (a small tmpfs where one can be mounted, a file-size limit otherwise) fails the save with
    // the system's reason and leaves the old file whole.
    void aFailedWriteLeavesTheOldFileWhole_data()
    {
        QTest::addColumn<QString>("haslo");
        QTest::addColumn<bool>("pelnyDysk");
        QTest::newRow("plain, full disk") << QString() << true;
        QTest::newRow("protected, full disk") << QStringLiteral("haslo123") << true;
        QTest::newRow("plain, size limit") << QString() << false;
        QTest::newRow("protected, size limit") << QStringLiteral("haslo123") << false;
    }

    void aFailedWriteLeavesTheOldFileWhole()
    {
        QFETCH(QString, haslo);
        QFETCH(bool, pelnyDysk);
        const QString folder = sciezka(QStringLiteral("atomowy"));
        // The folder must exist before MalyDysk mounts on it and before the old file is written
        // into it.
        QVERIFY(QDir(m_katalog.path()).mkpath(QStringLiteral("atomowy")));
        // For the size-limit rows an empty path is passed, so nothing is mounted and the limit
        // below is used instead.
        const MalyDysk dysk(pelnyDysk ? folder : QString());
        const QString plik = folder + QStringLiteral("/stary.sv");
        // The old file is the 55-byte empty catalogue, small enough to fit under both the 64 KiB
        // disk and the 4096-byte limit.
        const QByteArray stary = TDM::PustyPlik(QStringLiteral("Ksiazki"));
        zapiszPlik(plik, stary);

        DGBaza baza;
        baza.SciezkaPliku = plik;
        // About 2000 lines of some 90 bytes each, near 180 KB in all, which is more than either
        // the tmpfs or the limit allows.
        for (int i = 0; i < 2000; ++i)
            dodaj(*baza.Kolekcja, i, {{2, QStringLiteral("Tytuł dość długi, by plik przekroczył limit")}});
        baza.Kolekcja->UstawZmiane(true);
        DM->Haslo = haslo;
        QString powod;
        {
            // The limit lives only inside this block, so it is lifted again before the old file is
            // read back and checked.
            std::optional<LimitRozmiaruPliku> limit;
            if (!dysk.zamontowany())
                limit.emplace(4096);
            QVERIFY(!baza.ZapiszPlik(&powod));
        }
        // The reason has to be the system's own message; an empty reason or the generic unknown
        // error would fail the test.
        QVERIFY2(!powod.isEmpty() && powod != QStringLiteral("Unknown error"), qPrintable(powod));
        QVERIFY(baza.CzyZmieniona());
        QCOMPARE(czytajPlik(plik), stary);
        // Only the old file remains in the folder: any file written beside it during the save has
        // been removed.
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("stary.sv")});
    }

    // ---- reading ----

    void readingRules_data()
    {
        QTest::addColumn<QByteArray>("plik");
        QTest::addColumn<QString>("hasloPliku");     // the file is written protected with it
        // The answer is queued for the prompt; an empty one makes the hook report a cancel.
        QTest::addColumn<QString>("odpowiedz");      // typed into the prompt; empty = cancelled
        QTest::addColumn<bool>("wynik");
        QTest::addColumn<int>("pytania");
        QTest::addColumn<int>("rekordy");
        QTest::addColumn<int>("ostatni");
        // The password left in DM after the read; rows that fail expect it empty, since every open
        // starts without the earlier password.
        QTest::addColumn<QString>("hasloPo");
        QTest::addColumn<int>("okno");              // times the progress window was shown
        QTest::addColumn<bool>("zmieniona");
        // Checked only when the row gives one; the numbers are joined with commas.
        QTest::addColumn<QString>("numery");        // the record numbers read, in order; empty = not checked

        // Before each row the catalogue holds one record numbered 99 and the password is "poprzednie";
        // every open starts without it.
        const QString bez;
        const QByteArray dwa = "<BazaKsiazki ID=\"5\"><Obiekty Liczba=\"%1\">"
                               "<Obiekt ID=\"1\"/><Obiekt ID=\"2\"/></Obiekty></BazaKsiazki>";
        auto z = [](const char *obiekty, const char *liczba = "1") {
            return QByteArray("<BazaKsiazki ID=\"5\">\r\n  <Obiekty Liczba=\"") + liczba + "\">\r\n    " + obiekty
                   + "\r\n  </Obiekty>\r\n</BazaKsiazki>\r\n";
        };

        // Both short files fail without a prompt and without showing progress, and the catalogue
        // keeps record 99 and its last number.
        QTest::newRow("10 bytes fail with no prompt") << QByteArray("<BazaKsiaz") << bez << bez << false << 0 << 1 << 99 << bez << 0 << false << QString();
        QTest::newRow("11 bytes are parsed") << QByteArray("<BazaKsiazk") << bez << bez << false << 0 << 1 << 99 << bez << 0 << false << QString();
        // A file that does not begin with the root element is taken for a protected one: the
        // prompt is shown once, and the decrypted text then fails to read.
        QTest::newRow("xml declaration taken for protected")
            << QByteArray("<?xml version=\"1.0\"?><BazaKsiazki ID=\"5\"/>") << bez << QStringLiteral("haslo123")
            << false << 1 << 1 << 99 << bez << 0 << false << QString();
        QTest::newRow("byte-order mark taken for protected")
            << QByteArray("\xEF\xBB\xBF<BazaKsiazki ID=\"5\"/>") << bez << QStringLiteral("haslo123")
            << false << 1 << 1 << 99 << bez << 0 << false << QString();
        QTest::newRow("not well-formed") << QByteArray("<BazaKsiazki ID=\"5\"><Obiekty") << bez << bez << false << 0 << 1 << 99 << bez << 0 << false << QString();
        // Only a root element with the expected name is accepted, and only at the top level.
        QTest::newRow("missing root") << QByteArray("<BazaInna ID=\"5\"><Obiekty Liczba=\"0\"/></BazaInna>")
                                      << bez << bez << false << 0 << 1 << 99 << bez << 0 << false << QString();
        QTest::newRow("root nested deeper is not the root")
            << QByteArray("<Baza><BazaKsiazki ID=\"5\"/></Baza>") << bez << bez << false << 0 << 1 << 99 << bez << 0 << false << QString();
        QTest::newRow("root after a comment") << QByteArray("<!-- x --><BazaKsiazki ID=\"5\"/>")
                                              << bez << QStringLiteral("haslo123") << false << 1 << 1 << 99 << bez << 0 << false << QString();
        // An absent root ID is accepted, unlike an empty or non-integer one, which fail before the
        // progress window is shown.
        QTest::newRow("root ID absent") << QByteArray("<BazaKsiazki><Obiekty Liczba=\"0\"/></BazaKsiazki>")
                                        << bez << bez << true << 0 << 0 << 11000 << bez << 1 << false << QString();
        QTest::newRow("root ID 5 without Obiekty") << QByteArray("<BazaKsiazki ID=\"5\"></BazaKsiazki>")
                                                   << bez << bez << true << 0 << 0 << 5 << bez << 1 << false << QString();
        QTest::newRow("root ID not an integer") << QByteArray("<BazaKsiazki ID=\"5a\"><Obiekty Liczba=\"0\"/></BazaKsiazki>")
                                                << bez << bez << false << 0 << 0 << 99 << bez << 0 << false << QString();
        QTest::newRow("root ID empty") << QByteArray("<BazaKsiazki ID=\"\"><Obiekty Liczba=\"0\"/></BazaKsiazki>")
                                       << bez << bez << false << 0 << 0 << 99 << bez << 0 << false << QString();
        // Liczba bounds how many children are read: with 3 and only two present, both records are
        // kept and the read fails; with 1 the second child is never looked at and the read
        // succeeds.
        QTest::newRow("Liczba 3 with two children") << QByteArray(dwa).replace("%1", "3")
                                                    << bez << bez << false << 0 << 2 << 5 << bez << 1 << false << QString();
        QTest::newRow("Liczba 1 with two children") << QByteArray(dwa).replace("%1", "1")
                                                    << bez << bez << true << 0 << 1 << 5 << bez << 1 << false << QString();
        QTest::newRow("Liczba 0") << QByteArray(dwa).replace("%1", "0") << bez << bez << true << 0 << 0 << 5 << bez << 1 << false << QString();
        // A missing or non-integer Liczba fails after the progress window has been shown, yet
        // still leaves no records in the catalogue.
        QTest::newRow("Liczba missing") << QByteArray(dwa).replace(" Liczba=\"%1\"", "")
                                        << bez << bez << false << 0 << 0 << 5 << bez << 1 << false << QString();
        QTest::newRow("Liczba not an integer") << QByteArray(dwa).replace("%1", "dwa")
                                               << bez << bez << false << 0 << 0 << 5 << bez << 1 << false << QString();
        // A comment takes a place among the children counted by Liczba, so with Liczba 1 the book
        // after it is not read.
        QTest::newRow("comment as first child") << z("<!-- notatka --><Obiekt ID=\"3\"/>")
                                                << bez << bez << true << 0 << 0 << 5 << bez << 1 << false << QString();
        // Processing instructions and elements other than Obiekt use up a place in the count too,
        // and are skipped.
        QTest::newRow("processing instruction counts") << z("<?Obiekt ID=\"3\"?><Obiekt ID=\"4\"/>", "2")
                                                       << bez << bez << true << 0 << 1 << 5 << bez << 1 << false << QString();
        QTest::newRow("other element skipped but counted") << z("<Inny ID=\"3\"/><Obiekt ID=\"4\"/>", "2")
                                                           << bez << bez << true << 0 << 1 << 5 << bez << 1 << false << QString();
        QTest::newRow("Obiekt without ID") << z("<Obiekt Tytul=\"x\"/>") << bez << bez << false << 0 << 0 << 5 << bez << 1 << false << QString();
        QTest::newRow("Obiekt ID not an integer") << z("<Obiekt ID=\"1.5\"/>") << bez << bez << false << 0 << 0 << 5 << bez << 1 << false << QString();
        // The print flag of a photo may be absent, but a photo's name or path, or a document's
        // name, may not.
        QTest::newRow("ZDJS_k optional")
            << z("<Obiekt ID=\"3\" ZDJ=\"2\" ZDJN_1=\"a\" ZDJP_1=\"a.jpg\" ZDJN_2=\"b\" ZDJP_2=\"b.jpg\"/>")
            << bez << bez << true << 0 << 1 << 5 << bez << 1 << false << QString();
        QTest::newRow("missing ZDJP_2") << z("<Obiekt ID=\"3\" ZDJ=\"2\" ZDJN_1=\"a\" ZDJP_1=\"a.jpg\" ZDJN_2=\"b\"/>")
                                        << bez << bez << false << 0 << 0 << 5 << bez << 1 << false << QString();
        QTest::newRow("missing DOKN_1") << z("<Obiekt ID=\"3\" DOK=\"1\" DOKP_1=\"a.pdf\" DOKS_1=\"1\"/>")
                                        << bez << bez << false << 0 << 0 << 5 << bez << 1 << false << QString();
        QTest::newRow("ZDJ not an integer") << z("<Obiekt ID=\"3\" ZDJ=\"x\"/>") << bez << bez << false << 0 << 0 << 5 << bez << 1 << false << QString();
        // A count far above the entries present fails instead of being trusted.
        QTest::newRow("ZDJ far above its entries") << z("<Obiekt ID=\"3\" ZDJ=\"2000000000\" ZDJN_1=\"a\" ZDJP_1=\"b\"/>")
                                                   << bez << bez << false << 0 << 0 << 5 << bez << 1 << false << QString();
        // Negative counts read as no photos and no documents rather than as an error.
        QTest::newRow("negative counts mean none") << z("<Obiekt ID=\"3\" ZDJ=\"-1\" DOK=\"-4\"/>")
                                                   << bez << bez << true << 0 << 1 << 5 << bez << 1 << false << QString();
        // Unknown attributes are ignored, including entries numbered beyond the photo count, here
        // ZDJN_7 with no ZDJ at all.
        QTest::newRow("unknown attributes ignored") << z("<Obiekt ID=\"3\" Nieznany=\"x\" ZDJN_7=\"y\"/>")
                                                    << bez << bez << true << 0 << 1 << 5 << bez << 1 << false << QString();
        // Reading raises the last number to the highest record number met: root 5, records 40 and
        // 7, last 40.
        QTest::newRow("record numbers above the root ID raise it") << z("<Obiekt ID=\"40\"/><Obiekt ID=\"7\"/>", "2")
                                                                   << bez << bez << true << 0 << 2 << 40 << bez << 1 << false << QString();
        // A failure part way through keeps the records already read and the last number they
        // raised.
        QTest::newRow("failure after a record keeps it and its number")
            << z("<Obiekt ID=\"40\"/><Obiekt/>", "2") << bez << bez << false << 0 << 1 << 40 << bez << 1 << false << QString();

        // Nesting as deep as a hostile file may hold: what lies inside a book or a skipped child is never
        // read, and nothing on the way recurses on the depth.
        const QByteArray gleboko = QByteArray("<a>").repeated(200000) + QByteArray("</a>").repeated(200000);
        // Only the book's own attributes are read; the 200000 nested elements inside it are passed
        // over, and the book is still read as number 3.
        QTest::newRow("deep nesting inside a book is skipped")
            << z("<Obiekt ID=\"3\">" + gleboko + "</Obiekt>") << bez << bez << true << 0 << 1 << 5 << bez << 1
            << false << QStringLiteral("3");
        QTest::newRow("deep nesting in a skipped child")
            << z("<Inny>" + gleboko + "</Inny><Obiekt ID=\"4\"/>", "2") << bez << bez << true << 0 << 1 << 5 << bez
            << 1 << false << QStringLiteral("4");
        // Root 5, then 3 and 7 raise the last number to 7; each repeated 3 takes the number after
        // the current last, so 8 and then 9, and the catalogue is marked as changed.
        QTest::newRow("a number met twice gets a fresh one")
            << z("<Obiekt ID=\"3\"/><Obiekt ID=\"7\"/><Obiekt ID=\"3\"/><Obiekt ID=\"3\"/>", "4") << bez << bez
            << true << 0 << 4 << 9 << bez << 1 << true << QStringLiteral("3,7,8,9");
        // The repeated 3 takes 6, one above the root 5, and is kept together with the first 3 when
        // the third child then fails.
        QTest::newRow("a repeated number before a failure is renumbered too")
            << z("<Obiekt ID=\"3\"/><Obiekt ID=\"3\"/><Obiekt/>", "3") << bez << bez << false << 0 << 2 << 6 << bez
            << 1 << true << QStringLiteral("3,6");
        // The largest int is accepted both as a record number and as the last number.
        QTest::newRow("the largest number")
            << z("<Obiekt ID=\"2147483647\"/><Obiekt ID=\"1\"/>", "2") << bez << bez << true << 0 << 2
            << 2147483647 << bez << 1 << false << QStringLiteral("2147483647,1");
        // A repeat of the largest number cannot take a number above it; in this row it gets 2,
        // with 1 already in use.
        QTest::newRow("the largest number twice")
            << z("<Obiekt ID=\"2147483647\"/><Obiekt ID=\"1\"/><Obiekt ID=\"2147483647\"/>", "3") << bez << bez
            << true << 0 << 3 << 2147483647 << bez << 1 << true << QStringLiteral("2147483647,1,2");

        // Text that is not well-formed XML is refused, leaving the file as it is, never read with its
        // characters changed or dropped.
        const std::pair<const char *, QByteArray> zleZnaki[] = {
            {"Windows-1250 bytes", "\xBF\xF3\xB3w"},
            {"a reference to NUL", "przed&#0;po"},
            {"a reference to a control character", "a&#1;b"},
            {"a reference to U+FFFE", "a&#xFFFE;b"},
            {"a reference to a surrogate", "a&#xD800;b"},
            {"a reference beyond Unicode", "a&#x110000;b"},
            {"a reference with a capital X", "a&#X41;b"},
            {"a reference without digits", "a&#;b"},
            {"a reference without a semicolon", "a&#65b"},
            {"an unknown entity", "a&nic;b"},
            {"a lone ampersand", "a & b"},
            {"a raw control character", "a\x01" "b"},
            {"a raw U+FFFE", "a\xEF\xBF\xBE" "b"},
            {"an overlong sequence", "a\xC0\xAF" "b"},
            {"a surrogate in UTF-8", "a\xED\xA0\x80" "b"},
            {"a sequence cut short", "a\xC5"},
            {"a '<' in a value", "a<b"},
        };
        // Each bad value leaves one old record, last number 99 and no progress window shown, so
        // the whole text is rejected before the catalogue is replaced.
        for (const auto &[nazwa, wartosc] : zleZnaki)
            QTest::newRow(nazwa) << z("<Obiekt ID=\"3\" Tytul=\"" + wartosc + "\"/>") << bez << bez << false << 0 << 1
                                 << 99 << bez << 0 << false << QString();
        // The same rejection applies to a control character inside a comment, to bad bytes in an
        // element name and to an unknown entity between books.
        QTest::newRow("a control character in a comment") << z("<!-- \x02 --><Obiekt ID=\"3\"/>", "2") << bez << bez
                                                           << false << 0 << 1 << 99 << bez << 0 << false << QString();
        QTest::newRow("Windows-1250 bytes in an element name") << z("<Obiekt\xB3 ID=\"3\"/>") << bez << bez << false
                                                                << 0 << 1 << 99 << bez << 0 << false << QString();
        QTest::newRow("an unknown entity between books") << z("&nic;<Obiekt ID=\"3\"/>", "2") << bez << bez << false
                                                         << 0 << 1 << 99 << bez << 0 << false << QString();
        // Inside a comment, CDATA or a processing instruction, '&' and '<' are allowed; Liczba 4
        // counts those three and the book, and the numeric references in the title, including one
        // with leading zeros, are valid.
        QTest::newRow("'&' and '<' in comments, CDATA and instructions")
            << z("<!-- a & <b> --><![CDATA[ & < ]]><?pi & < ?><Obiekt ID=\"3\" Tytul=\"&#x1F600;&#9;&amp;&#0065;\"/>",
                 "4")
            << bez << bez << true << 0 << 1 << 5 << bez << 1 << false << QStringLiteral("3");

        const QByteArray chroniony = z("<Obiekt ID=\"3\" Tytul=\"Tajny\"/>");
        const QString dobre = QStringLiteral("dobreHaslo");
        // With the right password the read succeeds after a single prompt and DM keeps that
        // password.
        QTest::newRow("protected, right password") << chroniony << dobre << dobre << true << 1 << 1 << 5 << dobre << 1 << false << QString();
        // A wrong password, one differing only in case, or a cancelled prompt each fail after one
        // prompt with no retry; the old catalogue stays and DM ends with no password.
        QTest::newRow("protected, wrong password") << chroniony << dobre << QStringLiteral("zleHaslo")
                                                   << false << 1 << 1 << 99 << bez << 0 << false << QString();
        QTest::newRow("protected, other case") << chroniony << dobre << QStringLiteral("DOBREHASLO")
                                               << false << 1 << 1 << 99 << bez << 0 << false << QString();
        QTest::newRow("protected, prompt cancelled") << chroniony << dobre << bez << false << 1 << 1 << 99 << bez << 0 << false << QString();
    }

    void readingRules()
    {
        QFETCH(QByteArray, plik);
        QFETCH(QString, hasloPliku);
        QFETCH(QString, odpowiedz);

        // Each row rewrites the same file name, so no row depends on what an earlier row wrote.
        const QString sciezkaPliku = sciezka(QStringLiteral("czytany.sv"));
        if (hasloPliku.isEmpty()) {
            zapiszPlik(sciezkaPliku, plik);
        } else {
            const QByteArray zaszyfrowany = zaszyfruj(plik, hasloPliku);
            // The rows above show that a file starting with the root element is read as plain;
            // this guards against a protected file whose second and third bytes happen to match
            // that start.
            QVERIFY(zaszyfrowany[1] != 'B' || zaszyfrowany[2] != 'a');
            zapiszPlik(sciezkaPliku, zaszyfrowany);
        }

        DGBaza baza;
        // The state before each row: one record numbered 99, last number 99 and an earlier
        // password that the open must drop.
        dodaj(*baza.Kolekcja, 99, {{2, QStringLiteral("stary")}});
        baza.Kolekcja->OstatniNumer = 99;
        DM->Haslo = QStringLiteral("poprzednie");
        m_pytania = {odpowiedz};
        baza.SciezkaPliku = sciezkaPliku;

        // QTEST compares against the column of that name in the current row.
        QTEST(baza.WczytajPlik(), "wynik");
        QTEST(m_zapytano, "pytania");
        QTEST(baza.Kolekcja->LiczbaObiektow(false), "rekordy");
        QTEST(baza.Kolekcja->OstatniNumer, "ostatni");
        QTEST(DM->Haslo, "hasloPo");
        QTEST(m_pokazano, "okno");
        // Every window that was shown was also closed, failures included.
        QCOMPARE(m_zamknieto, m_pokazano);
        QTEST(baza.CzyZmieniona(), "zmieniona");
        QFETCH(QString, numery);
        if (!numery.isEmpty()) {
            QStringList przeczytane;
            for (const TObiektQZ *o : baza.Kolekcja->Obiekty()) {
                przeczytane << QString::number(o->Numer);
                // Lookup by number must find each record under the number it ended with,
                // renumbered ones included.
                QCOMPARE(baza.Kolekcja->ZnajdzObiekt(o->Numer), o);
            }
            QCOMPARE(przeczytane.join(QLatin1Char(',')), numery);
        }
    }

    void missingFileFailsWithoutPrompt()
    {
        DGBaza baza;
        baza.SciezkaPliku = sciezka(QStringLiteral("nie-ma.sv"));
        // A file that cannot be opened fails before any attempt is made to tell plain from
        // protected, so no prompt is shown.
        QVERIFY(!baza.WczytajPlik());
        QCOMPARE(m_zapytano, 0);
    }

    void photosWithoutPrintFlagsReadEmpty()
    {
        const QString plik = sciezka(QStringLiteral("zdjecia.sv"));
        // Attributes in any order are accepted; here the first photo has no print flag and the
        // document has none either.
        zapiszPlik(plik, "<BazaKsiazki ID=\"5\"><Obiekty Liczba=\"1\">"
                         "<Obiekt ID=\"3\" DOK=\"1\" DOKP_1=\"d.pdf\" DOKN_1=\"Dok\" ZDJN_2=\"b\" ZDJ=\"2\" "
                         "ZDJN_1=\"a\" ZDJP_1=\"a.jpg\" ZDJP_2=\"b.jpg\" ZDJS_2=\"1\" Tytul=\"T\"/>"
                         "</Obiekty></BazaKsiazki>");
        DGBaza baza;
        baza.SciezkaPliku = plik;
        QVERIFY(baza.WczytajPlik());
        const TObiektQZ *o = baza.Kolekcja->PobierzObiekt(0, false);
        QCOMPARE(o->Numer, 3);
        QCOMPARE(o->PobierzWartosc(2), QStringLiteral("T"));
        const QList<TPlikM> zdjecia{{QStringLiteral("a"), QStringLiteral("a.jpg"), QString()},
                                    {QStringLiteral("b"), QStringLiteral("b.jpg"), QStringLiteral("1")}};
        // A missing print flag reads as an empty string.
        QCOMPARE(o->Zdjecia, zdjecia);
        QCOMPARE(o->Dokumenty, (QList<TPlikM>{{QStringLiteral("Dok"), QStringLiteral("d.pdf"), QString()}}));
    }

    // A number held twice (a file edited by hand): the later book gets a fresh number and everything else
    // of the file is written back as it was.
    void aRepeatedNumberChangesNothingElseOnSave()
    {
        const QByteArray plik =
            "<BazaKsiazki ID=\"12\">\r\n"
            "  <Obiekty Liczba=\"3\">\r\n"
            "    <Obiekt ID=\"7\" Tytul=\"Pierwsza\" ZDJ=\"0\" DOK=\"0\"/>\r\n"
            "    <Obiekt ID=\"7\" Tytul=\"Druga\" ZDJ=\"1\" ZDJN_1=\"a\" ZDJP_1=\"a.jpg\" ZDJS_1=\"\" DOK=\"0\"/>\r\n"
            "    <Obiekt ID=\"5\" Tytul=\"Trzecia\" ZDJ=\"0\" DOK=\"0\"/>\r\n"
            "  </Obiekty>\r\n"
            "</BazaKsiazki>\r\n";
        DGBaza baza;
        baza.SciezkaPliku = sciezka(QStringLiteral("powtorzony.sv"));
        zapiszPlik(baza.SciezkaPliku, plik);
        // The second 7 becomes 13, one above root 12, and the catalogue is marked as changed so
        // the new number gets saved.
        QVERIFY(baza.WczytajPlik());
        QVERIFY(baza.CzyZmieniona());
        QCOMPARE(baza.Kolekcja->ZnajdzObiekt(7)->PobierzWartosc(2), QStringLiteral("Pierwsza"));
        QCOMPARE(baza.Kolekcja->ZnajdzObiekt(13)->PobierzWartosc(2), QStringLiteral("Druga"));

        // Deleting the renumbered book leaves the first one in place.
        baza.Kolekcja->UsunObiekt(baza.Kolekcja->ZnajdzObiekt(13));
        QCOMPARE(baza.Kolekcja->ZnajdzObiekt(7)->PobierzWartosc(2), QStringLiteral("Pierwsza"));
        QVERIFY(!baza.Kolekcja->ZnajdzObiekt(13));

        // The original bytes are written back and read again, so the save below starts from the
        // renumbered catalogue.
        zapiszPlik(baza.SciezkaPliku, plik);
        QVERIFY(baza.WczytajPlik());
        QVERIFY(baza.ZapiszPlik());
        // Only the root ID, raised to 13, and the second book's ID differ; every other byte, the
        // empty ZDJS_1 included, is written as it was read.
        QCOMPARE(czytajPlik(baza.SciezkaPliku),
                 QByteArray(plik).replace("ID=\"12\"", "ID=\"13\"").replace("ID=\"7\" Tytul=\"Druga",
                                                                              "ID=\"13\" Tytul=\"Druga"));
    }

    void progressIsReportedEverySoManyRecords()
    {
        DGBaza zrodlo;
        for (int i = 1; i <= 1200; ++i)
            dodaj(*zrodlo.Kolekcja, i);
        zrodlo.SciezkaPliku = sciezka(QStringLiteral("postep.sv"));
        QVERIFY(zrodlo.ZapiszPlik());

        DGBaza cel;
        cel.SciezkaPliku = zrodlo.SciezkaPliku;
        QVERIFY(cel.WczytajPlik());
        QCOMPARE(m_pokazano, 1);
        QCOMPARE(m_zamknieto, 1);
        // Progress goes to bar 1 at the start, after every 500 records, and once more at the end
        // with the full count, 1200.
        const QList<QList<int>> oczekiwane{{1, 0, 1200}, {1, 500, 1200}, {1, 1000, 1200}, {1, 1200, 1200}};
        QCOMPARE(m_postep, oczekiwane);
    }

    void aLargeProtectedCatalogueOpensAndSaves()
    {
        constexpr int liczba = 100000;
        DGBaza zrodlo;
        TObiektyQZ &k = *zrodlo.Kolekcja;
        k.OstatniNumer = liczba + 7;
        for (int i = 0; i < liczba; ++i) {
            // Numbers run downward from 100000, so record 1 is the last one added, with i equal to
            // 99999.
            TObiektQZ *o = dodaj(k, liczba - i,
                                 {{2, QStringLiteral("Tytuł książki nr %1").arg(i)},
                                  {4, QStringLiteral("Autor %1, Zażółć").arg(i % 997)},
                                  {9, QString::number(1900 + i % 120)},
                                  {7, QStringLiteral("Kategoria %1").arg(i % 31)},
                                  {33, QStringLiteral("01-02-2020")}});
            if (i % 50 == 0)
                o->UstawWartosc(31, QStringLiteral("Uwagi \"ważne\"\r\n& druga linia"));
            if (i % 10 == 0)
                o->Zdjecia.append({QStringLiteral("Okładka"), QStringLiteral("/zdj/%1.jpg").arg(i), QStringLiteral("1")});
        }
        DM->Haslo = QStringLiteral("duzyKatalog");
        zrodlo.SciezkaPliku = sciezka(QStringLiteral("duzy.sv"));
        k.UstawZmiane(true);
        QVERIFY(zrodlo.ZapiszPlik());
        QVERIFY(!k.CzyZmieniona());
        const QByteArray jawny = TDM::ZbudujPlik(k);
        // The protected file on disk is as long as the plain text built from the same catalogue.
        QCOMPARE(QFileInfo(zrodlo.SciezkaPliku).size(), jawny.size());

        DM->Haslo.clear();
        // The password is cleared and queued as the prompt's answer, so the read has to decrypt
        // the file with it.
        m_pytania = {QStringLiteral("duzyKatalog")};
        DGBaza cel;
        cel.SciezkaPliku = zrodlo.SciezkaPliku;
        QVERIFY(cel.WczytajPlik());
        QCOMPARE(cel.Kolekcja->LiczbaObiektow(false), liczba);
        QCOMPARE(cel.Kolekcja->OstatniNumer, liczba + 7);
        QCOMPARE(cel.Kolekcja->ZnajdzObiekt(1)->PobierzWartosc(2), QStringLiteral("Tytuł książki nr %1").arg(liczba - 1));
        // Rebuilding from what was read gives the same bytes, so 100000 records survive the
        // protected round trip unchanged.
        QVERIFY(TDM::ZbudujPlik(*cel.Kolekcja) == jawny);
    }

    // ---- cipher ----

    void rc4PublishedVectors_data()
    {
        QTest::addColumn<QByteArray>("klucz");
        QTest::addColumn<int>("przesuniecie");
        QTest::addColumn<QByteArray>("strumien");
        // RFC 6229, key stream at the given offset.
        const QByteArray k40 = QByteArray::fromHex("0102030405");
        const QByteArray k128 = QByteArray::fromHex("0102030405060708090a0b0c0d0e0f10");
        QTest::newRow("40-bit @0") << k40 << 0 << QByteArray::fromHex("b2396305f03dc027ccc3524a0a1118a8");
        QTest::newRow("40-bit @16") << k40 << 16 << QByteArray::fromHex("6982944f18fc82d589c403a47a0d0919");
        QTest::newRow("40-bit @240") << k40 << 240 << QByteArray::fromHex("28cb1132c96ce286421dcaadb8b69eae");
        QTest::newRow("40-bit @4096") << k40 << 4096 << QByteArray::fromHex("ff25b58995996707e51fbdf08b34d875");
        QTest::newRow("128-bit @0") << k128 << 0 << QByteArray::fromHex("9ac7cc9a609d1ef7b2932899cde41b97");
        QTest::newRow("128-bit @16") << k128 << 16 << QByteArray::fromHex("5248c4959014126a6e8a84f11d1a9e1c");
        QTest::newRow("128-bit @240") << k128 << 240 << QByteArray::fromHex("065902e4b620f6cc36c8589f66432f2b");
        QTest::newRow("128-bit @4096") << k128 << 4096 << QByteArray::fromHex("a36a4c301ae8ac13610ccbc12256cacc");
    }

    void rc4PublishedVectors()
    {
        QFETCH(QByteArray, klucz);
        QFETCH(int, przesuniecie);
        QFETCH(QByteArray, strumien);
        // Run the stream in pieces of 1000 bytes, as the file routines do.
        QByteArray zera(przesuniecie + 16, '\0');
        Rc4 szyfr(klucz);
        // The last piece is shorter, e.g. 4112 bytes give four pieces of 1000 and one of 112, so
        // offsets 240 and 4096 fall inside pieces and the cipher state must carry over between
        // apply calls.
        for (qsizetype od = 0; od < zera.size(); od += 1000)
            szyfr.apply(zera.data() + od, qMin<qsizetype>(1000, zera.size() - od));
        QCOMPARE(zera.mid(przesuniecie).toHex(), strumien.toHex());
    }

    void passwordKeyIsMd5OfWindows1250Bytes()
    {
        const QString haslo = QStringLiteral("Łódź123");
        QCOMPARE(KluczHasla(haslo).toHex(), QByteArray("8b63eeb2c52b1df8d609ec3e3c77d9ab"));
        // The key is not the MD5 of the UTF-8 bytes, which differ for the Polish letters.
        QVERIFY(KluczHasla(haslo) != QCryptographicHash::hash(haslo.toUtf8(), QCryptographicHash::Md5));

        // The empty catalogue file protected with that password, as another RC4 implementation gives it.
        const QString plik = sciezka(QStringLiteral("golden.sv"));
        QByteArray jawny = TDM::PustyPlik(QStringLiteral("Ksiazki"));
        // ZaszyfrujDoPliku reads the plain text from an open device, here a buffer over the
        // 55-byte empty file.
        QBuffer strumien(&jawny);
        strumien.open(QIODevice::ReadOnly);
        QVERIFY(ZaszyfrujDoPliku(plik, haslo, &strumien));
        QCOMPARE(czytajPlik(plik).toHex(),
                 QByteArray("38a4ea012ddcac6828f575085e73c528a71af651b5a6d8d647883a07edd60df6cde3b21ef9b794f1005df771"
                            "2dc9230806db916902dd00"));
    }

    void protectedFilesKeepTheirLength_data()
    {
        QTest::addColumn<int>("dlugosc");
        // Lengths on both sides of multiples of 1000, where the routines' pieces begin and end,
        // plus the empty input.
        for (int n : {0, 1, 999, 1000, 1001, 2000, 2001})
            QTest::addRow("%d bytes", n) << n;
    }

    void protectedFilesKeepTheirLength()
    {
        QFETCH(int, dlugosc);
        QByteArray jawny(dlugosc, Qt::Uninitialized);
        for (int i = 0; i < dlugosc; ++i)
            jawny[i] = char((i * 7 + 3) & 0xFF);
        const QString plik = sciezka(QStringLiteral("dlugosc.bin"));
        const QString haslo = QStringLiteral("Hasło_1");
        QBuffer zrodlo(&jawny);
        zrodlo.open(QIODevice::ReadOnly);
        QVERIFY(ZaszyfrujDoPliku(plik, haslo, &zrodlo));
        const QByteArray zapisany = czytajPlik(plik);
        QCOMPARE(zapisany.size(), dlugosc);
        // The pieced encryption must give the same bytes as one apply over the whole input.
        QCOMPARE(zapisany, zaszyfruj(jawny, haslo));

        QByteArray odczytany;
        QBuffer cel(&odczytany);
        cel.open(QIODevice::WriteOnly);
        // Decrypting with the same password writes the original bytes into the buffer.
        QVERIFY(OdszyfrujZPliku(plik, haslo, &cel));
        QCOMPARE(odczytany, jawny);
    }

    void passwordsDifferingInCaseAreDifferentKeys()
    {
        const QByteArray jawny = TDM::PustyPlik(QStringLiteral("Ksiazki"));
        QVERIFY(zaszyfruj(jawny, QStringLiteral("Haslo123")) != zaszyfruj(jawny, QStringLiteral("haslo123")));
        // Case is kept when the key is made, and every key is 16 bytes long.
        QVERIFY(KluczHasla(QStringLiteral("Haslo123")) != KluczHasla(QStringLiteral("haslo123")));
        QCOMPARE(KluczHasla(QStringLiteral("Haslo123")).size(), 16);
    }

    void cipherRoutinesRefuseMissingArguments()
    {
        QByteArray bajty("abc");
        QBuffer strumien(&bajty);
        strumien.open(QIODevice::ReadWrite);
        const QString plik = sciezka(QStringLiteral("argumenty.bin"));
        // An empty path, an empty password or a null device is each refused, and none of these
        // calls creates the file.
        QVERIFY(!ZaszyfrujDoPliku(QString(), QStringLiteral("haslo1"), &strumien));
        QVERIFY(!ZaszyfrujDoPliku(plik, QString(), &strumien));
        QVERIFY(!ZaszyfrujDoPliku(plik, QStringLiteral("haslo1"), nullptr));
        QVERIFY(!QFile::exists(plik));
        // Decrypting the file that was never created fails and leaves the buffer's bytes
        // unchanged.
        QVERIFY(!OdszyfrujZPliku(plik, QStringLiteral("haslo1"), &strumien));
        QCOMPARE(bajty, QByteArray("abc"));
    }
};

SHELVIO_TEST_MAIN_CORE(StorageTest)

#include "storage_test.moc"
