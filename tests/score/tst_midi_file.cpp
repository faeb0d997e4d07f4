// SPDX-License-Identifier: GPL-3.0-or-later
// MIDI files read as notation: the library's pieces as a notation program
// writes them to MIDI read back as the pieces, small files made here for
// each rule (key, spelling, quantizing, triplets, staves, rests), and
// damaged files refused with a reason.
#include "MidiFile.h"
#include "MusicXml.h"

#include <QtTest>

#include <cmath>
#include <map>
#include <random>

using namespace velmora;

// Turns MIDI bytes, built in memory or loaded from fixtures, into notation and compares the result
// with known music. Event makers give messages at absolute ticks, track sorts them and writes
// delta times, and midiFile puts the header in front. Small files are checked exactly, as one line
// of text per piece, while the library's pieces are flattened to struck notes and judged by the
// share that agrees. The tests share no state, so each can run alone. A table-driven test takes
// its rows from the function of the same name ending in _data, and PieceError is declared a
// metatype so that it can be a column there.
Q_DECLARE_METATYPE(velmora::PieceError)

namespace {

// --- MIDI files made here -------------------------------------------------------

std::string bigEndian(std::uint32_t value, int bytes)
{
    // The highest of the requested bytes goes out first: 480 in two bytes becomes 01 e0. Bits
    // above the requested bytes are dropped, so the caller picks a width that holds the value.
    std::string out;
    for (int i = bytes - 1; i >= 0; --i)
        out += static_cast<char>((value >> (8 * i)) & 0xff);
    return out;
}

std::string varying(std::uint32_t value)
{
    // The lowest seven bits become the last byte, the only one with its top bit clear; higher
    // groups are then put in front with 0x80 set. So 480 gives 0x60, then 480 >> 7 = 3 gives 0x83
    // before it: 83 60. Zero still yields one byte, which a delta time needs.
    std::string out(1, static_cast<char>(value & 0x7f));
    while (value >>= 7)
        out.insert(out.begin(), static_cast<char>(0x80 | (value & 0x7f)));
    return out;
}

// A track of (tick, message) at absolute ticks, ended by its end-of-track event.
struct TrackEvent {
    std::uint32_t tick;
    std::string bytes;
};
std::string track(std::vector<TrackEvent> events)
{
    // Tests list notes by voice or hand, not by time, and a tick smaller than the one before would
    // wrap the unsigned delta below. The sort is stable so that events on one tick keep their
    // listed order: a key event stays before the notes at tick 0, and a note's end stays before a
    // later listed start on the same tick.
    std::ranges::stable_sort(events, [](const TrackEvent& a, const TrackEvent& b) { return a.tick < b.tick; });
    std::string body;
    std::uint32_t at = 0;
    for (const TrackEvent& event : events) {
        body += varying(event.tick - at) + event.bytes;
        at = event.tick;
    }
    // The length 3 is given because the message ends in a zero byte, where a string built from the
    // bare literal would stop.
    body += varying(0) + std::string("\xff\x2f\x00", 3);
    // The length field counts the body with its end-of-track event, but not the eight bytes of tag
    // and length in front of it.
    return "MTrk" + bigEndian(static_cast<std::uint32_t>(body.size()), 4) + body;
}

std::string midiFile(const std::vector<std::string>& tracks, int ticksPerQuarter = 480, int format = -1)
{
    // A negative format means choosing by the number of tracks, 0 for one and 1 for several. A
    // test that wants an unfit format passes it outright.
    if (format < 0)
        format = tracks.size() > 1 ? 1 : 0;
    // The 6 is the size of the three two-byte fields after it: format, track count and division.
    // ticksPerQuarter is written as raw bits, so a value with its top bit set, such as 0xe728,
    // comes out as an SMPTE division.
    std::string file = "MThd" + bigEndian(6, 4) + bigEndian(static_cast<std::uint32_t>(format), 2)
        + bigEndian(static_cast<std::uint32_t>(tracks.size()), 2) + bigEndian(static_cast<std::uint32_t>(ticksPerQuarter), 2);
    for (const std::string& t : tracks)
        file += t;
    return file;
}

// Notes as "pitch start length" in ticks, on a channel.
std::vector<TrackEvent> notes(const std::vector<std::array<int, 3>>& list, int channel = 0)
{
    std::vector<TrackEvent> events;
    for (const auto& [pitch, start, length] : list) {
        // The channel counts from 0 and fills the low four bits of the status byte, so channel 9
        // gives 0x99. Start and end are pushed as a pair, out of time order where notes overlap;
        // track puts them right.
        events.push_back({ static_cast<std::uint32_t>(start), std::string { char(0x90 | channel), char(pitch), char(80) } });
        // Half of the ends as note-ons of no velocity, as many files write them.
        events.push_back({ static_cast<std::uint32_t>(start + length),
            pitch % 2 ? std::string { char(0x80 | channel), char(pitch), char(0) }
                      : std::string { char(0x90 | channel), char(pitch), char(0) } });
    }
    return events;
}

// Flats are negative and go out as a signed byte: -2, for two flats, is 0xfe.
TrackEvent keyEvent(int fifths, bool minor) { return { 0, std::string("\xff\x59\x02", 3) + char(fifths) + char(minor ? 1 : 0) }; }
TrackEvent meterEvent(std::uint32_t tick, int beats, int power)
{
    // The lower number of the meter is written as a power of two: 6 and 3 mean 6/8, 3 and 2 mean
    // 3/4.
    return { tick, std::string("\xff\x58\x04", 3) + char(beats) + char(power) + char(24) + char(8) };
}
// The event holds microseconds per quarter note in three bytes, so 600,000 is 60,000,000 / 600,000
// = 100 quarters a minute.
TrackEvent tempoEvent(int micros) { return { 0, std::string("\xff\x51\x03", 3) + bigEndian(static_cast<std::uint32_t>(micros), 3) }; }

// Joins event lists without regard to time, since track sorts them. The left list comes first on a
// shared tick, which is why key, meter and tempo stand on the left of the notes.
std::vector<TrackEvent> operator+(std::vector<TrackEvent> a, const std::vector<TrackEvent>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::string described(const Music& music)
{
    std::string text;
    for (int m = 0; m < static_cast<int>(music.measures.size()); ++m) {
        if (m)
            text += ' ';
        // Each measure's text starts with the meter and a space, which are cut off here by the
        // length of the piece's own meter. Every measure keeps its own bar lines, so two
        // neighbours read as "| |" in the expected strings.
        text += describeMeasure(music, m).substr(music.time.text().size() + 1);
    }
    return text;
}

Piece readOrFail(const std::string& bytes)
{
    // A refusal is logged with its reason and gives an empty Piece, so that the caller's next
    // comparison fails instead of an empty optional being read.
    const PieceReading reading = readPiece(bytes);
    if (!reading.piece)
        qWarning("not read: %s, %s", nameOf(reading.error), reading.detail.c_str());
    return reading.piece.value_or(Piece {});
}

// --- comparing pieces -------------------------------------------------------------

struct StruckNote {
    Fraction at; // from the piece's start
    WrittenNote note;
    Duration value;
    int staff;
};

std::vector<StruckNote> struckNotesOf(const Music& music)
{
    std::vector<StruckNote> found;
    std::vector<Fraction> starts;
    Fraction at;
    for (int m = 0; m < static_cast<int>(music.measures.size()); ++m) {
        // Starts are summed from each measure's own length, not from a fixed one, so places stay
        // right after a change of meter or a short measure.
        starts.push_back(at);
        at += measureLength(music, m);
    }
    // An onset lists its notes apart from the events that hold them. For each note the onset's
    // events are searched for the first one containing it, which supplies the value and, through
    // its voice, the staff. The break keeps a note found in two voices from being added twice for
    // one entry.
    for (const Onset& onset : onsetsOf(music))
        for (const WrittenNote& note : onset.notes)
            for (const auto& [v, e] : onset.events) {
                const Voice& voice = music.measures[static_cast<std::size_t>(onset.measure)].voices[static_cast<std::size_t>(v)];
                const Event& event = voice.events[static_cast<std::size_t>(e)];
                if (std::ranges::find(event.notes, note) != event.notes.end()) {
                    found.push_back({ starts[static_cast<std::size_t>(onset.measure)] + onset.offset, note, event.duration, voice.staff });
                    break;
                }
            }
    return found;
}

} // namespace

// Qt Test runs each private slot as a test of its own, except those ending in _data, which it
// calls to fill the table of their namesake.
class MidiFileTest : public QObject {
    Q_OBJECT
private slots:
    // Each piece of the library, written as MIDI by MuseScore 3 (the files
    // in fixtures/midi, made once with `mscore3 -platform offscreen -o
    // piece.mid piece.musicxml`), reads back as the piece: its notes in pitch,
    // spelling and value, on their staves, in the file's tempo and meter.
    void libraryPiecesWrittenAsMidiReadBack()
    {
        QFile index(QStringLiteral(VELMORA_SOURCE_DIR "/assets/pieces/index.txt"));
        QVERIFY(index.open(QIODevice::ReadOnly | QIODevice::Text));
        int notesCounted = 0, same = 0, onStaff = 0, pieces = 0;
        for (const QString& line : QString::fromUtf8(index.readAll()).split('\n', Qt::SkipEmptyParts)) {
            // The piece's file name is the second tab-separated field of an index line, and the
            // same name leads to both the MusicXML and the MIDI file.
            const std::string name = line.split('\t').value(1).toStdString();
            const PieceReading written = readPieceFile(VELMORA_SOURCE_DIR "/assets/pieces/" + name + ".musicxml");
            const PieceReading played = readPieceFile(VELMORA_SOURCE_DIR "/tests/score/fixtures/midi/" + name + ".mid");
            QVERIFY2(written.piece && played.piece, name.c_str());
            // Tempo, meter and clefs must agree exactly in every piece; only the notes below are
            // allowed a small share of differences.
            QCOMPARE(played.piece->tempo, written.piece->tempo);
            QCOMPARE(played.piece->music.time, written.piece->music.time);
            QCOMPARE(played.piece->music.clefs, written.piece->music.clefs);
            // Keyed by place and sounding pitch, not by spelling, so a C sharp read as D flat is
            // still found and counts as a difference in spelling. It is a multimap because two
            // voices can strike one pitch at the same moment.
            std::multimap<std::pair<Fraction, int>, StruckNote> heard;
            for (const StruckNote& note : struckNotesOf(played.piece->music))
                heard.insert({ { note.at, note.note.midi() }, note });
            for (const StruckNote& note : struckNotesOf(written.piece->music)) {
                // Counted before the lookup, so that a note missing from the MIDI reading lowers
                // both shares.
                ++notesCounted;
                const auto found = heard.find({ note.at, note.note.midi() });
                if (found == heard.end())
                    continue;
                // The comparison adds 1 or 0. Staff is tallied apart from spelling and value
                // because its limit is looser.
                same += found->second.note == note.note && found->second.value == note.value;
                onStaff += found->second.staff == note.staff;
                // A heard note is used up by its match, so a pitch written twice at one place
                // needs two heard notes. The erase comes last because it invalidates the iterator.
                heard.erase(found);
            }
            // What is read writes out as MusicXML and reads back the same.
            QCOMPARE(readOrFail(writeMusicXml(*played.piece)).music, played.piece->music);
            ++pieces;
        }
        // Guards the shares below: with an empty index both would compare 0 with 0 and pass.
        QVERIFY(pieces >= 20);
        qInfo("%d of %d notes the same in pitch, spelling and value, %d on their staff", same, notesCounted, onStaff);
        // The limit holds for all pieces together, not for each: of 1000 notes, 20 may be missing
        // or differ.
        QVERIFY(same >= 0.98 * notesCounted);
        QVERIFY(onStaff >= 0.95 * notesCounted);
    }

    // The same files as a player's: every onset and end moved by up to 12 of
    // 480 ticks, every end 30 ticks early, read back on the grid.
    void libraryPiecesPlayedUnevenlyReadBack()
    {
        QFile index(QStringLiteral(VELMORA_SOURCE_DIR "/assets/pieces/index.txt"));
        QVERIFY(index.open(QIODevice::ReadOnly | QIODevice::Text));
        // A fixed seed gives the same unevenness on every run with the same standard library. One
        // generator serves all the pieces, so adding or reordering index lines changes the offsets
        // of the pieces after them.
        std::mt19937 random(3);
        std::uniform_int_distribution<int> jitter(-12, 12);
        int notesCounted = 0, same = 0;
        for (const QString& line : QString::fromUtf8(index.readAll()).split('\n', Qt::SkipEmptyParts)) {
            const std::string name = line.split('\t').value(1).toStdString();
            QFile file(QString::fromStdString(VELMORA_SOURCE_DIR "/tests/score/fixtures/midi/" + name + ".mid"));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            MidiReading played = readMidiEvents(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
            QVERIFY(played.events);
            // Files may count time in other units; all are brought to 480 ticks a quarter first,
            // so that an offset of 12 is equally uneven in each. A file of 960 ticks has a scale
            // of 0.5.
            const double scale = 480.0 / played.events->ticksPerQuarter;
            for (MidiNote& note : played.events->notes) {
                const std::int64_t start = std::llround(static_cast<double>(note.start) * scale),
                                   end = std::llround(static_cast<double>(note.end) * scale);
                // Notes at tick 0 are left there, and no other note may be moved before it.
                note.start = std::max<std::int64_t>(0, start + (start > 0 ? jitter(random) : 0));
                // Ends land 18 to 42 ticks early: a quarter from 480 to 960 may start at 468 to
                // 492 and end at 918 to 942. The lower bound keeps very short notes at least one
                // tick long.
                note.end = std::max(note.start + 1, end - 30 + jitter(random));
            }
            // Tempo and meter changes are rescaled but not moved; left in the old unit, they would
            // fall at other places than the notes they belong to.
            for (auto& tempo : played.events->tempos)
                tempo.first = std::llround(static_cast<double>(tempo.first) * scale);
            for (auto& meter : played.events->meters)
                meter.first = std::llround(static_cast<double>(meter.first) * scale);
            // Has to agree with the rescaled ticks, since it tells pieceOfMidi how long a quarter
            // is.
            played.events->ticksPerQuarter = 480;
            // Enters after the byte parsing, with the altered events, so this test bears on the
            // notation step alone.
            const PieceReading reading = pieceOfMidi(*played.events);
            const PieceReading written = readPieceFile(VELMORA_SOURCE_DIR "/assets/pieces/" + name + ".musicxml");
            QVERIFY(reading.piece && written.piece);
            std::multimap<std::pair<Fraction, int>, StruckNote> heard;
            for (const StruckNote& note : struckNotesOf(reading.piece->music))
                heard.insert({ { note.at, note.note.midi() }, note });
            for (const StruckNote& note : struckNotesOf(written.piece->music)) {
                ++notesCounted;
                const auto found = heard.find({ note.at, note.note.midi() });
                if (found != heard.end()) {
                    same += found->second.note == note.note && found->second.value == note.value;

                    heard.erase(found);
                }
            }
        }
        qInfo("played unevenly: %d of %d notes the same in pitch, spelling and value", same, notesCounted);
        QVERIFY(same >= 0.98 * notesCounted);
    }

    void filesAreReadAsNotation_data()
    {
        // Column names and types must match the QFETCH lines of the test. In the rows a quarter is
        // 480 ticks and a 4/4 measure 1920.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("fifths");
        // The E4 sounds from 1440 to 2880 and crosses the bar line at 1920, so it is written as a
        // quarter tied to a half. The gaps from 480 to 960 and from 2880 to 3840 become rests.
        QTest::newRow("no meter: 4/4; rests where nothing sounds") << QByteArray::fromStdString(
            midiFile({ track(std::vector { keyEvent(0, false) } + notes({ { 60, 0, 480 }, { 62, 960, 480 }, { 64, 1440, 1440 } })) }))
                                                                   << "| C4q rq D4q E4q~ | | E4h rh |" << 0;
        // Pitch 63 could be D sharp or E flat; the key's two flats decide it.
        QTest::newRow("the key's event spells E flat in B flat major") << QByteArray::fromStdString(
            midiFile({ track(std::vector { keyEvent(-2, false) } + notes({ { 70, 0, 960 }, { 63, 960, 960 } })) }))
                                                                       << "| Bb4h Eb4h |" << -2;
        QTest::newRow("no key event: the key is estimated from the pitches (B flat major)")
            << QByteArray::fromStdString(midiFile({ track(notes({ { 70, 0, 480 }, { 72, 480, 480 }, { 74, 960, 480 }, { 75, 1440, 480 },
                   { 77, 1920, 480 }, { 79, 2400, 480 }, { 81, 2880, 480 }, { 82, 3360, 480 }, { 70, 3840, 1920 } })) }))
            << "| Bb4q C5q D5q Eb5q | | F5q G5q A5q Bb5q | | Bb4w |" << -2;
        // Pitch 68 lies outside the signature of no sharps or flats, and the minor flag makes it G
        // sharp rather than A flat.
        QTest::newRow("A minor's raised seventh is G sharp") << QByteArray::fromStdString(
            midiFile({ track(std::vector { keyEvent(0, true) } + notes({ { 69, 0, 960 }, { 68, 960, 960 } })) }))
                                                             << "| A4h G#4h |" << 0;
        // Starts at 7, 475, 722 and 955 settle on 0, 480, 720 and 960. The last note ends at 1935,
        // 15 ticks past the bar line, and must give neither a tie nor another measure.
        QTest::newRow("played a little early and late: on the grid") << QByteArray::fromStdString(midiFile({ track(
            std::vector { keyEvent(0, false) } + notes({ { 60, 7, 470 }, { 62, 475, 250 }, { 64, 722, 230 }, { 65, 955, 980 } })) }))
                                                                     << "| C4q D4e E4e F4h |" << 0;
        // Three notes of 160 ticks fill one quarter, and two of 240 the next: triplets and plain
        // eighths have to be told apart beat by beat.
        QTest::newRow("triplets where the file plays them") << QByteArray::fromStdString(midiFile(
            { track(notes({ { 60, 0, 160 }, { 62, 160, 160 }, { 64, 320, 160 }, { 65, 480, 240 }, { 67, 720, 240 }, { 69, 960, 960 } })) }))
                                                            << "| C4e3 D4e3 E4e3 F4e G4e A4h |" << 0;
        // The measure is 6 x 240 = 1440 ticks, so the 720 ticks of G4 make a dotted quarter.
        QTest::newRow("6/8 and a tempo of its own")
            << QByteArray::fromStdString(midiFile({ track(std::vector { meterEvent(0, 6, 3), tempoEvent(1'000'000), keyEvent(0, false) }
                   + notes({ { 67, 0, 720 }, { 69, 720, 240 }, { 71, 960, 240 }, { 72, 1200, 240 } })) }))
            << "| G4q. A4e B4e C5e |" << 0;
        QTest::newRow("two channels: two staves") << QByteArray::fromStdString(
            midiFile({ track(notes({ { 72, 0, 1920 } }, 0) + notes({ { 48, 0, 960 }, { 55, 960, 960 } }, 1)) }))
                                                  << "| C5w / C3h G3h |" << 0;
        // The low track is listed first on purpose: staves are ordered by pitch, not by the order
        // of tracks.
        QTest::newRow("two tracks: two staves, the higher on top") << QByteArray::fromStdString(midiFile(
            { track(std::vector { keyEvent(0, false) } + notes({ { 43, 0, 1920 } })), track(notes({ { 67, 0, 960 }, { 71, 960, 960 } })) }))
                                                                   << "| G4h B4h / G2w |" << 0;
        // The lower hand reaches 55 in the first measure and the upper hand comes down to 62 in
        // the second, with 50 below it.
        QTest::newRow("one channel of both hands: split by pitch, the split following them")
            << QByteArray::fromStdString(midiFile({ track(std::vector { keyEvent(0, false) }
                   + notes({ { 76, 0, 480 }, { 48, 0, 960 }, { 74, 480, 480 }, { 72, 960, 960 }, { 55, 960, 960 }, { 62, 1920, 1920 },
                       { 65, 1920, 1920 }, { 50, 1920, 1920 } })) }))
            << "| E5q D5q C5h / C3h G3h | | D4+F4w / D3w |" << 0;
        // The slash that parts two staves in the rows above parts two voices here.
        QTest::newRow("a note held while another is struck: a second voice")
            << QByteArray::fromStdString(midiFile({ track(notes({ { 72, 0, 1920 }, { 64, 0, 960 }, { 65, 960, 960 } })) }))
            << "| E4h F4h / C5w |" << 0;
    }
    void filesAreReadAsNotation()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, expected);
        QFETCH(int, fifths);
        const Piece piece = readOrFail(bytes.toStdString());
        QCOMPARE(QString::fromStdString(described(piece.music)), expected);
        QCOMPARE(piece.music.key.fifths, fifths);
        // A tempo is expected from every row, including those whose file has no tempo event.
        QVERIFY(piece.tempo);
    }

    // A piece read from a MIDI file and saved reads back as it was read,
    // every note kept: small files of what once changed on the way.
    void savedPiecesReadBackAsRead_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("expected");
        QTest::newRow("a note let go before its grid's next place, alone in the last bar") << "midi-note-let-go-before-its-grid.mid"
                                                                                           << "| C4q rh. | | E4q rh. |";
        QTest::newRow("the lowest C in C sharp major, where B sharp has no octave") << "midi-lowest-c-in-c-sharp-major.mid"
                                                                                    << "| C0w |";
    }
    void savedPiecesReadBackAsRead()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, expected);
        QFile file(QStringLiteral(VELMORA_SOURCE_DIR "/tests/score/fixtures/") + fixture);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const Piece piece = readOrFail(file.readAll().toStdString());
        QCOMPARE(QString::fromStdString(described(piece.music)), expected);
        // The full round: MIDI to piece, piece to MusicXML, and back to a piece. The text
        // comparison shows a readable difference when it fails; the comparison of the whole music
        // also covers what the text leaves out.
        const PieceReading saved = readPiece(writeMusicXml(piece));
        QVERIFY2(saved.piece, saved.detail.c_str());
        QCOMPARE(QString::fromStdString(described(saved.piece->music)), expected);
        QVERIFY(saved.piece->music == piece.music);
    }

    // Without a key event, the key estimated from the library's pieces as
    // played is the key they are written in.
    void keysAreEstimatedFromThePitches()
    {
        QFile index(QStringLiteral(VELMORA_SOURCE_DIR "/assets/pieces/index.txt"));
        QVERIFY(index.open(QIODevice::ReadOnly | QIODevice::Text));
        int right = 0, pieces = 0;
        for (const QString& line : QString::fromUtf8(index.readAll()).split('\n', Qt::SkipEmptyParts)) {
            const std::string name = line.split('\t').value(1).toStdString();
            QFile file(QString::fromStdString(VELMORA_SOURCE_DIR "/tests/score/fixtures/midi/" + name + ".mid"));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            const MidiReading reading = readMidiEvents(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
            // The first key event is the answer that the estimate is held against, so a fixture
            // without one cannot be used.
            QVERIFY(reading.events && !reading.events->keys.empty());
            // Only the signature is compared, not major or minor: A minor estimated for C major
            // counts as right, both having no sharps or flats.
            right += estimatedKey(reading.events->notes).first.fifths == reading.events->keys.front().second.first;
            ++pieces;
        }
        qInfo("the key estimated right in %d of %d pieces", right, pieces);
        // Whole-number arithmetic rounds the limit down: 23 pieces need 184 / 10 = 18 right.
        QVERIFY(right >= pieces * 8 / 10);
    }

    void tempoAndMeterAreTheFiles()
    {
        // The change to 2/4 stands at tick 1440, which is just where the first 3/4 measure ends,
        // and the second note's 960 ticks fill the new measure.
        const Piece piece = readOrFail(midiFile({ track(std::vector { meterEvent(0, 3, 2), tempoEvent(600'000), meterEvent(1440, 2, 2) }
            + notes({ { 60, 0, 1440 }, { 62, 1440, 960 } })) }));
        QCOMPARE(piece.tempo, std::optional(100));
        QCOMPARE(piece.music.time, (TimeSignature { 3, 4 }));
        QCOMPARE(piece.music.measures.at(1).time, std::optional(TimeSignature { 2, 4 }));
        QCOMPARE(readOrFail(midiFile({ track(notes({ { 60, 0, 480 } })) })).tempo, std::optional(120)); // MIDI's own default
    }

    // Drums have no pitch to read, and a note below C0 no octave to write it in: both named.
    void whatCannotBeWrittenIsNamed()
    {
        // Channel 9, counted from 0, is MIDI's drum channel. Pitch 5 lies below C0, which is 12.
        // Neither may leave a rest, voice or staff behind, so C4 stands alone in the measure.
        const Piece piece = readOrFail(midiFile(
            { track(std::vector { keyEvent(0, false) } + notes({ { 60, 0, 1920 }, { 5, 0, 480 } }) + notes({ { 38, 0, 480 } }, 9)) }));
        QCOMPARE(QString::fromStdString(described(piece.music)), QString("| C4w |"));
        QCOMPARE(piece.leftOut, (std::set { LeftOut::MoreParts, LeftOut::OutOfRange }));
    }

    void damagedFilesAreRefusedWithAReason_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<PieceError>("error");
        QTest::addColumn<QString>("reason");
        const std::string good = midiFile({ track(notes({ { 60, 0, 480 } })) });
        // The header takes 14 bytes, so 10 end inside it.
        QTest::newRow("a header cut short") << QByteArray::fromStdString(good.substr(0, 10)) << PieceError::Damaged << "header";
        // Five bytes off the end remove the four of the end-of-track event with its delta and the
        // last one of the note's end, while the track still declares its full length.
        QTest::newRow("a track cut short") << QByteArray::fromStdString(good.substr(0, good.size() - 5)) << PieceError::Damaged
                                           << "track 1";
        QTest::newRow("format 2") << QByteArray::fromStdString(midiFile({ track({}) }, 480, 2)) << PieceError::Damaged << "format 2";
        QTest::newRow("SMPTE time") << QByteArray::fromStdString(midiFile({ track({}) }, 0xe728)) << PieceError::Damaged << "SMPTE";
        // Both bytes are below 0x80, so they are data, and no earlier message has set a status
        // they could continue.
        QTest::newRow("data with no status") << QByteArray::fromStdString(midiFile({ track({ { 0, std::string("\x3c\x40", 2) } }) }))
                                             << PieceError::Damaged << "no status";
        // Written by hand because varying never makes such a time here: five bytes where a MIDI
        // file allows four. With the three bytes of the note they fill the declared length of 8.
        QTest::newRow("a time running on forever")
            << QByteArray::fromStdString(midiFile({ std::string("MTrk\0\0\0\x08\xff\xff\xff\xff\x7f\x90\x3c\x40", 16) }))
            << PieceError::Damaged << "time";
        // 10,000,000 / 1920 is a little over 5208, so the second note falls in the 5209th measure.
        QTest::newRow("a note after the 5000th measure")
            << QByteArray::fromStdString(midiFile({ track(notes({ { 60, 0, 480 }, { 62, 10'000'000, 480 } })) })) << PieceError::TooLarge
            << "5000 measures";
        QTest::newRow("only drums") << QByteArray::fromStdString(midiFile({ track(notes({ { 38, 0, 480 } }, 9)) })) << PieceError::NoNotes
                                    << "pitched";
        QTest::newRow("no notes at all") << QByteArray::fromStdString(midiFile({ track({ tempoEvent(500'000) }) })) << PieceError::NoNotes
                                         << "";
    }
    void damagedFilesAreRefusedWithAReason()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(PieceError, error);
        QFETCH(QString, reason);
        const PieceReading reading = readPiece(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        QVERIFY(!reading.piece);
        QCOMPARE(reading.error, error);
        // Only a part of the message is looked for, so its wording may change around that part.
        QVERIFY2(QString::fromStdString(reading.detail).contains(reason), reading.detail.c_str());
    }
};

// Runs the tests under a QCoreApplication, so no display is needed. The moc output is included
// after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(MidiFileTest)
#include "tst_midi_file.moc"
