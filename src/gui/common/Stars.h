#pragma once

#include <vector>

#include "core/scene/Furniture.h"

class QImage;

namespace senvara {

// Draws one tick of the pulsing stars onto a map's canvas: the map picture
// shown `scale` times its size. Ellipses are given in the picture's pixels and
// scale with it, outline included, so a star covers on screen what it covers
// on the picture.
void DrawStars(QImage& canvas, const std::vector<PulsingStars::Star>& stars, double scale = 1.0);

} // namespace senvara
