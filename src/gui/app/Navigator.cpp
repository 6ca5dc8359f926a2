#include "gui/app/Navigator.h"

#include <QStackedWidget>

namespace senvara {

Navigator::Navigator(Session& session, QStackedWidget& stack, QObject* parent)
    : QObject(parent), m_session(session), m_stack(stack)
{
}

void Navigator::add(ScreenId id, QWidget* screen)
{
    m_screens[id] = screen;
    if (m_stack.indexOf(screen) < 0) {
        m_stack.addWidget(screen);
    }
}

QWidget* Navigator::screen(ScreenId id) const
{
    const auto it = m_screens.find(id);
    return it == m_screens.end() ? nullptr : it->second;
}

bool Navigator::has(ScreenId id) const
{
    return screen(id) != nullptr;
}

ScreenId Navigator::current() const
{
    for (const auto& [id, widget] : m_screens) {
        if (widget == m_stack.currentWidget()) {
            return id;
        }
    }
    return ScreenId::MainMenu;
}

void Navigator::showOnly(ScreenId id)
{
    QWidget* target = screen(id);
    if (target == nullptr) {
        return;
    }
    const ScreenId before = current();
    if (target == m_stack.currentWidget()) {
        Q_EMIT shown(id);
        return;
    }
    m_stack.setCurrentWidget(target);
    target->setFocus();
    Q_EMIT hidden(before);
    Q_EMIT shown(id);
}

void Navigator::open(ScreenId id)
{
    if (!has(id)) {
        return;
    }
    const ScreenId from = current();
    if (from != id) {
        m_openedFrom[id] = from;
    }
    showOnly(id);
}

ScreenId Navigator::returnTarget(ScreenId id) const
{
    if (m_session.ReturnByHiding) {
        const auto it = m_openedFrom.find(id);
        if (it != m_openedFrom.end()) {
            return it->second;
        }
    }
    if (m_session.OpenedFromAssistant && has(ScreenId::Assistant) && id != ScreenId::Assistant) {
        return ScreenId::Assistant;
    }
    return ScreenId::MainMenu;
}

void Navigator::leave(ScreenId id)
{
    const ScreenId target = returnTarget(id);
    m_session.HelpStep = 0;
    showOnly(target);
}

} // namespace senvara
