#pragma once

#include "core/UstawieniaSortowania.h"

// Header images of the sort arrows.
constexpr int IkonaRosnaco = 14;
constexpr int IkonaMalejaco = 15;

// A header click on the column of an attribute: flips key 1 when it is that attribute, else makes it
// key 1 ascending; keys 2 and 3 are dropped and sorting is switched on.
void UstawSortowaniePoKolumnie(UstawieniaSortowania &sortowanie, int kod);

// The arrow of a column: the first key with that attribute decides; -1 for none and for code -1.
int PodajIkoneSortowania(const UstawieniaSortowania &sortowanie, int kod);
