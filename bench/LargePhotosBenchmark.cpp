// Photos whose decoding is large, in the program's own main window (offscreen): a valid progressive greyscale
// JPEG of 30000 x 30000 (1.8 MB; decoded it would hold 1.8 GB) and of 12000 x 12000 (288 MB) selected in the
// list, so that the detail pane shows them, opened in the picture window, and a detailed report of eight books
// each with such a photo. The photos are written at the start of the run (tests/support). Each row's figure
// is the longest stretch the window's thread did not answer (another thread pings it); the counters give the
// whole step (step_ms), the resident memory before it (before_MB) and its peak during it (peak_MB, VmHWM reset
// before each step). The reference is the same step with a photo of 640 x 480.
//   shelvio_bench_large_photos [Google Benchmark flags]
#include "bench/BenchProgram.h"
#include "bench/CatalogueGenerator.h"
#include "bench/ResidentMemory.h"
#include "bench/TableReporter.h"
#include "bench/ThreadPinger.h"
#include "core/Zmienneglobalne.h"
#include "itemeditor/PowiekszeniePlikuGraficznego.h"
#include "mainwindow/DetailPane.h"
#include "mainwindow/Formularze.h"
#include "mainwindow/TFormSlownikDrzew.h"
#include "reports/RaportStatystyka.h"
#include "reports/document/TFormCreateWydruk.h"
#include "support/JpegTestowy.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

namespace {

constexpr int wRaporcie = 8;

ThreadPinger *pinger = nullptr;
QTemporaryDir *folder = nullptr;

TObiektyQZ &katalog()
{
    return *Ksiegozbior.Kolekcja;
}

QString zdjecie(int bok)
{
    const QString sciezka = folder->filePath(QStringLiteral("skan_%1.jpg").arg(bok));
    if (!QFile::exists(sciezka)) {
        const bool zapisane = bok <= 640 ? TestSupport::zapiszJpeg(sciezka, {640, 480}, 3, false, {2, 2})
                                         : TestSupport::zapiszPlaskiProgresywnyJpeg(sciezka, bok, bok);
        if (!zapisane)
            qFatal("cannot write %s", qPrintable(sciezka));
    }
    return sciezka;
}

// Books 0 to 7 for the report, book 8 to be selected; each book's photo is set by its row.
void przygotuj()
{
    katalog().WyczyscObiekty();
    CatalogueGenerator::generate(katalog(), wRaporcie + 1);
}

void ustawZdjecia(int odKsiazki, int doKsiazki, int bok)
{
    for (int i = odKsiazki; i < doKsiazki; ++i) {
        TObiektQZ *k = katalog().PobierzObiekt(i, false);
        k->Zdjecia = {{QStringLiteral("Skan"), zdjecie(bok), QStringLiteral("1")}};
        k->UstawWidocznosc(i < wRaporcie ? 1 : 0);
    }
}

// Runs the step with the pinger on; the iteration's time is the longest stretch the window's thread did not
// answer; then undoes it, untimed.
void measure(benchmark::State &state, const std::function<void()> &step, const std::function<void()> &undo)
{
    double wholeSteps = 0;
    double peak = 0;
    double before = 0;
    for (auto _ : state) {
        resetPeakMegabytes();
        before = statusMegabytes("VmRSS");
        pinger->start();
        const auto started = std::chrono::steady_clock::now();
        step();
        QCoreApplication::processEvents();
        const double whole = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        state.SetIterationTime(pinger->stop() / 1e3);
        peak = std::max(peak, statusMegabytes("VmHWM"));
        wholeSteps += whole;
        undo();
        QCoreApplication::processEvents();
    }
    state.counters["step_ms"] = wholeSteps * 1e3 / double(state.iterations());
    state.counters["before_MB"] = before;
    state.counters["peak_MB"] = peak;
}

// The book selected in the list, until the detail pane shows its page with the photo.
void selected(benchmark::State &state, int bok)
{
    przygotuj();
    ustawZdjecia(wRaporcie, wRaporcie + 1, bok);
    const int numer = katalog().PobierzObiekt(wRaporcie, false)->Numer;
    const int inna = katalog().PobierzObiekt(0, false)->Numer;
    katalog().PobierzObiekt(0, false)->Zdjecia.clear();
    DetailPane *panel = FormSlownikDrzew->PanelSzczegoly;
    measure(
        state,
        [&] {
            FormSlownikDrzew->ListViewOsobySelectItem(numer);
            while (panel->Czeka())
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        },
        [&] { FormSlownikDrzew->ListViewOsobySelectItem(inna); });
}

// The photo opened in the picture window, until the window shows it.
void pictureWindow(benchmark::State &state, int bok)
{
    const QString sciezka = zdjecie(bok);
    measure(
        state,
        [&] {
            if (FormPwiekszenie->Pokaz(sciezka, QString(), QString()))
                FormPwiekszenie->show();
        },
        [] { FormPwiekszenie->close(); });
}

// The detailed report of the eight books, each with its photo.
void report(benchmark::State &state, int bok)
{
    przygotuj();
    ustawZdjecia(0, wRaporcie + 1, bok);
    RaportStatystyka p;
    p.PozycjeFiltru = true;
    p.DrukujZdjecia = p.WszystkieZdjecia = true;
    FormCreateWydruk->TytulRaportu = QStringLiteral("Raport");
    measure(state, [&] { FormCreateWydruk->TworzRaportSzczegolowy(&p); }, [] {});
}

}

int main(int argc, char *argv[])
{
    return BenchData::runProgram<QApplication>(argc, argv, [&] {
        QTemporaryDir pracy;
        folder = &pracy;
        UtworzFormularze();
        FormSlownikDrzew->PierwszaAktywacja = false;
        FormSlownikDrzew->resize(1000, 800);
        FormSlownikDrzew->show();
        QCoreApplication::processEvents();
        ThreadPinger okno(FormSlownikDrzew);
        pinger = &okno;
        const auto dodaj = [](const char *nazwa, auto funkcja) {
            benchmark::RegisterBenchmark(nazwa, funkcja)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();
        };
        dodaj("640 x 480 JPEG selected", [](benchmark::State &s) { selected(s, 640); });
        dodaj("30000 x 30000 progressive JPEG selected", [](benchmark::State &s) { selected(s, 30000); });
        dodaj("12000 x 12000 progressive JPEG selected", [](benchmark::State &s) { selected(s, 12000); });
        dodaj("640 x 480 JPEG in the picture window", [](benchmark::State &s) { pictureWindow(s, 640); });
        dodaj("12000 x 12000 progressive JPEG in the picture window",
              [](benchmark::State &s) { pictureWindow(s, 12000); });
        dodaj("report of 8 photos of 640 x 480", [](benchmark::State &s) { report(s, 640); });
        dodaj("report of 8 photos of 30000 x 30000", [](benchmark::State &s) { report(s, 30000); });
        dodaj("report of 8 photos of 12000 x 12000", [](benchmark::State &s) { report(s, 12000); });

        TableReporter table;
        for (const char *krok : {"30000 x 30000 progressive JPEG selected", "12000 x 12000 progressive JPEG selected"})
            table.addRatio(std::string(krok) + " over the small one", krok, "640 x 480 JPEG selected");
        table.addRatio("12000 x 12000 progressive JPEG in the picture window over the small one",
                       "12000 x 12000 progressive JPEG in the picture window", "640 x 480 JPEG in the picture window");
        for (const char *krok : {"report of 8 photos of 30000 x 30000", "report of 8 photos of 12000 x 12000"})
            table.addRatio(std::string(krok) + " over the small ones", krok, "report of 8 photos of 640 x 480");
        benchmark::RunSpecifiedBenchmarks(&table);
        benchmark::Shutdown();
        ZniszczFormularze();
        folder = nullptr;
        return 0;
    });
}
