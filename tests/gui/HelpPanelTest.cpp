// The help panel: lines typed into LabelAyu1.. at the right steps, the help
// character's frame HelpStep - 1, the key click that paces the typing, and
// the shared HelpStep through start, stop and the end of the run.
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

#include <optional>
#include <vector>

#include "core/app/Session.h"
#include "gui/common/HelpPanel.h"
#include "gui/common/Pictures.h"
#include "gui/common/Sound.h"

using namespace senvara;

namespace {

using Lines = std::vector<std::optional<QString>>;

// The main menu's lines: steps 1, 2, 4, 6 and 8 show a line.
const Lines kMenuLines = {QStringLiteral("uno"), QStringLiteral("dos"),    std::nullopt, QStringLiteral("tres"),
                          std::nullopt,          QStringLiteral("cuatro"), std::nullopt, QStringLiteral("cinco")};

QStringList Texts(const HelpPanel& panel)
{
    QStringList texts;
    for (int i = 1; i <= panel.labelCount(); ++i) {
        texts << panel.label(i)->text();
    }
    return texts;
}

} // namespace

class HelpPanelTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        const Pictures pictures(QDir(SENVARA_EDITION_DIR));
        const auto frames = pictures.list(CharacterFrames);
        QVERIFY2(frames, qPrintable(pictures.lastProblem()));
        m_frames = *frames;
    }

    void components()
    {
        Session session;
        HelpPanel panel(session, &m_frames, nullptr, 5);
        QCOMPARE(panel.objectName(), QStringLiteral("PanelAyuda"));
        QVERIFY(panel.findChild<QLabel*>("chica"));
        for (int i = 1; i <= 5; ++i) {
            QCOMPARE(panel.findChild<QLabel*>(QStringLiteral("LabelAyu%1").arg(i)), panel.label(i));
        }
        QVERIFY(!panel.findChild<QLabel*>("LabelAyu6"));
        auto* timer = panel.findChild<QTimer*>("TimerAyuda");
        QVERIFY(timer);
        QCOMPARE(timer->interval(), 200);
        HelpPanel other(session, &m_frames, nullptr, 3, nullptr, QStringLiteral("payuda"));
        QCOMPARE(other.objectName(), QStringLiteral("payuda"));
    }

    void typing_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("1") << 1 << QStringList{"uno", "", "", "", ""};
        QTest::newRow("2") << 2 << QStringList{"uno", "dos", "", "", ""};
        QTest::newRow("3: no line") << 3 << QStringList{"uno", "dos", "", "", ""};
        QTest::newRow("4") << 4 << QStringList{"uno", "dos", "tres", "", ""};
        QTest::newRow("5: no line") << 5 << QStringList{"uno", "dos", "tres", "", ""};
        QTest::newRow("6") << 6 << QStringList{"uno", "dos", "tres", "cuatro", ""};
        QTest::newRow("7: no line") << 7 << QStringList{"uno", "dos", "tres", "cuatro", ""};
        QTest::newRow("8") << 8 << QStringList{"uno", "dos", "tres", "cuatro", "cinco"};
    }

    // Each step shows the lines so far and the character's frame step - 1,
    // and clicks once.
    void typing()
    {
        QFETCH(int, step);
        QFETCH(QStringList, labels);
        Session session;
        Sound sound{QDir(SENVARA_EDITION_DIR)};
        sound.setOutput(Sound::Output::None);
        HelpPanel panel(session, &m_frames, &sound, 5);
        panel.setLines(kMenuLines);
        panel.start();
        QVERIFY(panel.timer()->isActive());
        for (int i = 0; i < step; ++i) {
            panel.tick();
        }
        QCOMPARE(session.HelpStep, step);
        QCOMPARE(Texts(panel), labels);
        QCOMPARE(panel.shownFrame(), step - 1);
        QCOMPARE(panel.character()->pixmap().toImage(), m_frames.frame(step - 1).toImage());
        QCOMPARE(sound.keyClicksPlayed(), step);
        QVERIFY(panel.timer()->isActive());
    }

    void ninthTickStops()
    {
        Session session;
        HelpPanel panel(session, &m_frames, nullptr, 5);
        panel.setLines(kMenuLines);
        QSignalSpy finished(&panel, &HelpPanel::finished);
        panel.start();
        for (int i = 0; i < 9; ++i) {
            panel.tick();
        }
        QVERIFY(!panel.timer()->isActive());
        QCOMPARE(session.HelpStep, 0);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toBool(), false);
        QCOMPARE(Texts(panel), (QStringList{"uno", "dos", "tres", "cuatro", "cinco"}));
        QCOMPARE(panel.shownFrame(), 7);
    }

    void clicks_data()
    {
        QTest::addColumn<int>("rule");
        QTest::addColumn<QList<int>>("clicksAfterEachStep");
        QTest::newRow("every step") << int(HelpPanel::ClickRule::EveryStep) << QList<int>{1, 2, 3, 4, 5, 6, 7, 8};
        // Higher studies and ESO: step 3's line is empty, steps 7 and 8 have none.
        QTest::newRow("only lines with text")
            << int(HelpPanel::ClickRule::WhenLineNotEmpty) << QList<int>{1, 2, 2, 3, 4, 5, 5, 5};
    }

    void clicks()
    {
        QFETCH(int, rule);
        QFETCH(QList<int>, clicksAfterEachStep);
        Session session;
        Sound sound{QDir(SENVARA_EDITION_DIR)};
        sound.setOutput(Sound::Output::None);
        HelpPanel panel(session, &m_frames, &sound, 8);
        panel.setClickRule(static_cast<HelpPanel::ClickRule>(rule));
        panel.setLines({"a", "b", "", "c", "  d", "e"});
        panel.start();
        for (int step = 1; step <= 8; ++step) {
            panel.tick();
            QCOMPARE(sound.keyClicksPlayed(), clicksAfterEachStep.at(step - 1));
            // The character changes at every step, click or not.
            QCOMPARE(panel.shownFrame(), step - 1);
        }
        QCOMPARE(Texts(panel), (QStringList{"a", "b", "", "c", "  d", "e", "", ""}));
    }

    // The step after a click waits for the click's end without holding the
    // event loop, as the blocking click once set the typing's rhythm.
    void clickPacesTheSteps()
    {
        Session session;
        Sound sound{QDir(SENVARA_EDITION_DIR)};
        sound.setOutput(Sound::Output::Simulated);
        HelpPanel panel(session, &m_frames, &sound, 5);
        panel.setLines(kMenuLines);
        panel.start();
        panel.tick();
        QCOMPARE(session.HelpStep, 1);
        QVERIFY(sound.keyClickPlaying());
        panel.tick(); // the timer fires while the click still sounds
        panel.tick();
        QCOMPARE(session.HelpStep, 1);
        QVERIFY(panel.waitingForClick());
        sound.finishSimulatedClick(); // one held step runs, however many ticks came
        QCOMPARE(session.HelpStep, 2);
        QCOMPARE(panel.label(2)->text(), QStringLiteral("dos"));
        QVERIFY(!panel.waitingForClick());
        // A click that ends after the panel was stopped starts nothing.
        panel.tick();
        panel.stop();
        QCOMPARE(session.HelpStep, 0);
        sound.finishSimulatedClick();
        QCOMPARE(session.HelpStep, 0);
    }

    // The certificate and initial-programme screens pause on steps 9 to 14
    // and then hand over to the title slide.
    void longRunEndsWithTheSlide()
    {
        Session session;
        HelpPanel panel(session, &m_frames, nullptr, 7);
        panel.setInterval(300);
        panel.setRule({8, 14, true});
        panel.setLines({"1", "2", "3", "4", "5", "6", ""});
        QSignalSpy finished(&panel, &HelpPanel::finished);
        QSignalSpy stepped(&panel, &HelpPanel::stepped);
        panel.start();
        for (int i = 0; i < 14; ++i) {
            panel.tick();
        }
        QCOMPARE(session.HelpStep, 14);
        QCOMPARE(panel.shownFrame(), 7);
        QCOMPARE(finished.count(), 0);
        QCOMPARE(stepped.count(), 14);
        panel.tick();
        QCOMPARE(session.HelpStep, 0);
        QVERIFY(!panel.timer()->isActive());
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toBool(), true);
        QCOMPARE(panel.timer()->interval(), 300);
    }

    void showsItselfWhenAsked_data()
    {
        QTest::addColumn<bool>("showEveryStep");
        QTest::newRow("main menu") << true;
        QTest::newRow("other screens") << false;
    }

    void showsItselfWhenAsked()
    {
        QFETCH(bool, showEveryStep);
        Session session;
        HelpPanel panel(session, &m_frames, nullptr, 5);
        panel.setShowEveryStep(showEveryStep);
        panel.hide();
        panel.start();
        panel.tick();
        QCOMPARE(!panel.isHidden(), showEveryStep);
    }

    void restartClearsAndResets()
    {
        Session session;
        HelpPanel panel(session, &m_frames, nullptr, 5);
        panel.setLines(kMenuLines);
        panel.start();
        for (int i = 0; i < 4; ++i) {
            panel.tick();
        }
        session.HelpStep = 6; // another screen's panel left the shared counter running
        panel.start();
        QCOMPARE(session.HelpStep, 0);
        QCOMPARE(Texts(panel), (QStringList{"", "", "", "", ""}));
        panel.tick();
        QCOMPARE(Texts(panel), (QStringList{"uno", "", "", "", ""}));
        QCOMPARE(panel.shownFrame(), 0);
    }

    void withoutPicturesOrSound()
    {
        Session session;
        HelpPanel panel(session, nullptr, nullptr, 2);
        panel.setLines({"x", "y"});
        panel.start();
        panel.tick();
        panel.tick();
        QCOMPARE(Texts(panel), (QStringList{"x", "y"}));
        QVERIFY(panel.character()->pixmap().isNull());
    }

private:
    PictureList m_frames;
};

QTEST_MAIN(HelpPanelTest)
#include "HelpPanelTest.moc"
