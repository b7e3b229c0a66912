// The group tree, the quick search and the detail pane of the main window.
#include "mainwindow/TFormSlownikDrzew.h"

void TFormSlownikDrzew::WypelnijWyborGrupowania() {}

void TFormSlownikDrzew::BitBtnWyszukajOsobyClick() {}

void TFormSlownikDrzew::Pokaszczegy1Click() {}

void TFormSlownikDrzew::Obiektykultu1Click(int) {}

void TFormSlownikDrzew::Pomoc2Click() {}

// The list's selection: the selected record's number, -1 when no row is selected.
void TFormSlownikDrzew::ListViewOsobySelectItem(int numer)
{
    NumerWybranego = numer;
}

void TFormSlownikDrzew::WyczyscFiltrOsob() {}
