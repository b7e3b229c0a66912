/*
 * Collects Google Benchmark iteration results into cells keyed by operation name and catalogue
 * size, then prints them as tables of medians at the end. ReportContext keeps a line on the
 * machine. ReportRuns adds each run's wall time, or its error, to its cell and echoes it to the
 * error stream. Finalize prints the main table, the optional reference table and the lines from
 * addRatio and addDifference, so those must be added before the benchmarks run. Operations keep
 * the order first met and sizes stay sorted.
 */
#include "bench/TableReporter.h"

#include <algorithm>
#include <cstdio>
#include <iomanip>
#include <sstream>

namespace {

double toMillis(double value, benchmark::TimeUnit unit)
{
    // GetTimeUnitMultiplier gives units per second. For example, 2500 in microseconds gives 2500 *
    // 1e3 / 1e6 = 2.5 ms.
    return value * 1e3 / benchmark::GetTimeUnitMultiplier(unit);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    // {3,1,2} gives 2, and {4,1,3,2} gives (2+3)/2 = 2.5. medianOf calls this only with a
    // non-empty vector.
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

// Three significant figures, in milliseconds.
std::string formatMillis(double ms)
{
    std::ostringstream out;
    // Fewer decimals as the value grows keep about three significant figures: 123.4 prints "123",
    // 12.34 prints "12.3", and 0.00123 prints "0.00123".
    if (ms >= 100)
        out << std::fixed << std::setprecision(0) << ms;
    else if (ms >= 10)
        out << std::fixed << std::setprecision(1) << ms;
    else if (ms >= 1)
        out << std::fixed << std::setprecision(2) << ms;
    else if (ms >= 0.01)
        out << std::fixed << std::setprecision(3) << ms;
    else
        out << std::fixed << std::setprecision(5) << ms;
    return out.str();
}

std::string sizeHeading(long size)
{
    const std::string digits = std::to_string(size);
    std::string grouped;
    for (size_t i = 0; i < digits.size(); ++i) {
        // Inserts a comma before each group of three digits counted from the right, so 100000
        // becomes "100,000" and 1000 becomes "1,000".
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

}

bool TableReporter::ReportContext(const Context &context)
{
    std::ostringstream machine;
    machine << context.cpu_info.num_cpus << " CPUs at " << std::fixed << std::setprecision(0)
            << context.cpu_info.cycles_per_second / 1e6 << " MHz";
    m_machine = machine.str();
    return true;
}

void TableReporter::ReportRuns(const std::vector<Run> &runs)
{
    for (const Run &run : runs) {
        if (run.run_type != Run::RT_Iteration)
            continue;
        const std::string &operation = run.run_name.function_name;
        // The benchmark's argument is the catalogue size; a run without arguments is filed under
        // size 0.
        const long size = std::stol(run.run_name.args.empty() ? "0" : run.run_name.args);
        if (std::find(m_operations.begin(), m_operations.end(), operation) == m_operations.end())
            m_operations.push_back(operation);
        // Re-sorted after each new size, so the columns ascend whatever order the runs arrive in.
        if (std::find(m_sizes.begin(), m_sizes.end(), size) == m_sizes.end()) {
            m_sizes.push_back(size);
            std::sort(m_sizes.begin(), m_sizes.end());
        }
        Cell &cell = m_cells[{operation, size}];
        // An error leaves the cell present but without times, which Finalize prints as "failed".
        if (run.error_occurred) {
            cell.error = run.error_message;
            GetErrorStream() << "  " << run.benchmark_name() << ": " << run.error_message << std::endl;
            continue;
        }
        // Each repetition appends one per-iteration wall time; the table later shows the median of
        // these.
        const double ms = toMillis(run.GetAdjustedRealTime(), run.time_unit);
        cell.millis.push_back(ms);
        GetErrorStream() << "  " << run.benchmark_name() << ": " << formatMillis(ms) << " ms" << std::endl;
    }
}

void TableReporter::addRatio(const std::string &label, const std::string &numerator, const std::string &denominator)
{
    m_ratios.push_back({label, numerator, denominator, false});
}

void TableReporter::addDifference(const std::string &label, const std::string &minuend,
                                  const std::string &subtrahend)
{
    m_ratios.push_back({label, minuend, subtrahend, true});
}

double TableReporter::medianOf(const std::string &operation, long size) const
{
    auto it = m_cells.find({operation, size});
    // -1 means no cell or no time, which every caller treats as no value.
    return it == m_cells.end() || it->second.millis.empty() ? -1 : median(it->second.millis);
}

void TableReporter::Finalize()
{
    size_t nameWidth = std::string("operation").size();
    for (const std::string &operation : m_operations)
        nameWidth = std::max(nameWidth, operation.size());
    const int cellWidth = 12;
    std::ostream &out = GetOutputStream();

    out << "\nMedian wall time in milliseconds (" << m_machine << ")\n\n";
    out << std::left << std::setw(int(nameWidth)) << "operation" << std::right;
    for (long size : m_sizes)
        out << std::setw(cellWidth) << sizeHeading(size);
    // The growth column appears only with at least two sizes, since it needs the last two.
    const bool growth = m_sizes.size() >= 2;
    if (growth)
        out << std::setw(cellWidth) << "growth";
    // The rule spans the name column plus one cell per size and per growth column.
    out << "\n" << std::string(nameWidth + cellWidth * (m_sizes.size() + (growth ? 1 : 0)), '-') << "\n";

    for (const std::string &operation : m_operations) {
        out << std::left << std::setw(int(nameWidth)) << operation << std::right;
        std::vector<double> medians;
        for (long size : m_sizes) {
            medians.push_back(medianOf(operation, size));
            if (medians.back() >= 0)
                out << std::setw(cellWidth) << formatMillis(medians.back());
            else
                out << std::setw(cellWidth) << (m_cells.count({operation, size}) ? "failed" : "");
        }
        // Growth from the second largest size to the largest.
        if (growth) {
            // For example, 40 ms at 10,000 and 420 ms at 100,000 print "10.5x". The cell stays
            // blank if either median is missing.
            const double before = medians[medians.size() - 2];
            const double after = medians.back();
            std::ostringstream ratio;
            if (before > 0 && after > 0)
                ratio << std::fixed << std::setprecision(1) << after / before << "x";
            out << std::setw(cellWidth) << ratio.str();
        }
        out << "\n";
    }
    if (growth) {
        out << "\ngrowth: the median at " << sizeHeading(m_sizes.back()) << " books over the median at "
            << sizeHeading(m_sizes[m_sizes.size() - 2]) << "\n";
    }
    printReferenceTable(out, nameWidth, cellWidth);
    for (const Ratio &ratio : m_ratios) {
        // Ratios use only the largest size. A line is skipped when the numerator is missing or the
        // denominator is missing or zero.
        const double numerator = medianOf(ratio.numerator, m_sizes.empty() ? 0 : m_sizes.back());
        const double denominator = medianOf(ratio.denominator, m_sizes.empty() ? 0 : m_sizes.back());
        if (numerator < 0 || denominator <= 0)
            continue;
        out << ratio.label << " at " << sizeHeading(m_sizes.back()) << " books: ";
        if (ratio.difference)
            out << formatMillis(numerator - denominator) << " ms\n";
        else
            out << std::fixed << std::setprecision(2) << numerator / denominator << "\n";
    }
    out << std::flush;
}

void TableReporter::printReferenceTable(std::ostream &out, size_t nameWidth, int cellWidth) const
{
    if (m_reference.empty())
        return;
    out << "\nOver the median of \"" << m_reference << "\" at the same size in this run\n\n";
    out << std::left << std::setw(int(nameWidth)) << "operation" << std::right;
    for (long size : m_sizes)
        out << std::setw(cellWidth) << sizeHeading(size);
    out << "\n" << std::string(nameWidth + size_t(cellWidth) * m_sizes.size(), '-') << "\n";
    for (const std::string &operation : m_operations) {
        out << std::left << std::setw(int(nameWidth)) << operation << std::right;
        for (long size : m_sizes) {
            const double value = medianOf(operation, size);
            const double reference = medianOf(m_reference, size);
            std::ostringstream ratio;
            if (value >= 0 && reference > 0)
                ratio << std::fixed << std::setprecision(value / reference < 0.1 ? 4 : 2) << value / reference;
            out << std::setw(cellWidth) << ratio.str();
        }
        out << "\n";
    }
}
