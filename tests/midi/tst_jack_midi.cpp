// SPDX-License-Identifier: GPL-3.0-or-later
// MIDI through a real JACK server: an attached keyboard played by a test
// client, and the external output heard by one.
#include "FakeDevices.h"
#include "FakePorts.h"
#include "FluidSynthOutput.h"
#include "InboxedKeyboard.h"
#include "InstrumentList.h"
#include "JackAudioStream.h"
#include "JackServer.h"
#include "KeyboardDialog.h"
#include "MainWindow.h"
#include "MessageInbox.h"
#include "Panels.h"
#include "PortWatcher.h"
#include "RtMidiPorts.h"
#include "StandardRandom.h"
#include "TestKeyboard.h"
#include "ThreadWake.h"
#include "TrainerPorts.h"

#include <RtMidi.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QProcess>
#include <QtTest>

#include <cmath>
#include <mutex>
#include <optional>

using namespace velmora;
using namespace velmora::test;

namespace {

// A synth that records what reaches it.
struct TestSynth {
    TestSynth()
        : port(RtMidi::UNIX_JACK, "TestSynth")
    {
        port.setCallback(
            [](double, std::vector<unsigned char>* message, void* self) {
                auto* synth = static_cast<TestSynth*>(self);
                std::lock_guard lock(synth->mutex);
                synth->received.push_back(*message);
            },
            this);
        port.openVirtualPort("in");
    }
    std::vector<std::vector<unsigned char>> takeReceived()
    {
        std::lock_guard lock(mutex);
        return std::exchange(received, {});
    }
    RtMidiIn port;
    std::mutex mutex;
    std::vector<std::vector<unsigned char>> received;
};

struct PlayedWindow {
    // With `realClock`, answers are timed on the monotonic clock, as in the program.
    explicit PlayedWindow(PortWatcher* watcher = nullptr, bool realClock = false)
        : random(3)
        , window(MainWindow::Services { { notes, output, keyboard, realClock ? static_cast<const Clock&>(steady) : time, time, random,
                                            dialogs, Language::English, watcher },
              "/nonexistent/", "", false })
    {
    }
    NoteTable notes;
    RecordingOutput output;
    SystemKeyboardInput keyboard { JackOnly };
    FakeTimeline time;
    SteadyClock steady;
    StandardRandom random;
    RecordingDialogs dialogs;
    MainWindow window;
};

} // namespace

class JackMidiTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        m_jack = std::make_unique<JackServer>();
        if (!m_jack->isRunning())
            QFAIL(qPrintable("the JACK server did not start: " + m_jack->output()));
    }
    void cleanupTestCase() { m_jack.reset(); }

    void noKeyboardMeansAQuietStart()
    {
        PlayedWindow played;
        QVERIFY(played.dialogs.shown.empty());
        QVERIFY(!played.keyboard.isOpen());
    }

    void aKeyGoesDownAndUpAndAnswersOnce()
    {
        TestKeyboard keys("TestKeyboard");
        QVERIFY(keys.ready);
        PlayedWindow played;
        QVERIFY(played.dialogs.shown.empty());
        QCOMPARE(QString::fromStdString(played.keyboard.portName()), QString("TestKeyboard:keys"));
        QVERIFY(keys.awaitConnection());
        QTest::mouseClick(played.window.findChild<QWidget*>("Panel67"), Qt::LeftButton);
        const std::string asked = played.window.session().questionNote();
        const QByteArray note = QByteArray::number(played.notes.find(asked)->midiNote);
        BevelPanel* key = played.window.keyOf(QString::fromStdString(asked));

        keys.send("send 176 64 127"); // sustain pedal
        keys.send("send 224 0 96"); // pitch bend
        keys.send("send 248"); // clock
        keys.send("send 254"); // active sensing
        keys.send("send 144 " + note + " 100");
        // JACK drops the events of a client late for its period (seen once
        // under AddressSanitizer): the learner would strike the key again.
        if (!QTest::qWaitFor([&] { return key->bevel() == Bevel::Lowered; }, 5000))
            keys.send("send 144 " + note + " 100");
        QTRY_COMPARE(key->bevel(), Bevel::Lowered);
        QCOMPARE(played.window.session().history(), std::string("|"));
        keys.send("send 128 " + note + " 64");
        QTRY_COMPARE(key->bevel(), Bevel::Raised);
        QCOMPARE(played.window.session().history(), std::string("|"));
        QCOMPARE(played.window.session().questionCount(), 1);
        QVERIFY(!played.window.trainer().isKeyHeld(asked));
        QVERIFY(!played.window.trainer().isKeyHeld("E4")); // the pedal's number 64 is no key
    }

    void aKeyboardPluggedInLaterComesAndGoes()
    {
        SystemPortWatcher watcher { JackOnly };
        PlayedWindow played(&watcher);
        QVERIFY(watcher.watchesJack());
        QVERIFY(!played.keyboard.isOpen());
        QTest::mouseClick(played.window.findChild<QWidget*>("Panel69"), Qt::LeftButton); // free practice
        BevelPanel* e4 = played.window.keyOf("E4");
        for (int plugged = 1; plugged <= 2; ++plugged) {
            TestKeyboard keys("LateKeyboard");
            QVERIFY(keys.ready);
            QTRY_VERIFY_WITH_TIMEOUT(played.keyboard.isOpen(), 1000);
            QVERIFY(QString::fromStdString(played.keyboard.portName()).startsWith("LateKeyboard"));
            QVERIFY(played.window.keyOf("C4")->toolTip().contains("LateKeyboard"));
            QVERIFY(keys.awaitConnection());
            keys.send("send 144 64 100"); // E4 held down
            QTRY_COMPARE(e4->bevel(), Bevel::Lowered);
            QVERIFY(played.window.trainer().isKeyHeld("E4"));
            if (plugged == 1) {
                keys.unplug(); // while the key is held
                QTRY_VERIFY_WITH_TIMEOUT(!played.keyboard.isOpen(), 1000);
            } else {
                keys.send("send 176 123 0"); // the keyboard's panic button: All Notes Off
            }
            QTRY_COMPARE(e4->bevel(), Bevel::Raised);
            QVERIFY(!played.window.trainer().isKeyHeld("E4"));
        }
        QVERIFY(played.dialogs.shown.empty());
    }

    void aKeyboardBackUnderTheSameNameIsConnectedAgain()
    {
        SystemPortWatcher watcher { JackOnly };
        PlayedWindow played(&watcher);
        TestKeyboard keys("ReplugKeyboard");
        QVERIFY(keys.ready);
        QTRY_VERIFY_WITH_TIMEOUT(played.keyboard.isOpen(), 1000);
        QTest::mouseClick(played.window.findChild<QWidget*>("Panel69"), Qt::LeftButton); // free practice
        BevelPanel* d4 = played.window.keyOf("D4");
        QVERIFY(keys.awaitConnection());
        for (int round = 1; round <= 3; ++round) {
            keys.send("send 144 62 100"); // D4 held down as it leaves
            if (!QTest::qWaitFor([&] { return d4->bevel() == Bevel::Lowered; }, 3000))
                keys.send("send 144 62 100"); // JACK dropped a late period: struck again
            QTRY_COMPARE(d4->bevel(), Bevel::Lowered);
            keys.send("replug");
            QTRY_COMPARE_WITH_TIMEOUT(d4->bevel(), Bevel::Raised, 1000);
            QVERIFY(!played.window.trainer().isKeyHeld("D4"));
            QVERIFY2(keys.awaitConnection(), qPrintable(QString("round %1").arg(round)));
            QCOMPARE(QString::fromStdString(played.keyboard.portName()), QString("ReplugKeyboard:keys"));
        }
        QVERIFY(played.dialogs.shown.empty());
    }

    void aSecondKeyboardTakesOverWhenTheFirstLeaves()
    {
        SystemPortWatcher watcher { JackOnly };
        auto first = std::make_unique<TestKeyboard>("FirstKeyboard");
        QVERIFY(first->ready);
        TestKeyboard second("SecondKeyboard");
        QVERIFY(second.ready);
        PlayedWindow played(&watcher);
        QCOMPARE(QString::fromStdString(played.keyboard.portName()), QString("FirstKeyboard:keys"));
        QCOMPARE(played.keyboard.keyboardPorts(), (std::vector<std::string> { "FirstKeyboard:keys", "SecondKeyboard:keys" }));
        first.reset(); // pulled out
        QTRY_COMPARE_WITH_TIMEOUT(QString::fromStdString(played.keyboard.portName()), QString("SecondKeyboard:keys"), 1000);
        QVERIFY(second.awaitConnection());
        QTest::mouseClick(played.window.findChild<QWidget*>("Panel69"), Qt::LeftButton);
        second.send("send 144 64 100");
        QTRY_COMPARE(played.window.keyOf("E4")->bevel(), Bevel::Lowered);
    }

    void aRestartedServerBringsBackSoundAndKeyboard_data()
    {
        QTest::addColumn<bool>("killed");
        QTest::newRow("SIGTERM") << false;
        QTest::newRow("SIGKILL") << true;
    }
    void aRestartedServerBringsBackSoundAndKeyboard()
    {
        QFETCH(bool, killed);
        NoteTable notes;
        FluidSynthConfig config;
        config.drivers = { "jack" };
        FluidSynthOutput synth(config);
        SystemKeyboardInput keyboard { JackOnly };
        SystemPortWatcher watcher { JackOnly };
        FakeTimeline time;
        StandardRandom random(5);
        RecordingDialogs dialogs;
        MainWindow window(MainWindow::Services {
            { notes, synth, keyboard, time, time, random, dialogs, Language::English, &watcher }, "/nonexistent/", "", false });
        QVERIFY(synth.jackStream());
        QVERIFY(dialogs.shown.empty());
        QTest::mouseClick(window.findChild<QWidget*>("Panel69"), Qt::LeftButton); // free practice
        synth.send(makeShortMessage(0x90, 60, 100)); // sounding as the server goes

        if (killed)
            m_jack->kill();
        else
            m_jack->stop();
        QTRY_VERIFY_WITH_TIMEOUT(synth.serverLost(), 3000);
        auto* status = window.findChild<QLabel*>("st");
        QTRY_VERIFY(status->text().contains("sound server stopped"));
        QTest::qWait(1500); // nothing there to join: still waiting, quietly

        m_jack = std::make_unique<JackServer>();
        QVERIFY2(m_jack->isRunning(), qPrintable("the JACK server did not start again: " + m_jack->output()));
        QTRY_VERIFY_WITH_TIMEOUT(!synth.serverLost(), 5000);
        QVERIFY(synth.jackStream() && !synth.jackStream()->hasLostServer());
        QCOMPARE(synth.jackStream()->portNames().size(), std::size_t(2));
        // A keyboard plugged into the new server is connected and plays.
        TestKeyboard keys("AfterRestart");
        QVERIFY(keys.ready);
        QTRY_COMPARE_WITH_TIMEOUT(QString::fromStdString(keyboard.portName()), QString("AfterRestart:keys"), 3000);
        QVERIFY(keys.awaitConnection());
        keys.send("send 144 64 100");
        QTRY_COMPARE(window.keyOf("E4")->bevel(), Bevel::Lowered);
        QVERIFY(dialogs.shown.empty()); // no box, then or now
        window.close();
    }

    void theKeyboardDialogListsAndChoosesPorts()
    {
        SystemPortWatcher watcher { JackOnly };
        TestKeyboard alpha("AlphaKeys");
        auto beta = std::make_unique<TestKeyboard>("BetaKeys");
        QVERIFY(alpha.ready && beta->ready);
        PlayedWindow played(&watcher);
        played.window.show();
        played.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&played.window));
        QTest::keyClick(&played.window, Qt::Key_K, Qt::ControlModifier);
        KeyboardDialog* dialog = played.window.keyboardDialog();
        QVERIFY(dialog && dialog->isVisible());
        auto* ports = dialog->findChild<QComboBox*>("cbKeyboardPort");
        auto* connected = dialog->findChild<QLabel*>("lbKeyboardStatus");
        auto items = [ports] {
            QStringList texts;
            for (int row = 0; row < ports->count(); ++row)
                texts << ports->itemText(row);
            return texts;
        };
        QCOMPARE(items(), (QStringList { "The first one found", "AlphaKeys:keys", "BetaKeys:keys" }));
        QCOMPARE(ports->currentIndex(), 0);
        QTRY_COMPARE(connected->text(), QString("AlphaKeys:keys"));

        // Chosen from the keyboard: Down moves to the next row and takes it.
        ports->setFocus();
        QTest::keyClick(ports, Qt::Key_Down);
        QTest::keyClick(ports, Qt::Key_Down);
        QCOMPARE(QString::fromStdString(played.keyboard.portName()), QString("BetaKeys:keys"));
        QTRY_COMPARE(connected->text(), QString("BetaKeys:keys")); // once its events are known to arrive

        beta.reset(); // the chosen keyboard pulled out: it stays chosen, the other is not taken
        QTRY_COMPARE_WITH_TIMEOUT(
            items(), (QStringList { "The first one found", "AlphaKeys:keys", "BetaKeys:keys (not plugged in)" }), 1000);
        QCOMPARE(ports->currentIndex(), 2);
        QCOMPARE(connected->text(), QString("No keyboard"));
        QVERIFY(!played.keyboard.isOpen());

        beta = std::make_unique<TestKeyboard>("BetaKeys"); // and plugged back in
        QVERIFY(beta->ready);
        QTRY_COMPARE_WITH_TIMEOUT(connected->text(), QString("BetaKeys:keys"), 1000);
        QCOMPARE(items(), (QStringList { "The first one found", "AlphaKeys:keys", "BetaKeys:keys" }));

        // Its keys sounded at the velocity played, once asked for.
        QVERIFY(beta->awaitConnection());
        beta->send("send 144 60 77");
        QTRY_VERIFY(played.window.trainer().isKeyHeld("C4"));
        QVERIFY(std::ranges::count(played.output.sent, makeShortMessage(0x90, 60, 77)) == 0);
        QVERIFY(!played.output.keptReady);
        dialog->findChild<QCheckBox*>("cbSoundKeys")->click();
        QVERIFY(played.output.keptReady); // a JACK keyboard, sounded: the synth stays ready
        beta->send("send 144 62 77");
        QTRY_VERIFY(std::ranges::count(played.output.sent, makeShortMessage(0x90, 62, 77)) == 1);
        beta->send("send 128 62 0");
        QTRY_VERIFY(std::ranges::count(played.output.sent, makeShortMessage(0x80, 62, 0)) == 1);
        QTest::keyClick(dialog, Qt::Key_Escape);
        QVERIFY(!dialog->isVisible());
    }

    // Legato playing puts a note-off and the next note-on in one period, a
    // chord all its notes at one frame: each event arrives, in order, with
    // the time of its own frame.
    void eventsOfOnePeriodArriveInOrderWithTheirTimes_data()
    {
        QTest::addColumn<QByteArray>("period");
        QTest::newRow("off and on at one frame") << QByteArray("10:144,60,80 50:128,60,0 50:144,62,80");
        QTest::newRow("off and on a frame apart") << QByteArray("10:144,60,80 50:128,60,0 51:144,62,80");
        QByteArray many;
        for (int i = 0; i < 32; ++i)
            many += QByteArray::number(i * 4) + ":144," + QByteArray::number(48 + i) + ",80 ";
        QTest::newRow("32 notes in one period") << many.trimmed();
        QTest::newRow("a chord at one frame") << QByteArray("20:144,60,80 20:144,64,80 20:144,67,80");
    }
    void eventsOfOnePeriodArriveInOrderWithTheirTimes()
    {
        QFETCH(QByteArray, period);
        TestKeyboard keys("PeriodKeyboard");
        QVERIFY(keys.ready);
        SystemKeyboardInput input { JackOnly };
        MessageInbox inbox;
        QCOMPARE(
            input.open([&](const unsigned char* bytes, std::size_t size, std::int64_t playedAtUs) { inbox.push(bytes, size, playedAtUs); }),
            int(MidiOk));
        QVERIFY(keys.awaitConnection());
        const std::vector<std::int64_t> played = keys.playPeriod(period);
        const QList<QByteArray> events = period.split(' ');
        QCOMPARE(played.size(), std::size_t(events.size()));
        std::vector<MessageInbox::Message> arrived;
        QTRY_VERIFY((inbox.drain([&](const MessageInbox::Message& m) { arrived.push_back(m); }, 1000), arrived.size() >= played.size()));
        QCOMPARE(arrived.size(), played.size());
        for (std::size_t i = 0; i < arrived.size(); ++i) {
            const QList<QByteArray> bytes = events[qsizetype(i)].split(':')[1].split(',');
            QCOMPARE(arrived[i].size, std::uint8_t(3));
            for (int b = 0; b < 3; ++b)
                QCOMPARE(int(arrived[i].bytes[std::size_t(b)]), bytes[b].toInt());
            QVERIFY2(std::abs(arrived[i].playedAtUs - played[i]) <= 1000,
                qPrintable(QString("event %1: %2 us off").arg(i).arg(arrived[i].playedAtUs - played[i])));
        }
    }

    // The response time is the key's own time, whenever the window gets to
    // it: here after a long repaint.
    void aKeyIsJudgedByTheTimeItWasPlayed_data()
    {
        QTest::addColumn<int>("frame");
        QTest::newRow("first frame") << 0;
        QTest::newRow("middle") << 64;
        QTest::newRow("last frame") << 127;
    }
    void aKeyIsJudgedByTheTimeItWasPlayed()
    {
        QFETCH(int, frame);
        TestKeyboard keys("TimedKeyboard");
        QVERIFY(keys.ready);
        PlayedWindow played(nullptr, true);
        QVERIFY(keys.awaitConnection());
        QTest::mouseClick(played.window.findChild<QWidget*>("Panel67"), Qt::LeftButton); // basic practice
        PracticeSession& session = played.window.session();
        const std::string asked = session.questionNote();
        QVERIFY(!asked.empty());
        std::optional<long long> responseMs;
        auto judged = session.onAnswerJudged;
        session.onAnswerJudged = [&](const JudgedAnswer& answer) {
            responseMs = answer.responseMs;
            judged(answer);
        };
        QTest::qWait(40);
        const QByteArray note = QByteArray::number(played.notes.find(asked)->midiNote);
        const std::vector<std::int64_t> times = keys.playPeriod(QByteArray::number(frame) + ":144," + note + ",80");
        QCOMPARE(times.size(), std::size_t(1));
        QElapsedTimer busy; // the window repaints for a while before it looks at the key
        busy.start();
        while (busy.elapsed() < 150)
            played.window.repaint();
        QTRY_VERIFY(responseMs.has_value());
        const double expected = static_cast<double>(times[0]) / 1000.0 - static_cast<double>(session.questionAskedAtMs());
        QVERIFY2(std::abs(static_cast<double>(*responseMs) - expected) <= 1.0,
            qPrintable(QString("judged %1 ms, played %2 ms after the question").arg(*responseMs).arg(expected)));
    }

    // A burst far beyond a MIDI cable's rate reaches the program complete
    // and in order, through the path the trainer takes (driver thread, inbox,
    // the event loop woken once per batch). A long performance is counted
    // by tst_jack_delivery, on a server of its own.
    void aBurstArrivesCompleteAndInOrder()
    {
        TestKeyboard keys("BurstKeyboard");
        QVERIFY(keys.ready);
        InboxedKeyboard reader { JackOnly };
        auto& arrived = reader.arrived;
        QCOMPARE(int(reader.open()), int(MidiOk));
        QCOMPARE(QString::fromStdString(reader.input.portName()), QString("BurstKeyboard:keys"));
        QVERIFY(keys.awaitConnection());
        constexpr int Burst = 2000;
        // 32 messages a millisecond: thirty times what a MIDI cable carries.
        keys.send("burst 2000 32");
        QTRY_COMPARE_WITH_TIMEOUT(arrived.size(), std::size_t(Burst), 10000);
        QTest::qWait(100); // nothing more may come
        QCOMPARE(arrived.size(), std::size_t(Burst));
        for (int i = 0; i < Burst; ++i) {
            QCOMPARE(int(arrived[std::size_t(i)][1]), i % 128);
            QCOMPARE(int(arrived[std::size_t(i)][2]), 1 + i / 128);
        }
    }

    void theExternalOutputSendsExactBytes()
    {
        TestSynth synth;
        RtMidiPortOutput output("TestSynth", JackOnly);
        QCOMPARE(output.open(), int(MidiOk));
        const NoteTable notes;
        output.send(noteOnMessage(notes, "C4"));
        const auto& rows = instrumentRows();
        const auto violin = std::find_if(rows.begin(), rows.end(), [](const std::string& row) { return row.starts_with("40 "); });
        output.send(programChangeMessage(*programOfRow(*violin)));
        std::vector<std::vector<unsigned char>> received;
        auto collect = [&] {
            for (auto& message : synth.takeReceived())
                received.push_back(message);
            return received.size();
        };
        QTRY_COMPARE(collect(), std::size_t(2));
        QCOMPARE(received[0], (std::vector<unsigned char> { 0x90, 0x3C, 0x40 }));
        QCOMPARE(received[1], (std::vector<unsigned char> { 0xC0, 0x28 }));
    }

    void aMissingExternalPortIsReported()
    {
        RtMidiPortOutput output("NoSuchSynth", JackOnly);
        QCOMPARE(output.open(), int(MidiBadDeviceId));
        output.send(noteOnMessage(NoteTable(), "C4")); // ignored
    }

    void theEmbeddedSynthPlaysThroughJack()
    {
        FluidSynthConfig config;
        config.drivers = { "jack" };
        FluidSynthOutput synth(config);
        QCOMPARE(synth.open(), int(MidiOk));
        QCOMPARE(QString::fromStdString(synth.driverName()), QString("jack"));
        // Two periods of the server's: what JACK itself holds, nothing of ours.
        QVERIFY2(synth.bufferingMs() > 0 && synth.bufferingMs() <= 2 * m_jack->periodMs() + 0.01,
            qPrintable(QString("buffering %1 ms").arg(synth.bufferingMs())));
        qInfo("embedded synth on JACK: buffering %.2f ms, soundfont loaded in %.1f ms", synth.bufferingMs(), synth.soundFontLoadMs());
        synth.send(makeShortMessage(0x90, 60, 64));
        synth.close();
    }

private:
    std::unique_ptr<JackServer> m_jack;
};

QTEST_MAIN(JackMidiTest)
#include "tst_jack_midi.moc"
