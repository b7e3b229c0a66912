// The column layout file of the main list: read, write what was read, read again.
#include "core/UkladKolumn.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dane, size_t rozmiar)
{
    Fuzz::przygotuj();
    const ListaKolumn kolumny = UkladKolumn::Wczytaj(Fuzz::doPliku(dane, rozmiar));
    const QString zapisany = Fuzz::sciezka(QStringLiteral("zapisany"));
    if (!UkladKolumn::Zapisz(zapisany, kolumny))
        Fuzz::blad("the layout could not be written");
    const ListaKolumn ponownie = UkladKolumn::Wczytaj(zapisany);
    if (UkladKolumn::Zapisz(zapisany, ponownie) && UkladKolumn::Wczytaj(zapisany) != ponownie)
        Fuzz::blad("a written layout does not read back the same");
    return 0;
}
