// SPDX-License-Identifier: GPL-3.0-or-later
// The main window Form1: it builds and lays out the controls of the window,
// forwards what the learner does to the trainer, and shows what the trainer
// tells it. The practice, the devices, the history and the settings are the
// trainer's; the magnifier, the help document and the other windows are this
// window's.
#pragma once

#include "ComputerKeyboard.h"
#include "LearnerSettings.h"
#include "MidiInput.h"
#include "MidiOutput.h"
#include "NoteTable.h"
#include "PortWatcher.h"
#include "PracticeSession.h"
#include "ProgressStore.h"
#include "QtPorts.h"
#include "Trainer.h"

#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;

namespace velmora {

class BevelPanel;
class KeyboardDialog;
class LinkLabel;
class Magnifier;
class OnScreenKeyboard;
class ProgressWindow;
class StaffPanel;
class StudioWindow;
class MicrophoneMark;

class MainWindow : public QWidget, public TrainerView {
    Q_OBJECT
public:
    struct Services {
        // What the trainer is made of: the devices, the clock and timers, the
        // dialogs, the settings file, the history (its screen check is the window's).
        Trainer::Devices devices;
        QString programDir; // the working directory at start-up, ending in "/"
        QString homePageAddress; // empty: no home page
        // Opens the MIDI devices once the first frame is painted, so that the
        // window shows without waiting for the synth to load.
        bool openDevicesAfterFirstFrame = false;
        // Opens the history (or says how it was opened): after the first frame
        // where the devices wait for it too (the database driver is loaded
        // then), else at once. None: taken as freshly opened.
        std::function<ProgressStore::Opened()> openProgress = {};
        // Where the library of pieces may be, the first found taken; none: no library.
        QStringList pieceFolders = {};
        // Where the results of assignments are written (--results-to); empty:
        // the learner's choice, else "Velmora results" in the documents folder.
        QString resultsFolder = {};
        // An assignment (.velmora) given on the command line, to open in the studio; empty: none.
        QString assignment = {};
    };

    explicit MainWindow(Services services);
    ~MainWindow() override;

    Trainer& trainer() { return *m_trainer; }
    PracticeSession& session() { return m_trainer->session(); }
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
    // The reading studio, made when first opened (its link, Ctrl+R).
    void showStudio();
    StudioWindow* studioWindow() const { return m_studio.get(); }
    // A MusicXML file to practise, in the studio: false when it cannot be read (the studio says why).
    bool openPiece(const QString& path);

protected:
    void closeEvent(QCloseEvent* event) override;
    // The computer keyboard plays the keys where no focused control takes the letters.
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;

private:
    // What the trainer shows through this window.
    void showDisplay(const StaffDisplay& display) override;
    void showKeyboardKey(const std::string& noteName, bool down) override;
    void showKeyboardConnection(const QString& port) override;
    void showNotice(const QString& text) override;
    void showSettings(const LearnerSettings& settings) override;
    void sessionReset() override { captureStaffForMagnifier(); }

    void buildBanner();
    // A link of the left panel, opening what `open` opens, also by its shortcut.
    LinkLabel* addLink(const char* name, int y, const QString& text, QKeyCombination shortcut, void (MainWindow::*open)());
    void buildFunctionButtons();
    void buildDecoration();
    void buildOptions();
    void connectOptions();
    void buildKeyboard();
    void setTabOrder();

    void applyStartupState();
    QString translated(const char* source, const char* comment = nullptr) const;
    void normaliseKeyNames();
    void refreshKeyboardDialog();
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
    void onMagnifierToggled();
    void placeMagnifier();
    void captureStaffForMagnifier();

    const NoteTable& m_notes;
    TimerFactory& m_timers;
    Dialogs& m_dialogs;
    Language m_language;
    QString m_programDir;
    QString m_homePageAddress;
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
    ProgressStore m_noHistory; // shown when no store was given: always empty
    std::function<ProgressStore::Opened()> m_openProgressLater; // run after the first frame
    std::unique_ptr<ProgressWindow> m_progressWindow;
    LinkLabel* m_progressLink = nullptr; // lbProgress
    LinkLabel* m_keyboardLink = nullptr; // lbKeyboard
    MicrophoneMark* m_microphoneMark = nullptr; // imgMicrophone: listening to the instrument
    KeyboardDialog* m_keyboardDialog = nullptr; // dlgKeyboard
    LinkLabel* m_studioLink = nullptr; // lbStudio
    std::unique_ptr<StudioWindow> m_studio; // wndStudio
    QStringList m_pieceFolders;
    QString m_resultsFolder; // --results-to, for the studio's assignments
    QString m_assignmentToOpen; // from the command line
    ComputerKeyboard m_typing;
    void showComputerKeys();
    void releaseTypedKeys();
    bool m_devicesPending = false;
    // Last, so that it goes first: it calls this window back as it shuts down.
    std::unique_ptr<Trainer> m_trainer;
};

} // namespace velmora
