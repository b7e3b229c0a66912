/*
 * Tests the update check against a local web server whose status, body and silence each test sets:
 * the check gives true only for a reply naming a differing version, stays silent and false on
 * every failure, and only a newer version moves the next due day a week ahead. Each test gets a
 * fresh configuration folder and a clock fixed at the day dzisiaj names, and writes the server
 * address into the [Aktualizacja] section before calling into the main form. Prompts are scripted,
 * so a message, question or dialog a test did not expect fails it, and RecordingShell records the
 * pages opened instead of a browser.
 */
#include "core/UpdateCheck.h"
#include "core/Zmienneglobalne.h"
#include "mainwindow/Formularze.h"
#include "mainwindow/TFormSlownikDrzew.h"
#include "mainwindow/TOProgramie.h"
#include "platform/Clock.h"
#include "platform/IniFile.h"
#include "support/RecordingShell.h"
#include "support/ScriptedPrompts.h"
#include "support/TestMain.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QUrlQuery>
#include <QUuid>

#include <memory>

namespace {

constexpr int dzisiaj = 45356;   // 5 March 2024 as a day number
const QString wersja = QStringLiteral("1.0.0.0");

// A web server on 127.0.0.1 that gives every request the same reply, or never answers.
class LocalServer : public QObject
{
public:
    int status = 200;
    QByteArray body;
    bool answers = true;
    // Filled only once a request's headers are complete, so a test can count requests even from a
    // server that never answers.
    QStringList requests;   // request lines: "GET /akt.php?... HTTP/1.1"

    LocalServer()
    {
        // No port is given, so the system picks a free one; address() reads it back through
        // serverPort().
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                // Parented to the server so every accepted socket, answered or not, is deleted
                // with it at the end of the test.
                socket->setParent(this);
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
            }
        });
    }

    QString address() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }

private:
    void read(QTcpSocket *socket)
    {
        // Bytes may come in several reads; they gather per socket until the blank line that ends
        // the headers arrives.
        QByteArray &request = m_pending[socket];
        request += socket->readAll();
        if (!request.contains("\r\n\r\n"))
            return;
        requests << QString::fromLatin1(request.left(request.indexOf("\r\n")));
        // With answers off the connection stays open and unanswered, so the client can only end by
        // its own timeout.
        if (!answers)
            return;
        socket->write("HTTP/1.1 " + QByteArray::number(status) + " Status\r\nContent-Type: text/plain\r\n"
                      "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QHash<QTcpSocket *, QByteArray> m_pending;
};

// A port where nothing listens.
QString refusedAddress()
{
    // The system lends a free port, which is closed at once, so connecting to it is refused rather
    // than left waiting.
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    const quint16 port = server.serverPort();
    server.close();
    return QStringLiteral("http://127.0.0.1:%1").arg(port);
}

}

class UpdateCheckTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_konfiguracja;

    void zapiszIni(const QByteArray &tresc)
    {
        // The folder of the settings file may not exist in a fresh configuration folder, so it is
        // made first.
        QVERIFY(QDir().mkpath(QFileInfo(PlikKonfiguracji).absolutePath()));
        QFile plik(PlikKonfiguracji);
        QVERIFY(plik.open(QIODevice::WriteOnly));
        plik.write(tresc);
    }

    void ustawSerwer(const QString &adres)
    {
        // Writes the whole file, so any Sprawdz value from earlier in the same test is dropped and
        // sprawdz() reads 0 again.
        zapiszIni("[Aktualizacja]\r\nSerwer=" + adres.toUtf8() + "\r\n");
    }

    int sprawdz() const
    {
        // 0 when the key is absent, which is how a check that did not move the next due day shows.
        return IniFile(PlikKonfiguracji).readInteger(QStringLiteral("Aktualizacja"), QStringLiteral("Sprawdz"), 0);
    }

private slots:
    void init()
    {
        m_konfiguracja = std::make_unique<QTemporaryDir>();
        // Points XDG_CONFIG_HOME at a new temporary folder for each test function, so no settings
        // carry over between rows.
        qputenv("XDG_CONFIG_HOME", m_konfiguracja->path().toLocal8Bit());
        // Matches dzisiaj, so a successful check writes 45356 + 7 = 45363 as the next due day.
        Clock::setNow(QDateTime(QDate(2024, 3, 5), QTime(9, 0)));
        // Long enough for a local reply; failuresAreSilent shortens it for the server that never
        // answers.
        UpdateCheck::setRequestTimeout(std::chrono::seconds(20));
        UtworzFormularze();
        // The expected request line, dialog title and update page all carry this version, so a
        // different one would fail them for a reason unrelated to the check.
        QCOMPARE(WersjaProgramu, wersja);
    }

    void cleanup()
    {
        ZniszczFormularze();
        Clock::setNow({});
    }

    // The reply decides; every failure is silent and false, and only a newer version moves the next check
    // a week ahead.
    void replies_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("nowa");
        QTest::newRow("another version") << 200 << QByteArray("OK:1.0.1.0") << true;
        QTest::newRow("the same version") << 200 << QByteArray("OK:1.0.0.0") << false;
        // The line end makes the reply differ from the version, so it counts as another version.
        QTest::newRow("the same with a line end") << 200 << QByteArray("OK:1.0.0.0\r\n") << true;
        // The prefix must be exactly upper-case OK: for the reply to count.
        QTest::newRow("lower case") << 200 << QByteArray("ok:1.0.1.0") << false;
        QTest::newRow("OK: alone") << 200 << QByteArray("OK:") << false;
        QTest::newRow("another reply") << 200 << QByteArray("BRAK") << false;
        QTest::newRow("empty") << 200 << QByteArray() << false;
        QTest::newRow("HTTP 500") << 500 << QByteArray("OK:1.0.1.0") << false;
        QTest::newRow("HTTP 404") << 404 << QByteArray("OK:1.0.1.0") << false;
        // The row expects true for a reply far longer than 100 characters whose text ends in the
        // current version.
        QTest::newRow("only 100 characters count") << 200 << "OK:" + QByteArray(100, '1') + "1.0.0.0" << true;
    }

    void replies()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        LocalServer serwer;
        serwer.status = status;
        serwer.body = body;
        ustawSerwer(serwer.address());

        ScriptedPrompts prompts;   // nothing is shown
        // QTEST compares the result with the nowa column of the current row.
        QTEST(FormSlownikDrzew->SprawdzAktualizacje(), "nowa");
        QCOMPARE(serwer.requests, QStringList{QStringLiteral("GET /akt.php?akc=check&id=SV&ver=1.0.0.0 HTTP/1.1")});
        QFETCH(bool, nowa);
        // With no Sprawdz in the file before the check, 0 means the next due day was left alone; a
        // newer version sets it to 45363.
        QCOMPARE(sprawdz(), nowa ? dzisiaj + 7 : 0);
    }

    void failuresAreSilent_data()
    {
        QTest::addColumn<QString>("przypadek");
        QTest::newRow("no server set") << "brak";
        QTest::newRow("not a web address") << "plik";
        QTest::newRow("connection refused") << "odmowa";
        QTest::newRow("the server never answers") << "cisza";
    }

    void failuresAreSilent()
    {
        QFETCH(QString, przypadek);
        LocalServer serwer;
        // This server is used only by the row cisza; the others point elsewhere or, for brak,
        // write no settings file at all.
        serwer.answers = false;
        serwer.body = "OK:2.0.0.0";
        if (przypadek == "plik")
            ustawSerwer(QStringLiteral("/usr/bin/aktualizacja"));
        else if (przypadek == "odmowa")
            ustawSerwer(refusedAddress());
        else if (przypadek == "cisza")
            ustawSerwer(serwer.address());
        // Set after init's 20 seconds so the unanswered request ends quickly.
        UpdateCheck::setRequestTimeout(std::chrono::milliseconds(300));

        ScriptedPrompts prompts;
        QVERIFY(!FormSlownikDrzew->SprawdzAktualizacje());
        // Only the silent server is reached; a refused port, a file path and a missing setting
        // never produce a request here.
        QCOMPARE(serwer.requests.size(), przypadek == "cisza" ? 1 : 0);
        QCOMPARE(sprawdz(), 0);
    }

    // The update page opens in the browser with the copy's identifier, which stays the same and is no
    // more than a random number.
    void updatePage()
    {
        ustawSerwer(QStringLiteral("https://aktualizacje.example/shelvio/"));
        RecordingShell shell;
        // Triggering the action and calling its click handler directly both open the page, so the
        // same identifier must appear twice.
        FormSlownikDrzew->Sprawdczyjestnowawersjaprogramu1->trigger();
        FormSlownikDrzew->Sprawdczyjestnowawersjaprogramu1Click();
        QCOMPARE(shell.opened.size(), 2);
        QCOMPARE(shell.opened[0], shell.opened[1]);
        const QUrl adres(shell.opened[0]);
        QCOMPARE(adres.toString(QUrl::RemoveQuery), QStringLiteral("https://aktualizacje.example/shelvio/update.php"));
        const QUrlQuery zapytanie(adres);
        // The identifier must parse as a UUID; no other part of it is checked.
        QVERIFY(!QUuid::fromString(zapytanie.queryItemValue(QStringLiteral("id"))).isNull());
        QCOMPARE(zapytanie.queryItemValue(QStringLiteral("ver")), wersja);
        // The page is opened as an address, never by starting a program.
        QVERIFY(shell.started.isEmpty());
    }

    void updatePageWithoutAServer()
    {
        // No settings are written, so no server is set and the check shows a message instead of
        // opening a page.
        RecordingShell shell;
        ScriptedPrompts prompts;
        prompts.expectMessage(QStringLiteral("Nie ustawiono serwera aktualizacji*"));
        FormSlownikDrzew->Sprawdczyjestnowawersjaprogramu1Click();
        QVERIFY(shell.opened.isEmpty());
    }

    // At the first activation, when the check is on and due: the question, and Yes opens the update page.
    void startupCheck_data()
    {
        QTest::addColumn<int>("odpowiedz");
        QTest::newRow("Yes") << int(QMessageBox::Yes);
        QTest::newRow("No") << int(QMessageBox::No);
    }

    void startupCheck()
    {
        QFETCH(int, odpowiedz);
        LocalServer serwer;
        serwer.body = "OK:1.1.0.0";
        // A minimal catalogue file with no books, given to the form as a start-up argument below.
        const QString katalog = m_konfiguracja->filePath(QStringLiteral("Katalog.SV"));
        QFile plik(katalog);
        QVERIFY(plik.open(QIODevice::WriteOnly));
        plik.write(R"(<BazaKsiazki ID="1"><Obiekty Liczba="0"/></BazaKsiazki>)");
        plik.close();
        // Sprawdz=45000 lies before dzisiaj, so the check is due at this start.
        zapiszIni("[Aktualizacja]\r\nSerwer=" + serwer.address().toUtf8() + "\r\nSprawdz=45000\r\n");
        // Turns the check at start-up on; with 0 the form would not ask the server.
        AktualizujNaStarcie = 1;

        RecordingShell shell;
        ScriptedPrompts prompts;
        prompts.expectQuestion(QStringLiteral("Jest nowa wersja programu. Czy chcesz pobrać nową wersję?"),
                               QMessageBox::StandardButton(odpowiedz));
        FormSlownikDrzew->ParametryWywolania = {katalog};
        // The first activation runs the check, which asks the scripted question and, on Yes, opens
        // the page.
        FormSlownikDrzew->FormActivate();
        QCOMPARE(serwer.requests.size(), 1);
        // Moved a week ahead whatever the answer, since a newer version was found.
        QCOMPARE(sprawdz(), dzisiaj + 7);
        QCOMPARE(shell.opened.size(), odpowiedz == QMessageBox::Yes ? 1 : 0);
        if (!shell.opened.isEmpty())
            QVERIFY(shell.opened.constFirst().startsWith(serwer.address() + QStringLiteral("/update.php?id=")));
    }

    void aboutBox()
    {
        ustawSerwer(QStringLiteral("https://shelvio.example"));
        RecordingShell shell;
        ScriptedPrompts prompts;
        prompts.expectDialog(QStringLiteral("OProgramie"), [](QDialog &dialog) {
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Shelvio v. 1.0.0.0"));
            // The dialog must have no system menu, so it can be closed only through its own
            // buttons or Escape.
            QVERIFY(!(dialog.windowFlags() & Qt::WindowSystemMenuHint));
            QVERIFY(OProgramie->Label1->isVisible());
            // Clicking the label opens the server address, checked through shell.opened after the
            // dialog closes.
            QTest::mouseClick(OProgramie->Label1, Qt::LeftButton);
            const QString zrzut = qEnvironmentVariable("SHELVIO_SCREENSHOT");
            // A screenshot is saved only when SHELVIO_SCREENSHOT names a file.
            if (!zrzut.isEmpty())
                QVERIFY(dialog.grab().save(zrzut));
            OProgramie->BitBtn1->click();
        });
        FormSlownikDrzew->Oprogramie1->trigger();
        QCOMPARE(shell.opened, QStringList{QStringLiteral("https://shelvio.example")});

        // Without a server there is no address to show.
        zapiszIni("");
        prompts.expectDialog(QStringLiteral("OProgramie"), [](QDialog &) {
            QVERIFY(!OProgramie->Label1->isVisible());
            QTest::keyClick(OProgramie, Qt::Key_Escape);
        });
        FormSlownikDrzew->Oprogramie1Click();
    }
};

SHELVIO_TEST_MAIN_GUI(UpdateCheckTest)

#include "update_check_test.moc"
