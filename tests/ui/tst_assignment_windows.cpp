// SPDX-License-Identifier: GPL-3.0-or-later
// Assignments in the windows, over the real main window and fake devices: the
// studio opening one, holding to it, writing each attempt's result (and saying
// so when it cannot), one attempt too many refused, and the studio given back;
// "Make an assignment…" writing the file the studio reads; "Class results"
// merging a class's files with a damaged, an edited and another assignment's
// refused, sorted, and written as CSV.
#include "AssignmentDialog.h"
#include "AssignmentFiles.h"
#include "AssignmentResult.h"
#include "ClassResults.h"
#include "ClassResultsWindow.h"
#include "MusicFont.h"
#include "MusicXml.h"
#include "StudioSettingsPanel.h"
#include "StudioWindow.h"
#include "WindowRig.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace velmora;
using namespace velmora::test;

namespace {

// A generated page in time at 90, one attempt, listening not allowed.
Assignment oneAttemptInTime()
{
    // The seed, the date and every other value here are fixed, so two calls return equal
    // assignments. Tests rely on that: they write one call's assignment to a file and later
    // compare the digest in a result with the digest of a fresh call. Anything taken from the
    // clock or from chance would break the match.
    Assignment assignment;
    assignment.title = QStringLiteral("Week 3");
    assignment.teacher = QStringLiteral("Ms Ortega");
    assignment.due = QDate(2027, 1, 20);
    assignment.generated.studio.staves = { StudioStaff::Treble };
    assignment.generated.run.rhythm = true;
    assignment.generated.run.rhythmLevel = 1;
    // Two bars on a single line make the page that the studio test expects to hold exactly two
    // measures.
    assignment.generated.run.bars = 2;
    assignment.generated.run.lines = 1;
    assignment.generated.seed = 77;
    assignment.rules.tempo = 90;
    assignment.rules.inTime = true;
    assignment.rules.attempts = 1;
    assignment.rules.listenFirst = false;
    return assignment;
}

// Every note of the page under way in time, held nearly its length.
void playThePageInTime(FakeTimeline& time, StudioController& studio)
{
    // A run in time must already be under way. The notes are copied and the downbeat is read
    // before the clock moves, and the run is not touched again in the loop, so playing the last
    // note may end the run without leaving a dangling reference in use.
    const InTimeRun& page = *studio.inTimeRun();
    const auto notes = page.schedule().notes;
    const std::int64_t downbeat = page.downbeatMs();
    for (const DueNote& due : notes) {
        // Due times count from the downbeat, while the fake clock and the key events use absolute
        // time. The clock is moved by the difference only, so notes due at the same moment advance
        // it by zero.
        const std::int64_t at = downbeat + static_cast<std::int64_t>(due.startMs);
        time.advance(at - time.nowMs());
        studio.playFromKeyboard(due.midi, true, at);
        // The release is stamped ahead of the clock, which still stands at the moment of the
        // press. With a length of 666.7 ms the cast gives 666, so the key counts as held for 646
        // ms.
        studio.playFromKeyboard(due.midi, false, at + static_cast<std::int64_t>(due.lengthMs) - 20);
    }
    // The clock stood still at the last press. These five seconds take it past the end of the
    // page, so that the run can finish and callers can look at the result as soon as this returns.
    time.advance(5000);
}

// Builds a result without playing anything. Each pair is one attempt: its score and the measures
// missed, counted from 0. Pitch equals the score and rhythm is ten less, so a score of 90 gives 90
// and 80, figures the class table and the CSV are checked against.
AssignmentResult resultOf(const QString& pupil, const QString& digest, std::vector<std::pair<int, std::vector<int>>> attempts)
{
    AssignmentResult result;
    result.pupil = pupil;
    result.title = QStringLiteral("Week 3");
    result.teacher = QStringLiteral("Ms Ortega");
    result.assignmentDigest = digest;
    int number = 0;
    for (const auto& [score, missedMeasures] : attempts) {
        Attempt attempt;
        attempt.number = ++number;
        // The attempt's number is also its finishing minute, so the first ends at 9:01 and the
        // second at 9:02. Attempts of one result therefore differ in time, and a copied file
        // repeats the same times. Numbers must stay below 60 for the time to be valid.
        attempt.finished = QDateTime(QDate(2027, 1, 10), QTime(9, number), Qt::UTC);
        attempt.score = score;
        attempt.pitchPercent = score;
        attempt.rhythmPercent = score - 10;
        attempt.tempo = 90;
        for (int measure = 0; measure < 4; ++measure) {
            const bool missed = std::count(missedMeasures.begin(), missedMeasures.end(), measure) > 0;
            // One note for each of four measures. A missed measure gets both a wrong key, 62 where
            // 60 is asked, and the grade Late; the others are right and Good.
            attempt.notes.push_back({ measure, measure, 60, missed ? 62 : 60, 0, 400, 500, missed ? NoteGrade::Late : NoteGrade::Good });
        }
        result.attempts.push_back(attempt);
    }
    return result;
}

// Returns the full path of the file, or an empty string when it cannot be opened or is only partly
// written. The file closes on return, so its bytes can be read by whoever is handed the path.
QString write(const QTemporaryDir& folder, const QString& name, const QByteArray& bytes)
{
    QFile file(folder.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return file.fileName();
}

} // namespace

// Tests that need files or windows make their own temporary folder and window rig, so attempts
// made in one do not count in another. Widgets are looked up by object name: renaming one in the
// windows makes findChild return null here.
class AssignmentWindowsTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the tests. Numbers and dates formatted with the default locale then come
    // out the same on every machine, which matters because exact text is compared below.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    // Follows one pupil through the only attempt allowed: refused without a name, played, written,
    // refused a second time, then the studio released. The steps build on each other, since the
    // later refusals depend on the result file written in the middle.
    void theStudioHoldsToAnAssignmentAndWritesEachResult()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("week3.velmora");
        QVERIFY(writeAssignmentFile(oneAttemptInTime(), path));
        WindowRig rig;
        rig.window->showStudio();
        StudioWindow* studio = rig.window->studioWindow();
        // Set before the assignment is opened, because results already in this folder count
        // against the attempts allowed.
        studio->setResultsFolderGiven(folder.filePath("results"));
        StudioController& controller = rig.window->trainer().studio();

        QVERIFY(rig.window->openPiece(path)); // as the command line and a drop hand it over
        auto* bar = studio->findChild<QWidget*>("frmAssignment");
        QVERIFY(bar->isVisible());
        // The three labels are joined so that each part may stand in any of them; the test fixes
        // what the learner is told, not which label says it.
        QString rules;
        for (const char* label : { "lbAssignment", "lbAssignmentRules", "lbAttemptsLeft" })
            rules += studio->findChild<QLabel*>(label)->text() + '\n';
        for (const char* part : { "Week 3", "Ms Ortega", "2027-01-20", "90", "no listening first", "attempts left: 1 of 1" })
            QVERIFY2(rules.contains(part), qPrintable(rules));
        QVERIFY(!studio->findChild<StudioSettingsPanel*>()->isEnabled()); // the teacher's settings, not the learner's
        QVERIFY(!controller.listeningAllowed());
        QVERIFY(!studio->findChild<QPushButton*>("btAssignmentListen")->isVisible());

        // No name, no attempt: the teacher must tell the results apart.
        auto* attempt = studio->findChild<QPushButton*>("btAttempt");
        QTest::mouseClick(attempt, Qt::LeftButton);
        QVERIFY(!controller.isRunning());
        QVERIFY(studio->findChild<QLabel*>("lbAssignmentStanding")->text().contains("name"));
        auto* name = studio->findChild<QLineEdit*>("edPupilName");
        // Setting the text from code does not emit editingFinished, which Qt sends only for Return
        // or a loss of focus. It is emitted by hand so that the studio takes the name.
        name->setText(QStringLiteral("Anna Keller"));
        emit name->editingFinished();
        QTest::mouseClick(attempt, Qt::LeftButton);
        QVERIFY(controller.inTimeRun());
        QCOMPARE(controller.inTimeRun()->music().measures.size(), std::size_t(2));
        // Counted while the run exists; after the page is played the controller need not hold it
        // any longer.
        const int notes = static_cast<int>(controller.inTimeRun()->schedule().notes.size());
        playThePageInTime(rig.time, controller);

        QVERIFY(!studio->lastResultPath().isEmpty());
        QVERIFY(studio->lastResultPath().startsWith(folder.filePath("results")));
        const ResultReading reading = readResultFile(studio->lastResultPath());
        QVERIFY(reading.result);
        QCOMPARE(reading.result->pupil, QStringLiteral("Anna Keller"));
        QCOMPARE(reading.result->assignmentDigest, assignmentDigest(oneAttemptInTime()));
        QCOMPARE(reading.result->attempts.size(), std::size_t(1));
        const Attempt& played = reading.result->attempts[0];
        QCOMPARE(played.notes.size(), std::size_t(notes));
        // Full marks follow from the way the page is played: each key is pressed exactly when due
        // and let go 20 ms before its length is over.
        QCOMPARE(played.score, 100);
        QCOMPARE(played.tempo, 90);
        QVERIFY(played.notes[0].played == played.notes[0].asked && played.notes[0].heldMs);

        // The one attempt made: another is refused, and so it is after opening the file again.
        QVERIFY(studio->findChild<QLabel*>("lbAssignmentStanding")->text().contains("No attempt is left"));
        QVERIFY(studio->openAssignment(path)); // its result found in the folder
        // This is an optional that holds zero, not an empty one: the count is known and used up.
        QCOMPARE(controller.assignmentStanding()->attemptsLeft, std::optional(0));
        QTest::mouseClick(attempt, Qt::LeftButton);
        QVERIFY(!controller.isRunning());
        // The click on the button does get through, but it starts no run and marks the standing as
        // refused. The label then also gives the number of attempts made.
        QVERIFY(controller.assignmentStanding()->refused);
        QVERIFY(studio->findChild<QLabel*>("lbAssignmentStanding")->text().contains("No attempt is left: all 1 have been made."));

        // Leaving has to undo all that opening did: the bar goes, the settings panel can be used
        // again and listening is allowed. The last check shows that neither refusal opened a
        // dialog; both were told in the label.
        QTest::mouseClick(studio->findChild<QPushButton*>("btLeaveAssignment"), Qt::LeftButton);
        QVERIFY(!bar->isVisible());
        QVERIFY(studio->findChild<StudioSettingsPanel*>()->isEnabled());
        QVERIFY(controller.listeningAllowed());
        QVERIFY(rig.dialogs.shown.empty());
    }

    // Two attempts are allowed, so that one spent on a failed write shows as one left and not as
    // none.
    void aResultThatCannotBeWrittenIsSaidAndTheAttemptStillCounts()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("week3.velmora");
        Assignment assignment = oneAttemptInTime();
        assignment.rules.attempts = 2;
        assignment.rules.listenFirst = true;
        QVERIFY(writeAssignmentFile(assignment, path));
        WindowRig rig;
        rig.window->trainer().setPupilName(QStringLiteral("Ben"));
        rig.window->showStudio();
        StudioWindow* studio = rig.window->studioWindow();
        studio->setResultsFolderGiven(write(folder, "not-a-folder", "x")); // a file stands where the folder would be
        QVERIFY(studio->openAssignment(path));
        StudioController& controller = rig.window->trainer().studio();
        // What goes to the history, on its way to the trainer's recorder.
        std::vector<RecordedRun> kept;
        // The callback is wrapped, not replaced. The capture copies the old function before the
        // assignment takes place, so the call inside reaches the trainer's recorder. Captured by
        // reference, it would call itself without end.
        controller.onRecordRun = [&kept, toHistory = controller.onRecordRun](const RecordedRun& run) {
            kept.push_back(run);
            toHistory(run);
        };
        QVERIFY(studio->findChild<QPushButton*>("btAssignmentListen")->isVisible()); // allowed here
        QTest::mouseClick(studio->findChild<QPushButton*>("btAttempt"), Qt::LeftButton);
        const std::size_t notes = controller.inTimeRun()->schedule().notes.size();
        playThePageInTime(rig.time, controller);
        // The run reaches the history exactly once, with its tempo and all its notes, although no
        // result file could be made. The error dialog can therefore truthfully say that the
        // attempt is kept there.
        QCOMPARE(kept.size(), std::size_t(1));
        QCOMPARE(kept[0].tempo, 90);
        QCOMPARE(kept[0].timedNotes.size(), notes);
        QCOMPARE(rig.dialogs.shown.size(), std::size_t(1));
        QCOMPARE(rig.dialogs.shown[0].icon, Dialogs::Icon::Error);
        QVERIFY(rig.dialogs.shown[0].text.contains("kept in your history"));
        QVERIFY(studio->lastResultPath().isEmpty());
        QCOMPARE(controller.assignmentStanding()->attemptsLeft, std::optional(1));
    }

    // Another assignment, or a piece of one's own, opened during an attempt:
    // the attempt ends and its result goes to its own assignment.
    void openingSomethingElseEndsTheAttemptUnderWay()
    {
        QTemporaryDir folder;
        Assignment first = oneAttemptInTime();
        // The same exercise with another title, which is how the checks below tell which of the
        // two is open.
        Assignment second = oneAttemptInTime();
        second.title = QStringLiteral("Week 4");
        QVERIFY(writeAssignmentFile(first, folder.filePath("week3.velmora")));
        QVERIFY(writeAssignmentFile(second, folder.filePath("week4.velmora")));
        WindowRig rig;
        rig.window->trainer().setPupilName(QStringLiteral("Ben"));
        rig.window->showStudio();
        StudioWindow* studio = rig.window->studioWindow();
        studio->setResultsFolderGiven(folder.filePath("results"));
        StudioController& controller = rig.window->trainer().studio();
        QVERIFY(studio->openAssignment(folder.filePath("week3.velmora")));
        QTest::mouseClick(studio->findChild<QPushButton*>("btAttempt"), Qt::LeftButton);
        QVERIFY(controller.inTimeRun());
        QVERIFY(studio->openAssignment(folder.filePath("week4.velmora")));
        // Exactly one file is required before the next line takes the front of the list. A failed
        // QVERIFY leaves the test, so front() is never called on an empty list.
        QVERIFY(QDir(folder.filePath("results")).entryList(QDir::Files).size() == 1);
        const ResultReading reading = readResultFile(QDir(folder.filePath("results")).entryInfoList(QDir::Files).front().filePath());
        QVERIFY(reading.result);
        QCOMPARE(reading.result->assignmentDigest, assignmentDigest(first));
        // No key was pressed, yet the attempt is written, marked as not completed.
        QVERIFY(!reading.result->attempts[0].completed);
        QCOMPARE(controller.assignmentStanding()->assignment->title, std::string("Week 4"));
        // Attempts are counted for each assignment: the one spent on Week 3 leaves the one of Week
        // 4 untouched.
        QCOMPARE(controller.assignmentStanding()->attemptsLeft, std::optional(1));

        // Starts an attempt on Week 4, so that one is under way both for the file that fails to
        // open and for the piece that opens.
        QTest::mouseClick(studio->findChild<QPushButton*>("btAttempt"), Qt::LeftButton);
        // A file that does not open leaves the assignment and its attempt alone.
        QFile broken(folder.filePath("broken.musicxml"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("<score-partwise><part-list>");
        // Closing flushes the text to disk before the window reads it. The elements are left
        // unclosed, so it is not well-formed XML.
        broken.close();
        QVERIFY(!rig.window->openPiece(broken.fileName()));
        QVERIFY(controller.holdsAssignment());
        QVERIFY(controller.inTimeRun());
        QVERIFY(rig.window->openPiece(VELMORA_SOURCE_DIR "/assets/pieces/hot-cross-buns.musicxml"));
        QVERIFY(!controller.holdsAssignment());
        // One result from Week 3 and one from the Week 4 attempt that opening the piece has just
        // ended. The broken file added none.
        QCOMPARE(QDir(folder.filePath("results")).entryList(QDir::Files).size(), qsizetype(2));
        QCOMPARE(controller.piece()->title, std::string("Hot Cross Buns"));
    }

    void anAssignmentDroppedOnTheStudioIsOpened()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("week3.velmora");
        QVERIFY(writeAssignmentFile(oneAttemptInTime(), path));
        WindowRig rig;
        rig.window->showStudio();
        StudioWindow* studio = rig.window->studioWindow();
        // The drag events keep only a pointer to this data, so it has to outlive both of them.
        // They are sent directly, in the order Qt delivers them: a widget gets a drop only after
        // accepting the enter.
        QMimeData data;
        data.setUrls({ QUrl::fromLocalFile(path) });
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(studio, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(studio, &drop);
        QVERIFY(rig.window->trainer().studio().holdsAssignment());
        QCOMPARE(rig.window->trainer().studio().assignmentStanding()->assignment->title, std::string("Week 3"));
    }

    void aDamagedAssignmentIsRefusedWithItsReason()
    {
        QTemporaryDir folder;
        WindowRig rig;
        rig.window->showStudio();
        StudioWindow* studio = rig.window->studioWindow();
        // Only the first 40 bytes are written, so the file exists and can be read but its content
        // breaks off.
        QVERIFY(!studio->openAssignment(write(folder, "cut.velmora", writeAssignment(oneAttemptInTime()).left(40))));
        QCOMPARE(rig.dialogs.shown.size(), std::size_t(1));
        QVERIFY(rig.dialogs.shown[0].text.contains("cut.velmora"));
        // The text must be longer than its fixed opening, which proves that a reason follows
        // without tying the test to its wording.
        QVERIFY(rig.dialogs.shown[0].text.size() > QStringLiteral("\"cut.velmora\" cannot be opened. ").size());
        QVERIFY(!rig.window->trainer().studio().holdsAssignment());
        QVERIFY(!studio->findChild<QWidget*>("frmAssignment")->isVisible());
    }

    // The dialog writes the studio's settings, or the piece open, with the rules chosen.
    void makeAnAssignmentWritesWhatTheStudioReads()
    {
        QTemporaryDir folder;
        StudioSettings studio;
        studio.staves = { StudioStaff::Bass };
        studio.key = KeySignature { 2 };
        RunSettings run;
        run.rhythm = true;
        run.rhythmLevel = 3;
        // Zero lines, the tempo of 100 and the lag of 25 ms are the learner's own values, which
        // must not reach the assignment. It is read back with one line, a tempo of 72 and no lag.
        run.lines = 0;
        run.inTime = true;
        run.tempo = 100;
        run.inputLagMs = 25;
        AssignmentDialog dialog(Language::English, studio, run, std::nullopt, {}, 1234);
        QVERIFY(!dialog.findChild<QRadioButton*>("rbFromPiece")->isEnabled());
        // A title of blanks counts as none: save() returns false and leaves the reason in
        // notice().
        dialog.findChild<QLineEdit*>("edAssignmentTitle")->setText(QStringLiteral("  "));
        QVERIFY(!dialog.save(folder.filePath("none.velmora")));
        QVERIFY(dialog.notice().contains("title"));
        dialog.findChild<QLineEdit*>("edAssignmentTitle")->setText(QStringLiteral("Bass, D major"));
        dialog.findChild<QLineEdit*>("edTeacher")->setText(QStringLiteral("Mr Osei"));
        dialog.findChild<QSpinBox*>("sbAssignmentTempo")->setValue(72);
        dialog.findChild<QSpinBox*>("sbAttempts")->setValue(2);
        dialog.findChild<QCheckBox*>("cbListeningAllowed")->setChecked(false);
        dialog.findChild<QSpinBox*>("sbLookSeconds")->setValue(15);
        // Only the box is ticked and no date is chosen, so the check at the end is on the date the
        // dialog itself proposes, which must lie after today.
        dialog.findChild<QCheckBox*>("cbDue")->setChecked(true);
        const QString path = folder.filePath("bass.velmora");
        QVERIFY(dialog.save(path));
        const AssignmentReading reading = readAssignmentFile(path);
        QVERIFY(reading.assignment);
        const Assignment& written = *reading.assignment;
        QCOMPARE(written.title, QStringLiteral("Bass, D major"));
        QCOMPARE(written.teacher, QStringLiteral("Mr Osei"));
        QCOMPARE(written.kind, ExerciseKind::Generated);
        QVERIFY(written.generated.studio == studio);
        QCOMPARE(written.generated.run.rhythmLevel, 3);
        QCOMPARE(written.generated.run.lines, 1); // an attempt ends
        QCOMPARE(written.generated.run.inputLagMs, 0); // each pupil's own
        // The fields in order: tempo 72, in time, 2 attempts, no listening first, 15 seconds to
        // look. All but "in time" were set in the dialog above.
        QCOMPARE(written.rules, (AssignmentRules { 72, true, 2, false, 15 }));
        QVERIFY(written.due && *written.due > QDate::currentDate());
    }

    void makeAnAssignmentFromThePieceOpen()
    {
        QTemporaryDir folder;
        const PieceReading piece = readPieceFile(VELMORA_SOURCE_DIR "/assets/pieces/minuet-in-g-both-hands.musicxml");
        QVERIFY(piece.piece);
        RunSettings run; // without rhythm: a piece is played in time all the same
        // An open piece is handed over, so the dialog starts with it chosen and the seed, which
        // only a generated page uses, is disabled. The choice goes in with its last field true and
        // must be read back with it false, the other three unchanged.
        AssignmentDialog dialog(Language::English, {}, run,
            StudioController::PracticePiece { "minuet.musicxml", "Minuet in G", piece.piece->music }, PieceChoice { 1, 2, 5, true }, 1);
        QVERIFY(dialog.findChild<QRadioButton*>("rbFromPiece")->isChecked());
        QVERIFY(!dialog.findChild<QSpinBox*>("sbSeed")->isEnabled());
        dialog.findChild<QComboBox*>("cbAssignmentMode")->setCurrentIndex(1);
        const QString path = folder.filePath("minuet.velmora");
        QVERIFY(dialog.save(path));
        const AssignmentReading reading = readAssignmentFile(path);
        QVERIFY(reading.assignment);
        QCOMPARE(reading.assignment->kind, ExerciseKind::Piece);
        QCOMPARE(reading.assignment->piece.title, std::string("Minuet in G"));
        QCOMPARE(reading.assignment->piece.choice, (PieceChoice { 1, 2, 5, false }));
        QVERIFY(reading.assignment->rules.inTime);
    }

    // Six files go into the folder. Anna's and Ben's give the two rows, the copy of Anna's gives
    // neither a row nor a refusal, and the cut, the edited and the other assignment's file are the
    // three refused.
    void classResultsMergeAClassAndRefuseWhatCannotBeTrusted()
    {
        QTemporaryDir folder;
        const QString digest = assignmentDigest(oneAttemptInTime());
        const AssignmentResult anna = resultOf(QStringLiteral("Anna"), digest, { { 60, { 1, 2 } }, { 90, { 2 } } });
        write(folder, resultFileName(anna), writeResult(anna));
        write(folder, "copy of anna.velmora-result", writeResult(anna)); // the same attempts count once
        const AssignmentResult ben = resultOf(QStringLiteral("Ben, \"B\""), digest, { { 75, { 2, 3 } } });
        write(folder, resultFileName(ben), writeResult(ben));
        write(folder, "cut.velmora-result", writeResult(ben).left(100));
        QByteArray raised = writeResult(resultOf(QStringLiteral("Carl"), digest, { { 40, {} } }));
        // Makes sure that the text to be replaced is there. If the format changed, the replacement
        // would do nothing and an unedited file would be tested instead.
        QVERIFY(raised.contains("\"score\":40"));
        raised.replace("\"score\":40", "\"score\":100");
        write(folder, "carl.velmora-result", raised);
        AssignmentResult other = resultOf(QStringLiteral("Dana"), QString(64, QLatin1Char('e')), { { 99, {} } });
        other.title = QStringLiteral("Week 4");
        write(folder, "dana.velmora-result", writeResult(other));

        ClassResultsWindow window(Language::English, MusicFont::installed());
        window.addFiles({ folder.path() });
        const ClassTable& table = window.table();
        QCOMPARE(table.assignmentTitle, QStringLiteral("Week 3"));
        QCOMPARE(table.rows.size(), std::size_t(2));
        QCOMPARE(table.rows[0].pupil, QStringLiteral("Anna"));
        QCOMPARE(table.rows[0].attempts, 2);
        QCOMPARE(table.rows[0].bestScore, 90.0);
        // Taken from Anna's attempt with 90 points, whose rhythm is 80 percent. An average over
        // both attempts, 50 and 80, would give 0.65.
        QCOMPARE(table.rows[0].rhythmAccuracy, std::optional(0.8));
        // Measures are counted from 1 here and from 0 in the results. Index 2 was missed twice by
        // Anna and once by Ben, so measure 3 has 3; measures 2 and 4 have one each, the lower
        // number first. Counting the copied file as well would give measure 3 five.
        QCOMPARE(table.mostMissed, (std::vector<ClassTable::MissedMeasure> { { 3, 3 }, { 2, 1 }, { 4, 1 } }));
        QCOMPARE(table.refused.size(), std::size_t(3));
        QStringList refused;
        for (const RefusedResult& file : table.refused)
            refused << QFileInfo(file.path).fileName() + ": " + file.reason;
        // Sorted by file name, so the checks do not depend on the order in which the folder was
        // read: carl, cut, dana.
        refused.sort();
        // The name, colon and space take 21 characters, so more than 25 means that some reason
        // follows.
        QVERIFY2(refused[0].startsWith("carl.velmora-result: ") && refused[0].size() > 25, qPrintable(refused.join('\n')));
        QVERIFY2(refused[1].startsWith("cut.velmora-result: ") && refused[1].size() > 25, qPrintable(refused.join('\n')));
        QVERIFY2(refused[2].contains("Week 4"), qPrintable(refused[2]));
        QVERIFY(window.findChild<QLabel*>("lbRefused")->text().contains("carl.velmora-result"));
        QVERIFY(window.findChild<QLabel*>("lbMostMissed")->text().contains("3 (3 notes)"));

        QCOMPARE(window.tableView()->item(0, 0)->text(), QStringLiteral("Anna")); // by pupil at first
        // Sorted by a column as numbers, either way.
        QTableWidget* rows = window.tableView();
        // Column 2 holds the best score, Ben's 75 and Anna's 90, so ascending order brings Ben to
        // the top and descending order brings Anna back.
        rows->sortItems(2, Qt::AscendingOrder);
        QCOMPARE(rows->item(0, 0)->text(), QStringLiteral("Ben, \"B\""));
        QCOMPARE(rows->item(0, 2)->text(), QStringLiteral("75"));
        rows->sortItems(2, Qt::DescendingOrder);
        QCOMPARE(rows->item(0, 0)->text(), QStringLiteral("Anna"));

        const QString csv = folder.filePath("class.csv");
        QVERIFY(window.exportCsv(csv));
        QFile file(csv);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Ben's name holds a comma and quotes, so the field is quoted and its quotes doubled;
        // Anna's needs neither. Lines end in CR LF. Ben's figures come from his one attempt: 75
        // for pitch and 65 for rhythm.
        QCOMPARE(QString::fromUtf8(file.readAll()),
            QStringLiteral(
                "Pupil,Attempts,Best score,Pitch %,Rhythm %,Tempo\r\nAnna,2,90,90,80,90\r\n\"Ben, \"\"B\"\"\",1,75,75,65,90\r\n"));
        // The missing folders are not created: the export returns false and tells why in the
        // notice.
        QVERIFY(!window.exportCsv(folder.filePath("no/such/folder/class.csv")));
        QVERIFY(window.notice().contains("could not be written"));
    }

    void aStoppedAttemptMissesOnlyWhatItReached()
    {
        AssignmentResult result;
        result.pupil = QStringLiteral("Ada");
        Attempt stopped;
        stopped.completed = false;
        // The second note was played with the wrong key, 64 for 62, although its grade is Good, so
        // the measure counts as missed because of the key. The last two were not played at all:
        // the key is -1 and the times are empty.
        stopped.notes = { { 0, 0, 60, 60, 0, 400, 500, NoteGrade::Good }, { 1, 1, 62, 64, 0, 400, 500, NoteGrade::Good },
            { 2, 2, 64, -1, std::nullopt, std::nullopt, 500, NoteGrade::Missed },
            { 3, 3, 65, -1, std::nullopt, std::nullopt, 500, NoteGrade::Missed } };
        // A copy in which only the completed flag differs, so any difference between the two rows
        // comes from that flag.
        Attempt finished = stopped;
        finished.completed = true;
        result.attempts = { stopped, finished };
        const std::vector<PupilResult> rows = pupilResultsOf(result, QStringLiteral("ada.velmora-result"));
        QCOMPARE(rows.size(), std::size_t(2));
        QCOMPARE(rows[0].missedMeasures, (std::vector<int> { 2 })); // the wrong key; the rest was never reached
        // Once the page has been played to its end, the silent notes count too: indexes 1, 2 and 3
        // become measures 2, 3 and 4.
        QCOMPARE(rows[1].missedMeasures, (std::vector<int> { 2, 3, 4 }));
    }

    void theAssignmentsWorksheetIsPrintedFromTheClassWindow()
    {
        QTemporaryDir folder;
        const QString assignment = folder.filePath("week3.velmora");
        QVERIFY(writeAssignmentFile(oneAttemptInTime(), assignment));
        ClassResultsWindow window(Language::English, MusicFont::installed());
        const QString pdf = folder.filePath("week3.pdf");
        QVERIFY(window.printWorksheet(assignment, pdf));
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Every PDF begins with these five bytes; the drawing itself is not checked.
        QVERIFY(file.read(5) == "%PDF-");
        Assignment lines = oneAttemptInTime();
        // Without rhythm the exercise is no longer a page that can be printed. The PDF from the
        // first print is still there, so the return value and the notice are checked, not the
        // file.
        lines.generated.run.rhythm = false;
        QVERIFY(writeAssignmentFile(lines, assignment));
        QVERIFY(!window.printWorksheet(assignment, pdf));
        QVERIFY(window.notice().contains("no page of music"));
    }

    // Reached from the studio's Assignments menu; the main window keeps its design.
    void theStudiosMenuReachesTheDialogAndTheClassWindow()
    {
        WindowRig rig;
        // Taken before the studio is shown, to compare at the end.
        const QSize mainSize = rig.window->size();
        rig.window->showStudio();
        StudioWindow* studio = rig.window->studioWindow();
        auto* menu = studio->findChild<QMenu*>("mnAssignments");
        QVERIFY(menu);
        QStringList actions;
        for (QAction* action : menu->actions())
            actions << action->text();
        // The order matters as well as the wording, because the actions are triggered by their
        // index below.
        QCOMPARE(actions, (QStringList { "Open an assignment…", "Make an assignment…", "Class results…", "Folder for results…" }));
        // trigger() runs the action before it returns, so the dialog has to open without an event
        // loop of its own; otherwise the test would wait here until someone closed it.
        menu->actions()[1]->trigger();
        QVERIFY(studio->assignmentDialog() && studio->assignmentDialog()->isVisible());
        menu->actions()[2]->trigger();
        QVERIFY(studio->classResultsWindow() && studio->classResultsWindow()->isVisible());
        QCOMPARE(rig.window->size(), mainSize);
    }
};

// QTEST_MAIN creates the QApplication that widgets need. The moc output is included after it
// because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(AssignmentWindowsTest)
#include "tst_assignment_windows.moc"
