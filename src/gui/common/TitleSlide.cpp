#include "gui/common/TitleSlide.h"

#include <QWidget>

namespace senvara {

TitleSlide::TitleSlide(QWidget* title, int stopX, QWidget* panel, int intervalMs, QObject* parent)
    : QObject(parent), m_title(title), m_panel(panel), m_stopX(stopX), m_timer(this)
{
    m_timer.setObjectName(QStringLiteral("TimerAyu"));
    m_timer.setInterval(intervalMs);
    connect(&m_timer, &QTimer::timeout, this, &TitleSlide::tick);
}

void TitleSlide::tick()
{
    if (m_title == nullptr) {
        m_timer.stop();
        return;
    }
    if (m_title->x() <= m_stopX) {
        m_timer.stop();
        Q_EMIT finished();
        return;
    }
    if (m_panel == nullptr || !m_panel->isHidden()) {
        m_title->move(m_title->x() - step, m_title->y());
    }
}

} // namespace senvara
