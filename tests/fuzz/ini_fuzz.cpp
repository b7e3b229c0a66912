// The INI file reader, and a write into whatever it read: the value written reads back, the others stay.
#include "platform/IniFile.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dane, size_t rozmiar)
{
    Fuzz::przygotuj();
    // The fixed name makes each run overwrite the same file.
    IniFile plik(Fuzz::doPliku(dane, rozmiar, QStringLiteral("config_Ksiazki.ini")));
    // Kept to check, after the write, that a key in another section was not disturbed.
    const QString baza = plik.readString(QStringLiteral("Dane"), QStringLiteral("Baza"));
    // These results are dropped; the reads only have to get through arbitrary input.
    plik.readInteger(QStringLiteral("Widok"), QStringLiteral("RozmiarGrupy"), 100);
    plik.readString(QStringLiteral("Ogolne"), QStringLiteral("KatalogZdjecia"), QStringLiteral("brak"));
    // Non-ASCII letters and a space, so the read-back check also covers text encoding.
    const QString wartosc = QStringLiteral("wartość zapisana");
    if (!plik.writeString(QStringLiteral("Aktualizacja"), QStringLiteral("Klucz"), wartosc))
        Fuzz::blad("the INI file could not be written");
    if (plik.readString(QStringLiteral("Aktualizacja"), QStringLiteral("Klucz")) != wartosc)
        Fuzz::blad("a value written does not read back");
    if (plik.readString(QStringLiteral("Dane"), QStringLiteral("Baza")) != baza)
        Fuzz::blad("a write changed another value");
    return 0;
}
