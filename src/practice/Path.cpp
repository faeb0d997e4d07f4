// SPDX-License-Identifier: GPL-3.0-or-later
#include "Path.h"

#include "Rhythm.h"
#include "Timing.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace velmora {

namespace {

using enum PathStaves;
using enum RunLevel;

// The path, one step a row. Keys are counted in fifths (sharps up, flats
// down), each page taking one of the row's; ledger lines reach beyond each
// staff; a tempo counts the meter's beats (dotted quarters in 6/8); read-ahead
// -1 keeps every note in sight, 0 to 3 hides the cursor's next note and that
// many more. Every step is passed with three pages in a row at 90 % pitch and
// 80 % in time (the defaults of PathStep).
const std::vector<PathStep> Path = {
    // clang-format off
    //staves          fifths  accid.  ledger  intervals    rhythm  meter     tempo  ahead  piece  bars
    { Treble,          0,  0, false,  0,      Steps,       1,      { 4, 4 }, 60,    -1,    1,     8 }, //  1
    { Treble,          0,  0, false,  1,      Skips,       1,      { 4, 4 }, 60,    -1,    1,     8 }, //  2
    { Bass,            0,  0, false,  0,      Steps,       1,      { 4, 4 }, 60,    -1,    1,     8 }, //  3
    { Bass,            0,  0, false,  1,      Skips,       1,      { 4, 4 }, 60,    -1,    1,     8 }, //  4
    { TrebleOrBass,    0,  0, false,  1,      Skips,       2,      { 3, 4 }, 66,    -1,    1,     8 }, //  5
    { TrebleOrBass,    0,  0, false,  2,      Fifths,      2,      { 4, 4 }, 72,    -1,    2,     8 }, //  6
    { Treble,          1,  1, false,  1,      Skips,       3,      { 4, 4 }, 66,    -1,    2,     8 }, //  7 the first sharp: G major
    { Bass,           -1, -1, false,  1,      Skips,       3,      { 3, 4 }, 66,    -1,    2,     8 }, //  8 the first flat: F major
    { TrebleOrBass,   -1,  1, false,  2,      Fifths,      3,      { 4, 4 }, 72,    -1,    2,     8 }, //  9
    { Grand,           0,  0, false,  1,      Steps,       3,      { 4, 4 }, 60,    -1,    2,     8 }, // 10 both staves at once
    { Grand,          -1,  1, false,  2,      Skips,       4,      { 4, 4 }, 66,    -1,    3,     6 }, // 11
    { TrebleOrBass,   -2,  2, false,  2,      Fifths,      4,      { 2, 4 }, 76,    -1,    3,     6 }, // 12
    { Grand,          -2,  2, false,  2,      Fifths,      4,      { 3, 4 }, 72,    -1,    3,     6 }, // 13
    { TrebleOrBass,   -2,  2, true,   2,      Skips,       4,      { 4, 4 }, 72,    -1,    3,     6 }, // 14 accidentals
    { Grand,          -2,  2, true,   2,      Fifths,      5,      { 4, 4 }, 72,    -1,    3,     6 }, // 15
    { Grand,          -3,  3, true,   2,      Fifths,      5,      { 3, 4 }, 76,    -1,    3,     6 }, // 16
    { Grand,          -3,  3, true,   2,      Octaves,     5,      { 4, 4 }, 80,    -1,    4,     6 }, // 17
    { Grand,          -3,  3, true,   2,      Octaves,     6,      { 6, 8 }, 56,    -1,    4,     6 }, // 18 compound meters
    { Grand,          -4,  4, true,   2,      Octaves,     6,      { 4, 4 }, 84,    -1,    4,     6 }, // 19
    { Grand,          -4,  4, true,   2,      Octaves,     6,      { 4, 4 }, 84,    0,     4,     6 }, // 20 read-ahead
    { Grand,          -4,  4, true,   2,      WithTriads,  6,      { 3, 4 }, 80,    0,     4,     4 }, // 21 triads
    { Grand,          -5,  5, true,   2,      WithTriads,  7,      { 4, 4 }, 72,    0,     4,     4 }, // 22 sixteenths
    { Grand,          -5,  5, true,   2,      WithTriads,  7,      { 6, 8 }, 60,    1,     4,     4 }, // 23
    { Grand,          -5,  5, true,   2,      WithTriads,  7,      { 4, 4 }, 84,    1,     5,     4 }, // 24
    { Grand,          -6,  6, true,   2,      WithTriads,  7,      { 4, 4 }, 96,    1,     5,     4 }, // 25
    { Grand,          -6,  6, true,   2,      WithTriads,  8,      { 4, 4 }, 84,    1,     5,     4 }, // 26 triplets, syncopation
    { Grand,          -7,  7, true,   2,      WithTriads,  8,      { 5, 4 }, 92,    2,     5,     4 }, // 27 any key
    { Grand,          -7,  7, true,   2,      WithTriads,  8,      { 4, 4 }, 100,   2,     5,     4 }, // 28
    { Grand,          -7,  7, true,   2,      WithTriads,  8,      { 3, 4 }, 108,   2,     5,     4 }, // 29
    { Grand,          -7,  7, true,   2,      WithTriads,  8,      { 4, 4 }, 120,   2,     5,     4 }, // 30
    // clang-format on
};

std::uint32_t mixed(std::uint32_t seed, std::uint32_t salt)
{
    std::uint32_t x = seed + 0x9e3779b9u * (salt + 1);
    x = (x ^ (x >> 16)) * 0x7feb352du;
    x = (x ^ (x >> 15)) * 0x846ca68bu;
    return x ^ (x >> 16);
}

// "F#4", "Bb3", "C5" as a written note.
std::optional<WrittenNote> noteNamed(std::string_view name)
{
    static constexpr std::string_view Letters = "CDEFGAB";
    if (name.size() < 2 || Letters.find(name[0]) == std::string_view::npos)
        return std::nullopt;
    WrittenNote note;
    note.letter = static_cast<int>(Letters.find(name[0]));
    std::size_t at = 1;
    if (name[at] == '#' || name[at] == 'b')
        note.alter = name[at++] == '#' ? 1 : -1;
    if (at + 1 != name.size() || name[at] < '0' || name[at] > '9')
        return std::nullopt;
    note.octave = name[at] - '0';
    return note;
}

int soundingNotes(const Music& music, int* altered)
{
    int notes = 0;
    for (const Onset& onset : onsetsOf(music))
        for (const WrittenNote& note : onset.notes) {
            ++notes;
            *altered += note.alter != 0;
        }
    return notes;
}

// Every note struck on the page becomes one of `notes`, in a seeded order;
// a note held by a tie stays the one it is held from. On the grand staff
// each goes to its own staff, the other holding the time silently.
void rewriteWith(Music& music, StudioStaff staff, const std::vector<WrittenNote>& notes, std::uint32_t seed)
{
    std::size_t next = mixed(seed, 11) % notes.size();
    std::vector<WrittenNote> held;
    for (Measure& measure : music.measures) {
        const std::size_t events = measure.voices.front().events.size();
        for (std::size_t e = 0; e < events; ++e) {
            bool sounding = false;
            bool tied = false;
            for (const Voice& voice : measure.voices) {
                sounding |= !voice.events[e].notes.empty();
                tied |= voice.events[e].anyTied();
            }
            if (!sounding)
                continue;
            if (held.empty()) {
                held = { notes[next] };
                next = (next + 1 + mixed(seed, static_cast<std::uint32_t>(next)) % 2) % notes.size();
            }
            for (std::size_t v = 0; v < measure.voices.size(); ++v) {
                Event& event = measure.voices[v].events[e];
                const bool here = measure.voices.size() == 1 || (clefOfNote(staff, held.front()) == StaffClef::Treble) == (v == 0);
                event.notes = here ? held : std::vector<WrittenNote> {};
                event.spacer = !here;
                event.tieAll(here && tied);
            }
            if (!tied)
                held.clear();
        }
    }
}

} // namespace

const std::vector<PathStep>& readingPath() { return Path; }

QString stepName(const PathStep& step, const Language& language)
{
    auto text = [&language](const char* source) { return language.translate("velmora::Texts", source); };
    QStringList parts;
    switch (step.staves) {
    case Treble:
        parts << text(QT_TRANSLATE_NOOP("velmora::Texts", "Treble clef"));
        break;
    case Bass:
        parts << text(QT_TRANSLATE_NOOP("velmora::Texts", "Bass clef"));
        break;
    case TrebleOrBass:
        parts << text(QT_TRANSLATE_NOOP("velmora::Texts", "Treble or bass clef"));
        break;
    case Grand:
        parts << text(QT_TRANSLATE_NOOP("velmora::Texts", "Grand staff"));
        break;
    }
    const int reach = std::max(std::abs(step.fewestFifths), std::abs(step.mostFifths));
    if (reach == 0)
        parts << text(QT_TRANSLATE_NOOP("velmora::Texts", "C major"));
    else if (step.fewestFifths == 1 && step.mostFifths == 1)
        parts << text(QT_TRANSLATE_NOOP("velmora::Texts", "one sharp"));
    else if (step.fewestFifths == -1 && step.mostFifths == -1)
        parts << text(QT_TRANSLATE_NOOP("velmora::Texts", "one flat"));
    else if (reach == 1)
        parts << text(QT_TRANSLATE_NOOP("velmora::Texts", "one sharp or flat"));
    else if (reach >= HighestFifths)
        parts << text(QT_TRANSLATE_NOOP("velmora::Texts", "any key"));
    else
        parts << text(QT_TRANSLATE_NOOP("velmora::Texts", "up to %1 sharps or flats")).arg(reach);
    if (step.accidentals)
        parts << text(QT_TRANSLATE_NOOP("velmora::Texts", "accidentals"));
    if (step.ledgerLines == 0)
        parts << text(QT_TRANSLATE_NOOP("velmora::Texts", "on the staff"));
    else if (step.ledgerLines == 1)
        parts << text(QT_TRANSLATE_NOOP("velmora::Texts", "one ledger line"));
    else
        parts << text(QT_TRANSLATE_NOOP("velmora::Texts", "%1 ledger lines")).arg(step.ledgerLines);
    switch (step.intervals) {
    case Steps:
        parts << text(QT_TRANSLATE_NOOP("velmora::Texts", "steps"));
        break;
    case Skips:
        parts << text(QT_TRANSLATE_NOOP("velmora::Texts", "skips"));
        break;
    case Fifths:
        parts << text(QT_TRANSLATE_NOOP("velmora::Texts", "up to fifths"));
        break;
    case Octaves:
        parts << text(QT_TRANSLATE_NOOP("velmora::Texts", "up to octaves"));
        break;
    case WithTriads:
        parts << text(QT_TRANSLATE_NOOP("velmora::Texts", "leaps and triads"));
        break;
    }
    parts << text(QT_TRANSLATE_NOOP("velmora::Texts", "rhythm level %1 in %2 at %3"))
                 .arg(step.rhythmLevel)
                 .arg(QStringLiteral("%1/%2").arg(step.meter.beats).arg(step.meter.beatType))
                 .arg(step.tempo);
    if (step.readAhead >= 0)
        parts << text(QT_TRANSLATE_NOOP("velmora::Texts", "reading %1 ahead")).arg(step.readAhead + 1);
    return parts.join(language.translate("velmora::Texts", ", ", "between the parts of a step's name on the reading path"));
}

PathPage makePathPage(const std::vector<PathStep>& path, int step, std::uint32_t seed, const PageFocus& focus)
{
    PathPage page;
    page.step = std::clamp(step, 0, static_cast<int>(path.size()) - 1);
    page.seed = seed;
    page.focus = focus;
    const PathStep& row = path[static_cast<std::size_t>(page.step)];
    // A step that brings keys with sharps or flats and no accidentals never
    // gives C major: a page without signs would pass a reader who gets
    // every sign wrong. With accidentals a page in C has signs of its own.
    std::vector<int> keys;
    for (int fifths = row.fewestFifths; fifths <= std::max(row.fewestFifths, row.mostFifths); ++fifths)
        if (fifths != 0 || row.accidentals || (row.fewestFifths == 0 && row.mostFifths <= 0))
            keys.push_back(fifths);
    page.studio.key
        = KeySignature { std::clamp(keys[mixed(seed, 1) % static_cast<std::uint32_t>(keys.size())], LowestFifths, HighestFifths) };
    page.studio.accidentals = row.accidentals;
    for (std::size_t c = 0; c < page.studio.ranges.size(); ++c) {
        const int bottom = bottomLineStep(static_cast<StaffClef>(c));
        page.studio.ranges[c] = { bottom - 2 * row.ledgerLines, bottom + 8 + 2 * row.ledgerLines };
    }
    switch (row.staves) {
    case Treble:
        page.staff = StudioStaff::Treble;
        break;
    case Bass:
        page.staff = StudioStaff::Bass;
        break;
    case TrebleOrBass:
        page.staff = mixed(seed, 2) % 2 ? StudioStaff::Bass : StudioStaff::Treble;
        break;
    case Grand:
        page.staff = StudioStaff::Grand;
        break;
    }
    page.studio.staves = { page.staff };

    RunSettings& run = page.run;
    run.level = focus.rhythm ? RunLevel::Steps : row.intervals;
    run.rhythm = true;
    run.inTime = true;
    run.rhythmLevel = row.rhythmLevel;
    run.meter = row.meter;
    run.tempo = row.tempo;
    run.bars = row.bars;
    run.readAhead = row.readAhead >= 0;
    run.span = std::max(0, row.readAhead);
    run.tempoFollows = false;

    // A page in a key with sharps or flats, or with accidentals, has enough
    // of them that reading them wrong cannot pass: more than the tenth of
    // the notes a page may miss. The search is seeded too.
    const bool signs = page.studio.key.fifths != 0 || row.accidentals;
    int bestShare = -1;
    for (std::uint32_t attempt = 0; attempt < 16; ++attempt) {
        Music music = makeRhythmicLine(page.studio, page.staff, run, mixed(seed, 3 + attempt));
        int altered = 0;
        const int notes = soundingNotes(music, &altered);
        const int share = notes > 0 ? 1000 * altered / notes : 0;
        if (share > bestShare) {
            bestShare = share;
            page.music = std::move(music);
        }
        if (!signs || share >= 125)
            break;
    }

    std::vector<WrittenNote> chosen;
    const NoteRange range = page.studio.rangeOf(page.staff);
    for (const std::string& name : focus.notes)
        if (const auto note = noteNamed(name); note && isPlayable(*note) && note->step() >= range.lowest && note->step() <= range.highest
            && (row.accidentals || accidentalOf(page.studio.key, *note) == Accidental::None)
            && std::ranges::find(chosen, *note) == chosen.end())
            chosen.push_back(*note);
    if (!chosen.empty())
        rewriteWith(page.music, page.staff, chosen, seed);
    return page;
}

std::int64_t pageMusicMs(const PathPage& page)
{
    const InTimeRun run(page.music, page.run.tempo, 0);
    return run.downbeatMs() + static_cast<std::int64_t>(std::llround(run.schedule().endMs));
}

bool pagePasses(const PathStep& step, const PageFigures& page)
{
    // Counted, not divided, so that a mark met exactly is met.
    constexpr double Slack = 1e-9;
    return page.notes > 0 && page.pitchRight >= step.passPitch * page.notes - Slack && page.inTime >= step.passRhythm * page.notes - Slack
        && page.tempo >= step.tempo;
}

Promotion afterPage(const std::vector<PathStep>& path, StepProgress progress, const PageFigures& page)
{
    Promotion promotion { progress, false, false };
    const int last = static_cast<int>(path.size()) - 1;
    if (page.step < 0 || page.step > last)
        return promotion;
    promotion.pagePassed = pagePasses(path[static_cast<std::size_t>(page.step)], page);
    if (page.step != progress.step) // a page of another step says nothing about this one
        return promotion;
    if (!promotion.pagePassed) {
        promotion.progress.passedInARow = 0;
        return promotion;
    }
    if (++promotion.progress.passedInARow >= path[static_cast<std::size_t>(page.step)].pagesToPass) {
        promotion.stepPassed = true;
        promotion.progress = { std::min(page.step + 1, last), 0 };
    }
    return promotion;
}

StepProgress goToStep(const std::vector<PathStep>& path, int step) { return { std::clamp(step, 0, static_cast<int>(path.size()) - 1), 0 }; }

} // namespace velmora
