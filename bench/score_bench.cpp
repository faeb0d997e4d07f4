// SPDX-License-Identifier: GPL-3.0-or-later
// Music with rhythm: a page of three systems of four 4/4 bars (sixteenths,
// triplets and chords) laid out and painted at scale 2 in a 1400 x 800 view,
// the studio's page painted at every frame as the cursor moves in time,
// a 32-bar line generated and laid out; a 300-measure piano piece read from
// MusicXML and laid out, the same played as a MIDI file read and quantized,
// and a four-page worksheet written as PDF; the real MusicXML of the shared
// folder beside the repository counted by verdict, and its largest file read
// and laid out. Prints Markdown table rows; asserts nothing.
#include "MidiFile.h"
#include "MusicFont.h"
#include "MusicText.h"
#include "MusicXml.h"
#include "RealXmlCheck.h"
#include "Runs.h"
#include "ScorePage.h"
#include "Worksheet.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <random>
#include <vector>

using namespace velmora;
using BenchClock = std::chrono::steady_clock;

namespace {

// Keeps the fraction of a millisecond, so short steps don't round to zero; the steady clock can't
// jump back between the two readings.
double millisecondsSince(BenchClock::time_point start)
{
    return std::chrono::duration<double, std::milli>(BenchClock::now() - start).count();
}

// Takes the samples by value, so the sort leaves the caller's order alone. There must be at least
// one sample: the percentile index and the range both read from the sorted vector.
void printRow(const char* label, std::vector<double> samples, const char* notes)
{
    std::ranges::sort(samples);
    // Truncates share × count to an index and caps it at the last sample. With 200 samples the
    // median is index 100 and p99 index 198; with 20 samples 0.99 gives 19, so p99 is simply the
    // slowest.
    const auto at
        = [&](double share) { return samples[std::min(samples.size() - 1, static_cast<std::size_t>(share * double(samples.size())))]; };
    std::printf("| %s | %.2f ms | %.2f ms | %.2f–%.2f ms | %s |\n", label, at(0.5), at(0.99), samples.front(), samples.back(), notes);
}

// A piece as a pianist's MIDI file: a track a staff at 480 ticks a quarter,
// every onset and end a little early or late (up to 12 ticks), as played.
std::string playedAsMidi(const Music& music, int tempo)
{
    constexpr int Ticks = 480;
    // A fixed seed, so that repeated runs read the same file and their times can be compared.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> jitter(-12, 12);
    // The low `bytes` bytes of the value, highest first, as MIDI headers want them: 480 in two
    // bytes is 01 E0.
    const auto bigEndian = [](std::uint32_t value, int bytes) {
        std::string out;
        for (int i = bytes - 1; i >= 0; --i)
            out += static_cast<char>((value >> (8 * i)) & 0xff);
        return out;
    };
    // MIDI's variable-length number: seven bits a byte, the high bit set on all but the last. It
    // is built from the end: 480 leaves 60 (hex) as the last byte, then the remaining 3 goes in
    // front as 83.
    const auto varying = [](std::uint32_t value) {
        std::string out(1, static_cast<char>(value & 0x7f));
        while (value >>= 7)
            out.insert(out.begin(), static_cast<char>(0x80 | (value & 0x7f)));
        return out;
    };
    // Events are gathered at absolute ticks, because voices on one staff are walked one after
    // another and their times interleave. Equal ticks keep their order of insertion, so the tempo
    // and time signature stay ahead of a first note at tick 0.
    std::vector<std::multimap<std::int64_t, std::string>> tracks(music.clefs.size());
    // Microseconds a quarter, which is how MIDI states a tempo: 96 gives 625000.
    const std::int64_t micros = 60'000'000 / tempo;
    tracks[0].insert({ 0, std::string("\xff\x51\x03", 3) + bigEndian(static_cast<std::uint32_t>(micros), 3) });
    // The 2 is an exponent: the beat is written as a quarter (2² = 4) whatever the music's own
    // time signature says, so the piece passed in should count in quarters.
    tracks[0].insert({ 0, std::string("\xff\x58\x04", 3) + char(music.time.beats) + char(2) + char(24) + char(8) });
    Fraction barStart;
    for (int m = 0; m < static_cast<int>(music.measures.size()); ++m) {
        for (const Voice& voice : music.measures[static_cast<std::size_t>(m)].voices) {
            Fraction at = barStart;
            for (const Event& event : voice.events) {
                // Positions are fractions of a whole note, 1920 ticks here: a sixteenth is 120, a
                // triplet eighth 160. Only the numerator is taken, so a position must come out as
                // a whole number of ticks. The clamp keeps an early first note from going below
                // zero.
                const auto tick
                    = [&](Fraction f) { return std::max<std::int64_t>(0, (f * Fraction(4 * Ticks)).numerator() + jitter(random)); };
                // Worked out once per event, so the notes of a chord start and end together. Onset
                // and end get their own jitter, and the 20 ticks taken off put the release 8 to 32
                // ticks before the written end.
                const std::int64_t on = tick(at), off = tick(at + event.duration.length()) - 20;
                for (const WrittenNote& note : event.notes) {
                    tracks[static_cast<std::size_t>(voice.staff)].insert({ on, std::string { char(0x90), char(note.midi()), char(70) } });
                    // A release comes at least one tick after its onset, however short the note;
                    // otherwise the sorted track could end a note before it begins.
                    tracks[static_cast<std::size_t>(voice.staff)].insert(
                        { std::max(on + 1, off), std::string { char(0x80), char(note.midi()), char(0) } });
                }
                // Moves by the written length, not the jittered one, so the errors don't add up
                // along the piece. An event without notes still takes its time.
                at += event.duration.length();
            }
        }
        // The next bar starts from the measure's own length, not from where a voice stopped, so a
        // voice that doesn't fill its bar shifts nothing after it.
        barStart += measureLength(music, m);
    }
    // Header of six bytes: format 1 (tracks played together), the number of tracks, and the ticks
    // a quarter.
    std::string file
        = "MThd" + bigEndian(6, 4) + bigEndian(1, 2) + bigEndian(static_cast<std::uint32_t>(tracks.size()), 2) + bigEndian(Ticks, 2);
    for (const auto& events : tracks) {
        std::string body;
        std::int64_t last = 0;
        for (const auto& [tick, bytes] : events) {
            // A track stores the time since the previous event. The map's order keeps the
            // difference from going negative, which the unsigned cast would turn into a huge
            // delay.
            body += varying(static_cast<std::uint32_t>(tick - last)) + bytes;
            last = tick;
        }
        // End of track, after a delay of 0. The explicit length is needed because the literal
        // begins with a zero byte and would otherwise be read as empty.
        body += std::string("\0\xff\x2f\0", 4);
        // The chunk's length counts the end-of-track event too, so it is taken only once the body
        // is complete.
        file += "MTrk" + bigEndian(static_cast<std::uint32_t>(body.size()), 4) + body;
    }
    return file;
}

} // namespace

// The sections run in order and share data: the run settings are changed step by step, and the
// piano piece made midway also feeds the MIDI and worksheet rows. A generated piece that can't be
// laid out, read back or written ends the program with 1.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const MusicFont font;
    std::string bars;
    const char* patterns[] = { "C5s D5s E5s F5s G5e3 A5e3 B5e3 C5+E5+G5q D5e E5e |", "F5q. E5s D5s C5e3 B4e3 A4e3 G4+B4+D5q |",
        "E4s F#4s G4s A4s B4e C5e D5+F5q E5e3 D5e3 C5e3 |", "A4+C5+E5h B4s C5s D5s E5s F5e G5e |" };
    for (int bar = 0; bar < 12; ++bar) // three systems of four bars
        bars += patterns[bar % 4];
    const Music page = test::musicNamed({ StaffClef::Treble }, KeySignature { 1 }, { 4, 4 }, bars);
    constexpr double Scale = 2;
    const QSize view(1400, 800);
    // 2800 x 1600 real pixels; with the device pixel ratio set below, painting still uses 1400 x
    // 800 coordinates.
    QImage image(view * Scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(Scale);
    // A staff space that puts four of these dense bars on a system.
    const double space = 10.0;
    std::vector<double> frames;
    std::size_t systems = 0;
    for (int i = 0; i < 200; ++i) {
        const auto start = BenchClock::now();
        // The width is in staff spaces: 1400 / 10 - 4 = 136, two spaces of margin on either side,
        // the left one being the 2 * space of the paint origin.
        const Engraving engraving = engrave(page, view.width() / space - 4);
        image.fill(Qt::white);
        QPainter painter(&image);
        paintEngraving(painter, engraving, font, QPointF(2 * space, space), space, 0, engraving.height + 1);
        // Ended before the clock is read, so that finishing the painting belongs to the sample;
        // the painter's destructor would run only after it.
        painter.end();
        frames.push_back(millisecondsSince(start));
        systems = engraving.systems.size();
    }
    char notes[160];
    std::snprintf(notes, sizeof notes, "%zu systems of 4/4 with sixteenths, triplets and chords, %d times", systems, int(frames.size()));
    printRow("score: a page laid out and painted at scale 2, 1400 x 800", frames, notes);

    // Playing in time: the studio's page painted at every frame as the cursor
    // moves on (a new onset each frame, so every frame repaints), at scale 2.
    {
        ScorePage score(std::make_shared<const MusicFont>());
        score.resize(view);
        QImage frame(view * Scale, QImage::Format_ARGB32_Premultiplied);
        frame.setDevicePixelRatio(Scale);
        const std::size_t onsets = onsetsOf(page).size();
        std::vector<double> paints;
        score.setFollowAhead(true);
        for (int i = 0; i < 400; ++i) {
            const auto start = BenchClock::now();
            // Wraps to the first onset after the last, so 400 frames can be drawn from a page with
            // fewer onsets.
            score.showMusic(page, static_cast<int>(static_cast<std::size_t>(i) % onsets), {}, {});
            score.render(&frame);
            paints.push_back(millisecondsSince(start));
        }
        printRow("score: the page in time painted at every frame, scale 2", paints,
            "the cursor on the next onset each frame, 1400 x 800, 400 frames");
    }

    StudioSettings studio;
    RunSettings run;
    run.rhythm = true;
    run.rhythmLevel = 8;
    run.bars = 32;
    std::vector<double> lines;
    // A different seed for each sample, so the spread shows how much the cost depends on the line
    // and not just the noise of the clock.
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        const auto start = BenchClock::now();
        const Music music = makeRhythmicLine(studio, StudioStaff::Treble, run, seed);
        const Engraving engraving = engrave(music, 90);
        lines.push_back(millisecondsSince(start));
        if (engraving.systems.empty())
            return 1;
    }
    printRow("score: a 32-bar line generated and laid out", lines, "rhythm level 8 in 4/4, 200 seeds, 90 spaces wide");

    // A piano piece of 300 measures (both staves, eighths and sixteenths), as MusicXML.
    run.rhythmLevel = 7;
    run.bars = 30; // a line's most; ten of them one after another
    // Seed 11 gives the first 30 measures along with the clefs, key and time of the whole piece;
    // seeds 12 to 20 add nine times 30, which makes 300.
    Piece piano { makeRhythmicLine(studio, StudioStaff::Grand, run, 11), "Bench", "Velmora", 96, {} };
    // The loop keeps the temporary music alive because `measures` is a data member of it, so its
    // measures can be moved out. An accessor returning a reference would not give that guarantee
    // before C++23.
    for (std::uint32_t seed = 12; seed < 21; ++seed)
        for (Measure& measure : makeRhythmicLine(studio, StudioStaff::Grand, run, seed).measures)
            piano.music.measures.push_back(std::move(measure));
    const std::string xml = writeMusicXml(piano);
    std::vector<double> imports;
    std::size_t pianoSystems = 0;
    for (int i = 0; i < 20; ++i) {
        const auto start = BenchClock::now();
        const PieceReading reading = readPiece(xml);
        if (!reading.piece)
            return 1;
        // Layout is inside the sample here, unlike in the MIDI row below, whose clock stops once
        // the file is read.
        pianoSystems = engrave(reading.piece->music, 90).systems.size();
        imports.push_back(millisecondsSince(start));
    }
    char pianoNotes[160];
    std::snprintf(pianoNotes, sizeof pianoNotes,
        "%zu measures, %zu KB of partwise MusicXML, two staves, %zu systems 90 spaces wide, 20 times", piano.music.measures.size(),
        xml.size() / 1024, pianoSystems);
    printRow("pieces: a 300-measure piano piece read and laid out", imports, pianoNotes);

    // The same piece played into a MIDI file, read and quantized into notation.
    {
        const std::string midi = playedAsMidi(piano.music, 96);
        std::vector<double> reads;
        std::size_t measures = 0, notesRead = 0, notesWritten = 0;
        for (const Measure& measure : piano.music.measures)
            for (const Voice& voice : measure.voices)
                for (const Event& event : voice.events)
                    notesWritten += event.notes.size(); // each played, ties or not
        for (int i = 0; i < 20; ++i) {
            const auto start = BenchClock::now();
            const PieceReading reading = readPiece(midi);
            reads.push_back(millisecondsSince(start));
            if (!reading.piece)
                return 1;
            measures = reading.piece->music.measures.size();
            // Started again on each pass, or the row would show the sum of 20 readings.
            notesRead = 0;
            for (const Onset& onset : onsetsOf(reading.piece->music))
                notesRead += onset.notes.size();
        }
        char midiNotes[200];
        std::snprintf(midiNotes, sizeof midiNotes,
            "%zu KB of MIDI, two tracks, onsets and ends up to 12 of 480 ticks off; %zu measures and %zu struck notes read of %zu played, "
            "20 times",
            midi.size() / 1024, measures, notesRead, notesWritten);
        printRow("pieces: a 300-measure MIDI piano piece read and quantized", reads, midiNotes);
    }

    // Real MusicXML nobody here wrote, from the shared folder beside the repository.
    const QString corpus = QStringLiteral(VELMORA_SOURCE_DIR "/../shared/realxml/corpus");
    // The folder is optional: without it a row says so and the benchmark goes on.
    if (QDir(corpus).exists()) {
        std::map<test::Verdict, int> counts;
        std::map<std::string, int> refusals;
        QString largest;
        qint64 largestSize = 0;
        for (QDirIterator files(corpus, { "*.xml", "*.musicxml", "*.mxl" }, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
            const QString path = files.next();
            const test::FileVerdict verdict = test::verdictOf(path);
            ++counts[verdict.verdict];
            // Refusals are grouped by their reason, and the map lists the reasons in sorted order
            // in the row.
            if (verdict.verdict == test::Verdict::Refused)
                ++refusals[verdict.detail];
            // Strictly larger, so of equally large files the first one met is kept.
            if (files.fileInfo().size() > largestSize) {
                largestSize = files.fileInfo().size();
                largest = path;
            }
        }
        std::string refused;
        for (const auto& [why, count] : refusals)
            refused += (refused.empty() ? "" : ", ") + std::to_string(count) + " " + why;
        const int files = counts[test::Verdict::Agrees] + counts[test::Verdict::Refused] + counts[test::Verdict::LeftOutSaid]
            + counts[test::Verdict::OtherNotesSilently];
        std::printf(
            "| real MusicXML: files read as other notes without a word | %d files | | | of %d: %d read and agreeing with a reading of "
            "their own, %d refused (%s), %d other notes with what was left out said |\n",
            counts[test::Verdict::OtherNotesSilently], files, counts[test::Verdict::Agrees], counts[test::Verdict::Refused],
            refused.c_str(), counts[test::Verdict::LeftOutSaid]);
        QFile file(largest);
        file.open(QIODevice::ReadOnly);
        // Read into memory before the timing starts, so the disk is not in the figure.
        const QByteArray bytes = file.readAll();
        std::vector<double> reads;
        std::size_t measures = 0, systemsOfLargest = 0;
        for (int i = 0; i < 20; ++i) {
            const auto start = BenchClock::now();
            // A view of the bytes, not a copy, so `bytes` must outlive the reading. The size is
            // passed because a compressed .mxl can contain zero bytes.
            const PieceReading reading = readPiece(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
            // A refused file doesn't end the benchmark here: its time still counts, and the
            // measures and systems stay at 0.
            if (reading.piece) {
                systemsOfLargest = engrave(reading.piece->music, 90).systems.size();
                measures = reading.piece->music.measures.size();
            }
            reads.push_back(millisecondsSince(start));
        }
        char realNotes[240];
        // A long file name is cut at the buffer's end instead of running past it.
        std::snprintf(realNotes, sizeof realNotes, "%s, %lld KB, %zu measures, %zu systems 90 spaces wide, 20 times",
            QFileInfo(largest).fileName().toUtf8().constData(), static_cast<long long>(largestSize / 1024), measures, systemsOfLargest);
        printRow("pieces: the largest real MusicXML file read and laid out", reads, realNotes);
    } else {
        std::printf("| real MusicXML: not measured, no folder at %s | | | | |\n", corpus.toUtf8().constData());
    }

    // A worksheet of four pages: 72 of those measures.
    const QTemporaryDir folder;
    // Both ends are included: 0 to 71 is 72 measures.
    const Music sheet = excerptOf(piano.music, 0, 71);
    std::vector<double> worksheets;
    int pages = 0;
    for (int i = 0; i < 10; ++i) {
        const QString path = folder.filePath(QStringLiteral("sheet%1.pdf").arg(i));
        const auto start = BenchClock::now();
        if (!writeWorksheet(path, { sheet }, QStringLiteral("Bench"), QStringLiteral("Measures 1 to 72"), font))
            return 1;
        worksheets.push_back(millisecondsSince(start));
        QFile pdf(path);
        pdf.open(QIODevice::ReadOnly);
        // Counts page objects in the finished file, outside the timing. The newline in the pattern
        // keeps the page tree's "/Type /Pages" from being counted, so the count depends on how the
        // PDF writer breaks its lines.
        pages = static_cast<int>(pdf.readAll().count("/Type /Page\n"));
    }
    char sheetNotes[160];
    std::snprintf(sheetNotes, sizeof sheetNotes, "%d pages, A4, 72 measures of a piano piece, 10 times", pages);
    printRow("pieces: a worksheet written as PDF", worksheets, sheetNotes);
    return 0;
}
