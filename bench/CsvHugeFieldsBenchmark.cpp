// The CSV import with fields of 50 MB: the mapping dialog reading a header that is one 50 MB line without the
// chosen separator (and selecting its row afterwards), and the import of a file with a 50 MB value in one
// book and of a 50 MB line far wider than the header. The reference, measured in the same run, is the bare
// read and decode of the same file. Each benchmark also reports the peak resident memory it reached
// ("peak_MB": the kernel's high-water mark, reset before each run) and the memory before it ("before_MB").
//   shelvio_bench_csv_huge [Google Benchmark flags]
#include "bench/BenchProgram.h"
#include "bench/ResidentMemory.h"
#include "core/CzytnikCSV.h"
#include "core/DGBaza.h"
#include "core/ImportCSV.h"
#include "core/TObiektyQZ.h"
#include "reports/TFormImportCSV.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

namespace {

constexpr qsizetype megabytes50 = 50 * 1000 * 1000;

QTemporaryDir *folder = nullptr;

// Polish prose in UTF-8 of about that many bytes, with commas and line breaks as asked but never a ';'.
QByteArray prose(qsizetype bytes, bool lineBreaks)
{
    const QByteArray piece = lineBreaks ? QByteArray("Zażółć gęślą jaźń, \"\"cytat\"\" i dalej.\r\n")
                                        : QByteArray("Zażółć gęślą jaźń, \"\"cytat\"\" i dalej. ");
    QByteArray text;
    text.reserve(bytes + piece.size());
    while (text.size() < bytes)
        text += piece;
    return text;
}

QString writeFile(const char *name, const QByteArray &bytes)
{
    const QString path = folder->filePath(QString::fromLatin1(name));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// A header that is one line of 50 MB without ';'.
const QString &lineFile()
{
    static const QString path = writeFile("linia.csv", prose(megabytes50, false) + "\r\nA;B\r\n");
    return path;
}

// A header, a book whose notes are a 50 MB quoted value of many lines, and a thousand ordinary books.
const QString &valueFile()
{
    static const QString path = [] {
        QByteArray bytes = "Tytul;Uwagi\r\nWielka;\"" + prose(megabytes50, true) + "\"\r\n";
        for (int i = 0; i < 1000; ++i)
            bytes += "Tytuł " + QByteArray::number(i) + ";uwaga\r\n";
        return writeFile("wartosc.csv", bytes);
    }();
    return path;
}

// A header of two columns and one book whose line holds 50 MB of fields.
const QString &wideFile()
{
    static const QString path = [] {
        QByteArray bytes = "Tytul;Autor\r\nA;B";
        bytes.reserve(megabytes50 + 64);
        while (bytes.size() < megabytes50)
            bytes += ";pole";
        return writeFile("szeroki.csv", bytes + "\r\n");
    }();
    return path;
}

QString readAndDecode(const QString &path)
{
    QFile file(path);
    QString text;
    if (!file.open(QIODevice::ReadOnly) || !DekodujPlikCSV(file.readAll(), text))
        qFatal("cannot read %s", qPrintable(path));
    return text;
}

void measured(benchmark::State &state, const std::function<void()> &run)
{
    for (auto _ : state) {
        state.PauseTiming();
        const double before = statusMegabytes("VmRSS");
        resetPeakMegabytes();
        state.ResumeTiming();
        run();
        state.PauseTiming();
        state.counters["before_MB"] = before;
        state.counters["peak_MB"] = statusMegabytes("VmHWM");
        state.ResumeTiming();
    }
}

void bareRead(benchmark::State &state, const QString &path)
{
    measured(state, [&] { benchmark::DoNotOptimize(readAndDecode(path)); });
}

void dialogReadsHeader(benchmark::State &state)
{
    const QString &path = lineFile();
    TFormImportCSV dialog;
    dialog.PrzygotujImport(0, QString());
    dialog.show();
    measured(state, [&] {
        dialog.CSVFileNameDialogExit(path);
        benchmark::DoNotOptimize(dialog.grab());
    });
}

void dialogSelectsRow(benchmark::State &state)
{
    TFormImportCSV dialog;
    dialog.PrzygotujImport(0, QString());
    dialog.show();
    dialog.CSVFileNameDialogExit(lineFile());
    QTreeWidgetItem *row = dialog.ListViewPola->topLevelItem(0);
    measured(state, [&] {
        dialog.ListViewPola->setCurrentItem(row);
        row->setCheckState(0, row->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        benchmark::DoNotOptimize(dialog.grab());
    });
}

void importFile(benchmark::State &state, const QString &path)
{
    measured(state, [&] {
        DGBaza catalogue;
        const WynikImportuCSV result =
            ImportujKsiazkiCSV(*catalogue.Kolekcja, readAndDecode(path), QLatin1Char(';'), {2, 31});
        if (result.Dodane == 0)
            state.SkipWithError("nothing imported");
    });
}

void registerCase(const char *name, const std::function<void(benchmark::State &)> &body)
{
    benchmark::RegisterBenchmark(name, body)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(1)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
}

}

int main(int argc, char *argv[])
{
    return BenchData::runProgram<QApplication>(argc, argv, [&] {
        QTemporaryDir work;
        folder = &work;
        registerCase("read and decode: header line", [](benchmark::State &s) { bareRead(s, lineFile()); });
        registerCase("mapping dialog reads a 50 MB header line", dialogReadsHeader);
        registerCase("mapping dialog selects and checks its row", dialogSelectsRow);
        registerCase("read and decode: value", [](benchmark::State &s) { bareRead(s, valueFile()); });
        registerCase("import a book with a 50 MB value", [](benchmark::State &s) { importFile(s, valueFile()); });
        registerCase("read and decode: line of fields", [](benchmark::State &s) { bareRead(s, wideFile()); });
        registerCase("import a 50 MB line of fields", [](benchmark::State &s) { importFile(s, wideFile()); });
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        folder = nullptr;
        return 0;
    });
}
