// SPDX-License-Identifier: GPL-3.0-or-later
// The whole trainer without a window: a view that records what it is told,
// fake devices, a fake clock, a settings file and a history in a temporary
// folder.
#include "FakeDevices.h"
#include "FakeMicrophone.h"
#include "FakePorts.h"
#include "InstrumentListening.h"
#include "ListeningFixtures.h"
#include "StandardRandom.h"
#include "Trainer.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace velmora;
using namespace velmora::test;

namespace {

struct RecordingView final : TrainerView {
    void showDisplay(const StaffDisplay& display) override { status = QString::fromStdString(display.statusText); }
    void showKeyboardKey(const std::string& noteName, bool down) override { keys.push_back({ noteName, down }); }
    void showKeyboardConnection(const QString& port) override { connection = port; }
    void showNotice(const QString& text) override { notices << text; }
    void showSettings(const LearnerSettings& settings) override { shown = settings; }
    void sessionReset() override { ++resets; }
    QString status;
    std::vector<std::pair<std::string, bool>> keys;
    QString connection = "(not told)";
    QStringList notices;
    std::optional<LearnerSettings> shown;
    int resets = 0;
};

struct TrainerRig {
    explicit TrainerRig(SettingsFile* settings = nullptr, ProgressStore* progress = nullptr)
        : random(3)
        , trainer(Trainer::Devices { notes, output, input, time, time, random, dialogs, Language::English, nullptr, settings, progress,
                      [] { return std::int64_t(1'700'000'000'000); }, [](QPoint) { return true; },
                      [this] { return std::make_unique<FakeMicrophone>(microphone); },
                      [](std::string&) -> std::unique_ptr<Listening> { return std::make_unique<InstrumentListening>(); } },
              view)
    {
    }
    MicrophoneLine microphone;
    NoteTable notes;
    RecordingOutput output;
    FakeInput input;
    FakeTimeline time;
    StandardRandom random;
    RecordingDialogs dialogs;
    RecordingView view;
    Trainer trainer;
};

} // namespace

class TrainerTest : public QObject {
    Q_OBJECT
private slots:
    // The learner plays on an instrument: a heard note answers as a key
    // would, written for the instrument (a B-flat clarinet sounds a tone
    // below what is written), and questions stay in its range. The
    // program's own note coming back into the microphone answers nothing.
    void aNotePlayedOnTheInstrumentAnswersLikeAKey()
    {
        fixtures::Renderer renderer;
        QVERIFY(renderer.ready());
        TrainerRig rig;
        rig.trainer.restoreSettings();
        rig.trainer.openDevices();
        QSignalSpy listening(&rig.trainer, &Trainer::listeningChanged);
        rig.trainer.setListenToInstrument(true);
        QVERIFY(rig.trainer.isListening());
        QCOMPARE(listening.count(), 1);
        QCOMPARE(rig.trainer.microphoneDescription(), QString("test microphone"));
        rig.trainer.setAutoPlay(false);
        rig.trainer.pressFunctionButton(ModeBasic);
        rig.trainer.clickFunctionButton(ModeBasic);

        const int asked = rig.notes.find(rig.trainer.session().questionNote())->midiNote;
        rig.microphone.play(renderer.notes(0, { asked }, fixtures::Noise::White, 20).samples);
        QTRY_COMPARE(rig.trainer.session().correctCount(), 1);
        QVERIFY(std::ranges::count(rig.view.keys, std::pair { rig.notes.nameOfMidi(asked), true }) > 0);

        rig.trainer.chooseInstrumentPreset("clarinet");
        for (int question = 0; question < 4; ++question) {
            rig.time.advance(AnswerPauseMs);
            const int written = rig.notes.find(rig.trainer.session().questionNote())->midiNote;
            rig.microphone.play(renderer.notes(71, { written - 2 }, fixtures::Noise::Pink, 20).samples);
            QTRY_COMPARE(rig.trainer.session().correctCount(), 2 + question);
        }
        for (int question = 0; question < 40; ++question) {
            rig.time.advance(AnswerPauseMs);
            const int written = rig.notes.find(rig.trainer.session().questionNote())->midiNote;
            QVERIFY2(written >= 52 && written <= 91, qPrintable(QString::number(written)));
            rig.trainer.pressScreenKey(rig.trainer.session().questionNote(), false);
        }

        // With notes sounded as they are asked, the program's own note comes
        // back into the microphone: no answer. The learner's, after it, is one.
        rig.trainer.chooseInstrumentPreset("piano");
        rig.trainer.setAutoPlay(true);
        rig.time.advance(AnswerPauseMs);
        const int answered = rig.trainer.session().correctCount();
        const int own = rig.notes.find(rig.trainer.session().questionNote())->midiNote;
        fixtures::Sound echo = renderer.notes(0, { own }, fixtures::Noise::None, 0, 0, 0.02, 1.0);
        rig.microphone.play(echo.samples);
        QTest::qWait(50); // what the listener might have said would have arrived
        QCOMPARE(rig.trainer.session().correctCount(), answered);
        QVERIFY(rig.trainer.session().questionNote() == rig.notes.nameOfMidi(own));
        rig.microphone.play(renderer.notes(0, { own }, fixtures::Noise::None, 0).samples);
        QTRY_COMPARE(rig.trainer.session().correctCount(), answered + 1);

        rig.trainer.setListenToInstrument(false);
        QVERIFY(!rig.trainer.isListening());
        QCOMPARE(listening.count(), 2);
        QVERIFY(!rig.microphone.ring); // the microphone is closed
    }

    void aMicrophoneThatCannotOpenIsAQuietNotice()
    {
        TrainerRig rig;
        rig.microphone.opens = false;
        rig.trainer.restoreSettings();
        rig.trainer.openDevices();
        rig.trainer.setListenToInstrument(true);
        QVERIFY(!rig.trainer.isListening());
        QVERIFY(rig.view.notices.join('\n').contains("No microphone could be opened"));
        QVERIFY(rig.trainer.settings().listenToInstrument); // kept: tried again when turned on again, or at the next start

        // No listening part at all (its module missing): said, and nothing listens.
        NoteTable notes;
        RecordingOutput output;
        FakeInput input;
        FakeTimeline time;
        StandardRandom random(1);
        RecordingDialogs dialogs;
        RecordingView view;
        Trainer trainer(Trainer::Devices { notes, output, input, time, time, random, dialogs, Language::English, nullptr, nullptr, nullptr,
                            {}, {}, [&rig] { return std::make_unique<FakeMicrophone>(rig.microphone); },
                            [](std::string& why) -> std::unique_ptr<Listening> {
                                why = "libvelmora-listener.so: cannot open shared object file";
                                return nullptr;
                            } },
            view);
        trainer.openDevices();
        trainer.setListenToInstrument(true);
        QVERIFY(!trainer.isListening());
        QVERIFY(view.notices.join('\n').contains("listens to instruments is missing"));
    }

    void aSessionIsPlayedFromStartToAnswer()
    {
        TrainerRig rig;
        rig.trainer.restoreSettings();
        rig.trainer.openDevices();
        QCOMPARE(rig.view.connection, QString("")); // told: no keyboard
        rig.trainer.pressFunctionButton(ModeBasic);
        rig.trainer.clickFunctionButton(ModeBasic);
        QVERIFY(rig.view.resets > 0);
        const std::string asked = rig.trainer.session().questionNote();
        rig.trainer.pressScreenKey(asked, false);
        QCOMPARE(rig.trainer.session().correctCount(), 1);
        QVERIFY(rig.view.status.startsWith("Precision: 100%"));

        // The attached keyboard answers too, and its keys are shown.
        rig.time.advance(AnswerPauseMs);
        const int note = rig.notes.find(rig.trainer.session().questionNote())->midiNote;
        const unsigned char on[] = { 0x90, static_cast<unsigned char>(note), 100 };
        rig.trainer.handleMidiMessage(on, 3);
        QCOMPARE(rig.trainer.session().correctCount(), 2);
        QCOMPARE(rig.view.keys.back(), (std::pair { rig.notes.nameOfMidi(note), true }));
        QVERIFY(rig.output.sent.empty() || rig.output.sent.back() != makeShortMessage(0x90, note, 100)); // not sounded ...
        rig.trainer.setSoundKeyboardNotes(true);
        rig.trainer.handleMidiMessage(on, 3);
        QCOMPARE(rig.output.sent.back(), makeShortMessage(0x90, note, 100)); // ... until asked
    }

    // With its keys sounded, a keyboard's key is sounded the moment it
    // arrives, on the driver's thread, where the output allows it; the event
    // loop then judges it without sounding it again. Keys lifted by the
    // program (an unplug) are sounded off there.
    void keysSoundAsTheyArriveWhereTheOutputAllows()
    {
        for (bool fromAnyThread : { false, true }) {
            TrainerRig rig;
            rig.output.fromAnyThread = fromAnyThread;
            rig.trainer.openDevices();
            rig.trainer.setSoundKeyboardNotes(true);
            const std::size_t sentBefore = rig.output.sent.size();
            const int expectedBefore = rig.output.notesExpected;
            rig.input.deliver({ 0x92, 60, 90 }); // channel 3: sounded on the program's own channel
            QCOMPARE(rig.output.sentOnArrival.size(), std::size_t(fromAnyThread ? 1 : 0));
            if (fromAnyThread)
                QCOMPARE(rig.output.sentOnArrival.back(), makeShortMessage(0x90, 60, 90));
            QCoreApplication::processEvents(); // the event loop handles the key
            const auto sentLater
                = std::vector<ShortMessage>(rig.output.sent.begin() + static_cast<std::ptrdiff_t>(sentBefore), rig.output.sent.end());
            QCOMPARE(std::ranges::count(sentLater, makeShortMessage(0x90, 60, 90)), fromAnyThread ? 0 : 1);
            if (fromAnyThread) // a resting stream only the event loop may wake is woken there
                QVERIFY(rig.output.notesExpected > expectedBefore);
            rig.input.deliver({ 0x82, 60, 0 });
            QCoreApplication::processEvents();
            QCOMPARE(rig.output.sentOnArrival.size(), std::size_t(fromAnyThread ? 2 : 0));
            // Held again, then lifted by an All Notes Off: the program sounds it off itself.
            rig.input.deliver({ 0x90, 64, 80 });
            rig.input.deliver({ 0xB0, 123, 0 });
            QCoreApplication::processEvents();
            QCOMPARE(rig.output.sent.back(), makeShortMessage(0x80, 64, 0));
            // Not sounded at all with the option off.
            rig.trainer.setSoundKeyboardNotes(false);
            const std::size_t arrived = rig.output.sentOnArrival.size();
            rig.input.deliver({ 0x90, 67, 80 });
            QCOMPARE(rig.output.sentOnArrival.size(), arrived);
        }
    }

    void settingsAreShownAtStartAndSavedWithinASecond()
    {
        QTemporaryDir dir;
        SettingsFile file(dir.filePath("velmora.conf"));
        LearnerSettings saved;
        saved.clef = Clef::Bass;
        saved.testSeconds = 300;
        saved.keyboardPort = "Keys:out";
        QVERIFY(file.save(saved));
        TrainerRig rig(&file);
        rig.trainer.restoreSettings();
        QVERIFY(rig.view.shown && *rig.view.shown == saved);
        QCOMPARE(rig.trainer.session().options().clef, Clef::Bass);
        QCOMPARE(rig.trainer.session().options().testSeconds, 300);
        QCOMPARE(rig.trainer.wantedKeyboard(), QString("Keys:out"));
        const int writes = file.writes();

        rig.trainer.chooseClef(Clef::Treble);
        rig.trainer.setAutoPlay(false);
        QCOMPARE(file.writes(), writes); // not at every change ...
        rig.time.advance(1000);
        QCOMPARE(file.writes(), writes + 1); // ... but within a second, once
        LearnerSettings expected = saved;
        expected.clef = Clef::Treble;
        expected.autoPlay = false;
        QCOMPARE(file.load([](QPoint) { return true; }), expected);
    }

    void aHistoryThatCannotBeWrittenIsAQuietNotice()
    {
        QTemporaryDir dir;
        ProgressStore store;
        const auto opened = store.open(dir.filePath("progress.db"));
        TrainerRig rig(nullptr, &store);
        rig.trainer.startRecording(opened);
        rig.trainer.openDevices();
        store.setMaximumPages(1);
        rig.trainer.pressFunctionButton(ModeBasic);
        rig.trainer.clickFunctionButton(ModeBasic);
        for (int i = 0; i < 40 && rig.view.notices.isEmpty(); ++i) {
            rig.trainer.pressScreenKey(rig.trainer.session().questionNote(), false);
            rig.time.advance(AnswerPauseMs + ProgressRecorder::BatchIntervalMs);
        }
        QCOMPARE(rig.view.notices.size(), 1);
        QVERIFY(rig.dialogs.shown.empty());
    }
};

QTEST_GUILESS_MAIN(TrainerTest)
#include "tst_trainer.moc"
