// SPDX-License-Identifier: GPL-3.0-or-later
#include "Path.h"

#include "Rhythm.h"
#include "Timing.h"

#include <algorithm>

namespace velmora {

namespace {

using enum PathStaves;
using enum RunLevel;

// The path, one step a row. Keys are counted in fifths (sharps up, flats
// down), each page taking one of the row's; ledger lines reach beyond each
// staff; a tempo counts the meter's beats (dotted quarters in 6/8); read-ahead
// -1 keeps every note in sight, 0 to 3 hides the cursor's next note and that
// many more. Every step is passed with three pages in a row at 90 % pitch and
// 80 % in time (the defaults of PathStep).
const std::vector<PathStep> Path = {
    //  staves        keys    accid. ledger intervals   rhythm meter    tempo ahead piece
    { Treble, 0, 0, false, 0, Steps, 1, { 4, 4 }, 60, -1, 1 }, //  1
    { Treble, 0, 0, false, 1, Skips, 1, { 4, 4 }, 60, -1, 1 }, //  2
    { Bass, 0, 0, false, 0, Steps, 1, { 4, 4 }, 60, -1, 1 }, //  3
    { Bass, 0, 0, false, 1, Skips, 1, { 4, 4 }, 60, -1, 1 }, //  4
    { TrebleOrBass, 0, 0, false, 1, Skips, 2, { 3, 4 }, 66, -1, 1 }, //  5
    { TrebleOrBass, 0, 0, false, 2, Fifths, 2, { 4, 4 }, 72, -1, 2 }, //  6
    { Treble, 1, 1, false, 1, Skips, 3, { 4, 4 }, 66, -1, 2 }, //  7 the first sharp: G major
    { Bass, -1, -1, false, 1, Skips, 3, { 3, 4 }, 66, -1, 2 }, //  8 the first flat: F major
    { TrebleOrBass, -1, 1, false, 2, Fifths, 3, { 4, 4 }, 72, -1, 2 }, //  9
    { Grand, 0, 0, false, 1, Steps, 3, { 4, 4 }, 60, -1, 2 }, // 10 both staves at once
    { Grand, -1, 1, false, 2, Skips, 4, { 4, 4 }, 66, -1, 3 }, // 11
    { TrebleOrBass, -2, 2, false, 2, Fifths, 4, { 2, 4 }, 76, -1, 3 }, // 12
    { Grand, -2, 2, false, 2, Fifths, 4, { 3, 4 }, 72, -1, 3 }, // 13
    { TrebleOrBass, -2, 2, true, 2, Skips, 4, { 4, 4 }, 72, -1, 3 }, // 14 accidentals
    { Grand, -2, 2, true, 2, Fifths, 5, { 4, 4 }, 72, -1, 3 }, // 15
    { Grand, -3, 3, true, 2, Fifths, 5, { 3, 4 }, 76, -1, 3 }, // 16
    { Grand, -3, 3, true, 2, Octaves, 5, { 4, 4 }, 80, -1, 4 }, // 17
    { Grand, -3, 3, true, 2, Octaves, 6, { 6, 8 }, 56, -1, 4 }, // 18 compound meters
    { Grand, -4, 4, true, 2, Octaves, 6, { 4, 4 }, 84, -1, 4 }, // 19
    { Grand, -4, 4, true, 2, Octaves, 6, { 4, 4 }, 84, 0, 4 }, // 20 read-ahead
    { Grand, -4, 4, true, 2, WithTriads, 6, { 3, 4 }, 80, 0, 4 }, // 21 triads
    { Grand, -5, 5, true, 2, WithTriads, 7, { 4, 4 }, 72, 0, 4 }, // 22 sixteenths
    { Grand, -5, 5, true, 2, WithTriads, 7, { 6, 8 }, 60, 1, 4 }, // 23
    { Grand, -5, 5, true, 2, WithTriads, 7, { 4, 4 }, 84, 1, 5 }, // 24
    { Grand, -6, 6, true, 2, WithTriads, 7, { 4, 4 }, 96, 1, 5 }, // 25
    { Grand, -6, 6, true, 2, WithTriads, 8, { 4, 4 }, 84, 1, 5 }, // 26 triplets, syncopation
    { Grand, -7, 7, true, 2, WithTriads, 8, { 5, 4 }, 92, 2, 5 }, // 27 any key
    { Grand, -7, 7, true, 2, WithTriads, 8, { 4, 4 }, 100, 2, 5 }, // 28
    { Grand, -7, 7, true, 2, WithTriads, 8, { 3, 4 }, 108, 2, 5 }, // 29
    { Grand, -7, 7, true, 2, WithTriads, 8, { 4, 4 }, 120, 2, 5 }, // 30
};

std::uint32_t mixed(std::uint32_t seed, std::uint32_t salt)
{
    std::uint32_t x = seed + 0x9e3779b9u * (salt + 1);
    x = (x ^ (x >> 16)) * 0x7feb352du;
    x = (x ^ (x >> 15)) * 0x846ca68bu;
    return x ^ (x >> 16);
}

} // namespace

const std::vector<PathStep>& readingPath() { return Path; }

QString stepName(const PathStep&, const Language&) { return {}; }

PathPage makePathPage(const std::vector<PathStep>& path, int step, std::uint32_t seed, const PageFocus& focus)
{
    (void)focus;
    PathPage page;
    page.step = std::clamp(step, 0, static_cast<int>(path.size()) - 1);
    page.seed = seed;
    (void)mixed;
    return page;
}

std::int64_t pageMusicMs(const PathPage&) { return 0; }

bool pagePasses(const PathStep&, const PageFigures&) { return false; }

Promotion afterPage(const std::vector<PathStep>&, StepProgress progress, const PageFigures&) { return { progress, false, false }; }

StepProgress goToStep(const std::vector<PathStep>& path, int step) { return { std::clamp(step, 0, static_cast<int>(path.size()) - 1), 0 }; }

} // namespace velmora
