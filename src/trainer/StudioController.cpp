// SPDX-License-Identifier: GPL-3.0-or-later
#include "StudioController.h"

#include "MusicXml.h"
#include "ReadingScore.h"
#include "StudioChoices.h"

#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace velmora {

StudioController::StudioController(const Clock& clock, TimerFactory& timers, RandomSource& random, SoundOutput& sound,
    std::function<std::int64_t()> wallClockMs, bool log, Language language)
    : m_clock(clock)
    , m_language(language)
    , m_session(clock, random)
    , m_sound(sound)
    , m_wallClockMs(std::move(wallClockMs))
    , m_log(log)
    , m_pace(timers.createTimer(true))
    , m_random(random)
    , m_partTimer(timers.createTimer(true))
    , m_lookTimer(timers.createTimer(true))
{
    m_lookTimer->onTimeout = [this] { onLookTick(); };
    m_seed = static_cast<std::uint32_t>(random.uniform(1 << 30));
    m_pace->onTimeout = [this] { keepPace(); };
    m_partTimer->onTimeout = [this] { keepPart(); };
    m_session.onAnswer = [this](const StudioSession::Answer& answer) {
        RecordedStudioAnswer record;
        record.atMs = m_wallClockMs ? m_wallClockMs() : 0;
        record.sessionMs = m_sessionMs;
        record.staff = std::string(staffKey(answer.question.staff));
        record.keyFifths = answer.question.key.fifths;
        for (const WrittenNote& note : answer.question.notes) {
            // Appended piece by piece: GCC 12 warns falsely of overlap on "…" + string.
            if (!record.asked.empty()) {
                record.asked += ' ';
                record.clefs += ' ';
            }
            record.asked += note.name();
            record.clefs += clefKey(clefOfNote(answer.question.staff, note));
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
    if (auto* timed = std::get_if<StudioPageInTime>(&m_mode))
        timed->page->release(midiNote, heardAt(sounded, releasedAtMs) - m_inTimeSettings.inputLagMs);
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
    m_firstMeasureNumber = m_piece ? firstMeasureNumber(m_piece->music) : 1;
    m_pieceErrors.clear(); // until the history's are read
    m_lastTimed.reset();
    m_heardPage.reset();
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
    m_runRecord.rhythmLevel = settings.rhythm && (!m_piece || m_path) ? settings.rhythmLevel : 0;
    if (m_piece && !m_path) {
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
    if (m_assignment && !m_startingAssigned) {
        startAssignedAttempt(chosen);
        return;
    }
    stopRun();
    m_lastPathPage.reset();
    const std::vector<StudioStaff>& staves = m_session.settings().staves;
    m_runStaff
        = staves.empty() ? StudioStaff::Treble : staves[static_cast<std::size_t>(m_random.uniform(static_cast<int>(staves.size()) - 1))];
    if (m_assignment) // every pupil reads the same staff
        m_runStaff = staves.empty() ? StudioStaff::Treble : staves.front();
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
    auto run = std::make_unique<Run>(m_clock, settings, [this, settings] {
        const std::uint32_t seed = m_seed++;
        m_pageFirstMeasure = 0;
        if (m_piece)
            takeNextSection();
        else if (settings.rhythm)
            m_runMusic = nextGeneratedPage(settings, seed);
        m_onsetMeasures.clear();
        if (m_runMusic)
            for (const Onset& onset : onsetsOf(*m_runMusic))
                m_onsetMeasures.push_back(m_pageFirstMeasure + onset.measure);
        preparePart(settings.tempo);
        partReached(-1);
        const Phrase line = m_runMusic ? phraseOf(*m_runMusic) : makePhrase(m_session.settings(), m_runStaff, settings, seed);
        if (m_log) {
            std::string notes;
            for (const PhraseItem& item : line) {
                notes += notes.empty() ? "" : " ";
                for (std::size_t i = 0; i < item.notes.size(); ++i) {
                    if (i)
                        notes += '+';
                    notes += item.notes[i].name();
                }
            }
            std::fprintf(stderr, "velmora: studio phrase: %s: %s\n", std::string(staffKey(m_runStaff)).c_str(), notes.c_str());
            for (std::size_t m = 0; m_runMusic && m < m_runMusic->measures.size(); ++m)
                std::fprintf(stderr, "velmora: studio measure %zu: %s\n", m + 1, describeMeasure(*m_runMusic, static_cast<int>(m)).c_str());
        }
        return line;
    });
    run->onNote = [this, startedMs](int line, int index, bool right, std::int64_t atMs) {
        const int measure = m_piece && index >= 0 && index < static_cast<int>(m_onsetMeasures.size())
            ? m_onsetMeasures[static_cast<std::size_t>(index)]
            : -1;
        m_runRecord.notes.push_back({ line, index, right, atMs - startedMs, measure });
        if (m_attemptUnderWay)
            noteAssignedNote(line, index, right);
        if (right || m_ticking) // the cursor moves on: the part's notes up to the next one
            partReached(index);
        if (m_log)
            std::fprintf(stderr, "velmora: studio run: line %d, note %d %s\n", line, index + 1, right ? "right" : "missed");
    };
    m_mode = StudioPhraseRun { std::move(run) };
    keepPace(); // and tells the window
}

// The pace timer: whatever is under way looks at the clock.
void StudioController::keepPace()
{
    std::visit([this](auto& mode) { keep(mode); }, m_mode);
}

void StudioController::keep(StudioPhraseRun& mode)
{
    Run& run = *mode.run;
    m_ticking = true;
    run.tick();
    m_ticking = false;
    if (run.isFinished()) {
        endRun();
        return;
    }
    if (const auto due = run.nextDueMs())
        m_pace->start(static_cast<int>(std::max<std::int64_t>(1, *due - m_clock.nowMs())));
    if (onChanged)
        onChanged();
}

void StudioController::stopRun()
{
    if (m_lookEndsMs)
        stopLooking();
    if (std::holds_alternative<StudioCalibration>(m_mode)) {
        m_pace->stop();
        if (m_clicksScheduled)
            m_sound.cancelClicks();
        m_mode = StudioQuestions {};
        if (onChanged)
            onChanged();
    } else if (std::holds_alternative<StudioPageInTime>(m_mode)) {
        endInTime(false);
    } else if (auto* run = std::get_if<StudioPhraseRun>(&m_mode)) {
        stopPart(); // a run played to its end lets the part's last notes ring their length
        run->run->stop();
        endRun();
    } else if (std::holds_alternative<StudioListening>(m_mode)) {
        endListening(true, false);
    } else if (m_path) {
        endPath(); // between one page of the path and the next
    }
}

void StudioController::endRun()
{
    m_pace->stop();
    const Run& run = *std::get<StudioPhraseRun>(m_mode).run;
    const Run::Result result = run.result();
    m_runRecord.lines = run.lineNumber();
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
    if (m_attemptUnderWay)
        finishAssignedAttempt();
    m_mode = StudioQuestions {};
    // A run nobody played (started and stopped, or left to its pace) is not kept.
    if (onRecordRun && m_runKeysPlayed > 0)
        onRecordRun(m_runRecord);
    if (onChanged)
        onChanged();
}

void StudioController::judge(int midiNote, bool sounded, std::optional<std::int64_t> playedAtMs)
{
    m_lastKeyDown = midiNote;
    // The clicks are heard on their beats: a sounded key is judged, and a tap
    // measured, where the learner hears it too.
    std::visit([&](auto& mode) { press(mode, midiNote, sounded, playedAtMs); }, m_mode);
}

void StudioController::press(StudioCalibration& mode, int, bool sounded, std::optional<std::int64_t> playedAtMs)
{
    mode.taps->tap(heardAt(sounded, playedAtMs));
    if (onChanged)
        onChanged();
}

void StudioController::press(StudioPageInTime& mode, int midiNote, bool sounded, std::optional<std::int64_t> playedAtMs)
{
    ++m_runKeysPlayed;
    // The lag measured by tapping with the click is the learner's, not early or late.
    mode.page->press(midiNote, heardAt(sounded, playedAtMs) - m_inTimeSettings.inputLagMs);
    followLearner(midiNote, heardAt(sounded, playedAtMs) - m_inTimeSettings.inputLagMs);
    if (onChanged)
        onChanged();
}

void StudioController::press(StudioPhraseRun& mode, int midiNote, bool, std::optional<std::int64_t> playedAtMs)
{
    ++m_runKeysPlayed;
    mode.run->press(midiNote, playedAtMs);
    keepPace(); // ends the run if that was its last note, and tells the window
}

void StudioController::press(StudioQuestions&, int midiNote, bool, std::optional<std::int64_t> playedAtMs)
{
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
    if (m_path) {
        m_runMusic = m_path->page.music;
    } else if (m_piece) {
        takeNextSection();
        m_runRecord.firstMeasure = m_pageFirstMeasure;
        m_runRecord.lastMeasure = m_pageFirstMeasure + static_cast<int>(m_runMusic->measures.size()) - 1;
    } else {
        m_runMusic = nextGeneratedPage(settings, m_seed++);
    }
    if (m_log)
        for (std::size_t m = 0; m < m_runMusic->measures.size(); ++m)
            std::fprintf(stderr, "velmora: studio measure %zu: %s\n", m + 1, describeMeasure(*m_runMusic, static_cast<int>(m)).c_str());
    m_runStartedMs = m_clock.nowMs() + CountInLeadMs;
    m_runRecord.pace = settings.tempo;
    TimingWindows windows;
    windows.goodMs = settings.goodWithinMs;
    windows.okMs = settings.okWithinMs;
    const InTimeRun& page = *m_mode
                                 .emplace<StudioPageInTime>(
                                     StudioPageInTime { std::make_unique<InTimeRun>(*m_runMusic, settings.tempo, m_runStartedMs, windows) })
                                 .page;
    m_nextClick = 0;
    // Following the learner, the clicks roll with the part (startPartInTime).
    const bool rolled = rollsWithTheLearner();
    m_clicksScheduled = settings.metronome && (rolled || scheduleClicks(page.clicks(), settings.clickVolume));
    startPartInTime(page, rolled);
    if (m_log) {
        std::fprintf(stderr, "velmora: in time: %d bpm, count-in of %d bar(s)\n", settings.tempo, page.countInBars());
        // On the monotonic clock, so that a test's keyboard can play against it.
        for (std::size_t n = 0; n < page.schedule().notes.size(); ++n) {
            const DueNote& due = page.schedule().notes[n];
            std::fprintf(stderr, "velmora: in time: note %zu %s due at %.1f ms, for %.1f ms\n", n + 1, due.name.c_str(),
                static_cast<double>(page.downbeatMs()) + due.startMs, due.lengthMs);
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
    const TapCalibration& taps
        = *m_mode.emplace<StudioCalibration>(StudioCalibration { std::make_unique<TapCalibration>(m_clock.nowMs()) }).taps;
    m_nextClick = 0;
    m_clicksScheduled = scheduleClicks(taps.clicks(), clickVolume);
    keepCalibration();
}

void StudioController::keepCalibration()
{
    const std::int64_t now = m_clock.nowMs();
    const TapCalibration& taps = *std::get<StudioCalibration>(m_mode).taps;
    clickWhatIsDue(taps.clicks(), true, m_calibrationVolume);
    if (taps.isOver(now)) {
        const std::optional<int> lag = taps.lagMs();
        if (m_log)
            std::fprintf(stderr, "velmora: tap with the click: %d of %d taps, %s\n", taps.tapsMatched(), TapCalibration::Taps,
                lag ? (std::to_string(*lag) + " ms behind the click").c_str() : "no steady lag");
        m_mode = StudioQuestions {};
        m_lastCalibration = lag;
        if (onCalibrated)
            onCalibrated(lag);
    } else {
        m_pace->start(static_cast<int>(std::max<std::int64_t>(1, taps.nextEventAfter(now) - now)));
    }
    if (onChanged)
        onChanged();
}

// Clicks that have fallen due, the cursor, the end; then the timer for whatever comes next.
void StudioController::keepTime()
{
    const InTimeRun* timed = inTimeRun();
    if (!timed)
        return;
    const std::int64_t now = m_clock.nowMs();
    clickWhatIsDue(timed->clicks(), m_inTimeSettings.metronome, m_inTimeSettings.clickVolume);
    if (timed->isOver(now)) {
        endInTime(true);
        return;
    }
    m_pace->start(static_cast<int>(std::max<std::int64_t>(1, timed->nextEventAfter(now) - now)));
    if (onChanged)
        onChanged();
}

void StudioController::endInTime(bool finished)
{
    m_pace->stop();
    if (!finished)
        stopPart();
    if (m_clicksScheduled)
        m_sound.cancelClicks(); // a page stopped early leaves no clicks behind
    const InTimeRun& timed = *inTimeRun();
    TimedPage page { timed.music(), timed.schedule(), timed.result(), m_inTimeSettings.tempo, timed.windows(), timed.played() };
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
                static_cast<std::int64_t>(std::llround(*judged.errorMs + due.startMs)) + (timed.downbeatMs() - m_runStartedMs) });
            const PlayedKey& key = timed.played()[static_cast<std::size_t>(judged.played)];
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
    if (m_attemptUnderWay)
        noteAssignedTimedPage(timed, page.schedule, page.result);
    m_runRecord.tempo = page.tempo;
    m_runRecord.lines = 1;
    m_runRecord.notesRead = right;
    m_runRecord.misses = static_cast<int>(result.notes.size()) - right + static_cast<int>(result.extra.size());
    m_runRecord.durationMs = m_clock.nowMs() - m_runStartedMs;
    const int tempo = page.tempo;
    const double inTime = result.rhythmAccuracy;
    m_lastTimed = std::move(page);
    m_mode = StudioQuestions {}; // `timed` is gone
    // A page nobody played says nothing about the tempo.
    if (m_inTimeSettings.tempoFollows && m_runKeysPlayed > 0 && onTempoFollowed && followedTempo(tempo, inTime) != tempo)
        onTempoFollowed(followedTempo(tempo, inTime));
    if (onRecordRun && m_runKeysPlayed > 0)
        onRecordRun(m_runRecord);
    if (m_attemptUnderWay)
        noteAssignedPage(finished);
    if (m_path) {
        pathPageOver(finished);
        return;
    }
    // A piece goes on to its next part (or round again) unless stopped.
    if (finished && m_piece && (m_nextSection < m_sections.size() || m_pieceChoice.loop)) {
        startRecord(m_inTimeSettings);
        startInTime(m_inTimeSettings);
        return;
    }
    if (onChanged)
        onChanged();
}

// --- a page played to the learner ---------------------------------------------

namespace {

// Whether two settings make the same page (the tempo and the clicks aside).
bool makeSamePage(const RunSettings& a, const RunSettings& b)
{
    return a.rhythm == b.rhythm && a.rhythmLevel == b.rhythmLevel && a.meter == b.meter && a.bars == b.bars && a.level == b.level
        && a.length == b.length;
}

// A bar of clicks counted in before `startMs` (a pickup's missing beats
// too), then one on every beat of `music` from its start.
std::vector<InTimeRun::Click> listeningClicks(const Music& music, int tempo, std::int64_t startMs, bool countIn)
{
    std::vector<InTimeRun::Click> clicks;
    const double beatMs = millisecondsAt(countedBeat(music.time), music.time, tempo);
    const double barMs = millisecondsAt(music.time.barLength(), music.time, tempo);
    const int beatsInBar = std::max(1, static_cast<int>(std::lround(barMs / beatMs)));
    const Fraction first = music.measures.empty() ? music.time.barLength() : measureLength(music, 0);
    const double leadMs
        = countIn && first < music.time.barLength() ? millisecondsAt(music.time.barLength() - first, music.time, tempo) : 0.0;
    const double fromMs = static_cast<double>(startMs) - (countIn ? barMs + leadMs : leadMs);
    double endMs = 0;
    for (int m = 0; m < static_cast<int>(music.measures.size()); ++m)
        endMs += millisecondsAt(measureLength(music, m), music.time, tempo);
    const int beats = static_cast<int>(std::ceil((static_cast<double>(startMs) + endMs - fromMs) / beatMs - 1e-6));
    for (int b = 0; b < beats; ++b) {
        const double at = fromMs + b * beatMs;
        if (at >= static_cast<double>(startMs) - (countIn ? barMs + leadMs : 0) - 0.5)
            clicks.push_back({ static_cast<std::int64_t>(std::llround(at)), b % beatsInBar == 0 });
    }
    return clicks;
}

} // namespace

Music StudioController::nextGeneratedPage(const RunSettings& settings, std::uint32_t seed)
{
    if (m_heardPage && makeSamePage(m_heardPage->settings, settings) && m_heardPage->studio == m_session.settings()) {
        m_runStaff = m_heardPage->staff;
        Music music = std::move(m_heardPage->music);
        m_heardPage.reset();
        return music;
    }
    m_heardPage.reset();
    return makeRhythmicLine(m_session.settings(), m_runStaff, settings, seed);
}

bool StudioController::canListen(const RunSettings& chosen, ListenTo what) const
{
    const RunSettings& settings = m_assignment ? m_assignedRun : chosen; // an assignment's tempo, and its word on listening
    // The reading path's pages are its own (between two of them as well).
    if (settings.listeningHidden || !m_phrases || calibration() || inTimeRun() || m_path)
        return false;
    if (what == ListenTo::Played)
        return !run() && m_lastTimed && !m_lastTimed->played.empty();
    return m_piece || settings.rhythm || m_lastTimed;
}

bool StudioController::listen(const RunSettings& chosen, ListenTo what)
{
    const RunSettings& settings = m_assignment ? m_assignedRun : chosen;
    if (!canListen(settings, what))
        return false;
    StudioListening listening;
    listening.played = what == ListenTo::Played;
    int tempo = settings.tempo;
    std::vector<std::pair<Music, int>> pages; // (music, first measure)
    if (listening.played) {
        pages.emplace_back(m_lastTimed->music, m_pageFirstMeasure);
        tempo = m_lastTimed->tempo;
        listening.ofTimedPage = true;
    } else if (const Music* page = runMusic(); page && run()) {
        // The page a run waits on: the run waits for the learner to hear it
        // (a run at a pace cannot wait: it ends).
        pages.emplace_back(*page, m_pageFirstMeasure);
        if (!m_runRecord.timed) {
            stopPart(); // the part reached so far: the page is heard whole instead
            m_pace->stop();
            listening.pausedRun = std::move(std::get<StudioPhraseRun>(m_mode).run);
            m_mode = StudioQuestions {};
        }
    } else if (m_heardPage && !m_piece && makeSamePage(m_heardPage->settings, settings)) {
        pages.emplace_back(m_heardPage->music, 0);
    } else if (m_lastTimed) {
        pages.emplace_back(m_lastTimed->music, m_pageFirstMeasure);
        tempo = m_lastTimed->tempo;
        listening.ofTimedPage = true;
    } else if (m_piece) {
        for (PieceSection& section : sectionsOf(m_piece->music, m_pieceChoice, 0))
            pages.emplace_back(std::move(section.music), section.firstMeasure);
    } else {
        // The next page, which Start plays then.
        const std::vector<StudioStaff>& staves = m_session.settings().staves;
        m_runStaff = staves.empty() ? StudioStaff::Treble
                                    : staves[static_cast<std::size_t>(m_random.uniform(static_cast<int>(staves.size()) - 1))];
        if (m_assignment) // the assignment's page, as every attempt plays it
            m_runStaff = staves.empty() ? StudioStaff::Treble : staves.front();
        const std::uint32_t seed = m_assignment ? m_assignment->seed : m_seed++;
        m_heardPage
            = HeardPage { makeRhythmicLine(m_session.settings(), m_runStaff, settings, seed), m_runStaff, settings, m_session.settings() };
        pages.emplace_back(m_heardPage->music, 0);
    }
    stopRun(); // a run, or listening already under way
    if (pages.empty())
        return false;
    std::int64_t startMs = m_clock.nowMs() + CountInLeadMs;
    if (settings.metronome) {
        const Music& first = pages.front().first;
        startMs += static_cast<std::int64_t>(std::llround(millisecondsAt(first.time.barLength(), first.time, tempo)));
        if (!first.measures.empty() && measureLength(first, 0) < first.time.barLength())
            startMs += static_cast<std::int64_t>(
                std::llround(millisecondsAt(first.time.barLength() - measureLength(first, 0), first.time, tempo)));
    }
    const auto addNotes = [&](const Playback& playback, std::int64_t fromMs, PlayedPart part) {
        for (const PlaybackNote& note : playback.notes)
            listening.notes.push_back(
                { fromMs + std::llround(note.onsetMs), static_cast<int>(std::lround(note.heldMs)), note.midi, note.velocity, part });
    };
    for (auto& [music, firstMeasure] : pages) {
        StudioListening::Part part;
        part.startMs = startMs;
        part.firstMeasure = firstMeasure;
        const Playback written = playbackOf(music, tempo);
        const std::vector<Onset> onsets = onsetsOf(music);
        part.onsetMs.assign(onsets.size(), startMs);
        for (std::size_t i = 0; i < onsets.size(); ++i)
            part.onsetMeasures.push_back(onsets[i].measure);
        for (const PlaybackNote& note : written.notes)
            part.onsetMs[static_cast<std::size_t>(note.onset)] = startMs + std::llround(note.onsetMs);
        if (listening.played) {
            const Schedule& schedule = m_lastTimed->schedule;
            addNotes(playbackOfKeys(m_lastTimed->played, schedule.beatMs, schedule.endMs), startMs, PlayedPart::Page);
        } else {
            addNotes(written, startMs, PlayedPart::Page);
        }
        addNotes(listenedPart(music, firstMeasure, tempo), startMs, PlayedPart::Accompaniment);
        if (settings.metronome) {
            const auto clicks = listeningClicks(music, tempo, startMs, listening.parts.empty());
            listening.clicks.insert(listening.clicks.end(), clicks.begin(), clicks.end());
        }
        startMs += std::llround(written.endMs);
        part.music = std::move(music);
        listening.parts.push_back(std::move(part));
    }
    std::ranges::stable_sort(listening.notes, {}, &StudioListening::Note::atMs);
    listening.endMs = startMs;
    for (const StudioListening::Note& note : listening.notes)
        listening.endMs = std::max(listening.endMs, note.atMs + note.lengthMs);
    listening.clickVolume = settings.clickVolume;
    if (m_log) {
        std::fprintf(stderr,
            "velmora: listen: %s, %zu note(s) at %d bpm on program %d, %zu part(s)%s, heard %d ms after the sound's ports\n",
            listening.played ? "what was played" : "what is written", listening.notes.size(), tempo, pageProgram ? pageProgram() : 0,
            listening.parts.size(), settings.metronome ? ", with the metronome" : "", m_sound.heardAfterMs());
        // On the studio's clock (the monotonic one), so that a test's listener can hear them against it.
        for (std::size_t n = 0; n < listening.notes.size(); ++n) {
            const StudioListening::Note& note = listening.notes[n];
            std::fprintf(stderr, "velmora: listen: note %zu key %d at %lld ms for %d ms%s\n", n + 1, note.midi,
                static_cast<long long>(note.atMs), note.lengthMs, note.part == PlayedPart::Page ? "" : " (played along)");
        }
    }
    m_sound.setPartSound(PlayedPart::Page, pageProgram ? pageProgram() : 0, PageVolume);
    if (std::ranges::any_of(listening.notes, [](const StudioListening::Note& note) { return note.part == PlayedPart::Accompaniment; }))
        applyBalance();
    StudioListening& mode = m_mode.emplace<StudioListening>(std::move(listening));
    m_nextClick = 0;
    m_clicksScheduled = !mode.clicks.empty() && scheduleClicks(mode.clicks, mode.clickVolume);
    keep(mode);
    return true;
}

// Notes handed to the sound's clock a stretch ahead (or struck on time where
// it cannot take them), clicks the timer plays, the cursor, the end.
void StudioController::keep(StudioListening& mode)
{
    const std::int64_t now = m_clock.nowMs();
    std::vector<StudioListening::Note>& notes = mode.notes;
    if (mode.scheduled)
        for (; mode.nextNote < notes.size() && notes[mode.nextNote].atMs < now + HandOverAheadMs; ++mode.nextNote) {
            const StudioListening::Note& note = notes[mode.nextNote];
            if (!m_sound.playLater(
                    note.part, note.midi, note.velocity, static_cast<int>(std::max<std::int64_t>(0, note.atMs - now)), note.lengthMs)) {
                mode.scheduled = false; // the rest from the timer
                break;
            }
        }
    if (!mode.scheduled) {
        std::erase_if(mode.sounding, [&](const StudioListening::Sounding& sounding) {
            if (sounding.offMs > now)
                return false;
            m_sound.partNote(sounding.part, sounding.midi, 0);
            return true;
        });
        // One whose time passed long ago (the program was held up) is not played late.
        constexpr std::int64_t LatestMs = 200;
        for (; mode.nextNote < notes.size() && notes[mode.nextNote].atMs <= now; ++mode.nextNote) {
            const StudioListening::Note& note = notes[mode.nextNote];
            if (now - note.atMs > LatestMs)
                continue;
            m_sound.partNote(note.part, note.midi, note.velocity);
            mode.sounding.push_back({ note.atMs + note.lengthMs, note.midi, note.part });
        }
    }
    clickWhatIsDue(mode.clicks, true, mode.clickVolume);
    if (now >= mode.endMs && mode.sounding.empty()) {
        endListening(false, true);
        return;
    }
    // The next look: an onset (the cursor), a click or a note to strike, the
    // next stretch to hand over, the end.
    std::int64_t next = mode.endMs;
    for (const StudioListening::Part& part : mode.parts)
        if (const auto onset = std::ranges::upper_bound(part.onsetMs, now); onset != part.onsetMs.end()) {
            next = std::min(next, *onset);
            break;
        }
    if (mode.nextNote < notes.size())
        next = std::min(next,
            mode.scheduled ? std::max(now + HandOverEveryMs, notes[mode.nextNote].atMs - HandOverAheadMs) : notes[mode.nextNote].atMs);
    for (const StudioListening::Sounding& sounding : mode.sounding)
        next = std::min(next, sounding.offMs);
    if (!m_clicksScheduled && m_nextClick < mode.clicks.size())
        next = std::min(next, mode.clicks[m_nextClick].atMs);
    m_pace->start(static_cast<int>(std::max<std::int64_t>(1, next - now)));
    if (onChanged)
        onChanged();
}

// Any key played stops it at once: the learner means to play.
void StudioController::press(StudioListening&, int, bool, std::optional<std::int64_t>) { endListening(true, true); }

void StudioController::endListening(bool stopped, bool resume)
{
    m_pace->stop();
    const StudioListening& mode = std::get<StudioListening>(m_mode);
    if (stopped) {
        // Nothing handed to the sound plays on, nor any note sounding.
        if (m_clicksScheduled || mode.nextNote > 0)
            m_sound.cancelClicks();
        m_sound.silencePart(PlayedPart::Page);
        if (std::ranges::any_of(mode.notes, [](const StudioListening::Note& note) { return note.part == PlayedPart::Accompaniment; }))
            m_sound.silencePart(PlayedPart::Accompaniment);
    }
    if (m_log)
        std::fprintf(stderr, "velmora: listen: %s\n", stopped ? "stopped" : "over");
    std::unique_ptr<Run> paused = std::move(std::get<StudioListening>(m_mode).pausedRun);
    m_mode = StudioQuestions {};
    if (paused) {
        m_mode = StudioPhraseRun { std::move(paused) };
        if (resume) {
            keepPace(); // and tells the window
            return;
        }
        stopRun(); // ends and keeps the run
        return;
    }
    if (onChanged)
        onChanged();
}

// While it plays: the part under way, its cursor, and where it stands.
void StudioController::describeListening(const StudioListening& mode, StudioView& view) const
{
    const std::int64_t now = m_clock.nowMs();
    std::size_t at = 0;
    while (at + 1 < mode.parts.size() && mode.parts[at + 1].startMs <= now)
        ++at;
    const StudioListening::Part& part = mode.parts[at];
    view.shows = StudioView::Shows::Page;
    view.listening = true;
    view.followAhead = true;
    if (mode.ofTimedPage)
        describeTimedPage(view);
    view.music = &part.music;
    const auto next = std::ranges::upper_bound(part.onsetMs, now);
    view.cursor = static_cast<int>(next - part.onsetMs.begin()) - 1;
    if (m_piece) {
        view.firstMeasureNumber = part.firstMeasure + m_firstMeasureNumber;
        view.measureShades.clear();
        for (const auto& [measure, errors] : m_pieceErrors)
            if (measure >= part.firstMeasure)
                view.measureShades[measure - part.firstMeasure] = errors;
    }
    const int bar = view.cursor < 0 ? 0 : part.onsetMeasures[static_cast<std::size_t>(view.cursor)] + 1;
    view.status = StudioFigures::Listening { bar, static_cast<int>(part.music.measures.size()), mode.played };
}

// --- pieces -------------------------------------------------------------------

namespace {

// In the studio window's words, where its translations are.
constexpr const char* WindowTexts = "velmora::StudioWindow";

const char* pieceErrorText(PieceError error)
{
    switch (error) {
    case PieceError::Unreadable:
        return QT_TRANSLATE_NOOP("velmora::StudioWindow", "The file cannot be read.");
    case PieceError::TooLarge:
        return QT_TRANSLATE_NOOP("velmora::StudioWindow", "The file is too large to be a piece.");
    case PieceError::NotXml:
    case PieceError::NotMusicXml:
        return QT_TRANSLATE_NOOP("velmora::StudioWindow", "The file is neither MusicXML nor MIDI.");
    case PieceError::Timewise:
        return QT_TRANSLATE_NOOP("velmora::StudioWindow", "The file is timewise MusicXML; save it as partwise MusicXML and open it again.");
    case PieceError::Damaged:
    case PieceError::TooDeep:
        return QT_TRANSLATE_NOOP("velmora::StudioWindow", "The file is damaged.");
    case PieceError::NoNotes:
        return QT_TRANSLATE_NOOP("velmora::StudioWindow", "The file has no notes to play.");
    case PieceError::BadArchive:
        return QT_TRANSLATE_NOOP("velmora::StudioWindow", "The compressed file is damaged, or names no score.");
    case PieceError::None:
        break;
    }
    return nullptr;
}

} // namespace

StudioController::PieceOpening StudioController::openPiece(const QString& path)
{
    const PieceReading reading = readPieceFile(path.toStdString());
    const QString name = QFileInfo(path).fileName();
    if (!reading.piece) {
        std::fprintf(stderr, "velmora: piece %s not opened: %s\n", qPrintable(path), reading.detail.c_str());
        const char* reason = pieceErrorText(reading.error);
        return { std::nullopt, reason ? m_language.translate(WindowTexts, reason) : QString() };
    }
    const Piece& piece = *reading.piece;
    OpenedPiece opened;
    const std::pair<LeftOut, const char*> names[] = {
        { LeftOut::GraceNotes, QT_TRANSLATE_NOOP("velmora::StudioWindow", "grace notes") },
        { LeftOut::Ornaments, QT_TRANSLATE_NOOP("velmora::StudioWindow", "ornaments") },
        { LeftOut::Lyrics, QT_TRANSLATE_NOOP("velmora::StudioWindow", "lyrics") },
        { LeftOut::MoreStaves, QT_TRANSLATE_NOOP("velmora::StudioWindow", "staves after the second") },
        { LeftOut::MoreParts, QT_TRANSLATE_NOOP("velmora::StudioWindow", "parts after the first") },
        { LeftOut::MoreVoices, QT_TRANSLATE_NOOP("velmora::StudioWindow", "voices after the second on a staff") },
        { LeftOut::Repeats, QT_TRANSLATE_NOOP("velmora::StudioWindow", "repeats (played once)") },
        { LeftOut::UnreadLengths, QT_TRANSLATE_NOOP("velmora::StudioWindow", "lengths shorter than a 128th") },
        { LeftOut::DoubleAccidentals, QT_TRANSLATE_NOOP("velmora::StudioWindow", "double sharps and flats (written with one sign)") },
        { LeftOut::TiesAcrossVoices,
            QT_TRANSLATE_NOOP("velmora::StudioWindow", "ties from another voice or an earlier note (struck again)") },
        { LeftOut::OutOfRange, QT_TRANSLATE_NOOP("velmora::StudioWindow", "notes below C0 or above G9") },
    };
    for (const auto& [what, text] : names)
        if (piece.leftOut.contains(what))
            opened.leftOut << m_language.translate(WindowTexts, text);
    opened.title = piece.title.empty() ? QFileInfo(path).completeBaseName() : QString::fromStdString(piece.title);
    opened.measures = static_cast<int>(piece.music.measures.size());
    opened.staves = static_cast<int>(piece.music.clefs.size());
    std::fprintf(stderr, "velmora: piece %s opened: %zu measures%s%s\n", qPrintable(path), piece.music.measures.size(),
        opened.leftOut.isEmpty() ? "" : "; not read: ", qPrintable(opened.leftOut.join(", ")));
    if (piece.tempo)
        opened.tempo = tempoAtCountedBeat(*piece.tempo, piece.music.time);
    // Measure numbers as the piece counts them: a pickup is measure 0.
    opened.firstMeasureNumber = firstMeasureNumber(piece.music);
    leaveAssignment(); // a piece of one's own: an assignment held is left first
    choosePiece(PracticePiece { name.toStdString(), opened.title.toStdString(), piece.music });
    if (measureErrorsOf)
        for (const auto& [measure, errors] : measureErrorsOf(name.toStdString()))
            if (errors.notes > 0 && errors.errors > 0)
                m_pieceErrors[measure] = errors;
    opened.measureErrors = m_pieceErrors;
    return { std::move(opened), {} };
}

void StudioController::closePiece() { choosePiece(std::nullopt); }

std::optional<StudioController::MusicToSave> StudioController::musicToSave() const
{
    if (m_piece) {
        const Music hand = m_pieceChoice.hand >= 0 ? staffOf(m_piece->music, m_pieceChoice.hand) : m_piece->music;
        return MusicToSave { excerptOf(hand, m_pieceChoice.first,
                                 m_pieceChoice.last < 0 ? static_cast<int>(hand.measures.size()) - 1 : m_pieceChoice.last),
            m_piece->title, m_pieceChoice.first };
    }
    if (const Music* music = runMusic())
        return MusicToSave { *music, std::nullopt, 0 };
    if (m_lastTimed)
        return MusicToSave { m_lastTimed->music, std::nullopt, 0 };
    return std::nullopt;
}

bool StudioController::saveMusicXml(const QString& path, const QString& untitled) const
{
    const auto saved = musicToSave();
    if (!saved)
        return false;
    const std::string title = saved->pieceTitle ? *saved->pieceTitle : untitled.toStdString();
    const std::string xml = writeMusicXml(Piece { saved->music, title, {}, std::nullopt, {} });
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(xml.data(), static_cast<qint64>(xml.size())) == static_cast<qint64>(xml.size())
        && file.commit();
}

std::vector<Music> StudioController::worksheetParts() const
{
    std::vector<Music> parts;
    if (const auto saved = musicToSave())
        for (const auto& [first, last] : uniformStretches(saved->music))
            parts.push_back(excerptOf(saved->music, first, last));
    return parts;
}

// --- what the window shows ----------------------------------------------------

namespace {

Standing standingOf(const JudgedNote& judged)
{
    if (!judged.errorMs || !judged.pitchRight)
        return Standing::Wrong;
    return judged.grade == Grade::Good ? Standing::InTime : judged.grade == Grade::Ok ? Standing::Ok : Standing::EarlyOrLate;
}

} // namespace

// A page played in time once it is over: every onset at its notes' worst
// standing, a mark for every note played, and the figures.
void StudioController::describeTimedPage(StudioView& view) const
{
    const TimedPage& page = *m_lastTimed;
    view.music = &page.music;
    for (std::size_t n = 0; n < page.schedule.notes.size(); ++n) {
        const Standing standing = standingOf(page.result.notes[n]);
        auto [at, added] = view.onsets.try_emplace(page.schedule.notes[n].onset, standing);
        if (!added)
            at->second = std::max(at->second, standing);
    }
    for (std::size_t n = 0; n < page.schedule.notes.size(); ++n)
        if (const JudgedNote& judged = page.result.notes[n]; judged.errorMs) {
            const Standing byTime = judged.grade == Grade::Good ? Standing::InTime
                : judged.grade == Grade::Ok                     ? Standing::Ok
                                                                : Standing::EarlyOrLate;
            view.marks.push_back({ page.schedule.notes[n].onset, *judged.errorMs, judged.pitchRight ? byTime : Standing::Wrong });
        }
    view.marksOkMs = page.windows.ok(page.schedule.beatMs);
    view.status = StudioFigures::PagePlayed { &page.result };
}

StudioView StudioController::view() const
{
    StudioView view;
    view.running = isRunning();
    if (m_lookEndsMs) {
        describeLook(view);
        return view;
    }
    const StudioSettings& settings = m_session.settings();
    if (!m_phrases) {
        view.shows = StudioView::Shows::Question;
        view.question = &m_session.question();
        view.found = &m_session.keysFound();
        view.staff = view.question->staff;
        view.key = view.question->key;
        view.room = settings.rangeOf(view.question->staff);
        view.status = StudioFigures::Answers { m_session.rightCount(), m_session.wrongCount(), m_session.lastResponseMs(),
            m_session.lastVerdict() ? std::optional(*m_session.lastVerdict() == StudioSession::Verdict::Right) : std::nullopt };
        return view;
    }
    if (const TapCalibration* taps = calibration()) {
        view.shows = StudioView::Shows::AsBefore;
        if (now() < taps->clicks()[TapCalibration::CountIn].atMs - 200)
            view.status = StudioFigures::CalibrationCountIn {};
        else
            view.status = StudioFigures::CalibrationTaps { taps->tapsMatched(), TapCalibration::Taps };
        return view;
    }
    if (m_lastCalibration) {
        view.shows = StudioView::Shows::AsBefore;
        view.status = StudioFigures::CalibrationOver { *m_lastCalibration };
        return view;
    }
    view.staff = m_runStaff;
    view.key = settings.key;
    view.room = settings.rangeOf(m_runStaff);
    if (m_piece && !m_path && !(m_lastPathPage && m_lastTimed)) { // a path page is not the piece's
        view.firstMeasureNumber = m_pageFirstMeasure + m_firstMeasureNumber;
        for (const auto& [measure, errors] : m_pieceErrors)
            if (measure >= m_pageFirstMeasure)
                view.measureShades[measure - m_pageFirstMeasure] = errors;
    }
    if (const StudioListening* heard = listening()) {
        describeListening(*heard, view);
        return view;
    }
    const Run* line = run();
    if (const InTimeRun* timed = inTimeRun()) {
        view.shows = StudioView::Shows::Page;
        view.followAhead = true;
        view.music = &timed->music();
        view.cursor = timed->cursorAt(now());
        const int bars = static_cast<int>(timed->music().measures.size());
        const double barMs = timed->schedule().endMs / static_cast<double>(std::max(1, bars));
        const int bar = static_cast<int>(std::floor(static_cast<double>(now() - timed->downbeatMs()) / barMs));
        if (bar < 0)
            view.status = StudioFigures::CountIn { std::max(1, timed->countInBars() + bar + 1), timed->countInBars() };
        else
            view.status = StudioFigures::InTimeBar { std::min(bar + 1, bars), bars };
        describePathPage(view);
        showAccompaniment(view);
        return view;
    }
    if (!line && m_heardPage && !m_piece) {
        view.shows = StudioView::Shows::Page; // the next page, heard before it is played
        view.music = &m_heardPage->music;
        view.staff = m_heardPage->staff;
        view.room = settings.rangeOf(m_heardPage->staff);
        view.status = StudioFigures::NoRunYet {};
        return view;
    }
    if (!line && m_lastTimed) {
        view.shows = StudioView::Shows::Page;
        describeTimedPage(view);
        describePathPage(view);
        showAccompaniment(view);
        return view;
    }
    if (line)
        view.status
            = StudioFigures::RunUnderWay { line->lineNumber(), line->cursor() + 1, static_cast<int>(line->line().size()), line->result() };
    else if (m_lastResult)
        view.status = StudioFigures::RunOver { *m_lastResult };
    else
        view.status = StudioFigures::NoRunYet {};
    if (const Music* music = runMusic()) {
        view.shows = StudioView::Shows::Page;
        view.music = music;
        for (int i = 0; i < static_cast<int>(line->line().size()); ++i)
            if (line->isMissed(i))
                view.missed.insert(i);
        view.cursor = line->cursor();
        view.cursorKeysFound = line->keysFound();
        view.hidden = [line](int onset) { return line->isHidden(onset); };
    } else if (line) {
        view.shows = StudioView::Shows::Line;
        view.line = line;
    } else {
        view.shows = StudioView::Shows::Staff;
    }
    showAccompaniment(view);
    return view;
}

// --- the part played with the learner -------------------------------------------

namespace {

// A generated page's accompaniment is the same whenever the same page comes again.
std::uint32_t seedOfPage(const Music& page)
{
    std::uint32_t hash = 2166136261u;
    for (int m = 0; m < static_cast<int>(page.measures.size()); ++m)
        for (const char c : describeMeasure(page, m))
            hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return hash;
}

// The page with the accompaniment as one more staff below it.
Music withPartBelow(const Music& page, const Music& part)
{
    Music both = page;
    const int staff = static_cast<int>(page.clefs.size());
    both.clefs.push_back(part.clefs.front());
    for (std::size_t m = 0; m < both.measures.size() && m < part.measures.size(); ++m)
        for (Voice voice : part.measures[m].voices) {
            voice.staff = staff;
            both.measures[m].voices.push_back(std::move(voice));
        }
    return both;
}

} // namespace

void StudioController::setPlayAlong(const PlayAlong& playAlong, bool sound)
{
    // The page under way keeps its part (or its lack of one); the next one takes the choice.
    m_playAlong = playAlong;
    if (sound)
        applyBalance();
    if (onChanged)
        onChanged();
}

void StudioController::applyBalance()
{
    m_sound.setPartSound(PlayedPart::Accompaniment, m_playAlong.partProgram, m_playAlong.partVolume);
    m_sound.setKeysVolume(m_playAlong.keysVolume);
}

// The part for the page now under way (m_runMusic): the other hand of a
// piece's two staves practised one at a time, or a generated page's accompaniment.
void StudioController::preparePart(int tempo)
{
    m_partMusic.reset();
    m_pageWithPart.reset();
    m_part = {};
    m_pageOnsetMs.clear();
    if (!m_runMusic)
        return;
    if (m_piece) {
        if (!m_playAlong.otherHand || m_piece->music.clefs.size() < 2 || m_pieceChoice.hand < 0)
            return;
        const int other = m_pieceChoice.hand == 0 ? 1 : 0;
        const Music both
            = excerptOf(m_piece->music, m_pageFirstMeasure, m_pageFirstMeasure + static_cast<int>(m_runMusic->measures.size()) - 1);
        m_partMusic = staffOf(both, other);
        m_part = playbackOf(both, tempo, other);
    } else {
        if (!m_playAlong.accompaniment)
            return;
        m_partMusic = accompanimentOf(*m_runMusic, KeyMode::Major, seedOfPage(*m_runMusic));
        m_part = playbackOf(*m_partMusic, tempo);
        if (m_playAlong.showAccompaniment)
            m_pageWithPart = withPartBelow(*m_runMusic, *m_partMusic);
    }
    m_pageOnsetMs = onsetTimesOf(playbackOf(*m_runMusic, tempo));
    applyBalance();
    if (m_log)
        std::fprintf(stderr, "velmora: part: %zu notes with the page\n", m_part.notes.size());
}

// Waiting for the learner: onset `onset` was reached (-1: the page begins);
// the part's notes from there to the next onset go, each at its time after
// this one and held for its written length at the tempo.
void StudioController::partReached(int onset)
{
    if (m_part.notes.empty())
        return;
    const std::int64_t now = m_clock.nowMs();
    for (const PlaybackNote& note : notesReached(m_part, m_pageOnsetMs, onset)) {
        const auto at = now + static_cast<std::int64_t>(std::llround(note.onsetMs));
        if (m_log)
            std::fprintf(stderr, "velmora: part: key %d at %lld ms for %.0f ms\n", note.midi, static_cast<long long>(at), note.heldMs);
        partLater(at, note.midi, note.velocity, static_cast<std::int64_t>(std::llround(note.heldMs)));
    }
    keepPart();
}

// A note for this thread to strike at its time (now, if it is due) and let go after `heldMs`.
void StudioController::partLater(std::int64_t atMs, int midiNote, int velocity, std::int64_t heldMs)
{
    const std::uint64_t note = ++m_partNotes;
    const auto byTime = [](const PartStrike& a, const PartStrike& b) { return a.atMs < b.atMs; };
    const PartStrike on { atMs, midiNote, std::max(1, velocity), note },
        off { atMs + std::max<std::int64_t>(1, heldMs), midiNote, 0, note };
    m_partDue.insert(std::upper_bound(m_partDue.begin(), m_partDue.end(), on, byTime), on);
    m_partDue.insert(std::upper_bound(m_partDue.begin(), m_partDue.end(), off, byTime), off);
}

void StudioController::strikePart(const PartStrike& strike)
{
    const auto sounding = m_partSounding.find(strike.midiNote);
    if (strike.velocity == 0) {
        if (sounding != m_partSounding.end() && sounding->second == strike.note) {
            m_sound.partNote(PlayedPart::Accompaniment, strike.midiNote, 0);
            m_partSounding.erase(sounding);
        }
        return;
    }
    if (sounding != m_partSounding.end()) // struck again before its end: heard again
        m_sound.partNote(PlayedPart::Accompaniment, strike.midiNote, 0);
    m_sound.partNote(PlayedPart::Accompaniment, strike.midiNote, strike.velocity);
    m_partSounding[strike.midiNote] = strike.note;
}

// What falls due now, then the timer for what comes next.
void StudioController::keepPart()
{
    const std::int64_t now = m_clock.nowMs();
    std::size_t due = 0;
    while (due < m_partDue.size() && m_partDue[due].atMs <= now)
        ++due;
    const std::vector<PartStrike> struck(m_partDue.begin(), m_partDue.begin() + static_cast<std::ptrdiff_t>(due));
    m_partDue.erase(m_partDue.begin(), m_partDue.begin() + static_cast<std::ptrdiff_t>(due));
    for (const PartStrike& strike : struck)
        strikePart(strike);
    std::optional<std::int64_t> next;
    if (!m_partDue.empty())
        next = m_partDue.front().atMs;
    if (const auto rolled = rollPart(now))
        next = next ? std::min(*next, *rolled) : *rolled;
    if (next)
        m_partTimer->start(static_cast<int>(std::max<std::int64_t>(1, *next - now)));
    else
        m_partTimer->stop();
}

// Following the learner takes a part to follow with; without one the clicks keep strict time.
bool StudioController::rollsWithTheLearner() const
{
    if (!m_playAlong.follows)
        return false;
    if (m_piece)
        return m_playAlong.otherHand && m_piece->music.clefs.size() > 1 && m_pieceChoice.hand >= 0;
    return m_playAlong.accompaniment;
}

// In time: strictly, every note of the part on the sound's clock at once (on
// this thread's timer where the sound has no clock); following the learner,
// only what falls within FollowAheadMs, again and again, so that a new tempo
// applies to the rest. The clicks roll with it, so that they stay together.
void StudioController::startPartInTime(const InTimeRun& page, bool rolled)
{
    preparePart(m_inTimeSettings.tempo);
    m_partDownbeatMs = page.downbeatMs();
    m_partHandedOver = 0;
    m_clicksRolled = 0;
    m_rollsClicks = rolled && m_clicksScheduled;
    m_learnerNotesHeard.assign(page.schedule().notes.size(), false);
    m_follower.emplace(page.schedule().beatMs, static_cast<double>(page.downbeatMs()), rolled);
    if (!rolled) {
        m_follower.reset();
        const std::int64_t now = m_clock.nowMs();
        bool scheduled = true;
        for (const PlaybackNote& note : m_part.notes) {
            const auto at = m_partDownbeatMs + static_cast<std::int64_t>(std::llround(note.onsetMs));
            const auto held = static_cast<int>(std::llround(note.heldMs));
            if (scheduled)
                scheduled = m_sound.playLater(PlayedPart::Accompaniment, note.midi, note.velocity, static_cast<int>(at - now), held);
            if (!scheduled)
                partLater(at, note.midi, note.velocity, held);
            m_partScheduled |= scheduled;
        }
    }
    keepPart();
}

// Following the learner: the part's notes (and the clicks) that fall within
// FollowAheadMs go to the sound's clock; when the next one will.
std::optional<std::int64_t> StudioController::rollPart(std::int64_t now)
{
    if (!m_follower || !inTimeRun())
        return std::nullopt;
    const TempoFollower& follower = *m_follower;
    const double writtenBeatMs = inTimeRun()->schedule().beatMs;
    const double horizon = static_cast<double>(now + FollowAheadMs);
    const auto clockOf = [&](double writtenMs) { return follower.timeOf(writtenMs / writtenBeatMs); };
    for (; m_partHandedOver < m_part.notes.size(); ++m_partHandedOver) {
        const PlaybackNote& note = m_part.notes[m_partHandedOver];
        const double at = clockOf(note.onsetMs);
        if (at > horizon)
            break;
        const auto delay = static_cast<int>(std::max<std::int64_t>(0, std::llround(at) - now));
        const auto held = static_cast<int>(std::llround(note.heldMs * follower.beatMs() / writtenBeatMs));
        if (m_sound.playLater(PlayedPart::Accompaniment, note.midi, note.velocity, delay, held))
            m_partScheduled = true;
        else
            partLater(now + delay, note.midi, note.velocity, held);
    }
    const std::vector<InTimeRun::Click>& clicks = inTimeRun()->clicks();
    const auto clickAt = [&](std::size_t c) { return clockOf(static_cast<double>(clicks[c].atMs - m_partDownbeatMs)); };
    for (; m_rollsClicks && m_clicksRolled < clicks.size() && clickAt(m_clicksRolled) <= horizon; ++m_clicksRolled) {
        const auto delay = static_cast<int>(std::max<std::int64_t>(0, std::llround(clickAt(m_clicksRolled)) - now));
        if (!m_sound.clickLater(delay, clicks[m_clicksRolled].accented, m_inTimeSettings.clickVolume)) {
            // No clock for the clicks: this thread clicks them at their written times.
            m_rollsClicks = false;
            m_clicksScheduled = false;
            m_nextClick = m_clicksRolled;
        }
    }
    std::optional<double> next;
    if (m_partHandedOver < m_part.notes.size())
        next = clockOf(m_part.notes[m_partHandedOver].onsetMs);
    if (m_rollsClicks && m_clicksRolled < clicks.size())
        next = next ? std::min(*next, clickAt(m_clicksRolled)) : clickAt(m_clicksRolled);
    if (!next)
        return std::nullopt;
    return static_cast<std::int64_t>(std::floor(*next)) - FollowAheadMs;
}

// A key of the learner's in time: the note of the page it plays, if it is
// near where the part expects it, tells the part where the learner is.
void StudioController::followLearner(int midiNote, std::int64_t atMs)
{
    const InTimeRun* page = inTimeRun();
    if (!m_follower || !page || m_part.notes.empty())
        return;
    const Schedule& schedule = page->schedule();
    std::optional<std::size_t> nearest;
    double nearestMs = 0.5 * m_follower->beatMs();
    for (std::size_t n = 0; n < schedule.notes.size(); ++n) {
        if (schedule.notes[n].midi != midiNote || m_learnerNotesHeard[n])
            continue;
        const double off = std::abs(m_follower->timeOf(schedule.notes[n].startMs / schedule.beatMs) - static_cast<double>(atMs));
        if (off <= nearestMs) {
            nearest = n;
            nearestMs = off;
        }
    }
    if (!nearest)
        return;
    m_learnerNotesHeard[*nearest] = true;
    if (m_follower->heard(schedule.notes[*nearest].startMs / schedule.beatMs, static_cast<double>(atMs)))
        keepPart();
}

void StudioController::stopPart()
{
    m_partTimer->stop();
    m_partDue.clear();
    m_follower.reset();
    m_rollsClicks = false;
    if (m_partScheduled)
        m_sound.cancelClicks();
    m_partScheduled = false;
    if (!m_partSounding.empty() || !m_part.notes.empty())
        m_sound.silencePart(PlayedPart::Accompaniment);
    m_partSounding.clear();
}

// The accompaniment shown as a staff below the page: the view's onsets are
// the page's, renumbered to the page with the staff added.
void StudioController::showAccompaniment(StudioView& view) const
{
    if (!m_pageWithPart || !view.music || !m_runMusic || !(*view.music == *m_runMusic))
        return;
    const std::vector<Onset> shown = onsetsOf(*m_pageWithPart);
    std::vector<int> placeOf; // the page's onset -> the one shown
    std::map<int, int> pageOnsetOf;
    std::size_t s = 0;
    for (const Onset& onset : onsetsOf(*view.music)) {
        while (
            s < shown.size() && (shown[s].measure < onset.measure || (shown[s].measure == onset.measure && shown[s].offset < onset.offset)))
            ++s;
        placeOf.push_back(static_cast<int>(s));
        pageOnsetOf[static_cast<int>(s)] = static_cast<int>(placeOf.size()) - 1;
    }
    const auto place = [&](int onset) {
        return onset >= 0 && onset < static_cast<int>(placeOf.size()) ? placeOf[static_cast<std::size_t>(onset)] : onset;
    };
    view.music = &*m_pageWithPart;
    view.cursor = place(view.cursor);
    std::set<int> missed;
    for (int onset : view.missed)
        missed.insert(place(onset));
    view.missed = std::move(missed);
    std::map<int, Standing> onsets;
    for (const auto& [onset, standing] : view.onsets)
        onsets[place(onset)] = standing;
    view.onsets = std::move(onsets);
    for (StudioView::Mark& mark : view.marks)
        mark.onset = place(mark.onset);
    if (view.hidden)
        view.hidden = [hidden = view.hidden, pageOnsetOf](int onset) {
            const auto page = pageOnsetOf.find(onset);
            return page != pageOnsetOf.end() && hidden(page->second);
        };
}

// What the learner will hear with the page as they play it: the other hand
// of a piece practised with one hand, a generated page's accompaniment.
Playback StudioController::listenedPart(const Music& page, int firstMeasure, int tempo) const
{
    if (m_piece) {
        if (!m_playAlong.otherHand || m_piece->music.clefs.size() < 2 || m_pieceChoice.hand < 0)
            return {};
        const Music both = excerptOf(m_piece->music, firstMeasure, firstMeasure + static_cast<int>(page.measures.size()) - 1);
        return playbackOf(both, tempo, m_pieceChoice.hand == 0 ? 1 : 0);
    }
    if (!m_playAlong.accompaniment)
        return {};
    return playbackOf(accompanimentOf(page, KeyMode::Major, seedOfPage(page)), tempo);
}

// --- an assignment held to ----------------------------------------------------

QString StudioController::holdAssignment(const HeldAssignment& assignment, int attemptsMade)
{
    if (assignment.exercise == HeldAssignment::Exercise::PathStep && assignment.music.measures.empty())
        return m_language.translate(WindowTexts,
            QT_TRANSLATE_NOOP(
                "velmora::StudioWindow", "This assignment asks for a step of the path of levels, which this version cannot play."));
    if (assignment.exercise == HeldAssignment::Exercise::Piece && assignment.music.measures.empty())
        return m_language.translate(
            WindowTexts, QT_TRANSLATE_NOOP("velmora::StudioWindow", "The assignment's piece has no notes to play."));
    leaveAssignment();
    stopRun();
    m_heardPage.reset(); // a page heard before is not the assignment's
    m_beforeAssignment = StudioBeforeAssignment { m_session.settings(), m_phrases, m_piece, m_pieceChoice, m_seed };
    m_assignment = assignment;
    m_attemptsMade = std::max(0, attemptsMade);
    m_assignmentRefused = false;
    m_attemptUnderWay = false;
    m_phrases = true;
    m_assignedRun = assignment.run;
    m_assignedRun.tempo = assignment.tempo;
    m_assignedRun.inTime = assignment.inTime;
    m_assignedRun.tempoFollows = false;
    m_assignedRun.listeningHidden = !assignment.listening;
    if (assignment.exercise != HeldAssignment::Exercise::Generated) {
        // A piece's part, or the page of a step of the path: fixed music, played once.
        m_assignedRun.rhythm = true;
        PieceChoice choice = assignment.exercise == HeldAssignment::Exercise::Piece ? assignment.choice : PieceChoice {};
        choice.loop = false; // an attempt is one pass
        if (assignment.exercise == HeldAssignment::Exercise::PathStep)
            m_session.setSettings(assignment.studio);
        choosePiece(PracticePiece { assignment.pieceName, assignment.pieceTitle, assignment.music }, choice);
    } else {
        m_assignedRun.lines = std::max(1, m_assignedRun.lines);
        m_session.setSettings(assignment.studio);
        choosePiece(std::nullopt);
    }
    if (m_log)
        std::fprintf(stderr, "velmora: assignment: %s by %s, %d attempt(s) allowed, %d made, %d bpm %s, look %d s, listening %s\n",
            assignment.title.c_str(), assignment.teacher.c_str(), assignment.attempts, m_attemptsMade, assignment.tempo,
            assignment.inTime ? "in time" : "waiting", assignment.lookSeconds, assignment.listening ? "allowed" : "not allowed");
    if (onChanged)
        onChanged();
    return {};
}

void StudioController::leaveAssignment()
{
    if (!m_assignment)
        return;
    stopRun(); // an attempt under way ends, and is written
    m_lookTimer->stop();
    m_lookEndsMs.reset();
    m_lookMusic.reset();
    m_assignment.reset();
    m_heardPage.reset();
    m_attemptUnderWay = false;
    m_assignmentRefused = false;
    StudioBeforeAssignment before = std::move(*m_beforeAssignment);
    m_beforeAssignment.reset();
    m_session.setSettings(before.settings);
    m_phrases = before.phrases;
    choosePiece(std::move(before.piece), before.choice);
    m_seed = before.seed;
    if (m_log)
        std::fprintf(stderr, "velmora: assignment left\n");
    if (onChanged)
        onChanged();
}

std::optional<AssignmentStanding> StudioController::assignmentStanding() const
{
    if (!m_assignment)
        return std::nullopt;
    AssignmentStanding standing;
    standing.assignment = &*m_assignment;
    standing.attemptsMade = m_attemptsMade;
    if (m_assignment->attempts > 0)
        standing.attemptsLeft = std::max(0, m_assignment->attempts - m_attemptsMade);
    if (m_lookEndsMs)
        standing.lookSecondsLeft = static_cast<int>((std::max<std::int64_t>(0, *m_lookEndsMs - now()) + 999) / 1000);
    standing.attemptUnderWay = m_attemptUnderWay;
    standing.refused = m_assignmentRefused;
    standing.listeningAllowed = m_assignment->listening;
    return standing;
}

void StudioController::startAssignedAttempt(const RunSettings& chosen)
{
    if (m_lookEndsMs) { // started again while looking: played at once
        beginAssignedRun();
        return;
    }
    stopRun();
    if (m_assignment->attempts > 0 && m_attemptsMade >= m_assignment->attempts) {
        m_assignmentRefused = true;
        if (m_log)
            std::fprintf(stderr, "velmora: assignment: attempt refused, all %d made\n", m_assignment->attempts);
        if (onChanged)
            onChanged();
        return;
    }
    m_assignmentRefused = false;
    ++m_attemptsMade; // an attempt seen is an attempt made, played or not
    m_attempt = AssignedAttempt {};
    m_attempt.attempt.number = m_attemptsMade;
    m_attemptPages = 0;
    m_attemptOnsetBase = 0;
    m_attemptLine = 0;
    m_attemptLineSize = 0;
    m_attemptOnsetsJudged.clear();
    // The learner's own lag and click volume, the teacher's music and pace.
    m_assignedRun.inputLagMs = chosen.inputLagMs;
    m_assignedRun.clickVolume = chosen.clickVolume;
    if (m_assignment->lookSeconds <= 0) {
        beginAssignedRun();
        return;
    }
    m_lastTimed.reset();
    m_lastResult.reset();
    const std::vector<StudioStaff>& staves = m_session.settings().staves;
    m_runStaff = staves.empty() ? StudioStaff::Treble : staves.front();
    m_lookMusic.reset();
    if (m_piece) {
        const auto sections = sectionsOf(m_piece->music, m_pieceChoice, m_assignedRun.inTime ? 0 : m_assignedRun.bars);
        if (!sections.empty())
            m_lookMusic = sections.front().music;
        m_pageFirstMeasure = sections.empty() ? 0 : sections.front().firstMeasure;
    } else if (m_assignedRun.rhythm) {
        m_lookMusic = makeRhythmicLine(m_session.settings(), m_runStaff, m_assignedRun, m_assignment->seed);
        m_pageFirstMeasure = 0;
    }
    m_lookEndsMs = now() + std::int64_t(m_assignment->lookSeconds) * 1000;
    if (m_log)
        std::fprintf(stderr, "velmora: assignment: attempt %d, looking for %d s\n", m_attempt.attempt.number, m_assignment->lookSeconds);
    m_lookTimer->start(1000);
    if (onChanged)
        onChanged();
}

// Stopped (or the studio closed) while looking: the music was seen, so the
// attempt counts, every note of it missed.
void StudioController::stopLooking()
{
    m_lookTimer->stop();
    m_lookEndsMs.reset();
    AssignedAttempt done = std::move(m_attempt);
    m_attempt = AssignedAttempt {};
    Attempt& attempt = done.attempt;
    attempt.completed = false;
    if (m_lookMusic) {
        const std::vector<Onset> onsets = onsetsOf(*m_lookMusic);
        const Phrase items = phraseOf(*m_lookMusic);
        for (std::size_t i = 0; i < items.size(); ++i)
            for (const WrittenNote& written : items[i].notes) {
                NoteEvidence note;
                note.measure = m_pageFirstMeasure + (i < onsets.size() ? onsets[i].measure : 0);
                note.onset = static_cast<int>(i);
                note.asked = written.midi();
                note.grade = NoteGrade::Missed;
                attempt.notes.push_back(note);
            }
    }
    m_lookMusic.reset();
    if (m_assignedRun.inTime) {
        attempt.rhythmPercent = 0.0;
        attempt.tempo = m_assignedRun.tempo;
    }
    attempt.finished = QDateTime::fromMSecsSinceEpoch(m_wallClockMs ? m_wallClockMs() : 0, Qt::UTC);
    attempt.finished = attempt.finished.addMSecs(-attempt.finished.time().msec());
    if (m_log)
        std::fprintf(stderr, "velmora: assignment: attempt %d stopped while looking\n", attempt.number);
    if (onAssignedAttempt)
        onAssignedAttempt(done);
    if (onChanged)
        onChanged();
}

// Once a second while looking: the seconds left, then the attempt.
void StudioController::onLookTick()
{
    if (!m_lookEndsMs)
        return;
    const std::int64_t left = *m_lookEndsMs - now();
    if (left <= 0) {
        beginAssignedRun();
        return;
    }
    m_lookTimer->start(static_cast<int>(left % 1000 == 0 ? 1000 : left % 1000));
    if (onChanged)
        onChanged();
}

void StudioController::beginAssignedRun()
{
    m_lookTimer->stop();
    m_lookEndsMs.reset();
    m_lookMusic.reset();
    m_seed = m_assignment->seed; // the same music for every pupil and every attempt
    m_attemptUnderWay = true;
    m_startingAssigned = true;
    startRun(m_assignedRun);
    m_startingAssigned = false;
    if (!isRunning() && m_attemptUnderWay) // nothing to play
        m_attemptUnderWay = false;
    if (m_log)
        std::fprintf(stderr, "velmora: assignment: attempt %d started\n", m_attempt.attempt.number);
}

namespace {

NoteGrade noteGradeOf(Grade grade)
{
    switch (grade) {
    case Grade::Good:
        return NoteGrade::Good;
    case Grade::Ok:
        return NoteGrade::Ok;
    case Grade::Early:
        return NoteGrade::Early;
    case Grade::Late:
        return NoteGrade::Late;
    case Grade::Missed:
        break;
    }
    return NoteGrade::Missed;
}

} // namespace

// Waiting for the learner: each onset's first verdict is its grade (a wrong
// key before the right one makes it wrong: read at sight, not found).
void StudioController::noteAssignedNote(int line, int index, bool right)
{
    const Run* under = run();
    if (!under || index < 0 || index >= static_cast<int>(under->line().size()) || m_attemptOnsetsJudged.contains({ line, index }))
        return;
    m_attemptOnsetsJudged.insert({ line, index });
    if (line != m_attemptLine) {
        m_attemptOnsetBase += m_attemptLineSize;
        m_attemptLine = line;
        m_attemptLineSize = static_cast<int>(under->line().size());
    }
    const int measure = index < static_cast<int>(m_onsetMeasures.size()) ? m_onsetMeasures[static_cast<std::size_t>(index)] : 0;
    for (const WrittenNote& written : under->line()[static_cast<std::size_t>(index)].notes) {
        NoteEvidence note;
        note.measure = std::max(0, measure);
        note.onset = m_attemptOnsetBase + index;
        note.asked = written.midi();
        note.played = right ? written.midi() : m_lastKeyDown;
        note.grade = right ? NoteGrade::Right : NoteGrade::Wrong;
        m_attempt.attempt.notes.push_back(note);
    }
}

// A page played in time, before it is put away: each written note as judged.
void StudioController::noteAssignedTimedPage(const InTimeRun& timed, const Schedule& schedule, const TimingResult& result)
{
    int onsets = 0;
    for (std::size_t n = 0; n < schedule.notes.size(); ++n) {
        const DueNote& due = schedule.notes[n];
        const JudgedNote& judged = result.notes[n];
        NoteEvidence note;
        note.measure = m_pageFirstMeasure + due.measure;
        note.onset = m_attemptOnsetBase + due.onset;
        note.asked = due.midi;
        if (judged.played >= 0 && judged.played < static_cast<int>(timed.played().size())) {
            const PlayedKey& key = timed.played()[static_cast<std::size_t>(judged.played)];
            note.played = key.midi;
            if (key.upMs)
                note.heldMs = static_cast<int>(std::lround(*key.upMs - key.downMs));
        }
        if (judged.errorMs)
            note.onsetErrorMs = static_cast<int>(std::lround(*judged.errorMs));
        note.writtenMs = static_cast<int>(std::lround(due.lengthMs));
        note.grade = noteGradeOf(judged.grade);
        m_attempt.attempt.notes.push_back(note);
        onsets = std::max(onsets, due.onset + 1);
    }
    m_attemptOnsetBase += onsets;
}

// A page played in time is over: its record joins the attempt's, which ends
// with the piece's last part or when stopped.
void StudioController::noteAssignedPage(bool finished)
{
    RecordedRun& kept = m_attempt.record;
    if (m_attemptPages++ == 0) {
        kept = m_runRecord;
    } else {
        const int offset = static_cast<int>(kept.timedNotes.size());
        for (RecordedRun::TimedNote note : m_runRecord.timedNotes) {
            note.index += offset;
            kept.timedNotes.push_back(std::move(note));
        }
        kept.lastMeasure = m_runRecord.lastMeasure;
        kept.lines += m_runRecord.lines;
        kept.notesRead += m_runRecord.notesRead;
        kept.misses += m_runRecord.misses;
        kept.durationMs += m_runRecord.durationMs;
    }
    const bool goesOn = finished && m_piece && m_nextSection < m_sections.size();
    if (!goesOn) {
        m_attempt.attempt.completed = finished;
        finishAssignedAttempt();
    }
}

void StudioController::finishAssignedAttempt()
{
    m_attemptUnderWay = false;
    AssignedAttempt done = std::move(m_attempt);
    m_attempt = AssignedAttempt {};
    Attempt& attempt = done.attempt;
    std::vector<NoteEvidence>& notes = attempt.notes;
    const auto missed = [&notes](int measure, int onset, const WrittenNote& written) {
        NoteEvidence note;
        note.measure = measure;
        note.onset = onset;
        note.asked = written.midi();
        note.grade = NoteGrade::Missed;
        notes.push_back(note);
    };
    const std::size_t judged = notes.size();
    if (m_attemptPages == 0) {
        // Waited for: the run's record, and the onsets of its last line not reached missed.
        done.record = m_runRecord;
        if (const Run* under = run()) {
            if (under->lineNumber() != m_attemptLine) {
                m_attemptOnsetBase += m_attemptLineSize;
                m_attemptLineSize = static_cast<int>(under->line().size());
            }
            for (int index = 0; index < static_cast<int>(under->line().size()); ++index)
                if (!m_attemptOnsetsJudged.contains({ under->lineNumber(), index }))
                    for (const WrittenNote& written : under->line()[static_cast<std::size_t>(index)].notes)
                        missed(index < static_cast<int>(m_onsetMeasures.size())
                                ? std::max(0, m_onsetMeasures[static_cast<std::size_t>(index)])
                                : 0,
                            m_attemptOnsetBase + index, written);
            m_attemptOnsetBase += m_attemptLineSize;
        }
    }
    // The parts of a piece never reached.
    for (std::size_t s = m_nextSection; m_piece && s < m_sections.size(); ++s) {
        const std::vector<Onset> onsets = onsetsOf(m_sections[s].music);
        const Phrase items = phraseOf(m_sections[s].music);
        for (std::size_t i = 0; i < items.size(); ++i)
            for (const WrittenNote& written : items[i].notes)
                missed(m_sections[s].firstMeasure + (i < onsets.size() ? onsets[i].measure : 0), m_attemptOnsetBase + static_cast<int>(i),
                    written);
        m_attemptOnsetBase += static_cast<int>(items.size());
    }
    if (notes.size() > judged)
        attempt.completed = false;
    int pitchRight = 0;
    int inTime = 0;
    int right = 0;
    for (const NoteEvidence& note : notes) {
        pitchRight += note.played == note.asked;
        const bool timely = note.grade == NoteGrade::Good || note.grade == NoteGrade::Ok;
        inTime += timely;
        right += note.played == note.asked && (m_assignedRun.inTime ? timely : note.grade == NoteGrade::Right);
    }
    const double asked = static_cast<double>(std::max<std::size_t>(1, notes.size()));
    attempt.pitchPercent = 100.0 * pitchRight / asked;
    if (m_assignedRun.inTime) {
        attempt.rhythmPercent = 100.0 * inTime / asked;
        attempt.tempo = m_assignedRun.tempo;
    }
    // In time, the reading score's share of pitch and rhythm (no step passed, no tempo of one: 0 to 100);
    // waited for, the share of onsets whose first key was right.
    attempt.score = notes.empty() ? 0
        : m_assignedRun.inTime    ? readingScore(ScoreFigures { 0, pitchRight / asked, inTime / asked, 0, 0 })
                                  : static_cast<int>(std::lround(100.0 * right / asked));
    attempt.finished = QDateTime::fromMSecsSinceEpoch(m_wallClockMs ? m_wallClockMs() : 0, Qt::UTC);
    attempt.finished = attempt.finished.addMSecs(-attempt.finished.time().msec());
    m_attemptPages = 0;
    m_attemptOnsetsJudged.clear();
    if (m_log) {
        std::fprintf(stderr, "velmora: assignment: attempt %d over: %zu notes, score %d, pitch %.0f %%\n", attempt.number, notes.size(),
            attempt.score, attempt.pitchPercent);
        for (const NoteEvidence& note : notes)
            std::fprintf(stderr, "velmora: assignment: note %d asked %d played %d %s\n", note.onset + 1, note.asked, note.played,
                gradeKey(note.grade));
    }
    if (onAssignedAttempt)
        onAssignedAttempt(done);
}

void StudioController::describeLook(StudioView& view) const
{
    view.running = true;
    view.staff = m_runStaff;
    view.key = m_session.settings().key;
    view.room = m_session.settings().rangeOf(m_runStaff);
    view.status = StudioFigures::NoRunYet {};
    if (!m_lookMusic) {
        view.shows = StudioView::Shows::Staff;
        return;
    }
    view.shows = StudioView::Shows::Page;
    view.music = &*m_lookMusic;
    if (m_piece)
        view.firstMeasureNumber = m_pageFirstMeasure + m_firstMeasureNumber;
}

} // namespace velmora

namespace velmora {

// --- the reading path -----------------------------------------------------------

void StudioController::goToStep(int step, int passedInARow)
{
    m_pathProgress = velmora::goToStep(readingPath(), step);
    m_pathProgress.passedInARow = std::max(0, passedInARow);
    if (onChanged)
        onChanged();
}

void StudioController::startPathPages(const RunSettings& learner, int pages, const PageFocus& focus)
{
    leaveAssignment(); // the path is the learner's own practice: an assignment held is left
    stopRun();
    m_phrases = true; // the path's pages are runs
    m_lastPathPage.reset();
    m_path = PathActivity {};
    m_path->learner = learner;
    m_path->pagesLeft = std::max(0, pages);
    m_path->focus = focus;
    startPathPage();
}

void StudioController::startPlacement(const RunSettings& learner, std::uint32_t seed)
{
    leaveAssignment(); // the path is the learner's own practice: an assignment held is left
    stopRun();
    m_phrases = true;
    m_lastPathPage.reset();
    m_lastPlacement.reset();
    m_path = PathActivity {};
    m_path->placement.emplace(seed, readingPath());
    m_path->learner = learner;
    if (m_log)
        std::fprintf(stderr, "velmora: placement test from seed %u\n", seed);
    startPathPage();
}

bool StudioController::startTodayItem(const TodayItem& item, const RunSettings& learner)
{
    leaveAssignment(); // the path is the learner's own practice: an assignment held is left
    if (item.step != m_pathProgress.step && item.kind != TodayItem::Kind::Piece)
        m_pathProgress = velmora::goToStep(readingPath(), item.step);
    switch (item.kind) {
    case TodayItem::Kind::StepPages:
        startPathPages(learner, item.pages);
        return true;
    case TodayItem::Kind::WeakNotes:
        startPathPages(learner, item.pages, PageFocus { item.notes, false });
        return true;
    case TodayItem::Kind::NoteValues:
        startPathPages(learner, item.pages, PageFocus { {}, true });
        return true;
    case TodayItem::Kind::Piece:
        if (!item.piece || !openPiece(QString::fromStdString(item.piece->path)).piece)
            return false;
        startRun(learner);
        return true;
    }
    return false;
}

// The next page of the path: the placement's, or one of the learner's step
// from the studio's run seed; the click and the input lag are the learner's.
void StudioController::startPathPage()
{
    PathActivity& path = *m_path;
    if (path.placement && path.placement->isOver()) {
        finishPlacement();
        return;
    }
    path.page = path.placement ? path.placement->page() : makePathPage(readingPath(), m_pathProgress.step, m_seed++, path.focus);
    RunSettings settings = path.page.run;
    settings.metronome = path.learner.metronome;
    settings.clickVolume = path.learner.clickVolume;
    settings.inputLagMs = path.learner.inputLagMs;
    m_runStaff = path.page.staff;
    m_lastCalibration.reset();
    startRecord(settings);
    m_runRecord.keyFifths = path.page.studio.key.fifths;
    m_lastResult.reset();
    m_lastTimed.reset();
    if (m_log)
        std::fprintf(stderr, "velmora: path: step %d, page seed %u%s\n", path.page.step + 1, path.page.seed,
            path.placement ? ", placement test" : "");
    startInTime(settings);
}

// The placement test is over: its start is the learner's step.
void StudioController::finishPlacement()
{
    const PlacementResult result = m_path->placement->result();
    m_lastPlacement = result;
    m_pathProgress = { result.startStep, 0 };
    endPath();
    if (m_log)
        std::fprintf(stderr, "velmora: placement test over: highest step passed %d, start at step %d, score %d, %lld ms of music\n",
            result.highestPassed + 1, result.startStep + 1, result.score, static_cast<long long>(result.musicMs));
    if (onPlacementOver)
        onPlacementOver(result);
    if (onChanged)
        onChanged();
}

void StudioController::endPath()
{
    m_lastPathPage = std::move(m_path->page);
    m_path.reset();
}

// A page of the path is over (its record kept already): its figures go to
// the placement test or the promotion rule, and the next page follows
// unless the pages are done or the learner stopped.
void StudioController::pathPageOver(bool finished)
{
    if (!finished || !m_lastTimed) {
        endPath();
        if (onChanged)
            onChanged();
        return;
    }
    const PathPage& page = m_path->page;
    const std::vector<PathStep>& path = m_path->placement ? m_path->placement->path() : readingPath();
    PageFigures figures;
    figures.step = page.step;
    figures.notes = static_cast<int>(m_lastTimed->result.notes.size());
    for (const JudgedNote& note : m_lastTimed->result.notes) {
        figures.pitchRight += note.pitchRight;
        figures.inTime += isInTime(note.grade);
    }
    figures.tempo = m_lastTimed->tempo;
    figures.readAhead = path[static_cast<std::size_t>(page.step)].readAhead;
    PathPagePlayed played { figures, m_path->placement.has_value(), {}, &*m_lastTimed };
    std::optional<int> passedStep;
    if (m_path->placement) {
        m_path->placement->pageOver(figures);
        played.promotion = { m_pathProgress, pagePasses(path[static_cast<std::size_t>(page.step)], figures), false };
    } else if (!m_path->focus.notes.empty() || m_path->focus.rhythm) {
        // A page dwelling on some notes or on the time is not one of the step's own.
        played.promotion = { m_pathProgress, pagePasses(path[static_cast<std::size_t>(page.step)], figures), false };
    } else {
        played.promotion = afterPage(path, m_pathProgress, figures);
        m_pathProgress = played.promotion.progress;
        if (played.promotion.stepPassed)
            passedStep = page.step;
    }
    if (m_log)
        std::fprintf(stderr, "velmora: path: step %d page: pitch %d/%d, in time %d/%d at %d: %s\n", page.step + 1, figures.pitchRight,
            figures.notes, figures.inTime, figures.notes, figures.tempo, played.promotion.pagePassed ? "passed" : "not passed");
    if (onPathPagePlayed)
        onPathPagePlayed(played);
    if (passedStep && onStepPassed)
        onStepPassed(*passedStep);
    if (!m_path) { // a handler stopped it
        if (onChanged)
            onChanged();
        return;
    }
    if (m_path->placement && m_path->placement->isOver()) {
        finishPlacement();
        return;
    }
    if (!m_path->placement && m_path->pagesLeft > 0 && --m_path->pagesLeft == 0) {
        endPath();
        if (onChanged)
            onChanged();
        return;
    }
    startPathPage();
}

// The path's part of the view: the page's own key and room, the notes read
// ahead hidden while it is played, and where the learner stands.
void StudioController::describePathPage(StudioView& view) const
{
    const PathPage* page = pathPage();
    if (!page)
        return;
    view.key = page->studio.key;
    view.room = page->studio.rangeOf(page->staff);
    const std::vector<PathStep>& path = m_path && m_path->placement ? m_path->placement->path() : readingPath();
    const PathStep& step = path[static_cast<std::size_t>(std::clamp(page->step, 0, static_cast<int>(path.size()) - 1))];
    StudioView::PathStanding standing;
    standing.step = page->step;
    standing.steps = static_cast<int>(path.size());
    // Once the page's step is passed, the learner's progress is on the next one.
    standing.passedInARow = m_pathProgress.step == page->step ? m_pathProgress.passedInARow : step.pagesToPass;
    standing.pagesToPass = step.pagesToPass;
    if (const PlacementTest* test = placement()) {
        standing.placement = true;
        standing.placementPage = test->pageNumber();
        standing.placementMusicMs = test->musicMs();
    }
    view.path = standing;
    // Read ahead: once the music is under way, the next onset and `span`
    // more are hidden, so that they must have been read already.
    if (const InTimeRun* timed = inTimeRun(); timed && page->run.readAhead) {
        const int cursor = timed->cursorAt(now());
        const int span = page->run.span;
        view.hidden = [cursor, span](int onset) { return cursor >= 0 && onset > cursor && onset <= cursor + 1 + span; };
    }
}

} // namespace velmora
