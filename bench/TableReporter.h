#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

// Collects the time of every repetition and prints, at the end, one table: an operation per row, a
// catalogue size per column, the median wall time of each cell, and how much each operation grows from
// the middle size to the largest. A short line per finished run goes to the error stream meanwhile.
class TableReporter : public benchmark::BenchmarkReporter
{
public:
    bool ReportContext(const Context &context) override;
    void ReportRuns(const std::vector<Run> &runs) override;
    void Finalize() override;

    // Add a line under the table: the median of one operation over another's, or the difference of the
    // two in milliseconds, at the largest size.
    void addRatio(const std::string &label, const std::string &numerator, const std::string &denominator);
    void addDifference(const std::string &label, const std::string &minuend, const std::string &subtrahend);
    // Adds a second table: every median over the median of that operation at the same size, in the same
    // run, so that figures compare across runs on a shared machine.
    void setReference(const std::string &operation) { m_reference = operation; }

private:
    struct Cell {
        std::vector<double> millis;
        std::string error;
    };

    std::vector<std::string> m_operations;   // in the order first met
    std::vector<long> m_sizes;               // ascending
    std::map<std::pair<std::string, long>, Cell> m_cells;
    std::string m_machine;
    struct Ratio {
        std::string label, numerator, denominator;
        bool difference = false;
    };
    std::vector<Ratio> m_ratios;
    std::string m_reference;

    double medianOf(const std::string &operation, long size) const;
    void printReferenceTable(std::ostream &out, size_t nameWidth, int cellWidth) const;
};
