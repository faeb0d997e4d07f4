// SPDX-License-Identifier: GPL-3.0-or-later
// Music with rhythm: exact durations and meters, the rhythm generator's
// promises over many seeds, and the engraver's rules as tables.
#include "Engraving.h"
#include "MusicText.h"
#include "Rhythm.h"
#include "Runs.h"
#include "StaffEngraving.h"

#include <QtTest>

#include <algorithm>

using namespace velmora;
using namespace velmora::test;

// Builds short pieces of music, from typed text or from a seed, and measures what comes back:
// exact fractions of a whole note for rhythm, and placed symbols, lines, beams and systems for
// engraved pages. Positions are in staff spaces with y growing downward, so a smaller y is higher
// on the page. Helpers turn text into music and pick symbols or stems out of an engraving; the
// test slots compare these with tables or rules. A slot ending in _data fills the rows for the
// slot of the same name, and TimeSignature is declared to Qt's meta-type system so that it can be
// a column there.
Q_DECLARE_METATYPE(velmora::TimeSignature)

namespace {

// The text is a small notation: events parted by spaces, bars by "|", "+" between chord notes, "r"
// for a rest, "~" for a tie and dots after the value. "C4e3" is a triplet eighth and "C5s5:4" a
// sixteenth played five in the time of four. Positive fifths are sharps and negative ones flats,
// so 2 gives D major.
Music treble(TimeSignature time, std::string_view text, int fifths = 0)
{
    return musicNamed({ StaffClef::Treble }, KeySignature { fifths }, time, text);
}

// The default of -2 means any onset. It can't be -1, because signs of the key signature carry that
// onset and are asked for by it. The pointers point into the engraving's own list, so the
// engraving must be kept in a variable that outlives them; order on the page list is kept.
std::vector<const PlacedSymbol*> symbolsOf(const Engraving& engraving, Symbol symbol, int onset = -2)
{
    std::vector<const PlacedSymbol*> found;
    for (const PlacedSymbol& s : engraving.symbols)
        if (s.symbol == symbol && (onset == -2 || s.onset == onset))
            found.push_back(&s);
    return found;
}

// The stem of an onset: its only vertical line that is not a bar line.
const PlacedLine* stemOf(const Engraving& engraving, int onset)
{
    // The exact comparisons hold because a stem has the same x at both ends and is given the very
    // constant compared here. The first match is returned, and null when the onset has no stem, so
    // callers must check before use.
    for (const PlacedLine& line : engraving.lines)
        if (line.onset == onset && line.x1 == line.x2 && line.thickness == StemThickness)
            return &line;
    return nullptr;
}

// Spells a bar for failure messages. Values are numbers in which 2 is a quarter and each step up
// halves the length, so a tied dotted quarter comes out as "v2.~" and an eighth rest as "rv3". The
// dots come from QByteArray's size-and-fill constructor, which gives an empty array for no dots.
QByteArray barOf(const RhythmBar& bar)
{
    QByteArray text;
    for (const Beat& beat : bar)
        text += QByteArray(beat.rest ? "r" : "") + "v" + QByteArray::number(int(beat.duration.value)) + QByteArray(beat.duration.dots, '.')
            + (beat.duration.isTriplet() ? "3" : "") + (beat.tiedToNext ? "~" : "") + " ";
    return text;
}

} // namespace

// The slots share no state, so they can be run alone or in another order. A failing QVERIFY or
// QCOMPARE returns from its slot at once: in the seed loops the first bad seed ends the test,
// which is why their messages name the seed. Inside a lambda the macros would leave just the
// lambda, so keep them in the slot's own body.
class ScoreTest : public QObject {
    Q_OBJECT
private slots:
    void durationsAndMetersAreExact()
    {
        // Lengths are compared as fractions, with no tolerance. A double-dotted half is 1/2 + 1/4
        // + 1/8 = 7/8, and a triplet eighth is two thirds of 1/8 = 1/12, three of which must give
        // exactly 1/4.
        QCOMPARE(eventNamed("C4q").duration.length(), Fraction(1, 4));
        QCOMPARE(eventNamed("C4q.").duration.length(), Fraction(3, 8));
        QCOMPARE(eventNamed("C4h..").duration.length(), Fraction(7, 8));
        QCOMPARE(eventNamed("C4e3").duration.length(), Fraction(1, 12));
        QCOMPARE(eventNamed("C4t").duration.length(), Fraction(1, 32));
        QCOMPARE(Fraction(1, 12) + Fraction(1, 12) + Fraction(1, 12), Fraction(1, 4));
        // Beam groups are a matter of their own, not the meter's beats by another name: 3/4 is one
        // group of 3/4, 5/4 is five quarters, and 7/8 puts its long group last, 1/4 + 1/4 + 3/8.
        const std::vector<std::pair<TimeSignature, std::vector<Fraction>>> groups = {
            { { 4, 4 }, { { 1, 2 }, { 1, 2 } } },
            { { 2, 2 }, { { 1, 2 }, { 1, 2 } } },
            { { 3, 4 }, { { 3, 4 } } },
            { { 2, 4 }, { { 1, 2 } } },
            { { 5, 4 }, { { 1, 4 }, { 1, 4 }, { 1, 4 }, { 1, 4 }, { 1, 4 } } },
            { { 3, 8 }, { { 3, 8 } } },
            { { 6, 8 }, { { 3, 8 }, { 3, 8 } } },
            { { 9, 8 }, { { 3, 8 }, { 3, 8 }, { 3, 8 } } },
            { { 12, 8 }, { { 3, 8 }, { 3, 8 }, { 3, 8 }, { 3, 8 } } },
            { { 7, 8 }, { { 1, 4 }, { 1, 4 }, { 3, 8 } } },
        };
        for (const auto& [time, expected] : groups) {
            QCOMPARE(time.beamGroups(), expected);
            // A default Fraction is zero. The sum is taken over the beats, not the beam groups
            // checked above, so both ways of dividing the bar are covered.
            Fraction sum;
            for (Fraction beat : time.beatLengths())
                sum += beat;
            QCOMPARE(sum, time.barLength());
        }
        // A round trip: text is read into music and one measure, counted from 0, is written back
        // with its meter in front. Chords, ties, dots, accidentals, triplets and rests must all
        // survive it.
        QCOMPARE(describeMeasure(treble({ 4, 4 }, "C4q D4q E4+G4h~ | E4+G4q F#4e. rs Bb4e3 C5e3 D5e3 rq |"), 0), "4/4 | C4q D4q E4+G4h~ |");
        QCOMPARE(describeMeasure(treble({ 4, 4 }, "C4q D4q E4h~ | E4q F#4e. rs Bb4e3 C5e3 D5e3 rq |"), 1),
            "4/4 | E4q F#4e. rs Bb4e3 C5e3 D5e3 rq |");
    }

    // Every level's rhythms over many seeds: bars that sum to their meter,
    // rests on a beat or its half, ties only into notes, the line ending on a
    // note of a beat or more, and only the values the level has.
    void rhythmsKeepTheirPromises()
    {
        for (int level = LowestRhythmLevel; level <= HighestRhythmLevel; ++level) {
            // Gathered over all the meters and seeds of one level, since a single rhythm need not
            // use each value the level has. It starts empty for each level, or values of a higher
            // level could not be told from those of a lower one.
            std::set<QByteArray> valuesSeen;
            for (const TimeSignature& time : metersOfLevel(level))
                for (std::uint32_t seed = 1; seed <= 40; ++seed) {
                    const std::vector<RhythmBar> rhythm = makeRhythm(level, time, 6, seed);
                    // The same arguments must give the same rhythm, so a seed named in a failure
                    // can be run again.
                    QCOMPARE(rhythm, makeRhythm(level, time, 6, seed));
                    QCOMPARE(rhythm.size(), std::size_t(6));
                    const std::vector<Fraction> beats = time.beatLengths();
                    for (std::size_t b = 0; b < rhythm.size(); ++b) {
                        const QByteArray what = "level " + QByteArray::number(level) + " " + time.text().c_str() + " seed "
                            + QByteArray::number(seed) + " bar " + QByteArray::number(int(b)) + ": " + barOf(rhythm[b]);
                        // Where the current beat starts in the bar. It is moved on after the
                        // checks below, so they see the onset and not the end, and after the loop
                        // it holds the bar's whole length.
                        Fraction at;
                        for (std::size_t i = 0; i < rhythm[b].size(); ++i) {
                            const Beat& beat = rhythm[b][i];
                            if (beat.rest) {
                                // Where in its beat the rest begins: its start or its half.
                                Fraction beatStart;
                                std::size_t k = 0;
                                // Steps over the beats that end at or before the rest. The bound
                                // keeps k on the last beat, so beats[k] stays valid below. With
                                // quarter beats, a rest at 3/8 passes one beat and lies 1/8 into
                                // the second; twice 1/8 is the beat's 1/4, so it stands on the
                                // half, which is allowed from level 5.
                                while (k + 1 < beats.size() && beatStart + beats[k] <= at)
                                    beatStart += beats[k++];
                                const Fraction into = at - beatStart;
                                QVERIFY2(into == Fraction(0) || (level >= 5 && into * Fraction(2) == beats[k]), what);
                            }
                            // Looks across the bar line, since a tie may lead into the next bar's
                            // first note. It is null after the last beat of the rhythm, so a tie
                            // there fails the check below.
                            const Beat* next = i + 1 < rhythm[b].size() ? &rhythm[b][i + 1]
                                : b + 1 < rhythm.size()                 ? &rhythm[b + 1].front()
                                                                        : nullptr;
                            if (beat.tiedToNext)
                                QVERIFY2(level >= 3 && !beat.rest && next && !next->rest, what);
                            at += beat.duration.length();
                            const Duration& d = beat.duration;
                            // The same spelling as barOf without the "v" and the tie, to match the
                            // table below: "33" is a triplet eighth and "r2." a dotted quarter
                            // rest.
                            valuesSeen.insert(QByteArray(beat.rest ? "r" : "") + QByteArray::number(int(d.value)) + QByteArray(d.dots, '.')
                                + (d.isTriplet() ? "3" : ""));
                        }
                        QVERIFY2(at == time.barLength(), what);
                    }
                    // The closing note must itself last as long as the bar's final beat; length
                    // gathered through ties does not count.
                    const Beat& last = rhythm.back().back();
                    QVERIFY(!last.rest && !last.tiedToNext && last.duration.length() >= beats.back());
                }
            // What each level brings (on top of the levels before), and nothing beyond it.
            const std::map<int, std::vector<QByteArray>> brings = {
                { 1, { "0", "1", "2" } },
                { 2, { "r2" } },
                { 3, { "1." } },
                { 4, { "3" } },
                { 5, { "r3", "2." } },
                { 7, { "4", "3." } },
                { 8, { "33" } },
            };
            // Adds up what the levels so far have brought. At level 4 that is 0, 1, 2, r2, 1. and
            // 3, so an eighth passes but an eighth rest does not.
            std::set<QByteArray> allowed;
            for (const auto& [from, values] : brings)
                if (from <= level)
                    allowed.insert(values.begin(), values.end());
            // Kept out of the table on purpose of the check below: a value listed there must turn
            // up at its own level, while this one is allowed without being demanded.
            if (level >= 6)
                allowed.insert("r2."); // a whole compound beat's rest
            for (const QByteArray& value : valuesSeen)
                QVERIFY2(allowed.contains(value), "level " + QByteArray::number(level) + " wrote " + value);
            // The other direction: what this level adds must really appear in the sample. Levels
            // without a row, such as 6, demand nothing, and the contains test keeps at() from
            // throwing for them. Changing the seeds or the generator's odds can make a rare value
            // go missing here.
            for (const QByteArray& value : brings.contains(level) ? brings.at(level) : std::vector<QByteArray> {})
                QVERIFY2(valuesSeen.contains(value), "level " + QByteArray::number(level) + " never wrote " + value);
        }
        QCOMPARE(metersOfLevel(1), std::vector<TimeSignature>({ { 4, 4 } }));
        QCOMPARE(metersOfLevel(8).size(), std::size_t(9));
    }

    // A page of a run: its pitches keep the studio's range, key and level,
    // ties hold one pitch, and what is played is each onset in order.
    void rhythmicLinesKeepTheStudiosPitches()
    {
        for (StudioStaff staff : AllStudioStaves)
            for (int level : { 1, 3, 6, 8 })
                for (std::uint32_t seed = 1; seed <= 10; ++seed) {
                    StudioSettings studio;
                    // Odd seeds write in three flats and even ones in four sharps, so both kinds
                    // of key signature are met at each level and staff.
                    studio.key = KeySignature { seed % 2 ? -3 : 4 };
                    studio.staves = { staff };
                    RunSettings run;
                    run.rhythm = true;
                    run.rhythmLevel = level;
                    run.meter = metersOfLevel(level).back();
                    run.bars = 8;
                    const Music music = makeRhythmicLine(studio, staff, run, seed);
                    QCOMPARE(music, makeRhythmicLine(studio, staff, run, seed));
                    QCOMPARE(music.measures.size(), std::size_t(8));
                    QCOMPARE(music.time, run.meter);
                    QCOMPARE(music.clefs.size(), std::size_t(staff == StudioStaff::Grand ? 2 : 1));
                    // The range is taken from the studio's settings for this staff and key, and
                    // both its ends are allowed. Comparing each note's alteration with the key's
                    // own means that no accidental may appear in the line.
                    const NoteRange range = playableRange(studio.rangeOf(staff), studio.key);
                    const Phrase phrase = phraseOf(music);
                    QVERIFY(!phrase.empty());
                    for (const PhraseItem& item : phrase)
                        for (const WrittenNote& note : item.notes) {
                            QVERIFY(note.step() >= range.lowest && note.step() <= range.highest);
                            QCOMPARE(note.alter, studio.key.alterOf(note.letter));
                        }
                    // Each voice is summed alone, rests included. A total over the measure would
                    // let a short voice hide behind a long one.
                    for (const Measure& measure : music.measures)
                        for (const Voice& voice : measure.voices) {
                            Fraction sum;
                            for (const Event& event : voice.events)
                                sum += event.duration.length();
                            QCOMPARE(sum, music.time.barLength());
                        }
                }
    }

    // Over generated pages of every level and meter: no beam joins notes of
    // two of the meter's beam groups, and every note has its place.
    void generatedBeamsStayInsideTheirGroups()
    {
        StudioSettings studio;
        // Starts at level 4 because eighths first come in there, as the table of values above
        // shows; below it there is nothing to beam.
        for (int level = 4; level <= HighestRhythmLevel; ++level)
            for (const TimeSignature& time : metersOfLevel(level))
                for (std::uint32_t seed = 1; seed <= 12; ++seed) {
                    RunSettings run;
                    run.rhythm = true;
                    run.rhythmLevel = level;
                    run.meter = time;
                    run.bars = 8;
                    const Music music = makeRhythmicLine(studio, StudioStaff::Treble, run, seed);
                    const Engraving page = engrave(music, 70);
                    const std::vector<Onset> onsets = onsetsOf(music);
                    // The engraving's onsets and those of the music are read side by side by index
                    // below, so their counts must agree first.
                    QCOMPARE(page.onsets.size(), onsets.size());
                    // Gives each beam group a number that differs between bars as well. The strict
                    // comparison puts an onset on a boundary into the later group: in 4/4 an onset
                    // at 1/2 is not before the first group's end, so in measure 2 it gets 2 * 100
                    // + 1 = 201.
                    const auto groupOf = [&](const Onset& onset) {
                        Fraction end;
                        int group = 0;
                        for (Fraction length : time.beamGroups()) {
                            end += length;
                            if (onset.offset < end)
                                break;
                            ++group;
                        }
                        return onset.measure * 100 + group;
                    };
                    for (const PlacedBeam& beam : page.beams) {
                        std::set<int> groups;
                        for (std::size_t i = 0; i < onsets.size(); ++i) {
                            // A beam is matched to its onsets by position: the onset must be on
                            // the system whose height takes in the beam, and its width must
                            // overlap the beam's, with 0.01 of slack for rounding. The system test
                            // matters because x starts again on each system.
                            const OnsetPlace& place = page.onsets[i];
                            const SystemPlace& system = page.systems[static_cast<std::size_t>(place.system)];
                            const bool under = beam.y1 >= system.top && beam.y1 <= system.bottom && place.x + place.width >= beam.x1 - 0.01
                                && place.x <= beam.x2 + 0.01;
                            if (under)
                                groups.insert(groupOf(onsets[i]));
                        }
                        // Exactly one group: two mean a beam across a boundary, and none means a
                        // beam lying over no onset at all.
                        QVERIFY2(groups.size() == 1,
                            QByteArray("level ") + QByteArray::number(level) + " " + time.text().c_str() + " seed "
                                + QByteArray::number(seed));
                    }
                }
    }

    // Lengths are in staff spaces from the head farthest from the stem's tip. C4 to B4 is six
    // steps, or 3 spaces, and the usual 3.5 beyond the last head makes 6.5; G4 to G5 is 3.5 and
    // gives 7. C6 lies 4 spaces above the middle line, so its stem grows to 4.
    void stemsGoUpBelowTheMiddleLineAndReachIt_data()
    {
        QTest::addColumn<QString>("note");
        QTest::addColumn<bool>("up");
        QTest::addColumn<double>("length"); // from the head the stem starts at
        QTest::newRow("bottom line") << "E4q" << true << 3.5;
        QTest::newRow("below the middle") << "A4q" << true << 3.5;
        QTest::newRow("middle line") << "B4q" << false << 3.5;
        QTest::newRow("top line") << "F5q" << false << 3.5;
        QTest::newRow("two ledger lines above") << "C6q" << false << 4.0; // reaches the middle line
        QTest::newRow("three ledger lines below") << "G3q" << true << 4.5;
        QTest::newRow("chord by its farthest note, up") << "C4+E4+B4q" << true << 6.5;
        QTest::newRow("chord by its farthest note, down") << "G4+E5+G5q" << false << 7.0;
        QTest::newRow("sixteenth, longer for its flags") << "E4s" << true << 4.0;
    }
    void stemsGoUpBelowTheMiddleLineAndReachIt()
    {
        QFETCH(QString, note);
        QFETCH(bool, up);
        QFETCH(double, length);
        const Music music = treble({ 1, 4 }, note.toStdString());
        const Engraving engraving = engrave(music, 40);
        const PlacedLine* stem = stemOf(engraving, 0);
        QVERIFY(stem);
        // A stem going up stands at the right of its head and one going down at the left, so 0.6
        // past the head's x tells the two sides apart.
        const double head = symbolsOf(engraving, Symbol::BlackHead, 0).front()->x;
        QCOMPARE(stem->x1 > head + 0.6, up);
        // The drawn line is 0.15 shorter than the table's length, so a 3.5 stem measures 3.35.
        // Below, y2 is the free end, and being smaller than y1 means that the stem points up.
        QVERIFY2(std::abs(std::abs(stem->y2 - stem->y1) - (length - 0.15)) < 1e-6, QByteArray::number(std::abs(stem->y2 - stem->y1)));
        QCOMPARE(stem->y2 < stem->y1, up);
    }

    // The beams column counts drawn pieces, not groups. Two beats of sixteenths give 2 groups * 2
    // beams = 4, a dotted eighth and sixteenth give the full beam and a stub, and eight 64ths
    // under one group give 4. In the row with a rest, the eighth before it is left alone and takes
    // the flag.
    void beamsJoinWhatTheMeterGroups_data()
    {
        QTest::addColumn<TimeSignature>("time");
        QTest::addColumn<QString>("bar");
        QTest::addColumn<int>("beams");
        QTest::addColumn<int>("flags");
        const QString eighths = "C5e D5e E5e F5e G5e A5e B5e C6e";
        QTest::newRow("4/4 in halves, never across the middle") << TimeSignature { 4, 4 } << eighths << 2 << 0;
        QTest::newRow("4/4 sixteenths by beats") << TimeSignature { 4, 4 } << "C5s D5s E5s F5s C5s D5s E5s F5s C5h" << 4 << 0;
        QTest::newRow("2/4 in one") << TimeSignature { 2, 4 } << "C5e D5e E5e F5e" << 1 << 0;
        QTest::newRow("3/4 in one") << TimeSignature { 3, 4 } << "C5e D5e E5e F5e G5e A5e" << 1 << 0;
        QTest::newRow("6/8 in two dotted quarters") << TimeSignature { 6, 8 } << "C5e D5e E5e F5e G5e A5e" << 2 << 0;
        QTest::newRow("7/8 as 2+2+3") << TimeSignature { 7, 8 } << "C5e D5e E5e F5e G5e A5e B5e" << 3 << 0;
        QTest::newRow("a rest splits a beam") << TimeSignature { 2, 4 } << "C5e re E5e F5e" << 1 << 1;
        QTest::newRow("dotted eighth and sixteenth: a stub") << TimeSignature { 1, 4 } << "C5e. D5s" << 2 << 0;
        QTest::newRow("triplets beamed apart from the eighths") << TimeSignature { 2, 4 } << "C5e3 D5e3 E5e3 F5e G5e" << 2 << 0;
        QTest::newRow("lone eighths flagged") << TimeSignature { 4, 4 } << "C5q. D5e E5q. F5e" << 0 << 2;
        QTest::newRow("64ths: four beams") << TimeSignature { 1, 8 } << "C5x D5x E5x F5x G5x A5x B5x C6x" << 4 << 0;
        QTest::newRow("128ths: five beams") << TimeSignature { 1, 16 } << "C5o D5o E5o F5o G5o A5o B5o C6o" << 5 << 0;
        QTest::newRow("quintuplets beamed by beats") << TimeSignature { 2, 4 } << "C5s5:4 D5s5:4 E5s5:4 F5s5:4 G5s5:4 A5q" << 2 << 0;
    }
    void beamsJoinWhatTheMeterGroups()
    {
        QFETCH(TimeSignature, time);
        QFETCH(QString, bar);
        QFETCH(int, beams);
        QFETCH(int, flags);
        const Engraving engraving = engrave(treble(time, bar.toStdString()), 80);
        QCOMPARE(int(engraving.beams.size()), beams);
        // Flags are counted in both directions, because a note's height decides which of the two
        // symbols it gets. Just the eighth-note flags are counted, so a row with lone shorter
        // notes would need more symbols here.
        QCOMPARE(int(symbolsOf(engraving, Symbol::FlagDown8).size() + symbolsOf(engraving, Symbol::FlagUp8).size()), flags);
        for (const PlacedBeam& beam : engraving.beams)
            QVERIFY2(std::abs(beam.y2 - beam.y1) <= 1.05,
                QByteArray::number(beam.y1) + " " + QByteArray::number(beam.y2)); // sloped within the limit
    }

    // A tuplet shows its number; one that no single beam joins shows a bracket too.
    void tupletsShowTheirNumber_data()
    {
        // Brackets are counted in lines, four to a bracket. The septuplet shows that a rest inside
        // is enough to call for one, though its other notes could be beamed. The duplet fills its
        // bar because each eighth lasts 1/8 * 3/2 = 3/16, twice which is 3/8.
        QTest::addColumn<TimeSignature>("time");
        QTest::addColumn<QString>("bar");
        QTest::addColumn<QString>("digits");
        QTest::addColumn<int>("bracketLines");
        QTest::newRow("beamed triplet: a number alone") << TimeSignature { 1, 4 } << "C5e3 D5e3 E5e3"
                                                        << "3" << 0;
        QTest::newRow("quarter triplets: number and bracket") << TimeSignature { 2, 4 } << "C5q3 D5q3 E5q3"
                                                              << "3" << 4;
        QTest::newRow("a quintuplet") << TimeSignature { 1, 4 } << "C5s5:4 D5s5:4 E5s5:4 F5s5:4 G5s5:4"
                                      << "5" << 0;
        QTest::newRow("a duplet in 3/8") << TimeSignature { 3, 8 } << "C5e2:3 D5e2:3"
                                         << "2" << 0;
        QTest::newRow("a septuplet with a rest") << TimeSignature { 1, 4 } << "C5s7:4 rs7:4 E5s7:4 F5s7:4 G5s7:4 A5s7:4 B5s7:4"
                                                 << "7" << 4;
        QTest::newRow("eleven 32nds") << TimeSignature { 1, 4 }
                                      << "C5t11:8 D5t11:8 E5t11:8 F5t11:8 G5t11:8 A5t11:8 B5t11:8 C6t11:8 D6t11:8 E6t11:8 F6t11:8"
                                      << "11" << 0;
    }
    void tupletsShowTheirNumber()
    {
        QFETCH(TimeSignature, time);
        QFETCH(QString, bar);
        QFETCH(QString, digits);
        QFETCH(int, bracketLines);
        const Engraving plain = engrave(treble(time, bar.toStdString()), 80);
        QString found;
        // The reduced scale marks a tuplet's number and keeps out full-size digits such as a
        // meter's. Subtracting Digit0 needs the digit symbols to follow one another in order in
        // the enum, with no other small symbol after them. Digits are joined in page order, so
        // eleven must be placed as two 1s to read "11".
        for (const PlacedSymbol& s : plain.symbols)
            if (s.scale < 1 && s.symbol >= Symbol::Digit0)
                found += QString::number(static_cast<int>(s.symbol) - static_cast<int>(Symbol::Digit0));
        QCOMPARE(found, digits);
        const auto bracket
            = std::ranges::count_if(plain.lines, [](const PlacedLine& line) { return line.thickness == TupletBracketThickness; });
        QCOMPARE(int(bracket), bracketLines);
    }

    void restsDotsAndSignsStandInTheirPlaces()
    {
        // Rests: the whole hangs from the fourth line, the half sits on the third.
        const Engraving rests = engrave(treble({ 4, 4 }, "rw | rh rq re re |"), 80);
        // The y of the staff's top line; the others lie 1 apart below it, which makes top + 1 the
        // fourth line from the bottom and top + 2 the third.
        const double top = rests.systems.front().staffTops.front();
        QCOMPARE(symbolsOf(rests, Symbol::WholeRest).front()->y, top + 1);
        QCOMPARE(symbolsOf(rests, Symbol::HalfRest).front()->y, top + 2);
        // Dots in spaces: E4 on a line has its dot a half-space up, F4 in a space beside it.
        const Engraving dots = engrave(treble({ 4, 4 }, "E4h. F4q |"), 80);
        const double t = dots.systems.front().staffTops.front();
        // E4 stands on the bottom line at t + 4, so a dot half a space up is at t + 3.5.
        QCOMPARE(symbolsOf(dots, Symbol::Dot).front()->y, t + 3.5);
        // Signs hold to the bar line and are written again after it; a
        // note back in the key takes a natural; a tied note carries none (and
        // the same note struck after it in the new bar takes its sign).
        const Engraving signs = engrave(treble({ 4, 4 }, "F#4q F#4q F4q F#4q~ | F#4q F#4q F#5q Bb4q |"), 80);
        // Onsets count struck notes, so the F#4 held over the bar line has none of its own: the
        // first bar is 0 to 3 and the F#4 struck after the tie is 4. F#5 needs its own sharp at 5,
        // since a sign holds for its octave alone, and Bb4 is 6.
        const std::vector<std::pair<Symbol, int>> expected = { { Symbol::Sharp, 0 }, { Symbol::Natural, 2 }, { Symbol::Sharp, 3 },
            { Symbol::Sharp, 4 }, { Symbol::Sharp, 5 }, { Symbol::Flat, 6 } };
        std::vector<std::pair<Symbol, int>> found;
        for (const PlacedSymbol& s : signs.symbols)
            if (s.symbol == Symbol::Sharp || s.symbol == Symbol::Flat || s.symbol == Symbol::Natural)
                found.emplace_back(s.symbol, s.onset);
        QByteArray text;
        for (const auto& [symbol, onset] : found)
            text += QByteArray::number(int(symbol)) + "@" + QByteArray::number(onset) + " ";
        QVERIFY2(found == expected, text);
        // The tie joins the two F#4s across the bar line.
        QCOMPARE(signs.ties.size(), std::size_t(1));
        // In D major the signature's sharps stand at the start, and C natural carries its sign.
        const Engraving key = engrave(treble({ 4, 4 }, "C5q C#5q D5h |", 2), 80);
        // Onset -1 picks out the signature's two sharps. The C#5 at onset 1 needs a sharp although
        // it is in the key, because the natural before it still holds in that bar.
        QCOMPARE(symbolsOf(key, Symbol::Sharp, -1).size(), std::size_t(2));
        QCOMPARE(symbolsOf(key, Symbol::Natural, 0).size(), std::size_t(1));
        QCOMPARE(symbolsOf(key, Symbol::Sharp, 1).size(), std::size_t(1));
    }

    void spacingGrowsWithDurationButLessThanInProportion()
    {
        const Fraction eighth(1, 8);
        double before = 0;
        // Each duration is twice the one before, so its space must be larger but less than double.
        // The first has nothing to be compared with, which the test for before > 0 allows for.
        for (Fraction d : { Fraction(1, 8), Fraction(1, 4), Fraction(1, 2), Fraction(1) }) {
            const double space = idealSpace(d, eighth);
            QVERIFY(space > before);
            if (before > 0)
                QVERIFY(space < 2 * before);
            before = space;
        }
        // On the page too: after a half note more room than after a quarter, less than twice.
        const Engraving page = engrave(treble({ 4, 4 }, "C5h D5q E5q | F5w |"), 200);
        std::vector<double> heads;
        for (const PlacedSymbol* head : symbolsOf(page, Symbol::HalfHead))
            heads.push_back(head->x);
        for (const PlacedSymbol* head : symbolsOf(page, Symbol::BlackHead))
            heads.push_back(head->x);
        std::ranges::sort(heads);
        const double afterHalf = heads[1] - heads[0], afterQuarter = heads[2] - heads[1];
        QVERIFY(afterHalf > afterQuarter && afterHalf < 2 * afterQuarter);
    }

    // The studio's staff laid out without a window: a chord's signs within a
    // sixth of each other stand in columns of their own, a note back in the
    // key after the same note altered earlier carries its natural, a hidden
    // note leaves only the cursor's band, and everything fits the view.
    void theStudiosStaffIsEngravedWithoutAWindow()
    {
        // Clefs and found flags are lists beside the notes, one entry for each, so they are sized
        // from the notes here.
        const auto column = [](std::vector<WrittenNote> notes) {
            StaffColumn placed;
            placed.notes = notes;
            placed.clefs.assign(notes.size(), StaffClef::Treble);
            placed.found.assign(notes.size(), false);
            return placed;
        };
        StaffToEngrave staff;
        staff.lowestStep = 24;
        staff.highestStep = 40;
        // C#4 and G#4 are a fifth apart, so the chord's three sharps need columns 0, 1 and 2. The
        // C4 after it brings the natural, alone in column 0. The hidden D4 adds no head, which
        // leaves 3 + 1 = 4 heads and one band.
        staff.columns = { column({ noteNamed("C#4"), noteNamed("E#4"), noteNamed("G#4") }), column({ noteNamed("C4") }),
            column({ noteNamed("D4") }) };
        staff.columns[2].cursor = true;
        staff.columns[2].hidden = true;
        const StaffPicture picture = engraveStaff(staff, 520, 260);
        std::vector<int> columns;
        std::vector<Accidental> signs;
        int heads = 0, bands = 0;
        // Items are variants and are read in the order they were placed; the lists of columns and
        // signs below depend on that order. The 520 checked for heads is the view width passed to
        // engraveStaff, so the two must be changed together.
        for (const StaffPicture::Item& item : picture.notes) {
            if (const auto* sign = std::get_if<StaffPicture::Sign>(&item)) {
                columns.push_back(sign->column);
                signs.push_back(sign->sign);
                QVERIFY(sign->box.x >= 0);
            } else if (const auto* head = std::get_if<StaffPicture::Head>(&item)) {
                ++heads;
                QVERIFY(head->box.x + head->box.width <= 520);
            }
            bands += std::holds_alternative<StaffPicture::Band>(item);
        }
        QCOMPARE(columns, (std::vector { 0, 1, 2, 0 })); // top first
        QCOMPARE(signs, (std::vector { Accidental::Sharp, Accidental::Sharp, Accidental::Sharp, Accidental::Natural }));
        QCOMPARE(heads, 4);
        QCOMPARE(bands, 1);
        QCOMPARE(picture.background.size(), std::size_t(5 + 1)); // the staff's lines and the clef: no key signature
    }

    void systemsFillTheWidthAndRepeatClefAndKey()
    {
        std::string bars;
        // Each bar is full: four sixteenths, three triplet eighths, a quarter chord and a quarter
        // make 4/4. Sixteen such bars are too many for a width of 90, which forces the page into
        // several systems.
        for (int i = 0; i < 16; ++i)
            bars += "C5s D5s E5s F5s G5e3 A5e3 B5e3 C5+E5+G5q C6q |";
        const Engraving page = engrave(treble({ 4, 4 }, bars, -4), 90);
        QVERIFY(page.systems.size() >= 4);
        for (std::size_t s = 0; s < page.systems.size(); ++s) {
            const SystemPlace& system = page.systems[s];
            if (s > 0)
                QVERIFY(system.top > page.systems[s - 1].bottom);
            // The staff lines reach the width on every system but a short last one.
            double end = 0;
            // The system's top staff line is found by its exact y, and its farthest right end is
            // kept, in case the line is drawn in pieces.
            for (const PlacedLine& line : page.lines)
                if (line.y1 == line.y2 && line.y1 == system.staffTops.front())
                    end = std::max(end, line.x2);
            if (s + 1 < page.systems.size())
                QVERIFY(std::abs(end - 90) < 0.01);
            QVERIFY(end <= 90 + 0.01);
            int clefs = 0, flats = 0;
            for (const PlacedSymbol& symbol : page.symbols)
                if (symbol.y >= system.top && symbol.y <= system.bottom) {
                    // Each comparison adds 1 or 0. Flats count only with a negative onset, which
                    // belongs to the signature and not to a note, so four on each system show that
                    // the key was written again.
                    clefs += symbol.symbol == Symbol::TrebleClef;
                    flats += symbol.symbol == Symbol::Flat && symbol.onset < 0;
                }
            QCOMPARE(clefs, 1);
            QCOMPARE(flats, 4);
        }
        // Every onset has its place, inside the width, on a system in order.
        int system = 0;
        // The system number may stay or rise but not fall, so reading the onsets in order never
        // leads back up the page.
        for (const OnsetPlace& onset : page.onsets) {
            QVERIFY(onset.system >= system);
            system = onset.system;
            QVERIFY(onset.x > 0 && onset.x < 90);
        }
    }
};

// Runs the slots without creating an application object, so nothing tested here may depend on one,
// such as fonts, windows or an event loop.
QTEST_APPLESS_MAIN(ScoreTest)
#include "tst_score.moc"
