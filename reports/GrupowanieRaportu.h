#pragma once

#include "reports/RaportStatystyka.h"

class TObiektyQZ;

// What the books in scope are grouped by and what each group gathers.
struct OpcjeGrupowania {
    int IdAtrybutu = -1;          // attribute whose display text is the key; -1: one group, empty key
    bool TylkoWidoczne = false;   // only the books the filter left visible
    bool TylkoRok = false;        // a key longer than 4 characters keeps its last 4 (the year of a date)
    bool ZbierajNumery = false;   // fill Numery (list report)
    bool SumujCeny = false;       // add the purchase prices and valuations (statistics)
};

// Attributes whose list-report groups are the year alone: publication year, purchase date, sale date.
bool CzyGrupaWedlugRoku(int idAtrybutu);

// One pass over the books in scope, in catalogue list order; the groups come sorted by key.
ListaGrup GrupujObiekty(const TObiektyQZ &katalog, const OpcjeGrupowania &opcje);

// The same on another thread while the catalogue's Czekanie is called, when it is set.
ListaGrup GrupujObiektyWTle(const TObiektyQZ &katalog, const OpcjeGrupowania &opcje);

// Statistics sort: 0 key text, 1 number of books, 2 purchase sum, 3 valuation sum.
extern int KluczSortowania;
// 0 ascending, 1 descending.
extern int KierunekSortowania;

// The order of the groups at i and j under KluczSortowania and KierunekSortowania: negative, 0 or positive.
int PorownajGrupy(const ListaGrup &lista, int i, int j);

// Sorts a list made by GrupujObiekty once by PorownajGrupy; groups that tie keep their key order.
void SortujGrupy(ListaGrup &lista);
