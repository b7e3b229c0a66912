// Dates and money as the core reads and shows them, and as the CSV import converts them.
#include "core/Funkcjegeo.h"
#include "core/ImportCSV.h"
#include "core/TObiektyQZ.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dane, size_t rozmiar)
{
    Fuzz::przygotuj();
    const QString tekst = QString::fromUtf8(reinterpret_cast<const char *>(dane), qsizetype(rozmiar));
    const int dzien = ZamienDateNaLiczbe(tekst);
    // Empty text must count as a valid date whatever its day number; any other text must be valid
    // exactly when its day number differs from NieczytelnaData.
    if (CzyPoprawnaData(tekst) != (tekst.isEmpty() || dzien != NieczytelnaData))
        Fuzz::blad("the date check and the day number disagree");

    // Static, so the catalogue and book are built once and reused across runs; each run overwrites
    // every value it reads.
    static TObiektyQZ katalog;
    static TObiektQZ ksiazka(&katalog);
    ksiazka.UstawWartosc(34, tekst);
    ksiazka.FormatujWartosc(34);
    ksiazka.PobierzCeneZakupu();
    const QString kwota = ZamienPoleCSV(RodzajAtrybutu::Kwota, tekst);
    bool liczba = false;
    // Whatever the input, the converted amount must parse as an int.
    kwota.toInt(&liczba);
    if (!liczba)
        Fuzz::blad("an imported amount is not a whole number");
    ksiazka.UstawWartosc(42, kwota);
    ksiazka.FormatujWartosc(42);
    ksiazka.UstawWartosc(16, ZamienPoleCSV(RodzajAtrybutu::Data, tekst));
    // The book is compared with itself on the converted date, only to run the comparison.
    ksiazka.Porownaj(ksiazka, 16, false);
    return 0;
}
