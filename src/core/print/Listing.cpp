#include "core/print/Listing.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/data/Catalogue.h"
#include "core/text/Text.h"

namespace senvara {
namespace {

constexpr int lastEntry = static_cast<int>(ListLineBuffer::capacity);

std::string_view TrimBlanks(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view{} : TrimRight(text.substr(first));
}

// Checks what the calling screen handed over before any page is started.
PrintStatus CheckInput(const ReportContext& context, int count)
{
    if (count < 0 || count > lastEntry) {
        return PrintStatus::RangeError("Error de rango al imprimir: " + std::to_string(count) +
                                       " l\xEDneas (el l\xEDmite es " + std::to_string(lastEntry) + ")");
    }
    if (!context.Bold.InRange()) {
        return PrintStatus::RangeError("Error de rango al imprimir: " + std::to_string(context.Bold.BoldLineCount) +
                                       " l\xEDneas en negrita (el l\xEDmite es " +
                                       std::to_string(BoldLineList::capacity) + ")");
    }
    return {};
}

PrintStatus CoordinateError()
{
    return PrintStatus::RangeError("Error de rango al imprimir: una coordenada de la p\xE1gina no cabe en 32 bits");
}

// The buffer is left with its tail empty, as every report leaves it.
void ClearTail(ListLineBuffer& lines, int count)
{
    for (int j = count + 1; j <= lastEntry; ++j) {
        lines[static_cast<std::size_t>(j)].clear();
    }
}

constexpr std::string_view Ellipsis = "...";

// Sets the largest size from `size` down to `smallest` at which the text is
// at most `room` pixels wide (`smallest` when none is) and returns it.
int SetFittingSize(PrintLayout& layout, std::string_view text, int size, int smallest, int room)
{
    for (int points = size; points > smallest; --points) {
        layout.setFontSize(points);
        if (layout.canvas().textWidth(text) <= room) {
            return points;
        }
    }
    layout.setFontSize(smallest);
    return smallest;
}

// The text as it stands when it fits `room` in the current font; otherwise as
// much of it as fits followed by "...".
std::string FittingText(const PageCanvas& canvas, std::string_view text, int room)
{
    if (canvas.textWidth(text) <= room) {
        return std::string(text);
    }
    for (std::size_t keep = text.size(); keep-- > 0;) {
        std::string cut = std::string(TrimRight(text.substr(0, keep))) + std::string(Ellipsis);
        if (canvas.textWidth(cut) <= room) {
            return cut;
        }
    }
    return {};
}

// A text at the position, in the largest size from `size` down to `smallest`
// that keeps it within `room` pixels.
void TextLeftWithin(PrintLayout& layout, std::string_view text, int size, int smallest, int room)
{
    SetFittingSize(layout, text, size, smallest, room);
    layout.TextLeft(FittingText(layout.canvas(), text, room));
}

// Device pixels as a layout length.
double Inches(int pixels, double scale)
{
    return scale > 0 ? pixels / scale : 0.0;
}

// The text split where it best fills `room`: the first line is the longest
// start that fits and ends before a blank (or, for a word wider than the
// room, as much as fits); the second line is the rest without its leading
// blanks.
std::pair<std::string_view, std::string_view> SplitToFit(const PageCanvas& canvas, std::string_view text, int room)
{
    std::size_t split = 0;
    for (std::size_t at = text.find(' ', 1); at != std::string_view::npos; at = text.find(' ', at + 1)) {
        if (canvas.textWidth(TrimRight(text.substr(0, at))) > room) {
            break;
        }
        split = at;
    }
    if (TrimRight(text.substr(0, split)).empty()) {
        split = 1;
        while (split < text.size() && canvas.textWidth(text.substr(0, split + 1)) <= room) {
            ++split;
        }
    }
    std::string_view rest = text.substr(split);
    rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
    return {TrimRight(text.substr(0, split)), rest};
}

// Where the list title goes in the header box: from `left` (device pixels)
// to `right`, from `top` down, at most down to `bottom`; the title's own line
// is at `lineTop`.
struct TitlePlace {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    int lineTop = 0;
};

// The list title on its line at `size` when it fits; otherwise on two lines
// at the largest size (from `size` down) that lets both fit the place, the
// second line cut only when even the smallest size is too wide.
void PrintTitle(PrintLayout& layout, std::string_view title, int size, const TitlePlace& place)
{
    PageCanvas& canvas = layout.canvas();
    const LayoutState& state = layout.state();
    const int room = place.right - place.left;
    layout.setFontSize(size);
    if (canvas.textWidth(title) <= room) {
        layout.MoveToInches(Inches(place.left, state.scaleX), Inches(place.lineTop, state.scaleY));
        layout.TextLeft(title);
        return;
    }
    for (int points = size; points >= SmallestHeaderSize; --points) {
        layout.setFontSize(points);
        const int line = canvas.textHeight(title);
        const auto [first, second] = SplitToFit(canvas, title, room);
        const bool last = points == SmallestHeaderSize;
        if ((canvas.textWidth(second) > room && !last) || (2 * line > place.bottom - place.top && !last)) {
            continue;
        }
        const int y = std::max(place.top, std::min(place.lineTop, place.bottom - 2 * line));
        layout.MoveToInches(Inches(place.left, state.scaleX), Inches(y, state.scaleY));
        layout.TextLeft(first);
        layout.MoveToInches(Inches(place.left, state.scaleX), Inches(y + line, state.scaleY));
        layout.TextLeft(FittingText(canvas, second, room));
        return;
    }
}

// The school's name centred at (x, y), clear of the help character on its
// left (`leftLimit`) and the header label on its right (`rightLimit`). A name
// too wide for that is centred between the two instead, and printed smaller
// only when even that room is too narrow. Returns the bottom of its line.
int PrintCentreName(PrintLayout& layout, const ReportContext& context, double x, double y, int leftLimit,
                    int rightLimit)
{
    const std::string_view name = context.CentreName;
    layout.MoveToInches(x, y);
    const DevicePoint at = layout.state().position;
    const int centredRoom = 2 * std::min(at.x - leftLimit, rightLimit - at.x);
    const int room = rightLimit - leftLimit;
    for (int points = 12; points >= SmallestHeaderSize; --points) {
        layout.setFontSize(points);
        const int width = layout.canvas().textWidth(name);
        if (width <= centredRoom) {
            break;
        }
        if (width <= room || points == SmallestHeaderSize) {
            layout.MoveToInches(Inches((leftLimit + rightLimit) / 2, layout.state().scaleX), y);
            break;
        }
    }
    layout.TextCentred(FittingText(layout.canvas(), name, std::max(centredRoom, room)));
    return at.y + layout.canvas().textHeight(name);
}

// The header's texts beside the box's right-hand column: the school's name
// and the list title, kept clear of the help character and of each other.
void PrintHeaderTexts(PrintLayout& layout, const ReportContext& context, std::string_view listTitle, int titleSize,
                      int labelsLeft, double left, double top, double right, double height)
{
    const LayoutState& state = layout.state();
    const int clearance = static_cast<int>(TextClearance * state.scaleX);
    const DeviceRect picture = layout.RectInches(left + 0.1, top + 0.03, left + 0.45, top + 0.58);
    const int centreBottom = PrintCentreName(layout, context, (left + right) / 2, top + 0.1, picture.right + clearance,
                                             labelsLeft - clearance);
    const DeviceRect box = layout.RectInches(left + 0.5, top + 0.4, right, top + height);
    TitlePlace place;
    place.left = box.left;
    place.right = labelsLeft - clearance;
    place.top = centreBottom + static_cast<int>(TextClearance / 2 * state.scaleY);
    place.bottom = box.bottom - static_cast<int>(TextClearance / 2 * state.scaleY);
    place.lineTop = box.top;
    PrintTitle(layout, listTitle, titleSize, place);
}

} // namespace

int PrintHeaderBox(PrintLayout& layout, const ReportContext& context, double left, double top, double right,
                   double height)
{
    layout.setBold(true);
    layout.RectangleInches(left, top, right, top + height);
    const DeviceRect picture = layout.RectInches(left + 0.1, top + 0.03, left + 0.45, top + 0.58);
    if (!layout.failed()) {
        StretchPicture(layout.canvas(), picture, HelpCharacterPicture);
    }
    layout.setBrush(PageBrush::White);
    layout.setFontSize(10);
    layout.MoveToInches(right - 0.05, top + 0.1);
    layout.TextRight(context.HeaderLabel);
    const int labelLeft = layout.state().position.x - layout.canvas().textWidth(context.HeaderLabel);
    layout.MoveToInches(right - 0.05, top + 0.4);
    layout.TextRight(CourseLabel);
    return std::min(labelLeft, layout.state().position.x - layout.canvas().textWidth(CourseLabel));
}

void PrintPortraitHeader(PrintLayout& layout, const ReportContext& context, std::string_view listTitle)
{
    constexpr double left = 0.5;
    constexpr double top = 0.1;
    constexpr double right = 7.3;
    constexpr double height = 0.7;
    const int labelsLeft = PrintHeaderBox(layout, context, left, top, right, height);
    PrintHeaderTexts(layout, context, TrimBlanks(listTitle), 12, labelsLeft, left, top, right, height);
}

void PrintLandscapeHeader(PrintLayout& layout, const ReportContext& context, std::string_view listTitle, int pageNumber)
{
    constexpr double left = 0.5;
    constexpr double top = 0.1;
    constexpr double right = 10.2;
    constexpr double height = 0.7;
    const int labelsLeft = PrintHeaderBox(layout, context, left, top, right, height);
    layout.EllipseInches(right + 0.2, top, right + 0.9, top + height);
    layout.setFontSize(16);
    layout.MoveToInches(right + 0.5, top + 0.2);
    if (pageNumber != 0) {
        layout.TextLeft(std::to_string(pageNumber));
    }
    PrintHeaderTexts(layout, context, listTitle, 11, labelsLeft, left, top, right, height);
}

namespace {

// The page's footnote on grid row `row`, which no line of the listing uses.
void PrintFootnote(PrintLayout& layout, const ReportContext& context, int column, int row)
{
    if (context.Footnote.empty()) {
        return;
    }
    layout.setBold(false);
    layout.MoveToCell(column, row);
    TextLeftWithin(layout, context.Footnote, FootnoteSize, SmallestLineSize,
                   layout.state().pageWidth - layout.state().position.x);
}

} // namespace

PrintStatus PrintListing(PageCanvas& canvas, const ReportContext& context, ListLineBuffer& lines, int count,
                         bool monospace, int fontSize)
{
    if (auto status = CheckInput(context, count); !status.ok()) {
        return status;
    }
    ClearTail(lines, count);
    const int linesPerPage = fontSize == 12 ? 50 : 70;

    canvas.setOrientation(PageOrientation::Portrait);
    canvas.beginDocument();
    PrintLayout layout(canvas);
    layout.setFontFamily(monospace ? FixedPitchFont : ProportionalFont);
    layout.PrintSetup(50, linesPerPage + 8, 1.0);
    PrintPortraitHeader(layout, context, context.ListTitle.empty() ? lines[0].view() : context.ListTitle);

    // Rows 6..P + 6 of a grid of P + 8: each page takes P + 1 lines; the
    // footnote stands on row P + 7.
    PrintFootnote(layout, context, 5, linesPerPage + 7);
    int onPage = 0;
    for (int j = 1; j <= count && !layout.failed(); ++j) {
        layout.setFontSize(fontSize);
        layout.setBold(context.Bold.Contains(j));
        ++onPage;
        layout.MoveToCell(5, onPage + 5);
        TextLeftWithin(layout, lines[static_cast<std::size_t>(j)].view(), fontSize, SmallestLineSize,
                       layout.state().pageWidth - layout.state().position.x);
        if (onPage > linesPerPage) {
            canvas.newPage();
            onPage = 0;
            if (j < count) {
                PrintFootnote(layout, context, 5, linesPerPage + 7);
            }
        }
    }
    canvas.endDocument();
    return layout.failed() ? CoordinateError() : PrintStatus{};
}

ColumnsLayout ChooseColumnsLayout(int count, bool monospace)
{
    ColumnsLayout shape;
    if (count <= 150) {
        shape.rowsPerColumn = (count + 2) / 3;
        shape.pages = 1;
        shape.numbered = false;
    } else if (monospace) {
        shape.rowsPerColumn = 50;
        shape.pages = (count + 149) / 150;
        shape.numbered = true;
    } else {
        shape.blocks = (count + 49) / 50;
        shape.rowsPerColumn = (count + shape.blocks - 1) / shape.blocks;
        shape.pages = (shape.blocks + 2) / 3;
        shape.numbered = true;
    }
    shape.font = monospace ? FixedPitchFont : ProportionalFont;
    shape.gridColumns = monospace ? 150 : 130;
    shape.columnWidth = monospace ? 50 : 40;
    shape.columnOffset = monospace ? 0 : 2;
    const int d = shape.columnOffset;
    const int w = shape.columnWidth;
    shape.cells = {d + 2, 2 * d + w, 2 * (d + w) + d};
    return shape;
}

namespace {

// The two vertical rules between the three columns and where each column's
// text must end.
struct ColumnRules {
    std::array<double, 2> x{};      // inches
    std::array<int, 3> columnEnd{}; // device pixels
};

// The rules stand at 11/3 and 22/3 inches, or further left on a page too
// narrow for that (the next column would start on its rule), always clear of
// the next column's text. A column's text ends clear of its rule; the last
// column's at the page's edge.
ColumnRules PlaceColumnRules(const PrintLayout& layout, const ColumnsLayout& shape)
{
    const LayoutState& state = layout.state();
    const int clearance = static_cast<int>(TextClearance * state.scaleX);
    auto cellX = [&](int column) {
        return static_cast<int>(std::lround(static_cast<double>(column) * state.pageWidth / state.columns));
    };
    ColumnRules rules;
    const std::array<double, 2> planned = {11.0 / 3.0, 22.0 / 3.0};
    for (std::size_t k = 0; k < 2; ++k) {
        const int rule =
            std::min(static_cast<int>(std::lround(planned[k] * state.scaleX)), cellX(shape.cells[k + 1]) - clearance);
        rules.x[k] = Inches(rule, state.scaleX);
        rules.columnEnd[k] = rule - clearance;
    }
    rules.columnEnd[2] = state.pageWidth;
    return rules;
}

} // namespace

PrintStatus PrintColumns(PageCanvas& canvas, const ReportContext& context, ListLineBuffer& lines, int count,
                         bool monospace)
{
    if (count <= 74) {
        return PrintListing(canvas, context, lines, count, true, 10);
    }
    if (auto status = CheckInput(context, count); !status.ok()) {
        return status;
    }
    const ColumnsLayout shape = ChooseColumnsLayout(count, monospace);
    const int c = shape.rowsPerColumn;
    if (3 * c * shape.pages > lastEntry) {
        return PrintStatus::RangeError("Error de rango al imprimir: la lista pasa de la l\xEDnea " +
                                       std::to_string(lastEntry));
    }
    ClearTail(lines, count);

    canvas.setOrientation(PageOrientation::Landscape);
    canvas.beginDocument();
    PrintLayout layout(canvas);
    layout.setFontFamily(shape.font);
    layout.setFontSize(8);
    layout.PrintSetup(shape.gridColumns, c + 8, 1.0);

    const ColumnRules rules = PlaceColumnRules(layout, shape);
    const std::string_view title = context.ListTitle.empty() ? lines[0].view() : context.ListTitle;
    for (int page = 1; page <= shape.pages && !layout.failed(); ++page) {
        PrintLandscapeHeader(layout, context, title, shape.numbered ? page : 0);
        for (const double x : rules.x) {
            layout.MoveToInches(x, 1.0);
            layout.LineToInches(x, 7.5);
        }
        PrintFootnote(layout, context, shape.cells[0], c + 7);
        int i = 3 * c * (page - 1) + 1;
        for (int r = 1; r <= c; ++r) {
            layout.setFontSize(8);
            for (std::size_t k = 0; k < 3; ++k) {
                const int entry = i + static_cast<int>(k) * c;
                layout.setBold(context.Bold.Contains(entry));
                layout.MoveToCell(shape.cells[k], r + 5);
                TextLeftWithin(layout, TrimRight(lines[static_cast<std::size_t>(entry)].view()), 8, SmallestLineSize,
                               rules.columnEnd[k] - layout.state().position.x);
            }
            ++i;
        }
        if (page < shape.pages) {
            canvas.newPage();
        }
    }
    canvas.endDocument();
    return layout.failed() ? CoordinateError() : PrintStatus{};
}

} // namespace senvara
