#pragma once

// Reading the records of a plain data file in pieces on several threads. The file is a flat run of book
// elements inside Obiekty: the run is split before a '<' into pieces that are parsed and turned into
// records at once, and the records are joined in file order. Whenever the pieces could read differently
// from the file read as one document, the caller is told so and reads it as one document instead.
#include "storage/CzytnikObiektu.h"

#include <QByteArray>

#include <functional>

namespace OdczytPliku {

// Where the children of Obiekty lie in the file, and the rest of the file (all before them and all after
// them, joined) parsed as one small document.
struct UkladPliku {
    qsizetype poczatekTresci = 0;   // just after the Obiekty start tag
    qsizetype koniecTresci = 0;     // at its end tag
    pugi::xml_document szkielet;
    pugi::xml_node korzen;
    pugi::xml_node obiekty;
};

// Finds that layout; false when the file does not have it for certain (then read it as one document).
bool ZnajdzUklad(const QByteArray &plik, const QByteArray &nazwaKorzenia, UkladPliku &uklad);

struct UstawieniaPorcji {
    int watki = 1;
    qsizetype rozmiarPorcji = 1 << 20;
    // Called on the calling thread with the number of children read so far, at least every 50 ms while
    // the pieces are read.
    std::function<void(qsizetype dzieci)> postep;
    // Called on the calling thread with a stretch of the file that no piece needs any more.
    std::function<void(const char *dane, qsizetype dlugosc)> zwolnij;
};

// Reads the children of Obiekty in dane[od, koniec): one entry per child in file order, none for a child
// that is not a book; the list ends before the first book that cannot be read. False when some piece does
// not parse as a whole run of nodes (a split inside a comment or a nested element, or a file that is not
// well-formed).
bool CzytajPorcjami(const char *dane, qsizetype od, qsizetype koniec, TObiektyQZ *kolekcja,
                    const UstawieniaPorcji &ustawienia, std::vector<std::unique_ptr<TObiektQZ>> &dzieci);

}
