#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/scene/Furniture.h"

namespace senvara {
namespace {

// ---- Gradient ------------------------------------------------------------

constexpr Rgb White{255, 255, 255};
constexpr Rgb Black{0, 0, 0};
constexpr Rgb Green{0, 128, 0};

struct GradientCase {
    const char* label;
    Rgb top;
    Rgb bottom;
    int height;
    int row;
    Rgb expected;
};

class GradientRow : public ::testing::TestWithParam<GradientCase> {};

TEST_P(GradientRow, RoundsEachChannelTowardsPlusInfinity)
{
    const GradientCase& c = GetParam();
    const std::vector<Rgb> rows = GradientRows(c.top, c.bottom, c.height);
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(c.height)) << c.label;
    const Rgb got = rows[static_cast<std::size_t>(c.row)];
    EXPECT_EQ(got, c.expected) << c.label << ": got " << int(got.r) << "," << int(got.g) << "," << int(got.b);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, GradientRow,
    ::testing::Values(GradientCase{"screen background, first row", White, Green, 768, 0, White},
                      GradientCase{"screen background, last row one step short", White, Green, 768, 767, {1, 129, 1}},
                      GradientCase{"screen background, middle row", White, Green, 768, 384, {128, 192, 128}},
                      GradientCase{"rising channel rounds up", Black, White, 2, 1, {128, 128, 128}},
                      GradientCase{"rising channel, one third", Black, {3, 6, 9}, 9, 1, {1, 1, 1}},
                      GradientCase{"falling channel rounds towards the top colour", {9, 9, 9}, Black, 4, 1, {7, 7, 7}},
                      GradientCase{"single row is the top colour", {10, 20, 30}, {200, 100, 0}, 1, 0, {10, 20, 30}},
                      GradientCase{"equal colours stay flat", Green, Green, 50, 49, Green}));

TEST(GradientRows, NothingForAnEmptyOrInvertedRectangle)
{
    for (const int height : {0, -1, -768}) {
        EXPECT_TRUE(GradientRows(White, Green, height).empty()) << height;
    }
}

TEST(GradientRows, ScreenBackgroundNeverLeavesItsTwoColours)
{
    // Every channel of the white-to-green background only falls from row to row.
    const std::vector<Rgb> rows = GradientRows(White, Green, 768);
    for (std::size_t i = 1; i < rows.size(); ++i) {
        EXPECT_LE(rows[i].r, rows[i - 1].r) << i;
        EXPECT_LE(rows[i].g, rows[i - 1].g) << i;
        EXPECT_GE(rows[i].g, 128) << i;
        EXPECT_EQ(rows[i].r, rows[i].b) << i;
    }
}

// ---- Tiles ---------------------------------------------------------------

struct TileCase {
    const char* label;
    int areaWidth;
    int areaHeight;
    int tileWidth;
    int tileHeight;
    std::size_t count;
    TilePosition last;
};

class Tiling : public ::testing::TestWithParam<TileCase> {};

TEST_P(Tiling, CoversTheAreaRowByRow)
{
    const TileCase& c = GetParam();
    const std::vector<TilePosition> tiles = TilePositions(c.areaWidth, c.areaHeight, c.tileWidth, c.tileHeight);
    ASSERT_EQ(tiles.size(), c.count) << c.label;
    if (tiles.empty()) {
        return;
    }
    EXPECT_EQ(tiles.front().x, 0) << c.label;
    EXPECT_EQ(tiles.front().y, 0) << c.label;
    EXPECT_EQ(tiles.back().x, c.last.x) << c.label;
    EXPECT_EQ(tiles.back().y, c.last.y) << c.label;
}

INSTANTIATE_TEST_SUITE_P(
    Areas, Tiling,
    ::testing::Values(TileCase{"top border: 18 columns, the last cut at 1024", 1024, 60, 60, 60, 18, {1020, 0}},
                      TileCase{"side border: exact fit", 30, 768, 30, 64, 12, {0, 704}},
                      TileCase{"side border: last row cut", 30, 768, 30, 100, 8, {0, 700}},
                      TileCase{"tile larger than the area", 20, 20, 60, 60, 1, {0, 0}},
                      TileCase{"grid cut on both edges", 100, 50, 40, 30, 6, {80, 30}},
                      TileCase{"empty tile", 1024, 768, 0, 60, 0, {}},
                      TileCase{"negative tile", 1024, 768, 60, -1, 0, {}},
                      TileCase{"empty area", 0, 768, 60, 60, 0, {}}));

TEST(TilePositions, FillsARowBeforeStartingTheNext)
{
    const std::vector<TilePosition> tiles = TilePositions(100, 50, 40, 30);
    const std::vector<std::pair<int, int>> expected = {{0, 0}, {40, 0}, {80, 0}, {0, 30}, {40, 30}, {80, 30}};
    ASSERT_EQ(tiles.size(), expected.size());
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        EXPECT_EQ(tiles[i].x, expected[i].first) << i;
        EXPECT_EQ(tiles[i].y, expected[i].second) << i;
    }
}

// ---- Help panel steps ----------------------------------------------------

struct HelpTick {
    int step;
    int characterFrame;
    bool stop;
    bool startSlide;
};

struct HelpCase {
    const char* label;
    HelpPanelRule rule;
    std::vector<HelpTick> ticks; // from HelpStep 0 until the panel stops
};

std::vector<HelpTick> TypingTicks()
{
    std::vector<HelpTick> ticks;
    for (int step = 1; step <= 8; ++step) {
        ticks.push_back({step, step - 1, false, false});
    }
    return ticks;
}

HelpCase PlainCase()
{
    std::vector<HelpTick> ticks = TypingTicks();
    ticks.push_back({0, -1, true, false});
    return {"main menu, higher studies, ESO", PlainHelpRule, ticks};
}

HelpCase SlidingCase()
{
    std::vector<HelpTick> ticks = TypingTicks();
    for (int step = 9; step <= 14; ++step) {
        ticks.push_back({step, -1, false, false}); // pause: no line, no frame
    }
    ticks.push_back({0, -1, true, true});
    return {"certificates, initial programmes", SlidingHelpRule, ticks};
}

class HelpPanel : public ::testing::TestWithParam<HelpCase> {};

TEST_P(HelpPanel, TypesThenStops)
{
    const HelpCase& c = GetParam();
    int helpStep = 0;
    // Twice: a stopped panel has HelpStep back at 0, so the next run repeats.
    for (int run = 0; run < 2; ++run) {
        for (std::size_t i = 0; i < c.ticks.size(); ++i) {
            const HelpStepResult got = TickHelpStep(helpStep, c.rule);
            const HelpTick& want = c.ticks[i];
            EXPECT_EQ(got.step, want.step) << c.label << " tick " << i + 1;
            EXPECT_EQ(got.characterFrame, want.characterFrame) << c.label << " tick " << i + 1;
            EXPECT_EQ(got.stop, want.stop) << c.label << " tick " << i + 1;
            EXPECT_EQ(got.startSlide, want.startSlide) << c.label << " tick " << i + 1;
        }
        EXPECT_EQ(helpStep, 0) << c.label << " run " << run;
    }
}

TEST_P(HelpPanel, ResettingTheSharedStepStartsTypingAgain)
{
    const HelpCase& c = GetParam();
    int helpStep = 0;
    for (int i = 0; i < 5; ++i) {
        TickHelpStep(helpStep, c.rule);
    }
    helpStep = 0; // another screen starts its panel
    const HelpStepResult got = TickHelpStep(helpStep, c.rule);
    EXPECT_EQ(got.step, 1) << c.label;
    EXPECT_EQ(got.characterFrame, 0) << c.label;
    EXPECT_FALSE(got.stop) << c.label;
}

INSTANTIATE_TEST_SUITE_P(Rules, HelpPanel, ::testing::Values(PlainCase(), SlidingCase()));

// ---- Blink ---------------------------------------------------------------

struct BlinkCase {
    const char* label;
    int last;
};

class Blink : public ::testing::TestWithParam<BlinkCase> {};

TEST_P(Blink, AlternatesAndEndsVisible)
{
    const BlinkCase& c = GetParam();
    int counter = 0;
    for (int tick = 1; tick <= c.last; ++tick) {
        const BlinkResult got = TickBlink(counter, c.last);
        EXPECT_EQ(got.visible, tick % 2 == 1) << c.label << " tick " << tick;
        EXPECT_FALSE(got.stop) << c.label << " tick " << tick;
    }
    const BlinkResult end = TickBlink(counter, c.last);
    EXPECT_TRUE(end.stop) << c.label;
    EXPECT_TRUE(end.visible) << c.label;
    EXPECT_EQ(counter, 0) << c.label;
}

TEST_P(Blink, RestartingMidwayRunsTheWholeBlinkAgain)
{
    const BlinkCase& c = GetParam();
    int counter = 0;
    for (int tick = 0; tick < 5; ++tick) {
        TickBlink(counter, c.last);
    }
    counter = 0; // a second blink takes over the shared counter
    int ticks = 0;
    BlinkResult got;
    do {
        got = TickBlink(counter, c.last);
        ++ticks;
    } while (!got.stop && ticks < 100);
    EXPECT_EQ(ticks, c.last + 1) << c.label;
}

INSTANTIATE_TEST_SUITE_P(Lengths, Blink,
                         ::testing::Values(BlinkCase{"selected title", 8}, BlinkCase{"ESO note label", 16}));

TEST(Blink, DefaultLengthStopsOnTheNinthTick)
{
    int counter = 0;
    std::vector<bool> visible;
    BlinkResult got;
    do {
        got = TickBlink(counter);
        visible.push_back(got.visible);
    } while (!got.stop && visible.size() < 100);
    EXPECT_EQ(visible, (std::vector<bool>{true, false, true, false, true, false, true, false, true}));
}

// ---- Star pulse ----------------------------------------------------------

struct PulseTick {
    int halfWidth;
    int halfHeight;
    StarPulse::Brush brush;
};

struct PulseCase {
    const char* label;
    int p;
    int q;
    std::vector<PulseTick> ticks;
};

class StarPulsing : public ::testing::TestWithParam<PulseCase> {};

TEST_P(StarPulsing, CyclesSizesAndBrushes)
{
    const PulseCase& c = GetParam();
    StarPulse pulse;
    pulse.p = c.p;
    pulse.q = c.q;
    for (std::size_t i = 0; i < c.ticks.size(); ++i) {
        const StarPulse::Step got = pulse.tick();
        EXPECT_EQ(got.halfWidth, c.ticks[i].halfWidth) << c.label << " tick " << i + 1;
        EXPECT_EQ(got.halfHeight, c.ticks[i].halfHeight) << c.label << " tick " << i + 1;
        EXPECT_EQ(got.brush, c.ticks[i].brush) << c.label << " tick " << i + 1;
    }
}

using B = StarPulse::Brush;
INSTANTIATE_TEST_SUITE_P(
    Phases, StarPulsing,
    ::testing::Values(PulseCase{"counters in step",
                                0,
                                0,
                                {{1, 1, B::Yellow},
                                 {2, 2, B::Navy},
                                 {3, 3, B::Maroon},
                                 {1, 1, B::Yellow},
                                 {2, 2, B::Navy},
                                 {3, 3, B::Maroon},
                                 {1, 1, B::Yellow}}},
                      PulseCase{"second counter a phase ahead: its own cycle, brush follows the first",
                                0,
                                1,
                                {{1, 2, B::Yellow}, {2, 3, B::Navy}, {3, 1, B::Maroon}, {1, 2, B::Yellow}}},
                      PulseCase{"counters left out of range fall back into the cycle",
                                7,
                                7,
                                {{8, 8, B::Unchanged}, {1, 1, B::Yellow}, {2, 2, B::Navy}}}));

// The stars of the flagged communities grow 1, 2, 3 around their points; each
// tick draws with the outline and fill the previous tick chose, the first with
// the canvas's own.
TEST(PulsingStarsTest, EllipsesGrowAroundTheStarPointsWithThePreviousTicksColours)
{
    PulsingStars::Flags flags{};
    flags[1] = true;  // (102, 141)
    flags[19] = true; // (136, 174)
    PulsingStars pulse;
    pulse.reset();
    using F = PulsingStars::Fill;
    const std::vector<std::pair<int, F>> expected = {
        {1, F::Canvas}, {2, F::Yellow}, {3, F::Navy}, {1, F::Maroon}, {2, F::Yellow},
    };
    bool first = true;
    for (const auto& [a, fill] : expected) {
        const auto stars = pulse.tick(flags);
        ASSERT_EQ(stars.size(), 2u);
        EXPECT_EQ(pulse.a(), a);
        EXPECT_EQ(stars[0].community, 1);
        EXPECT_EQ(stars[0].ellipse.left, 102 - a);
        EXPECT_EQ(stars[0].ellipse.bottom, 141 + a);
        EXPECT_EQ(stars[1].community, 19);
        EXPECT_EQ(stars[1].ellipse.right, 136 + a);
        EXPECT_EQ(stars[0].fill, fill);
        EXPECT_EQ(stars[1].whiteOutline, !first);
        first = false;
    }
    pulse.reset();
    const auto again = pulse.tick(flags);
    EXPECT_EQ(pulse.a(), 1);
    EXPECT_EQ(again[0].fill, F::Canvas);
    EXPECT_TRUE(pulse.tick({}).empty());
}

// ---- Hint bubble ---------------------------------------------------------

struct BubbleCase {
    const char* label;
    int textWidth;
    int textHeight;
    int width;
    int height;
};

class Bubble : public ::testing::TestWithParam<BubbleCase> {};

TEST_P(Bubble, LeavesRoomForTheTailAndTheFrame)
{
    const BubbleCase& c = GetParam();
    const HintBubbleGeometry bubble = BubbleForText(c.textWidth, c.textHeight);
    EXPECT_EQ(bubble.width, c.width) << c.label;
    EXPECT_EQ(bubble.height, c.height) << c.label;

    // The text sits inside the body, below the tail, with the text's own size.
    const MapRect text = bubble.textArea();
    EXPECT_GE(text.top, HintBubbleGeometry::bodyTop) << c.label;
    EXPECT_EQ(text.right - text.left, c.textWidth) << c.label;
    EXPECT_EQ(text.left, bubble.width - text.right) << c.label << ": centred across";
    EXPECT_LT(text.bottom, bubble.height) << c.label;
}

INSTANTIATE_TEST_SUITE_P(Texts, Bubble,
                         ::testing::Values(BubbleCase{"one short word", 34, 16, 44, 46},
                                           BubbleCase{"wrapped at the 200-pixel limit", 200, 48, 210, 78},
                                           BubbleCase{"empty text", 0, 0, 10, 30}));

TEST(Bubble, TailPointsUpAtTheTopLeftAboveTheBody)
{
    const auto& tail = HintBubbleGeometry::tail;
    EXPECT_EQ(tail[0].y, HintBubbleGeometry::bodyTop);
    EXPECT_EQ(tail[2].y, HintBubbleGeometry::bodyTop);
    EXPECT_EQ(tail[1].y, 0) << "the tip touches the window's top edge";
    EXPECT_LT(tail[0].x, tail[1].x);
    EXPECT_LT(tail[1].x, tail[2].x);
    EXPECT_LT(tail[2].x, BubbleForText(34, 16).width) << "a one-word bubble holds the whole tail";
}

} // namespace
} // namespace senvara
