// SPDX-License-Identifier: GPL-3.0-or-later
// An assignment as the reading studio holds to it: what to play (a generated
// page from its settings and seed, so that every pupil gets the same music; a
// piece's measures and hand; a step of the path) and the rules (tempo, wait
// or in time, attempts, listening first, seconds to look before the start).
// Plain data, read from the teacher's file by the window; each attempt's
// evidence comes back out of the studio for the result file and the history.
#pragma once

#include "AssignmentResult.h"
#include "Music.h"
#include "ProgressStore.h"
#include "Runs.h"
#include "Studio.h"

#include <cstdint>
#include <optional>
#include <string>

namespace velmora {

struct HeldAssignment {
    std::string title;
    std::string teacher;
    std::string due; // "2027-01-20", empty: none
    std::string id; // what ties its results to it (the file's checksum)

    enum class Exercise { Generated, Piece, PathStep };
    Exercise exercise = Exercise::Generated;
    // Generated: the studio's settings, the page's and the seed of its music.
    StudioSettings studio;
    RunSettings run;
    std::uint32_t seed = 1;
    // A piece: its music, title and name, the hand and measures chosen.
    Music music;
    std::string pieceTitle;
    std::string pieceName;
    PieceChoice choice;
    int pathStep = 0; // a step of the path, from 1

    // The rules: the tempo (in the beats the meter counts) and whether played
    // in time, attempts allowed (0: any number), listening first, looking.
    int tempo = 80;
    bool inTime = false;
    int attempts = 0;
    bool listening = true;
    int lookSeconds = 0;
};

// One attempt, once over: every note as judged (its key asked and played,
// onset error, length, grade), the figures and the score, as the result file
// writes it; and the record the history keeps of it.
struct AssignedAttempt {
    Attempt attempt;
    RecordedRun record;
};

// How the studio stands with the assignment it holds, for its window.
struct AssignmentStanding {
    const HeldAssignment* assignment = nullptr;
    int attemptsMade = 0;
    std::optional<int> attemptsLeft; // none: any number
    std::optional<int> lookSecondsLeft; // looking before the start
    bool attemptUnderWay = false;
    bool refused = false; // the last start was refused: no attempt left
    bool listeningAllowed = true;
};

} // namespace velmora
