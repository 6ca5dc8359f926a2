#pragma once

#include <QObject>
#include <QTimer>

class QWidget;

namespace senvara {

// A title label that slides in, 4 pixels to the left per tick of TimerAyu,
// while its panel is visible, and stops once its left edge reaches stopX.
class TitleSlide : public QObject {
    Q_OBJECT
public:
    // panel may be null: the title then always moves.
    TitleSlide(QWidget* title, int stopX, QWidget* panel = nullptr, int intervalMs = 50, QObject* parent = nullptr);

    void start() { m_timer.start(); }
    void stop() { m_timer.stop(); }
    void tick();

    [[nodiscard]] QTimer* timer() { return &m_timer; }
    [[nodiscard]] bool running() const { return m_timer.isActive(); }

    static constexpr int step = 4;

Q_SIGNALS:
    void finished();

private:
    QWidget* m_title;
    QWidget* m_panel;
    int m_stopX;
    QTimer m_timer;
};

} // namespace senvara
