// The column-scheme file: the list of sets and the columns of each, as the list report and the column
// layout dialog read them.
#include "reports/PlikSchematow.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dane, size_t rozmiar)
{
    Fuzz::przygotuj();
    // The INI reader reads the file again for every key: larger inputs only slow the search down.
    if (rozmiar > 8192)
        return 0;
    static TObiektyQZ katalog;
    const PlikSchematow plik(Fuzz::doPliku(dane, rozmiar, QStringLiteral("Ksiazki.sch")));
    const PlikSchematow::ListaZestawow lista = plik.WczytajListe();
    for (const QString &nazwa : lista.Nazwy.mid(0, 4)) {
        PlikSchematow::Pozycja(lista, nazwa);
        KolumnyZestawu kolumny;
        plik.WczytajKolumny(nazwa, kolumny);
        if (plik.KolumnyDoPokazania(nazwa, katalog).isEmpty())
            Fuzz::blad("a set shows no columns");
    }
    return 0;
}
