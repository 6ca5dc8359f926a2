#pragma once

// A small animated-GIF writer for the edition's pictures: every frame is
// mapped onto one fixed palette (a 6 x 7 x 6 colour cube) and compressed with
// the format's LZW; the animation loops for ever.

#include <QImage>
#include <string>
#include <vector>

namespace senvara::edition {

struct GifFrame {
    QImage image;      // all frames of one size
    int delayMs = 100; // shown for this long
};

std::string WriteAnimatedGif(const std::vector<GifFrame>& frames);

} // namespace senvara::edition
