// Runs every benchmark and prints one table of medians.
//   shelvio_bench [--data_dir=FOLDER] [--sizes=1000,10000,100000] [Google Benchmark flags]
#include "bench/BenchData.h"
#include "bench/BenchProgram.h"
#include "bench/Benchmarks.h"
#include "bench/TableReporter.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

int main(int argc, char *argv[])
{
    // Our own flags first; Google Benchmark rejects flags it does not know.
    return BenchData::runProgram<QCoreApplication>(argc, argv, [&] {
        BenchData::installDataModule();
        if (!BenchData::writeMissingFilesOrSay())
            return 1;

        // Rows follow registration order, since benchmarks run in that order and TableReporter
        // keeps operations in the order first met.
        registerStorageBenchmarks();
        registerFilterBenchmarks();
        registerListBenchmarks();
        registerCoreBenchmarks();
        registerLinkBenchmarks();
        registerCsvBenchmarks();
        registerReportGroupingBenchmarks();
        registerSortBenchmarks();

        TableReporter table;
        // The names must match the registered names exactly; otherwise medianOf finds no cell and
        // the line is left out.
        table.addRatio("open plain over the bare parse", "open plain", "bare pugixml parse");
        table.addDifference("open protected minus open plain", "open protected", "open plain");
        table.addRatio("CSV export over the bare parse", "CSV export 10 columns", "bare pugixml parse");
        table.addRatio("CSV import over the bare parse", "CSV import 10 columns", "bare pugixml parse");
        table.addRatio("missing links over the bare stat", "missing links", "bare stat of the photo links");
        // Adds a second table dividing every median by the bare parse's median at the same size.
        table.setReference("bare pugixml parse");
        benchmark::RunSpecifiedBenchmarks(&table);
        benchmark::Shutdown();
        return 0;
    });
}
