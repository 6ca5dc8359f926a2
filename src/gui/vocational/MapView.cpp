#include "gui/vocational/MapView.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace senvara {

MapView::MapView(const QString& name, const QPixmap& picture, double scale, QWidget* parent)
    : QLabel(parent), m_picture(picture), m_scale(scale)
{
    setObjectName(name);
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    setFixedSize(static_cast<int>(std::lround(picture.width() * scale)),
                 static_cast<int>(std::lround(picture.height() * scale)));
}

void MapView::setStars(std::vector<Star> stars)
{
    m_stars = std::move(stars);
    update();
}

QPoint MapView::toWidget(int x, int y) const
{
    return {static_cast<int>(std::lround(x * m_scale)), static_cast<int>(std::lround(y * m_scale))};
}

QPoint MapView::toPicture(QPointF p) const
{
    // The grids count pixels from 1.
    return {static_cast<int>(std::floor(p.x() / m_scale)) + 1, static_cast<int>(std::floor(p.y() / m_scale)) + 1};
}

void MapView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), m_picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(m_scale, m_scale);
    for (const Star& star : m_stars) {
        painter.setPen(QPen(Qt::white, 1));
        painter.setBrush(star.fill);
        const MapRect& e = star.ellipse;
        // Twice the picture's size around the star point, so that the pulse reads on the enlarged map.
        const QPointF centre((e.left + e.right) / 2.0, (e.top + e.bottom) / 2.0);
        painter.drawEllipse(centre, (e.right - e.left) + 1.0, (e.bottom - e.top) + 1.0);
    }
}

void MapView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = toPicture(event->position());
    Q_EMIT hovered(p.x(), p.y());
    QLabel::mouseMoveEvent(event);
}

void MapView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        const QPoint p = toPicture(event->position());
        Q_EMIT hovered(p.x(), p.y());
        Q_EMIT clicked(p.x(), p.y());
    }
    QLabel::mouseReleaseEvent(event);
}

} // namespace senvara
