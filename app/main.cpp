/*
 * Prepares the process, builds the application with regional settings, name and version, then
 * creates the forms and runs the event loop until it ends.
 */
#include "mainwindow/Formularze.h"
#include "platform/Application.h"
#include "platform/ProcessSetup.h"
#include "platform/Regional.h"

#include <QWidget>

int main(int argc, char *argv[])
{
    prepareProcess();
    Application aplikacja(argc, argv);
    Regional::install(aplikacja);
    Application::setApplicationName(QStringLiteral("Shelvio"));
    Application::setApplicationVersion(QStringLiteral(SHELVIO_VERSION));
    try {
        QWidget *oknoGlowne = UtworzFormularze();
        oknoGlowne->show();
        Application::exec();
    } catch (...) {
        Application::showCurrentException();
    }
    // Reached after a normal exit and after a caught exception alike, so the forms are torn down
    // either way.
    ZniszczFormularze();
    return 0;
}
