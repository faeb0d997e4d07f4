// SPDX-License-Identifier: GPL-3.0-or-later
// The reading score: one number made of what the studio measures, so that a
// learner can watch it grow. Pure arithmetic on plain figures: the same
// pages played the same way give the same score.
#pragma once

#include "Path.h"

#include <vector>

namespace velmora {

struct ScoreFigures {
    int stepsPassed = 0; // steps of the path passed (the highest passed, counted from 1)
    double pitchAccuracy = 0; // of the notes the score counts, 0 to 1
    double rhythmAccuracy = 0; // good or ok in time, 0 to 1
    int tempo = 0; // of the highest step passed, beats a minute; 0 when none was
    int notesReadAhead = 0; // hidden ahead of the cursor on that step: its span and one, 0 without read-ahead
    bool operator==(const ScoreFigures&) const = default;
};

// Points of each part of the score.
inline constexpr int PointsPerStep = 100;
inline constexpr int PointsForPitch = 50; // at 100 % pitch accuracy
inline constexpr int PointsForRhythm = 50; // at 100 % in time
inline constexpr int TempoPerPoint = 2; // a point for every two beats a minute
inline constexpr int PointsPerNoteAhead = 25;

// 100 a step passed + 50 × pitch accuracy + 50 × rhythm accuracy + half the
// tempo of the highest step passed + 25 for every note read ahead there,
// rounded to a whole number.
int readingScore(const ScoreFigures& figures);

// The figures of a set of pages: the highest step passed is `highestPassed`
// (-1: none); the accuracies are pooled over the pages at that step and
// below (over every page when none was passed).
ScoreFigures scoreFiguresOf(const std::vector<PathStep>& path, int highestPassed, const std::vector<PageFigures>& pages);

} // namespace velmora
