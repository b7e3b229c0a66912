/*
 * Sets the process-wide default locale and installs Qt's own Polish translation of its standard
 * texts, whatever the system language.
 */
#include "platform/Regional.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace Regional {

QLocale workingLocale(const QLocale &system)
{
    if (system.language() == QLocale::C)
        return QLocale(QLocale::Polish, QLocale::Poland);
    return system;
}

bool install(QCoreApplication &application)
{
    QLocale::setDefault(workingLocale(QLocale::system()));
    // Parented to the application so it lives as long as the application does; deleted here when
    // loading fails.
    auto *translator = new QTranslator(&application);
    if (!translator->load(QLocale(QLocale::Polish, QLocale::Poland), QStringLiteral("qtbase"),
                          QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

}
