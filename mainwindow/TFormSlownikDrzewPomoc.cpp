// Help, the field-name vocabularies and the filter dialog's command.
#include "mainwindow/TFormSlownikDrzew.h"

#include "mainwindow/ListDialogs.h"

void TFormSlownikDrzew::BitBtnWyszukajOsobyClick()
{
    if (ListDialogs::biezace().SzukajKsiazki)
        ListDialogs::biezace().SzukajKsiazki();
}

void TFormSlownikDrzew::Obiektykultu1Click(int) {}

void TFormSlownikDrzew::Pomoc2Click() {}
