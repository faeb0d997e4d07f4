// SPDX-License-Identifier: GPL-3.0-or-later
// The rules the studio's choices keep, without a window: a level's meters,
// "good" inside "ok", a range's ends in order, a piece's tempo and its first
// measure's number.
#include "MusicText.h"
#include "StudioChoices.h"
#include "Timing.h"

#include <QtTest>

using namespace velmora;
using namespace velmora::test;

// Table-driven checks of the rules that settle a studio choice: each `_data` slot fills rows, and
// Qt Test runs the slot of the same name once per row. That slot fetches the columns by name,
// calls one rule and compares what comes back. No state passes from row to row, so rows can be
// added or reordered freely. The metatype declarations let TimeSignature and NoteRange travel
// through the table's QVariant cells.
Q_DECLARE_METATYPE(velmora::TimeSignature)
Q_DECLARE_METATYPE(velmora::NoteRange)

class StudioChoicesTest : public QObject {
    Q_OBJECT
private slots:
    // A chosen meter comes back unchanged once the level writes it; otherwise the result is 4/4,
    // not the nearest meter allowed.
    void aLevelWritesOnlyItsMeters_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<TimeSignature>("chosen");
        QTest::addColumn<TimeSignature>("written");
        QTest::newRow("4/4 at the first level") << 1 << TimeSignature { 4, 4 } << TimeSignature { 4, 4 };
        QTest::newRow("3/4 before the level that writes it") << 1 << TimeSignature { 3, 4 } << TimeSignature { 4, 4 };
        QTest::newRow("3/4 at its level") << 2 << TimeSignature { 3, 4 } << TimeSignature { 3, 4 };
        // Pairs with the next row to pin the boundary: 6/8 gives 4/4 at level 5 and stays 6/8 at
        // level 6.
        QTest::newRow("6/8 a level early") << 5 << TimeSignature { 6, 8 } << TimeSignature { 4, 4 };
        QTest::newRow("6/8 at its level") << 6 << TimeSignature { 6, 8 } << TimeSignature { 6, 8 };
        QTest::newRow("7/8 only at the last") << 7 << TimeSignature { 7, 8 } << TimeSignature { 4, 4 };
        QTest::newRow("5/4 at the last") << 8 << TimeSignature { 5, 4 } << TimeSignature { 5, 4 };
        // Even at level 8, the highest tried here, an unknown meter falls back to 4/4.
        QTest::newRow("a meter no level writes") << 8 << TimeSignature { 11, 16 } << TimeSignature { 4, 4 };
    }
    void aLevelWritesOnlyItsMeters()
    {
        QFETCH(int, level);
        QFETCH(TimeSignature, chosen);
        QFETCH(TimeSignature, written);
        QCOMPARE(meterOfLevel(level, chosen), written);
    }

    // The window moved is kept; the other gives way by a millisecond.
    void goodStaysInsideOk_data()
    {
        // The earlier values are columns too, because which window moved can only be told by
        // comparing before with after.
        QTest::addColumn<int>("goodBefore");
        QTest::addColumn<int>("okBefore");
        QTest::addColumn<int>("good");
        QTest::addColumn<int>("ok");
        QTest::addColumn<int>("goodKept");
        QTest::addColumn<int>("okKept");
        QTest::newRow("apart: as chosen") << 50 << 150 << 60 << 150 << 60 << 150;
        // Good went from 50 to 150 while ok stayed, so ok yields to 151: equal windows do not
        // count as inside.
        QTest::newRow("good raised onto ok") << 50 << 150 << 150 << 150 << 150 << 151;
        QTest::newRow("good raised past ok") << 50 << 150 << 200 << 150 << 200 << 201;
        // The mirror case: ok went from 150 to 50, so good yields to 49.
        QTest::newRow("ok lowered onto good") << 50 << 150 << 50 << 50 << 49 << 50;
        QTest::newRow("ok lowered below good") << 50 << 150 << 50 << 20 << 19 << 20;
        QTest::newRow("one below the other by one") << 50 << 150 << 149 << 150 << 149 << 150;
    }
    void goodStaysInsideOk()
    {
        QFETCH(int, goodBefore);
        QFETCH(int, okBefore);
        QFETCH(int, good);
        QFETCH(int, ok);
        RunSettings before;
        before.goodWithinMs = goodBefore;
        before.okWithinMs = okBefore;
        // Copied so that the two windows are the only fields that can differ from the earlier
        // settings.
        RunSettings run = before;
        run.goodWithinMs = good;
        run.okWithinMs = ok;
        keepGoodInsideOk(run, before);
        QTEST(run.goodWithinMs, "goodKept");
        QTEST(run.okWithinMs, "okKept");
    }

    void aRangesOtherEndFollows_data()
    {
        // Two ends out of order don't show which was moved, so the flag says whose value wins: 32
        // to 30 becomes 32 to 32 when the lowest moved.
        QTest::addColumn<NoteRange>("chosen");
        QTest::addColumn<bool>("lowestMoved");
        QTest::addColumn<NoteRange>("kept");
        QTest::newRow("in order: as chosen") << NoteRange { 20, 30 } << true << NoteRange { 20, 30 };
        // Equal ends are a valid range of a single note and are left alone.
        QTest::newRow("one note") << NoteRange { 25, 25 } << false << NoteRange { 25, 25 };
        QTest::newRow("lowest raised past the highest") << NoteRange { 32, 30 } << true << NoteRange { 32, 32 };
        QTest::newRow("highest lowered past the lowest") << NoteRange { 20, 18 } << false << NoteRange { 18, 18 };
    }
    void aRangesOtherEndFollows()
    {
        QFETCH(NoteRange, chosen);
        QFETCH(bool, lowestMoved);
        QFETCH(NoteRange, kept);
        QCOMPARE(rangeFollowing(chosen, lowestMoved), kept);
    }

    void oneClefStaysChosen()
    {
        StudioSettings settings;
        // Nothing is set before this check, so default settings must already hold a staff.
        QVERIFY(hasAStaff(settings));
        settings.staves.clear();
        QVERIFY(!hasAStaff(settings));
    }

    // A piece's quarter notes a minute, as the beat its meter counts.
    void aPiecesTempoIsCountedInItsBeat_data()
    {
        QTest::addColumn<int>("quarters");
        QTest::addColumn<TimeSignature>("time");
        QTest::addColumn<int>("tempo");
        QTest::newRow("4/4 counts quarters") << 96 << TimeSignature { 4, 4 } << 96;
        QTest::newRow("2/2 counts halves") << 120 << TimeSignature { 2, 2 } << 60;
        QTest::newRow("3/8 counts eighths") << 60 << TimeSignature { 3, 8 } << 120;
        // A dotted quarter lasts one and a half quarters, so 90 / 1.5 = 60.
        QTest::newRow("6/8 counts dotted quarters") << 90 << TimeSignature { 6, 8 } << 60;
        // 100 / 1.5 is 66.67, which rounds up to 67 rather than being cut to 66.
        QTest::newRow("rounded") << 100 << TimeSignature { 6, 8 } << 67;
        QTest::newRow("not slower than the slowest") << 30 << TimeSignature { 4, 4 } << SlowestTempo;
        // 150 quarters are 300 eighths a minute, past the limit, so the clamp applies after the
        // conversion to beats.
        QTest::newRow("not faster than the fastest") << 150 << TimeSignature { 3, 8 } << FastestTempo;
    }
    void aPiecesTempoIsCountedInItsBeat()
    {
        QFETCH(int, quarters);
        QFETCH(TimeSignature, time);
        QTEST(tempoAtCountedBeat(quarters, time), "tempo");
    }

    void aPickupIsMeasureNought_data()
    {
        QTest::addColumn<QString>("music");
        QTest::addColumn<int>("number");
        QTest::newRow("a full first bar") << "C4q D4q E4q F4q | G4w" << 1;
        QTest::newRow("a pickup of one beat") << "G4q | C5w" << 0;
        // Three beats are still short of the four that 4/4 needs, so the bar counts as a pickup.
        QTest::newRow("a pickup of three beats") << "E4q F4q G4q | C5w" << 0;
        QTest::newRow("a first bar of rests is full") << "rw | C5w" << 1;
        // With no first measure to inspect, numbering starts at 1.
        QTest::newRow("no measures") << "" << 1;
    }
    void aPickupIsMeasureNought()
    {
        QFETCH(QString, music);
        // An empty text becomes an empty Music directly, without going through musicNamed; the
        // other rows are all read in 4/4.
        const Music written = music.isEmpty() ? Music {} : musicNamed({ StaffClef::Treble }, {}, { 4, 4 }, music.toStdString());
        QTEST(firstMeasureNumber(written), "number");
    }
};

// Runs with a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(StudioChoicesTest)
#include "tst_studio_choices.moc"
