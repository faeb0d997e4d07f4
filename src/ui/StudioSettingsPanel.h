// SPDX-License-Identifier: GPL-3.0-or-later
// The reading studio's settings column (studioSettings): the clefs, key,
// accidentals and ranges, the kind of question, the phrases' options, the
// piece controls and the key names. It shows the learner's settings and asks
// for changes, kept to the studio's rules; the window hands them on.
#pragma once

#include "Language.h"
#include "LearnerSettings.h"
#include "PieceLibrary.h"
#include "StudioController.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace velmora {

class PiecePanel;

class StudioSettingsPanel : public QWidget {
    Q_OBJECT
public:
    StudioSettingsPanel(const Language& language, const LearnerSettings& settings, const StudioController& studio,
        std::vector<LibraryPiece> library, QWidget* parent);

    PiecePanel* piecePanel() const { return m_piecePanel; }
    // The controls from the settings, as they are now.
    void showChoices();
    // The same, where the settings changed since they were shown.
    void followSettings();
    void showRunning(bool running);
    // "Listen" and "What I played": shown where listening is not hidden,
    // each enabled where it can be done, "Stop" while a page is heard.
    void showListening(bool shown, bool listening, bool canListen, bool canListenPlayed);
    bool keyNamesShown() const;

signals:
    void settingsChosen(const StudioSettings& settings);
    // The kind of question (phrases or not) and the phrases' options.
    void practiceChosen(bool phrases, const RunSettings& run);
    void startStopClicked();
    // `played`: the learner's own keys of the last page in time.
    void listenClicked(bool played);
    void calibrateClicked();
    // `chosen`: by the learner, not as the settings were shown.
    void keyNamesToggled(bool on, bool chosen);
    // The part played with the learner and the balance.
    void playAlongChosen(const PlayAlong& playAlong);

private:
    QString translated(const char* source, const char* comment = nullptr) const;
    QWidget* buildRunOptions(QWidget* parent);
    QWidget* buildPlayAlong(QWidget* parent);
    void showPlayAlong();
    void takePlayAlong();
    void showMeters(int level, TimeSignature chosen);
    void takeChoices();
    void takeRunChoices();

    Language m_language;
    const LearnerSettings& m_settings;
    const StudioController& m_studio;
    std::array<QCheckBox*, 5> m_staves {};
    QComboBox* m_key = nullptr;
    QCheckBox* m_accidentals = nullptr;
    std::array<std::pair<QComboBox*, QComboBox*>, 4> m_ranges {};
    QRadioButton* m_notes = nullptr;
    QRadioButton* m_triads = nullptr;
    QRadioButton* m_phrases = nullptr;
    QGroupBox* m_runOptions = nullptr;
    QSpinBox* m_runLength = nullptr;
    QComboBox* m_runLevel = nullptr;
    QCheckBox* m_runTimed = nullptr;
    QSpinBox* m_runPace = nullptr;
    QCheckBox* m_readAhead = nullptr;
    QSpinBox* m_span = nullptr;
    QSpinBox* m_runLines = nullptr;
    QCheckBox* m_rhythm = nullptr;
    QComboBox* m_rhythmLevel = nullptr;
    QComboBox* m_meter = nullptr;
    QSpinBox* m_bars = nullptr;
    QCheckBox* m_inTime = nullptr;
    QSpinBox* m_tempo = nullptr;
    QCheckBox* m_metronome = nullptr;
    QSpinBox* m_clickVolume = nullptr;
    QCheckBox* m_tempoFollows = nullptr;
    QSpinBox* m_goodWithin = nullptr;
    QSpinBox* m_okWithin = nullptr;
    QPushButton* m_startStop = nullptr;
    QPushButton* m_listen = nullptr; // btStudioListen
    QPushButton* m_listenPlayed = nullptr; // btStudioListenPlayed
    QCheckBox* m_keyNames = nullptr;
    PiecePanel* m_piecePanel = nullptr;
    QGroupBox* m_playAlong = nullptr; // gbStudioPlayAlong
    QCheckBox* m_otherHand = nullptr;
    QCheckBox* m_accompaniment = nullptr;
    QCheckBox* m_showAccompaniment = nullptr;
    QCheckBox* m_partFollows = nullptr;
    QComboBox* m_partInstrument = nullptr;
    QSpinBox* m_partVolume = nullptr;
    QSpinBox* m_keysVolume = nullptr;
    PlayAlong m_shownPlayAlong;
    bool m_showing = false; // the controls are being set from the settings
    StudioSettings m_shown; // what the controls show
    RunSettings m_shownRun;
};

} // namespace velmora
