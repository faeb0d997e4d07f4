// SPDX-License-Identifier: GPL-3.0-or-later
// The main window Form1: a switchboard that builds the controls of the window
// design, passes what the learner does to the practice engine, and renders
// what the engine says the staff and the status line show.
#pragma once

#include "MessageInbox.h"
#include "MidiOutput.h"
#include "NoteTable.h"
#include "PracticeSession.h"
#include "QtPorts.h"
#include "RtMidiPorts.h"

#include <QWidget>

#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;

namespace velmora {

class AttachedKeyboard;
class BevelPanel;
class LinkLabel;
class Magnifier;
class OnScreenKeyboard;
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
    };

    explicit MainWindow(Services services);
    ~MainWindow() override;

    PracticeSession& session() { return *m_session; }
    Magnifier& magnifier() { return *m_magnifier; }
    BevelPanel* keyOf(const QString& noteName) const;

    // One message of the attached keyboard, on the user-interface thread.
    void HandleMidiInput(const unsigned char* bytes, std::size_t size);

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void buildBanner();
    void buildFunctionButtons();
    void buildDecoration();
    void buildOptions();
    void buildKeyboard();
    void setTabOrder();

    void FormCreate();
    void applyEnglishCaptions();
    void NormaliseKeyNames();
    void OpenMidiDevices();
    void drainKeyboardInbox();
    void FormClose();
    void tmChkVerTimer();

    void Panel1MouseDown(BevelPanel* key, Qt::MouseButton button);
    void Panel1MouseUp(BevelPanel* key);

    void Panel67MouseDown(int button);
    void Panel71MouseUp();
    void Panel71Click();
    void Label9Click();
    void openHomePage();
    void showReleased(BevelPanel* button);
    void syncOptions();
    void cbListenClick();
    void cbYSChange(int row);
    void cbZoomInClick();
    void snapscreen();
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
    std::unique_ptr<Timer> m_startupTimer; // tmChkVer

    StaffPanel* m_staff = nullptr;
    QLabel* m_status = nullptr; // st
    LinkLabel* m_link = nullptr; // Label9
    std::vector<BevelPanel*> m_functionButtons;
    OnScreenKeyboard* m_keys = nullptr;
    QRadioButton* m_rbHigh = nullptr;
    QRadioButton* m_rbLow = nullptr;
    QCheckBox* m_cbListen = nullptr;
    QCheckBox* m_cbAutoPlay = nullptr;
    QCheckBox* m_cbShowKey = nullptr;
    QCheckBox* m_cbCorrect = nullptr;
    QCheckBox* m_cbZoomIn = nullptr;
    QComboBox* m_cbTime = nullptr;
    QComboBox* m_cbYS = nullptr;
    MessageInbox m_inbox;
    bool m_closed = false;
    bool m_devicesPending = false;
};

// The window font: "Tahoma" at 11 pixels where there is one, else a close sans.
QFont windowFont();

} // namespace velmora
