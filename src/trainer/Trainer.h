// SPDX-License-Identifier: GPL-3.0-or-later
// The trainer: everything the program does between the learner's windows and
// the engine, the devices and the files, without a widget. It owns the
// practice session, the attached keyboard's messages and its hot-plugging,
// the sound server's comings and goings, the practice history's recording and
// the learner's remembered settings. Windows are views over it: they forward
// what the learner does as calls, and show what it tells them through
// TrainerView. A test can drive the whole trainer without a window.
#pragma once

#include "AttachedKeyboard.h"
#include "Diagnostics.h"
#include "KeyboardConnection.h"
#include "LearnerPath.h"
#include "LearnerSettings.h"
#include "Listening.h"
#include "MessageInbox.h"
#include "Microphone.h"
#include "MidiInput.h"
#include "MidiOutput.h"
#include "PortWatcher.h"
#include "PracticeSession.h"
#include "ProgressRecorder.h"
#include "StudioController.h"
#include "ThreadWake.h"
#include "TrainerPorts.h"

#include <QObject>
#include <QPoint>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

namespace velmora {

// What the trainer asks of the window that shows it.
class TrainerView {
public:
    virtual ~TrainerView() = default;
    // The staff, the mark, the status line and the session's keys, after each change.
    virtual void showDisplay(const StaffDisplay& display) = 0;
    // A key of the attached keyboard went down or up.
    virtual void showKeyboardKey(const std::string& noteName, bool down) = 0;
    // The keyboard connected now ("" for none), after every change of ports.
    virtual void showKeyboardConnection(const QString& port) = 0;
    // A quiet word that blocks nothing (the status line).
    virtual void showNotice(const QString& text) = 0;
    // The remembered choices, once at start; the window's controls take them.
    virtual void showSettings(const LearnerSettings& settings) = 0;
    // After every reset of the session, once the staff shows no note.
    virtual void sessionReset() = 0;
};

class Trainer : public QObject {
    Q_OBJECT
public:
    struct Devices {
        NoteTable& notes;
        MidiOutput& output;
        MidiInput& input;
        const Clock& clock;
        TimerFactory& timers;
        RandomSource& random;
        Dialogs& dialogs;
        Language language;
        // Tells when MIDI ports come and go; none: the keyboard is looked for once.
        PortWatcher* portWatcher = nullptr;
        // Where the learner's choices are remembered; none: the built-in defaults, nothing saved.
        SettingsFile* settings = nullptr;
        // Where answers and tests are kept; none: nothing kept.
        ProgressStore* progress = nullptr;
        std::function<std::int64_t()> wallClockMs = {}; // milliseconds since 1970, for the records
        // Whether a remembered window position can be seen on one of the screens.
        std::function<bool(QPoint)> onSomeScreen = {};
        // The microphone of the sound server the output plays through, made
        // each time listening starts; none (or null): no microphone.
        std::function<std::unique_ptr<Microphone>()> microphone = {};
        // The part that listens to it, made the first time listening is turned on; none: no listening.
        ListeningFactory listening = {};
        // The keyboard connection's timers (ports settling, servers asked for
        // again, a new keyboard's delivery checked); none: real time.
        TimerFactory* connectionTimers = nullptr;
    };

    Trainer(Devices devices, TrainerView& view);
    ~Trainer() override;

    PracticeSession& session() { return *m_session; }
    const PracticeSession& session() const { return *m_session; }
    Language language() const { return m_language; }

    // Start-up. The settings are read and shown; the history is opened (or
    // told how it was), then the devices, whose failures are reported.
    void restoreSettings();
    void startRecording(ProgressStore::Opened opened);
    void openDevices();
    // Closing: what waits is written, the devices are let go. Once.
    void shutDown();
    bool isShutDown() const { return m_closed; }

    // What the learner does.
    void pressFunctionButton(PracticeMode mode); // selects the mode
    void clickFunctionButton(PracticeMode mode); // starts it
    void hoverFunctionButton(PracticeMode mode);
    void releaseHelpButton();
    // A key of the on-screen keyboard pressed; `repeat` for the second press of a double click.
    void pressScreenKey(const std::string& noteName, bool repeat);
    void chooseClef(Clef clef);
    void chooseChords(bool chords);
    void setListening(bool on);
    void setAutoPlay(bool on);
    void setShowCorrectKey(bool on);
    void setShowKeyNames(bool on);
    void setTestSeconds(int seconds);
    void setMagnify(bool on);
    void setMagnifierPosition(QPoint topLeft);
    void setFocusOnWeakNotes(bool on);
    // An instrument row chosen (by the learner, or restored): its program is sent, if it has one.
    void chooseInstrument(int row, bool byTheLearner);
    // The pointer came over the window: notes may come soon.
    void expectNotes() { m_output.expectNotes(); }

    // The attached keyboard.
    std::vector<std::string> keyboardPorts() const { return m_input.keyboardPorts(); }
    QString connectedKeyboard() const;
    const QString& wantedKeyboard() const { return m_settings.keyboardPort; }
    void chooseKeyboard(const QString& port); // "" for the first one found
    void setSoundKeyboardNotes(bool on);
    // One message (or some bytes) of the attached keyboard, on this thread,
    // played at `playedAtUs` on the monotonic clock (now, when not given).
    void handleMidiMessage(const unsigned char* bytes, std::size_t size, std::optional<std::int64_t> playedAtUs = std::nullopt);

    // Answering on an instrument through the microphone.
    void setListenToInstrument(bool on);
    void chooseInstrumentPreset(const QString& id);
    void setTuningA4(int hz);
    // The sound server's capture sources, and the one to listen to ("" for the server's choice).
    std::vector<std::string> microphoneSources();
    void chooseMicrophoneSource(const QString& source);
    bool isListening() const { return m_listening && m_listening->isListening(); }
    double microphoneLevelDb() const { return m_listening ? m_listening->levelDb() : -120.0; }
    QString microphoneDescription() const; // "" when not listening
    // A note or chord heard (concert pitch), answered as keys would be. Public for tests.
    void hear(const HeardAnswer& heard);

    // The reading studio. While it is the active window, a MIDI keyboard plays into it.
    StudioController& studio() { return m_studio; }
    void setStudioActive(bool active);
    void chooseStudioSettings(const StudioSettings& settings);
    void setStudioKeyNames(bool on);
    void chooseStudioRun(bool phrases, const RunSettings& run);
    // The part played with the learner and the balance, remembered.
    void chooseStudioPlayAlong(const PlayAlong& playAlong);
    // The learner's choice in the studio: choosing phrases starts the first run, a single-question kind ends runs.
    void chooseStudioPractice(bool phrases, const RunSettings& run);
    // A piece file to practise, as phrases with rhythm at its own tempo.
    StudioController::PieceOpening openStudioPiece(const QString& path);
    void setStudioGeometry(const QRect& frame);
    // The pupil's name for the results of assignments, and the folder they go to.
    void setPupilName(const QString& name);
    void setResultsFolder(const QString& folder);
    // The reading path, the placement test and today's plan, kept in the history.
    LearnerPath& learnerPath() { return m_learnerPath; }
    bool isKeyHeld(std::string_view noteName) const { return m_keyboard.isHeld(noteName); }

    // The history, for the progress window: every answer so far written first.
    ProgressStore* progressStore() { return m_progressStore; }
    // Where a window's messages go, one at a time.
    Dialogs& dialogs() { return m_dialogs; }
    void flushHistory();

    const LearnerSettings& settings() const { return m_settings; }

signals:
    // The keyboard ports there are may have changed.
    void keyboardPortsChanged();
    // What the studio shows has changed (a question, a judgement, a key).
    void studioChanged();
    // The learner's place on the path, a score, the goal or today's practice has changed.
    void pathChanged();
    // Listening to the instrument started or stopped.
    void listeningChanged(bool listening);

private:
    // A remembered choice changed: the session's options follow, and it is saved within a second.
    template <typename Field, typename Value> void changeSetting(Field LearnerSettings::*setting, Value&& value);
    void settingsChanged();
    void saveSettings();
    void reportDeviceFailure(MidiDevice device, MidiResult result);
    void reportProgressTrouble(const QString& text);
    // A text of the trainer's in the learner's language.
    QString translated(const char* source, const char* comment = nullptr) const;
    void reportHistoryNotSaved(const QString& reason);
    void updateQuestionWeights();
    void syncSessionOptions();
    void onSoundServerLost();
    void updateOutputReadiness();
    void startListening(bool reportFailure);
    void stopListening();
    // What is asked now, at concert pitch, for the listener.
    void updateExpectedNotes();
    void applyInstrumentRange();
    const InstrumentPreset& chosenInstrument() const;

    // A keyboard event's time on the practice's clock; an implausible one (not
    // within the last few seconds) is taken as now.
    std::int64_t practiceTimeOf(std::int64_t playedAtUs) const;
    // With VELMORA_DEBUG, each key of an attached keyboard on the terminal.
    void logKey(const std::string& name, bool down, const char* where) const;
    // Shows which keyboard is connected (and logs each change when debugging).
    void showKeyboardConnection();

    const bool m_debugLog = debugOutput(); // read once, not at every key
    QString m_keyboardShown;
    const NoteTable& m_notes;
    const Clock& m_clock;
    MidiOutput& m_output;
    MidiInput& m_input;
    TimerFactory& m_timers;
    Dialogs& m_dialogs;
    Language m_language;
    TrainerView& m_view;
    SettingsFile* m_settingsFile;
    ProgressStore* m_progressStore;
    std::function<std::int64_t()> m_wallClockMs;
    std::function<bool(QPoint)> m_settingsOnScreen;
    MidiSound m_sound;
    DialogReports m_reports;
    std::unique_ptr<PracticeSession> m_session;
    AttachedKeyboard m_keyboard;
    StudioController m_studio;
    LearnerPath m_learnerPath { m_studio, m_wallClockMs, debugOutput() };
    QtTimerFactory m_realTimers;
    KeyboardConnection m_connection;
    // The driver's threads wake this one without allocating or locking.
    ThreadWake m_keyboardWake { [this] { m_connection.takeMessages(); } };
    ThreadWake m_portsWake { [this] { m_connection.portsChanged(); } };
    std::unique_ptr<ProgressRecorder> m_recorder;
    std::function<std::unique_ptr<Microphone>()> m_makeMicrophone;
    std::unique_ptr<Microphone> m_microphone;
    ListeningFactory m_makeListening;
    std::unique_ptr<Listening> m_listening; // made when first needed
    bool m_studioActive = false;
    std::string m_answerInput = "keys"; // what plays now, for the history: "keys", "midi", "microphone"

    LearnerSettings m_settings; // what is chosen now, saved within a second of a change
    std::unique_ptr<Timer> m_settingsSave;
    bool m_settingsDirty = false;
    bool m_restoringSettings = false;

    static constexpr int HeardKeyShownMs = 200;

    QString m_progressTrouble; // told once the devices have been opened
    QString m_pendingNotice; // the same, for a quiet notice
    bool m_devicesOpened = false;
    bool m_closed = false;
    int m_questionsSeen = 0; // for the log of questions asked
    bool m_settingsNotSavedSaid = false;
};

} // namespace velmora
