#pragma once

#include <QFrame>
#include <QString>
#include <QTimer>

#include <optional>
#include <vector>

#include "core/scene/Furniture.h"
#include "gui/common/Pictures.h"

class QLabel;

namespace senvara {

class Sound;
struct Session;

// The help character who types a screen's help lines into its panel, one
// step per tick of TimerAyuda, with a key click per step and the character's
// frame HelpStep - 1 of ImageList1 in `chica`. The step counter is the
// session's shared HelpStep.
class HelpPanel : public QFrame {
    Q_OBJECT
public:
    enum class ClickRule {
        EveryStep,        // steps 1..8 click
        WhenLineNotEmpty, // only a step whose line has text clicks
    };

    // labelCount labels LabelAyu1..LabelAyuN; characterFrames may be null
    // (the picture then stays empty); sound may be null (silent).
    HelpPanel(Session& session, const PictureList* characterFrames, Sound* sound, int labelCount,
              QWidget* parent = nullptr, const QString& objectName = QStringLiteral("PanelAyuda"));

    // The line of each step, step 1 first. A step with a line puts it in the
    // next label (an empty line empties it); a step without one (nullopt, or
    // past the list) leaves the labels as they are.
    void setLines(std::vector<std::optional<QString>> linesByStep);
    void setRule(const HelpPanelRule& rule) { m_rule = rule; }
    void setClickRule(ClickRule rule) { m_clickRule = rule; }
    // The main menu and the initial-programme screen show the panel at every step.
    void setShowEveryStep(bool show) { m_showEveryStep = show; }
    void setInterval(int ms) { m_timer.setInterval(ms); }
    // The panel colour of the shared colours.
    void setColour(const QColor& colour);

    // Resets HelpStep and the labels and starts TimerAyuda.
    void start();
    // Stops TimerAyuda and resets HelpStep (leaving the screen, going back).
    void stop();
    // One tick of TimerAyuda. While the last step's key click is still
    // sounding the step waits for its end, as a blocking click would have.
    void tick();
    // One step at once, whatever the sound is doing.
    void step();

    [[nodiscard]] QTimer* timer() { return &m_timer; }
    [[nodiscard]] QLabel* character() const { return m_character; }
    [[nodiscard]] QLabel* label(int number) const; // 1-based; null outside
    [[nodiscard]] int labelCount() const { return static_cast<int>(m_labels.size()); }
    [[nodiscard]] int shownFrame() const { return m_shownFrame; }
    [[nodiscard]] bool waitingForClick() const { return m_waiting; }

    // Lays out the picture on the left and the labels one under another;
    // call it once the panel has its size (a screen may place them itself).
    void arrange();

Q_SIGNALS:
    void stepped(int step);
    // The timer stopped; startSlide when the screen's title slide follows.
    void finished(bool startSlide);

private:
    void onClickEnded();

    Session& m_session;
    const PictureList* m_frames;
    Sound* m_sound;
    QLabel* m_character = nullptr;
    std::vector<QLabel*> m_labels;
    std::vector<std::optional<QString>> m_lines;
    HelpPanelRule m_rule;
    ClickRule m_clickRule = ClickRule::EveryStep;
    bool m_showEveryStep = false;
    int m_nextLabel = 0;
    int m_shownFrame = -1;
    bool m_waiting = false;
    QTimer m_timer;
};

} // namespace senvara
