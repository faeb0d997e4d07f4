// SPDX-License-Identifier: GPL-3.0-or-later
// The main window Form1: a switchboard that builds the controls of the window
// layout, passes what the learner does to the practice engine, and renders
// what the engine says the staff and the status line show.
#pragma once

#include "LearnerSettings.h"
#include "MessageInbox.h"
#include "MidiOutput.h"
#include "NoteTable.h"
#include "PortWatcher.h"
#include "PracticeSession.h"
#include "ProgressRecorder.h"
#include "QtPorts.h"
#include "RtMidiPorts.h"

#include <QTimer>
#include <QWidget>

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;

namespace velmora {

class AttachedKeyboard;
class BevelPanel;
class LinkLabel;
class KeyboardDialog;
class Magnifier;
class OnScreenKeyboard;
class ProgressWindow;
class StaffPanel;

class MainWindow : public QWidget {
    Q_OBJECT
public:
    struct Services {
        NoteTable& notes;
        MidiOutput& output;
        MidiInput& input;
        const Clock& clock;
        TimerFactory& timers;
        RandomSource& random;
        Dialogs& dialogs;
        Language language;
        QString programDir; // the working directory at start-up, ending in "/"
        QString homePageAddress; // empty: no home page
        // Opens the MIDI devices once the first frame is painted, so that the
        // window shows without waiting for the synth to load.
        bool openDevicesAfterFirstFrame = false;
        // Tells when MIDI ports come and go; none: the keyboard is looked for once.
        PortWatcher* portWatcher = nullptr;
        // Where the learner's choices are remembered; none: the built-in defaults, nothing saved.
        SettingsFile* settings = nullptr;
        // Where answers and tests are kept; none: nothing kept.
        ProgressStore* progress = nullptr;
        // Opens `progress` (or says how it was opened): after the first frame
        // where the devices wait for it too (the database driver is loaded
        // then), else at once. None: taken as freshly opened.
        std::function<ProgressStore::Opened()> openProgress = {};
        std::function<std::int64_t()> wallClockMs = {}; // milliseconds since 1970, for the records
    };

    explicit MainWindow(Services services);
    ~MainWindow() override;

    PracticeSession& session() { return *m_session; }
    Magnifier& magnifier() { return *m_magnifier; }
    BevelPanel* keyOf(const QString& noteName) const;
    // Where a window of this size opens on a screen's available area.
    static QPoint placeInside(const QRect& available, QSize windowSize);
    // The progress window, made when first opened (the link "My progress", Ctrl+P).
    void showProgress();
    ProgressWindow* progressWindow() const { return m_progressWindow.get(); }
    // The MIDI keyboard dialog, made when first opened (its link, Ctrl+K).
    void showKeyboardDialog();
    KeyboardDialog* keyboardDialog() const { return m_keyboardDialog; }

    // One message of the attached keyboard, on the user-interface thread.
    void handleMidiMessage(const unsigned char* bytes, std::size_t size);

signals:
    // The list of keyboard ports may have changed (a keyboard came or went).
    void keyboardPortsChanged();

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;

private:
    void buildBanner();
    void buildFunctionButtons();
    void buildDecoration();
    void buildOptions();
    void buildKeyboard();
    void setTabOrder();

    void applyStartupState();
    void applyEnglishCaptions();
    void normaliseKeyNames();
    void openMidiDevices();
    // Which MIDI keyboard is attached, in the on-screen keys' tooltips.
    void showKeyboardStatus();
    void reportDeviceFailure(MidiDevice device, int result);
    void onMidiPortsChanged();
    void onMidiPortsSettled();
    void onSoundServerLost();
    void onKeyboardPortChosen(const QString& port);
    void onSoundKeysToggled(bool on);
    void refreshKeyboardDialog();
    // The synth stays ready for a keyboard on JACK whose keys it sounds.
    void updateOutputReadiness();
    // A quiet word on the status line (and the terminal) that blocks nothing.
    void showNotice(const QString& text);
    void restoreSettings();
    void startRecording(ProgressStore::Opened opened);
    void reportProgressTrouble(const QString& text);
    void reportHistoryNotSaved(const QString& reason);
    void updateQuestionWeights();
    // A remembered choice changed: saved within a second, not at every event.
    void settingsChanged();
    void saveSettings();
    LearnerSettings currentSettings() const;
    void drainKeyboardInbox();
    void shutDown();
    void onStartupDelayElapsed();

    void onKeyPressed(BevelPanel* key, Qt::MouseButton button);
    void onKeyReleased(BevelPanel* key);

    void onFunctionButtonPressed(PracticeMode mode);
    void onHelpButtonReleased();
    void onHelpButtonClicked();
    // The help document of the interface language: the working directory first, then where installed.
    QString helpDocument() const;
    void onHomePageLinkClicked();
    void openHomePage();
    void showReleased(BevelPanel* button);
    void syncOptions();
    void onListeningToggled();
    void onInstrumentChosen(int row);
    void onMagnifierToggled();
    void placeMagnifier();
    void captureStaffForMagnifier();
    void renderDisplay();

    NoteTable& m_notes;
    MidiOutput& m_output;
    MidiInput& m_input;
    TimerFactory& m_timers;
    Dialogs& m_dialogs;
    Language m_language;
    QString m_programDir;
    QString m_homePageAddress;
    MidiSound m_sound;
    DialogReports m_reports;
    std::unique_ptr<PracticeSession> m_session;
    std::unique_ptr<AttachedKeyboard> m_keyboard;
    std::unique_ptr<Magnifier> m_magnifier;
    std::unique_ptr<Timer> m_startupDelay; // tmChkVer: the instrument list tidied, the home page opened

    StaffPanel* m_staff = nullptr;
    QLabel* m_status = nullptr; // st
    LinkLabel* m_homePageLink = nullptr; // Label9
    std::vector<BevelPanel*> m_functionButtons; // Panel67 to Panel71
    OnScreenKeyboard* m_keys = nullptr;
    QRadioButton* m_trebleClef = nullptr; // rbHigh
    QRadioButton* m_bassClef = nullptr; // rbLow
    QRadioButton* m_chords = nullptr; // rbMix
    QCheckBox* m_listening = nullptr; // cbListen: listening practice
    QCheckBox* m_autoPlay = nullptr; // cbAutoPlay
    QCheckBox* m_showKeyNames = nullptr; // cbShowKey
    QCheckBox* m_showCorrectKey = nullptr; // cbCorrect
    QCheckBox* m_magnify = nullptr; // cbZoomIn
    QComboBox* m_testLength = nullptr; // cbTime
    QComboBox* m_instrumentList = nullptr; // cbYS
    MessageInbox m_inbox;
    PortWatcher* m_portWatcher;
    SettingsFile* m_settingsFile;
    std::unique_ptr<Timer> m_settingsSave;
    bool m_settingsDirty = false;
    bool m_restoringSettings = false;
    int m_instrumentRow = 0; // the learner's instrument, selected once the list is tidied
    std::optional<QPoint> m_magnifierPosition;
    ProgressStore m_noHistory; // shown when no store was given: always empty
    ProgressStore* m_progressStore = nullptr;
    std::unique_ptr<ProgressRecorder> m_recorder;
    std::function<std::int64_t()> m_wallClockMs;
    std::function<ProgressStore::Opened()> m_openProgressLater; // run after the first frame
    std::unique_ptr<ProgressWindow> m_progressWindow;
    LinkLabel* m_progressLink = nullptr; // lbProgress
    LinkLabel* m_keyboardLink = nullptr; // lbKeyboard
    KeyboardDialog* m_keyboardDialog = nullptr; // dlgKeyboard
    bool m_soundKeyboardNotes = false; // cbSoundKeys
    QString m_keyboardPort; // cbKeyboardPort: "" for the first one found
    QString m_progressTrouble; // told once the devices have been opened
    QString m_pendingNotice; // the same, for a quiet notice
    bool m_devicesOpened = false;
    std::atomic<bool> m_portsChangePending { false };
    static constexpr int PortsSettleMs = 250;
    static constexpr int RejoinRetryMs = 1000;
    QTimer m_portsSettle; // a burst of port announcements is looked at once, after it
    QTimer m_rejoinRetry; // while a MIDI or sound server is gone
    bool m_closed = false;
    int m_questionsSeen = 0; // for the log of questions asked
    bool m_devicesPending = false;
};

} // namespace velmora
