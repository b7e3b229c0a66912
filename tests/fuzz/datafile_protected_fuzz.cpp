// The data file reader on a protected file: the input is the plain text, enciphered here with the test
// password, which the prompt then gives.
#include "core/TObiektyQZ.h"
#include "storage/Cryptograph.h"
#include "storage/DMModule.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dane, size_t rozmiar)
{
    Fuzz::przygotuj();
    QByteArray bajty(reinterpret_cast<const char *>(dane), qsizetype(rozmiar));
    OdszyfrujBajty(Fuzz::Haslo, bajty);   // RC4 enciphers and deciphers alike
    TDM modul;
    modul.ZapytajOHaslo = [](QString &haslo) {
        haslo = Fuzz::Haslo;
        return true;
    };
    TObiektyQZ katalog;
    modul.WczytajBaze(Fuzz::doPliku(reinterpret_cast<const uint8_t *>(bajty.constData()), size_t(bajty.size())),
                      &katalog);
    return 0;
}
