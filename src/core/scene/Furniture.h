#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/data/Catalogue.h"
#include "core/data/Geometry.h"

namespace senvara {

// The colour of each row of a vertical gradient over `height` rows: each
// channel moves from `top` towards `bottom` by the smallest integer not below
// i * (end - start) / height, so the last row stays one step short of the
// bottom colour. Empty when height <= 0.
std::vector<Rgb> GradientRows(Rgb top, Rgb bottom, int height);

// Top-left corners of the copies of a tile that fill an area, row by row; the
// last row and column may be cut by the area's edge. Empty for an empty tile.
struct TilePosition {
    int x = 0;
    int y = 0;
};
std::vector<TilePosition> TilePositions(int areaWidth, int areaHeight, int tileWidth, int tileHeight);

// The help panel's typing: one step per timer tick.
struct HelpPanelRule {
    int lastStep = 8;        // steps 1..8 show a line and a character frame
    int stopAfter = 8;       // the panel stops when HelpStep passes this (8: at 9; 14: certificates)
    bool slideAtEnd = false; // start the title slide when stopping (certificates, initial programmes)
};
struct HelpStepResult {
    bool stop = false;       // stop the step timer (HelpStep is back to 0)
    bool startSlide = false; // start the title slide timer
    int step = 0;            // the step just reached (1-based); 0 when stopped
    int characterFrame = -1; // frame of the help character to show, -1 for none
};
// Advances the shared HelpStep by one tick of a screen's help timer. Steps
// after lastStep up to stopAfter only pause: nothing is shown or played.
HelpStepResult TickHelpStep(int& helpStep, const HelpPanelRule& rule);

// The main menu, higher-studies and ESO panels stop as soon as the eight
// lines are typed.
inline constexpr HelpPanelRule PlainHelpRule{};
// The certificate and initial-programme panels hold the typed lines for six
// more ticks before the title slides in.
inline constexpr HelpPanelRule SlidingHelpRule{8, 14, true};

// The blink of a selected text: odd counts show it, even counts hide it, and
// after the count passes `last` (8) the blink stops with the text shown.
struct BlinkResult {
    bool visible = true;
    bool stop = false;
};
BlinkResult TickBlink(int& blinkCounter, int last = 8);

// The star map's pulsing stars: two phase counters cycling 1..3.
struct StarPulse {
    int p = 0;
    int q = 0;
    enum class Brush { Unchanged, Yellow, Navy, Maroon };
    // Advances both counters; returns the half sizes of the ellipse to draw now
    // and the brush to set for the next drawing.
    struct Step {
        int halfWidth = 0;
        int halfHeight = 0;
        Brush brush = Brush::Unchanged;
    };
    Step tick();
};

// The bubble hint's geometry: the text's rectangle widened by 10 and
// heightened by 30; the bubble is a rounded rectangle from y = 20 down with a
// tail at the top left.
struct HintBubbleGeometry {
    int width = 0;
    int height = 0;
    static constexpr int bodyTop = 20;
    static constexpr int cornerSize = 30;
    static constexpr MapPoint tail[3] = {{18, 20}, {23, 0}, {33, 20}};
    // Where the text goes: 5 pixels in from every side, below the tail.
    [[nodiscard]] MapRect textArea() const { return {5, 27, width - 5, height - 5}; }
};
HintBubbleGeometry BubbleForText(int textWidth, int textHeight);

// The pulsing stars of a community map (the finder's map and the star map
// window). Each tick gives, for every flagged community, an ellipse from
// (x - p, y - q) to (x + p, y + q) around its star point, with the outline and
// fill that the previous tick chose (white, and yellow, navy or maroon by
// phase); the first tick draws with the canvas's own black and white. The
// drawings stay on the picture, so a small star lies over the larger one.
class PulsingStars {
public:
    enum class Fill { Canvas, Yellow, Navy, Maroon };
    struct Star {
        int community = 0;
        MapRect ellipse;
        Fill fill = Fill::Canvas;
        bool whiteOutline = false; // else the canvas's black
    };
    using Flags = std::array<bool, CommunityTotal + 1>; // community c at c; entry 0 unused

    // The plain picture again: the counters and colours start afresh.
    void reset();
    // One tick of `TimerEstrellas` (200 ms).
    std::vector<Star> tick(const Flags& flags);
    [[nodiscard]] int a() const { return m_a; }
    [[nodiscard]] int b() const { return m_b; }

private:
    StarPulse m_pulse;
    int m_a = 0;
    int m_b = 0;
    Fill m_fill = Fill::Canvas;
    bool m_whiteOutline = false;
};

} // namespace senvara
