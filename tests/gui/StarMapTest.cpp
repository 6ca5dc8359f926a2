// The star map TForm7: the community named under the mouse, the pulsing
// stars over communities with results, and the click that shows a
// community's group at the top of the higher-studies list.
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

#include "core/data/BinaryReaders.h"
#include "core/data/Catalogue.h"
#include "core/data/Files.h"
#include "core/data/TextReaders.h"
#include "gui/common/ListScroll.h"
#include "gui/common/Pictures.h"
#include "gui/common/QtText.h"
#include "gui/common/StarMap.h"

using namespace senvara;

namespace {

// A list showing about ten lines, as ListSel shows part of its groups.
std::unique_ptr<QListWidget> ListOf(int lines)
{
    auto list = std::make_unique<QListWidget>();
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    list->resize(300, 10 * list->fontMetrics().height() + 8);
    for (int i = 0; i < lines; ++i) {
        list->addItem(QStringLiteral("línea %1").arg(i));
    }
    list->show();
    return list;
}

int TopRow(const QListWidget& list)
{
    return list.indexAt(QPoint(4, 2)).row();
}

} // namespace

class StarMapTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        m_catalogue = MakeCatalogue();
        DataFolder edition(SENVARA_EDITION_DIR);
        ReadLog log;
        QVERIFY(ReadTextList(edition, log, "COMUNIDA", m_catalogue->CommunityList, ListWidthC).ok());
        QVERIFY(ReadMapHitTables(edition, "puntos3", m_catalogue->MapHitTables).ok());
        m_map = Pictures(QDir(SENVARA_EDITION_DIR)).bitmap(QStringLiteral("mapa"));
        QCOMPARE(m_map.size(), QSize(281, 196));
    }

    void components()
    {
        StarMap map(*m_catalogue, m_map);
        QCOMPARE(map.objectName(), QStringLiteral("TForm7"));
        QVERIFY(map.windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(map.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
        QCOMPARE(map.size(), QSize(281, 196 + 10));
        auto* picture = map.findChild<QLabel*>("MapaEstrellas");
        QVERIFY(picture);
        QCOMPARE(picture->geometry(), QRect(0, 0, 281, 196));
        QCOMPARE(picture->cursor().shape(), Qt::PointingHandCursor);
        auto* panel = map.findChild<QLabel*>("PanelMapa");
        QVERIFY(panel && panel->isHidden());
        QVERIFY(panel->font().bold());
        QCOMPARE(panel->palette().color(QPalette::Window), QColor(Qt::yellow));
        QCOMPARE(panel->palette().color(QPalette::WindowText), QColor(Qt::black));
        auto* timer = map.findChild<QTimer*>("TimerEstrellas");
        QVERIFY(timer);
        QCOMPARE(timer->interval(), 200);

        map.showMap(QRect(0, 0, 1024, 768));
        QCOMPARE(map.pos(), QPoint(1024 - 281, 0));
        QVERIFY(timer->isActive());
        map.hideMap();
        QVERIFY(!timer->isActive());
        QVERIFY(!map.isVisible());
    }

    void nameUnderTheMouse_data()
    {
        QTest::addColumn<int>("community");
        QTest::addColumn<QString>("name");
        QTest::newRow("Andalucía") << 1 << QStringLiteral("Andalucía");
        QTest::newRow("Castilla y León") << 8 << QStringLiteral("Castilla y León");
        QTest::newRow("Madrid") << 13 << QStringLiteral("Madrid");
        QTest::newRow("Comunitat Valenciana") << 16 << QStringLiteral("Comunitat Valenciana");
        QTest::newRow("Melilla") << 19 << QStringLiteral("Melilla");
    }

    // Entry r of CommunityList from character 3, trailing blanks removed.
    void nameUnderTheMouse()
    {
        QFETCH(int, community);
        QFETCH(QString, name);
        StarMap map(*m_catalogue, m_map);
        map.show();
        QVERIFY(QTest::qWaitForWindowExposed(&map));
        const MapPoint star = CommunityStarPoints[static_cast<std::size_t>(community - 1)];
        const QPoint at(star.x, star.y);
        QCOMPARE(map.regionAt(at), community);
        QTest::mouseMove(map.mapPicture(), at);
        QTRY_VERIFY(map.namePanel()->isVisible());
        QCOMPARE(map.namePanel()->text(), name);
        QCOMPARE(map.namePanel()->pos(), at);
        QCOMPARE(map.namePanel()->width(), 115);
        QCOMPARE(map.currentRegion(), community);
    }

    void seaShowsAnEmptyPanel()
    {
        StarMap map(*m_catalogue, m_map);
        map.show();
        QVERIFY(QTest::qWaitForWindowExposed(&map));
        const QPoint madrid(CommunityStarPoints[12].x, CommunityStarPoints[12].y);
        QTest::mouseMove(map.mapPicture(), madrid); // a community first, then the sea
        QTRY_COMPARE(map.currentRegion(), 13);
        const QPoint sea = FindSea();
        QVERIFY(sea.x() > 0);
        QTest::mouseMove(map.mapPicture(), sea);
        QTRY_COMPARE(map.currentRegion(), 0);
        QVERIFY(map.namePanel()->isVisible());
        QVERIFY(map.namePanel()->text().isEmpty());
        QCOMPARE(map.namePanel()->pos(), sea);
    }

    void scrollRowToTop_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("linesAfter");
        QTest::newRow("group at 300 of 310 lines") << 310 << 300 << 329;
        QTest::newRow("group at 5 of 310 lines") << 310 << 5 << 310;
        QTest::newRow("exactly row + 19 lines") << 319 << 300 << 319;
        QTest::newRow("one line short") << 318 << 300 << 337;
        QTest::newRow("last line") << 40 << 39 << 59;
    }

    void scrollRowToTop()
    {
        QFETCH(int, lines);
        QFETCH(int, row);
        QFETCH(int, linesAfter);
        auto list = ListOf(lines);
        QVERIFY(QTest::qWaitForWindowExposed(list.get()));
        ScrollRowToTop(*list, row);
        QCOMPARE(list->count(), linesAfter);
        QCOMPARE(TopRow(*list), row);
        QCOMPARE(list->item(row)->text(), QStringLiteral("línea %1").arg(row));
        for (int i = lines; i < list->count(); ++i) {
            QVERIFY(list->item(i)->text().isEmpty());
        }
    }

    void click_data()
    {
        QTest::addColumn<int>("community"); // 0: the sea
        QTest::addColumn<int>("listRow");
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<int>("linesAfter");
        QTest::addColumn<int>("topAfter");
        QTest::newRow("group at line 300") << 13 << 300 << true << 329 << 300;
        QTest::newRow("group near the top") << 1 << 12 << true << 310 << 12;
        QTest::newRow("community without results") << 9 << 0 << false << 310 << 0;
        QTest::newRow("the sea") << 0 << 300 << false << 310 << 0;
    }

    void click()
    {
        QFETCH(int, community);
        QFETCH(int, listRow);
        QFETCH(bool, chosen);
        QFETCH(int, linesAfter);
        QFETCH(int, topAfter);
        StarMap map(*m_catalogue, m_map);
        StarMap::ListRows rows{};
        StarMap::StarFlags flags{};
        rows.fill(listRow); // the sea's case: every community has a group
        if (community > 0) {
            rows.fill(0);
            rows[static_cast<std::size_t>(community - 1)] = listRow;
            flags[static_cast<std::size_t>(community - 1)] = listRow > 0;
        }
        map.setCommunities(flags, rows);
        auto list = ListOf(310);
        QVERIFY(QTest::qWaitForWindowExposed(list.get()));
        map.setTargetList(list.get());
        map.show();
        QVERIFY(QTest::qWaitForWindowExposed(&map));
        QSignalSpy spy(&map, &StarMap::communityChosen);

        QPoint at = FindSea();
        if (community > 0) {
            const MapPoint star = CommunityStarPoints[static_cast<std::size_t>(community - 1)];
            at = QPoint(star.x, star.y);
        }
        QTest::mouseMove(map.mapPicture(), at);
        QTest::mouseClick(map.mapPicture(), Qt::LeftButton, {}, at);
        QCOMPARE(spy.count(), chosen ? 1 : 0);
        if (chosen) {
            QCOMPARE(spy.at(0).at(0).toInt(), community);
            QCOMPARE(spy.at(0).at(1).toInt(), listRow);
        }
        QCOMPARE(list->count(), linesAfter);
        QCOMPARE(TopRow(*list), topAfter);
    }

    // Each tick draws the stars of the flagged communities with the brush the
    // previous tick chose: sizes 1, 2, 3 in maroon, yellow and navy once the
    // cycle runs, so a star's centre shows the colour of the last size drawn.
    void starsPulse()
    {
        StarMap map(*m_catalogue, m_map);
        StarMap::StarFlags flags{};
        flags[0] = true;  // Andalucía
        flags[12] = true; // Madrid
        map.setCommunities(flags, {});
        map.showMap();
        const QColor sea = map.canvas().pixelColor(FindSea());
        const auto centre = [&](int community) {
            const MapPoint p = CommunityStarPoints[static_cast<std::size_t>(community - 1)];
            return map.canvas().pixelColor(p.x, p.y);
        };
        const auto ring = [&](int community, int distance) {
            const MapPoint p = CommunityStarPoints[static_cast<std::size_t>(community - 1)];
            return map.canvas().pixelColor(p.x + distance, p.y);
        };
        const QColor unflagged = centre(9);
        const QColor navy(0, 0, 128);
        const QColor yellow(Qt::yellow);
        struct Expected {
            int tick;
            QColor centre;
        };
        const Expected expected[] = {{3, navy}, {5, yellow}, {6, navy}, {8, yellow}, {9, navy}};
        int ticks = 0;
        for (const Expected& e : expected) {
            while (ticks < e.tick) {
                map.tick();
                ++ticks;
            }
            QCOMPARE(centre(1), e.centre);
            QCOMPARE(centre(13), e.centre);
        }
        // The largest star reaches 3 pixels from its point, outlined in white.
        QCOMPARE(ring(13, 3), QColor(Qt::white));
        QVERIFY(ring(13, 5) != navy && ring(13, 5) != QColor(Qt::white));
        QCOMPARE(centre(9), unflagged);
        QCOMPARE(map.canvas().pixelColor(FindSea()), sea);
        // Showing the map again paints the plain picture.
        map.showMap();
        QCOMPARE(centre(13), m_map.toImage().pixelColor(CommunityStarPoints[12].x, CommunityStarPoints[12].y));
        map.hideMap();
    }

    void screenshot()
    {
        const QByteArray folder = qgetenv("SENVARA_SCREENSHOTS");
        if (folder.isEmpty()) {
            QSKIP("SENVARA_SCREENSHOTS names no folder");
        }
        StarMap map(*m_catalogue, m_map);
        StarMap::StarFlags flags{};
        for (int c : {1, 4, 8, 9, 13, 16, 17}) {
            flags[static_cast<std::size_t>(c - 1)] = true;
        }
        map.setCommunities(flags, {});
        map.showMap();
        QVERIFY(QTest::qWaitForWindowExposed(&map));
        for (int i = 0; i < 6; ++i) {
            map.tick();
        }
        QTest::mouseMove(map.mapPicture(), QPoint(CommunityStarPoints[8].x - 40, CommunityStarPoints[8].y + 6));
        QTRY_VERIFY(map.namePanel()->isVisible());
        QVERIFY(map.grab().save(QString::fromLocal8Bit(folder) + "/star-map.png"));
        map.hideMap();
    }

private:
    QPoint FindSea() const
    {
        for (int y = 1; y <= 196; ++y) {
            for (int x = 1; x <= 281; ++x) {
                if (m_catalogue->MapHitTables.at(MapHitTableSet::Map::Communities, x, y) == 0 && x > 200 && y > 150) {
                    return {x, y};
                }
            }
        }
        return {};
    }

    std::unique_ptr<Catalogue> m_catalogue;
    QPixmap m_map;
};

QTEST_MAIN(StarMapTest)
#include "StarMapTest.moc"
