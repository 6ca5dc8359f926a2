// How long the university degrees browser takes to build each of its lists on
// a full-capacity edition.
//
// The edition of FullEdition.cpp is written to a temporary folder and loaded
// with the program's own steps (LoadUiTexts, LoadHigherStudiesTables). Its
// binary records are at their full sizes but hold arbitrary numbers, so the
// degree records, cut-off tables, professions and activities are then set as a
// full edition would hold them:
//
// - 300 degrees, 60 to a branch, in 75 groups of four whose numbers are spread
//   over the 1100 lines of "carreranb", so that the group lists run through
//   every line; two different interest areas, four different professions and
//   four Bachillerato subjects each; the degree's code is its number;
// - 100 universities for every degree (cut-off block 1; a record holds
//   university numbers as bytes, so they are among the first 250), spread over
//   the 19 communities, and their marks (block 3), one in ten without a mark;
// - 30 activity sectors (the first 30 lines of "ACTIVIDA") and 250 professions
//   with two sectors each, so that the grouping by activity sector stops at its
//   1100 nodes; ActivityGroupingAllSectors builds the same grouping on a copy
//   where all 1100 lines of "ACTIVIDA" are sectors;
// - a "grados.txt" with a section of 24 lines for each of the 300 codes, in the
//   shape of the edition's own (headings, paragraphs of 300-500 characters,
//   bullets) and closed by a final marker.
//
// Each benchmark builds one list the way the screen does on a click. The
// per-degree lists take the degrees in turn; the description takes the last
// section, which the search reaches last. The goal is under 1 ms for every
// list: the lists that take longer are named at the end. The program fails
// when a list does not reach the size this edition gives it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "FullEdition.h"
#include "ListTimes.h"
#include "core/data/Catalogue.h"
#include "core/data/Files.h"
#include "core/data/HigherStudiesLoading.h"
#include "core/data/UiTexts.h"
#include "core/university/DegreeDetails.h"
#include "core/university/DegreeLists.h"
#include "core/university/DegreeText.h"

namespace {

namespace fs = std::filesystem;
using namespace senvara;

constexpr int kDegrees = 300;
constexpr int kGroups = 75;
constexpr int kDegreesPerBranch = kDegrees / 5;
constexpr int kActivities = 30;
constexpr int kUniversitiesPerDegree = 100;
constexpr int kSubjects = 29; // of the 30 of "materiasp"
constexpr double kLimitMicroseconds = 1000;

struct Edition {
    std::unique_ptr<Catalogue> catalogue = MakeCatalogue();
    std::unique_ptr<Catalogue> allSectors; // the same with 1100 activity sectors
    HigherStudiesTables tables;
    std::vector<std::string> descriptions; // the lines of "grados.txt"
    // The description of degree d at d.
    std::vector<std::vector<DescriptionParagraph>> paragraphs;
};

Edition* g_edition = nullptr;

// --- The edition ---

void load(const fs::path& folder, Edition& e)
{
    const DataFolder files(folder);
    ReadLog log;
    Catalogue& c = *e.catalogue;
    if (const ReadStatus status = LoadUiTexts(files, log, "", c.Texts); !status.ok()) {
        throw std::runtime_error(status.error().message);
    }
    c.Texts.CopyNamedTexts();
    const LoadReport report = LoadHigherStudiesTables(files, "", c, e.tables, log);
    if (report.error) {
        throw std::runtime_error(report.error->message);
    }
    if (report.stoppedByMissingFile || !log.notices.empty()) {
        throw std::runtime_error("loading the full edition met a missing file or a notice");
    }
}

// The first `sectors` lines of "ACTIVIDA" are the activity sectors; every
// profession belongs to two different ones.
void useSectors(Catalogue& c, int sectors)
{
    c.ActivityNames.count = sectors;
    for (int p = 1; p <= static_cast<int>(Catalogue::professionCapacity); ++p) {
        auto& codes = c.ProfessionActivityCodes[static_cast<std::size_t>(p)];
        codes[0] = c.ActivityCodes[static_cast<std::size_t>(1 + (p * 7) % sectors)];
        codes[1] = c.ActivityCodes[static_cast<std::size_t>(1 + (p * 11 + 3) % sectors)];
    }
}

// The records as a full edition holds them (see the head of this file).
void fillDegreeData(Edition& e)
{
    Catalogue& c = *e.catalogue;
    if (c.DegreeCount() < kDegrees || c.DegreeNamesB.count < static_cast<int>(TextList::capacity) ||
        c.ActivityNames.count < static_cast<int>(TextList::capacity) ||
        c.ProfessionCount < static_cast<int>(Catalogue::professionCapacity) || c.UniversityCount < 250) {
        throw std::runtime_error("the full edition's lists are shorter than expected");
    }
    for (int d = 1; d <= kDegrees; ++d) {
        auto& r = c.DegreeRecords.values[static_cast<std::size_t>(d - 1)];
        const int groupIndex = (d - 1) / 4; // 0..74
        r[0] = 1 + (d - 1) / kDegreesPerBranch;
        r[1] = 1 + groupIndex * (static_cast<int>(TextList::capacity) - 1) / (kGroups - 1);
        r[2] = 1 + (d - 1) % 12;
        r[3] = 1 + (d + 4) % 12;
        for (int k = 0; k < 4; ++k) {
            r[static_cast<std::size_t>(4 + k)] = 1 + (d * 3 + k * 61) % 250;
            r[static_cast<std::size_t>(10 + k)] = 1 + (d + k * 7) % kSubjects;
        }
        r[9] = d;
        e.tables.DegreeBranch[static_cast<std::size_t>(d)] = r[0];

        auto& universities = c.CutoffTables.values[0][static_cast<std::size_t>(d - 1)];
        auto& marks = c.CutoffTables.values[2][static_cast<std::size_t>(d - 1)];
        universities[0] = kUniversitiesPerDegree;
        marks[0] = kUniversitiesPerDegree;
        for (int i = 1; i <= kUniversitiesPerDegree; ++i) {
            const int u = 1 + (d * 7 + i * 11) % 250;
            universities[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(u);
            marks[static_cast<std::size_t>(i)] =
                static_cast<std::uint8_t>(i % 10 == 0 ? 10 : 50 + (d * 13 + i * 7) % 80);
        }
    }
    // A copy with every line of "ACTIVIDA" a sector, the rest the same.
    e.allSectors = std::make_unique<Catalogue>(c);
    useSectors(*e.allSectors, static_cast<int>(TextList::capacity));
    useSectors(c, kActivities);
}

std::string wordsOf(std::mt19937& random, std::size_t length)
{
    static constexpr std::array<std::string_view, 16> words{
        "estudio",     "de",       "la", "empresa", "proyecto",    "dise\xF1o", "trabajar", "con",
        "an\xE1lisis", "sistemas", "y",  "datos",   "profesiones", "ciencia",   "m\xE1s",   "historia"};
    std::string text;
    while (text.size() < length) {
        if (!text.empty()) {
            text += ' ';
        }
        text += words[random() % words.size()];
    }
    return text;
}

// "grados.txt": a section of 24 lines for each of the 300 codes, then the closing marker.
void writeDescriptions(const fs::path& folder)
{
    std::mt19937 random(20112012u);
    std::string out;
    const auto line = [&](const std::string& text) { out += text + "\r\n"; };
    const auto paragraph = [&] { line(wordsOf(random, 300 + random() % 200)); };
    const auto bullets = [&](int n) {
        for (int i = 0; i < n; ++i) {
            line("* " + wordsOf(random, 30 + random() % 40));
        }
    };
    for (int code = 1; code <= kDegrees; ++code) {
        line(DegreeSectionMarker(code) + "  " + wordsOf(random, 40));
        line("");
        line("Grado en " + wordsOf(random, 40));
        line("Perfil del Alumno");
        paragraph();
        line("Qu\xE9 estudiar\xE9");
        paragraph();
        bullets(6);
        line("Plan de Estudios");
        paragraph();
        line("Salidas Profesionales");
        paragraph();
        bullets(7);
    }
    line("<<FIN");
    std::ofstream file(folder / std::string(DegreeTextFile), std::ios::binary);
    file << out;
    if (!file) {
        throw std::runtime_error("cannot write grados.txt");
    }
}

void readDescriptions(const fs::path& folder, Edition& e)
{
    std::string error;
    auto lines = ReadDegreeTexts(DataFolder(folder), "", &error);
    if (!lines) {
        throw std::runtime_error(error);
    }
    e.descriptions = std::move(*lines);
    e.paragraphs.assign(kDegrees + 1, {});
    for (int d = 1; d <= kDegrees; ++d) {
        const int code = e.catalogue->DegreeRecords.field(static_cast<std::size_t>(d), 9);
        if (!HasDegreeSection(e.descriptions, code)) {
            throw std::runtime_error("grados.txt has no section for code " + std::to_string(code));
        }
        e.paragraphs[static_cast<std::size_t>(d)] = ClassifySection(FindDegreeSection(e.descriptions, code));
    }
}

// --- The lists ---

void BranchRowList(benchmark::State& state)
{
    const Edition& e = *g_edition;
    for (auto _ : state) {
        benchmark::DoNotOptimize(BranchRows(*e.catalogue, e.tables));
    }
}
BENCHMARK(BranchRowList)->Unit(benchmark::kMicrosecond);

void DegreesOfBranch(benchmark::State& state)
{
    const Edition& e = *g_edition;
    const auto row = static_cast<int>(state.range(0));
    std::size_t rows = 0;
    for (auto _ : state) {
        const DegreeListing listing = DegreesOfBranchRow(*e.catalogue, row);
        rows = listing.rows.size();
        benchmark::DoNotOptimize(listing.rows.data());
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(DegreesOfBranch)->ArgName("row")->DenseRange(0, BranchRowCount - 1)->Unit(benchmark::kMicrosecond);

void GroupingTree(benchmark::State& state)
{
    const Edition& e = *g_edition;
    const auto grouping = static_cast<Grouping>(state.range(0));
    std::size_t nodes = 0;
    for (auto _ : state) {
        const auto tree = BuildGrouping(*e.catalogue, e.tables, grouping);
        const std::vector<int> rowDegree = TreeRowDegrees(tree);
        nodes = rowDegree.size();
        benchmark::DoNotOptimize(rowDegree.data());
    }
    state.counters["nodes"] = static_cast<double>(nodes);
}
BENCHMARK(GroupingTree)->ArgName("grouping")->DenseRange(1, 4)->Unit(benchmark::kMicrosecond);

// The grouping by activity sector when "ACTIVIDA" is at its limit of 1100 lines.
void ActivityGroupingAllSectors(benchmark::State& state)
{
    const Edition& e = *g_edition;
    std::size_t nodes = 0;
    for (auto _ : state) {
        const auto tree = BuildGrouping(*e.allSectors, e.tables, Grouping::ByActivity);
        const std::vector<int> rowDegree = TreeRowDegrees(tree);
        nodes = rowDegree.size();
        benchmark::DoNotOptimize(rowDegree.data());
    }
    state.counters["nodes"] = static_cast<double>(nodes);
}
BENCHMARK(ActivityGroupingAllSectors)->Unit(benchmark::kMicrosecond);

void Universities(benchmark::State& state)
{
    const Edition& e = *g_edition;
    int degree = 0;
    for (auto _ : state) {
        degree = degree % kDegrees + 1;
        const UniversityListing listing = UniversitiesOfDegree(*e.catalogue, degree);
        benchmark::DoNotOptimize(listing.lines.data());
    }
}
BENCHMARK(Universities)->Unit(benchmark::kMicrosecond);

void Requirements(benchmark::State& state)
{
    const Edition& e = *g_edition;
    int degree = 0;
    for (auto _ : state) {
        degree = degree % kDegrees + 1;
        const RequirementLines requirements = DegreeRequirements(*e.catalogue, e.tables, degree);
        benchmark::DoNotOptimize(requirements.lines.data());
    }
}
BENCHMARK(Requirements)->Unit(benchmark::kMicrosecond);

// The last section: the search for its marker reads the whole file.
void Description(benchmark::State& state)
{
    const Edition& e = *g_edition;
    for (auto _ : state) {
        const auto paragraphs = ClassifySection(FindDegreeSection(e.descriptions, kDegrees));
        benchmark::DoNotOptimize(paragraphs.data());
    }
}
BENCHMARK(Description)->Unit(benchmark::kMicrosecond);

void Sheet(benchmark::State& state)
{
    const Edition& e = *g_edition;
    int degree = 0;
    for (auto _ : state) {
        degree = degree % kDegrees + 1;
        const DegreeSheet sheet =
            BuildDegreeSheet(*e.catalogue, e.tables, degree, e.paragraphs[static_cast<std::size_t>(degree)]);
        benchmark::DoNotOptimize(sheet.printout.lines.data());
    }
}
BENCHMARK(Sheet)->Unit(benchmark::kMicrosecond);

// --- Sizes and the limit ---

// The sizes of the lists, printed before the timings; false when one of them
// is not the size this edition must give.
bool printSizes(const Edition& e)
{
    const Catalogue& c = *e.catalogue;
    bool ok = true;
    const auto expect = [&](const char* what, std::size_t got, std::size_t wanted) {
        std::printf("  %-44s %5zu\n", what, got);
        if (got != wanted) {
            std::printf("  ^ expected %zu\n", wanted);
            ok = false;
        }
    };
    std::printf("list sizes on the full edition:\n");
    expect("branch rows", BranchRows(c, e.tables).size(), BranchRowCount);
    for (int row = 0; row < BranchRowCount; ++row) {
        const bool flat = row == 1 || row == 4;
        const std::size_t degrees = row == AllDegreesRow ? kDegrees : kDegreesPerBranch;
        const std::size_t headings = degrees / 4;
        const std::string what =
            "rows of branch row " + std::to_string(row) + (flat ? " (degrees)" : " (groups, degrees)");
        expect(what.c_str(), DegreesOfBranchRow(c, row).rows.size(), flat ? degrees : headings + degrees);
    }
    const std::array<std::pair<Grouping, std::size_t>, 4> groupings{{
        {Grouping::ByGroup, kGroups + kDegrees},
        {Grouping::ByActivity, DegreeListCapacity},
        {Grouping::ByArea, 11 + 2 * kDegrees},
        {Grouping::Alphabetical, kDegrees},
    }};
    static constexpr std::array<const char*, 4> names{"nodes by degree group", "nodes by activity sector",
                                                      "nodes by interest area", "nodes alphabetical"};
    for (std::size_t i = 0; i < groupings.size(); ++i) {
        expect(names[i], TreeRowDegrees(BuildGrouping(c, e.tables, groupings[i].first)).size(), groupings[i].second);
    }
    const std::size_t allSectors = TreeRowDegrees(BuildGrouping(*e.allSectors, e.tables, Grouping::ByActivity)).size();
    expect("nodes by activity sector, 1100 sectors", allSectors, DegreeListCapacity);
    const UniversityListing universities = UniversitiesOfDegree(c, kDegrees);
    expect("communities with universities of a degree",
           static_cast<std::size_t>(
               std::count(universities.CommunityStarFlag.begin(), universities.CommunityStarFlag.end(), true)),
           CommunityTotal);
    expect("lines of a degree's universities", universities.lines.size(), 2 + CommunityTotal + kUniversitiesPerDegree);
    const RequirementLines requirements = DegreeRequirements(c, e.tables, kDegrees);
    std::printf("  %-44s %5zu\n", "lines of a degree's requirements", requirements.lines.size());
    ok = ok && requirements.lines.size() >= 30;
    expect("lines of grados.txt", e.descriptions.size(), 24 * kDegrees + 1);
    expect("paragraphs of the last description", e.paragraphs[kDegrees].size(), 22);
    const DegreeSheet sheet = BuildDegreeSheet(c, e.tables, kDegrees, e.paragraphs[kDegrees]);
    std::printf("  %-44s %5d\n", "lines of a degree's printed sheet", sheet.printout.count());
    ok = ok && sheet.printout.count() > 150;
    std::fflush(stdout);
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    const fs::path folder = bench::MakeEditionFolder();
    int status = 0;
    try {
        auto edition = std::make_unique<Edition>();
        bench::WriteFullEdition(folder);
        writeDescriptions(folder);
        load(folder, *edition);
        fillDegreeData(*edition);
        readDescriptions(folder, *edition);
        g_edition = edition.get();
        if (!printSizes(*edition)) {
            std::printf("a list does not reach the size of the full edition\n");
            status = 1;
        }

        bench::ListTimeReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        benchmark::Shutdown();
        bench::PrintAgainstLimit(reporter, kLimitMicroseconds);
    } catch (const std::exception& e) {
        std::printf("benchmark failed: %s\n", e.what());
        status = 1;
    }
    std::error_code ec;
    fs::remove_all(folder, ec);
    return status;
}
