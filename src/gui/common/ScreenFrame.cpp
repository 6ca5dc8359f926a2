#include "gui/common/ScreenFrame.h"

#include <QLabel>
#include <QPainter>
#include <QWidget>

#include "core/scene/Furniture.h"
#include "gui/common/QtText.h"

namespace senvara {

void TileImage(QPixmap& target, const QPixmap& tile)
{
    if (target.isNull() || tile.isNull()) {
        return;
    }
    QPainter painter(&target);
    for (const TilePosition& at : TilePositions(target.width(), target.height(), tile.width(), tile.height())) {
        painter.drawPixmap(at.x, at.y, tile);
    }
}

void TileImage(QLabel* target, const QPixmap& tile)
{
    if (target == nullptr || target->width() <= 0 || target->height() <= 0) {
        return;
    }
    QPixmap picture(target->size());
    picture.fill(Qt::white);
    TileImage(picture, tile);
    target->setPixmap(picture);
}

void FillGradient(QPainter& painter, const QRect& area, Rgb top, Rgb bottom)
{
    const std::vector<Rgb> rows = GradientRows(top, bottom, area.height());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        painter.fillRect(area.left(), area.top() + static_cast<int>(i), area.width(), 1, ToQColor(rows[i]));
    }
}

QPixmap GradientPixmap(QSize size, Rgb top, Rgb bottom)
{
    QPixmap picture(size);
    picture.fill(ToQColor(bottom));
    QPainter painter(&picture);
    FillGradient(painter, QRect(QPoint(0, 0), size), top, bottom);
    return picture;
}

ScreenFrame ScreenFrame::Install(QWidget* screen, const FrameTiles& tiles, const QString& backgroundName)
{
    ScreenFrame frame;
    frame.background = new QLabel(screen);
    frame.background->setObjectName(backgroundName);
    frame.background->setGeometry(QRect(QPoint(0, 0), ScreenSize));
    frame.background->setPixmap(GradientPixmap(ScreenSize));
    frame.background->lower();

    const int sideWidth = std::max(tiles.left.width(), 1);
    const int rightWidth = std::max(tiles.right.width(), 1);
    frame.left =
        AddSideBorder(screen, QStringLiteral("TilIzq"), tiles.left, QRect(0, 0, sideWidth, ScreenSize.height()));
    frame.right = AddSideBorder(screen, QStringLiteral("TilDer"), tiles.right,
                                QRect(ScreenSize.width() - rightWidth, 0, rightWidth, ScreenSize.height()));

    frame.top = new QLabel(screen);
    frame.top->setObjectName(QStringLiteral("TilArr"));
    frame.top->setGeometry(0, 0, ScreenSize.width(), 60);
    frame.top->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    frame.top->setPixmap(tiles.top);
    return frame;
}

QLabel* ScreenFrame::AddSideBorder(QWidget* screen, const QString& name, const QPixmap& tile, const QRect& geometry)
{
    auto* border = new QLabel(screen);
    border->setObjectName(name);
    border->setGeometry(geometry);
    TileImage(border, tile);
    return border;
}

void SetBackgroundColour(QWidget* widget, const QColor& colour)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::Base, colour);
    p.setColor(QPalette::Window, colour);
    widget->setPalette(p);
    widget->setAutoFillBackground(true);
}

} // namespace senvara
