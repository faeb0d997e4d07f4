// SPDX-License-Identifier: GPL-3.0-or-later
// The reading path as tables: its steps keep the studio's rules and climb
// from the first notes to the grand staff in any key; its pages come from
// seeds; the promotion rule; the reading score's formula; the placement
// test's climb and narrowing, its six minutes and its seeds.
#include "Path.h"
#include "Placement.h"
#include "ReadingScore.h"
#include "Rhythm.h"
#include "Timing.h"

#include <QtTest>

#include <algorithm>

using namespace velmora;

namespace {

int stepIndex(const PathStep& step) { return static_cast<int>(&step - readingPath().data()); }

// Every note struck on the page, in order.
std::vector<WrittenNote> notesOf(const Music& music)
{
    std::vector<WrittenNote> notes;
    for (const Onset& onset : onsetsOf(music))
        notes.insert(notes.end(), onset.notes.begin(), onset.notes.end());
    return notes;
}

PageFigures page(int step, int notes, int pitchRight, int inTime, int tempo)
{
    PageFigures figures;
    figures.step = step;
    figures.notes = notes;
    figures.pitchRight = pitchRight;
    figures.inTime = inTime;
    figures.tempo = tempo;
    return figures;
}

// A page as a learner reading every step up to `level` would play it.
PageFigures playedBy(int level, const PathPage& path)
{
    const int tempo = readingPath()[static_cast<std::size_t>(path.step)].tempo;
    return path.step <= level ? page(path.step, 20, 20, 20, tempo) : page(path.step, 20, 12, 12, tempo);
}

} // namespace

class PathTest : public QObject {
    Q_OBJECT
private slots:
    // About thirty steps, each within the studio's rules; the first and the
    // last as they are meant; every step before the first sharp or flat in C
    // major without accidentals; the rhythm level, read-ahead, accidentals
    // and the pieces never go back down.
    void thePathClimbsWithinTheStudiosRules()
    {
        const std::vector<PathStep>& path = readingPath();
        QVERIFY(path.size() >= 28 && path.size() <= 32);
        for (const PathStep& step : path) {
            const int at = stepIndex(step);
            const std::vector<TimeSignature> meters = metersOfLevel(step.rhythmLevel);
            QVERIFY2(step.fewestFifths <= step.mostFifths && step.fewestFifths >= LowestFifths && step.mostFifths <= HighestFifths,
                qPrintable(QString::number(at)));
            QVERIFY(step.rhythmLevel >= LowestRhythmLevel && step.rhythmLevel <= HighestRhythmLevel);
            QVERIFY2(std::ranges::count(meters, step.meter) == 1, qPrintable(QString::number(at)));
            QVERIFY(step.tempo >= SlowestTempo && step.tempo <= FastestTempo);
            QVERIFY(step.readAhead >= -1 && step.readAhead <= 3);
            QVERIFY(step.ledgerLines >= 0 && step.ledgerLines <= 6);
            QVERIFY(step.bars >= FewestBars && step.bars <= MostBars);
            QVERIFY(step.pieceLevel >= 1);
            QCOMPARE(step.passPitch, 0.90);
            QCOMPARE(step.passRhythm, 0.80);
            QCOMPARE(step.pagesToPass, 3);
            if (at == 0)
                continue;
            const PathStep& before = path[static_cast<std::size_t>(at - 1)];
            QVERIFY2(step.rhythmLevel >= before.rhythmLevel && step.readAhead >= before.readAhead
                    && (step.accidentals || !before.accidentals) && step.pieceLevel >= before.pieceLevel,
                qPrintable(QString::number(at)));
        }
        const PathStep& first = path.front();
        QCOMPARE(first.staves, PathStaves::Treble);
        QVERIFY(first.fewestFifths == 0 && first.mostFifths == 0 && !first.accidentals);
        QCOMPARE(first.intervals, RunLevel::Steps);
        QCOMPARE(first.rhythmLevel, 1);
        QCOMPARE(first.tempo, 60);
        QCOMPARE(first.readAhead, -1);
        const PathStep& last = path.back();
        QCOMPARE(last.staves, PathStaves::Grand);
        QVERIFY(last.fewestFifths == LowestFifths && last.mostFifths == HighestFifths && last.accidentals);
        QCOMPARE(last.intervals, RunLevel::WithTriads);
        QCOMPARE(last.rhythmLevel, 8);
        QCOMPARE(last.tempo, 120);
        QVERIFY(last.readAhead >= 0);
        const auto signs = std::ranges::find_if(
            path, [](const PathStep& step) { return step.fewestFifths != 0 || step.mostFifths != 0 || step.accidentals; });
        QCOMPARE(stepIndex(*signs), 6);
        QCOMPARE(stepName(first, Language::English), QString("Treble clef, C major, on the staff, steps, rhythm level 1 in 4/4 at 60"));
        QCOMPARE(stepName(last, Language::English),
            QString("Grand staff, any key, accidentals, 2 ledger lines, leaps and triads, rhythm level 8 in 4/4 at 120, reading 3 ahead"));
    }

    // A step's pages: the same seed gives the same page, in time at the
    // step's tempo and meter, on its staves, in one of its keys, inside its
    // range and the keys there are; with signs, more of them than a page may
    // miss; as long as its bars and count-in last.
    void pagesComeFromSeeds()
    {
        const std::vector<PathStep>& path = readingPath();
        for (int step = 0; step < static_cast<int>(path.size()); ++step) {
            const PathStep& row = path[static_cast<std::size_t>(step)];
            std::set<int> keys;
            std::set<StudioStaff> staves;
            for (std::uint32_t seed = 1; seed <= 12; ++seed) {
                const PathPage a = makePathPage(path, step, seed);
                const PathPage b = makePathPage(path, step, seed);
                QVERIFY(a.music == b.music);
                QCOMPARE(a.step, step);
                QVERIFY(a.run.rhythm && a.run.inTime && !a.run.tempoFollows);
                QCOMPARE(a.run.tempo, row.tempo);
                QCOMPARE(a.music.time, row.meter);
                QCOMPARE(static_cast<int>(a.music.measures.size()), row.bars);
                QCOMPARE(a.run.readAhead, row.readAhead >= 0);
                QVERIFY(a.music.key.fifths >= row.fewestFifths && a.music.key.fifths <= row.mostFifths);
                keys.insert(a.music.key.fifths);
                staves.insert(a.staff);
                const NoteRange range = a.studio.rangeOf(a.staff);
                const std::vector<WrittenNote> notes = notesOf(a.music);
                QVERIFY(!notes.empty());
                int altered = 0;
                for (const WrittenNote& note : notes) {
                    QVERIFY2(note.step() >= range.lowest && note.step() <= range.highest && isPlayable(note),
                        qPrintable(QString("step %1 seed %2: %3").arg(step).arg(seed).arg(QString::fromStdString(note.name()))));
                    altered += note.alter != 0;
                    if (!row.accidentals)
                        QCOMPARE(accidentalOf(a.music.key, note), Accidental::None);
                }
                if (a.music.key.fifths != 0)
                    QVERIFY2(altered * 10 > static_cast<int>(notes.size()),
                        qPrintable(QString("step %1 seed %2: %3 of %4").arg(step).arg(seed).arg(altered).arg(notes.size())));
                const InTimeRun run(a.music, row.tempo, 0);
                QCOMPARE(pageMusicMs(a), run.downbeatMs() + static_cast<std::int64_t>(std::llround(run.schedule().endMs)));
            }
            QCOMPARE(static_cast<int>(keys.size()) > 1, row.mostFifths > row.fewestFifths);
            QCOMPARE(staves.size(), std::size_t(row.staves == PathStaves::TrebleOrBass ? 2 : 1));
        }
        QVERIFY(!(makePathPage(path, 0, 1).music == makePathPage(path, 0, 2).music));
        QCOMPARE(pageMusicMs(makePathPage(path, 0, 1)), std::int64_t(36'000)); // a bar's count-in and eight of 4/4 at 60
        QCOMPARE(makePathPage(path, -3, 1).step, 0);
        QCOMPARE(makePathPage(path, 99, 1).step, static_cast<int>(path.size()) - 1);
    }

    // A page may dwell on a few notes (those the step can write) or on the time.
    void aPageDwellsOnItsFocus()
    {
        const std::vector<PathStep>& path = readingPath();
        // The grand staff in C: G3 below middle C, D5 above; F#4 is outside the key, C8 beyond the keys.
        const PathPage weak = makePathPage(path, 9, 5, PageFocus { { "G3", "D5", "F#4", "C8", "x" }, false });
        std::set<std::string> names;
        for (const WrittenNote& note : notesOf(weak.music))
            names.insert(note.name());
        QCOMPARE(names, (std::set<std::string> { "G3", "D5" }));
        for (const Measure& measure : weak.music.measures)
            for (const Event& event : measure.voices[0].events)
                for (const WrittenNote& note : event.notes)
                    QCOMPARE(note.name(), std::string("D5")); // the treble staff's
        const PathPage none = makePathPage(path, 9, 5, PageFocus { { "F#4" }, false });
        QVERIFY(none.music == makePathPage(path, 9, 5).music);
        QCOMPARE(makePathPage(path, 20, 5, PageFocus { {}, true }).run.level, RunLevel::Steps);
    }

    // The promotion rule: the marks met exactly pass, the tempo counts, three
    // in a row pass the step, one below starts again, a page of another step
    // counts for nothing, the last step stays.
    void thePromotionRule_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("passedBefore");
        QTest::addColumn<int>("notes");
        QTest::addColumn<int>("pitchRight");
        QTest::addColumn<int>("inTime");
        QTest::addColumn<int>("tempo");
        QTest::addColumn<int>("pageStep");
        QTest::addColumn<bool>("pagePassed");
        QTest::addColumn<bool>("stepPassed");
        QTest::addColumn<int>("stepAfter");
        QTest::addColumn<int>("passedAfter");
        const int last = static_cast<int>(readingPath().size()) - 1;
        const int tempo = readingPath()[4].tempo;
        QTest::newRow("the marks met exactly") << 4 << 0 << 10 << 9 << 8 << tempo << 4 << true << false << 4 << 1;
        QTest::newRow("pitch just below") << 4 << 2 << 20 << 17 << 20 << tempo << 4 << false << false << 4 << 0;
        QTest::newRow("time just below") << 4 << 2 << 20 << 20 << 15 << tempo << 4 << false << false << 4 << 0;
        QTest::newRow("slower than the step") << 4 << 2 << 20 << 20 << 20 << tempo - 1 << 4 << false << false << 4 << 0;
        QTest::newRow("faster counts") << 4 << 0 << 20 << 20 << 20 << tempo + 10 << 4 << true << false << 4 << 1;
        QTest::newRow("the third in a row") << 4 << 2 << 20 << 19 << 17 << tempo << 4 << true << true << 5 << 0;
        QTest::newRow("no notes") << 4 << 2 << 0 << 0 << 0 << tempo << 4 << false << false << 4 << 0;
        QTest::newRow("another step's page") << 4 << 2 << 20 << 20 << 20 << 200 << 7 << true << false << 4 << 2;
        QTest::newRow("the last step") << last << 2 << 20 << 20 << 20 << 200 << last << true << true << last << 0;
    }
    void thePromotionRule()
    {
        QFETCH(int, step);
        QFETCH(int, passedBefore);
        QFETCH(int, notes);
        QFETCH(int, pitchRight);
        QFETCH(int, inTime);
        QFETCH(int, tempo);
        QFETCH(int, pageStep);
        const Promotion promotion = afterPage(readingPath(), { step, passedBefore }, page(pageStep, notes, pitchRight, inTime, tempo));
        QTEST(promotion.pagePassed, "pagePassed");
        QTEST(promotion.stepPassed, "stepPassed");
        QTEST(promotion.progress.step, "stepAfter");
        QTEST(promotion.progress.passedInARow, "passedAfter");
    }

    void goingBackOrAhead()
    {
        const int last = static_cast<int>(readingPath().size()) - 1;
        QCOMPARE(goToStep(readingPath(), 12), (StepProgress { 12, 0 }));
        QCOMPARE(goToStep(readingPath(), -1), (StepProgress { 0, 0 }));
        QCOMPARE(goToStep(readingPath(), last + 5), (StepProgress { last, 0 }));
    }

    // The score's formula, part by part.
    void theReadingScore_data()
    {
        QTest::addColumn<int>("steps");
        QTest::addColumn<double>("pitch");
        QTest::addColumn<double>("rhythm");
        QTest::addColumn<int>("tempo");
        QTest::addColumn<int>("ahead");
        QTest::addColumn<int>("score");
        QTest::newRow("nothing") << 0 << 0.0 << 0.0 << 0 << 0 << 0;
        QTest::newRow("no step, some notes") << 0 << 0.6 << 0.5 << 0 << 0 << 55;
        QTest::newRow("the first step, clean") << 1 << 1.0 << 1.0 << 60 << 0 << 230;
        QTest::newRow("ten steps") << 10 << 0.96 << 0.9 << 60 << 0 << 1123;
        QTest::newRow("rounded") << 2 << 0.5 << 0.51 << 66 << 0 << 284; // 200 + 25 + 25.5 + 33 = 283.5
        QTest::newRow("read-ahead") << 20 << 1.0 << 1.0 << 84 << 1 << 2167;
        QTest::newRow("the whole path") << 30 << 1.0 << 1.0 << 120 << 3 << 3235;
    }
    void theReadingScore()
    {
        QFETCH(int, steps);
        QFETCH(double, pitch);
        QFETCH(double, rhythm);
        QFETCH(int, tempo);
        QFETCH(int, ahead);
        QTEST(readingScore({ steps, pitch, rhythm, tempo, ahead }), "score");
    }

    // The figures pooled: the pages at the highest step passed and below;
    // all of them when none passed.
    void theScoresFiguresArePooled()
    {
        const std::vector<PathStep>& path = readingPath();
        const std::vector<PageFigures> pages { page(0, 10, 10, 9, 60), page(4, 30, 27, 24, 66), page(8, 20, 5, 5, 72) };
        const ScoreFigures figures = scoreFiguresOf(path, 4, pages);
        QCOMPARE(figures.stepsPassed, 5);
        QCOMPARE(figures.pitchAccuracy, 37.0 / 40);
        QCOMPARE(figures.rhythmAccuracy, 33.0 / 40);
        QCOMPARE(figures.tempo, path[4].tempo);
        QCOMPARE(figures.notesReadAhead, 0);
        QCOMPARE(scoreFiguresOf(path, 20, pages).notesReadAhead, path[20].readAhead + 1);
        const ScoreFigures none = scoreFiguresOf(path, -1, pages);
        QCOMPARE(none.stepsPassed, 0);
        QCOMPARE(none.tempo, 0);
        QCOMPARE(none.pitchAccuracy, 42.0 / 60);
        QCOMPARE(scoreFiguresOf(path, -1, {}), ScoreFigures {});
    }

    // The climb: four steps at a time, then halving the gap, a page far below
    // the marks deciding alone and a pass near the end confirmed by a second
    // page; where it ends and what it gives.
    void thePlacementClimbsAndNarrows_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QList<int>>("steps");
        QTest::newRow("not the first step") << -1 << QList<int> { 0 };
        QTest::newRow("the first step") << 0 << QList<int> { 0, 4, 2, 1 };
        QTest::newRow("step 10") << 9 << QList<int> { 0, 4, 8, 12, 10, 9, 9 };
        QTest::newRow("the whole path") << 29 << QList<int> { 0, 4, 8, 12, 16, 20, 24, 28, 29 };
    }
    void thePlacementClimbsAndNarrows()
    {
        QFETCH(int, level);
        PlacementTest test(7);
        QList<int> steps;
        while (!test.isOver() && steps.size() < 40) {
            steps << test.page().step;
            test.pageOver(playedBy(level, test.page()));
        }
        QTEST(steps, "steps");
        const PlacementResult result = test.result();
        QCOMPARE(result.highestPassed, level);
        QCOMPARE(result.startStep, std::clamp(level + 1, 0, 29));
        QCOMPARE(result.score, readingScore(result.figures));
        QCOMPARE(static_cast<int>(result.pages.size()), steps.size());
        QVERIFY(result.musicMs > 0 && result.musicMs <= PlacementTest::LongestMusicMs);
    }

    // A page near the marks is followed by a second at its step, and the two
    // together decide: a slip is forgiven, and a lucky page near where reading
    // stops is not enough.
    void aPageNearTheMarksIsPlayedTwice()
    {
        PlacementTest test(3);
        test.pageOver(page(0, 10, 10, 10, 60));
        QCOMPARE(test.page().step, 4);
        test.pageOver(page(4, 10, 8, 10, 66)); // 80 %
        QCOMPARE(test.page().step, 4);
        test.pageOver(page(4, 10, 10, 10, 66)); // 18 of 20: 90 %
        QCOMPARE(test.page().step, 8);
        test.pageOver(page(8, 20, 18, 20, 72)); // passed, but not clearly: 90 %
        QCOMPARE(test.page().step, 8);
        test.pageOver(page(8, 20, 19, 13, 72)); // together 92.5 % and 82.5 %
        QCOMPARE(test.page().step, 12);
        test.pageOver(page(12, 20, 12, 12, 72)); // far below: out of reach at once
        QCOMPARE(test.page().step, 10);
        test.pageOver(page(10, 20, 20, 20, 66)); // clearly, but the end is near
        QCOMPARE(test.page().step, 10);
        test.pageOver(page(10, 20, 14, 20, 66)); // together 85 %
        QCOMPARE(test.page().step, 9);
        QCOMPARE(test.result().highestPassed, 8);
    }

    // Six minutes of music at most: pages too long to fit end the test; the
    // same seed gives the same pages.
    void thePlacementKeepsToSixMinutesAndItsSeed()
    {
        std::vector<PathStep> slow(10, PathStep {});
        for (PathStep& step : slow) {
            step.tempo = SlowestTempo;
            step.bars = MostBars; // 192 s a page
        }
        PlacementTest test(1, slow);
        test.pageOver(page(0, 40, 40, 40, SlowestTempo));
        QVERIFY(test.isOver());
        QCOMPARE(test.result().pages.size(), std::size_t(1));
        QVERIFY(test.result().musicMs <= PlacementTest::LongestMusicMs);

        PlacementTest a(11), b(11), c(12);
        for (int p = 0; p < 4; ++p) {
            QVERIFY(a.page().music == b.page().music);
            QCOMPARE(a.page().seed, b.page().seed);
            a.pageOver(playedBy(29, a.page()));
            b.pageOver(playedBy(29, b.page()));
        }
        QCOMPARE(a.result(), b.result());
        QVERIFY(!(PlacementTest(11).page().music == c.page().music));
        QVERIFY(PlacementTest(1, {}).isOver());
    }
};

QTEST_GUILESS_MAIN(PathTest)
#include "tst_path.moc"
