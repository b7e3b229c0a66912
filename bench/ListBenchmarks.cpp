// Benchmarks of the main list: filling one page of the visible records with its texts.
#include "bench/Benchmarks.h"
#include "core/ListPaging.h"

namespace {

// One page of the default page size in the default columns, at the first or the last page of the visible
// records, as the list fills it: the paging, then the texts of every row.
void listPage(benchmark::State &state, bool atEnd)
{
    TObiektyQZ &katalog = catalogueFor(state);
    katalog.ZastosujSzybkiFiltr(0);
    ListaKolumn kolumny;
    katalog.WypelnijKolumnyDomyslne(kolumny, true);
    QList<int> kody;
    for (const WierszKolumny &k : std::as_const(kolumny))
        kody.append(k.Id);

    ListPaging strona;
    strona.UstawRozmiarStrony(100);
    const int widoczne = katalog.LiczbaObiektow(true);
    const int poczatek = atEnd ? (widoczne - 1) - (widoczne - 1) % strona.RozmiarStrony : 0;
    qsizetype komorki = 0;
    for (auto _ : state) {
        strona.PoczatekStrony = poczatek;
        strona.Wypelnij(katalog, -1);
        for (int wiersz = 0; wiersz < strona.LiczbaWierszy(); ++wiersz)
            komorki += strona.TekstyWiersza(katalog, wiersz, kody).size();
    }
    benchmark::DoNotOptimize(komorki);
    state.counters["rows"] = strona.LiczbaWierszy();
}

}

void registerListBenchmarks()
{
    registerAtEverySize("list page at the start", [](benchmark::State &state) { listPage(state, false); });
    registerAtEverySize("list page at the end", [](benchmark::State &state) { listPage(state, true); });
}
