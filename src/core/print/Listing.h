#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/data/Tables.h"
#include "core/print/BoldLines.h"
#include "core/print/PageCanvas.h"
#include "core/print/PrintLayout.h"
#include "core/print/PrintStatus.h"

namespace senvara {

inline constexpr std::string_view HelpCharacterPicture = "chica.bmp";
inline constexpr std::string_view FixedPitchFont = "Courier New";
inline constexpr std::string_view ProportionalFont = "Arial";

// What a report takes besides its lines: the texts of the page header and the
// bold line list that the calling screen has just filled.
struct ReportContext {
    std::string CentreName;  // the school, trailing blanks removed
    std::string HeaderLabel; // UiTexts line 175, right-aligned above the school year
    BoldLineList Bold;
    // The list title whole, for a title longer than the 65 characters entry 0
    // of the buffer keeps; empty: the title is entry 0.
    std::string ListTitle;
    // A note printed small at the foot of every page (that the centres listed
    // are examples, say); empty: none. Below the last row, clear of it.
    std::string Footnote;
};

// Nothing printed runs into anything else: texts of the header keep clear of
// each other and of the box, each line stays inside its column (two column
// rules apart) and inside the page.
//
// A line that is too wide for its room is printed smaller, a point at a time
// down to SmallestLineSize; the school's name in the header likewise down to
// SmallestHeaderSize. A list title too wide for its place beside the school
// year goes on two lines, at its own size or as much smaller as needed for
// both lines to fit the box. Only what does not fit even then (far beyond any
// list of the program) is cut, and ends with "...".
inline constexpr int SmallestLineSize = 5;
inline constexpr int SmallestHeaderSize = 7;
inline constexpr int FootnoteSize = 7;
// Inches kept clear on each side of a column rule and between header texts.
inline constexpr double TextClearance = 0.05;

// The box of the page header: the help character, the header label and the
// school year at the right, all bold. Left, top, right and height in inches.
// Returns the left edge, in device pixels, of the label and the school year:
// the texts beside them end before it.
int PrintHeaderBox(PrintLayout& layout, const ReportContext& context, double left, double top, double right,
                   double height);

// The header of the first page of PrintListing: the box, the school centred
// and the list title without its leading and trailing blanks.
void PrintPortraitHeader(PrintLayout& layout, const ReportContext& context, std::string_view listTitle);

// The header of every page of PrintColumns: the box, a circle with the page
// number (none for page 0), the school centred and the list title as it is.
void PrintLandscapeHeader(PrintLayout& layout, const ReportContext& context, std::string_view listTitle,
                          int pageNumber);

// Entries 1..count of the buffer in one column of portrait pages under the
// portrait header (first page only); entry 0 is the list title. Pages hold
// 51 lines at size 12 and 71 at any other size; a page is started after the
// last line of a full page even when no line follows. Entries count + 1 to
// 1500 are cleared. A count outside 0..1500 or a bold list of more than 90
// lines prints nothing and is a range error.
PrintStatus PrintListing(PageCanvas& canvas, const ReportContext& context, ListLineBuffer& lines, int count,
                         bool monospace, int fontSize);

// How PrintColumns lays out a list of more than 74 lines.
struct ColumnsLayout {
    int blocks = 0;             // proportional lists of more than 150 lines: blocks of up to 50 lines
    int rowsPerColumn = 0;      // C
    int pages = 0;              // landscape pages
    bool numbered = false;      // page numbers from 1; a single page carries number 0 (none)
    std::string_view font;      // Courier New or Arial, size 8
    int gridColumns = 0;        // 150 or 130
    int columnWidth = 0;        // W: 50 or 40
    int columnOffset = 0;       // D: 0 or 2
    std::array<int, 3> cells{}; // grid column of each text column: D + 2, 2D + W, 2(D + W) + D
};

[[nodiscard]] ColumnsLayout ChooseColumnsLayout(int count, bool monospace);

// Entries 1..count in three columns of landscape pages under the landscape
// header on every page; 74 lines or fewer go to PrintListing (fixed pitch,
// size 10) instead. Column k of a page holds the C entries that follow those
// of column k - 1; entries are printed without trailing blanks. Entries count
// + 1 to 1500 are cleared. Range errors as for PrintListing.
PrintStatus PrintColumns(PageCanvas& canvas, const ReportContext& context, ListLineBuffer& lines, int count,
                         bool monospace);

} // namespace senvara
