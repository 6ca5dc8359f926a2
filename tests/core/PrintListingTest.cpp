#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "core/print/Listing.h"
#include "core/print/RecordingCanvas.h"

namespace senvara {
namespace {

using Kind = CanvasCall::Kind;

// Printable page of the recording canvas: 8 x 10.6 inches at 600 dots per inch.
constexpr int portraitWidth = 4800;
constexpr int portraitHeight = 6360;

std::string EntryText(int j)
{
    char text[16];
    std::snprintf(text, sizeof text, "E%04d", j);
    return text;
}

// A buffer whose entries 1..1500 all hold text, so that the clearing of the
// tail shows; entry 0 is the list title.
std::unique_ptr<ListLineBuffer> FullBuffer(std::string_view title = "  Centros de Arag\xF3n  ")
{
    auto lines = std::make_unique<ListLineBuffer>();
    (*lines)[0] = title;
    for (int j = 1; j <= 1500; ++j) {
        (*lines)[static_cast<std::size_t>(j)] = EntryText(j);
    }
    return lines;
}

ReportContext Context()
{
    ReportContext context;
    context.CentreName = "IES Miguel Servet";
    context.HeaderLabel = "Orientaci\xF3n acad\xE9mica";
    return context;
}

int Cell(int index, int size, int cells)
{
    return static_cast<int>(std::lround(static_cast<double>(index) * size / cells));
}

// Where and how each entry of the buffer was drawn: entry number -> call.
std::map<int, CanvasCall> DrawnEntries(const RecordingCanvas& canvas)
{
    std::map<int, CanvasCall> drawn;
    for (const CanvasCall& call : canvas.callsOf(Kind::Text)) {
        if (call.text.size() == 5 && call.text[0] == 'E') {
            const int j = std::stoi(call.text.substr(1));
            EXPECT_EQ(drawn.count(j), 0u) << "entry " << j << " drawn twice";
            drawn[j] = call;
        }
    }
    return drawn;
}

int PicturesOnPage(const RecordingCanvas& canvas, int page)
{
    return static_cast<int>(canvas.callsOf(Kind::Picture, page).size());
}

// --- PrintListing ----------------------------------------------------------------

struct ListingCase {
    const char* name;
    int count;
    bool monospace;
    int fontSize;
    std::vector<int> linesPerPage; // the last page may be empty
};

void PrintTo(const ListingCase& c, std::ostream* os)
{
    *os << c.name;
}

class PrintListingShapes : public ::testing::TestWithParam<ListingCase> {};

TEST_P(PrintListingShapes, PlaceEveryLineOnItsPageAndRow)
{
    const auto& c = GetParam();
    auto lines = FullBuffer();
    RecordingCanvas canvas;
    ASSERT_TRUE(PrintListing(canvas, Context(), *lines, c.count, c.monospace, c.fontSize).ok());

    const int pages = static_cast<int>(c.linesPerPage.size());
    EXPECT_EQ(canvas.pageCount(), pages);
    EXPECT_EQ(canvas.documentCount(), 1);
    EXPECT_FALSE(canvas.documentOpen());
    EXPECT_EQ(canvas.callsOf(Kind::Orientation).back().orientation, PageOrientation::Portrait);

    const int perPage = c.fontSize == 12 ? 51 : 71;
    const int rows = perPage - 1 + 8;
    const auto drawn = DrawnEntries(canvas);
    ASSERT_EQ(static_cast<int>(drawn.size()), c.count) << "entries past the count are not printed";
    std::vector<int> counted(static_cast<std::size_t>(pages), 0);
    for (const auto& [j, call] : drawn) {
        const int page = (j - 1) / perPage + 1;
        const int n = (j - 1) % perPage + 1;
        EXPECT_EQ(call.page, page) << "entry " << j;
        EXPECT_EQ(call.x, Cell(5, portraitWidth, 50)) << "entry " << j;
        EXPECT_EQ(call.y, Cell(n + 5, portraitHeight, rows)) << "entry " << j;
        EXPECT_EQ(call.fontFamily, c.monospace ? "Courier New" : "Arial");
        EXPECT_EQ(call.fontSize, c.fontSize);
        EXPECT_FALSE(call.bold);
        if (call.page >= 1 && call.page <= pages) {
            ++counted[static_cast<std::size_t>(call.page - 1)];
        }
    }
    EXPECT_EQ(counted, c.linesPerPage);

    EXPECT_EQ(PicturesOnPage(canvas, 1), 1);
    for (int page = 2; page <= pages; ++page) {
        EXPECT_EQ(PicturesOnPage(canvas, page), 0) << "the header is on page 1 only";
        EXPECT_TRUE(canvas.callsOf(Kind::Rectangle, page).empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Listings, PrintListingShapes,
                         ::testing::Values(ListingCase{"HundredTwentyAtTen", 120, true, 10, {71, 49}},
                                           ListingCase{"FiftyOneAtTwelveLeavesAnEmptyPage", 51, false, 12, {51, 0}},
                                           ListingCase{"FiftyAtTwelve", 50, false, 12, {50}},
                                           ListingCase{"HundredAtTwelve", 100, true, 12, {51, 49}},
                                           ListingCase{"TwoFullPagesAtTen", 142, true, 10, {71, 71, 0}},
                                           ListingCase{"ElevenCountsAsNotTwelve", 72, false, 11, {71, 1}},
                                           ListingCase{"SeventyOneAtTen", 71, false, 10, {71, 0}},
                                           ListingCase{"HeaderOnly", 0, true, 10, {0}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct HeaderText {
    std::string text;
    int x;
    int y;
    int fontSize;
};

void ExpectHeaderTexts(const RecordingCanvas& canvas, int page, const std::vector<HeaderText>& expected)
{
    std::vector<CanvasCall> texts;
    for (const CanvasCall& call : canvas.callsOf(Kind::Text, page)) {
        if (!(call.text.size() == 5 && call.text[0] == 'E')) {
            texts.push_back(call);
        }
    }
    ASSERT_EQ(texts.size(), expected.size()) << "page " << page;
    for (std::size_t k = 0; k < expected.size(); ++k) {
        EXPECT_EQ(texts[k].text, expected[k].text) << "page " << page;
        EXPECT_EQ(texts[k].x, expected[k].x) << expected[k].text;
        EXPECT_EQ(texts[k].y, expected[k].y) << expected[k].text;
        EXPECT_EQ(texts[k].fontSize, expected[k].fontSize) << expected[k].text;
        EXPECT_TRUE(texts[k].bold) << expected[k].text;
        EXPECT_EQ(texts[k].brush, PageBrush::White) << expected[k].text;
    }
}

int Width(std::string_view text, int pointSize)
{
    return static_cast<int>(text.size()) * pointSize * RecordingCanvas::Geometry{}.charWidthPerPoint;
}

TEST(PrintPortraitHeader, FollowsTheBoxLayoutInInches)
{
    auto lines = FullBuffer("   Centros de Arag\xF3n   ");
    RecordingCanvas canvas;
    const ReportContext context = Context();
    ASSERT_TRUE(PrintListing(canvas, context, *lines, 3, false, 12).ok());

    const auto boxes = canvas.callsOf(Kind::Rectangle);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ((DeviceRect{boxes[0].x, boxes[0].y, boxes[0].right, boxes[0].bottom}), (DeviceRect{300, 60, 4380, 480}));
    const auto pictures = canvas.callsOf(Kind::Picture);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].text, "chica.bmp");
    EXPECT_EQ((DeviceRect{pictures[0].x, pictures[0].y, pictures[0].right, pictures[0].bottom}),
              (DeviceRect{360, 78, 570, 408}));
    EXPECT_TRUE(canvas.callsOf(Kind::Ellipse).empty());

    ExpectHeaderTexts(canvas, 1,
                      {{context.HeaderLabel, 4350 - Width(context.HeaderLabel, 10), 120, 10},
                       {"2011-2012", 4350 - Width("2011-2012", 10), 300, 10},
                       {context.CentreName, 2340 - Width(context.CentreName, 12) / 2, 120, 12},
                       {"Centros de Arag\xF3n", 600, 300, 12}});
}

// --- PrintColumns -----------------------------------------------------------------

struct ColumnsCase {
    const char* name;
    int count;
    bool monospace;
    int blocks;
    int rowsPerColumn;
    int pages;
    bool numbered;
};

void PrintTo(const ColumnsCase& c, std::ostream* os)
{
    *os << c.name;
}

class PrintColumnsShapes : public ::testing::TestWithParam<ColumnsCase> {};

TEST_P(PrintColumnsShapes, ChooseRowsAndPages)
{
    const auto& c = GetParam();
    const ColumnsLayout shape = ChooseColumnsLayout(c.count, c.monospace);
    EXPECT_EQ(shape.blocks, c.blocks);
    EXPECT_EQ(shape.rowsPerColumn, c.rowsPerColumn);
    EXPECT_EQ(shape.pages, c.pages);
    EXPECT_EQ(shape.numbered, c.numbered);
}

TEST_P(PrintColumnsShapes, PlaceEveryEntryInItsColumnAndRow)
{
    const auto& c = GetParam();
    auto lines = FullBuffer();
    RecordingCanvas canvas;
    ASSERT_TRUE(PrintColumns(canvas, Context(), *lines, c.count, c.monospace).ok());

    EXPECT_EQ(canvas.pageCount(), c.pages);
    EXPECT_EQ(canvas.callsOf(Kind::Orientation).back().orientation, PageOrientation::Landscape);
    const int width = portraitHeight; // landscape
    const int height = portraitWidth;
    const int gridColumns = c.monospace ? 150 : 130;
    const std::vector<int> cells = c.monospace ? std::vector<int>{2, 50, 100} : std::vector<int>{4, 44, 86};
    const int rowsPerColumn = c.rowsPerColumn;
    const int perPage = 3 * rowsPerColumn;

    const auto drawn = DrawnEntries(canvas);
    ASSERT_EQ(static_cast<int>(drawn.size()), c.count);
    for (const auto& [j, call] : drawn) {
        const int offset = (j - 1) % perPage;
        const int column = offset / rowsPerColumn;
        const int row = offset % rowsPerColumn + 1;
        EXPECT_EQ(call.page, (j - 1) / perPage + 1) << "entry " << j;
        EXPECT_EQ(call.x, Cell(cells[static_cast<std::size_t>(column)], width, gridColumns)) << "entry " << j;
        EXPECT_EQ(call.y, Cell(row + 5, height, rowsPerColumn + 8)) << "entry " << j;
        EXPECT_EQ(call.fontFamily, c.monospace ? "Courier New" : "Arial");
        EXPECT_EQ(call.fontSize, 8);
    }

    for (int page = 1; page <= c.pages; ++page) {
        EXPECT_EQ(PicturesOnPage(canvas, page), 1) << "every page has the header";
        EXPECT_EQ(canvas.callsOf(Kind::Ellipse, page).size(), 1u);
        const auto lines = canvas.callsOf(Kind::LineTo, page);
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ((DevicePoint{lines[0].x, lines[0].y}), (DevicePoint{2200, 4500}));
        EXPECT_EQ((DevicePoint{lines[1].x, lines[1].y}), (DevicePoint{4400, 4500}));
        // Each page draws 3 C cells, also the empty ones past the count.
        int cellTexts = 0;
        for (const CanvasCall& call : canvas.callsOf(Kind::Text, page)) {
            cellTexts += call.fontSize == 8 ? 1 : 0;
        }
        EXPECT_EQ(cellTexts, perPage) << "page " << page;
    }
}

INSTANTIATE_TEST_SUITE_P(Columns, PrintColumnsShapes,
                         ::testing::Values(ColumnsCase{"SeventyFiveMonospace", 75, true, 0, 25, 1, false},
                                           ColumnsCase{"SeventyFiveProportional", 75, false, 0, 25, 1, false},
                                           ColumnsCase{"SeventySixLeavesTheLastColumnShort", 76, true, 0, 26, 1, false},
                                           ColumnsCase{"HundredFifty", 150, true, 0, 50, 1, false},
                                           ColumnsCase{"HundredFiftyOneMonospace", 151, true, 0, 50, 2, true},
                                           ColumnsCase{"HundredFiftyOneProportional", 151, false, 4, 38, 2, true},
                                           ColumnsCase{"TwoHundredProportional", 200, false, 4, 50, 2, true},
                                           ColumnsCase{"ThreeHundredOneMonospace", 301, true, 0, 50, 3, true},
                                           ColumnsCase{"ThousandOneProportional", 1001, false, 21, 48, 7, true},
                                           ColumnsCase{"FullBufferProportional", 1500, false, 30, 50, 10, true},
                                           ColumnsCase{"FullBufferMonospace", 1500, true, 0, 50, 10, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PrintColumns, SeventyFourLinesGoToOnePortraitColumnAtSizeTen)
{
    auto lines = FullBuffer();
    RecordingCanvas canvas;
    ASSERT_TRUE(PrintColumns(canvas, Context(), *lines, 74, false).ok());
    EXPECT_EQ(canvas.callsOf(Kind::Orientation).back().orientation, PageOrientation::Portrait);
    const auto drawn = DrawnEntries(canvas);
    ASSERT_EQ(drawn.size(), 74u);
    for (const auto& [j, call] : drawn) {
        EXPECT_EQ(call.x, Cell(5, portraitWidth, 50)) << "entry " << j;
        EXPECT_EQ(call.fontFamily, "Courier New") << "a short list is always fixed pitch";
        EXPECT_EQ(call.fontSize, 10);
    }
    EXPECT_EQ(canvas.pageCount(), 2) << "71 lines and 3";
    EXPECT_TRUE((*lines)[75].empty());
}

TEST(PrintColumns, TheSecondMonospacePageStartsAtEntry151)
{
    auto lines = FullBuffer();
    RecordingCanvas canvas;
    ASSERT_TRUE(PrintColumns(canvas, Context(), *lines, 151, true).ok());
    const auto drawn = DrawnEntries(canvas);
    EXPECT_EQ(drawn.at(151).page, 2);
    EXPECT_EQ(drawn.at(151).x, Cell(2, portraitHeight, 150));
    EXPECT_EQ(drawn.at(151).y, Cell(6, portraitWidth, 58));
    EXPECT_EQ(drawn.at(150).page, 1);
    EXPECT_EQ(drawn.at(150).x, Cell(100, portraitHeight, 150)) << "the last entry of page 1 ends column 3";
}

struct PageNumberCase {
    int count;
    bool monospace;
    std::vector<std::string> numbers; // by page; empty for an unnumbered page
};

void PrintTo(const PageNumberCase& c, std::ostream* os)
{
    *os << c.count << (c.monospace ? " fixed pitch" : " proportional");
}

class PrintColumnsPageNumbers : public ::testing::TestWithParam<PageNumberCase> {};

TEST_P(PrintColumnsPageNumbers, GoInTheCircleRightOfTheBox)
{
    const auto& c = GetParam();
    auto lines = FullBuffer("  Lista  ");
    RecordingCanvas canvas;
    const ReportContext context = Context();
    ASSERT_TRUE(PrintColumns(canvas, context, *lines, c.count, c.monospace).ok());
    ASSERT_EQ(canvas.pageCount(), static_cast<int>(c.numbers.size()));
    for (int page = 1; page <= canvas.pageCount(); ++page) {
        const auto& ellipses = canvas.callsOf(Kind::Ellipse, page);
        ASSERT_EQ(ellipses.size(), 1u);
        EXPECT_EQ((DeviceRect{ellipses[0].x, ellipses[0].y, ellipses[0].right, ellipses[0].bottom}),
                  (DeviceRect{6240, 60, 6660, 480}));
        const auto& boxes = canvas.callsOf(Kind::Rectangle, page);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ((DeviceRect{boxes[0].x, boxes[0].y, boxes[0].right, boxes[0].bottom}),
                  (DeviceRect{300, 60, 6120, 480}));
        std::vector<HeaderText> expected = {
            {context.HeaderLabel, 6090 - Width(context.HeaderLabel, 10), 120, 10},
            {"2011-2012", 6090 - Width("2011-2012", 10), 300, 10},
        };
        const std::string& number = c.numbers[static_cast<std::size_t>(page - 1)];
        if (!number.empty()) {
            expected.push_back({number, 6420, 180, 16});
        }
        expected.push_back({context.CentreName, 3210 - Width(context.CentreName, 12) / 2, 120, 12});
        expected.push_back({"  Lista  ", 600, 300, 11}); // the title as it is
        std::vector<CanvasCall> texts;
        for (const CanvasCall& call : canvas.callsOf(Kind::Text, page)) {
            if (call.fontSize != 8) {
                texts.push_back(call);
            }
        }
        ASSERT_EQ(texts.size(), expected.size()) << "page " << page;
        for (std::size_t k = 0; k < expected.size(); ++k) {
            EXPECT_EQ(texts[k].text, expected[k].text);
            EXPECT_EQ(texts[k].x, expected[k].x) << expected[k].text;
            EXPECT_EQ(texts[k].y, expected[k].y) << expected[k].text;
            EXPECT_EQ(texts[k].fontSize, expected[k].fontSize) << expected[k].text;
            EXPECT_TRUE(texts[k].bold) << expected[k].text;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, PrintColumnsPageNumbers,
                         ::testing::Values(PageNumberCase{75, true, {""}}, PageNumberCase{150, false, {""}},
                                           PageNumberCase{151, true, {"1", "2"}},
                                           PageNumberCase{151, false, {"1", "2"}},
                                           PageNumberCase{451, true, {"1", "2", "3", "4"}}));

TEST(PrintColumns, PrintsEntriesWithoutTrailingBlanks)
{
    auto lines = FullBuffer();
    (*lines)[80] = "E0080     ";
    (*lines)[81] = "  E0081";
    RecordingCanvas canvas;
    ASSERT_TRUE(PrintColumns(canvas, Context(), *lines, 90, true).ok());
    const auto drawn = DrawnEntries(canvas);
    EXPECT_EQ(drawn.count(80), 1u) << "trailing blanks are dropped";
    std::set<std::string> texts;
    for (const CanvasCall& call : canvas.callsOf(Kind::Text)) {
        texts.insert(call.text);
    }
    EXPECT_EQ(texts.count("  E0081"), 1u) << "leading blanks stay";
}

// --- Bold lines -------------------------------------------------------------------

struct BoldCase {
    const char* name;
    bool columns; // PrintColumns, else PrintListing at size 10
    bool monospace;
    int count;
    std::vector<int> boldLines;
};

void PrintTo(const BoldCase& c, std::ostream* os)
{
    *os << c.name;
}

class PrintBoldPrinting : public ::testing::TestWithParam<BoldCase> {};

TEST_P(PrintBoldPrinting, MarksExactlyTheListedLinesWhereverTheyFall)
{
    const auto& c = GetParam();
    auto lines = FullBuffer();
    ReportContext context = Context();
    for (const int line : c.boldLines) {
        ASSERT_TRUE(context.Bold.Add(line));
    }
    RecordingCanvas canvas;
    const PrintStatus status = c.columns ? PrintColumns(canvas, context, *lines, c.count, c.monospace)
                                         : PrintListing(canvas, context, *lines, c.count, c.monospace, 10);
    ASSERT_TRUE(status.ok());
    const std::set<int> bold(c.boldLines.begin(), c.boldLines.end());
    const auto drawn = DrawnEntries(canvas);
    ASSERT_EQ(static_cast<int>(drawn.size()), c.count);
    for (const auto& [j, call] : drawn) {
        EXPECT_EQ(call.bold, bold.count(j) == 1) << "entry " << j;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, PrintBoldPrinting,
    ::testing::Values(BoldCase{"ListingBothPages", false, true, 120, {1, 71, 72, 120}},
                      BoldCase{"ColumnsEveryColumn", true, true, 151, {1, 50, 51, 100, 101, 150, 151}},
                      BoldCase{"ProportionalColumns", true, false, 151, {38, 39, 76, 77, 114, 115, 151}},
                      BoldCase{"SinglePageColumns", true, false, 75, {25, 26, 50, 51, 75}},
                      BoldCase{"NumbersPastTheCount", true, true, 80, {80, 81, 200}},
                      BoldCase{"NoBoldLines", true, true, 160, {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct BoldListCase {
    const char* name;
    std::vector<std::pair<int, int>> entries; // index, line
    int count;
    std::vector<int> bold;
    std::vector<int> normal;
};

void PrintTo(const BoldListCase& c, std::ostream* os)
{
    *os << c.name;
}

class PrintBoldLineListing : public ::testing::TestWithParam<BoldListCase> {};

TEST_P(PrintBoldLineListing, ReadsEntriesZeroToTheCount)
{
    const auto& c = GetParam();
    BoldLineList list;
    for (const auto& [index, line] : c.entries) {
        list.BoldLines[static_cast<std::size_t>(index)] = line;
    }
    list.BoldLineCount = c.count;
    for (const int line : c.bold) {
        EXPECT_TRUE(list.Contains(line)) << line;
    }
    for (const int line : c.normal) {
        EXPECT_FALSE(list.Contains(line)) << line;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lists, PrintBoldLineListing,
    ::testing::Values(BoldListCase{"FilledFromZero", {{0, 5}, {1, 9}, {2, 14}}, 3, {5, 9, 14}, {6, 13}},
                      BoldListCase{"FilledFromOne", {{1, 3}, {2, 19}, {3, 35}}, 3, {3, 19, 35}, {4}},
                      BoldListCase{"CountZeroMeansNone", {{0, 5}, {1, 9}}, 0, {}, {5, 9}},
                      BoldListCase{"EntriesPastTheCountAreIgnored", {{1, 5}, {3, 9}}, 1, {5}, {9}},
                      BoldListCase{"FullList", {{90, 1500}, {0, 1}}, 90, {1500, 1}, {2}},
                      BoldListCase{"CountBeyondTheLimit", {{1, 5}}, 91, {}, {5}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PrintBoldLineList, AddStopsAtNinety)
{
    BoldLineList list;
    for (int line = 1; line <= 90; ++line) {
        ASSERT_TRUE(list.Add(line * 2));
    }
    EXPECT_FALSE(list.Add(999));
    EXPECT_EQ(list.BoldLineCount, 90);
    EXPECT_TRUE(list.Contains(180));
    EXPECT_FALSE(list.Contains(999));
    list.Clear();
    EXPECT_FALSE(list.Contains(2));
    EXPECT_EQ(list.BoldLines[1], 0);
}

// --- Clearing and range errors -----------------------------------------------------

struct ClearCase {
    const char* name;
    bool columns;
    int count;
};

void PrintTo(const ClearCase& c, std::ostream* os)
{
    *os << c.name;
}

class PrintTailClearing : public ::testing::TestWithParam<ClearCase> {};

TEST_P(PrintTailClearing, EmptiesEntriesPastTheCountAndKeepsTheRest)
{
    const auto& c = GetParam();
    auto lines = FullBuffer();
    RecordingCanvas canvas;
    const PrintStatus status = c.columns ? PrintColumns(canvas, Context(), *lines, c.count, true)
                                         : PrintListing(canvas, Context(), *lines, c.count, true, 12);
    ASSERT_TRUE(status.ok());
    EXPECT_EQ((*lines)[0].view(), "  Centros de Arag\xF3n  ");
    for (int j = 1; j <= 1500; ++j) {
        const auto& entry = (*lines)[static_cast<std::size_t>(j)];
        if (j <= c.count) {
            ASSERT_EQ(entry.view(), EntryText(j)) << "entry " << j;
        } else {
            ASSERT_TRUE(entry.empty()) << "entry " << j;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Buffers, PrintTailClearing,
                         ::testing::Values(ClearCase{"ListingEmpty", false, 0}, ClearCase{"Listing", false, 10},
                                           ClearCase{"ListingFull", false, 1500}, ClearCase{"ColumnsShort", true, 74},
                                           ClearCase{"Columns", true, 151}, ClearCase{"ColumnsFull", true, 1500}),
                         [](const auto& info) { return std::string(info.param.name); });

struct RangeCase {
    const char* name;
    bool columns;
    int count;
    int boldCount;
};

void PrintTo(const RangeCase& c, std::ostream* os)
{
    *os << c.name;
}

class PrintReportRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(PrintReportRange, RefusesBeforePrintingAnything)
{
    const auto& c = GetParam();
    auto lines = FullBuffer();
    ReportContext context = Context();
    context.Bold.BoldLineCount = c.boldCount;
    RecordingCanvas canvas;
    const PrintStatus status = c.columns ? PrintColumns(canvas, context, *lines, c.count, false)
                                         : PrintListing(canvas, context, *lines, c.count, false, 12);
    EXPECT_FALSE(status.ok());
    EXPECT_NE(status.message().find("rango"), std::string::npos) << status.message();
    EXPECT_TRUE(canvas.calls().empty());
    EXPECT_EQ((*lines)[1500].view(), EntryText(1500)) << "the buffer is untouched";
}

INSTANTIATE_TEST_SUITE_P(
    Limits, PrintReportRange,
    ::testing::Values(RangeCase{"ListingTooLong", false, 1501, 0}, RangeCase{"ListingNegative", false, -1, 0},
                      RangeCase{"ListingTooManyBold", false, 10, 91}, RangeCase{"ListingNegativeBold", false, 10, -1},
                      RangeCase{"ColumnsTooLong", true, 1501, 0}, RangeCase{"ColumnsTooManyBold", true, 200, 91},
                      RangeCase{"ShortColumnsTooManyBold", true, 20, 91}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PrintReportCoordinates, ACoordinateOverflowEndsTheDocumentWithAnError)
{
    RecordingCanvas::Geometry geometry;
    geometry.dotsPerInchX = 1'000'000'000; // 7.3 inches do not fit 32 bits
    auto lines = FullBuffer();
    RecordingCanvas canvas(geometry);
    const PrintStatus status = PrintListing(canvas, Context(), *lines, 5, true, 10);
    EXPECT_FALSE(status.ok());
    EXPECT_FALSE(canvas.documentOpen()) << "the document is still ended";
    EXPECT_TRUE(DrawnEntries(canvas).empty());
}

} // namespace
} // namespace senvara
