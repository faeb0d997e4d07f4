// SPDX-License-Identifier: GPL-3.0-or-later
// Music as the program plays it to the learner: each key struck, when and
// for how long at a tempo, how hard, and where it is written. Ties are
// joined into one held note, a chord's keys are struck together, every voice
// of every staff is played. The learner's own keys, as recorded in a page
// played in time, come out the same way, so both are played by one player.
// Plain data, no real time: times are milliseconds from the music's start.
#pragma once

#include "Music.h"
#include "Timing.h"

#include <optional>
#include <vector>

namespace velmora {

struct PlaybackNote {
    double onsetMs = 0; // from the start of the music (a pickup's first note at 0)
    double lengthMs = 0; // as written, ties joined
    double heldMs = 0; // as sounded: a little short of the written length, so that the same key struck next is heard again
    int midi = 0;
    int velocity = 0; // 1 to 127
    int staff = 0; // 0 the top staff
    int voice = 0; // within its measure
    int measure = 0; // where it starts
    int onset = 0; // the onset it is struck at (see onsetsOf); -1 for a key the learner played
};

struct Playback {
    std::vector<PlaybackNote> notes; // in time, then pitch
    double beatMs = 0;
    double endMs = 0; // the end of the last bar
};

// Loudness: the first beat of a bar a little stronger, notes between the beats a little softer.
inline constexpr int PlaybackVelocity = 80;
inline constexpr int DownbeatVelocity = 92;
inline constexpr int OffbeatVelocity = 72;
// The gap before a key is let go and struck again: the smaller of this and a fifth of the note.
inline constexpr double ReleaseGapMs = 30;

// Every note of `music` at `tempo` beats a minute (as scheduleOf counts them);
// `staff` keeps only the notes of that staff (one hand), none keeps all.
Playback playbackOf(const Music& music, int tempo, std::optional<int> staff = std::nullopt);

// What the learner played, as notes: their keys with the times they went down
// and up (on the schedule's clock, from the first downbeat), lengths as held;
// a key never let go is held to `endMs`. A key played before the downbeat
// starts at 0.
Playback playbackOfKeys(const std::vector<PlayedKey>& keys, double beatMs, double endMs);

} // namespace velmora
