// Runs every benchmark and prints one table of medians.
//   shelvio_bench [--data_dir=FOLDER] [--sizes=1000,10000,100000] [Google Benchmark flags]
#include "bench/BenchData.h"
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
    bool ok = false;
    std::vector<char *> args = BenchData::takeOwnArguments(argc, argv, &ok);
    if (!ok) {
        std::fprintf(stderr, "--sizes takes book counts separated by commas\n");
        return 1;
    }
    int count = int(args.size()) - 1;
    QTemporaryDir configHome;
    BenchData::prepareSurroundings(configHome.path());
    QCoreApplication app(count, args.data());

    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 1;

    BenchData::installDataModule();
    QString error;
    if (!BenchData::writeMissingFiles(&error)) {
        std::fprintf(stderr, "cannot write the data files: %s\n", qPrintable(error));
        return 1;
    }

    registerStorageBenchmarks();
    registerFilterBenchmarks();
    registerListBenchmarks();
    registerCoreBenchmarks();
    registerLinkBenchmarks();
    registerCsvBenchmarks();
    registerReportGroupingBenchmarks();
    registerSortBenchmarks();

    TableReporter table;
    table.addRatio("open plain over the bare parse", "open plain", "bare pugixml parse");
    table.addDifference("open protected minus open plain", "open protected", "open plain");
    table.addRatio("CSV export over the bare parse", "CSV export 10 columns", "bare pugixml parse");
    table.addRatio("CSV import over the bare parse", "CSV import 10 columns", "bare pugixml parse");
    table.addRatio("missing links over the bare stat", "missing links", "bare stat of the photo links");
    table.setReference("bare pugixml parse");
    benchmark::RunSpecifiedBenchmarks(&table);
    benchmark::Shutdown();
    return 0;
}
