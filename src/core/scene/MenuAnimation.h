#pragma once

#include "core/data/Geometry.h"

namespace senvara {

// The plain main menu's animations: the character that walks in, the door
// that opens and the zoom into the chosen door. Each is ticked by its own
// timer (walker 200 ms, door 200 ms, zoom 100 ms); the screen paints what a
// tick returns.

inline constexpr int MenuFrameWidth = 56; // one frame of the character and door lists
inline constexpr int MenuFrameHeight = 168;

// Doors: 1..6 the upper row, 7..9 and 11 the lower row.
bool IsUpperDoor(int door);
int DoorRowY(int door);   // 170 or 510: where the door picture is drawn
int DoorX(int labelLeft); // the label's left + 10

class MenuWalker {
public:
    struct Frame {
        MapPoint position;     // where this frame is drawn
        int frameIndex = 0;    // the character frame (0..7); -1 once the walk is over: draw nothing
        bool finished = false; // the walk ended with this frame: stop the timer, show the bubble
    };
    // One tick: the frame to draw now. The walker enters at x = 100, y = 235,
    // 10 pixels a tick, cycling frames 0..5 until x reaches 220; frames 6 and
    // 7 then end the walk at x = 290.
    Frame tick();
    [[nodiscard]] bool finished() const { return m_finished; }
    void stop() { m_finished = true; }

private:
    int m_counter = 0;
    int m_frame = 0;
    bool m_finished = false;
};

class MenuDoor {
public:
    // Starts the door animation of a door whose label's left edge is labelLeft.
    void start(int door, int labelLeft);
    struct Frame {
        MapPoint position;     // where this door frame is drawn
        int frameIndex = 0;    // 0..4; -1 when the door is not opening: draw nothing
        bool first = false;    // first frame: remove the walker and the bubble texts
        bool finished = false; // the last frame: stop the door timer, start the zoom
    };
    // One tick: the door rises 10 pixels a frame from its row's y.
    Frame tick();
    [[nodiscard]] int door() const { return m_door; }
    [[nodiscard]] MapPoint lastPosition() const { return m_last; }
    // The frame counter the door and the zoom share: 5 once the door is open.
    [[nodiscard]] int counter() const { return m_counter; }

private:
    int m_door = 0;
    int m_x = 0;
    int m_rowY = 0;
    int m_counter = 0;
    MapPoint m_last{};
    bool m_opening = false;
};

class MenuZoom {
public:
    // The zoom goes on counting from `counter`: the opened door's counter()
    // (5), or 110 when a section opens at once (the animated form), so that
    // the first tick ends the zoom.
    void start(int door, int tileWidth, int tileHeight, int counter);
    struct Frame {
        MapRect stretch;       // where the menu tile is stretched this tick (then redraw door frame 4)
        bool finished = false; // nothing to draw: stop the timer and open the door's section
    };
    // One tick: while the counter is below 100 it grows by 10 and the tile
    // over the door's column grows with it; the tick after that finishes.
    Frame tick();
    [[nodiscard]] int door() const { return m_door; }

private:
    int m_door = 0;
    int m_tileWidth = 0;
    int m_tileHeight = 0;
    static constexpr int ZoomEnd = 100;
    int m_counter = ZoomEnd; // not started: the first tick finishes
};

} // namespace senvara
