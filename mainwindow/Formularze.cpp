#include "mainwindow/Formularze.h"

#include <QCoreApplication>
#include <QMainWindow>

namespace {
QMainWindow *oknoGlowne = nullptr;
}

QWidget *UtworzFormularze()
{
    oknoGlowne = new QMainWindow;
    oknoGlowne->setWindowTitle(QCoreApplication::applicationName());
    oknoGlowne->resize(1024, 700);
    return oknoGlowne;
}

void ZniszczFormularze()
{
    delete oknoGlowne;
    oknoGlowne = nullptr;
}
