/*
 * Shows the catalogue one page at a time in a table view over ListPageModel, under a toolbar with
 * previous, next, a page description, refresh and a menu button. WypelnijListe is the central
 * refresh: the model fills a page, then the buttons, label and selection follow, and the selected
 * record is reported once. The column layout is loaded from a file with the catalogue's defaults,
 * hidden columns taking zero width. It is saved back from the header widths. Selection changes,
 * header clicks, Enter, double clicks and refresh go out as signals.
 */
#include "mainwindow/CatalogueList.h"

#include "core/UkladKolumn.h"
#include "mainwindow/CatalogueListView.h"
#include "mainwindow/ListPageModel.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QToolButton *przycisk(QWidget *rodzic, const char *nazwa, const QString &tekst, QStyle::StandardPixmap ikona)
{
    auto *p = new QToolButton(rodzic);
    p->setObjectName(QLatin1String(nazwa));
    p->setText(tekst);
    p->setIcon(rodzic->style()->standardIcon(ikona));
    p->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    p->setAutoRaise(true);
    return p;
}

}

CatalogueList::CatalogueList(TObiektyQZ *katalog, ListPaging *strona, QWidget *parent)
    : QWidget(parent), m_katalog(katalog)
{
    SpeedButton6 = przycisk(this, "SpeedButton6", QStringLiteral("Poprzednie"), QStyle::SP_ArrowBack);
    SpeedButton9 = przycisk(this, "SpeedButton9", QStringLiteral("Następne"), QStyle::SP_ArrowForward);
    // Right-to-left puts the arrow icon after the text.
    SpeedButton9->setLayoutDirection(Qt::RightToLeft);
    LabelOpis = new QLabel(this);
    LabelOpis->setObjectName(QStringLiteral("LabelOpis"));
    QFont gruba = LabelOpis->font();
    gruba.setBold(true);
    LabelOpis->setFont(gruba);
    SpeedButton18 = przycisk(this, "SpeedButton18", QStringLiteral("Odśwież listę (F5)"), QStyle::SP_BrowserReload);
    PopupMenuDostosuj = new QMenu(this);
    PopupMenuDostosuj->setObjectName(QStringLiteral("PopupMenuDostosuj"));
    AdvToolButton2 = przycisk(this, "AdvToolButton2", QStringLiteral("Obsługa księgozbioru"),
                              QStyle::SP_FileDialogDetailedView);
    AdvToolButton2->setMenu(PopupMenuDostosuj);
    // Clicking anywhere on the button opens the same menu as a right-click in the list.
    AdvToolButton2->setPopupMode(QToolButton::InstantPopup);

    ListViewOsoby = new CatalogueListView(this);
    ListViewOsoby->setObjectName(QStringLiteral("ListViewOsoby"));
    Model = new ListPageModel(katalog, strona, this);
    ListViewOsoby->setModel(Model);

    auto *pasek = new QHBoxLayout;
    pasek->setContentsMargins(4, 2, 4, 2);
    pasek->addWidget(SpeedButton6);
    pasek->addWidget(SpeedButton9);
    pasek->addSpacing(8);
    pasek->addWidget(LabelOpis);
    pasek->addStretch(1);
    pasek->addWidget(SpeedButton18);
    pasek->addWidget(AdvToolButton2);
    auto *uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    uklad->addLayout(pasek);
    uklad->addWidget(ListViewOsoby, 1);

    connect(SpeedButton6, &QToolButton::clicked, this, &CatalogueList::SpeedButton6Click);
    connect(SpeedButton9, &QToolButton::clicked, this, &CatalogueList::SpeedButton9Click);
    connect(SpeedButton18, &QToolButton::clicked, this, &CatalogueList::odswiezenieZadane);
    connect(ListViewOsoby, &CatalogueListView::enterPressed, this, &CatalogueList::edycjaZadana);
    connect(ListViewOsoby, &QAbstractItemView::doubleClicked, this, &CatalogueList::edycjaZadana);
    connect(ListViewOsoby, &QWidget::customContextMenuRequested, this, [this](const QPoint &miejsce) {
        // The point comes in viewport coordinates, so it is mapped from the viewport.
        PopupMenuDostosuj->popup(ListViewOsoby->viewport()->mapToGlobal(miejsce));
    });
    connect(ListViewOsoby->horizontalHeader(), &QHeaderView::sectionClicked, this, &CatalogueList::klikNaglowka);
    connect(ListViewOsoby->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CatalogueList::zmianaZaznaczenia);

    // The list is filled once at construction, with repaints held off.
    WypelnijListe(-1, true);
}

int CatalogueList::PoczatekStrony() const
{
    return Model->Stronicowanie().PoczatekStrony;
}

int CatalogueList::RozmiarStrony() const
{
    return Model->Stronicowanie().RozmiarStrony;
}

void CatalogueList::UstawRozmiarStrony(int rozmiar)
{
    Model->Stronicowanie().UstawRozmiarStrony(rozmiar);
}

void CatalogueList::WypelnijListe(int numer, bool nawias)
{
    // Remembered so that losing the selection through the refill is reported too.
    const bool bylZaznaczony = CzyZaznaczony();
    // While set, selection changes caused by the refill are not reported one by one; a single
    // signal follows at the end.
    m_wypelnianie = true;
    // Repaints are held off while the model refills, so the view is not redrawn for each change.
    if (nawias)
        ListViewOsoby->setUpdatesEnabled(false);
    Model->Wypelnij(numer);
    const ListPaging &strona = Model->Stronicowanie();

    // SpeedButton2 is only styled when it has been set; it turns bold and red while
    // strona.CzyUkryte() holds.
    if (SpeedButton2) {
        QFont czcionka = SpeedButton2->font();
        czcionka.setBold(strona.CzyUkryte());
        SpeedButton2->setFont(czcionka);
        QPalette paleta = SpeedButton2->palette();
        paleta.setColor(QPalette::ButtonText, strona.CzyUkryte() ? QColor(Qt::red) : QColor(Qt::black));
        SpeedButton2->setPalette(paleta);
    }

    poszerzLiczbyPorzadkowe();
    if (nawias)
        ListViewOsoby->setUpdatesEnabled(true);
    SpeedButton6->setEnabled(strona.CzyPoprzednie());
    SpeedButton9->setEnabled(strona.CzyNastepne());
    LabelOpis->setText(strona.Opis());
    zaznaczWiersz(strona.WierszDoZaznaczenia());
    m_wypelnianie = false;
    // Skipped only when nothing was selected before or after the refill.
    if (CzyZaznaczony() || bylZaznaczony)
        emit zaznaczenieZmienione(NumerZaznaczonego());
}

// Widens only columns with code -1 and non-zero width, to the last row's content plus 1 pixel when
// the grid shows. Columns are never narrowed, and hidden ones stay hidden.
void CatalogueList::poszerzLiczbyPorzadkowe()
{
    const int wiersze = Model->rowCount();
    if (wiersze == 0)
        return;
    // The last row holds the largest number of the page.
    QHeaderView *naglowek = ListViewOsoby->horizontalHeader();
    for (int kolumna = 0; kolumna < Model->columnCount(); ++kolumna) {
        if (Model->KodKolumny(kolumna) != -1 || naglowek->sectionSize(kolumna) == 0)
            continue;
        const int potrzebna = ListViewOsoby->sizeHintForIndex(Model->index(wiersze - 1, kolumna)).width()
                              + (ListViewOsoby->showGrid() ? 1 : 0);
        if (naglowek->sectionSize(kolumna) < potrzebna)
            naglowek->resizeSection(kolumna, potrzebna);
    }
}

void CatalogueList::WypelnijListeOdPoczatku(int numer)
{
    // Goes back to the first page before filling.
    Model->Stronicowanie().PoczatekStrony = 0;
    WypelnijListe(numer, true);
}

void CatalogueList::ZmienRozmiarStrony(int rozmiar)
{
    ListPaging &strona = Model->Stronicowanie();
    const int nowy = ListPaging::RozmiarZUstawienia(rozmiar);
    // A size that normalises to the current one causes no refill and keeps the page start.
    if (nowy == strona.RozmiarStrony)
        return;
    strona.RozmiarStrony = nowy;
    // The old start may not fit the new page size, so the list restarts at the first page.
    strona.PoczatekStrony = 0;
    WypelnijListe(-1, true);
}

void CatalogueList::SpeedButton9Click()
{
    // The paging moves first; the refill then shows the new page.
    Model->Stronicowanie().Nastepna();
    WypelnijListe(-1, true);
}

void CatalogueList::SpeedButton6Click()
{
    Model->Stronicowanie().Poprzednia();
    WypelnijListe(-1, true);
}

void CatalogueList::zaznaczWiersz(int wiersz)
{
    // Any row outside the page, -1 included, clears the selection.
    if (wiersz < 0 || wiersz >= Model->rowCount()) {
        ListViewOsoby->selectionModel()->clear();
        return;
    }
    const QModelIndex indeks = Model->index(wiersz, 0);
    // Selects the whole row and makes it current, dropping any other selection.
    ListViewOsoby->selectionModel()->setCurrentIndex(
        indeks, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void CatalogueList::ZaznaczSasiedniWiersz(int kierunek)
{
    const QModelIndexList zaznaczone = ListViewOsoby->selectionModel()->selectedRows();
    if (zaznaczone.isEmpty())
        return;
    // Moves from the first selected row; a direction of 1 goes down and any other value goes up.
    // Nothing happens at either end of the page.
    const int wiersz = zaznaczone.first().row() + (kierunek == 1 ? 1 : -1);
    if (wiersz < 0 || wiersz >= Model->rowCount())
        return;
    zaznaczWiersz(wiersz);
    ListViewOsoby->scrollTo(Model->index(wiersz, 0));
}

int CatalogueList::NumerZaznaczonego() const
{
    const QModelIndexList zaznaczone = ListViewOsoby->selectionModel()->selectedRows();
    // -1 when nothing is selected; otherwise the model maps the row to its record number.
    return zaznaczone.isEmpty() ? -1 : Model->NumerWiersza(zaznaczone.first().row());
}

void CatalogueList::zmianaZaznaczenia()
{
    if (!m_wypelnianie)
        emit zaznaczenieZmienione(NumerZaznaczonego());
}

void CatalogueList::klikNaglowka(int kolumna)
{
    const int kod = Model->KodKolumny(kolumna);
    if (kod != -1)
        emit naglowekKlikniety(kod);
}

void CatalogueList::WczytajKolumny(const QString &sciezka)
{
    ListaKolumn domyslne;
    // The catalogue's default columns are handed to the loader.
    m_katalog->WypelnijKolumnyDomyslne(domyslne, true);
    ListaKolumn uklad = UkladKolumn::Wczytaj(sciezka, domyslne);
    for (WierszKolumny &k : uklad) {
        if (!k.Widoczna)
            k.Szerokosc = 0;
    }
    UstawKolumny(uklad);
}

bool CatalogueList::ZapiszKolumny(const QString &sciezka) const
{
    return ZapiszKolumny(*ListViewOsoby, sciezka);
}

// Works on any view whose model is a ListPageModel; other views give an empty list.
bool CatalogueList::ZapiszKolumny(const CatalogueListView &lista, const QString &sciezka)
{
    return UkladKolumn::Zapisz(sciezka, Kolumny(lista));
}

void CatalogueList::UstawKolumny(const ListaKolumn &kolumny)
{
    QList<ListPageModel::Kolumna> naglowki;
    naglowki.reserve(kolumny.size());
    for (const WierszKolumny &k : kolumny)
        naglowki.append({k.Naglowek, k.Id});
    Model->UstawKolumny(naglowki);
    QHeaderView *naglowek = ListViewOsoby->horizontalHeader();
    // Negative stored widths are clamped to 0, which hides the column.
    for (int i = 0; i < kolumny.size(); ++i)
        naglowek->resizeSection(i, std::max(kolumny[i].Szerokosc, 0));
}

ListaKolumn CatalogueList::Kolumny() const
{
    return Kolumny(*ListViewOsoby);
}

ListaKolumn CatalogueList::Kolumny(const CatalogueListView &lista)
{
    ListaKolumn kolumny;
    const auto *model = qobject_cast<const ListPageModel *>(lista.model());
    if (!model)
        return kolumny;
    const QHeaderView *naglowek = lista.horizontalHeader();
    const QList<ListPageModel::Kolumna> &naglowki = model->Kolumny();
    for (int i = 0; i < naglowki.size(); ++i) {
        const int szerokosc = naglowek->sectionSize(i);
        // A column counts as visible only when its width is non-zero, so a visible column stored
        // with width 0 is saved as hidden.
        kolumny.append({naglowki[i].Naglowek, szerokosc, naglowki[i].Kod, szerokosc != 0});
    }
    return kolumny;
}
