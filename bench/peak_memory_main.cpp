// Opens one benchmark data file the way the program does and prints the peak memory of the process.
//   shelvio_bench_peak [--data_dir=FOLDER] [books]
#include "bench/BenchData.h"
#include "core/DGBaza.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace {

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;   // kilobytes on Linux
}

// Resident memory now: the second field of /proc/self/statm, in pages.
double residentMegabytes()
{
    long size = 0;
    long resident = 0;
    std::FILE *statm = std::fopen("/proc/self/statm", "r");
    if (!statm)
        return 0;
    const bool read = std::fscanf(statm, "%ld %ld", &size, &resident) == 2;
    std::fclose(statm);
    // Returns 0 when the file cannot be opened or read.
    return read ? double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : 0;
}

}

int main(int argc, char *argv[])
{
    // Defaults to 100000 books. Any argument other than --data_dir is read with atoi, so a
    // non-number gives 0.
    int books = 100000;
    for (int i = 1; i < argc; ++i) {
        const char prefix[] = "--data_dir=";
        if (std::strncmp(argv[i], prefix, sizeof prefix - 1) == 0)
            BenchData::setFolder(QString::fromLocal8Bit(argv[i] + sizeof prefix - 1));
        else
            books = std::atoi(argv[i]);
    }
    QTemporaryDir configHome;
    // Set before the application object exists, so QSettings on Linux reads and writes under the
    // empty temporary folder rather than the user's.
    qputenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit());
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    QCoreApplication app(argc, argv);

    const QString path = BenchData::plainFile(books);
    if (!QFile::exists(path)) {
        std::fprintf(stderr, "%s is missing: run shelvio_bench with the same --data_dir first\n", qPrintable(path));
        return 1;
    }
    BenchData::installDataModule();
    // Taken before the load; the peak printed later is the high-water mark of the whole process,
    // so it includes this figure.
    const double before = peakMegabytes();
    DGBaza baza;
    baza.SciezkaPliku = path;
    if (!baza.WczytajPlik()) {
        std::fprintf(stderr, "cannot open %s\n", qPrintable(path));
        return 1;
    }
    // An English locale for the count gives "100,000", whereas the default locale was set to
    // Polish above.
    const QString liczba = QLocale(QLocale::English).toString(baza.Kolekcja->LiczbaObiektow(false));
    std::printf("Peak memory of a process that opens the %s-book catalogue: %.0f MB (%.0f MB before opening, "
                "%.0f MB held once open)\n",
                qPrintable(liczba), peakMegabytes(), before, residentMegabytes());
    return 0;
}
