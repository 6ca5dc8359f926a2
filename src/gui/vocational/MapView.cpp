#include "gui/vocational/MapView.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

#include "gui/common/Stars.h"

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

// The map at its shown size without stars: scaled once, when first needed
// (not while the screens are created), and shared by every clearing.
const QImage& MapView::plainMap() const
{
    if (m_plain.isNull()) {
        m_plain = QImage(size(), QImage::Format_RGB32);
        m_plain.fill(Qt::white);
        QPainter painter(&m_plain);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(m_plain.rect(), m_picture);
    }
    return m_plain;
}

const QImage& MapView::canvas() const
{
    if (m_canvas.isNull()) {
        m_canvas = plainMap();
    }
    return m_canvas;
}

void MapView::clearStars()
{
    m_canvas = plainMap();
    update();
}

void MapView::drawStars(const std::vector<PulsingStars::Star>& stars)
{
    if (m_canvas.isNull()) {
        m_canvas = plainMap();
    }
    DrawStars(m_canvas, stars, m_scale);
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
    painter.drawImage(0, 0, canvas());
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

void MapView::leaveEvent(QEvent* event)
{
    Q_EMIT left();
    QLabel::leaveEvent(event);
}

void MapView::hideEvent(QHideEvent* event)
{
    Q_EMIT left();
    QLabel::hideEvent(event);
}

} // namespace senvara
