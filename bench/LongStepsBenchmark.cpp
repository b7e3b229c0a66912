// The long steps of the reports and the CSV exchange, run by their commands in the program's own windows
// (offscreen) on the plain file of each size: each step's wall time, its ratio to opening the same file in
// the same run, and the longest stretch the window's thread went without answering while it ran (a call
// posted to it every 2 ms from another thread).
//   shelvio_bench_steps [--data_dir=FOLDER] [--sizes=100000] --benchmark_repetitions=5
#include "bench/BenchData.h"
#include "bench/BenchProgram.h"
#include "bench/BenchPrompts.h"
#include "bench/ThreadPinger.h"
#include "mainwindow/Formularze.h"
#include "mainwindow/TFormSlownikDrzew.h"
#include "core/Zmienneglobalne.h"
#include "platform/LabelledCombo.h"
#include "reports/TFormImportCSV.h"
#include "reports/TFormRaportListaObiektow.h"
#include "reports/TFormRaportOsobySzczegoly.h"
#include "reports/TFormRaportStatystyka.h"
#include "storage/DMModule.h"

#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QFile>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iomanip>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

BenchPrompts *prompts = nullptr;
QTemporaryDir *workFolder = nullptr;
ThreadPinger *pinger = nullptr;
constexpr const char *OpenStep = "open the file";

QString csvFile(int books)
{
    return workFolder->filePath(QStringLiteral("eksport_%1.csv").arg(books));
}

bool openCatalogue(const QString &path)
{
    const bool opened = FormSlownikDrzew->OtworzPlik(path);
    QApplication::processEvents();
    return opened;
}

// The plain file of the benchmark's size in the main window, unless it is open already.
void openSize(benchmark::State &state)
{
    const QString path = BenchData::plainFile(int(state.range(0)));
    if (Ksiegozbior.SciezkaPliku != path && !openCatalogue(path))
        state.SkipWithError("cannot open the file");
}

// Times one run of the step with the pinger on, as the only iteration of the repetition.
void measure(benchmark::State &state, const std::function<void()> &step)
{
    for (auto _ : state) {
        pinger->start();
        const auto started = std::chrono::steady_clock::now();
        step();
        QApplication::processEvents();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        state.counters["unanswered_ms"] = pinger->stop();
        state.SetIterationTime(seconds);
    }
}

void openFile(benchmark::State &state)
{
    const QString path = BenchData::plainFile(int(state.range(0)));
    measure(state, [&] {
        if (!openCatalogue(path))
            state.SkipWithError("cannot open the file");
    });
}

void detailedReport(benchmark::State &state)
{
    openSize(state);
    FormRaportOsobySzczegoly->RadioButtonZbiorczyDlaWybranej->setChecked(true);
    measure(state, [] { FormRaportOsobySzczegoly->BitBtn2Click(); });
    state.counters["pages"] = prompts->lastPageCount();
}

// The window in the second after a detailed report's preview has closed, while the report is destroyed and
// its memory handed back on the releasing thread: the time is that second, what counts is the longest
// unanswered stretch.
void afterDetailedReport(benchmark::State &state)
{
    openSize(state);
    FormRaportOsobySzczegoly->RadioButtonZbiorczyDlaWybranej->setChecked(true);
    for (auto _ : state) {
        FormRaportOsobySzczegoly->BitBtn2Click();
        pinger->start();
        const auto started = std::chrono::steady_clock::now();
        QEventLoop loop;
        QTimer::singleShot(1000, &loop, &QEventLoop::quit);
        loop.exec();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        state.counters["unanswered_ms"] = pinger->stop();
        state.SetIterationTime(seconds);
    }
}

void listReport(benchmark::State &state)
{
    openSize(state);
    FormRaportListaObiektow->PrzygotujRaport(0, QString());
    measure(state, [] { FormRaportListaObiektow->BitBtnRaportListaClick(); });
    state.counters["pages"] = prompts->lastPageCount();
}

void statisticsByTitle(benchmark::State &state)
{
    openSize(state);
    FormRaportStatystyka->ComboBoxPole->setCurrentIndex(FormRaportStatystyka->ComboBoxPole->findText(
        QStringLiteral("Tytuł")));
    measure(state, [] { FormRaportStatystyka->BitBtn2Click(); });
    state.counters["pages"] = prompts->lastPageCount();
}

// Every attribute and "LP": the default set of the CSV tab.
void csvExport(benchmark::State &state)
{
    openSize(state);
    FormRaportListaObiektow->PrzygotujRaport(0, QString());
    FormRaportListaObiektow->PageControl1->setCurrentWidget(FormRaportListaObiektow->TabSheetCSV);
    prompts->SavePath = csvFile(int(state.range(0)));
    measure(state, [] { FormRaportListaObiektow->BitBtnCSVClick(); });
    if (!QFile::exists(prompts->SavePath))
        state.SkipWithError("no file written");
}

// The exported file chosen in the import dialog: read, decoded and its header shown as the mapping list.
void csvChosen(benchmark::State &state)
{
    const int books = int(state.range(0));
    if (!QFile::exists(csvFile(books))) {
        state.SkipWithError("run the export first");
        return;
    }
    FormImportCSV->PrzygotujImport(0, QString());
    FormImportCSV->show();
    measure(state, [books] { FormImportCSV->CSVFileNameDialogExit(csvFile(books)); });
    if (FormImportCSV->ListViewPola->topLevelItemCount() < 2)
        state.SkipWithError("the header was not shown");
}

// Another separator chosen in the import dialog with the file read: the header split again.
void csvSeparatorChanged(benchmark::State &state)
{
    QComboBox *separators = FormImportCSV->AdvComboBoxSep->comboBox();
    measure(state, [separators] {
        separators->setCurrentIndex(1 - separators->currentIndex());
        emit separators->activated(separators->currentIndex());
    });
    separators->setCurrentIndex(1);
    emit separators->activated(1);
    FormImportCSV->hide();
}

// The exported file, mapped by name, into a new empty catalogue.
void csvImport(benchmark::State &state)
{
    const int books = int(state.range(0));
    if (!QFile::exists(csvFile(books))) {
        state.SkipWithError("run the export first");
        return;
    }
    const QString empty = workFolder->filePath(QStringLiteral("pusty.sv"));
    for (auto _ : state) {
        QFile::remove(empty);
        QString reason;
        if (!TDM::UtworzPustyPlik(empty, Ksiegozbior.Kolekcja->NazwaKolekcji, &reason) || !openCatalogue(empty)) {
            state.SkipWithError("cannot open an empty catalogue");
            break;
        }
        FormImportCSV->PrzygotujImport(0, QString());
        FormImportCSV->CSVFileNameDialogExit(csvFile(books));
        FormImportCSV->Button1Click();
        pinger->start();
        const auto started = std::chrono::steady_clock::now();
        FormImportCSV->BitBtn1Click();
        QApplication::processEvents();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        state.counters["unanswered_ms"] = pinger->stop();
        state.SetIterationTime(seconds);
        if (Ksiegozbior.Kolekcja->LiczbaObiektow(false) != books)
            state.SkipWithError("not every book imported");
    }
    Ksiegozbior.Kolekcja->UstawZmiane(false);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? -1 : n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

// Per step and size: the median time, its ratio to the median open of the same size, and the median and
// the highest of the longest unanswered stretches over the repetitions.
class StepsReporter : public benchmark::BenchmarkReporter
{
public:
    bool ReportContext(const Context &) override { return true; }

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (run.run_type != Run::RT_Iteration)
                continue;
            const Key key{run.run_name.function_name, std::stol(run.run_name.args)};
            if (run.error_occurred) {
                GetErrorStream() << "  " << run.benchmark_name() << ": " << run.error_message << std::endl;
                continue;
            }
            if (std::find(m_order.begin(), m_order.end(), key) == m_order.end())
                m_order.push_back(key);
            const double ms = run.GetAdjustedRealTime() * 1e3 / benchmark::GetTimeUnitMultiplier(run.time_unit);
            const auto counter = run.counters.find("unanswered_ms");
            const double unanswered = counter == run.counters.end() ? -1 : double(counter->second);
            m_times[key].push_back(ms);
            m_unanswered[key].push_back(unanswered);
            GetErrorStream() << "  " << run.benchmark_name() << ": " << std::fixed << std::setprecision(0) << ms
                             << " ms, longest unanswered " << unanswered << " ms" << std::endl;
        }
    }

    void Finalize() override
    {
        std::ostream &out = GetOutputStream();
        out << "\n" << std::left << std::setw(34) << "step" << std::right << std::setw(10) << "books"
            << std::setw(10) << "runs" << std::setw(12) << "median ms" << std::setw(10) << "/ open"
            << std::setw(16) << "unanswered ms" << std::setw(10) << "highest" << "\n"
            << std::string(102, '-') << "\n";
        for (const Key &key : m_order) {
            const double ms = median(m_times[key]);
            const auto open = m_times.find({OpenStep, key.second});
            const double ratio = open == m_times.end() ? -1 : ms / median(open->second);
            const std::vector<double> &unanswered = m_unanswered[key];
            std::ostringstream row;
            row << std::left << std::setw(34) << key.first << std::right << std::setw(10) << key.second
                << std::setw(10) << m_times[key].size() << std::fixed << std::setprecision(0) << std::setw(12) << ms
                << std::setprecision(2) << std::setw(10) << ratio << std::setprecision(0) << std::setw(16)
                << median(unanswered) << std::setw(10) << *std::max_element(unanswered.begin(), unanswered.end());
            out << row.str() << "\n";
        }
        out << "\n/ open: the step's median over the median open of the same file in this run. unanswered: the "
               "longest\nstretch the window's thread did not answer during the step, median and highest over "
               "the runs.\n";
    }

private:
    using Key = std::pair<std::string, long>;
    std::vector<Key> m_order;
    std::map<Key, std::vector<double>> m_times;
    std::map<Key, std::vector<double>> m_unanswered;
};

void registerStep(const char *name, void (*body)(benchmark::State &))
{
    benchmark::internal::Benchmark *b = benchmark::RegisterBenchmark(name, body);
    for (int books : BenchData::sizes())
        b->Arg(books);
    b->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
}

}

int main(int argc, char *argv[])
{
    return BenchData::runProgram<QApplication>(argc, argv, [&] {
        QTemporaryDir work;
        workFolder = &work;
        if (!BenchData::writeMissingFilesOrSay())
            return 1;
        BenchPrompts shownPreviews;
        prompts = &shownPreviews;
        Prompts::setCurrent(prompts);
        UtworzFormularze();
        FormSlownikDrzew->PierwszaAktywacja = false;   // no start-up sequence: the benchmark opens the files
        FormSlownikDrzew->show();
        ThreadPinger window(FormSlownikDrzew);
        pinger = &window;

        registerStep(OpenStep, openFile);
        registerStep("detailed report, Generuj", detailedReport);
        registerStep("the second after it closed", afterDetailedReport);
        registerStep("list report to its first page", listReport);
        registerStep("statistics by title", statisticsByTitle);
        registerStep("CSV export, 54 columns", csvExport);
        registerStep("CSV file chosen for import", csvChosen);
        registerStep("separator changed in the import", csvSeparatorChanged);
        registerStep("CSV import into an empty catalogue", csvImport);

        StepsReporter table;
        benchmark::RunSpecifiedBenchmarks(&table);
        benchmark::Shutdown();
        Prompts::setCurrent(nullptr);
        ZniszczFormularze();
        return 0;
    });
}
