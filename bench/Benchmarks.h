#pragma once

#include "bench/BenchData.h"
#include "core/DGBaza.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

// Each registers its benchmarks at every size of BenchData::sizes(); the table lists them in the order
// registered. The sorts go last: they leave the records in another order than the file's.
void registerStorageBenchmarks();
void registerFilterBenchmarks();
void registerListBenchmarks();
void registerCoreBenchmarks();
void registerLinkBenchmarks();
void registerCsvBenchmarks();
void registerReportGroupingBenchmarks();
void registerSortBenchmarks();

// One benchmark at every catalogue size, timed by the wall clock in milliseconds.
inline void registerAtEverySize(const std::string &name, const std::function<void(benchmark::State &)> &body)
{
    benchmark::internal::Benchmark *b = benchmark::RegisterBenchmark(name.c_str(), body);
    for (int books : BenchData::sizes())
        b->Arg(books);
    b->Unit(benchmark::kMillisecond)->UseRealTime();
}

// The catalogue of the benchmark's size, as opened from its file.
inline TObiektyQZ &catalogueFor(const benchmark::State &state)
{
    return *BenchData::opened(int(state.range(0))).Kolekcja;
}
