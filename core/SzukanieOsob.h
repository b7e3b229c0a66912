#pragma once

#include <QString>

#include <array>

class TObiektyQZ;

// The browsing panel's search: the group tree's selected value, then the three search boxes, each
// narrowing what the one before left visible.
namespace SzukanieOsob {

// The tree's selected group: none, or a level-1 node with its number (negative for the node of books
// without a value) and its text.
struct Grupa {
    bool Wybrana = false;
    int Kod = 0;
    QString Tekst;
};

// One search box: the attribute searched and the text typed (empty: the box does not search).
struct Pole {
    int Atrybut = -1;
    QString Tekst;
};

// In the order they narrow: the field box, the title box, the author box.
using Pola = std::array<Pole, 3>;

// The text as a mask that matches exactly that text: '[', '*' and '?' stand for themselves.
QString MaskaDoslowna(const QString &tekst);

// Makes visible the books of the group (when there is one) that contain every box's text in its
// attribute; with neither a group nor a text, every book. The group of books without a value replaces
// the catalogue's filter with that single condition.
void Szukaj(TObiektyQZ &katalog, const Grupa &grupa, const Pola &pola);

// Every book visible again, the catalogue's filter left as it is.
void PokazWszystko(TObiektyQZ &katalog);

}
