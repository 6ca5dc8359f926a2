#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/print/PageCanvas.h"

namespace senvara {

// Writes lines down the page as a text stream to the printer does: each line
// at the left edge below the previous one, one text height apart. When the
// next line would not fit, the line feed starts a new page at once, so the
// line that filled a page is the one that "started" the next page.
class PlainTextStream {
public:
    // The canvas's document has begun; writing starts at the top of page 1.
    explicit PlainTextStream(PageCanvas& canvas) : m_canvas(canvas) {}

    void WriteLine(std::string_view text);

    [[nodiscard]] int PageNumber() const { return m_page; }

private:
    PageCanvas& m_canvas;
    int m_y = 0;
    int m_page = 1;
};

// 29 blanks, "-", the page number and "-".
std::string PageMarker(int pageNumber);

// Lines 1..headingLines are bold, and so is a later line with a "-" among its
// first 10 characters.
bool PlainLineIsBold(int lineNumber, std::string_view line, int headingLines);

// The higher-studies screen's own printer: the lines (lines[0] is line 1) in
// Courier New, size 11, each after 8 blanks, under a head of an empty line,
// the page marker (only for 55 lines or more, an empty line otherwise) and an
// empty line; after any line that started a new page, an empty line, the new
// page's marker and an empty line (in the style of that line).
// The caller sets portrait pages and runs the print dialog first; the lines
// go in whichever direction the dialog left.
void PrintPlainLines(PageCanvas& canvas, std::span<const std::string> lines, int headingLines);

// The ESO screen's plain printer: as PrintPlainLines with a head of two empty
// lines, an empty line (fewer than 55 lines) or the page marker, and an empty
// line; no bold lines; each printed line (8 blanks and the line) is cut to 68
// characters.
void PrintTextLines(PageCanvas& canvas, std::span<const std::string> lines);

// Entries 1..count of a numbered list (a TextList or a ListLineBuffer), as the
// plain printers take them; count is kept within the list.
template <typename List> std::vector<std::string> NumberedLines(const List& list, int count)
{
    std::vector<std::string> lines;
    for (int i = 1; i <= count && i <= static_cast<int>(List::capacity); ++i) {
        lines.emplace_back(list[static_cast<std::size_t>(i)].view());
    }
    return lines;
}

} // namespace senvara
