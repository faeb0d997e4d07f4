// SPDX-License-Identifier: GPL-3.0-or-later
// Today's plan from the history's figures, and the days of practice: the
// plan's parts and their order, the weakest notes and values chosen by
// their share, the piece at the step's level; a stretch over midnight, time
// zones, a day missed, a day not yet over, the goal.
#include "Today.h"

#include <QtTest>

using namespace velmora;

namespace {

constexpr std::int64_t Minute = 60 * 1000;
constexpr std::int64_t Hour = 60 * Minute;
constexpr std::int64_t Jan3 = 1'798'934'400'000; // 2027-01-03 00:00 UTC
constexpr PracticeDay Jan3Day = 20821;

TodayHistory fullHistory()
{
    TodayHistory history;
    history.progress = { 6, 1 };
    history.notes = { { "F#4", 20, 8 }, { "C4", 40, 2 }, { "B3", 4, 4 }, { "G4", 10, 5 }, { "E4", 30, 0 }, { "A4", 10, 1 }, { "D5", 10, 1 },
        { "F5", 12, 3 }, { "E5", 10, 2 } };
    history.values = { { "q", 100, 10, 5 }, { "e", 40, 4, 12 }, { "h.", 3, 3, 0 }, { "h", 50, 0, 0 }, { "w", 20, 1, 0 } };
    history.library = { { 1, "a.musicxml", "A" }, { 2, "b.musicxml", "B" }, { 2, "c.musicxml", "C" }, { 3, "d.musicxml", "D" } };
    history.piecesPlayed = { "c.musicxml", "b.musicxml" };
    return history;
}

} // namespace

class TodayTest : public QObject {
    Q_OBJECT
private slots:
    // The step's pages first, then the weakest notes (the largest share
    // wrong, five at most, none played too few times), the values most often
    // off their time, and a piece of the step's level: about ten minutes.
    void thePlanFollowsTheHistory()
    {
        const TodayPlan plan = planToday(fullHistory());
        QCOMPARE(plan.items.size(), std::size_t(4));
        QCOMPARE(plan.items[0].kind, TodayItem::Kind::StepPages);
        QCOMPARE(plan.items[0].step, 6);
        QVERIFY(plan.items[0].pages >= 2); // at least what is left to pass the step
        QCOMPARE(plan.items[1].kind, TodayItem::Kind::WeakNotes);
        QCOMPARE(plan.items[1].notes, (std::vector<std::string> { "G4", "F#4", "F5", "E5", "A4" }));
        QCOMPARE(plan.items[2].kind, TodayItem::Kind::NoteValues);
        QCOMPARE(plan.items[2].values, (std::vector<std::string> { "e", "q", "w" }));
        QCOMPARE(plan.items[3].kind, TodayItem::Kind::Piece);
        QCOMPARE(plan.items[3].piece->path, std::string("b.musicxml")); // level 2, played longer ago than C
        int minutes = 0;
        for (const TodayItem& item : plan.items) {
            QVERIFY(item.minutes >= 1);
            minutes += item.minutes;
        }
        QCOMPARE(plan.minutes, minutes);
        QVERIFY2(plan.minutes >= 9 && plan.minutes <= 11, qPrintable(QString::number(plan.minutes)));
        QCOMPARE(planToday(fullHistory()), plan); // a pure function
    }

    // What the history lacks gives its time to the step's pages.
    void aPlanWithLittleHistory()
    {
        TodayHistory history;
        history.progress = { 0, 0 };
        const TodayPlan bare = planToday(history);
        QCOMPARE(bare.items.size(), std::size_t(1));
        QCOMPARE(bare.items[0].kind, TodayItem::Kind::StepPages);
        QVERIFY(bare.minutes >= 8 && bare.minutes <= 12);

        history.notes = { { "C4", 4, 4 }, { "D4", 30, 0 } }; // too few times, never wrong
        history.library = { { 3, "d.musicxml", "D" } }; // none at or below the level: the easiest there is
        const TodayPlan plan = planToday(history);
        QCOMPARE(plan.items.size(), std::size_t(2));
        QCOMPARE(plan.items[1].piece->path, std::string("d.musicxml"));
        history.progress = { 6, 2 };
        history.library = { { 1, "a.musicxml", "A" }, { 2, "b.musicxml", "B" } };
        history.piecesPlayed = { "a.musicxml" };
        QCOMPARE(planToday(history).items[1].piece->path, std::string("b.musicxml"));
        QCOMPARE(planToday(history, {}).items.size(), std::size_t(0));
    }

    void daysAndDates_data()
    {
        QTest::addColumn<qint64>("utcMs");
        QTest::addColumn<int>("offsetMinutes");
        QTest::addColumn<QString>("day");
        QTest::newRow("midnight UTC") << qint64(Jan3) << 0 << "2027-01-03";
        QTest::newRow("a millisecond before") << qint64(Jan3 - 1) << 0 << "2027-01-02";
        QTest::newRow("Tokyo, already the 3rd") << qint64(Jan3 - 8 * Hour) << 9 * 60 << "2027-01-03";
        QTest::newRow("New York, still the 2nd") << qint64(Jan3 + 4 * Hour) << -5 * 60 << "2027-01-02";
        QTest::newRow("India, half an hour") << qint64(Jan3 - 5 * Hour - 30 * Minute) << 5 * 60 + 30 << "2027-01-03";
        QTest::newRow("before 1970") << qint64(-1) << 0 << "1969-12-31";
        QTest::newRow("a leap day") << qint64(11016) * 24 * Hour + Hour << 0 << "2000-02-29";
    }
    void daysAndDates()
    {
        QFETCH(qint64, utcMs);
        QFETCH(int, offsetMinutes);
        QTEST(QString::fromStdString(dayText(practiceDayOf(utcMs, offsetMinutes))), "day");
    }

    // A stretch over local midnight counts on both days; where it was played decides its day.
    void practiceTimeByDay()
    {
        const std::vector<PracticeStretch> stretches {
            { Jan3 - 10 * Minute, 25 * Minute, 0 }, // over midnight
            { Jan3 + 2 * Hour, 5 * Minute, 0 }, { Jan3 + 2 * Hour, 7 * Minute, -5 * 60 }, // the same moment in New York: the 2nd
            { Jan3 + 30 * Hour, 0, 0 }, // nothing played
        };
        const std::map<PracticeDay, std::int64_t> days = practiceByDay(stretches);
        QCOMPARE(days.size(), std::size_t(2));
        QCOMPARE(days.at(Jan3Day - 1), 10 * Minute + 7 * Minute);
        QCOMPARE(days.at(Jan3Day), 15 * Minute + 5 * Minute);
        QVERIFY(!days.contains(Jan3Day + 1));
    }

    // The streak: days in a row with the goal met, up to today; today not
    // yet met does not break it; a day missed or short of the goal does.
    void theStreak_data()
    {
        QTest::addColumn<QList<int>>("minutes"); // practised on the days up to today, today last
        QTest::addColumn<int>("goal");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("best");
        QTest::addColumn<bool>("metToday");
        QTest::newRow("three days and today") << QList<int> { 10, 12, 10, 15 } << 10 << 4 << 4 << true;
        QTest::newRow("today not yet") << QList<int> { 10, 12, 10, 0 } << 10 << 3 << 3 << false;
        QTest::newRow("today begun, short of the goal") << QList<int> { 10, 12, 10, 4 } << 10 << 3 << 3 << false;
        QTest::newRow("a day missed") << QList<int> { 10, 10, 10, 0, 10, 10 } << 10 << 2 << 3 << true;
        QTest::newRow("yesterday missed") << QList<int> { 10, 10, 0, 0 } << 10 << 0 << 2 << false;
        QTest::newRow("short of the goal") << QList<int> { 10, 9, 10 } << 10 << 1 << 1 << true;
        QTest::newRow("no goal: any practice") << QList<int> { 1, 1, 0, 1 } << 0 << 1 << 2 << true;
        QTest::newRow("nothing") << QList<int> {} << 10 << 0 << 0 << false;
    }
    void theStreak()
    {
        QFETCH(QList<int>, minutes);
        QFETCH(int, goal);
        std::map<PracticeDay, std::int64_t> practised;
        const PracticeDay today = Jan3Day;
        for (int d = 0; d < minutes.size(); ++d)
            if (minutes[d] > 0)
                practised[today - (static_cast<int>(minutes.size()) - 1 - d)] = minutes[d] * Minute;
        practised[today + 3] = 60 * Minute; // a clock set wrong once: not counted
        const Streak streak = streakOf(practised, today, goal);
        QTEST(streak.current, "current");
        QTEST(streak.best, "best");
        QTEST(streak.metToday, "metToday");
    }
};

QTEST_GUILESS_MAIN(TodayTest)
#include "tst_today.moc"
