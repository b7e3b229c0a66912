// Benchmarks of the in-memory catalogue: distinct values, the duplicate check, look-ups by number.
#include "bench/Benchmarks.h"

#include <QStringList>

namespace {

void distinctAuthors(benchmark::State &state)
{
    TObiektyQZ &katalog = catalogueFor(state);
    QStringList wartosci;
    for (auto _ : state)
        katalog.ZbierzWartosci(4, wartosci, 1);
    state.counters["values"] = double(wartosci.size());
}

// The save of a book in the middle of the list that has no duplicate: every other record is visited.
void duplicateCheck(benchmark::State &state)
{
    TObiektyQZ &katalog = catalogueFor(state);
    const TObiektQZ *ksiazka = katalog.PobierzObiekt(katalog.LiczbaObiektow(false) / 2, false);
    const QString uid = ksiazka->PobierzWartosc(1) + QStringLiteral("-nowy");
    const QString tytul = ksiazka->PobierzWartosc(2) + QStringLiteral(", tom 2");
    const QString autor = ksiazka->PobierzWartosc(4);
    bool duplikatId = false;
    bool duplikatAutorTytul = false;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            katalog.SprawdzDuplikat(ksiazka->Numer, uid, tytul, autor, duplikatId, duplikatAutorTytul));
    }
}

// A thousand look-ups per iteration, spread over the whole list.
void findByNumber(benchmark::State &state)
{
    TObiektyQZ &katalog = catalogueFor(state);
    const int liczba = katalog.LiczbaObiektow(false);
    int krok = 0;
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            krok = (krok + 7919) % liczba;
            benchmark::DoNotOptimize(katalog.ZnajdzObiekt(krok + 1));
        }
    }
}

}

void registerCoreBenchmarks()
{
    registerAtEverySize("distinct authors", distinctAuthors);
    registerAtEverySize("duplicate check", duplicateCheck);
    registerAtEverySize("ZnajdzObiekt x 1000", findByNumber);
}
