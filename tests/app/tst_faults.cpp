// SPDX-License-Identifier: GPL-3.0-or-later
// What the learner meets when the world misbehaves: the audio server or the
// keyboard vanishing while the program runs, no browser, no display. Each
// time the program keeps running, loses no answer and closes cleanly.
#include "FakeDevices.h"
#include "FakePorts.h"
#include "FluidSynthOutput.h"
#include "JackServer.h"
#include "MainWindow.h"
#include "Panels.h"
#include "RtMidiPorts.h"
#include "StandardRandom.h"
#include "TestKeyboard.h"

#include <QProcess>
#include <QtTest>

using namespace velmora;
using namespace velmora::test;

namespace {

// Shows a real MainWindow around the MIDI output and input a test hands in, with a hand-moved
// clock, a fixed random seed and recorded dialogs. The tests start a practice by clicking a panel,
// take a server or keyboard away, let real time pass, and then check that mouse answers are still
// counted and no device stays open. The last tests need no such window: they start the program
// itself in a stripped environment and read its exit code and error output.
struct LiveWindow {
    LiveWindow(MidiOutput& output, MidiInput& input)
        : random(11)
        , window(MainWindow::Services { { notes, output, input, time, time, random, dialogs, Language::English }, "/nonexistent/", "" })
    {
        window.show();
    }
    // A right answer with the mouse, in basic practice; true when it was judged.
    bool answerWithTheMouse()
    {
        // Success is judged by the count going up by exactly one, so a wrong answer, or a click
        // that is not judged at all, gives false.
        const int before = window.session().correctCount();
        BevelPanel* key = window.keyOf(QString::fromStdString(window.session().questionNote()));
        // A key 25 pixels wide is struck at its middle and far down; a key of another width is
        // struck higher up, at y 50.
        QTest::mouseClick(key, Qt::LeftButton, {}, key->width() == 25 ? QPoint(12, 140) : QPoint(6, 50));
        // This clock moves only when told to. The pause after an answer is run off here, so that
        // the next call can answer at once without a real wait.
        time.advance(AnswerPauseMs);
        return window.session().correctCount() == before + 1;
    }
    // These stand before the window because members are built in this order and destroyed in
    // reverse: the window needs them all when it is built and while it is torn down.
    NoteTable notes;
    FakeTimeline time;
    StandardRandom random;
    RecordingDialogs dialogs;
    MainWindow window;
};

} // namespace

class FaultsTest : public QObject {
    Q_OBJECT
private slots:
    void theAudioServerVanishingLeavesAQuietWorkingProgram()
    {
        auto jack = std::make_unique<JackServer>();
        QVERIFY2(jack->isRunning(), qPrintable("the JACK server did not start: " + jack->output()));
        FluidSynthConfig config;
        // With "jack" as the only entry, the sound depends on the very server that is stopped
        // below.
        config.drivers = { "jack" };
        FluidSynthOutput synth(config);
        RecordingDialogs none;
        FakeInput input;
        {
            // The block ends the window's life before the synth's, so the check after it sees what
            // the window left behind.
            LiveWindow live(synth, input);
            QVERIFY(live.dialogs.shown.empty());
            QTest::mouseClick(live.window.findChild<QWidget*>("Panel67"), Qt::LeftButton);
            QVERIFY(live.answerWithTheMouse());
            jack->stop();
            // Real time, not the fake clock: the event loop runs meanwhile, and news of the lost
            // server can reach the program.
            QTest::qWait(300);
            for (int i = 0; i < 5; ++i)
                QVERIFY(live.answerWithTheMouse());
            // One answer before the server stopped and five after it.
            QCOMPARE(live.window.session().correctCount(), 6);
            live.window.close();
        }
        QVERIFY(!synth.isOpen());
    }

    // A server of our name run by someone else (another run of this test) is
    // never taken for ours: the next name is used.
    void aServerOfTheSameNameIsNotTakenForOurs()
    {
        JackServer first;
        QVERIFY2(first.isRunning(), qPrintable("the JACK server did not start: " + first.output()));
        {
            JackServer second;
            QVERIFY2(second.isRunning(), qPrintable("the second JACK server did not start: " + second.output()));
            // The first server is still running here, so its name is taken when the second one
            // starts.
            QVERIFY(second.name() != first.name());
        }
        // JACK clients look in this variable for the server to join. It names the first server
        // again, which outlives the second.
        qputenv("JACK_DEFAULT_SERVER", first.name().toUtf8());
    }

    void theKeyboardVanishingLosesNoAnswer()
    {
        JackServer jack;
        QVERIFY2(jack.isRunning(), qPrintable("the JACK server did not start: " + jack.output()));
        // Held by pointer so that the test can destroy it halfway through. It must exist before
        // the window, which is given no port watcher here.
        auto keyboard = std::make_unique<TestKeyboard>("VanishingKeyboard");
        QVERIFY(keyboard->ready);
        RecordingOutput output;
        SystemKeyboardInput input { JackOnly };
        LiveWindow live(output, input);
        QVERIFY(live.dialogs.shown.empty());
        // A key sent before the ports are connected would reach nobody.
        QVERIFY(keyboard->awaitConnection());
        QTest::mouseClick(live.window.findChild<QWidget*>("Panel67"), Qt::LeftButton);
        // The keyboard has to play the note being asked for, so the question is looked up rather
        // than assumed. Below, 144 (0x90) is a note-on and 100 its velocity.
        const int note = live.notes.find(live.window.session().questionNote())->midiNote;
        keyboard->send("send 144 " + QByteArray::number(note) + " 100");
        QTRY_COMPARE(live.window.session().correctCount(), 1);
        keyboard.reset(); // unplugged
        QTest::qWait(200);
        // The mouse helper runs off the pause after its own answer; the answer from the keyboard
        // still needs it done by hand.
        live.time.advance(AnswerPauseMs);
        QVERIFY(live.answerWithTheMouse());
        QCOMPARE(live.window.session().correctCount(), 2);
        live.window.close();
        QVERIFY(!input.isOpen());
    }

    void theJackServerStoppingUnderBothDevices()
    {
        // Declared first and so destroyed last, after the window, the synth and the keyboard that
        // were its clients.
        auto jack = std::make_unique<JackServer>();
        QVERIFY2(jack->isRunning(), qPrintable("the JACK server did not start: " + jack->output()));
        TestKeyboard keyboard("DoomedKeyboard");
        QVERIFY(keyboard.ready);
        FluidSynthConfig config;
        config.drivers = { "jack" };
        FluidSynthOutput synth(config);
        SystemKeyboardInput input { JackOnly };
        LiveWindow live(synth, input);
        QVERIFY(live.dialogs.shown.empty());
        QTest::mouseClick(live.window.findChild<QWidget*>("Panel67"), Qt::LeftButton);
        jack->stop();
        QTest::qWait(300);
        QVERIFY(live.answerWithTheMouse());
        QTest::mouseClick(live.window.findChild<QWidget*>("Panel69"), Qt::LeftButton); // a sound reset into the void
        live.window.close();
    }

    void noBrowserIsNoTrouble()
    {
        RecordingOutput output;
        FakeInput input;
        NoteTable notes;
        FakeTimeline time;
        StandardRandom random(1);
        RecordingDialogs dialogs;
        MainWindow window(MainWindow::Services {
            { notes, output, input, time, time, random, dialogs, Language::English }, "/nonexistent/", "https://velmora.example/" });
        // No URL handler and no desktop: opening fails, quietly.
        QTest::mouseClick(window.findChild<QWidget*>("Label9"), Qt::LeftButton);
        // Sets off whatever the click left on the fake timers before the dialogs are counted.
        time.advance(3000);
        QVERIFY(dialogs.shown.empty());
        QTest::mouseClick(window.findChild<QWidget*>("Panel67"), Qt::LeftButton);
        QCOMPARE(window.session().questionCount(), 1);
    }

    void noJackServerRunningIsNoKeyboardYetNotAnError()
    {
        // Points JACK clients at a name that no server carries, so the input has nothing to join
        // even if another server is running.
        qputenv("JACK_DEFAULT_SERVER", "velmora-no-such-server");
        SystemKeyboardInput input { JackOnly };
        QCOMPARE(input.open([](const unsigned char*, std::size_t, std::int64_t) {}), MidiBadDeviceId); // a quiet start
        QVERIFY(!input.isOpen());
        QVERIFY(!input.refresh());
        qunsetenv("JACK_DEFAULT_SERVER");
    }

    void aBadMidiServiceVariableIsSaidOnOneLine()
    {
        QProcess program;
        // Replaces the whole environment instead of adding to it. With no display variable passed
        // on, the program ends by itself and the wait below can finish.
        QProcessEnvironment bare;
        bare.insert("PATH", qEnvironmentVariable("PATH"));
        bare.insert("VELMORA_MIDI_API", "coreMIDI");
        program.setProcessEnvironment(bare);
        program.start(QStringLiteral(VELMORA_PROGRAM), {});
        QVERIFY(program.waitForFinished(10000));
        // Without the trim, the newline at the end would yield an empty last entry and a count one
        // too high.
        const QList<QByteArray> lines = program.readAllStandardError().trimmed().split('\n');
        QCOMPARE(lines.size(), 2); // this line, then the missing display
        QCOMPARE(lines.front(), QByteArray("velmora: VELMORA_MIDI_API is alsa or jack, not 'coreMIDI'; looking for MIDI ports on both"));
    }

    void noDisplayIsSaidPlainly()
    {
        QProcess program;
        QProcessEnvironment bare;
        bare.insert("PATH", qEnvironmentVariable("PATH"));
        program.setProcessEnvironment(bare);
        program.start(QStringLiteral(VELMORA_PROGRAM), {});
        QVERIFY(program.waitForFinished(10000));
        // Checked first because an exit code means something only when the program ended by itself
        // and did not crash.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 1);
        QVERIFY(program.readAllStandardError().contains("no display found"));
    }
};

// The tests show widgets, so they need the main that creates a full application object.
QTEST_MAIN(FaultsTest)
#include "tst_faults.moc"
