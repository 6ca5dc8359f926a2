// The frame every section screen shares: the gradient background, the top
// border and the tiled side borders, and the tiling and gradient helpers.
#include <QLabel>
#include <QPainter>
#include <QtTest>

#include "gui/common/Pictures.h"
#include "gui/common/ScreenFrame.h"

using namespace senvara;

namespace {

// A tile whose first column and first row are red and the rest blue, so that
// each copy's top-left corner can be found in the tiled picture.
QPixmap MarkedTile(int width, int height)
{
    QImage tile(width, height, QImage::Format_RGB32);
    tile.fill(Qt::blue);
    for (int x = 0; x < width; ++x) {
        tile.setPixelColor(x, 0, Qt::red);
    }
    for (int y = 0; y < height; ++y) {
        tile.setPixelColor(0, y, Qt::red);
    }
    return QPixmap::fromImage(tile);
}

} // namespace

class ScreenFrameTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void gradient_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("first row white") << 0 << QColor(255, 255, 255);
        QTest::newRow("row 3, still white") << 3 << QColor(255, 255, 255);
        QTest::newRow("row 4, red and blue move first") << 4 << QColor(254, 255, 254);
        QTest::newRow("middle") << 384 << QColor(128, 192, 128);
        QTest::newRow("last row one step short of green") << 767 << QColor(1, 129, 1);
    }

    // White to RGB(0,128,0) over 768 rows: each channel moves by the
    // smallest integer not below i x (end - start) / 768.
    void gradient()
    {
        QFETCH(int, row);
        QFETCH(QColor, colour);
        const QImage picture = GradientPixmap(QSize(1024, 768)).toImage();
        QCOMPARE(picture.pixelColor(0, row), colour);
        QCOMPARE(picture.pixelColor(1023, row), colour);
    }

    void gradientOnPartOfACanvas()
    {
        QImage canvas(50, 40, QImage::Format_RGB32);
        canvas.fill(Qt::magenta);
        QPainter painter(&canvas);
        FillGradient(painter, QRect(10, 5, 20, 30), {255, 255, 255}, {0, 128, 0});
        painter.end();
        QCOMPARE(canvas.pixelColor(10, 5), QColor(Qt::white));
        QCOMPARE(canvas.pixelColor(29, 34), QColor(9, 133, 9)); // 255 - ceil(29 * 255 / 30) = 9
        QCOMPARE(canvas.pixelColor(9, 5), QColor(Qt::magenta));
        QCOMPARE(canvas.pixelColor(30, 5), QColor(Qt::magenta));
        QCOMPARE(canvas.pixelColor(10, 35), QColor(Qt::magenta));
        QCOMPARE(canvas.pixelColor(10, 4), QColor(Qt::magenta));
    }

    void tiling_data()
    {
        QTest::addColumn<QSize>("area");
        QTest::addColumn<QSize>("tile");
        QTest::addColumn<QList<int>>("columns");
        QTest::addColumn<QList<int>>("rows");
        QTest::newRow("1024 wide, 60-pixel tile: 18 columns, the last cut")
            << QSize(1024, 60) << QSize(60, 60)
            << QList<int>{0, 60, 120, 180, 240, 300, 360, 420, 480, 540, 600, 660, 720, 780, 840, 900, 960, 1020}
            << QList<int>{0};
        QTest::newRow("side strip 768 high")
            << QSize(40, 768) << QSize(40, 60) << QList<int>{0}
            << QList<int>{0, 60, 120, 180, 240, 300, 360, 420, 480, 540, 600, 660, 720};
        QTest::newRow("exact fit") << QSize(90, 60) << QSize(30, 30) << QList<int>{0, 30, 60} << QList<int>{0, 30};
        QTest::newRow("tile larger than the area") << QSize(20, 20) << QSize(60, 60) << QList<int>{0} << QList<int>{0};
    }

    void tiling()
    {
        QFETCH(QSize, area);
        QFETCH(QSize, tile);
        QFETCH(QList<int>, columns);
        QFETCH(QList<int>, rows);
        QLabel picture;
        picture.resize(area);
        TileImage(&picture, MarkedTile(tile.width(), tile.height()));
        const QImage tiled = picture.pixmap().toImage();
        QCOMPARE(tiled.size(), area);
        // Row 1 and column 1 are red only where a copy begins.
        QList<int> foundColumns;
        QList<int> foundRows;
        for (int x = 0; x < area.width(); ++x) {
            if (tiled.pixelColor(x, 1) == Qt::red) {
                foundColumns << x;
            }
        }
        for (int y = 0; y < area.height(); ++y) {
            if (tiled.pixelColor(1, y) == Qt::red) {
                foundRows << y;
            }
        }
        QCOMPARE(foundColumns, columns);
        QCOMPARE(foundRows, rows);
        // Nothing of the area is left unpainted.
        for (int y = 0; y < area.height(); y += 7) {
            for (int x = 0; x < area.width(); x += 7) {
                const QColor c = tiled.pixelColor(x, y);
                QVERIFY(c == Qt::red || c == Qt::blue);
            }
        }
    }

    void installOnAScreen()
    {
        const Pictures pictures(QDir(SENVARA_EDITION_DIR));
        const FrameTiles tiles = pictures.frameTiles();
        QVERIFY2(tiles.complete(), qPrintable(pictures.lastProblem()));
        QWidget screen;
        screen.resize(1024, 768);
        const ScreenFrame frame = ScreenFrame::Install(&screen, tiles, QStringLiteral("degradeMapa2"));
        auto* content = new QLabel(QStringLiteral("contenido"), &screen);
        content->setGeometry(100, 100, 200, 30);

        QCOMPARE(screen.findChild<QLabel*>("degradeMapa2"), frame.background);
        QCOMPARE(screen.findChild<QLabel*>("TilArr"), frame.top);
        QCOMPARE(screen.findChild<QLabel*>("TilIzq"), frame.left);
        QCOMPARE(screen.findChild<QLabel*>("TilDer"), frame.right);

        QCOMPARE(frame.background->geometry(), QRect(0, 0, 1024, 768));
        const QImage background = frame.background->pixmap().toImage();
        QCOMPARE(background.pixelColor(500, 0), QColor(255, 255, 255));
        QCOMPARE(background.pixelColor(500, 767), QColor(1, 129, 1));

        QCOMPARE(frame.top->geometry(), QRect(0, 0, 1024, 60));
        QCOMPARE(frame.top->pixmap().toImage(), tiles.top.toImage());
        QCOMPARE(frame.left->geometry(), QRect(0, 0, tiles.left.width(), 768));
        QCOMPARE(frame.right->geometry(), QRect(1024 - tiles.right.width(), 0, tiles.right.width(), 768));
        // Side strips repeat their tile all the way down.
        const QImage left = frame.left->pixmap().toImage();
        const QImage leftTile = tiles.left.toImage();
        for (int y : {0, leftTile.height(), 767}) {
            for (int x = 0; x < leftTile.width(); ++x) {
                QCOMPARE(left.pixelColor(x, y), leftTile.pixelColor(x, y % leftTile.height()));
            }
        }
        // Stacking: background at the bottom, the borders over it, the
        // screen's own widgets above them.
        const QObjectList& children = screen.children();
        QCOMPARE(children.first(), frame.background);
        QVERIFY(children.indexOf(frame.top) > children.indexOf(frame.left));
        QVERIFY(children.indexOf(content) > children.indexOf(frame.top));

        if (const QByteArray folder = qgetenv("SENVARA_SCREENSHOTS"); !folder.isEmpty()) {
            screen.show();
            QVERIFY(QTest::qWaitForWindowExposed(&screen));
            QVERIFY(screen.grab().save(QString::fromLocal8Bit(folder) + "/screen-frame.png"));
        }
    }

    void missingTilesLeaveTheFrameEmpty()
    {
        QWidget screen;
        const ScreenFrame frame = ScreenFrame::Install(&screen, FrameTiles{}, QStringLiteral("Fondo"));
        QVERIFY(frame.top->pixmap().isNull());
        QCOMPARE(frame.background->pixmap().toImage().pixelColor(0, 767), QColor(1, 129, 1));
    }
};

QTEST_MAIN(ScreenFrameTest)
#include "ScreenFrameTest.moc"
