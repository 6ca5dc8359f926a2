#include "gui/common/Blink.h"

#include <QLabel>

#include "core/app/Session.h"
#include "core/scene/Furniture.h"

namespace senvara {

Blink::Blink(Session& session, std::function<void(bool)> show, QObject* parent, int last)
    : QObject(parent), m_session(session), m_show(std::move(show)), m_last(last), m_timer(this)
{
    m_timer.setObjectName(QStringLiteral("TimerParpadeo"));
    m_timer.setInterval(200);
    connect(&m_timer, &QTimer::timeout, this, &Blink::tick);
}

Blink::Blink(Session& session, QLabel* label, QObject* parent, int last)
    : Blink(
          session, [this](bool visible) { m_label->setText(visible ? m_text : QString()); }, parent, last)
{
    m_label = label;
}

void Blink::start(const QString& text)
{
    m_text = text;
    m_session.BlinkCounter = 0;
    m_timer.start();
}

void Blink::stop()
{
    m_timer.stop();
}

void Blink::tick()
{
    const BlinkResult result = TickBlink(m_session.BlinkCounter, m_last);
    if (m_show) {
        m_show(result.visible);
    }
    if (result.stop) {
        m_timer.stop();
        Q_EMIT finished();
    }
}

} // namespace senvara
