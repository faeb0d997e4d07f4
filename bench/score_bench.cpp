// SPDX-License-Identifier: GPL-3.0-or-later
// Music with rhythm: a page of three systems of four 4/4 bars (sixteenths,
// triplets and chords) laid out and painted at scale 2 in a 1400 x 800 view,
// the studio's page painted at every frame as the cursor moves in time,
// a 32-bar line generated and laid out; a 300-measure piano piece read from
// MusicXML and laid out, and a four-page worksheet written as PDF. Prints
// Markdown table rows; asserts nothing.
#include "MusicFont.h"
#include "MusicText.h"
#include "MusicXml.h"
#include "Runs.h"
#include "ScorePage.h"
#include "Worksheet.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

using namespace velmora;
using BenchClock = std::chrono::steady_clock;

namespace {

double millisecondsSince(BenchClock::time_point start)
{
    return std::chrono::duration<double, std::milli>(BenchClock::now() - start).count();
}

void printRow(const char* label, std::vector<double> samples, const char* notes)
{
    std::ranges::sort(samples);
    const auto at
        = [&](double share) { return samples[std::min(samples.size() - 1, static_cast<std::size_t>(share * double(samples.size())))]; };
    std::printf("| %s | %.2f ms | %.2f ms | %.2f–%.2f ms | %s |\n", label, at(0.5), at(0.99), samples.front(), samples.back(), notes);
}

} // namespace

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
    QImage image(view * Scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(Scale);
    // A staff space that puts four of these dense bars on a system.
    const double space = 10.0;
    std::vector<double> frames;
    std::size_t systems = 0;
    for (int i = 0; i < 200; ++i) {
        const auto start = BenchClock::now();
        const Engraving engraving = engrave(page, view.width() / space - 4);
        image.fill(Qt::white);
        QPainter painter(&image);
        paintEngraving(painter, engraving, font, QPointF(2 * space, space), space, 0, engraving.height + 1);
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
    Piece piano { makeRhythmicLine(studio, StudioStaff::Grand, run, 11), "Bench", "Velmora", 96, {} };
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
        pianoSystems = engrave(reading.piece->music, 90).systems.size();
        imports.push_back(millisecondsSince(start));
    }
    char pianoNotes[160];
    std::snprintf(pianoNotes, sizeof pianoNotes,
        "%zu measures, %zu KB of partwise MusicXML, two staves, %zu systems 90 spaces wide, 20 times", piano.music.measures.size(),
        xml.size() / 1024, pianoSystems);
    printRow("pieces: a 300-measure piano piece read and laid out", imports, pianoNotes);

    // A worksheet of four pages: 72 of those measures.
    const QTemporaryDir folder;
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
        pages = static_cast<int>(pdf.readAll().count("/Type /Page\n"));
    }
    char sheetNotes[160];
    std::snprintf(sheetNotes, sizeof sheetNotes, "%d pages, A4, 72 measures of a piano piece, 10 times", pages);
    printRow("pieces: a worksheet written as PDF", worksheets, sheetNotes);
    return 0;
}
