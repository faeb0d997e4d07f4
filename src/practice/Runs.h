// SPDX-License-Identifier: GPL-3.0-or-later
// Sight-reading runs: lines of notes read ahead and played in order. The
// phrase generator (seeded, so that a phrase can be asked for again) and the
// run's rules: the cursor, misses, a steady pace, page turns and read-ahead
// hiding. No widgets and no real time: the clock comes from outside and the
// pace is kept by calling tick().
#pragma once

#include "Music.h"
#include "Studio.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <vector>

namespace velmora {

enum class RunLevel { Steps, Skips, Fifths, Octaves, WithTriads };

struct RunSettings {
    int length = 12; // notes to a line, 4 to 32
    RunLevel level = RunLevel::Steps;
    bool timed = false; // "wait for me" when false
    int notesPerMinute = 60;
    bool readAhead = false;
    int span = 0; // with read-ahead, how many notes beyond the cursor hide too: 0 to 3
    int lines = 0; // a run ends after this many lines; 0: when the learner stops it
    // With rhythm, a line is a page of bars in a meter, written with the note
    // values, rests and ties of the rhythm level.
    bool rhythm = false;
    int rhythmLevel = 1; // 1 to 8
    TimeSignature meter;
    int bars = 8; // to a page, 1 to 32
    // With rhythm, played in time: a page after a count-in, at a tempo in
    // beats a minute (the beat as the meter counts it), judged note by note.
    bool inTime = false;
    int tempo = 80;
    bool metronome = true;
    int clickVolume = 80; // 0 to 127
    bool tempoFollows = false; // the tempo moves with how the last page went
    // "Listen" (a page played to the learner) is not offered: an assignment
    // that asks for reading unheard sets it; never kept in the settings file.
    bool listeningHidden = false;
    int inputLagMs = 0; // what "tap with the click" measured, taken off every key played in time
    // The most a note may be off its time and still be "good" or "ok" (each
    // window is also at most a tenth and a quarter of a beat).
    int goodWithinMs = 50;
    int okWithinMs = 150;
    bool operator==(const RunSettings&) const = default;
};
inline constexpr int ShortestLine = 4;
inline constexpr int LongestLine = 32;

// One place of a line: a note, or a triad of the key played as a chord.
struct PhraseItem {
    std::vector<WrittenNote> notes; // lowest first
    std::set<int> keys() const;
    bool operator==(const PhraseItem&) const = default;
};
using Phrase = std::vector<PhraseItem>;

// A line in the studio's key, accidentals and range for one staff: it starts
// near the middle of the range, moves by the level's intervals, never leaves
// the range and repeats no run of more than four notes. The same seed gives
// the same line.
Phrase makePhrase(const StudioSettings& studio, StudioStaff staff, const RunSettings& run, std::uint32_t seed);
// The same walk of any length, starting near the middle of the range or on the step `from`.
Phrase makePitchWalk(const StudioSettings& studio, StudioStaff staff, RunLevel level, int length, std::uint32_t seed,
    std::optional<int> from = std::nullopt);

inline constexpr int FewestBars = 1;
inline constexpr int MostBars = 32;
// A page of music with rhythm: the rhythm level's bars in the run's meter
// (the level's first meter when it does not have that one), their notes the
// same walk as a line's; on the grand staff each note stands on its own
// staff, the other holding the time silently. The same seed gives the same page.
Music makeRhythmicLine(const StudioSettings& studio, StudioStaff staff, const RunSettings& run, std::uint32_t seed);
// What a page asks to be played, in order: each onset's notes.
Phrase phraseOf(const Music& music);

// Practising a piece: which hand, which measures, and whether they repeat.
struct PieceChoice {
    int hand = -1; // -1 both staves; 0 the upper (right hand), 1 the lower
    int first = 0; // from measure 0
    int last = -1; // -1: to the end
    bool loop = false;
    bool operator==(const PieceChoice&) const = default;
};
// What a run of a piece plays, in order: the chosen measures of the chosen
// hand, split where the clefs, key or time change (each part in time gets a
// count-in of its own) and, with `bars`, into pages of that many measures.
struct PieceSection {
    Music music;
    int firstMeasure = 0; // in the piece
};
std::vector<PieceSection> sectionsOf(const Music& piece, const PieceChoice& choice, int bars = 0);

class Run {
public:
    enum class Verdict { Pending, Right, Wrong };
    struct Result {
        int notesRead = 0; // played right, each chord counting once
        int misses = 0; // wrong keys and, when timed, notes not played in time
        double accuracy = 0; // notes read of notes read and missed, 0 to 1
        double notesPerMinute = 0;
        std::optional<int> spanKept; // with read-ahead: the span, if accuracy stayed at 90 % or more
    };

    // `nextLine` gives each line in turn (the first when the run starts).
    Run(const Clock& clock, RunSettings settings, std::function<Phrase()> nextLine);

    const RunSettings& settings() const { return m_settings; }
    const Phrase& line() const { return m_line; }
    int lineNumber() const { return m_lineNumber; } // 1 for the first
    int cursor() const { return m_cursor; }
    bool isMissed(int index) const { return m_missed.contains(index); } // drawn red
    bool isHidden(int index) const;
    const std::set<int>& keysFound() const { return m_found; }
    bool isFinished() const { return m_finished; }

    // A key going down: the cursor's note (or all of its chord, in any order)
    // moves the cursor on; another key is a miss and the note stays.
    // `playedAtMs`: when it went down on the run's clock (now, when not given).
    // Keys of a keyboard (given their time) struck with the chord that moved
    // the cursor on (within ChordStrikeMs) belong to that note and are ignored.
    Verdict press(int midiNote, std::optional<std::int64_t> playedAtMs = std::nullopt);
    // Timed runs: call at least once per note's time; a note whose time has
    // passed is a miss and the cursor moves on by itself.
    void tick();
    // When the timed cursor moves next (no value when waiting for the learner).
    std::optional<std::int64_t> nextDueMs() const;
    void stop();
    Result result() const;

    // After each note played or missed: its line, its index, right or not, and when.
    std::function<void(int line, int index, bool right, std::int64_t atMs)> onNote;
    std::function<void()> onPageTurn;

private:
    void advance();
    const Clock& m_clock;
    RunSettings m_settings;
    std::function<Phrase()> m_nextLine;
    Phrase m_line;
    int m_lineNumber = 0;
    int m_cursor = 0;
    std::set<int> m_missed;
    std::set<int> m_found;
    std::optional<std::int64_t> m_advancedAtMs; // when the key that moved the cursor last went down
    std::int64_t m_startedMs = 0;
    std::int64_t m_stoppedMs = -1;
    std::int64_t m_dueMs = 0;
    int m_read = 0;
    int m_misses = 0;
    bool m_finished = false;
};

} // namespace velmora
