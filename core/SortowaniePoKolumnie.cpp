/*
 * Turns a header click into the sort settings and picks each column's arrow, both working on the
 * same three keys.
 */
#include "core/SortowaniePoKolumnie.h"

void UstawSortowaniePoKolumnie(UstawieniaSortowania &sortowanie, int kod)
{
    // A repeated click flips only the direction: Malejaco1 goes 0 to 1, then back to 0.
    if (kod == sortowanie.Klucz1) {
        sortowanie.Malejaco1 = sortowanie.Malejaco1 == 0 ? 1 : 0;
    } else {
        sortowanie.Klucz1 = kod;
        sortowanie.Malejaco1 = 0;
    }
    sortowanie.Klucz2 = -1;
    sortowanie.Klucz3 = -1;
    sortowanie.Wlaczone = 1;
}

int PodajIkoneSortowania(const UstawieniaSortowania &sortowanie, int kod)
{
    // An unused key also holds -1, so code -1 is rejected before it could match one.
    if (kod == -1)
        return -1;
    const int klucze[][2] = {{sortowanie.Klucz1, sortowanie.Malejaco1},
                             {sortowanie.Klucz2, sortowanie.Malejaco2},
                             {sortowanie.Klucz3, sortowanie.Malejaco3}};
    for (const auto &klucz : klucze) {
        if (klucz[0] == kod)
            return klucz[1] != 0 ? IkonaMalejaco : IkonaRosnaco;
    }
    return -1;
}
