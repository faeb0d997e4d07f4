// SPDX-License-Identifier: GPL-3.0-or-later
#include "EngineRig.h"
#include "StandardRandom.h"

#include <QtTest>

#include <map>

using namespace velmora;
using namespace velmora::test;

namespace {
// Drives a practice session through its modes and checks what it asks, judges, counts, displays,
// sounds and reports. Most tests queue a question in an EngineRig, start a mode, play keys and
// then advance a simulated clock, often to one millisecond before an event and then onto it.
// Choosing a mode takes two steps in order: selectMode, the press, resets the session, and
// startMode, the click, begins asking. Precision, response time and pace outlive such a reset, so
// the expected status text depends on the answers given earlier in the same test.
QString status(const EngineRig& rig) { return QString::fromStdString(rig.session.display().statusText); }
QString history(const EngineRig& rig) { return QString::fromStdString(rig.session.history()); }
} // namespace

// Each test creates its own session, so the precision, response time and pace that carry over
// between practice sessions do not leak from one test into another.
class PracticeSessionTest : public QObject {
    Q_OBJECT
private slots:
    // Follows one full round: question, right answer, pause, next question, wrong answer.
    void basicPracticeAsksJudgesPausesAndAsksAgain()
    {
        EngineRig rig;
        // The question has to be queued before the start, because starting basic practice draws
        // the first one at once.
        rig.queueQuestion("E4");
        rig.start(ModeBasic);
        QCOMPARE(rig.session.questionNote(), std::string("E4"));
        QCOMPARE(rig.session.questionCount(), 1);
        QVERIFY(rig.session.display().noteHeadVisible);
        QCOMPARE(rig.session.display().noteHeadTop, 85);
        QCOMPARE(rig.sound.notes, std::vector<int> { 64 }); // auto play
        QCOMPARE(rig.sound.resets, 1);

        rig.session.playNote("E4");
        QCOMPARE(rig.session.correctCount(), 1);
        QVERIFY(rig.session.display().markVisible);
        QCOMPARE(rig.session.display().mark, Mark::Right);
        // The arrow points up because 100 is compared with the precision of 0 that a new program
        // starts with.
        QCOMPARE(status(rig), QString("Precision: 100%↑                  History: |"));
        QVERIFY(rig.session.isPausing());

        // A key in the pause is sounded by the window but not judged again.
        rig.session.playNote("C4");
        QCOMPARE(rig.session.correctCount(), 1);
        QCOMPARE(history(rig), QString("|"));

        rig.queueQuestion("A5");
        // The pause lasts 500 ms: at 499 the mark is still shown and nothing new is asked, and one
        // millisecond later the mark goes and the second question appears.
        rig.time.advance(499);
        QCOMPARE(rig.session.questionCount(), 1);
        QVERIFY(rig.session.display().markVisible);
        rig.time.advance(1);
        QCOMPARE(rig.session.questionCount(), 2);
        QVERIFY(!rig.session.display().markVisible);
        QCOMPARE(rig.session.questionNote(), std::string("A5"));
        // A5 lies on the first ledger line above the treble staff.
        QCOMPARE(rig.session.display().ledgerAbove, (std::array<bool, 4> { true, false, false, false }));

        rig.session.playNote("B5");
        QCOMPARE(rig.session.display().mark, Mark::Wrong);
        // One right answer out of two gives 50%, and the arrow points down because the figure
        // before it was 100.
        QCOMPARE(status(rig), QString("Precision: 50%↓                  History: |-"));
    }

    // With the option on, a wrong answer names and sounds the right key and holds the next
    // question back for CorrectKeyShownMs instead of the usual AnswerPauseMs.
    void aWrongAnswerShowsAndSoundsTheCorrectKeyWhenAsked()
    {
        EngineRig rig;
        rig.session.options().showCorrectKeyAfterWrong = true;
        rig.queueQuestion("G4");
        rig.start(ModeBasic);
        rig.session.playNote("A4");
        QCOMPARE(rig.session.display().mark, Mark::Wrong);
        QVERIFY(rig.session.display().markVisible);
        QCOMPARE(rig.session.display().correctKeys, std::vector<std::string> { "G4" });
        QCOMPARE(rig.sound.notes, (std::vector<int> { 67, 67 })); // asked, then shown
        // There is no arrow, since 0% equals the starting precision.
        QCOMPARE(status(rig), QString("Precision: 0%                  History: -"));

        // Keys played while it is shown are not judged.
        rig.session.playNote("G4");
        QCOMPARE(rig.session.correctCount(), 0);
        rig.time.advance(CorrectKeyShownMs - 1);
        QCOMPARE(rig.session.questionCount(), 1);
        rig.time.advance(1);
        QCOMPARE(rig.session.questionCount(), 2);
        QVERIFY(rig.session.display().correctKeys.empty());
        QVERIFY(!rig.session.display().markVisible);

        // A right answer pauses as usual; without the option nothing is shown.
        rig.answer(true);
        QVERIFY(rig.session.display().correctKeys.empty());
        rig.time.advance(AnswerPauseMs);
        QCOMPARE(rig.session.questionCount(), 3);
        // The option is read when an answer is judged, so switching it off here already applies to
        // the question that is open.
        rig.session.options().showCorrectKeyAfterWrong = false;
        rig.answer(false);
        QVERIFY(rig.session.display().correctKeys.empty());
        rig.time.advance(AnswerPauseMs);
        QCOMPARE(rig.session.questionCount(), 4);
    }

    // The three modes that ask questions are covered, as each has its own timing around the open
    // question.
    void aClefChangeWithdrawsTheOpenQuestion_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("basic") << int(ModeBasic);
        QTest::newRow("enhanced") << int(ModeEnhanced);
        QTest::newRow("test") << int(ModeTest);
    }
    // A change of clef replaces the open question without judging it or counting another. A2 under
    // the bass clef and F4 under the treble share one place, top 81, so a head left standing would
    // silently turn into a different note.
    void aClefChangeWithdrawsTheOpenQuestion()
    {
        QFETCH(int, mode);
        EngineRig rig;
        int judged = 0;
        rig.session.onAnswerJudged = [&](const JudgedAnswer&) { ++judged; };
        // The clef is changed before the question is queued, because A2 lies outside the treble
        // range of C3 to A6.
        rig.session.changeClef(Clef::Bass);
        rig.queueQuestion("A2");
        rig.start(PracticeMode(mode));
        if (mode == ModeEnhanced)
            rig.time.advance(InitialPacingMs); // its first question
        // Starts the count afresh after the opening timeout of enhanced training, so that what
        // follows counts only the clef changes and the answer.
        judged = 0;
        QCOMPARE(rig.session.questionNote(), std::string("A2"));
        const int asked = rig.session.questionCount();

        // The same head would read F4 under the treble clef: the question is asked anew instead.
        rig.random.script.push_back(rig.notes.indexOf("F4") - TrebleQuestionRange.firstNote);
        // The script holds the offset of the key within the question range: F4 has index 45 and
        // the treble range begins at 28, which gives 17. It is worked out from the treble range
        // because the session is still in the bass clef at this point.
        rig.session.changeClef(Clef::Treble);
        QCOMPARE(rig.session.questionNote(), std::string("F4"));
        // Nothing is drawn again for an unchanged clef; a new draw could replace F4 with another
        // note.
        rig.session.changeClef(Clef::Treble); // the same clef again changes nothing
        QCOMPARE(rig.session.questionNote(), std::string("F4"));
        QCOMPARE(rig.session.questionCount(), asked);
        QCOMPARE(judged, 0);
        QVERIFY(!rig.session.display().markVisible);

        // A session that never left the treble clef supplies the expected head and ledger lines,
        // so the redrawn question must look just like one asked there from the start.
        EngineRig reference; // F4 as the treble clef draws it
        reference.queueQuestion("F4");
        reference.start(ModeBasic);
        QCOMPARE(rig.session.display().noteHeadTop, reference.session.display().noteHeadTop);
        QCOMPARE(rig.session.display().ledgerBelow, reference.session.display().ledgerBelow);

        rig.session.playNote("F4");
        QCOMPARE(judged, 1);
        // The mark is set in test mode as well, where it is merely not made visible.
        QCOMPARE(rig.session.display().mark, Mark::Right);
        QCOMPARE(rig.session.correctCount(), 1);
    }

    void nothingOfAnEarlierNoteStaysOnTheStaff_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("listen");
        QTest::newRow("basic") << int(ModeBasic) << false;
        QTest::newRow("test") << int(ModeTest) << false;
        QTest::newRow("enhanced, before its first question") << int(ModeEnhanced) << false;
        QTest::newRow("listening practice") << int(ModeBasic) << true;
    }
    // Free practice first leaves a sharp and a ledger line behind. Both must go when the next mode
    // is selected, before any question is asked.
    void nothingOfAnEarlierNoteStaysOnTheStaff()
    {
        QFETCH(int, mode);
        QFETCH(bool, listen);
        EngineRig rig;
        rig.session.selectMode(ModeFree);
        rig.session.playNote("#A5"); // sharp and a ledger line above
        QVERIFY(rig.session.display().sharpVisible);
        QVERIFY(rig.session.display().ledgerAbove[0]);

        rig.session.options().listen = listen;
        rig.queueQuestion("A5");
        rig.session.selectMode(PracticeMode(mode));
        // A reference to the live display, so the later checks see each change without fetching it
        // again.
        const StaffDisplay& shown = rig.session.display();
        QVERIFY(!shown.sharpVisible);
        QCOMPARE(shown.ledgerAbove, (std::array<bool, 4> {}));
        rig.session.startMode(PracticeMode(mode));
        if (mode == ModeEnhanced) {
            // Enhanced training asks nothing until its first timeout, so one millisecond before it
            // the staff must still be empty. The rest of the test needs an open question and is
            // left out for this mode.
            rig.time.advance(InitialPacingMs - 1);
            QCOMPARE(shown.ledgerAbove, (std::array<bool, 4> {}));
            return;
        }
        QCOMPARE(rig.session.questionNote(), std::string("A5"));
        QVERIFY(!shown.sharpVisible); // A5 is asked, and read, as A5
        QCOMPARE(shown.noteHeadVisible, !listen);
        // When listening, the ledger line has to be hidden together with the head, since it alone
        // would give away where the note lies.
        QCOMPARE(shown.ledgerAbove[0], !listen);
        rig.session.playNote("A5");
        QCOMPARE(rig.session.correctCount(), 1);
    }

    // Right, wrong, right gives two of three, shown with one decimal as 66,7. The arrow points up
    // because the figure before it was 50.
    void thePrecisionUsesTheSystemsDecimalSeparator()
    {
        EngineRig rig;
        rig.session.setDecimalSeparator(",");
        rig.start(ModeBasic);
        for (bool right : { true, false, true }) {
            rig.answer(right);
            rig.time.advance(AnswerPauseMs);
        }
        QCOMPARE(status(rig), QString("Precision: 66,7%↑                  History: |-|"));
    }

    // The figure compared is the last precision computed, whether in this session or the one
    // before. That is why the second session opens with an up arrow, 100 against 80, yet shows
    // none after its second answer, 100 against 100.
    void theTrendArrowComparesWithThePreviousSession()
    {
        EngineRig rig;
        rig.start(ModeBasic);
        for (bool right : { true, true, true, true, false }) {
            rig.answer(right);
            rig.time.advance(AnswerPauseMs);
        }
        // Four right answers out of five.
        QCOMPARE(rig.session.lastPrecision(), 80.0);

        rig.start(ModeBasic);
        rig.answer(true);
        QCOMPARE(status(rig), QString("Precision: 100%↑                  History: |"));
        rig.time.advance(AnswerPauseMs);
        rig.answer(true);
        QCOMPARE(status(rig), QString("Precision: 100%                  History: ||"));

        rig.start(ModeBasic);
        rig.answer(false);
        QCOMPARE(status(rig), QString("Precision: 0%↓                  History: -"));
    }

    // Of the 25 results the first five, all wrong, are dropped, which leaves nineteen '|' and the
    // final '-', twenty characters in all.
    void theTrailKeepsTheLastTwentyResults()
    {
        EngineRig rig;
        rig.start(ModeBasic);
        // Five wrong, nineteen right, one wrong: the five oldest fall off.
        for (int i = 0; i < 25; ++i) {
            rig.answer(i >= 5 && i < 24);
            rig.time.advance(AnswerPauseMs);
        }
        QCOMPARE(history(rig), QString(19, '|') + "-");
    }

    // The first question comes with the first timeout and not with the start. After that an answer
    // brings the next question at once, without the pause of the other modes.
    void enhancedTrainingWaitsForItsFirstTimeoutAndSpeedsUp()
    {
        EngineRig rig;
        rig.start(ModeEnhanced);
        QCOMPARE(rig.session.questionCount(), 0);
        QVERIFY(rig.session.isPacingRunning());
        rig.session.playNote("C4"); // nothing asked yet: not judged, nothing counted
        QCOMPARE(rig.session.correctCount(), 0);
        QCOMPARE(history(rig), QString());

        rig.time.advance(InitialPacingMs);
        QCOMPARE(rig.session.questionCount(), 1);
        // The opening timeout enters a '-' although nothing had been asked, but it does not lower
        // the precision, which is 100% after the first right answer.
        QCOMPARE(history(rig), QString("-"));
        QCOMPARE(status(rig), QString()); // a timeout leaves the status line alone

        rig.time.advance(400);
        rig.answer(true); // slower than the 0 ms the program started with
        // The speed arrow compares each response time with the one before: 400 after 0 is slower,
        // 400 after 400 gives NB!, and 300 after 400 is faster.
        QCOMPARE(status(rig), QString("Precision:100%↑Resp.Speed:↓History:-|"));
        rig.time.advance(400);
        rig.answer(true);
        QCOMPARE(status(rig), QString("Precision:100%Resp.Speed:NB!History:-||"));
        rig.time.advance(300);
        rig.answer(true);
        QCOMPARE(status(rig), QString("Precision:100%Resp.Speed:↑History:-|||SpdUp"));
        // The third right answer in a row shortens the interval, and SpdUp in the status line
        // announces it.
        QCOMPARE(rig.session.pacingIntervalMs(), 9000);
        QCOMPARE(rig.session.lastResponseMs(), 300LL);

        // The next timeout comes one full, shortened interval after the answer.
        rig.time.advance(8999);
        QCOMPARE(rig.session.questionCount(), 4);
        rig.time.advance(1);
        QCOMPARE(rig.session.questionCount(), 5);
        QCOMPARE(history(rig), QString("-|||-"));
        QCOMPARE(rig.session.display().mark, Mark::Wrong);
        // A timeout counts as a miss but leaves the pace as it is.
        QCOMPARE(rig.session.pacingIntervalMs(), 9000);
    }

    void theEnhancedPaceBottomsOutAtOneSecondAndNeverSlows()
    {
        EngineRig rig;
        rig.start(ModeEnhanced);
        rig.time.advance(InitialPacingMs);
        // The answers come without any time passing, which is possible because enhanced training
        // has no pause. Fourteen are more than enough to reach the fastest pace, and the further
        // right answers must not push the interval below it.
        for (int i = 0; i < 14; ++i)
            rig.answer(true);
        QCOMPARE(rig.session.pacingIntervalMs(), FastestPacingMs);
        QVERIFY(status(rig).endsWith("SpdUp"));
        rig.answer(false);
        // Fourteen right out of fifteen is 93.3%. A wrong answer has no response time to compare,
        // so a '-' stands in its place.
        QVERIFY(status(rig).startsWith("Precision:93.3%↓Resp.Speed:-History:"));
        // Several timeouts pass here, one per second, and none of these misses makes the pace
        // slower again.
        rig.time.advance(5000);
        QCOMPARE(rig.session.pacingIntervalMs(), FastestPacingMs);

        // A new session resumes at the pace reached.
        rig.start(ModeEnhanced);
        // The first question is due after 1000 ms, the pace reached before, and not after
        // InitialPacingMs.
        rig.time.advance(999);
        QCOMPARE(rig.session.questionCount(), 0);
        rig.time.advance(1);
        QCOMPARE(rig.session.questionCount(), 1);
    }

    // Runs a three-second test: an answer at 1000 ms, the second question at 1500 ms after the
    // pause, and the end at 3000 ms with that question still open.
    void theTestCountsDownAndReportsOnce()
    {
        EngineRig rig;
        rig.session.options().testSeconds = 3;
        rig.start(ModeTest);
        QCOMPARE(rig.session.testSecondsLeft(), 3);
        QCOMPARE(rig.session.questionCount(), 1);
        rig.time.advance(1000);
        QCOMPARE(status(rig), QString("Remain Time: 0:0:2              Total: 1"));
        rig.answer(true);
        QVERIFY(!rig.session.display().markVisible); // the test shows no marks
        // An answer leaves the status line of a test alone, so the player is not told the result.
        QCOMPARE(status(rig), QString("Remain Time: 0:0:2              Total: 1"));
        rig.time.advance(AnswerPauseMs);
        QCOMPARE(rig.session.questionCount(), 2);
        rig.time.advance(1500);
        QCOMPARE(status(rig), QString("Remain Time: 0:0:0              Total: 2"));
        QVERIFY(!rig.session.isCountdownRunning());
        QCOMPARE(rig.reports.shown.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(rig.reports.shown[0].first), QString("Score Report"));
        // The unanswered second question counts as wrong: one right out of two scores 50.
        QCOMPARE(QString::fromStdString(rig.reports.shown[0].second),
            QString("      = Score Report =\r\n\r\nScore: 50\r\n\r\nGo on!\r\n\r\nTotal: 2; Correct: 1; Wrong: 1"));

        // The question left on the staff can still be answered, once, and asks nothing more.
        rig.answer(true);
        rig.answer(true);
        rig.time.advance(10000);
        QCOMPARE(rig.session.correctCount(), 2);
        QCOMPARE(rig.session.questionCount(), 2);
        QCOMPARE(rig.reports.shown.size(), std::size_t(1));
    }

    // Also checks the Chinese texts. The shortest setup has one question, asked at the start and
    // never answered, so the report shows one wrong and a score of 0.
    void anUnansweredTestScoresZero()
    {
        EngineRig rig(Language::Chinese);
        rig.session.options().testSeconds = TestLengths[0];
        rig.start(ModeTest);
        rig.time.advance(59000);
        // One second is left after 59 s, so this test length is 60 seconds.
        QCOMPARE(status(rig), QString("剩余时间: 0:0:1              题目总数: 1"));
        rig.time.advance(1000);
        QCOMPARE(rig.reports.shown.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(rig.reports.shown[0].second),
            QString("      = 成 绩 单 =\r\n\r\n你的总分是: 0\r\n\r\n放弃吧，孩子！\r\n\r\n题目数: 1; 正确: 0; 错误: 1"));
    }

    // The answer at 700 ms starts a pause until 1200 ms, but the test ends at 1000 ms. The end of
    // the pause must then not ask a question that the report has not counted.
    void timeRunningOutDuringThePauseAsksNoFurtherQuestion()
    {
        EngineRig rig;
        rig.session.options().testSeconds = 1;
        rig.start(ModeTest);
        rig.time.advance(700);
        rig.answer(true);
        QVERIFY(rig.session.isPausing());
        rig.time.advance(300); // the countdown ends inside the pause
        QCOMPARE(rig.reports.shown.size(), std::size_t(1));
        rig.time.advance(1000);
        QCOMPARE(rig.session.questionCount(), 1);
        // The one question asked was answered rightly before the end, hence 100.
        QVERIFY(QString::fromStdString(rig.reports.shown[0].second).contains("Score: 100"));
    }

    // A pending pause and a running countdown must both be dropped by a change of mode, or a
    // question or report would turn up later in the wrong mode.
    void aChangeOfModeCancelsEveryPendingStep()
    {
        EngineRig rig;
        int resetsSeen = 0;
        // The display has to be cleared before this callback runs. A failed QVERIFY returns from
        // the lambda alone and skips the increment, so the final count would be short as well.
        rig.session.onSessionReset = [&] {
            QVERIFY(!rig.session.display().noteHeadVisible);
            QVERIFY(!rig.session.display().markVisible);
            ++resetsSeen;
        };
        rig.start(ModeBasic);
        rig.answer(true);
        rig.session.selectMode(ModeFree);
        // Four times the pause is ample for a question left pending by the right answer to appear,
        // if it had not been cancelled.
        rig.time.advance(AnswerPauseMs * 4);
        QCOMPARE(rig.session.questionCount(), 0);
        QVERIFY(!rig.session.display().noteHeadVisible);

        rig.session.options().testSeconds = 5;
        rig.start(ModeTest);
        rig.session.selectMode(ModeHelp);
        // Leaving help does not go back to the test that was running; the session ends up with no
        // mode.
        rig.session.leaveHelp();
        QCOMPARE(rig.session.mode(), ModeNone);
        rig.time.advance(10000);
        QVERIFY(rig.reports.shown.empty()); // a test left early ends without a report
        QCOMPARE(rig.session.questionCount(), 0);
        rig.session.playNote("C4"); // no mode: nothing judged
        QCOMPARE(rig.session.correctCount(), 0);
        // The four resets come from the start of basic practice, free practice, the start of the
        // test and help. Leaving help adds none.
        QCOMPARE(resetsSeen, 4);
        QCOMPARE(rig.sound.resets, 4);
    }

    // selectMode stands for the press of a button and startMode for the completed click. Until the
    // click arrives, no timer may run and no key may be judged, however long it takes.
    void aPressWithoutItsClickStartsNothing()
    {
        EngineRig rig;
        for (PracticeMode button : { ModeBasic, ModeEnhanced, ModeTest }) {
            rig.session.selectMode(button);
            rig.session.playNote("C4");
            rig.time.advance(20000);
            QCOMPARE(rig.session.questionCount(), 0);
            QCOMPARE(rig.session.correctCount(), 0);
            QCOMPARE(history(rig), QString());
        }
        // A click that follows another button's press starts nothing either.
        rig.session.selectMode(ModeFree);
        rig.session.startMode(ModeBasic);
        QCOMPARE(rig.session.questionCount(), 0);
    }

    // In free practice playNote draws the key instead of judging it, and the question count stays
    // at 0.
    void freePracticeDrawsThePlayedNote()
    {
        EngineRig rig;
        rig.session.selectMode(ModeFree);
        rig.session.options().listen = true; // does not hide played notes
        rig.session.playNote("#F4");
        const StaffDisplay& shown = rig.session.display();
        QVERIFY(shown.noteHeadVisible);
        // A sharp shares the place of its natural: the head of #F4 stands at 81, the place of F4,
        // with the sign drawn separately, its top 5 higher at 76. The note name is kept without
        // the '#'.
        QCOMPARE(shown.noteHeadTop, 81);
        QVERIFY(shown.sharpVisible);
        QCOMPARE(shown.sharpTop, 76);
        QCOMPARE(rig.session.questionNote(), std::string("F4"));
        QCOMPARE(rig.session.questionCount(), 0);

        rig.session.playNote("C3");
        QVERIFY(!shown.sharpVisible);
        QCOMPARE(shown.ledgerBelow, (std::array<bool, 4> { true, true, true, true }));

        // The lines of the C3 played before must go as well, although C2 itself has no place to be
        // drawn at.
        rig.session.playNote("C2"); // no treble place: out of sight, no lines
        QCOMPARE(shown.noteHeadTop, NoStaffPosition);
        QCOMPARE(shown.ledgerBelow, (std::array<bool, 4> {}));

        // The clef is written straight into the options here, and the next key played is already
        // placed by it: E4 lies on the second ledger line above the bass staff.
        rig.session.options().clef = Clef::Bass;
        rig.session.playNote("E4");
        QCOMPARE(shown.noteHeadTop, 31);
        QCOMPARE(shown.ledgerAbove, (std::array<bool, 4> { true, true, false, false }));
        QVERIFY(rig.sound.notes.empty()); // played notes are sounded by the keys, not here
    }

    // The note is sounded and counted as a question, but nothing on the staff shows it. C3 is used
    // because all four ledger lines below belong to it, so any line left visible would be noticed.
    void listeningPracticeHidesTheAskedNote()
    {
        EngineRig rig;
        rig.session.options().listen = true;
        rig.queueQuestion("C3");
        rig.start(ModeBasic);
        QVERIFY(!rig.session.display().noteHeadVisible);
        QCOMPARE(rig.session.display().ledgerBelow, (std::array<bool, 4> {}));
        QCOMPARE(rig.session.questionCount(), 1);
        QCOMPARE(rig.sound.notes.size(), std::size_t(1));

        rig.session.options().listen = false;
        // The session is told of the change after the option is written. It then shows or hides
        // the open question without asking another, and sets whether auto play can be chosen.
        rig.session.onListeningChanged();
        QVERIFY(rig.session.display().noteHeadVisible);
        QVERIFY(rig.session.display().autoPlayEnabled);
        QCOMPARE(rig.session.display().ledgerBelow, (std::array<bool, 4> { true, true, true, true }));

        rig.session.options().listen = true;
        rig.session.onListeningChanged();
        QVERIFY(!rig.session.display().autoPlayEnabled);
        QVERIFY(!rig.session.display().noteHeadVisible);
        QCOMPARE(rig.session.display().ledgerBelow, (std::array<bool, 4> {}));

        // In free practice a change of the option does nothing at once.
        rig.session.selectMode(ModeFree);
        rig.session.options().listen = false;
        rig.session.onListeningChanged();
        // Auto play stays disabled, as the notice while in free practice leaves the display as it
        // was.
        QVERIFY(!rig.session.display().autoPlayEnabled);
    }

    // The keys before any mode and in free practice are heard as 69 and 61. The C4 in between,
    // played in enhanced training, must leave no sound.
    void keysSoundExceptInEnhancedTraining()
    {
        EngineRig rig;
        rig.session.soundKey("A4");
        rig.session.selectMode(ModeEnhanced);
        rig.session.soundKey("C4");
        rig.session.selectMode(ModeFree);
        rig.session.soundKey("#C4");
        QCOMPARE(rig.sound.notes, (std::vector<int> { 69, 61 }));
    }

    void hoverTextsDescribeTheModes()
    {
        EngineRig rig(Language::Chinese);
        rig.session.describeMode(ModeFree);
        QCOMPARE(status(rig), QString("3.通过演奏查看对应音符"));
        // Help has no text of its own, so the line keeps the text of the mode described before it.
        rig.session.describeMode(ModeHelp);
        QCOMPARE(status(rig), QString("3.通过演奏查看对应音符"));
    }

    void questionsAreDrawnWithEqualChancePerKey_data()
    {
        QTest::addColumn<bool>("bass");
        QTest::newRow("treble clef, C3 to A6") << false;
        QTest::newRow("bass clef, C2 to C5") << true;
    }
    // Each key of the range should be equally likely, but a sharp is asked under the name of its
    // natural. The counts are therefore compared per name, where a white key with a sharp in the
    // range weighs double.
    void questionsAreDrawnWithEqualChancePerKey()
    {
        QFETCH(bool, bass);
        NoteTable notes;
        FakeTimeline time;
        StandardRandom random(20261217);
        RecordingSound sound;
        RecordingReports reports;
        // The same timeline fills two of the ports, so everything in the session that depends on
        // time moves with one call to advance.
        PracticeSession session(PracticePorts { notes, time, time, random, sound, reports }, Language::English);
        session.options().clef = bass ? Clef::Bass : Clef::Treble;
        session.selectMode(ModeBasic);
        session.startMode(ModeBasic);

        constexpr int Draws = 92000;
        std::map<std::string, int> seen;
        for (int i = 0; i < Draws; ++i) {
            ++seen[session.questionNote()];
            // This text is no key name and can never match a question, so each round ends as wrong
            // after one call.
            session.playNote("none"); // wrong; the next question comes after the pause
            time.advance(AnswerPauseMs);
        }
        // The ranges are written out as numbers here: 28 with 46 keys is C3 to A6, and 16 with 37
        // keys is C2 to C5. An unnoticed change to the range constants would thus make the test
        // fail.
        const int first = bass ? 16 : 28;
        const int keys = bass ? 37 : 46;
        std::map<std::string, double> expected;
        for (int index = first; index < first + keys; ++index) {
            std::string name = notes[index].name;
            std::erase(name, '#');
            // For the treble each key adds 92000 / 46 = 2000. C4 collects its own share and that
            // of #C4, 4000 in all, while E4 gets 2000.
            expected[name] += double(Draws) / keys;
        }
        // Equal sizes, together with the check that each expected name was seen, rule out a
        // question from outside the range.
        QCOMPARE(seen.size(), expected.size());
        double chiSquare = 0;
        for (const auto& [name, count] : expected) {
            QVERIFY2(seen.count(name), name.c_str());
            const double difference = seen[name] - count;
            chiSquare += difference * difference / count;
        }
        // 26 (treble) or 21 (bass) degrees of freedom; 0.1 % critical values.
        QVERIFY2(chiSquare < (bass ? 46.8 : 54.1), qPrintable(QString::number(chiSquare)));
        // These two lines check the expected values themselves. The top key of each range has no
        // sharp inside the range and so weighs the same as E4, while C4 weighs twice as much.
        QCOMPARE(expected.at(bass ? "C5" : "A6"), expected.at("E4"));
        QCOMPARE(expected.at("C4"), 2 * expected.at("E4"));
    }
};

QTEST_GUILESS_MAIN(PracticeSessionTest)
#include "tst_practice_session.moc"
