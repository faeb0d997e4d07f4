// SPDX-License-Identifier: GPL-3.0-or-later
// The learner's place on the reading path, between the studio and the
// history, without a widget: the step (kept, and read back at start), the
// steps passed, the placement test, the reading scores, today's plan, the
// day's practice time, the streak and the goal. It records every page of the
// path and every score; the path window shows what it says and forwards what
// the learner chooses.
#pragma once

#include "Placement.h"
#include "ProgressRecorder.h"
#include "ProgressStore.h"
#include "Today.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <vector>

namespace velmora {

class StudioController;

class LearnerPath {
public:
    // The goal until the learner sets one.
    static constexpr int DefaultGoalMinutes = 10;
    static constexpr int MostGoalMinutes = 240;
    // What of the history today's plan looks at.
    static constexpr int PlanDays = 30;

    LearnerPath(StudioController& studio, std::function<std::int64_t()> wallClockMs, bool log);

    // The history, once it is open (or none): the step, the steps passed and
    // the goal are read back from it.
    void attach(ProgressStore* store, ProgressRecorder* recorder);

    const std::vector<PathStep>& path() const;
    int step() const;
    int passedInARow() const;
    // Steps passed: their pages in a row at their marks, or a placement page passed there.
    const std::set<int>& passedSteps() const { return m_passed; }
    // Going back or jumping ahead: any step of the path.
    void goToStep(int step);
    // Pages of the learner's step, one after another, until stopped.
    void playStep(const RunSettings& learner);
    // The placement test, from a new seed (the last one is kept to give the same test again).
    void startPlacement(const RunSettings& learner);
    std::uint32_t placementSeed() const { return m_placementSeed; }
    const std::optional<PlacementResult>& lastPlacement() const;
    // The newest reading score in the history, with its time.
    std::optional<RecordedReadingScore> lastScore() const;

    int goalMinutes() const { return m_goalMinutes; }
    void setGoalMinutes(int minutes);
    // Practised today, with what has not been written yet.
    int secondsToday() const;
    Streak streak() const;
    // Today's plan: made once a day from the history and kept for the day, so
    // that its items can be played one after another. `library`: the pieces
    // that come with the program.
    const TodayPlan& todayPlan(const std::vector<PlanPiece>& library);
    // Items of today's plan started so far.
    int todayItemsStarted() const { return m_todayStarted; }
    // Starts the next item of today's plan (after the last, the first again);
    // false when it could not start (a piece that cannot be opened).
    bool startToday(const std::vector<PlanPiece>& library, const RunSettings& learner);

    // Something shown has changed (the step, a score, the goal).
    std::function<void()> onChanged;

private:
    void onPagePlayed(bool placement, const PageFigures& figures, const Promotion& promotion);
    void onPlacementOver(const PlacementResult& result);
    void readHistory();
    void keepStep();
    void changed();
    std::int64_t today() const;
    TodayHistory historyForToday(const std::vector<PlanPiece>& library) const;

    StudioController& m_studio;
    std::function<std::int64_t()> m_wallClockMs;
    bool m_log;
    ProgressStore* m_store = nullptr;
    ProgressRecorder* m_recorder = nullptr;
    std::set<int> m_passed;
    std::vector<PageFigures> m_stepPages; // the learner's step's pages in a row, for its score once passed
    int m_goalMinutes = DefaultGoalMinutes;
    std::uint32_t m_placementSeed = 0;
    std::optional<RecordedReadingScore> m_lastScore;
    std::optional<std::int64_t> m_planDay;
    TodayPlan m_plan;
    int m_todayStarted = 0;
};

} // namespace velmora
