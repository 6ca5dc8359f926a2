#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <ostream>

#include "core/print/PrintLayout.h"
#include "core/print/RecordingCanvas.h"

namespace senvara {
namespace {

using Kind = CanvasCall::Kind;

RecordingCanvas::Geometry PageOf(int width, int height, int dpiX, int dpiY)
{
    RecordingCanvas::Geometry geometry;
    geometry.portraitWidth = width;
    geometry.portraitHeight = height;
    geometry.dotsPerInchX = dpiX;
    geometry.dotsPerInchY = dpiY;
    return geometry;
}

// --- Inches to device pixels -------------------------------------------------

struct CoordinateCase {
    double length;
    double scale;
    std::optional<int> expected;
};

void PrintTo(const CoordinateCase& c, std::ostream* os)
{
    *os << c.length << " x " << c.scale;
}

class PrintDeviceCoordinates : public ::testing::TestWithParam<CoordinateCase> {};

TEST_P(PrintDeviceCoordinates, RoundToTheNearestAndFit32Bits)
{
    const auto& c = GetParam();
    EXPECT_EQ(DeviceCoordinate(c.length, c.scale), c.expected) << c.length << " x " << c.scale;
}

constexpr double infinity = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Values, PrintDeviceCoordinates,
    ::testing::Values(CoordinateCase{0.5, 600, 300}, CoordinateCase{7.25, 300, 2175}, CoordinateCase{0.1, 96, 10},
                      CoordinateCase{0.05, 96, 5}, CoordinateCase{0.14, 96, 13}, CoordinateCase{0.125, 100, 13},
                      CoordinateCase{-0.125, 100, -13}, CoordinateCase{11.0 / 3.0, 600, 2200},
                      CoordinateCase{22.0 / 3.0, 300, 2200}, CoordinateCase{2147483647.0, 1.0, 2147483647},
                      CoordinateCase{2147483647.6, 1.0, std::nullopt},
                      CoordinateCase{-2147483648.0, 1.0, -2147483647 - 1},
                      CoordinateCase{-2147483648.6, 1.0, std::nullopt}, CoordinateCase{1e10, 600, std::nullopt},
                      CoordinateCase{1.0, infinity, std::nullopt},
                      CoordinateCase{std::numeric_limits<double>::quiet_NaN(), 1.0, std::nullopt}));

struct InchesCase {
    int dpiX;
    int dpiY;
    double unit;
    double x;
    double y;
    DevicePoint expected;
};

void PrintTo(const InchesCase& c, std::ostream* os)
{
    *os << "(" << c.x << ", " << c.y << ") at " << c.dpiX << "x" << c.dpiY << " unit " << c.unit;
}

class PrintMoveToInches : public ::testing::TestWithParam<InchesCase> {};

TEST_P(PrintMoveToInches, ScalesByDotsPerInchOverTheUnit)
{
    const auto& c = GetParam();
    RecordingCanvas canvas(PageOf(5000, 6000, c.dpiX, c.dpiY));
    canvas.beginDocument();
    PrintLayout layout(canvas);
    layout.PrintSetup(50, 58, c.unit);
    layout.MoveToInches(c.x, c.y);
    EXPECT_EQ(layout.state().position, c.expected);
    const auto moves = canvas.callsOf(Kind::MoveTo);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ((DevicePoint{moves[0].x, moves[0].y}), c.expected) << "the pen goes there too";
    EXPECT_FALSE(layout.failed());
}

INSTANTIATE_TEST_SUITE_P(
    Points, PrintMoveToInches,
    ::testing::Values(InchesCase{600, 600, 1.0, 0.5, 0.1, {300, 60}}, InchesCase{300, 600, 1.0, 0.5, 0.1, {150, 60}},
                      InchesCase{600, 300, 1.0, 7.25, 0.5, {4350, 150}}, InchesCase{96, 96, 1.0, 3.9, 0.2, {374, 19}},
                      InchesCase{600, 600, 2.0, 1.0, 3.0, {300, 900}}, InchesCase{600, 600, 0.5, 0.25, 0.1, {300, 120}},
                      InchesCase{100, 100, 1.0, 0.125, 0.375, {13, 38}}));

// --- Character cells -----------------------------------------------------------

struct CellCase {
    int width;
    int height;
    int columns;
    int rows;
    int column;
    int row;
    DevicePoint expected;
};

void PrintTo(const CellCase& c, std::ostream* os)
{
    *os << "cell (" << c.column << ", " << c.row << ") of " << c.columns << "x" << c.rows;
}

class PrintMoveToCell : public ::testing::TestWithParam<CellCase> {};

TEST_P(PrintMoveToCell, DividesThePageIntoTheGrid)
{
    const auto& c = GetParam();
    RecordingCanvas canvas(PageOf(c.width, c.height, 600, 600));
    canvas.beginDocument();
    PrintLayout layout(canvas);
    layout.PrintSetup(c.columns, c.rows, 1.0);
    layout.MoveToCell(c.column, c.row);
    EXPECT_EQ(layout.state().position, c.expected);
    EXPECT_FALSE(layout.failed());
}

INSTANTIATE_TEST_SUITE_P(Cells, PrintMoveToCell,
                         ::testing::Values(CellCase{4800, 6360, 50, 78, 5, 6, {480, 489}},    // 489.23
                                           CellCase{4800, 6360, 50, 78, 5, 76, {480, 6197}},  // 6196.92
                                           CellCase{4958, 7017, 50, 58, 5, 6, {496, 726}},    // 495.8, 725.9
                                           CellCase{6360, 4800, 130, 46, 44, 6, {2153, 626}}, // 2152.6, 626.09
                                           CellCase{6360, 4800, 150, 58, 100, 55, {4240, 4552}},
                                           CellCase{6365, 4801, 2, 2, 1, 1, {3183, 2401}}, // halves go up
                                           CellCase{4800, 6360, 50, 78, 0, 0, {0, 0}}));

TEST(PrintMoveToCellRange, AnEmptyGridIsARangeError)
{
    RecordingCanvas canvas;
    canvas.beginDocument();
    PrintLayout layout(canvas);
    layout.PrintSetup(0, 58, 1.0);
    layout.MoveToCell(5, 6);
    EXPECT_TRUE(layout.failed());
    EXPECT_TRUE(canvas.callsOf(Kind::MoveTo).empty());
}

// --- Shapes, text and pictures ---------------------------------------------------

TEST(PrintSetup, ReadsThePageAndStartsAtTheOrigin)
{
    RecordingCanvas canvas(PageOf(4800, 6360, 600, 300));
    canvas.setOrientation(PageOrientation::Landscape);
    canvas.beginDocument();
    PrintLayout layout(canvas);
    layout.PrintSetup(10, 10, 1.0);
    layout.MoveToInches(1, 1);
    layout.PrintSetup(150, 58, 2.0);
    const LayoutState& state = layout.state();
    EXPECT_EQ(state.pageWidth, 6360) << "landscape swaps the page";
    EXPECT_EQ(state.pageHeight, 4800);
    EXPECT_EQ(state.dotsPerInchX, 600);
    EXPECT_EQ(state.dotsPerInchY, 300);
    EXPECT_DOUBLE_EQ(state.scaleX, 300.0);
    EXPECT_DOUBLE_EQ(state.scaleY, 150.0);
    EXPECT_EQ(state.columns, 150);
    EXPECT_EQ(state.rows, 58);
    EXPECT_EQ(state.position, (DevicePoint{0, 0}));
}

TEST(PrintLineToInches, DrawsFromTheCurrentPointAndMovesThere)
{
    RecordingCanvas canvas;
    canvas.beginDocument();
    PrintLayout layout(canvas);
    layout.PrintSetup(50, 58, 1.0);
    layout.MoveToInches(11.0 / 3.0, 1.0);
    layout.LineToInches(11.0 / 3.0, 7.5);
    const auto& calls = canvas.calls();
    ASSERT_GE(calls.size(), 2u);
    const CanvasCall& move = calls[calls.size() - 2];
    const CanvasCall& line = calls.back();
    EXPECT_EQ(move.kind, Kind::MoveTo);
    EXPECT_EQ(line.kind, Kind::LineTo);
    EXPECT_EQ((DevicePoint{move.x, move.y}), (DevicePoint{2200, 600}));
    EXPECT_EQ((DevicePoint{line.x, line.y}), (DevicePoint{2200, 4500}));
    EXPECT_EQ(layout.state().position, (DevicePoint{2200, 4500}));
}

struct ShapeCase {
    const char* name;
    Kind kind;
};

void PrintTo(const ShapeCase& c, std::ostream* os)
{
    *os << c.name;
}

class PrintClosedShapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(PrintClosedShapes, DrawTheBoxAndLeaveTheTopLeftCurrent)
{
    RecordingCanvas canvas;
    canvas.beginDocument();
    PrintLayout layout(canvas);
    layout.PrintSetup(50, 58, 1.0);
    layout.MoveToInches(5, 5);
    if (GetParam().kind == Kind::Rectangle) {
        layout.RectangleInches(0.5, 0.1, 7.3, 0.8);
    } else {
        layout.EllipseInches(0.5, 0.1, 7.3, 0.8);
    }
    const auto shapes = canvas.callsOf(GetParam().kind);
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_EQ((DeviceRect{shapes[0].x, shapes[0].y, shapes[0].right, shapes[0].bottom}),
              (DeviceRect{300, 60, 4380, 480}));
    EXPECT_EQ(layout.state().position, (DevicePoint{300, 60}));
    layout.TextLeft("x");
    EXPECT_EQ(canvas.callsOf(Kind::Text).at(0).x, 300) << "text goes to the corner";
}

INSTANTIATE_TEST_SUITE_P(Shapes, PrintClosedShapes,
                         ::testing::Values(ShapeCase{"rectangle", Kind::Rectangle},
                                           ShapeCase{"ellipse", Kind::Ellipse}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PrintRectInches, ConvertsWithoutDrawing)
{
    RecordingCanvas canvas;
    canvas.beginDocument();
    PrintLayout layout(canvas);
    layout.PrintSetup(50, 58, 1.0);
    const std::size_t before = canvas.calls().size();
    EXPECT_EQ(layout.RectInches(0.6, 0.13, 0.95, 0.68), (DeviceRect{360, 78, 570, 408}));
    EXPECT_EQ(canvas.calls().size(), before);
    EXPECT_EQ(layout.state().position, (DevicePoint{0, 0})) << "the position stays";
}

TEST(PrintStretchPicture, HandsTheBoxAndThePictureToTheCanvas)
{
    RecordingCanvas canvas;
    canvas.beginDocument();
    StretchPicture(canvas, DeviceRect{360, 78, 570, 408}, "chica.bmp");
    const auto pictures = canvas.callsOf(Kind::Picture);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].text, "chica.bmp");
    EXPECT_EQ((DeviceRect{pictures[0].x, pictures[0].y, pictures[0].right, pictures[0].bottom}),
              (DeviceRect{360, 78, 570, 408}));
}

enum class Align { Left, Centred, Right };

struct TextCase {
    Align align;
    std::string text;
    int pointSize;
    int expectedX; // the position is (2340, 120); a character is 5 px per point wide
};

void PrintTo(const TextCase& c, std::ostream* os)
{
    *os << "'" << c.text << "' at size " << c.pointSize;
}

class PrintTextPlacement : public ::testing::TestWithParam<TextCase> {};

TEST_P(PrintTextPlacement, AlignsOnTheCurrentX)
{
    const auto& c = GetParam();
    RecordingCanvas canvas;
    canvas.beginDocument();
    PrintLayout layout(canvas);
    layout.PrintSetup(50, 58, 1.0);
    layout.setFontSize(c.pointSize);
    layout.MoveToInches(3.9, 0.2);
    switch (c.align) {
    case Align::Left:
        layout.TextLeft(c.text);
        break;
    case Align::Centred:
        layout.TextCentred(c.text);
        break;
    case Align::Right:
        layout.TextRight(c.text);
        break;
    }
    const auto texts = canvas.callsOf(Kind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].x, c.expectedX);
    EXPECT_EQ(texts[0].y, 120) << "the top of the text is at the position";
    EXPECT_EQ(texts[0].text, c.text);
    EXPECT_EQ(layout.state().position, (DevicePoint{2340, 120})) << "drawing text does not move the position";
}

INSTANTIATE_TEST_SUITE_P(Alignments, PrintTextPlacement,
                         ::testing::Values(TextCase{Align::Left, "IES Mediterr\xE1neo", 12, 2340},
                                           TextCase{Align::Centred, "abcd", 10, 2340 - 100},
                                           TextCase{Align::Centred, "a", 9, 2340 - 22},   // 45 / 2 rounds down
                                           TextCase{Align::Centred, "abc", 9, 2340 - 67}, // 135 / 2
                                           TextCase{Align::Centred, "", 12, 2340},
                                           TextCase{Align::Right, "2011-2012", 10, 2340 - 450},
                                           TextCase{Align::Right, "a", 9, 2340 - 45}));

TEST(PrintLayoutFont, EachChangeKeepsTheOtherTwo)
{
    RecordingCanvas canvas;
    canvas.beginDocument();
    PrintLayout layout(canvas);
    layout.setFontFamily("Arial");
    layout.setBold(true);
    layout.setFontSize(16);
    const auto fonts = canvas.callsOf(Kind::Font);
    ASSERT_EQ(fonts.size(), 3u);
    EXPECT_EQ(fonts.back().fontFamily, "Arial");
    EXPECT_EQ(fonts.back().fontSize, 16);
    EXPECT_TRUE(fonts.back().bold);
    layout.setFontFamily("Courier New");
    EXPECT_EQ(layout.font(), (LayoutFont{"Courier New", 16, true}));
}

// --- Range errors --------------------------------------------------------------

TEST(PrintLayoutRange, ACoordinateBeyond32BitsStopsAllLaterDrawing)
{
    RecordingCanvas canvas(PageOf(4800, 6360, 600, 600));
    canvas.beginDocument();
    PrintLayout layout(canvas);
    layout.PrintSetup(50, 58, 1.0);
    layout.MoveToInches(1, 1);
    layout.MoveToInches(1e7, 1);
    EXPECT_TRUE(layout.failed());
    EXPECT_EQ(layout.state().position, (DevicePoint{600, 600})) << "the failed move changes nothing";
    layout.MoveToInches(2, 2);
    layout.TextLeft("x");
    layout.LineToInches(3, 3);
    layout.RectangleInches(0, 0, 1, 1);
    layout.MoveToCell(1, 1);
    EXPECT_EQ(canvas.callsOf(Kind::MoveTo).size(), 1u);
    EXPECT_TRUE(canvas.callsOf(Kind::Text).empty());
    EXPECT_TRUE(canvas.callsOf(Kind::LineTo).empty());
    EXPECT_TRUE(canvas.callsOf(Kind::Rectangle).empty());
    EXPECT_EQ(layout.RectInches(0, 0, 1, 1), DeviceRect{});
}

TEST(PrintLayoutRange, AZeroUnitIsARangeError)
{
    RecordingCanvas canvas;
    canvas.beginDocument();
    PrintLayout layout(canvas);
    layout.PrintSetup(50, 58, 0.0);
    layout.MoveToInches(1, 1);
    EXPECT_TRUE(layout.failed());
}

} // namespace
} // namespace senvara
