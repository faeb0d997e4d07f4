// SPDX-License-Identifier: GPL-3.0-or-later
#include "Playback.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace velmora {

namespace {

// From 150 ms up a note loses the full gap (500 gives 470), below that a fifth of itself (100
// gives 80); even a zero length is held for 1 ms.
double heldFor(double lengthMs) { return std::max(1.0, lengthMs - std::min(ReleaseGapMs, lengthMs / 5)); }

int velocityAt(Fraction offset, const TimeSignature& time)
{
    if (offset == Fraction())
        return DownbeatVelocity;
    // The offset counted in beats: with a quarter-note beat, 1/2 gives 2, a whole number and so on
    // the beat, while 3/8 gives 3/2 and falls between beats.
    const Fraction beats = offset / countedBeat(time);
    return beats.denominator() == 1 ? PlaybackVelocity : OffbeatVelocity;
}

void sortInTime(std::vector<PlaybackNote>& notes)
{
    // Two voices striking the same key on one staff at the same moment compare equal, so the
    // stable sort leaves them in the order they were added.
    std::ranges::stable_sort(notes, [](const PlaybackNote& a, const PlaybackNote& b) {
        return std::tie(a.onsetMs, a.midi, a.staff) < std::tie(b.onsetMs, b.midi, b.staff);
    });
}

} // namespace

Playback playbackOf(const Music& music, int tempo, std::optional<int> staff)
{
    Playback playback;
    playback.beatMs = 60000.0 / std::clamp(tempo, SlowestTempo, FastestTempo);
    const std::vector<Onset> onsets = onsetsOf(music);
    // Keyed by bar and place in the bar, so notes struck together in different voices or staves
    // get the same onset index.
    std::map<std::pair<int, Fraction>, int> onsetAt;
    for (std::size_t i = 0; i < onsets.size(); ++i)
        onsetAt[{ onsets[i].measure, onsets[i].offset }] = static_cast<int>(i);
    // Notes a tie carries on, by voice, as (index into notes, key); lengths in whole notes until the end.
    std::map<int, std::vector<std::pair<std::size_t, int>>> heldByVoice;
    // Both run parallel to playback.notes, index by index. Exact fractions let ties and bars add
    // up without rounding.
    std::vector<Fraction> starts, lengths;
    Fraction barStart;
    for (std::size_t m = 0; m < music.measures.size(); ++m) {
        const Measure& measure = music.measures[m];
        for (std::size_t v = 0; v < measure.voices.size(); ++v) {
            const Voice& voice = measure.voices[v];
            // Kept across bars, so a tie over the bar line finds its note under the same voice
            // index.
            std::vector<std::pair<std::size_t, int>>& held = heldByVoice[static_cast<int>(v)];
            Fraction offset;
            for (const Event& event : voice.events) {
                const Fraction length = event.duration.length();
                std::vector<std::pair<std::size_t, int>> now; // one entry a note, in order
                for (const WrittenNote& written : event.notes) {
                    const int midi = written.midi();
                    // A tied key is not struck again: a half tied to a quarter stays one note of
                    // 3/4. The entry passed on still points to the first note, so a longer chain
                    // keeps adding to it.
                    const auto carried = std::ranges::find_if(held, [&](const auto& h) { return h.second == midi; });
                    if (carried != held.end()) {
                        lengths[carried->first] += length;
                        now.push_back(*carried);
                        continue;
                    }
                    PlaybackNote note;
                    note.midi = midi;
                    note.velocity = velocityAt(offset, music.time);
                    note.staff = voice.staff;
                    note.voice = static_cast<int>(v);
                    note.measure = static_cast<int>(m);
                    note.onset = onsetAt[{ static_cast<int>(m), offset }];
                    now.emplace_back(playback.notes.size(), midi);
                    playback.notes.push_back(note);
                    starts.push_back(barStart + offset);
                    lengths.push_back(length);
                }
                // Cleared only after this event's notes were matched, so a tie reaches just the
                // next event of its voice, and a rest ends it.
                held.clear();
                for (std::size_t n = 0; n < now.size(); ++n)
                    if (event.isTied(n))
                        held.push_back(now[n]);
                offset += length;
            }
        }
        barStart += measureLength(music, static_cast<int>(m)); // a pickup is shorter
    }
    playback.endMs = millisecondsAt(barStart, music.time, tempo);
    for (std::size_t i = 0; i < playback.notes.size(); ++i) {
        PlaybackNote& note = playback.notes[i];
        note.onsetMs = millisecondsAt(starts[i], music.time, tempo);
        note.lengthMs = millisecondsAt(lengths[i], music.time, tempo);
        note.heldMs = heldFor(note.lengthMs);
    }
    // Filtering and sorting must come after the loop above, which pairs notes with starts and
    // lengths by index. endMs still covers the whole music, so one hand alone keeps its full time.
    if (staff)
        std::erase_if(playback.notes, [&](const PlaybackNote& note) { return note.staff != *staff; });
    sortInTime(playback.notes);
    return playback;
}

Playback playbackOfKeys(const std::vector<PlayedKey>& keys, double beatMs, double endMs)
{
    Playback playback;
    playback.beatMs = beatMs;
    playback.endMs = endMs;
    for (const PlayedKey& key : keys) {
        PlaybackNote note;
        note.midi = key.midi;
        note.velocity = PlaybackVelocity;
        note.onset = -1;
        note.onsetMs = std::max(0.0, key.downMs);
        // With a beat of 500 and an end of 8000, a key down at 7800 and never let go lasts until
        // 8300, a full beat; one let go before 0 still gets 1 ms.
        const double up = std::max(note.onsetMs + 1, key.upMs.value_or(std::max(endMs, note.onsetMs + beatMs)));
        note.lengthMs = up - note.onsetMs;
        note.heldMs = note.lengthMs; // as the learner held it
        playback.notes.push_back(note);
    }
    sortInTime(playback.notes);
    return playback;
}

} // namespace velmora
