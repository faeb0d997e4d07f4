// SPDX-License-Identifier: GPL-3.0-or-later
// Measures the paths a learner feels, in process, and prints a Markdown table:
// a mouse press on a key to the note-on reaching the synth, a message from a
// JACK MIDI client to the key's new look and the judged answer, the soundfont's
// load time and the embedded synth's audio buffering. Figures only: nothing is
// asserted. Needs jackd (it starts private servers on the dummy driver).
#include "AudioListener.h"
#include "FakeDevices.h"
#include "FakePorts.h"
#include "FluidSynthOutput.h"
#include "JackAudioStream.h"
#include "JackClock.h"
#include "JackServer.h"
#include "ListenOnJack.h"
#include "MainWindow.h"
#include "MessageInbox.h"
#include "MusicText.h"
#include "Panels.h"
#include "PulseAudioStream.h"
#include "PulseServer.h"
#include "RtMidiPorts.h"
#include "StandardRandom.h"
#include "StudioController.h"
#include "StudioStaffView.h"
#include "StudioWindow.h"

#include <RtMidi.h>

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <optional>
#include <random>
#include <string_view>
#include <thread>
#include <unistd.h>

using namespace velmora;
using namespace velmora::test;
using BenchClock = std::chrono::steady_clock;

void noFigure(const char* measure, const char* why);

namespace {

struct Figures {
    double median = 0, p99 = 0, low = 0, high = 0;
    std::size_t samples = 0; // none: nothing was measured
};

Figures summarise(std::vector<double> samples)
{
    if (samples.empty())
        return {};
    std::sort(samples.begin(), samples.end());
    auto at = [&](double q) { return samples[std::min(samples.size() - 1, std::size_t(q * double(samples.size() - 1) + 0.5))]; };
    return { at(0.5), at(0.99), samples.front(), samples.back(), samples.size() };
}

double microseconds(BenchClock::time_point from, BenchClock::time_point to)
{
    return std::chrono::duration<double, std::micro>(to - from).count();
}

// Forwards to the synth and notes when a note-on has reached it.
class TimedOutput final : public MidiOutput {
public:
    explicit TimedOutput(MidiOutput& synth)
        : m_synth(synth)
    {
    }
    MidiResult open() override { return m_synth.open(); }
    void close() override { m_synth.close(); }
    bool isOpen() const override { return m_synth.isOpen(); }
    void send(ShortMessage message) override
    {
        m_synth.send(message);
        if ((message & 0xF0) == 0x90)
            lastNoteOn = BenchClock::now();
    }
    void reset() override { m_synth.reset(); }
    BenchClock::time_point lastNoteOn;

private:
    MidiOutput& m_synth;
};

struct Window {
    explicit Window(MidiOutput& output, MidiInput& input)
        : random(1)
        , window(MainWindow::Services { { notes, output, input, time, time, random, dialogs, Language::English }, "/nonexistent/", "" })
    {
        window.show();
    }
    NoteTable notes;
    FakeTimeline time;
    StandardRandom random;
    RecordingDialogs dialogs;
    MainWindow window;
};

Figures keyPressToSound(int presses)
{
    FluidSynthConfig config;
    config.drivers.clear();
    FluidSynthOutput synth(config);
    TimedOutput output(synth);
    FakeInput input;
    Window w(output, input);
    QTest::mouseClick(w.window.findChild<QWidget*>("Panel69"), Qt::LeftButton); // free practice: every key is drawn
    std::vector<double> samples;
    const char* keys[] = { "C4", "#F4", "A5", "C2", "B6" };
    for (int i = 0; i < presses; ++i) {
        BevelPanel* key = w.window.keyOf(keys[i % 5]);
        const QPoint spot = key->width() == 25 ? QPoint(12, 140) : QPoint(6, 50);
        const auto pressed = BenchClock::now();
        QTest::mousePress(key, Qt::LeftButton, {}, spot);
        samples.push_back(microseconds(pressed, output.lastNoteOn));
        QTest::mouseRelease(key, Qt::LeftButton, {}, spot);
        if (i % 50 == 0)
            QCoreApplication::processEvents();
    }
    return summarise(samples);
}

// From Ctrl+R to the reading studio's first frame: the window made, laid out
// and painted whole. A new main window each time, so that each opening makes
// its studio afresh.
Figures studioFirstFrame(int openings)
{
    std::vector<double> samples;
    for (int i = 0; i < openings; ++i) {
        RecordingOutput output;
        FakeInput input;
        Window w(output, input);
        if (!QTest::qWaitForWindowExposed(&w.window))
            return {};
        const auto pressed = BenchClock::now();
        QTest::keyClick(&w.window, Qt::Key_R, Qt::ControlModifier);
        w.window.studioWindow()->grab(); // the first frame, painted whole
        samples.push_back(microseconds(pressed, BenchClock::now()) / 1000);
    }
    return summarise(samples);
}

// The studio in a 1400 × 800 window, and a picture at a scale factor of 2 to
// paint its staff into.
struct StudioAtScale2 {
    StudioAtScale2()
        : w(output, input)
    {
        w.window.showStudio();
        studio = w.window.studioWindow();
        studio->resize(1400, 800);
        exposed = QTest::qWaitForWindowExposed(studio);
        frame = QImage(studio->staff()->size() * 2, QImage::Format_ARGB32_Premultiplied);
        frame.setDevicePixelRatio(2);
    }
    void paintStaff() { studio->staff()->render(&frame); }

    RecordingOutput output;
    FakeInput input;
    Window w;
    StudioWindow* studio = nullptr;
    QImage frame;
    bool exposed = false;
};

// An answer in the studio and the repaint of its staff at a scale factor of
// 2: the grand staff with a key of four sharps, triads played key by key.
Figures studioAnswerRepaint(int answers)
{
    StudioAtScale2 rig;
    if (!rig.exposed)
        return {};
    Window& w = rig.w;
    StudioSettings settings;
    settings.staves = { StudioStaff::Grand };
    settings.key = KeySignature { 4 };
    settings.triads = true;
    w.window.trainer().chooseStudioSettings(settings);
    std::vector<double> samples;
    for (int i = 0; i < answers; ++i) {
        const std::set<int> keys = w.window.trainer().studio().session().question().keys();
        const auto started = BenchClock::now();
        for (int key : keys)
            w.window.trainer().studio().press(key);
        rig.paintStaff();
        samples.push_back(microseconds(started, BenchClock::now()) / 1000);
        for (int key : keys)
            w.window.trainer().studio().release(key);
    }
    return summarise(samples);
}

// The staff's paint events as they begin: when the cursor's move reaches the screen.
class PaintWatch : public QObject {
public:
    std::function<void()> onPaint;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && onPaint)
            onPaint();
        return false;
    }
};

// A MIDI note-on sent through JACK for the note under the run's cursor, to the
// staff's repaint that shows the cursor moved on.
Figures midiToCursorMove(int notes)
{
    JackServer jack(128);
    if (!jack.isRunning())
        return {};
    RtMidiOut keyboard(RtMidi::UNIX_JACK, "BenchRunKeyboard");
    keyboard.openVirtualPort("keys");
    RecordingOutput output;
    SystemKeyboardInput input { JackOnly };
    Window w(output, input);
    QTest::qWait(300); // let JACK finish connecting the ports
    w.window.showStudio();
    StudioWindow* studio = w.window.studioWindow();
    if (!QTest::qWaitForWindowActive(studio))
        return {};
    RunSettings run;
    run.length = 32;
    w.window.trainer().chooseStudioRun(true, run);
    StudioController& controller = w.window.trainer().studio();
    controller.startRun(run);
    PaintWatch watch;
    studio->staff()->installEventFilter(&watch);
    BenchClock::time_point painted;
    QEventLoop waitForPaint;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &waitForPaint, &QEventLoop::quit);
    int lastCursor = -1;
    watch.onPaint = [&] {
        const Run* now = controller.run();
        if (now && now->cursor() + 32 * now->lineNumber() != lastCursor) {
            painted = BenchClock::now();
            waitForPaint.quit();
        }
    };
    std::vector<double> samples;
    std::mt19937 phase(7);
    for (int i = 0; i < notes && controller.run(); ++i) {
        const Run* now = controller.run();
        lastCursor = now->cursor() + 32 * now->lineNumber();
        const auto note = static_cast<unsigned char>(*now->line()[static_cast<std::size_t>(now->cursor())].keys().begin());
        std::vector<unsigned char> down { 0x90, note, 100 };
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 6000)(phase)));
        const auto sent = BenchClock::now();
        keyboard.sendMessage(&down);
        guard.start(2000);
        waitForPaint.exec();
        if (!guard.isActive())
            break;
        guard.stop();
        samples.push_back(microseconds(sent, painted));
        std::vector<unsigned char> up { 0x80, note, 0 };
        keyboard.sendMessage(&up);
        QTest::qWait(2);
    }
    return summarise(samples);
}

// A page turn of a 32-note line: the last note played, the next line made,
// the staff laid out and painted at a scale factor of 2.
Figures pageTurn(int turns)
{
    StudioAtScale2 rig;
    if (!rig.exposed)
        return {};
    Window& w = rig.w;
    RunSettings run;
    run.length = 32;
    run.level = RunLevel::WithTriads;
    w.window.trainer().chooseStudioRun(true, run);
    StudioController& controller = w.window.trainer().studio();
    controller.startRun(run);
    std::vector<double> samples;
    for (int i = 0; i < turns && controller.run(); ++i) {
        while (controller.run()->cursor() < 31)
            for (int key : controller.run()->line()[static_cast<std::size_t>(controller.run()->cursor())].keys())
                controller.press(key);
        const std::set<int> last = controller.run()->line()[31].keys();
        const auto started = BenchClock::now();
        for (int key : last)
            controller.press(key); // the window is told, and lays the new line out
        rig.paintStaff();
        samples.push_back(microseconds(started, BenchClock::now()) / 1000);
    }
    return summarise(samples);
}

Figures midiToJudgedAnswer(int period, int messages)
{
    JackServer jack(period);
    if (!jack.isRunning())
        return {};
    RtMidiOut keyboard(RtMidi::UNIX_JACK, "BenchKeyboard");
    keyboard.openVirtualPort("keys");
    RecordingOutput output;
    SystemKeyboardInput input { JackOnly };
    Window w(output, input);
    QTest::qWait(300); // let JACK finish connecting the ports
    QTest::mouseClick(w.window.findChild<QWidget*>("Panel67"), Qt::LeftButton);
    PracticeSession& session = w.window.session();
    BenchClock::time_point judged;
    // Woken by the event itself, not by polling, so the figure has no sleep in it.
    QEventLoop waitForJudging;
    QTimer guard; // gives up on a message after 2 s
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &waitForJudging, &QEventLoop::quit);
    auto render = session.onDisplayChanged;
    session.onDisplayChanged = [&] {
        render();
        judged = BenchClock::now();
        waitForJudging.quit();
    };
    std::vector<double> samples;
    std::mt19937 phase(period);
    for (int i = 0; i < messages; ++i) {
        const auto note = static_cast<unsigned char>(w.notes.find(session.questionNote())->midiNote);
        const int answered = session.correctCount();
        std::vector<unsigned char> down { 0x90, note, 100 };
        // At a random moment of the JACK period, as a learner's key would be.
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 6000)(phase)));
        const auto sent = BenchClock::now();
        keyboard.sendMessage(&down);
        guard.start(2000);
        while (session.correctCount() == answered && guard.isActive())
            waitForJudging.exec();
        guard.stop();
        if (session.correctCount() == answered)
            break;
        samples.push_back(microseconds(sent, judged));
        std::vector<unsigned char> up { 0x80, note, 0 };
        keyboard.sendMessage(&up);
        BevelPanel* key = w.window.keyOf(QString::fromStdString(w.notes.nameOfMidi(note)));
        (void)QTest::qWaitFor([&] { return !key || key->bevel() != Bevel::Lowered; }, 2000);
        w.time.advance(AnswerPauseMs);
    }
    return summarise(samples);
}

// Counts what the driver delivers, in order, before the window gets it.
class CountingInput final : public MidiInput {
public:
    explicit CountingInput(MidiInput& input)
        : m_input(input)
    {
    }
    MidiResult open(Delivery deliver) override
    {
        return m_input.open([this, deliver = std::move(deliver)](const unsigned char* bytes, std::size_t size, std::int64_t playedAtUs) {
            // Preallocated, so that counting costs the driver's thread no allocation.
            if (count < arrived.size())
                arrived[count++] = size >= 3 ? (bytes[1] | (bytes[2] << 7)) : -1;
            deliver(bytes, size, playedAtUs);
        });
    }
    void close() override { m_input.close(); }
    bool isOpen() const override { return m_input.isOpen(); }
    bool refresh() override { return m_input.refresh(); }
    bool awaitingDelivery() const override { return m_input.awaitingDelivery(); }
    std::vector<int> arrived = std::vector<int>(1 << 18);
    std::size_t count = 0;

private:
    MidiInput& m_input;
};

struct Flood {
    int sent = 0, arrived = 0, missing = 0, extra = 0, handled = 0;
    // What a second JACK client listening to the same sender received: what
    // JACK itself delivered, against which the program's losses are told apart.
    int toSecondListener = 0;
    int keysArrived = 0; // arrivals naming a key of the piano, each of which the window draws
    double seconds = 0, longestStallMs = 0;
    bool ran = false; // false: the JACK server or the sender did not start
};

// A second listener in the bench's process: counts every message JACK hands it.
struct SecondListener {
    explicit SecondListener(const std::string& portName)
        : port(RtMidi::UNIX_JACK, "FloodWitness")
    {
        port.setCallback([](double, std::vector<unsigned char>*, void* self) { ++static_cast<SecondListener*>(self)->received; }, this);
        port.ignoreTypes(true, true, true);
        for (unsigned i = 0; i < port.getPortCount(); ++i)
            if (port.getPortName(i) == portName) {
                port.openPort(i, "witness");
                return;
            }
    }
    RtMidiIn port;
    std::atomic<int> received { 0 };
};

// A keyboard in another process sends `count` note messages as fast as it can
// (or `perMs` a millisecond); the window, in free practice, draws each.
Flood flood(int count, int perMs, bool realtime)
{
    Flood result;
    result.sent = count;
    JackServer jack(128, realtime);
    QProcess sender;
    sender.start(QCoreApplication::applicationDirPath() + "/../tests/midi_sender", { "FloodKeyboard" });
    if (!jack.isRunning() || !sender.waitForReadyRead(10000))
        return result;
    sender.readAll();
    result.ran = true;
    SecondListener witness("FloodKeyboard:keys");
    RecordingOutput output;
    SystemKeyboardInput keyboard { JackOnly };
    CountingInput input(keyboard);
    Window w(output, input);
    QTest::qWait(300);
    QTest::mouseClick(w.window.findChild<QWidget*>("Panel69"), Qt::LeftButton);
    auto render = w.window.session().onDisplayChanged;
    w.window.session().onDisplayChanged = [&] {
        render();
        ++result.handled;
    };
    // The event loop's pulse: a 1 ms timer whose longest gap is the longest stall.
    QElapsedTimer pulse;
    QTimer beat;
    beat.setTimerType(Qt::PreciseTimer);
    QObject::connect(&beat, &QTimer::timeout, [&] {
        result.longestStallMs = std::max(result.longestStallMs, pulse.nsecsElapsed() / 1e6);
        pulse.restart();
    });
    const auto started = BenchClock::now();
    pulse.start();
    beat.start(1);
    sender.write(QByteArray("burst ") + QByteArray::number(count) + (perMs > 0 ? " " + QByteArray::number(perMs) : QByteArray()) + "\n");
    // Note-ons with velocity above 0 are drawn; every 128th has velocity 0 in no case, so all count.
    const int expectedDowns = count;
    QElapsedTimer quiet;
    quiet.start();
    int lastHandled = -1;
    while (result.handled < expectedDowns && quiet.elapsed() < 3000) {
        QTest::qWait(5);
        if (result.handled != lastHandled) {
            lastHandled = result.handled;
            quiet.restart();
        }
    }
    beat.stop();
    result.seconds = std::chrono::duration<double>(BenchClock::now() - started).count() - (result.handled < expectedDowns ? 3.0 : 0.0);
    input.arrived.resize(input.count);
    result.arrived = int(input.arrived.size());
    // Message i carries note i % 128 and velocity 1 + (i / 128) % 127, a pattern
    // that repeats every 16256 messages: each arrival is taken for the nearest
    // message with its bytes around the one expected next.
    constexpr int Period = 128 * 127;
    std::vector<char> seen(std::size_t(count), 0);
    int expected = 0;
    int outOfOrder = 0;
    for (int value : input.arrived) {
        const int note = value & 0x7F;
        const int velocity = (value >> 7) - 1;
        if (value < 0 || velocity < 0 || velocity >= 127) {
            ++result.extra;
            continue;
        }
        const int phase = velocity * 128 + note; // index modulo Period
        int index = expected - (expected % Period) + phase;
        if (index - expected > Period / 2)
            index -= Period;
        else if (expected - index > Period / 2)
            index += Period;
        if (index < 0 || index >= count) {
            ++result.extra;
            continue;
        }
        if (seen[std::size_t(index)]++)
            ++result.extra;
        if (index < expected - 1)
            ++outOfOrder;
        expected = std::max(expected, index + 1);
    }
    result.extra += outOfOrder;
    result.missing = int(std::count(seen.begin(), seen.end(), 0));
    result.toSecondListener = witness.received;
    result.keysArrived = int(std::count_if(input.arrived.begin(), input.arrived.end(), [](int value) {
        const int note = value & 0x7F;
        return value >= 0 && note >= 21 && note <= 108;
    }));
    sender.write("quit\n");
    sender.waitForFinished(2000);
    return result;
}

// The synth through JACK at rest and waking: how many periods its thread runs
// in 5 s once 10 s of silence have passed, and how long a note takes from its
// note-on to the first sounding sample at a listener of the synth's ports,
// after `silenceS` seconds of silence (the stream left the graph) and, for
// comparison, while the stream runs.
struct Silence {
    bool suspended = false;
    std::uint64_t periodsAtRest = 0;
    Figures afterSilenceMs, afterSilenceAtPortMs, runningMs;
    int afterSilenceNotes = 0;
    bool ran = false; // false: no JACK server, or the synth or the listener did not open
};

// The synth on its own JACK server with a listener on its ports, striking
// notes and timing them from note-on to first sound.
struct JackSynthProbe {
    explicit JackSynthProbe(const char* listenerName, std::chrono::milliseconds restAfter = std::chrono::seconds(10),
        const std::string& soundFont = {}, int periodFrames = 128, bool realtime = true)
        : jack(periodFrames, realtime)
        , synth(jackConfig(restAfter, soundFont))
        , listener(listenerName)
    {
        opened = jack.isRunning() && synth.open() == MidiOk && synth.jackStream() && listener.ready()
            && listener.listenTo(synth.jackStream()->portNames());
    }
    static FluidSynthConfig jackConfig(std::chrono::milliseconds restAfter, const std::string& soundFont)
    {
        FluidSynthConfig config;
        config.soundFont = soundFont;
        config.drivers = { "jack" };
        config.suspendAfterSilence = restAfter;
        return config;
    }
    // Note-on to first sound at the listener (and, in lastAtPortMs, at the synth's ports).
    double firstSoundMs(int note)
    {
        listener.arm();
        const std::uint64_t struck = AudioListener::now();
        synth.send(makeShortMessage(0x90, note, 100));
        for (int i = 0; i < 2000 && !listener.firstSoundAt(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const std::uint64_t heard = listener.firstSoundAt();
        const std::uint64_t atPort = synth.jackStream()->soundStartedAt();
        lastAtPortMs = atPort > struck ? static_cast<double>(atPort - struck) / 1000.0 : 2000.0;
        synth.send(makeShortMessage(0x80, note));
        return heard ? static_cast<double>(heard - struck) / 1000.0 : 2000.0;
    }
    // 20 notes 300 ms apart, the sound running.
    Figures runningMs()
    {
        std::vector<double> running;
        for (int i = 0; i < 20; ++i) {
            running.push_back(firstSoundMs(60 + i % 12));
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        }
        return summarise(running);
    }
    JackServer jack;
    FluidSynthOutput synth;
    AudioListener listener;
    bool opened = false;
    double lastAtPortMs = 0;
};

Silence silence(int notesAfterSilence, int silenceS)
{
    Silence result;
    JackSynthProbe probe("velmora-bench-listener");
    if (!probe.opened)
        return result;
    result.ran = true;
    const JackAudioStream& stream = *probe.synth.jackStream();
    result.runningMs = probe.runningMs();
    std::vector<double> afterSilence, atPort;
    for (int i = 0; i < notesAfterSilence; ++i) {
        probe.synth.reset();
        std::this_thread::sleep_for(std::chrono::seconds(silenceS));
        if (i == 0) {
            result.suspended = stream.isOutOfGraph();
            const std::uint64_t before = stream.periodsRendered();
            std::this_thread::sleep_for(std::chrono::seconds(5));
            result.periodsAtRest = stream.periodsRendered() - before;
        }
        afterSilence.push_back(probe.firstSoundMs(64));
        atPort.push_back(probe.lastAtPortMs);
    }
    result.afterSilenceMs = summarise(afterSilence);
    result.afterSilenceAtPortMs = summarise(atPort);
    result.afterSilenceNotes = notesAfterSilence;
    return result;
}

// CPU time so far, in nanoseconds, of this process's threads named `name`.
std::uint64_t threadCpuNs(const std::string& name)
{
    std::uint64_t total = 0;
    for (const QString& task : QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm("/proc/self/task/" + task + "/comm");
        if (!comm.open(QIODevice::ReadOnly) || comm.readAll().trimmed() != name.c_str())
            continue;
        QFile schedstat("/proc/self/task/" + task + "/schedstat");
        if (schedstat.open(QIODevice::ReadOnly))
            total += schedstat.readAll().split(' ').value(0).toULongLong();
    }
    return total;
}

// The synth through JACK kept ready, as for a JACK keyboard whose keys it
// sounds: what its audio thread costs at rest, and note-on to first sound at
// a listener after `silenceS` seconds of silence and with the sound running.
struct KeptReady {
    double cpuAtRestPercent = 0;
    double listenerCpuPercent = 0; // a JACK client that only reads its two ports, the same 10 s
    bool restedInGraph = false;
    Figures afterSilenceMs, runningMs;
    double periodMs = 0;
    int afterSilenceNotes = 0;
    bool ran = false;
};

KeptReady keptReady(int notesAfterSilence, int silenceS)
{
    KeptReady result;
    JackSynthProbe probe("velmora-bench-ready-listener");
    if (!probe.opened)
        return result;
    probe.synth.keepReady(true);
    result.ran = true;
    const JackAudioStream& stream = *probe.synth.jackStream();
    result.periodMs = 1000.0 * stream.periodFrames() / stream.sampleRate();
    result.runningMs = probe.runningMs();
    std::vector<double> afterSilence;
    for (int i = 0; i < notesAfterSilence; ++i) {
        probe.synth.reset();
        std::this_thread::sleep_for(std::chrono::seconds(silenceS));
        if (i == 0) {
            result.restedInGraph = stream.isIdleInGraph() && !stream.isOutOfGraph();
            const std::uint64_t before = threadCpuNs("velmora-audio");
            const std::uint64_t listenerBefore = threadCpuNs("velmora-listen");
            const auto started = std::chrono::steady_clock::now();
            std::this_thread::sleep_for(std::chrono::seconds(10));
            const double wallNs = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - started).count();
            result.cpuAtRestPercent = 100.0 * static_cast<double>(threadCpuNs("velmora-audio") - before) / wallNs;
            result.listenerCpuPercent = 100.0 * static_cast<double>(threadCpuNs("velmora-listen") - listenerBefore) / wallNs;
        }
        afterSilence.push_back(probe.firstSoundMs(64));
    }
    result.afterSilenceMs = summarise(afterSilence);
    result.afterSilenceNotes = notesAfterSilence;
    return result;
}

// What a learner hears from a JACK keyboard whose keys the program sounds:
// its note-on through the program's own keyboard path to the first sound at
// a listener of the synth, after `silenceS` seconds of silence and with the
// sound running.
struct SoundedKeyboard {
    Figures afterSilenceMs, runningMs;
    Figures afterSilenceAtPortMs; // the same notes to their first sound at the synth's own ports
    int restedInGraph = 0, restedOutOfGraph = 0; // how the stream rested before each note after silence
    double periodMs = 0;
    int afterSilenceNotes = 0;
    bool ran = false;
};

SoundedKeyboard soundedKeyboard(int notesAfterSilence, int silenceS, int periodFrames = 128, bool realtime = true)
{
    SoundedKeyboard result;
    JackSynthProbe probe("velmora-bench-keys-listener", std::chrono::seconds(10), std::string(), periodFrames, realtime);
    if (!probe.opened)
        return result;
    RtMidiOut keyboard(RtMidi::UNIX_JACK, "BenchSoundedKeyboard");
    keyboard.openVirtualPort("keys");
    SystemKeyboardInput input { JackOnly };
    Window w(probe.synth, input);
    w.window.trainer().setSoundKeyboardNotes(true);
    QTest::qWait(500); // the keyboard found and connected
    const JackAudioStream& stream = *probe.synth.jackStream();
    result.periodMs = 1000.0 * stream.periodFrames() / stream.sampleRate();
    const auto firstSoundMs = [&](unsigned char note) {
        probe.listener.arm();
        std::vector<unsigned char> message { 0x90, note, 100 };
        const std::uint64_t struck = AudioListener::now();
        keyboard.sendMessage(&message);
        for (int i = 0; i < 2000 && !probe.listener.firstSoundAt(); ++i)
            QTest::qWait(1);
        const std::uint64_t heard = probe.listener.firstSoundAt();
        message = { 0x80, note, 0 };
        keyboard.sendMessage(&message);
        return heard > struck ? static_cast<double>(heard - struck) / 1000.0 : 2000.0;
    };
    std::vector<double> running;
    for (int i = 0; i < 20; ++i) {
        running.push_back(firstSoundMs(static_cast<unsigned char>(60 + i % 12)));
        QTest::qWait(300);
    }
    result.runningMs = summarise(running);
    std::vector<double> afterSilence, atPort;
    for (int i = 0; i < notesAfterSilence; ++i) {
        probe.synth.reset();
        QTest::qWait(silenceS * 1000);
        result.restedInGraph += stream.isIdleInGraph();
        result.restedOutOfGraph += stream.isOutOfGraph();
        const std::uint64_t struck = AudioListener::now();
        afterSilence.push_back(firstSoundMs(64));
        const std::uint64_t atStream = stream.soundStartedAt();
        atPort.push_back(atStream > struck ? static_cast<double>(atStream - struck) / 1000.0 : 2000.0);
    }
    result.afterSilenceMs = summarise(afterSilence);
    result.afterSilenceAtPortMs = summarise(atPort);
    result.afterSilenceNotes = notesAfterSilence;
    result.ran = true;
    return result;
}

// The metronome as a learner hears it on JACK: clicks scheduled on the
// synth's own clock, 500 ms apart, each placed at a listener (by the JACK
// cycle that first carries it, counted in the audio clock's frames) against
// where its schedule puts it.
struct ClickJitter {
    Figures errorMs; // each click's distance from the clicks' usual place against their times
    // Each click's cycle against its time on the monotonic clock (the one the
    // playing is judged on): 0 to minus one period when the click is heard in
    // the cycle its time falls in.
    Figures againstScheduleMs;
    double periodMs = 0;
    int clicks = 0;
    bool ran = false;
};

// Clicks scheduled as a run in time schedules them: after the learner has
// been reading for a while and the synth's stream has left the graph.
ClickJitter clickJitter(int clicks)
{
    ClickJitter result;
    JackSynthProbe probe("velmora-bench-click-listener", std::chrono::milliseconds(1000));
    if (!probe.opened)
        return result;
    const JackAudioStream& stream = *probe.synth.jackStream();
    result.periodMs = 1000.0 * stream.periodFrames() / stream.sampleRate();
    for (int i = 0; i < 100 && !stream.isOutOfGraph(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (!stream.isOutOfGraph())
        return result;
    constexpr int StepMs = 500;
    const std::int64_t jackToMonotonicUs = jackToMonotonicOffset();
    const std::int64_t scheduledUs = monotonicMicroseconds();
    const auto scheduled = std::chrono::steady_clock::now();
    std::vector<double> againstSchedule;
    for (int i = 0; i < clicks; ++i)
        if (!probe.synth.sendLater(makeShortMessage(0x99, i % 4 == 0 ? 76 : 77, 100), StepMs * (i + 1)))
            return result;
    std::vector<double> heard;
    for (int i = 0; i < clicks; ++i) {
        // Armed in the silence before each click; the click silenced well before the next.
        std::this_thread::sleep_until(scheduled + std::chrono::milliseconds(StepMs * (i + 1) - 150));
        probe.listener.arm();
        std::this_thread::sleep_until(scheduled + std::chrono::milliseconds(StepMs * (i + 1) + 200));
        const std::uint64_t cycle = probe.listener.firstSoundCycle();
        const std::uint64_t frame = probe.listener.firstSoundFrame();
        probe.synth.reset();
        if (!cycle)
            return result;
        heard.push_back(static_cast<double>(frame) * 1000.0 / stream.sampleRate());
        const std::int64_t dueUs = scheduledUs + std::int64_t(StepMs) * 1000 * (i + 1);
        againstSchedule.push_back(static_cast<double>(static_cast<std::int64_t>(cycle) + jackToMonotonicUs - dueUs) / 1000.0);
    }
    result.againstScheduleMs = summarise(againstSchedule);
    // The jitter: each click's distance from the clicks' usual place against
    // their times (the sequencer's blocks and the cycle a click falls in
    // give all of them the same offset, which a learner's calibration takes off).
    const double usual = summarise(againstSchedule).median;
    std::vector<double> errors;
    for (const double against : againstSchedule)
        errors.push_back(std::abs(against - usual));
    result.errorMs = summarise(errors);
    result.clicks = clicks;
    result.ran = true;
    return result;
}

// A JACK client that records one port into room made before it starts, each
// period at its place on JACK's frame clock (a period it missed stays silent).
class PortRecorder {
public:
    PortRecorder(const char* name, std::size_t frames)
        : m_samples(frames, 0.0f)
        , m_heard(frames, 0)
    {
        m_client = jack_client_open(name, JackNoStartServer, nullptr);
        if (!m_client)
            return;
        m_input = jack_port_register(m_client, "in", JACK_DEFAULT_AUDIO_TYPE, JackPortIsInput, 0);
        jack_set_process_callback(m_client, &PortRecorder::process, this);
        m_ready = m_input && jack_activate(m_client) == 0;
    }
    ~PortRecorder()
    {
        if (m_client)
            jack_client_close(m_client);
    }
    bool listenTo(const std::string& port) { return m_ready && jack_connect(m_client, port.c_str(), jack_port_name(m_input)) == 0; }
    // JACK's frame clock now, and as an index into the recording.
    std::int64_t nowFrame() const { return static_cast<std::int64_t>(jack_frame_time(m_client)) - m_firstFrame.load(); }
    const std::vector<float>& samples() const { return m_samples; }
    // Whether each frame was recorded (not in a period the recorder missed).
    const std::vector<std::uint8_t>& heard() const { return m_heard; }
    bool started() const { return m_firstFrame.load() >= 0; }

private:
    static int process(jack_nframes_t frames, void* self)
    {
        auto& recorder = *static_cast<PortRecorder*>(self);
        const auto frame = static_cast<std::int64_t>(jack_last_frame_time(recorder.m_client));
        if (recorder.m_firstFrame.load() < 0)
            recorder.m_firstFrame = frame;
        const std::int64_t at = frame - recorder.m_firstFrame.load();
        const auto* in = static_cast<const float*>(jack_port_get_buffer(recorder.m_input, frames));
        for (jack_nframes_t i = 0; i < frames && at + i < static_cast<std::int64_t>(recorder.m_samples.size()); ++i) {
            recorder.m_samples[static_cast<std::size_t>(at + i)] = in[i];
            recorder.m_heard[static_cast<std::size_t>(at + i)] = 1;
        }
        return 0;
    }
    jack_client_t* m_client = nullptr;
    jack_port_t* m_input = nullptr;
    bool m_ready = false;
    std::vector<float> m_samples;
    std::vector<std::uint8_t> m_heard;
    std::atomic<std::int64_t> m_firstFrame { -1 };
};

// Sounds that rise out of silence (20 ms below -80 dBFS, or 1 ms of exact
// zeros, then a sample above -60 dBFS): their first frames. A frame not
// recorded is no silence.
std::vector<std::int64_t> soundsOutOfSilence(
    const std::vector<float>& sound, const std::vector<std::uint8_t>& heard, std::int64_t from, std::int64_t to, double rate)
{
    std::vector<std::int64_t> onsets;
    const auto perMs = static_cast<int>(rate / 1000);
    int quiet = 20 * perMs; // the recording starts in silence
    int zeros = 0;
    bool ended = true;
    for (std::int64_t i = std::max<std::int64_t>(0, from); i < std::min<std::int64_t>(to, static_cast<std::int64_t>(sound.size())); ++i) {
        if (!heard[static_cast<std::size_t>(i)]) {
            quiet = zeros = 0;
            ended = false;
            continue;
        }
        const float level = std::abs(sound[static_cast<std::size_t>(i)]);
        zeros = level == 0.0f ? zeros + 1 : 0;
        ended = ended || zeros >= perMs;
        if (level < 1e-4f) {
            ++quiet;
            continue;
        }
        if (level > 1e-3f) {
            if (quiet >= 20 * perMs || ended)
                onsets.push_back(i);
            quiet = 0;
            ended = false;
        }
    }
    return onsets;
}

// Count-ins as a page in time starts them on JACK: the synth's stream rested
// out of the graph, eight clicks at 132 bpm scheduled at once, the first
// `leadMs` ahead; each click found to the frame at a recorder of the synth's
// left port. The first click against the beat the other seven give, and
// every sound out of silence that is no click.
struct CountIns {
    Figures firstLateMs; // the first click against the others' beat
    Figures othersMs; // each later click against that beat
    int strays = 0, clicks = 0, countIns = 0;
    double periodMs = 0;
    bool ran = false;
};

CountIns countIns(int runs, std::int64_t leadMs, const std::string& soundFont = {})
{
    CountIns result;
    JackServer jack(256);
    FluidSynthConfig config;
    config.drivers = { "jack" };
    config.soundFont = soundFont;
    config.suspendAfterSilence = std::chrono::milliseconds(1000);
    FluidSynthOutput synth(config);
    constexpr double BeatMs = 60000.0 / 132;
    constexpr int Clicks = 8;
    const std::size_t frames = static_cast<std::size_t>(48000.0 * runs * (Clicks * BeatMs / 1000 + 2.5) + 48000 * 5);
    if (!jack.isRunning() || synth.open() != MidiOk || !synth.jackStream())
        return result;
    PortRecorder recorder("velmora-bench-recorder", frames);
    const JackAudioStream& stream = *synth.jackStream();
    if (!recorder.listenTo(stream.portNames().front()))
        return result;
    const double rate = stream.sampleRate();
    result.periodMs = 1000.0 * stream.periodFrames() / rate;
    std::vector<double> first, others;
    std::vector<std::int64_t> due; // every click's frame, roughly: where a stray is not
    for (int run = 0; run < runs; ++run) {
        for (int i = 0; i < 100 && !stream.isOutOfGraph(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::this_thread::sleep_for(std::chrono::microseconds(std::rand() % 6000)); // anywhere in a period
        const std::int64_t scheduledAt = recorder.nowFrame();
        std::vector<int> delays;
        for (int i = 0; i < Clicks; ++i) {
            delays.push_back(static_cast<int>(leadMs + std::llround(i * BeatMs)));
            synth.sendLater(makeShortMessage(0x99, i % 4 == 0 ? 76 : 77, 100), delays.back());
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(delays.back() + 400));
        const std::int64_t endedAt = recorder.nowFrame();
        // Each click is the first sound after its time less 20 ms.
        const std::vector<std::int64_t> onsets = soundsOutOfSilence(recorder.samples(), recorder.heard(), scheduledAt, endedAt, rate);
        std::vector<double> against; // each click's onset less its delay, in ms from the call
        for (int delay : delays) {
            const std::int64_t from = scheduledAt + static_cast<std::int64_t>((delay - 20) * rate / 1000);
            const auto onset = std::find_if(onsets.begin(), onsets.end(), [from](std::int64_t o) { return o >= from; });
            due.push_back(from);
            if (onset != onsets.end() && *onset < from + static_cast<std::int64_t>(rate / 10))
                against.push_back(static_cast<double>(*onset - scheduledAt) * 1000 / rate - delay);
        }
        for (std::int64_t onset : onsets) {
            // A click itself is from 60 ms before its time (a server that ran
            // periods back to back to catch up moves its frames) to 30 ms after.
            const bool stray = std::none_of(due.end() - Clicks, due.end(), [&](std::int64_t d) {
                return onset >= d - static_cast<std::int64_t>(rate / 25) && onset < d + static_cast<std::int64_t>(rate / 20);
            });
            result.strays += stray;
            if (stray)
                std::fprintf(stderr, "count-in %d: a sound out of silence %.1f ms after the call\n", run,
                    static_cast<double>(onset - scheduledAt) * 1000 / rate);
        }

        result.clicks += static_cast<int>(against.size());
        if (against.size() != static_cast<std::size_t>(Clicks))
            continue; // a click lost: no beat to measure against
        std::vector<double> rest(against.begin() + 1, against.end());
        const double beat = summarise(rest).median;
        first.push_back(against.front() - beat);
        for (double r : rest)
            others.push_back(r - beat);
        ++result.countIns;
    }
    result.firstLateMs = summarise(first);
    result.othersMs = summarise(others);
    result.ran = result.countIns > 0;
    return result;
}

// Context switches (wake-ups) so far of this process's threads named `name`.
std::uint64_t threadWakeUps(const std::string& name)
{
    std::uint64_t total = 0;
    for (const QString& task : QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm("/proc/self/task/" + task + "/comm");
        if (!comm.open(QIODevice::ReadOnly) || comm.readAll().trimmed() != name.c_str())
            continue;
        QFile status("/proc/self/task/" + task + "/status");
        if (!status.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.contains("ctxt_switches:"))
                total += line.split(':').last().trimmed().toULongLong();
    }
    return total;
}

// The same through PulseAudio: a private daemon whose sink is drained at a
// sound card's pace stands in for the desktop's sound server.
struct PulseSilence {
    bool corked = false;
    std::uint64_t buffersAtRest = 0, wakeUpsAtRest = 0;
    Figures afterSilenceAtPortMs, afterSilenceAtSpeakerMs, runningAtSpeakerMs;
    int afterSilenceNotes = 0;
    std::string notRun; // why nothing was measured; empty when it ran
};

PulseSilence pulseSilence(int notesAfterSilence, int silenceS)
{
    PulseSilence result;
    PulseServer pulse;
    if (!pulse.isRunning()) {
        const QStringList said = pulse.output().split('\n', Qt::SkipEmptyParts);
        result.notRun = "the PulseAudio daemon did not start" + (said.empty() ? std::string() : " (" + said.last().toStdString() + ")");
        return result;
    }
    FluidSynthConfig config;
    config.drivers = { "pulseaudio" };
    FluidSynthOutput synth(config);
    if (synth.open() != MidiOk || !synth.pulseStream()) {
        result.notRun = "the synth did not open on the PulseAudio daemon";
        return result;
    }
    const PulseAudioStream& stream = *synth.pulseStream();
    double atPortMs = 0;
    auto firstSoundAtSpeakerMs = [&](int note) {
        pulse.arm();
        const std::int64_t struck = PulseServer::now();
        synth.send(makeShortMessage(0x90, note, 100));
        for (int i = 0; i < 2000 && !pulse.firstSoundAt(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const std::int64_t heard = pulse.firstSoundAt();
        const std::int64_t atPort = stream.soundStartedAt();
        atPortMs = atPort > struck ? static_cast<double>(atPort - struck) / 1e6 : 2000.0;
        synth.send(makeShortMessage(0x80, note));
        return heard ? static_cast<double>(heard - struck) / 1e6 : 2000.0;
    };
    std::vector<double> running;
    for (int i = 0; i < 20; ++i) {
        synth.reset(); // the last note's tail would sound at once
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        running.push_back(firstSoundAtSpeakerMs(60 + i % 12));
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    result.runningAtSpeakerMs = summarise(running);
    std::vector<double> atSpeaker, atPort;
    for (int i = 0; i < notesAfterSilence; ++i) {
        synth.reset();
        std::this_thread::sleep_for(std::chrono::seconds(silenceS));
        if (i == 0) {
            result.corked = stream.isSuspended();
            const std::uint64_t buffers = stream.buffersRendered();
            const std::uint64_t wakeUps = threadWakeUps("velmora-audio");
            std::this_thread::sleep_for(std::chrono::seconds(5));
            result.buffersAtRest = stream.buffersRendered() - buffers;
            result.wakeUpsAtRest = threadWakeUps("velmora-audio") - wakeUps;
        }
        atSpeaker.push_back(firstSoundAtSpeakerMs(64));
        atPort.push_back(atPortMs);
    }
    result.afterSilenceAtPortMs = summarise(atPort);
    result.afterSilenceAtSpeakerMs = summarise(atSpeaker);
    result.afterSilenceNotes = notesAfterSilence;
    return result;
}

// The metronome through PulseAudio: clicks scheduled after the stream has
// rested (corked), each timed where it reaches the test speaker (2 ms ticks).
struct PulseClicks {
    Figures jitterMs; // against the clicks' usual place
    Figures delayMs; // from its time on the monotonic clock to the speaker
    int clicks = 0;
    std::string notRun;
};

PulseClicks pulseClickJitter(int clicks)
{
    PulseClicks result;
    PulseServer pulse;
    if (!pulse.isRunning()) {
        result.notRun = "the PulseAudio daemon did not start";
        return result;
    }
    FluidSynthConfig config;
    config.drivers = { "pulseaudio" };
    config.suspendAfterSilence = std::chrono::milliseconds(1000);
    FluidSynthOutput synth(config);
    if (synth.open() != MidiOk || !synth.pulseStream()) {
        result.notRun = "the synth did not open on the PulseAudio daemon";
        return result;
    }
    for (int i = 0; i < 100 && !synth.pulseStream()->isSuspended(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    constexpr int StepMs = 500;
    const auto scheduled = std::chrono::steady_clock::now();
    const std::int64_t scheduledNs = PulseServer::now();
    for (int i = 0; i < clicks; ++i)
        if (!synth.sendLater(makeShortMessage(0x99, i % 4 == 0 ? 76 : 77, 100), StepMs * (i + 1))) {
            result.notRun = "the synth did not schedule a click";
            return result;
        }
    std::vector<double> heardMs, delays;
    for (int i = 0; i < clicks; ++i) {
        std::this_thread::sleep_until(scheduled + std::chrono::milliseconds(StepMs * (i + 1) - 150));
        pulse.arm();
        std::this_thread::sleep_until(scheduled + std::chrono::milliseconds(StepMs * (i + 1) + 300));
        const std::int64_t heard = pulse.firstSoundAt();
        synth.reset();
        if (!heard) {
            result.notRun = "a click never reached the speaker";
            return result;
        }
        heardMs.push_back(static_cast<double>(heard - scheduledNs) / 1e6);
        delays.push_back(heardMs.back() - StepMs * (i + 1));
    }
    result.delayMs = summarise(delays);
    std::vector<double> jitter;
    for (const double delay : delays)
        jitter.push_back(std::abs(delay - result.delayMs.median));
    result.jitterMs = summarise(jitter);
    result.clicks = clicks;
    return result;
}

// Clicks as a learner hears them, on either path, against their times on the
// monotonic clock (the clock keys are judged on): each click where it becomes
// audible (its first frame at a tenth of a click's peak, about -20 dB), and
// where that frame reaches the speakers. On JACK the listener reads the
// synth's ports and the server's own latency from them to the speakers is
// added; through PulseAudio the test speaker hears it after every buffer.
struct HeardClicks {
    Figures errorMs; // signed: above 0 heard late
    Figures sizeMs; // the errors' sizes
    double latencyMs = 0; // what the server reports from the synth to the speakers (JACK)
    double periodMs = 0;
    int clicks = 0;
    std::string notRun;
};
constexpr float AudibleClick = 0.04f; // a tenth of a click's peak at velocity 100 (about 0.4)
constexpr int HeardClickStepMs = 500;

HeardClicks summariseHeard(HeardClicks result, const std::vector<double>& errors)
{
    result.errorMs = summarise(errors);
    std::vector<double> sizes;
    for (const double error : errors)
        sizes.push_back(std::abs(error));
    result.sizeMs = summarise(sizes);
    result.clicks = static_cast<int>(errors.size());
    return result;
}

HeardClicks heardClicksOnJack(int clicks, const std::string& soundFont = {})
{
    HeardClicks result;
    JackSynthProbe probe("velmora-bench-heard-listener", std::chrono::seconds(10), soundFont);
    if (!probe.opened) {
        result.notRun = "the JACK server or a client did not start";
        return result;
    }
    const JackAudioStream& stream = *probe.synth.jackStream();
    result.periodMs = 1000.0 * stream.periodFrames() / stream.sampleRate();
    probe.listener.setLoudness(AudibleClick);
    const std::string port = stream.portNames().front();
    const std::int64_t jackToMonotonicUs = jackToMonotonicOffset();
    const std::int64_t scheduledUs = monotonicMicroseconds();
    const auto scheduled = std::chrono::steady_clock::now();
    for (int i = 0; i < clicks; ++i)
        if (!probe.synth.sendLater(makeShortMessage(0x99, i % 4 == 0 ? 76 : 77, 100), HeardClickStepMs * (i + 1))) {
            result.notRun = "the synth did not schedule a click";
            return result;
        }
    std::vector<double> errors;
    for (int i = 0; i < clicks; ++i) {
        std::this_thread::sleep_until(scheduled + std::chrono::milliseconds(HeardClickStepMs * (i + 1) - 150));
        probe.listener.arm();
        std::this_thread::sleep_until(scheduled + std::chrono::milliseconds(HeardClickStepMs * (i + 1) + 200));
        const std::uint64_t frame = probe.listener.firstLoudFrame();
        probe.synth.reset();
        if (!frame) {
            result.notRun = "a click never reached the listener";
            return result;
        }
        const std::uint32_t latency = probe.listener.playbackLatencyOf(port);
        result.latencyMs = 1000.0 * latency / stream.sampleRate();
        const auto heardUs = static_cast<std::int64_t>(probe.listener.timeOfFrame(frame + latency)) + jackToMonotonicUs;
        errors.push_back(static_cast<double>(heardUs - scheduledUs - std::int64_t(HeardClickStepMs) * 1000 * (i + 1)) / 1000.0);
    }
    return summariseHeard(result, errors);
}

HeardClicks heardClicksOnPulse(int clicks, const std::string& soundFont = {})
{
    HeardClicks result;
    PulseServer pulse;
    if (!pulse.isRunning()) {
        result.notRun = "the PulseAudio daemon did not start";
        return result;
    }
    FluidSynthConfig config;
    config.drivers = { "pulseaudio" };
    config.soundFont = soundFont;
    FluidSynthOutput synth(config);
    if (synth.open() != MidiOk || !synth.pulseStream()) {
        result.notRun = "the synth did not open on the PulseAudio daemon";
        return result;
    }
    pulse.setLoudness(AudibleClick);
    const auto scheduled = std::chrono::steady_clock::now();
    const std::int64_t scheduledNs = PulseServer::now();
    for (int i = 0; i < clicks; ++i)
        if (!synth.sendLater(makeShortMessage(0x99, i % 4 == 0 ? 76 : 77, 100), HeardClickStepMs * (i + 1))) {
            result.notRun = "the synth did not schedule a click";
            return result;
        }
    std::vector<double> errors;
    for (int i = 0; i < clicks; ++i) {
        std::this_thread::sleep_until(scheduled + std::chrono::milliseconds(HeardClickStepMs * (i + 1) - 150));
        pulse.arm();
        std::this_thread::sleep_until(scheduled + std::chrono::milliseconds(HeardClickStepMs * (i + 1) + 300));
        const std::int64_t heard = pulse.firstLoudAt();
        synth.reset();
        if (!heard) {
            result.notRun = "a click never reached the speaker";
            return result;
        }
        errors.push_back(static_cast<double>(heard - scheduledNs) / 1e6 - HeardClickStepMs * (i + 1));
    }
    return summariseHeard(result, errors);
}

void printHeardClicks(const HeardClicks& jack, const HeardClicks& pulse)
{
    if (!jack.notRun.empty())
        noFigure("metronome on JACK: a click heard against its beat", jack.notRun.c_str());
    else
        std::printf(
            "| metronome on JACK: a click heard against its beat | %+.2f ms | %.2f ms | %+.2f to %+.2f ms | %d clicks 500 ms apart, "
            "each where it becomes audible (a tenth of its peak) at the synth's ports plus the %.2f ms the server reports from "
            "them to the speakers, against its time on the monotonic clock; p99 of the sizes; one period is %.2f ms |\n",
            jack.errorMs.median, jack.sizeMs.p99, jack.errorMs.low, jack.errorMs.high, jack.clicks, jack.latencyMs, jack.periodMs);
    if (!pulse.notRun.empty())
        noFigure("metronome on PulseAudio: a click heard against its beat", pulse.notRun.c_str());
    else
        std::printf("| metronome on PulseAudio: a click heard against its beat | %+.2f ms | %.2f ms | %+.2f to %+.2f ms | %d clicks "
                    "500 ms apart, each where it becomes audible at the test speaker (after the stream's and the sink's buffers), against "
                    "its time on the monotonic clock; p99 of the sizes; the speaker reads every 2 ms |\n",
            pulse.errorMs.median, pulse.sizeMs.p99, pulse.errorMs.low, pulse.errorMs.high, pulse.clicks);
}

} // namespace

// A row whose measurement did not run: no figure, and why.
void noFigure(const char* measure, const char* why) { std::printf("| %s | - | | - | no figure: %s |\n", measure, why); }

// "Listen" on JACK: a page of eight bars for both hands (chords on the
// strong beats, rests between the onsets so that each rises out of silence)
// heard through the studio's real path; each onset at the speakers against
// its schedule (p99 within one period), and the process's CPU while it plays.
void printListening()
{
    std::string bars;
    for (int bar = 0; bar < 4; ++bar)
        bars += "0:C5e re D5e re E5e re F5e re / 1:C3+G3e re rq C3+E3e re rq | 0:G5e re F5e re E5e re D5e re / 1:G2+D3e re rq G2+B2e re rq "
                "| ";
    const Music page = velmora::test::musicNamed({ StaffClef::Treble, StaffClef::Bass }, {}, { 4, 4 }, bars);
    const velmora::test::ListenedOnJack heard = velmora::test::listenOnJack(page, 150, 115, 0); // the left hand played along
    const char* onsets = "listening on JACK: a page's onsets heard against their schedule";
    const char* cpu = "listening on JACK: CPU while a page is played";
    if (!heard.failure.isEmpty()) {
        noFigure(onsets, qPrintable(heard.failure));
        noFigure(cpu, qPrintable(heard.failure));
        return;
    }
    std::vector<double> sizes;
    for (const double error : heard.errorsMs)
        sizes.push_back(std::abs(error));
    const Figures errors = summarise(heard.errorsMs);
    const Figures size = summarise(sizes);
    std::printf("| %s | %.2f ms | %.2f ms | %.2f to %.2f ms | the sizes of the errors; %d onsets (%zu notes) of 8 bars at 150 bpm on a "
                "wood block, the right hand the page and the left played along, period 256 (%.2f ms), each found at a recorder of the "
                "synth's port, timed by the cycle that carried it plus "
                "the playback latency (signed: median %.2f ms); target p99 within one period: %s |\n",
        onsets, size.median, size.p99, errors.low, errors.high, heard.onsets, playbackOf(page, 150).notes.size(), heard.periodMs,
        errors.median, size.p99 <= heard.periodMs ? "PASS" : "FAIL");
    std::printf("| %s | %.1f %% | | | the whole process over the %.1f s of the page: the studio's owner, its timer, the synth's JACK "
                "thread and the recorder; target under 5 %% of a core: %s |\n",
        cpu, heard.cpuPercent, heard.seconds, heard.cpuPercent < 5 ? "PASS" : "FAIL");
}

// The count-in rows: the first click against the later clicks' beat (p99
// within one period), and sounds out of silence between the clicks (none).
void printCountIns(const char* soundFont, const char* fontName)
{
    const char* noJack = "the JACK server or the synth did not start";
    const CountIns timed = countIns(12, StudioController::CountInLeadMs, soundFont);
    char measure[200];
    std::snprintf(measure, sizeof measure, "count-in on JACK (%s): the first click against the later clicks' beat", fontName);
    if (!timed.ran) {
        noFigure(measure, noJack);
        return;
    }
    std::printf("| %s | %.2f ms | %.2f ms | %.2f to %.2f ms | %d count-ins of 8 clicks at 132 bpm, period 256 (%.2f ms), each after the "
                "stream rested out of the graph, the first click %lld ms ahead as a page in time schedules it; the later clicks against "
                "their beat %.2f to %.2f ms; target p99 within one period: %s |\n",
        measure, timed.firstLateMs.median, timed.firstLateMs.p99, timed.firstLateMs.low, timed.firstLateMs.high, timed.countIns,
        timed.periodMs, static_cast<long long>(StudioController::CountInLeadMs), timed.othersMs.low, timed.othersMs.high,
        std::abs(timed.firstLateMs.p99) <= timed.periodMs && std::abs(timed.firstLateMs.low) <= timed.periodMs ? "PASS" : "FAIL");
    std::printf("| count-in on JACK (%s): sounds out of silence between the clicks | %d | | | over the same %d clicks at the synth's left "
                "port (after 20 ms below -80 dBFS or 1 ms of zeros, a sample above -60 dBFS, not at a click); target 0: %s |\n",
        fontName, timed.strays, timed.clicks, timed.strays == 0 ? "PASS" : "FAIL");
    const CountIns atOnce = countIns(12, 0, soundFont);
    if (atOnce.ran)
        std::printf("| for comparison (%s): a first click due at once, against the later clicks' beat | %.2f ms | %.2f ms | %.2f to %.2f "
                    "ms | %d count-ins as above, the first click scheduled with no delay |\n",
            fontName, atOnce.firstLateMs.median, atOnce.firstLateMs.p99, atOnce.firstLateMs.low, atOnce.firstLateMs.high, atOnce.countIns);
}

// The sounded keyboard's first note after silence against the running
// figure, at one JACK setting; target: within one period and 1 ms.
void printSoundedKeyboard(int periodFrames, bool realtime, std::optional<SoundedKeyboard> measured = std::nullopt)
{
    char measure[200];
    std::snprintf(measure, sizeof measure,
        "a sounded JACK keyboard through the program, period %d%s: the first note after 15 s of silence, later than with the sound running",
        periodFrames, realtime ? ", realtime" : ", not realtime");
    const SoundedKeyboard sounded = measured ? *measured : soundedKeyboard(3, 15, periodFrames, realtime);
    if (!sounded.ran) {
        noFigure(measure, "the JACK server or a client did not start");
        return;
    }
    // The median against the median, as the target is set; the slowest beside it.
    const double later = sounded.afterSilenceMs.median - sounded.runningMs.median;
    std::printf("| %s | %.1f ms | | | the median of %d notes after silence (%.1f–%.1f ms, the slowest %.1f ms later; at the synth's ports "
                "%.1f–%.1f ms; the stream rested in the graph before %d, out of it before %d) against the median of 20 running (%.1f ms, "
                "%.1f–%.1f); target one period and 1 ms (%.2f ms): %s |\n",
        measure, later, sounded.afterSilenceNotes, sounded.afterSilenceMs.low, sounded.afterSilenceMs.high,
        sounded.afterSilenceMs.high - sounded.runningMs.median, sounded.afterSilenceAtPortMs.low, sounded.afterSilenceAtPortMs.high,
        sounded.restedInGraph, sounded.restedOutOfGraph, sounded.runningMs.median, sounded.runningMs.low, sounded.runningMs.high,
        sounded.periodMs + 1, later <= sounded.periodMs + 1 ? "PASS" : "FAIL");
}

// The time a JACK keyboard event is stamped with, against the time of the
// frame it was written at, as the keyboard's own client reads JACK's clock:
// events at random frames of a period, through the program's input and inbox.
Figures eventTimeError(int events)
{
    JackServer jack(128);
    QProcess sender;
    sender.start(QCoreApplication::applicationDirPath() + "/../tests/midi_sender", { "TimedKeyboard" });
    if (!jack.isRunning() || !sender.waitForReadyRead(10000))
        return {};
    sender.readAll();
    auto answer = [&sender](const QByteArray& command, const QByteArray& reply) {
        sender.write(command + "\n");
        for (int i = 0; i < 100; ++i) {
            while (sender.canReadLine())
                if (const QByteArray line = sender.readLine().trimmed(); line.startsWith(reply))
                    return line;
            sender.waitForReadyRead(100);
        }
        return QByteArray();
    };
    SystemKeyboardInput input { JackOnly };
    MessageInbox inbox;
    if (input.open([&](const unsigned char* bytes, std::size_t size, std::int64_t playedAtUs) { inbox.push(bytes, size, playedAtUs); })
            != MidiOk
        || answer("await-connection", "connected") == "connected 0")
        return {};
    std::mt19937 random(11);
    std::vector<double> errors;
    for (int i = 0; i < events; ++i) {
        const QByteArray frame = QByteArray::number(static_cast<int>(random() % 128));
        const QByteArray played = answer("period " + frame + ":144,60,80", "played ");
        if (played.isEmpty())
            continue;
        const std::int64_t writtenAt = played.mid(7).toLongLong();
        std::optional<std::int64_t> stamped;
        for (int wait = 0; wait < 200 && !stamped; ++wait) {
            inbox.drain([&](const MessageInbox::Message& m) { stamped = m.playedAtUs; }, 16);
            if (!stamped)
                QThread::msleep(1);
        }
        if (stamped)
            errors.push_back(std::abs(static_cast<double>(*stamped - writtenAt)));
        answer("period 0:128,60,0", "played ");
        inbox.drain([](const MessageInbox::Message&) {}, 16);
    }
    return summarise(errors);
}

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const char* noJack = "the JACK server or a client did not start";
    // One row alone, for a quicker look: velmora_bench --sounded-keyboard
    const bool soundedKeyboardOnly = argc > 1 && std::string_view(argv[1]) == "--sounded-keyboard";
    // The heard clicks alone, with the default soundfont or the one named: velmora_bench --heard-clicks [SOUNDFONT]
    if (argc > 1 && std::string_view(argv[1]) == "--heard-clicks") {
        const std::string soundFont = argc > 2 ? argv[2] : "";
        const HeardClicks jack = heardClicksOnJack(20, soundFont);
        const HeardClicks pulse = heardClicksOnPulse(20, soundFont);
        printHeardClicks(jack, pulse);
        return jack.notRun.empty() && pulse.notRun.empty() ? 0 : 1;
    }
    // The listening rows alone: velmora_bench --listen
    if (argc > 1 && std::string_view(argv[1]) == "--listen") {
        printListening();
        return 0;
    }
    // The count-ins' and the sounded keyboard's rows alone: velmora_bench --sound
    if (argc > 1 && std::string_view(argv[1]) == "--sound") {
        printCountIns("/usr/share/sounds/sf2/TimGM6mb.sf2", "TimGM6mb");
        printCountIns("/usr/share/sounds/sf2/FluidR3_GM.sf2", "FluidR3");
        printSoundedKeyboard(128, true);
        printSoundedKeyboard(256, false);
        return 0;
    }

    if (soundedKeyboardOnly) {
        const SoundedKeyboard sounded = soundedKeyboard(3, 15);
        std::printf("| sounded keyboard: after 15 s of silence %.1f ms (%.1f–%.1f), running %.1f ms, period %.2f ms |\n",
            sounded.afterSilenceMs.median, sounded.afterSilenceMs.low, sounded.afterSilenceMs.high, sounded.runningMs.median,
            sounded.periodMs);
        const ClickJitter click = clickJitter(20);
        std::printf("| clicks: jitter p99 %.2f ms (median %.2f), period %.2f ms; against the monotonic clock %.2f to %.2f ms |\n",
            click.errorMs.p99, click.errorMs.median, click.periodMs, click.againstScheduleMs.low, click.againstScheduleMs.high);
        const PulseClicks pulseClicks = pulseClickJitter(20);
        std::printf("| PulseAudio clicks: %s p99 %.2f ms (median %.2f); delay to the speaker %.2f–%.2f ms |\n",
            pulseClicks.notRun.empty() ? "jitter" : pulseClicks.notRun.c_str(), pulseClicks.jitterMs.p99, pulseClicks.jitterMs.median,
            pulseClicks.delayMs.low, pulseClicks.delayMs.high);
        return sounded.ran && click.ran ? 0 : 1;
    }
    const Figures press = keyPressToSound(3000);
    std::printf("| key press to note-on in the synth | %.1f µs | %.1f µs | %.1f–%.1f µs | 3000 presses, offscreen |\n", press.median,
        press.p99, press.low, press.high);

    const Figures studioOpen = studioFirstFrame(10);
    std::printf(
        "| studio: Ctrl+R to its first frame | %.1f ms | %.1f ms | %.1f–%.1f ms | 10 openings, offscreen, a new main window each |\n",
        studioOpen.median, studioOpen.p99, studioOpen.low, studioOpen.high);
    const Figures studioRepaint = studioAnswerRepaint(500);
    std::printf("| studio: an answer and the repaint of its staff at scale 2 | %.2f ms | %.2f ms | %.2f–%.2f ms | 500 triads on the grand "
                "staff in E major, 1400 × 800 window |\n",
        studioRepaint.median, studioRepaint.p99, studioRepaint.low, studioRepaint.high);

    const Figures turn = pageTurn(50);
    std::printf("| runs: a page turn of 32 notes at scale 2, laid out and painted | %.2f ms | %.2f ms | %.2f–%.2f ms | 50 turns, with "
                "triads, 1400 × 800 window |\n",
        turn.median, turn.p99, turn.low, turn.high);
    if (const Figures cursor = midiToCursorMove(500); cursor.median > 0)
        std::printf("| runs: JACK MIDI note-on to the cursor's move on screen | %.2f ms | %.2f ms | %.2f–%.2f ms | 500 notes of a run, "
                    "period 128 (2.67 ms), to the staff's repaint |\n",
            cursor.median / 1000, cursor.p99 / 1000, cursor.low / 1000, cursor.high / 1000);
    else
        noFigure("runs: JACK MIDI note-on to the cursor's move on screen", noJack);

    if (const Figures timing = eventTimeError(300); timing.samples > 0)
        std::printf("| JACK keyboard: event time error, stamped against the frame written | %.0f µs | %.0f µs | %.0f–%.0f µs | %zu events "
                    "at random frames, period 128 |\n",
            timing.median, timing.p99, timing.low, timing.high, timing.samples);
    else
        noFigure("JACK keyboard: event time error", noJack);

    for (int period : { 64, 256 }) {
        const Figures midi = midiToJudgedAnswer(period, 300);
        const double periodMs = 1000.0 * period / 48000.0;
        char measure[120];
        std::snprintf(measure, sizeof measure, "JACK MIDI message to key look and judged answer, period %d (%.2f ms)", period, periodMs);
        if (midi.samples == 0)
            noFigure(measure, noJack);
        else
            std::printf("| %s | %.2f ms | %.2f ms | %.2f–%.2f ms | %zu notes |\n", measure, midi.median / 1000, midi.p99 / 1000,
                midi.low / 1000, midi.high / 1000, midi.samples);
    }

    std::vector<double> loads;
    for (int i = 0; i < 5; ++i) {
        FluidSynthConfig config;
        config.drivers.clear();
        FluidSynthOutput synth(config);
        if (synth.open() == MidiOk)
            loads.push_back(synth.soundFontLoadMs());
    }
    const Figures load = summarise(loads);
    std::printf("| soundfont load (%s) | %.1f ms | | %.1f–%.1f ms | %zu loads |\n", debianGeneralMidiSoundFont().c_str(), load.median,
        load.low, load.high, load.samples);

    for (int perMs : { 0, 32 }) {
        const Flood f = flood(100000, perMs, false);
        const char* how = perMs > 0 ? "at 32 a millisecond" : "as fast as a JACK client can send";
        if (!f.ran) {
            char measure[120];
            std::snprintf(measure, sizeof measure, "flood of %d messages %s", f.sent, how);
            noFigure(measure, noJack);
            continue;
        }
        std::printf("| flood of %d messages %s: arrived %d, missing %d, repeated or out of order %d, notes drawn %d | %.2f s | | longest "
                    "event-loop stall %.1f ms | target under 50 ms |\n",
            f.sent, how, f.arrived, f.missing, f.extra, f.handled, f.seconds, f.longestStallMs);
    }

    if (geteuid() == 0) {
        const Flood f = flood(100000, 0, true);
        if (!f.ran) {
            noFigure("the same flood with JACK in realtime mode", noJack);
            noFigure("the same flood, losses told apart", noJack);
        } else {
            std::printf("| the same flood with JACK in realtime mode: arrived %d, missing %d, repeated or out of order %d | %.2f s | | "
                        "longest event-loop stall %.1f ms | |\n",
                f.arrived, f.missing, f.extra, f.seconds, f.longestStallMs);
            // JACK's own losses are what a second client did not get either; the
            // program's are the keys that reached it and were not drawn.
            std::printf("| the same flood, losses told apart: lost by JACK (to a second listener) %d, lost by the program %d | %d | | | "
                        "the program's target: 0 |\n",
                f.sent - f.toSecondListener, std::max(0, f.keysArrived - f.handled), std::max(0, f.keysArrived - f.handled));
        }
    }

    const Silence rest = silence(3, 30);
    if (!rest.ran) {
        noFigure("silence: periods rendered by the synth's JACK thread in 5 s, after 30 s without a note", noJack);
        noFigure("note-on to first sound at the synth's JACK ports, after 30 s of silence", noJack);
    } else {
        std::printf("| silence: periods rendered by the synth's JACK thread in 5 s, after 30 s without a note | %llu | | | "
                    "%s; a running stream renders about 1875 |\n",
            static_cast<unsigned long long>(rest.periodsAtRest),
            rest.suspended ? "the stream had left the graph" : "the stream was still running");
        std::printf("| note-on to first sound at the synth's JACK ports, after 30 s of silence | %.1f ms | | %.1f–%.1f ms | %d notes; the "
                    "stream rejoins the graph first |\n",
            rest.afterSilenceAtPortMs.median, rest.afterSilenceAtPortMs.low, rest.afterSilenceAtPortMs.high, rest.afterSilenceNotes);
        std::printf("| note-on to first sound at a listener of those ports, after 30 s of silence | %.1f ms | | %.1f–%.1f ms | %d notes; "
                    "its connection is restored after the stream rejoins |\n",
            rest.afterSilenceMs.median, rest.afterSilenceMs.low, rest.afterSilenceMs.high, rest.afterSilenceNotes);
        std::printf("| note-on to first sound at a listener of the synth's JACK ports, stream running | %.1f ms | | %.1f–%.1f ms | 20 "
                    "notes, for comparison |\n",
            rest.runningMs.median, rest.runningMs.low, rest.runningMs.high);
    }

    const KeptReady ready = keptReady(3, 30);
    if (!ready.ran) {
        noFigure("kept ready for a sounded JACK keyboard: audio thread CPU at rest", noJack);
        noFigure("kept ready for a sounded JACK keyboard: note-on to first sound at a listener, after 30 s of silence", noJack);
    } else {
        std::printf("| kept ready for a sounded JACK keyboard: audio thread CPU at rest | %.3f %% of a core | | | over 10 s after 30 s "
                    "of silence; %s |\n",
            ready.cpuAtRestPercent, ready.restedInGraph ? "the stream rested in the graph, handing zeros" : "the stream was not resting");
        std::printf("| for comparison: a JACK client that only reads its two ports, its thread's CPU over the same 10 s | %.3f %% of a "
                    "core | | | the floor of any client JACK calls every period (375 a second here) |\n",
            ready.listenerCpuPercent);
        std::printf("| kept ready for a sounded JACK keyboard: note-on to first sound at a listener, after 30 s of silence | %.1f ms | | "
                    "%.1f–%.1f ms | %d notes |\n",
            ready.afterSilenceMs.median, ready.afterSilenceMs.low, ready.afterSilenceMs.high, ready.afterSilenceNotes);
        std::printf("| kept ready for a sounded JACK keyboard: note-on to first sound at a listener, sound running | %.1f ms | | "
                    "%.1f–%.1f ms | 20 notes, for comparison |\n",
            ready.runningMs.median, ready.runningMs.low, ready.runningMs.high);
        std::printf("| kept ready for a sounded JACK keyboard: the first note after silence, later than with the sound running | %.1f ms "
                    "| | | the slowest of %d notes after silence against the median running; one period is %.2f ms |\n",
            ready.afterSilenceMs.high - ready.runningMs.median, ready.afterSilenceNotes, ready.periodMs);
    }

    const ClickJitter click = clickJitter(20);
    if (!click.ran)
        noFigure("metronome on JACK: a click at a listener against its schedule", noJack);
    else
        std::printf(
            "| metronome on JACK: a click at a listener against its schedule | %.2f ms | %.2f ms | %.2f–%.2f ms | %d clicks 500 ms apart "
            "scheduled on the synth's clock while it rested out of the graph, each timed to the JACK cycle that first carries it, "
            "against the clicks' median place; one period is %.2f ms |\n",
            click.errorMs.median, click.errorMs.p99, click.errorMs.low, click.errorMs.high, click.clicks, click.periodMs);
    if (click.ran)
        std::printf(
            "| metronome on JACK: a click's cycle against its time on the monotonic clock | %.2f ms | | %.2f to %.2f ms | the "
            "same clicks; each starts where it is heard on time, so its cycle comes the playback latency and its onset early, and up "
            "to a period (%.2f ms) more |\n",
            click.againstScheduleMs.median, click.againstScheduleMs.low, click.againstScheduleMs.high, click.periodMs);

    printCountIns("/usr/share/sounds/sf2/TimGM6mb.sf2", "TimGM6mb");
    printCountIns("/usr/share/sounds/sf2/FluidR3_GM.sf2", "FluidR3");
    printListening();

    if (const PulseClicks pulseClicks = pulseClickJitter(20); !pulseClicks.notRun.empty()) {
        noFigure("metronome on PulseAudio: a click at the test speaker against its schedule", pulseClicks.notRun.c_str());
    } else {
        std::printf(
            "| metronome on PulseAudio: a click at the test speaker against its schedule | %.2f ms | %.2f ms | %.2f–%.2f ms | %d "
            "clicks 500 ms apart scheduled while the stream rested, against the clicks' median place; the speaker reads every 2 ms |\n",
            pulseClicks.jitterMs.median, pulseClicks.jitterMs.p99, pulseClicks.jitterMs.low, pulseClicks.jitterMs.high, pulseClicks.clicks);
        std::printf("| metronome on PulseAudio: a click's time on the monotonic clock to the test speaker | %.2f ms | | %.2f–%.2f ms | the "
                    "same clicks, through the stream's and the sink's buffers |\n",
            pulseClicks.delayMs.median, pulseClicks.delayMs.low, pulseClicks.delayMs.high);
    }

    printHeardClicks(heardClicksOnJack(20), heardClicksOnPulse(20));

    const SoundedKeyboard sounded = soundedKeyboard(3, 15);
    if (!sounded.ran) {
        noFigure(
            "a sounded JACK keyboard through the program: the first note after 15 s of silence, later than with the sound running", noJack);
    } else {
        std::printf(
            "| a sounded JACK keyboard through the program: note-on to first sound at a listener, after 15 s of silence | %.1f ms | | "
            "%.1f–%.1f ms | %d notes, the keyboard's own path (sounded on its driver's thread) |\n",
            sounded.afterSilenceMs.median, sounded.afterSilenceMs.low, sounded.afterSilenceMs.high, sounded.afterSilenceNotes);
        std::printf("| a sounded JACK keyboard through the program: note-on to first sound at a listener, sound running | %.1f ms | | "
                    "%.1f–%.1f ms | 20 notes, for comparison |\n",
            sounded.runningMs.median, sounded.runningMs.low, sounded.runningMs.high);
        std::printf(
            "| a sounded JACK keyboard through the program: the first note after 15 s of silence, later than with the sound running "
            "| %.1f ms | | | the median of %d notes after silence against the median running; one period is %.2f ms |\n",
            sounded.afterSilenceMs.median - sounded.runningMs.median, sounded.afterSilenceNotes, sounded.periodMs);
    }
    printSoundedKeyboard(128, true, sounded);
    printSoundedKeyboard(256, false);

    const PulseSilence pulseRest = pulseSilence(3, 30);
    if (!pulseRest.notRun.empty()) {
        const char* noPulse = pulseRest.notRun.c_str();
        noFigure("silence: buffers rendered by the synth's PulseAudio stream in 5 s, after 30 s without a note", noPulse);
        noFigure("silence: wake-ups of the synth's PulseAudio thread in 5 s, after 30 s without a note", noPulse);
        noFigure("note-on to first sound handed to PulseAudio by the synth's stream, after 30 s of silence", noPulse);
    } else {
        std::printf("| silence: buffers rendered by the synth's PulseAudio stream in 5 s, after 30 s without a note | %llu | | | "
                    "%s |\n",
            static_cast<unsigned long long>(pulseRest.buffersAtRest),
            pulseRest.corked ? "the stream was corked" : "the stream was still running");
        std::printf(
            "| silence: wake-ups of the synth's PulseAudio thread in 5 s, after 30 s without a note | %llu | | | context switches of "
            "the thread velmora-audio |\n",
            static_cast<unsigned long long>(pulseRest.wakeUpsAtRest));
        std::printf(
            "| note-on to first sound handed to PulseAudio by the synth's stream, after 30 s of silence | %.1f ms | | %.1f–%.1f ms | "
            "%d notes; the stream is uncorked first |\n",
            pulseRest.afterSilenceAtPortMs.median, pulseRest.afterSilenceAtPortMs.low, pulseRest.afterSilenceAtPortMs.high,
            pulseRest.afterSilenceNotes);
        std::printf(
            "| note-on to first sound at the test speaker, after 30 s of silence | %.1f ms | | %.1f–%.1f ms | %d notes; a pipe sink "
            "drained at a sound card's pace, behind the stream's and the sink's buffers |\n",
            pulseRest.afterSilenceAtSpeakerMs.median, pulseRest.afterSilenceAtSpeakerMs.low, pulseRest.afterSilenceAtSpeakerMs.high,
            pulseRest.afterSilenceNotes);
        std::printf(
            "| note-on to first sound at the test speaker, stream running | %.1f ms | | %.1f–%.1f ms | 20 notes, for comparison |\n",
            pulseRest.runningAtSpeakerMs.median, pulseRest.runningAtSpeakerMs.low, pulseRest.runningAtSpeakerMs.high);
    }

    JackServer jack(128);
    FluidSynthConfig config;
    config.drivers = { "jack" };
    FluidSynthOutput synth(config);
    if (synth.open() == MidiOk)
        std::printf("| embedded synth audio buffering (%s driver, %d × %d frames at %.0f Hz) | %.2f ms | | | configured |\n",
            synth.driverName().c_str(), config.periods, config.periodSize, config.sampleRate, synth.bufferingMs());
    else
        noFigure("embedded synth audio buffering", noJack);
    return 0;
}
