// Benchmarks of the CSV export of the list report and the CSV import.
#include "bench/Benchmarks.h"
#include "core/CzytnikCSV.h"
#include "core/EksportCSV.h"
#include "core/ImportCSV.h"

#include <QDir>
#include <QFile>

namespace {

// Ten columns of every kind: running number, texts, dictionary, integer, date, money, yes/no, multi-line notes.
const QList<KolumnaEksportuCSV> &kolumny()
{
    // Built once on the first call and shared by the export and the import benchmarks, so the
    // import maps exactly the header names the export wrote.
    static const QList<KolumnaEksportuCSV> lista{
        {QStringLiteral("LP"), QStringLiteral("-1")},          {QStringLiteral("Tytuł"), QStringLiteral("2")},
        {QStringLiteral("Autor"), QStringLiteral("4")},        {QStringLiteral("Kategoria"), QStringLiteral("7")},
        {QStringLiteral("Wydawca"), QStringLiteral("8")},      {QStringLiteral("Rok wydania"), QStringLiteral("9")},
        {QStringLiteral("Data zakupu"), QStringLiteral("16")}, {QStringLiteral("Cena"), QStringLiteral("34")},
        {QStringLiteral("Przeczytana"), QStringLiteral("28")}, {QStringLiteral("Uwagi"), QStringLiteral("31")},
    };
    return lista;
}

QString sciezkaCSV(int ksiazki)
{
    // One file per catalogue size in the benchmark data folder, so the import of a size reads the
    // export of that same size: 1000 books give eksport_1000.csv.
    return QDir(BenchData::folder()).filePath(QStringLiteral("eksport_%1.csv").arg(ksiazki));
}

void exportCsv(benchmark::State &state)
{
    TObiektyQZ &katalog = catalogueFor(state);
    const QString sciezka = sciezkaCSV(int(state.range(0)));
    QString blad;
    for (auto _ : state) {
        // Each iteration writes the whole file again with the same separator and flag the import
        // side uses.
        if (!ZapiszEksportCSV(katalog, kolumny(), false, QLatin1Char(';'), sciezka, blad))
            state.SkipWithError(qPrintable(blad));
    }
    // Measured after the loop, on the file the last iteration left; bytes divided by 1e6, so
    // 2,500,000 bytes report 2.5.
    state.counters["MB"] = double(QFile(sciezka).size()) / 1e6;
}

// Reads the file the export wrote, maps its columns by name and adds its books to an empty catalogue.
void importCsv(benchmark::State &state)
{
    const QString sciezka = sciezkaCSV(int(state.range(0)));
    QString blad;
    // When the export benchmark was not run for this size, the file is written here once, before
    // the loop and outside the timing.
    if (!QFile::exists(sciezka)
        && !ZapiszEksportCSV(catalogueFor(state), kolumny(), false, QLatin1Char(';'), sciezka, blad)) {
        state.SkipWithError(qPrintable(blad));
        return;
    }
    for (auto _ : state) {
        // A new catalogue every iteration, so each import adds every book to an empty one;
        // reading, decoding, the header and the mapping are all timed.
        auto baza = std::make_unique<DGBaza>();
        QFile plik(sciezka);
        if (!plik.open(QIODevice::ReadOnly)) {
            state.SkipWithError("cannot read the export");
            return;
        }
        QString tekst;
        if (!DekodujPlikCSV(plik.readAll(), tekst)) {
            state.SkipWithError("the export is not text");
            return;
        }
        CzytnikCSV czytnik(tekst, QLatin1Char(';'));
        QStringList naglowek;
        // The first record is the header; one mapping entry per header column, in the header's
        // order.
        czytnik.Nastepny(naglowek);
        QList<int> mapowanie;
        for (const QString &nazwa : naglowek)
            mapowanie.append(AtrybutDlaKolumnyCSV(*baza->Kolekcja, nazwa));
        benchmark::DoNotOptimize(ImportujKsiazkiCSV(*baza->Kolekcja, tekst, QLatin1Char(';'), mapowanie));
        // Destroying the filled catalogue is kept out of the timing.
        state.PauseTiming();
        baza.reset();
        state.ResumeTiming();
    }
}

}

void registerCsvBenchmarks()
{
    registerAtEverySize("CSV export 10 columns", exportCsv);
    registerAtEverySize("CSV import 10 columns", importCsv);
}
