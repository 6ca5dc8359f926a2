// The screen kit: pieces in the edition's colours, and the back steps.
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "core/data/Catalogue.h"
#include "gui/common/ScreenKit.h"

using namespace senvara;

class ScreenKitTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A step pushed under the name on top replaces it: moving sideways needs
    // one press to go back, not one per move.
    void backStepsWalkBackOneLevelAtATime()
    {
        BackSteps steps;
        QStringList ran;
        steps.push("branches", [&] { ran << "menu"; });
        steps.push("list", [&] { ran << "branches-from-list-1"; });
        steps.push("list", [&] { ran << "branches-from-list-2"; });
        QCOMPARE(steps.depth(), 2);
        QVERIFY(steps.back());
        QCOMPARE(ran, QStringList({"branches-from-list-2"}));
        QVERIFY(steps.back());
        QCOMPARE(ran, QStringList({"branches-from-list-2", "menu"}));
        QVERIFY(!steps.back());
        QCOMPARE(steps.depth(), 0);
    }

    // A step may clear the steps (leaving the screen) while it runs.
    void aStepMayClearTheSteps()
    {
        BackSteps steps;
        int left = 0;
        steps.push("a", [&] {
            steps.clear();
            ++left;
        });
        steps.push("b", [&] { steps.clear(); });
        QVERIFY(steps.back());
        QCOMPARE(steps.depth(), 0);
        QVERIFY(!steps.back());
        QCOMPARE(left, 0);
    }

    // Pieces take the edition's colours and start hidden, except headings.
    void piecesTakeTheEditionsColours()
    {
        Catalogue catalogue;
        catalogue.Colours.ApplyEdition('B');
        QWidget screen;
        const ScreenKit kit(catalogue, &screen);
        QListWidget* list = kit.list("L", QRect(0, 0, 100, 100), 20);
        QCOMPARE(list->palette().color(QPalette::Base), kit.panelColour());
        QVERIFY(list->isHidden());
        QLabel* panel = kit.titlePanel("P", QRect(0, 0, 100, 30));
        QCOMPARE(panel->palette().color(QPalette::Window), kit.titlePanelColour());
        QCOMPARE(panel->palette().color(QPalette::WindowText), kit.titlePanelTextColour());
        QVERIFY(panel->isHidden());
        QLabel* heading = kit.heading("H", "Título", QRect(0, 0, 100, 30));
        QVERIFY(!heading->isHidden());
        QVERIFY(heading->font().bold());
        QPushButton* button = kit.button("B", "Imprimir", QRect(0, 0, 80, 30));
        QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(button->objectName(), QString("B"));
    }
};

QTEST_MAIN(ScreenKitTest)
#include "ScreenKitTest.moc"
