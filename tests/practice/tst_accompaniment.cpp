// SPDX-License-Identifier: GPL-3.0-or-later
// The accompaniment of generated pages (its harmony over many seeds, keys and
// meters: every chord in the key, the bass below it, the cadence at the end),
// the other part's notes a learner reaches while the run waits, and the
// tempo a part follows in time.
#include "Accompaniment.h"
#include "MusicText.h"
#include "Runs.h"
#include "Timing.h"

#include <QtTest>

using namespace velmora;
using namespace velmora::test;

namespace {

int floorMod(int a, int b) { return ((a % b) + b) % b; }

int tonicLetterOf(KeySignature key, KeyMode mode) { return mode == KeyMode::Major ? key.majorTonic().letter : key.minorTonic().letter; }

// "60@0+500": key, onset and written length of each note.
QString describe(const std::vector<PlaybackNote>& notes)
{
    QStringList words;
    for (const PlaybackNote& note : notes)
        words << QStringLiteral("%1@%2+%3").arg(note.midi).arg(note.onsetMs, 0, 'f', 0).arg(note.lengthMs, 0, 'f', 0);
    return words.join(' ');
}

} // namespace

class AccompanimentTest : public QObject {
    Q_OBJECT
private slots:
    void everyChordIsOfTheKeyAndTheLastACadence_data()
    {
        QTest::addColumn<int>("beats");
        QTest::addColumn<int>("beatType");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("bars");
        QTest::addColumn<int>("harmoniesPerBar");
        QTest::newRow("4/4, eight bars") << 4 << 4 << 3 << 8 << 2;
        QTest::newRow("3/4, eight bars") << 3 << 4 << 3 << 8 << 1;
        QTest::newRow("2/4, one bar") << 2 << 4 << 3 << 1 << 1;
        QTest::newRow("4/4, one bar: V I") << 4 << 4 << 3 << 1 << 2;
        QTest::newRow("6/8, five bars") << 6 << 8 << 6 << 5 << 1;
        QTest::newRow("12/8, three bars") << 12 << 8 << 8 << 3 << 2;
        QTest::newRow("5/4, four bars: tied values") << 5 << 4 << 8 << 4 << 1;
        QTest::newRow("7/8, two bars") << 7 << 8 << 8 << 2 << 1;
        QTest::newRow("3/8, thirty-two bars") << 3 << 8 << 6 << 32 << 1;
    }
    void everyChordIsOfTheKeyAndTheLastACadence()
    {
        QFETCH(int, beats);
        QFETCH(int, beatType);
        QFETCH(int, level);
        QFETCH(int, bars);
        QFETCH(int, harmoniesPerBar);
        StudioSettings studio;
        RunSettings run;
        run.rhythm = true;
        run.rhythmLevel = level;
        run.meter = { beats, beatType };
        run.bars = bars;
        for (const KeyMode mode : { KeyMode::Major, KeyMode::Minor })
            for (int fifths = LowestFifths; fifths <= HighestFifths; ++fifths)
                for (std::uint32_t seed = 0; seed < 8; ++seed) {
                    studio.key = KeySignature { fifths };
                    const Music page = makeRhythmicLine(studio, StudioStaff::Treble, run, seed);
                    if (page.time != run.meter)
                        QSKIP("the level has not this meter");
                    const Music part = accompanimentOf(page, mode, seed);
                    QCOMPARE(part, accompanimentOf(page, mode, seed)); // the same page, the same part
                    QCOMPARE(part.clefs, std::vector { StaffClef::Bass });
                    QCOMPARE(part.key, page.key);
                    QCOMPARE(part.measures.size(), page.measures.size());
                    const int tonic = tonicLetterOf(page.key, mode);
                    std::vector<int> roots; // of each harmony, as degrees
                    for (int m = 0; m < static_cast<int>(part.measures.size()); ++m) {
                        QCOMPARE(measureLength(part, m), measureLength(page, m));
                        bool held = false;
                        for (const Event& event : part.measures[static_cast<std::size_t>(m)].voices[0].events) {
                            QCOMPARE(event.notes.size(), std::size_t(4));
                            const WrittenNote bass = event.notes[0];
                            const int degree = floorMod(bass.letter - tonic, 7);
                            if (!held)
                                roots.push_back(degree);
                            held = event.anyTied();
                            // A bass note F2 to E3 under a close triad on its root, F3 to E4.
                            QVERIFY2(bass.step() >= 17 && bass.step() <= 23, bass.name().c_str());
                            std::set<int> letters;
                            for (std::size_t n = 1; n < 4; ++n) {
                                const WrittenNote& note = event.notes[n];
                                QVERIFY2(note.step() >= 24 && note.step() <= 30, note.name().c_str());
                                QVERIFY(note.midi() > bass.midi());
                                letters.insert(floorMod(note.letter - bass.letter, 7));
                            }
                            QCOMPARE(letters, (std::set<int> { 0, 2, 4 }));
                            QVERIFY(std::ranges::is_sorted(event.notes, {}, &WrittenNote::midi));
                            // In the key; in minor the dominant's leading note raised by one sign.
                            for (const WrittenNote& note : event.notes) {
                                const int alter = noteOfKey(page.key, note.step()).alter;
                                const bool leading = mode == KeyMode::Minor && degree == 4 && note.letter == (tonic + 6) % 7;
                                QVERIFY2(note.alter == alter || (leading && alter < 1 && note.alter == alter + 1),
                                    qPrintable(QStringLiteral("%1 in %2 fifths").arg(note.name().c_str()).arg(fifths)));
                            }
                        }
                    }
                    QCOMPARE(static_cast<int>(roots.size()), bars * harmoniesPerBar);
                    QCOMPARE(roots.back(), 0);
                    if (roots.size() > 1)
                        QCOMPARE(roots[roots.size() - 2], 4);
                    if (roots.size() > 2)
                        QCOMPARE(roots.front(), 0);
                    for (int degree : roots)
                        QVERIFY(mode == KeyMode::Major ? degree != 2 && degree != 6 : degree != 1 && degree != 6);
                }
    }

    // A chord holding the melody's note is taken where the progression allows one.
    void theHarmonyHoldsTheMelodyWhereItCan()
    {
        int held = 0, places = 0;
        for (std::uint32_t seed = 0; seed < 200; ++seed) {
            const std::vector<int> melody = { 0, 3, 5, 1, 3, 0, 6, 2 };
            const std::vector<int> degrees = harmonyOf(static_cast<int>(melody.size()), KeyMode::Major, melody, seed);
            QCOMPARE(degrees, harmonyOf(static_cast<int>(melody.size()), KeyMode::Major, melody, seed));
            for (std::size_t i = 1; i + 2 < degrees.size(); ++i) {
                ++places;
                const int d = degrees[i];
                held += melody[i] == d || melody[i] == (d + 2) % 7 || melody[i] == (d + 4) % 7;
            }
        }
        QVERIFY2(held > places * 8 / 10, qPrintable(QStringLiteral("%1 of %2").arg(held).arg(places)));
    }

    void theStrongBeats_data()
    {
        QTest::addColumn<int>("beats");
        QTest::addColumn<int>("beatType");
        QTest::addColumn<QString>("strong");
        QTest::newRow("4/4") << 4 << 4 << "0 1/2";
        QTest::newRow("3/4") << 3 << 4 << "0";
        QTest::newRow("2/2") << 2 << 2 << "0";
        QTest::newRow("6/8") << 6 << 8 << "0";
        QTest::newRow("12/8") << 12 << 8 << "0 3/4";
        QTest::newRow("6/4") << 6 << 4 << "0 3/4";
        QTest::newRow("7/8") << 7 << 8 << "0";
    }
    void theStrongBeats()
    {
        QFETCH(int, beats);
        QFETCH(int, beatType);
        QStringList strong;
        for (const Fraction& at : strongBeatsOf({ beats, beatType }))
            strong << (at.denominator() == 1 ? QString::number(at.numerator())
                                             : QStringLiteral("%1/%2").arg(at.numerator()).arg(at.denominator()));
        QTEST(strong.join(' '), "strong");
    }

    // Waiting: what the learner reaching each onset of "C4h E4q G4q |" sets
    // going of a left hand "C3q E3e G3e C3+G3h |" (at 60, a beat a second).
    void theOtherHandReached_data()
    {
        QTest::addColumn<int>("reached");
        QTest::addColumn<QString>("notes");
        QTest::newRow("before the first") << -1 << "";
        QTest::newRow("the half note: three notes over its time") << 0 << "48@0+1000 52@1000+500 55@1500+500";
        QTest::newRow("the chord struck with the quarter") << 1 << "48@0+2000 55@0+2000";
        QTest::newRow("the last") << 2 << "";
    }
    void theOtherHandReached()
    {
        const Music piece = musicNamed({ StaffClef::Treble, StaffClef::Bass }, {}, { 4, 4 }, "C4h E4q G4q / 1: C3q E3e G3e C3+G3h |");
        const std::vector<double> onsets = onsetTimesOf(playbackOf(staffOf(piece, 0), 60));
        QCOMPARE(onsets, (std::vector<double> { 0, 2000, 3000 }));
        QFETCH(int, reached);
        QTEST(describe(notesReached(playbackOf(piece, 60, 1), onsets, reached)), "notes");
    }

    void aLeftHandBeforeTheRightsFirstNoteStartsTheLine()
    {
        const Music piece = musicNamed({ StaffClef::Treble, StaffClef::Bass }, {}, { 2, 4 }, "rq C4q / 1: C3e E3e G3q |");
        const std::vector<double> onsets = onsetTimesOf(playbackOf(staffOf(piece, 0), 120));
        QCOMPARE(describe(notesReached(playbackOf(piece, 120, 1), onsets, -1)), QStringLiteral("48@0+250 52@250+250"));
        QCOMPARE(describe(notesReached(playbackOf(piece, 120, 1), onsets, 0)), QStringLiteral("55@0+500"));
    }

    // The learner plays quarters at 100 a minute for a bar, then changes the
    // tempo by `factor`: where the part places the beats after that.
    void theTempoFollowed_data()
    {
        QTest::addColumn<bool>("follows");
        QTest::addColumn<double>("factor");
        QTest::addColumn<double>("expectedFactor"); // the learner's tempo as the part takes it up
        QTest::newRow("strict: 10 % faster, not followed") << false << 1.1 << 1.0;
        QTest::newRow("10 % faster") << true << 1.1 << 1.1;
        QTest::newRow("10 % slower") << true << 0.9 << 0.9;
        QTest::newRow("2 % faster: unevenness, kept") << true << 1.02 << 1.0;
        QTest::newRow("twice as fast: as far as four thirds") << true << 2.0 << 4.0 / 3.0;
    }
    void theTempoFollowed()
    {
        QFETCH(bool, follows);
        QFETCH(double, factor);
        QFETCH(double, expectedFactor);
        const double beatMs = 600, startMs = 10000;
        TempoFollower follower(beatMs, startMs, follows);
        // Bar one in time; from beat 4 at the new tempo.
        const auto playedAt
            = [&](int beat) { return beat <= 4 ? startMs + beat * beatMs : startMs + 4 * beatMs + (beat - 4) * beatMs / factor; };
        for (int beat = 0; beat <= 4; ++beat)
            follower.heard(beat, playedAt(beat));
        QCOMPARE(follower.timeOf(6), startMs + 6 * beatMs); // one note at the new tempo says nothing yet
        follower.heard(5, playedAt(5));
        // Re-locked one beat after the change: the beats after it fall on the learner's.
        const double takenBeatMs = beatMs / expectedFactor;
        QVERIFY2(std::abs(follower.beatMs() - takenBeatMs) < 0.5, qPrintable(QString::number(follower.beatMs())));
        if (expectedFactor == factor)
            for (int beat = 6; beat <= 9; ++beat)
                QVERIFY2(std::abs(follower.timeOf(beat) - playedAt(beat)) < 1.0,
                    qPrintable(QStringLiteral("beat %1: %2 for %3").arg(beat).arg(follower.timeOf(beat)).arg(playedAt(beat))));
        if (!follows)
            QCOMPARE(follower.timeOf(9), startMs + 9 * beatMs);
    }

    // A note far off its place is a slip: the part keeps its time.
    void aSlipIsNotFollowed()
    {
        TempoFollower follower(500, 0, true);
        for (int beat = 0; beat < 4; ++beat)
            QVERIFY(follower.heard(beat, beat * 500.0));
        QVERIFY(!follower.heard(4, 4 * 500.0 - 300)); // more than half a beat early
        QCOMPARE(follower.timeOf(5), 2500.0);
        // One note 100 ms early between steady ones moves the part, but by no more than a quarter beat, and not its tempo far.
        QVERIFY(follower.heard(4, 1900));
        QVERIFY(follower.timeOf(4) >= 2000 - 125);
        QVERIFY(follower.beatMs() >= 500 * 0.75);
    }
};

QTEST_GUILESS_MAIN(AccompanimentTest)
#include "tst_accompaniment.moc"
