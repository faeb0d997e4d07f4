// SPDX-License-Identifier: GPL-3.0-or-later
#include "LearnerPath.h"

#include "StudioController.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace velmora {

namespace {

// Keeps the learner's place on the reading path, the reading score, the daily goal and today's
// plan in line with the studio and the progress store. The studio owns the current step and its
// count of passed pages; its callbacks bring each page and placement result here, where they are
// recorded and the step is stored. attach brings in the store and recorder and replays the
// history; without them the state lives in memory only. The plan is made once a day and its items
// are started in turn.
int percentOf(double share) { return static_cast<int>(std::lround(std::clamp(share, 0.0, 1.0) * 100)); }

// The first step whose pages carry sharps or flats, in the key or beside it.
int firstStepWithSigns(const std::vector<PathStep>& path)
{
    for (std::size_t step = 0; step < path.size(); ++step)
        if (path[step].accidentals || path[step].fewestFifths != 0 || path[step].mostFifths != 0)
            return static_cast<int>(step);
    // With no such step the answer is the path's size, one past the last index.
    return static_cast<int>(path.size());
}

} // namespace

LearnerPath::LearnerPath(StudioController& studio, std::function<std::int64_t()> wallClockMs, bool log)
    : m_studio(studio)
    , m_wallClockMs(std::move(wallClockMs))
    , m_log(log)
{
    // Both callbacks capture this object and replace the ones the studio had, so it must stay at
    // its address and outlive the last call the studio makes to them.
    m_studio.onPathPagePlayed
        = [this](const StudioController::PathPagePlayed& played) { onPagePlayed(played.placement, played.figures, played.promotion); };
    m_studio.onPlacementOver = [this](const PlacementResult& result) { onPlacementOver(result); };
}

const std::vector<PathStep>& LearnerPath::path() const { return readingPath(); }
int LearnerPath::step() const { return m_studio.pathProgress().step; }
int LearnerPath::passedInARow() const { return m_studio.pathProgress().passedInARow; }
const std::optional<PlacementResult>& LearnerPath::lastPlacement() const { return m_studio.lastPlacement(); }

// Without a clock the time is taken as 0, so the day never changes.
std::int64_t LearnerPath::today() const { return localDayOf(m_wallClockMs ? m_wallClockMs() : 0); }

void LearnerPath::attach(ProgressStore* store, ProgressRecorder* recorder)
{
    // A store that is not open counts as none, and the recorder is dropped with it: m_recorder is
    // set only while m_store is.
    m_store = store && store->isOpen() ? store : nullptr;
    m_recorder = m_store ? recorder : nullptr;
    readHistory();
    changed();
}

// The step where the learner left off, with its pages passed in a row, and
// every step passed, replayed from the pages kept.
void LearnerPath::readHistory()
{
    // Cleared before the store is looked at, so that nothing of a former store's history remains
    // when another, or none, is attached.
    m_passed.clear();
    m_stepPages.clear();
    m_lastScore.reset();
    if (!m_store)
        return;
    const std::vector<PathStep>& steps = path();
    std::map<int, int> inARow;
    for (const RecordedPathPage& page : m_store->pathPages()) {
        if (page.step < 0 || page.step >= static_cast<int>(steps.size()))
            continue; // a step of a longer path than this one
        if (page.placement) {
            // A single placement page passed marks its step as passed, and placement pages leave
            // the count in a row alone.
            if (page.passed)
                m_passed.insert(page.step);
            continue;
        }
        int& count = inARow[page.step];
        // Relies on the pages coming in the order they were played. For a step that needs 2 pages,
        // passed, failed, passed, passed counts 1, 0, 1, 2; the step is then passed and the count
        // starts again at 0.
        count = page.passed ? count + 1 : 0;
        if (count >= steps[static_cast<std::size_t>(page.step)].pagesToPass) {
            m_passed.insert(page.step);
            count = 0; // the step went on to the next one
        }
    }
    if (const std::vector<RecordedReadingScore> scores = m_store->readingScores(); !scores.empty())
        m_lastScore = scores.back();
    m_goalMinutes = std::clamp(m_store->dailyGoalMinutes().value_or(DefaultGoalMinutes), 0, MostGoalMinutes);
    // A kept step past the end of the path becomes the last one, and with none kept the learner
    // starts at the first.
    const int step = std::clamp(m_store->pathStep().value_or(0), 0, static_cast<int>(steps.size()) - 1);
    // A step without pages has no entry in the map, and the lookup then gives 0.
    m_studio.goToStep(step, inARow[step]);
    if (m_log)
        std::fprintf(stderr, "velmora: path: step %d of %zu, %d page(s) passed in a row, %zu step(s) passed\n", step + 1, steps.size(),
            inARow[step], m_passed.size());
}

// The studio moves first because keepStep reads the step back from it. The pages gathered belong
// to the step left behind and must not enter the next score.
void LearnerPath::goToStep(int step)
{
    const int last = static_cast<int>(path().size()) - 1;
    m_studio.goToStep(std::clamp(step, 0, last));
    m_stepPages.clear();
    keepStep();
    changed();
}

void LearnerPath::keepStep()
{
    if (m_store)
        m_store->setPathStep(step());
    if (m_log)
        std::fprintf(stderr, "velmora: path: step %d of %zu\n", step() + 1, path().size());
}

// Drops the pages gathered so far, so that the next step's score rests on pages played from here
// on.
void LearnerPath::playStep(const RunSettings& learner)
{
    m_stepPages.clear();
    m_studio.startPathPages(learner);
}

// The seed is the low 31 bits of the wall clock in milliseconds; without a clock it is 0, and each
// test has the same seed.
void LearnerPath::startPlacement(const RunSettings& learner)
{
    // A new test each time; the seed is logged so that the same test can be given again.
    m_placementSeed = static_cast<std::uint32_t>((m_wallClockMs ? m_wallClockMs() : 0) & 0x7fffffff);
    if (m_log)
        std::fprintf(stderr, "velmora: placement test: seed %u; the first step with sharps or flats is %d\n", m_placementSeed,
            firstStepWithSigns(path()) + 1);
    m_studio.startPlacement(learner, m_placementSeed);
}

void LearnerPath::onPagePlayed(bool placement, const PageFigures& figures, const Promotion& promotion)
{
    const std::int64_t now = m_wallClockMs ? m_wallClockMs() : 0;
    const std::vector<PathStep>& steps = path();
    const bool known = figures.step >= 0 && figures.step < static_cast<int>(steps.size());
    // A placement page is judged here against its own step, and one outside the path does not
    // pass. For other pages the studio has already decided, and its promotion carries the answer.
    const bool passed = placement ? known && pagePasses(steps[static_cast<std::size_t>(figures.step)], figures) : promotion.pagePassed;
    const PathPage* page = m_studio.pathPage();
    // A page of today's plan dwelling on some notes or on the time is not one
    // of the step's own: it is kept as a run, not on the path.
    if (!placement && page && (!page->focus.notes.empty() || page->focus.rhythm))
        return;
    // Without a current page in the studio the record is still made, with seed 0.
    RecordedPathPage record { now, figures.step, page ? page->seed : 0, percentOf(figures.pitchAccuracy()),
        percentOf(figures.rhythmAccuracy()), figures.tempo, passed, placement };
    if (m_recorder)
        m_recorder->recordPathPage(record);
    if (m_log)
        std::fprintf(stderr, "velmora: path page: %s step %d, seed %u, pitch %d %%, in time %d %%, at %d: %s\n",
            placement ? "placement," : "", figures.step + 1, record.seed, record.pitchPercent, record.inTimePercent, record.tempo,
            passed ? "passed" : "not passed");
    // Placement pages end here: they can mark a step as passed, but the score and the stored step
    // wait for onPlacementOver.
    if (placement) {
        if (passed)
            m_passed.insert(figures.step);
        return;
    }
    // Only an unbroken run of passed pages is kept: after passed, failed, passed, passed, the last
    // two remain. This page has to be added before the score below is worked out from the list.
    if (passed)
        m_stepPages.push_back(figures);
    else
        m_stepPages.clear();
    if (promotion.stepPassed) {
        m_passed.insert(figures.step);
        // The score of the step just passed, from the pages that passed it.
        const int score = readingScore(scoreFiguresOf(steps, figures.step, m_stepPages));
        // The score is filed under the step the studio stands on after the promotion, not the one
        // just passed, which is figures.step.
        m_lastScore = RecordedReadingScore { now, promotion.progress.step, score, false };
        if (m_recorder)
            m_recorder->recordReadingScore(*m_lastScore);
        if (m_log)
            std::fprintf(stderr, "velmora: path: step %d passed, reading score %d\n", figures.step + 1, score);
        m_stepPages.clear();
    }
    // Also catches a step that changed without a pass. The -1 matches no step of the path, so with
    // no store or no step kept keepStep is called too, and without a store it only logs.
    if (promotion.stepPassed || m_studio.pathProgress().step != (m_store ? m_store->pathStep().value_or(-1) : -1))
        keepStep();
    changed();
}

void LearnerPath::onPlacementOver(const PlacementResult& result)
{
    m_lastScore = RecordedReadingScore { m_wallClockMs ? m_wallClockMs() : 0, result.startStep, result.score, true };
    if (m_recorder)
        m_recorder->recordReadingScore(*m_lastScore);
    m_stepPages.clear();
    if (m_log)
        std::fprintf(stderr, "velmora: placement over: %zu page(s), %.0f s of music, highest step passed %d, start at step %d, score %d\n",
            result.pages.size(), static_cast<double>(result.musicMs) / 1000.0, result.highestPassed + 1, result.startStep + 1,
            result.score);
    // Stores the step the studio stands on, not result.startStep, so the studio has to have moved
    // there before it reports the result.
    keepStep();
    changed();
}

std::optional<RecordedReadingScore> LearnerPath::lastScore() const { return m_lastScore; }

// Out-of-range minutes are pulled to the nearest end, and the clamped value is what gets stored.
// Without a store it lasts as long as this object.
void LearnerPath::setGoalMinutes(int minutes)
{
    m_goalMinutes = std::clamp(minutes, 0, MostGoalMinutes);
    if (m_store)
        m_store->setDailyGoalMinutes(m_goalMinutes);
    changed();
}

int LearnerPath::secondsToday() const
{
    if (!m_recorder)
        return 0;
    const std::int64_t day = today();
    for (const RecordedPracticeDay& practised : m_recorder->practiceDays())
        if (practised.day == day)
            return practised.seconds;
    return 0;
}

// Days are handed on in milliseconds. The 1000LL makes the product 64 bits wide, so that a long
// day cannot overflow an int.
Streak LearnerPath::streak() const
{
    std::map<PracticeDay, std::int64_t> practised;
    if (m_recorder)
        for (const RecordedPracticeDay& day : m_recorder->practiceDays())
            practised[static_cast<PracticeDay>(day.day)] = day.seconds * 1000LL;
    return streakOf(practised, static_cast<PracticeDay>(today()), m_goalMinutes);
}

TodayHistory LearnerPath::historyForToday(const std::vector<PlanPiece>& library) const
{
    TodayHistory history;
    history.progress = m_studio.pathProgress();
    history.library = library;
    // Without a store the plan can still be made, from the path progress and the library alone.
    if (!m_store)
        return history;
    // Notes and timing are read from the last PlanDays days only, while the pieces played are
    // taken without that limit. As they are matched by file name, two library pieces with the same
    // name in different folders both count as played.
    const std::int64_t since = (m_wallClockMs ? m_wallClockMs() : 0) - PlanDays * DayMs;
    for (const ProgressStore::NoteInTime& note : m_store->notesInTime(since))
        history.notes.push_back({ note.note, note.played, note.wrong });
    for (const ProgressStore::ValueTiming& value : m_store->timingByValue(since))
        history.values.push_back({ value.value, value.notes, value.early, value.late });
    // The history names a piece by its file's name.
    for (const ProgressStore::PieceSummary& played : m_store->pieces())
        for (const PlanPiece& piece : library)
            if (QFileInfo(QString::fromStdString(piece.path)).fileName().toStdString() == played.piece)
                history.piecesPlayed.push_back(piece.path);
    return history;
}

// The plan stays the same until the day changes, so a library altered meanwhile has no effect
// before then. The reference is to a member that the next day's plan overwrites.
const TodayPlan& LearnerPath::todayPlan(const std::vector<PlanPiece>& library)
{
    if (m_planDay != today()) {
        m_plan = planToday(historyForToday(library), path());
        m_planDay = today();
        m_todayStarted = 0;
    }
    return m_plan;
}

bool LearnerPath::startToday(const std::vector<PlanPiece>& library, const RunSettings& learner)
{
    const TodayPlan& plan = todayPlan(library);
    if (plan.items.empty())
        return false;
    // Wraps round after the last item: with 3 items the fourth start gives the first again. The
    // empty plan is turned away above, as the remainder by 0 is undefined.
    const TodayItem& item = plan.items[static_cast<std::size_t>(m_todayStarted) % plan.items.size()];
    if (m_log)
        std::fprintf(stderr, "velmora: today: item %d of %zu, %d minute(s)\n", m_todayStarted % static_cast<int>(plan.items.size()) + 1,
            plan.items.size(), item.minutes);
    m_stepPages.clear();
    const bool started = m_studio.startTodayItem(item, learner);
    // Only an item that really started moves the count on; one the studio turned down is offered
    // again next time.
    if (started)
        ++m_todayStarted;
    changed();
    return started;
}

void LearnerPath::changed()
{
    if (onChanged)
        onChanged();
}

} // namespace velmora
