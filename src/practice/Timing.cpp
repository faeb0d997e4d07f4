// SPDX-License-Identifier: GPL-3.0-or-later
#include "Timing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>

namespace velmora {

// Lays a score out on a millisecond clock and grades the keys played against it. Positions stay
// exact fractions of a whole note until they are divided by the counted beat and scaled by the
// tempo. The schedule built from the music holds sorted notes, and the judging relies on that
// order to find chords. A run adds a count-in, clicks and a cursor on the caller's clock, stores
// each key relative to the downbeat, and hands schedule and keys to the judging on request. The
// tap calibration stands apart and shares only the click type.
Fraction countedBeat(const TimeSignature& time)
{
    if (time.isCompound())
        return Fraction(3, 8);
    return Fraction(1, time.beatType);
}

double millisecondsAt(Fraction at, const TimeSignature& time, int tempo)
{
    // The tempo is clamped here and in scheduleOf alike, so starts and lengths agree even for a
    // tempo out of range. At 60, a position of 3/4 is 3 beats or 3000 ms in 4/4, but 2 beats or
    // 2000 ms in 6/8.
    const double beatMs = 60000.0 / std::clamp(tempo, SlowestTempo, FastestTempo);
    return (at / countedBeat(time)).toDouble() * beatMs;
}

// Collects notes voice by voice with exact values first, and works out lengths, order, `followed`
// and the sounding rests only afterwards, because a tie can still lengthen a note several bars
// later.
Schedule scheduleOf(const Music& music, int tempo)
{
    Schedule schedule;
    schedule.beatMs = 60000.0 / std::clamp(tempo, SlowestTempo, FastestTempo);
    const std::vector<Onset> onsets = onsetsOf(music);
    std::map<std::pair<int, Fraction>, int> onsetAt;
    for (std::size_t i = 0; i < onsets.size(); ++i)
        onsetAt[{ onsets[i].measure, onsets[i].offset }] = static_cast<int>(i);
    std::vector<std::pair<Fraction, Fraction>> restEvents;
    // Kept outside the measure loop so that ties cross barlines. Indexes survive the growth of
    // schedule.notes, where pointers might not, but they hold only until the sort below.
    std::map<int, std::vector<std::size_t>> heldByVoice; // notes a tie carries on, as indexes into schedule.notes
    Fraction barStart;
    for (std::size_t m = 0; m < music.measures.size(); ++m) {
        const Measure& measure = music.measures[m];
        for (std::size_t v = 0; v < measure.voices.size(); ++v) {
            Fraction offset;
            std::vector<std::size_t>& held = heldByVoice[static_cast<int>(v)];
            for (const Event& event : measure.voices[v].events) {
                const Fraction length = event.duration.length();
                const Fraction at = barStart + offset;
                if (event.isRest() && !event.spacer)
                    restEvents.emplace_back(at, at + length);
                std::vector<std::size_t> now;
                for (const WrittenNote& note : event.notes) {
                    const auto carried = std::ranges::find_if(held, [&](std::size_t i) { return schedule.notes[i].midi == note.midi(); });
                    // A tied continuation asks for no new key: a quarter tied to an eighth stays
                    // one due note with the value 1/4 + 1/8 = 3/8.
                    if (carried != held.end()) {
                        schedule.notes[*carried].value += length;
                        now.push_back(*carried);
                        continue;
                    }
                    DueNote due;
                    due.onset = onsetAt[{ static_cast<int>(m), offset }];
                    due.midi = note.midi();
                    due.name = note.name();
                    due.valueName = valueName(event.duration);
                    due.measure = static_cast<int>(m);
                    due.offset = offset;
                    due.value = length;
                    due.startMs = millisecondsAt(at, music.time, tempo);
                    now.push_back(schedule.notes.size());
                    schedule.notes.push_back(due);
                }
                // Carried notes are entered in `now` too, because isTied counts through all the
                // event's notes. An event without notes leaves `now` empty and so ends every tie
                // of its voice.
                held.clear(); // `now` has one entry a note, in order
                for (std::size_t n = 0; n < now.size(); ++n)
                    if (event.isTied(n))
                        held.push_back(now[n]);
                offset += length;
            }
        }
        barStart += measureLength(music, static_cast<int>(m)); // a pickup is shorter
    }
    schedule.endMs = millisecondsAt(barStart, music.time, tempo);
    const double beatsPerWhole = (Fraction(1) / countedBeat(music.time)).toDouble();
    for (DueNote& due : schedule.notes)
        due.lengthMs = due.value.toDouble() * beatsPerWhole * schedule.beatMs;
    // judgeTiming finds chords as neighbours with equal starts and takes their notes lowest first,
    // and the last start below is read from the back, so all of them need this order.
    std::ranges::stable_sort(
        schedule.notes, [](const DueNote& a, const DueNote& b) { return std::tie(a.startMs, a.midi) < std::tie(b.startMs, b.midi); });
    // A note is followed when another starts once it has ended.
    double lastStart = schedule.notes.empty() ? 0 : schedule.notes.back().startMs;
    // lastStart is the latest start in the whole schedule, whatever the voice. The small tolerance
    // lets a note that ends exactly there count as followed despite rounding.
    for (DueNote& due : schedule.notes)
        due.followed = due.startMs + due.lengthMs <= lastStart + 1e-6 && due.startMs < lastStart;
    // Rests where no note of any voice sounds.
    for (const auto& [from, to] : restEvents) {
        const double start = millisecondsAt(from, music.time, tempo), end = millisecondsAt(to, music.time, tempo);
        // Any real overlap drops the whole rest, while a note that merely touches its start or end
        // does not. Voices resting together each add their own entry.
        const bool covered = std::ranges::any_of(
            schedule.notes, [&](const DueNote& due) { return due.startMs < end - 1e-6 && due.startMs + due.lengthMs > start + 1e-6; });
        if (!covered)
            schedule.rests.push_back({ start, end });
    }
    return schedule;
}

const char* gradeName(Grade grade)
{
    // There is no default, so a compiler that checks enum switches can point out a grade added
    // without a name.
    switch (grade) {
    case Grade::Good:
        return "good";
    case Grade::Ok:
        return "ok";
    case Grade::Early:
        return "early";
    case Grade::Late:
        return "late";
    case Grade::Missed:
        break;
    }
    return "missed";
}

// Finds the cheapest alignment of notes and keys in which neither order is crossed, walks it back
// to pair them, then derives the grades and figures from the pairs.
TimingResult judgeTiming(const Schedule& schedule, const std::vector<PlayedKey>& played, const TimingWindows& windows)
{
    const std::vector<DueNote>& due = schedule.notes;
    const double good = windows.good(schedule.beatMs), ok = windows.ok(schedule.beatMs);
    // Beyond this a key is never taken for a note: the nearer of a beat and half a second.
    const double farthest = std::min(schedule.beatMs, 500.0) + ok;
    // Costs in units of the ok window: a note left out or a key left over
    // costs as much as a key a window and a half off its time; a wrong pitch
    // costs one window more than the right one at the same time.
    constexpr double SkipCost = 1.5;
    constexpr double WrongPitchCost = 1.0;
    // Each ok window of error adds 0.5. Refusing a pair costs two skips, 3.0 in all, so within the
    // limit a right pitch is paired up to 6 windows away and a wrong one up to 4.
    const auto matchCost = [&](std::size_t n, std::size_t k) {
        const double error = std::abs(played[k].downMs - due[n].startMs);
        if (error > farthest)
            return std::numeric_limits<double>::infinity();
        return error / ok * 0.5 + (played[k].midi == due[n].midi ? 0.0 : WrongPitchCost);
    };
    // Sorting indexes leaves `played` untouched, so the results can refer to keys by the caller's
    // own positions.
    std::vector<std::size_t> order(played.size());
    for (std::size_t k = 0; k < order.size(); ++k)
        order[k] = k;
    std::ranges::stable_sort(order, [&](std::size_t a, std::size_t b) {
        return std::tie(played[a].downMs, played[a].midi) < std::tie(played[b].downMs, played[b].midi);
    });
    // A chord's keys near its time (struck together or rolled as an
    // arpeggio, in any order, a wrong one among them too) are taken lowest
    // first, as its notes are written.
    for (std::size_t first = 0; first < due.size();) {
        // Exact comparison is enough, since notes of a chord get their start from the same
        // calculation on the same position.
        std::size_t last = first + 1;
        while (last < due.size() && due[last].startMs == due[first].startMs)
            ++last;
        if (last - first > 1) {
            // A key nearer the onset before or after is not this chord's:
            // short notes lie within a window of each other.
            const double start = due[first].startMs;
            // Half the gap caps the reach: for sixteenths at 120 in 4/4, 125 ms apart, it is 62.5
            // ms rather than the ok window of 125 ms.
            const double earliest = start - std::min(ok, first > 0 ? (start - due[first - 1].startMs) / 2 : ok);
            const double latest = start + std::min(ok, last < due.size() ? (due[last].startMs - start) / 2 : ok);
            std::vector<std::size_t> places;
            for (std::size_t i = 0; i < order.size(); ++i)
                if (const PlayedKey& key = played[order[i]]; key.downMs >= earliest && key.downMs <= latest)
                    places.push_back(i);
            std::vector<std::size_t> keys;
            for (std::size_t place : places)
                keys.push_back(order[place]);
            // The alignment can't cross pairs, so a chord C-E-G rolled from the top as G-E-C could
            // otherwise match only one pitch. The keys go back into the same places, which leaves
            // the rest of the order alone.
            std::ranges::sort(keys, [&](std::size_t a, std::size_t b) { return played[a].midi < played[b].midi; });
            for (std::size_t i = 0; i < places.size(); ++i)
                order[places[i]] = keys[i];
        }
        first = last;
    }
    const std::size_t rows = due.size(), columns = played.size();
    // cost[n][k]: the best alignment of the first n notes with the first k keys.
    std::vector<std::vector<double>> cost(rows + 1, std::vector<double>(columns + 1, 0));
    std::vector<std::vector<char>> step(rows + 1, std::vector<char>(columns + 1, 0)); // 'm' match, 'n' note missed, 'k' key extra
    for (std::size_t n = 1; n <= rows; ++n) {
        // The margins stand for notes with no keys and keys with no notes, where everything is
        // skipped.
        cost[n][0] = cost[n - 1][0] + SkipCost;
        step[n][0] = 'n';
    }
    for (std::size_t k = 1; k <= columns; ++k) {
        cost[0][k] = cost[0][k - 1] + SkipCost;
        step[0][k] = 'k';
    }
    for (std::size_t n = 1; n <= rows; ++n)
        for (std::size_t k = 1; k <= columns; ++k) {
            // Both comparisons are strict, so on equal cost a missed note is preferred to an extra
            // key, and either to a match. A key beyond the limit costs infinity and can't win.
            double best = cost[n - 1][k] + SkipCost;
            char how = 'n';
            if (cost[n][k - 1] + SkipCost < best) {
                best = cost[n][k - 1] + SkipCost;
                how = 'k';
            }
            const double match = cost[n - 1][k - 1] + matchCost(n - 1, order[k - 1]);
            if (match < best) {
                best = match;
                how = 'm';
            }
            cost[n][k] = best;
            step[n][k] = how;
        }
    TimingResult result;
    result.notes.resize(rows);
    std::vector<bool> used(columns, false);
    // Walks back from the full alignment to the empty one. On the margins the step is 'n' or 'k',
    // so neither index drops below zero.
    for (std::size_t n = rows, k = columns; n > 0 || k > 0;) {
        const char how = step[n][k];
        if (how == 'm') {
            // `order` turns the sorted place back into an index into `played`.
            const std::size_t key = order[k - 1];
            JudgedNote& judged = result.notes[n - 1];
            judged.played = static_cast<int>(key);
            judged.pitchRight = played[key].midi == due[n - 1].midi;
            judged.errorMs = played[key].downMs - due[n - 1].startMs;
            used[key] = true;
            --n;
            --k;
        } else if (how == 'n') {
            --n;
        } else {
            --k;
        }
    }
    // Grades, lengths held, and the figures of the whole.
    std::vector<double> errors;
    double sumDue = 0, sumPlayed = 0, sumDueDue = 0, sumDuePlayed = 0;
    int rightPitch = 0, inTime = 0;
    for (std::size_t n = 0; n < rows; ++n) {
        JudgedNote& judged = result.notes[n];
        // No error means no key was paired; the grade keeps its default, Missed, and the note
        // stays out of the averages.
        if (!judged.errorMs) {
            ++result.missed;
            continue;
        }
        const double error = *judged.errorMs;
        // The limits are inclusive. With windows of 50 and 150 ms, -120 is Ok and -200 is Early.
        // Pitch plays no part, so a wrong key on time still counts for the rhythm.
        judged.grade = std::abs(error) <= good ? Grade::Good : std::abs(error) <= ok ? Grade::Ok : error < 0 ? Grade::Early : Grade::Late;
        rightPitch += judged.pitchRight;
        inTime += isInTime(judged.grade);
        errors.push_back(error);
        const PlayedKey& key = played[static_cast<std::size_t>(judged.played)];
        // A note nothing follows, or a key not yet released, is not judged for its length.
        if (due[n].followed && key.upMs) {
            // Released before its length less the smaller of a quarter of it and an eighth note.
            const double lengthMs = due[n].lengthMs;
            // In 4/4 at 60, a quarter of 1000 ms may lose 250 ms, and a whole note of 4000 ms only
            // an eighth, 500 ms. The two limits meet at the half note.
            const double slack = std::min(0.25 * lengthMs, lengthMs * (Fraction(1, 8) / due[n].value).toDouble());
            if (*key.upMs - key.downMs < lengthMs - slack) {
                judged.heldTooShort = true;
                ++result.heldTooShort;
            }
        }
        sumDue += due[n].startMs;
        sumPlayed += key.downMs;
        sumDueDue += due[n].startMs * due[n].startMs;
        sumDuePlayed += due[n].startMs * key.downMs;
    }
    for (std::size_t k = 0; k < columns; ++k)
        if (!used[k]) {
            result.extra.push_back(static_cast<int>(k));
            // Counts keys rather than rests: two extra keys in one rest add two, and a key in
            // overlapping rests adds one. The rest's end is excluded because a new note may start
            // there.
            if (std::ranges::any_of(
                    schedule.rests, [&](const DueRest& rest) { return played[k].downMs >= rest.startMs && played[k].downMs < rest.endMs; }))
                ++result.restsBroken;
        }
    // Dividing by all due notes makes missed ones lower both figures; with no notes both stay 0.
    if (rows > 0) {
        result.pitchAccuracy = static_cast<double>(rightPitch) / static_cast<double>(rows);
        result.rhythmAccuracy = static_cast<double>(inTime) / static_cast<double>(rows);
    }
    if (!errors.empty()) {
        double sum = 0;
        for (double e : errors)
            sum += e;
        result.meanErrorMs = sum / static_cast<double>(errors.size());
        double squares = 0;
        for (double e : errors)
            squares += (e - result.meanErrorMs) * (e - result.meanErrorMs);
        result.spreadMs = std::sqrt(squares / static_cast<double>(errors.size()));
        // The tempo kept: the slope of played times against due times.
        const double count = static_cast<double>(errors.size());
        // This is zero when all the played notes share one due time, as with a single note or
        // chord; the slope then falls back to 1 and the scheduled tempo is reported.
        const double denominator = count * sumDueDue - sumDue * sumDue;
        const double slope = denominator > 1e-9 ? (count * sumDuePlayed - sumDue * sumPlayed) / denominator : 1.0;
        // Due times 0, 1000, 2000 played at 0, 1100, 2200 give a slope of 1.1, so a tempo of 60
        // was kept at about 54.5. A constant delay doesn't change it.
        result.keptTempo = slope > 1e-9 ? 60000.0 / schedule.beatMs / slope : 0;
    }
    return result;
}

std::string placeOf(const DueNote& note, const TimeSignature& time)
{
    // In 4/4 an offset of 3/8 is 3/2 beats: the whole part gives beat 2 and the remainder 1/2
    // gives ".5", so "beat 2.5".
    const Fraction beats = note.offset / countedBeat(time);
    std::string beat = std::to_string(beats.numerator() / beats.denominator() + 1);
    if (beats.denominator() != 1) {
        char fraction[16];
        std::snprintf(fraction, sizeof fraction, "%.2g",
            static_cast<double>(beats.numerator() % beats.denominator()) / static_cast<double>(beats.denominator()));
        beat += std::string(fraction).substr(1); // ".5"
    }
    return "bar " + std::to_string(note.measure + 1) + " beat " + beat;
}

// The schedule is built from m_music because the parameter has been moved from; this needs m_music
// declared before m_schedule.
InTimeRun::InTimeRun(Music music, int tempo, std::int64_t startedMs, TimingWindows windows)
    : m_music(std::move(music))
    , m_schedule(scheduleOf(m_music, tempo))
    , m_windows(windows)
{
    const double barMs = millisecondsAt(m_music.time.barLength(), m_music.time, tempo);
    // In 3/4 at 120 a bar lasts 1500 ms, so two are counted in. The small subtraction keeps a
    // rounding error from adding a bar when the division comes out whole.
    m_countInBars = std::max(1, static_cast<int>(std::ceil(2000.0 / barMs - 1e-9)));
    // A pickup starts where it would end a full bar, so that the bar after it
    // falls on a downbeat of the clicks.
    const Fraction first = m_music.measures.empty() ? m_music.time.barLength() : measureLength(m_music, 0);
    // In 4/4 at 60, a pickup of one quarter waits 3 more beats, 3000 ms, after the count-in.
    const double leadMs = first < m_music.time.barLength() ? millisecondsAt(m_music.time.barLength() - first, m_music.time, tempo) : 0.0;
    m_downbeatMs = startedMs + static_cast<std::int64_t>(std::llround(m_countInBars * barMs + leadMs));
    const Fraction beat = countedBeat(m_music.time);
    const int beatsInBar = static_cast<int>((m_music.time.barLength() / beat).toDouble() + 0.5);
    const double clickedMs = m_countInBars * barMs + leadMs + m_schedule.endMs;
    // Rounding up covers a last part of a beat, and the tolerance stops a stray click at the very
    // end of the music.
    const int beats = static_cast<int>(std::ceil(clickedMs / m_schedule.beatMs - 1e-6));
    // Each time is worked out from the start rather than from the click before, so rounding to
    // whole milliseconds doesn't add up.
    for (int b = 0; b < beats; ++b)
        m_clicks.push_back({ startedMs + static_cast<std::int64_t>(std::llround(b * m_schedule.beatMs)), b % beatsInBar == 0 });
    double last = -1;
    // Chord notes are neighbours in the sorted schedule, so comparing with the last start leaves
    // one entry for each onset.
    for (const DueNote& due : m_schedule.notes)
        if (due.startMs != last) {
            m_onsetMs.push_back(static_cast<double>(m_downbeatMs) + due.startMs);
            last = due.startMs;
        }
}

int InTimeRun::cursorAt(std::int64_t nowMs) const
{
    // upper_bound makes an onset due exactly now count as reached: with onsets at 1000 and 2000, a
    // time of 1000 gives 0 and 999 gives -1.
    const auto next = std::ranges::upper_bound(m_onsetMs, static_cast<double>(nowMs));
    return static_cast<int>(next - m_onsetMs.begin()) - 1;
}

std::int64_t InTimeRun::nextEventAfter(std::int64_t nowMs) const
{
    // Rounded up so that a caller waking at this time finds isOver true; rounded down, it could
    // wake just too soon. The onset below is rounded up for the same reason.
    std::int64_t next
        = static_cast<std::int64_t>(std::ceil(static_cast<double>(m_downbeatMs) + m_schedule.endMs + m_windows.ok(m_schedule.beatMs)));
    for (const Click& click : m_clicks)
        if (click.atMs > nowMs) {
            next = std::min(next, click.atMs);
            break;
        }
    if (const auto onset = std::ranges::upper_bound(m_onsetMs, static_cast<double>(nowMs)); onset != m_onsetMs.end())
        next = std::min(next, static_cast<std::int64_t>(std::ceil(*onset)));
    // Past the end, this still gives a time in the future, so a timer set from it can't fire for
    // the same moment again.
    return std::max(next, nowMs + 1);
}

bool InTimeRun::isOver(std::int64_t nowMs) const
{
    return static_cast<double>(nowMs) >= static_cast<double>(m_downbeatMs) + m_schedule.endMs + m_windows.ok(m_schedule.beatMs);
}

// Times are stored relative to the downbeat, the schedule's zero, so a key pressed during the
// count-in is negative.
void InTimeRun::press(int midi, std::int64_t atMs) { m_played.push_back({ midi, static_cast<double>(atMs - m_downbeatMs), std::nullopt }); }

void InTimeRun::release(int midi, std::int64_t atMs)
{
    // Searches from the newest press, so a repeated pitch closes its latest open key. A release
    // with no open press is ignored.
    for (auto key = m_played.rbegin(); key != m_played.rend(); ++key)
        if (key->midi == midi && !key->upMs) {
            key->upMs = static_cast<double>(atMs - m_downbeatMs);
            return;
        }
}

TimingResult InTimeRun::result() const { return judgeTiming(m_schedule, m_played, m_windows); }

int followedTempo(int tempo, double rhythmAccuracy)
{
    // At 100, an accuracy of 0.95 gives 105 and 0.79 gives 95, while exactly 0.80 leaves the tempo
    // as it is.
    if (rhythmAccuracy >= 0.95)
        tempo = static_cast<int>(std::lround(tempo * 1.05));
    else if (rhythmAccuracy < 0.80)
        tempo = static_cast<int>(std::lround(tempo * 0.95));
    return std::clamp(tempo, SlowestTempo, FastestTempo);
}

TapCalibration::TapCalibration(std::int64_t startedMs)
{
    const double beatMs = 60000.0 / Tempo;
    for (int beat = 0; beat < CountIn + Taps; ++beat)
        m_clicks.push_back({ startedMs + static_cast<std::int64_t>(std::llround(beat * beatMs)), beat % CountIn == 0 });
}

// Each tapping click's nearest tap within reach, as tap minus click.
std::vector<std::int64_t> TapCalibration::lags() const
{
    std::vector<std::int64_t> lags;
    // Skips the count-in. Clicks lie about 667 ms apart and a tap reaches 250 ms either way, so no
    // tap can serve two clicks.
    for (std::size_t c = CountIn; c < m_clicks.size(); ++c) {
        std::optional<std::int64_t> nearest;
        for (const std::int64_t tap : m_taps) {
            const std::int64_t lag = tap - m_clicks[c].atMs;
            if (std::abs(lag) <= FarthestMs && (!nearest || std::abs(lag) < std::abs(*nearest)))
                nearest = lag;
        }
        if (nearest)
            lags.push_back(*nearest);
    }
    return lags;
}

int TapCalibration::tapsMatched() const { return static_cast<int>(lags().size()); }

std::int64_t TapCalibration::nextEventAfter(std::int64_t nowMs) const
{
    for (const InTimeRun::Click& click : m_clicks)
        if (click.atMs > nowMs)
            return click.atMs;
    // After the last click the only event left is the moment isOver turns true.
    return std::max(nowMs + 1, m_clicks.back().atMs + FarthestMs);
}

std::optional<int> TapCalibration::lagMs() const
{
    std::vector<std::int64_t> found = lags();
    if (static_cast<int>(found.size()) < FewestTaps)
        return std::nullopt;
    // Sorting serves both the spread check and the median. The check leaves out the smallest and
    // largest lag, so one stray tap at either end doesn't spoil a steady set; FewestTaps makes
    // sure those indexes exist.
    std::ranges::sort(found);
    // Taps that wander by more than a tenth of a second say nothing steady.
    if (found[found.size() - 2] - found[1] > 100)
        return std::nullopt;
    // An even count averages the middle two: 20, 60, 70, 80, 90, 300 gives 75. Taps may lag by up
    // to 250 ms, so the median still has to be clamped to 200.
    const std::int64_t median = found.size() % 2 ? found[found.size() / 2] : (found[found.size() / 2 - 1] + found[found.size() / 2]) / 2;
    return static_cast<int>(std::clamp<std::int64_t>(median, -LargestInputLagMs, LargestInputLagMs));
}

} // namespace velmora
