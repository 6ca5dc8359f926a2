#pragma once

#include <QLabel>
#include <QPixmap>

#include <vector>

#include "core/data/Geometry.h"

namespace senvara {

// A map picture of the finder, shown enlarged by a whole-pixel-free factor:
// mouse positions are reported in the picture's own pixels (1-based, as the
// hit grids count them), and stars are drawn in picture coordinates.
class MapView : public QLabel {
    Q_OBJECT
public:
    MapView(const QString& name, const QPixmap& picture, double scale, QWidget* parent = nullptr);

    struct Star {
        MapRect ellipse;
        QColor fill;
    };
    // The stars of this tick (empty: the plain picture).
    void setStars(std::vector<Star> stars);
    [[nodiscard]] double scale() const { return m_scale; }
    // A picture pixel's position in the widget.
    [[nodiscard]] QPoint toWidget(int x, int y) const;

Q_SIGNALS:
    void hovered(int x, int y);
    void clicked(int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    [[nodiscard]] QPoint toPicture(QPointF widgetPoint) const;

    QPixmap m_picture;
    double m_scale;
    std::vector<Star> m_stars;
};

} // namespace senvara
