// Benchmarks of sorting, the structured filter, the mask search and the quick filters.
#include "bench/Benchmarks.h"

namespace {

// Turns sorting on and sets all three keys with their descending flags; the single-key callers
// pass -1 for the second and third key.
void setSortKeys(TObiektyQZ &katalog, int key1, int desc1, int key2, int desc2, int key3, int desc3)
{
    katalog.Sortowanie.Wlaczone = 1;
    katalog.Sortowanie.Klucz1 = key1;
    katalog.Sortowanie.Malejaco1 = desc1;
    katalog.Sortowanie.Klucz2 = key2;
    katalog.Sortowanie.Malejaco2 = desc2;
    katalog.Sortowanie.Klucz3 = key3;
    katalog.Sortowanie.Malejaco3 = desc3;
}

// Each run starts from the same scrambled order: by EAN, which the generator draws at random.
void sortFromScrambledOrder(benchmark::State &state, const std::function<void(TObiektyQZ &)> &setKeys)
{
    TObiektyQZ &katalog = catalogueFor(state);
    for (auto _ : state) {
        // Untimed: sort by EAN to scramble the list again, then set the wanted keys. Without this
        // every iteration after the first would sort a list already in order and only the second
        // Sortuj is timed.
        state.PauseTiming();
        setSortKeys(katalog, 43, 0, -1, 0, -1, 0);
        katalog.Sortuj();
        setKeys(katalog);
        state.ResumeTiming();
        katalog.Sortuj();
    }
}

void sortByTitle(benchmark::State &state)
{
    // One key, ascending.
    sortFromScrambledOrder(state, [](TObiektyQZ &k) { setSortKeys(k, 2, 0, -1, 0, -1, 0); });
}

// Category (dictionary text), year of publication (integer, descending), date of purchase (date).
void sortByThreeKeys(benchmark::State &state)
{
    // The 1 on the second key makes the year descending while category and date stay ascending.
    sortFromScrambledOrder(state, [](TObiektyQZ &k) { setSortKeys(k, 7, 0, 9, 1, 16, 0); });
}

void structuredFilter(benchmark::State &state)
{
    TObiektyQZ &katalog = catalogueFor(state);
    // Starts from a default filter so that no condition or flag set earlier on this catalogue
    // stays active.
    katalog.Filtr = DGFiltr();
    // The same four rows and status that the filter dialog benchmark enters, so its core reference
    // filters alike.
    katalog.Filtr.Warunki[0] = {9, OperatorFiltru::WiekszyRowny, QStringLiteral("1960")};
    katalog.Filtr.Warunki[1] = {16, OperatorFiltru::Wiekszy, QStringLiteral("1995")};
    katalog.Filtr.Warunki[2] = {34, OperatorFiltru::MniejszyRowny, QStringLiteral("140")};
    katalog.Filtr.Warunki[3] = {4, OperatorFiltru::Zawiera, QStringLiteral("ski")};
    katalog.Filtr.Sprzedane = TrybStanu::Nie;
    katalog.Filtr.Aktywny = 1;
    for (auto _ : state)
        katalog.ZastosujFiltr();
    // Taken after the last run; LiczbaObiektow(true) counts the records the filter left visible.
    state.counters["visible"] = katalog.LiczbaObiektow(true);
}

// As the quick search field on the author passes it.
void maskSearch(benchmark::State &state)
{
    TObiektyQZ &katalog = catalogueFor(state);
    for (auto _ : state)
        katalog.SzukajWedlugMaski(4, QStringLiteral("*kowal*"), true, false);
    state.counters["visible"] = katalog.LiczbaObiektow(true);
}

void quickFilter(benchmark::State &state, int code)
{
    TObiektyQZ &katalog = catalogueFor(state);
    for (auto _ : state)
        katalog.ZastosujSzybkiFiltr(code);
    // Counts what the last application of this quick filter left visible.
    state.counters["visible"] = katalog.LiczbaObiektow(true);
}

}

void registerSortBenchmarks()
{
    registerAtEverySize("sort by title", sortByTitle);
    registerAtEverySize("sort by three keys", sortByThreeKeys);
}

void registerFilterBenchmarks()
{
    registerAtEverySize("structured filter", structuredFilter);
    registerAtEverySize("mask search on author", maskSearch);
    // Indexed by code minus one: code 1 is "lent", code 10 is "not sold".
    const char *quickFilters[] = {"lent", "borrowed", "sold", "in stock", "with photos", "with documents",
                                  "read", "unread", "not in stock", "not sold"};
    for (int code = 1; code <= 10; ++code) {
        // The lambda captures code by value, so each registration keeps its own; code 3 registers
        // "quick filter 3 sold".
        registerAtEverySize("quick filter " + std::to_string(code) + " " + quickFilters[code - 1],
                            [code](benchmark::State &state) { quickFilter(state, code); });
    }
}
