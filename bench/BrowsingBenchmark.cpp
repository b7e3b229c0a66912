// The main window's browsing in the running program (offscreen): the tree of authors, a keystroke in the
// author box until the list is refilled, a burst of keystrokes, and a selection until the detail page is
// written and shown. Each has a reference from the core measured in the same run.
//   shelvio_bench_browsing [--data_dir=FOLDER] [Google Benchmark flags]
#include "bench/BenchData.h"
#include "bench/BenchProgram.h"
#include "bench/Benchmarks.h"
#include "bench/TableReporter.h"
#include "core/OpisHTML.h"
#include "core/Funkcjegeo.h"
#include "core/OpisSekcji.h"
#include "core/Zmienneglobalne.h"
#include "mainwindow/Formularze.h"
#include "mainwindow/TFormSlownikDrzew.h"
#include "platform/LabelledCombo.h"

#include <QApplication>
#include <QSignalBlocker>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

namespace {

TObiektyQZ &katalog()
{
    // The catalogue that the forms show, so the benchmarks measure the same data the window works
    // on.
    return *Ksiegozbior.Kolekcja;
}

// The catalogue of the benchmark's size, opened into the program's own catalogue, first page shown.
void openSize(const benchmark::State &state)
{
    // Remembers the size loaded last; a benchmark that follows one at the same size skips the
    // reload.
    static int openedBooks = 0;
    const int books = int(state.range(0));
    if (openedBooks == books)
        return;
    katalog().WyczyscObiekty();
    Ksiegozbior.SciezkaPliku = BenchData::plainFile(books);
    if (!Ksiegozbior.WczytajPlik() || katalog().LiczbaObiektow(false) != books)
        qFatal("cannot open %s", qPrintable(Ksiegozbior.SciezkaPliku));
    // Refills the window's list from its start, so each benchmark begins with the first page shown
    // for the new catalogue.
    FormSlownikDrzew->WypelnijListeOdPoczatku(-1);
    openedBooks = books;
}

void setQuietly(LabelledCombo *pole, const QString &tekst)
{
    // With the box's signals blocked, setting the text starts no search; only the measured call
    // does.
    const QSignalBlocker blokada(pole);
    pole->setText(tekst);
}

void treeOfAuthors(benchmark::State &state)
{
    openSize(state);
    // 4 is the field that the generator fills with one to three authors.
    for (auto _ : state)
        FormSlownikDrzew->WypelnijDrzewo(4);
}

void distinctAuthors(benchmark::State &state)
{
    openSize(state);
    QStringList wartosci;
    for (auto _ : state)
        katalog().ZbierzWartosci(4, wartosci, 1);
    // The count comes from the last iteration: the number of distinct author values at this size.
    state.counters["values"] = double(wartosci.size());
}

void keystroke(benchmark::State &state)
{
    openSize(state);
    TFormSlownikDrzew *okno = FormSlownikDrzew;
    setQuietly(okno->ComboBoxAutor, QStringLiteral("kowal"));
    // The text is set once outside the loop, so each iteration repeats the same search for
    // "kowal".
    for (auto _ : state)
        okno->WyszukajOsoby(okno->ComboBoxAutor);
    state.counters["visible"] = katalog().LiczbaObiektow(true);
    // The box and the person filter are reset, so the next benchmark starts from the full list.
    setQuietly(okno->ComboBoxAutor, QString());
    okno->WyczyscFiltrOsob();
}

// Five keys typed faster than a search runs: the boxes' changes arrive before the event loop turns.
void burstOfKeys(benchmark::State &state)
{
    openSize(state);
    TFormSlownikDrzew *okno = FormSlownikDrzew;
    const QString slowo = QStringLiteral("kowal");
    for (auto _ : state) {
        for (qsizetype i = 1; i <= slowo.size(); ++i)
            okno->ComboBoxAutor->setText(slowo.left(i));
        QCoreApplication::processEvents();
        // Clearing the box stays out of the timing, and because it is blocked it starts no search.
        state.PauseTiming();
        setQuietly(okno->ComboBoxAutor, QString());
        state.ResumeTiming();
    }
    okno->WyczyscFiltrOsob();
}

void coreMaskSearch(benchmark::State &state)
{
    openSize(state);
    for (auto _ : state)
        katalog().SzukajWedlugMaski(4, QStringLiteral("*kowal*"), true, false);
    // Run after the loop with -1 and an empty mask to undo the author search before the next
    // benchmark.
    katalog().SzukajWedlugMaski(-1, QString(), true, false);
}

// Two books with photos, selected in turn.
std::pair<int, int> twoBooksWithPhotos()
{
    std::vector<int> numery;
    // Walks the catalogue in its stored order and stops at the second book that has photos.
    for (const TObiektQZ *o : katalog().Obiekty()) {
        if (!o->Zdjecia.isEmpty())
            numery.push_back(o->Numer);
        if (numery.size() == 2)
            break;
    }
    // at() throws std::out_of_range when fewer than two such books are found.
    return {numery.at(0), numery.at(1)};
}

void selection(benchmark::State &state)
{
    openSize(state);
    const auto [pierwsza, druga] = twoBooksWithPhotos();
    bool ktora = false;
    for (auto _ : state) {
        // Alternates, so every selection moves to a different book than the one before.
        FormSlownikDrzew->ListViewOsobySelectItem(ktora ? pierwsza : druga);
        ktora = !ktora;
    }
}

void pageInMemory(benchmark::State &state)
{
    openSize(state);
    const TObiektQZ *obiekt = katalog().ZnajdzObiekt(twoBooksWithPhotos().first);
    OpisSekcji opis;
    qsizetype znaki = 0;
    // Builds the page from the window's book template without writing it; summing the sizes and
    // passing them to DoNotOptimize keeps the result from being discarded.
    for (auto _ : state)
        znaki += OpisHTML::ZlozStrone(FormSlownikDrzew->MemoSzablonKsiazki, *obiekt, opis).size();
    benchmark::DoNotOptimize(znaki);
}

void pageComposedAndWritten(benchmark::State &state)
{
    openSize(state);
    const TObiektQZ *obiekt = katalog().ZnajdzObiekt(twoBooksWithPhotos().first);
    OpisSekcji opis;
    const QString plik = FolderRaportow + QStringLiteral("opisksiazki.html");
    for (auto _ : state)
        OpisHTML::ZapiszStrone(OpisHTML::ZlozStrone(FormSlownikDrzew->MemoSzablonKsiazki, *obiekt, opis), plik);
}

}

int main(int argc, char *argv[])
{
    return BenchData::runProgram<QApplication>(argc, argv, [&] {
        UtworzFormularze();
        FormSlownikDrzew->PierwszaAktywacja = false;
        // Written before any benchmark is registered, since openSize stops the process when a file
        // is missing.
        if (!BenchData::writeMissingFilesOrSay())
            return 1;

        registerAtEverySize("tree of authors", treeOfAuthors);
        registerAtEverySize("core: distinct authors", distinctAuthors);
        registerAtEverySize("keystroke to list refilled", keystroke);
        registerAtEverySize("five keys in a burst", burstOfKeys);
        registerAtEverySize("core: mask search on author", coreMaskSearch);
        registerAtEverySize("selection to page shown", selection);
        registerAtEverySize("core: page composed", pageInMemory);
        registerAtEverySize("core: page composed and written", pageComposedAndWritten);

        TableReporter table;
        // The names given here are those registered above, pairing each step of the window with
        // its core reference.
        table.addRatio("tree over the distinct values", "tree of authors", "core: distinct authors");
        table.addRatio("keystroke over the core mask search", "keystroke to list refilled",
                       "core: mask search on author");
        table.addRatio("five keys in a burst over one keystroke", "five keys in a burst", "keystroke to list refilled");
        table.addRatio("selection over composing the page", "selection to page shown", "core: page composed");
        benchmark::RunSpecifiedBenchmarks(&table);
        benchmark::Shutdown();
        // Forms are destroyed after Shutdown, while the application object of runProgram still
        // lives.
        ZniszczFormularze();
        return 0;
    });
}
