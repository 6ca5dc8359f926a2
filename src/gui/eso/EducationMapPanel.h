#pragma once

#include <QFrame>
#include <QTimer>

#include <map>
#include <vector>

#include "core/eso/EducationMap.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace senvara {

struct Catalogue;

// The education-system map of the ESO screen (PanelExplica): the stages of
// 2011-2012 from ESO to university as boxes joined by the ways between them.
// Green curtains cover the later stages until the student clicks the arrows
// (downwards or to the right); the round "i" pictures list what each stage
// asks and leads to in PanelEx; the note at the foot blinks when the map opens.
class EducationMapPanel : public QFrame {
    Q_OBJECT
public:
    EducationMapPanel(const Catalogue& catalogue, int largeFontAdjust, QWidget* parent = nullptr);

    // Shows the map with every curtain closed and the note blinking.
    void open();
    // Stops the timers (the screen is left).
    void stop();

    // What a click on a picture of the map does (an arrow or an information picture).
    void clickPicture(const QString& name);
    void tickCurtains();
    void tickNote();

    [[nodiscard]] const Curtains& curtains() const { return m_curtains; }
    [[nodiscard]] QTimer* downTimer() { return &m_down; }
    [[nodiscard]] QTimer* rightTimer() { return &m_right; }
    [[nodiscard]] QTimer* noteTimer() { return &m_blink; }
    [[nodiscard]] QListWidget* informationList() const { return m_list; }
    [[nodiscard]] QFrame* informationPanel() const { return m_panelEx; }

    static constexpr QSize MapSize{684, 640};

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeCurtains();
    QLabel* picture(const char* name, const QPixmap& pixmap, QPoint at, const QString& hint);

    const Catalogue& m_catalogue;
    Curtains m_curtains;
    NoteBlink m_note;
    std::map<QString, QWidget*> m_curtainPanels;
    std::vector<QRect> m_boxes;
    QLabel* m_labelNota = nullptr;
    QFrame* m_panelEx = nullptr;
    QListWidget* m_list = nullptr;
    QTimer m_down;
    QTimer m_right;
    QTimer m_blink;
};

} // namespace senvara
