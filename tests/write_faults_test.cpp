// Every file the program writes, under the faults a disk can have: full, read-only, a folder in the file's
// place. The write reports the failure (with its reason where the writer gives one), the old file stays
// whole and no partial file is left beside it.
#include "core/EksportCSV.h"
#include "core/ExternalTools.h"
#include "core/PlikKategorii.h"
#include "core/Funkcjegeo.h"
#include "core/TObiektyQZ.h"
#include "core/UkladKolumn.h"
#include "platform/CabArchive.h"
#include "platform/IniFile.h"
#include "platform/Registry.h"
#include "platform/PowodBledu.h"
#include "platform/Regional.h"
#include "platform/ZapisPliku.h"
#include "reports/PlikSchematow.h"
#include "reports/document/PdfExport.h"
#include "reports/document/ReportDocument.h"
#include "reports/document/RtfWriter.h"
#include "storage/DMModule.h"
#include "support/CatalogueFixtures.h"
#include "support/FileSizeLimit.h"
#include "support/TestMain.h"
#include "support/Unprivileged.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <locale.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// The folder and the file refuse writes by their permissions, the medium by being mounted read-only.
enum class Usterka { PelnyDysk, FolderTylkoDoOdczytu, NosnikTylkoDoOdczytu, PlikTylkoDoOdczytu, FolderZamiastPliku };

// Writes the program's file at the path; false on failure, with the reason in powod where the writer has one.
using Zapis = std::function<bool(const QString &sciezka, QString &powod)>;

struct Plik {
    const char *nazwa;
    bool podajePowod;
    Zapis zapisz;
    const char *nazwaPliku = "plik.dat";
};

TObiektyQZ &katalog()
{
    static TObiektyQZ k;
    if (k.LiczbaObiektow(false) == 0)
        TestSupport::wypelnij(k, 50, false);
    return k;
}

std::shared_ptr<ReportDocument> raport()
{
    auto dokument = std::make_shared<ReportDocument>();
    for (int i = 0; i < 40; ++i)
        dokument->body.addParagraph(QStringLiteral("Akapit raportu %1 z polskimi literami: zażółć gęślą jaźń").arg(i), 0, 0);
    return dokument;
}

const QList<Plik> &pliki()
{
    static const QString zrodloKopii = [] {
        static QTemporaryDir katalogZrodla;
        const QString sciezka = katalogZrodla.filePath(QStringLiteral("ksiazki.sv"));
        QFile plik(sciezka);
        if (plik.open(QIODevice::WriteOnly))
            plik.write(TDM::ZbudujPlik(katalog()));
        return sciezka;
    }();
    static const QList<Plik> lista{
        {"data file", true, [](const QString &s, QString &p) { return TDM().ZapiszBaze(s, &katalog(), &p); }},
        {"protected data file", true,
         [](const QString &s, QString &p) {
             TDM modul;
             modul.Haslo = QStringLiteral("haslo-testowe");
             return modul.ZapiszBaze(s, &katalog(), &p);
         }},
        {"new data file", true,
         [](const QString &s, QString &p) { return TDM::UtworzPustyPlik(s, katalog().NazwaKolekcji, &p); }},
        {"backup", true,
         [](const QString &s, QString &p) {
             CabArchive archiwum;
             archiwum.addFile(zrodloKopii);
             return archiwum.write(s, &p);
         }},
        {"settings", false,
         [](const QString &s, QString &) {
             return IniFile(s).writeString(QStringLiteral("Dane"), QStringLiteral("Baza"), QStringLiteral("nowa"));
         }},
        {"column layout", false,
         [](const QString &s, QString &) {
             ListaKolumn kolumny;
             katalog().WypelnijKolumnyDomyslne(kolumny, true);
             return UkladKolumn::Zapisz(s, kolumny);
         }},
        {"text file", false,
         [](const QString &s, QString &) { return ZapiszTekstDoPliku(QStringLiteral("<html>nowa</html>"), s); }},
        {"CSV export", true,
         [](const QString &s, QString &p) {
             return ZapiszEksportCSV(katalog(), {{QStringLiteral("Tytuł"), QStringLiteral("2")}}, false,
                                     QLatin1Char(';'), s, p);
         }},
        {"column schemes", false,
         [](const QString &s, QString &) {
             ListaKolumn kolumny;
             katalog().WypelnijKolumnyDomyslne(kolumny, true);
             return PlikSchematow(s).ZapiszKolumny(QStringLiteral("Pełny"), PlikSchematow::Teksty(kolumny),
                                                   {QStringLiteral("Pełny")});
         }},
        {"category dictionary", false,
         [](const QString &s, QString &) {
             // Beside the per-user copy, or in the program folder, or in the per-user folder: all this one here.
             const QString folder = QFileInfo(s).path();
             return !PlikKategorii::Zapisz({QStringLiteral("Fantastyka"), QStringLiteral("Poradniki")},
                                           folder + QLatin1Char('/'), folder)
                         .isEmpty();
         },
         PlikKategorii::NazwaPliku},
        {"RTF export", true, [](const QString &s, QString &p) { return RtfWriter::save(*raport(), s, &p); }},
        {"PDF export", true, [](const QString &s, QString &p) { return PdfExport::save(raport(), 600, false, s, &p); }},
    };
    return lista;
}

const QByteArray staraTresc("stara tresc\r\n");

// A small file system of our own in the folder, when the process may mount one.
bool zamontujTmpfs(const QString &folder, const char *opcje)
{
    return geteuid() == 0 && ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, opcje) == 0;
}

// Fills the file system of the folder to the last byte.
void wypelnij(const QString &folder)
{
    QFile wypelnienie(QDir(folder).filePath(QStringLiteral(".wypelnienie")));
    if (!wypelnienie.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return;
    const QByteArray porcja(512, 'x');
    while (wypelnienie.write(porcja) > 0) {
    }
    while (wypelnienie.write("x", 1) > 0) {
    }
}

// Files of the folder other than the old file and the filler.
QStringList obcePliki(const QString &folder, const QString &nazwa)
{
    QStringList obce = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    obce.removeAll(nazwa);
    obce.removeAll(QStringLiteral(".wypelnienie"));
    return obce;
}

}

class WriteFaultsTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt's own texts in Polish, as the program has them.
    void initTestCase()
    {
        QVERIFY(Regional::install(*QCoreApplication::instance()));
    }

    void writeFails_data()
    {
        QTest::addColumn<int>("plik");
        QTest::addColumn<Usterka>("usterka");
        for (int i = 0; i < pliki().size(); ++i) {
            const char *nazwa = pliki()[i].nazwa;
            QTest::addRow("%s, full disk", nazwa) << i << Usterka::PelnyDysk;
            QTest::addRow("%s, read-only folder", nazwa) << i << Usterka::FolderTylkoDoOdczytu;
            QTest::addRow("%s, read-only medium", nazwa) << i << Usterka::NosnikTylkoDoOdczytu;
            QTest::addRow("%s, read-only file", nazwa) << i << Usterka::PlikTylkoDoOdczytu;
            QTest::addRow("%s, folder in its place", nazwa) << i << Usterka::FolderZamiastPliku;
        }
    }

    void writeFails()
    {
        QFETCH(int, plik);
        QFETCH(Usterka, usterka);
        const Plik &opis = pliki()[plik];
        // Permissions do not stop root: as root, the row runs in a child that is not.
        if ((usterka == Usterka::FolderTylkoDoOdczytu || usterka == Usterka::PlikTylkoDoOdczytu) && geteuid() == 0) {
            QString wyjscie;
            QVERIFY2(TestSupport::passesUnprivileged(wyjscie), qPrintable(wyjscie));
            return;
        }
        QTemporaryDir tymczasowy;
        const QString folder = tymczasowy.filePath(QStringLiteral("dysk"));
        QVERIFY(QDir().mkpath(folder));
        const QString nazwa = QString::fromLatin1(opis.nazwaPliku);
        const QString sciezka = QDir(folder).filePath(nazwa);

        bool zamontowany = false;
        bool limitRozmiaru = false;
        struct rlimit poprzedniLimit {};
        if (usterka == Usterka::FolderZamiastPliku) {
            QVERIFY(QDir(folder).mkdir(nazwa));
        } else {
            if (usterka == Usterka::PelnyDysk || usterka == Usterka::NosnikTylkoDoOdczytu)
                zamontowany = zamontujTmpfs(folder, "size=64k");
            if (!zamontowany && usterka == Usterka::NosnikTylkoDoOdczytu)
                QSKIP("no tmpfs can be mounted here");
            QFile stary(sciezka);
            QVERIFY(stary.open(QIODevice::WriteOnly));
            QCOMPARE(stary.write(staraTresc), staraTresc.size());
            stary.close();
            if (usterka == Usterka::PelnyDysk) {
                if (zamontowany) {
                    wypelnij(folder);
                } else {
                    // Without a small file system of our own: a file-size limit makes every write fail.
                    std::signal(SIGXFSZ, SIG_IGN);
                    getrlimit(RLIMIT_FSIZE, &poprzedniLimit);
                    struct rlimit limit = poprzedniLimit;
                    limit.rlim_cur = 1;
                    limitRozmiaru = setrlimit(RLIMIT_FSIZE, &limit) == 0;
                    QVERIFY(limitRozmiaru);
                }
            } else if (usterka == Usterka::NosnikTylkoDoOdczytu) {
                QCOMPARE(::mount(nullptr, QFile::encodeName(folder).constData(), nullptr, MS_REMOUNT | MS_RDONLY,
                                 nullptr),
                         0);
            } else if (usterka == Usterka::FolderTylkoDoOdczytu) {
                QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
            } else {
                QVERIFY(QFile::setPermissions(sciezka, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
            }
        }

        QString powod;
        const bool zapisany = opis.zapisz(sciezka, powod);
        if (limitRozmiaru)
            setrlimit(RLIMIT_FSIZE, &poprzedniLimit);
        const QStringList obce = obcePliki(folder, nazwa);
        QByteArray tresc;
        if (usterka != Usterka::FolderZamiastPliku) {
            QFile stary(sciezka);
            QVERIFY(stary.open(QIODevice::ReadOnly));
            tresc = stary.readAll();
        }
        if (zamontowany)
            umount2(QFile::encodeName(folder).constData(), MNT_DETACH);
        else
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QVERIFY(!zapisany);
        if (opis.podajePowod) {
            QVERIFY2(!powod.isEmpty(), "the failure has no reason");
            // The reason is Polish, also where the system gives it in English.
            const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
            for (int kod = 1; kod < 134; ++kod)
                QVERIFY2(!powod.contains(QString::fromLocal8Bit(strerror_l(kod, c))), qPrintable(powod));
            freelocale(c);
            if (usterka == Usterka::PelnyDysk)
                QVERIFY2(powod.contains(OpisBleduSystemu(zamontowany ? ENOSPC : EFBIG)), qPrintable(powod));
            if (usterka == Usterka::FolderZamiastPliku)
                QCOMPARE(powod, QStringLiteral("To jest folder, a nie plik."));
            // The medium's reason or the folder's, never the old file's.
            if (usterka == Usterka::NosnikTylkoDoOdczytu)
                QCOMPARE(powod, OpisBleduSystemu(EROFS));
            if (usterka == Usterka::FolderTylkoDoOdczytu || usterka == Usterka::PlikTylkoDoOdczytu)
                QCOMPARE(powod, OpisBleduSystemu(EACCES));
        }
        QVERIFY2(obce.isEmpty(), qPrintable(obce.join(QLatin1Char(' '))));
        if (usterka == Usterka::FolderZamiastPliku)
            QVERIFY(QFileInfo(sciezka).isDir());
        else
            QCOMPARE(tresc, staraTresc);
    }
    // Every file that can be opened can be saved under its name: a name of 255 bytes (the longest a folder
    // holds) and a path of 4,095 bytes (the longest the system opens).
    void longNamesAreSaved_data()
    {
        QTest::addColumn<int>("plik");
        QTest::addColumn<bool>("dlugaSciezka");
        for (int i = 0; i < pliki().size(); ++i) {
            const char *nazwa = pliki()[i].nazwa;
            if (QByteArray(pliki()[i].nazwaPliku) == "plik.dat")
                QTest::addRow("%s, name of 255 bytes", nazwa) << i << false;
            QTest::addRow("%s, path of 4095 bytes", nazwa) << i << true;
        }
    }

    void longNamesAreSaved()
    {
        QFETCH(int, plik);
        QFETCH(bool, dlugaSciezka);
        const Plik &opis = pliki()[plik];
        QTemporaryDir tymczasowy;
        QString folder = tymczasowy.path();
        QString nazwa = QString::fromLatin1(opis.nazwaPliku);
        if (dlugaSciezka) {
            // Folders of 200 bytes, then a last one that brings the whole path to 4,095 bytes.
            const int reszta = 4095 - 1 - int(QFile::encodeName(nazwa).size());
            while (QFile::encodeName(folder).size() + 201 < reszta)
                folder += QLatin1Char('/') + QString(200, QLatin1Char('k'));
            folder += QLatin1Char('/') + QString(reszta - int(QFile::encodeName(folder).size()) - 1, QLatin1Char('o'));
        } else {
            nazwa = QString(126, QChar(0x142)) + QStringLiteral(".SV");   // "ł" is 2 bytes
        }
        QVERIFY(QDir().mkpath(folder));
        const QString sciezka = folder + QLatin1Char('/') + nazwa;
        QCOMPARE(QFile::encodeName(dlugaSciezka ? sciezka : nazwa).size(), dlugaSciezka ? 4095 : 255);
        QFile stary(sciezka);
        QVERIFY2(stary.open(QIODevice::WriteOnly), "the system refuses such a name");
        stary.write(staraTresc);
        stary.close();

        QString powod;
        QVERIFY2(opis.zapisz(sciezka, powod), qPrintable(powod));
        QVERIFY(stary.open(QIODevice::ReadOnly));
        const QByteArray nowa = stary.readAll();
        QVERIFY(!nowa.isEmpty() && nowa != staraTresc);
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{nazwa});
    }

    // Saves of many entries are one write of the whole file: when the file cannot grow to its new size, the
    // save fails and the old file stays whole, never a count without its entries.
    void growingSaveKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("rodzaj");
        QTest::newRow("column set") << "set";
        QTest::newRow("tools list") << "tools";
        QTest::newRow("settings") << "settings";
    }

    void growingSaveKeepsTheOldFile()
    {
        QFETCH(QString, rodzaj);
        QTemporaryDir folder;
        const QString sciezka = folder.filePath(QStringLiteral("plik.ini"));
        // A small file first, then one many times its size.
        auto zapisz = [&](int ile) {
            if (rodzaj == QLatin1String("set")) {
                ListaKolumn kolumny;
                katalog().WypelnijKolumnyDomyslne(kolumny, true);
                return PlikSchematow(sciezka).ZapiszKolumny(QStringLiteral("Pełny"),
                                                            PlikSchematow::Teksty(kolumny.mid(0, ile)),
                                                            {QStringLiteral("Pełny")});
            }
            if (rodzaj == QLatin1String("tools")) {
                QList<ExternalTools::Tool> narzedzia;
                for (int k = 1; k <= ile; ++k)
                    narzedzia.append({QStringLiteral("Narzędzie %1").arg(k), QStringLiteral("/opt/narzedzie/%1").arg(k)});
                Registry rejestr(sciezka);
                return ExternalTools::save(rejestr, narzedzia);
            }
            IniContents ustawienia(sciezka);
            for (int k = 1; k <= ile; ++k)
                ustawienia.writeString(QStringLiteral("Ogolne"), QStringLiteral("Klucz%1").arg(k),
                                       QStringLiteral("/dom/folder/%1").arg(k));
            return ustawienia.save();
        };
        QVERIFY(zapisz(1));
        QFile stary(sciezka);
        QVERIFY(stary.open(QIODevice::ReadOnly));
        const QByteArray przed = stary.readAll();
        stary.close();

        bool zapisany = true;
        {
            const FileSizeLimit limit(przed.size() + 100);
            QVERIFY(limit.active());
            zapisany = zapisz(54);
        }
        QVERIFY(!zapisany);
        QVERIFY(stary.open(QIODevice::ReadOnly));
        QCOMPARE(stary.readAll(), przed);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("plik.ini")});
    }

    // A device, a pipe or a link to one in the file's place is refused, and stays what it was: written over,
    // it would be replaced by an ordinary file (as root even a device of /dev).
    void nonRegularTargetIsRefused_data()
    {
        QTest::addColumn<int>("plik");
        QTest::addColumn<QString>("cel");
        QTest::addColumn<bool>("dowiazanie");
        for (int i = 0; i < pliki().size(); ++i) {
            const char *nazwa = pliki()[i].nazwa;
            QTest::addRow("%s, pipe", nazwa) << i << "pipe" << false;
            QTest::addRow("%s, link to a pipe", nazwa) << i << "pipe" << true;
            QTest::addRow("%s, link to a device", nazwa) << i << "device" << true;
        }
    }

    void nonRegularTargetIsRefused()
    {
        QFETCH(int, plik);
        QFETCH(QString, cel);
        QFETCH(bool, dowiazanie);
        const Plik &opis = pliki()[plik];
        QTemporaryDir tymczasowy;
        const QString folder = tymczasowy.filePath(QStringLiteral("dysk"));
        QVERIFY(QDir().mkpath(folder));
        const QString nazwa = QString::fromLatin1(opis.nazwaPliku);
        const QString sciezka = QDir(folder).filePath(nazwa);
        // The device stands for /dev/full: a character device of the same numbers, made here.
        const QString urzadzenie = tymczasowy.filePath(cel);
        const QByteArray u = QFile::encodeName(urzadzenie);
        if (cel == QLatin1String("pipe"))
            QCOMPARE(::mkfifo(u.constData(), 0600), 0);
        else if (::mknod(u.constData(), S_IFCHR | 0600, makedev(1, 7)) != 0)
            QSKIP("no device node can be made here");
        if (dowiazanie)
            QVERIFY(QFile::link(urzadzenie, sciezka));
        else
            QVERIFY(QFile::rename(urzadzenie, sciezka));
        const QString rzeczywisty = dowiazanie ? urzadzenie : sciezka;

        QString powod;
        QVERIFY(!opis.zapisz(sciezka, powod));
        if (opis.podajePowod)
            QCOMPARE(powod, QStringLiteral("To nie jest zwykły plik, lecz urządzenie, potok lub gniazdo."));
        QCOMPARE(QFileInfo(sciezka).isSymLink(), dowiazanie);
        struct stat stan {};
        QCOMPARE(::stat(QFile::encodeName(rzeczywisty).constData(), &stan), 0);
        QVERIFY(cel == QLatin1String("pipe") ? S_ISFIFO(stan.st_mode) : S_ISCHR(stan.st_mode));
        const QStringList obce = obcePliki(folder, nazwa);
        QVERIFY2(obce.isEmpty(), qPrintable(obce.join(QLatin1Char(' '))));
    }

    // A replaced file keeps its permissions; a new one gets those the user's mask leaves.
    void replacedFileKeepsItsPermissions()
    {
        QTemporaryDir tymczasowy;
        const QString plik = tymczasowy.filePath(QStringLiteral("plik.csv"));
        QString powod;
        QVERIFY(ZapiszAtomowo(plik, "pierwsza\r\n", &powod));
        const mode_t maska = ::umask(0);
        ::umask(maska);
        struct stat stan {};
        QCOMPARE(::stat(QFile::encodeName(plik).constData(), &stan), 0);
        QCOMPARE(stan.st_mode & 0777, 0666 & ~maska);
        QCOMPARE(::chmod(QFile::encodeName(plik).constData(), 0640), 0);
        QVERIFY(ZapiszAtomowo(plik, "druga\r\n", &powod));
        QCOMPARE(::stat(QFile::encodeName(plik).constData(), &stan), 0);
        QCOMPARE(stan.st_mode & 0777, mode_t(0640));
    }

    // A link to a regular file is no refusal: the file it names gets the new content and the link stays.
    void linkToARegularFileIsWrittenThrough()
    {
        QTemporaryDir tymczasowy;
        const QString plik = tymczasowy.filePath(QStringLiteral("plik.csv"));
        const QString lacze = tymczasowy.filePath(QStringLiteral("lacze.csv"));
        QVERIFY(QFile::link(plik, lacze));   // dangling until written
        QString powod;
        QVERIFY(CzyMoznaZapisac(lacze, &powod));
        QVERIFY(ZapiszAtomowo(lacze, "nowa\r\n", &powod));
        QVERIFY(QFileInfo(lacze).isSymLink());
        QFile wynik(plik);
        QVERIFY(wynik.open(QIODevice::ReadOnly));
        QCOMPARE(wynik.readAll(), QByteArray("nowa\r\n"));
    }
};

SHELVIO_TEST_MAIN_GUI(WriteFaultsTest)
#include "write_faults_test.moc"
