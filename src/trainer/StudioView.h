// SPDX-License-Identifier: GPL-3.0-or-later
// What the reading studio shows, as its controller has it now: the window
// paints this and decides nothing. Plain data; pointers reach into the
// controller and hold until its next change.
#pragma once

#include "Runs.h"
#include "Studio.h"
#include "Timing.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <variant>
#include <vector>

namespace velmora {

// How a note played in time went; each has its colour.
enum class Standing { InTime, Ok, EarlyOrLate, Wrong }; // wrong: its pitch, or missed

// Of a measure's notes in a piece's history, how many were played wrong.
struct ErrorShare {
    int errors = 0;
    int notes = 0;
    bool operator==(const ErrorShare&) const = default;
};

// The status line's figures.
namespace StudioFigures {
struct Answers {
    int right = 0;
    int wrong = 0;
    std::optional<std::int64_t> lastResponseMs;
    std::optional<bool> lastRight;
};
struct RunUnderWay {
    int line = 0;
    int note = 0; // from 1
    int notes = 0;
    Run::Result result;
};
struct RunOver {
    Run::Result result;
};
struct NoRunYet { };
struct CountIn {
    int bar = 0; // from 1
    int bars = 0;
};
struct InTimeBar {
    int bar = 0; // from 1
    int bars = 0;
};
struct PagePlayed {
    const TimingResult* result = nullptr;
};
struct CalibrationCountIn { };
struct CalibrationTaps {
    int matched = 0;
    int taps = 0;
};
struct Listening {
    int bar = 0; // from 1; 0 while counted in
    int bars = 0;
    bool played = false; // the learner's own keys
};
struct CalibrationOver {
    std::optional<int> lagMs; // none: the taps did not follow
};
} // namespace StudioFigures
using StudioStatus = std::variant<StudioFigures::Answers, StudioFigures::RunUnderWay, StudioFigures::RunOver, StudioFigures::NoRunYet,
    StudioFigures::CountIn, StudioFigures::InTimeBar, StudioFigures::PagePlayed, StudioFigures::CalibrationCountIn,
    StudioFigures::CalibrationTaps, StudioFigures::CalibrationOver, StudioFigures::Listening>;

struct StudioView {
    // The staff shows a question, a run's line, or an empty staff between
    // runs; the page shows music with rhythm. While calibrating, the reading
    // area stays as it was.
    enum class Shows { Question, Line, Staff, Page, AsBefore };
    Shows shows = Shows::Question;
    bool running = false; // a run, a page in time, a calibration or listening under way
    bool listening = false; // a page played to the learner

    // The staff: what it is drawn in and the room it leaves.
    StudioStaff staff = StudioStaff::Treble;
    KeySignature key;
    NoteRange room;
    const StudioQuestion* question = nullptr; // Question
    const std::set<int>* found = nullptr; // the question's keys found so far
    const Run* line = nullptr; // Line

    // The page.
    const Music* music = nullptr;
    int cursor = -1;
    std::set<int> missed;
    std::set<int> cursorKeysFound;
    std::function<bool(int onset)> hidden; // for read-ahead
    bool followAhead = false; // played in time: the cursor's system first
    std::map<int, Standing> onsets; // a played page's onsets, each at its notes' worst
    struct Mark {
        int onset = 0;
        double errorMs = 0;
        Standing standing = Standing::InTime;
    };
    std::vector<Mark> marks; // every note played on a played page
    double marksOkMs = 1; // how far "ok" reaches on the timing strip
    // A piece's page: its first measure's number, and the measures (from the
    // page's first) where its practices went wrong.
    std::optional<int> firstMeasureNumber;
    std::map<int, ErrorShare> measureShades;

    StudioStatus status;

    // On the reading path: the step, its pages passed in a row, and the placement test's page.
    struct PathStanding {
        int step = 0; // from 0
        int steps = 0;
        int passedInARow = 0;
        int pagesToPass = 0;
        bool placement = false;
        int placementPage = 0; // from 1, during the test
        std::int64_t placementMusicMs = 0; // played so far, of at most PlacementTest::LongestMusicMs
    };
    std::optional<PathStanding> path; // while a path page or the placement test is under way or just over
};

} // namespace velmora
