#include "platform/Application.h"
#include "platform/IniFile.h"
#include "storage/DMModule.h"
#include "support/CatalogueFixtures.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <stdexcept>
#include <sys/resource.h>

class AppTest : public QObject
{
    Q_OBJECT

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
        QFile plik(katalog);
        QVERIFY(plik.open(QIODevice::WriteOnly));
        QCOMPARE(plik.write(stary), stary.size());
        plik.close();
        const rlim_t limit = rlim_t(stary.size() / 2);

        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.path());
        program.setProcessEnvironment(env);
        program.setChildProcessModifier([limit] {
            std::signal(SIGXFSZ, SIG_DFL);
            struct rlimit rozmiar {};
            getrlimit(RLIMIT_FSIZE, &rozmiar);
            rozmiar.rlim_cur = limit;
            setrlimit(RLIMIT_FSIZE, &rozmiar);
        });
        program.start(QStringLiteral(SAVE_UNDER_LIMIT_CHILD), {katalog});
        QVERIFY(program.waitForStarted());
        QVERIFY(program.waitForFinished(60000));
        const QString wyjscie = QString::fromUtf8(program.readAllStandardOutput());
        QVERIFY2(program.exitStatus() == QProcess::NormalExit, "the save ended the process");
        QCOMPARE(program.exitCode(), 0);
        QVERIFY2(wyjscie.contains(QStringLiteral("Nie można zapisać danych do pliku :") + katalog
                                  + QStringLiteral("\nPlik jest za duży")),
                 qPrintable(wyjscie));
        QVERIFY2(wyjscie.endsWith(QStringLiteral("still modified\n")), qPrintable(wyjscie));
        QVERIFY(plik.open(QIODevice::ReadOnly));
        QCOMPARE(plik.readAll(), stary);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("Katalog.SV")});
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
