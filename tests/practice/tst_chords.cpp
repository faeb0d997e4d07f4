// SPDX-License-Identifier: GPL-3.0-or-later
// Chord questions: the chords asked, how they are drawn on the staff, and how
// they are answered, judged and counted in every mode.
#include "EngineRig.h"
#include "StandardRandom.h"

#include <QtTest>

#include <map>
#include <set>

using namespace velmora;
using namespace velmora::test;

namespace {

// The chord questions are tested from three sides: the set of triads that may be asked, the layout
// of heads and sharps, and a session that asks and judges them. The session tests queue a chord in
// an EngineRig, start a mode, play keys one by one and move a simulated clock by hand, so pauses
// and timeouts fall at exact moments. A chord has to be queued before the step that draws the next
// question, which is the start of a mode, the end of a pause or a pacing timeout. The expected
// results are read from the display, the recorded sounds, the counters and the history.
const Chord CMajor4 { "C4", "E4", "G4" };

QString status(const EngineRig& rig) { return QString::fromStdString(rig.session.display().statusText); }

int letterOf(const std::string& note) { return static_cast<int>(std::string_view("CDEFGAB").find(note.back() == '#' ? note[1] : note[0])); }

} // namespace

class ChordsTest : public QObject {
    Q_OBJECT
private slots:
    void theChordsAreTheTriadsOfCMajorInEveryPosition_data()
    {
        QTest::addColumn<bool>("bass");
        QTest::newRow("treble, C3 to A6") << false;
        QTest::newRow("bass, C2 to C5") << true;
    }
    // Checks the generated list by its properties instead of against a copied list: the size, no
    // duplicates, the range, close position, the triad shape and the number of chords in each
    // position.
    void theChordsAreTheTriadsOfCMajorInEveryPosition()
    {
        QFETCH(bool, bass);
        const NoteTable notes;
        const QuestionRange range = bass ? BassQuestionRange : TrebleQuestionRange;
        const std::vector<Chord> chords = closeTriadsOfCMajor(notes, range.firstNote, range.count);
        const std::set<Chord> distinct(chords.begin(), chords.end());
        QCOMPARE(distinct.size(), chords.size());
        // White keys in range: 27 (treble) or 22 (bass); each shape fits where its top note does.
        const int whiteKeys = bass ? 22 : 27;
        // A root position covers five neighbouring white keys and so has whiteKeys - 4 possible
        // lowest notes; each inversion covers six and has whiteKeys - 5. That makes 23 + 22 + 22 =
        // 67 chords for the treble and 18 + 17 + 17 = 52 for the bass.
        QCOMPARE(int(chords.size()), (whiteKeys - 4) + 2 * (whiteKeys - 5));
        // Table indices count from firstNote, so the last key of the range is firstNote + count -
        // 1.
        const int lowest = notes[range.firstNote].midiNote;
        const int highest = notes[range.firstNote + range.count - 1].midiNote;
        std::map<std::string, int> positions;
        for (const Chord& chord : chords) {
            QCOMPARE(chord.size(), std::size_t(3));
            // A set of letter numbers, C being 0 and B being 6, drops the octave and the order, so
            // every inversion of a triad gives the same set.
            std::set<int> letters;
            for (const std::string& note : chord) {
                const NoteEntry* entry = notes.find(note);
                QVERIFY(entry && !entry->isSharp);
                QVERIFY(entry->midiNote >= lowest && entry->midiNote <= highest);
                letters.insert(letterOf(note));
            }
            QVERIFY(notes.find(chord[0])->midiNote < notes.find(chord[1])->midiNote);
            QVERIFY(notes.find(chord[1])->midiNote < notes.find(chord[2])->midiNote);
            // Fewer than 12 semitones from lowest to highest note means that the chord stays
            // within an octave; the widest shapes, such as G4 C5 E5, span 9.
            QVERIFY(notes.find(chord[2])->midiNote - notes.find(chord[0])->midiNote < 12); // close position
            // Some letter r with r, r+2, r+4: a triad of the white keys.
            const bool triad = std::ranges::any_of(letters, [&](int root) {
                // The remainder wraps past B: for B3 D4 F4 the root is 6, and 6, 8 % 7 = 1 and 10
                // % 7 = 3 are the letters B, D and F.
                return letters == std::set<int> { root, (root + 2) % 7, (root + 4) % 7 };
            });
            QVERIFY(triad);
            // Finds which of the three letters is the root. The result -1 cannot occur here, since
            // the check above has already established a triad.
            const int rootLetter = [&] {
                for (int root : letters)
                    if (letters == std::set<int> { root, (root + 2) % 7, (root + 4) % 7 })
                        return root;
                return -1;
            }();
            // The place of the root names the position: at the bottom it is the root position, on
            // top the first inversion (E4 G4 C5) and in the middle the second (G4 C5 E5).
            ++positions[letterOf(chord[0]) == rootLetter ? "root" : letterOf(chord[2]) == rootLetter ? "first" : "second"];
        }
        QCOMPARE(positions["root"], whiteKeys - 4);
        QCOMPARE(positions["first"], whiteKeys - 5);
        QCOMPARE(positions["second"], whiteKeys - 5);
        // These samples are checked in the treble run; G4 C5 E5 would reach past the top of the
        // bass range, which is C5.
        for (const Chord& expected : { Chord { "B3", "D4", "F4" }, Chord { "E4", "G4", "C5" }, Chord { "G4", "C5", "E5" } })
            QVERIFY(bass || distinct.count(expected) == 1);
    }

    void everyChordHasTheSameChance()
    {
        // The fixed seed makes the draws repeatable, so the statistical check below gives the same
        // result on every run.
        SeededEngine engine(20261217);
        const NoteTable& notes = engine.notes;
        FakeTimeline& time = engine.time;
        PracticeSession& session = engine.session;
        session.options().chords = true;
        session.selectMode(ModeBasic);
        session.startMode(ModeBasic);
        const std::vector<Chord> chords = closeTriadsOfCMajor(notes, TrebleQuestionRange.firstNote, TrebleQuestionRange.count);
        // On average each chord should turn up 1000 times, which is the expected count used in the
        // chi-square sum. With 67 treble chords this makes 67000 questions.
        const int draws = int(chords.size()) * 1000;
        std::map<Chord, int> seen;
        for (int i = 0; i < draws; ++i) {
            ++seen[session.questionChord()];
            // The chords hold white keys only, so a sharp is a stray key for whichever chord is
            // open and ends the question with a single key.
            session.playNote("#C1"); // wrong at once; the next chord after the pause
            time.advance(AnswerPauseMs);
        }
        // Every chord has to be seen at least once; a chord that never came up would have no entry
        // in the map and would be left out of the sum below.
        QCOMPARE(seen.size(), chords.size());
        double chiSquare = 0;
        for (const auto& [chord, count] : seen)
            chiSquare += (count - 1000.0) * (count - 1000.0) / 1000.0;
        // 66 degrees of freedom, 0.1 % critical value.
        QVERIFY2(chiSquare < 108.5, qPrintable(QString::number(chiSquare)));
    }

    // The three notes sound together when the question appears, and the single-note head and sharp
    // stay hidden while the chord heads are used.
    void aChordIsAskedSoundedAndDrawnOnOneColumn()
    {
        EngineRig rig;
        rig.queueChord({ "A5", "C6", "E6" });
        rig.start(ModeBasic);
        QCOMPARE(rig.session.questionNote(), std::string("A5 C6 E6"));
        QCOMPARE(rig.sound.notes, (std::vector<int> { 81, 84, 88 })); // together
        const StaffDisplay& shown = rig.session.display();
        QVERIFY(!shown.noteHeadVisible && !shown.sharpVisible);
        QCOMPARE(shown.chordHeads.size(), std::size_t(3));
        for (const ChordHead& head : shown.chordHeads) {
            QCOMPARE(head.top, rig.notes.find(head.note)->trebleTop);
            QCOMPARE(head.column, 0);
        }
        // The ledger lines are shared by the whole chord and follow its outermost note: A5 needs
        // one, C6 two and E6 three, so three are drawn.
        QCOMPARE(shown.ledgerAbove, (std::array<bool, 4> { true, true, true, false })); // E6 needs three
        QCOMPARE(shown.ledgerBelow, (std::array<bool, 4> {}));
    }

    // With listening on, the chord is sounded but neither heads nor ledger lines are drawn.
    // Turning the option off and calling onListeningChanged draws the question that is still open,
    // without asking a new one.
    void listeningToAChordDrawsNothing()
    {
        EngineRig rig;
        rig.session.options().listen = true;
        rig.queueChord({ "A5", "C6", "E6" });
        rig.start(ModeBasic);
        QCOMPARE(rig.sound.notes.size(), std::size_t(3));
        QVERIFY(rig.session.display().chordHeads.empty());
        QCOMPARE(rig.session.display().ledgerAbove, (std::array<bool, 4> {}));
        rig.session.options().listen = false;
        rig.session.onListeningChanged();
        QCOMPARE(rig.session.display().chordHeads.size(), std::size_t(3));
    }

    // The keys are collected until the chord is complete, and nothing is counted or marked before
    // that.
    void aChordIsRightWhenAllItsKeysArePlayedInAnyOrder()
    {
        EngineRig rig;
        rig.queueChord(CMajor4);
        rig.start(ModeBasic);
        for (const char* key : { "G4", "C4", "G4" }) { // a repeat counts once
            rig.session.playNote(key);
            QCOMPARE(rig.session.correctCount(), 0);
            QCOMPARE(rig.session.history(), std::string());
        }
        // The keys played are kept in the order of playing, not of pitch, and the repeated G4 is
        // not entered twice.
        QCOMPARE(rig.session.display().chordKeysPlayed, (std::vector<std::string> { "G4", "C4" }));
        QVERIFY(!rig.session.display().markVisible);
        rig.session.playNote("E4");
        QCOMPARE(rig.session.correctCount(), 1);
        QCOMPARE(rig.session.questionCount(), 1);
        QCOMPARE(rig.session.display().mark, Mark::Right);
        // Judging the chord clears the collected keys, so they cannot count towards the next one.
        QVERIFY(rig.session.display().chordKeysPlayed.empty());
        QCOMPARE(status(rig), QString("Precision: 100%↑                  History: |"));
    }

    // One key outside the chord settles the answer at once, even after right keys. Here E4 is
    // accepted, F4 makes the whole chord wrong, and the history gets one '-' for it.
    void aChordIsWrongAtTheFirstStrayKey()
    {
        EngineRig rig;
        rig.session.options().showCorrectKeyAfterWrong = true;
        rig.queueChord(CMajor4);
        rig.start(ModeBasic);
        rig.session.playNote("E4");
        rig.session.playNote("F4");
        QCOMPARE(rig.session.display().mark, Mark::Wrong);
        QCOMPARE(rig.session.history(), std::string("-"));
        QVERIFY(rig.session.display().chordKeysPlayed.empty());
        QCOMPARE(rig.session.display().correctKeys, CMajor4); // shown and heard
        // The chord has already sounded once as the question, so the last three sounds are the
        // correct keys being played back.
        QCOMPARE(std::vector<int>(rig.sound.notes.end() - 3, rig.sound.notes.end()), (std::vector<int> { 60, 64, 67 }));
        rig.session.playNote("G4"); // the chord's last note, too late
        QCOMPARE(rig.session.correctCount(), 0);
    }

    // The pacing timer and the response time both belong to the chord as a whole: a right key in
    // the middle of it restarts neither of them.
    void enhancedTrainingTimesTheWholeChord()
    {
        EngineRig rig;
        rig.start(ModeEnhanced);
        rig.queueChord(CMajor4);
        rig.time.advance(InitialPacingMs);
        QCOMPARE(rig.session.questionChord(), CMajor4);
        rig.time.advance(3000);
        rig.session.playNote("C4");
        rig.session.playNote("E4"); // half played: the timeout still runs from the chord's start
        rig.queueChord({ "D4", "F4", "A4" });
        // The chord was open for 3000 ms when its first two keys came, so the rest of the interval
        // brings the timeout exactly. The history then holds two misses, one for the opening
        // timeout that comes before the first question and one for the unfinished chord.
        rig.time.advance(InitialPacingMs - 3000);
        QCOMPARE(rig.session.history(), std::string("--"));
        QCOMPARE(rig.session.questionChord(), (Chord { "D4", "F4", "A4" }));
        QVERIFY(rig.session.display().chordKeysPlayed.empty());
        rig.session.playNote("G4"); // the old chord's note: now a stray key
        QCOMPARE(rig.session.history(), std::string("---"));

        // Speed: from the chord's appearance to its last note.
        rig.queueChord(CMajor4);
        // The stray G4 has already moved training on to another chord, so a full interval has to
        // run out before the queued C major chord is asked.
        rig.time.advance(InitialPacingMs);
        for (const char* key : { "C4", "E4", "G4" }) {
            rig.time.advance(400);
            rig.session.playNote(key);
        }
        // The keys come 400, 800 and 1200 ms after the chord appeared, and the last one sets the
        // response time.
        QCOMPARE(rig.session.lastResponseMs(), 1200);
        QVERIFY(status(rig).contains("Resp.Speed:↓")); // slower than the none before
    }

    // Selecting a mode clears a half-played chord even when it is the mode already running.
    void aChangeOfModeCancelsAChordHalfPlayed()
    {
        EngineRig rig;
        rig.queueChord(CMajor4);
        rig.start(ModeBasic);
        rig.session.playNote("C4");
        rig.session.playNote("E4");
        rig.session.selectMode(ModeBasic);
        QVERIFY(rig.session.display().chordKeysPlayed.empty());
        QVERIFY(rig.session.display().chordHeads.empty());
        rig.queueChord(CMajor4);
        rig.session.startMode(ModeBasic);
        // C4 and E4 were played before the change. Had they been kept, this G4 would complete the
        // chord and count as right.
        rig.session.playNote("G4"); // counts for the new chord only
        QCOMPARE(rig.session.correctCount(), 0);
        QCOMPARE(rig.session.display().chordKeysPlayed, std::vector<std::string> { "G4" });

        // Single notes again from the next question on.
        rig.session.options().chords = false;
        // The option takes effect with the next question. The chord still open remains a chord and
        // is completed by C4 and E4 after the earlier G4.
        rig.session.playNote("C4");
        rig.session.playNote("E4");
        QCOMPARE(rig.session.correctCount(), 1);
        rig.time.advance(AnswerPauseMs);
        QVERIFY(rig.session.questionChord().empty());
        // Two characters are a letter and an octave digit, as in E4: a single question is named
        // without a '#'.
        QCOMPARE(rig.session.questionNote().size(), std::size_t(2));
    }

    // A chord counts as one question however many keys it takes. Two are right, the third is ended
    // by the stray #C1, and the fourth is still open when the time runs out, so the report shows 2
    // of 4.
    void theTestScoresChordsAsQuestions()
    {
        EngineRig rig;
        rig.session.options().testSeconds = 60;
        rig.queueChord(CMajor4);
        rig.start(ModeTest);
        for (const char* key : { "C4", "E4", "G4" })
            rig.session.playNote(key);
        rig.queueChord({ "E4", "G4", "C5" });
        rig.time.advance(AnswerPauseMs);
        for (const char* key : { "C5", "G4", "E4" })
            rig.session.playNote(key);
        rig.time.advance(AnswerPauseMs);
        rig.session.playNote("#C1");
        rig.time.advance(60000);
        QCOMPARE(rig.session.questionCount(), 4);
        QCOMPARE(rig.session.correctCount(), 2);
        QCOMPARE(QString::fromStdString(rig.reports.shown.at(0).second),
            QString::fromStdString(scoreReportText(Language::English, testScore(2, 4), 4, 2)));
    }

    // Held keys are laid out like a chord, but nothing is asked or judged.
    void freePracticeDrawsTheHeldKeysAsAChord()
    {
        EngineRig rig;
        rig.session.options().chords = true;
        rig.session.selectMode(ModeFree);
        rig.session.showHeldKeys({ "C4", "#F4", "#A4", "D5", "F5", "A5" });
        const auto& heads = rig.session.display().chordHeads;
        QCOMPARE(heads.size(), std::size_t(5)); // five heads at most
        // The heads run from the lowest up, so index 0 is C4 and the two sharps, #F4 and #A4, are
        // at 1 and 2.
        QVERIFY(heads[1].sharp && heads[2].sharp);
        QVERIFY(heads[1].sharpColumn != heads[2].sharpColumn); // a third apart: side by side
        rig.session.showHeldKeys({});
        QCOMPARE(rig.session.display().chordHeads.size(), std::size_t(5)); // the last drawing stays
        rig.session.playNote("E4"); // the mouse: the last key, as a single note
        QVERIFY(rig.session.display().chordHeads.empty());
        QVERIFY(rig.session.display().noteHeadVisible);
    }

    // The expected columns are listed from the lowest head up, whatever order the notes are given
    // in. Column 0 is the normal place; a head moves to column 1 when it is a second above a
    // neighbour in column 0.
    void secondsAndSharpsAreSetAsNotationSetsThem_data()
    {
        QTest::addColumn<QStringList>("notes");
        QTest::addColumn<QList<int>>("columns");
        QTest::addColumn<QList<int>>("sharpColumns");
        QTest::newRow("a triad: one column") << QStringList { "C4", "E4", "G4" } << QList<int> { 0, 0, 0 } << QList<int> { 0, 0, 0 };
        QTest::newRow("a second: the upper head to the right")
            << QStringList { "E4", "F4", "A4" } << QList<int> { 0, 1, 0 } << QList<int> { 0, 0, 0 };
        QTest::newRow("a cluster: heads alternate") << QStringList { "C4", "D4", "E4" } << QList<int> { 0, 1, 0 } << QList<int> { 0, 0, 0 };
        // Sharps this close would overlap, so the lower one moves to column 1 and the upper stays
        // in column 0. An octave leaves enough room for both in column 0.
        QTest::newRow("sharps a fourth apart: staggered") << QStringList { "#C4", "#F4" } << QList<int> { 0, 0 } << QList<int> { 1, 0 };
        QTest::newRow("sharps an octave apart: one column") << QStringList { "#C4", "#C5" } << QList<int> { 0, 0 } << QList<int> { 0, 0 };
        // The expected columns would be the same in either order, so it is the check of falling
        // tops in the test that shows the heads were sorted.
        QTest::newRow("given high to low") << QStringList { "G4", "E4", "C4" } << QList<int> { 0, 0, 0 } << QList<int> { 0, 0, 0 };
    }
    void secondsAndSharpsAreSetAsNotationSetsThem()
    {
        QFETCH(QStringList, notes);
        QFETCH(QList<int>, columns);
        QFETCH(QList<int>, sharpColumns);
        const NoteTable table;
        std::vector<std::string> names;
        for (const QString& note : notes)
            names.push_back(note.toStdString());
        const std::vector<ChordHead> heads = layoutChord(table, names, Clef::Treble);
        // The sizes are compared first, as the loop uses the index of a head to read the expected
        // lists.
        QCOMPARE(int(heads.size()), notes.size());
        for (std::size_t i = 0; i < heads.size(); ++i) {
            QCOMPARE(heads[i].column, columns[qsizetype(i)]);
            QCOMPARE(heads[i].sharpColumn, sharpColumns[qsizetype(i)]);
            // A smaller top is higher on the staff, so tops that fall strictly from head to head
            // mean rising notes.
            if (i > 0)
                QVERIFY(heads[i].top < heads[i - 1].top); // lowest first
        }
    }
};

QTEST_GUILESS_MAIN(ChordsTest)
#include "tst_chords.moc"
