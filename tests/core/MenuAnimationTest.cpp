#include <gtest/gtest.h>

#include <vector>

#include "core/scene/MenuAnimation.h"

namespace senvara {
namespace {

// ---- Doors ---------------------------------------------------------------

struct DoorRowCase {
    int door;
    bool upper;
    int rowY;
};

class DoorRow : public ::testing::TestWithParam<DoorRowCase> {};

TEST_P(DoorRow, UpperDoorsAreOneToSix)
{
    EXPECT_EQ(IsUpperDoor(GetParam().door), GetParam().upper) << GetParam().door;
    EXPECT_EQ(DoorRowY(GetParam().door), GetParam().rowY) << GetParam().door;
}

INSTANTIATE_TEST_SUITE_P(Doors, DoorRow,
                         ::testing::Values(DoorRowCase{1, true, 170}, DoorRowCase{6, true, 170},
                                           DoorRowCase{7, false, 510}, DoorRowCase{9, false, 510},
                                           DoorRowCase{11, false, 510}));

// ---- Walker --------------------------------------------------------------

struct WalkerTick {
    int x;
    int frame;
};

TEST(MenuWalker, WalksInCyclingThenEndsWithTheLastTwoFrames)
{
    // Three walking cycles of frames 0..5 (x 100..270), then frames 6 and 7.
    const std::vector<WalkerTick> expected = {
        {100, 0}, {110, 1}, {120, 2}, {130, 3}, {140, 4}, {150, 5}, {160, 0}, {170, 1}, {180, 2}, {190, 3},
        {200, 4}, {210, 5}, {220, 0}, {230, 1}, {240, 2}, {250, 3}, {260, 4}, {270, 5}, {280, 6}, {290, 7},
    };
    MenuWalker walker;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const MenuWalker::Frame got = walker.tick();
        EXPECT_EQ(got.position.x, expected[i].x) << "tick " << i + 1;
        EXPECT_EQ(got.position.y, 235) << "tick " << i + 1;
        EXPECT_EQ(got.frameIndex, expected[i].frame) << "tick " << i + 1;
        const bool last = i + 1 == expected.size();
        EXPECT_EQ(got.finished, last) << "tick " << i + 1;
        EXPECT_EQ(walker.finished(), last) << "tick " << i + 1;
    }
}

TEST(MenuWalker, DrawsNothingOnceTheWalkIsOver)
{
    MenuWalker walker;
    while (!walker.tick().finished) {
    }
    const MenuWalker::Frame after = walker.tick();
    EXPECT_TRUE(after.finished);
    EXPECT_EQ(after.frameIndex, -1);
}

TEST(MenuWalker, StoppedByADoorMidWalk)
{
    MenuWalker walker;
    for (int i = 0; i < 4; ++i) {
        walker.tick();
    }
    walker.stop();
    EXPECT_TRUE(walker.finished());
    EXPECT_EQ(walker.tick().frameIndex, -1);
}

// ---- Door opening --------------------------------------------------------

struct DoorCase {
    const char* label;
    int door;
    int labelLeft;
    int x;
    std::vector<int> ys; // one per frame 0..4
};

class DoorOpening : public ::testing::TestWithParam<DoorCase> {};

TEST_P(DoorOpening, RisesTenPixelsAFrameFromItsRow)
{
    const DoorCase& c = GetParam();
    MenuDoor door;
    door.start(c.door, c.labelLeft);
    EXPECT_EQ(door.door(), c.door);
    for (std::size_t i = 0; i < c.ys.size(); ++i) {
        const MenuDoor::Frame got = door.tick();
        EXPECT_EQ(got.position.x, c.x) << c.label << " frame " << i;
        EXPECT_EQ(got.position.y, c.ys[i]) << c.label << " frame " << i;
        EXPECT_EQ(got.frameIndex, static_cast<int>(i)) << c.label;
        EXPECT_EQ(got.first, i == 0) << c.label << " frame " << i;
        EXPECT_EQ(got.finished, i + 1 == c.ys.size()) << c.label << " frame " << i;
    }
    // The zoom redraws the last frame where it was left.
    EXPECT_EQ(door.lastPosition().x, c.x) << c.label;
    EXPECT_EQ(door.lastPosition().y, c.ys.back()) << c.label;

    const MenuDoor::Frame after = door.tick();
    EXPECT_EQ(after.frameIndex, -1) << c.label << ": nothing drawn after the last frame";
    EXPECT_EQ(door.lastPosition().y, c.ys.back()) << c.label;
}

TEST_P(DoorOpening, RestartsFromTheBottomForTheNextDoor)
{
    const DoorCase& c = GetParam();
    MenuDoor door;
    door.start(2, 220);
    door.tick();
    door.tick();
    door.start(c.door, c.labelLeft);
    const MenuDoor::Frame got = door.tick();
    EXPECT_TRUE(got.first) << c.label;
    EXPECT_EQ(got.frameIndex, 0) << c.label;
    EXPECT_EQ(got.position.y, c.ys.front()) << c.label;
}

INSTANTIATE_TEST_SUITE_P(Doors, DoorOpening,
                         ::testing::Values(DoorCase{"upper door 2", 2, 220, 230, {170, 160, 150, 140, 130}},
                                           DoorCase{"lower door 9", 9, 568, 578, {510, 500, 490, 480, 470}},
                                           DoorCase{"assistant door 11", 11, 915, 925, {510, 500, 490, 480, 470}}));

TEST(MenuDoor, DrawsNothingBeforeStarting)
{
    MenuDoor door;
    EXPECT_EQ(door.tick().frameIndex, -1);
}

// ---- Zoom ----------------------------------------------------------------

struct ZoomCase {
    const char* label;
    int door;
    int labelLeft;
    int tileWidth;
    int tileHeight;
    MapRect firstStretch;
    MapRect lastStretch;
};

class Zoom : public ::testing::TestWithParam<ZoomCase> {};

void ExpectRect(const MapRect& got, const MapRect& want, const char* label, int tick)
{
    EXPECT_EQ(got.left, want.left) << label << " tick " << tick;
    EXPECT_EQ(got.top, want.top) << label << " tick " << tick;
    EXPECT_EQ(got.right, want.right) << label << " tick " << tick;
    EXPECT_EQ(got.bottom, want.bottom) << label << " tick " << tick;
}

TEST_P(Zoom, GoesOnCountingFromTheOpenedDoorThenOpensTheSection)
{
    const ZoomCase& c = GetParam();
    MenuDoor door;
    door.start(c.door, c.labelLeft);
    while (!door.tick().finished) {
    }
    ASSERT_EQ(door.counter(), 5) << c.label << ": five door frames";
    MenuZoom zoom;
    zoom.start(c.door, c.tileWidth, c.tileHeight, door.counter());
    EXPECT_EQ(zoom.door(), c.door);
    // Ten growing ticks (counter 15..105), then the tick that opens the section.
    MapRect previous{};
    for (int tick = 1; tick <= 10; ++tick) {
        const MenuZoom::Frame got = zoom.tick();
        ASSERT_FALSE(got.finished) << c.label << " tick " << tick;
        if (tick == 1) {
            ExpectRect(got.stretch, c.firstStretch, c.label, tick);
        } else {
            EXPECT_EQ(got.stretch.left, previous.left - 5) << c.label << " tick " << tick;
            EXPECT_EQ(got.stretch.right, previous.right + 5) << c.label << " tick " << tick;
            EXPECT_EQ(got.stretch.top, previous.top) << c.label << " tick " << tick;
            EXPECT_EQ(got.stretch.bottom, previous.bottom + 10) << c.label << " tick " << tick;
        }
        if (tick == 10) {
            ExpectRect(got.stretch, c.lastStretch, c.label, tick);
        }
        previous = got.stretch;
    }
    EXPECT_TRUE(zoom.tick().finished) << c.label;
}

TEST_P(Zoom, AnimatedFormOpensAtTheFirstTick)
{
    const ZoomCase& c = GetParam();
    MenuZoom zoom;
    zoom.start(c.door, c.tileWidth, c.tileHeight, 110);
    EXPECT_TRUE(zoom.tick().finished) << c.label;
}

// A 170 x 305 tile: the columns of the menu picture are 170 pixels wide. The
// first stretch has the counter at 15 (half of it, 7, on each side), the
// last at 105.
INSTANTIATE_TEST_SUITE_P(
    Doors, Zoom,
    ::testing::Values(
        ZoomCase{"upper door 1", 1, 46, 170, 305, {-7, 0, 177, 320}, {-52, 0, 222, 410}},
        ZoomCase{"upper door 3", 3, 394, 170, 305, {333, 0, 517, 320}, {288, 0, 562, 410}},
        ZoomCase{
            "lower door 8 stands over the third column", 8, 394, 170, 305, {333, 305, 517, 625}, {288, 305, 562, 715}},
        ZoomCase{"assistant door 11 over the sixth column",
                 11,
                 915,
                 170,
                 305,
                 {843, 305, 1027, 625},
                 {798, 305, 1072, 715}}));

TEST(MenuZoom, StartingNearTheEndStillDrawsOnce)
{
    MenuZoom zoom;
    zoom.start(2, 100, 200, 95);
    const MenuZoom::Frame got = zoom.tick();
    ASSERT_FALSE(got.finished);
    EXPECT_EQ(got.stretch.bottom, 305); // counter 105
    EXPECT_TRUE(zoom.tick().finished);
}

TEST(MenuZoom, FinishesAtOnceWhenNeverStarted)
{
    MenuZoom zoom;
    EXPECT_TRUE(zoom.tick().finished);
}

} // namespace
} // namespace senvara
