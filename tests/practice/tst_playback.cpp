// SPDX-License-Identifier: GPL-3.0-or-later
// Music as it is played to the learner, as tables: a page's notes at three
// tempos, a chord, ties (over a bar, within a chord, into another key),
// two voices, a pickup, a piece's two hands and each hand alone, and the
// learner's own keys played back.
#include "MusicText.h"
#include "Playback.h"

#include <QtTest>

using namespace velmora;
using namespace velmora::test;

namespace {

Music treble(TimeSignature time, std::string_view text) { return musicNamed({ StaffClef::Treble }, KeySignature {}, time, text); }

// "60@0+500v92s0": key, onset, written length, velocity, staff; one word a note.
QString describe(const Playback& playback)
{
    QStringList words;
    for (const PlaybackNote& note : playback.notes)
        words << QStringLiteral("%1@%2+%3v%4s%5")
                     .arg(note.midi)
                     .arg(note.onsetMs, 0, 'f', 0)
                     .arg(note.lengthMs, 0, 'f', 0)
                     .arg(note.velocity)
                     .arg(note.staff);
    return words.join(' ');
}

} // namespace

class PlaybackTest : public QObject {
    Q_OBJECT
private slots:
    void aPageIsPlayedAtItsTempo_data()
    {
        QTest::addColumn<int>("tempo");
        QTest::addColumn<QString>("notes");
        QTest::addColumn<double>("endMs");
        // C4q D4e E4e F4h | G4w: the downbeats louder, the eighth after a beat softer.
        QTest::newRow("60") << 60 << "60@0+1000v92s0 62@1000+500v80s0 64@1500+500v72s0 65@2000+2000v80s0 67@4000+4000v92s0" << 8000.0;
        QTest::newRow("120") << 120 << "60@0+500v92s0 62@500+250v80s0 64@750+250v72s0 65@1000+1000v80s0 67@2000+2000v92s0" << 4000.0;
        QTest::newRow("200") << 200 << "60@0+300v92s0 62@300+150v80s0 64@450+150v72s0 65@600+600v80s0 67@1200+1200v92s0" << 2400.0;
        // Beyond the tempos there are: the fastest.
        QTest::newRow("500") << 500 << "60@0+300v92s0 62@300+150v80s0 64@450+150v72s0 65@600+600v80s0 67@1200+1200v92s0" << 2400.0;
    }
    void aPageIsPlayedAtItsTempo()
    {
        QFETCH(int, tempo);
        const Playback playback = playbackOf(treble({ 4, 4 }, "C4q D4e E4e F4h | G4w |"), tempo);
        QFETCH(QString, notes);
        QFETCH(double, endMs);
        QCOMPARE(describe(playback), notes);
        QCOMPARE(playback.endMs, endMs);
        QCOMPARE(playback.beatMs, 60000.0 / std::clamp(tempo, SlowestTempo, FastestTempo));
        for (const PlaybackNote& note : playback.notes) {
            // Released a little early, so that a key struck again is heard again.
            QVERIFY(note.heldMs < note.lengthMs && note.heldMs >= note.lengthMs - ReleaseGapMs);
            QVERIFY(note.onset >= 0 && note.voice == 0);
        }
    }

    void chordsTiesAndVoicesAreJoined_data()
    {
        QTest::addColumn<QString>("music");
        QTest::addColumn<QString>("notes");
        QTest::addColumn<QString>("onsets"); // each note's onset index
        // At 120 in 4/4.
        QTest::newRow("chord") << "C4+E4+G4h rh |"
                               << "60@0+1000v92s0 64@0+1000v92s0 67@0+1000v92s0"
                               << "0 0 0";
        QTest::newRow("tie over the bar") << "C4h. D4q~ | D4h E4h |"
                                          << "60@0+1500v92s0 62@1500+1500v80s0 64@3000+1000v80s0"
                                          << "0 1 2";
        QTest::newRow("tie of one note of a chord") << "C4~+E4h C4+G4h |"
                                                    << "60@0+2000v92s0 64@0+1000v92s0 67@1000+1000v80s0"
                                                    << "0 0 1";
        QTest::newRow("tie to another key is none") << "C4h~ D4h |"
                                                    << "60@0+1000v92s0 62@1000+1000v80s0"
                                                    << "0 1";
        QTest::newRow("tie through three") << "C4h~ C4h~ | C4w |"
                                           << "60@0+4000v92s0"
                                           << "0";
        QTest::newRow("two voices") << "0:E5h D5h / 0:C4q C4q C4h |"
                                    << "60@0+500v92s0 76@0+1000v92s0 60@500+500v80s0 60@1000+1000v80s0 74@1000+1000v80s0"
                                    << "0 0 1 2 2";
        QTest::newRow("pickup") << "G4q | C5w |"
                                << "67@0+500v92s0 72@500+2000v92s0"
                                << "0 1";
        QTest::newRow("triplets") << "C4q3 D4q3 E4q3 F4h |"
                                  << "60@0+333v92s0 62@333+333v72s0 64@667+333v72s0 65@1000+1000v80s0"
                                  << "0 1 2 3";
        QTest::newRow("rests only") << "rw |"
                                    << ""
                                    << "";
    }
    void chordsTiesAndVoicesAreJoined()
    {
        QFETCH(QString, music);
        QFETCH(QString, notes);
        QFETCH(QString, onsets);
        const Playback playback = playbackOf(treble({ 4, 4 }, music.toStdString()), 120);
        QCOMPARE(describe(playback), notes);
        QStringList onsetIndexes;
        for (const PlaybackNote& note : playback.notes)
            onsetIndexes << QString::number(note.onset);
        QCOMPARE(onsetIndexes.join(' '), onsets);
    }

    void aPiecesPassageIsPlayedInOneHandOrBoth_data()
    {
        QTest::addColumn<int>("staff"); // -1 both
        QTest::addColumn<QString>("notes");
        QTest::newRow("both") << -1 << "48@0+500v92s1 64@0+250v92s0 67@250+250v72s0 55@500+500v80s1 72@500+500v80s0";
        QTest::newRow("right") << 0 << "64@0+250v92s0 67@250+250v72s0 72@500+500v80s0";
        QTest::newRow("left") << 1 << "48@0+500v92s1 55@500+500v80s1";
    }
    void aPiecesPassageIsPlayedInOneHandOrBoth()
    {
        QFETCH(int, staff);
        QFETCH(QString, notes);
        // 2/4 at 120; the excerpt is the piece's second and third bars.
        const Music piece = musicNamed({ StaffClef::Treble, StaffClef::Bass }, KeySignature {}, { 2, 4 },
            "0:C4h / 1:C3h | 0:E4e G4e C5q / 1:C3q G3q | 0:C5h / 1:C3h |");
        const Music passage = excerptOf(piece, 1, 1);
        const Playback playback = playbackOf(passage, 120, staff < 0 ? std::nullopt : std::optional<int>(staff));
        QCOMPARE(describe(playback), notes);
        QCOMPARE(playback.endMs, 1000.0);
    }

    void theLearnersKeysArePlayedAsTheyWerePlayed()
    {
        const std::vector<PlayedKey> keys = { { 64, 510, 980 }, { 60, -20, 490 }, { 67, 1000, std::nullopt }, { 72, 3000, std::nullopt } };
        const Playback playback = playbackOfKeys(keys, 500, 2000);
        // Before the downbeat: from 0; never let go: to the end, or a beat when played after it.
        QCOMPARE(describe(playback), QString("60@0+490v80s0 64@510+470v80s0 67@1000+1000v80s0 72@3000+500v80s0"));
        for (const PlaybackNote& note : playback.notes)
            QVERIFY(note.heldMs == note.lengthMs && note.onset == -1);
    }
};

QTEST_GUILESS_MAIN(PlaybackTest)
#include "tst_playback.moc"
