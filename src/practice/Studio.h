// SPDX-License-Identifier: GPL-3.0-or-later
// The reading studio's questions and judging: notes and triads in any key
// signature, on one of four clefs or the grand staff, inside the learner's
// range, judged by pitch. No widgets and no real time: the clock and the
// randomness come from outside.
#pragma once

#include "Notation.h"
#include "Ports.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace velmora {

enum class StudioStaff { Treble, Bass, Alto, Tenor, Grand };
inline constexpr std::array<StudioStaff, 5> AllStudioStaves
    = { StudioStaff::Treble, StudioStaff::Bass, StudioStaff::Alto, StudioStaff::Tenor, StudioStaff::Grand };
std::string_view staffKey(StudioStaff staff); // "treble" ... "grand"
std::optional<StudioStaff> staffOfKey(std::string_view key);

// Lowest and highest white-key steps a clef's questions use (C4 is 28).
struct NoteRange {
    int lowest = 0;
    int highest = 0;
    bool operator==(const NoteRange&) const = default;
};
// Two ledger lines beyond the staff each way.
NoteRange defaultRange(StaffClef clef);
// The most a range may reach: six ledger lines beyond the staff.
NoteRange widestRange(StaffClef clef);

struct StudioSettings {
    std::vector<StudioStaff> staves { StudioStaff::Treble }; // one is chosen per question
    KeySignature key;
    bool accidentals = false;
    std::array<NoteRange, 4> ranges { defaultRange(StaffClef::Treble), defaultRange(StaffClef::Bass), defaultRange(StaffClef::Alto),
        defaultRange(StaffClef::Tenor) };
    bool triads = false;
    bool operator==(const StudioSettings&) const = default;

    const NoteRange& rangeOf(StaffClef clef) const { return ranges[static_cast<std::size_t>(clef)]; }
    // The grand staff reaches from the bass clef's lowest to the treble clef's highest.
    NoteRange rangeOf(StudioStaff staff) const;
};

struct StudioQuestion {
    StudioStaff staff = StudioStaff::Treble;
    KeySignature key;
    std::vector<WrittenNote> notes; // lowest first
    std::set<int> keys() const; // the MIDI notes that answer it
    std::string describe() const; // "treble G major: F#4"
};

// Where a note of the question is written: on the grand staff, middle C and
// up on the treble staff, below it on the bass staff.
StaffClef clefOfNote(StudioStaff staff, const WrittenNote& note);

StudioQuestion nextStudioQuestion(const StudioSettings& settings, RandomSource& random);

// The keys every learner has at hand: the on-screen piano and the computer
// keyboard reach C2 to C7, so nothing outside them is asked (C flat 2 in C
// flat major is the key B1, which they do not have).
inline constexpr int LowestPlayableKey = 36; // C2
inline constexpr int HighestPlayableKey = 96; // C7
inline bool isPlayable(const WrittenNote& note) { return note.midi() >= LowestPlayableKey && note.midi() <= HighestPlayableKey; }
// `range` narrowed to the steps whose notes in `key` are playable; a range
// with none gives the playable step nearest to it.
NoteRange playableRange(NoteRange range, KeySignature key);

// The keys of one chord struck by hand go down this close together: a key
// this soon after the one that settled a question still belongs to it.
inline constexpr std::int64_t ChordStrikeMs = 50;

class StudioSession {
public:
    enum class Verdict { Pending, Right, Wrong };
    struct Answer {
        StudioQuestion question;
        bool right = false;
        std::int64_t responseMs = 0;
    };

    StudioSession(const Clock& clock, RandomSource& random);

    // New settings take effect with a new question.
    void setSettings(StudioSettings settings);
    const StudioSettings& settings() const { return m_settings; }
    const StudioQuestion& question() const { return m_question; }
    // The keys of the question played so far (a chord's, in any order).
    const std::set<int>& keysFound() const { return m_found; }

    // A key going down. A key outside the question makes it wrong at once; the
    // last of its keys makes it right. Either way the next question follows.
    // `playedAtMs`: when it went down on the session's clock (now, when not given).
    // Keys of a keyboard (given their time) struck with the one that settled
    // the question before (within ChordStrikeMs) belong to it, not to this
    // one, and are ignored: one physical chord is one answer.
    Verdict press(int midiNote, std::optional<std::int64_t> playedAtMs = std::nullopt);

    int rightCount() const { return m_right; }
    int wrongCount() const { return m_wrong; }
    std::optional<std::int64_t> lastResponseMs() const { return m_lastResponseMs; }
    std::optional<Verdict> lastVerdict() const { return m_lastVerdict; }
    void resetCounts();

    std::function<void(const Answer&)> onAnswer;

private:
    void ask();
    const Clock& m_clock;
    RandomSource& m_random;
    StudioSettings m_settings;
    StudioQuestion m_question;
    std::set<int> m_found;
    std::int64_t m_askedAtMs = 0;
    int m_right = 0;
    int m_wrong = 0;
    std::optional<std::int64_t> m_lastResponseMs;
    std::optional<Verdict> m_lastVerdict;
    std::optional<std::int64_t> m_settledAtMs; // when the key that settled the last question went down
};

} // namespace velmora
