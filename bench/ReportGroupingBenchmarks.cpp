// Benchmarks of grouping the books for the list report and the statistics.
#include "bench/Benchmarks.h"
#include "reports/GrupowanieRaportu.h"

namespace {

// Groups the catalogue of the benchmark's size each iteration. With sortByCount it sorts the
// groups after setting the global key and direction to 1; after the loop both are put back to 0 so
// later benchmarks start unsorted. The counter holds the group count of the last iteration.
void groupBooks(benchmark::State &state, OpcjeGrupowania opcje, bool sortByCount)
{
    TObiektyQZ &katalog = catalogueFor(state);
    qsizetype groups = 0;
    for (auto _ : state) {
        ListaGrup grupy = GrupujObiekty(katalog, opcje);
        if (sortByCount) {
            KluczSortowania = 1;
            KierunekSortowania = 1;
            SortujGrupy(grupy);
        }
        groups = grupy.size();
        benchmark::DoNotOptimize(grupy.data());
    }
    KluczSortowania = 0;
    KierunekSortowania = 0;
    state.counters["groups"] = double(groups);
}

OpcjeGrupowania listReport(int id)
{
    OpcjeGrupowania opcje;
    opcje.IdAtrybutu = id;
    // TylkoRok follows CzyGrupaWedlugRoku for the id. The statistics options leave it at its
    // default and set SumujCeny instead of ZbierajNumery.
    opcje.TylkoRok = CzyGrupaWedlugRoku(id);
    opcje.ZbierajNumery = true;
    return opcje;
}

OpcjeGrupowania statistics(int id)
{
    OpcjeGrupowania opcje;
    opcje.IdAtrybutu = id;
    opcje.SumujCeny = true;
    return opcje;
}

}

void registerReportGroupingBenchmarks()
{
    registerAtEverySize("report groups: none",
                        [](benchmark::State &s) { groupBooks(s, listReport(-1), false); });
    registerAtEverySize("report groups: author",
                        [](benchmark::State &s) { groupBooks(s, listReport(4), false); });
    registerAtEverySize("report groups: purchase year",
                        [](benchmark::State &s) { groupBooks(s, listReport(16), false); });
    registerAtEverySize("statistics: title, by count",
                        [](benchmark::State &s) { groupBooks(s, statistics(2), true); });
}
