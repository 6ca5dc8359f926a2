#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/data/Catalogue.h"
#include "core/data/HigherStudiesLoading.h"
#include "core/text/Wrap.h"
#include "core/university/DegreeText.h"
#include "core/vocational/Printouts.h"

namespace senvara {

// What a degree asks of a student: its cut-off marks in short, the branch,
// the subjects that weigh most in the entrance exam, the subjects recommended
// for the branch and the general access rules.

// The marks of a degree's university slots that are real marks (above 11;
// 10 means no mark), in mark times ten.
struct MarkStatistics {
    int n = 0;
    double average = 0; // mark times ten
    int above5 = 0;     // marks above 5,0
    int above6 = 0;     // marks above 6,0
    [[nodiscard]] bool HighMarks() const { return n > 0 && average >= 60; }
    [[nodiscard]] bool LowMarks() const { return n > 0 && average < 60; }
    // Low on average, yet more than a fifth of the places ask for more than 5.
    [[nodiscard]] bool SomeHighMarks() const
    {
        return LowMarks() && above6 > 0 && static_cast<double>(above5) / n > 0.2;
    }
};
MarkStatistics DegreeMarkStatistics(const Catalogue& catalogue, int degree);

// The average mark as the requirements write it: divided by ten, one decimal
// digit, a point, right-aligned in three characters (72.4 gives "7.2").
std::string AverageMarkText(double average);

// The requirement lines of a degree (each at most 60 characters); none for
// degree 0 or a degree out of range.
struct RequirementLines {
    std::vector<std::string> lines;
    int headingLine = 0; // index (0-based) of the "-     " heading line
};
RequirementLines DegreeRequirements(const Catalogue& catalogue, const HigherStudiesTables& tables, int degree);

// Subject numbers (of "materiasp") recommended for each branch, in order.
std::vector<int> BranchSubjects(int branch);

// --- The degree's printout ---

// Characters of a column of the printed sheet (three columns of the
// fixed-pitch font across a landscape page).
inline constexpr std::size_t PrintedColumnWidth = 50;

// The sheet of a degree: the list title (UiTexts line 522, ": " and the name,
// or the name alone when longer than 49 characters), the universities with
// their marks (the line of UiTexts line 296 bold), the requirements without
// their last four lines (the heading bold), then under 13 blanks and UiTexts
// line 278 the description paragraphs wrapped to a printed column, the title
// and headings bold. Nothing for degree 0.
struct DegreeSheet {
    Printout printout;
    bool empty = true;
};
DegreeSheet BuildDegreeSheet(const Catalogue& catalogue, const HigherStudiesTables& tables, int degree,
                             const std::vector<DescriptionParagraph>& description);

} // namespace senvara
