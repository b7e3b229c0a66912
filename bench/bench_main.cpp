// Runs every benchmark and prints one table of medians.
//   shelvio_bench [--data_dir=FOLDER] [Google Benchmark flags]
#include "bench/BenchData.h"
#include "bench/Benchmarks.h"
#include "bench/TableReporter.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <vector>

int main(int argc, char *argv[])
{
    // Our own flag first; Google Benchmark rejects flags it does not know.
    std::vector<char *> args;
    for (int i = 0; i < argc; ++i) {
        const char prefix[] = "--data_dir=";
        if (std::strncmp(argv[i], prefix, sizeof prefix - 1) == 0)
            BenchData::setFolder(QString::fromLocal8Bit(argv[i] + sizeof prefix - 1));
        else
            args.push_back(argv[i]);
    }
    int count = int(args.size());
    args.push_back(nullptr);

    // The surroundings of the tests: Polish locale, a private settings folder.
    QTemporaryDir configHome;
    qputenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit());
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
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
    registerCoreBenchmarks();
    registerSortBenchmarks();

    TableReporter table;
    table.addRatio("open plain over the bare parse", "open plain", "bare pugixml parse");
    benchmark::RunSpecifiedBenchmarks(&table);
    benchmark::Shutdown();
    return 0;
}
