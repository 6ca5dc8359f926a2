#pragma once

#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>

#include "core/data/Catalogue.h"
#include "gui/common/Pictures.h"

class QColor;
class QLabel;
class QPainter;
class QWidget;

namespace senvara {

inline constexpr QSize ScreenSize{1024, 768};
inline constexpr Rgb GradientTopColour{255, 255, 255};
inline constexpr Rgb GradientBottomColour{0, 128, 0};

// Fills the picture with copies of the tile from its top-left corner; the last
// row and column are cut by the picture's edge.
void TileImage(QPixmap& target, const QPixmap& tile);
// The same over a picture label: its pixmap becomes its own size, tiled.
void TileImage(QLabel* target, const QPixmap& tile);

// Vertical gradient over the rectangle, one colour per row (GradientRows).
void FillGradient(QPainter& painter, const QRect& area, Rgb top, Rgb bottom);
QPixmap GradientPixmap(QSize size, Rgb top = GradientTopColour, Rgb bottom = GradientBottomColour);

// Gives a list, grid or panel its colour (the shared list, panel and print colours).
void SetBackgroundColour(QWidget* widget, const QColor& colour);

// The frame that every section screen shares: the gradient background, the
// top border TilArr and the tiled side borders TilIzq and TilDer. Install it
// before the screen adds its own widgets so that these stay beneath them.
struct ScreenFrame {
    QLabel* background = nullptr; // named after the screen's gradient picture
    QLabel* top = nullptr;        // TilArr
    QLabel* left = nullptr;       // TilIzq
    QLabel* right = nullptr;      // TilDer

    static ScreenFrame Install(QWidget* screen, const FrameTiles& tiles, const QString& backgroundName);

    // A side border strip tiled with its tile (TilIzqC and TilDerC of the
    // higher-studies screen are a second pair).
    static QLabel* AddSideBorder(QWidget* screen, const QString& name, const QPixmap& tile, const QRect& geometry);
};

} // namespace senvara
