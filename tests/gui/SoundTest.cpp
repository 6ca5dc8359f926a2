// The two sounds: the key click that paces the help panel and the engine
// that starts without waiting; silent and immediate without a device or file.
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include "gui/common/Sound.h"

using namespace senvara;

namespace {

QByteArray Chunk(const char* id, const QByteArray& body)
{
    QByteArray chunk(id, 4);
    quint32 size = qToLittleEndian<quint32>(static_cast<quint32>(body.size()));
    chunk.append(reinterpret_cast<const char*>(&size), 4);
    chunk += body;
    if (body.size() % 2 != 0) {
        chunk += '\0'; // chunks keep an even length
    }
    return chunk;
}

QByteArray Format(quint32 byteRate)
{
    QByteArray fmt(16, '\0');
    qToLittleEndian<quint16>(1, fmt.data());                // PCM
    qToLittleEndian<quint16>(1, fmt.data() + 2);            // mono
    qToLittleEndian<quint32>(byteRate / 2, fmt.data() + 4); // samples per second
    qToLittleEndian<quint32>(byteRate, fmt.data() + 8);
    qToLittleEndian<quint16>(2, fmt.data() + 12);
    qToLittleEndian<quint16>(16, fmt.data() + 14);
    return fmt;
}

QByteArray Wave(const QByteArray& chunks)
{
    return Chunk("RIFF", QByteArray("WAVE") + chunks);
}

} // namespace

class SoundTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void duration_data()
    {
        QTest::addColumn<QByteArray>("wav");
        QTest::addColumn<int>("ms");
        QTest::newRow("100 ms at 44100 bytes a second")
            << Wave(Chunk("fmt ", Format(44100)) + Chunk("data", QByteArray(4410, '\0'))) << 100;
        QTest::newRow("an extra chunk first") << Wave(Chunk("LIST", QByteArray(7, 'x')) + Chunk("fmt ", Format(44100)) +
                                                      Chunk("data", QByteArray(4410, '\0')))
                                              << 100;
        QTest::newRow("data cut short")
            << Wave(Chunk("fmt ", Format(44100)) + Chunk("data", QByteArray(4410, '\0'))).left(44 + 2205) << 50;
        QTest::newRow("data before its format") << Wave(Chunk("data", QByteArray(100, '\0'))) << 0;
        QTest::newRow("not a wave") << QByteArray("RIFF\0\0\0\0AVI LIST", 16) << 0;
        QTest::newRow("empty") << QByteArray() << 0;
    }

    void duration()
    {
        QFETCH(QByteArray, wav);
        QFETCH(int, ms);
        QCOMPARE(Sound::WavDurationMs(wav), ms);
    }

    void editionClickIsShort()
    {
        QFile click(QStringLiteral(SENVARA_EDITION_DIR "/tecla.wav"));
        QVERIFY(click.open(QIODevice::ReadOnly));
        const int ms = Sound::WavDurationMs(click.readAll());
        // Shorter than a help step, so the typing keeps its rhythm.
        QVERIFY(ms > 0);
        QVERIFY(ms < 200);
    }

    void clicks_data()
    {
        QTest::addColumn<int>("output");
        QTest::addColumn<bool>("withFiles");
        QTest::newRow("no device") << int(Sound::Output::None) << true;
        QTest::newRow("default output, no files") << int(Sound::Output::Automatic) << false;
    }

    // Without a sound to wait for, the click ends at once.
    void clicks()
    {
        QFETCH(int, output);
        QFETCH(bool, withFiles);
        QTemporaryDir empty;
        Sound sound(withFiles ? QDir(SENVARA_EDITION_DIR) : QDir(empty.path()));
        sound.setOutput(static_cast<Sound::Output>(output));
        sound.PlayKeyClick(false);
        QCOMPARE(sound.keyClicksPlayed(), 0);
        sound.PlayKeyClick(true);
        QCOMPARE(sound.keyClicksPlayed(), 1);
        QVERIFY(!sound.keyClickPlaying());
        sound.PlayEngineSound(false);
        QCOMPARE(sound.engineSoundsPlayed(), 0);
        sound.PlayEngineSound(true);
        QCOMPARE(sound.engineSoundsPlayed(), 1);
        sound.stopEngineSound();
    }

    void simulatedClickLastsUntilItsEnd()
    {
        Sound sound{QDir(SENVARA_EDITION_DIR)};
        sound.setOutput(Sound::Output::Simulated);
        QSignalSpy ended(&sound, &Sound::keyClickEnded);
        sound.PlayKeyClick(true);
        QVERIFY(sound.keyClickPlaying());
        QCOMPARE(ended.count(), 0);
        sound.finishSimulatedClick();
        QVERIFY(!sound.keyClickPlaying());
        QCOMPARE(ended.count(), 1);
        sound.finishSimulatedClick();
        QCOMPARE(ended.count(), 1);
        // Leaving the simulation ends a click in progress.
        sound.PlayKeyClick(true);
        sound.setOutput(Sound::Output::None);
        QVERIFY(!sound.keyClickPlaying());
        QCOMPARE(ended.count(), 2);
    }
};

QTEST_MAIN(SoundTest)
#include "SoundTest.moc"
