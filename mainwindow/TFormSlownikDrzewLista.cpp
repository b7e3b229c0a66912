// The catalogue list of the main window and the commands that work on its records.
#include "mainwindow/TFormSlownikDrzew.h"

#include "core/SortowaniePoKolumnie.h"
#include "core/Zmienneglobalne.h"
#include "mainwindow/CatalogueList.h"
#include "mainwindow/CatalogueListView.h"
#include "mainwindow/ListDialogs.h"
#include "mainwindow/ShortcutFilter.h"
#include "mainwindow/TFormPytanie.h"
#include "mainwindow/TFormSortujOsoby.h"
#include "platform/LabelledCombo.h"
#include "platform/Clock.h"
#include "platform/TWaitCursor.h"

#include <QAction>
#include <QApplication>
#include <QMenu>

namespace {

// Dereferences the global book collection's Kolekcja pointer. Every command below relies on it
// being set before the window is used.
TObiektyQZ &katalog()
{
    return *Ksiegozbior.Kolekcja;
}

// The current set of dialog callbacks. Each one is a std::function that may be empty, so every
// caller checks it before calling or goes through uruchom.
ListDialogs &dialogi()
{
    return ListDialogs::biezace();
}

// The item editor on a record; a cancelled (or not yet connected) editor gives false.
bool pokazEdytor(TObiektQZ *obiekt, bool nowy)
{
    return dialogi().EdytorPozycji ? dialogi().EdytorPozycji(obiekt, nowy) : false;
}

// Runs a dialog only when one is connected. An empty callback does nothing, so the refresh calls
// that follow still run.
void uruchom(const std::function<void()> &dialog)
{
    if (dialog)
        dialog();
}

}

// ---- the list ----

void TFormSlownikDrzew::UtworzMenuListy()
{
    using T = TFormSlownikDrzew;
    // Adds a titled action, gives it an object name, connects its triggered signal to a member
    // slot of this window, and returns it so the matching field can keep it.
    auto dodaj = [this](QMenu *menu, const char *nazwa, const QString &tytul, void (T::*polecenie)()) {
        QAction *akcja = menu->addAction(tytul);
        akcja->setObjectName(QLatin1String(nazwa));
        connect(akcja, &QAction::triggered, this, polecenie);
        return akcja;
    };
    // The pop-up menu must already exist when this runs. Its commands call the same slots as the
    // menu bar's commands.
    QMenu *menu = PopupMenuDostosuj;
    Dodaj2 = dodaj(menu, "Dodaj2", QStringLiteral("Dodaj ..."), &T::BitBtnNowaOsobaClick);
    Edytuj2 = dodaj(menu, "Edytuj2", QStringLiteral("Edytuj ..."), &T::BitBtnEdytujDaneOsobyClick);
    Wstawjakonowy2 = dodaj(menu, "Wstawjakonowy2", QStringLiteral("Wstaw jako nowy ..."), &T::Wstawjakonowy1Click);
    Usun2 = dodaj(menu, "Usun2", QStringLiteral("Usuń"), &T::BitBtnUsunOsobeClick);
    menu->addSeparator();
    Wyszukaj2 = dodaj(menu, "Wyszukaj2", QStringLiteral("Wyszukaj ..."), &T::BitBtnWyszukajOsobyClick);
    Sortuj2 = dodaj(menu, "Sortuj2", QStringLiteral("Sortuj ..."), &T::SortujOsoby);
    Odswiezliste2 = dodaj(menu, "Odswiezliste2", QStringLiteral("Odśwież listę"), &T::OdswiezListe);
    menu->addSeparator();
    Dostosujkolumny2 = dodaj(menu, "Dostosujkolumny2", QStringLiteral("Dostosuj kolumny ..."),
                             &T::Dostosujkolumny1Click);
    // The report submenu holds three commands, bound to the same slots as the three commands of
    // the "Wydruk" menu.
    Raportyizestawienia2 = menu->addMenu(QStringLiteral("Raporty i zestawienia"));
    Raportyizestawienia2->setObjectName(QStringLiteral("Raportyizestawienia2"));
    Raportszczegowy3 = dodaj(Raportyizestawienia2, "Raportszczegowy3", QStringLiteral("Raport szczegółowy ..."),
                             &T::Raportszczegowy2Click);
    Wydruklistyobiektw2 = dodaj(Raportyizestawienia2, "Wydruklistyobiektw2", QStringLiteral("Lista obiektów ..."),
                                &T::Wydruklistyobiektw1Click);
    Statystyka2 = dodaj(Raportyizestawienia2, "Statystyka2", QStringLiteral("Statystyka ..."), &T::Statystyka1Click);
}

void TFormSlownikDrzew::PolaczListe()
{
    // Each time the pop-up opens, SprawdzMenu re-enables the edit, copy and delete commands from
    // the current selection.
    connect(PopupMenuDostosuj, &QMenu::aboutToShow, this, &TFormSlownikDrzew::SprawdzMenu);
    connect(PanelListy, &CatalogueList::zaznaczenieZmienione, this, &TFormSlownikDrzew::ListViewOsobySelectItem);
    connect(PanelListy, &CatalogueList::naglowekKlikniety, this, &TFormSlownikDrzew::ListViewOsobyColumnClick);
    // A row's edit request goes to the same slot as the "Edytuj" commands.
    connect(PanelListy, &CatalogueList::edycjaZadana, this, &TFormSlownikDrzew::BitBtnEdytujDaneOsobyClick);
    connect(PanelListy, &CatalogueList::odswiezenieZadane, this, &TFormSlownikDrzew::OdswiezListe);

    // The filter's keys call the same slots as the menu commands, so both paths behave alike.
    ShortcutFilter::Akcje akcje;
    akcje.NowyRekord = [this] { BitBtnNowaOsobaClick(); };
    akcje.WyczyscFiltr = [this] { WyczyscFiltrOsob(); };
    akcje.Odswiez = [this] { OdswiezListe(); };
    akcje.Usun = [this] { BitBtnUsunOsobeClick(); };
    Skroty = new ShortcutFilter(this, ListViewOsoby, std::move(akcje), this);
    Skroty->UstawPoleSzukania(EditSearchOsoby);
    // Installed on the application, so the filter sees the events of every object, not only this
    // window's. It acts on the list view and the search box it was given.
    qApp->installEventFilter(Skroty);
}

void TFormSlownikDrzew::WypelnijListe(int numer, bool wstrzymajOdswiezanie)
{
    // The panel's copy of the clear button is refreshed before every fill, so a button set after
    // construction is still used.
    PanelListy->SpeedButton2 = SpeedButton2;
    PanelListy->WypelnijListe(numer, wstrzymajOdswiezanie);
}

void TFormSlownikDrzew::WypelnijListeOdPoczatku(int numer)
{
    // The list restarts at its first page; numer -1 then selects the first row.
    PoczatekStrony = 0;
    WypelnijListe(numer, true);
}

void TFormSlownikDrzew::OdswiezListe()
{
    // Refills the current page and keeps NumerWybranego selected.
    WypelnijListe(NumerWybranego, true);
}

void TFormSlownikDrzew::ZaznaczSasiedniWiersz(int kierunek)
{
    PanelListy->ZaznaczSasiedniWiersz(kierunek);
}

void TFormSlownikDrzew::SpeedButton9Click()
{
    PanelListy->SpeedButton9Click();
}

void TFormSlownikDrzew::SpeedButton6Click()
{
    PanelListy->SpeedButton6Click();
}

void TFormSlownikDrzew::WczytajKolumny(const QString &kolekcja)
{
    // The layout file is FolderKolumn joined directly to the collection name plus ".txt". For
    // example "cols/" and "Ksiazki" give "cols/Ksiazki.txt". FolderKolumn must therefore end with
    // a separator.
    PanelListy->WczytajKolumny(FolderKolumn + kolekcja + QStringLiteral(".txt"));
}

void TFormSlownikDrzew::ZapiszKolumny(CatalogueListView *lista, const QString &kolekcja)
{
    // A layout that cannot be written is lost without a message, as the settings are.
    CatalogueList::ZapiszKolumny(*lista, FolderKolumn + kolekcja + QStringLiteral(".txt"));
}

// ---- sorting ----

void TFormSlownikDrzew::ListViewOsobyColumnClick(int kod)
{
    // -1 means the click did not name a sortable column, and nothing changes.
    if (kod == -1)
        return;
    // The selection is read before sorting, so the same record stays selected after the rows are
    // reordered.
    const int numer = PanelListy->NumerZaznaczonego();
    TWaitCursor kursor(katalog().CzyDuzy());
    UstawSortowaniePoKolumnie(katalog().Sortowanie, kod);
    katalog().Sortuj();
    // Record positions change with the new order, so the view goes back to the first page before
    // reselecting.
    PoczatekStrony = 0;
    WypelnijListe(numer, true);
}

void TFormSlownikDrzew::SortujOsoby()
{
    uruchom(dialogi().Sortowanie);
}

void TFormSlownikDrzew::PrzejmijSortowanie()
{
    // Without a sort dialog, the catalogue is sorted again by its existing keys.
    if (FormSortujOsoby)
        FormSortujOsoby->ZapiszKlucze(katalog().Sortowanie);
    TWaitCursor kursor(katalog().CzyDuzy());
    katalog().Sortuj();
    WypelnijListeOdPoczatku(-1);
}

// ---- commands on records ----

void TFormSlownikDrzew::SprawdzMenu()
{
    // The six record commands, in both the menu bar and the pop-up, are enabled only while a row
    // is selected.
    const bool zaznaczony = PanelListy->CzyZaznaczony();
    for (QAction *polecenie : {Edytuj1, Edytuj2, Wstawjakonowy1, Wstawjakonowy2, Usun1, Usun2})
        polecenie->setEnabled(zaznaczony);
}

void TFormSlownikDrzew::BitBtnNowaOsobaClick()
{
    TObiektyQZ &kolekcja = katalog();
    // The unique_ptr owns the new record until it is added. A cancelled editor leaves it to be
    // destroyed when the method returns.
    auto obiekt = std::make_unique<TObiektQZ>(&kolekcja);
    obiekt->PrzygotujNowy();
    // Field 33 gets today's date, formatted as day-month-year with two-digit day and month.
    obiekt->UstawWartosc(33, Clock::today().toString(QStringLiteral("dd-MM-yyyy")));
    // The number is used up even when the new record is discarded.
    obiekt->Numer = kolekcja.NadajNumer();
    if (pokazEdytor(obiekt.get(), true)) {
        // The number is read before the move, because obiekt is empty afterwards.
        const int numer = obiekt->Numer;
        kolekcja.DodajObiekt(std::move(obiekt));
        kolekcja.UstawZmiane(true);
        UstawTytulOkna();
        WypelnijListe(numer, true);
    }
    // Focus returns to the list whether or not the record was added.
    ListViewOsoby->setFocus();
}

void TFormSlownikDrzew::BitBtnEdytujDaneOsobyClick()
{
    const int numer = PanelListy->NumerZaznaczonego();
    if (numer == -1)
        return;
    TObiektQZ *obiekt = katalog().ZnajdzObiekt(numer);
    if (!obiekt)
        return;
    // The editor's result is ignored. The list and the title are refreshed either way.
    pokazEdytor(obiekt, false);
    OdswiezListe();
    UstawTytulOkna();
}

void TFormSlownikDrzew::Wstawjakonowy1Click()
{
    const int numer = PanelListy->NumerZaznaczonego();
    // The command does nothing without a selection or while another window is active.
    if (numer == -1 || !isActiveWindow())
        return;
    if (!FormPytanie->Zapytaj(QStringLiteral("Czy chcesz wstawić kopię wybranego obiektu?")))
        return;
    TObiektyQZ &kolekcja = katalog();
    const TObiektQZ *obiekt = kolekcja.ZnajdzObiekt(numer);
    if (!obiekt)
        return;
    // The copy is in the catalogue before the editor opens and stays there when it is cancelled.
    TObiektQZ *kopia = kolekcja.DodajObiekt(obiekt->Klonuj());
    const int numerKopii = kopia->Numer;
    kolekcja.UstawZmiane(true);
    UstawTytulOkna();
    // The editor's result is ignored; the copy is then selected by its own number.
    pokazEdytor(kopia, false);
    WypelnijListe(numerKopii, true);
}

void TFormSlownikDrzew::BitBtnUsunOsobeClick()
{
    const int numer = PanelListy->NumerZaznaczonego();
    if (numer == -1 || !isActiveWindow())
        return;
    TObiektyQZ &kolekcja = katalog();
    // A row whose record is gone deletes nothing and asks nothing.
    if (!kolekcja.ZnajdzObiekt(numer))
        return;
    if (!FormPytanie->Zapytaj(QStringLiteral("Czy chcesz usunąć wybraną pozycję?")))
        return;
    // The record is looked up again after the modal question. If it is gone by then, nothing is
    // deleted.
    TObiektQZ *obiekt = kolekcja.ZnajdzObiekt(numer);
    if (!obiekt)
        return;
    // The visible record before this one is found while the pointer is still valid. The list then
    // selects it.
    const int poprzedni = kolekcja.ZnajdzWidocznyPrzed(obiekt);
    kolekcja.UsunObiekt(obiekt);
    kolekcja.UstawZmiane(true);
    UstawTytulOkna();
    WypelnijListe(poprzedni, true);
}

// ---- dialogs ----

void TFormSlownikDrzew::Dostosujkolumny1Click()
{
    // The selection is kept before the dialog, so the same record is reselected after the columns
    // change.
    const int numer = NumerWybranego;
    ListaKolumn kolumny;
    // An unconnected or cancelled dialog changes nothing, and no layout is saved.
    if (!dialogi().DostosujKolumny || !dialogi().DostosujKolumny(kolumny))
        return;
    PanelListy->UstawKolumny(kolumny);
    WypelnijListe(numer, true);
    // The new layout is saved under the current collection's name, so WczytajKolumny finds it
    // later.
    ZapiszKolumny(ListViewOsoby, katalog().NazwaKolekcji);
}

void TFormSlownikDrzew::Opcjeprogramu1Click()
{
    uruchom(dialogi().UstawieniaProgramu);
    // The page size is reapplied from RozmiarGrupy whatever the settings dialog did.
    PanelListy->ZmienRozmiarStrony(RozmiarGrupy);
}

void TFormSlownikDrzew::Raportszczegowy2Click()
{
    if (dialogi().RaportSzczegolowy)
        dialogi().RaportSzczegolowy(NumerWybranego);
}

void TFormSlownikDrzew::Wydruklistyobiektw1Click()
{
    uruchom(dialogi().RaportLista);
}

void TFormSlownikDrzew::Statystyka1Click()
{
    uruchom(dialogi().Statystyka);
}

void TFormSlownikDrzew::ImportzplikuCSV1Click()
{
    uruchom(dialogi().ImportCSV);
    // The list and title are refreshed after every import attempt, whether or not it added
    // records.
    OdswiezListe();
    UstawTytulOkna();
}

void TFormSlownikDrzew::Aktualizujczadozdjidokumentw1Click()
{
    // Only a connected repair that reports success marks the catalogue as changed.
    if (dialogi().NaprawaLaczy && dialogi().NaprawaLaczy()) {
        katalog().UstawZmiane(true);
        UstawTytulOkna();
    }
}

void TFormSlownikDrzew::Konfiguruj1Click()
{
    uruchom(dialogi().KonfiguratorNarzedzi);
    // The "Twoje narzędzia" menu is rebuilt after the configurator closes, whatever it returned.
    UtworzMenuNarzedzi();
}
