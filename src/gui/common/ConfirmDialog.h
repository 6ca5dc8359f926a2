#pragma once

#include <QDialog>

#include <optional>

#include "gui/app/Messages.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace senvara {

struct Catalogue;
struct Session;

// The program's yes/no question, which can also ask for a line of text (the
// student's name). Created once and reused: every use starts from the plain
// yes/no form, so a caller only shows what it needs.
class ConfirmDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr QSize clientSize{382, 144};

    ConfirmDialog(const Catalogue& catalogue, const Session& session, QWidget* parent = nullptr);

    void setQuestion(const QString& text);     // LabelNombre
    void setSecondLine(const QString& text);   // LabelNombre2, shown
    void showNameEdit(bool visible);           // EditNombre, cleared
    void setNoVisible(bool visible);           // ShadowNo
    [[nodiscard]] QString enteredText() const; // EditNombre

    // Shows the dialog modally: Yes, or Cancel for the no button, Escape or
    // closing. When the messages are scripted no window opens: the question is
    // recorded and the next scripted answer (its text fills EditNombre) is taken.
    Messages::Answer ask();
    // Asks for a line of text (the student's name) with the edit field, again
    // and again until something is typed: the text without surrounding
    // blanks, or nothing when the student answers anything but Yes.
    std::optional<QString> askText(const QString& question);

    [[nodiscard]] QLabel* question() const { return m_question; }
    [[nodiscard]] QLabel* secondLine() const { return m_second; }
    [[nodiscard]] QLineEdit* nameEdit() const { return m_edit; }
    [[nodiscard]] QPushButton* yesButton() const { return m_yes; }
    [[nodiscard]] QPushButton* noButton() const { return m_no; }

    // Hides EditNombre and LabelNombre2 and shows ShadowNo again.
    void resetForm();

protected:
    void done(int result) override;

private:
    const Session& m_session;
    QLabel* m_question;
    QLabel* m_second;
    QLineEdit* m_edit;
    QPushButton* m_yes;
    QPushButton* m_no;
};

} // namespace senvara
