// SPDX-License-Identifier: GPL-3.0-or-later
// The reading studio's questions over every key, staff, range and accidental
// setting, and its judging by pitch.
#include "FakePorts.h"
#include "StandardRandom.h"
#include "Studio.h"

#include <QtTest>

using namespace velmora;
using namespace velmora::test;

// Drives StudioSession through press() and reads back its verdicts, counts and times. The clock
// moves only when a test advances it and the random source is seeded, so the expected times are
// exact.
class StudioTest : public QObject {
    Q_OBJECT
private slots:
    // One physical chord is one answer: the keys of a keyboard struck with
    // the key that settled a question answer nothing; keys played later
    // answer the next question.
    void theRestOfAChordStruckWithItsAnswerBelongsToNobody()
    {
        StandardRandom random(7);
        FakeTimeline time;
        StudioSettings settings;
        settings.triads = true;
        StudioSession session(time, random);
        session.setSettings(settings);
        // Taken straight after setSettings with the clock standing still, so it is the moment the
        // question was asked.
        const std::int64_t askedAt = time.nowMs();
        time.advance(2000);
        // A copy of the keys, needed because the wrong key below makes the session move on to
        // another question.
        const std::set<int> chord = session.question().keys();
        QCOMPARE(chord.size(), std::size_t(3));
        std::vector<int> struck(chord.begin(), chord.end());
        // The set is in ascending order, so one below its first key cannot belong to the chord.
        // For 60, 64, 67 the order struck becomes 60, 59, 64, 67.
        struck.insert(struck.begin() + 1, *chord.begin() - 1); // a stray key below the chord, second
        const std::int64_t at = time.nowMs();
        QCOMPARE(session.press(struck[0], at), StudioSession::Verdict::Pending);
        QCOMPARE(session.press(struck[1], at + 1), StudioSession::Verdict::Wrong);
        // These two come 1 and 19 ms after the key that settled the question. Judged against the
        // next question, they could add a second wrong answer or leave a key found there.
        QCOMPARE(session.press(struck[2], at + 2), StudioSession::Verdict::Pending);
        QCOMPARE(session.press(struck[3], at + 20), StudioSession::Verdict::Pending);
        QCOMPARE(session.wrongCount(), 1);
        QCOMPARE(session.rightCount(), 0);
        QVERIFY(session.keysFound().empty()); // nothing kept for the next question
        // The time runs to the stamp of the settling key, not to the clock: 2000 + 1 = 2001 ms.
        QCOMPARE(*session.lastResponseMs(), at + 1 - askedAt);

        time.advance(900);
        StudioSession::Verdict verdict = StudioSession::Verdict::Pending;
        for (int key : session.question().keys())
            verdict = session.press(key, time.nowMs());
        QCOMPARE(verdict, StudioSession::Verdict::Right);
        // 900 and not 899: the second question counts from the clock, which still stood at the
        // first key's time, not from the stamp 1 ms later.
        QCOMPARE(*session.lastResponseMs(), 900);
    }

    void everyQuestionIsInsideItsRangeOnItsStaffAndAnsweredByItsKeys()
    {
        StandardRandom random(2026);
        FakeTimeline time;
        // The four entries are in the order treble, bass, alto, tenor.
        const std::vector<std::array<NoteRange, 4>> rangeSets = {
            StudioSettings {}.ranges,
            { widestRange(StaffClef::Treble), widestRange(StaffClef::Bass), widestRange(StaffClef::Alto), widestRange(StaffClef::Tenor) },
            // Narrow ones: a single white key, and four steps (no triad fits in either).
            { NoteRange { 32, 32 }, NoteRange { 20, 23 }, NoteRange { 26, 26 }, NoteRange { 24, 27 } },
        };
        int asked = 0;
        for (int fifths = LowestFifths; fifths <= HighestFifths; ++fifths)
            for (StudioStaff staff : AllStudioStaves)
                for (bool accidentals : { false, true })
                    for (bool triads : { false, true })
                        for (const auto& ranges : rangeSets) {
                            StudioSettings settings;
                            settings.staves = { staff };
                            settings.key = KeySignature { fifths };
                            settings.accidentals = accidentals;
                            settings.triads = triads;
                            settings.ranges = ranges;
                            // Notes are checked against the range as playableRange leaves it for
                            // this key signature, not against the range as set.
                            const NoteRange range = playableRange(settings.rangeOf(staff), settings.key);
                            // Every combination gets a fresh session, but the random source is
                            // shared and runs on, so combinations do not all start from the same
                            // draws.
                            StudioSession session(time, random);
                            session.setSettings(settings);
                            for (int i = 0; i < 20; ++i, ++asked) {
                                const StudioQuestion question = session.question();
                                const QByteArray what = QByteArray::fromStdString(question.describe());
                                QVERIFY2(question.staff == staff, what);
                                // A triad spans four steps from root to fifth. The range 24 to 27
                                // spans only three, so a single note is expected there even with
                                // triads on.
                                QVERIFY2(question.notes.size() == (triads && range.highest - range.lowest >= 4 ? 3u : 1u), what);
                                for (const WrittenNote& note : question.notes) {
                                    QVERIFY2(note.step() >= range.lowest && note.step() <= range.highest, what);
                                    QVERIFY2(isPlayable(note), what); // on the keys every learner has
                                    // Found for each note, since on the grand staff the clef
                                    // depends on the note.
                                    const StaffClef clef = clefOfNote(staff, note);
                                    const NoteRange drawable = widestRange(clef);
                                    QVERIFY2(note.step() >= drawable.lowest && note.step() <= drawable.highest, what);
                                    // Going to the MIDI number and back must give the same written
                                    // note. F sharp and G flat share a number, so comparing
                                    // pitches alone would miss a wrong name.
                                    QVERIFY2(spell(note.midi(), settings.key) == note, what); // spelled as the key would
                                    if (!accidentals)
                                        QVERIFY2(accidentalOf(settings.key, note) == Accidental::None, what);
                                }
                                // Its own keys, highest first, answer it.
                                const std::set<int> keys = question.keys();
                                StudioSession::Verdict verdict = StudioSession::Verdict::Pending;
                                // These presses carry no time stamp, and the clock never moves
                                // between questions. They must still count, unlike the stamped
                                // keys in the chord test above, which fall to nobody when they
                                // come just after a settled question.
                                for (auto key = keys.rbegin(); key != keys.rend(); ++key)
                                    verdict = session.press(*key);
                                QVERIFY2(verdict == StudioSession::Verdict::Right, what);
                            }
                        }
        // 18,000 questions: 15 keys, 5 staves, accidentals on and off, triads on and off, 3 range
        // sets, 20 questions each. The count fails if a loop is cut short.
        QCOMPARE(asked, 15 * 5 * 2 * 2 * 3 * 20);
    }

    void accidentalsComeWhenAskedFor()
    {
        StandardRandom random(7);
        FakeTimeline time;
        StudioSettings settings;
        settings.key = KeySignature { -3 };
        settings.accidentals = true;
        StudioSession session(time, random);
        session.setSettings(settings);
        std::set<Accidental> seen;
        for (int i = 0; i < 200; ++i) {
            const StudioQuestion question = session.question();
            // Read before the press, which moves the session on.
            seen.insert(accidentalOf(settings.key, question.notes.front()));
            session.press(question.notes.front().midi());
        }
        QVERIFY(seen.contains(Accidental::None));
        // The key has B, E and A flat, so a B natural needs a natural sign, while a G lowered to G
        // flat needs a flat.
        QVERIFY(seen.contains(Accidental::Natural)); // E flat major's cancelled flats
        QVERIFY(seen.contains(Accidental::Flat)); // and its lowered degrees
    }

    void aChordIsAnsweredInAnyOrderAndAStrayKeyIsWrong()
    {
        StandardRandom random(3);
        FakeTimeline time;
        StudioSettings settings;
        settings.triads = true;
        StudioSession session(time, random);
        std::vector<StudioSession::Answer> answers;
        session.onAnswer = [&answers](const StudioSession::Answer& answer) { answers.push_back(answer); };
        session.setSettings(settings);

        std::set<int> asked = session.question().keys();
        std::vector<int> keys(asked.begin(), asked.end());
        time.advance(1200);
        // Keys are sorted from low to high, so the order played is middle, middle again, top,
        // bottom. Only the key that completes the chord gives Right.
        QCOMPARE(session.press(keys[1]), StudioSession::Verdict::Pending);
        QCOMPARE(session.press(keys[1]), StudioSession::Verdict::Pending); // a key twice counts once
        QCOMPARE(session.press(keys[2]), StudioSession::Verdict::Pending);
        QCOMPARE(session.press(keys[0]), StudioSession::Verdict::Right);
        // Four presses, one report: onAnswer is called when a question is settled, not for each
        // key.
        QCOMPARE(answers.size(), std::size_t(1));
        QVERIFY(answers[0].right);
        QCOMPARE(answers[0].responseMs, std::int64_t(1200));
        QCOMPARE(session.lastResponseMs().value_or(0), std::int64_t(1200));

        // The right answer brought a new question, so the old keys no longer apply.
        asked = session.question().keys();
        keys.assign(asked.begin(), asked.end());
        QCOMPARE(session.press(keys[0]), StudioSession::Verdict::Pending);
        // One below the lowest key is never in the chord. It settles the question as wrong
        // although one right key was already found, and that key is dropped with it.
        QCOMPARE(session.press(keys[0] - 1), StudioSession::Verdict::Wrong); // not in the chord
        QCOMPARE(session.rightCount(), 1);
        QCOMPARE(session.wrongCount(), 1);
        QCOMPARE(answers.size(), std::size_t(2));
        QVERIFY(!answers[1].right);
        QVERIFY(session.keysFound().empty()); // a new question
    }

    void aMixOfStavesAsksEachOfThem()
    {
        StandardRandom random(11);
        FakeTimeline time;
        StudioSettings settings;
        settings.staves = { StudioStaff::Alto, StudioStaff::Tenor, StudioStaff::Grand };
        StudioSession session(time, random);
        session.setSettings(settings);
        std::set<StudioStaff> asked;
        // With a fixed seed these are the same sixty questions on every run, plenty for three
        // staves to come up.
        for (int i = 0; i < 60; ++i) {
            asked.insert(session.question().staff);
            session.press(session.question().notes.front().midi());
        }
        // Equality also fails if a staff outside the chosen three is asked.
        QCOMPARE(asked, (std::set<StudioStaff> { StudioStaff::Alto, StudioStaff::Tenor, StudioStaff::Grand }));
    }
};

QTEST_GUILESS_MAIN(StudioTest)
#include "tst_studio.moc"
