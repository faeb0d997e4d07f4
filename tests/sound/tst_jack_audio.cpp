// SPDX-License-Identifier: GPL-3.0-or-later
// The embedded synth through JACK: it goes quiet in the server's graph after a
// stretch of silence and comes back for the next note without losing it.
#include "AudioListener.h"
#include "FluidSynthOutput.h"
#include "InstrumentListening.h"
#include "InstrumentPlayer.h"
#include "JackAudioStream.h"
#include "JackClock.h"
#include "JackServer.h"
#include "ListeningFixtures.h"
#include "MidiMessages.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

using namespace velmora;
using namespace velmora::test;
using namespace std::chrono_literals;

namespace {

constexpr ShortMessage noteOn(int note) { return makeShortMessage(0x90, note, 100); }
constexpr ShortMessage noteOff(int note) { return makeShortMessage(0x80, note); }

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

// What a port is connected to, as another client of the server sees it.
std::vector<std::string> connectionsSeenFromOutside(const char* portName)
{
    std::vector<std::string> names;
    jack_client_t* client = jack_client_open("connections", JackNoStartServer, nullptr);
    if (!client)
        return names;
    if (jack_port_t* port = jack_port_by_name(client, portName)) {
        if (const char** connected = jack_port_get_all_connections(client, port)) {
            for (const char** name = connected; *name; ++name)
                names.emplace_back(*name);
            jack_free(connected);
        }
    }
    jack_client_close(client);
    return names;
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
        // From its very first period: the synth waits until the stream's
        // connections are back before it plays. Compared by the cycle that
        // carried the sound, so that a listener scheduled late in that cycle
        // on a busy machine still counts as the same period.
        const std::uint64_t periodUs
            = 1'000'000ull * synth.jackStream()->periodFrames() / static_cast<std::uint64_t>(listener.sampleRate());
        QVERIFY(listener.firstSoundCycle() < synth.jackStream()->soundStartedAt() + periodUs);
        QVERIFY(!synth.jackStream()->isSuspended());
        QVERIFY(!synth.jackStream()->isOutOfGraph());
        QVERIFY(synth.jackStream()->periodsRendered() > periods);
        synth.send(noteOff(64));
    }

    // A keyboard whose keys are sounded: the stream rests in the graph,
    // handing zeros without running the synth, and a note after the silence
    // is heard as soon as one while the sound runs.
    // A click is heard on its beat: where it becomes audible at the synth's
    // ports, plus the playback latency the server reports from them to the
    // speakers (two periods on the dummy driver), falls on its time on the
    // monotonic clock within a period, not that latency late.
    void aScheduledClickIsHeardOnItsBeat()
    {
        FluidSynthOutput synth(synthResting(10s));
        AudioListener listener;
        QVERIFY(openedAndHeard(synth, listener));
        listener.setLoudness(0.04f); // a tenth of a wood block's peak at velocity 100
        const std::string port = synth.jackStream()->portNames().front();
        QTRY_VERIFY(listener.playbackLatencyOf(port) > 0); // connected to the speakers
        const double periodMs = 1000.0 * synth.jackStream()->periodFrames() / synth.jackStream()->sampleRate();
        std::vector<double> errorsMs;
        for (int i = 0; i < 3; ++i) {
            listener.arm();
            const std::int64_t dueUs = monotonicMicroseconds() + 300'000;
            QVERIFY(synth.sendLater(makeShortMessage(0x99, 76, 100), 300));
            QTRY_VERIFY_WITH_TIMEOUT(listener.firstLoudFrame() != 0, 2000);
            const std::uint64_t heardFrame = listener.firstLoudFrame() + listener.playbackLatencyOf(port);
            const auto heardUs = static_cast<std::int64_t>(listener.timeOfFrame(heardFrame)) + jackToMonotonicOffset();
            errorsMs.push_back(static_cast<double>(heardUs - dueUs) / 1000.0);
            synth.reset();
            QTest::qWait(100);
        }
        std::sort(errorsMs.begin(), errorsMs.end());
        QVERIFY2(std::abs(errorsMs[1]) <= periodMs,
            qPrintable(QString("heard %1 ms from the beat (median of %2, %3, %4), one period is %5 ms")
                           .arg(errorsMs[1])
                           .arg(errorsMs[0])
                           .arg(errorsMs[1])
                           .arg(errorsMs[2])
                           .arg(periodMs)));
    }

    void keptReadyItRestsInTheGraphAndAnswersAtOnce()
    {
        FluidSynthOutput synth(synthResting(200ms));
        AudioListener listener;
        QVERIFY(openedAndHeard(synth, listener));
        synth.keepReady(true);
        const std::uint64_t periodUs
            = 1'000'000ull * synth.jackStream()->periodFrames() / static_cast<std::uint64_t>(listener.sampleRate());
        auto latencyUs = [&](int note) {
            listener.arm();
            const std::uint64_t struck = AudioListener::now();
            synth.send(noteOn(note));
            if (!QTest::qWaitFor([&] { return listener.firstSoundAt() != 0; }, 2000))
                return std::uint64_t(2'000'000);
            synth.send(noteOff(note));
            synth.reset();
            return listener.firstSoundAt() - struck;
        };
        std::vector<std::uint64_t> running;
        for (int note = 60; note < 65; ++note)
            running.push_back(latencyUs(note));
        std::sort(running.begin(), running.end());
        // The best of three notes, each after the stream has rested: one
        // scheduling hiccup of a busy machine must not decide it.
        std::uint64_t afterSilence = std::numeric_limits<std::uint64_t>::max();
        for (int attempt = 0; attempt < 3; ++attempt) {
            QTRY_VERIFY_WITH_TIMEOUT(synth.jackStream()->isIdleInGraph(), 5000);
            QVERIFY(!synth.jackStream()->isOutOfGraph());
            QVERIFY(synth.jackStream()->isSuspended());
            afterSilence = std::min(afterSilence, latencyUs(64 + attempt));
            QVERIFY(!synth.jackStream()->isIdleInGraph());
        }
        QVERIFY2(afterSilence <= running[2] + periodUs + 1000,
            qPrintable(
                QString("after silence %1 us, running %2 us (median), period %3 us").arg(afterSilence).arg(running[2]).arg(periodUs)));

        // No longer kept ready: it leaves the graph again after its silence.
        synth.keepReady(false);
        QTRY_VERIFY_WITH_TIMEOUT(synth.jackStream()->isOutOfGraph(), 5000);
        // Kept ready again: back in the graph at once, to stay.
        synth.keepReady(true);
        QTRY_VERIFY_WITH_TIMEOUT(!synth.jackStream()->isOutOfGraph(), 2000);
    }

    // Notes struck just before, at and just after the moment the stream
    // leaves the graph: each is heard whole, however long the stream took to
    // come back (JACK takes a few periods, many more on a busy machine).
    void aNoteAtTheInstantOfSuspensionSoundsWhole()
    {
        FluidSynthOutput synth(synthResting(60ms));
        AudioListener listener;
        QVERIFY(openedAndHeard(synth, listener));
        const JackAudioStream& stream = *synth.jackStream();
        const double framesPerMs = listener.sampleRate() / 1000.0;
        const double periodMs = stream.periodFrames() / framesPerMs;

        for (int offsetMs = -12; offsetMs <= 12; offsetMs += 2) {
            synth.reset(); // silence from now on
            QTest::qWait(60 + offsetMs);
            listener.arm();
            const std::uint64_t putOutBefore = stream.soundingFrames();
            synth.send(noteOn(67));
            QTest::qWait(300);
            QVERIFY2(!stream.isSuspended(), qPrintable(QString("suspended while a note sounds (offset %1 ms)").arg(offsetMs)));
            synth.send(noteOff(67));
            synth.reset();
            QTest::qWait(50);
            // The synth played most of the note (it waits while the stream
            // rejoins), and every sounding frame it put out was heard.
            const double putOutMs = static_cast<double>(stream.soundingFrames() - putOutBefore) / framesPerMs;
            const double heardMs = static_cast<double>(listener.soundingFrames()) / framesPerMs;
            // Its first sounding period reached the listener (the stream
            // waits until its connections are back), and no more than a few
            // periods went missing later (JACK skips a listener late for its
            // period on a busy machine).
            const double firstHeardLateMs
                = (static_cast<double>(listener.firstSoundAt()) - static_cast<double>(stream.soundStartedAt())) / 1000.0;
            QVERIFY2(firstHeardLateMs < periodMs,
                qPrintable(QString("offset %1 ms: the note's start reached the listener %2 ms after it left the stream")
                               .arg(offsetMs)
                               .arg(firstHeardLateMs)));
            QVERIFY2(putOutMs >= 150 && heardMs >= putOutMs - 10,
                qPrintable(QString("offset %1 ms: of a 300 ms note the stream put out %2 ms, the listener heard %3 ms")
                               .arg(offsetMs)
                               .arg(putOutMs)
                               .arg(heardMs)));
        }
    }

    // The learner's instrument through velmora:microphone: connected to the
    // system's first capture port, and heard from a client playing into it.
    // The program's own note coming back into it is not an answer; the
    // learner's note after it is.
    void theMicrophonePortHearsTheInstrumentButNotTheProgram()
    {
        FluidSynthOutput synth(synthResting(300ms));
        QCOMPARE(synth.open(), MidiOk);
        QVERIFY(synth.jackStream());
        const auto microphone = synth.makeMicrophone();
        InstrumentListening listening;
        HeardAnswers heard;
        listening.expect({ 64 });
        QVERIFY(listening.start(*microphone, 440.0, [&heard](const HeardAnswer& answer) { heard.add(answer); }));
        QCOMPARE(microphone->describe(), std::string("JACK: system:capture_1"));

        fixtures::Renderer renderer;
        const fixtures::Sound note = renderer.notes(0, { 64 }, fixtures::Noise::White, 20);
        InstrumentPlayer player;
        QVERIFY(player.connectTo("velmora:microphone"));
        player.play(note.samples, note.onsetFrame);
        QTRY_COMPARE_WITH_TIMEOUT(heard.count(), std::size_t(1), 5000);
        QCOMPARE(heard.notes(0), std::vector<int> { 64 });
        const double ms = double(heard.heardAt(0) - player.markPlayedAt()) / 1e6;
        qInfo("note's first sample to the answer through JACK: %.1f ms", ms);
        QVERIFY2(ms > 0 && ms < 250, qPrintable(QString::number(ms)));
        // The answer says when the note began, by the capture stream's own clock:
        // within a hop or two of its first sample, however late it was decided.
        QVERIFY(heard.startUs(0));
        const double onsetError = double(*heard.startUs(0) - player.markFrameUs()) / 1e3;
        qInfo("note's onset by the capture clock against its first sample: %+.1f ms", onsetError);
        QVERIFY2(std::abs(onsetError) < 15, qPrintable(QString::number(onsetError)));

        // The program's own note, coming back from the room a period later
        // (once the learner's note has died away).
        QTest::qWait(1500);
        const fixtures::Sound own = renderer.notes(0, { 64 }, fixtures::Noise::White, 20, 0, 0.0, 1.0);
        listening.ownSoundStarting();
        player.play(own.samples, 0);
        QTest::qWait(1500);
        QCOMPARE(heard.count(), std::size_t(1));
        player.play(note.samples, note.onsetFrame);
        QTRY_COMPARE_WITH_TIMEOUT(heard.count(), std::size_t(2), 5000);
        QCOMPARE(heard.notes(1), std::vector<int> { 64 });

        // Another capture port chosen: the port is connected to it alone.
        const std::vector<std::string> sources = microphone->sources();
        QVERIFY(sources.size() >= 2 && sources[0] == "system:capture_1");
        listening.stop();
        microphone->chooseSource(sources[1]);
        QVERIFY(listening.start(*microphone, 440.0, [&heard](const HeardAnswer& answer) { heard.add(answer); }));
        QCOMPARE(microphone->describe(), "JACK: " + sources[1]);
        listening.stop();
        QCOMPARE(listening.levelDb(), -120.0);
    }

    // Out of the graph, JACK refuses to connect the stream's ports: a
    // microphone opened while the synth rests is connected when it rejoins,
    // and one reopened after a rest gets its source back.
    void theMicrophoneIsConnectedWhenOpenedWhileTheSynthRests()
    {
        FluidSynthOutput synth(synthResting(200ms));
        QCOMPARE(synth.open(), MidiOk);
        const JackAudioStream& stream = *synth.jackStream();
        QTRY_VERIFY_WITH_TIMEOUT(stream.isOutOfGraph(), 5000);
        const auto microphone = synth.makeMicrophone();
        InstrumentListening listening;
        QVERIFY(listening.start(*microphone, 440.0, [](const HeardAnswer&) {}));
        QCOMPARE(microphone->describe(), std::string("JACK: system:capture_1"));
        QTRY_COMPARE_WITH_TIMEOUT(connectionsSeenFromOutside("velmora:microphone"), std::vector<std::string> { "system:capture_1" }, 5000);

        listening.stop();
        QTRY_VERIFY_WITH_TIMEOUT(stream.isOutOfGraph(), 5000);
        QVERIFY(connectionsSeenFromOutside("velmora:microphone").empty());
        QVERIFY(listening.start(*microphone, 440.0, [](const HeardAnswer&) {}));
        QTRY_COMPARE_WITH_TIMEOUT(connectionsSeenFromOutside("velmora:microphone"), std::vector<std::string> { "system:capture_1" }, 5000);
        QCOMPARE(microphone->describe(), std::string("JACK: system:capture_1"));
        listening.stop();
    }

    void cleanupTestCase() { m_jack.reset(); }

private:
    std::unique_ptr<JackServer> m_jack;
};

QTEST_GUILESS_MAIN(JackAudioTest)
#include "tst_jack_audio.moc"
