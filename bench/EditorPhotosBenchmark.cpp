// Opening the item editor on a book with 30 photos of 12 megapixels: the editor loads the record and paints
// at once while the thumbnails are read in the background. The reference, measured in the same run, is the
// same opening of a book without photos; for scale, the full decoding of the 30 pictures that painting them
// directly would cost.
//   shelvio_bench_editor [Google Benchmark flags]
#include "bench/BenchData.h"
#include "bench/TableReporter.h"
#include "core/Zmienneglobalne.h"
#include "itemeditor/KsiazkaFormularz.h"
#include "mainwindow/Formularze.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

constexpr int PhotoCount = 30;

QTemporaryDir &pictureFolder()
{
    static QTemporaryDir folder;
    return folder;
}

// Thirty copies of one 4000 x 3000 JPEG, each under its own name.
const QStringList &photoFiles()
{
    static QStringList files;
    if (!files.isEmpty())
        return files;
    QImage picture(4000, 3000, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, 4000, 3000);
    gradient.setColorAt(0, QColor(180, 60, 40));
    gradient.setColorAt(1, QColor(40, 90, 200));
    painter.fillRect(picture.rect(), gradient);
    painter.end();
    const QDir folder(pictureFolder().path());
    const QString first = folder.filePath(QStringLiteral("zdjecie_0.jpg"));
    if (!picture.save(first, "JPG", 90))
        qFatal("cannot write %s", qPrintable(first));
    files << first;
    for (int i = 1; i < PhotoCount; ++i) {
        const QString copy = folder.filePath(QStringLiteral("zdjecie_%1.jpg").arg(i));
        if (!QFile::copy(first, copy))
            qFatal("cannot write %s", qPrintable(copy));
        files << copy;
    }
    return files;
}

TObiektQZ *book(bool withPhotos)
{
    TObiektyQZ &catalogue = *Ksiegozbior.Kolekcja;
    auto record = std::make_unique<TObiektQZ>(&catalogue);
    record->Numer = catalogue.NadajNumer();
    record->UstawWartosc(2, QStringLiteral("Lalka"));
    if (withPhotos) {
        for (const QString &file : photoFiles())
            record->Zdjecia.append({QFileInfo(file).completeBaseName(), file, QStringLiteral("1")});
    }
    return catalogue.DodajObiekt(std::move(record));
}

// A fresh editor each time, so that no thumbnail is cached: load the record and paint the window once.
void openEditor(benchmark::State &state, bool withPhotos)
{
    TObiektQZ *record = book(withPhotos);
    for (auto _ : state) {
        state.PauseTiming();
        auto editor = std::make_unique<TFormDKsiazka>();
        editor->show();
        state.ResumeTiming();
        editor->WczytajObiekt(record, false);
        QImage window(editor->size(), QImage::Format_ARGB32_Premultiplied);
        editor->render(&window);
        benchmark::DoNotOptimize(window.constBits());
        state.PauseTiming();
        editor.reset();   // waits for the thumbnails still being read
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

void decodeInFull(benchmark::State &state)
{
    for (auto _ : state) {
        for (const QString &file : photoFiles()) {
            const QImage picture = QImageReader(file).read();
            benchmark::DoNotOptimize(picture.constBits());
        }
    }
}

}

int main(int argc, char *argv[])
{
    QTemporaryDir configHome;
    BenchData::prepareSurroundings(configHome.path());
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    UtworzFormularze();
    photoFiles();
    benchmark::RegisterBenchmark("editor open, no photos", [](benchmark::State &s) { openEditor(s, false); })
        ->Arg(PhotoCount)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("editor open, 30 photos of 12 MP", [](benchmark::State &s) { openEditor(s, true); })
        ->Arg(PhotoCount)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("full decoding of the 30 photos", decodeInFull)
        ->Arg(PhotoCount)->Unit(benchmark::kMillisecond)->UseRealTime();

    TableReporter table;
    table.addRatio("30 photos over no photos", "editor open, 30 photos of 12 MP", "editor open, no photos");
    benchmark::RunSpecifiedBenchmarks(&table);
    benchmark::Shutdown();
    ZniszczFormularze();
    return 0;
}
