// SPDX-License-Identifier: GPL-3.0-or-later
// The reading studio: a resizable window with its own staff, piano and
// settings, over the trainer's studio controller. One at a time; its size,
// place and choices are remembered.
#pragma once

#include "ComputerKeyboard.h"
#include "Language.h"
#include "Music.h"
#include "PieceLibrary.h"
#include "Runs.h"
#include "Studio.h"
#include "StudioView.h"

#include <QWidget>

#include <QColor>

#include <array>
#include <map>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace velmora {

class MusicFont;
class PiecePanel;
class PianoStrip;
class ScorePage;
class StudioStaffView;
class Trainer;

class StudioWindow : public QWidget {
    Q_OBJECT
public:
    // `pieceFolders`: where the library of pieces may be, the first found taken.
    StudioWindow(Trainer& trainer, const Language& language, const QStringList& pieceFolders = {});

    StudioStaffView* staff() const { return m_staff; }
    ScorePage* score() const { return m_score; }
    PianoStrip* keys() const { return m_keys; }
    // Shows the session as it stands: question, found keys, held keys, counts.
    void refresh();
    // A MusicXML file to practise: false (and a message saying why) when it cannot be read.
    bool openPiece(const QString& path);
    // Back to generated lines.
    void closePiece();
    // What "Save as MusicXML…" and "Worksheet as PDF…" write, without asking where.
    bool saveMusicXml(const QString& path);
    bool saveWorksheet(const QString& path);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QString translated(const char* source, const char* comment = nullptr) const;
    QWidget* buildSettings(std::vector<LibraryPiece> library);
    void showChoices();
    void takeChoices();
    void showLetters();
    void releaseTypedKeys();

    Trainer& m_trainer;
    Language m_language;
    ComputerKeyboard m_typing;
    StudioStaffView* m_staff = nullptr;
    std::shared_ptr<const MusicFont> m_musicFont;
    ScorePage* m_score = nullptr; // studioScore: a run's page with rhythm
    PianoStrip* m_keys = nullptr;
    QLabel* m_status = nullptr;
    QWidget* m_microphoneMark = nullptr; // imgMicrophone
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
    void showMeters(int level, TimeSignature chosen);
    QPushButton* m_startStop = nullptr;
    QWidget* buildRunOptions(QWidget* parent);
    void takeRunChoices();
    void startOrStopRun();
    QString statusText(const StudioView& view) const;
    QString musicFontNotice() const;
    QCheckBox* m_keyNames = nullptr;
    PiecePanel* m_piecePanel = nullptr;
    void askForPiece();
    void askWhereToSave(bool worksheet);
    QString m_piecePath;
    bool m_showing = false; // the controls are being set from the settings
    StudioSettings m_shown; // what the controls show
    RunSettings m_shownRun;
};

} // namespace velmora
