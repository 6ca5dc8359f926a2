#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/data/Tables.h"
#include "core/print/PlainText.h"
#include "core/print/RecordingCanvas.h"

namespace senvara {
namespace {

using Kind = CanvasCall::Kind;

// Courier New 11 is 110 px high on the recording canvas: 60 lines a page.
constexpr int lineHeight = 110;
constexpr int rowsPerPage = 60;

RecordingCanvas::Geometry SixtyLinePage()
{
    RecordingCanvas::Geometry geometry;
    geometry.portraitHeight = rowsPerPage * lineHeight;
    geometry.lineHeightPerPoint = 10;
    return geometry;
}

std::vector<std::string> Lines(int n)
{
    std::vector<std::string> lines;
    for (int i = 1; i <= n; ++i) {
        lines.push_back("linea " + std::to_string(i));
    }
    return lines;
}

const std::string eightBlanks(8, ' ');

// The text calls of the document by page and row (both from 1).
struct Written {
    int page;
    int row;
    CanvasCall call;
};

std::vector<Written> WrittenLines(const RecordingCanvas& canvas)
{
    std::vector<Written> written;
    for (const CanvasCall& call : canvas.callsOf(Kind::Text)) {
        EXPECT_EQ(call.x, 0);
        EXPECT_EQ(call.y % lineHeight, 0) << "lines are one text height apart";
        written.push_back({call.page, call.y / lineHeight + 1, call});
    }
    return written;
}

struct PlainCase {
    const char* name;
    bool textLines; // PrintTextLines, else PrintPlainLines
    int count;
    int pages;
};

void PrintTo(const PlainCase& c, std::ostream* os)
{
    *os << c.name;
}

class PrintPlainPages : public ::testing::TestWithParam<PlainCase> {};

TEST_P(PrintPlainPages, BreakPagesAndMarkEachNewPage)
{
    const auto& c = GetParam();
    RecordingCanvas canvas(SixtyLinePage());
    const auto lines = Lines(c.count);
    if (c.textLines) {
        PrintTextLines(canvas, lines);
    } else {
        PrintPlainLines(canvas, lines, 0);
    }
    EXPECT_EQ(canvas.pageCount(), c.pages);
    EXPECT_FALSE(canvas.documentOpen());
    EXPECT_TRUE(canvas.callsOf(Kind::Orientation).empty()) << "the print dialog's direction stays";

    const int head = c.textLines ? 4 : 3;
    const auto written = WrittenLines(canvas);
    ASSERT_EQ(static_cast<int>(written.size()), head + c.count + 3 * (c.pages - 1));

    // The head of page 1: empty lines, and the marker only for 55 lines or more.
    std::vector<std::string> expectedHead(static_cast<std::size_t>(head), "");
    if (c.count >= 55) {
        expectedHead[static_cast<std::size_t>(head - 2)] = PageMarker(1);
    }
    for (int k = 0; k < head; ++k) {
        EXPECT_EQ(written[static_cast<std::size_t>(k)].page, 1);
        EXPECT_EQ(written[static_cast<std::size_t>(k)].row, k + 1);
        EXPECT_EQ(written[static_cast<std::size_t>(k)].call.text, expectedHead[static_cast<std::size_t>(k)]);
    }

    // Every later page opens with an empty line, its marker and an empty line.
    for (int page = 2; page <= c.pages; ++page) {
        std::vector<std::string> top;
        for (const Written& w : written) {
            if (w.page == page && w.row <= 3) {
                top.push_back(w.call.text);
            }
        }
        EXPECT_EQ(top, (std::vector<std::string>{"", PageMarker(page), ""})) << "page " << page;
    }

    // Numbered lines fill page 1 after the head and later pages after the marker.
    const int firstPage = rowsPerPage - head;
    const int laterPages = rowsPerPage - 3;
    for (const Written& w : written) {
        if (w.call.text.rfind(eightBlanks + "linea ", 0) != 0) {
            continue;
        }
        const int i = std::stoi(w.call.text.substr(14));
        const int k = i - firstPage - 1;
        const int page = i <= firstPage ? 1 : 2 + k / laterPages;
        const int row = i <= firstPage ? head + i : 4 + k % laterPages;
        EXPECT_EQ(w.page, page) << "line " << i;
        EXPECT_EQ(w.row, row) << "line " << i;
        EXPECT_EQ(w.call.fontFamily, "Courier New");
        EXPECT_EQ(w.call.fontSize, 11);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pages, PrintPlainPages,
    ::testing::Values(PlainCase{"Plain54", false, 54, 1}, PlainCase{"Plain55", false, 55, 1},
                      PlainCase{"Plain56", false, 56, 1}, PlainCase{"Plain57FillsThePage", false, 57, 2},
                      PlainCase{"Plain58", false, 58, 2}, PlainCase{"Plain114FillsTwoPages", false, 114, 3},
                      PlainCase{"Plain120", false, 120, 3}, PlainCase{"PlainNone", false, 0, 1},
                      PlainCase{"Text54", true, 54, 1}, PlainCase{"Text55", true, 55, 1},
                      PlainCase{"Text56FillsThePage", true, 56, 2}, PlainCase{"Text112", true, 112, 2},
                      PlainCase{"Text113FillsTwoPages", true, 113, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PrintPageMarker, HasTwentyNineBlanksAndThePageNumberBetweenDashes)
{
    EXPECT_EQ(PageMarker(1), std::string(29, ' ') + "-1-");
    EXPECT_EQ(PageMarker(12), std::string(29, ' ') + "-12-");
}

struct BoldRuleCase {
    int lineNumber;
    std::string line;
    int headingLines;
    bool bold;
};

void PrintTo(const BoldRuleCase& c, std::ostream* os)
{
    *os << "line " << c.lineNumber << " '" << c.line << "'";
}

class PrintPlainBoldRule : public ::testing::TestWithParam<BoldRuleCase> {};

TEST_P(PrintPlainBoldRule, HeadingsAndADashInTheFirstTenCharacters)
{
    const auto& c = GetParam();
    EXPECT_EQ(PlainLineIsBold(c.lineNumber, c.line, c.headingLines), c.bold)
        << "line " << c.lineNumber << " '" << c.line << "'";
}

INSTANTIATE_TEST_SUITE_P(Rules, PrintPlainBoldRule,
                         ::testing::Values(BoldRuleCase{1, "    IES Goya", 6, true}, BoldRuleCase{6, "", 6, true},
                                           BoldRuleCase{7, "    Zaragoza", 6, false},
                                           BoldRuleCase{7, "- Huesca", 6, true}, BoldRuleCase{7, "123456789-", 6, true},
                                           BoldRuleCase{7, "1234567890-", 6, false}, BoldRuleCase{7, "", 6, false},
                                           BoldRuleCase{1, "sin guion", 0, false}, BoldRuleCase{1, "    ---", 0, true},
                                           BoldRuleCase{3, "Teruel \x96 Alca\xF1iz", 2, false}));

TEST(PrintPlainLines, PrintsEachLineInItsStyleAfterEightBlanks)
{
    RecordingCanvas canvas(SixtyLinePage());
    const std::vector<std::string> lines = {"    IES Goya", "",           "    Universidad: Zaragoza",
                                            "    ____",     "",           "    Grado en Medicina",
                                            "    - Huesca", "123456789-", "1234567890-",
                                            "Teruel"};
    PrintPlainLines(canvas, lines, 5);
    const std::vector<bool> bold = {true, true, true, true, true, false, true, true, false, false};
    const auto written = WrittenLines(canvas);
    ASSERT_EQ(written.size(), 3 + lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const CanvasCall& call = written[3 + i].call;
        EXPECT_EQ(call.text, eightBlanks + lines[i]);
        EXPECT_EQ(call.bold, bold[i]) << "line " << i + 1;
    }
}

TEST(PrintTextLines, CutsEachPrintedLineTo68CharactersAndNeverBolds)
{
    RecordingCanvas canvas(SixtyLinePage());
    const std::string sixtyFive = std::string(60, 'a') + "bcdef";
    const std::vector<std::string> lines = {"          IES Goya", "", std::string(60, '-'), "", sixtyFive, "- FP"};
    PrintTextLines(canvas, lines);
    const auto written = WrittenLines(canvas);
    ASSERT_EQ(written.size(), 4 + lines.size());
    const std::vector<std::string> expected = {eightBlanks + "          IES Goya", eightBlanks,
                                               eightBlanks + std::string(60, '-'), eightBlanks,
                                               eightBlanks + std::string(60, 'a'), eightBlanks + "- FP"};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(written[4 + i].call.text, expected[i]);
        EXPECT_FALSE(written[4 + i].call.bold) << "line " << i + 1;
    }
}

TEST(PrintNumberedLines, TakesEntriesOneToTheCount)
{
    ListLineBuffer buffer;
    buffer[0] = "titulo";
    buffer[1] = "uno";
    buffer[2] = "dos";
    buffer[3] = "tres";
    EXPECT_EQ(NumberedLines(buffer, 2), (std::vector<std::string>{"uno", "dos"}));
    EXPECT_EQ(NumberedLines(buffer, 0).size(), 0u);
    EXPECT_EQ(NumberedLines(buffer, 5000).size(), 1500u);
}

} // namespace
} // namespace senvara
