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
    m_pacing->onTimeout = [this] { tmr1Timer(); };
    m_countdown->onTimeout = [this] { tmTestTimer(); };
    m_pause->onTimeout = [this] { AfterPause(); };
}

PracticeSession::~PracticeSession() = default;

bool PracticeSession::IsPacingRunning() const { return m_pacing->isActive(); }
bool PracticeSession::IsCountdownRunning() const { return m_countdown->isActive(); }
bool PracticeSession::IsPausing() const { return m_pause->isActive(); }

void PracticeSession::notify()
{
    if (onDisplayChanged)
        onDisplayChanged();
}

void PracticeSession::PressFunctionButton(int button)
{
    if (button < ModeBasic || button > ModeHelp)
        return;
    m_mode = static_cast<PracticeMode>(button);
    ResetSession();
}

void PracticeSession::ClickFunctionButton(int button)
{
    // A click always follows the press that selected the same mode.
    if (button != m_mode)
        return;
    switch (button) {
    case ModeBasic:
        StartBasic();
        break;
    case ModeEnhanced:
        StartEnhanced();
        break;
    case ModeTest:
        StartTest();
        break;
    default:
        break; // free practice needs no start; help is the window's
    }
}

void PracticeSession::ReleaseHelpButton() { m_mode = ModeNone; }

void PracticeSession::HoverFunctionButton(int button)
{
    const std::string text = modeDescription(m_language, button);
    if (text.empty())
        return;
    m_display.statusText = text;
    notify();
}

void PracticeSession::ResetSession()
{
    m_questionCount = 0;
    m_correctCount = 0;
    m_history.clear();
    // Every pending step of the previous session ends here, pauses included.
    m_pacing->stop();
    m_countdown->stop();
    m_pause->stop();
    m_questionOpen = false;
    m_display.noteHeadVisible = false;
    m_display.markVisible = false;
    notify();
    if (onSessionReset)
        onSessionReset();
    m_ports.sound.resetSound();
}

void PracticeSession::StartBasic()
{
    NextQuestion();
    notify();
}

void PracticeSession::StartEnhanced()
{
    m_pacing->start(m_pacingMs);
    m_questionAskedAtMs = m_ports.clock.nowMs();
}

void PracticeSession::StartTest()
{
    m_testSecondsLeft = m_options.testSeconds;
    m_countdown->start(1000);
    m_display.markVisible = false;
    NextQuestion();
    notify();
}

void PracticeSession::NextQuestion()
{
    const bool treble = m_options.clef == Clef::Treble;
    int index = treble ? 28 + m_ports.random.uniform(45) : 16 + m_ports.random.uniform(36);
    m_questionNote = m_ports.notes[index].Name;
    if (m_questionNote.front() == '#') {
        m_questionNote.erase(0, 1);
        --index;
    }
    const NoteEntry& entry = m_ports.notes[index];
    if (m_options.autoPlay)
        m_ports.sound.noteOn(entry.MidiNote);
    m_display.noteHeadTop = treble ? entry.TrebleTop : entry.BassTop;
    if (!m_options.listen) {
        m_display.noteHeadVisible = true;
        ShowLedgerLines();
    }
    ++m_questionCount;
    m_questionOpen = true;
    m_questionAskedAtMs = m_ports.clock.nowMs();
}

void PracticeSession::ShowLedgerLines()
{
    m_display.ledgerAbove.fill(false);
    m_display.ledgerBelow.fill(false);
    if (m_questionNote.empty())
        return;
    std::erase(m_questionNote, '#');
    const bool visible = m_mode == ModeFree || !m_options.listen;
    if (!visible)
        return;
    const LedgerLines lines = ledgerLinesFor(m_questionNote, m_options.clef);
    for (int i = 0; i < lines.above; ++i)
        m_display.ledgerAbove[static_cast<std::size_t>(i)] = true;
    for (int i = 0; i < lines.below; ++i)
        m_display.ledgerBelow[static_cast<std::size_t>(i)] = true;
}

void PracticeSession::ShowPlayedNote()
{
    const NoteEntry* entry = m_ports.notes.find(m_answerNote);
    if (!entry)
        return;
    m_questionNote = m_answerNote;
    const int top = m_options.clef == Clef::Treble ? entry->TrebleTop : entry->BassTop;
    m_display.noteHeadTop = top;
    m_display.sharpTop = top - 5;
    ShowLedgerLines();
    m_display.noteHeadVisible = true;
    m_display.sharpVisible = entry->IsSharp;
}

void PracticeSession::SoundKey(const std::string& noteName)
{
    if (m_mode == ModeEnhanced)
        return;
    if (const NoteEntry* entry = m_ports.notes.find(noteName))
        m_ports.sound.noteOn(entry->MidiNote);
}

void PracticeSession::PlayNote(const std::string& noteName)
{
    m_answerNote = noteName;
    EvaluateAnswer();
}

void PracticeSession::EvaluateAnswer()
{
    switch (m_mode) {
    case ModeFree:
        ShowPlayedNote();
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
    m_questionOpen = false;
    const Judgement judged = JudgeCommon();
    if (m_mode == ModeBasic)
        FinishBasic(judged);
    else if (m_mode == ModeEnhanced)
        FinishEnhanced(judged);
    else
        FinishTest();
    notify();
}

void PracticeSession::AppendHistory(char result)
{
    m_history += result;
    if (m_history.size() > HistoryLength)
        m_history.erase(0, m_history.size() - HistoryLength);
}

PracticeSession::Judgement PracticeSession::JudgeCommon()
{
    if (m_questionNote != m_answerNote) {
        m_display.markText = "O";
        AppendHistory('-');
    } else {
        m_display.markText = "P";
        ++m_correctCount;
        AppendHistory('|');
    }
    const int tenths = precisionTenths(m_correctCount, m_questionCount);
    Judgement judged { precisionText(tenths), trendArrow(tenths, m_lastPrecisionTenths) };
    m_lastPrecisionTenths = tenths;
    return judged;
}

void PracticeSession::FinishBasic(const Judgement& judged)
{
    m_display.markVisible = true;
    m_display.statusText = basicStatusText(m_language, judged.precision, judged.arrow, m_history);
    const bool right = m_display.markText == "P";
    if (!m_options.pauseOnlyAfterRight || right) {
        m_pause->start(AnswerPauseMs);
        return;
    }
    AfterPause();
}

void PracticeSession::FinishEnhanced(const Judgement& judged)
{
    m_display.markVisible = true;
    std::string mark = "-";
    if (m_display.markText == "P") {
        const long long responseMs = m_ports.clock.nowMs() - m_questionAskedAtMs;
        mark = responseMs > m_lastResponseMs ? "↓" : responseMs == m_lastResponseMs ? "NB!" : "↑";
        m_lastResponseMs = responseMs;
    }
    m_display.statusText = enhancedStatusText(m_language, judged.precision, judged.arrow, mark, m_history);
    if (m_history.size() >= 3 && m_history.ends_with("|||")) {
        m_pacingMs = std::max(m_pacingMs - PacingStepMs, FastestPacingMs);
        m_display.statusText += speedUpSuffix(m_language);
    }
    m_pacing->start(m_pacingMs);
    NextQuestion();
}

void PracticeSession::FinishTest()
{
    if (m_testSecondsLeft > 0)
        m_pause->start(AnswerPauseMs);
}

void PracticeSession::AfterPause()
{
    if (m_mode == ModeBasic) {
        m_display.markVisible = false;
        NextQuestion();
    } else if (m_mode == ModeTest && m_testSecondsLeft > 0) {
        NextQuestion();
    }
    notify();
}

void PracticeSession::tmr1Timer()
{
    m_display.markText = "O";
    AppendHistory('-');
    NextQuestion();
    notify();
}

void PracticeSession::tmTestTimer()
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
    m_ports.reports.showScoreReport(scoreReportTitle(m_language), scoreReportText(m_language, score, m_questionCount, m_correctCount));
}

void PracticeSession::ListenChanged()
{
    if (m_mode == ModeNone || m_mode == ModeFree)
        return;
    m_display.autoPlayEnabled = !m_options.listen;
    m_display.noteHeadVisible = !m_options.listen;
    ShowLedgerLines();
    notify();
}

} // namespace velmora
