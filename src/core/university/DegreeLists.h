#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/Catalogue.h"
#include "core/data/Geometry.h"
#include "core/data/HigherStudiesLoading.h"

namespace senvara {

// The lists of the university degrees browser: the branches, the degrees of a
// branch, the four groupings of all degrees and the universities that teach a
// degree with their cut-off marks. Plain lines; the screen only shows them.

inline constexpr int DegreeListCapacity = 1100; // rows of listgrados and nodes of the tree
inline constexpr int HeadingRowCapacity = 400;  // HeadingRow rows of listgrados
inline constexpr int ProfessionsPerActivity = 250;
inline constexpr int AlphabeticalNameWidth = 55; // names of the alphabetical grouping
inline constexpr int BranchRowCount = 6;         // five branches and the row for all degrees
inline constexpr int AllDegreesRow = 5;

// `Listramas`: the five branch names, then the row for all degrees (UiTexts line 523).
std::vector<std::string> BranchRows(const Catalogue& catalogue, const HigherStudiesTables& tables);

// The picture of ImageListRamas drawn on branch row 0..5.
int BranchRowPicture(int row);

// The degree name as lists show it: without trailing blanks ("" outside).
std::string DegreeName(const Catalogue& catalogue, int degree);

// `listgrados` after a click on branch row b (0..5): rows 0, 2, 3 and 5 give
// the degrees under their group headings (row 5 of every branch; degrees of
// group 0 left out, headings without degrees dropped), rows 1 and 4 the
// branch's degrees in file order. At most 1100 rows.
struct DegreeListing {
    std::vector<std::string> rows;
    std::vector<int> rowDegree;   // RowDegree of each row: 0 for a heading
    std::vector<bool> headingRow; // HeadingRow of each row
    [[nodiscard]] bool grouped() const;
};
DegreeListing DegreesOfBranchRow(const Catalogue& catalogue, int row);

// The four groupings of `ComboAgru` (item 0 is the branch list).
enum class Grouping { ByGroup = 1, ByActivity = 2, ByArea = 3, Alphabetical = 4 };

// A node of the grouping tree: a heading (degree 0) or a degree.
struct DegreeTreeNode {
    std::string text;
    int degree = 0;
    std::vector<DegreeTreeNode> children;
    [[nodiscard]] bool heading() const { return degree == 0; }
};

// The tree of a grouping. RowDegree of the n-th node in order of addition
// (heading, then its children) is that node's degree; at most 1100 nodes.
//
// - By degree group: a degree of group 0 is a top-level node of its own; the
//   first degree of a group brings the group's heading, "name (children)",
//   with every degree of the group from it on.
// - By interest area: a heading per area 1..11, each with the degrees whose
//   first area is it, then those whose second area is it; area 12's degrees
//   go under area 11's heading. Empty headings stay.
// - By activity sector: a heading per activity but 23 and 24, with the
//   degrees (in degree order, once each) that lead to one of the sector's
//   professions. Empty headings stay.
// - Alphabetical: every degree name, cut to 55 characters, in Spanish
//   alphabetical order (see SpanishLess); equal names keep file order.
std::vector<DegreeTreeNode> BuildGrouping(const Catalogue& catalogue, const HigherStudiesTables& tables,
                                          Grouping grouping);

// RowDegree of the tree: the degree of each node in order of addition.
std::vector<int> TreeRowDegrees(const std::vector<DegreeTreeNode>& nodes);

// `Labelgrados` and the combo item of a grouping (UiTexts lines 374, 377, 376
// and 372; 375 for the branch list, item 0).
int GroupingTextLine(int comboItem);
// `ComboAgru`'s items: UiTexts lines 375, 374, 377, 376 and 372.
std::array<int, 5> GroupingComboLines();

// --- Universities of a degree ---

// A cut-off mark (mark times ten) as the lists show it: right-aligned in three
// characters with "," before the last digit; 10 (no mark) gives "  - ".
std::string MarkText(int value);

// The universities that teach a degree, by community, with their marks: two
// title lines, then per community with universities "- " + its name and
// " " + bullet + " " + each university (45 characters) and its mark, in slot
// order. Degree 0 or out of range: no lines at all.
struct UniversityListing {
    std::vector<std::string> lines;
    std::array<bool, CommunityTotal> CommunityStarFlag{};
    std::array<int, CommunityTotal> CommunityListRow{}; // 0-based row of the community's heading
};
UniversityListing UniversitiesOfDegree(const Catalogue& catalogue, int degree);

// The Windows-1252 bullet (code 149).
inline constexpr char Bullet = '\x95';

} // namespace senvara
