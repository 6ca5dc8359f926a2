#pragma once

#include <QImage>
#include <QLabel>
#include <QPixmap>

#include <vector>

#include "core/scene/Furniture.h"

namespace senvara {

// A map picture of the finder, shown enlarged by a whole-pixel-free factor:
// mouse positions are reported in the picture's own pixels (1-based, as the
// hit grids count them), and stars are drawn in picture coordinates, scaled
// with the picture.
class MapView : public QLabel {
    Q_OBJECT
public:
    MapView(const QString& name, const QPixmap& picture, double scale, QWidget* parent = nullptr);

    // The plain picture again (no stars).
    void clearStars();
    // Draws one tick of the pulsing stars over what the map shows.
    void drawStars(const std::vector<PulsingStars::Star>& stars);
    [[nodiscard]] double scale() const { return m_scale; }
    // A picture pixel's position in the widget.
    [[nodiscard]] QPoint toWidget(int x, int y) const;
    // What the map shows, at its size on screen.
    [[nodiscard]] const QImage& canvas() const;

Q_SIGNALS:
    void hovered(int x, int y);
    void clicked(int x, int y);
    // The mouse left the map, or the map was hidden.
    void left();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    [[nodiscard]] QPoint toPicture(QPointF widgetPoint) const;

    [[nodiscard]] const QImage& plainMap() const;

    QPixmap m_picture;
    double m_scale;
    mutable QImage m_plain;  // the scaled map, made on first use
    mutable QImage m_canvas; // the map with the stars drawn so far
};

} // namespace senvara
