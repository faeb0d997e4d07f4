// SPDX-License-Identifier: GPL-3.0-or-later
#include "Accompaniment.h"

#include "Timing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>

namespace velmora {

namespace {

// The chords of each mode's accompaniment (degrees from the tonic: I ii IV V
// vi in major, i III iv V VI in minor, whose diminished second degree is left
// out) and where each may go next: the common progressions of tonal music.
constexpr int Dominant = 4;

std::vector<int> successorsOf(KeyMode mode, int degree)
{
    if (mode == KeyMode::Major)
        switch (degree) {
        case 0:
            return { 1, 3, 4, 5 };
        case 1:
            return { 3, 4 };
        case 3:
            return { 0, 1, 4 };
        case 4:
            return { 0, 5 };
        case 5:
            return { 1, 3 };
        default:
            return { 0 };
        }
    switch (degree) {
    case 0:
        return { 2, 3, 4, 5 };
    case 2:
        return { 3, 5 };
    case 3:
        return { 0, 4 };
    case 4:
        return { 0, 5 };
    case 5:
        return { 2, 3, 4 };
    default:
        return { 0 };
    }
}

// The chords that lead into the dominant of a cadence.
std::vector<int> beforeTheDominant(KeyMode mode) { return mode == KeyMode::Major ? std::vector { 0, 1, 3 } : std::vector { 0, 3, 5 }; }

int tonicLetter(KeySignature key, KeyMode mode) { return mode == KeyMode::Major ? key.majorTonic().letter : key.minorTonic().letter; }

// Whether the chord of `degree` holds the note of the scale's degree `note`.
bool holdsDegree(int degree, int note) { return note == degree || note == (degree + 2) % 7 || note == (degree + 4) % 7; }

// A note of the chord of `degree` at a step, with the key's sign (the minor's raised leading note on the dominant).
WrittenNote chordNoteAt(KeySignature key, KeyMode mode, int degree, int step)
{
    WrittenNote note = noteOfKey(key, step);
    const int leading = (tonicLetter(key, mode) + 6) % 7;
    if (mode == KeyMode::Minor && degree == Dominant && note.letter == leading && note.alter < 1)
        ++note.alter;
    return note;
}

int floorMod(int a, int b) { return ((a % b) + b) % b; }

constexpr int LowestBassStep = 2 * 7 + 3; // F2
constexpr int LowestChordStep = 3 * 7 + 3; // F3
constexpr int HighestChordStep = 4 * 7 + 2; // E4

// The close chord of these letters between F3 and E4 that moves least from the last one.
std::array<int, 3> voicing(int rootLetter, const std::array<int, 3>& last)
{
    std::array<int, 3> best {};
    int bestCost = std::numeric_limits<int>::max();
    for (int lowest = LowestChordStep; lowest <= HighestChordStep; ++lowest) {
        const int fromRoot = floorMod(lowest % 7 - rootLetter, 7);
        if (fromRoot != 0 && fromRoot != 2 && fromRoot != 4)
            continue;
        // Root position 0 2 4, first inversion 0 2 5, second 0 3 5 steps from the lowest.
        const std::array<int, 3> steps = fromRoot == 0 ? std::array { lowest, lowest + 2, lowest + 4 }
            : fromRoot == 2                            ? std::array { lowest, lowest + 2, lowest + 5 }
                                                       : std::array { lowest, lowest + 3, lowest + 5 };
        if (steps[2] > HighestChordStep)
            continue;
        int cost = 0;
        for (std::size_t i = 0; i < 3; ++i)
            cost += std::abs(steps[i] - last[i]);
        if (cost < bestCost) {
            bestCost = cost;
            best = steps;
        }
    }
    return best;
}

} // namespace

std::vector<Fraction> strongBeatsOf(const TimeSignature& time)
{
    const Fraction beats = time.barLength() / countedBeat(time);
    if (beats == Fraction(4) || (!time.isCompound() && beats == Fraction(6)))
        return { Fraction(0), time.barLength() * Fraction(1, 2) };
    return { Fraction(0) };
}

std::vector<int> harmonyOf(int harmonies, KeyMode mode, const std::vector<int>& melodyDegrees, std::uint32_t seed)
{
    std::vector<int> degrees;
    if (harmonies <= 0)
        return degrees;
    std::mt19937 random(seed);
    const auto pick = [&](std::vector<int> choices, int at) {
        const int note = at < static_cast<int>(melodyDegrees.size()) ? melodyDegrees[static_cast<std::size_t>(at)] : -1;
        std::vector<int> fitting;
        for (int degree : choices)
            if (note >= 0 && holdsDegree(degree, note))
                fitting.push_back(degree);
        const std::vector<int>& from = fitting.empty() ? choices : fitting;
        return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
    };
    for (int at = 0; at < harmonies; ++at) {
        if (at == harmonies - 1) {
            degrees.push_back(0);
        } else if (at == harmonies - 2) {
            degrees.push_back(Dominant);
        } else if (at == 0) {
            degrees.push_back(0);
        } else {
            std::vector<int> choices = successorsOf(mode, degrees.back());
            if (at == harmonies - 3) {
                const std::vector<int> leading = beforeTheDominant(mode);
                std::erase_if(choices, [&](int degree) { return std::ranges::find(leading, degree) == leading.end(); });
                if (choices.empty())
                    choices = leading;
            }
            degrees.push_back(pick(choices, at));
        }
    }
    return degrees;
}

std::vector<WrittenNote> chordOfDegree(KeySignature key, KeyMode mode, int degree, int lowestStep)
{
    const int rootLetter = (tonicLetter(key, mode) + degree) % 7;
    const int root = lowestStep + floorMod(rootLetter - lowestStep % 7, 7);
    return { chordNoteAt(key, mode, degree, root), chordNoteAt(key, mode, degree, root + 2), chordNoteAt(key, mode, degree, root + 4) };
}

Music accompanimentOf(const Music& page, KeyMode mode, std::uint32_t seed)
{
    Music part;
    part.clefs = { StaffClef::Bass };
    part.key = page.key;
    part.time = page.time;
    // Each harmony's place and length, and the page's highest note sounding where it starts.
    struct Span {
        int measure;
        Fraction length;
        double atMs;
    };
    std::vector<Span> spans;
    const std::vector<Fraction> strong = strongBeatsOf(page.time);
    Fraction barStart;
    for (int m = 0; m < static_cast<int>(page.measures.size()); ++m) {
        const Fraction length = measureLength(page, m);
        std::vector<Fraction> starts;
        for (const Fraction& at : strong)
            if (at < length)
                starts.push_back(at);
        for (std::size_t i = 0; i < starts.size(); ++i) {
            const Fraction end = i + 1 < starts.size() ? starts[i + 1] : length;
            spans.push_back({ m, end - starts[i], millisecondsAt(barStart + starts[i], page.time, 60) });
        }
        barStart += length;
    }
    const Playback played = playbackOf(page, 60);
    std::vector<int> melody;
    for (const Span& span : spans) {
        int highest = -1, letter = -1;
        for (const PlaybackNote& note : played.notes)
            if (note.onsetMs <= span.atMs + 1e-6 && note.onsetMs + note.lengthMs > span.atMs + 1e-6 && note.midi > highest) {
                highest = note.midi;
                letter = spell(note.midi, page.key).letter;
            }
        melody.push_back(letter < 0 ? -1 : floorMod(letter - tonicLetter(page.key, mode), 7));
    }
    const std::vector<int> degrees = harmonyOf(static_cast<int>(spans.size()), mode, melody, seed);

    part.measures.resize(page.measures.size());
    for (Measure& measure : part.measures)
        measure.voices = { Voice { 0, {} } };
    std::array<int, 3> last = { 26, 28, 30 }; // from a chord around the middle of the range
    for (std::size_t h = 0; h < spans.size(); ++h) {
        const int degree = degrees[h];
        const int rootLetter = (tonicLetter(page.key, mode) + degree) % 7;
        last = voicing(rootLetter, last);
        std::vector<WrittenNote> notes { chordNoteAt(
            page.key, mode, degree, LowestBassStep + floorMod(rootLetter - LowestBassStep % 7, 7)) };
        for (int step : last)
            notes.push_back(chordNoteAt(page.key, mode, degree, step));
        const std::vector<Duration> values = durationsOf(spans[h].length).value_or(std::vector<Duration> {});
        std::vector<Event>& events = part.measures[static_cast<std::size_t>(spans[h].measure)].voices[0].events;
        for (std::size_t v = 0; v < values.size(); ++v) {
            Event event { notes, values[v], {}, false };
            event.tieAll(v + 1 < values.size());
            events.push_back(std::move(event));
        }
    }
    return part;
}

std::vector<double> onsetTimesOf(const Playback& page)
{
    std::vector<double> times;
    for (const PlaybackNote& note : page.notes)
        if (note.onset >= 0) {
            if (note.onset >= static_cast<int>(times.size()))
                times.resize(static_cast<std::size_t>(note.onset) + 1, -1);
            times[static_cast<std::size_t>(note.onset)] = note.onsetMs;
        }
    return times;
}

std::vector<PlaybackNote> notesReached(const Playback& part, const std::vector<double>& onsetMs, int reached)
{
    constexpr double Slack = 1e-6;
    const auto count = static_cast<int>(onsetMs.size());
    const double from
        = reached >= 0 && reached < count ? onsetMs[static_cast<std::size_t>(reached)] : -std::numeric_limits<double>::infinity();
    const double to = reached + 1 < count ? onsetMs[static_cast<std::size_t>(reached + 1)] : std::numeric_limits<double>::infinity();
    const double origin = reached >= 0 && reached < count ? from : 0;
    std::vector<PlaybackNote> notes;
    for (const PlaybackNote& note : part.notes)
        if (note.onsetMs >= from - Slack && note.onsetMs < to - Slack) {
            PlaybackNote relative = note;
            relative.onsetMs = std::max(0.0, note.onsetMs - origin);
            notes.push_back(relative);
        }
    return notes;
}

TempoFollower::TempoFollower(double beatMs, double startMs, bool follows)
    : m_writtenBeatMs(beatMs)
    , m_beatMs(beatMs)
    , m_anchorMs(startMs)
    , m_follows(follows)
{
}

double TempoFollower::timeOf(double beat) const { return m_anchorMs + (beat - m_anchorBeat) * m_beatMs; }

bool TempoFollower::heard(double beat, double atMs)
{
    if (!m_follows || std::abs(atMs - timeOf(beat)) > 0.5 * m_beatMs)
        return false;
    m_heard.push_back({ beat, atMs });
    // The learner's notes of the last beat, and at least the last two.
    std::size_t first = m_heard.size() - 1;
    while (first > 0 && (m_heard.size() - first < 2 || m_heard[first - 1].beat >= beat - 1.0 - 1e-9))
        --first;
    m_heard.erase(m_heard.begin(), m_heard.begin() + static_cast<std::ptrdiff_t>(first));
    // The line through them: its slope the tempo, its place at this beat where the learner is.
    double sumBeat = 0, sumMs = 0;
    for (const Heard& h : m_heard) {
        sumBeat += h.beat;
        sumMs += h.atMs;
    }
    const double count = static_cast<double>(m_heard.size());
    const double meanBeat = sumBeat / count, meanMs = sumMs / count;
    double covariance = 0, variance = 0;
    for (const Heard& h : m_heard) {
        covariance += (h.beat - meanBeat) * (h.atMs - meanMs);
        variance += (h.beat - meanBeat) * (h.beat - meanBeat);
    }
    double beatMs = m_beatMs;
    const double spread = m_heard.back().beat - m_heard.front().beat;
    if (spread >= 0.5 - 1e-9 && variance > 1e-12) {
        const double slope = covariance / variance;
        if (std::abs(slope / m_beatMs - 1.0) >= 0.03)
            beatMs = std::clamp(slope, m_writtenBeatMs * 0.75, m_writtenBeatMs * 4.0 / 3.0);
    }
    const double where = variance > 1e-12 ? meanMs + (beat - meanBeat) * (covariance / variance) : atMs;
    const double expected = timeOf(beat);
    const double moved = std::clamp(where - expected, -0.25 * m_beatMs, 0.25 * m_beatMs);
    m_anchorBeat = beat;
    m_anchorMs = expected + moved;
    m_beatMs = beatMs;
    return true;
}

} // namespace velmora
