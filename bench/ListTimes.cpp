#include "ListTimes.h"

#include <algorithm>
#include <cstdio>
#include <random>
#include <stdexcept>

namespace senvara::bench {

namespace fs = std::filesystem;

void ListTimeReporter::ReportRuns(const std::vector<Run>& runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        if (run.error_occurred) {
            continue;
        }
        const double us = run.GetAdjustedCPUTime() * 1e6 / benchmark::GetTimeUnitMultiplier(run.time_unit);
        if (run.run_type == Run::RT_Iteration) {
            m_single.emplace_back(run.benchmark_name(), us);
        } else if (run.aggregate_name == "median") {
            m_median.emplace_back(run.benchmark_name(), us);
        }
    }
}

void PrintAgainstLimit(const ListTimeReporter& reporter, double limitMicroseconds)
{
    const auto& times = reporter.times();
    if (times.empty()) {
        return;
    }
    const double limitMs = limitMicroseconds / 1000;
    bool over = false;
    for (const auto& [name, us] : times) {
        if (us >= limitMicroseconds) {
            std::printf("over the %g ms goal: %s, %.0f us of CPU time\n", limitMs, name.c_str(), us);
            over = true;
        }
    }
    const auto slowest =
        std::max_element(times.begin(), times.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    if (!over) {
        std::printf("every list under %g ms; the slowest: %s, %.0f us of CPU time\n", limitMs, slowest->first.c_str(),
                    slowest->second);
    }
}

fs::path MakeEditionFolder()
{
    std::random_device seed;
    const fs::path base = fs::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path candidate = base / ("senvara-bench-" + std::to_string(seed()));
        if (fs::create_directory(candidate)) {
            return candidate;
        }
    }
    throw std::runtime_error("cannot create a temporary folder");
}

} // namespace senvara::bench
