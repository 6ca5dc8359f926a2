// How long the ESO interest questionnaire and the FP Grado Medio questionnaire
// take to score the answers and build their results on a full-capacity edition.
//
// The edition of FullEdition.cpp is written to a temporary folder; its
// "CUESTION" and "CUESGM" are then written again as a full edition holds them,
// and everything is loaded with the program's own steps (LoadUiTexts,
// LoadHigherStudiesTables, LoadEsoTables):
//
// - "CUESTION": 1100 questions (the list's limit), every one with a weight
//   class (2, 3, 4, 5, 8, 9) in column 1 and an answer type (2 to 5) in
//   column 2, all 24 pairs in turn;
// - "CUESGM": the 11 interest areas, then 100 activities (the questionnaire's
//   limit) with two different area digits each, every area 0..9 among them,
//   and a title code in columns 1-2 that marks titles of "FP2": the families
//   1..30 ("1".."9", "A".."U") in turn, one title ("1".."9") or the first two
//   ("Z"), three or four codes a family;
// - "ITINERAR" keeps the full edition's 1100 lines (area names, the
//   recommendation texts and the advice lines among them).
//
// The binary records hold arbitrary numbers, so these are then set:
//
// - "datgruB" block 3: all 20 groups with 50 questions each (a group holds
//   question numbers as bytes, so they are among the first 255): 5 of the
//   study-habits check (1..35) and 45 after it for the areas (groups 1..13)
//   and group 20, 10 and 40 for the habit groups 14..19;
// - "datFPS": the first four integers of each of the 200 FP Grado Superior
//   lines name four different interest areas of 1..13;
// - "datgrados": each of the 300 degrees has two different interest areas
//   of 1..12 (area 13 has no degrees).
//
// The ESO questionnaire is run as the screen runs it: the complete run, Start
// (the grid filled with the 1100 questions), every row answered by clicks to
// a value of its own, the results shown; the student's name is set. The FP
// Grado Medio questionnaire ticks all ten areas, then every activity, chooses
// the first title and shows its centres in the community that has most.
//
// Each benchmark builds one result the way the screen does on a click. The
// goal is under 1 ms for every one: the ones that take longer are named at
// the end. The program fails when a result does not reach the size this
// edition gives it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "FullEdition.h"
#include "ListTimes.h"
#include "core/app/Session.h"
#include "core/data/Catalogue.h"
#include "core/data/EsoLoading.h"
#include "core/data/Files.h"
#include "core/data/HigherStudiesLoading.h"
#include "core/data/UiTexts.h"
#include "core/eso/EsoQuestionnaire.h"
#include "core/eso/EsoScoring.h"
#include "core/vocational/FinderConfig.h"
#include "core/vocational/GmQuestionnaire.h"
#include "core/vocational/Places.h"

namespace {

namespace fs = std::filesystem;
using namespace senvara;

constexpr int kQuestions = 1100;
constexpr int kActivities = 100;
constexpr int kGmAreas = 10;      // the area rows but the by-place choice
constexpr int kCodeFamilies = 30; // "1".."9", "A".."U"
constexpr int kFpGsTitles = 200;
constexpr int kDegrees = 300;
constexpr int kGroupQuestions = 50;
constexpr std::array<int, 6> kWeightClasses{2, 3, 4, 5, 8, 9};
constexpr std::string_view kStudent = "Mar\xED"
                                      "a del Carmen Fern\xE1ndez de la Fuente Olmedo";
constexpr double kLimitMicroseconds = 1000;

struct Edition {
    std::unique_ptr<Catalogue> catalogue = MakeCatalogue();
    HigherStudiesTables higher;
    EsoTables eso;
    GmQuestionnaireTables gm;
    Session session;

    // The complete run with every row answered, its results on show.
    std::unique_ptr<EsoQuestionnaire> answered;
    // A run used for Start and single clicks.
    std::unique_ptr<EsoQuestionnaire> clicked;
    // Gone through every step to a title's centres.
    std::unique_ptr<GmQuestionnaire> gmDone;
    std::vector<GridRow> centreRows;
};

Edition* g_edition = nullptr;

// --- The edition ---

std::string wordsOf(std::mt19937& random, std::size_t length)
{
    static constexpr std::array<std::string_view, 16> words{
        "te", "gusta",     "trabajar",   "con", "las", "m\xE1quinas", "personas", "ayudar",
        "a",  "organizar", "n\xFAmeros", "y",   "los", "animales",    "dibujar",  "estudiar"};
    std::string text;
    while (text.size() < length) {
        if (!text.empty()) {
            text += ' ';
        }
        text += words[random() % words.size()];
    }
    text.resize(length);
    return text;
}

void writeLines(const fs::path& folder, const char* name, const std::vector<std::string>& lines)
{
    std::string out;
    for (const std::string& line : lines) {
        out += line + "\r\n";
    }
    std::ofstream file(folder / name, std::ios::binary);
    file << out;
    if (!file) {
        throw std::runtime_error(std::string("cannot write ") + name);
    }
}

int weightClassOf(int question)
{
    return kWeightClasses[static_cast<std::size_t>(question % 6)];
}

int typeOf(int question)
{
    return 2 + (question / 6) % 4;
}

// "CUESTION": class, type, then the question in columns 3..50.
void writeQuestions(const fs::path& folder)
{
    std::mt19937 random(20112012u);
    std::vector<std::string> lines;
    for (int q = 1; q <= kQuestions; ++q) {
        lines.push_back(std::to_string(weightClassOf(q)) + std::to_string(typeOf(q)) + "\xBF" +
                        wordsOf(random, 25 + random() % 22) + "?");
    }
    writeLines(folder, "CUESTION", lines);
}

// The title code of activity j (1..100): family 1 + (j - 1) % 30; the title
// moves on by three at each round over the families.
std::string codeOf(int j)
{
    const int family = 1 + (j - 1) % kCodeFamilies;
    const int round = (j - 1) / kCodeFamilies;
    static constexpr std::string_view titles = "123456789Z";
    const char first = family <= 9 ? static_cast<char>('0' + family) : static_cast<char>('A' + family - 10);
    return {first, titles[static_cast<std::size_t>((j + round * 3) % 10)]};
}

int firstAreaOf(int j)
{
    return j % 10;
}

int secondAreaOf(int j)
{
    return (j * 3 + 1) % 10; // never the first: 2j + 1 is odd
}

// "CUESGM": 11 areas, then code, two area digits and the activity in columns 5..74.
void writeGmQuestionnaire(const fs::path& folder)
{
    std::mt19937 random(2012u);
    std::vector<std::string> lines;
    for (int a = 1; a <= 11; ++a) {
        lines.push_back(wordsOf(random, 30 + random() % 40));
    }
    for (int j = 1; j <= kActivities; ++j) {
        lines.push_back(codeOf(j) + std::to_string(firstAreaOf(j)) + std::to_string(secondAreaOf(j)) +
                        wordsOf(random, 40 + random() % 31));
    }
    writeLines(folder, "CUESGM", lines);
}

void load(const fs::path& folder, Edition& e)
{
    const DataFolder files(folder);
    ReadLog log;
    Catalogue& c = *e.catalogue;
    if (const ReadStatus status = LoadUiTexts(files, log, "", c.Texts); !status.ok()) {
        throw std::runtime_error(status.error().message);
    }
    c.Texts.CopyNamedTexts();
    for (const LoadReport& report :
         {LoadHigherStudiesTables(files, "", c, e.higher, log), LoadEsoTables(files, "", c, e.eso, e.gm, log)}) {
        if (report.error) {
            throw std::runtime_error(report.error->message);
        }
        if (report.stoppedByMissingFile) {
            throw std::runtime_error("loading the full edition met a missing file");
        }
    }
    if (!log.notices.empty()) {
        throw std::runtime_error("loading the full edition met a notice: " + log.notices.front().text);
    }
}

// The question numbers of group g (1..20) of "datgruB" block 3.
std::vector<int> groupQuestions(int g)
{
    const bool habits = g >= EsoFirstHabitGroup && g <= EsoLastHabitGroup;
    const int checkQuestions = habits ? 10 : 5;
    std::vector<int> questions;
    for (int k = 0; k < kGroupQuestions; ++k) {
        // Steps prime to 35 and to 220 keep the numbers of a group different.
        questions.push_back(k < checkQuestions ? 1 + (g * 5 + k * 2) % EsoCheckLength
                                               : EsoCheckLength + 1 + (g * 17 + k * 7) % 220);
    }
    return questions;
}

// The four interest areas of FP Grado Superior line i.
int fpGsAreaOf(int i, int f)
{
    return 1 + (i + f * 3) % EsoAreaCount;
}

// The two interest areas of degree d (fields 2 and 3).
int degreeAreaOf(int d, int f)
{
    return 1 + (d - 1 + f * 5) % 12;
}

void fillRecords(Catalogue& c)
{
    for (int g = 1; g <= EsoGroupCount; ++g) {
        auto& group = c.WeightTables.values[EsoQuestionBlock - 1][static_cast<std::size_t>(g - 1)];
        group.fill(0);
        const std::vector<int> questions = groupQuestions(g);
        group[0] = static_cast<std::uint8_t>(questions.size());
        for (std::size_t k = 0; k < questions.size(); ++k) {
            group[k + 1] = static_cast<std::uint8_t>(questions[k]);
        }
    }
    for (int i = 1; i <= kFpGsTitles; ++i) {
        for (int f = 0; f < 4; ++f) {
            c.FpGsData.values[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(f)] = fpGsAreaOf(i, f);
        }
    }
    for (int d = 1; d <= kDegrees; ++d) {
        auto& r = c.DegreeRecords.values[static_cast<std::size_t>(d - 1)];
        r[2] = degreeAreaOf(d, 0);
        r[3] = degreeAreaOf(d, 1);
    }
}

// The value the student gives question q: a spread over the type's values.
int answerOf(int q)
{
    const int last = typeOf(q) == 2 ? 2 : typeOf(q) == 5 ? 5 : 4;
    return 1 + (q * 5 + q / 7) % last;
}

std::vector<int> allRows(int count)
{
    std::vector<int> rows(static_cast<std::size_t>(count));
    for (int r = 0; r < count; ++r) {
        rows[static_cast<std::size_t>(r)] = r;
    }
    return rows;
}

// The runs as the screens leave them (see the head of this file).
void runQuestionnaires(Edition& e)
{
    const Catalogue& c = *e.catalogue;
    SetEsoStudentName(e.session, kStudent);

    e.answered = std::make_unique<EsoQuestionnaire>(c, e.eso, e.session);
    e.answered->chooseRun(EsoRun::Complete);
    e.answered->start();
    for (int q = 1; q <= e.answered->questionCount(); ++q) {
        for (int click = 1; click < answerOf(q); ++click) {
            e.answered->answerByClick(q);
        }
    }
    e.answered->showResults();

    e.clicked = std::make_unique<EsoQuestionnaire>(c, e.eso, e.session);
    e.clicked->chooseRun(EsoRun::Complete);
    e.clicked->start();

    e.gmDone = std::make_unique<GmQuestionnaire>(c, e.gm);
    GmQuestionnaire& gm = *e.gmDone;
    if (gm.forward(allRows(kGmAreas)).outcome != GmForward::Moved ||
        gm.forward(allRows(static_cast<int>(gm.activityRows().size()))).outcome != GmForward::Moved) {
        throw std::runtime_error("the FP Grado Medio questionnaire did not reach its results");
    }
    const int title = gm.chooseTitle(1);
    const FinderConfig config = FpGmFinderConfig(c);
    for (int community = 1; community <= CommunityTotal; ++community) {
        RowsResult centres = TitleCentreRows(c, config, community, title);
        if (!centres.error && centres.rows.size() > e.centreRows.size()) {
            e.centreRows = std::move(centres.rows);
        }
    }
    gm.showCentres(e.centreRows);
}

std::vector<std::string> activityCodes(const Edition& e)
{
    std::vector<std::string> codes;
    for (const GmActivityRow& row : GmActivitiesOfAreas(e.gm, GmChosenAreas(allRows(kGmAreas)))) {
        codes.push_back(row.code);
    }
    return codes;
}

// --- ESO ---

// Start on a run whose grid is filled again: the 1100 questions read into rows.
void EsoStart(benchmark::State& state)
{
    EsoQuestionnaire& run = *g_edition->clicked;
    for (auto _ : state) {
        run.close();
        const EsoGridStart start = run.start(true);
        benchmark::DoNotOptimize(start.lastFilled);
    }
}
BENCHMARK(EsoStart)->Unit(benchmark::kMicrosecond);

void EsoAnswerClick(benchmark::State& state)
{
    EsoQuestionnaire& run = *g_edition->clicked;
    int row = 0;
    for (auto _ : state) {
        row = row % kQuestions + 1;
        benchmark::DoNotOptimize(run.answerByClick(row));
    }
}
BENCHMARK(EsoAnswerClick)->Unit(benchmark::kMicrosecond);

void EsoGradeOfAnswers(benchmark::State& state)
{
    const EsoQuestionRows& rows = g_edition->answered->rows();
    for (auto _ : state) {
        benchmark::DoNotOptimize(EsoGrade(rows, kQuestions));
    }
}
BENCHMARK(EsoGradeOfAnswers)->Unit(benchmark::kMicrosecond);

// The study-habits check's results on the first 35 answers.
void EsoCheckResults(benchmark::State& state)
{
    const Edition& e = *g_edition;
    const EsoQuestionRows& rows = e.answered->rows();
    for (auto _ : state) {
        bool borderlinePending = true;
        const EsoResults results = CheckResults(*e.catalogue, e.eso, rows, EsoCheckLength, borderlinePending);
        benchmark::DoNotOptimize(results.lines.data());
    }
}
BENCHMARK(EsoCheckResults)->Unit(benchmark::kMicrosecond);

void EsoCompleteResults(benchmark::State& state)
{
    const Edition& e = *g_edition;
    const EsoQuestionRows& rows = e.answered->rows();
    for (auto _ : state) {
        const EsoResults results = CompleteResults(*e.catalogue, e.eso, rows, kQuestions);
        benchmark::DoNotOptimize(results.lines.data());
    }
}
BENCHMARK(EsoCompleteResults)->Unit(benchmark::kMicrosecond);

// The titles of each area in turn.
void EsoRelatedTitles(benchmark::State& state)
{
    const Edition& e = *g_edition;
    int area = 0;
    for (auto _ : state) {
        area = area % EsoAreaCount + 1;
        const std::vector<std::string> lines = RelatedTitles(*e.catalogue, e.eso, area);
        benchmark::DoNotOptimize(lines.data());
    }
}
BENCHMARK(EsoRelatedTitles)->Unit(benchmark::kMicrosecond);

void EsoPrintLines(benchmark::State& state)
{
    const Edition& e = *g_edition;
    for (auto _ : state) {
        const Printout printout = BuildPrintLines(e.answered->results(), e.session.StudentName);
        benchmark::DoNotOptimize(printout.lines.data());
    }
}
BENCHMARK(EsoPrintLines)->Unit(benchmark::kMicrosecond);

void EsoSavedFile(benchmark::State& state)
{
    const Edition& e = *g_edition;
    for (auto _ : state) {
        const std::string bytes = EsoSavedBytes(EsoSavedLines(e.answered->results(), e.session.StudentName));
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(EsoSavedFile)->Unit(benchmark::kMicrosecond);

// --- FP Grado Medio ---

void GmActivitiesOfAllAreas(benchmark::State& state)
{
    const Edition& e = *g_edition;
    const std::vector<int> areas = GmChosenAreas(allRows(kGmAreas));
    for (auto _ : state) {
        const std::vector<GmActivityRow> rows = GmActivitiesOfAreas(e.gm, areas);
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(GmActivitiesOfAllAreas)->Unit(benchmark::kMicrosecond);

void GmResultsOfAllCodes(benchmark::State& state)
{
    const Edition& e = *g_edition;
    const std::vector<std::string> codes = activityCodes(e);
    for (auto _ : state) {
        const GmResultList results = GmResults(*e.catalogue, codes);
        benchmark::DoNotOptimize(results.rows.data());
    }
}
BENCHMARK(GmResultsOfAllCodes)->Unit(benchmark::kMicrosecond);

// From the area list to the results: every area ticked, then every activity.
void GmForwardAllTicked(benchmark::State& state)
{
    const Edition& e = *g_edition;
    GmQuestionnaire gm(*e.catalogue, e.gm);
    const std::vector<int> areas = allRows(kGmAreas);
    const std::vector<int> activities = allRows(kActivities);
    for (auto _ : state) {
        gm.start();
        benchmark::DoNotOptimize(gm.forward(areas).outcome);
        benchmark::DoNotOptimize(gm.forward(activities).outcome);
    }
}
BENCHMARK(GmForwardAllTicked)->Unit(benchmark::kMicrosecond);

void GmPrintout(benchmark::State& state)
{
    const Edition& e = *g_edition;
    for (auto _ : state) {
        const Printout printout = e.gmDone->printout(e.session.StudentName);
        benchmark::DoNotOptimize(printout.lines.data());
    }
}
BENCHMARK(GmPrintout)->Unit(benchmark::kMicrosecond);

// --- Sizes and the limit ---

// The sizes of the results, printed before the timings; false when one of
// them is not the size this edition must give.
bool printSizes(const Edition& e)
{
    const Catalogue& c = *e.catalogue;
    bool ok = true;
    const auto expect = [&](const char* what, std::size_t got, std::size_t wanted) {
        std::printf("  %-52s %5zu\n", what, got);
        if (got != wanted) {
            std::printf("  ^ expected %zu\n", wanted);
            ok = false;
        }
    };
    std::printf("sizes on the full edition:\n");

    // The questions and answers.
    const EsoQuestionnaire& run = *e.answered;
    expect("questions of CUESTION", static_cast<std::size_t>(run.questionCount()), kQuestions);
    std::size_t valid = 0;
    std::size_t answeredAsWanted = 0;
    for (int q = 1; q <= kQuestions; ++q) {
        const EsoQuestionRow& row = run.row(q);
        const bool weighted =
            std::find(kWeightClasses.begin(), kWeightClasses.end(), row.weightClass) != kWeightClasses.end();
        valid += weighted && row.type >= 2 && row.type <= 5 ? 1 : 0;
        answeredAsWanted += row.answer == answerOf(q) ? 1 : 0;
    }
    expect("questions with a weight class and an answer type", valid, kQuestions);
    expect("rows answered to their value", answeredAsWanted, kQuestions);
    std::size_t members = 0;
    for (int g = 1; g <= EsoGroupCount; ++g) {
        members += c.WeightTables.members(EsoQuestionBlock, static_cast<std::size_t>(g)).size();
    }
    expect("questions in the 20 groups of datgruB block 3", members, EsoGroupCount * kGroupQuestions);

    // The ESO results.
    bool pending = true;
    const EsoResults check = CheckResults(c, e.eso, run.rows(), EsoCheckLength, pending);
    expect("lines of the check's results", check.lines.size(), EsoCheckLineCount);
    std::printf("  %-52s %5s\n", "grade", ScoreText(run.results().grade).c_str());
    const EsoResults& results = run.results();
    std::printf("  %-52s %5zu\n", "lines of the complete results", results.lines.size());
    ok = ok && results.complete && results.lines.size() >= 35;
    std::array<int, EsoAreaCount + 1> ranked{};
    for (int p = 1; p <= EsoAreaCount; ++p) {
        ++ranked[static_cast<std::size_t>(std::clamp(results.AreaOrder[static_cast<std::size_t>(p)], 0, EsoAreaCount))];
    }
    expect("areas ranked once", static_cast<std::size_t>(std::count(ranked.begin() + 1, ranked.end(), 1)),
           EsoAreaCount);
    for (const int area : {1, 11, 13}) {
        std::size_t wanted = 1;
        if (area != 11 && area != 12) {
            wanted += 2;
            for (int i = 1; i <= kFpGsTitles; ++i) {
                bool listed = false;
                for (int f = 0; f < 4; ++f) {
                    listed = listed || fpGsAreaOf(i, f) == area;
                }
                wanted += listed ? 1 : 0;
            }
        }
        if (area != 13) {
            wanted += 2;
            for (int d = 1; d <= kDegrees; ++d) {
                wanted += degreeAreaOf(d, 0) == area || degreeAreaOf(d, 1) == area ? 1 : 0;
            }
        }
        if (area == 11) {
            wanted += 5;
        }
        const std::string what = "related title lines of area " + std::to_string(area);
        expect(what.c_str(), RelatedTitles(c, e.eso, area).size(), wanted);
    }
    const Printout print = BuildPrintLines(results, e.session.StudentName);
    expect("print lines", static_cast<std::size_t>(print.count()), results.lines.size() + 1);
    std::size_t savedSize = e.session.StudentName.size() + 4;
    for (const std::string& line : results.lines) {
        savedSize += line.size() + 2;
    }
    expect("bytes of the saved file", EsoSavedBytes(EsoSavedLines(results, e.session.StudentName)).size(), savedSize);

    // The FP Grado Medio questionnaire.
    expect("activity lines of CUESGM", static_cast<std::size_t>(e.gm.GmActivityLines.count), kActivities);
    const std::vector<std::string> codes = activityCodes(e);
    expect("activities of all areas", codes.size(), kActivities);
    std::map<int, std::set<int>> marked; // family -> title of the family
    for (int j = 1; j <= kActivities; ++j) {
        const std::string code = codeOf(j);
        const int family = 1 + (j - 1) % kCodeFamilies;
        if (code[1] == 'Z') {
            marked[family].insert({1, 2});
        } else {
            marked[family].insert(code[1] - '0');
        }
    }
    std::size_t rows = marked.size();
    for (const auto& [family, titles] : marked) {
        rows += titles.size();
    }
    const GmResultList list = GmResults(c, codes);
    if (list.error) {
        std::printf("  the title codes broke the rule: %s\n", list.error->message.c_str());
        ok = false;
    }
    expect("result rows of all activities' codes", list.rows.size(), rows);
    const GmQuestionnaire& gm = *e.gmDone;
    expect("result rows after ticking everything", gm.resultRows().size(), rows);
    std::printf("  %-52s %5zu\n", "centre rows of the first title", e.centreRows.size());
    ok = ok && !e.centreRows.empty();
    // Heading, empty line and 10 areas; empty line, heading, empty line and
    // the activities; the title, an empty line, the heading, an empty line and
    // the centres.
    expect("printout lines", static_cast<std::size_t>(gm.printout(e.session.StudentName).count()),
           12 + 3 + kActivities + 4 + e.centreRows.size());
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
        writeQuestions(folder);
        writeGmQuestionnaire(folder);
        load(folder, *edition);
        fillRecords(*edition->catalogue);
        runQuestionnaires(*edition);
        g_edition = edition.get();
        if (!printSizes(*edition)) {
            std::printf("a result does not reach the size of the full edition\n");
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
