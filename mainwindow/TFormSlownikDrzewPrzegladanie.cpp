// The group tree, the quick search, the quick filters and the filter dialog's take-over.
#include "mainwindow/TFormSlownikDrzew.h"

#include "core/SzukanieOsob.h"
#include "core/Zmienneglobalne.h"
#include "mainwindow/CatalogueList.h"
#include "mainwindow/DetailPane.h"
#include "mainwindow/GroupTree.h"
#include "mainwindow/SearchPanel.h"
#include "mainwindow/ShortcutFilter.h"
#include "platform/TWaitCursor.h"

#include <QComboBox>
#include <QPushButton>
#include <QSplitter>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

TObiektyQZ &katalog()
{
    // Ksiegozbior.Kolekcja is read anew on every call, so the helper always reaches the collection
    // in use, which must not be null.
    return *Ksiegozbior.Kolekcja;
}

}

// Builds the browsing tab, with the group tree on the left and, on the right, the search panel
// above a splitter of the list and the detail pane. The panels' child widgets are copied into the
// window's own members so that the rest of its code reaches them by those names. PanelListy must
// already exist, since it goes into the splitter; the outer splitter is returned for the caller to
// place.
QWidget *TFormSlownikDrzew::UtworzPrzegladanie()
{
    PanelGrupy = new GroupTree(&katalog(), TabSheetOsoby);
    PanelGrupy->setObjectName(QStringLiteral("PanelGrupy"));
    AdvComboBoxFiltrGrupa = PanelGrupy->AdvComboBoxFiltrGrupa;
    TreeViewListaWartosci = PanelGrupy->TreeViewListaWartosci;

    PanelFiltr = new SearchPanel(&katalog(), TabSheetOsoby);
    ComboBoxTytul = PanelFiltr->ComboBoxTytul;
    ComboBoxAutor = PanelFiltr->ComboBoxAutor;
    ComboBoxSzukajOsoba = PanelFiltr->ComboBoxSzukajOsoba;
    EditSearchOsoby = PanelFiltr->EditSearchOsoby;
    Label3 = PanelFiltr->Label3;
    Label4 = PanelFiltr->Label4;
    SpeedButton2 = PanelFiltr->SpeedButton2;
    AdvToolButton1 = PanelFiltr->AdvToolButton1;
    PopupMenuWidoki = PanelFiltr->PopupMenuWidoki;

    PanelSzczegoly = new DetailPane(TabSheetOsoby);
    CppWebBrowser1 = PanelSzczegoly->CppWebBrowser1;

    auto *listaISzczegoly = new QSplitter(Qt::Vertical, TabSheetOsoby);
    listaISzczegoly->setObjectName(QStringLiteral("SplitterSzczegolow"));
    listaISzczegoly->setChildrenCollapsible(false);
    listaISzczegoly->addWidget(PanelListy);
    listaISzczegoly->addWidget(PanelSzczegoly);
    // Extra height is shared 3 to 2: of 500 spare pixels the list gets 300 and the details 200.
    listaISzczegoly->setStretchFactor(0, 3);
    listaISzczegoly->setStretchFactor(1, 2);
    // Handle 1 is the bar between the list and the details; Pokaszczegy1Click hides it along with
    // the pane.
    AdvSplitter2 = listaISzczegoly->handle(1);
    AdvSplitter2->setObjectName(QStringLiteral("AdvSplitter2"));

    auto *prawa = new QWidget(TabSheetOsoby);
    auto *uklad = new QVBoxLayout(prawa);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    uklad->addWidget(PanelFiltr);
    // Stretch 1 gives all spare height to the list and details, so the search panel keeps its own
    // height.
    uklad->addWidget(listaISzczegoly, 1);

    auto *drzewoIPrawa = new QSplitter(Qt::Horizontal, TabSheetOsoby);
    drzewoIPrawa->setObjectName(QStringLiteral("SplitterDrzewa"));
    drzewoIPrawa->setChildrenCollapsible(false);
    drzewoIPrawa->addWidget(PanelGrupy);
    drzewoIPrawa->addWidget(prawa);
    drzewoIPrawa->setStretchFactor(1, 1);
    // Only the right side grows with the window; 230 and 870 are starting widths that QSplitter
    // rescales to the real width.
    drzewoIPrawa->setSizes({230, 870});

    // A node chosen in the tree searches with a null pole, which is what makes WyszukajOsoby apply
    // the selected group.
    connect(PanelGrupy, &GroupTree::wezelWybrany, this, &TFormSlownikDrzew::TreeViewListaWartosciChange);
    connect(PanelFiltr, &SearchPanel::szukanieZadane, this, &TFormSlownikDrzew::WyszukajOsoby);
    connect(PanelFiltr, &SearchPanel::wyczyszczenieZadane, this, &TFormSlownikDrzew::WyczyscFiltrOsob);
    connect(PanelFiltr, &SearchPanel::szybkiFiltrWybrany, this, &TFormSlownikDrzew::WykonajSzybkiFiltr);
    return drzewoIPrawa;
}

// ---- grouping and the tree ----

void TFormSlownikDrzew::WypelnijGrupowania()
{
    PanelGrupy->WypelnijGrupowania();
}

void TFormSlownikDrzew::WypelnijDrzewo(int kod)
{
    PanelGrupy->WypelnijDrzewo(kod);
}

void TFormSlownikDrzew::TreeViewListaWartosciChange()
{
    WyszukajOsoby(nullptr);
}

// ---- searching ----

void TFormSlownikDrzew::WyszukajOsoby(QObject *pole)
{
    // A box's change starts from every book; the tree's selection applies only to a call from the tree.
    const SzukanieOsob::Grupa grupa = pole ? SzukanieOsob::Grupa{} : PanelGrupy->WybranaGrupa();
    // The wait cursor is shown only for a large catalogue.
    TWaitCursor kursor(katalog().CzyDuzy());
    SzukanieOsob::Szukaj(katalog(), grupa, PanelFiltr->Pola());
    // After each search the list is filled again from its first page.
    WypelnijListeOdPoczatku(-1);
}

void TFormSlownikDrzew::EditSearchOsobyDropDown(LabelledCombo *pole)
{
    PanelFiltr->WypelnijListe(pole);
}

void TFormSlownikDrzew::WyczyscFiltrOsob()
{
    // Index 8 is the choice that Obiektykultu1Click makes for the book vocabulary; clearing
    // returns to it whichever vocabulary is in use.
    ComboBoxSzukajOsoba->setCurrentIndex(8);
    PanelFiltr->WyczyscPola();
    TWaitCursor kursor(katalog().CzyDuzy());
    SzukanieOsob::PokazWszystko(katalog());
    WypelnijListeOdPoczatku(-1);
}

void TFormSlownikDrzew::WykonajSzybkiFiltr(int kod)
{
    TWaitCursor kursor(katalog().CzyDuzy());
    katalog().ZastosujSzybkiFiltr(kod);
    // A quick filter refreshes the list with OdswiezListe instead of filling it again from its
    // first page.
    OdswiezListe();
}

// ---- the filter dialog ----

void TFormSlownikDrzew::PrzejmijFiltr(const DGFiltr &filtr)
{
    // The dialog's filter is stored even when inactive; only an active one is applied, and an
    // inactive one leaves the list as it is.
    katalog().Filtr = filtr;
    if (!katalog().Filtr.Aktywny)
        return;
    TWaitCursor kursor(katalog().CzyDuzy());
    katalog().ZastosujFiltr();
    WypelnijListeOdPoczatku(-1);
}
