#include "itemeditor/OtwieranieLaczy.h"

#include "platform/Shell.h"

#include <QDir>
#include <QUrl>

QString AdresLacza(const QString &sciezka)
{
    if (sciezka.startsWith(QLatin1String("www."), Qt::CaseInsensitive)) {
        const QUrl adres(QStringLiteral("http://") + sciezka, QUrl::TolerantMode);
        return adres.isValid() ? adres.toString(QUrl::FullyEncoded) : QString();
    }
    if (QDir::isAbsolutePath(sciezka))
        return QUrl::fromLocalFile(sciezka).toString(QUrl::FullyEncoded);
    const QUrl adres(sciezka, QUrl::TolerantMode);
    const QString schemat = adres.scheme();
    const bool sieciowy = schemat == QLatin1String("http") || schemat == QLatin1String("https") ||
                          schemat == QLatin1String("ftp");
    return sieciowy && adres.isValid() && !adres.host().isEmpty() ? adres.toString(QUrl::FullyEncoded) : QString();
}

void OtworzLacze(const QString &sciezka)
{
    const QString adres = AdresLacza(sciezka);
    if (!adres.isEmpty())
        Shell::current().open(adres);
}
