#include "gui/common/ConfirmDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

#include "core/app/Session.h"
#include "core/data/Catalogue.h"
#include "gui/common/QtText.h"

namespace senvara {

namespace {

constexpr int kYesLine = 141; // "Sí"
constexpr int kNoLine = 140;  // "No"

} // namespace

ConfirmDialog::ConfirmDialog(const Catalogue& catalogue, const Session& session, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint),
      m_session(session)
{
    setObjectName(QStringLiteral("TForm4"));
    setModal(true);
    setFixedSize(clientSize);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, ToQColor(catalogue.Colours.list));
    setPalette(colours);
    setAutoFillBackground(true);

    m_question = new QLabel(this);
    m_question->setObjectName(QStringLiteral("LabelNombre"));
    m_question->setGeometry(16, 10, 350, 38);
    m_question->setAlignment(Qt::AlignCenter);
    m_question->setWordWrap(true);
    m_question->setTextFormat(Qt::PlainText);
    QFont bold = m_question->font();
    bold.setBold(true);
    m_question->setFont(bold);

    m_second = new QLabel(this);
    m_second->setObjectName(QStringLiteral("LabelNombre2"));
    m_second->setGeometry(16, 48, 350, 18);
    m_second->setAlignment(Qt::AlignCenter);
    m_second->setTextFormat(Qt::PlainText);

    m_edit = new QLineEdit(this);
    m_edit->setObjectName(QStringLiteral("EditNombre"));
    m_edit->setGeometry(41, 68, 300, 24);
    // What it asks for is the student's name, which keeps no more than this.
    m_edit->setMaxLength(StudentNameLength);

    const UiTexts& texts = catalogue.Texts;
    m_yes = new QPushButton(ToQStringTrimmed(texts.Named(kYesLine)), this);
    m_yes->setObjectName(QStringLiteral("ShadowSi"));
    m_yes->setGeometry(93, 102, 90, 30);
    m_yes->setDefault(true);
    connect(m_yes, &QPushButton::clicked, this, &QDialog::accept);

    m_no = new QPushButton(ToQStringTrimmed(texts.Named(kNoLine)), this);
    m_no->setObjectName(QStringLiteral("ShadowNo"));
    m_no->setGeometry(199, 102, 90, 30);
    m_no->setAutoDefault(false);
    connect(m_no, &QPushButton::clicked, this, &QDialog::reject);

    resetForm();
}

void ConfirmDialog::setQuestion(const QString& text)
{
    m_question->setText(text);
}

void ConfirmDialog::setSecondLine(const QString& text)
{
    m_second->setText(text);
    m_second->show();
}

void ConfirmDialog::showNameEdit(bool visible)
{
    m_edit->clear();
    m_edit->setVisible(visible);
}

void ConfirmDialog::setNoVisible(bool visible)
{
    m_no->setVisible(visible);
}

QString ConfirmDialog::enteredText() const
{
    return m_edit->text();
}

void ConfirmDialog::resetForm()
{
    m_edit->hide();
    m_second->hide();
    m_no->show();
}

Messages::Answer ConfirmDialog::ask()
{
    setWindowTitle(ToQString(m_session.CentreName));
    if (Messages::scripted()) {
        Messages::record(m_question->text());
        const std::optional<Messages::Scripted> answer = Messages::takeAnswer();
        if (answer && !m_edit->isHidden()) {
            m_edit->setText(answer->text);
        }
        const bool yes = answer && answer->answer == Messages::Answer::Yes;
        done(yes ? QDialog::Accepted : QDialog::Rejected);
        return yes ? Messages::Answer::Yes : Messages::Answer::Cancel;
    }
    if (m_edit->isHidden()) {
        m_yes->setFocus();
    } else {
        m_edit->setFocus();
    }
    return exec() == QDialog::Accepted ? Messages::Answer::Yes : Messages::Answer::Cancel;
}

std::optional<QString> ConfirmDialog::askText(const QString& question)
{
    for (;;) {
        setQuestion(question);
        showNameEdit(true);
        if (ask() != Messages::Answer::Yes) {
            return std::nullopt;
        }
        const QString text = m_edit->text().trimmed();
        if (!text.isEmpty()) {
            return text;
        }
    }
}

void ConfirmDialog::done(int result)
{
    QDialog::done(result);
    resetForm();
}

} // namespace senvara
