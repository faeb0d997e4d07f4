// SPDX-License-Identifier: GPL-3.0-or-later
// The reading studio's owner without a window, on the fake timeline: a
// piece opened and practised hand by hand and page by page, its parts in
// time, round and round in a loop; tapping with the click; the tempo that
// follows the learner; and the view it publishes for the window to paint.
#include "FakePorts.h"
#include "MusicText.h"
#include "StandardRandom.h"
#include "StudioController.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace velmora;
using namespace velmora::test;

namespace {

struct Rig {
    FakeTimeline time;
    StandardRandom random { 7 };
    RecordingSound sound;
    StudioController studio { time, time, random, sound, [] { return std::int64_t(1'700'000'000'000); }, false };
    std::vector<RecordedRun> kept;
    int changes = 0;
    Rig()
    {
        studio.onRecordRun = [this](const RecordedRun& run) { kept.push_back(run); };
        studio.onChanged = [this] { ++changes; };
        studio.setPhrases(true);
        studio.begin();
    }
    // Every onset of the run's page, in order, its keys down and up.
    void playThePage()
    {
        const int line = studio.run()->lineNumber();
        while (studio.run() && studio.run()->lineNumber() == line) {
            const PhraseItem item = studio.run()->line()[static_cast<std::size_t>(studio.run()->cursor())];
            for (const WrittenNote& note : item.notes)
                studio.playFromKeyboard(note.midi(), true);
            for (const WrittenNote& note : item.notes)
                studio.playFromKeyboard(note.midi(), false);
            time.advance(100);
        }
    }
    // Every note of the page in time at its time, held for its length less a little, `lateMs` late.
    void playInTime(int lateMs = 0)
    {
        const InTimeRun& page = *studio.inTimeRun();
        const auto notes = page.schedule().notes;
        const std::int64_t downbeat = page.downbeatMs();
        for (const DueNote& due : notes) {
            const std::int64_t at = downbeat + static_cast<std::int64_t>(due.startMs) + lateMs;
            time.advance(at - time.nowMs());
            studio.playFromKeyboard(due.midi, true, at);
            studio.playFromKeyboard(due.midi, false, at + static_cast<std::int64_t>(due.lengthMs) - 20);
        }
    }
};

// Two staves, eight bars of 4/4 in G major, with a pickup.
Music minuet()
{
    std::string text = "D5q / 1:rq |";
    for (int bar = 0; bar < 8; ++bar)
        text += " G4h A4h / 1:G3w |";
    return musicNamed({ StaffClef::Treble, StaffClef::Bass }, KeySignature { 1 }, { 4, 4 }, text);
}

QString writeFile(const QTemporaryDir& folder, const char* name, const QByteArray& text)
{
    QFile file(folder.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return {};
    return file.fileName();
}

} // namespace

class StudioControllerTest : public QObject {
    Q_OBJECT
private slots:
    // A file opened gives plain data: its title, staves, what was left out,
    // its tempo as the beats its meter counts, its first measure's number
    // and the history's errors by measure.
    void aPieceOpenedIsPlainData()
    {
        Rig rig;
        rig.studio.measureErrorsOf = [](const std::string& piece) {
            return piece == "jig.musicxml" ? std::map<int, ErrorShare> { { 0, { 0, 4 } }, { 1, { 1, 4 } }, { 2, { 3, 3 } } }
                                           : std::map<int, ErrorShare> {};
        };
        QTemporaryDir folder;
        const QString path = writeFile(folder, "jig.musicxml", R"(<score-partwise><work><work-title>Jig</work-title></work><part id="P1">
            <measure number="0"><attributes><divisions>2</divisions><time><beats>6</beats><beat-type>8</beat-type></time>
              <clef><sign>G</sign><line>2</line></clef></attributes><sound tempo="90"/>
              <note><grace/><pitch><step>D</step><octave>5</octave></pitch><type>eighth</type></note>
              <note><pitch><step>G</step><octave>4</octave></pitch><duration>1</duration><type>eighth</type></note></measure>
            <measure number="1"><note><pitch><step>C</step><octave>5</octave></pitch><duration>6</duration><type>half</type><dot/></note></measure>
            <measure number="2"><note><pitch><step>B</step><octave>4</octave></pitch><duration>6</duration><type>half</type><dot/></note></measure>
            </part></score-partwise>)");
        const StudioController::PieceOpening opening = rig.studio.openPiece(path);
        QVERIFY(opening.piece);
        QCOMPARE(opening.piece->title, QString("Jig"));
        QCOMPARE(opening.piece->measures, 3);
        QCOMPARE(opening.piece->staves, 1);
        QCOMPARE(opening.piece->leftOut, QStringList { "grace notes" });
        QCOMPARE(opening.piece->tempo, std::optional(60)); // 90 quarters a minute are 60 dotted quarters
        QCOMPARE(opening.piece->firstMeasureNumber, 0); // a pickup
        QCOMPARE(opening.piece->measureErrors, (std::map<int, ErrorShare> { { 1, { 1, 4 } }, { 2, { 3, 3 } } }));
        QCOMPARE(rig.studio.piece()->name, std::string("jig.musicxml"));
        // Between runs the page's measures are numbered as the piece numbers them, and shaded.
        const StudioView view = rig.studio.view();
        QCOMPARE(view.shows, StudioView::Shows::Staff);
        QCOMPARE(view.firstMeasureNumber, std::optional(0));
        QCOMPARE(view.measureShades.size(), std::size_t(2));

        const QString bad = writeFile(folder, "page.musicxml", "<html><body>not a score</body></html>");
        const StudioController::PieceOpening refused = rig.studio.openPiece(bad);
        QVERIFY(!refused.piece);
        QCOMPARE(refused.reason, QString("The file is neither MusicXML nor MIDI."));
        QCOMPARE(rig.studio.piece()->name, std::string("jig.musicxml")); // the piece before stays
        rig.studio.closePiece();
        QVERIFY(!rig.studio.piece());
        QVERIFY(!rig.studio.view().firstMeasureNumber);
    }

    // Hand by hand, waiting for the learner: the page turns after its last
    // onset, the measures numbered and shaded from the new page's first; the
    // run is kept with the piece, its hand and its measures.
    void aPieceIsPractisedHandByHandPageByPage()
    {
        Rig rig;
        rig.studio.choosePiece(StudioController::PracticePiece { "minuet.musicxml", "Minuet", minuet() }, PieceChoice { 1, 0, -1, false });
        RunSettings run;
        run.rhythm = true;
        run.bars = 5;
        rig.studio.startRun(run);
        QVERIFY(rig.studio.run());
        QCOMPARE(rig.studio.runMusic()->clefs, std::vector { StaffClef::Bass });
        QCOMPARE(rig.studio.runMusic()->measures.size(), std::size_t(5));
        StudioView view = rig.studio.view();
        QCOMPARE(view.shows, StudioView::Shows::Page);
        QCOMPARE(view.cursor, 0);
        QVERIFY(std::holds_alternative<StudioFigures::RunUnderWay>(view.status));
        QCOMPARE(view.firstMeasureNumber, std::optional(0));

        rig.playThePage();
        QCOMPARE(rig.studio.pageFirstMeasure(), 5); // the page turned
        view = rig.studio.view();
        QCOMPARE(view.firstMeasureNumber, std::optional(5));
        QCOMPARE(std::get<StudioFigures::RunUnderWay>(view.status).line, 2);
        rig.playThePage();
        QVERIFY(!rig.studio.run()); // the piece is over
        QVERIFY(std::holds_alternative<StudioFigures::RunOver>(rig.studio.view().status));
        QCOMPARE(rig.kept.size(), std::size_t(1));
        QCOMPARE(rig.kept[0].piece, std::string("minuet.musicxml"));
        QCOMPARE(rig.kept[0].hand, 1);
        QCOMPARE(rig.kept[0].staff, std::string("bass"));
        QCOMPARE(rig.kept[0].misses, 0);
        QCOMPARE(rig.kept[0].firstMeasure, 0);
        QCOMPARE(rig.kept[0].lastMeasure, 8);
        QCOMPARE(rig.kept[0].notes.back().measure, 8);

        // What is saved and printed is the chosen hand's measures.
        const auto saved = rig.studio.musicToSave();
        QVERIFY(saved);
        QCOMPARE(saved->pieceTitle, std::optional<std::string>("Minuet"));
        QCOMPARE(saved->music, staffOf(minuet(), 1));
        QCOMPARE(rig.studio.worksheetParts().size(), std::size_t(1));
    }

    // A loop of two measures goes round until stopped.
    void aLoopGoesRoundUntilStopped()
    {
        Rig rig;
        rig.studio.choosePiece(StudioController::PracticePiece { "minuet.musicxml", "Minuet", minuet() }, PieceChoice { 0, 2, 3, true });
        RunSettings run;
        run.rhythm = true;
        rig.studio.startRun(run);
        for (int round = 1; round <= 3; ++round) {
            QCOMPARE(rig.studio.run()->lineNumber(), round);
            QCOMPARE(rig.studio.pageFirstMeasure(), 2);
            rig.playThePage();
        }
        QVERIFY(rig.studio.run());
        rig.studio.stopRun();
        QVERIFY(!rig.studio.isRunning());
        QCOMPARE(rig.kept.size(), std::size_t(1));
        QCOMPARE(rig.kept[0].lines, 4);
    }

    // In time, a part at a time where the key changes, each counted in; the
    // view follows the count-in and the bars, then colours every onset.
    void aPiecesPartsArePlayedInTime()
    {
        Rig rig;
        const Music music = musicNamed({ StaffClef::Treble }, {}, { 2, 4 }, "C5h | D5h | E5q F5q");
        Music changed = music;
        changed.measures[2].key = KeySignature { 1 };
        rig.studio.choosePiece(StudioController::PracticePiece { "march.musicxml", "March", changed });
        RunSettings run;
        run.rhythm = true;
        run.inTime = true;
        run.tempo = 120;
        rig.studio.startRun(run);
        const InTimeRun* page = rig.studio.inTimeRun();
        QVERIFY(page);
        QCOMPARE(page->music().measures.size(), std::size_t(2));
        QVERIFY(std::holds_alternative<StudioFigures::CountIn>(rig.studio.view().status));
        QVERIFY(rig.studio.view().followAhead);
        rig.playInTime();
        QVERIFY(std::holds_alternative<StudioFigures::InTimeBar>(rig.studio.view().status));
        rig.time.advance(1500);
        page = rig.studio.inTimeRun();
        QVERIFY(page); // the next part, by itself
        QCOMPARE(page->music().key.fifths, 1);
        QCOMPARE(rig.studio.pageFirstMeasure(), 2);
        QCOMPARE(rig.kept.size(), std::size_t(1));
        QCOMPARE(rig.kept[0].notesRead, 2);

        // The second part: the first note in time, the second late, then the page is over.
        const auto notes = page->schedule().notes;
        const std::int64_t downbeat = page->downbeatMs();
        rig.time.advance(downbeat - rig.time.nowMs());
        rig.studio.playFromKeyboard(notes[0].midi, true, downbeat);
        const std::int64_t late = downbeat + static_cast<std::int64_t>(notes[1].startMs) + 200;
        rig.time.advance(late - rig.time.nowMs());
        rig.studio.playFromKeyboard(notes[1].midi, true, late);
        rig.time.advance(3000);
        QVERIFY(!rig.studio.isRunning());
        const StudioView view = rig.studio.view();
        QCOMPARE(view.shows, StudioView::Shows::Page);
        QVERIFY(!view.followAhead);
        QCOMPARE(view.cursor, -1);
        QCOMPARE(view.onsets, (std::map<int, Standing> { { 0, Standing::InTime }, { 1, Standing::EarlyOrLate } }));
        QCOMPARE(view.marks.size(), std::size_t(2));
        QCOMPARE(view.marks[1].standing, Standing::EarlyOrLate);
        const auto* played = std::get_if<StudioFigures::PagePlayed>(&view.status);
        QVERIFY(played);
        QCOMPARE(played->result->missed, 0);
        QCOMPARE(rig.kept.size(), std::size_t(2));
        QCOMPARE(rig.kept[1].firstMeasure, 2);
    }

    // Tapping with the click: the view says listen, then counts the taps, then the lag.
    void tappingWithTheClickFindsTheLag_data()
    {
        QTest::addColumn<int>("lagMs");
        QTest::addColumn<int>("taps");
        QTest::addColumn<std::optional<int>>("found");
        QTest::newRow("behind") << 40 << 8 << std::optional(40);
        QTest::newRow("ahead") << -25 << 8 << std::optional(-25);
        QTest::newRow("too few taps") << 0 << 4 << std::optional<int>();
    }
    void tappingWithTheClickFindsTheLag()
    {
        QFETCH(int, lagMs);
        QFETCH(int, taps);
        QFETCH(std::optional<int>, found);
        Rig rig;
        std::optional<std::optional<int>> told;
        rig.studio.onCalibrated = [&told](std::optional<int> lag) { told = lag; };
        rig.studio.startCalibration(80);
        QVERIFY(std::holds_alternative<StudioFigures::CalibrationCountIn>(rig.studio.view().status));
        QCOMPARE(rig.studio.view().shows, StudioView::Shows::AsBefore);
        const TapCalibration* calibration = rig.studio.calibration();
        for (int tap = 0; tap < taps; ++tap) {
            const std::int64_t click = calibration->clicks()[static_cast<std::size_t>(TapCalibration::CountIn + tap)].atMs;
            rig.time.advance(click + lagMs - rig.time.nowMs());
            rig.studio.playFromKeyboard(60, true, click + lagMs);
            rig.studio.playFromKeyboard(60, false, click + lagMs + 100);
        }
        QCOMPARE(std::get<StudioFigures::CalibrationTaps>(rig.studio.view().status).matched, taps);
        rig.time.advance(4000);
        QVERIFY(!rig.studio.calibration());
        QCOMPARE(told, std::optional<std::optional<int>>(found));
        QCOMPARE(std::get<StudioFigures::CalibrationOver>(rig.studio.view().status).lagMs, found);
        QCOMPARE(rig.sound.clicks.size(), std::size_t(TapCalibration::CountIn + TapCalibration::Taps)); // from the timer
    }

    // "Tempo follows me": a page all in time raises the tempo by 5 %, one
    // mostly late lowers it, one nobody played leaves it.
    void theTempoFollowsTheLearner_data()
    {
        QTest::addColumn<int>("lateMs");
        QTest::addColumn<bool>("played");
        QTest::addColumn<std::optional<int>>("followed");
        QTest::newRow("in time") << 0 << true << std::optional(105);
        QTest::newRow("late") << 200 << true << std::optional(95);
        QTest::newRow("not played") << 0 << false << std::optional<int>();
    }
    void theTempoFollowsTheLearner()
    {
        QFETCH(int, lateMs);
        QFETCH(bool, played);
        Rig rig;
        std::optional<int> followed;
        rig.studio.onTempoFollowed = [&followed](int tempo) { followed = tempo; };
        rig.studio.setRunSeed(3);
        RunSettings run;
        run.rhythm = true;
        run.inTime = true;
        run.tempo = 100;
        run.bars = 2;
        run.tempoFollows = true;
        rig.studio.startRun(run);
        if (played)
            rig.playInTime(lateMs);
        rig.time.advance(10000);
        QVERIFY(!rig.studio.inTimeRun());
        QTEST(followed, "followed");
    }

    // Single questions: the view is the question, and the answers' figures.
    // --- listening ---------------------------------------------------------------

    // A piece's page heard at three tempos: every note handed to the sound's
    // clock within the second before it, held a little short of its length,
    // the chord's keys together, the tie joined; the cursor on each onset
    // at its time; nothing silenced at the natural end.
    void aPageIsHeardOnTheSoundsClock_data()
    {
        QTest::addColumn<int>("tempo");
        QTest::addColumn<QString>("notes"); // key@onset+held, from the first note
        QTest::newRow("60") << 60 << "60@0+970 62@1000+470 64@1500+470 60@2000+3970 64@2000+3970 67@2000+3970 67@6000+1970";
        QTest::newRow("120") << 120 << "60@0+470 62@500+220 64@750+220 60@1000+1970 64@1000+1970 67@1000+1970 67@3000+970";
        QTest::newRow("200") << 200 << "60@0+270 62@300+120 64@450+120 60@600+1170 64@600+1170 67@600+1170 67@1800+570";
    }
    void aPageIsHeardOnTheSoundsClock()
    {
        QFETCH(int, tempo);
        QFETCH(QString, notes);
        Rig rig;
        rig.sound.schedules = true;
        rig.sound.clock = &rig.time;
        rig.studio.choosePiece(StudioController::PracticePiece {
            "air.musicxml", "Air", musicNamed({ StaffClef::Treble }, {}, { 4, 4 }, "C4q D4e E4e C4+E4+G4h~ | C4+E4+G4h G4h |") });
        RunSettings run;
        run.tempo = tempo;
        run.metronome = false;
        const std::int64_t startedAt = rig.time.nowMs();
        QVERIFY(rig.studio.canListen(run));
        QVERIFY(rig.studio.listen(run));
        QVERIFY(rig.studio.listening() && rig.studio.isRunning());
        const std::int64_t start = startedAt + StudioController::CountInLeadMs;
        StudioView view = rig.studio.view();
        QVERIFY(view.listening && view.followAhead);
        QCOMPARE(view.shows, StudioView::Shows::Page);
        QCOMPARE(view.cursor, -1);
        QVERIFY(std::holds_alternative<StudioFigures::Listening>(view.status));
        // The cursor on each onset as its time comes.
        const std::vector<int> onsetsAt { 0, 2, 3, 4, 12 }; // in eighths
        const double eighthMs = 30000.0 / tempo;
        for (std::size_t onset = 0; onset < onsetsAt.size(); ++onset) {
            rig.time.advance(start + std::llround(onsetsAt[onset] * eighthMs) - rig.time.nowMs());
            QCOMPARE(rig.studio.view().cursor, static_cast<int>(onset));
        }
        rig.time.advance(10'000);
        QVERIFY(!rig.studio.listening() && !rig.studio.isRunning());
        QStringList heard;
        for (std::size_t n = 0; n < rig.sound.scheduled.size(); ++n) {
            const RecordingSound::PartNote& note = rig.sound.scheduled[n];
            const std::int64_t handedAt = rig.sound.scheduledAt[n];
            QCOMPARE(note.part, PlayedPart::Page);
            // A stretch ahead, never more than a second, never at the last moment.
            QVERIFY(note.delayMs <= StudioController::HandOverAheadMs);
            QVERIFY(handedAt == startedAt || note.delayMs >= StudioController::HandOverAheadMs - StudioController::HandOverEveryMs);
            heard << QStringLiteral("%1@%2+%3").arg(note.midiNote).arg(handedAt + note.delayMs - start).arg(note.lengthMs);
        }
        QCOMPARE(heard.join(' '), notes);
        QCOMPARE(rig.sound.scheduled.front().velocity, DownbeatVelocity);
        QVERIFY(rig.sound.struck.empty());
        QVERIFY(rig.sound.silenced.empty());
        QCOMPARE(rig.sound.cancels, 0);
        QCOMPARE(rig.sound.partSounds,
            (std::vector<std::tuple<PlayedPart, int, int>> { { PlayedPart::Page, 0, StudioController::PageVolume } }));
        QVERIFY(rig.kept.empty()); // hearing a page is no run
    }

    // A piece's chosen measures, one hand or both, as Start would play them;
    // with one hand, the other hand heard with it where the program plays it
    // ("a": on the part played with the learner).
    void aPiecesPassageIsHeardInOneHandOrBoth_data()
    {
        QTest::addColumn<int>("hand");
        QTest::addColumn<bool>("otherHand");
        QTest::addColumn<QString>("notes"); // key@onset, from the first note
        QTest::newRow("both") << -1 << true << "43@0 71@0 74@500 45@1000 72@1000";
        QTest::newRow("right") << 0 << true << "71@0 43@0a 74@500 72@1000 45@1000a";
        QTest::newRow("left") << 1 << true << "43@0 71@0a 74@500a 45@1000 72@1000a";
        QTest::newRow("right alone") << 0 << false << "71@0 74@500 72@1000";
    }
    void aPiecesPassageIsHeardInOneHandOrBoth()
    {
        QFETCH(int, hand);
        QFETCH(bool, otherHand);
        QFETCH(QString, notes);
        Rig rig;
        rig.sound.schedules = true;
        rig.sound.clock = &rig.time;
        PlayAlong playAlong;
        playAlong.otherHand = otherHand;
        rig.studio.setPlayAlong(playAlong);
        const Music piece = musicNamed({ StaffClef::Treble, StaffClef::Bass }, KeySignature { 1 }, { 2, 4 },
            "0:G4h / 1:G2h | 0:B4q D5q / 1:G2h | 0:C5h / 1:A2h | 0:D5h / 1:D3h |");
        PieceChoice choice;
        choice.hand = hand;
        choice.first = 1;
        choice.last = 2;
        rig.studio.choosePiece(StudioController::PracticePiece { "minuet.musicxml", "Minuet", piece }, choice);
        RunSettings run;
        run.tempo = 120;
        run.metronome = false;
        const std::int64_t start = rig.time.nowMs() + StudioController::CountInLeadMs;
        QVERIFY(rig.studio.listen(run));
        QCOMPARE(*rig.studio.view().firstMeasureNumber, 2);
        rig.time.advance(5000);
        QStringList heard;
        for (std::size_t n = 0; n < rig.sound.scheduled.size(); ++n)
            heard << QStringLiteral("%1@%2%3")
                         .arg(rig.sound.scheduled[n].midiNote)
                         .arg(rig.sound.scheduledAt[n] + rig.sound.scheduled[n].delayMs - start)
                         .arg(rig.sound.scheduled[n].part == PlayedPart::Accompaniment ? "a" : "");
        QCOMPARE(heard.join(' '), notes);
    }

    // Stop, a key on the screen or a MIDI keyboard's: at once nothing more is
    // handed over, what was is forgotten and what sounds is silenced.
    void listeningStopsAtOnce_data()
    {
        QTest::addColumn<int>("how"); // 0 Stop, 1 a key, 2 a MIDI keyboard's key
        QTest::newRow("stop") << 0;
        QTest::newRow("key") << 1;
        QTest::newRow("keyboard") << 2;
    }
    void listeningStopsAtOnce()
    {
        QFETCH(int, how);
        Rig rig;
        rig.sound.schedules = true;
        std::string text;
        for (int bar = 0; bar < 8; ++bar)
            text += "C4q D4q E4q F4q | ";
        rig.studio.choosePiece(
            StudioController::PracticePiece { "scale.musicxml", "Scale", musicNamed({ StaffClef::Treble }, {}, { 4, 4 }, text) });
        RunSettings run;
        run.tempo = 120;
        QVERIFY(rig.studio.listen(run));
        rig.time.advance(4000);
        const std::size_t handed = rig.sound.scheduled.size();
        QVERIFY(handed > 4 && handed < 32); // a stretch ahead, not the whole page
        const int cancels = rig.sound.cancels; // the clicks the sound could not time, forgotten at once
        if (how == 0)
            rig.studio.stopRun();
        else if (how == 1)
            rig.studio.press(72);
        else
            rig.studio.playFromKeyboard(72, true);
        QVERIFY(!rig.studio.listening() && !rig.studio.isRunning());
        QCOMPARE(rig.sound.cancels, cancels + 1);
        QCOMPARE(rig.sound.silenced, std::vector<PlayedPart> { PlayedPart::Page });
        rig.time.advance(30'000);
        QCOMPARE(rig.sound.scheduled.size(), handed);
        QVERIFY(std::holds_alternative<StudioFigures::NoRunYet>(rig.studio.view().status) || !rig.studio.view().listening);
        QVERIFY(rig.kept.empty());
    }

    // Where the sound cannot time notes, the timer strikes each on its time
    // and lets it go after its length; the metronome counts a bar in and
    // clicks every beat, the downbeats accented.
    void aSoundThatCannotTimeNotesHearsThemOnTime()
    {
        Rig rig;
        rig.sound.clock = &rig.time;
        rig.studio.choosePiece(StudioController::PracticePiece {
            "air.musicxml", "Air", musicNamed({ StaffClef::Treble }, {}, { 4, 4 }, "C4h E4q G4q | C5w |") });
        RunSettings run;
        run.tempo = 120;
        run.metronome = true;
        const std::int64_t start = rig.time.nowMs() + StudioController::CountInLeadMs + 2000; // a bar counted in
        QVERIFY(rig.studio.listen(run));
        rig.time.advance(start - 1 - rig.time.nowMs());
        QVERIFY(rig.sound.struck.empty());
        QCOMPARE(std::get<StudioFigures::Listening>(rig.studio.view().status).bar, 0);
        rig.time.advance(10'000);
        QVERIFY(!rig.studio.listening());
        QStringList struck;
        for (std::size_t n = 0; n < rig.sound.struck.size(); ++n)
            struck << QStringLiteral("%1%2@%3")
                          .arg(rig.sound.struck[n].velocity ? "+" : "-")
                          .arg(rig.sound.struck[n].midiNote)
                          .arg(rig.sound.struckAt[n] - start);
        QCOMPARE(struck.join(' '), QString("+60@0 -60@970 +64@1000 -64@1470 +67@1500 -67@1970 +72@2000 -72@3970"));
        std::vector<bool> accents;
        for (const auto& [accented, volume] : rig.sound.clicks)
            accents.push_back(accented);
        QCOMPARE(accents, (std::vector<bool> { true, false, false, false, true, false, false, false, true, false, false, false }));
    }

    // Hidden by the option (an assignment's), Listen is never offered and does
    // nothing; nor is it without a page to hear, or while a page is played in time.
    void listeningIsOfferedOnlyWhereItCanBe()
    {
        Rig rig;
        rig.sound.schedules = true;
        RunSettings run;
        run.rhythm = false;
        QVERIFY(!rig.studio.canListen(run)); // generated notes without rhythm: no page
        run.rhythm = true;
        QVERIFY(rig.studio.canListen(run));
        QVERIFY(!rig.studio.canListen(run, StudioController::ListenTo::Played)); // nothing played yet
        run.listeningHidden = true;
        QVERIFY(!rig.studio.canListen(run));
        QVERIFY(!rig.studio.listen(run));
        QVERIFY(!rig.studio.listening() && rig.sound.scheduled.empty());
        run.listeningHidden = false;
        run.inTime = true;
        rig.studio.startRun(run);
        QVERIFY(rig.studio.inTimeRun());
        QVERIFY(!rig.studio.canListen(run) && !rig.studio.listen(run));
        QVERIFY(rig.studio.inTimeRun());
        rig.studio.setPhrases(false);
        rig.studio.stopRun();
        QVERIFY(!rig.studio.canListen(run)); // single questions: no page
    }

    // The next page heard is the one Start plays then, on the same staff,
    // with its accompaniment where the program plays one.
    void theNextPageHeardIsTheOnePlayed()
    {
        Rig rig;
        rig.sound.schedules = true;
        PlayAlong playAlong;
        playAlong.accompaniment = true;
        rig.studio.setPlayAlong(playAlong);
        RunSettings run;
        run.rhythm = true;
        run.bars = 2;
        run.tempo = 120;
        QVERIFY(rig.studio.listen(run));
        const Music heard = *rig.studio.view().music;
        rig.time.advance(20'000);
        QVERIFY(!rig.studio.listening());
        const auto onPart = [&rig](PlayedPart part) {
            return std::ranges::count_if(rig.sound.scheduled, [part](const RecordingSound::PartNote& note) { return note.part == part; });
        };
        QVERIFY(onPart(PlayedPart::Page) > 0 && onPart(PlayedPart::Accompaniment) > 0);
        QCOMPARE(*rig.studio.view().music, heard); // still on show
        run.inTime = true;
        rig.studio.startRun(run);
        QVERIFY(rig.studio.inTimeRun());
        QCOMPARE(rig.studio.inTimeRun()->music(), heard);
        rig.studio.stopRun();
        rig.studio.startRun(run);
        QVERIFY(!(rig.studio.inTimeRun()->music() == heard)); // heard once, played once
    }

    // After a page in time, what the learner played is heard as they played
    // it (late, and a little short), beside what is written, at its tempo.
    void whatWasPlayedIsHeardAsPlayed()
    {
        Rig rig;
        rig.sound.schedules = true;
        rig.sound.clock = &rig.time;
        rig.studio.choosePiece(StudioController::PracticePiece {
            "air.musicxml", "Air", musicNamed({ StaffClef::Treble }, {}, { 4, 4 }, "C4h E4q G4q | C5w |") });
        RunSettings run;
        run.rhythm = true;
        run.inTime = true;
        run.tempo = 120;
        run.metronome = false;
        rig.studio.startRun(run);
        rig.playInTime(40);
        rig.time.advance(5000);
        QVERIFY(!rig.studio.isRunning() && rig.studio.lastTimedPage());
        run.tempo = 60; // the page is heard at the tempo it was played at
        QVERIFY(rig.studio.canListen(run, StudioController::ListenTo::Played));
        const std::int64_t start = rig.time.nowMs() + StudioController::CountInLeadMs;
        QVERIFY(rig.studio.listen(run, StudioController::ListenTo::Played));
        QVERIFY(std::get<StudioFigures::Listening>(rig.studio.view().status).played);
        QVERIFY(!rig.studio.view().onsets.empty()); // shown with how it went
        rig.time.advance(10'000);
        QStringList heard;
        for (std::size_t n = 0; n < rig.sound.scheduled.size(); ++n)
            heard << QStringLiteral("%1@%2+%3")
                         .arg(rig.sound.scheduled[n].midiNote)
                         .arg(rig.sound.scheduledAt[n] + rig.sound.scheduled[n].delayMs - start)
                         .arg(rig.sound.scheduled[n].lengthMs);
        QCOMPARE(heard.join(' '), QString("60@40+980 64@1040+480 67@1540+480 72@2040+1980"));
        // What is written, after it, at the same tempo.
        rig.sound.scheduled.clear();
        rig.sound.scheduledAt.clear();
        QVERIFY(rig.studio.listen(run));
        rig.time.advance(10'000);
        QCOMPARE(rig.sound.scheduled.size(), std::size_t(4));
        QCOMPARE(
            rig.sound.scheduledAt[1] + rig.sound.scheduled[1].delayMs - rig.sound.scheduledAt[0] - rig.sound.scheduled[0].delayMs, 1000);
    }

    // A run waiting on its page waits while it is heard, and goes on after it
    // (or after a key, which stops the page and is not taken for a note).
    void aRunWaitsWhileItsPageIsHeard_data()
    {
        QTest::addColumn<bool>("keyStops");
        QTest::newRow("to the end") << false;
        QTest::newRow("a key") << true;
    }
    void aRunWaitsWhileItsPageIsHeard()
    {
        QFETCH(bool, keyStops);
        Rig rig;
        rig.sound.schedules = true;
        rig.studio.choosePiece(StudioController::PracticePiece { "minuet.musicxml", "Minuet", minuet() }, PieceChoice { 0, 0, -1, false });
        RunSettings run;
        run.bars = 4;
        run.tempo = 120;
        rig.studio.startRun(run);
        QVERIFY(rig.studio.run());
        rig.playThePage();
        const int line = rig.studio.run()->lineNumber();
        const Music page = *rig.studio.runMusic();
        QVERIFY(rig.studio.listen(run));
        QVERIFY(!rig.studio.run() && rig.studio.listening());
        QCOMPARE(*rig.studio.view().music, page);
        if (keyStops)
            rig.studio.playFromKeyboard(40, true);
        else
            rig.time.advance(20'000);
        QVERIFY(!rig.studio.listening());
        QVERIFY(rig.studio.run());
        QCOMPARE(rig.studio.run()->lineNumber(), line);
        QCOMPARE(rig.studio.run()->cursor(), 0);
        QCOMPARE(*rig.studio.runMusic(), page);
        QVERIFY(rig.kept.empty());
    }

    void questionsAreShownWithTheirFigures()
    {
        Rig rig;
        rig.studio.setPhrases(false);
        StudioView view = rig.studio.view();
        QCOMPARE(view.shows, StudioView::Shows::Question);
        const std::set<int> keys = view.question->keys();
        rig.time.advance(1200);
        rig.studio.press(*keys.begin());
        view = rig.studio.view();
        const auto& answers = std::get<StudioFigures::Answers>(view.status);
        QCOMPARE(answers.right, 1);
        QCOMPARE(answers.lastResponseMs, std::optional<std::int64_t>(1200));
        QCOMPARE(answers.lastRight, std::optional(true));
        QCOMPARE(rig.sound.notes, std::vector { *keys.begin() }); // heard
    }
};

QTEST_GUILESS_MAIN(StudioControllerTest)
#include "tst_studio_controller.moc"
