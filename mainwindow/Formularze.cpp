#include "mainwindow/Formularze.h"

#include "core/Zmienneglobalne.h"
#include "itemeditor/KsiazkaFormularz.h"
#include "itemeditor/ListaFolderow.h"
#include "itemeditor/PlikiDodatkowe.h"
#include "itemeditor/PowiekszeniePlikuGraficznego.h"
#include "itemeditor/SlownikKategorii.h"
#include "itemeditor/WyborOpisow.h"
#include "mainwindow/ListDialogs.h"
#include "mainwindow/TFormDostosujKolumny.h"
#include "mainwindow/TFormEdycjaNarzedzia.h"
#include "mainwindow/TFormKonfiguratorNarzedzi.h"
#include "mainwindow/TFormPytanie.h"
#include "mainwindow/TFormSlownikDrzew.h"
#include "mainwindow/TFormSortujOsoby.h"
#include "mainwindow/TFormSzukajOsoby.h"
#include "mainwindow/TFormUstawieniaProgramu.h"
#include "mainwindow/TFormZestawyParametrow.h"
#include "mainwindow/TOProgramie.h"
#include "mainwindow/TSelectFunkcja.h"
#include "platform/Prompts.h"
#include "platform/TWaitCursor.h"
#include "reports/TFormEdycjaZestawu.h"
#include "reports/TFormFormularzEdycjaPolaRaportu.h"
#include "reports/TFormImportCSV.h"
#include "reports/TFormRaportListaObiektow.h"
#include "reports/TFormRaportOsobySzczegoly.h"
#include "reports/RaportyWspolne.h"
#include "reports/TFormRaportStatystyka.h"
#include "reports/TFormTekst.h"
#include "reports/TfrmPreview.h"
#include "reports/document/TFormCreateWydruk.h"
#include "storage/DMModule.h"
#include "storage/HasloInputUnit.h"
#include "storage/UZmianaHasla.h"
#include "storage/WczytywanieDanych.h"

#include <QCoreApplication>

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
    // While the threads read, write, sort or filter a large catalogue the windows keep painting; the user's
    // input waits, and so do timers (the search box's delayed search would start a pass inside the pass).
    DM->Czekanie = [] {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::X11ExcludeTimers);
    };
    Ksiegozbior.Kolekcja->Czekanie = DM->Czekanie;
}

// The list's new, copy and edit commands open the item editor on their record; its picture window reads
// the picture on another thread while the windows keep painting.
void polaczEdytor()
{
    ListDialogs::biezace().EdytorPozycji = [](TObiektQZ *obiekt, bool nowy) {
        FormDKsiazka->WczytajObiekt(obiekt, nowy);
        return Prompts::current().exec(*FormDKsiazka) == QDialog::Accepted;
    };
    FormPwiekszenie->Czekanie = DM->Czekanie;
}

// The list's CSV import command opens the import dialog.
void polaczImportCSV()
{
    ListDialogs::biezace().ImportCSV = [] {
        FormImportCSV->PrzygotujImport(0, QString());
        Prompts::current().exec(*FormImportCSV);
    };
}

// The sort dialog is loaded from the catalogue's keys and shown modally; its "Zastosuj" hands the keys
// to the list.
void polaczSortowanie()
{
    ListDialogs::biezace().Sortowanie = [] {
        FormSortujOsoby->WczytajKlucze(Ksiegozbior.Kolekcja->Sortowanie);
        Prompts::current().exec(*FormSortujOsoby);
    };
    FormSortujOsoby->PrzejmijSortowanie = [] { FormSlownikDrzew->PrzejmijSortowanie(); };
}

// "Aktualizacja łączy do zdjęć i dokumentów ...": true when a link was re-pointed.
void polaczNapraweLaczy()
{
    ListDialogs::biezace().NaprawaLaczy = [] {
        FormListaFolderowNaZdjecia->Zmieniono = false;
        Prompts::current().exec(*FormListaFolderowNaZdjecia);
        return FormListaFolderowNaZdjecia->Zmieniono;
    };
}

// "Szukaj książki..." shows the filter dialog beside the main window; its "Zastosuj" hands the filter over.
void polaczFiltr()
{
    ListDialogs::biezace().SzukajKsiazki = [] {
        FormSzukajOsoby->show();
        FormSzukajOsoby->raise();
        FormSzukajOsoby->activateWindow();
    };
    FormSzukajOsoby->PrzejmijFiltr = [] { FormSlownikDrzew->PrzejmijFiltr(FormSzukajOsoby->Filtr); };
}

// "Konfiguruj narzędzia ..." shows the tools configurator; the main window then rebuilds its menu.
void polaczNarzedzia()
{
    ListDialogs::biezace().KonfiguratorNarzedzi = [] { Prompts::current().exec(*FormKonfiguratorNarzedzi); };
}

// The settings command shows the settings dialog loaded from the current settings.
void polaczUstawienia()
{
    ListDialogs::biezace().UstawieniaProgramu = [] {
        FormUstawieniaProgramu->WczytajUstawienia();
        Prompts::current().exec(*FormUstawieniaProgramu);
    };
}

// The column layout dialog gives the main list its columns; the dictionaries feed the item editor.
void polaczKolumnyISlowniki()
{
    ListDialogs::biezace().DostosujKolumny = [](ListaKolumn &kolumny) {
        FormDostosujKolumny->WczytajSchematy(QString());
        if (Prompts::current().exec(*FormDostosujKolumny) != QDialog::Accepted)
            return false;
        QString blad;
        if (FormDostosujKolumny->Kolumny(kolumny, blad))
            return true;
        Prompts::current().message(blad);
        return false;
    };
    UstawZrodloKategorii([] { return FormZestawyParametrow->PobierzSlownik(1); });
}

// The report commands prepare their dialog and show it.
void polaczRaporty()
{
    ListDialogs::biezace().RaportSzczegolowy = [](int numerZaznaczonego) {
        FormRaportOsobySzczegoly->NumerZaznaczonego = numerZaznaczonego;
        FormRaportOsobySzczegoly->PrzygotujRaport(1, QString());
        Prompts::current().exec(*FormRaportOsobySzczegoly);
    };
    ListDialogs::biezace().RaportLista = [] {
        FormRaportListaObiektow->PrzygotujRaport(0, QString());
        Prompts::current().exec(*FormRaportListaObiektow);
    };
    ListDialogs::biezace().Statystyka = [] {
        FormRaportStatystyka->PrzygotujRaport();
        Prompts::current().exec(*FormRaportStatystyka);
    };
}

// PokazPodglad hands the built report to the preview and shows it modally.
void polaczPodglad()
{
    RaportyWspolne::PolaczDrukarke(*FormCreateWydruk);
    // Reports are built and laid out on other threads while the windows keep painting.
    FormCreateWydruk->Czekanie = DM->Czekanie;
    FormCreateWydruk->Podglad = [](const RaportDoPodgladu &raport) {
        frmPreview->WczytajRaport(raport);
        NormalCursor kursor;   // the hourglass of the report command is not shown over the preview
        Prompts::current().exec(*frmPreview);
    };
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
    OProgramie = new TOProgramie;
    FormWczytywanieDanych = new TFormWczytywanieDanych;
    FormSzukajOsoby = new TFormSzukajOsoby;
    FormSortujOsoby = new TFormSortujOsoby;
    FormKonfiguratorNarzedzi = new TFormKonfiguratorNarzedzi;
    SelectFunkcja = new TSelectFunkcja;
    PasswordDlg = new TPasswordDlg;
    InputHaslo = new TInputHaslo;
    FormPytanie = new TFormPytanie;
    FormDKsiazka = new TFormDKsiazka;
    FormSelectOpis = new TFormSelectOpis;
    FormImportCSV = new TFormImportCSV;
    FormEdycjaPliku = new TFormEdycjaPliku;
    FormPwiekszenie = new TFormPwiekszenie;
    FormListaFolderowNaZdjecia = new TFormListaFolderowNaZdjecia;
    FormCreateWydruk = new TFormCreateWydruk;
    frmPreview = new TfrmPreview;
    FormUstawieniaProgramu = new TFormUstawieniaProgramu;
    FormZestawyParametrow = new TFormZestawyParametrow;
    FormDostosujKolumny = new TFormDostosujKolumny;
    FormEdycjaZestawu = new TFormEdycjaZestawu;
    FormFormularzEdycjaPolaRaportu = new TFormFormularzEdycjaPolaRaportu;
    FormTekst = new TFormTekst;
    FormEdycjaNarzedzia = new TFormEdycjaNarzedzia;
    FormRaportOsobySzczegoly = new TFormRaportOsobySzczegoly;
    FormRaportListaObiektow = new TFormRaportListaObiektow;
    FormRaportStatystyka = new TFormRaportStatystyka;
    polaczModulDanych();
    polaczEdytor();
    polaczNapraweLaczy();
    polaczImportCSV();
    polaczSortowanie();
    polaczFiltr();
    polaczUstawienia();
    polaczKolumnyISlowniki();
    polaczNarzedzia();
    polaczRaporty();
    polaczPodglad();
    return FormSlownikDrzew;
}

void ZniszczFormularze()
{
    ListDialogs::biezace().EdytorPozycji = nullptr;
    ListDialogs::biezace().ImportCSV = nullptr;
    ListDialogs::biezace().UstawieniaProgramu = nullptr;
    ListDialogs::biezace().KonfiguratorNarzedzi = nullptr;
    zniszcz(FormEdycjaNarzedzia);
    zniszcz(FormUstawieniaProgramu);
    if (FormCreateWydruk) {
        FormCreateWydruk->Podglad = nullptr;
        FormCreateWydruk->PapierDrukarki = nullptr;
        FormCreateWydruk->ObrocDrukarke = nullptr;
        FormCreateWydruk->Czekanie = nullptr;
    }
    zniszcz(frmPreview);
    zniszcz(FormCreateWydruk);
    zniszcz(FormImportCSV);
    ListDialogs::biezace().NaprawaLaczy = nullptr;
    zniszcz(FormListaFolderowNaZdjecia);
    zniszcz(FormPwiekszenie);
    zniszcz(FormEdycjaPliku);
    ListDialogs::biezace().DostosujKolumny = nullptr;
    UstawZrodloKategorii(nullptr);
    ListDialogs::biezace().RaportSzczegolowy = nullptr;
    ListDialogs::biezace().RaportLista = nullptr;
    ListDialogs::biezace().Statystyka = nullptr;
    zniszcz(FormRaportStatystyka);
    zniszcz(FormRaportListaObiektow);
    zniszcz(FormRaportOsobySzczegoly);
    zniszcz(FormTekst);
    zniszcz(FormFormularzEdycjaPolaRaportu);
    zniszcz(FormEdycjaZestawu);
    zniszcz(FormDostosujKolumny);
    zniszcz(FormZestawyParametrow);
    zniszcz(FormSelectOpis);
    zniszcz(FormDKsiazka);
    zniszcz(FormPytanie);
    zniszcz(InputHaslo);
    zniszcz(PasswordDlg);
    zniszcz(SelectFunkcja);
    ListDialogs::biezace().Sortowanie = nullptr;
    zniszcz(FormSortujOsoby);
    ListDialogs::biezace().SzukajKsiazki = nullptr;
    zniszcz(FormSzukajOsoby);
    zniszcz(FormWczytywanieDanych);
    zniszcz(FormKonfiguratorNarzedzi);
    zniszcz(OProgramie);
    zniszcz(FormSlownikDrzew);
    zniszcz(DM);
}
