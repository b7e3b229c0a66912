// The category dictionary: read, the name of every line, written and read back the same.
#include "core/PlikKategorii.h"
#include "tests/fuzz/FuzzSupport.h"

#include <QDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dane, size_t rozmiar)
{
    Fuzz::przygotuj();
    const QStringList linie = PlikKategorii::Wczytaj(Fuzz::doPliku(dane, rozmiar));
    // The result of Nazwa is dropped; each line only has to get through it.
    for (const QString &linia : linie)
        PlikKategorii::Nazwa(linia);
    // Zapisz gets that folder with a trailing slash, created beforehand, and the user path; an
    // empty return counts as failure.
    const QString folder = Fuzz::sciezka(QStringLiteral("program"));
    QDir().mkpath(folder);
    const QString zapisany = PlikKategorii::Zapisz(linie, folder + QLatin1Char('/'), Fuzz::sciezka(QStringLiteral("uzytkownik")));
    if (zapisany.isEmpty())
        Fuzz::blad("the dictionary could not be written");
    // QStringList equality compares order as well, so the lines must come back in the same
    // sequence.
    if (PlikKategorii::Wczytaj(zapisany) != linie)
        Fuzz::blad("a written dictionary does not read back the same");
    return 0;
}
