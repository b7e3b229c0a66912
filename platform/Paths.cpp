/*
 * Builds the two folder paths that the program reads from and writes to.
 */
#include "platform/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace Paths {

QString userSettingsFolder()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // cleanPath drops any doubled slash at the join.
    return QDir::cleanPath(base + QStringLiteral("/quorvex/qz"));
}

QString programFolder()
{
    QString folder = QCoreApplication::applicationDirPath();
    // The check keeps the slash from being doubled.
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

}
