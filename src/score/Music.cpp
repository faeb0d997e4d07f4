// SPDX-License-Identifier: GPL-3.0-or-later
#include "Music.h"

#include <algorithm>
#include <map>
#include <optional>

namespace velmora {

// Each dot adds half of what the one before added, and the tuplet scales the sum last. A dotted
// quarter is 1/4 + 1/8 = 3/8, and in a triplet 3/8 * 2/3 = 1/4, so differently written values can
// have equal lengths.
Fraction Duration::length() const
{
    Fraction base(1, std::int64_t { 1 } << static_cast<int>(value));
    Fraction length = base;
    for (int dot = 1; dot <= dots; ++dot)
        length += Fraction(1, std::int64_t { 1 } << dot) * base;
    return length * tuplet.factor();
}

namespace {

// A length of plain values from the whole down, as few as may be: a run of
// halvings is one (dotted) value, so 7/8 is a double-dotted half; wholes
// repeat. Nothing when the length needs a value shorter than a 128th.
std::optional<std::vector<Duration>> plainDurationsOf(Fraction length, Tuplet tuplet)
{
    std::vector<Duration> parts;
    constexpr int Shortest = static_cast<int>(NoteValue::HundredTwentyEighth);
    // The tuplet has to cancel the odd factor of the length's denominator, as exactDurationsOf
    // arranges: 5/12 in 3:2 becomes 5/8. Only then is the denominator a power of two, and the
    // numerator taken below a whole count of 128ths.
    const Fraction plain = length / tuplet.factor(); // what the values add up to before the tuplet
    // The upper bound of 64 wholes also limits how many parts the loop over wholes can add.
    if (plain.denominator() > (std::int64_t { 1 } << Shortest) || plain <= Fraction(0) || plain > Fraction(64))
        return std::nullopt;
    // The length in 128ths, read bit by bit from the wholes down.
    std::int64_t units = (plain * Fraction(std::int64_t { 1 } << Shortest)).numerator();
    const std::int64_t whole = std::int64_t { 1 } << Shortest;
    for (; units >= whole; units -= whole)
        parts.push_back({ NoteValue::Whole, 0, tuplet });
    // With the wholes gone, each bit of units stands for one value from the half (64) down to the
    // 128th (1). 5/8 is 80 = 64 + 16, which gives a half and an eighth; 15/16 is 120 = 64 + 32 +
    // 16 + 8, a double-dotted half and then a sixteenth.
    for (int value = 1; value <= Shortest;) {
        const std::int64_t bit = std::int64_t { 1 } << (Shortest - value);
        if (!(units & bit)) {
            ++value;
            continue;
        }
        int dots = 0;
        // Set bits directly below the value become its dots, two at most since a Duration has no
        // more; a longer run starts a new value.
        while (dots < 2 && value + dots + 1 <= Shortest && (units & (bit >> (dots + 1))))
            ++dots;
        parts.push_back({ static_cast<NoteValue>(value), dots, tuplet });
        for (int d = 0; d <= dots; ++d)
            units &= ~(bit >> d);
        value += dots + 1;
    }
    return parts;
}

} // namespace

std::optional<std::vector<Duration>> exactDurationsOf(Fraction length)
{
    // The odd part of the denominator decides the tuplet: 1 means plain values, 3 a triplet, 5 a
    // quintuplet.
    std::int64_t odd = length.denominator();
    while (odd % 2 == 0)
        odd /= 2;
    if (odd == 1)
        return plainDurationsOf(length, {});
    if (odd > LongestTupletNumber)
        return std::nullopt;
    // The largest power of two below the odd number: 3:2, 5:4, 7:4, 9:8. For 1/6 the odd part is
    // 3, the plain length is 1/6 * 3/2 = 1/4, and the result is one triplet quarter.
    int normal = 1;
    while (normal * 2 < odd)
        normal *= 2;
    return plainDurationsOf(length, Tuplet { static_cast<int>(odd), normal });
}

std::optional<std::vector<Duration>> spacerDurationsOf(Fraction length)
{
    const auto values = exactDurationsOf(length);
    if (!values)
        return std::nullopt;
    std::vector<Duration> held;
    // Each value is worked out again from its own length, which can drop a tuplet it doesn't need.
    // 13/24 first gives a triplet dotted half and a triplet sixteenth; the first lasts 1/2 and
    // becomes a plain half, the second lasts 1/24 and stays as it is.
    for (const Duration& value : *values) {
        const auto again = exactDurationsOf(value.length());
        if (!again)
            return std::nullopt;
        held.insert(held.end(), again->begin(), again->end());
    }
    return held;
}

std::optional<std::vector<Duration>> durationsOf(Fraction length)
{
    if (length <= Fraction(0))
        return std::nullopt;
    // The first match wins, and fewer dots and no tuplet are tried first for each value, so 1/2 is
    // a half and not a triplet dotted half. The search also finds single values exactDurationsOf
    // doesn't give: 3/2 as a dotted whole, not a whole and a half, and 3/256 as a dotted 128th.
    for (int value = 0; value <= static_cast<int>(NoteValue::HundredTwentyEighth); ++value)
        for (int dots = 0; dots <= 2; ++dots)
            for (Tuplet tuplet : { Tuplet {}, Triplet })
                if (Duration { static_cast<NoteValue>(value), dots, tuplet }.length() == length)
                    return std::vector { Duration { static_cast<NoteValue>(value), dots, tuplet } };
    return exactDurationsOf(length);
}

std::vector<Fraction> TimeSignature::beatLengths() const
{
    if (isCompound())
        return std::vector<Fraction>(static_cast<std::size_t>(beats / 3), Fraction(3, 8));
    if (beatType == 8 && beats == 3) // felt in one
        return { Fraction(3, 8) };
    if (beatType == 8 && beats == 7)
        return { Fraction(1, 4), Fraction(1, 4), Fraction(3, 8) };
    if (beatType == 8 && beats == 5)
        return { Fraction(3, 8), Fraction(1, 4) };
    // Other meters count one beat for each unit of the lower number, so 3/4 gives three quarters
    // and 2/2 two halves.
    return std::vector<Fraction>(static_cast<std::size_t>(beats), Fraction(1, beatType));
}

std::vector<Fraction> TimeSignature::beamGroups() const
{
    if (beatType == 4 && beats == 4)
        return { Fraction(1, 2), Fraction(1, 2) };
    if ((beatType == 4 && (beats == 2 || beats == 3)) || (beatType == 8 && beats == 3))
        return { barLength() };
    return beatLengths();
}

std::string TimeSignature::text() const { return std::to_string(beats) + "/" + std::to_string(beatType); }

std::vector<Onset> onsetsOf(const Music& music)
{
    std::vector<Onset> onsets;
    // Keys a tie carries on from the previous event of each voice (by key,
    // so that a tie from G sharp to A flat holds too).
    std::map<int, std::vector<int>> heldByVoice;
    for (std::size_t m = 0; m < music.measures.size(); ++m) {
        std::map<Fraction, Onset> atOffset;
        const Measure& measure = music.measures[m];
        for (std::size_t v = 0; v < measure.voices.size(); ++v) {
            const Voice& voice = measure.voices[v];
            std::vector<int>& held = heldByVoice[static_cast<int>(v)];
            Fraction offset;
            for (std::size_t e = 0; e < voice.events.size(); ++e) {
                const Event& event = voice.events[e];
                // The struck notes must be picked before held is replaced below, since held still
                // describes the previous event here.
                std::vector<WrittenNote> struck;
                for (const WrittenNote& note : event.notes)
                    if (std::ranges::find(held, note.midi()) == held.end())
                        struck.push_back(note);
                // A tie reaches one event ahead only: a longer chain needs a tie on each event,
                // and a rest ends it. Of three quarters on C4 with only the first tied, the onsets
                // are at 0 and 1/2.
                held.clear();
                for (std::size_t n = 0; n < event.notes.size(); ++n)
                    if (event.isTied(n))
                        held.push_back(event.notes[n].midi());
                if (!struck.empty()) {
                    // Voices that strike at the same offset share one Onset. Offsets are exact
                    // fractions, so three triplet eighths of 1/12 meet another voice's quarter at
                    // 1/4. An event whose notes are all held makes no onset.
                    Onset& onset = atOffset[offset];
                    onset.measure = static_cast<int>(m);
                    onset.offset = offset;
                    onset.notes.insert(onset.notes.end(), struck.begin(), struck.end());
                    onset.events.emplace_back(static_cast<int>(v), static_cast<int>(e));
                }
                offset += event.duration.length();
            }
        }
        // The map yields the offsets in ascending order, but the notes were appended voice by
        // voice and need sorting by pitch.
        for (auto& [offset, onset] : atOffset) {
            std::ranges::sort(onset.notes, [](const WrittenNote& a, const WrittenNote& b) { return a.midi() < b.midi(); });
            onsets.push_back(std::move(onset));
        }
    }
    return onsets;
}

Fraction measureLength(const Music& music, int measure)
{
    Fraction longest;
    // An index outside the piece, a negative one included, makes at() throw. Rests and spacers
    // count towards a voice's length like notes.
    for (const Voice& voice : music.measures.at(static_cast<std::size_t>(measure)).voices) {
        Fraction length;
        for (const Event& event : voice.events)
            length += event.duration.length();
        longest = std::max(longest, length);
    }
    return longest == Fraction() ? music.time.barLength() : longest;
}

Music excerptOf(const Music& piece, int first, int last)
{
    Music excerpt;
    excerpt.clefs = piece.clefs;
    excerpt.key = piece.key;
    excerpt.time = piece.time;
    // A negative first becomes 0, and a first beyond the end matches no measure, so the excerpt
    // has none. A large last needs no clamp because the loop stops at the piece's end.
    first = std::clamp(first, 0, static_cast<int>(piece.measures.size()));
    for (int m = 0; m < static_cast<int>(piece.measures.size()) && m <= last; ++m) {
        const Measure& measure = piece.measures[static_cast<std::size_t>(m)];
        if (measure.key)
            excerpt.key = *measure.key;
        if (measure.time)
            excerpt.time = *measure.time;
        // A clef for a staff the piece doesn't have is ignored, which keeps the index within
        // excerpt.clefs.
        for (const auto& [staff, clef] : measure.clefs)
            if (staff >= 0 && staff < static_cast<int>(excerpt.clefs.size()))
                excerpt.clefs[static_cast<std::size_t>(staff)] = clef;
        if (m == first) {
            excerpt.measures.push_back(measure);
            excerpt.measures.back().key.reset();
            excerpt.measures.back().time.reset();
            excerpt.measures.back().clefs.clear();
        } else if (m > first) {
            excerpt.measures.push_back(measure);
        }
    }
    return excerpt;
}

std::vector<std::pair<int, int>> uniformStretches(const Music& piece)
{
    std::vector<std::pair<int, int>> stretches;
    const int count = static_cast<int>(piece.measures.size());
    for (int m = 0; m < count; ++m) {
        // Measure 0 opens a stretch even without changes, so back() below has an element. Both
        // ends are inclusive: five measures with a change at index 3 give (0, 2) and (3, 4), and
        // an empty piece gives no stretches.
        if (stretches.empty() || piece.measures[static_cast<std::size_t>(m)].hasChanges())
            stretches.emplace_back(m, m);
        else
            stretches.back().second = m;
    }
    return stretches;
}

Music staffOf(const Music& music, int staff)
{
    // Music with a single staff comes back whole, whatever staff was asked for.
    if (music.clefs.size() < 2)
        return music;
    staff = std::clamp(staff, 0, static_cast<int>(music.clefs.size()) - 1);
    Music one = music;
    one.clefs = { music.clefs[static_cast<std::size_t>(staff)] };
    for (Measure& measure : one.measures) {
        // Voices are filtered before they are renumbered to staff 0, since the filter needs their
        // old numbers. Removing some shifts the indices of the rest, so voice indices from
        // onsetsOf on the result don't refer to the original music.
        std::erase_if(measure.voices, [staff](const Voice& voice) { return voice.staff != staff; });
        for (Voice& voice : measure.voices)
            voice.staff = 0;
        std::erase_if(measure.clefs, [staff](const auto& change) { return change.first != staff; });
        for (auto& change : measure.clefs)
            change.first = 0;
    }
    return one;
}

std::string valueName(const Duration& duration)
{
    // Indexed by NoteValue, so the letters must keep the enum's order and count.
    static constexpr const char* Letters[] = { "w", "h", "q", "e", "s", "t", "x", "o" };
    std::string text = Letters[static_cast<int>(duration.value)];
    text.append(static_cast<std::size_t>(duration.dots), '.');
    if (duration.isTriplet())
        text += "3";
    else if (!duration.tuplet.isNone())
        text += std::to_string(duration.tuplet.actual) + ":" + std::to_string(duration.tuplet.normal);
    return text;
}

std::string describeMeasure(const Music& music, int measure)
{
    std::string text = music.time.text() + " |";
    const Measure& bar = music.measures.at(static_cast<std::size_t>(measure));
    for (std::size_t v = 0; v < bar.voices.size(); ++v) {
        if (v > 0)
            text += " /";
        for (const Event& event : bar.voices[v].events) {
            text += " ";
            // Spacers have no notes, so they print as "r" too.
            if (event.isRest()) {
                text += "r";
            } else {
                // A tie on every note is written once after the value, other ties after their own
                // notes: a quarter chord gives "C4+E4q~" or "C4~+E4q".
                const bool all = std::ranges::count(event.ties, true) == static_cast<std::ptrdiff_t>(event.notes.size());
                for (std::size_t n = 0; n < event.notes.size(); ++n) {
                    if (n)
                        text += '+';
                    text += event.notes[n].name();
                    if (!all && event.isTied(n))
                        text += '~';
                }
            }
            text += valueName(event.duration);
            // The rest check is needed because a rest without ties has zero ties and zero notes,
            // which would count as all tied.
            if (!event.isRest() && std::ranges::count(event.ties, true) == static_cast<std::ptrdiff_t>(event.notes.size()))
                text += "~";
        }
    }
    return text + " |";
}

} // namespace velmora
