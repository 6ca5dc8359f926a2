#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/Session.h"
#include "core/data/Catalogue.h"
#include "core/data/EsoLoading.h"
#include "core/print/BoldLines.h"
#include "core/print/Listing.h"
#include "core/vocational/Printouts.h"

namespace senvara {

// The ESO interest questionnaire without its screen: the questions as grid
// rows, answer cycling and labels, scores, the grade, the study-habits check,
// the complete results with the ranking of the 13 interest areas, the titles
// related to an area, and the printed and saved lines. All texts are
// Windows-1252.

inline constexpr int EsoCheckLength = 35; // the study-habits check: questions 1..35
inline constexpr int EsoAreaCount = 13;   // groups 1..13 of "datgruB" block 3
inline constexpr int EsoGroupCount = 20;  // groups 14..19: study habits; 20: summed, unused
inline constexpr int EsoFirstHabitGroup = 14;
inline constexpr int EsoLastHabitGroup = 19;
inline constexpr int EsoRowCapacity = 1100;        // grid rows 1..1100 (row = question number)
inline constexpr int EsoCourse = 4;                // the only course this screen offers (4º de ESO)
inline constexpr int EsoResultWidth = 60;          // every result line keeps at most 60 characters
inline constexpr int AnswerLabelWidth = 12;        // answer labels are interface texts cut to 12
inline constexpr int EsoCheckLineCount = 13;       // lines of the study-habits check's results
inline constexpr std::size_t EsoQuestionBlock = 3; // "datgruB" block of the question groups

// --- Questions and answers ---

// One grid row: the question of the same number and the answer given to it.
// A row never filled keeps answer, type and class 0.
struct EsoQuestionRow {
    std::int32_t answer = 0;      // 1 when the row is filled, then 1..the type's last value
    std::int32_t type = 0;        // column 2 of the question: 2 yes/no, 3 or 4 four levels, 5 five levels
    std::int32_t weightClass = 0; // column 1 of the question; a non-digit reads as 0
    ShortText<48> text;           // columns 3..50, as the file has them (blank-padded)
};

// Rows 0..1100; entry i is grid row i (row 0 is the header and stays empty).
using EsoQuestionRows = std::vector<EsoQuestionRow>;

// A row filled from a question line of "CUESTION": answer 1, class and type
// from columns 1 and 2 (0 for anything but a digit), the text from column 3.
EsoQuestionRow EsoRowFromQuestion(std::string_view line);

// The value after `value` for an answer of this type: 1, 2, 1 ... for type 2;
// 1..4 for types 3 and 4; 1..5 for type 5. Any other type (6 included) keeps
// the value.
int CycleAnswer(int value, int type);

// The labels and stars of answer values 1..5 (entry 0, a row never filled, is
// empty; so are the values the type does not have).
struct AnswerLabelSet {
    std::array<std::string, 6> labels{};
    std::array<std::string, 6> stars{};
};

// The labels of an answer type, from the interface texts cut to 12
// characters: type 2 lines 140-141, type 3 lines 136-139, type 4 lines
// 132-135, types 5 and 6 lines 127-131. Nothing for any other type: the
// labels shown last stay.
std::optional<AnswerLabelSet> SetAnswerLabels(const UiTexts& texts, int type);

// Points of an answer and the most a question of its weight class can give
// (see the table in the .cpp). A row never filled (value 0) scores 0; a class
// outside 2, 3, 4, 5, 8, 9 scores 0 and still counts 7 in the maximum.
int AnswerScore(int value, int weightClass, int type);
int MaxScore(int weightClass);

// --- Scores as the student reads them ---

// A score (grade, area score) in tenths as its text shows it, rounded to the
// nearest tenth. Every threshold and the ranking compare these, so a result
// never shows 5.0 for a grade that fails or two equal scores out of file order.
int ScoreTenths(double value);

// The score with one decimal, right-aligned in four characters (" 5.0", "10.0").
std::string ScoreText(double value);

// Points of question q in a run of rowCount rows: 0 beyond rowCount or for a
// row the table does not hold.
double RowScore(std::span<const EsoQuestionRow> rows, int rowCount, int q);

// The grade of questions 1..35, 0 to 10: 10 x points / (0.01 + maximum).
double EsoGrade(std::span<const EsoQuestionRow> rows, int rowCount);

// --- The study-habits check ---

// The first study-habit group (14..19) that scores under 6.0 over its
// questions within the run's rows, or nothing when none does.
//
// A group none of whose questions is within the run (only possible with a
// "datgruB" that leaves a habit group without questions among the first 35)
// has no score at all: it is not judged, neither weak nor strong, and the
// next group is looked at. Dividing its 0 points by its maximum of 0 would
// otherwise call it weak or strong by accident.
std::optional<int> FirstWeakHabitGroup(const WeightTableSet& groups, std::span<const EsoQuestionRow> rows,
                                       int rowCount);

// --- Results ---

// The results on show: the 13 lines of the check or the lines of the
// complete questionnaire (`EsoResultLines`, line n at index n - 1, each cut
// to 60 characters; EsoResultCount is their number).
struct EsoResults {
    bool complete = false;
    double grade = 0.0;
    std::vector<std::string> lines;

    // The check: the verdict lets the student continue into the interest
    // questions (grade 5.0 or more); the borderline notice was shown now.
    bool canContinue = false;
    bool borderlineNoticeShown = false;
    std::optional<int> weakHabitGroup;

    // The complete questionnaire.
    std::array<int, EsoAreaCount + 1> AreaOrder{};     // positions 1..13: areas, best total first
    std::array<int, EsoAreaCount + 1> interestOrder{}; // positions 1..13: areas, best interest score first
    int firstRecommendationArea = 0;
    int secondRecommendationArea = 0;
    std::array<double, EsoGroupCount + 1> totals{};    // E(g): all the group's questions
    std::array<double, EsoGroupCount + 1> interests{}; // F(g): its questions after 35
    std::vector<int> weakGroups;                       // habit groups given advice, in order

    [[nodiscard]] int EsoResultCount() const { return static_cast<int>(lines.size()); }
};

// The check's 13 lines for a grade: the verdict by the grade as shown (above
// 6.0; 5.0 to 6.0, with UiTexts 145 when the habits are weak; 4.4 to 4.9 the
// borderline notice while it is pending; otherwise the advice to talk to the
// tutor). `borderlinePending` is cleared when the notice is shown.
EsoResults CheckResults(const Catalogue& catalogue, const EsoTables& tables, std::span<const EsoQuestionRow> rows,
                        int rowCount, bool& borderlinePending);

// A line of the area ranking: the area's name (45 characters) and its score.
struct ScoredLine {
    int area = 0;
    double value = 0.0;
    std::string text;
};

// Bubble sort, best first: pass p = 1..n-1, from the last position down to
// p + 1, swapping neighbours when the upper one's score (as shown) is lower.
// Equal scores never swap, so ties keep area order.
void SortScoredLines(std::vector<ScoredLine>& lines);

// The study recommended for an area, from the recommendation texts
// (ITINERAR lines 22..27 as 35-character fields): area 1: 27 + " o " + 26;
// 2: 22; 3: 26; 4: 27; 5-7: 24; 8, 9: 23; 10: 24 + " o " + 23; 11-13: 25.
// The first text of a pair loses its trailing blanks. Empty outside 1..13.
std::string StudyRecommendation(const EsoTables& tables, int area);

// The complete results: group totals and interest scores, the ranking, the
// two recommendations, the six best areas, the two best liked, and advice for
// every habit group (14..19) that scores under 6.0 (a group without questions
// is not judged, as in the check).
EsoResults CompleteResults(const Catalogue& catalogue, const EsoTables& tables, std::span<const EsoQuestionRow> rows,
                           int rowCount);

// The print lines in bold (2, 11, 15 and 30: result lines 1, 10, 14 and 29
// after the name and the empty line printed first).
inline constexpr std::array<int, 4> EsoBoldPrintLines{2, 11, 15, 30};

// The result lines that show the area ranking and react to the pointer.
inline constexpr int FirstRankingLine = 17;
inline constexpr int LastRankingLine = 22;

// The picture of `ImageList1` (main menu) that stands for an area; 0 outside 1..13.
int AreaPicture(int area);

// A picture drawn on a line of the complete results, between x = left and right.
struct ResultLinePicture {
    int picture = 0;
    int left = 0;
    int right = 0;
    friend bool operator==(const ResultLinePicture&, const ResultLinePicture&) = default;
};

// Line 10: the first recommendation's area (x 50..75); lines 17..22: the
// area at that position of the ranking (x 0..20); line 25: the second
// recommendation's area, or the first's when there is none (x 0..20).
// Nothing on other lines or in the check.
std::optional<ResultLinePicture> PictureOfResultLine(const EsoResults& results, int line);

// The area whose related titles a click or hover on a result line shows:
// lines 17..22 of the complete results; 0 for every other line and in the check.
int AreaOfResultLine(const EsoResults& results, int line);

// The list's font size: LargeFontAdjust + 13 for the check, + 11 for the
// complete results.
int EsoResultFontSize(const EsoResults& results, int largeFontAdjust);

// Lines beginning with two blanks (the advice) are drawn in maroon.
bool EsoLineInMaroon(std::string_view line);

// --- Titles related to an area ---

// `RelatedTitleLines` of area a: 3 blanks + the area's name; unless a is 11
// or 12, an empty line, "- " + UiTexts 80 and every FP Grado Superior title
// (lines 1..200) one of whose first four `FpGsData` integers is a; unless a is
// 13, an empty line, "- " + UiTexts 84 + " " + UiTexts 46 and every degree
// (1..300) whose third or fourth `DegreeRecords` integer is a; for area 11
// also UiTexts 386, an empty line and 387..389. A title is listed once even
// when two of its integers name the area. Lines cut to 60.
std::vector<std::string> RelatedTitles(const Catalogue& catalogue, const EsoTables& tables, int area);

// The titles printout (`WorkList`, printed with PrintTextLines): 10 blanks +
// the school's name, an empty line, 60 "-", an empty line, then the related
// lines; each cut to 60.
std::vector<std::string> RelatedTitlesPrintLines(std::string_view centreName, const std::vector<std::string>& related);

// --- The student's name, printing and saving ---

// The name the results carry: the typed text (at most 45 characters) + "  -  "
// + "4" + "º de ESO", cut to 45 characters.
std::string EsoStudentName(std::string_view typed);

// True when the name must be asked before printing or saving (none yet).
bool StudentNameNeeded(const Session& session);
// Keeps the name of the typed text for every later printout and save.
void SetEsoStudentName(Session& session, std::string_view typed);

// `BuildPrintLines`: entry 0 (the list title) the student's name, entry 1
// empty, entries 2.. the result lines; the four bold lines, BoldLineCount 4.
Printout BuildPrintLines(const EsoResults& results, std::string_view studentName);

// Prints the results with PrintListing: the name as heading, fixed pitch,
// size 12, the bold lines in bold. The buffer is the print buffer (ListLines).
PrintStatus PrintEsoResults(PageCanvas& canvas, ReportContext context, const Printout& printout,
                            ListLineBuffer& buffer);

// The saved file's lines: the name line, an empty line and the result lines
// exactly as listed (blanks and underscores included).
std::vector<std::string> EsoSavedLines(const EsoResults& results, std::string_view studentName);

// The saved file's bytes: every line followed by CR LF, single-byte
// Windows-1252 as the lines hold them.
std::string EsoSavedBytes(const std::vector<std::string>& lines);

} // namespace senvara
