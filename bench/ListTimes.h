#pragma once

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace senvara::bench {

// Shows the runs as the console does and keeps each list's CPU time per
// iteration (on a machine shared with other work it varies less than the
// wall-clock time): the median when the runs are repeated, else the single run.
class ListTimeReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;

    // Microseconds per list.
    [[nodiscard]] const std::vector<std::pair<std::string, double>>& times() const
    {
        return m_median.empty() ? m_single : m_median;
    }

private:
    std::vector<std::pair<std::string, double>> m_single;
    std::vector<std::pair<std::string, double>> m_median;
};

// Names the lists that take `limitMicroseconds` or more, or else the slowest one.
void PrintAgainstLimit(const ListTimeReporter& reporter, double limitMicroseconds);

// A new, empty folder under the temporary folder for an edition.
std::filesystem::path MakeEditionFolder();

} // namespace senvara::bench
