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

#include "Chords.h"
#include "LedgerLines.h"
#include "NoteTable.h"
#include "Ports.h"
#include "Texts.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

// The modes in the order of the window's function buttons 1 to 5.
enum PracticeMode { ModeNone = 0, ModeBasic = 1, ModeEnhanced = 2, ModeFree = 3, ModeTest = 4, ModeHelp = 5 };

// Whether the answer to the last question was right; a timeout counts as wrong.
enum class Mark { Right, Wrong };

// The notes questions are drawn from, as note-table indices: every key from
// the first note on, sharps included (a sharp asks for the natural below it).
struct QuestionRange {
    int firstNote;
    int count;
};
inline constexpr QuestionRange TrebleQuestionRange { 28, 46 }; // C3 to A6
inline constexpr QuestionRange BassQuestionRange { 16, 37 }; // C2 to C5
inline constexpr QuestionRange questionRangeOf(Clef clef) { return clef == Clef::Treble ? TrebleQuestionRange : BassQuestionRange; }

// The options of the window that the engine reads when it needs them.
struct PracticeOptions {
    Clef clef = Clef::Treble; // rbHigh / rbLow
    bool listen = false; // cbListen
    bool autoPlay = true; // cbAutoPlay
    // Basic practice: a wrong answer shows and sounds the right key for a while.
    bool showCorrectKeyAfterWrong = false; // cbCorrect
    // Questions are chords (rbMix) from the next question on.
    bool chords = false;
    // Weak notes are asked more often, by the weights of setQuestionWeights().
    bool focusWeakNotes = false;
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
    // A chord's heads, lowest first; empty while the staff shows a single note.
    std::vector<ChordHead> chordHeads;
    // The keys the learner should have played, shown on the keyboard after a
    // wrong answer when the option asks for it; empty otherwise.
    std::vector<std::string> correctKeys;
    // The right keys of a chord played so far, shown held until it is judged.
    std::vector<std::string> chordKeysPlayed;
    bool markVisible = false; // lbRes
    Mark mark = Mark::Right; // lbRes: a check mark or a cross
    std::string statusText; // st
    bool autoPlayEnabled = true; // cbAutoPlay greyed during listening practice
};

inline constexpr int AnswerPauseMs = 500;
inline constexpr int CorrectKeyShownMs = 1500;
inline constexpr int InitialPacingMs = 10000;
inline constexpr int FastestPacingMs = 1000;
inline constexpr int PacingStepMs = 1000;
inline constexpr std::size_t HistoryLength = 20;
// The choices of the test-length list, in seconds.
inline constexpr std::array<int, 7> TestLengths = { 60, 180, 300, 600, 1800, 3600, 7200 };

// How often a note is asked when the learner focuses on weak notes, from its
// last answers (newest last; response times of timeouts as -1): 10 for a note
// answered right and quickly, up to about 100 for one always missed or slow,
// 30 for a note not yet answered.
int questionWeight(const std::vector<bool>& right, const std::vector<int>& responseMs);
// The same from counts: `wrong` of `answers` (at least one), and the median response if any.
int questionWeight(int answers, int wrong, std::optional<int> medianMs);
inline constexpr int UnansweredWeight = 30;

// A finished test, for whoever keeps a record of them.
struct FinishedTest {
    int lengthSeconds = 0;
    int questions = 0;
    int right = 0;
    int score = 0;
};

// One judged answer, for whoever keeps a record of them.
struct JudgedAnswer {
    PracticeMode mode = ModeNone;
    Clef clef = Clef::Treble;
    bool chord = false;
    std::string asked; // "E4", or a chord's notes lowest first: "C4 E4 G4"
    std::string played; // the keys played for it, in order, blank-separated; empty for a timeout
    bool right = false;
    std::optional<long long> responseMs; // from the question's appearance; none for a timeout
};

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

    // A press on a function button selects its mode and resets the session.
    void selectMode(PracticeMode mode);
    // The click that follows starts basic practice, enhanced training or the test.
    void startMode(PracticeMode mode);
    // The help button let go: no mode is selected any more.
    void leaveHelp();
    // The pointer over a function button: its mode described in the status line.
    void describeMode(PracticeMode mode);

    // A key of the on-screen keyboard: sounded first (silent in enhanced training).
    void soundKey(const std::string& noteName);
    // Any played key, from the mouse or an attached keyboard, at the time it
    // was played on the session's clock (now, when not given).
    void playNote(const std::string& noteName, std::optional<std::int64_t> playedAtMs = std::nullopt);
    // The keys an attached keyboard holds down, after each change: free
    // practice with chords draws them all at once.
    void showHeldKeys(const std::vector<std::string>& held);

    PracticeOptions& options() { return m_options; }
    // The learner picked another clef. A question open on the staff is taken
    // back (not counted, no mark) and the next one is asked in the new clef,
    // so that what is drawn and what is judged never disagree.
    void changeClef(Clef clef);
    // The system's decimal separator, for the precision in the status line.
    void setDecimalSeparator(std::string separator) { m_decimalSeparator = std::move(separator); }
    void onListeningChanged(); // after options().listen changed by the user

    const StaffDisplay& display() const { return m_display; }
    std::function<void()> onDisplayChanged;
    // After every reset, once the staff shows no note (the magnifier's cue).
    std::function<void()> onSessionReset;
    // After every answer judged and every question timed out.
    std::function<void(const JudgedAnswer&)> onAnswerJudged;
    // When a test's time is up.
    std::function<void(const FinishedTest&)> onTestFinished;
    // The notes the learner's instrument plays, as written (MIDI numbers):
    // questions stay inside them where the clef's range reaches them.
    void setWrittenRange(int lowest, int highest);
    // The weight of each note (by name) of the clef; notes left out weigh UnansweredWeight.
    void setQuestionWeights(Clef clef, std::map<std::string, int> weights);

    PracticeMode mode() const { return m_mode; }
    // The note asked, or a chord's notes lowest first, separated by blanks.
    const std::string& questionNote() const { return m_questionNote; }
    // Every question asked so far, one taken back at a clef change included.
    int questionsAsked() const { return m_questionsAsked; }
    // When the question now open was asked, on the session's clock.
    std::int64_t questionAskedAtMs() const { return m_questionAskedAtMs; }
    const Chord& questionChord() const { return m_chord; }
    const std::string& answerNote() const { return m_answerNote; }
    int questionCount() const { return m_questionCount; }
    int correctCount() const { return m_correctCount; }
    const std::string& history() const { return m_history; }
    double lastPrecision() const { return m_lastPrecisionTenths / 10.0; }
    long long lastResponseMs() const { return m_lastResponseMs; }
    int testSecondsLeft() const { return m_testSecondsLeft; }
    int pacingIntervalMs() const { return m_pacingMs; }
    bool isPacingRunning() const;
    bool isCountdownRunning() const;
    bool isPausing() const;

private:
    // The clef's question range, narrowed to the written range.
    QuestionRange questionRange() const;
    int m_lowestWritten = 0;
    int m_highestWritten = 127;
    void resetSession();
    void startBasic();
    void startEnhanced();
    void startTest();
    void askNextQuestion();
    void drawNote();
    void drawChord();
    void showChord(const std::vector<std::string>& notes);
    void setLedgerLines(LedgerLines lines);
    void showLedgerLines();
    void showPlayedNote();
    void judgeAnswer();
    // The precision text and its trend arrow against the previous answer.
    struct Judgement {
        std::string precision;
        std::string arrow;
    };
    Judgement scoreAnswer(bool right);
    void finishBasicAnswer(const Judgement& judged);
    void finishEnhancedAnswer(const Judgement& judged);
    void finishTestAnswer();
    void onAnswerPauseElapsed();
    void onPacingTimeout();
    void onCountdownTick();
    void appendToTrail(char result);
    void reportJudged(bool right, bool timedOut);
    void notify();

    PracticePorts m_ports;
    Language m_language;
    PracticeOptions m_options;
    std::string m_decimalSeparator = ".";
    StaffDisplay m_display;

    PracticeMode m_mode = ModeNone;
    std::string m_questionNote;
    std::string m_answerNote;
    Chord m_chord; // the chord asked; empty for a single note
    std::vector<std::string> m_chordPlayed; // its notes played so far
    std::array<std::vector<Chord>, 2> m_chordsByClef; // drawn from, made when first needed
    std::array<std::map<std::string, int>, 2> m_weightsByClef;
    int weightOf(const std::string& note) const;
    // An index from 0 to count - 1, each with the chance its weight gives it.
    int drawWeighted(int count, const std::function<int(int)>& weight);
    int m_questionCount = 0;
    int m_correctCount = 0;
    std::string m_history;
    int m_lastPrecisionTenths = 0;
    long long m_lastResponseMs = 0;
    long long m_questionAskedAtMs = 0;
    int m_questionsAsked = 0;
    std::int64_t m_answerPlayedAtMs = 0; // when the key being judged was played
    int m_testSecondsLeft = 0;
    int m_pacingMs = InitialPacingMs;
    // One answer per question: set when a question is asked, cleared when judged.
    bool m_questionOpen = false;

    std::unique_ptr<Timer> m_pacing; // tmr1
    std::unique_ptr<Timer> m_countdown; // tmTest
    std::unique_ptr<Timer> m_pause; // the half second after an answer
};

} // namespace velmora
