#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/data/Catalogue.h"
#include "core/data/VocationalLoading.h"

namespace senvara {

// --- Titles and families of "FP2" ---

// The title's name: its FpGmLines line without trailing blanks ("" outside).
std::string GmTitleName(const Catalogue& catalogue, int title);

// Family f's name as the student reads it: its header without the "-", the
// "|" that marks the other families and trailing blanks ("" outside).
std::string GmFamilyName(const Catalogue& catalogue, int family);

// A row of the title list `ListTitFP`.
struct TitleRow {
    int title = 0;    // SelectedTitle: the line number in FpGmLines
    std::string name; // trailing blanks removed
    friend bool operator==(const TitleRow&, const TitleRow&) = default;
};

// The titles of family f (1..count of FpGmFamilies): the lines after its
// header up to the line before the next family's header. None for 0 or an
// unknown family.
std::vector<TitleRow> TitlesOfFamily(const Catalogue& catalogue, int family);

// The names of the nine family groups (`ListPreFam` at group level).
std::vector<std::string> GroupRows(const FpGmTables& tables);

// `ListPreFam` at family level after a click on group g (1-based): row 0 is
// the way back (UiTexts line 82), then the group's non-zero families in slot
// order; for the sixth group the other families (LastPlainFamily + 1 to the
// last) follow without their "|". GroupRowFamilies holds the family behind
// each row: row k >= 1 opens family GroupRowFamilies[k - 1]. An empty slot
// (0) gives no row, so it shifts neither the families after it nor their icons.
struct FamilyListing {
    std::vector<std::string> rows;
    std::vector<int> groupRowFamilies;
};
FamilyListing FamiliesOfGroup(const Catalogue& catalogue, const FpGmTables& tables, int group);

// The icons (of the main menu's `ImageListIconos`) of the rows of `ListPreFam`.
std::vector<int> GroupRowIcons(int rowCount);
std::vector<int> FamilyRowIcons(const std::vector<int>& groupRowFamilies, int rowCount);

// `ListFPExpli`: an empty line and texts 1-5 of the block of a FpGmLines line
// (a title's job posts, or the description of a family header).
std::vector<std::string> ExplanationLines(const Catalogue& catalogue, int line);

// The three detail lists of a title, shown in `listSelFP`.
enum class TitleDetail {
    Requirements, // `BotRequisitos`: every InfoTexts line with key "17", from column 3
    JobPosts,     // `BotPuesto`: texts 1-5 of the title's block
    Modules,      // `botAsig`: texts 6-25
};
struct DetailList {
    std::string caption; // PanelSelTit: empty, UiTexts line 199 or 312
    std::vector<std::string> lines;
};
DetailList TitleDetails(const Catalogue& catalogue, int title, TitleDetail detail);

// The access requirements of Grado Medio: InfoTexts lines whose first two
// characters are "17", columns 3-60 without trailing blanks.
std::vector<std::string> GmRequirementLines(const Catalogue& catalogue);

// --- Browsing groups, families and titles ---

// The by-title browse of the FP Grado Medio screen: `ListPreFam` (groups or
// families), `ListTitFP` (the titles of a family) and `ListFPExpli`.
class FpGmBrowser {
public:
    enum class Level { Groups, Families };

    FpGmBrowser(const Catalogue& catalogue, const FpGmTables& tables);

    // `botTit2`: the nine groups.
    void start();
    // Mouse down on `ListPreFam` row (0-based). At group level: open the
    // group. At family level: row 0 goes back to the groups, row k the family
    // GroupRowFamilies[k - 1] (its titles fill `ListTitFP`, its description
    // `ListFPExpli`). Returns false when the row is outside the list.
    bool clickList(int row);
    // Mouse move over `ListTitFP` row (1-based, HoverRow): true when
    // `ListFPExpli` is rebuilt (a valid row other than the last one shown).
    bool hoverTitle(int row);
    // Click on `ListTitFP` row (0-based): SelectedTitle = header line + row + 1,
    // or 0 for a row outside the list.
    int openTitle(int row);
    // A title opened from the by-place grid.
    void openTitleFromGrid(int title);

    [[nodiscard]] Level level() const { return m_level; }
    [[nodiscard]] const std::vector<std::string>& listRows() const { return m_rows; }
    [[nodiscard]] std::vector<int> listIcons() const;
    [[nodiscard]] int selectedGroup() const { return m_selectedGroup; } // 1-based row last clicked
    [[nodiscard]] const std::vector<int>& groupRowFamilies() const { return m_groupRowFamilies; }
    [[nodiscard]] int family() const { return m_family; }
    [[nodiscard]] const std::vector<TitleRow>& titleRows() const { return m_titles; }
    [[nodiscard]] int hoverRow() const { return m_hoverRow; }
    [[nodiscard]] const std::vector<std::string>& explanation() const { return m_explanation; }
    [[nodiscard]] int selectedTitle() const { return m_selectedTitle; }
    // PanelSelTit: UiTexts line 595 at group level, 578 at family level.
    [[nodiscard]] std::string titlePanel() const;

private:
    const Catalogue& m_catalogue;
    const FpGmTables& m_tables;
    Level m_level = Level::Groups;
    std::vector<std::string> m_rows;
    int m_selectedGroup = 0;
    std::vector<int> m_groupRowFamilies;
    int m_family = 0;
    std::vector<TitleRow> m_titles;
    int m_hoverRow = 0;
    std::vector<std::string> m_explanation;
    int m_selectedTitle = 0;
};

} // namespace senvara
