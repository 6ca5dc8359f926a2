#include "core/vocational/GmQuestionnaire.h"

#include "core/text/Wrap.h"

#include <algorithm>
#include <map>
#include <set>

#include "core/app/Session.h"
#include "core/text/Text.h"
#include "core/vocational/FpGmLists.h"

namespace senvara {

namespace {

constexpr std::string_view QuestionnaireFile = "CUESGM";
constexpr int TenthAreaRow = 9; // its code is 0
constexpr int FirstLetterFamily = 10;
constexpr char LastFamilyLetter = 'U'; // family 30

// The lines of the printout (BoldLines entries 0 and 1) and the hints.
constexpr int AreasHeadingLine = 594;
constexpr int ActivitiesHeadingLine = 595;
constexpr int FamilyHeadingLine = 583;
constexpr int AreasHintLine = 163;
constexpr int ActivitiesHintLine = 164;
constexpr int ActivitiesHintLine2 = 165;
constexpr int ResultsHintLine = 189;

ReadError codeError(std::string_view code, std::string_view reason)
{
    return ReadError{ReadErrorKind::Range, std::string(QuestionnaireFile),
                     "Error de rango: c\xF3"
                     "digo de t\xEDtulo \"" +
                         std::string(code) + "\": " + std::string(reason)};
}

// The family of the code's first character; 0 when it follows no rule.
int familyOfCode(char first)
{
    if (first >= '1' && first <= '9') {
        return first - '0';
    }
    if (first >= 'A' && first <= LastFamilyLetter) {
        return FirstLetterFamily + (first - 'A');
    }
    return 0;
}

// The rows the student ticked that lie in a list of `size` rows, in row order, once each.
std::vector<int> rowsWithin(std::vector<int> rows, int size)
{
    std::erase_if(rows, [size](int row) { return row < 0 || row >= size; });
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

bool contains(const std::vector<int>& values, int value)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

} // namespace

std::vector<std::string> GmAreaRows(const GmQuestionnaireTables& tables)
{
    std::vector<std::string> rows;
    for (std::size_t row = 1; row <= GmQuestionnaireTables::areaCount; ++row) {
        rows.emplace_back(TrimRight(tables.GmInterestAreas[row].view()));
    }
    return rows;
}

std::vector<int> GmChosenAreas(std::vector<int> tickedRows)
{
    std::vector<int> codes;
    for (const int row : rowsWithin(std::move(tickedRows), TenthAreaRow + 1)) {
        codes.push_back(row == TenthAreaRow ? 0 : row + 1);
    }
    return codes;
}

std::vector<GmActivityRow> GmActivitiesOfAreas(const GmQuestionnaireTables& tables, const std::vector<int>& chosenAreas)
{
    std::vector<GmActivityRow> rows;
    const int count = std::clamp(tables.GmActivityLines.count, 0, static_cast<int>(tables.activityCapacity));
    for (int j = 1; j <= count; ++j) {
        const auto index = static_cast<std::size_t>(j - 1);
        const int primary = tables.FirstArea[index];
        const int secondary = tables.SecondArea[index];
        // A secondary area 0 means none: it never brings the tenth area's activities.
        if (!contains(chosenAreas, primary) && (secondary == 0 || !contains(chosenAreas, secondary))) {
            continue;
        }
        const std::string_view line = tables.GmActivityLines[static_cast<std::size_t>(j)].view();
        rows.push_back({j, std::string(TrimRight(Columns(line, 5, 74))), std::string(Columns(line, 1, 2))});
    }
    return rows;
}

GmCodeTitles TitlesOfGmCode(const Catalogue& catalogue, std::string_view code)
{
    GmCodeTitles result;
    if (code.size() != 2) {
        result.error = codeError(code, "no tiene dos caracteres");
        return result;
    }
    const int family = familyOfCode(code[0]);
    if (family == 0) {
        result.error = codeError(code, "la familia no es 1-9 ni A-U");
        return result;
    }
    if (family > catalogue.FpGmFamilies.count) {
        result.error = codeError(code, "no hay familia " + std::to_string(family));
        return result;
    }
    const std::vector<TitleRow> titles = TitlesOfFamily(catalogue, family);
    const auto count = static_cast<int>(titles.size());
    auto take = [&](int first, int last) {
        for (int n = first; n <= last; ++n) {
            result.titles.push_back(titles[static_cast<std::size_t>(n - 1)].title);
        }
    };
    const char which = code[1];
    if (which == 'T') {
        if (count > GmTitlesPerFamily) {
            result.error = codeError(code, "la familia " + std::to_string(family) + " tiene m\xE1s de " +
                                               std::to_string(GmTitlesPerFamily) + " t\xEDtulos");
            return result;
        }
        take(1, count);
    } else if (which == 'Z' || (which >= '1' && which <= '9')) {
        const int first = which == 'Z' ? 1 : which - '0';
        const int last = which == 'Z' ? 2 : first;
        if (last > count) {
            result.error =
                codeError(code, "la familia " + std::to_string(family) + " no tiene t\xEDtulo " + std::to_string(last));
            return result;
        }
        take(first, last);
    } else {
        result.error = codeError(code, "el t\xEDtulo no es T, Z ni 1-9");
        return result;
    }
    result.family = family;
    return result;
}

GmResultList GmResults(const Catalogue& catalogue, const std::vector<std::string>& codes)
{
    GmResultList result;
    std::map<int, std::set<int>> marked; // family -> titles, both in catalogue order
    for (const std::string& code : codes) {
        GmCodeTitles titles = TitlesOfGmCode(catalogue, code);
        if (titles.error) {
            result.error = std::move(titles.error);
            return result;
        }
        marked[titles.family].insert(titles.titles.begin(), titles.titles.end());
    }
    const std::string heading = " - " + std::string(catalogue.Texts.Named(FamilyHeadingLine)) + ":  ";
    for (const auto& [family, titles] : marked) {
        if (result.rows.size() + 1 + titles.size() > static_cast<std::size_t>(GmResultCapacity)) {
            result.rows.clear();
            result.error = ReadError{ReadErrorKind::Range, std::string(QuestionnaireFile),
                                     "Error de rango: m\xE1s de " + std::to_string(GmResultCapacity) + " filas"};
            return result;
        }
        result.rows.push_back({heading + GmFamilyName(catalogue, family), 0});
        for (const int title : titles) {
            result.rows.push_back({GmTitleName(catalogue, title), title});
        }
    }
    return result;
}

GmQuestionnaire::GmQuestionnaire(const Catalogue& catalogue, const GmQuestionnaireTables& tables)
    : m_catalogue(catalogue), m_tables(tables)
{
    start();
}

void GmQuestionnaire::start()
{
    m_step = GmStep::Areas;
    // The tables are read after the screens that hold a questionnaire exist.
    m_areaRows = GmAreaRows(m_tables);
    m_areaTicks.clear();
    m_chosenAreas.clear();
    m_activities.clear();
    m_tickedActivities.clear();
    m_results.clear();
    m_title = 0;
    m_printable = false;
    m_printout = Printout{};
    m_areaPartEnd = 0;
    m_sectionLine = 0;
}

GmMove GmQuestionnaire::forward(const std::vector<int>& tickedRows)
{
    switch (m_step) {
    case GmStep::Areas:
        return leaveAreas(tickedRows);
    case GmStep::Activities:
        return leaveActivities(tickedRows);
    case GmStep::Results:
    case GmStep::Title:
        break;
    }
    return {};
}

GmMove GmQuestionnaire::leaveAreas(const std::vector<int>& tickedRows)
{
    const std::vector<int> rows = rowsWithin(tickedRows, static_cast<int>(m_areaRows.size()));
    if (rows.empty()) {
        return {GmForward::NothingTicked, std::nullopt};
    }
    if (contains(rows, GmByPlaceRow)) {
        return {GmForward::ByPlace, std::nullopt};
    }
    m_areaTicks = rows;
    m_chosenAreas = GmChosenAreas(rows);
    m_activities = GmActivitiesOfAreas(m_tables, m_chosenAreas);

    m_printout = Printout{};
    m_printout.bold.Clear();
    m_printout.bold.BoldLines[0] = m_printout.add(m_catalogue.Texts.Named(AreasHeadingLine));
    m_printout.add("");
    for (const int row : rows) {
        addWrapped(m_areaRows[static_cast<std::size_t>(row)]);
    }
    m_areaPartEnd = m_printout.count();
    m_sectionLine = 0;
    m_results.clear();
    m_title = 0;
    m_printable = false;
    m_step = GmStep::Activities;
    return {GmForward::Moved, std::nullopt};
}

GmMove GmQuestionnaire::leaveActivities(const std::vector<int>& tickedRows)
{
    const std::vector<int> rows = rowsWithin(tickedRows, static_cast<int>(m_activities.size()));
    if (rows.empty()) {
        return {GmForward::NothingTicked, std::nullopt};
    }
    std::vector<std::string> codes;
    for (const int row : rows) {
        codes.push_back(m_activities[static_cast<std::size_t>(row)].code);
    }
    GmResultList results = GmResults(m_catalogue, codes);
    if (results.error) {
        return {GmForward::Failed, std::move(results.error)};
    }

    m_tickedActivities.clear();
    // Going back and forward again rewrites the activity part, never adds a second one.
    m_printout.lines.resize(static_cast<std::size_t>(m_areaPartEnd));
    m_printout.add("");
    m_printout.bold.BoldLines[1] = m_printout.add(m_catalogue.Texts.Named(ActivitiesHeadingLine));
    m_printout.add("");
    for (const int row : rows) {
        const GmActivityRow& activity = m_activities[static_cast<std::size_t>(row)];
        m_tickedActivities.push_back(activity.activity);
        addWrapped(activity.text);
    }
    // An empty line, then the one the chosen title's section will take.
    m_printout.add("");
    m_sectionLine = m_printout.add("");
    m_printout.bold.BoldLines[2] = m_sectionLine;

    m_results = std::move(results.rows);
    m_title = 0;
    m_printable = false;
    m_step = GmStep::Results;
    return {GmForward::Moved, std::nullopt};
}

void GmQuestionnaire::addWrapped(std::string_view text)
{
    // Activities run up to 70 characters: on paper they go on over a second
    // line instead of losing their end.
    const auto width = static_cast<std::size_t>(PrintLineWidth);
    if (text.size() <= width) {
        m_printout.add(text);
        return;
    }
    const std::size_t indent = std::min(text.find_first_not_of(' '), text.size());
    const auto lines = WrapParagraph(text.substr(indent), false, width - indent - 2);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        m_printout.add(std::string(indent + (i == 0 ? 0 : 2), ' ') + lines[i]);
    }
}

bool GmQuestionnaire::back()
{
    m_printable = false;
    switch (m_step) {
    case GmStep::Areas:
        return false;
    case GmStep::Activities:
        m_step = GmStep::Areas;
        return true;
    case GmStep::Results:
        m_step = GmStep::Activities;
        return true;
    case GmStep::Title:
        m_title = 0;
        m_step = GmStep::Results;
        return true;
    }
    return false;
}

int GmQuestionnaire::chooseTitle(int row)
{
    if ((m_step != GmStep::Results && m_step != GmStep::Title) || row < 0 ||
        row >= static_cast<int>(m_results.size())) {
        return 0;
    }
    const int title = m_results[static_cast<std::size_t>(row)].title;
    if (title == 0) {
        return 0;
    }
    m_title = title;
    m_printable = false;
    m_step = GmStep::Title;
    return title;
}

void GmQuestionnaire::showCentres(const std::vector<GridRow>& rows)
{
    if (m_step != GmStep::Title || m_title == 0 || m_sectionLine < 1) {
        return;
    }
    // The section's first line, the chosen title, takes the place of the empty
    // line kept for it and is the printout's third heading.
    m_printout.lines.resize(static_cast<std::size_t>(m_sectionLine - 1));
    for (const std::string& line : QuestionnaireCentreLines(m_catalogue, GmTitleName(m_catalogue, m_title), rows)) {
        m_printout.add(line);
    }
    m_printable = true;
}

Printout GmQuestionnaire::printout(std::string_view studentName) const
{
    Printout p = m_printout;
    p.listTitle = std::string(
        studentName.substr(0, std::min<std::size_t>(studentName.size(), static_cast<std::size_t>(StudentNameLength))));
    p.bold.BoldLineCount = 3;
    return p;
}

std::vector<int> GmQuestionnaire::activityTicks() const
{
    std::vector<int> rows;
    for (std::size_t row = 0; row < m_activities.size(); ++row) {
        if (contains(m_tickedActivities, m_activities[row].activity)) {
            rows.push_back(static_cast<int>(row));
        }
    }
    return rows;
}

std::string GmQuestionnaire::hint() const
{
    const UiTexts& texts = m_catalogue.Texts;
    switch (m_step) {
    case GmStep::Areas:
        return std::string(texts.Named(AreasHintLine));
    case GmStep::Activities:
        return std::string(texts.Named(ActivitiesHintLine)) + " " + std::string(texts.Named(ActivitiesHintLine2));
    case GmStep::Results:
        return std::string(texts.Named(ResultsHintLine));
    case GmStep::Title:
        break;
    }
    return {};
}

PrintStatus PrintGmQuestionnaire(PageCanvas& canvas, ReportContext context, const Printout& printout,
                                 ListLineBuffer& buffer)
{
    if (auto status = FillListLines(printout, buffer); !status.ok()) {
        return status;
    }
    context.Bold = printout.bold;
    context.ListTitle = printout.listTitle;
    return PrintListing(canvas, context, buffer, printout.count(), true, 10);
}

} // namespace senvara
