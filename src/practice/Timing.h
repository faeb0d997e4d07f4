// SPDX-License-Identifier: GPL-3.0-or-later
// Playing in time: when each written note is due at a tempo, and how the keys
// played match them. Played keys are aligned to written notes by time and
// pitch (dynamic programming), so that a missed or an extra note never
// shifts the judgement of the notes after it. No widgets, no real time: the
// keys carry the times they were played.
#pragma once

#include "Music.h"
#include "Ports.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

inline constexpr int SlowestTempo = 40;
inline constexpr int FastestTempo = 200;

// The beat the tempo counts, as a length: a quarter in x/4, a dotted
// quarter in 6/8, 9/8 and 12/8, an eighth in 3/8, 5/8 and 7/8... as the meter's
// first beat says, a half in 2/2.
Fraction countedBeat(const TimeSignature& time);
// Milliseconds from the start of the music to `at` (in whole notes) at `tempo` beats a minute.
double millisecondsAt(Fraction at, const TimeSignature& time, int tempo);

// One key a written note asks for: a chord's notes are judged each by itself.
struct DueNote {
    int onset = 0; // the onset it belongs to (see onsetsOf)
    int midi = 0;
    std::string name; // "F#4"
    std::string valueName; // its written value where it starts: "q", "e."
    int measure = 0;
    Fraction offset; // in its measure
    Fraction value; // its length, ties included
    double startMs = 0; // from the first downbeat
    double lengthMs = 0;
    bool followed = false; // another note comes after it in its voice
};
struct DueRest {
    double startMs = 0;
    double endMs = 0;
};
struct Schedule {
    std::vector<DueNote> notes; // in time, then pitch
    std::vector<DueRest> rests; // where nothing sounds
    double beatMs = 0;
    double endMs = 0; // the end of the last bar
};
Schedule scheduleOf(const Music& music, int tempo);

struct PlayedKey {
    int midi = 0;
    double downMs = 0; // on the schedule's clock
    std::optional<double> upMs;
};

// How near a note must come to its time, each the smaller of a share of the
// beat and a number of milliseconds.
struct TimingWindows {
    double goodShare = 0.10;
    double goodMs = 50;
    double okShare = 0.25;
    double okMs = 150;
    double good(double beatMs) const { return std::min(goodShare * beatMs, goodMs); }
    double ok(double beatMs) const { return std::min(okShare * beatMs, okMs); }
};
inline constexpr int NarrowestWindowMs = 10;
inline constexpr int WidestWindowMs = 400;

enum class Grade { Good, Ok, Early, Late, Missed };
const char* gradeName(Grade grade); // "good", "ok", "early", "late", "missed"
// Good or ok: the note came in time.
inline bool isInTime(Grade grade) { return grade == Grade::Good || grade == Grade::Ok; }

struct JudgedNote {
    bool pitchRight = false;
    std::optional<double> errorMs; // played minus due; none when missed
    Grade grade = Grade::Missed;
    bool heldTooShort = false;
    int played = -1; // the key matched to it
};

struct TimingResult {
    std::vector<JudgedNote> notes; // one for each due note
    std::vector<int> extra; // keys matched to no note
    int restsBroken = 0;
    int missed = 0;
    int heldTooShort = 0;
    double pitchAccuracy = 0; // right pitches of the notes, 0 to 1
    double rhythmAccuracy = 0; // good and ok of the notes, 0 to 1
    double meanErrorMs = 0; // of the notes played, signed: below 0 early
    double spreadMs = 0; // their standard deviation
    double keptTempo = 0; // the tempo the onsets kept, from a line through them
};

TimingResult judgeTiming(const Schedule& schedule, const std::vector<PlayedKey>& played, const TimingWindows& windows = {});

// "Tempo follows me": 5 % faster after a page at 95 % or more in time, 5 %
// slower after one below 80 %, within the tempos there are.
int followedTempo(int tempo, double rhythmAccuracy);

// "bar 2 beat 3": where a note stands, counted as the meter counts (from 1;
// a note between beats gets its beat and a fraction, "beat 2.5").
std::string placeOf(const DueNote& note, const TimeSignature& time);

// A page played in time: a count-in of whole bars (at least two seconds of
// them), the clicks of every beat (the downbeat accented), the keys with the
// times they were played, and the cursor that follows the clock. The clock
// only tells the present; every time here is on it.
class InTimeRun {
public:
    struct Click {
        std::int64_t atMs = 0;
        bool accented = false;
    };
    InTimeRun(Music music, int tempo, std::int64_t startedMs, TimingWindows windows = {});

    const Music& music() const { return m_music; }
    const Schedule& schedule() const { return m_schedule; }
    const TimingWindows& windows() const { return m_windows; }
    int countInBars() const { return m_countInBars; }
    // When the first bar's downbeat falls, after the count-in.
    std::int64_t downbeatMs() const { return m_downbeatMs; }
    // Every click from the count-in's first to the last bar's last beat, in time.
    const std::vector<Click>& clicks() const { return m_clicks; }
    // The onset whose time has come last (-1 during the count-in).
    int cursorAt(std::int64_t nowMs) const;
    // When anything changes next after `nowMs`: a click or an onset's time, or the end.
    std::int64_t nextEventAfter(std::int64_t nowMs) const;
    // The last bar is over and the window for its last note has closed.
    bool isOver(std::int64_t nowMs) const;

    void press(int midi, std::int64_t atMs);
    void release(int midi, std::int64_t atMs);
    int keysPlayed() const { return static_cast<int>(m_played.size()); }
    const std::vector<PlayedKey>& played() const { return m_played; }
    TimingResult result() const;

private:
    Music m_music;
    Schedule m_schedule;
    TimingWindows m_windows;
    int m_countInBars = 1;
    std::int64_t m_downbeatMs = 0;
    std::vector<Click> m_clicks;
    std::vector<double> m_onsetMs; // each onset's time on the clock
    std::vector<PlayedKey> m_played;
};

// "Tap with the click": a bar of four clicks counted in, then eight to tap
// with, at 90 beats a minute. What the taps lag the clicks by (the sound's
// way out, the speakers, the learner's hands) is taken off every key of a
// page played in time, so that "on the click" is judged on time.
class TapCalibration {
public:
    static constexpr int Tempo = 90;
    static constexpr int CountIn = 4;
    static constexpr int Taps = 8;
    static constexpr int FewestTaps = 6; // of the eight, matched to their clicks
    static constexpr int FarthestMs = 250; // from its click, a tap is a stray
    explicit TapCalibration(std::int64_t startedMs);

    const std::vector<InTimeRun::Click>& clicks() const { return m_clicks; }
    void tap(std::int64_t atMs) { m_taps.push_back(atMs); }
    int tapsMatched() const;
    // The tapping clicks are over, and time enough for the last tap.
    bool isOver(std::int64_t nowMs) const { return nowMs >= m_clicks.back().atMs + FarthestMs; }
    std::int64_t nextEventAfter(std::int64_t nowMs) const;
    // The median lag of the taps behind their clicks (negative: ahead); nothing
    // when fewer than six taps came near their clicks or they were all over the place.
    std::optional<int> lagMs() const;

private:
    std::vector<InTimeRun::Click> m_clicks;
    std::vector<std::int64_t> m_taps;
    std::vector<std::int64_t> lags() const;
};

// A stored lag is believed only within this much.
inline constexpr int LargestInputLagMs = 200;

} // namespace velmora
