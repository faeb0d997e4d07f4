// SPDX-License-Identifier: GPL-3.0-or-later
// The progress window over a fixture history, its renders in both languages,
// and the main window recording answers and reporting a history it cannot keep.
#include "ProgressWindow.h"
#include "WindowRig.h"

#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeAxis>
#include <QLabel>
#include <QLineSeries>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QValueAxis>
#include <QtTest>

using namespace velmora;
using namespace velmora::test;

namespace {

// Drives the progress window and the main window against real history stores in temporary folders,
// then checks what the widgets show and what the store holds. The tests of the progress window
// alone write answers, tests or path scores straight into a store, and the window reads them when
// it is built or refreshed. The tests of the main window play by clicking piano keys, and the
// answers reach the store through a queue that is emptied as the fake timeline advances. Time
// therefore has two sources: the wall clock stamps the fixture's records, while the test moves the
// timers by hand.
constexpr std::int64_t DayMs = 24LL * 3600 * 1000;

// A month of practice: E4 and F5 often missed and slow, the rest mostly right; six tests.
void fillFixture(ProgressStore& store)
{
    // Ages are counted back from the real clock because the window filters by period relative to
    // today; fixed dates would drift out of the period.
    const std::int64_t now = QDateTime::currentMSecsSinceEpoch();
    std::vector<RecordedAnswer> answers;
    const NoteTable notes;
    for (Clef clef : { Clef::Treble, Clef::Bass }) {
        const QuestionRange range = questionRangeOf(clef);
        for (int index = range.firstNote; index < range.firstNote + range.count; ++index) {
            const std::string& note = notes[index].name;
            if (notes[index].isSharp)
                continue;
            // A2 is the weak note for the bass clef, so the treble list of weakest notes can be
            // checked for E4 and F5 alone.
            const bool weak = note == "E4" || note == "F5" || note == "A2";
            for (int i = 0; i < 20; ++i) {
                // Of 20 answers a weak note gets 7 right (i = 0, 3, 6 ... 18), the others 18
                // (wrong at i = 0 and 10).
                const bool right = weak ? i % 3 == 0 : i % 10 != 0;
                // With i below 20 each answer falls on its own day, from today back to 19 days
                // ago. A strong note's times climb from 900 to 1280 ms, while a weak note's stay
                // at 3200 ms. A wrong answer is recorded as C4 played.
                answers.push_back({ now - (i % 25) * DayMs,
                    { ModeBasic, clef, false, note, right ? note : "C4", right, weak ? 3200 : 900 + 20 * i }, "keys" });
            }
        }
    }
    std::vector<RecordedTest> tests;
    const int scores[] = { 35, 48, 62, 58, 74, 86 };
    // The tests lie 25, 20, 15, 10, 5 and 0 days back, oldest first. The count of right answers is
    // half the score, rounded down: 35 gives 17 of 50.
    for (int i = 0; i < 6; ++i)
        tests.push_back({ now - (25 - 5 * i) * DayMs, 180, 50, scores[i] / 2, scores[i], gradeText(Language::English, scores[i]) });
    // A failed check here marks the test as failed but returns only from this helper, so the
    // caller still runs on.
    QVERIFY(store.write(answers, tests));
}

// The main window over fake devices, recording into a history in a temporary folder.
struct RecordedWindow {
    // The store is opened in the initialiser list so that its result is known before the window is
    // built. The window gets that result through a callback and does its timing on the one fake
    // timeline, passed twice, while records are stamped by the wall clock.
    RecordedWindow()
        : opened(store.open(dir.filePath("progress.db")))
        , random(5)
        , window({ { notes, output, input, time, time, random, dialogs, Language::English, nullptr, nullptr, &store,
                       [] { return QDateTime::currentMSecsSinceEpoch(); } },
              "/nonexistent/", "", false, [this] { return opened; } })
    {
        window.show();
    }
    // The order of these members matters. They are built from the top, so the folder and the store
    // exist when opened is computed, and the window comes last because it uses the others.
    // Destruction runs backwards: the window goes first, and the store goes before the folder that
    // holds its file.
    QTemporaryDir dir;
    ProgressStore store;
    ProgressStore::Opened opened;
    NoteTable notes;
    RecordingOutput output;
    FakeInput input;
    FakeTimeline time;
    StandardRandom random;
    RecordingDialogs dialogs;
    MainWindow window;
};

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for its
// namesake. Each test makes its own folder and store, so none depends on what another recorded.
class ProgressWindowTest : public QObject {
    Q_OBJECT
private slots:
    void theWindowShowsNotesWeakestNotesAndTests_data()
    {
        QTest::addColumn<bool>("chinese");
        QTest::newRow("English") << false;
        QTest::newRow("Chinese") << true;
    }
    void theWindowShowsNotesWeakestNotesAndTests()
    {
        QFETCH(bool, chinese);
        QTemporaryDir dir;
        ProgressStore store;
        store.open(dir.filePath("progress.db"));
        // The history is filled before the window is built, since nothing below asks the window to
        // refresh.
        fillFixture(store);
        ProgressWindow window(store, chinese ? Language::Chinese : Language::English);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* treble = window.findChild<NoteStrip*>("trebleNotes");
        QCOMPARE(treble->summaries().size(), std::size_t(27));
        QCOMPARE(window.findChild<NoteStrip*>("bassNotes")->summaries().size(), std::size_t(22));
        const QString weakest = window.findChild<QLabel*>("trebleWeakest")->text();
        // Both notes have the same 7 of 20 right and the same response time, so either may come
        // first.
        QVERIFY2(weakest.contains("E4, F5") || weakest.contains("F5, E4"), qPrintable(weakest));
        QCOMPARE(window.findChild<QTableWidget*>("testTable")->rowCount(), 6);
        const auto e4 = std::ranges::find(treble->summaries(), std::string("E4"), &NoteSummary::note);
        // The stored times for E4 are all 3200 ms but the text expected is 3.3 s, so the figure
        // shown is not simply the input rounded to a tenth.
        QVERIFY2(
            treble->describe(*e4).contains(chinese ? "反应时间中位数 3.3 秒" : "median response 3.3 s"), qPrintable(treble->describe(*e4)));

        QDir().mkpath("renders");
        const QString file = QString("renders/progress-%1.png").arg(chinese ? "zh" : "en");
        QVERIFY(window.grab().save(file));
        qInfo("rendered %s", qPrintable(file));

        // A shorter period shows fewer answers.
        const int month = e4->answers;
        // The count was copied out first because e4 points into the strip's list, which changes
        // with the period. The answers for E4 reach 19 days back, so a week must leave some of the
        // 20 out.
        window.findChild<QComboBox*>("cbPeriod")->setCurrentIndex(0);
        const auto week = std::ranges::find(treble->summaries(), std::string("E4"), &NoteSummary::note);
        QVERIFY(week->answers < month);
    }

    void theMainWindowRecordsAndOpensItsProgress()
    {
        RecordedWindow rig;
        ProgressStore& store = rig.store;
        FakeTimeline& time = rig.time;
        RecordingDialogs& dialogs = rig.dialogs;
        MainWindow& window = rig.window;
        QVERIFY(window.findChild<QWidget*>("lbProgress")->isVisible());
        QTest::mouseClick(window.findChild<QWidget*>("Panel67"), Qt::LeftButton);
        const std::string asked = window.session().questionNote();
        // Pressing the very key that was asked makes the answer right, whatever note the random
        // source chose.
        QTest::mouseClick(window.keyOf(QString::fromStdString(asked)), Qt::LeftButton, {}, QPoint(12, 140));
        // Reads the store afresh at each call. The result of the search is used unchecked, which
        // relies on the store listing a note even when it has no answers yet; the first call below
        // is such a case.
        auto answersOf = [&store](const std::string& note) {
            const std::vector<NoteSummary> summaries = store.noteSummaries(Clef::Treble, std::nullopt);
            return std::ranges::find(summaries, note, &NoteSummary::note)->answers;
        };
        QCOMPARE(answersOf(asked), 0); // queued
        // The recorder writes in batches, so the answer reaches the store only when the fake time
        // passes a whole interval.
        time.advance(ProgressRecorder::BatchIntervalMs);
        QCOMPARE(answersOf(asked), 1);

        // The shortcut below needs an active window, hence the wait before the key is sent.
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&window, Qt::Key_P, Qt::ControlModifier);
        QVERIFY(window.progressWindow() && window.progressWindow()->isVisible());
        auto* focus = window.progressWindow()->findChild<QCheckBox*>("cbFocus");
        QVERIFY(!focus->isChecked());
        focus->click();
        // Ticking the box in the progress window must reach the options of the main window's
        // running session, not just the box itself.
        QVERIFY(window.session().options().focusWeakNotes);
        QVERIFY(dialogs.shown.empty());
    }

    void theWindowIsUsedWithTheKeyboardAlone()
    {
        QTemporaryDir dir;
        ProgressStore store;
        // Nothing is recorded in this history: the strip must be walkable by keyboard even when
        // its notes have no answers.
        QVERIFY(store.open(dir.filePath("progress.db")) == ProgressStore::Opened::Fresh);
        ProgressWindow window(store, Language::English);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto* treble = window.findChild<NoteStrip*>("trebleNotes");
        QVERIFY(!treble->accessibleName().isEmpty());
        treble->setFocus();
        // Taking the focus puts the cursor on the first cell, so two presses of Right lead to cell
        // 2.
        QCOMPARE(treble->currentCell(), 0);
        QTest::keyClick(treble, Qt::Key_Right);
        QTest::keyClick(treble, Qt::Key_Right);
        QCOMPARE(treble->currentCell(), 2);
        // The figures the pointer would show are there for the keyboard and screen readers.
        QCOMPARE(treble->accessibleDescription(), treble->describe(treble->summaries()[2]));
        QTest::keyClick(treble, Qt::Key_End);
        QCOMPARE(treble->currentCell(), int(treble->summaries().size()) - 1);
        QTest::keyClick(treble, Qt::Key_Right); // stays on the last
        QCOMPARE(treble->currentCell(), int(treble->summaries().size()) - 1);

        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(!window.isVisible());
    }

    void theChartLabelsEachDateOnce()
    {
        QTemporaryDir dir;
        ProgressStore store;
        store.open(dir.filePath("progress.db"));
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        // Two tests 59 minutes apart: so short a span would repeat the same date on several ticks
        // if the axis simply followed the data.
        store.write({}, { { now - 3600000, 60, 10, 9, 90, "Excellent" }, { now - 60000, 60, 10, 7, 70, "Good" } });
        ProgressWindow window(store, Language::English);
        window.show();
        auto* view = window.findChild<QChartView*>();
        QVERIFY(view);
        // An absent axis gives null from value(0), and the cast keeps it null, so the check below
        // catches both a missing axis and one of another type.
        auto* axis = qobject_cast<QDateTimeAxis*>(view->chart()->axes(Qt::Horizontal).value(0));
        QVERIFY(axis);
        const qint64 from = axis->min().toMSecsSinceEpoch();
        const qint64 to = axis->max().toMSecsSinceEpoch();
        QStringList labels;
        // The labels are worked out again from the axis range, since the axis does not hand them
        // out: with 5 ticks, tick 1 stands a quarter of the way from min to max.
        for (int tick = 0; tick < axis->tickCount(); ++tick)
            labels << QDateTime::fromMSecsSinceEpoch(from + (to - from) * tick / (axis->tickCount() - 1)).toString(axis->format());
        QCOMPARE(labels.removeDuplicates(), qsizetype(0));
    }

    // The reading score over time, placement tests apart from the path's
    // pages, and the minutes of each day, both kept to the period.
    void theReadingScoreAndPracticeTimeAreShownOverTime()
    {
        QTemporaryDir dir;
        ProgressStore store;
        store.open(dir.filePath("progress.db"));
        ProgressWindow window(store, Language::English);
        window.show();
        auto* none = window.findChild<QLabel*>("noReadingScore");
        // Asks whether the label itself was hidden, which does not depend on its parents being on
        // screen.
        QVERIFY(!none->isHidden());
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        // Two placement tests (180, 310) and two path pages (240, 265), then practice in seconds
        // for two days. DayMs is qualified because at this scope the plain name would be ambiguous
        // between this file's constant and velmora's.
        QVERIFY(store.writePath({},
            { { now - 20 * velmora::DayMs, 2, 180, true }, { now - 3 * velmora::DayMs, 3, 240, false },
                { now - velmora::DayMs, 4, 265, false }, { now - 3600000, 5, 310, true } },
            { { localDayOf(now - 20 * velmora::DayMs), 900 }, { localDayOf(now), 630 } }));
        // The window was built on an empty history and has to read the store again to see these
        // rows.
        window.refresh();
        QVERIFY(none->isHidden());
        // The series belong to the charts, not to the window.
        const auto series = [&window](const char* name) -> QLineSeries* {
            // Looks the series up by name at each call instead of keeping pointers, so a chart
            // that rebuilds its series on a refresh is still read correctly.
            for (auto* view : window.findChildren<QChartView*>())
                for (QAbstractSeries* found : view->chart()->series())
                    if (found->objectName() == QLatin1String(name))
                        return qobject_cast<QLineSeries*>(found);
            return nullptr;
        };
        QCOMPARE(series("pathScores")->count(), 2);
        QCOMPARE(series("placementScores")->count(), 2);
        QCOMPARE(series("placementScores")->at(1).y(), 310.0);
        QCOMPARE(series("practiceMinutes")->count(), 2);
        // Points run from the oldest to the newest, so index 1 is today: 630 seconds are 10.5
        // minutes.
        QCOMPARE(series("practiceMinutes")->at(1).y(), 10.5);
        auto* chart = window.findChild<QChartView*>("readingScoreChart")->chart();
        // The top score is 310, and the axis ends a little above it.
        QCOMPARE(qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical).value(0))->max(), 320.0);
        window.findChild<QComboBox*>("cbPeriod")->setCurrentIndex(0); // the last week
        // Of the placements 20 days and one hour old only the second is left, and of the practice
        // days only today.
        QCOMPARE(series("placementScores")->count(), 1);
        QCOMPARE(series("practiceMinutes")->count(), 1);
    }

    void aHistoryThatStopsBeingWritableBlocksNothing()
    {
        RecordedWindow rig;
        ProgressStore& store = rig.store;
        FakeTimeline& time = rig.time;
        RecordingDialogs& dialogs = rig.dialogs;
        MainWindow& window = rig.window;
        // The limit is set after the store has opened, so the history counts as usable at start
        // and fails only on writing.
        store.setMaximumPages(1); // the disk fills up
        QTest::mouseClick(window.findChild<QWidget*>("Panel67"), Qt::LeftButton);
        auto* status = window.findChild<QLabel*>("st");
        int notices = 0;
        for (int answer = 1; answer <= 40; ++answer) {
            QTest::mouseClick(window.keyOf(QString::fromStdString(window.session().questionNote())), Qt::LeftButton, {}, QPoint(12, 140));
            // The first step lets the next question come up, the second makes the recorder try to
            // write. Without the first, the next click could fall into the pause after an answer.
            time.advance(AnswerPauseMs);
            time.advance(ProgressRecorder::BatchIntervalMs);
            if (status->text().startsWith("Your practice history cannot be saved just now (the disk is full)"))
                ++notices;
        }
        QVERIFY(dialogs.shown.empty()); // no box to click away
        QCOMPARE(window.session().correctCount(), 40); // every answer counted
        // The text is looked at after each answer, so one notice means that it was shown once and
        // also gave way to other text by the next answer.
        QCOMPARE(notices, 1); // said once, on the status line

        store.setMaximumPages(1 << 20); // space freed
        time.advance(ProgressRecorder::RetryIntervalMs);
        int recorded = 0;
        for (const NoteSummary& summary : store.noteSummaries(Clef::Treble, std::nullopt))
            recorded += summary.answers;
        // Answers that could not be written wait in the queue, and the retry stores all 40,
        // neither losing nor doubling any.
        QCOMPARE(recorded, 40);
    }

    void aHistoryThatCannotBeKeptIsToldOnce()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath("plain-file"));
        // Creates a plain file where the path below needs a folder, so the store cannot be opened
        // whatever rights the user has.
        QVERIFY(file.open(QIODevice::WriteOnly));
        ProgressStore store;
        const auto opened = store.open(dir.filePath("plain-file/progress.db"));
        QCOMPARE(opened, ProgressStore::Opened::Unavailable);
        NoteTable notes;
        RecordingOutput output;
        FakeInput input;
        // A missing keyboard adds a box of its own, which shows that the two notices come in a
        // fixed order and do not replace each other.
        input.openResult = MidiNoDevice;
        FakeTimeline time;
        StandardRandom random(5);
        RecordingDialogs dialogs;
        MainWindow window({ { notes, output, input, time, time, random, dialogs, Language::English, nullptr, nullptr, &store,
                                [] { return std::int64_t(0); } },
            "/nonexistent/", "", false, [opened] { return opened; } });
        // Both boxes come up while the window is being built; it is not shown in this test.
        QCOMPARE(dialogs.shown.size(), std::size_t(2)); // the keyboard's box first, then the history's
        QVERIFY(dialogs.shown[1].text.startsWith("Your practice history cannot be kept"));
        QTest::mouseClick(window.findChild<QWidget*>("Panel67"), Qt::LeftButton);
        QTest::mouseClick(window.keyOf(QString::fromStdString(window.session().questionNote())), Qt::LeftButton, {}, QPoint(12, 140));
        time.advance(5000);
        QCOMPARE(window.session().correctCount(), 1); // practice goes on
        // Answering and letting time pass must not bring the history's box up again.
        QCOMPARE(dialogs.shown.size(), std::size_t(2));
    }
};

QTEST_MAIN(ProgressWindowTest)
#include "tst_progress_window.moc"
