// SPDX-License-Identifier: GPL-3.0-or-later
// The reading studio holding to an assignment, without a window, on the fake
// timeline: the teacher's music (the same for every pupil and attempt), its
// tempo and mode whatever the learner chose, the seconds to look counted
// down, the attempts counted and one too many refused, listening forbidden,
// each attempt's evidence, and the studio given back as it was.
#include "AssignmentFiles.h"
#include "FakePorts.h"
#include "MusicText.h"
#include "Path.h"
#include "StandardRandom.h"
#include "StudioController.h"

#include <QtTest>

using namespace velmora;
using namespace velmora::test;

namespace {

struct Rig {
    FakeTimeline time;
    StandardRandom random;
    RecordingSound sound;
    StudioController studio;
    std::vector<AssignedAttempt> attempts;
    std::vector<RecordedRun> kept;
    explicit Rig(unsigned seed = 7)
        : random(seed)
        , studio(
              time, time, random, sound, [] { return std::int64_t(1'700'000'000'000); }, false)
    {
        studio.onAssignedAttempt = [this](const AssignedAttempt& attempt) { attempts.push_back(attempt); };
        studio.onRecordRun = [this](const RecordedRun& run) { kept.push_back(run); };
        studio.begin();
    }
    // Every note of the page in time at its time (or `lateMs` late), held for its length less a little.
    void playInTime(int lateMs = 0)
    {
        const InTimeRun& page = *studio.inTimeRun();
        const auto notes = page.schedule().notes;
        const std::int64_t downbeat = page.downbeatMs();
        for (const DueNote& due : notes) {
            const std::int64_t at = downbeat + static_cast<std::int64_t>(due.startMs) + lateMs;
            time.advance(at - time.nowMs());
            studio.playFromKeyboard(due.midi, true, at);
            studio.playFromKeyboard(due.midi, false, at + static_cast<std::int64_t>(due.lengthMs) - 20);
        }
        time.advance(5000);
    }
    std::vector<int> pageNotes() const
    {
        std::vector<int> keys;
        for (const DueNote& due : studio.inTimeRun()->schedule().notes)
            keys.push_back(due.midi);
        return keys;
    }
};

// A generated page in time at 60 beats a minute, two attempts.
HeldAssignment generatedPage()
{
    HeldAssignment assignment;
    assignment.title = "Week 3";
    assignment.teacher = "Ms Ortega";
    assignment.id = "abc";
    assignment.studio.staves = { StudioStaff::Bass, StudioStaff::Treble };
    assignment.run.rhythm = true;
    assignment.run.rhythmLevel = 2;
    assignment.run.bars = 4;
    assignment.seed = 4242;
    assignment.tempo = 60;
    assignment.inTime = true;
    assignment.attempts = 2;
    return assignment;
}

// The learner's own choice, which an assignment overrides: lines waited for, quick.
RunSettings learnersChoice()
{
    RunSettings run;
    run.tempo = 140;
    run.inTime = false;
    run.rhythm = false;
    run.inputLagMs = 30;
    return run;
}

} // namespace

class StudioAssignmentTest : public QObject {
    Q_OBJECT
private slots:
    void theTeachersMusicTempoAndModeAreHeldTo()
    {
        Rig rig;
        QVERIFY(rig.studio.holdAssignment(generatedPage()).isEmpty());
        rig.studio.startRun(learnersChoice());
        const InTimeRun* page = rig.studio.inTimeRun();
        QVERIFY(page); // in time, though the learner chose to be waited for
        QCOMPARE(rig.studio.runStaff(), StudioStaff::Bass); // the first staff, never a random one
        QCOMPARE(page->music().measures.size(), std::size_t(4));
        const std::vector<int> first = rig.pageNotes();
        rig.playInTime();
        QCOMPARE(rig.studio.lastTimedPage()->tempo, 60);

        // The second attempt, and another pupil's first, play the same music.
        rig.studio.startRun(learnersChoice());
        QCOMPARE(rig.pageNotes(), first);
        Rig other(99);
        other.studio.holdAssignment(generatedPage());
        other.studio.startRun(RunSettings {});
        QCOMPARE(other.pageNotes(), first);
    }

    void attemptsAreCountedAndOneTooManyRefused()
    {
        Rig rig;
        rig.studio.holdAssignment(generatedPage(), 1); // one made before, in an earlier session
        QCOMPARE(rig.studio.assignmentStanding()->attemptsLeft, std::optional(1));
        rig.studio.startRun(learnersChoice());
        const int notes = static_cast<int>(rig.pageNotes().size());
        rig.playInTime();
        QCOMPARE(rig.attempts.size(), std::size_t(1));
        const Attempt& attempt = rig.attempts[0].attempt;
        QCOMPARE(attempt.number, 2);
        QCOMPARE(attempt.notes.size(), std::size_t(notes));
        QCOMPARE(attempt.score, 100);
        QCOMPARE(attempt.pitchPercent, 100.0);
        QCOMPARE(attempt.rhythmPercent, std::optional(100.0));
        QCOMPARE(attempt.tempo, 60);
        QVERIFY(attempt.completed);
        QCOMPARE(attempt.finished, QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC));
        const NoteEvidence& first = attempt.notes[0];
        QCOMPARE(first.grade, NoteGrade::Good);
        QCOMPARE(first.played, first.asked);
        QVERIFY(first.onsetErrorMs);
        QVERIFY(first.heldMs && first.writtenMs && *first.heldMs == *first.writtenMs - 20);
        QCOMPARE(rig.attempts[0].record.timedNotes.size(), std::size_t(notes));
        QCOMPARE(rig.kept.size(), std::size_t(1)); // kept in the history too

        const auto standing = rig.studio.assignmentStanding();
        QCOMPARE(standing->attemptsLeft, std::optional(0));
        QVERIFY(!standing->refused);
        rig.studio.startRun(learnersChoice());
        QVERIFY(!rig.studio.isRunning());
        QVERIFY(rig.studio.assignmentStanding()->refused);
        QCOMPARE(rig.attempts.size(), std::size_t(1));
    }

    // An attempt stopped early is written, its notes not played missed.
    void anAttemptStoppedEarlyCountsItsNotesMissed()
    {
        Rig rig;
        rig.studio.holdAssignment(generatedPage());
        rig.studio.startRun(learnersChoice());
        const int notes = static_cast<int>(rig.pageNotes().size());
        rig.time.advance(1000);
        rig.studio.stopRun();
        QCOMPARE(rig.attempts.size(), std::size_t(1));
        const Attempt& attempt = rig.attempts[0].attempt;
        QCOMPARE(attempt.notes.size(), std::size_t(notes));
        QCOMPARE(attempt.score, 0);
        QVERIFY(!attempt.completed);
        QCOMPARE(attempt.notes.back().grade, NoteGrade::Missed);
        QCOMPARE(attempt.notes.back().played, -1);
        QCOMPARE(rig.studio.assignmentStanding()->attemptsLeft, std::optional(1)); // it counted
    }

    // In time, the score is the reading score's pitch and rhythm shares: every pitch right, every note late, half.
    void anAttemptInTimeIsScoredAsTheReadingScoreCountsIt()
    {
        Rig rig;
        rig.studio.holdAssignment(generatedPage());
        rig.studio.startRun(learnersChoice());
        rig.playInTime(220);
        QCOMPARE(rig.attempts.size(), std::size_t(1));
        const Attempt& attempt = rig.attempts[0].attempt;
        QCOMPARE(attempt.pitchPercent, 100.0);
        QCOMPARE(attempt.rhythmPercent, std::optional(0.0));
        QCOMPARE(attempt.notes[0].grade, NoteGrade::Late);
        QCOMPARE(attempt.score, 50);
    }

    // A step of the path: its page from the assignment's own seed, the same for every pupil, in time at the step's tempo.
    void aStepOfThePathIsPlayedAsItsPage()
    {
        Assignment file;
        file.title = QStringLiteral("Step 3");
        file.kind = ExerciseKind::PathStep;
        file.pathStep = 3;
        file.rules.inTime = true;
        file.rules.attempts = 1;
        const auto held = heldAssignmentOf(file, Language::English);
        QVERIFY(std::holds_alternative<HeldAssignment>(held));
        const HeldAssignment& step = std::get<HeldAssignment>(held);
        QCOMPARE(step.exercise, HeldAssignment::Exercise::PathStep);
        QVERIFY(!step.music.measures.empty());
        QCOMPARE(step.tempo, readingPath()[2].tempo);
        QVERIFY(!worksheetPartsOf(step).empty());
        QCOMPARE(std::get<HeldAssignment>(heldAssignmentOf(file, Language::English)).music, step.music); // every pupil's

        Rig rig;
        QVERIFY(rig.studio.holdAssignment(step).isEmpty());
        rig.studio.startRun(learnersChoice());
        QVERIFY(rig.studio.inTimeRun());
        QCOMPARE(rig.studio.inTimeRun()->music().measures.size(), step.music.measures.size());
        rig.playInTime();
        QCOMPARE(rig.attempts.size(), std::size_t(1));
        QCOMPARE(rig.attempts[0].attempt.score, 100);
        QCOMPARE(rig.attempts[0].attempt.tempo, readingPath()[2].tempo);

        file.pathStep = static_cast<int>(readingPath().size()) + 1;
        const auto beyond = heldAssignmentOf(file, Language::English);
        QVERIFY(std::holds_alternative<QString>(beyond));
        QVERIFY(std::get<QString>(beyond).contains(QString::number(readingPath().size())));
    }

    void theSecondsToLookAreCountedDownFirst()
    {
        Rig rig;
        HeldAssignment assignment = generatedPage();
        assignment.lookSeconds = 3;
        rig.studio.holdAssignment(assignment);
        rig.studio.startRun(learnersChoice());
        QVERIFY(!rig.studio.inTimeRun());
        QCOMPARE(rig.studio.assignmentStanding()->lookSecondsLeft, std::optional(3));
        StudioView view = rig.studio.view();
        QCOMPARE(view.shows, StudioView::Shows::Page); // the music to look at
        QVERIFY(view.music);
        QVERIFY(view.running);
        const std::size_t looked = view.music->measures.size();
        rig.studio.playFromKeyboard(60, true); // keys while looking judge nothing
        rig.studio.playFromKeyboard(60, false);
        rig.time.advance(1000);
        QCOMPARE(rig.studio.assignmentStanding()->lookSecondsLeft, std::optional(2));
        rig.time.advance(1999);
        QCOMPARE(rig.studio.assignmentStanding()->lookSecondsLeft, std::optional(1));
        QVERIFY(!rig.studio.inTimeRun());
        rig.time.advance(1);
        QVERIFY(rig.studio.inTimeRun());
        QVERIFY(!rig.studio.assignmentStanding()->lookSecondsLeft);
        QCOMPARE(rig.studio.inTimeRun()->music().measures.size(), looked);
        QVERIFY(rig.attempts.empty());

        // Stopped while looking (or the studio closed): seen, so it counts, every note missed.
        rig.studio.stopRun();
        rig.attempts.clear();
        rig.studio.startRun(learnersChoice());
        QVERIFY(rig.studio.assignmentStanding()->lookSecondsLeft);
        const std::size_t notes = phraseOf(*rig.studio.view().music).size();
        rig.time.advance(1000);
        rig.studio.stopRun();
        QVERIFY(!rig.studio.assignmentStanding()->lookSecondsLeft);
        QCOMPARE(rig.attempts.size(), std::size_t(1));
        QCOMPARE(rig.attempts[0].attempt.number, 2);
        QVERIFY(!rig.attempts[0].attempt.completed);
        QVERIFY(rig.attempts[0].attempt.notes.size() >= notes);
        QCOMPARE(rig.attempts[0].attempt.notes.back().grade, NoteGrade::Missed);
        QCOMPARE(rig.studio.assignmentStanding()->attemptsLeft, std::optional(0));
        rig.time.advance(5000);
        QVERIFY(!rig.studio.isRunning()); // no attempt starts behind a closed studio
    }

    void listeningIsOfferedOnlyWhereAllowed()
    {
        Rig rig;
        rig.studio.setPhrases(true);
        QVERIFY(rig.studio.listeningAllowed());
        HeldAssignment assignment = generatedPage();
        assignment.listening = false;
        rig.studio.holdAssignment(assignment);
        QVERIFY(!rig.studio.listeningAllowed());
        QVERIFY(!rig.studio.assignmentStanding()->listeningAllowed);
        RunSettings own = learnersChoice();
        own.rhythm = true; // the learner's own settings would allow it
        QVERIFY(!rig.studio.canListen(own));
        QVERIFY(!rig.studio.listen(own));
        rig.studio.leaveAssignment();
        QVERIFY(rig.studio.listeningAllowed());
        QVERIFY(rig.studio.canListen(own));
    }

    // Listening where allowed plays the assignment's page, at its tempo, and the attempt then plays that page.
    void listeningFirstPlaysTheAssignmentsPage()
    {
        Rig reference;
        reference.studio.holdAssignment(generatedPage());
        reference.studio.startRun(RunSettings {});
        const std::vector<int> page = reference.pageNotes();

        Rig rig(3);
        rig.studio.setRunSeed(555); // the learner's own seed plays no part
        rig.studio.holdAssignment(generatedPage());
        QVERIFY(rig.studio.listen(learnersChoice()));
        const StudioListening* heard = rig.studio.listening();
        QVERIFY(heard);
        std::vector<int> keys;
        for (const auto& note : heard->notes)
            keys.push_back(note.midi);
        QCOMPARE(keys, page);
        rig.studio.stopListening();
        QVERIFY(!rig.studio.assignmentStanding()->attemptUnderWay); // hearing it is no attempt
        rig.studio.startRun(learnersChoice());
        QCOMPARE(rig.pageNotes(), page);
    }

    // A piece's measures and hand, waited for: each onset's first verdict is its grade.
    void aPiecesMeasuresAndHandAreGivenAndGraded()
    {
        Rig rig;
        HeldAssignment assignment;
        assignment.exercise = HeldAssignment::Exercise::Piece;
        assignment.music
            = musicNamed({ StaffClef::Treble, StaffClef::Bass }, {}, { 2, 4 }, "C5h / 1:C3h | D5h / 1:D3h | E5h / 1:E3h | F5h / 1:F3h");
        assignment.pieceTitle = "Steps";
        assignment.pieceName = "steps.musicxml";
        assignment.choice.hand = 1;
        assignment.choice.first = 1;
        assignment.choice.last = 2;
        assignment.inTime = false;
        rig.studio.holdAssignment(assignment);
        rig.studio.startRun(learnersChoice());
        const Run* run = rig.studio.run();
        QVERIFY(run);
        QCOMPARE(run->line().size(), std::size_t(2));
        QCOMPARE(run->line()[0].notes[0].name(), std::string("D3"));
        rig.studio.playFromKeyboard(40, true); // a wrong key first
        rig.studio.playFromKeyboard(40, false);
        rig.studio.playFromKeyboard(50, true);
        rig.studio.playFromKeyboard(50, false);
        rig.studio.playFromKeyboard(52, true);
        rig.studio.playFromKeyboard(52, false);
        QVERIFY(!rig.studio.isRunning());
        QCOMPARE(rig.attempts.size(), std::size_t(1));
        const Attempt& attempt = rig.attempts[0].attempt;
        QCOMPARE(attempt.notes.size(), std::size_t(2));
        QCOMPARE(attempt.notes[0].grade, NoteGrade::Wrong);
        QCOMPARE(attempt.notes[0].played, 40);
        QCOMPARE(attempt.notes[1].grade, NoteGrade::Right);
        QCOMPARE(attempt.notes[1].asked, 52);
        QCOMPARE(attempt.notes[1].measure, 2);
        QCOMPARE(attempt.notes[1].onset, 1);
        QCOMPARE(attempt.score, 50);
        QCOMPARE(attempt.pitchPercent, 50.0);
        QVERIFY(!attempt.rhythmPercent);
        QCOMPARE(attempt.tempo, 0);
        QCOMPARE(rig.attempts[0].record.piece, std::string("steps.musicxml"));
    }

    void leavingGivesTheStudioBackAsItWas()
    {
        Rig rig;
        StudioSettings own;
        own.staves = { StudioStaff::Alto };
        own.key = KeySignature { -2 };
        rig.studio.setSettings(own);
        rig.studio.setPhrases(false);
        rig.studio.choosePiece(
            StudioController::PracticePiece { "own.musicxml", "Own", musicNamed({ StaffClef::Treble }, {}, { 4, 4 }, "C4w") },
            PieceChoice { 0, 0, 0, true });
        rig.studio.holdAssignment(generatedPage());
        QVERIFY(!rig.studio.piece());
        QVERIFY(rig.studio.phrases());
        rig.studio.startRun(learnersChoice());
        rig.studio.leaveAssignment(); // the attempt under way ends, and is written
        QCOMPARE(rig.attempts.size(), std::size_t(1));
        QVERIFY(!rig.studio.holdsAssignment());
        QVERIFY(!rig.studio.assignmentStanding());
        QVERIFY(rig.studio.session().settings() == own);
        QVERIFY(!rig.studio.phrases());
        QVERIFY(rig.studio.piece());
        QCOMPARE(rig.studio.piece()->title, std::string("Own"));
        QVERIFY(rig.studio.pieceChoice().loop);
        rig.studio.setPhrases(true);
        rig.studio.startRun(learnersChoice()); // the learner's own choice again
        QVERIFY(rig.studio.run());
    }

    // The learner's own practice (the path's pages, the placement test, a piece opened) leaves the assignment first.
    void theLearnersOwnPracticeLeavesTheAssignment()
    {
        Rig rig;
        rig.studio.holdAssignment(generatedPage());
        rig.studio.startRun(learnersChoice());
        rig.studio.startPathPages(learnersChoice(), 1);
        QVERIFY(!rig.studio.holdsAssignment());
        QCOMPARE(rig.attempts.size(), std::size_t(1)); // the attempt under way was written
        QVERIFY(rig.studio.inTimeRun());
        QCOMPARE(rig.studio.inTimeRun()->music(), rig.studio.pathPage()->music);

        rig.studio.holdAssignment(generatedPage());
        rig.studio.startPlacement(learnersChoice(), 5);
        QVERIFY(!rig.studio.holdsAssignment());
    }

    void whatCannotBeHeldToIsRefusedWithItsReason_data()
    {
        QTest::addColumn<int>("exercise");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a step of the path without its page") << int(HeldAssignment::Exercise::PathStep) << "path of levels";
        QTest::newRow("a piece without music") << int(HeldAssignment::Exercise::Piece) << "no notes";
    }
    void whatCannotBeHeldToIsRefusedWithItsReason()
    {
        QFETCH(int, exercise);
        QFETCH(QString, reason);
        Rig rig;
        HeldAssignment assignment;
        assignment.exercise = static_cast<HeldAssignment::Exercise>(exercise);
        QVERIFY(rig.studio.holdAssignment(assignment).contains(reason));
        QVERIFY(!rig.studio.holdsAssignment());
    }
};

QTEST_GUILESS_MAIN(StudioAssignmentTest)
#include "tst_studio_assignment.moc"
