// The dialogs the main window opens: dictionaries, about box, update check and external tools.
#include "mainwindow/TFormSlownikDrzew.h"

#include "core/UpdateCheck.h"
#include "core/Zmienneglobalne.h"
#include "mainwindow/TFormZestawyParametrow.h"
#include "mainwindow/TFormKonfiguratorNarzedzi.h"
#include "mainwindow/TOProgramie.h"
#include "platform/Clock.h"
#include "platform/HttpClient.h"
#include "platform/IniFile.h"
#include "platform/Prompts.h"
#include "platform/Shell.h"

#include <QFileInfo>

void TFormSlownikDrzew::Usugi1Click()
{
    if (FormZestawyParametrow)
        Prompts::current().exec(*FormZestawyParametrow);
}

void TFormSlownikDrzew::Oprogramie1Click()
{
    Prompts::current().exec(*OProgramie);
}

// Asks the update server for the newest version; every failure (no server set, no connection, an error
// status, no answer within the time-out) is silent and gives false.
bool TFormSlownikDrzew::SprawdzAktualizacje()
{
    const QUrl serwer = UpdateCheck::serverAddress(PlikKonfiguracji);
    if (serwer.isEmpty())
        return false;
    const std::optional<QByteArray> odpowiedz =
        HttpClient::get(UpdateCheck::queryAddress(serwer, WersjaProgramu), UpdateCheck::requestTimeout());
    if (!odpowiedz || !UpdateCheck::namesAnotherVersion(QString::fromUtf8(*odpowiedz), WersjaProgramu))
        return false;
    IniFile(PlikKonfiguracji)
        .writeInteger(QStringLiteral("Aktualizacja"), QStringLiteral("Sprawdz"), Clock::dayNumber(Clock::today()) + 7);
    return true;
}

// The update page in the browser.
void TFormSlownikDrzew::Sprawdczyjestnowawersjaprogramu1Click()
{
    const QUrl serwer = UpdateCheck::serverAddress(PlikKonfiguracji);
    if (serwer.isEmpty()) {
        Prompts::current().message(
            QStringLiteral("Nie ustawiono serwera aktualizacji (klucz Serwer w sekcji [Aktualizacja] pliku ") +
            QFileInfo(PlikKonfiguracji).fileName() + QStringLiteral(")."));
        return;
    }
    const QString kopia = UpdateCheck::copyIdentifier(PlikKonfiguracji);
    Shell::current().open(UpdateCheck::updatePageAddress(serwer, kopia, WersjaProgramu).toString(QUrl::FullyEncoded));
}

// The "Twoje narzędzia" menu from the configured external tools.
void TFormSlownikDrzew::UtworzMenuNarzedzi()
{
    FormKonfiguratorNarzedzi->TworzMenuNarzedzi(TwojenarzdziaMenu);
}
