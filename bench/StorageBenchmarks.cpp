// Benchmarks of the data file: open and save end to end, and the bare XML parse as the yardstick for opening.
#include "bench/Benchmarks.h"
#include "storage/DMModule.h"
#include "storage/ZnakiXml.h"

#include <QFile>

#include <pugixml.hpp>

namespace {

// DGBaza::WczytajPlik into an empty catalogue, as at start-up.
void open(benchmark::State &state, bool chroniony)
{
    const int books = int(state.range(0));
    DGBaza baza;
    baza.SciezkaPliku = chroniony ? BenchData::protectedFile(books) : BenchData::plainFile(books);
    for (auto _ : state) {
        state.PauseTiming();
        baza.Kolekcja->WyczyscObiekty();
        state.ResumeTiming();
        if (!baza.WczytajPlik()) {
            state.SkipWithError("the file did not open");
            break;
        }
    }
    if (baza.Kolekcja->LiczbaObiektow(false) != books)
        state.SkipWithError("wrong number of books");
}

// Reading the file and parsing it with the reader's options, nothing more.
void bareParse(benchmark::State &state)
{
    const QByteArray path = QFile::encodeName(BenchData::plainFile(int(state.range(0))));
    for (auto _ : state) {
        pugi::xml_document dokument;
        if (!dokument.load_file(path.constData(), pugi::parse_default | pugi::parse_comments | pugi::parse_pi)) {
            state.SkipWithError("the file did not parse");
            break;
        }
    }
}

// The reader's check that the whole plain file is well-formed XML, on one core, the file already in memory: what
// the check costs, which the open spreads over the threads that parse the pieces.
void wellFormedCheck(benchmark::State &state)
{
    QFile file(BenchData::plainFile(int(state.range(0))));
    if (!file.open(QIODevice::ReadOnly)) {
        state.SkipWithError("the file did not open");
        return;
    }
    const QByteArray bytes = file.readAll();
    for (auto _ : state) {
        if (!OdczytPliku::PoprawnyXml(bytes.constData(), bytes.size(), OdczytPliku::CzescXml::Dokument)) {
            state.SkipWithError("the file is not well-formed");
            break;
        }
    }
}

// Reading the plain file into memory and nothing else, as `cat` does: what the machine itself costs.
void readFile(benchmark::State &state)
{
    const QString path = BenchData::plainFile(int(state.range(0)));
    for (auto _ : state) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            state.SkipWithError("the file did not open");
            break;
        }
        benchmark::DoNotOptimize(file.readAll().size());
    }
}

// DGBaza::ZapiszPlik of the opened catalogue to another file.
void save(benchmark::State &state, bool chroniony)
{
    DGBaza &baza = BenchData::opened(int(state.range(0)));
    baza.SciezkaPliku = BenchData::folder() + QStringLiteral("/zapis.sv");
    DM->Haslo = chroniony ? QString::fromLatin1(BenchData::Password) : QString();
    for (auto _ : state) {
        if (!baza.ZapiszPlik()) {
            state.SkipWithError("the file was not written");
            break;
        }
    }
    DM->Haslo.clear();
    QFile::remove(baza.SciezkaPliku);
}

}

void registerStorageBenchmarks()
{
    registerAtEverySize("open plain", [](benchmark::State &state) { open(state, false); });
    registerAtEverySize("open protected", [](benchmark::State &state) { open(state, true); });
    registerAtEverySize("bare pugixml parse", bareParse);
    registerAtEverySize("XML check, one core", wellFormedCheck);
    registerAtEverySize("read the file (cat)", readFile);
    registerAtEverySize("save plain", [](benchmark::State &state) { save(state, false); });
    registerAtEverySize("save protected", [](benchmark::State &state) { save(state, true); });
}
