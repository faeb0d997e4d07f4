// SPDX-License-Identifier: GPL-3.0-or-later
#include "Today.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace velmora {

namespace {

// Turns figures of past playing into a plan for one session, and stretches of practice into totals
// by day and streaks. planToday filters and ranks the notes and values, asks pieceFor for a piece,
// and shares the time out in milliseconds before rounding it to pages and minutes. The calendar
// half shifts UTC to local time and cuts it into days with floorDiv; the map practiceByDay returns
// is the one streakOf reads. The functions keep no state between calls.
constexpr std::int64_t DayMs = 24 * 60 * 60 * 1000;
constexpr std::int64_t MinuteMs = 60 * 1000;
// Between two pages the learner looks at the last one and reads the next.
constexpr std::int64_t BetweenPagesMs = 6000;
constexpr int MostWeakNotes = 5;
constexpr int MostValues = 3;

// C++ division cuts toward zero, so one is taken off when there is a remainder and the signs
// differ: -1 ms over a day gives -1, not 0. Without this, times just before 1970 would fall on the
// wrong day. `b` must not be 0.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

int pagesFor(std::int64_t ms, std::int64_t pageMs)
{
    // Rounds to the nearest page, but a part of the plan gets at least one: 120,000 ms at 50,000
    // ms a page is 2.4, so 2 pages.
    return std::max(1, static_cast<int>(std::llround(static_cast<double>(ms) / static_cast<double>(pageMs))));
}
int minutesOf(int pages, std::int64_t pageMs)
{
    // The product is taken as a double, so the division by MinuteMs keeps its fraction: 3 pages of
    // 30,000 ms are 1.5 minutes, shown as 2.
    return std::max(1, static_cast<int>(std::llround(static_cast<double>(pages) * static_cast<double>(pageMs) / MinuteMs)));
}

// The piece of the library at the step's level (else the nearest level below,
// else the easiest): the first not played before, else the one played longest ago.
std::optional<PlanPiece> pieceFor(const TodayHistory& history, int level)
{
    std::optional<int> chosenLevel;
    for (const PlanPiece& piece : history.library)
        if (piece.level <= level && (!chosenLevel || piece.level > *chosenLevel))
            chosenLevel = piece.level;
    // Nothing lies at or below the wanted level; the front is the easiest because the library
    // comes sorted that way.
    if (!chosenLevel && !history.library.empty())
        chosenLevel = history.library.front().level;
    std::optional<PlanPiece> oldest;
    std::ptrdiff_t oldestAt = -1;
    // piecesPlayed runs from the most recent back, so a larger index means longer ago. Starting at
    // -1 lets a piece at index 0 win when it is the sole candidate. An empty library leaves the
    // result empty.
    for (const PlanPiece& piece : history.library) {
        if (piece.level != chosenLevel)
            continue;
        const auto played = std::ranges::find(history.piecesPlayed, piece.path);
        if (played == history.piecesPlayed.end())
            return piece;
        if (played - history.piecesPlayed.begin() > oldestAt) {
            oldestAt = played - history.piecesPlayed.begin();
            oldest = piece;
        }
    }
    return oldest;
}

} // namespace

// Four parts, in this order: the step's pages (four tenths of the time), a
// page or two of the weakest notes and of the values most often off their
// time (two tenths each), and a piece of the step's level in the rest. A part
// the history has nothing for gives its time to the step's pages.
TodayPlan planToday(const TodayHistory& history, const std::vector<PathStep>& path, int minutes)
{
    TodayPlan plan;
    // Must come before the clamp below, whose upper bound would be -1 for an empty path.
    if (path.empty())
        return plan;
    const int step = std::clamp(history.progress.step, 0, static_cast<int>(path.size()) - 1);
    const PathStep& row = path[static_cast<std::size_t>(step)];
    // The first page of the step stands for the length of all pages in the plan; the same figure
    // turns time into pages and pages back into minutes.
    const std::int64_t pageMs = pageMusicMs(makePathPage(path, step, 1)) + BetweenPagesMs;
    const std::int64_t budget = std::max(1, minutes) * MinuteMs;

    std::vector<NoteFigures> weak;
    for (const NoteFigures& note : history.notes)
        if (note.played >= FewestTimesPlayed && note.wrong > 0)
            weak.push_back(note);
    // The largest share wrong first; of equal shares the more often played, then by name.
    std::ranges::sort(weak, [](const NoteFigures& a, const NoteFigures& b) {
        // Compares wrong/played as fractions by cross-multiplying, which avoids rounding: 3 of 10
        // against 2 of 5 gives 15 against 20, so the second note comes first. The 64-bit products
        // cannot overflow from int counts.
        const std::int64_t left = std::int64_t(a.wrong) * b.played, right = std::int64_t(b.wrong) * a.played;
        return left != right ? left > right : a.played != b.played ? a.played > b.played : a.name < b.name;
    });
    std::vector<ValueFigures> off;
    for (const ValueFigures& value : history.values)
        if (value.played >= FewestTimesPlayed && value.early + value.late > 0)
            off.push_back(value);
    std::ranges::sort(off, [](const ValueFigures& a, const ValueFigures& b) {
        const std::int64_t left = std::int64_t(a.early + a.late) * b.played, right = std::int64_t(b.early + b.late) * a.played;
        return left != right ? left > right : a.played != b.played ? a.played > b.played : a.valueName < b.valueName;
    });
    const std::optional<PlanPiece> piece = pieceFor(history, row.pieceLevel);

    // With 10 minutes this is 240,000 ms, and each part missing below adds 120,000, up to the
    // whole 600,000 when there are no weak notes, no values and no piece.
    std::int64_t stepMs = budget * 4 / 10;
    // These items wait here because the step's pages come first in the plan, yet their time is
    // known only once the other parts have been tried.
    std::vector<TodayItem> later;
    if (!weak.empty()) {
        TodayItem item;
        item.kind = TodayItem::Kind::WeakNotes;
        item.step = step;
        item.pages = pagesFor(budget * 2 / 10, pageMs);
        for (std::size_t n = 0; n < weak.size() && n < MostWeakNotes; ++n)
            item.notes.push_back(weak[n].name);
        item.minutes = minutesOf(item.pages, pageMs);
        later.push_back(std::move(item));
    } else {
        stepMs += budget * 2 / 10;
    }
    if (!off.empty()) {
        TodayItem item;
        item.kind = TodayItem::Kind::NoteValues;
        item.step = step;
        item.pages = pagesFor(budget * 2 / 10, pageMs);
        for (std::size_t v = 0; v < off.size() && v < MostValues; ++v)
            item.values.push_back(off[v].valueName);
        item.minutes = minutesOf(item.pages, pageMs);
        later.push_back(std::move(item));
    } else {
        stepMs += budget * 2 / 10;
    }
    if (!piece)
        stepMs += budget * 2 / 10;

    TodayItem pages;
    pages.kind = TodayItem::Kind::StepPages;
    pages.step = step;
    // At least what is left to pass the step.
    pages.pages = std::max(pagesFor(stepMs, pageMs), row.pagesToPass - std::clamp(history.progress.passedInARow, 0, row.pagesToPass));
    pages.minutes = minutesOf(pages.pages, pageMs);
    plan.items.push_back(std::move(pages));
    for (TodayItem& item : later)
        plan.items.push_back(std::move(item));
    plan.minutes = 0;
    for (const TodayItem& item : plan.items)
        plan.minutes += item.minutes;
    if (piece) {
        TodayItem item;
        item.kind = TodayItem::Kind::Piece;
        item.step = step;
        item.piece = piece;
        // The piece takes what the rounded parts leave: 4, 2 and 2 of 10 minutes leave 2. It keeps
        // one minute even when nothing is left, so the total can exceed `minutes`.
        item.minutes = std::max(1, minutes - plan.minutes);
        plan.minutes += item.minutes;
        plan.items.push_back(std::move(item));
    }
    return plan;
}

PracticeDay practiceDayOf(std::int64_t utcMs, int utcOffsetMinutes)
{
    // The offset is added before dividing, so the day turns at local midnight: 23:30 UTC at +60
    // minutes already belongs to the next day.
    return static_cast<PracticeDay>(floorDiv(utcMs + std::int64_t(utcOffsetMinutes) * MinuteMs, DayMs));
}

std::string dayText(PracticeDay day)
{
    // Days to the civil date (proleptic Gregorian), after H. Hinnant's algorithm.
    const std::int64_t z = std::int64_t(day) + 719468;
    // Works in blocks of 400 years, 146,097 days each, with years starting in March so that the
    // leap day comes last. Day 0 gives era 4, doe 135080, yoe 369, doy 306 and mp 10, which is
    // 1970-01-01.
    const std::int64_t era = floorDiv(z, 146097);
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const std::int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const std::int64_t m = mp < 10 ? mp + 3 : mp - 9;
    // January and February close the March-based year, so they belong to the next calendar year.
    const std::int64_t y = yoe + era * 400 + (m <= 2);
    char text[80];
    std::snprintf(
        text, sizeof text, "%04lld-%02lld-%02lld", static_cast<long long>(y), static_cast<long long>(m), static_cast<long long>(d));
    return text;
}

std::map<PracticeDay, std::int64_t> practiceByDay(const std::vector<PracticeStretch>& stretches)
{
    std::map<PracticeDay, std::int64_t> days;
    for (const PracticeStretch& stretch : stretches) {
        const std::int64_t offsetMs = std::int64_t(stretch.utcOffsetMinutes) * MinuteMs;
        std::int64_t at = stretch.startedAtMs + offsetMs; // local
        std::int64_t left = std::max<std::int64_t>(0, stretch.durationMs);
        while (left > 0) {
            const std::int64_t day = floorDiv(at, DayMs);
            // Cuts the stretch at the next local midnight: 30 minutes from 23:50 give 10 to one
            // day and 20 to the next. Flooring keeps `at` below that midnight, so the part is
            // above 0 and the loop ends. A stretch of no length adds no day to the map.
            const std::int64_t part = std::min(left, (day + 1) * DayMs - at);
            days[static_cast<PracticeDay>(day)] += part;
            at += part;
            left -= part;
        }
    }
    return days;
}

Streak streakOf(const std::map<PracticeDay, std::int64_t>& practised, PracticeDay today, int goalMinutes)
{
    auto met = [&](PracticeDay day) {
        const auto found = practised.find(day);
        return found != practised.end() && (goalMinutes > 0 ? found->second >= std::int64_t(goalMinutes) * MinuteMs : found->second > 0);
    };
    Streak streak;
    streak.metToday = met(today);
    // Until today's goal is met the count starts from yesterday, so two met days before an
    // unfinished today still give 2. The walk stops at the first day that is unmet or absent from
    // the map.
    for (PracticeDay day = streak.metToday ? today : today - 1; met(day); --day)
        ++streak.current;
    int run = 0;
    std::optional<PracticeDay> last;
    for (const auto& [day, ms] : practised) {
        if (day > today)
            break;
        if (!met(day)) {
            run = 0;
            continue;
        }
        // Days without practice may have no entry, so a gap shows only in the day numbers: met
        // days 1, 2, 4, 5 and 6 give runs of 2 and 3, and a best of 3.
        run = last && *last == day - 1 ? run + 1 : 1;
        last = day;
        streak.best = std::max(streak.best, run);
    }
    return streak;
}

} // namespace velmora
