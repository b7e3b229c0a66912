#pragma once

// Sorting on or off and up to three keys; a key is an attribute ID, -1 for none.
struct UstawieniaSortowania {
    unsigned char Wlaczone = 1;
    int Klucz1 = -1;
    int Malejaco1 = 0;
    int Klucz2 = -1;
    int Malejaco2 = 0;
    int Klucz3 = -1;
    int Malejaco3 = 0;
};
