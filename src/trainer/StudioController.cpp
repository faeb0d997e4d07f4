// SPDX-License-Identifier: GPL-3.0-or-later
#include "StudioController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace velmora {

StudioController::StudioController(
    const Clock& clock, TimerFactory& timers, RandomSource& random, SoundOutput& sound, std::function<std::int64_t()> wallClockMs, bool log)
    : m_clock(clock)
    , m_session(clock, random)
    , m_sound(sound)
    , m_wallClockMs(std::move(wallClockMs))
    , m_log(log)
    , m_pace(timers.createTimer(true))
    , m_random(random)
{
    m_seed = static_cast<std::uint32_t>(random.uniform(1 << 30));
    m_pace->onTimeout = [this] { keepPace(); };
    m_session.onAnswer = [this](const StudioSession::Answer& answer) {
        RecordedStudioAnswer record;
        record.atMs = m_wallClockMs ? m_wallClockMs() : 0;
        record.sessionMs = m_sessionMs;
        record.staff = std::string(staffKey(answer.question.staff));
        record.keyFifths = answer.question.key.fifths;
        for (const WrittenNote& note : answer.question.notes) {
            const char* gap = record.asked.empty() ? "" : " ";
            record.asked += gap + note.name();
            record.clefs += gap + std::string(clefKey(clefOfNote(answer.question.staff, note)));
            record.outsideKey |= accidentalOf(answer.question.key, note) != Accidental::None;
        }
        record.right = answer.right;
        record.responseMs = answer.responseMs;
        if (m_log)
            std::fprintf(stderr, "velmora: studio judged %s in %lld ms: asked %s\n", answer.right ? "right" : "wrong",
                static_cast<long long>(answer.responseMs), record.asked.c_str());
        if (onRecord)
            onRecord(record);
    };
}

void StudioController::begin()
{
    m_sessionMs = m_wallClockMs ? m_wallClockMs() : 0;
    m_session.resetCounts();
    m_held.clear();
    logQuestion();
    if (onChanged)
        onChanged();
}

void StudioController::setSettings(const StudioSettings& settings)
{
    if (settings == m_session.settings())
        return;
    m_session.setSettings(settings);
    logQuestion();
    if (onChanged)
        onChanged();
}

void StudioController::press(int midiNote, std::optional<std::int64_t> playedAtMs)
{
    m_sound.noteOn(midiNote); // heard before anything is judged or drawn
    m_held.insert(midiNote);
    judge(midiNote, true, playedAtMs);
}

void StudioController::release(int midiNote, std::optional<std::int64_t> releasedAtMs) { lift(midiNote, true, releasedAtMs); }

void StudioController::lift(int midiNote, bool sounded, std::optional<std::int64_t> releasedAtMs)
{
    if (m_inTime)
        m_inTime->release(midiNote, heardAt(sounded, releasedAtMs) - m_inTimeSettings.inputLagMs);
    if (m_held.erase(midiNote) && onChanged)
        onChanged();
}

std::int64_t StudioController::heardAt(bool sounded, std::optional<std::int64_t> playedAtMs) const
{
    return playedAtMs.value_or(m_clock.nowMs()) + (sounded ? m_sound.heardAfterMs() : 0);
}

void StudioController::playFromKeyboard(int midiNote, bool down, std::optional<std::int64_t> playedAtMs)
{
    if (!down) {
        lift(midiNote, m_keyboardSounded, playedAtMs);
        return;
    }
    m_held.insert(midiNote);
    judge(midiNote, m_keyboardSounded, playedAtMs);
}

StudioController::~StudioController() = default;

void StudioController::choosePiece(std::optional<PracticePiece> piece, PieceChoice choice)
{
    stopRun();
    m_piece = std::move(piece);
    m_pieceChoice = choice;
    m_lastTimed.reset();
    m_lastResult.reset();
    if (m_log && m_piece)
        std::fprintf(stderr, "velmora: studio piece: %s (%s), %zu measures\n", m_piece->title.c_str(), m_piece->name.c_str(),
            m_piece->music.measures.size());
    if (onChanged)
        onChanged();
}

void StudioController::startRecord(const RunSettings& settings)
{
    m_runRecord = RecordedRun {};
    m_runKeysPlayed = 0;
    m_runRecord.startedAtMs = m_wallClockMs ? m_wallClockMs() : 0;
    m_runRecord.staff = std::string(staffKey(m_runStaff));
    m_runRecord.keyFifths = m_session.settings().key.fifths;
    m_runRecord.level = static_cast<int>(settings.level);
    m_runRecord.timed = settings.timed;
    m_runRecord.pace = settings.notesPerMinute;
    m_runRecord.readAhead = settings.readAhead;
    m_runRecord.span = settings.span;
    m_runRecord.rhythmLevel = settings.rhythm && !m_piece ? settings.rhythmLevel : 0;
    if (m_piece) {
        m_runRecord.piece = m_piece->name;
        m_runRecord.hand = m_pieceChoice.hand;
        const std::vector<StaffClef>& clefs = m_piece->music.clefs;
        m_runRecord.staff = clefs.size() > 1 && m_pieceChoice.hand < 0
            ? "grand"
            : std::string(
                clefKey(clefs[std::min<std::size_t>(static_cast<std::size_t>(std::max(0, m_pieceChoice.hand)), clefs.size() - 1)]));
        m_runRecord.keyFifths = m_piece->music.key.fifths;
    }
}

void StudioController::startRun(const RunSettings& chosen)
{
    stopRun();
    const std::vector<StudioStaff>& staves = m_session.settings().staves;
    m_runStaff
        = staves.empty() ? StudioStaff::Treble : staves[static_cast<std::size_t>(m_random.uniform(static_cast<int>(staves.size()) - 1))];
    RunSettings settings = chosen;
    m_lastCalibration.reset();
    if (m_piece) {
        // A piece is music with rhythm, played through once (or round and round).
        settings.rhythm = true;
        m_sections = sectionsOf(m_piece->music, m_pieceChoice, settings.inTime ? 0 : settings.bars);
        m_nextSection = 0;
        settings.lines = m_pieceChoice.loop ? 0 : static_cast<int>(m_sections.size());
        if (m_sections.empty())
            return;
    }
    startRecord(settings);
    m_lastResult.reset();
    m_lastTimed.reset();
    if (settings.rhythm && settings.inTime) {
        startInTime(settings);
        return;
    }
    const std::int64_t startedMs = m_runStartedMs = m_clock.nowMs();
    m_runMusic.reset();
    m_run = std::make_unique<Run>(m_clock, settings, [this, settings] {
        const std::uint32_t seed = m_seed++;
        m_pageFirstMeasure = 0;
        if (m_piece)
            takeNextSection();
        else if (settings.rhythm)
            m_runMusic = makeRhythmicLine(m_session.settings(), m_runStaff, settings, seed);
        m_onsetMeasures.clear();
        if (m_runMusic)
            for (const Onset& onset : onsetsOf(*m_runMusic))
                m_onsetMeasures.push_back(m_pageFirstMeasure + onset.measure);
        const Phrase line = m_runMusic ? phraseOf(*m_runMusic) : makePhrase(m_session.settings(), m_runStaff, settings, seed);
        if (m_log) {
            std::string notes;
            for (const PhraseItem& item : line) {
                notes += notes.empty() ? "" : " ";
                for (std::size_t i = 0; i < item.notes.size(); ++i)
                    notes += (i ? "+" : "") + item.notes[i].name();
            }
            std::fprintf(stderr, "velmora: studio phrase: %s: %s\n", std::string(staffKey(m_runStaff)).c_str(), notes.c_str());
            for (std::size_t m = 0; m_runMusic && m < m_runMusic->measures.size(); ++m)
                std::fprintf(stderr, "velmora: studio measure %zu: %s\n", m + 1, describeMeasure(*m_runMusic, static_cast<int>(m)).c_str());
        }
        return line;
    });
    m_run->onNote = [this, startedMs](int line, int index, bool right, std::int64_t atMs) {
        const int measure = m_piece && index >= 0 && index < static_cast<int>(m_onsetMeasures.size())
            ? m_onsetMeasures[static_cast<std::size_t>(index)]
            : -1;
        m_runRecord.notes.push_back({ line, index, right, atMs - startedMs, measure });
        if (m_log)
            std::fprintf(stderr, "velmora: studio run: line %d, note %d %s\n", line, index + 1, right ? "right" : "missed");
    };
    keepPace(); // and tells the window
}

void StudioController::keepPace()
{
    if (m_calibration) {
        keepCalibration();
        return;
    }
    if (m_inTime) {
        keepTime();
        return;
    }
    if (!m_run)
        return;
    m_run->tick();
    if (m_run->isFinished()) {
        endRun();
        return;
    }
    if (const auto due = m_run->nextDueMs())
        m_pace->start(static_cast<int>(std::max<std::int64_t>(1, *due - m_clock.nowMs())));
    if (onChanged)
        onChanged();
}

void StudioController::stopRun()
{
    if (m_calibration) {
        m_pace->stop();
        if (m_clicksScheduled)
            m_sound.cancelClicks();
        m_calibration.reset();
        if (onChanged)
            onChanged();
    }
    if (m_inTime) {
        endInTime(false);
        return;
    }
    if (!m_run)
        return;
    m_run->stop();
    endRun();
}

void StudioController::endRun()
{
    m_pace->stop();
    const Run::Result result = m_run->result();
    m_runRecord.lines = m_run->lineNumber();
    if (m_piece && !m_sections.empty()) {
        m_runRecord.firstMeasure = m_sections.front().firstMeasure;
        m_runRecord.lastMeasure = m_sections.back().firstMeasure + static_cast<int>(m_sections.back().music.measures.size()) - 1;
    }
    m_runRecord.notesRead = result.notesRead;
    m_runRecord.misses = result.misses;
    m_runRecord.durationMs = m_clock.nowMs() - m_runStartedMs;
    if (m_log)
        std::fprintf(stderr, "velmora: studio run ended: %d read, %d missed, %.0f notes a minute\n", result.notesRead, result.misses,
            result.notesPerMinute);
    m_lastResult = result;
    m_run.reset();
    // A run nobody played (started and stopped, or left to its pace) is not kept.
    if (onRecordRun && m_runKeysPlayed > 0)
        onRecordRun(m_runRecord);
    if (onChanged)
        onChanged();
}

void StudioController::judge(int midiNote, bool sounded, std::optional<std::int64_t> playedAtMs)
{
    // The clicks are heard on their beats: a sounded key is judged, and a tap
    // measured, where the learner hears it too.
    if (m_calibration) {
        m_calibration->tap(heardAt(sounded, playedAtMs));
        if (onChanged)
            onChanged();
        return;
    }
    if (m_inTime) {
        ++m_runKeysPlayed;
        // The lag measured by tapping with the click is the learner's, not early or late.
        m_inTime->press(midiNote, heardAt(sounded, playedAtMs) - m_inTimeSettings.inputLagMs);
        if (onChanged)
            onChanged();
        return;
    }
    if (m_run) {
        ++m_runKeysPlayed;
        m_run->press(midiNote, playedAtMs);
        keepPace(); // ends the run if that was its last note, and tells the window
        return;
    }
    // With phrases chosen, keys between runs are heard and judge nothing.
    if (!m_phrases && m_session.press(midiNote, playedAtMs) != StudioSession::Verdict::Pending)
        logQuestion();
    if (onChanged)
        onChanged();
}

void StudioController::logQuestion() const
{
    if (m_log)
        std::fprintf(stderr, "velmora: studio question: %s\n", m_session.question().describe().c_str());
}

// --- a page played in time --------------------------------------------------

void StudioController::startInTime(const RunSettings& settings)
{
    m_inTimeSettings = settings;
    m_pageFirstMeasure = 0;
    if (m_piece) {
        takeNextSection();
        m_runRecord.firstMeasure = m_pageFirstMeasure;
        m_runRecord.lastMeasure = m_pageFirstMeasure + static_cast<int>(m_runMusic->measures.size()) - 1;
    } else {
        m_runMusic = makeRhythmicLine(m_session.settings(), m_runStaff, settings, m_seed++);
    }
    if (m_log)
        for (std::size_t m = 0; m < m_runMusic->measures.size(); ++m)
            std::fprintf(stderr, "velmora: studio measure %zu: %s\n", m + 1, describeMeasure(*m_runMusic, static_cast<int>(m)).c_str());
    m_runStartedMs = m_clock.nowMs() + CountInLeadMs;
    m_runRecord.pace = settings.tempo;
    TimingWindows windows;
    windows.goodMs = settings.goodWithinMs;
    windows.okMs = settings.okWithinMs;
    m_inTime = std::make_unique<InTimeRun>(*m_runMusic, settings.tempo, m_runStartedMs, windows);
    m_nextClick = 0;
    m_clicksScheduled = settings.metronome && scheduleClicks(m_inTime->clicks(), settings.clickVolume);
    if (m_log) {
        std::fprintf(stderr, "velmora: in time: %d bpm, count-in of %d bar(s)\n", settings.tempo, m_inTime->countInBars());
        // On the monotonic clock, so that a test's keyboard can play against it.
        for (std::size_t n = 0; n < m_inTime->schedule().notes.size(); ++n) {
            const DueNote& due = m_inTime->schedule().notes[n];
            std::fprintf(stderr, "velmora: in time: note %zu %s due at %.1f ms, for %.1f ms\n", n + 1, due.name.c_str(),
                static_cast<double>(m_inTime->downbeatMs()) + due.startMs, due.lengthMs);
        }
    }
    keepTime();
}

// The piece's next section (round again after the last) as the page to play.
void StudioController::takeNextSection()
{
    const PieceSection& section = m_sections[m_nextSection++ % m_sections.size()];
    m_runMusic = section.music;
    m_pageFirstMeasure = section.firstMeasure;
}

// The clicks fallen due since the last look, from this thread where the sound
// could not take them all at the start; one long missed is not played late.
void StudioController::clickWhatIsDue(const std::vector<InTimeRun::Click>& clicks, bool heard, int volume)
{
    const std::int64_t now = m_clock.nowMs();
    for (; m_nextClick < clicks.size() && clicks[m_nextClick].atMs <= now; ++m_nextClick)
        if (heard && !m_clicksScheduled && now - clicks[m_nextClick].atMs < 50)
            m_sound.click(clicks[m_nextClick].accented, volume);
}

// Every click at once on the sound's own clock where it can, so that none
// waits for this thread; false where it cannot (the timer plays them then).
bool StudioController::scheduleClicks(const std::vector<InTimeRun::Click>& clicks, int volume)
{
    const std::int64_t now = m_clock.nowMs();
    for (const InTimeRun::Click& click : clicks)
        if (!m_sound.clickLater(static_cast<int>(click.atMs - now), click.accented, volume)) {
            m_sound.cancelClicks();
            return false;
        }
    return true;
}

void StudioController::startCalibration(int clickVolume)
{
    stopRun();
    m_lastCalibration.reset();
    m_calibrationVolume = clickVolume;
    m_calibration = std::make_unique<TapCalibration>(m_clock.nowMs());
    m_nextClick = 0;
    m_clicksScheduled = scheduleClicks(m_calibration->clicks(), clickVolume);
    keepCalibration();
}

void StudioController::keepCalibration()
{
    const std::int64_t now = m_clock.nowMs();
    clickWhatIsDue(m_calibration->clicks(), true, m_calibrationVolume);
    if (m_calibration->isOver(now)) {
        const std::optional<int> lag = m_calibration->lagMs();
        if (m_log)
            std::fprintf(stderr, "velmora: tap with the click: %d of %d taps, %s\n", m_calibration->tapsMatched(), TapCalibration::Taps,
                lag ? (std::to_string(*lag) + " ms behind the click").c_str() : "no steady lag");
        m_calibration.reset();
        m_lastCalibration = lag;
        if (onCalibrated)
            onCalibrated(lag);
    } else {
        m_pace->start(static_cast<int>(std::max<std::int64_t>(1, m_calibration->nextEventAfter(now) - now)));
    }
    if (onChanged)
        onChanged();
}

// Clicks that have fallen due, the cursor, the end; then the timer for whatever comes next.
void StudioController::keepTime()
{
    if (!m_inTime)
        return;
    const std::int64_t now = m_clock.nowMs();
    clickWhatIsDue(m_inTime->clicks(), m_inTimeSettings.metronome, m_inTimeSettings.clickVolume);
    if (m_inTime->isOver(now)) {
        endInTime(true);
        return;
    }
    m_pace->start(static_cast<int>(std::max<std::int64_t>(1, m_inTime->nextEventAfter(now) - now)));
    if (onChanged)
        onChanged();
}

void StudioController::endInTime(bool finished)
{
    m_pace->stop();
    if (m_clicksScheduled)
        m_sound.cancelClicks(); // a page stopped early leaves no clicks behind
    TimedPage page { m_inTime->music(), m_inTime->schedule(), m_inTime->result(), m_inTimeSettings.tempo, m_inTime->windows() };
    const TimingResult& result = page.result;
    // Each note into the record (and the log): right when its pitch is and it came in time.
    int right = 0;
    for (std::size_t n = 0; n < page.schedule.notes.size(); ++n) {
        const DueNote& due = page.schedule.notes[n];
        const JudgedNote& judged = result.notes[n];
        RecordedRun::TimedNote note { static_cast<int>(n), due.name, due.valueName, std::nullopt, std::nullopt, gradeName(judged.grade),
            judged.pitchRight, m_piece ? m_pageFirstMeasure + due.measure : -1 };
        if (judged.errorMs) {
            const bool inTime = judged.pitchRight && isInTime(judged.grade);
            right += inTime;
            note.errorMs = static_cast<int>(std::lround(*judged.errorMs));
            m_runRecord.notes.push_back({ 1, static_cast<int>(n), inTime,
                static_cast<std::int64_t>(std::llround(*judged.errorMs + due.startMs)) + (m_inTime->downbeatMs() - m_runStartedMs) });
            const PlayedKey& key = m_inTime->played()[static_cast<std::size_t>(judged.played)];
            if (key.upMs)
                note.heldMs = static_cast<int>(std::lround(*key.upMs - key.downMs));
        }
        m_runRecord.timedNotes.push_back(std::move(note));
        if (!m_log)
            continue;
        if (judged.errorMs)
            std::fprintf(stderr, "velmora: in time: %s: %s %s, %+.0f ms, %s%s\n", placeOf(due, page.music.time).c_str(), due.name.c_str(),
                judged.pitchRight ? "right" : "wrong", *judged.errorMs, gradeName(judged.grade),
                judged.heldTooShort ? ", held too short" : "");
        else
            std::fprintf(stderr, "velmora: in time: %s: %s missed\n", placeOf(due, page.music.time).c_str(), due.name.c_str());
    }
    if (m_log)
        std::fprintf(stderr,
            "velmora: in time: result: pitch %.0f %%, rhythm %.0f %%, mean %+.0f ms, spread %.0f ms, %d missed, %zu extra, "
            "%d held too short, %d rest(s) broken, tempo kept %.0f\n",
            result.pitchAccuracy * 100, result.rhythmAccuracy * 100, result.meanErrorMs, result.spreadMs, result.missed,
            result.extra.size(), result.heldTooShort, result.restsBroken, result.keptTempo);
    m_runRecord.tempo = page.tempo;
    m_runRecord.lines = 1;
    m_runRecord.notesRead = right;
    m_runRecord.misses = static_cast<int>(result.notes.size()) - right + static_cast<int>(result.extra.size());
    m_runRecord.durationMs = m_clock.nowMs() - m_runStartedMs;
    const int tempo = page.tempo;
    const double inTime = result.rhythmAccuracy;
    m_lastTimed = std::move(page);
    m_inTime.reset();
    // A page nobody played says nothing about the tempo.
    if (m_inTimeSettings.tempoFollows && m_runKeysPlayed > 0 && onTempoFollowed && followedTempo(tempo, inTime) != tempo)
        onTempoFollowed(followedTempo(tempo, inTime));
    if (onRecordRun && m_runKeysPlayed > 0)
        onRecordRun(m_runRecord);
    // A piece goes on to its next part (or round again) unless stopped.
    if (finished && m_piece && (m_nextSection < m_sections.size() || m_pieceChoice.loop)) {
        startRecord(m_inTimeSettings);
        startInTime(m_inTimeSettings);
        return;
    }
    if (onChanged)
        onChanged();
}

} // namespace velmora
