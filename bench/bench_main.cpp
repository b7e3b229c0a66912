// Runs every benchmark and prints one table of medians.
//   shelvio_bench [--data_dir=FOLDER] [--sizes=1000,10000,100000] [Google Benchmark flags]
#include "bench/BenchData.h"
#include "bench/Benchmarks.h"
#include "bench/TableReporter.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

int main(int argc, char *argv[])
{
    // Our own flag first; Google Benchmark rejects flags it does not know.
    std::vector<char *> args;
    const char folderFlag[] = "--data_dir=";
    const char sizesFlag[] = "--sizes=";
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], folderFlag, sizeof folderFlag - 1) == 0) {
            BenchData::setFolder(QString::fromLocal8Bit(argv[i] + sizeof folderFlag - 1));
        } else if (std::strncmp(argv[i], sizesFlag, sizeof sizesFlag - 1) == 0) {
            std::vector<int> sizes;
            for (const QString &size : QString::fromLatin1(argv[i] + sizeof sizesFlag - 1).split(QLatin1Char(',')))
                sizes.push_back(size.toInt());
            if (std::find(sizes.begin(), sizes.end(), 0) != sizes.end()) {
                std::fprintf(stderr, "--sizes takes book counts separated by commas\n");
                return 1;
            }
            BenchData::setSizes(sizes);
        } else {
            args.push_back(argv[i]);
        }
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
