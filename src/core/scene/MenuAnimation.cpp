#include "core/scene/MenuAnimation.h"

namespace senvara {

namespace {

constexpr int Step = 10; // pixels per tick for the walker, the door and the zoom

constexpr int WalkerStartX = 100;
constexpr int WalkerY = 235;
constexpr int WalkCycleEndX = 220; // below this the walker keeps cycling frames 0..5
constexpr int LastCycleFrame = 5;
constexpr int WalkerFrameEnd = 8; // frames 6 and 7 end the walk

constexpr int LastDoorFrame = 4;

constexpr int UpperRowY = 170;
constexpr int LowerRowY = 510;
constexpr int LowerRowZoomTop = 305;
constexpr int LowerRowColumnShift = 5; // door 7 stands over the second column, door 11 over the sixth

} // namespace

bool IsUpperDoor(int door)
{
    return door < 7;
}

int DoorRowY(int door)
{
    return IsUpperDoor(door) ? UpperRowY : LowerRowY;
}

int DoorX(int labelLeft)
{
    return labelLeft + 10;
}

MenuWalker::Frame MenuWalker::tick()
{
    if (m_finished) {
        return {{}, -1, true};
    }
    Frame frame;
    frame.position = {WalkerStartX + Step * m_counter, WalkerY};
    frame.frameIndex = m_frame;
    ++m_counter;
    ++m_frame;
    if (frame.frameIndex == LastCycleFrame && frame.position.x < WalkCycleEndX) {
        m_frame = 0;
    }
    if (m_frame >= WalkerFrameEnd) {
        m_finished = true;
        frame.finished = true;
    }
    return frame;
}

void MenuDoor::start(int door, int labelLeft)
{
    m_door = door;
    m_x = DoorX(labelLeft);
    m_rowY = DoorRowY(door);
    m_counter = 0;
    m_last = {m_x, m_rowY};
    m_opening = true;
}

MenuDoor::Frame MenuDoor::tick()
{
    if (!m_opening) {
        return {m_last, -1, false, true};
    }
    Frame frame;
    frame.position = {m_x, m_rowY - Step * m_counter};
    frame.frameIndex = m_counter;
    frame.first = m_counter == 0;
    m_last = frame.position;
    ++m_counter;
    if (frame.frameIndex >= LastDoorFrame) {
        m_opening = false;
        frame.finished = true;
    }
    return frame;
}

void MenuZoom::start(int door, int tileWidth, int tileHeight, int counter)
{
    m_door = door;
    m_tileWidth = tileWidth;
    m_tileHeight = tileHeight;
    m_counter = counter;
}

MenuZoom::Frame MenuZoom::tick()
{
    if (m_counter >= ZoomEnd) {
        return {{}, true};
    }
    m_counter += Step;
    const bool upper = IsUpperDoor(m_door);
    const int column = upper ? m_door : m_door - LowerRowColumnShift;
    const int top = upper ? 0 : LowerRowZoomTop;
    const int grow = m_counter / 2;
    Frame frame;
    frame.stretch = {(column - 1) * m_tileWidth - grow, top, column * m_tileWidth + grow,
                     top + m_tileHeight + m_counter};
    return frame;
}

} // namespace senvara
