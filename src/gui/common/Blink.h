#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

class QLabel;

namespace senvara {

struct Session;

// A selected text that blinks a few times on TimerParpadeo (200 ms) and ends
// visible. The counter is the session's shared BlinkCounter, so starting a
// blink restarts whichever was running.
class Blink : public QObject {
    Q_OBJECT
public:
    // show(true) shows the text, show(false) shows nothing.
    Blink(Session& session, std::function<void(bool)> show, QObject* parent = nullptr, int last = 8);
    // The text of a label.
    Blink(Session& session, QLabel* label, QObject* parent = nullptr, int last = 8);

    // Resets BlinkCounter and starts the timer; the label form blinks `text`.
    void start(const QString& text = QString());
    void stop();
    void tick();

    [[nodiscard]] QTimer* timer() { return &m_timer; }

Q_SIGNALS:
    void finished();

private:
    Session& m_session;
    std::function<void(bool)> m_show;
    QLabel* m_label = nullptr;
    QString m_text;
    int m_last;
    QTimer m_timer;
};

} // namespace senvara
