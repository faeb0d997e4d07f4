// SPDX-License-Identifier: GPL-3.0-or-later
#include "Runs.h"

#include "Rhythm.h"

#include <algorithm>
#include <array>
#include <random>

namespace velmora {

namespace {

// The largest step between neighbours at each level, in white keys (a fifth is 4).
int widestStep(RunLevel level)
{
    // The reach either way: at 4 a walk on step 30 may go to any step from 26 to 34. Triads move
    // by the same steps as fifths, the chord standing on the step reached.
    switch (level) {
    case RunLevel::Steps:
        return 1;
    case RunLevel::Skips:
        return 2;
    case RunLevel::Fifths:
    case RunLevel::WithTriads:
        return 4;
    case RunLevel::Octaves:
        return 7;
    }
    // A value outside the enumerators gets the narrowest walk.
    return 1;
}

// A run of four may come again, a run of five may not.
constexpr int LongestRepeat = 4;

// Whether the last LongestRepeat + 1 items already stand, in the same order,
// earlier in the line (overlapping or not).
bool repeatsItself(const Phrase& line)
{
    // Only the last five items are looked at: the walk checks after each item it adds, so older
    // runs have had their turn. With C D C D C D C the last five start at index 2 and equal the
    // five from index 0, an overlapping repeat. Items compare by their written notes, so an
    // altered note makes a run different.
    constexpr std::size_t Window = LongestRepeat + 1;
    if (line.size() <= Window)
        return false;
    const auto lastStart = static_cast<std::ptrdiff_t>(line.size() - Window);
    for (std::ptrdiff_t start = 0; start < lastStart; ++start)
        if (std::equal(line.begin() + start, line.begin() + start + static_cast<std::ptrdiff_t>(Window), line.begin() + lastStart))
            return true;
    return false;
}

} // namespace

// Notes on the same key merge into one, which is what lets `Run::press` compare the number of keys
// found with the size of this set.
std::set<int> PhraseItem::keys() const
{
    std::set<int> keys;
    for (const WrittenNote& note : notes)
        keys.insert(note.midi());
    return keys;
}

Phrase makePhrase(const StudioSettings& studio, StudioStaff staff, const RunSettings& run, std::uint32_t seed)
{
    // A length of 2 becomes 4 and one of 50 becomes 32. The walk itself does not clamp, since a
    // rhythm page needs shorter parts, and parts of one more.
    return makePitchWalk(studio, staff, run.level, std::clamp(run.length, ShortestLine, LongestLine), seed);
}

Phrase makePitchWalk(
    const StudioSettings& studio, StudioStaff staff, RunLevel level, int length, std::uint32_t seed, std::optional<int> from)
{
    // Every choice below draws from this one engine in a fixed order. A draw added, removed or
    // moved changes the lines that existing seeds give.
    std::mt19937 random(seed);
    const auto chance = [&random](int outOf) { return std::uniform_int_distribution<int>(0, outOf - 1)(random) == 0; };
    // Never empty, lowest first: the clamp of the starting step relies on it.
    const NoteRange range = playableRange(studio.rangeOf(staff), studio.key);
    const int widest = widestStep(level);

    const auto noteAt = [&](int step) {
        WrittenNote note = noteOfKey(studio.key, step);
        // One note in five, drawn only when accidentals are on. The raised note is preferred, then
        // the lowered one; if the one chosen falls outside the playable keys, the plain note
        // stays.
        if (studio.accidentals && chance(5)) {
            const WrittenNote altered = outsideTheKey(studio.key, note, 1).value_or(outsideTheKey(studio.key, note, -1).value_or(note));
            if (isPlayable(altered))
                note = altered;
        }
        return PhraseItem { { note } };
    };
    // The step is the chord's lowest note, so only its top needs checking against the range. An
    // inversion spanning 2 to 7 above its root, put on step 30, has its root on 28 and its top on
    // 35. When no inversion fits there is no value, and the caller places a single note.
    const auto triadAt = [&](int step) -> std::optional<PhraseItem> {
        std::vector<int> fitting;
        for (int inversion = 0; inversion < 3; ++inversion) {
            const TriadSpan span = TriadSpans[static_cast<std::size_t>(inversion)];
            if (step - span.lowest + span.highest <= range.highest)
                fitting.push_back(inversion);
        }
        if (fitting.empty())
            return std::nullopt;
        const int inversion = fitting[std::uniform_int_distribution<std::size_t>(0, fitting.size() - 1)(random)];
        // The chord's lowest note stands on the step reached.
        return PhraseItem { triadOfKey(studio.key, step - TriadSpans[static_cast<std::size_t>(inversion)].lowest, inversion) };
    };

    // Near the middle, then step by step, never out of the range and never
    // repeating a run of five: where every step would, another path is tried.
    // A range too narrow for that (two or three keys, or a walk that keeps
    // meeting dead ends) gets the length asked all the same, repeats allowed
    // once half the tries are spent. A range of one key repeats it.
    const int middle = (range.lowest + range.highest) / 2;
    Phrase line;
    std::vector<int> steps;
    // A range of 26 to 42 has its middle at 34 and starts on 33, 34 or 35. The clamp matters for
    // very narrow ranges and for a `from` outside the range. The draw happens even when `from` is
    // given, because `value_or` evaluates its argument first.
    int step = std::clamp(from.value_or(middle + std::uniform_int_distribution<int>(-1, 1)(random)), range.lowest, range.highest);
    line.push_back(noteAt(step));
    // Kept level with `line`, one step per item: stepping back needs the walk's own position,
    // which an altered note need not show.
    steps.push_back(step);
    constexpr int Tries = 20000;
    // Each try adds one item or takes one back. In the second half repeats pass, so every try adds
    // one and the length is reached for anything up to 10,000.
    for (int tries = 0; static_cast<int>(line.size()) < length && tries < Tries; ++tries) {
        const bool avoidRepeats = tries < Tries / 2;
        std::vector<int> moves;
        // Staying put is left out, so neighbours share a step only in a range of one key.
        for (int move = -widest; move <= widest; ++move)
            if (move != 0 && step + move >= range.lowest && step + move <= range.highest)
                moves.push_back(move);
        if (moves.empty())
            moves.push_back(0);
        // The first move in shuffled order that makes no repeat is taken, so the fitting moves are
        // equally likely.
        std::shuffle(moves.begin(), moves.end(), random);
        bool placed = false;
        for (int move : moves) {
            std::optional<PhraseItem> item;
            if (level == RunLevel::WithTriads && chance(4))
                item = triadAt(step + move);
            if (!item)
                item = noteAt(step + move);
            // Added before the check, because `repeatsItself` looks at the end of the line; taken
            // off again if it fails.
            line.push_back(*item);
            if (!avoidRepeats || !repeatsItself(line)) {
                step += move;
                steps.push_back(step);
                placed = true;
                break;
            }
            line.pop_back();
        }
        if (!placed && line.size() > 1) {
            // A dead end: one step back.
            line.pop_back();
            steps.pop_back();
            step = steps.back();
        }
    }
    return line;
}

// The clock is kept by reference and must outlive the run. The first line is made before the start
// time is read, so making it costs the learner nothing. At 90 notes a minute the first note falls
// due 666 ms after the start, the fraction dropped.
Run::Run(const Clock& clock, RunSettings settings, std::function<Phrase()> nextLine)
    : m_clock(clock)
    , m_settings(settings)
    , m_nextLine(std::move(nextLine))
{
    m_line = m_nextLine();
    m_lineNumber = 1;
    m_startedMs = m_clock.nowMs();
    m_dueMs = m_startedMs + 60000 / std::max(1, m_settings.notesPerMinute);
}

// The cursor's own note hides too: with the cursor on 3 and a span of 2, notes 3, 4 and 5 are
// hidden.
bool Run::isHidden(int index) const { return m_settings.readAhead && index >= m_cursor && index - m_cursor <= m_settings.span; }

Run::Verdict Run::press(int midiNote, std::optional<std::int64_t> playedAtMs)
{
    const std::int64_t atMs = playedAtMs.value_or(m_clock.nowMs());
    // With the cursor moved on at 1000, a key timed 1030 is dropped and one timed 1050 is judged.
    // Without this, the rest of a chord struck by hand would count as misses on the next note.
    if (playedAtMs && m_advancedAtMs && atMs - *m_advancedAtMs < ChordStrikeMs)
        return Verdict::Pending;
    // A run that ended by its number of lines leaves the cursor one past the last note, so this
    // must come before the lookup below.
    if (m_finished || m_line.empty())
        return Verdict::Pending;
    const std::set<int> keys = m_line[static_cast<std::size_t>(m_cursor)].keys();
    // Each wrong key adds a miss, while the note is marked only once. Chord keys already found
    // stay found.
    if (!keys.contains(midiNote)) {
        ++m_misses;
        m_missed.insert(m_cursor);
        if (onNote)
            onNote(m_lineNumber, m_cursor, false, atMs);
        return Verdict::Wrong;
    }
    // A set, so striking C twice in C E G still leaves E and G to find.
    m_found.insert(midiNote);
    if (m_found.size() < keys.size())
        return Verdict::Pending;
    ++m_read;
    m_advancedAtMs = atMs;
    // Reported before `advance`, while the line number and cursor still name the note just played.
    if (onNote)
        onNote(m_lineNumber, m_cursor, true, atMs);
    advance();
    return Verdict::Right;
}

void Run::tick()
{
    if (!m_settings.timed)
        return;
    // Several notes may have fallen due since the last tick.
    while (!m_finished && m_clock.nowMs() >= m_dueMs) {
        // One miss for the whole note, even if part of its chord was found. At 60 a minute with a
        // note due at 1000, a tick at 3500 misses the notes due at 1000, 2000 and 3000, each
        // reported at its own due time, and leaves the next due at 4000.
        ++m_misses;
        m_missed.insert(m_cursor);
        if (onNote)
            onNote(m_lineNumber, m_cursor, false, m_dueMs);
        advance();
    }
}

std::optional<std::int64_t> Run::nextDueMs() const
{
    if (!m_settings.timed || m_finished)
        return std::nullopt;
    return m_dueMs;
}

void Run::advance()
{
    m_found.clear();
    // Counted from the last due time, not from now, so late ticks do not make the pace drift. A
    // note due at 1000 but played at 400 leaves the next one due at 2000.
    m_dueMs += 60000 / std::max(1, m_settings.notesPerMinute);
    if (++m_cursor < static_cast<int>(m_line.size()))
        return;
    // The page turns at once: the next line waits for nobody.
    if (m_settings.lines > 0 && m_lineNumber >= m_settings.lines) {
        m_finished = true;
        m_stoppedMs = m_clock.nowMs();
        return;
    }
    // The new line, its number, the cursor and the marks are all in place before `onPageTurn`, so
    // a listener sees the new page.
    m_line = m_nextLine();
    ++m_lineNumber;
    m_cursor = 0;
    m_missed.clear();
    if (onPageTurn)
        onPageTurn();
}

void Run::stop()
{
    // Stopping a finished run keeps its first end time, and with it the speed.
    if (m_finished)
        return;
    m_finished = true;
    m_stoppedMs = m_clock.nowMs();
}

Run::Result Run::result() const
{
    // May be asked for during the run, which is then measured up to now. 18 notes read and 2
    // misses give an accuracy of 0.9, just enough to keep the span; 30 notes in 90,000 ms give 20
    // a minute.
    Result result;
    result.notesRead = m_read;
    result.misses = m_misses;
    const int tried = m_read + m_misses;
    result.accuracy = tried > 0 ? static_cast<double>(m_read) / tried : 0;
    const std::int64_t end = m_stoppedMs >= 0 ? m_stoppedMs : m_clock.nowMs();
    const double minutes = static_cast<double>(end - m_startedMs) / 60000.0;
    result.notesPerMinute = minutes > 0 ? m_read / minutes : 0;
    if (m_settings.readAhead && tried > 0 && result.accuracy >= 0.9)
        result.spanKept = m_settings.span;
    return result;
}

Music makeRhythmicLine(const StudioSettings& studio, StudioStaff staff, const RunSettings& run, std::uint32_t seed)
{
    const std::vector<RhythmBar> rhythm = makeRhythm(run.rhythmLevel, run.meter, std::clamp(run.bars, FewestBars, MostBars), seed);
    Music music;
    const std::vector<TimeSignature> meters = metersOfLevel(run.rhythmLevel);
    music.time = std::ranges::find(meters, run.meter) != meters.end() ? run.meter : meters.front();
    music.key = studio.key;
    const bool grand = staff == StudioStaff::Grand;
    // The cast relies on the first four studio staves standing in the same order as the clefs.
    music.clefs = grand ? std::vector { StaffClef::Treble, StaffClef::Bass } : std::vector { static_cast<StaffClef>(staff) };

    // A tied group takes one pitch, across bar lines too: a note tied to the next, a rest and a
    // note make 2. This must count just as the loop that hands out the pitches does.
    int sounding = 0; // notes struck: not rests, not held by a tie
    bool held = false;
    for (const RhythmBar& bar : rhythm)
        for (const Beat& beat : bar) {
            if (!beat.rest && !held)
                ++sounding;
            held = beat.tiedToNext;
        }
    // The walk in lines of at most LongestLine notes, each going on from the
    // last: a long page keeps the walk's rules without searching all of it for repeats.
    Phrase pitches;
    // 70 notes come in parts of 32, 32 and 6. Each part after the first is asked for one item
    // more, since its first stands on the step where the last part ended and is dropped. The part
    // number changes the seed, so the parts differ. A page of rests still gets one pitch, which
    // keeps the index below valid.
    for (std::uint32_t part = 0; static_cast<int>(pitches.size()) < std::max(1, sounding); ++part) {
        const int wanted = std::min(LongestLine, std::max(1, sounding) - static_cast<int>(pitches.size()));
        std::optional<int> from;
        if (!pitches.empty())
            from = pitches.back().notes.front().step();
        Phrase walk = makePitchWalk(studio, staff, run.level, wanted + (from ? 1 : 0), (seed ^ 0x9e3779b9u) + part * 7919u, from);
        pitches.insert(pitches.end(), walk.begin() + (from ? 1 : 0), walk.end());
    }

    std::size_t next = 0;
    std::vector<WrittenNote> last;
    held = false;
    for (const RhythmBar& bar : rhythm) {
        Measure measure;
        measure.voices.resize(grand ? 2 : 1);
        measure.voices[0].staff = 0;
        if (grand)
            measure.voices[1].staff = 1;
        for (const Beat& beat : bar) {
            std::vector<WrittenNote> notes;
            // Only a newly struck note takes the next pitch; a held one repeats the notes before
            // it, so `held` and `last` are updated after this line.
            if (!beat.rest)
                notes = held ? last : pitches[std::min(next++, pitches.size() - 1)].notes;
            held = beat.tiedToNext;
            last = notes;
            if (!grand) {
                measure.voices[0].events.push_back({ notes, beat.duration, std::vector<bool>(notes.size(), beat.tiedToNext), false });
                continue;
            }
            // Middle C and up on the treble staff, below it on the bass staff.
            std::array<std::vector<WrittenNote>, 2> split;
            // A chord can be shared out: A3 C4 E4 puts A3 on the bass staff and the other two on
            // the treble.
            for (const WrittenNote& note : notes)
                split[clefOfNote(staff, note) == StaffClef::Treble ? 0 : 1].push_back(note);
            for (std::size_t s = 0; s < 2; ++s) {
                // Both staves get an event of the same length for every beat, which keeps them in
                // step. The last flag is set on a staff left empty while the other plays and, when
                // both rest, on the lower one alone.
                const bool silent = !notes.empty() && split[s].empty();
                measure.voices[s].events.push_back(
                    { split[s], beat.duration, std::vector<bool>(split[s].size(), beat.tiedToNext), silent || (notes.empty() && s == 1) });
            }
        }
        music.measures.push_back(std::move(measure));
    }
    return music;
}

std::vector<PieceSection> sectionsOf(const Music& piece, const PieceChoice& choice, int bars)
{
    const int count = static_cast<int>(piece.measures.size());
    // In a piece of 10 measures a first measure of 12 becomes 9, and a last measure before the
    // first becomes the first.
    const int first = std::clamp(choice.first, 0, std::max(0, count - 1));
    const int last = choice.last < 0 ? count - 1 : std::clamp(choice.last, first, count - 1);
    const Music hand = choice.hand >= 0 ? staffOf(piece, choice.hand) : piece;
    std::vector<PieceSection> sections;
    for (const auto& [from, to] : uniformStretches(hand)) {
        // Both ends count. With stretches 0 to 7 and 8 to 15, a choice of 5 to 12 and pages of 4,
        // the pages are 5 to 7, 8 to 11 and 12: paging starts afresh at each change. A stretch
        // outside the choice gives nothing, and without `bars` each stretch is one section.
        const int start = std::max(from, first), end = std::min(to, last);
        for (int at = start; at <= end; at += bars > 0 ? bars : end - start + 1)
            sections.push_back({ excerptOf(hand, at, bars > 0 ? std::min(end, at + bars - 1) : end), at });
    }
    return sections;
}

Phrase phraseOf(const Music& music)
{
    Phrase phrase;
    for (const Onset& onset : onsetsOf(music))
        phrase.push_back({ onset.notes });
    return phrase;
}

} // namespace velmora
