// The CSV import: the first byte chooses the separator, the rest is the file (UTF-8, UTF-16 or Windows-1250; bytes
// that are not text end the run).
// Columns that do not map by name go to the attributes in schema order, so every kind is converted.
#include "core/CzytnikCSV.h"
#include "core/ImportCSV.h"
#include "core/TObiektyQZ.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dane, size_t rozmiar)
{
    Fuzz::przygotuj();
    if (rozmiar == 0)
        return 0;
    const QChar separator = (dane[0] & 1) ? QLatin1Char(',') : QLatin1Char(';');
    QString tekst;
    if (!DekodujPlikCSV(QByteArray(reinterpret_cast<const char *>(dane + 1), qsizetype(rozmiar - 1)), tekst))
        return 0;
    static TObiektyQZ katalog;
    katalog.WyczyscObiekty();
    CzytnikCSV czytnik(tekst, separator);
    QStringList naglowek;
    czytnik.Nastepny(naglowek);
    QList<int> mapowanie;
    for (qsizetype k = 0; k < naglowek.size(); ++k) {
        const int id = AtrybutDlaKolumnyCSV(katalog, naglowek[k]);
        mapowanie.append(id >= 0 ? id : katalog.PobierzAtrybut(int(k % katalog.LiczbaAtrybutow()))->Id);
    }
    const WynikImportuCSV wynik = ImportujKsiazkiCSV(katalog, tekst, separator, mapowanie);
    if (wynik.Dodane != katalog.LiczbaObiektow(false) || wynik.Dodane < 0 || wynik.Pominiete < 0)
        Fuzz::blad("the import's counts do not match the catalogue");
    return 0;
}
