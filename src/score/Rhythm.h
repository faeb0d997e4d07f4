// SPDX-License-Identifier: GPL-3.0-or-later
// Rhythms for sight-reading, by level: each bar is filled from whole-beat
// cells (a cell fills exactly one beat) and a few longer notes that start
// where the meter lets them, and a line ends on a note of a beat or more.
// The same seed gives the same rhythm.
#pragma once

#include "Music.h"

#include <cstdint>
#include <vector>

namespace velmora {

inline constexpr int LowestRhythmLevel = 1;
inline constexpr int HighestRhythmLevel = 8;

// What each level adds, the earlier levels' values kept:
// 1 whole, half and quarter notes in 4/4; 2 quarter rests, 2/4 and 3/4;
// 3 the dotted half and ties across the bar; 4 paired eighths; 5 single
// eighths, eighth rests and the dotted quarter; 6 3/8, 6/8, 9/8 and 12/8;
// 7 sixteenths and the dotted eighth; 8 triplets, syncopation, 5/4 and 7/8.
std::vector<TimeSignature> metersOfLevel(int level);

// One sounding or silent place of a rhythm; `tiedToNext` holds the note into
// the next one, which is always a note.
struct Beat {
    Duration duration;
    bool rest = false;
    bool tiedToNext = false;
    bool operator==(const Beat&) const = default;
};
using RhythmBar = std::vector<Beat>;

// `bars` bars in `time` (a meter of the level, else the level's first).
std::vector<RhythmBar> makeRhythm(int level, TimeSignature time, int bars, std::uint32_t seed);

} // namespace velmora
