// The data file reader against expat: the input is the plain text, read plain (refused unless it begins as
// a plain file does), in pieces, and protected. The program must open exactly what expat finds well-formed,
// with the values expat reads, and refuse the rest leaving the catalogue as it was.
#include "expat/SedziaXml.h"
#include "tests/fuzz/FuzzSupport.h"

#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dane, size_t rozmiar)
{
    Fuzz::przygotuj();
    const QByteArray tekst(reinterpret_cast<const char *>(dane), qsizetype(rozmiar));
    const QString sciezka = Fuzz::sciezka(QStringLiteral("wejscie"));
    const TestSupport::SposobOdczytu sposoby[] = {{false, qsizetype(1) << 30}, {false, 64}, {true, qsizetype(1) << 30}};
    for (const TestSupport::SposobOdczytu &sposob : sposoby) {
        const std::optional<QString> oczekiwane = TestSupport::odczytWedlugExpat(sciezka, tekst, sposob);
        if (!oczekiwane)
            continue;
        const QString przeczytane = TestSupport::odczytProgramu(sciezka, tekst, sposob);
        if (przeczytane != *oczekiwane) {
            std::fprintf(stderr, "%s, pieces of %lld bytes\nexpat:   %s\nprogram: %s\n",
                         sposob.chroniony ? "protected" : "plain", static_cast<long long>(sposob.porcja),
                         qPrintable(*oczekiwane), qPrintable(przeczytane));
            Fuzz::blad("the program reads the file otherwise than expat");
        }
    }
    return 0;
}
