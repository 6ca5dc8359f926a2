#include "gui/common/Stars.h"

#include <QImage>
#include <QPainter>

namespace senvara {

namespace {

QColor fillColour(PulsingStars::Fill fill)
{
    switch (fill) {
    case PulsingStars::Fill::Yellow:
        return Qt::yellow;
    case PulsingStars::Fill::Navy:
        return {0, 0, 128};
    case PulsingStars::Fill::Maroon:
        return {128, 0, 0};
    case PulsingStars::Fill::Canvas:
        break;
    }
    return Qt::white;
}

} // namespace

void DrawStars(QImage& canvas, const std::vector<PulsingStars::Star>& stars, double scale)
{
    QPainter painter(&canvas);
    if (scale != 1.0) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(scale, scale);
    }
    for (const PulsingStars::Star& star : stars) {
        painter.setPen(QPen(star.whiteOutline ? Qt::white : Qt::black, 1));
        painter.setBrush(fillColour(star.fill));
        const MapRect& e = star.ellipse;
        painter.drawEllipse(QRect(e.left, e.top, e.right - e.left, e.bottom - e.top));
    }
}

} // namespace senvara
