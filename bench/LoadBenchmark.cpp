// How long loading a full edition takes compared with only reading its files.
//
// (a) RawRead: every file of the edition read into a std::string with
//     std::ifstream, one after another.
// (b) Load: the same files loaded into the tables by the program's own
//     loading steps through a DataFolder (the interface texts with their named
//     texts, the map hit tables, the higher-studies and ESO screens' steps and
//     the initial-programme and certificate readers).
// LoadOverRaw times (a) and (b) alternately in the same iterations and reports
// their ratio; the goal is a ratio of at most 3.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "FullEdition.h"
#include "core/data/BinaryReaders.h"
#include "core/data/Catalogue.h"
#include "core/data/EsoLoading.h"
#include "core/data/Files.h"
#include "core/data/HigherStudiesLoading.h"
#include "core/data/TextReaders.h"
#include "core/data/UiTexts.h"

namespace {

namespace fs = std::filesystem;
using namespace senvara;

fs::path g_edition;
std::vector<fs::path> g_files;
std::string g_loadProblem; // the first error or notice that loading met
double g_ratio = 0;        // wall-clock time of (b) over (a)
double g_cpuRatio = 0;     // the same in CPU time
double g_rawMs = 0;
double g_loadMs = 0;

std::size_t readRaw()
{
    std::size_t total = 0;
    for (const fs::path& path : g_files) {
        std::ifstream in(path, std::ios::binary);
        in.seekg(0, std::ios::end);
        const auto size = static_cast<std::size_t>(in.tellg());
        in.seekg(0, std::ios::beg);
        std::string bytes(size, '\0');
        in.read(bytes.data(), static_cast<std::streamsize>(size));
        benchmark::DoNotOptimize(bytes.data());
        total += static_cast<std::size_t>(in.gcount());
    }
    return total;
}

// The tables that the loading steps fill. They are allocated once, as the
// program allocates them once at start-up; every load overwrites them.
struct Tables {
    std::unique_ptr<Catalogue> catalogue = MakeCatalogue();
    HigherStudiesTables higher;
    EsoTables eso;
    GmQuestionnaireTables questionnaire;
    TextList pcpiOwnCentres;
};

void noteProblem(const LoadReport& report, const ReadLog& log)
{
    if (!g_loadProblem.empty()) {
        return;
    }
    if (report.error) {
        g_loadProblem = report.error->message;
    } else if (report.stoppedByMissingFile) {
        g_loadProblem = "a missing file stopped a loading step";
    } else if (!log.notices.empty()) {
        g_loadProblem = log.notices.front().text;
    }
}

void noteProblem(const ReadStatus& status)
{
    if (!status.ok() && g_loadProblem.empty()) {
        g_loadProblem = status.error().message;
    }
}

void loadAll(Tables& t)
{
    const DataFolder folder(g_edition);
    Catalogue& c = *t.catalogue;
    ReadLog log;

    noteProblem(LoadUiTexts(folder, log, "", c.Texts));
    c.Texts.CopyNamedTexts();
    noteProblem(ReadMapHitTables(folder, "puntos3", c.MapHitTables));
    noteProblem(LoadHigherStudiesTables(folder, "", c, t.higher, log), log);
    noteProblem(LoadEsoTables(folder, "", c, t.eso, t.questionnaire, log), log);

    // The initial-programme and certificate screens' files.
    noteProblem(ReadTextList(folder, log, "fpip", c.PcpiLines, ListWidthB));
    noteProblem(ReadTextList(folder, log, "IPmodulos", c.PcpiModules, ListWidthB));
    noteProblem(ReadTitlesByCentre(folder, "datlugip", c.PcpiTitlesByCentre));
    noteProblem(ReadTextList(folder, log, "certifica", c.CertificateLines, ListWidthB));
    noteProblem(ReadTextPrefixes(folder, log, "certificaH", c.CertificateTexts));
    noteProblem(LoadReport{}, log);
    benchmark::DoNotOptimize(c.DegreeNames.count);
    benchmark::ClobberMemory();
}

void RawRead(benchmark::State& state)
{
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes += readRaw();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}
BENCHMARK(RawRead)->Unit(benchmark::kMillisecond);

void Load(benchmark::State& state)
{
    auto tables = std::make_unique<Tables>();
    for (auto _ : state) {
        loadAll(*tables);
    }
    if (!g_loadProblem.empty()) {
        state.SkipWithError(g_loadProblem.c_str());
    }
}
BENCHMARK(Load)->Unit(benchmark::kMillisecond);

// CPU time of this thread, user and system (the kernel's copy of the files
// included): on a machine shared with other work it varies less than the
// wall-clock time.
double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

void LoadOverRaw(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    auto tables = std::make_unique<Tables>();
    Clock::duration raw{};
    Clock::duration load{};
    double rawCpuMs = 0;
    double loadCpuMs = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        const double c0 = threadCpuMs();
        benchmark::DoNotOptimize(readRaw());
        const auto t1 = Clock::now();
        const double c1 = threadCpuMs();
        loadAll(*tables);
        const auto t2 = Clock::now();
        const double c2 = threadCpuMs();
        raw += t1 - t0;
        load += t2 - t1;
        rawCpuMs += c1 - c0;
        loadCpuMs += c2 - c1;
    }
    const double rawMs = std::chrono::duration<double, std::milli>(raw).count();
    const double loadMs = std::chrono::duration<double, std::milli>(load).count();
    const auto iterations = static_cast<double>(state.iterations());
    g_ratio = rawMs > 0 ? loadMs / rawMs : 0;
    g_cpuRatio = rawCpuMs > 0 ? loadCpuMs / rawCpuMs : 0;
    g_rawMs = rawMs / iterations;
    g_loadMs = loadMs / iterations;
    state.counters["raw_ms"] = g_rawMs;
    state.counters["load_ms"] = g_loadMs;
    state.counters["load/raw"] = g_ratio;
    state.counters["load/raw_cpu"] = g_cpuRatio;
}
BENCHMARK(LoadOverRaw)->Unit(benchmark::kMillisecond)->MinTime(2.0);

fs::path makeEditionFolder()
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

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    g_edition = makeEditionFolder();
    int status = 0;
    try {
        bench::WriteFullEdition(g_edition);
        std::uintmax_t total = 0;
        for (const std::string& name : bench::FullEditionFiles()) {
            g_files.push_back(g_edition / name);
            total += fs::file_size(g_files.back());
        }
        std::printf("full edition: %zu files, %ju bytes in %s\n", g_files.size(), total, g_edition.string().c_str());
        std::fflush(stdout);

        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();

        if (!g_loadProblem.empty()) {
            std::printf("loading the full edition met a problem: %s\n", g_loadProblem.c_str());
            status = 1;
        }
        if (g_ratio > 0) {
            std::printf("raw read %.3f ms, load %.3f ms per edition\n", g_rawMs, g_loadMs);
            std::printf("load/raw ratio in CPU time: %.2f\n", g_cpuRatio);
            std::printf("load/raw ratio: %.2f (target <= 3)\n", g_ratio);
        }
    } catch (const std::exception& e) {
        std::printf("benchmark failed: %s\n", e.what());
        status = 1;
    }
    std::error_code ec;
    fs::remove_all(g_edition, ec);
    return status;
}
