#pragma once

#include <QString>
#include <QUrl>

#include <chrono>

// The addresses and the reply rule of the update check. The update server is the setting [Aktualizacja]
// Serwer of the settings file; it is empty by default, and then there is no server.
namespace UpdateCheck {

// The server's address from the settings file: an http or https address, or an empty address when none
// (or no usable one) is set.
QUrl serverAddress(const QString &settingsFile);

// "<server>/akt.php?akc=check&id=SV&ver=<version>".
QUrl queryAddress(const QUrl &server, const QString &version);
// "<server>/update.php?id=<copy>&ver=<version>".
QUrl updatePageAddress(const QUrl &server, const QString &copyId, const QString &version);

// True when the reply names a version other than the running one: it begins with "OK:" and the text after
// those three characters (at most 100 of them, compared exactly) is not empty and differs from it.
bool namesAnotherVersion(const QString &reply, const QString &runningVersion);

// An identifier of this copy for the update page: a random one, made on first use and kept in the
// settings file; it says nothing about the user or the machine.
QString copyIdentifier(const QString &settingsFile);

// How long the query may take before it counts as failed; 10 s unless a test shortens it.
std::chrono::milliseconds requestTimeout();
void setRequestTimeout(std::chrono::milliseconds timeout);

}
