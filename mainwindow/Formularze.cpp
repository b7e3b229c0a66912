#include "mainwindow/Formularze.h"

#include "storage/DMModule.h"
#include "storage/HasloInputUnit.h"
#include "storage/UZmianaHasla.h"
#include "storage/WczytywanieDanych.h"

#include <QCoreApplication>
#include <QMainWindow>

namespace {
QMainWindow *oknoGlowne = nullptr;

// The data module reaches the user through the password prompt and the loading window.
void polaczModulDanych()
{
    DM->ZapytajOHaslo = [](QString &haslo) { return InputHaslo->PobierzHaslo(haslo); };
    DM->Postep.Pokaz = [] {
        FormWczytywanieDanych->show();
        FormWczytywanieDanych->Wyzeruj();
    };
    DM->Postep.UstawPostep = [](int pasek, int wartosc, int razem) {
        FormWczytywanieDanych->UstawPostep(pasek, wartosc, razem);
    };
    DM->Postep.Zamknij = [] { FormWczytywanieDanych->close(); };
}
}

QWidget *UtworzFormularze()
{
    DM = new TDM;
    oknoGlowne = new QMainWindow;
    oknoGlowne->setWindowTitle(QCoreApplication::applicationName());
    oknoGlowne->resize(1024, 700);
    FormWczytywanieDanych = new TFormWczytywanieDanych;
    PasswordDlg = new TPasswordDlg;
    InputHaslo = new TInputHaslo;
    polaczModulDanych();
    return oknoGlowne;
}

void ZniszczFormularze()
{
    delete InputHaslo;
    InputHaslo = nullptr;
    delete PasswordDlg;
    PasswordDlg = nullptr;
    delete FormWczytywanieDanych;
    FormWczytywanieDanych = nullptr;
    delete oknoGlowne;
    oknoGlowne = nullptr;
    delete DM;
    DM = nullptr;
}
