// The title that slides in on TimerAyu, 4 pixels left per tick while its
// panel is visible, until its left edge reaches the screen's stop position.
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

#include "gui/common/TitleSlide.h"

using namespace senvara;

class TitleSlideTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void slide_data()
    {
        QTest::addColumn<int>("startX");
        QTest::addColumn<int>("stopX");
        QTest::addColumn<bool>("panelShown");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<int>("endX");
        QTest::addColumn<bool>("running");
        QTest::newRow("certificates: reaches 80 exactly") << 100 << 80 << true << 5 << 80 << true;
        QTest::newRow("then the next tick stops") << 100 << 80 << true << 6 << 80 << false;
        QTest::newRow("catalogue: passes 100") << 110 << 100 << true << 3 << 98 << true;
        QTest::newRow("stops below the stop position") << 110 << 100 << true << 4 << 98 << false;
        QTest::newRow("already there") << 80 << 80 << true << 1 << 80 << false;
        QTest::newRow("hidden panel: no move") << 100 << 80 << false << 10 << 100 << true;
    }

    void slide()
    {
        QFETCH(int, startX);
        QFETCH(int, stopX);
        QFETCH(bool, panelShown);
        QFETCH(int, ticks);
        QFETCH(int, endX);
        QFETCH(bool, running);
        QWidget screen;
        auto* panel = new QWidget(&screen);
        panel->setVisible(panelShown);
        auto* title = new QLabel(QStringLiteral("Certificados de profesionalidad"), &screen);
        title->move(startX, 12);
        TitleSlide slide(title, stopX, panel);
        QSignalSpy finished(&slide, &TitleSlide::finished);
        QCOMPARE(slide.timer()->objectName(), QStringLiteral("TimerAyu"));
        QCOMPARE(slide.timer()->interval(), 50);
        slide.start();
        for (int i = 0; i < ticks; ++i) {
            slide.tick();
        }
        QCOMPARE(title->x(), endX);
        QCOMPARE(title->y(), 12);
        QCOMPARE(slide.running(), running);
        QCOMPARE(finished.count(), running ? 0 : 1);
    }
};

QTEST_MAIN(TitleSlideTest)
#include "TitleSlideTest.moc"
