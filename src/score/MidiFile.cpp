// SPDX-License-Identifier: GPL-3.0-or-later
#include "MidiFile.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <map>
#include <numeric>

namespace velmora {

namespace {

// --- the file's events ----------------------------------------------------------

constexpr int MostTracks = 1024;
constexpr std::int64_t LatestTick = std::int64_t { 1 } << 40;

class ByteReader {
public:
    ByteReader(std::string_view bytes)
        : m_bytes(bytes)
    {
    }
    bool atEnd() const { return m_at >= m_bytes.size(); }
    bool failed() const { return m_failed; }
    std::size_t left() const { return m_failed ? 0 : m_bytes.size() - m_at; }
    int byte()
    {
        if (m_at >= m_bytes.size()) {
            m_failed = true;
            return 0;
        }
        return static_cast<unsigned char>(m_bytes[m_at++]);
    }
    std::uint32_t number(int bytes)
    {
        std::uint32_t value = 0;
        for (int i = 0; i < bytes; ++i)
            value = value << 8 | static_cast<std::uint32_t>(byte());
        return value;
    }
    // A variable-length quantity: at most four bytes of seven bits.
    std::uint32_t varying()
    {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const int b = byte();
            value = value << 7 | static_cast<std::uint32_t>(b & 0x7f);
            if (!(b & 0x80))
                return value;
        }
        m_failed = true;
        return 0;
    }
    std::string_view take(std::size_t count)
    {
        if (count > left()) {
            m_failed = true;
            m_at = m_bytes.size();
            return {};
        }
        const std::string_view part = m_bytes.substr(m_at, count);
        m_at += count;
        return part;
    }

private:
    std::string_view m_bytes;
    std::size_t m_at = 0;
    bool m_failed = false;
};

// One track's events; false when it is damaged.
bool readTrack(std::string_view bytes, int track, MidiEvents& events, std::string& why)
{
    ByteReader in(bytes);
    std::int64_t tick = 0;
    int status = 0;
    std::map<std::pair<int, int>, std::deque<std::int64_t>> sounding; // (channel, pitch) -> starts
    const auto endNote = [&](int channel, int pitch, std::int64_t at) {
        auto found = sounding.find({ channel, pitch });
        if (found == sounding.end() || found->second.empty())
            return; // an end with no start: nothing to end
        events.notes.push_back({ found->second.front(), at, pitch, channel, track });
        found->second.pop_front();
    };
    while (!in.atEnd()) {
        tick += in.varying();
        if (in.failed() || tick > LatestTick) {
            why = "a damaged time";
            return false;
        }
        int first = in.byte();
        if (first < 0x80) { // running status: the byte is the first data byte
            if (status == 0) {
                why = "data with no status";
                return false;
            }
        } else {
            status = first;
            if (status < 0xf0)
                first = in.byte();
        }
        if (status == 0xff) {
            status = 0; // a meta event cancels running status
            const int type = in.byte();
            const std::string_view data = in.take(in.varying());
            if (in.failed()) {
                why = "a damaged meta event";
                return false;
            }
            if (type == 0x2f)
                break;
            if (type == 0x51 && data.size() == 3) {
                const int micros = static_cast<unsigned char>(data[0]) << 16 | static_cast<unsigned char>(data[1]) << 8
                    | static_cast<unsigned char>(data[2]);
                if (micros > 0)
                    events.tempos.emplace_back(tick, micros);
            } else if (type == 0x58 && data.size() >= 2) {
                const int beats = static_cast<unsigned char>(data[0]);
                const int power = static_cast<unsigned char>(data[1]);
                if (beats >= 1 && beats <= 64 && power <= 5)
                    events.meters.emplace_back(tick, TimeSignature { beats, 1 << power });
            } else if (type == 0x59 && data.size() == 2) {
                const int fifths = static_cast<signed char>(data[0]);
                if (fifths >= LowestFifths && fifths <= HighestFifths)
                    events.keys.emplace_back(tick, std::pair { fifths, data[1] != 0 });
            } else if (type == 0x03 && track == 0 && events.title.empty()) {
                events.title = std::string(data.substr(0, 200));
            }
            continue;
        }
        if (status == 0xf0 || status == 0xf7) {
            status = 0;
            in.take(in.varying());
            if (in.failed()) {
                why = "a damaged system exclusive message";
                return false;
            }
            continue;
        }
        if (status >= 0xf0) {
            why = "an unknown status byte";
            return false;
        }
        const int kind = status & 0xf0;
        const int channel = status & 0x0f;
        const int data1 = first & 0x7f;
        const int data2 = (kind == 0xc0 || kind == 0xd0) ? 0 : in.byte() & 0x7f;
        if (in.failed()) {
            why = "a message cut short";
            return false;
        }
        if (kind == 0x90 && data2 > 0) {
            sounding[{ channel, data1 }].push_back(tick);
            if (events.notes.size() + sounding.size() > MostMidiNotes) {
                why = "more than " + std::to_string(MostMidiNotes) + " notes";
                return false;
            }
        } else if (kind == 0x80 || kind == 0x90) {
            endNote(channel, data1, tick);
        }
    }
    for (auto& [key, starts] : sounding) // still sounding at the track's end: ended there
        for (std::int64_t start : starts)
            events.notes.push_back({ start, tick, key.second, key.first, track });
    return true;
}

// --- notation --------------------------------------------------------------------

// Krumhansl and Kessler's profiles of how well each degree fits a key.
constexpr std::array<double, 12> MajorProfile = { 6.35, 2.23, 3.48, 2.33, 4.38, 4.09, 2.52, 5.19, 2.39, 3.66, 2.29, 2.88 };
constexpr std::array<double, 12> MinorProfile = { 6.33, 2.68, 3.52, 5.38, 2.60, 3.53, 2.54, 4.75, 3.98, 2.69, 3.34, 3.17 };

// The signature of a major key by its tonic's pitch class: up to five
// sharps, else flats (F sharp major is written as G flat).
int fifthsOfMajor(int tonic)
{
    const int fifths = (tonic * 7) % 12;
    return fifths > 5 ? fifths - 12 : fifths;
}

// A pitch spelled in its key; in a minor key the raised sixth and seventh
// keep their letters (G sharp in A minor, not A flat; C sharp in D minor).
WrittenNote keySpellingOf(int midi, KeySignature key, bool minor)
{
    if (minor) {
        const WrittenNote tonic = key.minorTonic();
        const int tonicClass = ((tonic.midi() % 12) + 12) % 12;
        const int degree = ((midi - tonicClass) % 12 + 12) % 12;
        if (degree == 11 || degree == 9) {
            WrittenNote note;
            note.letter = (tonic.letter + (degree == 11 ? 6 : 5)) % 7;
            note.alter = key.alterOf(note.letter) + 1;
            if (note.alter <= 1) {
                note.octave = 4;
                note.octave += (midi - note.midi()) / 12;
                if (note.midi() == midi)
                    return note;
            }
        }
    }
    return spell(midi, key);
}

// The lowest C spelled B sharp would stand in an octave below C0, which
// MusicXML has no number for: it is written C.
WrittenNote spelledIn(int midi, KeySignature key, bool minor)
{
    const WrittenNote note = keySpellingOf(midi, key, minor);
    return note.octave >= 0 ? note : spell(midi, KeySignature {});
}

// A note or chord as it will be written: its notes' pitches, its place and
// length in whole notes from the start, quantized.
struct Sounding {
    Fraction start;
    Fraction end;
    std::vector<int> pitches;
};

// Grids a beat may be divided by: places a quarter, from the plainest.
constexpr std::array<int, 6> GridsOfBeat = { 1, 2, 4, 3, 8, 6 };

class MidiNotation {
public:
    explicit MidiNotation(const MidiEvents& events)
        : m_events(events)
        , m_tpq(events.ticksPerQuarter)
    {
    }
    PieceReading run();

private:
    Fraction wholeOf(std::int64_t tick) const { return Fraction(tick, 4 * static_cast<std::int64_t>(m_tpq)); }
    void chooseGrids();
    Fraction quantized(std::int64_t tick) const;
    Fraction gridStepAt(std::int64_t tick) const;
    std::vector<int> splitIntoStaves(const std::vector<MidiNote>& notes, std::vector<StaffClef>& clefs);
    void buildBars();
    void writeVoice(int staff, const std::vector<Sounding>& events, bool rests);
    std::vector<Duration> valuesAt(Fraction start, Fraction length, int measure) const;

    const MidiEvents& m_events;
    int m_tpq;
    std::map<std::int64_t, int> m_gridOfBeat; // beat (in quarters from the start) -> places in it
    std::vector<Fraction> m_barStarts; // whole notes from the start; one more than the measures
    std::vector<TimeSignature> m_barMeters;
    Piece m_piece;
    KeySignature m_key;
    bool m_minor = false;
    bool m_tooLong = false; // notes beyond the most measures a piece has
};

void MidiNotation::chooseGrids()
{
    // Each beat's onsets, in ticks from its start: where a note ends says
    // less (players let go early, and a note held to the next is put there).
    std::map<std::int64_t, std::vector<std::int64_t>> pointsOfBeat;
    for (const MidiNote& note : m_events.notes)
        if (note.channel != 9)
            pointsOfBeat[note.start / m_tpq].push_back(note.start % m_tpq);
    for (const auto& [beat, points] : pointsOfBeat) {
        int best = 4;
        double bestCost = 1e300;
        for (std::size_t rank = 0; rank < GridsOfBeat.size(); ++rank) {
            const int grid = GridsOfBeat[rank];
            double cost = 0;
            for (std::int64_t point : points) {
                const double place = static_cast<double>(point) * grid / m_tpq;
                cost += std::abs(place - std::round(place)) / grid; // in quarters
            }
            // A finer grid must earn its place: played music is never exact.
            cost += 0.01 * static_cast<double>(rank) * static_cast<double>(points.size());
            if (cost < bestCost - 1e-12) {
                bestCost = cost;
                best = grid;
            }
        }
        m_gridOfBeat[beat] = best;
    }
}

Fraction MidiNotation::quantized(std::int64_t tick) const
{
    const std::int64_t beat = tick / m_tpq;
    const auto found = m_gridOfBeat.find(beat);
    const int grid = found == m_gridOfBeat.end() ? 4 : found->second;
    const std::int64_t place = (tick % m_tpq * grid * 2 + m_tpq) / (2 * m_tpq); // rounded to the nearest
    return Fraction(beat, 4) + Fraction(place, 4 * grid);
}

Fraction MidiNotation::gridStepAt(std::int64_t tick) const
{
    const auto found = m_gridOfBeat.find(tick / m_tpq);
    return Fraction(1, 4 * (found == m_gridOfBeat.end() ? 4 : found->second));
}

// Each note's staff (0 the upper): by track where two or more tracks have
// notes, else by channel, else by pitch around a split point that moves
// with the hands; one staff where the notes fit one clef.
std::vector<int> MidiNotation::splitIntoStaves(const std::vector<MidiNote>& notes, std::vector<StaffClef>& clefs)
{
    std::vector<int> staffOf(notes.size(), 0);
    const auto splitBy = [&](auto keyOf) -> bool {
        std::map<int, std::pair<double, int>> pitchOf; // key -> (sum of pitches, count)
        for (const MidiNote& note : notes) {
            auto& [sum, count] = pitchOf[keyOf(note)];
            sum += note.pitch;
            ++count;
        }
        if (pitchOf.size() < 2)
            return false;
        // The two with most notes are the hands, the higher on top; any others join the nearer.
        std::vector<std::pair<int, double>> byCount;
        for (const auto& [key, sums] : pitchOf)
            byCount.emplace_back(key, sums.first / sums.second);
        std::ranges::stable_sort(byCount, [&](const auto& a, const auto& b) { return pitchOf[a.first].second > pitchOf[b.first].second; });
        const double upper = std::max(byCount[0].second, byCount[1].second), lower = std::min(byCount[0].second, byCount[1].second);
        std::map<int, int> staffOfKey;
        for (const auto& [key, mean] : byCount)
            staffOfKey[key] = std::abs(mean - upper) <= std::abs(mean - lower) ? 0 : 1;
        if (byCount[0].second == byCount[1].second)
            staffOfKey[byCount[1].first] = 1;
        for (std::size_t i = 0; i < notes.size(); ++i)
            staffOf[i] = staffOfKey[keyOf(notes[i])];
        clefs = { upper >= 55 ? StaffClef::Treble : StaffClef::Bass, lower >= 60 ? StaffClef::Treble : StaffClef::Bass };
        return true;
    };
    if (splitBy([](const MidiNote& note) { return note.track; }) || splitBy([](const MidiNote& note) { return note.channel; }))
        return staffOf;
    int lowest = 127, highest = 0;
    for (const MidiNote& note : notes) {
        lowest = std::min(lowest, note.pitch);
        highest = std::max(highest, note.pitch);
    }
    if (lowest >= 53 || highest <= 67) {
        clefs = { lowest >= 53 ? StaffClef::Treble : StaffClef::Bass };
        return staffOf;
    }
    // Two staves by pitch: the split point halfway between where each hand
    // has lately been, within F3 to G4; a chord wider than the hands' gap is
    // split there.
    clefs = { StaffClef::Treble, StaffClef::Bass };
    double upperHand = 67, lowerHand = 53;
    for (std::size_t i = 0; i < notes.size();) {
        std::size_t j = i;
        while (j < notes.size() && quantized(notes[j].start) == quantized(notes[i].start))
            ++j;
        double split = std::clamp((upperHand + lowerHand) / 2, 53.0, 67.0);
        // A chord with a wide gap near the split point is split at the gap: the hands are on either side of it.
        std::vector<int> pitches;
        for (std::size_t k = i; k < j; ++k)
            pitches.push_back(notes[k].pitch);
        std::ranges::sort(pitches);
        int widest = 0;
        for (std::size_t k = 1; k < pitches.size(); ++k)
            if (const int gap = pitches[k] - pitches[k - 1]; gap > widest && gap >= 5) {
                const double middle = (pitches[k] + pitches[k - 1]) / 2.0;
                if (std::abs(middle - split) <= 7) {
                    widest = gap;
                    split = middle;
                }
            }
        double upperSum = 0, lowerSum = 0;
        int upperCount = 0, lowerCount = 0;
        for (std::size_t k = i; k < j; ++k) {
            const bool upper = notes[k].pitch >= split;
            staffOf[k] = upper ? 0 : 1;
            (upper ? upperSum : lowerSum) += notes[k].pitch;
            ++(upper ? upperCount : lowerCount);
        }
        if (upperCount)
            upperHand = 0.6 * upperHand + 0.4 * (upperSum / upperCount);
        if (lowerCount)
            lowerHand = 0.6 * lowerHand + 0.4 * (lowerSum / lowerCount);
        i = j;
    }
    return staffOf;
}

void MidiNotation::buildBars()
{
    // The meter of each bar: a meter event takes effect at the bar line it
    // falls in or after; 4/4 when the file has none.
    std::vector<std::pair<Fraction, TimeSignature>> meters;
    for (const auto& [tick, meter] : m_events.meters)
        meters.emplace_back(wholeOf(tick), meter);
    std::ranges::stable_sort(meters, [](const auto& a, const auto& b) { return a.first < b.first; });
    // The bars reach the last note's end as it is written: a note let go
    // before the grid's next place still lasts one step of it.
    Fraction last;
    for (const MidiNote& note : m_events.notes)
        last = std::max({ last, quantized(note.end), quantized(note.start) + gridStepAt(note.start) });
    TimeSignature meter = meters.empty() ? TimeSignature {} : meters.front().second;
    std::size_t next = 0;
    Fraction at;
    while (at < last || m_barStarts.empty()) {
        while (next < meters.size() && meters[next].first <= at) {
            meter = meters[next].second;
            ++next;
        }
        m_barStarts.push_back(at);
        m_barMeters.push_back(meter);
        at += meter.barLength();
        if (static_cast<int>(m_barStarts.size()) > MostPieceMeasures) {
            m_tooLong = true;
            return;
        }
    }
    m_barStarts.push_back(at);
}

// The values of a stretch of one voice within a measure: one value where it
// starts on a beat (or stays within one) and one value has its length; else
// split at the next beat.
std::vector<Duration> MidiNotation::valuesAt(Fraction start, Fraction length, int measure) const
{
    std::vector<Duration> values;
    const TimeSignature meter = m_barMeters[static_cast<std::size_t>(measure)];
    const Fraction barStart = m_barStarts[static_cast<std::size_t>(measure)];
    while (length > Fraction(0) && values.size() < 64) {
        // Where the beat holding `start` ends.
        Fraction beatEnd = barStart;
        bool onBeat = false;
        for (const Fraction& beat : meter.beatLengths()) {
            onBeat |= beatEnd == start;
            beatEnd += beat;
            if (beatEnd > start)
                break;
        }
        if (beatEnd <= start)
            beatEnd = start + length;
        const auto one = durationsOf(length);
        if (one && one->size() == 1 && (onBeat || start + length <= beatEnd)) {
            values.push_back(one->front());
            break;
        }
        const Fraction part = std::min(length, beatEnd - start);
        const auto parts = durationsOf(part);
        if (!parts)
            break; // not reached: quantized lengths are made of the grids' values
        for (const Duration& value : *parts)
            values.push_back(value);
        start += part;
        length = length - part;
    }
    return values;
}

void MidiNotation::writeVoice(int staff, const std::vector<Sounding>& events, bool rests)
{
    const int measures = static_cast<int>(m_barStarts.size()) - 1;
    std::vector<Voice> voices(static_cast<std::size_t>(measures), Voice { staff, {} });
    Fraction at;
    const auto place = [&](Fraction from, Fraction to, const std::vector<int>& pitches) {
        // Measure by measure from the one it starts in, tied over the bar lines.
        const auto first = std::upper_bound(m_barStarts.begin(), m_barStarts.end(), from);
        for (int m = std::max(0, static_cast<int>(first - m_barStarts.begin()) - 1); m < measures && from < to; ++m) {
            const Fraction barEnd = m_barStarts[static_cast<std::size_t>(m) + 1];
            if (from >= barEnd)
                continue;
            const Fraction end = std::min(to, barEnd);
            // A second voice's silence holds time undrawn, as MusicXML's <forward> does.
            const bool spacer = pitches.empty() && !rests;
            const std::vector<Duration> values
                = spacer ? spacerDurationsOf(end - from).value_or(std::vector<Duration> {}) : valuesAt(from, end - from, m);
            for (std::size_t i = 0; i < values.size(); ++i) {
                Event event;
                for (int pitch : pitches)
                    event.notes.push_back(spelledIn(pitch, m_key, m_minor));
                event.duration = values[i];
                event.tieAll(!pitches.empty() && (i + 1 < values.size() || end < to));
                event.spacer = spacer;
                voices[static_cast<std::size_t>(m)].events.push_back(std::move(event));
            }
            from = end;
        }
    };
    for (const Sounding& sounding : events) {
        if (sounding.start > at)
            place(at, sounding.start, {});
        place(sounding.start, sounding.end, sounding.pitches);
        at = sounding.end;
    }
    // A bar the voice has nothing in: a rest; a voice that ends early rests to the bar line.
    const Fraction end = m_barStarts.back();
    if (at < end)
        place(at, end, {});
    for (int m = 0; m < measures; ++m)
        m_piece.music.measures[static_cast<std::size_t>(m)].voices.push_back(std::move(voices[static_cast<std::size_t>(m)]));
}

PieceReading MidiNotation::run()
{
    std::vector<MidiNote> notes;
    for (const MidiNote& note : m_events.notes) {
        if (note.channel == 9)
            m_piece.leftOut.insert(LeftOut::MoreParts); // percussion: no pitches to read
        else if (note.pitch < 12)
            m_piece.leftOut.insert(LeftOut::OutOfRange); // below C0: no octave of MusicXML's holds it
        else
            notes.push_back(note);
    }
    if (notes.empty())
        return { std::nullopt, PieceError::NoNotes, "no pitched notes" };
    std::ranges::stable_sort(notes, [](const MidiNote& a, const MidiNote& b) { return a.start < b.start; });
    chooseGrids();
    buildBars();
    if (m_tooLong)
        return { std::nullopt, PieceError::TooLarge, "more than " + std::to_string(MostPieceMeasures) + " measures" };

    if (!m_events.keys.empty()) {
        m_key = KeySignature { m_events.keys.front().second.first };
        m_minor = m_events.keys.front().second.second;
    } else {
        std::tie(m_key, m_minor) = estimatedKey(notes);
    }
    Music& music = m_piece.music;
    music.key = m_key;
    music.time = m_barMeters.front();
    // A first bar in a shorter meter of its own is a pickup, as notation
    // programs write one: the piece is in the next bar's meter.
    const bool pickup
        = m_barMeters.size() > 1 && m_barMeters[0] != m_barMeters[1] && m_barMeters[0].barLength() < m_barMeters[1].barLength();
    if (pickup)
        music.time = m_barMeters[1];
    for (std::size_t m = 0; m + 1 < m_barStarts.size(); ++m) {
        Measure measure;
        if (m > 0 && m_barMeters[m] != m_barMeters[m - 1] && !(pickup && m == 1))
            measure.time = m_barMeters[m];
        music.measures.push_back(measure);
    }
    const std::vector<int> staffOf = splitIntoStaves(notes, music.clefs);

    // Each staff's notes as chords (same start and end) in up to two voices:
    // a note starting while the first voice still sounds goes to the second;
    // with both sounding, the first's note is cut where the new one starts.
    for (int staff = 0; staff < static_cast<int>(music.clefs.size()); ++staff) {
        std::vector<std::int64_t> startsOnStaff;
        for (std::size_t i = 0; i < notes.size(); ++i)
            if (staffOf[i] == staff)
                startsOnStaff.push_back(notes[i].start);
        std::map<std::pair<Fraction, Fraction>, std::vector<int>> chords;
        for (std::size_t i = 0; i < notes.size(); ++i) {
            if (staffOf[i] != staff)
                continue;
            const Fraction start = quantized(notes[i].start);
            // Let go a little before the staff's next onset (within a quarter
            // of its length): held to it, as written.
            std::int64_t endTick = notes[i].end;
            if (const auto next = std::ranges::upper_bound(startsOnStaff, notes[i].start);
                next != startsOnStaff.end() && *next > endTick && (*next - endTick) * 4 <= endTick - notes[i].start)
                endTick = *next;
            Fraction end = quantized(endTick);
            if (end <= start)
                end = start + gridStepAt(notes[i].start);
            auto& pitches = chords[{ start, end }];
            if (std::ranges::find(pitches, notes[i].pitch) == pitches.end())
                pitches.push_back(notes[i].pitch);
        }
        std::array<std::vector<Sounding>, 2> voices;
        for (auto& [span, pitches] : chords) {
            std::ranges::sort(pitches);
            Sounding sounding { span.first, span.second, pitches };
            std::vector<Sounding>& first = voices[0];
            std::vector<Sounding>& second = voices[1];
            if (!first.empty() && first.back().start == sounding.start) {
                // Struck with the first voice's chord but ending elsewhere: the second voice, else joined to the chord.
                if (second.empty() || second.back().end <= sounding.start) {
                    second.push_back(sounding);
                } else {
                    for (int pitch : pitches)
                        if (std::ranges::find(first.back().pitches, pitch) == first.back().pitches.end())
                            first.back().pitches.push_back(pitch);
                    std::ranges::sort(first.back().pitches);
                }
                continue;
            }
            if (first.empty() || first.back().end <= sounding.start) {
                first.push_back(sounding);
            } else if (second.empty() || second.back().end <= sounding.start) {
                second.push_back(sounding);
            } else {
                first.back().end = sounding.start;
                first.push_back(sounding);
            }
        }
        writeVoice(staff, voices[0], true);
        if (!voices[1].empty())
            writeVoice(staff, voices[1], false);
    }
    // The first tempo; 120 a minute, MIDI's own default, when none is given.
    const int micros = m_events.tempos.empty() ? 500'000 : m_events.tempos.front().second;
    m_piece.tempo = std::clamp(static_cast<int>(std::lround(60e6 / micros)), 20, 400);
    m_piece.title = m_events.title;
    return { std::move(m_piece), PieceError::None, {} };
}

} // namespace

MidiReading readMidiEvents(std::string_view bytes)
{
    if (bytes.size() > LargestPieceBytes)
        return { std::nullopt, PieceError::TooLarge, {} };
    ByteReader in(bytes);
    if (in.take(4) != "MThd")
        return { std::nullopt, PieceError::Damaged, "not a MIDI file" };
    const std::uint32_t headerLength = in.number(4);
    const std::string_view header = in.take(headerLength);
    if (in.failed() || headerLength < 6)
        return { std::nullopt, PieceError::Damaged, "a damaged header" };
    ByteReader fields(header);
    const int format = static_cast<int>(fields.number(2));
    const int tracks = static_cast<int>(fields.number(2));
    const int division = static_cast<int>(fields.number(2));
    if (format > 1)
        return { std::nullopt, PieceError::Damaged, "format " + std::to_string(format) + " (independent sequences) is not read" };
    if (division & 0x8000)
        return { std::nullopt, PieceError::Damaged, "time in frames a second (SMPTE) is not read" };
    if (division == 0)
        return { std::nullopt, PieceError::Damaged, "no ticks a quarter note" };
    if (tracks < 1 || tracks > MostTracks || (format == 0 && tracks != 1))
        return { std::nullopt, PieceError::Damaged, std::to_string(tracks) + " tracks" };
    MidiEvents events;
    events.ticksPerQuarter = division;
    for (int track = 0; track < tracks; ++track) {
        // Chunks of other kinds are passed over, as the format asks.
        std::string_view kind = in.take(4);
        std::string_view body = in.take(in.number(4));
        while (!in.failed() && kind != "MTrk") {
            kind = in.take(4);
            body = in.take(in.number(4));
        }
        if (in.failed())
            return { std::nullopt, PieceError::Damaged, "track " + std::to_string(track + 1) + " is missing or cut short" };
        std::string why;
        if (!readTrack(body, track, events, why))
            return { std::nullopt, PieceError::Damaged, "track " + std::to_string(track + 1) + ": " + why };
    }
    std::ranges::stable_sort(events.notes, [](const MidiNote& a, const MidiNote& b) { return a.start < b.start; });
    // A title is the first track's name only where that track is the file's own (it holds no notes).
    if (std::ranges::any_of(events.notes, [](const MidiNote& note) { return note.track == 0; }) && tracks > 1)
        events.title.clear();
    return { std::move(events), PieceError::None, {} };
}

PieceReading pieceOfMidi(const MidiEvents& events) { return MidiNotation(events).run(); }

PieceReading readMidiPiece(std::string_view bytes)
{
    MidiReading reading = readMidiEvents(bytes);
    if (!reading.events)
        return { std::nullopt, reading.error, reading.detail };
    return pieceOfMidi(*reading.events);
}

std::pair<KeySignature, bool> estimatedKey(const std::vector<MidiNote>& notes)
{
    std::array<double, 12> weight {};
    for (const MidiNote& note : notes)
        if (note.channel != 9)
            weight[static_cast<std::size_t>(note.pitch % 12)] += static_cast<double>(std::max<std::int64_t>(1, note.end - note.start));
    const auto correlation = [&](const std::array<double, 12>& profile, int tonic) {
        double meanWeight = 0, meanProfile = 0;
        for (int i = 0; i < 12; ++i) {
            meanWeight += weight[static_cast<std::size_t>(i)] / 12;
            meanProfile += profile[static_cast<std::size_t>(i)] / 12;
        }
        double both = 0, weights = 0, profiles = 0;
        for (int i = 0; i < 12; ++i) {
            const double w = weight[static_cast<std::size_t>((tonic + i) % 12)] - meanWeight;
            const double p = profile[static_cast<std::size_t>(i)] - meanProfile;
            both += w * p;
            weights += w * w;
            profiles += p * p;
        }
        return weights > 0 ? both / std::sqrt(weights * profiles) : 0.0;
    };
    double best = -2;
    std::pair<KeySignature, bool> key { KeySignature {}, false };
    for (int tonic = 0; tonic < 12; ++tonic) {
        // Ties go to the major key and the fewer signs: C major before A minor.
        if (const double major = correlation(MajorProfile, tonic); major > best + 1e-9) {
            best = major;
            key = { KeySignature { fifthsOfMajor(tonic) }, false };
        }
        if (const double minor = correlation(MinorProfile, tonic); minor > best + 1e-9) {
            best = minor;
            key = { KeySignature { fifthsOfMajor((tonic + 3) % 12) }, true };
        }
    }
    return key;
}

} // namespace velmora
