// The blink of a selected text on TimerParpadeo, with the session's shared
// BlinkCounter.
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

#include "core/app/Session.h"
#include "gui/common/Blink.h"

using namespace senvara;

class BlinkTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void pattern_data()
    {
        QTest::addColumn<int>("last");
        QTest::addColumn<QString>("shown"); // per tick: 1 text shown, 0 nothing
        QTest::newRow("selected title (8)") << 8 << QStringLiteral("101010101");
        QTest::newRow("ESO note (16)") << 16 << QStringLiteral("10101010101010101");
    }

    // Odd counts show the text and even counts hide it; the tick after the
    // last stops the timer with the text shown and the counter back at 0.
    void pattern()
    {
        QFETCH(int, last);
        QFETCH(QString, shown);
        Session session;
        QLabel label(QStringLiteral("antes"));
        Blink blink(session, &label, nullptr, last);
        QSignalSpy finished(&blink, &Blink::finished);
        QCOMPARE(blink.timer()->objectName(), QStringLiteral("TimerParpadeo"));
        QCOMPARE(blink.timer()->interval(), 200);
        blink.start(QStringLiteral("Grado en Medicina"));
        QString seen;
        for (int i = 0; i < shown.size(); ++i) {
            QVERIFY(blink.timer()->isActive());
            blink.tick();
            seen += label.text().isEmpty() ? '0' : '1';
            if (!label.text().isEmpty()) {
                QCOMPARE(label.text(), QStringLiteral("Grado en Medicina"));
            }
        }
        QCOMPARE(seen, shown);
        QVERIFY(!blink.timer()->isActive());
        QCOMPARE(session.BlinkCounter, 0);
        QCOMPARE(finished.count(), 1);
    }

    void startingRestartsTheSharedCounter()
    {
        Session session;
        QList<bool> panel;
        Blink first(session, [&](bool visible) { panel << visible; });
        QLabel label;
        Blink second(session, &label);
        first.start();
        first.tick();
        first.tick();
        first.tick();
        QCOMPARE(session.BlinkCounter, 3);
        second.start(QStringLiteral("Técnico en Cocina y Gastronomía"));
        QCOMPARE(session.BlinkCounter, 0);
        second.tick();
        QCOMPARE(session.BlinkCounter, 1);
        QCOMPARE(label.text(), QStringLiteral("Técnico en Cocina y Gastronomía"));
        QCOMPARE(panel, (QList<bool>{true, false, true}));
    }
};

QTEST_MAIN(BlinkTest)
#include "BlinkTest.moc"
