// SPDX-License-Identifier: GPL-3.0-or-later
// Playing in time: the schedule of a page at a tempo, and the judging of
// keys against it as tables: onsets just inside and outside each window at
// three tempos, a missed, an extra and two swapped notes, a chord rolled as
// an arpeggio, lengths held and rests broken.
#include "MusicText.h"
#include "Timing.h"

#include <QtTest>

using namespace velmora;
using namespace velmora::test;

namespace {

Music treble(TimeSignature time, std::string_view text) { return musicNamed({ StaffClef::Treble }, KeySignature {}, time, text); }

// Each due note played at its time plus an offset, held for its whole length.
std::vector<PlayedKey> playedAsWritten(const Schedule& schedule, double offsetMs = 0)
{
    std::vector<PlayedKey> keys;
    for (const DueNote& due : schedule.notes)
        keys.push_back({ due.midi, due.startMs + offsetMs, due.startMs + offsetMs + due.lengthMs });
    return keys;
}

} // namespace

class TimingTest : public QObject {
    Q_OBJECT
private slots:
    void notesAreDueWhenTheMeterAndTempoSay()
    {
        // 4/4 at 120: a quarter is 500 ms; the tie carries C5 over the bar.
        const Schedule four = scheduleOf(treble({ 4, 4 }, "C4q D4e E4e F4h | G4h. C5q~ | C5h rh |"), 120);
        QCOMPARE(four.beatMs, 500.0);
        std::vector<std::pair<std::string, double>> expected
            = { { "C4", 0 }, { "D4", 500 }, { "E4", 750 }, { "F4", 1000 }, { "G4", 2000 }, { "C5", 3500 } };
        QCOMPARE(four.notes.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            QCOMPARE(four.notes[i].name, expected[i].first);
            QCOMPARE(four.notes[i].startMs, expected[i].second);
        }
        QCOMPARE(four.notes.back().lengthMs, 1500.0); // a quarter tied to a half
        QVERIFY(four.notes.front().followed && !four.notes.back().followed);
        QCOMPARE(four.rests.size(), std::size_t(1));
        QCOMPARE(four.rests[0].startMs, 5000.0);
        QCOMPARE(four.endMs, 6000.0);
        // 6/8 is counted in dotted quarters: at 60 one lasts a second.
        const Schedule six = scheduleOf(treble({ 6, 8 }, "C4q. D4e E4e F4e |"), 60);
        QCOMPARE(six.notes[1].startMs, 1000.0);
        QCOMPARE(six.notes[2].startMs, 1000.0 + 1000.0 / 3);
        QCOMPARE(six.endMs, 2000.0);
    }

    void onsetsAreGradedByTheirWindows_data()
    {
        QTest::addColumn<int>("tempo");
        QTest::addColumn<double>("offset");
        QTest::addColumn<int>("grade");
        // Good within min(10 % of a beat, 50 ms), ok within min(25 %, 150 ms).
        for (int tempo : { 60, 120, 200 }) {
            const double beat = 60000.0 / tempo;
            const double good = std::min(0.1 * beat, 50.0), ok = std::min(0.25 * beat, 150.0);
            const QByteArray at = QByteArray::number(tempo) + " bpm, ";
            QTest::newRow(at + "just inside good, late") << tempo << good - 1 << int(Grade::Good);
            QTest::newRow(at + "just outside good, early") << tempo << -(good + 1) << int(Grade::Ok);
            QTest::newRow(at + "just inside ok, late") << tempo << ok - 1 << int(Grade::Ok);
            QTest::newRow(at + "just outside ok, late") << tempo << ok + 1 << int(Grade::Late);
            QTest::newRow(at + "just outside ok, early") << tempo << -(ok + 1) << int(Grade::Early);
        }
    }
    void onsetsAreGradedByTheirWindows()
    {
        QFETCH(int, tempo);
        QFETCH(double, offset);
        QFETCH(int, grade);
        const Schedule schedule = scheduleOf(treble({ 4, 4 }, "C4q D4q E4q F4q | G4w |"), tempo);
        std::vector<PlayedKey> keys = playedAsWritten(schedule);
        keys[2].downMs += offset; // E4
        const TimingResult result = judgeTiming(schedule, keys);
        QCOMPARE(int(result.notes[2].grade), grade);
        QCOMPARE(*result.notes[2].errorMs, offset);
        QVERIFY(result.notes[2].pitchRight);
        for (int other : { 0, 1, 3, 4 })
            QCOMPARE(result.notes[std::size_t(other)].grade, Grade::Good);
        QVERIFY(result.extra.empty());
    }

    // A missed note, an extra one and two swapped ones never shift the notes after them.
    void mistakesStayWhereTheyAre()
    {
        const Schedule schedule = scheduleOf(treble({ 4, 4 }, "C4q D4q E4q F4q | G4q A4q B4q C5q |"), 100);
        {
            std::vector<PlayedKey> keys = playedAsWritten(schedule, 20);
            keys.erase(keys.begin() + 2); // E4 not played
            const TimingResult result = judgeTiming(schedule, keys);
            QCOMPARE(result.missed, 1);
            QCOMPARE(result.notes[2].grade, Grade::Missed);
            for (std::size_t n : { 0, 1, 3, 4, 5, 6, 7 }) {
                QVERIFY(result.notes[n].pitchRight);
                QCOMPARE(*result.notes[n].errorMs, 20.0);
            }
        }
        {
            std::vector<PlayedKey> keys = playedAsWritten(schedule, -30);
            keys.insert(keys.begin() + 3, PlayedKey { 70, schedule.notes[2].startMs + 300, std::nullopt }); // a stray B♭4
            const TimingResult result = judgeTiming(schedule, keys);
            QCOMPARE(result.extra, std::vector<int>({ 3 }));
            QCOMPARE(result.missed, 0);
            for (const JudgedNote& note : result.notes) {
                QVERIFY(note.pitchRight);
                QCOMPARE(*note.errorMs, -30.0);
            }
        }
        {
            std::vector<PlayedKey> keys = playedAsWritten(schedule);
            std::swap(keys[4].midi, keys[5].midi); // A4 played at G4's time and G4 at A4's
            const TimingResult result = judgeTiming(schedule, keys);
            QVERIFY(!result.notes[4].pitchRight && !result.notes[5].pitchRight);
            QCOMPARE(result.notes[4].grade, Grade::Good);
            QVERIFY(result.notes[6].pitchRight && result.notes[3].pitchRight);
            QCOMPARE(result.pitchAccuracy, 6.0 / 8.0);
            QCOMPARE(result.rhythmAccuracy, 1.0);
        }
    }

    void aChordRolledAsAnArpeggioIsJudgedNoteByNote()
    {
        const Schedule schedule = scheduleOf(treble({ 2, 4 }, "C4+E4+G4q D5q |"), 60);
        // Rolled downwards, 40 ms a note: G4 first.
        const std::vector<PlayedKey> keys = { { 67, 0, 900 }, { 64, 40, 900 }, { 60, 80, 900 }, { 74, 1000, 1900 } };
        const TimingResult result = judgeTiming(schedule, keys);
        QCOMPARE(result.notes.size(), std::size_t(4));
        QCOMPARE(*result.notes[0].errorMs, 80.0); // C4
        QCOMPARE(*result.notes[1].errorMs, 40.0); // E4
        QCOMPARE(*result.notes[2].errorMs, 0.0); // G4
        for (const JudgedNote& note : result.notes)
            QVERIFY(note.pitchRight);
        QCOMPARE(result.notes[0].grade, Grade::Ok);
        QCOMPARE(result.notes[2].grade, Grade::Good);
    }

    // Sixteenth chords at 108 lie within the ok window of each other: a key
    // of the next chord that is also one of this one's pitches stays the
    // next one's. A wrong key struck first in a chord costs that note only.
    void aChordKeepsItsOwnKeys()
    {
        const Schedule schedule = scheduleOf(treble({ 1, 4 }, "F3+B3+D4s E3+G3+B3s F3+B3+D4s E3+G3+B3s |"), 108);
        const TimingResult result = judgeTiming(schedule, playedAsWritten(schedule));
        QCOMPARE(result.notes.size(), std::size_t(12));
        for (const JudgedNote& note : result.notes) {
            QVERIFY(note.pitchRight);
            QCOMPARE(note.grade, Grade::Good);
        }

        const Schedule triads = scheduleOf(treble({ 3, 4 }, "E3+G3+B3q A2+C3+F3q D2q |"), 80);
        // A2 struck as B flat 2 after C3.
        const std::vector<PlayedKey> keys = { { 52, 0, 600 }, { 55, 10, 600 }, { 59, 20, 600 }, { 48, 729, 1400 }, { 46, 733, 1400 },
            { 53, 747, 1400 }, { 38, 1456, 2000 } };
        const TimingResult slipped = judgeTiming(triads, keys);
        for (std::size_t n = 0; n < slipped.notes.size(); ++n)
            QCOMPARE(slipped.notes[n].pitchRight, n != 3);
    }

    void lengthsHeldAndRestsBroken()
    {
        // At 60 a half lasts 2 s: released before 2000 - min(500, 500) is too short.
        const Schedule schedule = scheduleOf(treble({ 4, 4 }, "C4h rq D4q | E4w |"), 60);
        std::vector<PlayedKey> keys = playedAsWritten(schedule);
        keys[0].upMs = 1400; // too short
        TimingResult result = judgeTiming(schedule, keys);
        QVERIFY(result.notes[0].heldTooShort);
        QCOMPARE(result.heldTooShort, 1);
        keys[0].upMs = 1600; // within the slack
        QVERIFY(!judgeTiming(schedule, keys).notes[0].heldTooShort);
        // The last note is followed by nothing: never too short.
        keys.back().upMs = keys.back().downMs + 100;
        QVERIFY(!judgeTiming(schedule, keys).notes.back().heldTooShort);
        // A key struck inside the rest breaks it.
        keys.push_back({ 62, 2400, 2500 });
        result = judgeTiming(schedule, keys);
        QCOMPARE(result.restsBroken, 1);
        QCOMPARE(result.extra.size(), std::size_t(1));
    }

    // Eight taps with the clicks after four counted in: their median lag,
    // or nothing when too few came near their clicks or they wandered.
    void tappingWithTheClickMeasuresTheLag_data()
    {
        QTest::addColumn<QList<int>>("offsets"); // each tapping click's tap, from its click; 999: none
        QTest::addColumn<int>("expected"); // -1000: no lag found
        QTest::newRow("steadily 40 ms behind") << QList<int> { 38, 42, 40, 41, 39, 40, 44, 36 } << 40;
        QTest::newRow("ahead of the click") << QList<int> { -20, -25, -22, -18, -21, -23, -19, -24 } << -21;
        QTest::newRow("two taps missed") << QList<int> { 30, 999, 31, 29, 999, 30, 32, 28 } << 30;
        QTest::newRow("three missed: too few") << QList<int> { 30, 999, 31, 999, 999, 30, 32, 28 } << -1000;
        QTest::newRow("one wild tap among steady ones") << QList<int> { 60, 62, 240, 61, 59, 60, 63, 58 } << 60;
        QTest::newRow("wandering taps") << QList<int> { -150, 120, -90, 160, 0, -40, 200, 80 } << -1000;
    }
    void tappingWithTheClickMeasuresTheLag()
    {
        QFETCH(QList<int>, offsets);
        QFETCH(int, expected);
        TapCalibration calibration(10'000);
        QCOMPARE(calibration.clicks().size(), std::size_t(12));
        QCOMPARE(calibration.clicks()[4].atMs - calibration.clicks()[3].atMs, 667); // 90 a minute
        QVERIFY(calibration.clicks()[0].accented && calibration.clicks()[4].accented && !calibration.clicks()[5].accented);
        for (int i = 0; i < TapCalibration::Taps; ++i)
            if (offsets[i] != 999)
                calibration.tap(calibration.clicks()[static_cast<std::size_t>(TapCalibration::CountIn + i)].atMs + offsets[i]);
        calibration.tap(calibration.clicks()[1].atMs); // one during the count-in: not a tap
        QVERIFY(!calibration.isOver(calibration.clicks().back().atMs));
        QVERIFY(calibration.isOver(calibration.clicks().back().atMs + TapCalibration::FarthestMs));
        QCOMPARE(calibration.lagMs().value_or(-1000), expected);
    }

    void theTempoFollowsHowThePageWent()
    {
        QCOMPARE(followedTempo(100, 0.95), 105);
        QCOMPARE(followedTempo(100, 0.949), 100);
        QCOMPARE(followedTempo(100, 0.80), 100);
        QCOMPARE(followedTempo(100, 0.79), 95);
        QCOMPARE(followedTempo(198, 1.0), FastestTempo);
        QCOMPARE(followedTempo(41, 0.0), SlowestTempo);
    }

    void theTempoKeptIsMeasured()
    {
        const Schedule schedule = scheduleOf(treble({ 4, 4 }, "C4q D4q E4q F4q | G4q A4q B4q C5q |"), 100);
        std::vector<PlayedKey> keys = playedAsWritten(schedule);
        for (PlayedKey& key : keys)
            key.downMs *= 100.0 / 110.0; // played at 110
        const TimingResult result = judgeTiming(schedule, keys);
        QVERIFY2(std::abs(result.keptTempo - 110) < 0.5, QByteArray::number(result.keptTempo));
        QVERIFY(result.meanErrorMs < 0);
    }
};

QTEST_APPLESS_MAIN(TimingTest)
#include "tst_timing.moc"
