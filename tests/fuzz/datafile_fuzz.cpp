// The data file reader on a plain file; a protected one is refused at the password prompt.
#include "core/TObiektyQZ.h"
#include "storage/DMModule.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dane, size_t rozmiar)
{
    Fuzz::przygotuj();
    TDM modul;
    modul.ZapytajOHaslo = [](QString &) { return false; };
    TObiektyQZ katalog;
    modul.WczytajBaze(Fuzz::doPliku(dane, rozmiar), &katalog);
    return 0;
}
