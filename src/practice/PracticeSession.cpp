// SPDX-License-Identifier: GPL-3.0-or-later
#include "PracticeSession.h"

#include <algorithm>

namespace velmora {

PracticeSession::PracticeSession(PracticePorts ports, Language language)
    : m_ports(ports)
    , m_language(language)
    , m_pacing(ports.timers.createTimer(false))
    , m_countdown(ports.timers.createTimer(false))
    , m_pause(ports.timers.createTimer(true))
{
    m_pacing->onTimeout = [this] { onPacingTimeout(); };
    m_countdown->onTimeout = [this] { onCountdownTick(); };
    m_pause->onTimeout = [this] { onAnswerPauseElapsed(); };
}

PracticeSession::~PracticeSession() = default;

bool PracticeSession::isPacingRunning() const { return m_pacing->isActive(); }
bool PracticeSession::isCountdownRunning() const { return m_countdown->isActive(); }
bool PracticeSession::isPausing() const { return m_pause->isActive(); }

void PracticeSession::notify()
{
    if (onDisplayChanged)
        onDisplayChanged();
}

void PracticeSession::selectMode(PracticeMode mode)
{
    if (mode < ModeBasic || mode > ModeHelp)
        return;
    m_mode = mode;
    resetSession();
}

void PracticeSession::startMode(PracticeMode mode)
{
    // A click always follows the press that selected the same mode.
    if (mode != m_mode)
        return;
    switch (mode) {
    case ModeBasic:
        startBasic();
        break;
    case ModeEnhanced:
        startEnhanced();
        break;
    case ModeTest:
        startTest();
        break;
    default:
        break; // free practice needs no start; help is the window's
    }
}

void PracticeSession::leaveHelp() { m_mode = ModeNone; }

void PracticeSession::describeMode(PracticeMode mode)
{
    const std::string text = modeDescription(m_language, mode);
    if (text.empty())
        return;
    m_display.statusText = text;
    notify();
}

void PracticeSession::resetSession()
{
    m_questionCount = 0;
    m_correctCount = 0;
    m_history.clear();
    // Every pending step of the previous session ends here, pauses included.
    m_pacing->stop();
    m_countdown->stop();
    m_pause->stop();
    m_questionOpen = false;
    // Nothing of the last note stays on the staff: no head, no sharp, no ledger line.
    m_display.noteHeadVisible = false;
    m_display.sharpVisible = false;
    setLedgerLines({});
    m_display.chordHeads.clear();
    m_display.correctKeys.clear();
    m_display.chordKeysPlayed.clear();
    m_chord.clear();
    m_chordPlayed.clear();
    m_display.markVisible = false;
    notify();
    if (onSessionReset)
        onSessionReset();
    m_ports.sound.resetSound();
}

void PracticeSession::startBasic()
{
    askNextQuestion();
    notify();
}

void PracticeSession::startEnhanced()
{
    m_pacing->start(m_pacingMs);
    m_questionAskedAtMs = m_ports.clock.nowMs();
}

void PracticeSession::startTest()
{
    m_testSecondsLeft = m_options.testSeconds;
    m_countdown->start(1000);
    m_display.markVisible = false;
    askNextQuestion();
    notify();
}

void PracticeSession::askNextQuestion()
{
    m_chord.clear();
    m_chordPlayed.clear();
    m_display.chordKeysPlayed.clear();
    m_display.chordHeads.clear();
    if (m_options.chords)
        drawChord();
    else
        drawNote();
    ++m_questionCount;
    ++m_questionsAsked;
    m_questionOpen = true;
    m_questionAskedAtMs = m_ports.clock.nowMs();
}

void PracticeSession::setWrittenRange(int lowest, int highest)
{
    if (lowest == m_lowestWritten && highest == m_highestWritten)
        return;
    m_lowestWritten = lowest;
    m_highestWritten = highest;
    for (auto& chords : m_chordsByClef)
        chords.clear(); // drawn again inside the new range
}

QuestionRange PracticeSession::questionRange() const
{
    const QuestionRange clefRange = questionRangeOf(m_options.clef);
    int first = clefRange.firstNote;
    int last = clefRange.firstNote + clefRange.count - 1;
    while (first <= last && m_ports.notes[first].midiNote < m_lowestWritten)
        ++first;
    while (last >= first && m_ports.notes[last].midiNote > m_highestWritten)
        --last;
    // Too narrow a range for this clef (a flute in the bass clef): the clef's own.
    if (last - first < 4)
        return clefRange;
    return { first, last - first + 1 };
}

void PracticeSession::drawChord()
{
    std::vector<Chord>& chords = m_chordsByClef[clefIndex(m_options.clef)];
    if (chords.empty()) {
        const QuestionRange range = questionRange();
        chords = closeTriadsOfCMajor(m_ports.notes, range.firstNote, range.count);
        if (chords.empty()) {
            const QuestionRange clefRange = questionRangeOf(m_options.clef);
            chords = closeTriadsOfCMajor(m_ports.notes, clefRange.firstNote, clefRange.count);
        }
    }
    const int count = static_cast<int>(chords.size());
    const int drawn = m_options.focusWeakNotes ? drawWeighted(count,
                          [&](int i) {
                              int sum = 0;
                              for (const std::string& note : chords[static_cast<std::size_t>(i)])
                                  sum += weightOf(note);
                              return sum;
                          })
                                               : m_ports.random.uniform(count - 1);
    m_chord = chords[static_cast<std::size_t>(drawn)];
    m_questionNote.clear();
    for (const std::string& note : m_chord)
        m_questionNote += (m_questionNote.empty() ? "" : " ") + note;
    if (m_options.autoPlay)
        for (const std::string& note : m_chord)
            m_ports.sound.noteOn(m_ports.notes.find(note)->midiNote);
    m_display.noteHeadVisible = false;
    m_display.sharpVisible = false;
    showChord(m_options.listen ? std::vector<std::string>() : m_chord);
}

void PracticeSession::setQuestionWeights(Clef clef, std::map<std::string, int> weights)
{
    m_weightsByClef[clefIndex(clef)] = std::move(weights);
}

int PracticeSession::weightOf(const std::string& note) const
{
    const auto& weights = m_weightsByClef[clefIndex(m_options.clef)];
    const auto found = weights.find(note);
    return found == weights.end() ? UnansweredWeight : std::max(1, found->second);
}

int PracticeSession::drawWeighted(int count, const std::function<int(int)>& weight)
{
    int total = 0;
    for (int i = 0; i < count; ++i)
        total += weight(i);
    int drawn = m_ports.random.uniform(total - 1);
    for (int i = 0; i < count; ++i) {
        drawn -= weight(i);
        if (drawn < 0)
            return i;
    }
    return count - 1;
}

int questionWeight(int answers, int wrong, std::optional<int> medianMs)
{
    // Slowness: the median response, from 1.5 s (nothing) to 4.5 s and more (full).
    const int slowness = medianMs ? std::clamp((*medianMs - 1500) / 100, 0, 30) : 0;
    return 10 + 60 * wrong / answers + slowness;
}

int questionWeight(const std::vector<bool>& right, const std::vector<int>& responseMs)
{
    if (right.empty())
        return UnansweredWeight;
    std::vector<int> times;
    for (int ms : responseMs)
        times.push_back(ms < 0 ? 10000 : ms); // a timeout counts as very slow
    std::optional<int> median;
    if (!times.empty()) {
        std::ranges::nth_element(times, times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2));
        median = times[times.size() / 2];
    }
    return questionWeight(static_cast<int>(right.size()), static_cast<int>(std::ranges::count(right, false)), median);
}

void PracticeSession::showChord(const std::vector<std::string>& notes)
{
    m_display.chordHeads = layoutChord(m_ports.notes, notes, m_options.clef);
    setLedgerLines(ledgerLinesOfChord(notes, m_options.clef));
}

void PracticeSession::setLedgerLines(LedgerLines lines)
{
    for (std::size_t i = 0; i < 4; ++i) {
        m_display.ledgerAbove[i] = static_cast<int>(i) < lines.above;
        m_display.ledgerBelow[i] = static_cast<int>(i) < lines.below;
    }
}

void PracticeSession::drawNote()
{
    const bool treble = m_options.clef == Clef::Treble;
    const QuestionRange range = questionRange();
    // A sharp asks for the natural below it, so it weighs as that natural.
    auto keyWeight = [&](int offset) {
        const std::string& name = m_ports.notes[range.firstNote + offset].name;
        return weightOf(isBlackKey(name) ? m_ports.notes[range.firstNote + offset - 1].name : name);
    };
    int index
        = range.firstNote + (m_options.focusWeakNotes ? drawWeighted(range.count, keyWeight) : m_ports.random.uniform(range.count - 1));
    m_questionNote = m_ports.notes[index].name;
    if (isBlackKey(m_questionNote)) {
        m_questionNote.erase(0, 1);
        --index;
    }
    const NoteEntry& entry = m_ports.notes[index];
    if (m_options.autoPlay)
        m_ports.sound.noteOn(entry.midiNote);
    m_display.noteHeadTop = treble ? entry.trebleTop : entry.bassTop;
    // Questions are naturals: a sharp left by free practice would change the note read.
    m_display.sharpVisible = entry.isSharp;
    // Listening practice shows nothing of the note; showLedgerLines() knows.
    m_display.noteHeadVisible = !m_options.listen;
    showLedgerLines();
}

void PracticeSession::showLedgerLines()
{
    setLedgerLines({});
    if (m_questionNote.empty())
        return;
    std::erase(m_questionNote, '#');
    const bool visible = m_mode == ModeFree || !m_options.listen;
    if (visible)
        setLedgerLines(ledgerLinesFor(m_questionNote, m_options.clef));
}

void PracticeSession::showPlayedNote()
{
    const NoteEntry* entry = m_ports.notes.find(m_answerNote);
    if (!entry)
        return;
    m_questionNote = m_answerNote;
    const int top = m_options.clef == Clef::Treble ? entry->trebleTop : entry->bassTop;
    m_display.noteHeadTop = top;
    m_display.sharpTop = top - 5;
    showLedgerLines();
    m_display.noteHeadVisible = true;
    m_display.sharpVisible = entry->isSharp;
    m_display.chordHeads.clear();
}

void PracticeSession::showHeldKeys(const std::vector<std::string>& held)
{
    // The last drawing stays when every key is up, as a single note's does.
    if (m_mode != ModeFree || !m_options.chords || held.empty())
        return;
    constexpr std::size_t MostHeads = 5;
    std::vector<std::string> drawn = held;
    if (drawn.size() > MostHeads)
        drawn.resize(MostHeads);
    m_display.noteHeadVisible = false;
    m_display.sharpVisible = false;
    showChord(drawn);
    notify();
}

void PracticeSession::soundKey(const std::string& noteName)
{
    if (m_mode == ModeEnhanced)
        return;
    if (const NoteEntry* entry = m_ports.notes.find(noteName))
        m_ports.sound.noteOn(entry->midiNote);
}

void PracticeSession::playNote(const std::string& noteName, std::optional<std::int64_t> playedAtMs)
{
    m_answerNote = noteName;
    // A key played a moment before the question showed (handled after it) took no time to answer.
    m_answerPlayedAtMs = std::max(playedAtMs.value_or(m_ports.clock.nowMs()), static_cast<std::int64_t>(m_questionAskedAtMs));
    judgeAnswer();
}

void PracticeSession::judgeAnswer()
{
    switch (m_mode) {
    case ModeFree:
        showPlayedNote();
        notify();
        return;
    case ModeBasic:
    case ModeEnhanced:
    case ModeTest:
        break;
    default:
        return;
    }
    // Nothing is asked yet (enhanced training before its first timeout, a
    // press without its click), or this question was already answered.
    if (!m_questionOpen)
        return;
    bool right = m_answerNote == m_questionNote;
    if (!m_chord.empty()) {
        // A chord is right once all its notes are played, in any order; wrong at the first stray key.
        right = std::ranges::count(m_chord, m_answerNote) > 0;
        if (right && std::ranges::count(m_chordPlayed, m_answerNote) == 0)
            m_chordPlayed.push_back(m_answerNote);
        if (right && m_chordPlayed.size() < m_chord.size()) {
            m_display.chordKeysPlayed = m_chordPlayed;
            notify();
            return;
        }
        m_display.chordKeysPlayed.clear();
    }
    m_questionOpen = false;
    reportJudged(right, false);
    const Judgement judged = scoreAnswer(right);
    if (m_mode == ModeBasic)
        finishBasicAnswer(judged);
    else if (m_mode == ModeEnhanced)
        finishEnhancedAnswer(judged);
    else
        finishTestAnswer();
    notify();
}

void PracticeSession::appendToTrail(char result)
{
    m_history += result;
    if (m_history.size() > HistoryLength)
        m_history.erase(0, m_history.size() - HistoryLength);
}

PracticeSession::Judgement PracticeSession::scoreAnswer(bool right)
{
    if (!right) {
        m_display.mark = Mark::Wrong;
        appendToTrail('-');
    } else {
        m_display.mark = Mark::Right;
        ++m_correctCount;
        appendToTrail('|');
    }
    const int tenths = precisionTenths(m_correctCount, m_questionCount);
    Judgement judged { precisionText(tenths, m_decimalSeparator), trendArrow(tenths, m_lastPrecisionTenths) };
    m_lastPrecisionTenths = tenths;
    return judged;
}

void PracticeSession::finishBasicAnswer(const Judgement& judged)
{
    m_display.markVisible = true;
    m_display.statusText = basicStatusText(m_language, judged.precision, judged.arrow, m_history);
    if (m_display.mark == Mark::Wrong && m_options.showCorrectKeyAfterWrong) {
        // The right keys shown and heard once; keys played meanwhile are not judged.
        m_display.correctKeys = m_chord.empty() ? std::vector<std::string> { m_questionNote } : m_chord;
        for (const std::string& key : m_display.correctKeys)
            if (const NoteEntry* asked = m_ports.notes.find(key))
                m_ports.sound.noteOn(asked->midiNote);
        m_pause->start(CorrectKeyShownMs);
        return;
    }
    m_pause->start(AnswerPauseMs);
}

void PracticeSession::finishEnhancedAnswer(const Judgement& judged)
{
    m_display.markVisible = true;
    std::string mark = "-";
    if (m_display.mark == Mark::Right) {
        const long long responseMs = m_answerPlayedAtMs - m_questionAskedAtMs;
        mark = responseMs > m_lastResponseMs ? "↓" : responseMs == m_lastResponseMs ? "NB!" : "↑";
        m_lastResponseMs = responseMs;
    }
    m_display.statusText = enhancedStatusText(m_language, judged.precision, judged.arrow, mark, m_history);
    if (m_history.size() >= 3 && m_history.ends_with("|||")) {
        m_pacingMs = std::max(m_pacingMs - PacingStepMs, FastestPacingMs);
        m_display.statusText += speedUpSuffix(m_language);
    }
    m_pacing->start(m_pacingMs);
    askNextQuestion();
}

void PracticeSession::finishTestAnswer()
{
    if (m_testSecondsLeft > 0)
        m_pause->start(AnswerPauseMs);
}

void PracticeSession::onAnswerPauseElapsed()
{
    if (m_mode == ModeBasic) {
        m_display.markVisible = false;
        m_display.correctKeys.clear();
        askNextQuestion();
    } else if (m_mode == ModeTest && m_testSecondsLeft > 0) {
        askNextQuestion();
    }
    notify();
}

void PracticeSession::reportJudged(bool right, bool timedOut)
{
    if (!onAnswerJudged)
        return;
    JudgedAnswer answer { m_mode, m_options.clef, !m_chord.empty(), m_questionNote, {}, right, std::nullopt };
    if (!timedOut) {
        for (const std::string& key : m_chordPlayed)
            answer.played += key + ' ';
        if (m_chord.empty() || !right)
            answer.played += m_answerNote;
        else
            answer.played.pop_back();
        answer.responseMs = m_answerPlayedAtMs - m_questionAskedAtMs;
    }
    onAnswerJudged(answer);
}

void PracticeSession::changeClef(Clef clef)
{
    if (clef == m_options.clef)
        return;
    m_options.clef = clef;
    if (!m_questionOpen)
        return;
    // The withdrawn question leaves no trace: the count goes back, and the
    // new one gets the whole of its time.
    --m_questionCount;
    askNextQuestion();
    if (m_mode == ModeEnhanced)
        m_pacing->start(m_pacingMs);
    notify();
}

void PracticeSession::onPacingTimeout()
{
    // Before the first timeout nothing was asked; after it, the question on the staff timed out.
    if (m_questionOpen)
        reportJudged(false, true);
    m_display.mark = Mark::Wrong;
    appendToTrail('-');
    askNextQuestion();
    notify();
}

void PracticeSession::onCountdownTick()
{
    --m_testSecondsLeft;
    m_display.statusText = countdownText(m_language, m_testSecondsLeft, m_questionCount);
    if (m_testSecondsLeft > 0) {
        notify();
        return;
    }
    m_countdown->stop();
    notify();
    const int score = testScore(m_correctCount, m_questionCount);
    if (onTestFinished)
        onTestFinished({ m_options.testSeconds, m_questionCount, m_correctCount, score });
    m_ports.reports.showScoreReport(scoreReportTitle(m_language), scoreReportText(m_language, score, m_questionCount, m_correctCount));
}

void PracticeSession::onListeningChanged()
{
    if (m_mode == ModeNone || m_mode == ModeFree)
        return;
    m_display.autoPlayEnabled = !m_options.listen;
    if (m_chord.empty()) {
        m_display.noteHeadVisible = !m_options.listen;
        showLedgerLines();
    } else {
        showChord(m_options.listen ? std::vector<std::string>() : m_chord);
    }
    notify();
}

} // namespace velmora
