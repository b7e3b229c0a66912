// The catalogue list of the main window and the commands that work on its records.
#include "mainwindow/TFormSlownikDrzew.h"

#include <QTreeView>

void TFormSlownikDrzew::WypelnijListe(int, bool) {}

void TFormSlownikDrzew::WczytajKolumny(const QString &) {}

void TFormSlownikDrzew::ZapiszKolumny(QTreeView *, const QString &) {}

void TFormSlownikDrzew::OdswiezListe() {}

void TFormSlownikDrzew::SprawdzMenu() {}

void TFormSlownikDrzew::BitBtnNowaOsobaClick() {}

void TFormSlownikDrzew::Wstawjakonowy1Click() {}

void TFormSlownikDrzew::BitBtnEdytujDaneOsobyClick() {}

void TFormSlownikDrzew::BitBtnUsunOsobeClick() {}

void TFormSlownikDrzew::SortujOsoby() {}

void TFormSlownikDrzew::Dostosujkolumny1Click() {}

void TFormSlownikDrzew::Raportszczegowy2Click() {}

void TFormSlownikDrzew::Wydruklistyobiektw1Click() {}

void TFormSlownikDrzew::Statystyka1Click() {}

void TFormSlownikDrzew::ImportzplikuCSV1Click() {}

void TFormSlownikDrzew::Opcjeprogramu1Click() {}

void TFormSlownikDrzew::Konfiguruj1Click() {}

void TFormSlownikDrzew::Aktualizujczadozdjidokumentw1Click() {}
