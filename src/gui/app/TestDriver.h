#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace senvara {

// Runs a script of user actions and expectations against the running program
// (`senvara --script FILE`): one command per line, "#" starts a comment.
// Commands run one after another from the event loop, so timers, modal
// dialogs and animations go on as they would for a student.
class TestDriver : public QObject {
    Q_OBJECT
public:
    // `currentScreen` gives the screen shown now (searched first).
    TestDriver(QString scriptFile, std::function<QWidget*()> currentScreen, QObject* parent = nullptr);

    // Reads the script; false with a message when it cannot be read.
    bool load(QString* error);
    // Starts running the commands.
    void start();

    // Where the next printout and the next save go (taken by the printer and
    // the save dialogs; empty when none is pending).
    static QString takePrintTarget();
    static QString takeSaveTarget();
    static bool active();

    // Finds a widget by object name as the commands do ("SCREEN/NAME" qualifies).
    QWidget* find(const QString& name) const;

Q_SIGNALS:
    void finished(int exitCode);

private:
    void next();
    // Runs one command; returns the milliseconds to wait before the next one,
    // or -1 after a failure or the end.
    int run(const QString& line);
    void fail(const QString& what);

    QString m_file;
    std::function<QWidget*()> m_current;
    QStringList m_lines;
    int m_index = 0;
    QStringList m_messages;
    bool m_done = false;
};

} // namespace senvara
