#pragma once

#include <QLocale>

class QCoreApplication;

// The regional settings and the texts of Qt's standard dialogs. The whole interface is Polish, so the
// standard buttons and file dialogs speak Polish under every system language, and a system that names
// no regional settings at all (the C or POSIX locale) gets the Polish ones.
namespace Regional {

// The locale the program works in when the system offers this one.
QLocale workingLocale(const QLocale &system);

// Installs Qt's Polish translation and the working locale for the whole process; call once, right
// after the application object exists and before any window. False when the translation is missing.
bool install(QCoreApplication &application);

}
