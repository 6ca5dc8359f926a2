#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "TestFiles.h"
#include "core/print/Listing.h"
#include "core/print/RecordingCanvas.h"
#include "core/text/Text.h"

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
        // The rules stand at 11/3 and 22/3 inches, but this page (10.6 inches
        // wide) starts the next column before that: each rule then stands
        // 0.05 inches left of it.
        for (std::size_t k = 0; k < 2; ++k) {
            const int planned = k == 0 ? 2200 : 4400;
            const int rule = std::min(planned, Cell(cells[k + 1], width, gridColumns) - 30);
            EXPECT_EQ((DevicePoint{lines[k].x, lines[k].y}), (DevicePoint{rule, 4500})) << "rule " << k + 1;
        }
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

// --- Nothing printed over anything else -------------------------------------------

// The printable area of A4 with margins of 6 mm, as the PDF pages have it.
RecordingCanvas::Geometry A4Page()
{
    RecordingCanvas::Geometry geometry;
    geometry.portraitWidth = 4677;
    geometry.portraitHeight = 6732;
    return geometry;
}

// A centre line of the by-place lists at its longest: 65 characters ending
// with the centre's telephone.
std::string CentreLineWithTelephone(int j)
{
    return "  " + testing::Padded("IES Nuestra Se\xF1ora de la Almudena", 33) +
           testing::Padded("Alcal\xE1 de Henares", 21) + std::to_string(918000000 + j);
}

// The longest title sheet title of the edition (84 characters).
const std::string longestTitle = "Fabricaci\xF3n a Medida e Instalaci\xF3n de Carpinter\xED"
                                 "a y Mueble (T\xEDtulos Grado Medio)";

struct Segment {
    int x = 0; // a vertical rule
    int top = 0;
    int bottom = 0;
};

bool Overlap(const DeviceRect& a, const DeviceRect& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool Inside(const DeviceRect& inner, const DeviceRect& outer)
{
    return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
           inner.bottom <= outer.bottom;
}

std::string Describe(const CanvasCall& call, const DeviceRect& box)
{
    return "\"" + call.text + "\" (" + std::to_string(call.fontSize) + " pt) at " + std::to_string(box.left) + "," +
           std::to_string(box.top) + "-" + std::to_string(box.right) + "," + std::to_string(box.bottom) + " on page " +
           std::to_string(call.page);
}

// Checks every page of what the canvas recorded: no two texts share a pixel,
// no text crosses a rule, the help character, the page circle or the edge of
// the header box, and every text lies on the page. A text's box is its
// advance by one em of its size: the letters' room (lines may share their
// leading, as lines of type do).
void ExpectNothingOverprinted(const RecordingCanvas& canvas, const std::string& label)
{
    const RecordingCanvas::Geometry& g = canvas.geometry();
    const bool landscape = canvas.callsOf(Kind::Orientation).back().orientation == PageOrientation::Landscape;
    const DeviceRect page{0, 0, landscape ? g.portraitHeight : g.portraitWidth,
                          landscape ? g.portraitWidth : g.portraitHeight};
    int failures = 0;
    auto fail = [&](const std::string& what) {
        if (++failures <= 10) {
            ADD_FAILURE() << label << ": " << what;
        }
    };
    for (int p = 1; p <= canvas.pageCount(); ++p) {
        std::vector<std::pair<CanvasCall, DeviceRect>> texts;
        for (const CanvasCall& call : canvas.callsOf(Kind::Text, p)) {
            if (!call.text.empty()) {
                const int width = static_cast<int>(call.text.size()) * call.fontSize * g.charWidthPerPoint;
                const int em = call.fontSize * g.dotsPerInchY / 72;
                texts.push_back({call, DeviceRect{call.x, call.y, call.x + width, call.y + em}});
            }
        }
        std::vector<Segment> rules;
        DevicePoint pen;
        for (const CanvasCall& call : canvas.calls()) {
            if (call.page == p && call.kind == Kind::MoveTo) {
                pen = {call.x, call.y};
            } else if (call.page == p && call.kind == Kind::LineTo) {
                rules.push_back({call.x, std::min(pen.y, call.y), std::max(pen.y, call.y)});
            }
        }
        std::vector<DeviceRect> pictures;
        for (const CanvasCall& call : canvas.callsOf(Kind::Picture, p)) {
            pictures.push_back({call.x, call.y, call.right, call.bottom});
        }
        for (const CanvasCall& call : canvas.callsOf(Kind::Ellipse, p)) {
            pictures.push_back({call.x, call.y, call.right, call.bottom}); // only its number goes in
        }
        const auto boxes = canvas.callsOf(Kind::Rectangle, p);
        for (std::size_t a = 0; a < texts.size(); ++a) {
            const auto& [call, box] = texts[a];
            if (!Inside(box, page)) {
                fail(Describe(call, box) + " runs off the page");
            }
            for (std::size_t b = a + 1; b < texts.size(); ++b) {
                if (Overlap(box, texts[b].second)) {
                    fail(Describe(call, box) + " overprints " + Describe(texts[b].first, texts[b].second));
                }
            }
            for (const Segment& rule : rules) {
                if (box.left < rule.x && rule.x < box.right && box.top < rule.bottom && rule.top < box.bottom) {
                    fail(Describe(call, box) + " crosses the rule at x = " + std::to_string(rule.x));
                }
            }
            for (const DeviceRect& picture : pictures) {
                const bool pageNumber = call.fontSize == 16 && Inside(box, picture);
                if (Overlap(box, picture) && !pageNumber) {
                    fail(Describe(call, box) + " runs into the help character or the page circle");
                }
            }
            for (const CanvasCall& rectangle : boxes) {
                const DeviceRect header{rectangle.x, rectangle.y, rectangle.right, rectangle.bottom};
                if (Overlap(box, header) && !Inside(box, header)) {
                    fail(Describe(call, box) + " crosses the edge of the header box");
                }
            }
        }
    }
}

// The title as the header prints it: its lines at the title's place (the box
// left + 0.5 inches), joined by a blank.
std::string PrintedTitle(const RecordingCanvas& canvas, int page)
{
    std::string title;
    for (const CanvasCall& call : canvas.callsOf(Kind::Text, page)) {
        if (call.x == 600 && call.y < 480) {
            title += (title.empty() ? "" : " ") + call.text;
        }
    }
    return title;
}

enum class Report { ListingAtTen, ListingAtTwelve, ColumnsFixedPitch, ColumnsProportional };

struct ReadableCase {
    const char* name;
    Report report;
    bool a4; // A4's printable area, else the recording canvas's 10.6-inch page
    int count;
    std::string title; // the whole title (ReportContext::ListTitle); entry 0 keeps its first 65 characters
    std::string centre;
    bool titleWhole; // the title is printed whole, else cut with "..."
};

void PrintTo(const ReadableCase& c, std::ostream* os)
{
    *os << c.name;
}

class PrintReadable : public ::testing::TestWithParam<ReadableCase> {};

// A page footnote as long as the program prints.
const std::string footnote = "Centros y tel\xE9"
                             "fonos de ejemplo: consulta la oferta oficial de tu comunidad.";

TEST_P(PrintReadable, NothingIsPrintedOverAnythingElse)
{
    const ReadableCase& c = GetParam();
    auto lines = std::make_unique<ListLineBuffer>();
    (*lines)[0] = c.title;
    for (int j = 1; j <= c.count; ++j) {
        (*lines)[static_cast<std::size_t>(j)] = CentreLineWithTelephone(j);
        ASSERT_EQ((*lines)[static_cast<std::size_t>(j)].view().size(), 65u);
    }
    ReportContext context = Context();
    context.CentreName = c.centre;
    context.ListTitle = c.title;
    context.Footnote = footnote;
    // Headings in bold, in every column.
    for (int j = 1; j <= c.count; j += 17) {
        context.Bold.Add(j);
    }
    RecordingCanvas canvas(c.a4 ? A4Page() : RecordingCanvas::Geometry{});
    PrintStatus status;
    switch (c.report) {
    case Report::ListingAtTen:
        status = PrintListing(canvas, context, *lines, c.count, true, 10);
        break;
    case Report::ListingAtTwelve:
        status = PrintListing(canvas, context, *lines, c.count, false, 12);
        break;
    case Report::ColumnsFixedPitch:
        status = PrintColumns(canvas, context, *lines, c.count, true);
        break;
    case Report::ColumnsProportional:
        status = PrintColumns(canvas, context, *lines, c.count, false);
        break;
    }
    ASSERT_TRUE(status.ok()) << status.message();
    ExpectNothingOverprinted(canvas, c.name);
    // The footnote stands whole, once at the foot of every page, below
    // everything else on it.
    for (int page = 1; page <= canvas.pageCount(); ++page) {
        int lowestOther = 0;
        std::vector<CanvasCall> notes;
        for (const CanvasCall& call : canvas.callsOf(Kind::Text, page)) {
            if (call.text == footnote) {
                notes.push_back(call);
            } else {
                lowestOther = std::max(lowestOther, call.y);
            }
        }
        ASSERT_EQ(notes.size(), 1u) << "page " << page;
        EXPECT_GT(notes[0].y, lowestOther) << "page " << page;
        EXPECT_EQ(notes[0].fontSize, FootnoteSize) << "page " << page;
    }

    // Every line is there whole, smaller where its column is too narrow for
    // it at the printout's size, but never below 6 points.
    std::set<std::string> printed;
    for (const CanvasCall& call : canvas.callsOf(Kind::Text)) {
        if (call.y >= 480) {
            printed.insert(call.text);
            EXPECT_GE(call.fontSize, 6) << call.text;
        }
    }
    for (int j = 1; j <= c.count; ++j) {
        EXPECT_EQ(printed.count(CentreLineWithTelephone(j)), 1u) << "line " << j;
    }
    for (int page = 1;
         page <=
         (c.report == Report::ColumnsFixedPitch || c.report == Report::ColumnsProportional ? canvas.pageCount() : 1);
         ++page) {
        const std::string title = PrintedTitle(canvas, page);
        if (c.titleWhole) {
            // A title without blanks is split inside its one word.
            std::string joined = title;
            if (c.title.find(' ') == std::string::npos) {
                std::erase(joined, ' ');
            }
            EXPECT_EQ(joined, c.title) << "page " << page;
        } else {
            EXPECT_EQ(title.substr(title.size() - 3), "...") << title;
            EXPECT_EQ(title.substr(0, 60), c.title.substr(0, 60)) << title;
        }
    }
}

const std::string wideTitle(65, 'W');
const std::string endlessTitle = [] {
    std::string title;
    while (title.size() < 300) {
        title += "Operaciones de Fabricaci\xF3n de Productos Farmac\xE9uticos ";
    }
    return std::string(TrimRight(title));
}();
const std::string school = "IES Miguel Servet";
const std::string longSchool = "Instituto de Educaci\xF3n Secundaria Nuestra Se\xF1ora de la Almudena y San Isidro";

INSTANTIATE_TEST_SUITE_P(
    Pages, PrintReadable,
    ::testing::Values(
        // The title sheet of the longest title in its two forms: up to 74
        // lines in one portrait column, beyond in three landscape columns.
        ReadableCase{"PortraitLongestTitle", Report::ListingAtTen, true, 74, longestTitle, school, true},
        ReadableCase{"ColumnsLongestTitleTwoPages", Report::ColumnsFixedPitch, true, 151, longestTitle, school, true},
        ReadableCase{"ColumnsProportional", Report::ColumnsProportional, true, 150, wideTitle, school, true},
        ReadableCase{"PortraitAtTwelveWideTitle", Report::ListingAtTwelve, true, 60, wideTitle, longSchool, true},
        ReadableCase{"ColumnsLongSchool", Report::ColumnsFixedPitch, true, 450, longestTitle, longSchool, true},
        // A narrower page (10.6 by 8 inches): the rules move left of the next
        // column and the lines are measured against them.
        ReadableCase{"ColumnsNarrowPage", Report::ColumnsFixedPitch, false, 150, longestTitle, school, true},
        ReadableCase{"PortraitNarrowPage", Report::ListingAtTwelve, false, 20, longestTitle, longSchool, true},
        // Far beyond any list of the program: the second line is cut.
        ReadableCase{"PortraitEndlessTitle", Report::ListingAtTen, true, 10, endlessTitle, school, false},
        ReadableCase{"ColumnsEndlessTitle", Report::ColumnsFixedPitch, true, 75, endlessTitle, school, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PrintReadable, ATitleThatFitsStaysOnItsLine)
{
    auto lines = FullBuffer("Ciclos de Grado Medio");
    RecordingCanvas canvas(A4Page());
    ASSERT_TRUE(PrintListing(canvas, Context(), *lines, 3, true, 10).ok());
    std::vector<CanvasCall> title;
    for (const CanvasCall& call : canvas.callsOf(Kind::Text)) {
        if (call.x == 600 && call.y < 480) {
            title.push_back(call);
        }
    }
    ASSERT_EQ(title.size(), 1u);
    EXPECT_EQ(title[0].text, "Ciclos de Grado Medio");
    EXPECT_EQ(title[0].y, 300);
    EXPECT_EQ(title[0].fontSize, 12);
}

TEST(PrintReadable, TheWholeTitleReplacesEntryZero)
{
    auto lines = FullBuffer(longestTitle);
    ASSERT_EQ((*lines)[0].view().size(), 65u) << "entry 0 keeps 65 characters";
    ReportContext context = Context();
    context.ListTitle = longestTitle;
    RecordingCanvas canvas(A4Page());
    ASSERT_TRUE(PrintColumns(canvas, context, *lines, 100, true).ok());
    EXPECT_EQ(PrintedTitle(canvas, 1), longestTitle);
}

} // namespace
} // namespace senvara
