// The three reports built and laid out in pages, the list report's first page shown in the preview, and
// the list report written as PDF and RTF. The
// reference, measured in the same run, is composing the list report's cell texts alone (the section
// texts of the same books and columns), which every way of building the report has to do.
//   shelvio_bench_reports [--data_dir=FOLDER] [--sizes=1000,10000,100000] [Google Benchmark flags]
#include "bench/BenchData.h"
#include "bench/BenchProgram.h"
#include "bench/TableReporter.h"
#include "core/OpisSekcji.h"
#include "core/Zmienneglobalne.h"
#include "reports/GrupowanieRaportu.h"
#include "reports/TfrmPreview.h"
#include "reports/WidokStron.h"
#include "reports/document/PdfExport.h"
#include "reports/document/RtfWriter.h"
#include "reports/document/TFormCreateWydruk.h"

#include <QDir>
#include <QFileInfo>
#include <QApplication>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdio>
#include <vector>

namespace {

// Set in main to a temporary folder that lives for the whole run. openSize writes the photos into
// it and listExport writes its PDF and RTF files there, so neither may run before main has set it.
QTemporaryDir *workFolder = nullptr;

// The catalogue of the benchmark's size, opened into the program's own catalogue. The generated photo
// paths are pointed at six real JPEG photos of 1600 x 1200.
void openSize(const benchmark::State &state)
{
    // Remembers the size last loaded across calls, so each benchmark reuses the catalogue while
    // the size stays the same. Runs at 1000, 1000 and then 10000 books load the file twice.
    static int openedBooks = 0;
    const int books = int(state.range(0));
    if (openedBooks == books)
        return;
    // Cleared first so the load does not add to the books of the previous size. The count check
    // then stops the program if the file holds another number of books.
    Ksiegozbior.Kolekcja->WyczyscObiekty();
    Ksiegozbior.SciezkaPliku = BenchData::plainFile(books);
    if (!Ksiegozbior.WczytajPlik() || Ksiegozbior.Kolekcja->LiczbaObiektow(false) != books)
        qFatal("cannot open %s", qPrintable(Ksiegozbior.SciezkaPliku));
    QStringList photos;
    for (int i = 0; i < 6; ++i) {
        const QString path = workFolder->filePath(QStringLiteral("photo%1.jpg").arg(i));
        // A photo written at an earlier size is kept, so the six images are generated at most once
        // per run.
        if (!QFile::exists(path)) {
            QImage image(1600, 1200, QImage::Format_RGB32);
            // Each pixel's colour depends on x, y and i, so the six files differ in content.
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    image.setPixel(x, y, qRgb((x * (i + 1)) % 256, (y * 3) % 256, (x + y + 40 * i) % 256));
            image.save(path, "JPEG", 85);
        }
        photos << path;
    }
    // Paths are dealt round-robin over every photo of every book, in catalogue order. The seventh
    // photo met gets photo0.jpg again.
    int n = 0;
    for (TObiektQZ *book : Ksiegozbior.Kolekcja->Obiekty()) {
        for (TPlikM &photo : book->Zdjecia)
            photo.Sciezka = photos[n++ % photos.size()];
    }
    openedBooks = books;
}

// Ten printed columns of the list report after "LP": title, author, category, publication, series,
// location, purchase, status, ID and notes.
RaportStatystyka listParameters()
{
    RaportStatystyka p;
    p.Tytul = QStringLiteral("Lista obiektów: Shelvio");
    p.Kolumny = {{QStringLiteral("LP"), -1, 30}};
    const TObiektyQZ &katalog = *Ksiegozbior.Kolekcja;
    // Each code is checked against every column of the catalogue. The columns therefore follow LP
    // in the order of this array; a code matching no column adds nothing, and a code matching
    // several adds each one.
    const int codes[] = {50, 40, 1, 3, 4, 14, 15, 17, 8};
    for (int code : codes) {
        for (int i = 0; i < katalog.LiczbaKolumn(); ++i) {
            const TOpisAtr &k = *katalog.PobierzKolumne(i);
            if (k.Id == code)
                p.Kolumny.append({k.Nazwa, k.Id, k.Szerokosc});
        }
    }
    return p;
}

// Default grouping options except ZbierajNumery, which the list options of the grouping benchmarks
// also set.
ListaGrup oneGroup()
{
    OpcjeGrupowania opcje;
    opcje.ZbierajNumery = true;
    return GrupujObiekty(*Ksiegozbior.Kolekcja, opcje);
}

// The reference measurement composes the section text of each book for each column of
// listParameters, summing the trimmed lengths so the work is kept. It skips LP, whose code is -1.
void sectionTexts(benchmark::State &state)
{
    openSize(state);
    const RaportStatystyka p = listParameters();
    OpisSekcji opis;
    qsizetype characters = 0;
    for (auto _ : state) {
        for (const TObiektQZ *book : Ksiegozbior.Kolekcja->Obiekty()) {
            for (const StatystykaItem &k : p.Kolumny) {
                if (k.Kod != -1)
                    characters += opis.ZlozOpisSekcji(*book, k.Kod, false, QString(), false, true).trimmed().size();
            }
        }
    }
    benchmark::DoNotOptimize(characters);
}

void listReport(benchmark::State &state)
{
    openSize(state);
    const RaportStatystyka p = listParameters();
    int pages = 0;
    for (auto _ : state) {
        // Grouping runs inside the timed loop because each build of the report takes fresh groups.
        // PokazPodglad(0) lays the report out in pages, and the page count of the last iteration
        // becomes the counter.
        const ListaGrup groups = oneGroup();
        FormCreateWydruk->TworzListeObiektow(&p, &groups);
        pages = FormCreateWydruk->PokazPodglad(0)->pageCount();
    }
    state.counters["pages"] = pages;
}

// From the built list report to its first page painted in the preview: PokazPodglad lays it out in pages
// and hands it over, the preview paints the pages in view.
void listReportPreview(benchmark::State &state)
{
    openSize(state);
    const RaportStatystyka p = listParameters();
    const ListaGrup groups = oneGroup();
    // Built once, outside the loop, so only the layout and painting done by each PokazPodglad call
    // is timed.
    FormCreateWydruk->TworzListeObiektow(&p, &groups);
    TfrmPreview preview;
    preview.show();
    QImage shown;
    // Each PokazPodglad hands the laid-out report to this hook, which loads it into the window and
    // grabs the viewport as an image, so painting of the pages in view is timed too.
    FormCreateWydruk->Podglad = [&](const RaportDoPodgladu &raport) {
        preview.WczytajRaport(raport);
        shown = preview.rvpp->viewport()->grab().toImage();
    };
    for (auto _ : state)
        FormCreateWydruk->PokazPodglad(0);
    // Reset while preview and shown still exist, since the hook captures both by reference.
    FormCreateWydruk->Podglad = nullptr;
    state.counters["pages"] = preview.rvpp->liczbaStron();
    benchmark::DoNotOptimize(shown);
}

void detailedReport(benchmark::State &state)
{
    openSize(state);
    RaportStatystyka p;
    // Every photo, document, note and review option is on. main registers this report only up to
    // 10000 books.
    p.DrukujZdjecia = p.WszystkieZdjecia = p.DrukujDokumenty = p.DrukujUwagi = p.DrukujRecenzje = true;
    p.NumerWTytule = true;
    int pages = 0;
    for (auto _ : state) {
        FormCreateWydruk->TworzRaportSzczegolowy(&p);
        pages = FormCreateWydruk->PokazPodglad(0)->pageCount();
    }
    state.counters["pages"] = pages;
}

void statistics(benchmark::State &state)
{
    openSize(state);
    RaportStatystyka p;
    p.Tytul = QStringLiteral("Zestawienie ilościowe według pola: [Autor]");
    p.CenyZakupu = p.Wyceny = true;
    OpcjeGrupowania opcje;
    opcje.IdAtrybutu = 4;
    opcje.SumujCeny = true;
    // Grouping with summed prices runs inside the timed loop, as for the list report, followed by
    // the build and the layout in pages.
    int pages = 0;
    for (auto _ : state) {
        const ListaGrup groups = GrupujObiekty(*Ksiegozbior.Kolekcja, opcje);
        FormCreateWydruk->TworzStatystyke(&p, &groups);
        pages = FormCreateWydruk->PokazPodglad(0)->pageCount();
    }
    state.counters["pages"] = pages;
}

void listExport(benchmark::State &state, bool pdf)
{
    openSize(state);
    const RaportStatystyka p = listParameters();
    const ListaGrup groups = oneGroup();
    FormCreateWydruk->TworzListeObiektow(&p, &groups);
    // The width given to the PDF export is the sum of all column widths, LP's 30 included.
    int width = 0;
    for (const StatystykaItem &k : p.Kolumny)
        width += k.Szerokosc;
    const QString path = workFolder->filePath(pdf ? QStringLiteral("lista.pdf") : QStringLiteral("lista.rtf"));
    for (auto _ : state) {
        // The same built report is rewritten to the same path each iteration. The MB counter is
        // the size of that file after the last write.
        const bool written = pdf ? PdfExport::save(FormCreateWydruk->RichViewEdit1, width, false, path)
                                 : RtfWriter::save(*FormCreateWydruk->RichViewEdit1, path);
        if (!written)
            state.SkipWithError("write failed");
    }
    state.counters["MB"] = double(QFileInfo(path).size()) / 1e6;
}

// Registers the body with one argument per size from BenchData::sizes, in milliseconds of wall
// time. A largest of 0 keeps every size; with sizes 1000,10000,100000 and largest 10000, only 1000
// and 10000 are registered.
void registerSizes(const char *name, void (*body)(benchmark::State &), int largest = 0)
{
    benchmark::internal::Benchmark *b = benchmark::RegisterBenchmark(name, body);
    for (int books : BenchData::sizes()) {
        if (largest == 0 || books <= largest)
            b->Arg(books);
    }
    b->Unit(benchmark::kMillisecond)->UseRealTime();
}

}

int main(int argc, char *argv[])
{
    return BenchData::runProgram<QApplication>(argc, argv, [&] {
        QTemporaryDir work;
        // The folder outlives every benchmark because the benchmarks run inside this lambda.
        // Report files also go under it.
        workFolder = &work;
        FolderRaportow = work.filePath(QStringLiteral("raporty/"));
        BenchData::installDataModule();
        if (!BenchData::writeMissingFilesOrSay())
            return 1;
        TFormCreateWydruk form;
        // The global points at this stack form only while the benchmarks run, and is reset before
        // the form is destroyed.
        FormCreateWydruk = &form;

        registerSizes("section texts 10 columns", sectionTexts);
        registerSizes("list report 10 columns", listReport);
        registerSizes("list report first page in the preview", listReportPreview);
        registerSizes("statistics by author", statistics);
        registerSizes("detailed report with photos", detailedReport, 10000);
        registerSizes("PDF of the list report", [](benchmark::State &s) { listExport(s, true); }, 10000);
        registerSizes("RTF of the list report", [](benchmark::State &s) { listExport(s, false); }, 10000);

        TableReporter table;
        // Both ratios compare the medians at the largest size of the run.
        table.addRatio("list report over its section texts", "list report 10 columns", "section texts 10 columns");
        table.addRatio("preview's first page over building the list report", "list report first page in the preview",
                       "list report 10 columns");
        benchmark::RunSpecifiedBenchmarks(&table);
        benchmark::Shutdown();

        // ru_maxrss is in kilobytes on Linux, hence the division by 1024. It is the peak of the
        // whole process across every benchmark.
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("peak memory of the process: %.0f MB\n", usage.ru_maxrss / 1024.0);
        FormCreateWydruk = nullptr;
        return 0;
    });
}
