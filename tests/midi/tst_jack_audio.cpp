// SPDX-License-Identifier: GPL-3.0-or-later
// The embedded synth through JACK: it goes quiet in the server's graph after a
// stretch of silence and comes back for the next note without losing it.
#include "AudioListener.h"
#include "FluidSynthOutput.h"
#include "JackAudioStream.h"
#include "JackServer.h"

#include <QTest>

using namespace velmora;
using namespace velmora::test;
using namespace std::chrono_literals;

namespace {

constexpr ShortMessage noteOn(int note) { return 0x90u | (static_cast<ShortMessage>(note) << 8) | (100u << 16); }
constexpr ShortMessage noteOff(int note) { return 0x80u | (static_cast<ShortMessage>(note) << 8); }

// The synth on JACK, resting after `silence`.
FluidSynthConfig synthResting(std::chrono::milliseconds silence)
{
    FluidSynthConfig config;
    config.drivers = { "jack" };
    config.suspendAfterSilence = silence;
    return config;
}

// Opens the synth on JACK and connects the listener to its ports.
bool openedAndHeard(FluidSynthOutput& synth, AudioListener& listener)
{
    return synth.open() == MidiOk && synth.jackStream() && listener.ready() && listener.listenTo(synth.jackStream()->portNames());
}

} // namespace

class JackAudioTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_jack = std::make_unique<JackServer>();
        QVERIFY2(m_jack->isRunning(), qPrintable("the JACK server did not start: " + m_jack->output()));
    }

    void silenceLeavesTheGraphAndTheNextNoteIsHeard()
    {
        FluidSynthOutput synth(synthResting(300ms));
        AudioListener listener;
        QVERIFY(openedAndHeard(synth, listener));

        // A note keeps the stream running while it sounds, its release included.
        listener.arm();
        synth.send(noteOn(60));
        QTest::qWait(400);
        QVERIFY(!synth.jackStream()->isSuspended());
        QVERIFY(listener.soundingFrames() > 0);
        synth.send(noteOff(60));
        synth.reset();

        QTRY_VERIFY_WITH_TIMEOUT(synth.jackStream()->isOutOfGraph(), 5000);
        QVERIFY(synth.jackStream()->isSuspended());
        const std::uint64_t periods = synth.jackStream()->periodsRendered();
        QTest::qWait(300);
        QCOMPARE(synth.jackStream()->periodsRendered(), periods); // not called at all

        // The next note rejoins the graph, the listener's connection with it.
        listener.arm();
        synth.send(noteOn(64));
        QTRY_VERIFY(listener.firstSoundAt() != 0);
        QVERIFY(!synth.jackStream()->isSuspended());
        QVERIFY(!synth.jackStream()->isOutOfGraph());
        QVERIFY(synth.jackStream()->periodsRendered() > periods);
        synth.send(noteOff(64));
    }

    // Notes struck just before, at and just after the moment the stream
    // leaves the graph: each is heard for as long as it is held.
    void aNoteAtTheInstantOfSuspensionSoundsWhole()
    {
        FluidSynthOutput synth(synthResting(60ms));
        AudioListener listener;
        QVERIFY(openedAndHeard(synth, listener));
        const double framesPerMs = listener.sampleRate() / 1000.0;

        for (int offsetMs = -12; offsetMs <= 12; offsetMs += 2) {
            synth.reset(); // silence from now on
            QTest::qWait(60 + offsetMs);
            listener.arm();
            synth.send(noteOn(67));
            QTest::qWait(300);
            QVERIFY2(!synth.jackStream()->isSuspended(), qPrintable(QString("suspended while a note sounds (offset %1 ms)").arg(offsetMs)));
            // Held 300 ms: heard for at least 200 ms of it (rejoining the graph takes a few periods).
            QVERIFY2(listener.soundingFrames() >= static_cast<std::uint64_t>(200 * framesPerMs),
                qPrintable(QString("offset %1 ms: heard %2 ms of a 300 ms note")
                               .arg(offsetMs)
                               .arg(static_cast<double>(listener.soundingFrames()) / framesPerMs)));
            synth.send(noteOff(67));
        }
    }

    void cleanupTestCase() { m_jack.reset(); }

private:
    std::unique_ptr<JackServer> m_jack;
};

QTEST_GUILESS_MAIN(JackAudioTest)
#include "tst_jack_audio.moc"
