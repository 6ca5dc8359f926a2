#include "gui/common/Sound.h"

#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <QtEndian>

#include "gui/common/Pictures.h"

namespace senvara {

namespace {

// Extra time granted to the sound device before the click counts as ended.
constexpr int kClickGuardMarginMs = 200;

} // namespace

Sound::Sound(QDir programFolder, QObject* parent)
    : QObject(parent), m_folder(std::move(programFolder)), m_clickGuard(this)
{
    m_clickGuard.setSingleShot(true);
    connect(&m_clickGuard, &QTimer::timeout, this, &Sound::endClick);
}

Sound::~Sound() = default;

bool Sound::audible() const
{
    return m_output == Output::Automatic && !QMediaDevices::audioOutputs().isEmpty();
}

void Sound::setOutput(Output output)
{
    m_output = output;
    if (m_clickPlaying && output != Output::Simulated) {
        endClick();
    }
}

QSoundEffect* Sound::effect(QSoundEffect*& slot, const char* name, int& durationMs)
{
    if (slot != nullptr) {
        return slot;
    }
    const QString file = ProgramFilePath(m_folder, QString::fromLatin1(name));
    if (file.isEmpty()) {
        return nullptr;
    }
    QFile wav(file);
    if (!wav.open(QIODevice::ReadOnly)) {
        return nullptr;
    }
    durationMs = WavDurationMs(wav.readAll());
    slot = new QSoundEffect(this);
    slot->setSource(QUrl::fromLocalFile(file));
    return slot;
}

void Sound::PlayKeyClick(bool on)
{
    if (!on) {
        return;
    }
    ++m_keyClicks;
    if (m_output == Output::Simulated) {
        m_clickPlaying = true;
        return;
    }
    if (!audible()) {
        return;
    }
    QSoundEffect* click = effect(m_click, "tecla.wav", m_clickMs);
    if (click == nullptr || click->status() == QSoundEffect::Error) {
        return;
    }
    if (m_clickPlaying) {
        m_clickGuard.stop();
    } else {
        connect(click, &QSoundEffect::playingChanged, this, &Sound::endClick, Qt::UniqueConnection);
    }
    click->play();
    m_clickPlaying = true;
    m_clickGuard.start(m_clickMs + kClickGuardMarginMs);
}

void Sound::endClick()
{
    if (m_click != nullptr && m_click->isPlaying() && m_clickGuard.isActive()) {
        return; // started again, or not yet finished
    }
    if (!m_clickPlaying) {
        return;
    }
    m_clickGuard.stop();
    m_clickPlaying = false;
    Q_EMIT keyClickEnded();
}

void Sound::finishSimulatedClick()
{
    if (m_output == Output::Simulated && m_clickPlaying) {
        m_clickPlaying = false;
        Q_EMIT keyClickEnded();
    }
}

void Sound::PlayEngineSound(bool on)
{
    if (!on) {
        return;
    }
    ++m_engineSounds;
    if (!audible()) {
        return;
    }
    if (QSoundEffect* engine = effect(m_engine, "motor.wav", m_engineMs); engine != nullptr) {
        engine->play();
    }
}

void Sound::stopEngineSound()
{
    if (m_engine != nullptr) {
        m_engine->stop();
    }
}

int Sound::WavDurationMs(const QByteArray& wav)
{
    if (wav.size() < 12 || !wav.startsWith("RIFF") || wav.mid(8, 4) != "WAVE") {
        return 0;
    }
    const auto* bytes = reinterpret_cast<const uchar*>(wav.constData());
    quint32 byteRate = 0;
    qsizetype at = 12;
    while (at + 8 <= wav.size()) {
        const QByteArray id = wav.mid(at, 4);
        const quint32 size = qFromLittleEndian<quint32>(bytes + at + 4);
        const qsizetype body = at + 8;
        if (id == "fmt " && size >= 16 && body + 16 <= wav.size()) {
            byteRate = qFromLittleEndian<quint32>(bytes + body + 8);
        } else if (id == "data") {
            if (byteRate == 0) {
                return 0;
            }
            const qint64 available = std::min<qint64>(size, wav.size() - body);
            return static_cast<int>(available * 1000 / byteRate);
        }
        at = body + static_cast<qsizetype>(size) + (size & 1u);
    }
    return 0;
}

} // namespace senvara
