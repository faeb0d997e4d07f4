// SPDX-License-Identifier: GPL-3.0-or-later
// Sight-reading runs: the phrase generator's promises as a table over levels,
// staves, keys, lengths and seeds, and the run's rules on the fake clock.
#include "FakePorts.h"
#include "Runs.h"

#include <QtTest>

using namespace velmora;
using namespace velmora::test;

Q_DECLARE_METATYPE(velmora::RunLevel)

namespace {

PhraseItem note(int step) { return { { naturalAtStep(step) } }; }

// A line of single notes C4 D4 E4 ... of the given length.
Phrase scale(int length)
{
    Phrase line;
    for (int i = 0; i < length; ++i)
        line.push_back(note(28 + i));
    return line;
}

} // namespace

class RunsTest : public QObject {
    Q_OBJECT
private slots:
    void phrasesKeepTheirPromises_data()
    {
        QTest::addColumn<RunLevel>("level");
        QTest::addColumn<int>("widest");
        QTest::newRow("steps only") << RunLevel::Steps << 1;
        QTest::newRow("steps and skips") << RunLevel::Skips << 2;
        QTest::newRow("leaps up to a fifth") << RunLevel::Fifths << 4;
        QTest::newRow("leaps up to an octave") << RunLevel::Octaves << 7;
        QTest::newRow("with triads") << RunLevel::WithTriads << 4;
    }
    void phrasesKeepTheirPromises()
    {
        QFETCH(RunLevel, level);
        QFETCH(int, widest);
        int triads = 0;
        for (StudioStaff staff : AllStudioStaves)
            for (int fifths : { -7, -2, 0, 3, 7 })
                for (int length : { ShortestLine, 12, LongestLine })
                    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
                        StudioSettings studio;
                        studio.key = KeySignature { fifths };
                        studio.accidentals = seed % 2 == 0;
                        RunSettings run;
                        run.level = level;
                        run.length = length;
                        const NoteRange range = playableRange(studio.rangeOf(staff), studio.key);
                        const Phrase line = makePhrase(studio, staff, run, seed);
                        const QByteArray what = QByteArray(staffKey(staff).data()) + " key " + QByteArray::number(fifths) + " length "
                            + QByteArray::number(length) + " seed " + QByteArray::number(seed);
                        QVERIFY2(static_cast<int>(line.size()) == length, what);
                        QVERIFY2(line == makePhrase(studio, staff, run, seed), what); // the same seed, the same line
                        const int middle = (range.lowest + range.highest) / 2;
                        QVERIFY2(std::abs(line.front().notes.front().step() - middle) <= 1, what);
                        for (std::size_t i = 0; i < line.size(); ++i) {
                            triads += line[i].notes.size() == 3;
                            for (const WrittenNote& written : line[i].notes) {
                                QVERIFY2(written.step() >= range.lowest && written.step() <= range.highest, what);
                                QVERIFY2(isPlayable(written), what);
                            }
                            if (i > 0) {
                                const int move = std::abs(line[i].notes.front().step() - line[i - 1].notes.front().step());
                                QVERIFY2(move >= 1 && move <= widest, what);
                            }
                            // No run of five repeats anywhere.
                            for (std::size_t j = 0; j + 5 <= line.size() && j < i; ++j)
                                if (i + 5 <= line.size())
                                    QVERIFY2(!std::equal(line.begin() + std::ptrdiff_t(j), line.begin() + std::ptrdiff_t(j + 5),
                                                 line.begin() + std::ptrdiff_t(i)),
                                        what);
                        }
                    }
        QCOMPARE(triads > 0, level == RunLevel::WithTriads);
    }

    // Ranges of one to four keys, and the widest ranges at the ends of the
    // keyboard: the length asked, every note in the range and playable.
    void everyRangeGivesTheLengthAsked()
    {
        for (RunLevel level : { RunLevel::Steps, RunLevel::Skips, RunLevel::Octaves, RunLevel::WithTriads })
            for (int width = 0; width < 4; ++width)
                for (std::uint32_t seed = 1; seed <= 40; ++seed) {
                    StudioSettings studio;
                    studio.key = KeySignature { static_cast<int>(seed % 15) - 7 };
                    studio.ranges[0] = NoteRange { 30, 30 + width }; // from E4
                    RunSettings run;
                    run.level = level;
                    run.length = LongestLine;
                    const Phrase line = makePhrase(studio, StudioStaff::Treble, run, seed);
                    const QByteArray what = "width " + QByteArray::number(width + 1) + " seed " + QByteArray::number(seed);
                    QVERIFY2(static_cast<int>(line.size()) == LongestLine, what);
                    for (const PhraseItem& item : line)
                        for (const WrittenNote& note : item.notes)
                            QVERIFY2(note.step() >= 30 && note.step() <= 30 + width, what);
                }
        // C flat 2 in C flat major is the key B1, below the keyboard: never written.
        StudioSettings low;
        low.key = KeySignature { -7 };
        low.ranges[1] = widestRange(StaffClef::Bass);
        for (std::uint32_t seed = 1; seed <= 40; ++seed)
            for (const PhraseItem& item : makePhrase(low, StudioStaff::Bass, RunSettings {}, seed))
                for (const WrittenNote& note : item.notes)
                    QVERIFY2(isPlayable(note), qPrintable(QString::fromStdString(note.name())));
    }

    void differentSeedsGiveDifferentLines()
    {
        StudioSettings studio;
        RunSettings run;
        run.level = RunLevel::Fifths;
        std::set<std::vector<int>> lines;
        for (std::uint32_t seed = 0; seed < 20; ++seed) {
            std::vector<int> steps;
            for (const PhraseItem& item : makePhrase(studio, StudioStaff::Treble, run, seed))
                steps.push_back(item.notes.front().step());
            lines.insert(steps);
        }
        QVERIFY(lines.size() >= 18);
    }

    void theCursorMovesOnRightKeysAndAWrongKeyMarksTheNoteRed()
    {
        FakeTimeline time;
        RunSettings settings;
        settings.lines = 2;
        int turns = 0;
        std::vector<std::tuple<int, int, bool>> notes;
        Run run(time, settings, [] { return scale(4); });
        run.onPageTurn = [&turns] { ++turns; };
        run.onNote = [&notes](int line, int index, bool right, std::int64_t) { notes.emplace_back(line, index, right); };
        QCOMPARE(run.press(60), Run::Verdict::Right); // C4
        QCOMPARE(run.cursor(), 1);
        QCOMPARE(run.press(60), Run::Verdict::Wrong); // D4 asked
        QCOMPARE(run.cursor(), 1);
        QVERIFY(run.isMissed(1));
        for (int key : { 62, 64, 65 })
            QCOMPARE(run.press(key), Run::Verdict::Right);
        // The page turned at once to the second line; the marks went with the first.
        QCOMPARE(turns, 1);
        QCOMPARE(run.lineNumber(), 2);
        QCOMPARE(run.cursor(), 0);
        QVERIFY(!run.isMissed(1));
        time.advance(30000);
        for (int key : { 60, 62, 64, 65 })
            run.press(key);
        QVERIFY(run.isFinished()); // two lines asked for
        QCOMPARE(run.press(60), Run::Verdict::Pending);
        const Run::Result result = run.result();
        QCOMPARE(result.notesRead, 8);
        QCOMPARE(result.misses, 1);
        QCOMPARE(result.accuracy, 8.0 / 9.0);
        QCOMPARE(result.notesPerMinute, 16.0); // 8 notes in 30 s
        QVERIFY(!result.spanKept);
        QCOMPARE(notes.size(), std::size_t(9));
        QCOMPARE(notes[1], std::make_tuple(1, 1, false));
    }

    void aChordInALineIsPlayedInAnyOrder()
    {
        FakeTimeline time;
        Phrase line = { PhraseItem { triadOfKey(KeySignature {}, 28, 0) }, note(30) }; // C4 E4 G4, then E4
        Run run(time, {}, [line] { return line; });
        QCOMPARE(run.press(67), Run::Verdict::Pending);
        QCOMPARE(run.press(60), Run::Verdict::Pending);
        QCOMPARE(run.press(60), Run::Verdict::Pending); // twice counts once
        QCOMPARE(run.cursor(), 0);
        QCOMPARE(run.press(64), Run::Verdict::Right);
        QCOMPARE(run.cursor(), 1);
    }

    // A keyboard's chord with a stray key struck with it: the stray key is no
    // miss on the next note; the next note's own key, played later, is read.
    void aKeyStruckWithAChordIsNoMissOnTheNextNote()
    {
        FakeTimeline time;
        Phrase line = { PhraseItem { triadOfKey(KeySignature {}, 28, 0) }, note(30) }; // C4 E4 G4, then E4
        Run run(time, {}, [line] { return line; });
        time.advance(1000);
        const std::int64_t at = time.nowMs();
        QCOMPARE(run.press(60, at), Run::Verdict::Pending);
        QCOMPARE(run.press(64, at + 2), Run::Verdict::Pending);
        QCOMPARE(run.press(67, at + 4), Run::Verdict::Right);
        QCOMPARE(run.press(65, at + 9), Run::Verdict::Pending); // F4, struck with the chord
        QCOMPARE(run.result().misses, 0);
        QCOMPARE(run.press(65, at + 400), Run::Verdict::Wrong); // played for E4: a miss
        QCOMPARE(run.press(64, at + 700), Run::Verdict::Right);
    }

    void aTimedRunMovesOnByItselfAndCountsNotesNotPlayedInTime()
    {
        FakeTimeline time;
        RunSettings settings;
        settings.timed = true;
        settings.notesPerMinute = 120; // one every 500 ms
        const std::int64_t start = time.nowMs();
        Run run(time, settings, [] { return scale(8); });
        QCOMPARE(run.nextDueMs().value_or(-1), start + 500);
        time.advance(400);
        run.tick();
        QCOMPARE(run.cursor(), 0);
        QCOMPARE(run.press(60), Run::Verdict::Right); // in time
        time.advance(100);
        run.tick(); // C4 was played: D4's time runs to 1000
        QCOMPARE(run.cursor(), 1);
        time.advance(1600); // 2100: D4, E4 and F4 passed unplayed
        run.tick();
        QCOMPARE(run.cursor(), 4);
        QCOMPARE(run.result().misses, 3);
        QVERIFY(run.isMissed(1) && run.isMissed(2) && run.isMissed(3));
        Run waiting(time, {}, [] { return scale(8); });
        time.advance(60000);
        waiting.tick(); // "wait for me": nothing moves
        QCOMPARE(waiting.cursor(), 0);
        QVERIFY(!waiting.nextDueMs());
    }

    void readAheadHidesTheNoteAtTheCursorAndTheSpanBeyondIt_data()
    {
        QTest::addColumn<bool>("readAhead");
        QTest::addColumn<int>("span");
        QTest::addColumn<QList<int>>("hidden"); // with the cursor on the third note
        QTest::newRow("no read-ahead") << false << 2 << QList<int> {};
        QTest::newRow("span 0: the cursor's note") << true << 0 << QList<int> { 2 };
        QTest::newRow("span 3") << true << 3 << QList<int> { 2, 3, 4, 5 };
    }
    void readAheadHidesTheNoteAtTheCursorAndTheSpanBeyondIt()
    {
        QFETCH(bool, readAhead);
        QFETCH(int, span);
        QFETCH(QList<int>, hidden);
        FakeTimeline time;
        RunSettings settings;
        settings.readAhead = readAhead;
        settings.span = span;
        Run run(time, settings, [] { return scale(8); });
        run.press(60);
        run.press(62);
        QList<int> seen;
        for (int i = 0; i < 8; ++i)
            if (run.isHidden(i))
                seen << i;
        QCOMPARE(seen, hidden);
        // Every note right: the span counts as kept.
        for (int key : { 64, 65, 67, 69, 71, 72 })
            run.press(key);
        QCOMPARE(run.result().spanKept.has_value(), readAhead);
    }
};

QTEST_GUILESS_MAIN(RunsTest)
#include "tst_runs.moc"
