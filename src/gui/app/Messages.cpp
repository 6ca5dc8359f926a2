#include "gui/app/Messages.h"

#include <QApplication>
#include <QMessageBox>

#include <deque>

namespace senvara {

namespace {

struct Script {
    Messages::Recorder recorder;
    std::deque<Messages::Scripted> answers;
};

Script& script()
{
    static Script s;
    return s;
}

} // namespace

void Messages::setRecorder(Recorder recorder)
{
    script().recorder = std::move(recorder);
}

bool Messages::scripted()
{
    return static_cast<bool>(script().recorder);
}

void Messages::queueAnswer(Scripted answer)
{
    script().answers.push_back(std::move(answer));
}

std::optional<Messages::Scripted> Messages::takeAnswer()
{
    auto& answers = script().answers;
    if (answers.empty()) {
        return std::nullopt;
    }
    Scripted next = answers.front();
    answers.pop_front();
    return next;
}

void Messages::record(const QString& text)
{
    if (script().recorder) {
        script().recorder(text);
    }
}

void Messages::inform(QWidget* parent, const QString& text, const QString& title)
{
    if (scripted()) {
        record(text);
        takeAnswer(); // an answer queued for this box is used up by it
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

Messages::Answer Messages::askYesNo(QWidget* parent, const QString& text, const QString& title, bool beep)
{
    if (scripted()) {
        record(text);
        const auto answer = takeAnswer();
        return answer ? (answer->answer == Answer::Yes ? Answer::Yes : Answer::No) : Answer::No;
    }
    if (beep) {
        QApplication::beep();
    }
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

} // namespace senvara
