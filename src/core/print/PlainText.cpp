#include "core/print/PlainText.h"

#include <algorithm>

#include "core/print/Listing.h"

namespace senvara {
namespace {

constexpr int plainFontSize = 11;
constexpr int markerThreshold = 55;             // lists this long get a marker on their first page
constexpr std::string_view indent = "        "; // 8 blanks

// Writes the numbered lines and, after any line that started a new page, an
// empty line, that page's marker and an empty line.
template <typename Style, typename Shape>
void WriteBody(PageCanvas& canvas, PlainTextStream& stream, std::span<const std::string> lines, Style styleOf,
               Shape shape)
{
    int markedPage = 1; // the head is where page 1 is marked, or left unmarked
    int lineNumber = 0;
    for (const std::string& line : lines) {
        ++lineNumber;
        canvas.setFont(FixedPitchFont, plainFontSize, styleOf(lineNumber, line));
        stream.WriteLine(shape(line));
        if (stream.PageNumber() != markedPage) {
            stream.WriteLine("");
            markedPage = stream.PageNumber();
            stream.WriteLine(PageMarker(markedPage));
            stream.WriteLine("");
        }
    }
}

} // namespace

void PlainTextStream::WriteLine(std::string_view text)
{
    m_canvas.drawText(0, m_y, text);
    const int lineHeight = std::max(1, m_canvas.textHeight("0"));
    m_y += lineHeight;
    if (m_y + lineHeight > m_canvas.pageHeight()) {
        m_canvas.newPage();
        ++m_page;
        m_y = 0;
    }
}

std::string PageMarker(int pageNumber)
{
    return std::string(29, ' ') + "-" + std::to_string(pageNumber) + "-";
}

bool PlainLineIsBold(int lineNumber, std::string_view line, int headingLines)
{
    return lineNumber <= headingLines || line.substr(0, 10).find('-') != std::string_view::npos;
}

void PrintPlainLines(PageCanvas& canvas, std::span<const std::string> lines, int headingLines)
{
    canvas.beginDocument();
    canvas.setFont(FixedPitchFont, plainFontSize, false);
    PlainTextStream stream(canvas);
    const bool marked = static_cast<int>(lines.size()) >= markerThreshold;
    stream.WriteLine("");
    stream.WriteLine(marked ? PageMarker(stream.PageNumber()) : std::string());
    stream.WriteLine("");
    WriteBody(
        canvas, stream, lines,
        [headingLines](int number, const std::string& line) { return PlainLineIsBold(number, line, headingLines); },
        [](const std::string& line) { return std::string(indent) + line; });
    canvas.endDocument();
}

void PrintTextLines(PageCanvas& canvas, std::span<const std::string> lines)
{
    constexpr std::size_t printedWidth = 68;
    canvas.beginDocument();
    canvas.setFont(FixedPitchFont, plainFontSize, false);
    PlainTextStream stream(canvas);
    const bool marked = static_cast<int>(lines.size()) >= markerThreshold;
    stream.WriteLine("");
    stream.WriteLine("");
    stream.WriteLine(marked ? PageMarker(stream.PageNumber()) : std::string());
    stream.WriteLine("");
    WriteBody(
        canvas, stream, lines, [](int, const std::string&) { return false; },
        [](const std::string& line) { return (std::string(indent) + line).substr(0, printedWidth); });
    canvas.endDocument();
}

} // namespace senvara
