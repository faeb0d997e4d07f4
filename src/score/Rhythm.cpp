// SPDX-License-Identifier: GPL-3.0-or-later
#include "Rhythm.h"

#include <algorithm>
#include <array>
#include <map>
#include <random>
#include <span>
#include <sstream>
#include <string_view>

namespace velmora {

namespace {

// A cell as written in the tables: values w h q e s, a dot per '.', "3" for a
// triplet's third, 'r' before a rest: "q. e", "re e", "e3 e3 e3".
RhythmBar parseCell(std::string_view text)
{
    RhythmBar cell;
    std::istringstream words { std::string(text) };
    std::string word;
    while (words >> word) {
        Beat beat;
        std::size_t at = 0;
        if (word[at] == 'r') {
            beat.rest = true;
            ++at;
        }
        const std::string_view letters = "whqest";
        beat.duration.value = static_cast<NoteValue>(letters.find(word[at++]));
        for (; at < word.size(); ++at) {
            if (word[at] == '.')
                ++beat.duration.dots;
            else if (word[at] == '3')
                beat.duration.tuplet = Triplet;
        }
        cell.push_back(beat);
    }
    return cell;
}

Fraction lengthOf(const RhythmBar& beats)
{
    Fraction length;
    for (const Beat& beat : beats)
        length += beat.duration.length();
    return length;
}

// One cell of a table: the level that brings it and how likely it is chosen.
struct CellEntry {
    int level;
    const char* text;
    int weight = 2;
};

// Cells filling one beat of a quarter (or, in 7/8, two eighths).
constexpr CellEntry QuarterBeat[] = {
    { 1, "q", 3 },
    { 2, "rq", 1 },
    { 4, "e e", 3 },
    { 5, "e re" },
    { 5, "re e" },
    { 7, "s s s s" },
    { 7, "e s s" },
    { 7, "s s e" },
    { 7, "e. s" },
    { 8, "e3 e3 e3", 3 },
};
// Cells filling one dotted-quarter beat.
constexpr CellEntry DottedQuarterBeat[] = {
    { 6, "q.", 3 },
    { 6, "q e", 3 },
    { 6, "e e e", 3 },
    { 6, "rq.", 1 },
    { 6, "re e e", 1 },
    { 7, "e. s e" },
    { 7, "s s e e" },
    { 7, "e e s s" },
};

// A note longer than a beat: the beats it spans, in a meter of this beat.
struct LongEntry {
    int level;
    const char* text;
    bool compound; // in beats of a dotted quarter
};
constexpr LongEntry LongCells[] = {
    { 1, "h", false },
    { 1, "w", false },
    { 3, "h.", false },
    { 5, "q. e", false },
    { 8, "e q e", false }, // syncopation
    { 6, "h.", true },
};

bool fitsAt(const RhythmBar& cell, const TimeSignature& time, Fraction start)
{
    const Fraction end = start + lengthOf(cell);
    if (end > time.barLength())
        return false;
    // 4/4 shows its middle: nothing but a whole note crosses it.
    if (time == TimeSignature { 4, 4 } && start < Fraction(1, 2) && end > Fraction(1, 2))
        return start == Fraction(0) && end == Fraction(1) && cell.size() == 1;
    // A dotted half starts a bar, or in 12/8 either half of it.
    if (cell.size() == 1 && cell.front().duration == Duration { NoteValue::Half, 1, {} })
        return time.isCompound() ? (start / Fraction(3, 4)).denominator() == 1 : start == Fraction(0);
    return true;
}

// The tables' cells, read once.
const RhythmBar& cellOf(const char* text)
{
    static std::map<const char*, RhythmBar> parsed;
    auto found = parsed.find(text);
    if (found == parsed.end())
        found = parsed.emplace(text, parseCell(text)).first;
    return found->second;
}

struct Candidate {
    RhythmBar cell;
    int beatsSpanned;
    int weight;
};

} // namespace

std::vector<TimeSignature> metersOfLevel(int level)
{
    // Each meter with the level it comes in at; 4/4 is there from the start.
    struct MeterFrom {
        int level;
        TimeSignature meter;
    };
    static constexpr std::array<MeterFrom, 9> Meters { { { 0, { 4, 4 } }, { 2, { 2, 4 } }, { 2, { 3, 4 } }, { 6, { 3, 8 } },
        { 6, { 6, 8 } }, { 6, { 9, 8 } }, { 6, { 12, 8 } }, { 8, { 5, 4 } }, { 8, { 7, 8 } } } };
    std::vector<TimeSignature> meters;
    for (const MeterFrom& row : Meters)
        if (row.level == 0 || level >= row.level)
            meters.push_back(row.meter);
    return meters;
}

std::vector<RhythmBar> makeRhythm(int level, TimeSignature time, int bars, std::uint32_t seed)
{
    level = std::clamp(level, LowestRhythmLevel, HighestRhythmLevel);
    const std::vector<TimeSignature> meters = metersOfLevel(level);
    if (std::ranges::find(meters, time) == meters.end())
        time = meters.front();
    std::mt19937 random(seed);
    const std::vector<Fraction> beatLengths = time.beatLengths();

    const auto candidatesAt = [&](std::size_t beat, Fraction start, bool lastBar) {
        std::vector<Candidate> found;
        const auto consider = [&](const RhythmBar& cell, int spanned, int weight) {
            if (!fitsAt(cell, time, start))
                return;
            // The line ends on a note of a beat or more.
            if (lastBar && start + lengthOf(cell) == time.barLength() && (cell.size() != 1 || cell.front().rest))
                return;
            found.push_back({ cell, spanned, weight });
        };
        const Fraction beatLength = beatLengths[beat];
        const bool dottedBeat = beatLength == Fraction(3, 8);
        const auto& table = dottedBeat ? std::span<const CellEntry>(DottedQuarterBeat) : std::span<const CellEntry>(QuarterBeat);
        for (const CellEntry& entry : table) {
            if (entry.level > level)
                continue;
            const RhythmBar& cell = cellOf(entry.text);
            // Triplets belong to quarter beats; 7/8's beats are eighths' pairs.
            if (time.beatType == 8 && std::ranges::any_of(cell, [](const Beat& b) { return b.duration.isTriplet(); }))
                continue;
            // A cell new at this level comes more often, so the level shows.
            consider(cell, 1, entry.weight + (entry.level == level ? 2 : 0));
        }
        for (const LongEntry& entry : LongCells) {
            if (entry.level > level || entry.compound != time.isCompound())
                continue;
            const RhythmBar& cell = cellOf(entry.text);
            // The beats it spans, all of this meter's beats being equal here.
            const Fraction length = lengthOf(cell);
            const Fraction spans = length / beatLength;
            if (spans.denominator() != 1 || beat + static_cast<std::size_t>(spans.numerator()) > beatLengths.size())
                continue;
            if (!std::all_of(beatLengths.begin() + static_cast<std::ptrdiff_t>(beat),
                    beatLengths.begin() + static_cast<std::ptrdiff_t>(beat) + spans.numerator(),
                    [&](Fraction b) { return b == beatLength; }))
                continue;
            consider(cell, static_cast<int>(spans.numerator()), entry.level == level ? 3 : 2);
        }
        return found;
    };

    std::vector<RhythmBar> rhythm;
    for (int bar = 0; bar < bars; ++bar) {
        const bool lastBar = bar == bars - 1;
        RhythmBar beats;
        Fraction start;
        for (std::size_t beat = 0; beat < beatLengths.size();) {
            std::vector<Candidate> found = candidatesAt(beat, start, lastBar);
            if (found.empty()) // never with the tables above; a beat's note keeps the bar whole all the same
                found.push_back(
                    { { Beat { beatLengths[beat] == Fraction(3, 8) ? Duration { NoteValue::Quarter, 1, {} } : Duration {} } }, 1, 1 });
            std::vector<int> weights;
            for (const Candidate& candidate : found)
                weights.push_back(candidate.weight);
            const Candidate& chosen = found[std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(random)];
            beats.insert(beats.end(), chosen.cell.begin(), chosen.cell.end());
            start += lengthOf(chosen.cell);
            beat += static_cast<std::size_t>(chosen.beatsSpanned);
        }
        // From level 3 a bar's last note may be held into the next bar's first.
        if (level >= 3 && !rhythm.empty() && !rhythm.back().back().rest && !beats.front().rest
            && std::uniform_int_distribution<int>(0, 3)(random) == 0)
            rhythm.back().back().tiedToNext = true;
        rhythm.push_back(std::move(beats));
    }
    return rhythm;
}

} // namespace velmora
