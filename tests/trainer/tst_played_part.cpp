// SPDX-License-Identifier: GPL-3.0-or-later
// The part the studio plays with the learner, as tables of what the sound was
// given and when, on the fake timeline: the other hand of a piece waiting for
// the learner (a chord reached sounds with the notes due with it), in time
// strictly and following a change of tempo (re-locked within a beat, the
// clicks with it), a generated page's accompaniment in both modes and on
// its staff below the page, and the balance.
#include "FakePorts.h"
#include "MusicText.h"
#include "StandardRandom.h"
#include "StudioController.h"

#include <QtTest>

using namespace velmora;
using namespace velmora::test;

namespace {

// What the sound was given, each at the time on the fake clock it is heard.
class TimedSound final : public SoundOutput {
public:
    explicit TimedSound(const FakeTimeline& time)
        : m_time(time)
    {
    }
    void noteOn(int) override { }
    void resetSound() override { }
    bool schedules = true;
    struct Heard {
        std::int64_t atMs;
        int midi;
        int velocity; // 0: let go
        int lengthMs; // handed to the sound's clock with its length; 0 struck now
    };
    std::vector<Heard> part;
    std::vector<std::int64_t> clicks;
    int cancels = 0;
    int silenced = 0;
    bool clickLater(int delayMs, bool, int) override
    {
        if (schedules)
            clicks.push_back(m_time.nowMs() + delayMs);
        return schedules;
    }
    bool playLater(PlayedPart part_, int midi, int velocity, int delayMs, int lengthMs) override
    {
        if (!schedules || part_ != PlayedPart::Accompaniment)
            return false;
        part.push_back({ m_time.nowMs() + delayMs, midi, velocity, lengthMs });
        return true;
    }
    void partNote(PlayedPart, int midi, int velocity) override { part.push_back({ m_time.nowMs(), midi, velocity, 0 }); }
    void cancelClicks() override { ++cancels; }
    void silencePart(PlayedPart) override { ++silenced; }

    // "0+48 470-48": each strike (+) and release (-) from `fromMs`, in time.
    QString described(std::int64_t fromMs) const
    {
        std::vector<Heard> heard = part;
        std::ranges::stable_sort(heard, {}, &Heard::atMs);
        QStringList words;
        for (const Heard& h : heard)
            words << QStringLiteral("%1%2%3").arg(h.atMs - fromMs).arg(h.velocity > 0 ? '+' : '-').arg(h.midi);
        return words.join(' ');
    }

private:
    const FakeTimeline& m_time;
};

struct Rig {
    FakeTimeline time;
    StandardRandom random { 7 };
    TimedSound sound { time };
    StudioController studio { time, time, random, sound, [] { return std::int64_t(1'700'000'000'000); }, false };
    Rig() { studio.setPhrases(true); }
};

RunSettings atTempo(int tempo, bool inTime)
{
    RunSettings run;
    run.rhythm = true;
    run.inTime = inTime;
    run.tempo = tempo;
    run.bars = 8;
    return run;
}

} // namespace

class PlayedPartTest : public QObject {
    Q_OBJECT
private slots:
    // The right hand practised, waiting: each key's time (from the first) and
    // the left hand's notes as heard. At 60 a minute, a beat a second; each
    // note let go a little before its written end (30 ms, a fifth of a short one).
    void theOtherHandWaitsForTheLearner_data()
    {
        QTest::addColumn<QString>("keys"); // "C4@0": a key and when it goes down
        QTest::addColumn<QString>("heard");
        // The first note sets going the left hand's two eighths under it; the
        // chord E4+G4 its G3 only once both keys are down; C5 the last half.
        QTest::newRow("in time") << "C4@0 E4@1000 G4@1000 C5@2000"
                                 << "0+48 470-48 500+52 970-52 1000+55 1970-55 2000+48 3970-48";
        QTest::newRow("the learner takes time over the chord") << "C4@0 E4@1500 G4@2500 C5@2600"
                                                               << "0+48 470-48 500+52 970-52 2500+55 2600+48 3470-55 4570-48";
        QTest::newRow("a wrong key sets nothing going") << "C4@0 D4@800"
                                                        << "0+48 470-48 500+52 970-52";
        QTest::newRow("nothing played, nothing heard") << ""
                                                       << "";
    }
    void theOtherHandWaitsForTheLearner()
    {
        Rig rig;
        const Music piece = musicNamed({ StaffClef::Treble, StaffClef::Bass }, {}, { 4, 4 }, "C4q E4+G4q C5h / 1: C3e E3e G3q C3h |");
        rig.studio.choosePiece(StudioController::PracticePiece { "piece.musicxml", "Piece", piece }, PieceChoice { 0, 0, -1, false });
        rig.studio.startRun(atTempo(60, false));
        QVERIFY(rig.studio.run());
        QVERIFY(rig.studio.partMusic());
        QFETCH(QString, keys);
        const std::int64_t start = rig.time.nowMs() + 1000;
        for (const QString& key : keys.split(' ', Qt::SkipEmptyParts)) {
            const QStringList parts = key.split('@');
            rig.time.advance(start + parts[1].toInt() - rig.time.nowMs());
            const int midi = noteNamed(parts[0].toStdString()).midi();
            rig.studio.playFromKeyboard(midi, true);
            rig.studio.playFromKeyboard(midi, false);
        }
        rig.time.advance(5000);
        QTEST(rig.sound.described(start), "heard");
    }

    // Both hands practised, or the other hand turned off: nothing is played with the learner.
    void noOtherHandWhereNoneIsLeft()
    {
        for (const bool bothHands : { true, false }) {
            Rig rig;
            PlayAlong playAlong;
            playAlong.otherHand = bothHands; // on, but both hands are the learner's; or off
            rig.studio.setPlayAlong(playAlong);
            const Music piece = musicNamed({ StaffClef::Treble, StaffClef::Bass }, {}, { 4, 4 }, "C4w / 1: C3w |");
            rig.studio.choosePiece(
                StudioController::PracticePiece { "piece.musicxml", "Piece", piece }, PieceChoice { bothHands ? -1 : 0, 0, -1, false });
            rig.studio.startRun(atTempo(60, false));
            rig.studio.playFromKeyboard(60, true);
            if (bothHands)
                rig.studio.playFromKeyboard(48, true);
            rig.time.advance(5000);
            QVERIFY(!rig.studio.partMusic());
            QCOMPARE(rig.sound.described(0), QString());
        }
    }

    // In time, the right hand played as `played` says (every quarter, on time
    // for the first bar, then at `factor` times the tempo): where the left
    // hand's quarters and the clicks are heard against the learner's keys.
    void theOtherHandInTime_data()
    {
        QTest::addColumn<bool>("follows");
        QTest::addColumn<double>("factor");
        QTest::newRow("strict, the learner on time") << false << 1.0;
        QTest::newRow("strict, the learner 10 % faster") << false << 1.1;
        QTest::newRow("following, the learner on time") << true << 1.0;
        QTest::newRow("following, 10 % faster") << true << 1.1;
        QTest::newRow("following, 10 % slower") << true << 1.0 / 1.1;
    }
    void theOtherHandInTime()
    {
        QFETCH(bool, follows);
        QFETCH(double, factor);
        Rig rig;
        PlayAlong playAlong;
        playAlong.follows = follows;
        rig.studio.setPlayAlong(playAlong);
        const Music piece = musicNamed({ StaffClef::Treble, StaffClef::Bass }, {}, { 4, 4 },
            "C4q D4q E4q F4q / 1: C3q D3q E3q F3q | G4q A4q B4q C5q / 1: G3q A3q B3q C4q | C5q B4q A4q G4q / 1: C4q B3q A3q G3q |");
        rig.studio.choosePiece(StudioController::PracticePiece { "piece.musicxml", "Piece", piece }, PieceChoice { 0, 0, -1, false });
        rig.studio.startRun(atTempo(100, true));
        const InTimeRun* page = rig.studio.inTimeRun();
        QVERIFY(page);
        const double beatMs = 600;
        const std::int64_t downbeat = page->downbeatMs();
        const auto playedAt = [&](int beat) {
            return static_cast<double>(downbeat) + (beat <= 4 ? beat * beatMs : 4 * beatMs + (beat - 4) * beatMs / factor);
        };
        const std::vector<DueNote> notes = page->schedule().notes;
        QCOMPARE(notes.size(), std::size_t(12));
        if (!follows) { // strict: every note and click on the sound's clock at the start
            QCOMPARE(rig.sound.part.size(), std::size_t(12));
            QCOMPARE(rig.sound.clicks.size(), page->clicks().size());
        }
        for (int beat = 0; beat < 12; ++beat) {
            const auto at = static_cast<std::int64_t>(std::llround(playedAt(beat)));
            rig.time.advance(at - rig.time.nowMs());
            rig.studio.playFromKeyboard(notes[static_cast<std::size_t>(beat)].midi, true, at);
        }
        rig.time.advance(3000);
        QVERIFY(!rig.studio.inTimeRun());
        QCOMPARE(rig.sound.part.size(), std::size_t(12));
        const std::vector<int> left = { 48, 50, 52, 53, 55, 57, 59, 60, 60, 59, 57, 55 };
        for (int beat = 0; beat < 12; ++beat) {
            const TimedSound::Heard& heard = rig.sound.part[static_cast<std::size_t>(beat)];
            QCOMPARE(heard.midi, left[static_cast<std::size_t>(beat)]);
            QVERIFY(heard.lengthMs > 0);
            // Strict: on the written beat. Following: with the learner from
            // one beat after the change on (before it, a note handed over
            // already is not taken back).
            const double expected = follows && (beat <= 4 || beat >= 6) ? playedAt(beat) : static_cast<double>(downbeat) + beat * beatMs;
            if (follows && beat == 5)
                continue;
            QVERIFY2(std::abs(static_cast<double>(heard.atMs) - expected) <= 1.0,
                qPrintable(QStringLiteral("beat %1 heard at %2, expected %3")
                               .arg(beat)
                               .arg(heard.atMs - downbeat)
                               .arg(expected - static_cast<double>(downbeat))));
        }
        // The clicks of the page's beats keep with the left hand.
        const auto firstClick = rig.sound.clicks.end() - 12;
        for (int beat = 6; beat < 12; ++beat) {
            const std::int64_t click = *(firstClick + beat);
            QVERIFY2(std::abs(click - rig.sound.part[static_cast<std::size_t>(beat)].atMs) <= 1,
                qPrintable(QStringLiteral("click %1 at %2, note at %3")
                               .arg(beat)
                               .arg(click)
                               .arg(rig.sound.part[static_cast<std::size_t>(beat)].atMs)));
        }
    }

    // A sound without a clock of its own: the part struck from the timer at its times.
    void withoutTheSoundsClockThePartIsStruckOnTime()
    {
        Rig rig;
        rig.sound.schedules = false;
        const Music piece = musicNamed({ StaffClef::Treble, StaffClef::Bass }, {}, { 2, 4 }, "C4h / 1: C3q G2q |");
        rig.studio.choosePiece(StudioController::PracticePiece { "piece.musicxml", "Piece", piece }, PieceChoice { 0, 0, -1, false });
        rig.studio.startRun(atTempo(60, true));
        const std::int64_t downbeat = rig.studio.inTimeRun()->downbeatMs();
        rig.time.advance(8000);
        QCOMPARE(rig.sound.described(downbeat), QStringLiteral("0+48 970-48 1000+43 1970-43"));
    }

    // A generated page with its accompaniment: heard as the learner reaches
    // each note, and in time with the clicks; shown as a staff below the page
    // (the page's onsets numbered among its), or not shown.
    void aGeneratedPageIsAccompanied()
    {
        for (const bool shown : { true, false }) {
            Rig rig;
            PlayAlong playAlong;
            playAlong.accompaniment = true;
            playAlong.showAccompaniment = shown;
            rig.studio.setPlayAlong(playAlong);
            rig.studio.setRunSeed(3);
            rig.studio.startRun(atTempo(120, false));
            QVERIFY(rig.studio.run() && rig.studio.runMusic() && rig.studio.partMusic());
            const Music page = *rig.studio.runMusic();
            const Music part = *rig.studio.partMusic();
            QCOMPARE(part.measures.size(), page.measures.size());
            StudioView view = rig.studio.view();
            QCOMPARE(view.music->clefs.size(), shown ? std::size_t(2) : std::size_t(1));
            QCOMPARE(view.cursor, 0);
            // Its first chord sounds with the learner's first note.
            const PhraseItem first = rig.studio.run()->line().front();
            for (const WrittenNote& note : first.notes)
                rig.studio.playFromKeyboard(note.midi(), true);
            QCOMPARE(static_cast<int>(rig.sound.part.size()), 4);
            for (std::size_t n = 0; n < 4; ++n)
                QCOMPARE(rig.sound.part[n].midi, part.measures[0].voices[0].events[0].notes[n].midi());
            view = rig.studio.view();
            const std::vector<Onset> shownOnsets = onsetsOf(*view.music);
            const std::vector<Onset> pageOnsets = onsetsOf(page);
            QCOMPARE(shownOnsets[static_cast<std::size_t>(view.cursor)].measure, pageOnsets[1].measure);
            QCOMPARE(shownOnsets[static_cast<std::size_t>(view.cursor)].offset, pageOnsets[1].offset);
            rig.studio.stopRun();
            QVERIFY(rig.sound.silenced > 0);
            // The same page again, the same accompaniment.
            rig.studio.setRunSeed(3);
            rig.studio.startRun(atTempo(120, false));
            QCOMPARE(*rig.studio.partMusic(), part);
            rig.studio.stopRun();
            // In time: on the sound's clock from the start, with the clicks.
            const std::size_t before = rig.sound.part.size();
            rig.studio.startRun(atTempo(120, true));
            QVERIFY(rig.studio.inTimeRun());
            QVERIFY(rig.sound.part.size() > before);
            QVERIFY(static_cast<double>(rig.sound.part.back().atMs - rig.studio.inTimeRun()->downbeatMs())
                <= rig.studio.inTimeRun()->schedule().endMs);
            rig.studio.stopRun();
        }
    }

    // The balance reaches the sound as it is chosen, and again with each page.
    void theBalanceReachesTheSound()
    {
        FakeTimeline time;
        StandardRandom random { 1 };
        RecordingSound sound;
        StudioController studio { time, time, random, sound, [] { return std::int64_t(0); }, false };
        PlayAlong playAlong;
        playAlong.keysVolume = 70;
        playAlong.partVolume = 40;
        playAlong.partProgram = 48;
        studio.setPlayAlong(playAlong);
        QCOMPARE(sound.keysVolume, 70);
        QCOMPARE(sound.partSounds.back(), std::make_tuple(PlayedPart::Accompaniment, 48, 40));
    }
};

QTEST_GUILESS_MAIN(PlayedPartTest)
#include "tst_played_part.moc"
