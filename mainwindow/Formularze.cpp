#include "mainwindow/Formularze.h"

#include "mainwindow/TFormPytanie.h"
#include "mainwindow/TFormSlownikDrzew.h"
#include "mainwindow/TSelectFunkcja.h"
#include "storage/DMModule.h"
#include "storage/HasloInputUnit.h"
#include "storage/UZmianaHasla.h"
#include "storage/WczytywanieDanych.h"

namespace {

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

template <typename T>
void zniszcz(T *&formularz)
{
    delete formularz;
    formularz = nullptr;
}

}

QWidget *UtworzFormularze()
{
    DM = new TDM;
    FormSlownikDrzew = new TFormSlownikDrzew;
    FormWczytywanieDanych = new TFormWczytywanieDanych;
    SelectFunkcja = new TSelectFunkcja;
    PasswordDlg = new TPasswordDlg;
    InputHaslo = new TInputHaslo;
    FormPytanie = new TFormPytanie;
    polaczModulDanych();
    return FormSlownikDrzew;
}

void ZniszczFormularze()
{
    zniszcz(FormPytanie);
    zniszcz(InputHaslo);
    zniszcz(PasswordDlg);
    zniszcz(SelectFunkcja);
    zniszcz(FormWczytywanieDanych);
    zniszcz(FormSlownikDrzew);
    zniszcz(DM);
}
