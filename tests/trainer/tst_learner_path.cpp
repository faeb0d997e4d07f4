// SPDX-License-Identifier: GPL-3.0-or-later
// The learner's place on the path between the studio and the history: each
// page and score kept as it comes, the step, the steps passed and the goal
// read back by the next start, the day's practice time.
#include "FakePorts.h"
#include "LearnerPath.h"
#include "StandardRandom.h"
#include "StudioController.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace velmora;
using namespace velmora::test;

namespace {

// A start of the program: the studio, the history (opened again from the same file) and the path between them.
struct Start {
    explicit Start(const QString& file, std::int64_t& wall)
        : wallMs(wall)
        , opened(store.open(file))
        , recorder(store, time, [&wall] { return wall; })
        , path(
              studio, [&wall] { return wall; }, false)
    {
        path.attach(&store, &recorder);
    }
    std::int64_t& wallMs;
    FakeTimeline time;
    StandardRandom random { 3 };
    RecordingSound sound;
    StudioController studio { time, time, random, sound, [this] { return wallMs; }, false };
    ProgressStore store;
    ProgressStore::Opened opened;
    ProgressRecorder recorder;
    LearnerPath path;

    // A page of the path as the studio reports it once played.
    void played(int step, bool placement, double pitch, bool pagePassed, bool stepPassed, int stepAfter)
    {
        StudioController::PathPagePlayed page;
        page.figures = { step, 20, static_cast<int>(pitch * 20), 18, readingPath()[static_cast<std::size_t>(step)].tempo, -1 };
        page.placement = placement;
        page.promotion = { { stepAfter, stepPassed || !pagePassed ? 0 : 1 }, pagePassed, stepPassed };
        if (!placement)
            studio.goToStep(stepAfter, page.promotion.progress.passedInARow);
        studio.onPathPagePlayed(page);
    }
};

} // namespace

class LearnerPathTest : public QObject {
    Q_OBJECT
private slots:
    void pagesAndScoresAreKeptAndTheNextStartGoesOnFromThem()
    {
        QTemporaryDir dir;
        std::int64_t wall = 1'800'000'000'000;
        {
            Start start(dir.filePath("progress.db"), wall);
            QCOMPARE(start.path.step(), 0);
            QCOMPARE(start.path.goalMinutes(), LearnerPath::DefaultGoalMinutes);
            int changes = 0;
            start.path.onChanged = [&changes] { ++changes; };
            start.path.goToStep(2); // jumping ahead
            QCOMPARE(start.studio.pathProgress().step, 2);
            start.played(2, false, 0.95, true, false, 2);
            start.played(2, false, 0.60, false, false, 2); // the count starts again
            for (int page = 0; page < 2; ++page)
                start.played(2, false, 1.0, true, false, 2);
            start.played(2, false, 1.0, true, true, 3); // the third in a row passes the step
            start.path.setGoalMinutes(25);
            start.path.goToStep(99); // beyond the last: the last
            QCOMPARE(start.path.step(), int(readingPath().size()) - 1);
            start.path.goToStep(3); // and back
            start.played(3, false, 1.0, true, false, 3);
            QVERIFY(changes >= 6);
            QCOMPARE(start.path.passedSteps(), (std::set<int> { 2 }));
            QVERIFY(start.path.lastScore() && !start.path.lastScore()->placement);
            QCOMPARE(start.path.lastScore()->step, 3);
            start.recorder.flush();
            const std::vector<RecordedPathPage> pages = start.store.pathPages();
            QCOMPARE(pages.size(), std::size_t(6));
            QCOMPARE(pages[0].pitchPercent, 95);
            QCOMPARE(pages[0].inTimePercent, 90);
            QCOMPARE(pages[0].tempo, readingPath()[2].tempo);
            QVERIFY(pages[0].passed && !pages[1].passed && !pages[0].placement);
            QCOMPARE(start.store.readingScores().size(), std::size_t(1));
        }
        Start again(dir.filePath("progress.db"), wall);
        QCOMPARE(again.path.step(), 3);
        QCOMPARE(again.path.passedInARow(), 1);
        QCOMPARE(again.path.passedSteps(), (std::set<int> { 2 }));
        QCOMPARE(again.path.goalMinutes(), 25);
        QVERIFY(again.path.lastScore());
    }

    // The placement's pages are kept as such; its result is a score of its
    // own and the learner's step; a step passed there counts as passed.
    void thePlacementIsKeptWithItsScoreAndStep()
    {
        QTemporaryDir dir;
        std::int64_t wall = 1'800'000'000'000;
        Start start(dir.filePath("progress.db"), wall);
        start.path.goToStep(5);
        start.played(0, true, 1.0, false, false, 5);
        start.played(4, true, 0.5, false, false, 5);
        PlacementResult result;
        result.highestPassed = 0;
        result.startStep = 1;
        result.score = 321;
        start.studio.goToStep(1); // where the studio puts the learner
        start.studio.onPlacementOver(result);
        start.recorder.flush();
        QCOMPARE(start.store.pathStep(), std::optional(1));
        QCOMPARE(start.store.readingScores(), (std::vector<RecordedReadingScore> { { wall, 1, 321, true } }));
        const std::vector<RecordedPathPage> pages = start.store.pathPages();
        QCOMPARE(pages.size(), std::size_t(2));
        QVERIFY(pages[0].placement && pages[1].placement);
        Start again(dir.filePath("progress.db"), wall);
        QCOMPARE(again.path.step(), 1);
        QCOMPARE(again.path.passedInARow(), 0); // placement pages are not the step's own
    }

    // Today's practice: what the history holds and what waits, of the learner's day only.
    void theDaysPracticeCountsWhatWaitsToo()
    {
        QTemporaryDir dir;
        std::int64_t wall = 1'800'000'000'000;
        Start start(dir.filePath("progress.db"), wall);
        QCOMPARE(start.path.secondsToday(), 0);
        RecordedRun run { wall - DayMs, "treble", 0, 0, false, 0, false, 1, 1, 4, 0, 90'000, {}, 0, 0, {}, {}, -1, 0, 0 };
        start.recorder.recordRun(run); // yesterday
        run.startedAtMs = wall;
        start.recorder.recordRun(run);
        start.recorder.flush();
        run.durationMs = 30'000;
        start.recorder.recordRun(run); // not written yet
        QCOMPARE(start.path.secondsToday(), 120);
    }

    // A page of the learner's step played through the studio on the fake
    // timeline: kept with the seed of the page played, passed, and its length
    // counted into the day's practice; a page of today's plan on the time is
    // practice too, but not one of the step's pages.
    void aPagePlayedThroughTheStudioIsKeptWithItsSeed()
    {
        QTemporaryDir dir;
        std::int64_t wall = 1'800'000'000'000;
        Start start(dir.filePath("progress.db"), wall);
        start.studio.onRecordRun = [&start](const RecordedRun& run) { start.recorder.recordRun(run); };
        // The page under way played right and on time; its length in seconds.
        const auto playThePage = [&start] {
            const InTimeRun& page = *start.studio.inTimeRun();
            const auto notes = page.schedule().notes;
            const std::int64_t downbeat = page.downbeatMs();
            const std::int64_t endMs = downbeat + static_cast<std::int64_t>(page.schedule().endMs);
            for (const DueNote& due : notes) {
                const std::int64_t at = downbeat + static_cast<std::int64_t>(due.startMs);
                start.time.advance(at - start.time.nowMs());
                start.studio.playFromKeyboard(due.midi, true, at);
                start.studio.playFromKeyboard(due.midi, false, at + static_cast<std::int64_t>(due.lengthMs) - 20);
            }
            start.time.advance(endMs - start.time.nowMs() + 2000); // the page ends, and the next one starts
            start.studio.stopRun();
            return (endMs - downbeat) / 1000;
        };
        start.path.playStep(RunSettings {});
        QVERIFY(start.studio.inTimeRun() && start.studio.pathPage());
        const std::uint32_t seed = start.studio.pathPage()->seed;
        const std::int64_t seconds = playThePage();
        // A page of today's plan dwelling on the time is a run, not one of the step's pages.
        start.studio.startPathPages(RunSettings {}, 1, PageFocus { {}, true });
        QVERIFY(start.studio.inTimeRun());
        playThePage();
        start.recorder.flush();
        const std::vector<RecordedPathPage> pages = start.store.pathPages();
        QCOMPARE(pages.size(), std::size_t(1));
        QCOMPARE(pages[0].seed, seed);
        QCOMPARE(pages[0].step, 0);
        QVERIFY(pages[0].passed && !pages[0].placement);
        QCOMPARE(pages[0].pitchPercent, 100);
        QCOMPARE(start.path.passedInARow(), 1);
        QVERIFY(start.path.secondsToday() >= 2 * seconds);
    }

    // Without a history the path still works; nothing is kept.
    void withoutAHistoryNothingIsKept()
    {
        std::int64_t wall = 1'800'000'000'000;
        FakeTimeline time;
        StandardRandom random { 3 };
        RecordingSound sound;
        StudioController studio { time, time, random, sound, [] { return std::int64_t(0); }, false };
        LearnerPath path(
            studio, [&wall] { return wall; }, false);
        path.attach(nullptr, nullptr);
        path.goToStep(4);
        path.setGoalMinutes(-5);
        QCOMPARE(path.step(), 4);
        QCOMPARE(path.goalMinutes(), 0);
        QCOMPARE(path.secondsToday(), 0);
    }
};

QTEST_GUILESS_MAIN(LearnerPathTest)
#include "tst_learner_path.moc"
