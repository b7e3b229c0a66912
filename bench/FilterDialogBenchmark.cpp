// "Zastosuj" of the filter dialog in the running program: the dialog fills its filter from four condition
// rows and a status row, the main window takes it over, filters every record and refills the list from
// its first page. The reference, measured in the same run, is the core's ZastosujFiltr with the same rows.
//   shelvio_bench_dialogs [--data_dir=FOLDER] [--sizes=1000,10000,100000] [Google Benchmark flags]
#include "bench/BenchData.h"
#include "bench/BenchProgram.h"
#include "bench/Benchmarks.h"
#include "bench/TableReporter.h"
#include "core/Zmienneglobalne.h"
#include "mainwindow/Formularze.h"
#include "mainwindow/TFormSzukajOsoby.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

namespace {

// The catalogue of the benchmark's size, opened into the program's own catalogue.
void openSize(const benchmark::State &state)
{
    static int openedBooks = 0;
    const int books = int(state.range(0));
    if (openedBooks == books)
        return;
    Ksiegozbior.Kolekcja->WyczyscObiekty();
    Ksiegozbior.SciezkaPliku = BenchData::plainFile(books);
    if (!Ksiegozbior.WczytajPlik() || Ksiegozbior.Kolekcja->LiczbaObiektow(false) != books)
        qFatal("cannot open %s", qPrintable(Ksiegozbior.SciezkaPliku));
    openedBooks = books;
}

void choose(QComboBox *combo, int index)
{
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

// Year >= 1960, purchase date > 1995, price <= 140, author contains "ski", not sold: as the user enters them.
void enterFourRows(TFormSzukajOsoby &dialog)
{
    const struct {
        int id;
        int op;
        const char *text;
    } rows[] = {{9, OperatorFiltru::WiekszyRowny, "1960"},
                {16, OperatorFiltru::Wiekszy, "1995"},
                {34, OperatorFiltru::MniejszyRowny, "140"},
                {4, OperatorFiltru::Zawiera, "ski"}};
    dialog.BitBtn3Click();
    for (int i = 0; i < 4; ++i) {
        choose(dialog.ComboBoxPole[size_t(i)], dialog.ComboBoxPole[size_t(i)]->findData(rows[i].id));
        choose(dialog.ComboBoxWar[size_t(i)], rows[i].op);
        dialog.EditWar[size_t(i)]->setText(QString::fromLatin1(rows[i].text));
    }
    choose(dialog.ComboBoxSprzedane, TrybStanu::Nie);
}

void applyInDialog(benchmark::State &state)
{
    openSize(state);
    enterFourRows(*FormSzukajOsoby);
    for (auto _ : state)
        FormSzukajOsoby->BitBtn1Click();
    state.counters["visible"] = Ksiegozbior.Kolekcja->LiczbaObiektow(true);
}

void coreFilter(benchmark::State &state)
{
    openSize(state);
    enterFourRows(*FormSzukajOsoby);
    FormSzukajOsoby->BitBtn1Click();
    TObiektyQZ &katalog = *Ksiegozbior.Kolekcja;
    for (auto _ : state)
        katalog.ZastosujFiltr();
    state.counters["visible"] = katalog.LiczbaObiektow(true);
}

}

int main(int argc, char *argv[])
{
    return BenchData::runProgram<QApplication>(argc, argv, [&] {
        UtworzFormularze();
        if (!BenchData::writeMissingFilesOrSay())
            return 1;

        registerAtEverySize("filter dialog Zastosuj", applyInDialog);
        registerAtEverySize("core filter, same rows", coreFilter);

        TableReporter table;
        table.addRatio("Zastosuj over the core filter", "filter dialog Zastosuj", "core filter, same rows");
        benchmark::RunSpecifiedBenchmarks(&table);
        benchmark::Shutdown();
        ZniszczFormularze();
        return 0;
    });
}
