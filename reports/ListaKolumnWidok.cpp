/*
 * Builds and fills the three-column tree lists that show column sets, converting rows both ways
 * between widget items and the column records of PlikSchematow. Pokaz clears and refills a list.
 * Odczytaj and OdczytajTeksty read a list back in row order, either as numbers or as the raw
 * texts. WczytajZestawy and PokazZestaw open the column-scheme file of the current catalogue in
 * Ksiegozbior on every call, so they show what is on disk at that moment.
 */
#include "reports/ListaKolumnWidok.h"

#include "core/Zmienneglobalne.h"
#include "reports/PlikSchematow.h"

#include <QComboBox>
#include <QHeaderView>
#include <QTreeWidget>

namespace ListaKolumnWidok {

QTreeWidget *Utworz(QWidget *rodzic, const QString &nazwaObiektu, bool zSzerokoscia)
{
    auto *lista = new QTreeWidget(rodzic);
    lista->setObjectName(nazwaObiektu);
    lista->setColumnCount(3);
    lista->setHeaderLabels({QStringLiteral("Nazwa pola"), QStringLiteral("Szerokość"), QStringLiteral("Kod")});
    // Kod holds the attribute ID so rows can be read back, but it is never shown; Szerokosc is
    // shown only when the caller asks for it.
    lista->setColumnHidden(Kod, true);
    lista->setColumnHidden(Szerokosc, !zSzerokoscia);
    lista->setColumnWidth(Nazwa, 200);
    lista->setColumnWidth(Szerokosc, 100);
    lista->setRootIsDecorated(false);
    lista->setUniformRowHeights(true);
    lista->setAllColumnsShowFocus(true);
    lista->setSelectionBehavior(QAbstractItemView::SelectRows);
    lista->setSelectionMode(QAbstractItemView::SingleSelection);
    lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lista->header()->setStretchLastSection(false);
    lista->header()->setSectionsMovable(false);
    return lista;
}

QTreeWidgetItem *Wiersz(const KolumnaZestawu &kolumna)
{
    return new QTreeWidgetItem(QStringList{kolumna.Nazwa, kolumna.Szerokosc, kolumna.Kod});
}

WierszKolumny Kolumna(const QTreeWidgetItem *wiersz)
{
    // toInt turns a non-numeric text into 0, so a bad width or code reads as 0 instead of failing.
    // The fourth member of WierszKolumny is always set to true here.
    return {wiersz->text(Nazwa), wiersz->text(Szerokosc).toInt(), wiersz->text(Kod).toInt(), true};
}

void Pokaz(QTreeWidget *lista, const KolumnyZestawu &kolumny)
{
    lista->clear();
    QList<QTreeWidgetItem *> wiersze;
    wiersze.reserve(kolumny.size());
    for (const KolumnaZestawu &k : kolumny)
        wiersze.append(Wiersz(k));
    lista->addTopLevelItems(wiersze);
}

void Pokaz(QTreeWidget *lista, const ListaKolumn &kolumny)
{
    // Numbers go through Teksty, so both overloads build their rows the same way, from decimal
    // texts.
    Pokaz(lista, PlikSchematow::Teksty(kolumny));
}

ListaKolumn Odczytaj(const QTreeWidget *lista)
{
    ListaKolumn kolumny;
    for (int i = 0; i < lista->topLevelItemCount(); ++i)
        kolumny.append(Kolumna(lista->topLevelItem(i)));
    return kolumny;
}

KolumnyZestawu OdczytajTeksty(const QTreeWidget *lista)
{
    KolumnyZestawu kolumny;
    kolumny.reserve(lista->topLevelItemCount());
    for (int i = 0; i < lista->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *wiersz = lista->topLevelItem(i);
        kolumny.append({wiersz->text(Nazwa), wiersz->text(Szerokosc), wiersz->text(Kod)});
    }
    return kolumny;
}

void WczytajZestawy(QComboBox *combo, const QString &nazwa)
{
    const PlikSchematow plik(PlikSchematow::SciezkaDlaKatalogu(*Ksiegozbior.Kolekcja));
    const PlikSchematow::ListaZestawow lista = plik.WczytajListe();
    combo->clear();
    combo->addItems(lista.Nazwy);
    const int pozycja = PlikSchematow::Pozycja(lista, nazwa);
    // A name that is not listed selects the first entry, and an empty list selects nothing (-1).
    // For the placeholder list, Pozycja gives 0.
    combo->setCurrentIndex(pozycja >= 0 ? pozycja : (lista.Nazwy.isEmpty() ? -1 : 0));
}

void PokazZestaw(const QComboBox *combo, QTreeWidget *lista)
{
    const TObiektyQZ &katalog = *Ksiegozbior.Kolekcja;
    const PlikSchematow plik(PlikSchematow::SciezkaDlaKatalogu(katalog));
    Pokaz(lista, plik.KolumnyDoPokazania(combo->currentText(), katalog));
}

}
