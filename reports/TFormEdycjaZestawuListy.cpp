// The set editor's two lists: moving columns between them, ordering, sorting and editing a column.
#include "reports/TFormEdycjaZestawu.h"

#include "core/Porownanie.h"
#include "platform/Prompts.h"
#include "reports/ListaKolumnWidok.h"
#include "reports/TFormFormularzEdycjaPolaRaportu.h"

#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>

namespace {

QTreeWidgetItem *zaznaczony(const QTreeWidget *lista)
{
    const QList<QTreeWidgetItem *> wiersze = lista->selectedItems();
    return wiersze.isEmpty() ? nullptr : wiersze.first();
}

// Clearing first leaves only this row selected; making it current and focusing the tree lets the
// keyboard carry on from it. A null row only clears the selection.
void zaznacz(QTreeWidget *lista, QTreeWidgetItem *wiersz)
{
    lista->clearSelection();
    if (!wiersz)
        return;
    lista->setCurrentItem(wiersz);
    wiersz->setSelected(true);
    lista->setFocus();
}

// Removes the row and selects the one that stood above it (the new first row when it was the first).
void usunIZaznaczSasiada(QTreeWidget *lista, QTreeWidgetItem *wiersz)
{
    const int pozycja = lista->indexOfTopLevelItem(wiersz);
    delete lista->takeTopLevelItem(pozycja);
    // Removing row 0 selects the new row 0; removing the only row asks for row 0 of an empty tree,
    // gets null, and just clears the selection.
    zaznacz(lista, lista->topLevelItem(std::max(pozycja - 1, 0)));
}

}

void TFormEdycjaZestawu::SpeedButton3Click()
{
    QTreeWidgetItem *dostepny = zaznaczony(ListViewPolaAll);
    if (!dostepny)
        return;
    // A clone goes into the set, above its selected row or at the end when none is selected, and
    // the original is deleted from the available tree.
    QTreeWidgetItem *kopia = dostepny->clone();
    if (QTreeWidgetItem *przed = zaznaczony(ListViewPola))
        ListViewPola->insertTopLevelItem(ListViewPola->indexOfTopLevelItem(przed), kopia);
    else
        ListViewPola->addTopLevelItem(kopia);
    usunIZaznaczSasiada(ListViewPolaAll, dostepny);
}

void TFormEdycjaZestawu::Powrot()
{
    QTreeWidgetItem *wybrany = zaznaczony(ListViewPola);
    if (!wybrany)
        return;
    ListViewPolaAll->addTopLevelItem(wybrany->clone());
    usunIZaznaczSasiada(ListViewPola, wybrany);
    // The returned column was appended at the end, so the available tree is re-sorted ascending
    // whatever order the header clicks had chosen.
    SortujRosnaco = true;
    sortujDostepne();
}

void TFormEdycjaZestawu::WszystkoZpowrotem()
{
    while (ListViewPola->topLevelItemCount() > 0)
        ListViewPolaAll->addTopLevelItem(ListViewPola->takeTopLevelItem(0));
    SortujRosnaco = true;
    sortujDostepne();
}

void TFormEdycjaZestawu::SpeedButtonGoraClick()
{
    przesun(-1);
}

void TFormEdycjaZestawu::SpeedButtonDolClick()
{
    przesun(1);
}

void TFormEdycjaZestawu::przesun(int oIle)
{
    QTreeWidgetItem *wiersz = zaznaczony(ListViewPola);
    if (!wiersz)
        return;
    const int pozycja = ListViewPola->indexOfTopLevelItem(wiersz);
    const int cel = pozycja + oIle;
    // With three rows, moving row 2 down gives cel 3, out of range, so the first row never moves
    // up nor the last down.
    if (cel < 0 || cel >= ListViewPola->topLevelItemCount())
        return;
    // Taking the row out first makes one insert index work both ways: in [A,B,C], moving B down
    // takes it to get [A,C] and inserts at 2, giving [A,C,B].
    ListViewPola->takeTopLevelItem(pozycja);
    ListViewPola->insertTopLevelItem(cel, wiersz);
    zaznacz(ListViewPola, wiersz);
}

void TFormEdycjaZestawu::SpeedButtonEdytujWpisClick()
{
    QTreeWidgetItem *wiersz = zaznaczony(ListViewPola);
    if (!wiersz)
        return;
    TFormFormularzEdycjaPolaRaportu &wpis = *FormFormularzEdycjaPolaRaportu;
    wpis.Nazwa = wiersz->text(ListaKolumnWidok::Nazwa);
    // A width that is not a number becomes 0. PokazWpis resets Wynik, so only an acceptance in
    // this run writes the texts back.
    wpis.Szerokosc = wiersz->text(ListaKolumnWidok::Szerokosc).toInt();
    wpis.PokazWpis();
    Prompts::current().exec(wpis);
    if (wpis.Wynik != 1)
        return;
    wiersz->setText(ListaKolumnWidok::Nazwa, wpis.Nazwa);
    wiersz->setText(ListaKolumnWidok::Szerokosc, QString::number(wpis.Szerokosc));
}

void TFormEdycjaZestawu::ListViewPolaAllSelectItem(bool zaznaczony)
{
    for (QToolButton *przycisk : {SpeedButtonGora, SpeedButtonDol, SpeedButtonEdytujWpis})
        przycisk->setEnabled(zaznaczony);
}

void TFormEdycjaZestawu::ListViewPolaAllColumnClick()
{
    // The flag starts false, so the first header click sorts ascending and each later click
    // reverses the order.
    SortujRosnaco = !SortujRosnaco;
    sortujDostepne();
}

void TFormEdycjaZestawu::sortujDostepne()
{
    QList<QTreeWidgetItem *> wiersze;
    while (ListViewPolaAll->topLevelItemCount() > 0)
        wiersze.append(ListViewPolaAll->takeTopLevelItem(0));
    const QCollator &kolator = Porownanie::KolatorUzytkownika();
    // stable_sort keeps rows with equal names in their present order; names compare with the
    // user's collator, and descending order only reverses the test.
    std::stable_sort(wiersze.begin(), wiersze.end(), [&](const QTreeWidgetItem *a, const QTreeWidgetItem *b) {
        const int wynik = kolator.compare(a->text(ListaKolumnWidok::Nazwa), b->text(ListaKolumnWidok::Nazwa));
        return SortujRosnaco ? wynik < 0 : wynik > 0;
    });
    ListViewPolaAll->addTopLevelItems(wiersze);
}
