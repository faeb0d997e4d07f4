// SPDX-License-Identifier: GPL-3.0-or-later
// Music with rhythm: exact durations, meters, and measures of one or two
// staves holding up to two voices each. Plain data, no widgets: the rhythm
// generator writes it, the engraver lays it out and a run plays its onsets.
#pragma once

#include "Notation.h"

#include <algorithm>
#include <compare>
#include <cstdint>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

// A length or a place in time, in whole notes, always in lowest terms.
class Fraction {
public:
    constexpr Fraction(std::int64_t numerator = 0, std::int64_t denominator = 1)
        : m_num(numerator)
        , m_den(denominator)
    {
        if (m_den < 0) {
            m_num = -m_num;
            m_den = -m_den;
        }
        const std::int64_t divisor = std::gcd(m_num, m_den);
        if (divisor > 1) {
            m_num /= divisor;
            m_den /= divisor;
        }
    }
    constexpr std::int64_t numerator() const { return m_num; }
    constexpr std::int64_t denominator() const { return m_den; }
    constexpr double toDouble() const { return static_cast<double>(m_num) / static_cast<double>(m_den); }
    friend constexpr Fraction operator+(Fraction a, Fraction b) { return { a.m_num * b.m_den + b.m_num * a.m_den, a.m_den * b.m_den }; }
    friend constexpr Fraction operator-(Fraction a, Fraction b) { return { a.m_num * b.m_den - b.m_num * a.m_den, a.m_den * b.m_den }; }
    friend constexpr Fraction operator*(Fraction a, Fraction b) { return { a.m_num * b.m_num, a.m_den * b.m_den }; }
    friend constexpr Fraction operator/(Fraction a, Fraction b) { return { a.m_num * b.m_den, a.m_den * b.m_num }; }
    Fraction& operator+=(Fraction other) { return *this = *this + other; }
    friend constexpr bool operator==(Fraction a, Fraction b) { return a.m_num == b.m_num && a.m_den == b.m_den; }
    friend constexpr std::strong_ordering operator<=>(Fraction a, Fraction b) { return a.m_num * b.m_den <=> b.m_num * a.m_den; }

private:
    std::int64_t m_num;
    std::int64_t m_den;
};

// Whole to 128th; the number is the flags or beams a value has, plus two.
enum class NoteValue { Whole, Half, Quarter, Eighth, Sixteenth, ThirtySecond, SixtyFourth, HundredTwentyEighth };

// `actual` notes in the time of `normal`: 3:2 a triplet, 2:3 a duplet, 5:4 a
// quintuplet. Nested tuplets multiply out (a triplet within a triplet is
// 9:4); 1:1 is none.
struct Tuplet {
    constexpr Tuplet() = default;
    constexpr Tuplet(int actualNotes, int normalNotes) // two numbers, so that no flag passes for one
        : actual(actualNotes)
        , normal(normalNotes)
    {
    }
    int actual = 1;
    int normal = 1;
    bool isNone() const { return actual == normal; }
    Fraction factor() const { return { normal, actual }; }
    bool operator==(const Tuplet&) const = default;
};
inline constexpr Tuplet Triplet { 3, 2 };

struct Duration {
    NoteValue value = NoteValue::Quarter;
    int dots = 0; // 0 to 2
    Tuplet tuplet;
    Fraction length() const;
    bool isTriplet() const { return tuplet == Triplet; }
    // Beams or flags: 1 for an eighth, 5 for a 128th, 0 for a quarter or longer.
    int beams() const { return std::max(0, static_cast<int>(value) - 2); }
    bool operator==(const Duration&) const = default;
};

// The most notes a tuplet puts in the time of others: 64 in the time of 48, say.
inline constexpr int LongestTupletNumber = 64;

// A length as values that add up to it exactly: plain ones (dotted where a
// run of halvings allows, wholes repeated) where its denominator is a power
// of two, else in the tuplet its odd factor asks for (a third: triplets, a
// fifth: 5:4). Nothing when it needs a value shorter than a 128th.
std::optional<std::vector<Duration>> exactDurationsOf(Fraction length);
// The same for time held undrawn (a spacer), each value one that its own
// length gives again (a half, not a triplet's dotted half): held time is
// written by its length alone, so it reads back as the same values.
std::optional<std::vector<Duration>> spacerDurationsOf(Fraction length);
// The same, but one value where one has the length exactly (a dotted half,
// a triplet quarter): a note's length as written or tied values.
std::optional<std::vector<Duration>> durationsOf(Fraction length);

// A meter and the groups its beats are felt in, as beams join them.
struct TimeSignature {
    int beats = 4;
    int beatType = 4;
    Fraction barLength() const { return { beats, beatType }; }
    // 6/8, 9/8 and 12/8 are counted in dotted quarters.
    bool isCompound() const { return beatType == 8 && beats % 3 == 0 && beats > 3; }
    // The lengths of the beats counted, in order: four quarters in 4/4, two
    // dotted quarters in 6/8, 2+2+3 eighths in 7/8.
    std::vector<Fraction> beatLengths() const;
    // The spans beams may join notes within: a beat, except that 4/4 joins
    // eighths in halves of the bar (never across its middle) and 2/4, 3/4
    // and 3/8 join a whole bar of eighths.
    std::vector<Fraction> beamGroups() const;
    std::string text() const; // "4/4"
    bool operator==(const TimeSignature&) const = default;
};

// A note, a chord or a rest. A spacer rest holds time on a staff that has
// nothing to play and is not drawn. A tie belongs to one note of a chord:
// piano music holds one note while the others are struck again.
struct Event {
    std::vector<WrittenNote> notes; // lowest first; empty for a rest
    Duration duration;
    std::vector<bool> ties; // per note: held into the next event's same key (shorter: the rest untied)
    bool spacer = false;
    bool isRest() const { return notes.empty(); }
    bool isTied(std::size_t note) const { return note < ties.size() && ties[note]; }
    bool anyTied() const { return std::ranges::find(ties, true) != ties.end(); }
    void tieAll(bool tied) { ties.assign(tied ? notes.size() : 0, tied); }
    bool operator==(const Event& other) const
    {
        const auto tiedSet = [](const Event& e) {
            std::vector<bool> t(e.notes.size(), false);
            for (std::size_t n = 0; n < t.size(); ++n)
                t[n] = e.isTied(n);
            return t;
        };
        return notes == other.notes && duration == other.duration && spacer == other.spacer && tiedSet(*this) == tiedSet(other);
    }
};

// One voice on one staff through a measure; its events fill the measure.
struct Voice {
    int staff = 0; // 0 the top staff
    std::vector<Event> events;
    bool operator==(const Voice&) const = default;
};

struct Measure {
    std::vector<Voice> voices;
    // What changes where this measure starts. A generated line has no
    // changes; a piece read from a file may (see uniformStretches).
    std::optional<KeySignature> key;
    std::optional<TimeSignature> time;
    std::vector<std::pair<int, StaffClef>> clefs; // (staff, clef)
    bool hasChanges() const { return key || time || !clefs.empty(); }
    bool operator==(const Measure&) const = default;
};

struct Music {
    std::vector<StaffClef> clefs { StaffClef::Treble }; // one staff, or treble and bass
    KeySignature key;
    TimeSignature time;
    std::vector<Measure> measures;
    bool operator==(const Music&) const = default;
};

// A moment at which keys go down: the notes of every event starting there,
// less those a tie holds over from before.
struct Onset {
    int measure = 0;
    Fraction offset; // from the start of its measure
    std::vector<WrittenNote> notes; // lowest first
    // The events sounding from here: (voice, event) in the measure.
    std::vector<std::pair<int, int>> events;
};
std::vector<Onset> onsetsOf(const Music& music);

// How long a measure lasts: its longest voice, so that a pickup (an upbeat)
// is shorter than a bar; a full bar when it holds nothing.
Fraction measureLength(const Music& music, int measure);

// The measures [first, last] of a piece, with the clefs, key and time in
// force at `first` as their own; the changes of later measures stay theirs.
Music excerptOf(const Music& piece, int first, int last);
// Where a piece's clefs, key or time change: the stretches [first, last]
// between, each of which the engraver and the schedule take as one.
std::vector<std::pair<int, int>> uniformStretches(const Music& piece);
// One staff of music as music of its own: a hand of a piano piece.
Music staffOf(const Music& music, int staff);

// A value as the log writes it: "q", "e.", "e3", "s5:4".
std::string valueName(const Duration& duration);

// "4/4 | C4q D4q E4h |": the measure as plain text, for the log. Values are
// w h q e s t x o (64th, 128th), a dot per dot, "3" after a triplet's value
// ("5:4" after another tuplet's), "~" after a tie (of every note; "C4~+E4"
// when only some are held);
// rests are "r", chords join their notes with "+", voices are split by " / ".
std::string describeMeasure(const Music& music, int measure);

} // namespace velmora
