// The longest the window stops answering while the user browses a catalogue of many different values and
// huge ones: 100,000 books of which 80,000 have an author of their own, one book with a 50 MB note and
// one with a 100 MB title. Each operation runs as the user sets it off, painting included, and its figure
// is the longest stretch the window's thread did not answer (another thread pings it); the whole step's
// time goes to the counter step_ms. The reference is the time of opening the same file in the same run, so
// the ratios compare across runs.
//   shelvio_bench_freezes [--data_dir=FOLDER] [Google Benchmark flags]
#include "bench/BenchData.h"
#include "bench/BenchProgram.h"
#include "bench/CatalogueGenerator.h"
#include "bench/TableReporter.h"
#include "bench/ThreadPinger.h"
#include "core/DGBaza.h"
#include "core/Zmienneglobalne.h"
#include "mainwindow/CatalogueList.h"
#include "mainwindow/CatalogueListView.h"
#include "mainwindow/Formularze.h"
#include "mainwindow/GroupTree.h"
#include "mainwindow/TFormSlownikDrzew.h"
#include "platform/LabelledCombo.h"
#include "storage/DMModule.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <functional>

namespace {

constexpr int ksiazek = 100000;
constexpr int roznychAutorow = 80000;
constexpr int numerUwag = 50;        // the book with the 50 MB note
constexpr int numerTytulu = 60;      // the book with the 100 MB title

ThreadPinger *pinger = nullptr;

QString plik()
{
    return BenchData::folder() + QStringLiteral("/ksiazki_rozne_%1.sv").arg(ksiazek);
}

// A text of that many characters in lines of words, as a long note is.
QString dlugiTekst(qsizetype znakow)
{
    const QString linia = QStringLiteral("Bardzo długa notatka o książce, pisana latami, zdanie po zdaniu.\r\n");
    QString tekst;
    tekst.reserve(znakow + linia.size());
    while (tekst.size() < znakow)
        tekst += linia;
    tekst.truncate(znakow);
    return tekst;
}

bool zapiszPlik()
{
    if (QFile::exists(plik()))
        return true;
    std::fprintf(stderr, "writing %s\n", qPrintable(plik()));
    DGBaza baza;
    TObiektyQZ &k = *baza.Kolekcja;
    CatalogueGenerator::generate(k, ksiazek);
    for (int i = 0; i < roznychAutorow; ++i)
        k.PobierzObiekt(i, false)->UstawWartosc(4, QStringLiteral("Nowak-%1, Jan").arg(i * 7919 % 1000003));
    k.PobierzObiekt(numerUwag, false)->UstawWartosc(31, dlugiTekst(50 << 20));
    k.PobierzObiekt(numerTytulu, false)->UstawWartosc(2, dlugiTekst(100 << 20));
    baza.SciezkaPliku = plik();
    return baza.ZapiszPlik();
}

TObiektyQZ &katalog()
{
    return *Ksiegozbior.Kolekcja;
}

void otworz()
{
    katalog().WyczyscObiekty();
    Ksiegozbior.SciezkaPliku = plik();
    if (!Ksiegozbior.WczytajPlik() || katalog().LiczbaObiektow(false) != ksiazek)
        qFatal("cannot open %s", qPrintable(plik()));
}

void otwarty()
{
    static bool gotowy = false;
    if (gotowy)
        return;
    otworz();
    FormSlownikDrzew->WypelnijListeOdPoczatku(-1);
    FormSlownikDrzew->show();
    QCoreApplication::processEvents();
    gotowy = true;
}

int numerKsiazki(int pozycja)
{
    return katalog().PobierzObiekt(pozycja, false)->Numer;
}

// Runs the step with the pinger on and takes as the iteration's time the longest stretch the window's thread
// did not answer (the whole step's time when unanswered is false), then undoes the step, untimed. step_ms gets
// the mean whole step, unanswered_ms the mean longest stretch (for the open, its own).
void measure(benchmark::State &state, const std::function<void()> &step, const std::function<void()> &undo = {},
             bool unanswered = true)
{
    double wholeSteps = 0;
    double longestStretches = 0;
    for (auto _ : state) {
        pinger->start();
        const auto started = std::chrono::steady_clock::now();
        step();
        QCoreApplication::processEvents();
        const double whole = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        const double longest = pinger->stop() / 1e3;
        state.SetIterationTime(unanswered ? longest : whole);
        wholeSteps += whole;
        longestStretches += longest;
        if (undo) {
            undo();
            QCoreApplication::processEvents();
        }
    }
    state.counters["step_ms"] = wholeSteps * 1e3 / double(state.iterations());
    state.counters["unanswered_ms"] = longestStretches * 1e3 / double(state.iterations());
    if (!unanswered)
        std::fprintf(stderr, "  longest unanswered during the step: %.0f ms\n",
                     longestStretches * 1e3 / double(state.iterations()));
}

void openFile(benchmark::State &state)
{
    measure(state, otworz, {}, false);
    FormSlownikDrzew->WypelnijListeOdPoczatku(-1);
}

void dropDown(benchmark::State &state, LabelledCombo *TFormSlownikDrzew::*pole)
{
    otwarty();
    QComboBox *combo = (FormSlownikDrzew->*pole)->comboBox();
    measure(state, [combo] { combo->showPopup(); }, [combo] { combo->hidePopup(); });
    state.counters["items"] = combo->count();
}

void authorGrouping(benchmark::State &state)
{
    otwarty();
    QComboBox *grupy = FormSlownikDrzew->PanelGrupy->AdvComboBoxFiltrGrupa;
    measure(state, [grupy] {
        grupy->setCurrentIndex(1);
        emit grupy->activated(1);
    });
}

// A header click on "Autor" while the tree shows the 80,000 authors; the undo sorts by the title.
void authorSortWhileGrouped(benchmark::State &state)
{
    otwarty();
    QComboBox *grupy = FormSlownikDrzew->PanelGrupy->AdvComboBoxFiltrGrupa;
    if (grupy->currentIndex() != 1) {
        grupy->setCurrentIndex(1);
        emit grupy->activated(1);
    }
    QCoreApplication::processEvents();
    measure(state, [] { FormSlownikDrzew->ListViewOsobyColumnClick(4); },
            [] { FormSlownikDrzew->ListViewOsobyColumnClick(2); });
}

void hugeNoteSelected(benchmark::State &state)
{
    otwarty();
    const int uwagi = numerKsiazki(numerUwag);
    const int inna = numerKsiazki(0);
    measure(state, [uwagi] { FormSlownikDrzew->ListViewOsobySelectItem(uwagi); },
            [inna] { FormSlownikDrzew->ListViewOsobySelectItem(inna); });
}

void hugeTitleListed(benchmark::State &state)
{
    otwarty();
    const int tytul = numerKsiazki(numerTytulu);
    CatalogueListView *lista = FormSlownikDrzew->PanelListy->ListViewOsoby;
    measure(state, [tytul, lista] {
        FormSlownikDrzew->WypelnijListe(tytul, true);
        lista->viewport()->repaint();
    });
}

}

int main(int argc, char *argv[])
{
    return BenchData::runProgram<QApplication>(argc, argv, [&] {
        UtworzFormularze();
        FormSlownikDrzew->PierwszaAktywacja = false;
        if (!zapiszPlik()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(plik()));
            return 1;
        }
        ThreadPinger okno(FormSlownikDrzew);
        pinger = &okno;
        const auto dodaj = [](const char *nazwa, auto funkcja) {
            benchmark::RegisterBenchmark(nazwa, funkcja)->Arg(ksiazek)->Unit(benchmark::kMillisecond)
                ->Iterations(3)->UseManualTime();
        };
        dodaj("open the file", openFile);
        dodaj("\"Autor\" drop-down opened", [](benchmark::State &s) { dropDown(s, &TFormSlownikDrzew::ComboBoxAutor); });
        dodaj("\"Tytuł\" drop-down opened", [](benchmark::State &s) { dropDown(s, &TFormSlownikDrzew::ComboBoxTytul); });
        dodaj("\"Autor\" grouping picked", authorGrouping);
        dodaj("sorted by \"Autor\", grouped by it", authorSortWhileGrouped);
        dodaj("book with a 50 MB note selected", hugeNoteSelected);
        dodaj("page with a 100 MB title shown", hugeTitleListed);

        TableReporter table;
        for (const char *akcja : {"\"Autor\" drop-down opened", "\"Tytuł\" drop-down opened", "\"Autor\" grouping picked",
                                  "sorted by \"Autor\", grouped by it", "book with a 50 MB note selected",
                                  "page with a 100 MB title shown"})
            table.addRatio(std::string(akcja) + " over the open", akcja, "open the file");
        benchmark::RunSpecifiedBenchmarks(&table);
        benchmark::Shutdown();
        ZniszczFormularze();
        return 0;
    });
}
