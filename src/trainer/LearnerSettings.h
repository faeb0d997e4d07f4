// SPDX-License-Identifier: GPL-3.0-or-later
// What the program remembers of its learner between runs: the clef, the
// question kind, the options, the test length, the instrument and where the
// magnifier stood. One INI file in the per-user configuration folder, always
// written whole to a temporary file that then replaces it, so that a crash
// never leaves half a file. Whatever cannot be read, or is out of range, is
// taken at its first-start default.
#pragma once

#include "Accompaniment.h"
#include "InstrumentPresets.h"
#include "LedgerLines.h"
#include "Runs.h"
#include "Studio.h"

#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>
#include <optional>

namespace velmora {

inline constexpr int LongestPupilName = 200;

struct LearnerSettings {
    Clef clef = Clef::Treble; // rbHigh / rbLow
    bool chords = false; // rbMix
    bool listen = false; // cbListen
    bool autoPlay = true; // cbAutoPlay
    bool showKeyNames = false; // cbShowKey
    bool showCorrectKey = false; // cbCorrect
    bool magnify = false; // cbZoomIn
    bool focusWeakNotes = false; // cbFocus, in the progress window
    int testSeconds = 60; // cbTime, one of TestLengths
    int instrumentRow = 0; // cbYS
    std::optional<QPoint> magnifierPosition; // Form3's top-left corner, outer frame
    bool soundKeyboardNotes = false; // cbSoundKeys, in the MIDI keyboard dialog
    QString keyboardPort; // cbKeyboardPort: "" for the first one found
    bool listenToInstrument = false; // the learner answers on an instrument, through the microphone
    QString instrumentPreset = QStringLiteral("piano"); // its transposition and range
    int tuningA4 = StandardTuningA4; // Hz
    QString microphoneSource; // cbMicrophoneSource: "" for the sound server's own choice
    StudioSettings studio; // the reading studio's choices
    bool studioKeyNames = false;
    bool studioPhrases = false; // the studio asks lines of notes to read in order
    RunSettings studioRun;
    PlayAlong studioPlayAlong; // the part the studio plays with the learner, and the balance
    std::optional<QRect> studioGeometry; // the studio window's frame, where it was last
    QString pupilName; // as the results of assignments give it
    QString resultsFolder; // where they are written; "": "Velmora results" in the documents folder

    bool operator==(const LearnerSettings&) const = default;
};

class SettingsFile {
public:
    explicit SettingsFile(QString path);
    // ~/.config/velmora/velmora.conf, or where XDG_CONFIG_HOME says.
    static QString defaultPath();

    // `onSomeScreen` tells whether a saved magnifier position can be seen.
    // `damaged` is set when the file held anything that had to be dropped.
    LearnerSettings load(const std::function<bool(QPoint)>& onSomeScreen, bool* damaged = nullptr) const;
    // False when the file could not be written (the program goes on).
    bool save(LearnerSettings settings);

    const QString& path() const { return m_path; }
    int writes() const { return m_writes; }

private:
    QString m_path;
    int m_writes = 0;
};

} // namespace velmora
