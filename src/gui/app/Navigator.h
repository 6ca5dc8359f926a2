#pragma once

#include <QObject>

#include <map>
#include <vector>

#include "core/app/Session.h"
#include "core/app/Startup.h"

class QStackedWidget;
class QWidget;

namespace senvara {

// The one place that knows how screens show and hide and where each returns.
// Screens live in the main window's stack; showing one hides the one before
// it. Leaving a screen goes back to the screen that opened it when that
// screen asked to be returned to by hiding (`ReturnByHiding`), to the
// assistant when the student came from there (`OpenedFromAssistant`), and to
// the main menu otherwise.
class Navigator : public QObject {
    Q_OBJECT
public:
    Navigator(Session& session, QStackedWidget& stack, QObject* parent = nullptr);

    void add(ScreenId id, QWidget* screen);
    [[nodiscard]] QWidget* screen(ScreenId id) const;
    [[nodiscard]] bool has(ScreenId id) const;
    [[nodiscard]] ScreenId current() const;

    // Shows a screen over the current one, remembering where it came from.
    void open(ScreenId id);
    // Leaves a screen (its back button, Escape or close).
    void leave(ScreenId id);
    // Where leaving `id` would go now.
    [[nodiscard]] ScreenId returnTarget(ScreenId id) const;

Q_SIGNALS:
    void shown(senvara::ScreenId id);
    void hidden(senvara::ScreenId id);

private:
    void showOnly(ScreenId id);

    Session& m_session;
    QStackedWidget& m_stack;
    std::map<ScreenId, QWidget*> m_screens;
    std::map<ScreenId, ScreenId> m_openedFrom;
};

} // namespace senvara
