// The bubble hint TMonHint: its size rule, its shape and frames, and the
// application-wide service that replaces the platform's tooltips and waits
// the hint pause (30000 ms at first, 400 ms once a hint has shown).
#include <QApplication>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QLabel>
#include <QPainter>
#include <QToolTip>
#include <QtTest>

#include <memory>

#include "core/data/Catalogue.h"
#include "core/data/Files.h"
#include "core/data/UiTexts.h"
#include "gui/common/BubbleHint.h"
#include "gui/common/QtText.h"
#include "gui/common/ScreenFrame.h"

using namespace senvara;

class BubbleHintTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        m_hint = BubbleHint::install(*qApp);
        QVERIFY(m_hint != nullptr);
        QCOMPARE(BubbleHint::install(*qApp), m_hint);
        QCOMPARE(BubbleHint::instance(), m_hint);
        QCOMPARE(m_hint->window()->objectName(), QStringLiteral("TMonHint"));
    }

    void size_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("lines");
        QTest::newRow("one short word") << QStringLiteral("Salir") << 1;
        QTest::newRow("two lines joined by CR") << QStringLiteral("Grados\rFP Grado Superior") << 2;
        QTest::newRow("CR LF") << QStringLiteral("Grados\r\nFP Grado Superior") << 2;
        QTest::newRow("long text wraps within 200")
            << QStringLiteral("Información sobre los títulos de Formación Profesional de Grado Medio, "
                              "sus módulos y los centros donde se imparten")
            << 0;
        QTest::newRow("ampersand shown as it is") << QStringLiteral("Salud & deporte") << 1;
    }

    // The bubble is the text's plain hint rectangle (its wrapped bounding box
    // within 200 pixels) widened by 10 and heightened by 30.
    void size()
    {
        QFETCH(QString, text);
        QFETCH(int, lines);
        BubbleWindow bubble;
        bubble.setHint(text);
        const QFontMetrics metrics(bubble.font());
        const QString shown = QString(text).replace("\r\n", "\n").replace('\r', '\n');
        const QRect box = metrics.boundingRect(QRect(0, 0, 200, 0), Qt::AlignLeft | Qt::TextWordWrap, shown);
        const QSize textRect = BubbleWindow::TextRect(text, bubble.font());
        QCOMPARE(textRect, QSize(box.width() + 6, box.height() + 2));
        QCOMPARE(bubble.size(), textRect + QSize(10, 30));
        QVERIFY(textRect.width() <= 200 + 6);
        if (lines > 0) {
            QCOMPARE(box.height(), lines * metrics.height() + (lines - 1) * metrics.leading());
        } else {
            QVERIFY(box.height() >= 3 * metrics.height());
        }
        // The text area gets exactly the plain rectangle's room.
        QCOMPARE(bubble.textArea().size(), QSize(textRect.width(), textRect.height() - 2));
    }

    void ampersandIsNotAPrefix()
    {
        const QFont font = BubbleWindow().font();
        QVERIFY(BubbleWindow::TextRect(QStringLiteral("A&B"), font).width() >
                BubbleWindow::TextRect(QStringLiteral("AB"), font).width());
    }

    void shape_data()
    {
        QTest::addColumn<QPoint>("point"); // negative coordinates count from the right or bottom
        QTest::addColumn<bool>("inside");
        QTest::newRow("tail, half way up") << QPoint(24, 10) << true;
        QTest::newRow("tail, near its tip") << QPoint(23, 3) << true;
        QTest::newRow("left of the tail") << QPoint(16, 10) << false;
        QTest::newRow("right of the tail") << QPoint(36, 10) << false;
        QTest::newRow("top left corner above the body") << QPoint(0, 0) << false;
        QTest::newRow("top right corner above the body") << QPoint(-2, 5) << false;
        QTest::newRow("top right, just above the body") << QPoint(-40, 19) << false;
        QTest::newRow("body top edge") << QPoint(-40, 20) << true;
        QTest::newRow("rounded top left corner") << QPoint(0, 20) << false;
        QTest::newRow("rounded bottom right corner") << QPoint(-1, -1) << false;
        QTest::newRow("left edge, middle of the body") << QPoint(0, -12) << true;
        QTest::newRow("middle") << QPoint(50, -12) << true;
    }

    void shape()
    {
        QFETCH(QPoint, point);
        QFETCH(bool, inside);
        BubbleWindow bubble;
        bubble.setHint(QStringLiteral("Pulsa aquí para ver los grados de cada rama"));
        QVERIFY(bubble.width() > 100);
        const QPoint at(point.x() < 0 ? bubble.width() + point.x() : point.x(),
                        point.y() < 0 ? bubble.height() + point.y() : point.y());
        QCOMPARE(bubble.mask().contains(at), inside);
        QCOMPARE(BubbleWindow::Shape(bubble.size()), bubble.mask());
    }

    // Framed dark grey two pixels wide, then light grey one pixel wide: the
    // outermost pixel light, the next dark, then the hint colour.
    void frames_data()
    {
        QTest::addColumn<QPoint>("outer");
        QTest::addColumn<QPoint>("inward");
        QTest::newRow("left edge") << QPoint(0, -14) << QPoint(1, 0);
        QTest::newRow("right edge") << QPoint(-1, -14) << QPoint(-1, 0);
        QTest::newRow("bottom edge") << QPoint(60, -1) << QPoint(0, -1);
        QTest::newRow("top of the body") << QPoint(-50, 20) << QPoint(0, 1);
    }

    void frames()
    {
        QFETCH(QPoint, outer);
        QFETCH(QPoint, inward);
        BubbleWindow bubble;
        bubble.setHint(QStringLiteral("Una pista de varias palabras"));
        const QImage picture = bubble.render(Qt::white);
        const QPoint at(outer.x() < 0 ? bubble.width() + outer.x() : outer.x(),
                        outer.y() < 0 ? bubble.height() + outer.y() : outer.y());
        const QColor hintColour = QToolTip::palette().color(QPalette::Inactive, QPalette::ToolTipBase);
        QCOMPARE(picture.pixelColor(at), QColor(160, 160, 160));
        QCOMPARE(picture.pixelColor(at + inward), QColor(96, 96, 96));
        QCOMPARE(picture.pixelColor(at + 2 * inward), hintColour);
        // Outside the shape the picture keeps what lies beneath.
        QCOMPARE(picture.pixelColor(bubble.width() - 1, 0), QColor(Qt::white));
    }

    void platformTooltipIsReplaced()
    {
        QWidget screen;
        auto* door = new QLabel(QStringLiteral("FP"), &screen);
        door->setToolTip(QStringLiteral("Formación Profesional"));
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        QHelpEvent event(QEvent::ToolTip, door->rect().center(), door->mapToGlobal(door->rect().center()));
        QApplication::sendEvent(door, &event);
        QVERIFY(!QToolTip::isVisible());
    }

    void hintOwner()
    {
        QWidget screen;
        screen.setToolTip(QStringLiteral("pantalla"));
        auto* panel = new QWidget(&screen);
        auto* plain = new QLabel(panel);
        auto* own = new QLabel(panel);
        own->setToolTip(QStringLiteral("propia"));
        QCOMPARE(BubbleHint::HintOwner(own), own);
        QCOMPARE(BubbleHint::HintOwner(plain), &screen);
        screen.setToolTip(QString());
        QCOMPARE(BubbleHint::HintOwner(plain), nullptr);
        QCOMPARE(BubbleHint::HintOwner(nullptr), nullptr);
    }

    // The mouse resting on a widget with a hint starts the pause; when it
    // ends the bubble shows that widget's hint and later pauses are 400 ms.
    void hoverShowsAfterThePause()
    {
        BubbleHint hint;
        qApp->installEventFilter(&hint);
        QCOMPARE(hint.hintPause(), BubbleHint::startPause);
        QWidget screen;
        screen.resize(300, 100);
        auto* first = new QLabel(QStringLiteral("uno"), &screen);
        first->setGeometry(0, 0, 100, 100);
        first->setToolTip(QStringLiteral("Primera puerta"));
        auto* second = new QLabel(QStringLiteral("dos"), &screen);
        second->setGeometry(100, 0, 100, 100);
        second->setToolTip(QStringLiteral("Segunda puerta"));
        auto* none = new QLabel(QStringLiteral("nada"), &screen);
        none->setGeometry(200, 0, 100, 100);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));

        QTest::mouseMove(first, QPoint(50, 50));
        QTRY_COMPARE(hint.hintOwner(), first);
        QVERIFY(hint.pauseTimer()->isActive());
        QCOMPARE(hint.pauseTimer()->interval(), BubbleHint::startPause);
        QVERIFY(!hint.window()->isVisible());
        hint.endPause();
        QVERIFY(hint.window()->isVisible());
        QCOMPARE(hint.window()->hint(), QStringLiteral("Primera puerta"));
        QCOMPARE(hint.hintPause(), BubbleHint::laterPause);

        QTest::mouseMove(second, QPoint(50, 50));
        QTRY_COMPARE(hint.hintOwner(), second);
        QVERIFY(!hint.window()->isVisible());
        QCOMPARE(hint.pauseTimer()->interval(), BubbleHint::laterPause);
        hint.endPause();
        QCOMPARE(hint.window()->hint(), QStringLiteral("Segunda puerta"));

        // A click closes the hint, and it stays closed on the same widget.
        QTest::mousePress(second, Qt::LeftButton, {}, QPoint(50, 50));
        QVERIFY(!hint.window()->isVisible());
        QTest::mouseRelease(second, Qt::LeftButton, {}, QPoint(50, 50));
        QTest::mouseMove(second, QPoint(60, 50));
        hint.endPause();
        QVERIFY(!hint.window()->isVisible());

        QTest::mouseMove(none, QPoint(50, 50));
        QTRY_COMPARE(hint.hintOwner(), nullptr);
        QVERIFY(!hint.pauseTimer()->isActive());
        qApp->removeEventFilter(&hint);
    }

    void screenPausesAreKept()
    {
        BubbleHint hint;
        hint.setHintPause(0); // the ESO screen shows hints at once
        QCOMPARE(hint.hintPause(), 0);
        QLabel label(QStringLiteral("x"));
        label.setToolTip(QStringLiteral("y"));
        hint.showFor(&label, QPoint(10, 10));
        QCOMPARE(hint.hintPause(), BubbleHint::laterPause);
        hint.hideHint();
    }

    void showForPlacesTheTailBelowThePoint()
    {
        BubbleHint hint;
        QLabel label(QStringLiteral("x"));
        label.setToolTip(QStringLiteral("Pista"));
        hint.showFor(&label, QPoint(300, 200));
        QVERIFY(hint.window()->isVisible());
        QCOMPARE(hint.window()->pos(), QPoint(300, 220));
        hint.hideHint();
        QVERIFY(!hint.window()->isVisible());
    }

    void screenshot()
    {
        const QByteArray folder = qgetenv("SENVARA_SCREENSHOTS");
        if (folder.isEmpty()) {
            QSKIP("SENVARA_SCREENSHOTS names no folder");
        }
        auto catalogue = MakeCatalogue();
        DataFolder edition(SENVARA_EDITION_DIR);
        ReadLog log;
        QVERIFY(LoadUiTexts(edition, log, "", catalogue->Texts).ok());
        catalogue->Texts.CopyNamedTexts();
        const UiTexts& t = catalogue->Texts;
        // The hint of the FP Grado Medio door of the main menu.
        QString text = ToQStringTrimmed(t.Named(113));
        for (int line = 154; line <= 159; ++line) {
            text += '\r' + ToQStringTrimmed(t.Named(line));
        }

        QWidget screen;
        screen.resize(420, 330);
        auto* background = new QLabel(&screen);
        background->setGeometry(screen.rect());
        background->setPixmap(GradientPixmap(screen.size()));
        auto* door = new QLabel(ToQStringTrimmed(t.Named(512)), &screen);
        door->setGeometry(40, 30, 83, 120);
        door->setAlignment(Qt::AlignCenter);
        door->setWordWrap(true);
        door->setStyleSheet("background: black; color: white; font-weight: bold");
        door->setToolTip(text);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));

        BubbleHint hint;
        const QPoint pointer = door->mapToGlobal(QPoint(60, 100));
        hint.showFor(door, pointer);
        QImage picture = screen.grab().toImage();
        const QPoint at = hint.window()->pos() - screen.mapToGlobal(QPoint(0, 0));
        {
            QPainter painter(&picture);
            painter.setClipRegion(hint.window()->mask().translated(at));
            painter.drawPixmap(at, hint.window()->grab());
            // The mouse pointer, so that the tail can be judged.
            const QPoint p = pointer - screen.mapToGlobal(QPoint(0, 0));
            painter.setClipping(false);
            painter.setPen(Qt::black);
            painter.setBrush(Qt::white);
            painter.drawPolygon(QPolygon({p, p + QPoint(0, 16), p + QPoint(4, 12), p + QPoint(11, 11)}));
        }
        QVERIFY(picture.save(QString::fromLocal8Bit(folder) + "/hint-bubble.png"));
        hint.hideHint();
    }

private:
    BubbleHint* m_hint = nullptr;
};

QTEST_MAIN(BubbleHintTest)
#include "BubbleHintTest.moc"
