// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReadingScore.h"

#include <cmath>

namespace velmora {

int readingScore(const ScoreFigures& figures)
{
    const double points = PointsPerStep * figures.stepsPassed + PointsForPitch * figures.pitchAccuracy
        + PointsForRhythm * figures.rhythmAccuracy + static_cast<double>(figures.tempo) / TempoPerPoint
        + PointsPerNoteAhead * figures.notesReadAhead;
    return static_cast<int>(std::lround(points));
}

ScoreFigures scoreFiguresOf(const std::vector<PathStep>& path, int highestPassed, const std::vector<PageFigures>& pages)
{
    ScoreFigures figures;
    int notes = 0, pitchRight = 0, inTime = 0;
    // The accuracy of what the learner reads: the pages at the steps passed
    // and below (those beyond say where reading stops, not how well it goes);
    // all of them when none was passed.
    for (const PageFigures& page : pages) {
        if (highestPassed >= 0 && page.step > highestPassed)
            continue;
        notes += page.notes;
        pitchRight += page.pitchRight;
        inTime += page.inTime;
    }
    if (notes > 0) {
        figures.pitchAccuracy = static_cast<double>(pitchRight) / notes;
        figures.rhythmAccuracy = static_cast<double>(inTime) / notes;
    }
    if (highestPassed >= 0 && highestPassed < static_cast<int>(path.size())) {
        const PathStep& step = path[static_cast<std::size_t>(highestPassed)];
        figures.stepsPassed = highestPassed + 1;
        figures.tempo = step.tempo;
        figures.notesReadAhead = step.readAhead >= 0 ? step.readAhead + 1 : 0;
    }
    return figures;
}

} // namespace velmora
