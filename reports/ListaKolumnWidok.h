#pragma once

#include "core/TObiektyQZ.h"
#include "reports/PlikSchematow.h"

class QComboBox;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

// On-screen lists of column rows: the caption as the row text, the width as column 1 and the attribute
// ID as column 2 (kept, never shown), both as decimal text.
namespace ListaKolumnWidok {

enum Kolumna { Nazwa = 0, Szerokosc = 1, Kod = 2 };

// A read-only list with whole-row selection and the headings "Nazwa pola" and, when asked, "Szerokość".
QTreeWidget *Utworz(QWidget *rodzic, const QString &nazwaObiektu, bool zSzerokoscia);

QTreeWidgetItem *Wiersz(const KolumnaZestawu &kolumna);
WierszKolumny Kolumna(const QTreeWidgetItem *wiersz);

// Replaces the rows.
void Pokaz(QTreeWidget *lista, const KolumnyZestawu &kolumny);
void Pokaz(QTreeWidget *lista, const ListaKolumn &kolumny);
// The rows in order, as numbers (a text that is not one reads as 0) or as the texts shown.
ListaKolumn Odczytaj(const QTreeWidget *lista);
KolumnyZestawu OdczytajTeksty(const QTreeWidget *lista);

// The column layout and the list report: the sets of the column-scheme file in the combo, the named one
// selected, else the first.
void WczytajZestawy(QComboBox *combo, const QString &nazwa);
// Their rows for the set the combo shows: its columns, or the default column set when it has none.
void PokazZestaw(const QComboBox *combo, QTreeWidget *lista);

}
