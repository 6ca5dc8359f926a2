#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/Catalogue.h"
#include "core/data/EsoLoading.h"
#include "core/data/ReadStatus.h"
#include "core/print/Listing.h"
#include "core/vocational/Places.h"
#include "core/vocational/Printouts.h"

namespace senvara {

// The short FP Grado Medio questionnaire: the student ticks interest areas,
// then activities, and gets the matching titles grouped by family; a title
// goes to the map, and the centres shown there end its printout.

inline constexpr int GmAreaRowCount = 11;     // ten interest areas and the by-place choice
inline constexpr int GmByPlaceRow = 10;       // the by-place choice (0-based row)
inline constexpr int GmTitlesPerFamily = 10;  // "T" marks all titles of a family, never more than this
inline constexpr int GmResultCapacity = 1500; // rows of the result list (RowTitles)

// --- Areas and activities ---

// The area list `ListGM`: the 11 GmInterestAreas lines without trailing blanks.
std::vector<std::string> GmAreaRows(const GmQuestionnaireTables& tables);

// ChosenAreas: the codes of the ticked area rows (0-based) in row order. Rows
// 0..8 are the codes 1..9, row 9 (the tenth area) the code 0; the by-place row
// and rows outside the list choose nothing, and a row ticked twice counts once.
std::vector<int> GmChosenAreas(std::vector<int> tickedRows);

// A row of the activity list `ListGM2`.
struct GmActivityRow {
    int activity = 0; // its line in GmActivityLines (from 1)
    std::string text; // columns 5-74 without trailing blanks
    std::string code; // columns 1-2: the title code
    friend bool operator==(const GmActivityRow&, const GmActivityRow&) = default;
};

// The activities of the chosen areas, in file order: those whose primary area
// equals a chosen code, or whose secondary area equals a chosen code other than
// 0 (a secondary 0 means none).
std::vector<GmActivityRow> GmActivitiesOfAreas(const GmQuestionnaireTables& tables,
                                               const std::vector<int>& chosenAreas);

// --- Title codes and results ---

// What a title code names. The first character is the family: "1".."9" for
// families 1..9, "A".."U" for families 10..30 (in header order of FpGmLines).
// The second: "T" every title of the family (at most 10), "Z" its titles 1
// and 2, "1".."9" that title of the family in FpGmLines order. A code outside
// the rule, a family or title the catalogue does not have, or "T" on a family
// of more than 10 titles is a range error; nothing is marked then.
struct GmCodeTitles {
    int family = 0;
    std::vector<int> titles; // their FpGmLines line numbers, in title order
    std::optional<ReadError> error;
};
GmCodeTitles TitlesOfGmCode(const Catalogue& catalogue, std::string_view code);

// A row of the result list: a family heading (title 0) or one of its titles.
struct GmResultRow {
    std::string text;
    int title = 0; // RowTitles: the FpGmLines line number, 0 for a heading
    friend bool operator==(const GmResultRow&, const GmResultRow&) = default;
};

// The result list, or the range error of the first code that broke the rule
// (no rows then).
struct GmResultList {
    std::vector<GmResultRow> rows;
    std::optional<ReadError> error;
};

// The families and titles the codes mark: for each marked family in family
// order a heading " - " + UiTexts line 583 + ":  " + the family's name, then
// its marked titles in title order, each once.
GmResultList GmResults(const Catalogue& catalogue, const std::vector<std::string>& codes);

// --- The questionnaire's steps ---

enum class GmStep {
    Areas,      // `ListGM` (owner-drawn) lists the 11 areas
    Activities, // `ListGM2` lists the activities of the chosen areas
    Results,    // `ListGM` (plain) lists the families and titles
    Title,      // a result title is on the map; `ListPeque` lists the results
};

enum class GmForward {
    None,          // the right arrow is not on show in this step
    NothingTicked, // the helicopter hint with guide box 3
    ByPlace,       // the by-place choice: the questionnaire gives way to the by-place finder
    Moved,         // the next list is on show
    Failed,        // a title code broke the rule: the error says which; nothing changed
};

struct GmMove {
    GmForward outcome = GmForward::None;
    std::optional<ReadError> error;
};

// The questionnaire of the FP Grado Medio screen, from the area list to the
// centres of a result title, and its printout (`ListLines3`). The tables are
// borrowed and must outlive it.
class GmQuestionnaire {
public:
    GmQuestionnaire(const Catalogue& catalogue, const GmQuestionnaireTables& tables);

    // Each entrance with GmQuestionnaireRequested: the area list, nothing
    // ticked, the printout empty.
    void start();

    // `BitFleGMde` with the rows (0-based) ticked in the list on show.
    // Areas: the activity list of the chosen areas; the printout starts again
    // with UiTexts line 594 (bold), an empty line and the ticked areas.
    // Activities: the result list; the printout keeps its area part and gets
    // an empty line, line 595 (bold), an empty line, the ticked activities and
    // an empty line where the title's section will begin (bold).
    GmMove forward(const std::vector<int>& tickedRows);

    // `BitFleGMiz`: one step back (the title to the results, the results to
    // the activities, the activities to the areas), with the earlier ticks of
    // the list shown again. False in the area list, where it is not on show.
    bool back();

    // A click on a result row (0-based) in `ListGM` or `ListPeque`: the title
    // behind it becomes SelectedTitle and the title step begins; the print
    // button waits for a new centre list. Returns the title, or 0 for a family
    // heading or a row outside the list (nothing changes then).
    int chooseTitle(int row);

    // The by-title centre list of a community is on show for the selected
    // title (the rows as the grid shows them, CentreFinder::gridRows): the
    // printout's title section is rewritten from its bold third heading,
    // replacing the section of any earlier title or community, and the
    // questionnaire can be printed.
    void showCentres(const std::vector<GridRow>& rows);

    // `ListLines3` with the student's name as line 0 (cut to 45 characters)
    // and the three headings in BoldLines[0..2], BoldLineCount 3.
    [[nodiscard]] Printout printout(std::string_view studentName) const;
    // `BotImprimirCuesGM` is on show: a centre list has been shown since the
    // title was chosen.
    [[nodiscard]] bool printable() const { return m_printable; }

    [[nodiscard]] GmStep step() const { return m_step; }
    [[nodiscard]] const std::vector<std::string>& areaRows() const { return m_areaRows; }
    // The area rows ticked when the area list was last left (shown again there).
    [[nodiscard]] const std::vector<int>& areaTicks() const { return m_areaTicks; }
    [[nodiscard]] const std::vector<int>& chosenAreas() const { return m_chosenAreas; }
    [[nodiscard]] const std::vector<GmActivityRow>& activityRows() const { return m_activities; }
    // The rows of the activity list that were ticked when it was last left.
    // An activity keeps its tick while the chosen areas still list it.
    [[nodiscard]] std::vector<int> activityTicks() const;
    [[nodiscard]] const std::vector<GmResultRow>& resultRows() const { return m_results; }
    [[nodiscard]] int selectedTitle() const { return m_title; }
    // `LabAyuGM`: line 163 at the areas; 164, a blank and 165 at the
    // activities; 189 at the results; nothing once a title is chosen.
    [[nodiscard]] std::string hint() const;

private:
    void addWrapped(std::string_view text);
    GmMove leaveAreas(const std::vector<int>& tickedRows);
    GmMove leaveActivities(const std::vector<int>& tickedRows);

    const Catalogue& m_catalogue;
    const GmQuestionnaireTables& m_tables;

    GmStep m_step = GmStep::Areas;
    std::vector<std::string> m_areaRows;
    std::vector<int> m_areaTicks;
    std::vector<int> m_chosenAreas;
    std::vector<GmActivityRow> m_activities;
    std::vector<int> m_tickedActivities; // activity numbers, not rows
    std::vector<GmResultRow> m_results;
    int m_title = 0;
    bool m_printable = false;

    Printout m_printout;
    int m_areaPartEnd = 0; // lines of the printout up to the last ticked area
    int m_sectionLine = 0; // BoldLines[2]: where the title's section begins
};

// Prints the questionnaire with PrintListing (entries 1 to count, fixed
// pitch, size 10), its three headings in bold. The buffer is the print buffer
// (ListLines3) it is copied into; more than 1500 lines is a range error.
PrintStatus PrintGmQuestionnaire(PageCanvas& canvas, ReportContext context, const Printout& printout,
                                 ListLineBuffer& buffer);

} // namespace senvara
