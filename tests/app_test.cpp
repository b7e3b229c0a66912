#include "platform/Application.h"
#include "platform/IniFile.h"
#include "support/TestMain.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <stdexcept>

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
