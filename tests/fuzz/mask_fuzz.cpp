// The mask matcher: the input's first line is the mask, the rest the text.
#include "core/Maska.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dane, size_t rozmiar)
{
    Fuzz::przygotuj();
    const QString wejscie = QString::fromUtf8(reinterpret_cast<const char *>(dane), qsizetype(rozmiar));
    const qsizetype koniec = wejscie.indexOf(QLatin1Char('\n'));
    const QString wzor = koniec < 0 ? wejscie : wejscie.left(koniec);
    const QString tekst = koniec < 0 ? QString() : wejscie.mid(koniec + 1);
    const Maska maska(wzor);
    const bool pasuje = maska.Pasuje(tekst);
    // A mask without special characters matches exactly itself.
    if (!wzor.contains(QLatin1Char('*')) && !wzor.contains(QLatin1Char('?')) && !wzor.contains(QLatin1Char('['))
        && pasuje != (wzor == tekst))
        Fuzz::blad("a plain mask does not match as equality");
    if (!maska.Pasuje(wzor) && !wzor.contains(QLatin1Char('[')) && !wzor.contains(QLatin1Char('?'))
        && !wzor.contains(QLatin1Char('*')))
        Fuzz::blad("a plain mask does not match itself");
    return 0;
}
