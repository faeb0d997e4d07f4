// SPDX-License-Identifier: GPL-3.0-or-later
// The learner's history: what is recorded of every answer and test, when it
// is written, what the file survives, and the weighted choice of questions.
#include "EngineRig.h"
#include "ProgressRecorder.h"
#include "StandardRandom.h"

#include <QBuffer>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

using namespace velmora;
using namespace velmora::test;

namespace {

JudgedAnswer answer(const std::string& note, bool right, std::optional<long long> ms = 900)
{
    return { ModeBasic, Clef::Treble, false, note, right ? note : "C4", right, ms };
}

QString csvOf(const ProgressStore& store)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    store.exportCsv(buffer);
    return QString::fromUtf8(buffer.data());
}

} // namespace

class ProgressTest : public QObject {
    Q_OBJECT
private slots:
    void everyKindOfAnswerIsReported()
    {
        EngineRig rig;
        std::vector<JudgedAnswer> judged;
        rig.session.onAnswerJudged = [&](const JudgedAnswer& answer) { judged.push_back(answer); };
        std::vector<FinishedTest> tests;
        rig.session.onTestFinished = [&](const FinishedTest& test) { tests.push_back(test); };

        rig.queueQuestion("E4");
        rig.start(ModeBasic);
        rig.time.advance(700);
        rig.session.playNote("E4");
        rig.time.advance(AnswerPauseMs);
        rig.answer(false);
        rig.start(ModeEnhanced);
        rig.session.playNote("C4"); // nothing asked: nothing reported
        rig.time.advance(2 * InitialPacingMs); // a question times out
        rig.session.options().clef = Clef::Bass;
        rig.queueChord({ "C3", "E3", "G3" });
        rig.session.options().testSeconds = 60;
        rig.start(ModeTest);
        for (const char* key : { "G3", "C3", "E3" })
            rig.session.playNote(key);
        rig.time.advance(60000);
        rig.session.selectMode(ModeFree);
        rig.session.playNote("D4"); // free practice is not judged

        QCOMPARE(judged.size(), std::size_t(4));
        QCOMPARE(judged[0].mode, ModeBasic);
        QCOMPARE(judged[0].asked, std::string("E4"));
        QCOMPARE(judged[0].played, std::string("E4"));
        QVERIFY(judged[0].right);
        QCOMPARE(judged[0].responseMs, std::optional<long long>(700));
        QVERIFY(!judged[1].right);
        QCOMPARE(judged[2].mode, ModeEnhanced);
        QVERIFY(!judged[2].right && judged[2].played.empty() && !judged[2].responseMs); // the timeout
        QCOMPARE(judged[3].mode, ModeTest);
        QCOMPARE(judged[3].clef, Clef::Bass);
        QVERIFY(judged[3].chord && judged[3].right);
        QCOMPARE(judged[3].asked, std::string("C3 E3 G3"));
        QCOMPARE(judged[3].played, std::string("G3 C3 E3"));
        QCOMPARE(tests.size(), std::size_t(1));
        QCOMPARE(tests[0].questions, 2); // the chord, and the question after it left unanswered
        QCOMPARE(tests[0].score, 50);
    }

    void answersAreWrittenInBatchesASecondApart()
    {
        QTemporaryDir dir;
        ProgressStore store;
        QCOMPARE(store.open(dir.filePath("progress.db")), ProgressStore::Opened::Fresh);
        FakeTimeline time;
        std::int64_t wall = 1'800'000'000'000;
        ProgressRecorder recorder(store, time, [&] { return wall; });
        for (int i = 0; i < 50; ++i) {
            recorder.record(answer("E4", i % 5 != 0, 600 + 10 * i));
            time.advance(10);
        }
        QCOMPARE(recorder.batchesWritten(), 0);
        time.advance(500);
        QCOMPARE(recorder.batchesWritten(), 1);
        QCOMPARE(recorder.waiting(), std::size_t(0));
        recorder.record(answer("F4", false, std::nullopt));
        recorder.recordTest({ 60, 30, 24, 80 });
        recorder.flush(); // at exit
        QCOMPARE(recorder.batchesWritten(), 2);
        time.advance(5000);
        QCOMPARE(recorder.batchesWritten(), 2); // nothing waiting, nothing written

        const std::vector<NoteSummary> notes = store.noteSummaries(Clef::Treble, std::nullopt);
        const auto e4 = std::ranges::find(notes, std::string("E4"), &NoteSummary::note);
        QCOMPARE(e4->answers, 50);
        QCOMPARE(e4->right, 40);
        QCOMPARE(e4->medianMs, std::optional<int>(850)); // 600..1090 ms: the middle one, to 100 ms
        QCOMPARE(std::ranges::find(notes, std::string("F4"), &NoteSummary::note)->medianMs, std::nullopt);
        QCOMPARE(store.tests().size(), std::size_t(1));
        QCOMPARE(store.tests()[0].grade, std::string("Perfect!"));
        QCOMPARE(store.tests()[0].startedAtMs, wall - 60000);
        QCOMPARE(store.noteSummaries(Clef::Treble, wall + 2 * 24 * 3600 * 1000LL)[0].answers, 0); // a later period: none
    }

    void csvFieldsAreQuotedAsRfc4180Says_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("written");
        QTest::newRow("plain") << "E4"
                               << "E4";
        QTest::newRow("comma") << "Give up,my boy!"
                               << "\"Give up,my boy!\"";
        QTest::newRow("quote") << "say \"hi\""
                               << "\"say \"\"hi\"\"\"";
        QTest::newRow("line break") << "a\r\nb"
                                    << "\"a\r\nb\"";
        QTest::newRow("Chinese, no quoting") << "放弃吧，孩子！"
                                             << "放弃吧，孩子！";
    }
    void csvFieldsAreQuotedAsRfc4180Says()
    {
        QFETCH(QString, field);
        QFETCH(QString, written);
        QCOMPARE(csvField(field), written);
    }

    void theExportHoldsEveryAnswerAndTest()
    {
        QTemporaryDir dir;
        ProgressStore store;
        store.open(dir.filePath("progress.db"));
        QVERIFY(store.write(
            { { 0, answer("E4", true), "keys" }, { 1000, { ModeTest, Clef::Bass, true, "C3 E3 G3", "C3 D3", false, 2100 }, "microphone" } },
            { { 5000, 60, 2, 1, 50, "Go on!" } }));
        const QStringList lines = csvOf(store).split("\r\n", Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines[0], QString("record,time,mode,clef,kind,asked,played,right,response_ms,input"));
        QVERIFY(lines[2].endsWith(",test,bass,chord,C3 E3 G3,C3 D3,no,2100,microphone"));
        QVERIFY(lines[4].startsWith("test,") && lines[4].endsWith(",60,2,1,50,Go on!"));
    }

    // A history from before the input was kept: it opens, its answers stay,
    // and they name no input.
    void aHistoryFromAnEarlierVersionKeepsItsAnswers()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("progress.db");
        {
            QSqlDatabase old = QSqlDatabase::addDatabase("QSQLITE", "earlier");
            old.setDatabaseName(path);
            QVERIFY(old.open());
            QSqlQuery query(old);
            QVERIFY(query.exec("CREATE TABLE answers (id INTEGER PRIMARY KEY, at_ms INTEGER NOT NULL, mode INTEGER NOT NULL,"
                               " clef INTEGER NOT NULL, chord INTEGER NOT NULL, asked TEXT NOT NULL, played TEXT NOT NULL,"
                               " right INTEGER NOT NULL, response_ms INTEGER)"));
            QVERIFY(query.exec("CREATE TABLE tests (id INTEGER PRIMARY KEY, started_at_ms INTEGER NOT NULL, length_s INTEGER NOT NULL,"
                               " questions INTEGER NOT NULL, right INTEGER NOT NULL, score INTEGER NOT NULL, grade TEXT NOT NULL)"));
            QVERIFY(query.exec("CREATE TABLE note_days (day INTEGER NOT NULL, clef INTEGER NOT NULL, note TEXT NOT NULL,"
                               " answers INTEGER NOT NULL, right INTEGER NOT NULL, times BLOB NOT NULL, PRIMARY KEY (day, clef, note))"
                               " WITHOUT ROWID"));
            QVERIFY(query.exec("INSERT INTO answers (at_ms, mode, clef, chord, asked, played, right, response_ms)"
                               " VALUES (0, 1, 0, 0, 'E4', 'E4', 1, 900)"));
            QVERIFY(query.exec("PRAGMA user_version = 1"));
            old.close();
        }
        QSqlDatabase::removeDatabase("earlier");
        ProgressStore store;
        QVERIFY(store.open(path) != ProgressStore::Opened::ReplacedCorrupt);
        QVERIFY(store.write({ { 1000, answer("F4", false), "microphone" } }, {}));
        const QStringList lines = csvOf(store).split("\r\n", Qt::SkipEmptyParts);
        QVERIFY2(lines.size() >= 3, qPrintable(lines.join('|')));
        QVERIFY(lines[1].endsWith(",E4,E4,yes,900,"));
        QVERIFY(lines[2].endsWith(",F4,C4,no,900,microphone"));
    }

    // The path's pages, the reading scores, the practice days (added up over
    // writes) and the path's state come back as written and are in the export.
    void thePathAndPracticeTimeAreKeptAndExported()
    {
        QTemporaryDir dir;
        ProgressStore store;
        store.open(dir.filePath("progress.db"));
        QCOMPARE(store.pathStep(), std::nullopt);
        QCOMPARE(store.dailyGoalMinutes(), std::nullopt);
        QVERIFY(store.readingScores().empty() && store.practiceDays().empty());
        const std::int64_t at = 1'800'000'000'000;
        const std::vector<RecordedPathPage> pages { { at, 3, 4'000'000'000u, 95, 85, 72, true, false },
            { at + 1000, 4, 7, 60, 40, 72, false, true }, { at + 2000, 3, 8, 100, 100, 72, true, false } };
        const std::vector<RecordedReadingScore> scores { { at + 500, 4, 412, true }, { at + 2500, 3, 398, false } };
        QVERIFY(store.writePath(pages, scores, { { 20'000, 90 }, { 20'001, 30 } }));
        QVERIFY(store.writePath({}, {}, { { 20'001, 45 } }));
        QVERIFY(store.setPathStep(5));
        QVERIFY(store.setPathStep(6));
        QVERIFY(store.setDailyGoalMinutes(15));
        QCOMPARE(store.pathPages(), pages);
        QCOMPARE(store.pathPages(3), (std::vector<RecordedPathPage> { pages[0], pages[2] }));
        QVERIFY(store.pathPages(9).empty());
        QCOMPARE(store.readingScores(), scores);
        QCOMPARE(store.practiceDays(), (std::vector<RecordedPracticeDay> { { 20'000, 90 }, { 20'001, 75 } }));
        QCOMPARE(store.practiceDays(20'001), (std::vector<RecordedPracticeDay> { { 20'001, 75 } }));
        QCOMPARE(store.pathStep(), std::optional(6));
        QCOMPARE(store.dailyGoalMinutes(), std::optional(15));

        const QString csv = csvOf(store);
        QVERIFY(csv.contains("record,time,step,seed,pitch_percent,in_time_percent,tempo,passed,placement\r\n"));
        QVERIFY(csv.contains(",3,4000000000,95,85,72,yes,no\r\n")); // a seed above 2^31 as it was
        QVERIFY(csv.contains(",4,7,60,40,72,no,yes\r\n"));
        QVERIFY(csv.contains("record,time,step,score,placement\r\n"));
        QVERIFY(csv.contains(",4,412,yes\r\n"));
        QVERIFY(csv.contains("record,date,seconds\r\npractice_day,2024-10-04,90\r\npractice_day,2024-10-05,75\r\n"));
        QVERIFY(csv.contains("record,name,value\r\npath_state,goal_minutes,15\r\npath_state,step,6\r\n"));
        ProgressStore empty;
        empty.open(dir.filePath("empty.db"));
        QVERIFY(!csvOf(empty).contains("path_page") && !csvOf(empty).contains("practice_day")); // no rows, no sections
    }

    // A history of the release before the path: it opens, keeps its runs and
    // answers, and its practice time (runs by length, answers by response,
    // each at most 20 s) is counted into its days.
    void aHistoryFromBeforeThePathOpensWithItsPracticeDays()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("progress.db");
        const std::int64_t at = 1'800'000'000'000;
        {
            ProgressStore store;
            store.open(path);
            RecordedRun run { at, "treble", 0, 0, false, 0, false, 1, 1, 4, 0, 61'500, {}, 0, 0, {}, {}, -1, 0, 0 };
            QVERIFY(store.write({ { at + 100'000, answer("E4", true, 900), "keys" }, { at + 101'000, answer("F4", true, 45'000), "keys" },
                                    { at + DayMs, answer("G4", true, 400), "keys" } },
                {}, {}, { run }));
        }
        {
            // As that release left it: schema 6, without the path's tables.
            QSqlDatabase old = QSqlDatabase::addDatabase("QSQLITE", "before-path");
            old.setDatabaseName(path);
            QVERIFY(old.open());
            QSqlQuery query(old);
            for (const char* table : { "path_pages", "reading_scores", "practice_days", "path_state" })
                QVERIFY(query.exec(QString("DROP TABLE %1").arg(table)));
            QVERIFY(query.exec("PRAGMA user_version = 6"));
            old.close();
        }
        QSqlDatabase::removeDatabase("before-path");
        ProgressStore store;
        QCOMPARE(store.open(path), ProgressStore::Opened::Existing);
        QVERIFY(store.damagedTables().isEmpty());
        QCOMPARE(store.runs(std::nullopt).size(), std::size_t(1));
        // 61.5 s + 0.9 s + 20 s on the first day; 0.4 s is no practice time.
        QCOMPARE(store.practiceDays(), (std::vector<RecordedPracticeDay> { { localDayOf(at), 82 } }));
        QVERIFY(store.writePath({ { at + DayMs, 1, 1, 90, 90, 60, true, false } }, {}, {}));
        QCOMPARE(store.pathPages().size(), std::size_t(1));
        QCOMPARE(store.integrityCheck(), QString("ok"));
    }

    // Practice time comes from what is recorded, whole seconds a batch, the
    // rest carried; what waits is counted already; a day is the learner's.
    void practiceTimeIsCountedFromWhatIsRecorded()
    {
        QTemporaryDir dir;
        ProgressStore store;
        store.open(dir.filePath("progress.db"));
        FakeTimeline time;
        std::int64_t wall = 1'800'000'000'000;
        ProgressRecorder recorder(store, time, [&] { return wall; });
        const std::int64_t today = localDayOf(wall);
        RecordedRun run { wall, "treble", 0, 0, false, 0, false, 1, 1, 4, 0, 30'700, {}, 0, 0, {}, {}, -1, 0, 0 };
        recorder.recordRun(run);
        recorder.record(answer("E4", true, 600));
        recorder.record(answer("E4", false, std::nullopt)); // a timeout adds nothing
        recorder.recordStudio({ wall, wall, "treble", 0, "C4", "treble", false, true, 60'000, "keys" });
        recorder.recordPathPage({ wall, 2, 11, 92, 81, 66, true, false });
        recorder.recordReadingScore({ wall, 2, 240, false });
        QCOMPARE(recorder.practiceDays(), (std::vector<RecordedPracticeDay> { { today, 51 } })); // 30.7 + 0.6 + 20
        time.advance(ProgressRecorder::BatchIntervalMs);
        QCOMPARE(recorder.waiting(), std::size_t(0));
        QCOMPARE(store.practiceDays(), (std::vector<RecordedPracticeDay> { { today, 51 } }));
        QCOMPARE(store.pathPages().size(), std::size_t(1));
        QCOMPARE(store.readingScores().size(), std::size_t(1));
        recorder.record(answer("F4", true, 700)); // with the 0.3 s carried: one more second
        recorder.flush();
        QCOMPARE(store.practiceDays(), (std::vector<RecordedPracticeDay> { { today, 52 } }));
        run.startedAtMs = wall += DayMs;
        recorder.recordRun(run);
        QCOMPARE(recorder.practiceDays().size(), std::size_t(2));
        QCOMPARE(recorder.practiceDays().back(), (RecordedPracticeDay { today + 1, 30 }));
    }

    void aCorruptFileIsSetAsideAndANewOneStarted_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::newRow("not a database") << false;
        QTest::newRow("a folder where the file should be") << true;
    }
    void aCorruptFileIsSetAsideAndANewOneStarted()
    {
        QFETCH(bool, folder);
        QTemporaryDir dir;
        const QString path = dir.filePath("progress.db");
        if (folder) {
            QVERIFY(QDir().mkpath(path));
        } else {
            QFile garbage(path);
            QVERIFY(garbage.open(QIODevice::WriteOnly));
            garbage.write(QByteArray(8192, '\x5a'));
        }
        ProgressStore store;
        QCOMPARE(store.open(path), ProgressStore::Opened::ReplacedCorrupt);
        QVERIFY(store.setAside().startsWith(path + ".corrupt-"));
        QVERIFY(QFileInfo::exists(store.setAside()));
        QVERIFY(store.write({ { 0, answer("E4", true), "keys" } }, {}));
        QCOMPARE(store.integrityCheck(), QString("ok"));
    }

    // A runs table that lacks its columns (the schema claims 3 or later) is
    // set aside; answers and runs are written again; rows no run can have
    // written are left out.
    void aDamagedTableIsSetAsideAndTheOthersKept()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("progress.db");
        {
            ProgressStore store;
            QCOMPARE(store.open(path), ProgressStore::Opened::Fresh);
            QVERIFY(store.write({ { 0, answer("E4", true), "keys" } }, {}));
        }
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "damage");
            db.setDatabaseName(path);
            QVERIFY(db.open());
            QSqlQuery query(db);
            QVERIFY(query.exec("DROP INDEX runs_by_time"));
            QVERIFY(query.exec("DROP TABLE runs"));
            QVERIFY(query.exec("CREATE TABLE runs (id INTEGER PRIMARY KEY, started_at_ms INTEGER)"));
            QVERIFY(query.exec("INSERT INTO runs VALUES (1, 5)"));
            db.close();
        }
        QSqlDatabase::removeDatabase("damage");

        ProgressStore store;
        QCOMPARE(store.open(path), ProgressStore::Opened::Existing);
        QCOMPARE(store.damagedTables().size(), qsizetype(1));
        QVERIFY(store.damagedTables()[0].startsWith("runs_damaged_"));
        RecordedRun run { 1'800'000'000'000, "treble", 0, 0, false, 0, false, 1, 1, 4, 0, 8000, { { 1, 0, true, 900 } }, 0, 0, {}, {}, -1,
            0, 0 };
        RecordedRun impossible = run;
        impossible.startedAtMs += 1;
        impossible.notesRead = -2147483647;
        QVERIFY(store.write({ { 0, answer("F4", false), "keys" } }, {}, {}, { run, impossible }));
        QCOMPARE(store.runs(std::nullopt).size(), std::size_t(1)); // the impossible one is not drawn
        QCOMPARE(store.runs(std::nullopt)[0].notesPerMinute(), 30.0);
        QCOMPARE(store.integrityCheck(), QString("ok"));
        ProgressStore again;
        QCOMPARE(again.open(path), ProgressStore::Opened::Existing);
        QVERIFY(again.damagedTables().isEmpty()); // mended once, for good
    }

    // A page played in time keeps its rhythm level, its tempo and every note
    // as judged; they come back by value, and the export has them.
    void pagesPlayedInTimeAreKeptNoteByNote()
    {
        QTemporaryDir dir;
        ProgressStore store;
        store.open(dir.filePath("progress.db"));
        RecordedRun page { 1'800'000'000'000, "treble", 0, 0, false, 96, false, 0, 1, 3, 1, 8000, {}, 0, 0, {}, {}, -1, 0, 0 };
        page.rhythmLevel = 5;
        page.tempo = 96;
        page.timedNotes = { { 0, "C4", "q", 12, 500, "good", true }, { 1, "D4", "e", -90, 200, "early", true },
            { 2, "E4", "e", 130, 100, "late", false }, { 3, "F4", "q.", std::nullopt, std::nullopt, "missed", false } };
        RecordedRun plain { 1'800'000'100'000, "bass", 0, 1, false, 0, false, 0, 1, 4, 0, 8000, { { 1, 0, true, 900 } }, 0, 0, {}, {}, -1,
            0, 0 };
        QVERIFY(store.write({}, {}, {}, { page, plain }));
        const std::vector<RecordedRun> runs = store.runs(std::nullopt);
        QCOMPARE(runs.size(), std::size_t(2));
        QCOMPARE(runs[0].rhythmLevel, 5);
        QCOMPARE(runs[0].tempo, 96);
        QCOMPARE(runs[1].rhythmLevel, 0);
        QCOMPARE(runs[1].tempo, 0);
        const std::vector<ProgressStore::ValueTiming> byValue = store.timingByValue(std::nullopt);
        QCOMPARE(byValue.size(), std::size_t(3));
        QCOMPARE(byValue[0].value, std::string("e")); // both off time
        QCOMPARE(byValue[0].notes, 2);
        QCOMPARE(byValue[0].early, 1);
        QCOMPARE(byValue[0].late, 1);
        QVERIFY(store.timingByValue(1'900'000'000'000).empty());
        const std::vector<ProgressStore::NoteInTime> notes = store.notesInTime(std::nullopt);
        QCOMPARE(notes.size(), std::size_t(4));
        QCOMPARE(notes[0].note, std::string("E4")); // wrong, then missed: both wrong
        QCOMPARE(notes[1].note, std::string("F4"));
        QCOMPARE(notes[1].wrong, 1);
        QCOMPARE(notes[3].wrong, 0);
        QVERIFY(store.notesInTime(1'900'000'000'000).empty());
        const QString csv = csvOf(store);
        QVERIFY(csv.contains("record,run,index,note,value,error_ms,held_ms,grade,pitch_right,measure\r\n"));
        QVERIFY(csv.contains(",1,D4,e,-90,200,early,yes,-1\r\n"));
        QVERIFY(csv.contains(",3,F4,q.,,,missed,no,-1\r\n"));
        QVERIFY(csv.contains(",8000,5,96,,-1,0,0\r\n"));
    }

    // Practices of a piece: the best tempo played in time at 90 % or more,
    // and its measures' errors over every practice, waiting or in time.
    void piecesAreKeptWithTheirBestTempoAndTheirWeakMeasures()
    {
        QTemporaryDir dir;
        ProgressStore store;
        store.open(dir.filePath("progress.db"));
        const auto practice = [](std::int64_t at, int tempo, int inTime, int off) {
            RecordedRun run { at, "treble", 1, 0, false, tempo, false, 0, 1, inTime, off, 8000, {}, 1, tempo, {}, "minuet-in-g", 0, 0, 7 };
            for (int n = 0; n < inTime + off; ++n)
                run.timedNotes.push_back({ n, "G4", "q", n < inTime ? std::optional(0) : std::nullopt, std::nullopt,
                    n < inTime ? "good" : "missed", n < inTime, n / 4 });
            return run;
        };
        RecordedRun waiting { 1'800'000'300'000, "treble", 1, 0, false, 0, false, 0, 1, 3, 1, 8000,
            { { 1, 0, true, 900, 2 }, { 1, 1, false, 1500, 2 }, { 1, 1, true, 1700, 2 } }, 1, 0, {}, "minuet-in-g", 1, 2, 2 };
        QVERIFY(store.write({}, {}, {},
            { practice(1'800'000'000'000, 100, 9, 1), practice(1'800'000'100'000, 120, 7, 3), waiting,
                practice(1'800'000'200'000, 90, 10, 0) }));
        const auto pieces = store.pieces();
        QCOMPARE(pieces.size(), std::size_t(1));
        QCOMPARE(pieces[0].piece, std::string("minuet-in-g"));
        QCOMPARE(pieces[0].practices, 4);
        QCOMPARE(pieces[0].bestTempo, 100); // 120 was played at 70 %
        QCOMPARE(pieces[0].lastAtMs, 1'800'000'300'000);
        const auto measures = store.measureErrors("minuet-in-g");
        QCOMPARE(measures.at(0).errors, 0);
        QCOMPARE(measures.at(2).notes, 2 + 2 + 2 + 3); // two practices' 9th and 10th notes, one at 90, and the wait
        QCOMPARE(measures.at(2).errors, 1 + 2 + 1); // a miss at 100, two at 120, one wrong key waiting
        QVERIFY(store.measureErrors("another").empty());
        QCOMPARE(store.runs(std::nullopt).back().piece, std::string("minuet-in-g"));
        QCOMPARE(store.runs(std::nullopt).back().hand, 1);
    }

    void noPlaceToWriteMeansNoRecordingAndOneMessage()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath("plain-file"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        ProgressStore nowhere;
        QCOMPARE(nowhere.open(dir.filePath("plain-file/progress.db")), ProgressStore::Opened::Unavailable);
        FakeTimeline time;
        ProgressRecorder idle(nowhere, time, [] { return 0; });
        QVERIFY(!idle.isRecording());
        idle.record(answer("E4", true)); // ignored, quietly
        QCOMPARE(idle.waiting(), std::size_t(0));

        // A disk that fills up while practising.
        ProgressStore store;
        store.open(dir.filePath("progress.db"));
        ProgressRecorder recorder(store, time, [] { return 0; });
        int messages = 0;
        int resumed = 0;
        recorder.onFailure = [&](const QString& reason) {
            ++messages;
            QVERIFY2(reason.contains("full"), qPrintable(reason));
        };
        recorder.onResumed = [&] { ++resumed; };
        store.setMaximumPages(1);
        for (int second = 0; second < 12; ++second) {
            for (int i = 0; i < 50; ++i)
                recorder.record(answer("E4", true));
            time.advance(ProgressRecorder::BatchIntervalMs);
        }
        QCOMPARE(messages, 1); // told once, however often it is tried again
        QVERIFY(recorder.isRecording() && recorder.isFailing());
        QVERIFY(recorder.waiting() >= 300); // kept (what fitted before the disk filled is written)

        store.setMaximumPages(1 << 20); // space freed
        time.advance(ProgressRecorder::RetryIntervalMs);
        QCOMPARE(recorder.waiting(), std::size_t(0));
        QCOMPARE(resumed, 1);
        QVERIFY(!recorder.isFailing());
        const auto summaries = store.noteSummaries(Clef::Treble, std::nullopt);
        const auto e4 = std::find_if(summaries.begin(), summaries.end(), [](const NoteSummary& s) { return s.note == "E4"; });
        QVERIFY(e4 != summaries.end());
        QCOMPARE(e4->answers, 600); // nothing played is lost
    }

    void aReadOnlyHistoryIsFoundAtStartAndWrittenOnceItCanBe()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("progress.db");
        {
            ProgressStore store;
            QCOMPARE(store.open(path), ProgressStore::Opened::Fresh);
        }
        // Root writes through file modes; an immutable file stops it too.
        if (QProcess::execute("chattr", { "+i", path }) != 0)
            QSKIP("chattr +i is not allowed here");
        ProgressStore store;
        const ProgressStore::Opened opened = store.open(path);
        QProcess::execute("chattr", { "-i", path });
        QCOMPARE(opened, ProgressStore::Opened::ReadOnly);
        QVERIFY2(store.lastError().contains("readonly", Qt::CaseInsensitive), qPrintable(store.lastError()));
        QVERIFY(store.isOpen()); // still read for the progress window

        QVERIFY(QProcess::execute("chattr", { "+i", path }) == 0);
        FakeTimeline time;
        ProgressRecorder recorder(store, time, [] { return 0; });
        int messages = 0;
        recorder.onFailure = [&](const QString&) { ++messages; };
        recorder.record(answer("G4", true));
        time.advance(ProgressRecorder::BatchIntervalMs);
        QCOMPARE(messages, 1);
        QCOMPARE(recorder.waiting(), std::size_t(1));
        QProcess::execute("chattr", { "-i", path }); // made writable again
        time.advance(ProgressRecorder::RetryIntervalMs);
        QCOMPARE(recorder.waiting(), std::size_t(0));
        QVERIFY(!recorder.isFailing());
    }

    void aKilledProcessLosesAtMostTheLastSecond()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("progress.db");
        QProcess writer;
        writer.start(QCoreApplication::applicationDirPath() + "/progress_writer", { path });
        QVERIFY(writer.waitForStarted());
        long long written = 0;
        QElapsedTimer running;
        running.start();
        while (running.elapsed() < 2600) {
            writer.waitForReadyRead(100);
            while (writer.canReadLine()) {
                const QByteArray line = writer.readLine().trimmed();
                if (line.startsWith("written "))
                    written = line.mid(8).toLongLong();
            }
        }
        ::kill(static_cast<pid_t>(writer.processId()), SIGKILL);
        writer.waitForFinished();
        QVERIFY(written > 0);
        ProgressStore store;
        QCOMPARE(store.open(path), ProgressStore::Opened::Existing);
        QCOMPARE(store.integrityCheck(), QString("ok"));
        const auto notes = store.noteSummaries(Clef::Treble, std::nullopt);
        const int kept = std::ranges::find(notes, std::string("E4"), &NoteSummary::note)->answers;
        QVERIFY2(kept >= written, qPrintable(QString("%1 kept, %2 written").arg(kept).arg(written)));
    }

    void weakNotesAreAskedMoreOftenAndEveryNoteStillComes()
    {
        SeededEngine engine(20261217);
        const NoteTable& notes = engine.notes;
        FakeTimeline& time = engine.time;
        PracticeSession& session = engine.session;
        // F4 always missed and slow; every other note answered right at once.
        std::map<std::string, int> weights;
        for (int index = TrebleQuestionRange.firstNote; index < TrebleQuestionRange.firstNote + TrebleQuestionRange.count; ++index)
            if (!notes[index].isSharp)
                weights[notes[index].name] = questionWeight(std::vector<bool>(20, true), std::vector<int>(20, 800));
        weights["F4"] = questionWeight(std::vector<bool>(20, false), std::vector<int>(20, -1));
        QCOMPARE(weights["E4"], 10);
        QCOMPARE(weights["F4"], 100);
        session.setQuestionWeights(Clef::Treble, weights);
        session.options().focusWeakNotes = true;
        session.selectMode(ModeBasic);
        session.startMode(ModeBasic);
        std::map<std::string, int> seen;
        constexpr int Draws = 40000;
        for (int i = 0; i < Draws; ++i) {
            ++seen[session.questionNote()];
            session.playNote("none");
            time.advance(AnswerPauseMs);
        }
        QCOMPARE(seen.size(), weights.size()); // every note still comes
        // F4 against E4: ten times the weight, and two keys (F4 and #F4) ask for it.
        const double ratio = double(seen["F4"]) / seen["E4"];
        QVERIFY2(ratio > 18 && ratio < 22, qPrintable(QString::number(ratio)));
        // C4 has a sharp above it that asks for it too: twice E4's share still.
        const double sharp = double(seen["C4"]) / seen["E4"];
        QVERIFY2(sharp > 1.8 && sharp < 2.2, qPrintable(QString::number(sharp)));
    }
};

QTEST_GUILESS_MAIN(ProgressTest)
#include "tst_progress.moc"
