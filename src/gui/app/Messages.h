#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

namespace senvara {

// Every message box and question of the program goes through here, so that
// the test driver can record each one and answer it without a window.
class Messages {
public:
    enum class Answer { Yes, No, Cancel };

    // A plain message box (information or error) with an OK button.
    static void inform(QWidget* parent, const QString& text, const QString& title = QString());
    // A Yes/No box; `beep` rings the bell first.
    static Answer askYesNo(QWidget* parent, const QString& text, const QString& title = QString(), bool beep = false);

    // Test hooks. While a recorder is set, no box is shown: each message is
    // handed to the recorder, and a question takes the next queued answer
    // (or its default, No, when none is queued).
    struct Scripted {
        Answer answer = Answer::No;
        QString text; // for a dialog with an input line
    };
    using Recorder = std::function<void(const QString& text)>;
    static void setRecorder(Recorder recorder);
    static bool scripted();
    static void queueAnswer(Scripted answer);
    // The next queued answer, if any (the confirm dialog takes its answers here too).
    static std::optional<Scripted> takeAnswer();
    static void record(const QString& text);
};

} // namespace senvara
