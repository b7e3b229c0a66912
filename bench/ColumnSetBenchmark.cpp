// Saving a column set of every attribute (54 columns) in the editor's column-scheme file, against writing one
// key to the same file in the same run: both replace the whole file once, so the ratio shows what the
// save costs beyond the one write.
//   shelvio_bench_schemes [Google Benchmark flags]
#include "bench/TableReporter.h"
#include "core/TObiektyQZ.h"
#include "platform/IniFile.h"
#include "reports/PlikSchematow.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int columns = 54;

// A file as a user's may look after a while: ten sets of every attribute, each listed.
struct SchemeFile {
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("Ksiazki.sch"));
    QStringList names;
    KolumnyZestawu all;

    SchemeFile()
    {
        TObiektyQZ catalogue;
        ListaKolumn defaults;
        catalogue.WypelnijKolumnyDomyslne(defaults, true);
        all = PlikSchematow::Teksty(defaults);
        for (int i = 1; i <= 10; ++i)
            names.append(QStringLiteral("Zestaw %1").arg(i));
        PlikSchematow file(path);
        for (const QString &name : std::as_const(names)) {
            if (!file.ZapiszKolumny(name, all, names))
                qFatal("cannot write %s", qPrintable(path));
        }
    }
};

SchemeFile &schemeFile()
{
    static SchemeFile file;
    return file;
}

void saveSet(benchmark::State &state)
{
    SchemeFile &file = schemeFile();
    PlikSchematow schemes(file.path);
    for (auto _ : state) {
        if (!schemes.ZapiszKolumny(file.names[4], file.all, file.names))
            state.SkipWithError("the set could not be saved");
    }
}

// How the set was saved before: a write of the whole file for every key.
void saveSetKeyByKey(benchmark::State &state)
{
    SchemeFile &file = schemeFile();
    IniFile ini(file.path);
    const QString &name = file.names[4];
    for (auto _ : state) {
        bool ok = ini.writeInteger(name, QStringLiteral("Liczba"), int(file.all.size()));
        for (int i = 1; i <= file.all.size(); ++i) {
            ok = ini.writeString(name, QStringLiteral("Nazwa_%1").arg(i), file.all[i - 1].Nazwa) && ok;
            ok = ini.writeString(name, QStringLiteral("Szerokosc_%1").arg(i), file.all[i - 1].Szerokosc) && ok;
            ok = ini.writeString(name, QStringLiteral("Kod_%1").arg(i), file.all[i - 1].Kod) && ok;
        }
        for (int i = 1; i <= file.names.size(); ++i)
            ok = ini.writeString(PlikSchematow::SekcjaListy, QStringLiteral("Sch_%1").arg(i), file.names[i - 1]) && ok;
        if (!ok)
            state.SkipWithError("the set could not be saved");
    }
}

void writeOneKey(benchmark::State &state)
{
    IniFile ini(schemeFile().path);
    for (auto _ : state) {
        if (!ini.writeInteger(PlikSchematow::SekcjaListy, QStringLiteral("Liczba"), 10))
            state.SkipWithError("the key could not be written");
    }
}

}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    for (const auto &[name, body] : {std::pair{"save a 54-column set", &saveSet},
                                     {"the same, a write per key (before)", &saveSetKeyByKey},
                                     {"write one key", &writeOneKey}})
        benchmark::RegisterBenchmark(name, body)->Arg(columns)->Unit(benchmark::kMillisecond)->UseRealTime();
    TableReporter table;
    table.addRatio("saving the set over writing one key", "save a 54-column set", "write one key");
    table.addRatio("a write per key over writing one key", "the same, a write per key (before)", "write one key");
    benchmark::RunSpecifiedBenchmarks(&table);
    benchmark::Shutdown();
    return 0;
}
