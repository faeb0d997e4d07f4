// SPDX-License-Identifier: GPL-3.0-or-later
// The reading path: the studio's choices (staves, keys, accidentals, range,
// intervals, rhythm level, meter, tempo, read-ahead) ordered into steps from
// the first notes in the treble clef to the grand staff in any key, as one
// table a teacher can read (Path.cpp). Pages of a step are generated from a
// seed and played in time; a step is passed after enough pages in a row at
// its marks. No widgets and no real time.
#pragma once

#include "Language.h"
#include "Music.h"
#include "Runs.h"
#include "Studio.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

// Which staves a step's pages are written on: the treble or the bass clef,
// either of the two page by page, or both at once.
enum class PathStaves { Treble, Bass, TrebleOrBass, Grand };

// One step of the path: one row of the table.
struct PathStep {
    PathStaves staves = PathStaves::Treble;
    int fewestFifths = 0; // each page's key signature is one of these, by its seed
    int mostFifths = 0;
    bool accidentals = false; // sharps, flats and naturals outside the key
    int ledgerLines = 0; // the range reaches this many ledger lines beyond each staff
    RunLevel intervals = RunLevel::Steps;
    int rhythmLevel = 1; // 1 to 8 (see Rhythm.h)
    TimeSignature meter;
    int tempo = 60; // beats a minute, as the meter counts them
    int readAhead = -1; // -1: every note stays in sight; 0 to 3: the span hidden ahead of the cursor
    int pieceLevel = 1; // the level of the library's pieces that read like this step
    int bars = 4; // to a page
    // A page passes at these marks (0 to 1) and at the step's tempo or faster.
    double passPitch = 0.90;
    double passRhythm = 0.80;
    int pagesToPass = 3; // passed pages in a row
    bool operator==(const PathStep&) const = default;
};

// The path every learner follows, easiest first (about thirty steps).
const std::vector<PathStep>& readingPath();

// A step's name for the learner, in their language ("Treble clef, C major,
// steps; rhythm level 1 at 60").
QString stepName(const PathStep& step, const Language& language);

// What a page may dwell on: its pitches drawn from a few notes (the weakest
// in the history, by name: "F#4"; those the step's staves and key cannot
// write are left out), or its pitches by step only, so that the time is
// what is practised.
struct PageFocus {
    std::vector<std::string> notes;
    bool rhythm = false;
    bool operator==(const PageFocus&) const = default;
};

// A page of a step: the studio's settings it was made with, the staff, the
// run's settings (in time, with the step's rhythm, meter and tempo) and the
// music. The same step and seed give the same page.
struct PathPage {
    int step = 0; // its index in the path
    std::uint32_t seed = 0;
    StudioSettings studio;
    StudioStaff staff = StudioStaff::Treble;
    RunSettings run;
    Music music;
    PageFocus focus;
};
PathPage makePathPage(const std::vector<PathStep>& path, int step, std::uint32_t seed, const PageFocus& focus = {});
// How long a page lasts from its first click to the end of its last bar.
std::int64_t pageMusicMs(const PathPage& page);

// What a page played in time gave, as counts so that pages can be pooled.
struct PageFigures {
    int step = 0;
    int notes = 0; // the notes written (each key of a chord counting once)
    int pitchRight = 0; // played at their pitch
    int inTime = 0; // played good or ok in time
    int tempo = 0; // the tempo it was played at
    int readAhead = -1; // the span hidden ahead, -1 for none
    double pitchAccuracy() const { return notes > 0 ? static_cast<double>(pitchRight) / notes : 0; }
    double rhythmAccuracy() const { return notes > 0 ? static_cast<double>(inTime) / notes : 0; }
    bool operator==(const PageFigures&) const = default;
};

// Where a learner stands on the path: the step and the pages passed in a row there.
struct StepProgress {
    int step = 0;
    int passedInARow = 0;
    bool operator==(const StepProgress&) const = default;
};

// The promotion rule: a page passes at or above the step's marks, at its
// tempo or faster; a page that does not starts the count again; the
// step's `pagesToPass`-th page in a row passes the step, and the learner
// goes on to the next one (the last step stays where it is).
bool pagePasses(const PathStep& step, const PageFigures& page);
struct Promotion {
    StepProgress progress; // after the page
    bool pagePassed = false;
    bool stepPassed = false;
};
Promotion afterPage(const std::vector<PathStep>& path, StepProgress progress, const PageFigures& page);
// Going back or jumping ahead: any step of the path, counted from nought.
StepProgress goToStep(const std::vector<PathStep>& path, int step);

} // namespace velmora
