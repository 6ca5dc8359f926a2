#include "core/scene/Furniture.h"

namespace senvara {

namespace {

// Division rounded towards plus infinity for a positive divisor. C++ division
// truncates towards zero, which is already the ceiling for negative quotients.
long long CeilDiv(long long numerator, long long divisor)
{
    const long long quotient = numerator / divisor;
    return (numerator % divisor != 0 && numerator > 0) ? quotient + 1 : quotient;
}

std::uint8_t GradientChannel(std::uint8_t start, std::uint8_t end, int row, int height)
{
    const long long step = CeilDiv(static_cast<long long>(row) * (end - start), height);
    // row < height keeps start + step between start and end, so it fits a byte.
    return static_cast<std::uint8_t>(start + step);
}

} // namespace

std::vector<Rgb> GradientRows(Rgb top, Rgb bottom, int height)
{
    std::vector<Rgb> rows;
    if (height <= 0) {
        return rows;
    }
    rows.reserve(static_cast<std::size_t>(height));
    for (int i = 0; i < height; ++i) {
        rows.push_back({GradientChannel(top.r, bottom.r, i, height), GradientChannel(top.g, bottom.g, i, height),
                        GradientChannel(top.b, bottom.b, i, height)});
    }
    return rows;
}

std::vector<TilePosition> TilePositions(int areaWidth, int areaHeight, int tileWidth, int tileHeight)
{
    std::vector<TilePosition> positions;
    // A zero step would never leave the area.
    if (tileWidth <= 0 || tileHeight <= 0) {
        return positions;
    }
    for (int y = 0; y < areaHeight; y += tileHeight) {
        for (int x = 0; x < areaWidth; x += tileWidth) {
            positions.push_back({x, y});
        }
    }
    return positions;
}

HelpStepResult TickHelpStep(int& helpStep, const HelpPanelRule& rule)
{
    ++helpStep;
    HelpStepResult result;
    if (helpStep > rule.stopAfter) {
        helpStep = 0;
        result.stop = true;
        result.startSlide = rule.slideAtEnd;
        return result;
    }
    result.step = helpStep;
    if (helpStep >= 1 && helpStep <= rule.lastStep) {
        result.characterFrame = helpStep - 1;
    }
    return result;
}

BlinkResult TickBlink(int& blinkCounter, int last)
{
    ++blinkCounter;
    if (blinkCounter > last) {
        // Whatever the phase, the text must stay on screen once the blink is over.
        blinkCounter = 0;
        return {true, true};
    }
    return {blinkCounter % 2 != 0, false};
}

StarPulse::Step StarPulse::tick()
{
    ++p;
    ++q;
    Step step;
    step.halfWidth = p;
    step.halfHeight = q;
    switch (p) {
    case 1:
        step.brush = Brush::Yellow;
        break;
    case 2:
        step.brush = Brush::Navy;
        break;
    case 3:
        step.brush = Brush::Maroon;
        break;
    default:
        break;
    }
    // ">=" rather than "==" so that counters set out of range by a caller
    // still fall back into the cycle instead of growing for ever.
    if (p >= 3) {
        p = 0;
    }
    if (q >= 3) {
        q = 0;
    }
    return step;
}

void PulsingStars::reset()
{
    *this = PulsingStars{};
}

std::vector<PulsingStars::Star> PulsingStars::tick(const Flags& flags)
{
    const StarPulse::Step step = m_pulse.tick();
    m_a = step.halfWidth;
    m_b = step.halfHeight;
    std::vector<Star> stars;
    for (int c = 1; c <= CommunityTotal; ++c) {
        if (!flags[static_cast<std::size_t>(c)]) {
            continue;
        }
        const MapPoint p = CommunityStarPoints[static_cast<std::size_t>(c - 1)];
        stars.push_back({c, MapRect{p.x - m_a, p.y - m_b, p.x + m_a, p.y + m_b}, m_fill, m_whiteOutline});
    }
    // The outline and fill of the next tick's ellipses.
    m_whiteOutline = true;
    switch (step.brush) {
    case StarPulse::Brush::Yellow:
        m_fill = Fill::Yellow;
        break;
    case StarPulse::Brush::Navy:
        m_fill = Fill::Navy;
        break;
    case StarPulse::Brush::Maroon:
        m_fill = Fill::Maroon;
        break;
    case StarPulse::Brush::Unchanged:
        break;
    }
    return stars;
}

HintBubbleGeometry BubbleForText(int textWidth, int textHeight)
{
    HintBubbleGeometry bubble;
    bubble.width = textWidth + 10;
    bubble.height = textHeight + 30;
    return bubble;
}

} // namespace senvara
