#include "core/print/Listing.h"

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

} // namespace

void PrintHeaderBox(PrintLayout& layout, const ReportContext& context, double left, double top, double right,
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
    layout.MoveToInches(right - 0.05, top + 0.4);
    layout.TextRight(CourseLabel);
}

void PrintPortraitHeader(PrintLayout& layout, const ReportContext& context, std::string_view listTitle)
{
    constexpr double left = 0.5;
    constexpr double top = 0.1;
    constexpr double right = 7.3;
    constexpr double height = 0.7;
    PrintHeaderBox(layout, context, left, top, right, height);
    layout.setFontSize(12);
    layout.MoveToInches((left + right) / 2, top + 0.1);
    layout.TextCentred(context.CentreName);
    layout.setFontSize(12);
    layout.MoveToInches(left + 0.5, top + 0.4);
    layout.TextLeft(TrimBlanks(listTitle));
}

void PrintLandscapeHeader(PrintLayout& layout, const ReportContext& context, std::string_view listTitle, int pageNumber)
{
    constexpr double left = 0.5;
    constexpr double top = 0.1;
    constexpr double right = 10.2;
    constexpr double height = 0.7;
    PrintHeaderBox(layout, context, left, top, right, height);
    layout.EllipseInches(right + 0.2, top, right + 0.9, top + height);
    layout.setFontSize(16);
    layout.MoveToInches(right + 0.5, top + 0.2);
    if (pageNumber != 0) {
        layout.TextLeft(std::to_string(pageNumber));
    }
    layout.setFontSize(12);
    layout.MoveToInches((left + right) / 2, top + 0.1);
    layout.TextCentred(context.CentreName);
    layout.setFontSize(11);
    layout.MoveToInches(left + 0.5, top + 0.4);
    layout.TextLeft(listTitle);
}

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
    PrintPortraitHeader(layout, context, lines[0].view());

    // Rows 6..P + 6 of a grid of P + 8: each page takes P + 1 lines.
    int onPage = 0;
    for (int j = 1; j <= count && !layout.failed(); ++j) {
        layout.setFontSize(fontSize);
        layout.setBold(context.Bold.Contains(j));
        ++onPage;
        layout.MoveToCell(5, onPage + 5);
        layout.TextLeft(lines[static_cast<std::size_t>(j)].view());
        if (onPage > linesPerPage) {
            canvas.newPage();
            onPage = 0;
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

    for (int page = 1; page <= shape.pages && !layout.failed(); ++page) {
        PrintLandscapeHeader(layout, context, lines[0].view(), shape.numbered ? page : 0);
        for (const double x : {11.0 / 3.0, 22.0 / 3.0}) {
            layout.MoveToInches(x, 1.0);
            layout.LineToInches(x, 7.5);
        }
        int i = 3 * c * (page - 1) + 1;
        for (int r = 1; r <= c; ++r) {
            layout.setFontSize(8);
            for (int k = 0; k < 3; ++k) {
                const int entry = i + k * c;
                layout.setBold(context.Bold.Contains(entry));
                layout.MoveToCell(shape.cells[static_cast<std::size_t>(k)], r + 5);
                layout.TextLeft(TrimRight(lines[static_cast<std::size_t>(entry)].view()));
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
