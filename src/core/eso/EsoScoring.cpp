#include "core/eso/EsoScoring.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "core/text/Text.h"

namespace senvara {

namespace {

constexpr int AreaNameWidth = 45;
constexpr int RelatedFpGsLimit = 200;
constexpr int RelatedDegreeLimit = 300;
constexpr int SecurityArea = 11; // no FP titles; the forces and corps follow the degrees
constexpr int SportsArea = 12;   // no FP titles
constexpr int TradesArea = 13;   // no degrees

int digitAt(std::string_view line, std::size_t position)
{
    const char c = position < line.size() ? line[position] : ' ';
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

std::string cut(std::string text, std::size_t width)
{
    if (text.size() > width) {
        text.resize(width);
    }
    return text;
}

std::string resultLine(std::string text)
{
    return cut(std::move(text), EsoResultWidth);
}

std::string blanks(int n)
{
    return std::string(static_cast<std::size_t>(n), ' ');
}

std::string text(const Catalogue& catalogue, int line)
{
    return std::string(catalogue.Texts.Named(line));
}

// ITINERAR line n as read (blank-padded to the file's width); empty for a
// line the list does not hold.
std::string itinerary(const EsoTables& tables, int n)
{
    if (n < 1 || n > static_cast<int>(TextList::capacity)) {
        return {};
    }
    return tables.ItineraryLines[static_cast<std::size_t>(n)].str();
}

std::string trimmedItinerary(const EsoTables& tables, int n)
{
    return std::string(TrimRight(itinerary(tables, n)));
}

// A recommendation text: ITINERAR line n as a 35-character field.
std::string recommendationText(const EsoTables& tables, int n)
{
    return ShortText<35>(itinerary(tables, n)).str();
}

// The first 45 characters of an area's name, blank-padded to 45.
std::string areaName(const EsoTables& tables, int area)
{
    std::string name = cut(itinerary(tables, area), AreaNameWidth);
    name.resize(AreaNameWidth, ' ');
    return name;
}

std::string underscores()
{
    return std::string(56, '_');
}

const EsoQuestionRow& rowAt(std::span<const EsoQuestionRow> rows, int q)
{
    static const EsoQuestionRow never;
    if (q < 0 || static_cast<std::size_t>(q) >= rows.size()) {
        return never;
    }
    return rows[static_cast<std::size_t>(q)];
}

double rowMaximum(std::span<const EsoQuestionRow> rows, int q)
{
    return MaxScore(rowAt(rows, q).weightClass);
}

// The advice lines of a weak habit group.
std::pair<int, int> adviceLines(int group)
{
    switch (group) {
    case 14:
        return {35, 36};
    case 15:
        return {37, 39};
    case 16:
        return {40, 41};
    case 17:
        return {42, 43};
    case 18:
        return {44, 45};
    case 19:
        return {46, 47};
    default:
        return {0, -1};
    }
}

} // namespace

// --- Questions and answers ---

EsoQuestionRow EsoRowFromQuestion(std::string_view line)
{
    EsoQuestionRow row;
    row.answer = 1;
    row.weightClass = digitAt(line, 0);
    row.type = digitAt(line, 1);
    row.text = Columns(line, 3, EsoQuestionWidth);
    return row;
}

int CycleAnswer(int value, int type)
{
    int last = 0;
    switch (type) {
    case 2:
        last = 2;
        break;
    case 3:
    case 4:
        last = 4;
        break;
    case 5:
        last = 5;
        break;
    default:
        return value;
    }
    return value >= last || value < 0 ? 1 : value + 1;
}

std::optional<AnswerLabelSet> SetAnswerLabels(const UiTexts& texts, int type)
{
    int firstLine = 0;
    std::vector<std::string_view> stars;
    switch (type) {
    case 2:
        firstLine = 140;
        stars = {"", "***"};
        break;
    case 3:
        firstLine = 136;
        stars = {"", "*", "**", "***"};
        break;
    case 4:
        firstLine = 132;
        stars = {"", "*", "**", "***"};
        break;
    case 5:
    case 6:
        firstLine = 127;
        stars = {"", "*", "*", "**", "***"};
        break;
    default:
        return std::nullopt;
    }
    AnswerLabelSet set;
    for (std::size_t v = 1; v <= stars.size(); ++v) {
        set.labels[v] = cut(std::string(texts.Named(firstLine + static_cast<int>(v) - 1)), AnswerLabelWidth);
        set.stars[v] = std::string(stars[v - 1]);
    }
    return set;
}

// Points by weight class: the most a question gives, a yes (type 2, value 2),
// and values 1..5 of the graded types.
namespace {
struct ClassScores {
    int weightClass;
    int maximum;
    int yes;
    std::array<int, 5> graded;
};
constexpr std::array<ClassScores, 6> ScoreTable{{
    {2, 3, 3, {0, 1, 2, 3, 0}},
    {3, 5, 5, {0, 1, 3, 5, 0}},
    {4, 7, 7, {0, 2, 5, 7, 0}},
    {5, 10, 10, {0, 4, 7, 10, 0}},
    {8, 20, 20, {0, 5, 10, 15, 20}},
    {9, 30, 30, {0, 8, 16, 23, 30}},
}};
constexpr int OtherClassMaximum = 7;

const ClassScores* classScores(int weightClass)
{
    for (const ClassScores& c : ScoreTable) {
        if (c.weightClass == weightClass) {
            return &c;
        }
    }
    return nullptr;
}
} // namespace

int AnswerScore(int value, int weightClass, int type)
{
    const ClassScores* scores = classScores(weightClass);
    if (scores == nullptr || value < 1) {
        return 0;
    }
    if (type == 2) {
        return value == 2 ? scores->yes : 0;
    }
    return value <= 5 ? scores->graded[static_cast<std::size_t>(value - 1)] : 0;
}

int MaxScore(int weightClass)
{
    const ClassScores* scores = classScores(weightClass);
    return scores != nullptr ? scores->maximum : OtherClassMaximum;
}

// --- Scores ---

int ScoreTenths(double value)
{
    return static_cast<int>(std::lround(value * 10.0));
}

std::string ScoreText(double value)
{
    const int tenths = ScoreTenths(value);
    std::string digits = std::to_string(std::abs(tenths) / 10) + "." + std::to_string(std::abs(tenths) % 10);
    if (tenths < 0) {
        digits.insert(0, "-");
    }
    return digits.size() < 4 ? blanks(4 - static_cast<int>(digits.size())) + digits : digits;
}

double RowScore(std::span<const EsoQuestionRow> rows, int rowCount, int q)
{
    if (q < 1 || q > rowCount) {
        return 0.0;
    }
    const EsoQuestionRow& row = rowAt(rows, q);
    return AnswerScore(row.answer, row.weightClass, row.type);
}

double EsoGrade(std::span<const EsoQuestionRow> rows, int rowCount)
{
    double points = 0.0;
    double maximum = 0.01;
    for (int i = 1; i <= EsoCheckLength; ++i) {
        points += RowScore(rows, rowCount, i);
        maximum += rowMaximum(rows, i);
    }
    return 10.0 * points / maximum;
}

// --- The study-habits check ---

std::optional<int> FirstWeakHabitGroup(const WeightTableSet& groups, std::span<const EsoQuestionRow> rows, int rowCount)
{
    for (int g = EsoFirstHabitGroup; g <= EsoLastHabitGroup; ++g) {
        double points = 0.0;
        double maximum = 0.0;
        for (const std::uint8_t q : groups.members(EsoQuestionBlock, static_cast<std::size_t>(g))) {
            if (q <= rowCount) {
                points += RowScore(rows, rowCount, q);
                maximum += rowMaximum(rows, q);
            }
        }
        if (maximum <= 0.0) {
            continue; // no question of the group within the run: not judged
        }
        if (ScoreTenths(10.0 * points / maximum) < 60) {
            return g;
        }
    }
    return std::nullopt;
}

EsoResults CheckResults(const Catalogue& catalogue, const EsoTables& tables, std::span<const EsoQuestionRow> rows,
                        int rowCount, bool& borderlinePending)
{
    EsoResults results;
    results.grade = EsoGrade(rows, rowCount);
    results.weakHabitGroup = FirstWeakHabitGroup(catalogue.WeightTables, rows, rowCount);
    const int grade = ScoreTenths(results.grade);

    std::vector<std::string> lines(EsoCheckLineCount);
    auto line = [&lines](int n) -> std::string& { return lines[static_cast<std::size_t>(n - 1)]; };
    line(1) = blanks(7) + itinerary(tables, 21);
    line(3) = text(catalogue, 124);
    line(12) = blanks(3) + text(catalogue, 125);
    if (grade > 60) {
        line(4) = text(catalogue, 142);
        line(5) = text(catalogue, 143);
        line(13) = text(catalogue, 201);
    } else if (grade >= 50) {
        line(4) = text(catalogue, 144);
        if (results.weakHabitGroup) {
            line(5) = text(catalogue, 145);
        }
        line(13) = text(catalogue, 201);
    } else if (grade >= 44 && borderlinePending) {
        for (int n = 4; n <= 7; ++n) {
            line(n) = text(catalogue, 142 + n);
        }
        line(12).clear();
        borderlinePending = false;
        results.borderlineNoticeShown = true;
    } else {
        line(4) = text(catalogue, 150);
        line(5) = text(catalogue, 151);
        line(13) = text(catalogue, 202);
    }
    for (std::string& l : lines) {
        results.lines.push_back(resultLine(std::move(l)));
    }
    results.canContinue = grade >= 50;
    return results;
}

// --- The complete results ---

void SortScoredLines(std::vector<ScoredLine>& lines)
{
    const std::size_t n = lines.size();
    for (std::size_t p = 1; p < n; ++p) {
        for (std::size_t d = n; d > p; --d) {
            // positions d - 1 and d (1-based) are indices d - 2 and d - 1
            if (ScoreTenths(lines[d - 2].value) < ScoreTenths(lines[d - 1].value)) {
                std::swap(lines[d - 2], lines[d - 1]);
            }
        }
    }
}

std::string StudyRecommendation(const EsoTables& tables, int area)
{
    auto field = [&tables](int n) { return recommendationText(tables, n); };
    auto either = [&field](int first, int second) {
        return std::string(TrimRight(field(first))) + " o " + field(second);
    };
    switch (area) {
    case 1:
        return either(27, 26);
    case 2:
        return field(22);
    case 3:
        return field(26);
    case 4:
        return field(27);
    case 5:
    case 6:
    case 7:
        return field(24);
    case 8:
    case 9:
        return field(23);
    case 10:
        return either(24, 23);
    case 11:
    case 12:
    case 13:
        return field(25);
    default:
        return {};
    }
}

EsoResults CompleteResults(const Catalogue& catalogue, const EsoTables& tables, std::span<const EsoQuestionRow> rows,
                           int rowCount)
{
    EsoResults results;
    results.complete = true;
    results.grade = EsoGrade(rows, rowCount);

    // Totals over all of a group's questions, interest scores over those after 35.
    std::array<bool, EsoGroupCount + 1> hasQuestions{};
    for (int g = 1; g <= EsoGroupCount; ++g) {
        double a = 0.0;
        double b = 0.05;
        double c = 0.0;
        double d = 0.05;
        for (const std::uint8_t q : catalogue.WeightTables.members(EsoQuestionBlock, static_cast<std::size_t>(g))) {
            const double score = RowScore(rows, rowCount, q);
            const double maximum = rowMaximum(rows, q);
            a += score;
            b += maximum;
            if (q > EsoCheckLength) {
                c += score;
                d += maximum;
            }
            hasQuestions[static_cast<std::size_t>(g)] = true;
        }
        results.totals[static_cast<std::size_t>(g)] = 10.0 * a / b;
        results.interests[static_cast<std::size_t>(g)] = 10.0 * c / d;
    }

    std::vector<ScoredLine> totals;
    std::vector<ScoredLine> interests;
    for (int a = 1; a <= EsoAreaCount; ++a) {
        const auto g = static_cast<std::size_t>(a);
        totals.push_back({a, results.totals[g], areaName(tables, a) + ScoreText(results.totals[g])});
        interests.push_back({a, results.interests[g], areaName(tables, a) + ScoreText(results.interests[g])});
    }
    SortScoredLines(totals);
    SortScoredLines(interests);
    for (int p = 1; p <= EsoAreaCount; ++p) {
        results.AreaOrder[static_cast<std::size_t>(p)] = totals[static_cast<std::size_t>(p - 1)].area;
        results.interestOrder[static_cast<std::size_t>(p)] = interests[static_cast<std::size_t>(p - 1)].area;
    }
    // The second recommendation is the area liked best, taken from the
    // interest ranking itself rather than by matching its name: two areas
    // whose names begin alike cannot be mistaken for each other.
    results.firstRecommendationArea = results.AreaOrder[1];
    results.secondRecommendationArea = results.interestOrder[1];

    const std::string first = StudyRecommendation(tables, results.firstRecommendationArea);
    std::string second = StudyRecommendation(tables, results.secondRecommendationArea);
    const bool firstIsAPair = results.firstRecommendationArea == 1 || results.firstRecommendationArea == 10;
    if (firstIsAPair || first.find(second) != std::string::npos || second.find(first) != std::string::npos) {
        second.clear();
    } else {
        second = text(catalogue, 123) + " " + second;
    }

    const bool good = ScoreTenths(results.grade) >= 50;
    std::vector<std::string> lines = {
        blanks(7) + itinerary(tables, 21),                                       // 1
        "",                                                                      // 2
        text(catalogue, 124),                                                    // 3
        text(catalogue, good ? 142 : 146),                                       // 4
        text(catalogue, good ? 143 : 147),                                       // 5
        text(catalogue, 152) + " " + ScoreText(results.grade),                   // 6
        underscores(),                                                           // 7
        "",                                                                      // 8
        text(catalogue, 153),                                                    // 9
        blanks(6) + first,                                                       // 10
        blanks(6) + second,                                                      // 11
        underscores(),                                                           // 12
        "",                                                                      // 13
        blanks(8) + itinerary(tables, 30),                                       // 14
        trimmedItinerary(tables, 33) + blanks(9) + trimmedItinerary(tables, 32), // 15
        blanks(2) + text(catalogue, 240),                                        // 16
    };
    for (std::size_t p = 0; p < 6; ++p) { // 17..22
        lines.push_back(totals[p].text);
    }
    lines.emplace_back();                                    // 23
    lines.emplace_back("  Y los que m\xE1s te gustan son:"); // 24
    lines.push_back(interests[0].text);                      // 25
    lines.push_back(interests[1].text);                      // 26
    lines.push_back(underscores());                          // 27
    lines.emplace_back();                                    // 28
    lines.push_back(itinerary(tables, 34));                  // 29
    lines.emplace_back();                                    // 30
    for (int g = EsoFirstHabitGroup; g <= EsoLastHabitGroup; ++g) {
        const auto index = static_cast<std::size_t>(g);
        if (!hasQuestions[index] || ScoreTenths(results.totals[index]) >= 60) {
            continue; // a group without questions is not judged
        }
        results.weakGroups.push_back(g);
        const auto [from, to] = adviceLines(g);
        for (int n = from; n <= to; ++n) {
            lines.push_back(itinerary(tables, n));
        }
    }
    if (results.weakGroups.empty()) {
        lines.push_back(itinerary(tables, 48));
        lines.push_back(itinerary(tables, 49));
    }
    lines.emplace_back();
    lines.push_back(itinerary(tables, 50));
    lines.emplace_back();
    lines.push_back(itinerary(tables, 51));
    lines.push_back(itinerary(tables, 52));

    for (std::string& l : lines) {
        results.lines.push_back(resultLine(std::move(l)));
    }
    return results;
}

int AreaPicture(int area)
{
    static constexpr std::array<int, EsoAreaCount + 1> pictures{0, 1, 9, 16, 13, 25, 29, 17, 23, 24, 14, 27, 26, 28};
    return area >= 1 && area <= EsoAreaCount ? pictures[static_cast<std::size_t>(area)] : 0;
}

std::optional<ResultLinePicture> PictureOfResultLine(const EsoResults& results, int line)
{
    if (!results.complete) {
        return std::nullopt;
    }
    if (line == 10) {
        return ResultLinePicture{AreaPicture(results.firstRecommendationArea), 50, 75};
    }
    if (line >= FirstRankingLine && line <= LastRankingLine) {
        return ResultLinePicture{AreaPicture(AreaOfResultLine(results, line)), 0, 20};
    }
    if (line == 25) {
        const int area =
            results.secondRecommendationArea != 0 ? results.secondRecommendationArea : results.firstRecommendationArea;
        return ResultLinePicture{AreaPicture(area), 0, 20};
    }
    return std::nullopt;
}

int AreaOfResultLine(const EsoResults& results, int line)
{
    if (!results.complete || line < FirstRankingLine || line > LastRankingLine) {
        return 0;
    }
    return results.AreaOrder[static_cast<std::size_t>(line - FirstRankingLine + 1)];
}

int EsoResultFontSize(const EsoResults& results, int largeFontAdjust)
{
    return largeFontAdjust + (results.complete ? 11 : 13);
}

bool EsoLineInMaroon(std::string_view line)
{
    return line.starts_with("  ");
}

// --- Titles related to an area ---

std::vector<std::string> RelatedTitles(const Catalogue& catalogue, const EsoTables& tables, int area)
{
    std::vector<std::string> lines;
    if (area < 1 || area > EsoAreaCount) {
        return lines;
    }
    lines.push_back(resultLine(blanks(3) + itinerary(tables, area)));
    if (area != SecurityArea && area != SportsArea) {
        lines.emplace_back();
        lines.push_back(resultLine("- " + text(catalogue, 80)));
        const int titles = std::min(catalogue.FpGsLines.count, RelatedFpGsLimit);
        for (int i = 1; i <= titles; ++i) {
            for (std::size_t f = 0; f < 4; ++f) {
                if (catalogue.FpGsData.field(static_cast<std::size_t>(i), f) == area) {
                    lines.push_back(catalogue.FpGsLines[static_cast<std::size_t>(i)].str());
                    break;
                }
            }
        }
    }
    if (area != TradesArea) {
        lines.emplace_back();
        lines.push_back(resultLine("- " + text(catalogue, 84) + " " + text(catalogue, 46)));
        const int degrees = std::min(catalogue.DegreeCount(), RelatedDegreeLimit);
        for (int i = 1; i <= degrees; ++i) {
            const auto record = static_cast<std::size_t>(i);
            if (catalogue.DegreeRecords.field(record, 2) == area || catalogue.DegreeRecords.field(record, 3) == area) {
                lines.push_back(catalogue.DegreeNames[record].str());
            }
        }
    }
    if (area == SecurityArea) {
        for (const int n : {386, 0, 387, 388, 389}) {
            lines.push_back(n == 0 ? std::string() : resultLine(text(catalogue, n)));
        }
    }
    return lines;
}

std::vector<std::string> RelatedTitlesPrintLines(std::string_view centreName, const std::vector<std::string>& related)
{
    std::vector<std::string> lines = {resultLine(blanks(10) + std::string(centreName)), "", std::string(60, '-'), ""};
    for (const std::string& line : related) {
        lines.push_back(resultLine(line));
    }
    return lines;
}

// --- The student's name, printing and saving ---

std::string EsoStudentName(std::string_view typed)
{
    const auto limit = static_cast<std::size_t>(StudentNameLength);
    std::string name(typed.substr(0, std::min(typed.size(), limit)));
    name += "  -  " + std::to_string(EsoCourse) + "\xBA de ESO";
    return cut(std::move(name), limit);
}

bool StudentNameNeeded(const Session& session)
{
    return session.StudentName.empty();
}

void SetEsoStudentName(Session& session, std::string_view typed)
{
    session.StudentName = EsoStudentName(typed);
}

Printout BuildPrintLines(const EsoResults& results, std::string_view studentName)
{
    Printout printout;
    printout.listTitle = cut(std::string(studentName), static_cast<std::size_t>(StudentNameLength));
    printout.add("");
    for (const std::string& line : results.lines) {
        printout.add(line);
    }
    printout.bold.Clear();
    for (const int line : EsoBoldPrintLines) {
        printout.bold.Add(line);
    }
    return printout;
}

PrintStatus PrintEsoResults(PageCanvas& canvas, ReportContext context, const Printout& printout, ListLineBuffer& buffer)
{
    if (auto status = FillListLines(printout, buffer); !status.ok()) {
        return status;
    }
    context.Bold = printout.bold;
    context.ListTitle = printout.listTitle;
    return PrintListing(canvas, context, buffer, printout.count(), true, 12);
}

std::vector<std::string> EsoSavedLines(const EsoResults& results, std::string_view studentName)
{
    std::vector<std::string> lines = {cut(std::string(studentName), static_cast<std::size_t>(StudentNameLength)), ""};
    lines.insert(lines.end(), results.lines.begin(), results.lines.end());
    return lines;
}

std::string EsoSavedBytes(const std::vector<std::string>& lines)
{
    std::string bytes;
    for (const std::string& line : lines) {
        bytes += line;
        bytes += "\r\n";
    }
    return bytes;
}

} // namespace senvara
