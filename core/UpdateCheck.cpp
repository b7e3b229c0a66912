/*
 * Builds the update-check addresses from the server setting, judges the server's reply and keeps a
 * per-copy identifier and a request timeout. serverAddress reads [Aktualizacja] Serwer, and both
 * address builders add their page and query to it through pageOnServer. The identifier and the
 * server share the settings file section; the timeout is one file-level value shared by its getter
 * and setter.
 */
#include "core/UpdateCheck.h"

#include "platform/IniFile.h"

#include <QUrlQuery>
#include <QUuid>

namespace UpdateCheck {
namespace {

const QString section = QStringLiteral("Aktualizacja");
std::chrono::milliseconds timeout{10000};

// Puts exactly one slash between the server's path and the page: path "/upd" with "akt.php" gives
// "/upd/akt.php", an empty path gives "/akt.php". setQuery replaces any query the address held.
QUrl pageOnServer(const QUrl &server, const QString &page, const QUrlQuery &query)
{
    QUrl address = server;
    QString path = address.path();
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    address.setPath(path + page);
    address.setQuery(query);
    return address;
}

}

QUrl serverAddress(const QString &settingsFile)
{
    const QString text = IniFile(settingsFile).readString(section, QStringLiteral("Serwer"));
    const QUrl address(text, QUrl::StrictMode);
    const QString scheme = address.scheme().toLower();
    if (text.isEmpty() || !address.isValid() || address.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https")) || address.hasQuery() ||
        address.hasFragment())
        return {};
    return address;
}

QUrl queryAddress(const QUrl &server, const QString &version)
{
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("akc"), QStringLiteral("check"));
    query.addQueryItem(QStringLiteral("id"), QStringLiteral("SV"));
    query.addQueryItem(QStringLiteral("ver"), version);
    return pageOnServer(server, QStringLiteral("akt.php"), query);
}

QUrl updatePageAddress(const QUrl &server, const QString &copyId, const QString &version)
{
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("id"), copyId);
    query.addQueryItem(QStringLiteral("ver"), version);
    return pageOnServer(server, QStringLiteral("update.php"), query);
}

bool namesAnotherVersion(const QString &reply, const QString &runningVersion)
{
    // "OK:" alone is too short and gives false; "OK:1.2.0" compares "1.2.0" with the running
    // version.
    if (reply.size() <= 3 || !reply.startsWith(QLatin1String("OK:")))
        return false;
    return reply.mid(3, 100) != runningVersion;
}

QString copyIdentifier(const QString &settingsFile)
{
    IniFile settings(settingsFile);
    const QString key = QStringLiteral("IdKopii");
    QString id = settings.readString(section, key);
    // Only the first call with no stored value makes a UUID and writes it; later calls return the
    // stored one.
    if (id.isEmpty()) {
        id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        settings.writeString(section, key, id);
    }
    return id;
}

std::chrono::milliseconds requestTimeout()
{
    return timeout;
}

void setRequestTimeout(std::chrono::milliseconds value)
{
    timeout = value;
}

}
