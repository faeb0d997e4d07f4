// SPDX-License-Identifier: GPL-3.0-or-later
// The practice engine: the selected mode, the question on the staff, judging,
// statistics, the pacing of enhanced training and the test's countdown.
//
// It is driven by calls (a function button pressed or clicked, a key played, a
// timer fired) and keeps what the staff, the mark and the status line show in
// `display()`; the window renders that after each `onDisplayChanged`. Time,
// timers, randomness, sound and the score-report box come in through Ports.h,
// so everything here runs the same under a fake clock.
#pragma once

#include "LedgerLines.h"
#include "NoteTable.h"
#include "Ports.h"
#include "Texts.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace velmora {

enum PracticeMode { ModeNone = 0, ModeBasic = 1, ModeEnhanced = 2, ModeFree = 3, ModeTest = 4, ModeHelp = 5 };

// The options of the window that the engine reads when it needs them.
struct PracticeOptions {
    Clef clef = Clef::Treble; // rbHigh / rbLow
    bool listen = false; // cbListen
    bool autoPlay = true; // cbAutoPlay
    bool pauseOnlyAfterRight = false; // cbCorrect
    int testSeconds = 60; // cbTime
};

// What the staff panel, the mark and the status line show.
struct StaffDisplay {
    bool noteHeadVisible = false; // imgYF
    int noteHeadTop = 93;
    bool sharpVisible = false; // lbBD
    int sharpTop = 87;
    std::array<bool, 4> ledgerAbove {}; // sp1..sp4, nearest first
    std::array<bool, 4> ledgerBelow {}; // spd1..spd4, nearest first
    bool markVisible = false; // lbRes
    std::string markText = "P"; // "P" right, "O" wrong or too slow
    std::string statusText; // st
    bool autoPlayEnabled = true; // cbAutoPlay greyed during listening practice
};

inline constexpr int AnswerPauseMs = 500;
inline constexpr int InitialPacingMs = 10000;
inline constexpr int FastestPacingMs = 1000;
inline constexpr int PacingStepMs = 1000;
inline constexpr std::size_t HistoryLength = 20;
// The choices of the test-length list, in seconds.
inline constexpr std::array<int, 7> TestLengths = { 60, 180, 300, 600, 1800, 3600, 7200 };

struct PracticePorts {
    const NoteTable& notes;
    const Clock& clock;
    TimerFactory& timers;
    RandomSource& random;
    SoundOutput& sound;
    ReportSink& reports;
};

class PracticeSession {
public:
    PracticeSession(PracticePorts ports, Language language);
    ~PracticeSession();
    PracticeSession(const PracticeSession&) = delete;
    PracticeSession& operator=(const PracticeSession&) = delete;

    // A press on function button 1..5 selects its mode and resets the session.
    void PressFunctionButton(int button);
    // The click that follows starts basic practice, enhanced training or the test.
    void ClickFunctionButton(int button);
    void ReleaseHelpButton();
    void HoverFunctionButton(int button);

    // A key of the on-screen keyboard: sounded first (silent in enhanced training).
    void SoundKey(const std::string& noteName);
    // Any played key, from the mouse or an attached keyboard.
    void PlayNote(const std::string& noteName);

    PracticeOptions& options() { return m_options; }
    void ListenChanged(); // after options().listen changed by the user

    const StaffDisplay& display() const { return m_display; }
    std::function<void()> onDisplayChanged;
    // After every reset, once the staff shows no note (the magnifier's cue).
    std::function<void()> onSessionReset;

    PracticeMode CurrentMode() const { return m_mode; }
    const std::string& QuestionNote() const { return m_questionNote; }
    const std::string& AnswerNote() const { return m_answerNote; }
    int QuestionCount() const { return m_questionCount; }
    int CorrectCount() const { return m_correctCount; }
    const std::string& History() const { return m_history; }
    double LastPrecision() const { return m_lastPrecisionTenths / 10.0; }
    long long LastResponseTicks() const { return m_lastResponseMs; }
    int TestSecondsLeft() const { return m_testSecondsLeft; }
    int PacingIntervalMs() const { return m_pacingMs; }
    bool IsPacingRunning() const;
    bool IsCountdownRunning() const;
    bool IsPausing() const;

private:
    void ResetSession();
    void StartBasic();
    void StartEnhanced();
    void StartTest();
    void NextQuestion();
    void ShowLedgerLines();
    void ShowPlayedNote();
    void EvaluateAnswer();
    // The precision text and its trend arrow against the previous answer.
    struct Judgement {
        std::string precision;
        std::string arrow;
    };
    Judgement JudgeCommon();
    void FinishBasic(const Judgement& judged);
    void FinishEnhanced(const Judgement& judged);
    void FinishTest();
    void AfterPause();
    void tmr1Timer();
    void tmTestTimer();
    void AppendHistory(char result);
    void notify();

    PracticePorts m_ports;
    Language m_language;
    PracticeOptions m_options;
    StaffDisplay m_display;

    PracticeMode m_mode = ModeNone;
    std::string m_questionNote;
    std::string m_answerNote;
    int m_questionCount = 0;
    int m_correctCount = 0;
    std::string m_history;
    int m_lastPrecisionTenths = 0;
    long long m_lastResponseMs = 0;
    long long m_questionAskedAtMs = 0;
    int m_testSecondsLeft = 0;
    int m_pacingMs = InitialPacingMs;
    // One answer per question: set when a question is asked, cleared when judged.
    bool m_questionOpen = false;

    std::unique_ptr<Timer> m_pacing; // tmr1
    std::unique_ptr<Timer> m_countdown; // tmTest
    std::unique_ptr<Timer> m_pause; // the half second after an answer
};

} // namespace velmora
