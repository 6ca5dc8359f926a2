#pragma once

#include <QDir>
#include <QObject>
#include <QTimer>

class QSoundEffect;

namespace senvara {

// The program's two sounds. A missing file or a machine without an audio
// output is silent, and then the key click ends at once.
class Sound : public QObject {
    Q_OBJECT
public:
    enum class Output {
        Automatic, // the default audio output, silent when there is none
        None,      // silent
        Simulated, // silent; each key click lasts until finishSimulatedClick() (tests)
    };

    explicit Sound(QDir programFolder, QObject* parent = nullptr);
    ~Sound() override;

    // When on, plays "tecla.wav". The click paces the help panel's typing:
    // while keyClickPlaying() is true the panel holds its next step, and
    // keyClickEnded() tells when it may go on. The event loop keeps running.
    void PlayKeyClick(bool on);
    // When on, starts "motor.wav" and returns at once.
    void PlayEngineSound(bool on);
    void stopEngineSound();

    [[nodiscard]] bool keyClickPlaying() const { return m_clickPlaying; }
    [[nodiscard]] int keyClicksPlayed() const { return m_keyClicks; }
    [[nodiscard]] int engineSoundsPlayed() const { return m_engineSounds; }

    void setOutput(Output output);
    [[nodiscard]] Output output() const { return m_output; }
    void finishSimulatedClick();

    // Length of a PCM WAV file in milliseconds, 0 when it is not one.
    static int WavDurationMs(const QByteArray& wav);

Q_SIGNALS:
    void keyClickEnded();

private:
    [[nodiscard]] bool audible() const;
    QSoundEffect* effect(QSoundEffect*& slot, const char* name, int& durationMs);
    void endClick();

    QDir m_folder;
    Output m_output = Output::Automatic;
    QSoundEffect* m_click = nullptr;
    QSoundEffect* m_engine = nullptr;
    int m_clickMs = 0;
    int m_engineMs = 0;
    bool m_clickPlaying = false;
    int m_keyClicks = 0;
    int m_engineSounds = 0;
    // Ends the click should the effect never report that it stopped.
    QTimer m_clickGuard;
};

} // namespace senvara
