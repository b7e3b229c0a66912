#pragma once

#include "core/ListPaging.h"
#include "core/TObiektyQZ.h"

#include <QString>
#include <QWidget>

class CatalogueListView;
class ListPageModel;
class QAbstractButton;
class QLabel;
class QMenu;
class QToolButton;

// The paged list of books with its page controls: the list shows one page of the visible records in the
// columns of the layout, keeps the selected record across refills and marks the sort keys in its header.
class CatalogueList : public QWidget
{
    Q_OBJECT
public:
    // The paging may be kept by the owner; without it the list keeps its own.
    explicit CatalogueList(TObiektyQZ *katalog, ListPaging *strona = nullptr, QWidget *parent = nullptr);

    CatalogueListView *ListViewOsoby;
    ListPageModel *Model;
    QToolButton *SpeedButton6;    // "Poprzednie"
    QToolButton *SpeedButton9;    // "Następne"
    QLabel *LabelOpis;
    QToolButton *SpeedButton18;   // "Odśwież listę (F5)"
    QToolButton *AdvToolButton2;  // "Obsługa księgozbioru"
    QMenu *PopupMenuDostosuj;
    // "&Wyczyść (F10)" of the search panel; red and bold while records are hidden. May stay empty.
    QAbstractButton *SpeedButton2 = nullptr;

    int PoczatekStrony() const;
    int RozmiarStrony() const;
    // Sets the page size (kept within the page bounds); does not refill.
    void UstawRozmiarStrony(int rozmiar);

    // Rebuilds the current page; a record number other than -1 shows that record's page and selects it.
    // With the bracket set the list repaints once at the end.
    void WypelnijListe(int numer, bool nawias);
    void WypelnijListeOdPoczatku(int numer);
    // A new page size from the settings: when it differs, the list goes back to its first page.
    void ZmienRozmiarStrony(int rozmiar);
    // Selects the row below (1) or above (0) the selected one, within the page.
    void ZaznaczSasiedniWiersz(int kierunek);

    // The record number of the selected row, -1 when no row is selected.
    int NumerZaznaczonego() const;
    bool CzyZaznaczony() const { return NumerZaznaczonego() != -1; }

    // Builds the columns from the layout file; the default layout when it has no readable line.
    void WczytajKolumny(const QString &sciezka);
    // Writes the current columns, with their current widths, to the layout file.
    bool ZapiszKolumny(const QString &sciezka) const;
    static bool ZapiszKolumny(const CatalogueListView &lista, const QString &sciezka);
    // Replaces the columns (each with its width; width 0 hides a column) and keeps the rows.
    void UstawKolumny(const ListaKolumn &kolumny);
    // The current columns with their current widths.
    ListaKolumn Kolumny() const;
    static ListaKolumn Kolumny(const CatalogueListView &lista);

    // "Następne" and "Poprzednie".
    void SpeedButton9Click();
    void SpeedButton6Click();

signals:
    // The selected record changed (-1 when no row is selected). A refill sends it once for the row it
    // selects, or -1 when it leaves no row selected where one was.
    void zaznaczenieZmienione(int numer);
    // A header of an attribute column was clicked (never for the running number).
    void naglowekKlikniety(int kod);
    // Double click on a row, or Enter in the list.
    void edycjaZadana();
    // "Odśwież listę (F5)".
    void odswiezenieZadane();

private:
    // A shown running-number column is widened to the largest number of the page; never narrowed.
    void poszerzLiczbyPorzadkowe();

    void zaznaczWiersz(int wiersz);
    void zmianaZaznaczenia();
    void klikNaglowka(int kolumna);

    TObiektyQZ *m_katalog;
    bool m_wypelnianie = false;
};
