#include "gui/common/HelpPanel.h"

#include <QLabel>
#include <QPalette>

#include "core/app/Session.h"
#include "gui/common/Sound.h"

namespace senvara {

namespace {

constexpr int kMargin = 6;
constexpr int kLineHeight = 18;

} // namespace

HelpPanel::HelpPanel(Session& session, const PictureList* characterFrames, Sound* sound, int labelCount,
                     QWidget* parent, const QString& objectName)
    : QFrame(parent), m_session(session), m_frames(characterFrames), m_sound(sound), m_timer(this)
{
    setObjectName(objectName);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);

    m_character = new QLabel(this);
    m_character->setObjectName(QStringLiteral("chica"));
    m_character->setAlignment(Qt::AlignCenter);
    for (int i = 1; i <= labelCount; ++i) {
        auto* line = new QLabel(this);
        line->setObjectName(QStringLiteral("LabelAyu%1").arg(i));
        line->setTextFormat(Qt::PlainText);
        m_labels.push_back(line);
    }

    m_timer.setObjectName(QStringLiteral("TimerAyuda"));
    m_timer.setInterval(200);
    connect(&m_timer, &QTimer::timeout, this, &HelpPanel::tick);
    if (m_sound != nullptr) {
        connect(m_sound, &Sound::keyClickEnded, this, &HelpPanel::onClickEnded);
    }
    arrange();
}

void HelpPanel::arrange()
{
    const QSize frame = m_frames != nullptr && !m_frames->isEmpty() ? m_frames->frameSize() : QSize(56, 168);
    m_character->setGeometry(kMargin, std::max(kMargin, (height() - frame.height()) / 2), frame.width(),
                             frame.height());
    const int left = kMargin * 2 + frame.width();
    const int width = std::max(0, this->width() - left - kMargin);
    for (std::size_t i = 0; i < m_labels.size(); ++i) {
        m_labels[i]->setGeometry(left, kMargin + static_cast<int>(i) * kLineHeight, width, kLineHeight);
    }
}

void HelpPanel::setLines(std::vector<std::optional<QString>> linesByStep)
{
    m_lines = std::move(linesByStep);
}

void HelpPanel::setColour(const QColor& colour)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colour);
    setPalette(colours);
}

QLabel* HelpPanel::label(int number) const
{
    return number >= 1 && number <= labelCount() ? m_labels[static_cast<std::size_t>(number - 1)] : nullptr;
}

void HelpPanel::start()
{
    m_session.HelpStep = 0;
    m_nextLabel = 0;
    m_waiting = false;
    for (QLabel* line : m_labels) {
        line->clear();
    }
    m_timer.start();
}

void HelpPanel::stop()
{
    m_timer.stop();
    m_waiting = false;
    m_session.HelpStep = 0;
}

void HelpPanel::tick()
{
    if (m_sound != nullptr && m_sound->keyClickPlaying()) {
        m_waiting = true; // runs when the click ends
        return;
    }
    step();
}

void HelpPanel::onClickEnded()
{
    if (m_waiting) {
        m_waiting = false;
        if (m_timer.isActive()) {
            step();
        }
    }
}

void HelpPanel::step()
{
    m_waiting = false;
    const HelpStepResult result = TickHelpStep(m_session.HelpStep, m_rule);
    if (result.stop) {
        m_timer.stop();
        Q_EMIT finished(result.startSlide);
        return;
    }
    if (m_showEveryStep) {
        show();
    }
    if (result.characterFrame < 0) {
        Q_EMIT stepped(result.step); // a pause step
        return;
    }
    const auto index = static_cast<std::size_t>(result.step - 1);
    const std::optional<QString> line = index < m_lines.size() ? m_lines[index] : std::nullopt;
    if (line && m_nextLabel < labelCount()) {
        m_labels[static_cast<std::size_t>(m_nextLabel++)]->setText(*line);
    }
    const bool click = m_clickRule == ClickRule::EveryStep || (line && !line->trimmed().isEmpty());
    if (click && m_sound != nullptr) {
        m_sound->PlayKeyClick(true);
    }
    if (m_frames != nullptr) {
        m_character->setPixmap(m_frames->frame(result.characterFrame));
    }
    m_shownFrame = result.characterFrame;
    Q_EMIT stepped(result.step);
}

} // namespace senvara
