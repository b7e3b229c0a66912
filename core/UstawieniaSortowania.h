#pragma once

#include <QString>

class Registry;

// Sorting on or off and up to three keys; a key is an attribute ID, -1 for none.
struct UstawieniaSortowania {
    unsigned char Wlaczone = 1;
    int Klucz1 = -1;
    int Malejaco1 = 0;
    int Klucz2 = -1;
    int Malejaco2 = 0;
    int Klucz3 = -1;
    int Malejaco3 = 0;

    // Writes the keys and flags (not Wlaczone) as Kol1, Kol2, Kol3, Kol1K, Kol2K, Kol3K under the key,
    // which is created when missing, with one write of the registry file. False when the key cannot be opened
    // or the file cannot be written.
    bool ZapiszDoRejestru(Registry &rejestr, const QString &klucz) const;
    // Reads the same values in the same order, the key being created when missing. The first value that is
    // missing or not an integer stops the reading with false: the members read before it keep their new
    // values, the later ones their old values.
    bool WczytajZRejestru(Registry &rejestr, const QString &klucz);
};
