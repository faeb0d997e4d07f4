// SPDX-License-Identifier: GPL-3.0-or-later
#include "Studio.h"

#include <algorithm>
#include <utility>

namespace velmora {

namespace {

constexpr int LedgerLinesByDefault = 2;
constexpr int MostLedgerLines = 6;

NoteRange rangeAround(StaffClef clef, int ledgerLines)
{
    // A staff's top line is 8 steps above its bottom one, and each ledger line adds 2. In treble,
    // with E4 on step 30, two ledger lines give 26 to 42 and six give 18 to 50.
    const int bottom = bottomLineStep(clef);
    return { bottom - 2 * ledgerLines, bottom + 8 + 2 * ledgerLines };
}

} // namespace

std::string_view staffKey(StudioStaff staff) { return staff == StudioStaff::Grand ? "grand" : clefKey(static_cast<StaffClef>(staff)); }

std::optional<StudioStaff> staffOfKey(std::string_view key)
{
    // Searches through `staffKey`, so both directions share one set of names; an unknown key gives
    // no value.
    for (StudioStaff staff : AllStudioStaves)
        if (staffKey(staff) == key)
            return staff;
    return std::nullopt;
}

NoteRange defaultRange(StaffClef clef) { return rangeAround(clef, LedgerLinesByDefault); }
NoteRange widestRange(StaffClef clef) { return rangeAround(clef, MostLedgerLines); }

NoteRange StudioSettings::rangeOf(StudioStaff staff) const
{
    // The grand staff has no entry among the four stored ranges, so it must be handled before the
    // cast, which would index past their end.
    if (staff == StudioStaff::Grand)
        return { rangeOf(StaffClef::Bass).lowest, rangeOf(StaffClef::Treble).highest };
    return rangeOf(static_cast<StaffClef>(staff));
}

std::set<int> StudioQuestion::keys() const
{
    std::set<int> keys;
    for (const WrittenNote& note : notes)
        keys.insert(note.midi());
    return keys;
}

std::string StudioQuestion::describe() const
{
    std::string text = std::string(staffKey(staff)) + " " + key.majorTonic().pitchName() + " major:";
    for (const WrittenNote& note : notes) {
        text += ' '; // appended apart: GCC 12 warns falsely of overlap on " " + string
        text += note.name();
    }
    return text;
}

StaffClef clefOfNote(StudioStaff staff, const WrittenNote& note)
{
    if (staff != StudioStaff::Grand)
        return static_cast<StaffClef>(staff);
    // Goes by the written step, not by the key that sounds.
    constexpr int MiddleC = 4 * 7;
    return note.step() >= MiddleC ? StaffClef::Treble : StaffClef::Bass;
}

NoteRange playableRange(NoteRange range, KeySignature key)
{
    // A range given upside down is read the right way round.
    if (range.lowest > range.highest)
        std::swap(range.lowest, range.highest);
    const auto playableAt = [key](int step) { return isPlayable(noteOfKey(key, step)); };
    // Narrowed from both ends. In C flat major a range starting on step 14 (C2) starts on 15
    // instead, as C flat 2 is key 35.
    NoteRange playable = range;
    while (playable.lowest <= playable.highest && !playableAt(playable.lowest))
        ++playable.lowest;
    while (playable.highest >= playable.lowest && !playableAt(playable.highest))
        --playable.highest;
    if (playable.lowest <= playable.highest)
        return playable;
    // All of it below or above the keys: their nearest end.
    int step = range.highest < 5 * 7 ? 2 * 7 : 7 * 7; // C2, or C7
    // Walks inward until a key is playable. In C sharp major step 49 is key 97, so the upper end
    // settles on step 48, B sharp 6, which is key 96.
    while (!playableAt(step))
        step += step < 5 * 7 ? 1 : -1;
    return { step, step };
}

StudioQuestion nextStudioQuestion(const StudioSettings& settings, RandomSource& random)
{
    StudioQuestion question;
    question.key = settings.key;
    // With no staves chosen the question keeps its default, treble. `uniform` includes its upper
    // bound, hence the size less one here and below.
    if (!settings.staves.empty())
        question.staff = settings.staves[static_cast<std::size_t>(random.uniform(static_cast<int>(settings.staves.size()) - 1))];
    const NoteRange range = playableRange(settings.rangeOf(question.staff), settings.key);

    if (settings.triads) {
        // Every root and inversion whose three notes lie inside the range.
        std::vector<std::pair<int, int>> fits;
        for (int inversion = 0; inversion < 3; ++inversion) {
            const TriadSpan span = TriadSpans[static_cast<std::size_t>(inversion)];
            // Starts with the chord's lowest note on the bottom of the range and goes up until its
            // top would leave it. The draw is among all the pairs found, so an inversion that fits
            // in more places comes up more often.
            for (int root = range.lowest - span.lowest; root + span.highest <= range.highest; ++root)
                fits.emplace_back(root, inversion);
        }
        if (!fits.empty()) {
            const auto [root, inversion] = fits[static_cast<std::size_t>(random.uniform(static_cast<int>(fits.size()) - 1))];
            question.notes = triadOfKey(settings.key, root, inversion);
            return question;
        }
        // A range too narrow for a triad asks single notes.
    }
    WrittenNote note = noteOfKey(settings.key, range.lowest + random.uniform(range.highest - range.lowest));
    // One question in three tries an accidental. A coin picks the direction; if that note does not
    // exist or is not playable the other is tried, and failing both the plain note is asked.
    if (settings.accidentals && random.uniform(2) == 0) {
        const int first = random.uniform(1) == 0 ? 1 : -1;
        if (const auto raised = outsideTheKey(settings.key, note, first); raised && isPlayable(*raised))
            note = *raised;
        else if (const auto other = outsideTheKey(settings.key, note, -first); other && isPlayable(*other))
            note = *other;
    }
    question.notes = { note };
    return question;
}

StudioSession::StudioSession(const Clock& clock, RandomSource& random)
    : m_clock(clock)
    , m_random(random)
{
    // There is a question from the start, so `press` never meets an empty session. The clock and
    // the random source are held by reference and must outlive it.
    ask();
}

void StudioSession::setSettings(StudioSettings settings)
{
    // The counts and the last verdict carry over; only the question and the keys found start
    // afresh.
    m_settings = std::move(settings);
    ask();
}

void StudioSession::ask()
{
    m_question = nextStudioQuestion(m_settings, m_random);
    m_found.clear();
    // Read after the question is made, so making it does not count as response time.
    m_askedAtMs = m_clock.nowMs();
}

StudioSession::Verdict StudioSession::press(int midiNote, std::optional<std::int64_t> playedAtMs)
{
    const std::int64_t atMs = playedAtMs.value_or(m_clock.nowMs());
    // With a question settled at 5000, a key timed 5030 is ignored and one timed 5050 is judged.
    if (playedAtMs && m_settledAtMs && atMs - *m_settledAtMs < ChordStrikeMs)
        return Verdict::Pending;
    const std::set<int> keys = m_question.keys();
    const bool wanted = keys.contains(midiNote);
    // A right key waits for the rest of its chord, while a wrong one goes straight on to settle
    // the question.
    if (wanted) {
        m_found.insert(midiNote);
        if (m_found.size() < keys.size())
            return Verdict::Pending;
    }
    // A key played a moment before the question showed (handled after it) took no time.
    const Answer answer { m_question, wanted, std::max<std::int64_t>(0, atMs - m_askedAtMs) };
    // The key's own time, not the time it was handled, so the strike window holds even when keys
    // arrive late.
    m_settledAtMs = atMs;
    (wanted ? m_right : m_wrong) += 1;
    m_lastResponseMs = answer.responseMs;
    m_lastVerdict = wanted ? Verdict::Right : Verdict::Wrong;
    // The answer has its own copy of the question, so asking the next one first is fine: a
    // listener gets the old question in the answer and finds the new one already in the session.
    ask();
    if (onAnswer)
        onAnswer(answer);
    return *m_lastVerdict;
}

void StudioSession::resetCounts()
{
    // The current question and its timing go on untouched.
    m_right = m_wrong = 0;
    m_lastResponseMs.reset();
    m_lastVerdict.reset();
}

} // namespace velmora
