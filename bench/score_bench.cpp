// SPDX-License-Identifier: GPL-3.0-or-later
// Music with rhythm: a page of three systems of four 4/4 bars (sixteenths,
// triplets and chords) laid out and painted at scale 2 in a 1400 x 800 view,
// and a 32-bar line generated and laid out. Prints Markdown table rows;
// asserts nothing.
#include "MusicFont.h"
#include "MusicText.h"
#include "Runs.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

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
    QGuiApplication app(argc, argv);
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
    return 0;
}
