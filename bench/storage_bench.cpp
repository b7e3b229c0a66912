// Opening and saving a large catalogue, next to the bare parse of the same file.
#include "CatalogueGenerator.h"

#include "storage/DMModule.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

namespace {

// Book count for every fixture file and for the catalogue that BM_Save fills.
constexpr int liczbaKsiazek = 100000;

// Fixture files built once and shared by all benchmarks: the same catalogue saved without and with
// a password, plus the unprotected file's raw bytes for the parse-only run.
struct Pliki {
    QTemporaryDir katalog;
    QString jawny;
    QString chroniony;
    QByteArray bajty;

    Pliki()
    {
        DGBaza baza;
        Bench::wypelnijKatalog(*baza.Kolekcja, liczbaKsiazek);
        TDM dm;
        jawny = katalog.filePath(QStringLiteral("jawny.sv"));
        chroniony = katalog.filePath(QStringLiteral("chroniony.sv"));
        dm.ZapiszBaze(jawny, baza.Kolekcja.get());
        // Set only after the first save, so jawny is written without the password and chroniony
        // with it.
        dm.Haslo = QStringLiteral("hasloTestowe");
        dm.ZapiszBaze(chroniony, baza.Kolekcja.get());
        QFile plik(jawny);
        plik.open(QIODevice::ReadOnly);
        bajty = plik.readAll();
    }
};

// Each benchmark calls this before its timed loop, so generating and saving the fixtures is never
// timed.
Pliki &pliki()
{
    static Pliki p;
    return p;
}

void BM_ParseOnly(benchmark::State &state)
{
    const QByteArray &bajty = pliki().bajty;
    for (auto _ : state) {
        // A fresh document each iteration, so every pass parses from empty. DoNotOptimize keeps
        // the parse result from being optimized away.
        pugi::xml_document dokument;
        benchmark::DoNotOptimize(dokument.load_buffer(bajty.constData(), size_t(bajty.size()),
                                                      pugi::parse_default | pugi::parse_comments | pugi::parse_pi));
    }
}
BENCHMARK(BM_ParseOnly)->Unit(benchmark::kMillisecond);

void BM_Open(benchmark::State &state)
{
    // range(0) picks the protected file. range(1) picks whether the catalogue is emptied, untimed,
    // before each read.
    const bool chroniony = state.range(0) != 0;
    DGBaza baza;
    TDM dm;
    // Answers the password request with the password used at save time, so the protected read runs
    // without a prompt.
    dm.ZapytajOHaslo = [](QString &haslo) {
        haslo = QStringLiteral("hasloTestowe");
        return true;
    };
    const QString sciezka = chroniony ? pliki().chroniony : pliki().jawny;
    for (auto _ : state) {
        // Argument 2: the catalogue still holds the previous file's books, which the read destroys.
        if (state.range(1) == 0) {
            state.PauseTiming();
            baza.Kolekcja->WyczyscObiekty();
            state.ResumeTiming();
        }
        if (!dm.WczytajBaze(sciezka, baza.Kolekcja.get()))
            state.SkipWithError("read failed");
    }
}
// All four combinations of protected and reopen.
BENCHMARK(BM_Open)->ArgsProduct({{0, 1}, {0, 1}})->ArgNames({"protected", "reopen"})->Unit(benchmark::kMillisecond);

void BM_Save(benchmark::State &state)
{
    // The catalogue is filled once, outside the loop; every iteration overwrites the same zapis.sv
    // with it.
    DGBaza baza;
    Bench::wypelnijKatalog(*baza.Kolekcja, liczbaKsiazek);
    TDM dm;
    if (state.range(0) != 0)
        dm.Haslo = QStringLiteral("hasloTestowe");
    const QString sciezka = pliki().katalog.filePath(QStringLiteral("zapis.sv"));
    for (auto _ : state) {
        if (!dm.ZapiszBaze(sciezka, baza.Kolekcja.get()))
            state.SkipWithError("write failed");
    }
}
BENCHMARK(BM_Save)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}

BENCHMARK_MAIN();
