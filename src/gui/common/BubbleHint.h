#pragma once

#include <QObject>
#include <QPointer>
#include <QRegion>
#include <QTimer>
#include <QWidget>

#include <memory>

class QApplication;

namespace senvara {

// The speech-bubble window that shows every hint of the program: a rounded
// body from y = 20 down with the tail at its top left, framed dark then light
// grey, the text centred and wrapped within 200 pixels.
class BubbleWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int maxTextWidth = 200;

    BubbleWindow();

    // Sizes and shapes the window for the text (CR breaks lines, "&" is shown as is).
    void setHint(const QString& text);
    [[nodiscard]] QString hint() const { return m_text; }

    // The rectangle a plain hint window gives the text: the wrapped text's
    // bounding box plus the few pixels of margin a hint window always had.
    static QSize TextRect(const QString& text, const QFont& font);
    // The window's shape for a bubble of the given size.
    static QRegion Shape(QSize bubble);
    // Where the text is drawn.
    [[nodiscard]] QRect textArea() const;
    // The bubble as it looks on screen, over whatever lies beneath the
    // cut-away corners (for pictures of it).
    [[nodiscard]] QImage render(const QColor& beneath) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paint(QPainter& painter) const;

    QString m_text;
    QRegion m_shape;
};

// The application's hint service. As an application-wide event filter it
// keeps the platform's tooltips from showing and shows the bubble instead,
// with the hint text (toolTip()) of the widget under the mouse, after the hint
// pause: 30000 ms for the first hint after start-up, then 400 ms once a hint
// has been shown (screens may set their own pause; the ESO screen uses 0).
class BubbleHint : public QObject {
    Q_OBJECT
public:
    static constexpr int startPause = 30000;
    static constexpr int laterPause = 400;

    explicit BubbleHint(QObject* parent = nullptr);
    ~BubbleHint() override;

    // Creates the service for the application (once) and filters its events.
    static BubbleHint* install(QApplication& application);
    // The installed service, or null.
    static BubbleHint* instance();

    void setHintPause(int ms) { m_pauseMs = ms; }
    [[nodiscard]] int hintPause() const { return m_pauseMs; }

    // Shows the hint of the widget (or of the nearest ancestor that has one)
    // at once, its tail below the given screen point (default: the widget's centre).
    void showFor(QWidget* widget, const QPoint& globalPos);
    void showFor(QWidget* widget);
    void hideHint();

    [[nodiscard]] BubbleWindow* window() const { return m_window.get(); }
    [[nodiscard]] QWidget* hintOwner() const { return m_owner; }
    [[nodiscard]] QTimer* pauseTimer() { return &m_pause; }
    // Ends a running hint pause now, as if its time had passed.
    void endPause();

    // The widget whose hint applies at `widget`: itself or its nearest
    // ancestor with a hint text; null when none has one.
    static QWidget* HintOwner(QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow(QWidget* underMouse);
    void pauseEnded();

    std::unique_ptr<BubbleWindow> m_window;
    QPointer<QWidget> m_owner;
    bool m_dismissed = false; // a click or key closed the hint of m_owner
    int m_pauseMs = startPause;
    QTimer m_pause;
    QTimer m_hide;
};

} // namespace senvara
