#include "platform/Application.h"
#include "platform/IniFile.h"
#include "storage/DMModule.h"
#include "support/CatalogueFixtures.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <csignal>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

// The address sanitizer reserves terabytes of address space for itself: under it no limit on the child's
// address space can be set.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool sanitizerReservesAddressSpace = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
constexpr bool sanitizerReservesAddressSpace = true;
#else
constexpr bool sanitizerReservesAddressSpace = false;
#endif
#else
constexpr bool sanitizerReservesAddressSpace = false;
#endif

class AppTest : public QObject
{
    Q_OBJECT

    struct Dziecko {
        bool zakonczone = false;   // ended by itself, in time, with exit code 0
        QString wyjscie;
    };

    // Runs the program's start-up and one command in a child process with its own per-user folder. The
    // child may use no more than 4 GB of address space (a guard: reading /dev/zero would take it all) and
    // writes files of at most rozmiarPlikow bytes.
    static Dziecko uruchom(const QStringList &argumenty, const QString &folderUzytkownika,
                           rlim_t rozmiarPlikow = RLIM_INFINITY)
    {
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), folderUzytkownika);
        program.setProcessEnvironment(env);
        program.setChildProcessModifier([rozmiarPlikow] {
            std::signal(SIGXFSZ, SIG_DFL);
            struct rlimit limit {};
            getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = rozmiarPlikow;
            setrlimit(RLIMIT_FSIZE, &limit);
            if (!sanitizerReservesAddressSpace) {
                getrlimit(RLIMIT_AS, &limit);
                limit.rlim_cur = std::min<rlim_t>(limit.rlim_max, rlim_t(4) << 30);
                setrlimit(RLIMIT_AS, &limit);
            }
        });
        program.start(QStringLiteral(STARTUP_CHILD), argumenty);
        Dziecko dziecko;
        if (!program.waitForStarted())
            return dziecko;
        if (!program.waitForFinished(30000)) {
            program.kill();
            program.waitForFinished();
        }
        dziecko.wyjscie = QString::fromUtf8(program.readAllStandardOutput());
        dziecko.zakonczone = program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0;
        return dziecko;
    }

    static bool zapisz(const QString &sciezka, const QByteArray &tresc)
    {
        QFile plik(sciezka);
        return plik.open(QIODevice::WriteOnly) && plik.write(tresc) == tresc.size();
    }

    // Puts something other than a file at the path; false when a device node cannot be made here.
    static bool zrob(const QString &sciezka, const QString &cel)
    {
        const QByteArray s = QFile::encodeName(sciezka);
        if (cel == QLatin1String("link to /dev/zero"))
            return QFile::link(QStringLiteral("/dev/zero"), sciezka);
        if (cel == QLatin1String("pipe"))
            return ::mkfifo(s.constData(), 0600) == 0;
        if (cel == QLatin1String("link to a pipe"))
            return ::mkfifo((s + ".potok").constData(), 0600) == 0 && QFile::link(sciezka + ".potok", sciezka);
        // The device stands for /dev/zero: a character device of the same numbers.
        return ::mknod(s.constData(), S_IFCHR | 0600, makedev(1, 5)) == 0;
    }

private slots:
    void exceptionsInEventHandlersAreShown_data()
    {
        QTest::addColumn<int>("rodzaj");
        QTest::addColumn<QString>("komunikat");
        QTest::newRow("standard exception") << 0 << "Brak pamięci";
        QTest::newRow("foreign type") << 1 << "";
    }

    void exceptionsInEventHandlersAreShown()
    {
        QFETCH(int, rodzaj);
        QStringList pokazane;
        Application::setErrorDisplay([&](const QString &m) { pokazane << m; });
        QObject odbiorca;
        QTimer::singleShot(0, &odbiorca, [rodzaj] {
            if (rodzaj == 0)
                throw std::runtime_error("Brak pamięci");
            throw 42;
        });
        QTRY_COMPARE(pokazane.size(), 1);
        QTEST(pokazane.first(), "komunikat");
        Application::setErrorDisplay({});
    }

    void programStartsAndKeepsRunning()
    {
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(SHELVIO_EXECUTABLE), {});
        QVERIFY(program.waitForStarted());
        QVERIFY2(!program.waitForFinished(1500), "the program ended by itself");
        program.kill();
        program.waitForFinished();
    }

    // Started with a data file on the command line, the program opens it and remembers it.
    void programOpensTheFileOnItsCommandLine()
    {
        QTemporaryDir folder;
        const QString katalog = folder.filePath(QStringLiteral("Katalog.SV"));
        QFile plik(katalog);
        QVERIFY(plik.open(QIODevice::WriteOnly));
        plik.write(R"(<BazaKsiazki ID="1"><Obiekty Liczba="0"/></BazaKsiazki>)");
        plik.close();

        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.path());
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(SHELVIO_EXECUTABLE), {katalog});
        QVERIFY(program.waitForStarted());
        const QString ini = folder.filePath(QStringLiteral("quorvex/qz/config_Ksiazki.ini"));
        QTRY_VERIFY_WITH_TIMEOUT(IniFile(ini).readString(QStringLiteral("Dane"), QStringLiteral("Baza")) == katalog,
                                 10000);
        QCOMPARE(program.state(), QProcess::Running);
        program.kill();
        program.waitForFinished();
    }

    // A limit on the size of files (ulimit -f, a service's or a quota's) smaller than the catalogue: Ctrl+S
    // fails with the Polish reason, the process stays up and the old file stays whole. The child starts
    // with the signal's default action, as from a shell, so only the program's own start-up can save it.
    void saveUnderAFileSizeLimitReportsAndKeepsRunning()
    {
        QTemporaryDir folder;
        const QString katalog = folder.filePath(QStringLiteral("Katalog.SV"));
        TObiektyQZ ksiazki;
        TestSupport::wypelnij(ksiazki, 300, false);
        const QByteArray stary = TDM::ZbudujPlik(ksiazki);
        QVERIFY(zapisz(katalog, stary));

        const Dziecko dziecko = uruchom({QStringLiteral("save"), katalog}, folder.path(), rlim_t(stary.size() / 2));
        QVERIFY2(dziecko.zakonczone, "the save ended the process");
        QVERIFY2(dziecko.wyjscie.contains(QStringLiteral("Nie można zapisać danych do pliku :") + katalog
                                          + QStringLiteral("\nPlik jest za duży")),
                 qPrintable(dziecko.wyjscie));
        QVERIFY2(dziecko.wyjscie.endsWith(QStringLiteral("still modified\nended\n")), qPrintable(dziecko.wyjscie));
        QFile plik(katalog);
        QVERIFY(plik.open(QIODevice::ReadOnly));
        QCOMPARE(plik.readAll(), stary);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("Katalog.SV")});
    }

    // The per-user registry or the data file replaced by something that is no file (a pipe, /dev/zero, a link
    // to one): the start-up reads nothing of it and ends in time, neither waiting on the pipe nor reading
    // the device until memory runs out.
    void startUpEndsWithSomethingElseInAFilesPlace_data()
    {
        QTest::addColumn<QString>("plik");   // "registry" or "data"
        QTest::addColumn<QString>("cel");
        for (const char *plik : {"registry", "data"}) {
            QTest::addRow("%s: link to /dev/zero", plik) << plik << "link to /dev/zero";
            QTest::addRow("%s: pipe", plik) << plik << "pipe";
            QTest::addRow("%s: link to a pipe", plik) << plik << "link to a pipe";
            QTest::addRow("%s: device", plik) << plik << "device";
        }
    }

    void startUpEndsWithSomethingElseInAFilesPlace()
    {
        QFETCH(QString, plik);
        QFETCH(QString, cel);
        QTemporaryDir folder;
        const QString katalog = folder.filePath(QStringLiteral("Katalog.SV"));
        const QString rejestr = folder.filePath(QStringLiteral("quorvex/qz/registry.ini"));
        QVERIFY(QDir().mkpath(QFileInfo(rejestr).path()));
        if (plik == QLatin1String("registry")) {
            QVERIFY(zapisz(katalog, R"(<BazaKsiazki ID="1"><Obiekty Liczba="0"/></BazaKsiazki>)"));
            if (!zrob(rejestr, cel))
                QSKIP("no device node can be made here");
        } else if (!zrob(katalog, cel)) {
            QSKIP("no device node can be made here");
        }

        const Dziecko dziecko = uruchom({QStringLiteral("start"), katalog}, folder.path());
        QVERIFY2(dziecko.zakonczone, qPrintable(dziecko.wyjscie));
        if (plik == QLatin1String("registry")) {
            QCOMPARE(dziecko.wyjscie, QStringLiteral("ended\n"));
        } else {
            QVERIFY2(dziecko.wyjscie.startsWith(QStringLiteral("Błędny parametr wejściowy do programu.")),
                     qPrintable(dziecko.wyjscie));
            QVERIFY2(dziecko.wyjscie.endsWith(QStringLiteral("no file open\n")), qPrintable(dziecko.wyjscie));
        }
    }

    // A backup while the open data file has been replaced by something that is no file: refused with the
    // reason, in time, and no archive is left.
    void backupOfSomethingElseInTheDataFilesPlaceIsRefused_data()
    {
        QTest::addColumn<QString>("cel");
        QTest::newRow("link to /dev/zero") << "link to /dev/zero";
        QTest::newRow("pipe") << "pipe";
        QTest::newRow("link to a pipe") << "link to a pipe";
        QTest::newRow("device") << "device";
    }

    void backupOfSomethingElseInTheDataFilesPlaceIsRefused()
    {
        QFETCH(QString, cel);
        QTemporaryDir folder;
        const QString katalog = folder.filePath(QStringLiteral("Katalog.SV"));
        QVERIFY(zapisz(katalog, R"(<BazaKsiazki ID="1"><Obiekty Liczba="0"/></BazaKsiazki>)"));
        const QString zamiast = folder.filePath(QStringLiteral("zamiast"));
        if (!zrob(zamiast, cel))
            QSKIP("no device node can be made here");
        const QString kopie = folder.filePath(QStringLiteral("kopie"));
        QVERIFY(QDir().mkpath(kopie));

        const Dziecko dziecko = uruchom({QStringLiteral("backup"), katalog, zamiast, kopie}, folder.path());
        QVERIFY2(dziecko.zakonczone, qPrintable(dziecko.wyjscie));
        QCOMPARE(dziecko.wyjscie,
                 QStringLiteral("Nie można utworzyć kopii zapasowej pliku z danymi.\n"
                                "To nie jest zwykły plik, lecz urządzenie, potok lub gniazdo.\nended\n"));
        QCOMPARE(QDir(kopie).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }
};

int main(int argc, char *argv[])
{
    QTemporaryDir configHome;
    TestSupport::prepareEnvironment(configHome);
    Application app(argc, argv);
    AppTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "app_test.moc"
