// SPDX-License-Identifier: GPL-3.0-or-later
// The embedded synth through PulseAudio: its stream is corked after a stretch
// of silence, and the next note is heard whole, also one struck at the very
// moment of corking.
#include "FluidSynthOutput.h"
#include "InstrumentListening.h"
#include "InstrumentPlayer.h"
#include "ListeningFixtures.h"
#include "Microphones.h"
#include "MidiMessages.h"
#include "PulseAudioStream.h"
#include "PulseServer.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace velmora;
using namespace velmora::test;
using namespace std::chrono_literals;

namespace {

constexpr ShortMessage noteOn(int note) { return makeShortMessage(0x90, note, 100); }
constexpr ShortMessage noteOff(int note) { return makeShortMessage(0x80, note); }
constexpr double FramesPerMs = PulseServer::SampleRate / 1000.0;

FluidSynthConfig pulseConfig(std::chrono::milliseconds suspendAfter)
{
    FluidSynthConfig config;
    config.drivers = { "pulseaudio" };
    config.suspendAfterSilence = suspendAfter;
    return config;
}

} // namespace

class PulseAudioTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_pulse = std::make_unique<PulseServer>();
        QVERIFY2(m_pulse->isRunning(), qPrintable("the PulseAudio daemon did not start: " + m_pulse->output()));
    }

    // A click is heard on its beat at the speaker, after every buffer of the
    // stream's and the sink's (13 ms and more here, all of it late before
    // they were counted in), also when it was scheduled while the stream was
    // corked: the median of five within 5 ms (the speaker takes 2 ms at a
    // time, and the sink catches up in bursts).
    void aScheduledClickIsHeardOnItsBeat()
    {
        FluidSynthOutput synth(pulseConfig(300ms));
        QCOMPARE(synth.open(), MidiOk);
        m_pulse->setLoudness(0.04f); // a tenth of a wood block's peak at velocity 100
        std::vector<double> errorsMs;
        for (int i = 0; i < 5; ++i) {
            if (i == 0)
                QTRY_VERIFY(synth.pulseStream()->isSuspended()); // the first from a corked stream
            m_pulse->arm();
            const std::int64_t dueNs = PulseServer::now() + 300'000'000;
            QVERIFY(synth.sendLater(makeShortMessage(0x99, 76, 100), 300));
            QTRY_VERIFY_WITH_TIMEOUT(m_pulse->firstLoudAt() != 0, 2000);
            errorsMs.push_back(static_cast<double>(m_pulse->firstLoudAt() - dueNs) / 1e6);
            synth.reset();
            QTest::qWait(100);
        }
        std::sort(errorsMs.begin(), errorsMs.end());
        QString heard;
        for (const double error : errorsMs)
            heard += QString(" %1").arg(error);
        QVERIFY2(std::abs(errorsMs[2]) <= 5,
            qPrintable(QString("heard at%1 ms from the beat; the stream's latency %2 ms").arg(heard).arg(synth.outputLatencyMs())));
    }

    void silenceCorksTheStreamAndTheNextNoteIsHeard()
    {
        FluidSynthOutput synth(pulseConfig(300ms));
        QCOMPARE(synth.open(), MidiOk);
        QCOMPARE(synth.driverName(), std::string("pulseaudio"));
        const PulseAudioStream& stream = *synth.pulseStream();

        m_pulse->arm();
        synth.send(noteOn(60));
        QTRY_VERIFY(m_pulse->soundingFrames() > 0);
        synth.send(noteOff(60));
        synth.reset();

        QTRY_VERIFY_WITH_TIMEOUT(stream.isSuspended(), 5000);
        const std::uint64_t buffers = stream.buffersRendered();
        QTest::qWait(300);
        QCOMPARE(stream.buffersRendered(), buffers); // the server stopped asking

        m_pulse->arm();
        const std::int64_t struck = PulseServer::now();
        synth.send(noteOn(64));
        QTRY_VERIFY(m_pulse->firstSoundAt() > struck);
        QVERIFY(!stream.isSuspended());
        synth.send(noteOff(64));
    }

    // Notes struck just before, at and just after the moment the stream is
    // corked: each reaches the speaker whole.
    void aNoteAtTheInstantOfCorkingSoundsWhole()
    {
        FluidSynthOutput synth(pulseConfig(60ms));
        QCOMPARE(synth.open(), MidiOk);
        const PulseAudioStream& stream = *synth.pulseStream();
        // A note held 300 ms, then silence: returns when the silence began.
        const auto soundThenSilence = [&synth] {
            synth.send(noteOn(67));
            QTest::qWait(300);
            synth.send(noteOff(67));
            synth.reset();
            return PulseServer::now();
        };

        // The stream corks once it has rendered 60 ms of silence, when the
        // server has asked for them: some time after the silence began, which
        // varies from one silence to the next. The notes are struck around
        // the median of a few such moments.
        std::vector<int> corkedAfterMs;
        for (int i = 0; i < 5; ++i) {
            const std::int64_t silentFrom = soundThenSilence();
            for (int waitedMs = 0; !stream.isSuspended(); ++waitedMs) {
                QVERIFY2(waitedMs < 2000, "never corked");
                QTest::qWait(1);
            }
            corkedAfterMs.push_back(static_cast<int>((PulseServer::now() - silentFrom) / 1'000'000));
        }
        std::sort(corkedAfterMs.begin(), corkedAfterMs.end());
        const int corksAfterMs = corkedAfterMs[corkedAfterMs.size() / 2];

        int struckWhileCorked = 0;
        int struck = 0;
        for (int offsetMs = -24; offsetMs <= 24; offsetMs += 3, ++struck) {
            soundThenSilence();
            QTest::qWait(corksAfterMs + offsetMs);
            struckWhileCorked += stream.isSuspended() ? 1 : 0;
            listen(stream);
            soundThenSilence();
            QVERIFY2(heardAllHanded(), qPrintable(QString("offset %1 ms: %2").arg(offsetMs).arg(whatWasHeard())));
        }
        // The sweep straddled the moment of corking.
        QVERIFY2(struckWhileCorked > 0 && struckWhileCorked < struck,
            qPrintable(QString("%1 of %2 notes struck while corked (corks %3 ms into a silence)")
                           .arg(struckWhileCorked)
                           .arg(struck)
                           .arg(corksAfterMs)));
    }

    // A program that stalls just as the stream comes back (a busy machine):
    // the server waits for it, and nothing it renders is dropped.
    void aStallAfterUncorkingDelaysTheNoteWithoutCuttingIt()
    {
        FluidSynthOutput synth(pulseConfig(60ms));
        QCOMPARE(synth.open(), MidiOk);
        QTRY_VERIFY(synth.pulseStream()->isSuspended());

        listen(*synth.pulseStream());
        synth.send(noteOn(67));
        // Stopped from outside for 80 ms, every thread of the test with it.
        QProcess::startDetached(
            "sh", { "-c", QString("kill -STOP %1; sleep 0.08; kill -CONT %1").arg(QCoreApplication::applicationPid()) });
        QTest::qWait(300);
        synth.send(noteOff(67));
        synth.reset();
        // The stall's 80 ms are not rendered (the server did not ask).
        QVERIFY2(heardAllHanded(150), qPrintable(whatWasHeard()));
    }

    // The sound server ending (a desktop restarting it) while the stream
    // rests or plays: notes still go to the synth and nothing breaks.
    void theServerEndingLeavesAWorkingSynth()
    {
        for (const bool resting : { true, false }) {
            if (!m_pulse)
                m_pulse = std::make_unique<PulseServer>();
            QVERIFY(m_pulse->isRunning());
            FluidSynthOutput synth(pulseConfig(resting ? 60ms : 10s));
            QCOMPARE(synth.open(), MidiOk);
            if (resting) {
                QTRY_VERIFY(synth.pulseStream()->isSuspended());
            } else {
                m_pulse->arm();
                synth.send(noteOn(60));
                QTRY_VERIFY(m_pulse->soundingFrames() > 0);
            }
            m_pulse.reset();
            for (int note = 60; note < 65; ++note) {
                synth.send(noteOn(note));
                QTest::qWait(20);
                synth.send(noteOff(note));
            }
            QVERIFY(synth.isOpen());
        }
    }

    void theSynthPlaysAgainWhenTheServerComesBack()
    {
        if (!m_pulse)
            m_pulse = std::make_unique<PulseServer>();
        FluidSynthOutput synth(pulseConfig(10s));
        std::atomic<int> lostCalls { 0 };
        synth.watchServer([&] { ++lostCalls; });
        QCOMPARE(synth.open(), MidiOk);
        QVERIFY(!synth.serverLost());
        synth.send(noteOn(60)); // sounding as the server goes
        m_pulse.reset();
        QTRY_VERIFY(synth.serverLost());
        QCOMPARE(lostCalls.load(), 1);
        QVERIFY(!synth.rejoin()); // nobody there yet
        QVERIFY(synth.serverLost());

        m_pulse = std::make_unique<PulseServer>(); // the desktop's audio restarted
        QVERIFY(m_pulse->isRunning());
        QVERIFY(synth.rejoin());
        QVERIFY(!synth.serverLost());
        m_pulse->arm();
        synth.send(noteOn(64));
        QTRY_VERIFY(m_pulse->soundingFrames() > 0);
        QCOMPARE(lostCalls.load(), 1);
    }

    // The learner's instrument through a PulseAudio record stream from the
    // server's default source, filled at a sound card's pace.
    void theRecordStreamHearsTheInstrument()
    {
        QVERIFY(m_pulse->hasMicrophone());
        PulseMicrophone microphone;
        QCOMPARE(microphone.sources(), std::vector<std::string> { "microphone" }); // the speaker's monitor is no input
        InstrumentListening listening;
        HeardAnswers heard;
        listening.expect({ 69 });
        QVERIFY(listening.start(microphone, 440.0, [&heard](const HeardAnswer& answer) { heard.add(answer); }));
        QCOMPARE(microphone.describe(), std::string("PulseAudio: microphone"));
        fixtures::Renderer renderer;
        const fixtures::Sound note = renderer.notes(40, { 69 }, fixtures::Noise::Pink, 20);
        m_pulse->playIntoMicrophone(note.samples, note.onsetFrame);
        QTRY_COMPARE_WITH_TIMEOUT(heard.count(), std::size_t(1), 5000);
        QCOMPARE(heard.notes(0), std::vector<int> { 69 });
        const double ms = double(heard.heardAt(0) - m_pulse->markWrittenAt()) / 1e6;
        qInfo("note's first sample to the answer through PulseAudio: %.1f ms", ms);
        QVERIFY2(ms > 0 && ms < 300, qPrintable(QString::number(ms)));
        QVERIFY(listening.levelDb() > -120.0);
        listening.stop();
    }

    // No server to record from: the microphone says so, and nothing runs.
    void withoutAServerNothingListens()
    {
        qputenv("PULSE_SERVER", "unix:/nonexistent/velmora-no-server");
        PulseMicrophone microphone;
        InstrumentListening listening;
        QVERIFY(!listening.start(microphone, 440.0, [](const HeardAnswer&) {}));
        QVERIFY(!listening.isListening());
        m_pulse.reset();
        m_pulse = std::make_unique<PulseServer>(); // for whatever follows
    }

    void cleanupTestCase() { m_pulse.reset(); }

private:
    // From now on, what the stream hands to the server with sound in it is
    // compared with what the speaker plays.
    void listen(const PulseAudioStream& stream)
    {
        m_stream = &stream;
        m_handedBefore = stream.soundingFrames();
        m_pulse->arm();
    }
    double handedMs() const { return static_cast<double>(m_stream->soundingFrames() - m_handedBefore) / FramesPerMs; }
    double heardMs() const { return static_cast<double>(m_pulse->soundingFrames()) / FramesPerMs; }
    // Once the speaker has played all that was rendered (a note held 300 ms,
    // then silenced): the synth rendered at least `renderedMs` of the note,
    // and the server dropped none of it.
    bool heardAllHanded(double renderedMs = 200) const
    {
        QTest::qWait(150);
        // A busy machine may keep the speaker behind a little longer.
        for (int waitedMs = 0; waitedMs < 1000 && heardMs() < handedMs() - 1; waitedMs += 10)
            QTest::qWait(10);
        return handedMs() >= renderedMs && heardMs() >= handedMs() - 1;
    }
    QString whatWasHeard() const
    {
        return QString("of a 300 ms note the stream handed %1 ms to the server, the speaker played %2 ms").arg(handedMs()).arg(heardMs());
    }

    const PulseAudioStream* m_stream = nullptr;
    std::uint64_t m_handedBefore = 0;
    std::unique_ptr<PulseServer> m_pulse;
};

QTEST_GUILESS_MAIN(PulseAudioTest)
#include "tst_pulse_audio.moc"
