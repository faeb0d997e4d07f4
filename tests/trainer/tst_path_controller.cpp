// SPDX-License-Identifier: GPL-3.0-or-later
// The reading path through the studio's owner, on the fake timeline: a
// simulated learner (an accuracy and a timing spread for each step) plays
// the placement test's pages and is placed where its model says; the score
// grows with its skill and is the same for the same playing; the step's
// pages promote after three passed in a row; today's items start with one call.
#include "FakePorts.h"
#include "StandardRandom.h"
#include "StudioController.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <random>

using namespace velmora;
using namespace velmora::test;

namespace {

// A learner who reads every step up to `level` cleanly and the ones above it
// badly, or (gradual) the next one nearly at its marks: for each step the
// share of notes it finds and how far its keys stray from their time.
struct ModelLearner {
    int level = 0; // -1: not even the first step
    double strongPitch = 0.985;
    double weakPitch = 0.6;
    double strongSpreadMs = 20;
    double weakSpreadMs = 140;
    bool gradual = false;
    std::mt19937 random;
    ModelLearner(int modelLevel, std::uint32_t seed, bool declining = false)
        : level(modelLevel)
        , gradual(declining)
        , random(seed)
    {
    }
    double pitchAt(int step) const
    {
        if (step <= level)
            return strongPitch;
        return gradual && step == level + 1 ? 0.85 : weakPitch;
    }
    double spreadAt(int step) const
    {
        if (step <= level)
            return strongSpreadMs;
        return gradual && step == level + 1 ? 50 : weakSpreadMs;
    }
};

struct Rig {
    FakeTimeline time;
    StandardRandom random { 7 };
    RecordingSound sound;
    StudioController studio { time, time, random, sound, [] { return std::int64_t(1'700'000'000'000); }, false };
    std::vector<StudioController::PathPagePlayed> pages;
    std::vector<StudioController::TimedPage> timed;
    std::vector<int> passed;
    std::optional<PlacementResult> placed;
    int records = 0;
    Rig()
    {
        studio.onPathPagePlayed = [this](const StudioController::PathPagePlayed& page) {
            pages.push_back(page);
            timed.push_back(*page.page);
            pages.back().page = nullptr;
        };
        studio.onStepPassed = [this](int step) { passed.push_back(step); };
        studio.onPlacementOver = [this](const PlacementResult& result) { placed = result; };
        studio.onRecordRun = [this](const RecordedRun&) { ++records; };
        studio.begin();
    }

    // The page under way played by the model: each key right or a semitone
    // off, at its time give or take the model's spread, held for most of its length.
    void playPage(ModelLearner& learner)
    {
        const InTimeRun& page = *studio.inTimeRun();
        const int step = studio.pathPage()->step;
        std::bernoulli_distribution right(learner.pitchAt(step));
        std::normal_distribution<double> stray(0, learner.spreadAt(step));
        struct Key {
            std::int64_t atMs;
            int midi;
            bool down;
        };
        std::vector<Key> keys;
        for (const DueNote& due : page.schedule().notes) {
            const int midi = right(learner.random) ? due.midi : due.midi + 1;
            const std::int64_t at = page.downbeatMs() + std::llround(due.startMs + stray(learner.random));
            keys.push_back({ at, midi, true });
            keys.push_back({ at + std::max<std::int64_t>(20, std::llround(due.lengthMs * 0.8)), midi, false });
        }
        std::ranges::stable_sort(keys, {}, &Key::atMs);
        for (const Key& key : keys) {
            time.advance(std::max<std::int64_t>(0, key.atMs - time.nowMs()));
            studio.playFromKeyboard(key.midi, key.down, key.atMs);
        }
    }
    // Until the page under way is over (the next one may have started).
    void waitForThePageToEnd()
    {
        const std::size_t before = pages.size();
        for (int i = 0; i < 1000 && pages.size() == before && studio.inTimeRun(); ++i)
            time.advance(50);
    }
    PlacementResult place(ModelLearner learner, std::uint32_t seed)
    {
        placed.reset();
        studio.startPlacement(RunSettings {}, seed);
        while (studio.placement()) {
            playPage(learner);
            waitForThePageToEnd();
        }
        return placed.value_or(PlacementResult {});
    }
};

constexpr std::uint32_t Seeds = 20;

} // namespace

class PathControllerTest : public QObject {
    Q_OBJECT
private slots:
    // Learners of every level, twenty seeds each: the test places each at the
    // step its model reads up to, give or take one, within six minutes of music.
    void aModelLearnerIsPlacedWhereItsModelSays_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("gradual");
        for (bool gradual : { false, true })
            for (int level : { -1, 0, 3, 6, 9, 13, 17, 21, 25, 28, 29 })
                QTest::addRow("level %d%s", level, gradual ? ", the next step nearly" : "") << level << gradual;
    }
    void aModelLearnerIsPlacedWhereItsModelSays()
    {
        QFETCH(int, level);
        QFETCH(bool, gradual);
        QString placedAt;
        double pages = 0, seconds = 0, longest = 0;
        for (std::uint32_t seed = 1; seed <= Seeds; ++seed) {
            Rig rig;
            const PlacementResult result = rig.place(ModelLearner(level, seed * 31, gradual), seed);
            placedAt += QString::number(result.highestPassed) + " ";
            pages += static_cast<double>(result.pages.size()) / Seeds;
            seconds += static_cast<double>(result.musicMs) / 1000 / Seeds;
            longest = std::max(longest, static_cast<double>(result.musicMs) / 1000);
            if (std::abs(result.highestPassed - level) > 1)
                for (const PageFigures& page : result.pages)
                    qInfo("  step %d: %d notes, %d at their pitch, %d in time", page.step, page.notes, page.pitchRight, page.inTime);
            QVERIFY2(std::abs(result.highestPassed - level) <= 1,
                qPrintable(QString("seed %1: placed at %2, modelled %3").arg(seed).arg(result.highestPassed).arg(level)));
            QVERIFY(result.musicMs <= PlacementTest::LongestMusicMs);
            QCOMPARE(result.startStep, std::min(result.highestPassed + 1, static_cast<int>(readingPath().size()) - 1));
            QCOMPARE(rig.studio.pathProgress(), (StepProgress { result.startStep, 0 }));
            QCOMPARE(static_cast<int>(rig.pages.size()), static_cast<int>(result.pages.size()));
            QVERIFY(!rig.studio.isRunning());
        }
        qInfo("modelled %d, placed at (seeds 1-%u): %s; %.1f pages, %.0f s of music on average, %.0f s at most", level, Seeds,
            qPrintable(placedAt), pages, seconds, longest);
    }

    // The score's mean over the seeds grows with the model's level, and with
    // its accuracy at one level; each seed's grows over levels five apart.
    void theScoreGrowsWithTheLearnersSkill()
    {
        std::vector<std::vector<int>> scores;
        const std::vector<int> levels { -1, 4, 9, 14, 19, 24, 29 };
        for (int level : levels) {
            scores.emplace_back();
            for (std::uint32_t seed = 1; seed <= Seeds; ++seed) {
                Rig rig;
                scores.back().push_back(rig.place(ModelLearner(level, seed * 31), seed).score);
            }
        }
        QString means;
        for (std::size_t l = 0; l < levels.size(); ++l) {
            double mean = 0;
            for (int score : scores[l])
                mean += score;
            means += QString("%1: %2  ").arg(levels[l]).arg(mean / Seeds, 0, 'f', 1);
            if (l == 0)
                continue;
            for (std::size_t s = 0; s < Seeds; ++s)
                QVERIFY2(scores[l][s] > scores[l - 1][s], qPrintable(QString("level %1, seed %2").arg(levels[l]).arg(s + 1)));
        }
        qInfo("mean reading score by modelled level: %s", qPrintable(means));

        // One level, cleaner playing: a higher mean score.
        double sloppy = 0, clean = 0;
        for (std::uint32_t seed = 1; seed <= Seeds; ++seed) {
            ModelLearner good(12, seed * 31);
            good.strongPitch = 0.96;
            good.strongSpreadMs = 45;
            ModelLearner better(12, seed * 31);
            better.strongPitch = 1.0;
            better.strongSpreadMs = 5;
            Rig first, second;
            sloppy += first.place(good, seed).score;
            clean += second.place(better, seed).score;
        }
        QVERIFY2(clean > sloppy, qPrintable(QString("%1 vs %2").arg(clean).arg(sloppy)));
    }

    // The same pages played the same way: the same result and score; another
    // seed gives other pages.
    void theSamePlayingGivesTheSameScore()
    {
        Rig first, second;
        const PlacementResult a = first.place(ModelLearner(11, 5), 42);
        const PlacementResult b = second.place(ModelLearner(11, 5), 42);
        QCOMPARE(a, b);
        QVERIFY(a.score > 0);
        Rig third, fourth;
        third.studio.startPlacement(RunSettings {}, 42);
        fourth.studio.startPlacement(RunSettings {}, 43);
        QVERIFY(!(third.studio.pathPage()->music == fourth.studio.pathPage()->music));
    }

    // The step's pages: three passed in a row pass it and the pages go on at
    // the next step; a page below the marks starts the count again; a page
    // stopped counts nothing; `pages` of them end by themselves.
    void theStepsPagesPromote()
    {
        Rig rig;
        rig.studio.goToStep(4);
        rig.studio.startPathPages(RunSettings {}, 0);
        ModelLearner clean(29, 1), poor(-1, 2);
        clean.strongPitch = 1.0;
        rig.playPage(clean);
        rig.waitForThePageToEnd();
        rig.playPage(clean);
        rig.waitForThePageToEnd();
        QCOMPARE(rig.studio.pathProgress(), (StepProgress { 4, 2 }));
        rig.playPage(poor);
        rig.waitForThePageToEnd();
        QCOMPARE(rig.studio.pathProgress(), (StepProgress { 4, 0 }));
        QVERIFY(!rig.pages.back().promotion.pagePassed);
        for (int page = 0; page < 3; ++page) {
            rig.playPage(clean);
            rig.waitForThePageToEnd();
        }
        QCOMPARE(rig.passed, std::vector<int> { 4 });
        QCOMPARE(rig.studio.pathProgress(), (StepProgress { 5, 0 }));
        QVERIFY(rig.pages.back().promotion.stepPassed);
        QCOMPARE(rig.studio.pathPage()->step, 5); // the next page is the next step's
        QCOMPARE(rig.studio.view().path->step, 5);
        rig.studio.stopRun();
        QCOMPARE(rig.pages.size(), std::size_t(6));
        QVERIFY(!rig.studio.isRunning());
        QCOMPARE(rig.records, 6); // each page played is kept as a run
        for (std::size_t p = 0; p < rig.pages.size(); ++p) {
            const TimingResult& judged = rig.timed[p].result;
            QCOMPARE(rig.pages[p].figures.notes, static_cast<int>(judged.notes.size()));
            QCOMPARE(rig.pages[p].figures.pitchAccuracy(), judged.pitchAccuracy);
            QCOMPARE(rig.pages[p].figures.rhythmAccuracy(), judged.rhythmAccuracy);
        }

        rig.studio.goToStep(40); // beyond the last: the last
        QCOMPARE(rig.studio.pathProgress().step, static_cast<int>(readingPath().size()) - 1);
        rig.studio.goToStep(0, 1);
        rig.studio.startPathPages(RunSettings {}, 2);
        for (int page = 0; page < 2; ++page) {
            QVERIFY(rig.studio.inTimeRun());
            rig.playPage(clean);
            rig.waitForThePageToEnd();
        }
        QVERIFY(!rig.studio.isRunning());
        QCOMPARE(rig.studio.pathProgress(), (StepProgress { 1, 0 })); // the one passed before and these two
        QCOMPARE(rig.studio.view().shows, StudioView::Shows::Page); // the last page, with its marks
        QCOMPARE(rig.studio.view().path->step, 0);
    }

    // Stopped by the learner, the placement gives no result and leaves the
    // learner's step; a handler may stop the step's pages when a step is passed.
    void theLearnerStopsWhenTheyLike()
    {
        Rig rig;
        rig.studio.goToStep(7, 2);
        rig.studio.startPlacement(RunSettings {}, 3);
        ModelLearner clean(29, 1);
        clean.strongPitch = 1.0;
        rig.playPage(clean);
        rig.waitForThePageToEnd();
        QCOMPARE(rig.pages.size(), std::size_t(1));
        QVERIFY(rig.pages.back().placement);
        const StudioView::PathStanding standing = *rig.studio.view().path;
        QVERIFY(standing.placement);
        QCOMPARE(standing.placementPage, 2);
        QCOMPARE(standing.placementMusicMs, rig.studio.placement()->musicMs());
        QVERIFY(standing.placementMusicMs > 0);
        QCOMPARE(standing.steps, static_cast<int>(readingPath().size()));
        rig.studio.stopRun();
        QVERIFY(!rig.studio.placement() && !rig.studio.isRunning());
        QVERIFY(!rig.placed && !rig.studio.lastPlacement());
        QCOMPARE(rig.studio.pathProgress(), (StepProgress { 7, 2 }));

        rig.studio.onStepPassed = [&rig](int) { rig.studio.stopRun(); };
        rig.studio.startPathPages(RunSettings {}, 0);
        rig.playPage(clean);
        rig.waitForThePageToEnd();
        QVERIFY(!rig.studio.isRunning());
        QCOMPARE(rig.studio.pathProgress(), (StepProgress { 8, 0 }));
        QCOMPARE(rig.studio.pathPage()->step, 7); // the page passed, still on show
    }

    // With read-ahead, while the page is played the next onset and the
    // step's span beyond it are hidden; the page's own key is shown.
    void readAheadHidesTheNextNotes()
    {
        Rig rig;
        const int step = 26; // span 2
        QCOMPARE(readingPath()[step].readAhead, 2);
        rig.studio.goToStep(step);
        rig.studio.startPathPages(RunSettings {}, 1);
        const InTimeRun& page = *rig.studio.inTimeRun();
        QVERIFY(!rig.studio.view().hidden || !rig.studio.view().hidden(0)); // the count-in: all in sight
        const DueNote second = *std::ranges::find_if(page.schedule().notes, [](const DueNote& due) { return due.onset == 1; });
        rig.time.advance(page.downbeatMs() + std::llround(second.startMs) + 1 - rig.time.nowMs());
        const StudioView view = rig.studio.view();
        QCOMPARE(view.key, rig.studio.pathPage()->studio.key);
        QVERIFY(view.hidden);
        QCOMPARE(view.cursor, 1);
        QVERIFY(!view.hidden(1));
        QVERIFY(view.hidden(2) && view.hidden(3) && view.hidden(4));
        QVERIFY(!view.hidden(5));
    }

    // Today's items start with one call each; a piece that cannot be opened says so.
    void todaysItemsStart()
    {
        Rig rig;
        TodayItem weak;
        weak.kind = TodayItem::Kind::WeakNotes;
        weak.step = 2;
        weak.pages = 1;
        weak.notes = { "A2", "B2" };
        QVERIFY(rig.studio.startTodayItem(weak, RunSettings {}));
        QCOMPARE(rig.studio.pathProgress().step, 2);
        for (const DueNote& due : rig.studio.inTimeRun()->schedule().notes)
            QVERIFY(due.name == "A2" || due.name == "B2");
        ModelLearner clean(29, 1);
        clean.strongPitch = 1.0;
        rig.playPage(clean);
        rig.waitForThePageToEnd();
        QCOMPARE(rig.studio.pathProgress(), (StepProgress { 2, 0 })); // a page of weak notes does not promote
        QVERIFY(rig.pages.back().promotion.pagePassed);

        QTemporaryDir folder;
        QFile file(folder.filePath("scale.musicxml"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(R"(<score-partwise><part id="P1"><measure number="1"><attributes><divisions>1</divisions>
            <time><beats>4</beats><beat-type>4</beat-type></time><clef><sign>G</sign><line>2</line></clef></attributes>
            <note><pitch><step>C</step><octave>4</octave></pitch><duration>4</duration><type>whole</type></note></measure></part></score-partwise>)");
        file.close();
        TodayItem piece;
        piece.kind = TodayItem::Kind::Piece;
        piece.piece = PlanPiece { 1, file.fileName().toStdString(), "Scale" };
        RunSettings run;
        run.inTime = true;
        QVERIFY(rig.studio.startTodayItem(piece, run));
        QVERIFY(rig.studio.inTimeRun());
        QCOMPARE(rig.studio.piece()->name, std::string("scale.musicxml"));
        QVERIFY(!rig.studio.pathPage());
        piece.piece->path = folder.filePath("missing.musicxml").toStdString();
        QVERIFY(!rig.studio.startTodayItem(piece, run));
    }
};

QTEST_GUILESS_MAIN(PathControllerTest)
#include "tst_path_controller.moc"
