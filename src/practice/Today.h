// SPDX-License-Identifier: GPL-3.0-or-later
// Today's plan and the days of practice: a plan of about ten minutes built
// from figures of the history (the step's pages, the weakest notes, the note
// values most often early or late, a piece of the library at the step's
// level), the practice time of each day, the streak of days the goal was
// met. Pure functions of plain figures: dates and times are given, never read.
#pragma once

#include "Path.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

// Of a written note in the history ("F#4"), how often it was played and how often wrong.
struct NoteFigures {
    std::string name;
    int played = 0;
    int wrong = 0;
    bool operator==(const NoteFigures&) const = default;
};
// Of a note value in the history ("q", "e."), how often it was played early or late.
struct ValueFigures {
    std::string valueName;
    int played = 0;
    int early = 0;
    int late = 0;
    bool operator==(const ValueFigures&) const = default;
};
// A piece of the library, as plain data.
struct PlanPiece {
    int level = 1;
    std::string path;
    std::string title;
    bool operator==(const PlanPiece&) const = default;
};

struct TodayHistory {
    StepProgress progress; // where the learner stands on the path
    std::vector<NoteFigures> notes;
    std::vector<ValueFigures> values;
    std::vector<PlanPiece> library; // easiest first
    std::vector<std::string> piecesPlayed; // paths of library pieces played before, most recent first
};

struct TodayItem {
    enum class Kind {
        StepPages, // pages of the learner's step
        WeakNotes, // questions on the notes most often wrong
        NoteValues, // pages of the step's rhythm, watching the values most often early or late
        Piece, // a piece of the library at the step's level
    };
    Kind kind = Kind::StepPages;
    int minutes = 0;
    int step = 0;
    int pages = 0; // StepPages, NoteValues
    std::vector<std::string> notes; // WeakNotes: the names, weakest first
    std::vector<std::string> values; // NoteValues: value names, most often off first
    std::optional<PlanPiece> piece; // Piece
    bool operator==(const TodayItem&) const = default;
};
struct TodayPlan {
    std::vector<TodayItem> items; // in the order to play them
    int minutes = 0; // all of them
    bool operator==(const TodayPlan&) const = default;
};

inline constexpr int TodayMinutes = 10;
// Notes played fewer times than this say nothing yet about a learner's weakness.
inline constexpr int FewestTimesPlayed = 5;

TodayPlan planToday(const TodayHistory& history, const std::vector<PathStep>& path = readingPath(), int minutes = TodayMinutes);

// A day on the learner's calendar: days since 1970-01-01 where they were.
using PracticeDay = int;
// The day `utcMs` fell on at `utcOffsetMinutes` from UTC (east positive).
PracticeDay practiceDayOf(std::int64_t utcMs, int utcOffsetMinutes);
// "2027-01-03"
std::string dayText(PracticeDay day);

// A stretch of practice, with the UTC offset where it was played.
struct PracticeStretch {
    std::int64_t startedAtMs = 0; // UTC
    std::int64_t durationMs = 0;
    int utcOffsetMinutes = 0;
};
// Milliseconds practised on each day; a stretch over midnight counts on both days.
std::map<PracticeDay, std::int64_t> practiceByDay(const std::vector<PracticeStretch>& stretches);

struct Streak {
    int current = 0; // days in a row with the goal met, up to today (today counting once met)
    int best = 0;
    bool metToday = false;
    bool operator==(const Streak&) const = default;
};
// A day meets the goal with at least `goalMinutes` of practice (any practice
// with a goal of 0); a day not yet over (today) does not break the streak.
Streak streakOf(const std::map<PracticeDay, std::int64_t>& practised, PracticeDay today, int goalMinutes);

} // namespace velmora
