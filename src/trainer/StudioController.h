// SPDX-License-Identifier: GPL-3.0-or-later
// The reading studio's owner, without a widget: the keys played into it from
// the mouse, the computer keyboard, a MIDI keyboard or the microphone, and
// the sound of the first two; what it is doing (questions, a phrase run, a
// page played in time, "tap with the click"), on generated lines or a piece's
// chosen part; the pieces it opens, saves and prepares for printing; the
// record of every answer and run, and the log. The studio window paints the
// view it publishes (view()) and forwards what the learner does.
#pragma once

#include "Accompaniment.h"
#include "KeyEventClock.h"
#include "Language.h"
#include "Placement.h"
#include "Playback.h"
#include "ProgressStore.h"
#include "Runs.h"
#include "Studio.h"
#include "StudioAssignment.h"
#include "StudioView.h"
#include "Timing.h"
#include "Today.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <variant>

namespace velmora {

class SoundOutput;
class Timer;
class TimerFactory;

// What the studio is doing: one of these at a time. A run and a page in time
// play generated lines, or the chosen part of the piece practised.
struct StudioQuestions { }; // nothing under way: questions, or with phrases chosen keys heard between runs
struct StudioPhraseRun {
    std::unique_ptr<Run> run;
};
struct StudioPageInTime {
    std::unique_ptr<InTimeRun> page;
};
struct StudioCalibration {
    std::unique_ptr<TapCalibration> taps;
};
// Music played to the learner: a page (or a piece's passage, part after
// part) as written, or the keys they played on the last page in time. Its
// notes go to the sound's own clock a stretch ahead of their time; where the
// sound cannot time them, the timer strikes them on time.
struct StudioListening {
    struct Part { // a page of it, as shown while it plays
        Music music;
        int firstMeasure = 0; // in the piece
        std::int64_t startMs = 0; // its music's start on the clock
        std::vector<std::int64_t> onsetMs; // each onset's time on the clock
        std::vector<int> onsetMeasures; // each onset's measure
    };
    struct Note {
        std::int64_t atMs = 0;
        int lengthMs = 0; // held
        int midi = 0;
        int velocity = 0;
        PlayedPart part = PlayedPart::Page; // the part played with the learner is heard with the page
    };
    std::vector<Part> parts;
    std::vector<Note> notes; // in time
    std::vector<InTimeRun::Click> clicks; // with the metronome: a bar counted in, then every beat
    int clickVolume = 80;
    std::int64_t endMs = 0;
    bool played = false; // the learner's own keys
    bool ofTimedPage = false; // the page last played in time, shown with how it went
    std::size_t nextNote = 0; // the first not handed over (or struck) yet
    bool scheduled = true; // false: the timer strikes them
    struct Sounding {
        std::int64_t offMs;
        int midi;
        PlayedPart part;
    };
    std::vector<Sounding> sounding; // struck by the timer
    std::unique_ptr<Run> pausedRun; // a run waiting on the page heard: it goes on after it
};
using StudioMode = std::variant<StudioQuestions, StudioPhraseRun, StudioPageInTime, StudioCalibration, StudioListening>;

class StudioController {
public:
    StudioController(const Clock& clock, TimerFactory& timers, RandomSource& random, SoundOutput& sound,
        std::function<std::int64_t()> wallClockMs, bool log, Language language = Language::English);
    ~StudioController();

    StudioSession& session() { return m_session; }
    const StudioSession& session() const { return m_session; }

    // The window opened: a new session, counted from nought.
    void begin();
    void setSettings(const StudioSettings& settings);

    // A key of the screen or of the computer keyboard: heard at once, then
    // judged as played at `playedAtMs` on the studio's clock (else now).
    void press(int midiNote, std::optional<std::int64_t> playedAtMs = std::nullopt);
    void release(int midiNote, std::optional<std::int64_t> releasedAtMs = std::nullopt);
    // A key of a MIDI keyboard: judged, and heard only as the keyboard's own
    // option says. `playedAtMs`: when it was played, on the studio's clock.
    void playFromKeyboard(int midiNote, bool down, std::optional<std::int64_t> playedAtMs = std::nullopt);
    // The MIDI keyboard's keys are sounded by the program (it has no voice of
    // its own): the learner hears them after the sound's latency, as the
    // clicks, and a key in time or a tap is judged where it is heard.
    void setKeyboardSounded(bool sounded) { m_keyboardSounded = sounded; }
    const std::set<int>& heldKeys() const { return m_held; }
    // A note heard from the learner's instrument is over: shown up, its length not judged.
    void letGoUnjudged(int midiNote)
    {
        if (m_held.erase(midiNote) && onChanged)
            onChanged();
    }
    // A computer-keyboard event's own stamp on the studio's clock, where it can be placed.
    std::optional<std::int64_t> timeOfKeyEvent(std::uint64_t stampMs) const
    {
        return m_clock.isMonotonicClock() ? practiceTimeOfKeyEvent(stampMs, now()) : std::nullopt;
    }

    // A page in time counts in from this long after it is started: the
    // sound's stream may first have to join its server's graph again, and
    // the first click, like every other, is handed to it ahead of its time
    // (a click due at once sounds up to a period and more late).
    static constexpr std::int64_t CountInLeadMs = 100;

    // A sight-reading run in the studio's key, accidentals and range, on one
    // of its staves; keys played go to it until it ends or is stopped.
    void startRun(const RunSettings& settings);
    void stopRun();
    const StudioMode& mode() const { return m_mode; }
    const Run* run() const
    {
        const auto* run = std::get_if<StudioPhraseRun>(&m_mode);
        return run ? run->run.get() : nullptr;
    }
    // With rhythm, the page of music the run is on (its onsets are the run's line).
    const Music* runMusic() const { return (run() || inTimeRun()) && m_runMusic ? &*m_runMusic : nullptr; }
    // A page played in time, while it is under way.
    const InTimeRun* inTimeRun() const
    {
        const auto* page = std::get_if<StudioPageInTime>(&m_mode);
        return page ? page->page.get() : nullptr;
    }
    // The last page played in time once it is over: its music and how it went.
    struct TimedPage {
        Music music;
        Schedule schedule;
        TimingResult result;
        int tempo = 0;
        TimingWindows windows;
        std::vector<PlayedKey> played; // the keys, on the schedule's clock
    };
    const std::optional<TimedPage>& lastTimedPage() const { return m_lastTimed; }
    bool isRunning() const { return !std::holds_alternative<StudioQuestions>(m_mode); }
    std::int64_t now() const { return m_clock.nowMs(); }
    StudioStaff runStaff() const { return m_runStaff; }
    // The last run's result, once it has ended.
    const std::optional<Run::Result>& lastRunResult() const { return m_lastResult; }
    // Another run's lines come from this seed on (tests ask for the same lines again).
    void setRunSeed(std::uint32_t seed) { m_seed = seed; }
    // A piece practised instead of generated lines, with its name as the
    // history keeps it; nothing: generated lines again. Its runs play the
    // chosen hand and measures, page by page waiting for the learner, or in
    // time a part at a time (a part ends where the clefs, key or time change).
    struct PracticePiece {
        std::string name;
        std::string title;
        Music music;
    };
    void choosePiece(std::optional<PracticePiece> piece, PieceChoice choice = {});
    void choosePiecePart(const PieceChoice& choice) { m_pieceChoice = choice; }
    const std::optional<PracticePiece>& piece() const { return m_piece; }
    const PieceChoice& pieceChoice() const { return m_pieceChoice; }
    // Where the page under way starts in the piece (0 for generated lines).
    int pageFirstMeasure() const { return m_pageFirstMeasure; }

    // "Tap with the click": four clicks, then eight to tap any key with; the
    // lag found goes to onCalibrated (nothing when the taps did not follow).
    void startCalibration(int clickVolume);
    const TapCalibration* calibration() const
    {
        const auto* calibration = std::get_if<StudioCalibration>(&m_mode);
        return calibration ? calibration->taps.get() : nullptr;
    }
    std::function<void(std::optional<int> lagMs)> onCalibrated;
    // The last calibration's outcome, until a run starts: its lag, or none when it failed.
    const std::optional<std::optional<int>>& lastCalibration() const { return m_lastCalibration; }

    // A piece file opened for practice, or why it could not be: its title
    // (the file's name where it gives none), staves, what was left out (in
    // the learner's words), its tempo as the beats its meter counts (where it
    // gives one), the number of its first measure, and each measure's share
    // of errors in the history.
    struct OpenedPiece {
        QString title;
        int measures = 0;
        int staves = 1;
        QStringList leftOut;
        std::optional<int> tempo;
        int firstMeasureNumber = 1;
        std::map<int, ErrorShare> measureErrors;
    };
    struct PieceOpening {
        std::optional<OpenedPiece> piece;
        QString reason; // why not, when not
    };
    PieceOpening openPiece(const QString& path);
    void closePiece();
    // Each measure's notes and errors in the history of a piece, by its name.
    std::function<std::map<int, ErrorShare>(const std::string& piece)> measureErrorsOf;
    // What can be saved or printed: a piece's chosen measures (of its chosen
    // hand), else the page of the run under way or the last one; nothing
    // when there is neither. A piece gives its title and first measure.
    struct MusicToSave {
        Music music;
        std::optional<std::string> pieceTitle;
        int firstMeasure = 0;
    };
    std::optional<MusicToSave> musicToSave() const;
    // Written as MusicXML; false when there is nothing to save or it cannot be written.
    bool saveMusicXml(const QString& path, const QString& untitled) const;
    // The music to save cut into the parts a worksheet engraves one after another.
    std::vector<Music> worksheetParts() const;

    // The reading path: pages of a step in time, one after another, or the
    // placement test. The step the path's pages are played at (any step: going
    // back or jumping ahead), with the pages passed there in a row so far, as
    // the history has them.
    void goToStep(int step, int passedInARow = 0);
    const StepProgress& pathProgress() const { return m_pathProgress; }
    // Pages of the learner's step, each after the last, `pages` of them (0:
    // until stopped with stopRun()); a passed step goes on at the next one.
    // From `learner`, only what is the learner's own is taken: the click
    // (metronome, volume) and the input lag; the rest is the step's.
    // With a focus, every page dwells on it (see PageFocus).
    void startPathPages(const RunSettings& learner, int pages = 0, const PageFocus& focus = {});
    // An item of today's plan, started with one click: the step's pages, a
    // page of the weakest notes or the values, or the piece (opened, then run
    // as `learner` says). False when the piece cannot be opened.
    bool startTodayItem(const TodayItem& item, const RunSettings& learner);
    // The placement test from `seed`: pages climbing the path until accuracy
    // drops, at most six minutes of music; then the learner's step is the one
    // it gives to start at.
    void startPlacement(const RunSettings& learner, std::uint32_t seed);
    const PlacementTest* placement() const { return m_path && m_path->placement ? &*m_path->placement : nullptr; }
    // The page of the path under way (or the last one played).
    const PathPage* pathPage() const { return m_path ? &m_path->page : m_lastPathPage ? &*m_lastPathPage : nullptr; }
    // The last placement's result, until another starts.
    const std::optional<PlacementResult>& lastPlacement() const { return m_lastPlacement; }
    struct PathPagePlayed {
        PageFigures figures;
        bool placement = false; // a page of the placement test
        Promotion promotion; // on the learner's step (path pages only)
        const TimedPage* page = nullptr; // its music and judging, during the call
    };
    // After every page of the path played to its end (not one stopped), just
    // after its run went to onRecordRun (when a key was played).
    std::function<void(const PathPagePlayed&)> onPathPagePlayed;
    // The learner's step was passed (its index); the next one is theirs now.
    std::function<void(int step)> onStepPassed;
    // The placement test ended by itself: its result (the learner's step is its start already).
    std::function<void(const PlacementResult&)> onPlacementOver;

    // "Listen": the page on show played to the learner at the chosen tempo
    // (the clicks with it where the metronome is on), the cursor moving:
    // a run's page (the run waits, and goes on after it), the page just
    // played in time, else the next page (the one Start then plays), or a
    // piece's chosen passage part after part. Played: the keys the learner
    // played on the last page in time, as they played them. Stop, any key
    // or closing the studio ends it at once.
    enum class ListenTo { Written, Played };
    bool canListen(const RunSettings& settings, ListenTo what = ListenTo::Written) const;
    bool listen(const RunSettings& settings, ListenTo what = ListenTo::Written);
    const StudioListening* listening() const { return std::get_if<StudioListening>(&m_mode); }
    // Listening stopped, a run that waited on the page going on (stopRun() ends that too).
    void stopListening()
    {
        if (listening())
            endListening(true, true);
    }
    // Notes go to the sound's clock this far ahead of their time, a stretch
    // at a time: a long page never fills the sound's queue, and a late timer
    // leaves none late.
    static constexpr int HandOverAheadMs = 1000;
    static constexpr int HandOverEveryMs = 250;
    // The learner's instrument (a General MIDI program), which the page is played on.
    std::function<int()> pageProgram;
    static constexpr int PageVolume = 100;

    // What the window shows now.
    StudioView view() const;

    // With phrases chosen, keys played between runs are heard, not judged.
    void setPhrases(bool phrases) { m_phrases = phrases; }
    bool phrases() const { return m_phrases; }

    // The part played with the learner (the other hand of a piece practised
    // with one hand, the accompaniment of a generated page) and the balance
    // of the learner's keys, that part and the clicks (their volume is the
    // run's). Waiting for the learner, the part's notes up to the learner's
    // next sound as each note is reached; in time they are played on the
    // sound's clock with the clicks, strictly or following the learner.
    // `sound`: the balance goes to the sound now (else with applyBalance()).
    void setPlayAlong(const PlayAlong& playAlong, bool sound = true);
    void applyBalance();
    const PlayAlong& playAlong() const { return m_playAlong; }
    // The music of the part played with the page under way (or the last one), if any.
    const Music* partMusic() const { return m_partMusic ? &*m_partMusic : nullptr; }
    // Where the part places the page's beats in time: where it follows the learner, and how fast.
    const TempoFollower* partFollower() const { return m_follower ? &*m_follower : nullptr; }

    // Something the window shows has changed.
    std::function<void()> onChanged;
    // An answer to keep in the history.
    std::function<void(const RecordedStudioAnswer&)> onRecord;
    // With "tempo follows me", the tempo the next page is played at.
    std::function<void(int tempo)> onTempoFollowed;
    // A run that ended, to keep in the history.
    std::function<void(const RecordedRun&)> onRecordRun;

    // An assignment held to: its exercise given, its tempo and mode fixed,
    // its attempts counted (`attemptsMade` before this opening), each start
    // looked at first for its seconds. Refused (with the reason, in the
    // learner's words) when its kind of exercise cannot be played here.
    // Leaving it gives the studio back as it was.
    QString holdAssignment(const HeldAssignment& assignment, int attemptsMade = 0);
    void leaveAssignment();
    bool holdsAssignment() const { return m_assignment.has_value(); }
    std::optional<AssignmentStanding> assignmentStanding() const;
    // Listening first is offered unless an assignment held forbids it.
    bool listeningAllowed() const { return !m_assignment || m_assignment->listening; }
    // Each attempt once it is over, to write as a result.
    std::function<void(const AssignedAttempt&)> onAssignedAttempt;

private:
    void judge(int midiNote, bool sounded, std::optional<std::int64_t> playedAtMs);
    void lift(int midiNote, bool sounded, std::optional<std::int64_t> releasedAtMs);
    // Where a key played at `playedAtMs` (now if not given) is judged: when it is heard, if sounded.
    std::int64_t heardAt(bool sounded, std::optional<std::int64_t> playedAtMs) const;
    bool m_keyboardSounded = false;
    void logQuestion() const;
    void keepPace();
    void endRun();
    void startInTime(const RunSettings& settings);
    void startRecord(const RunSettings& settings);
    void keepTime();
    void endInTime(bool finished); // false: stopped by the learner
    bool scheduleClicks(const std::vector<InTimeRun::Click>& clicks, int volume);
    void clickWhatIsDue(const std::vector<InTimeRun::Click>& clicks, bool heard, int volume);
    void takeNextSection();
    void keepCalibration();
    void keep(StudioQuestions&) { }
    void keep(StudioPhraseRun& mode);
    void keep(StudioPageInTime&) { keepTime(); }
    void keep(StudioCalibration&) { keepCalibration(); }
    void keep(StudioListening& mode);
    void press(StudioListening& mode, int midiNote, bool sounded, std::optional<std::int64_t> playedAtMs);
    void endListening(bool stopped, bool resume);
    void describeListening(const StudioListening& mode, StudioView& view) const;
    // The part played with the learner that goes with a page (see preparePart), heard with it.
    Playback listenedPart(const Music& page, int firstMeasure, int tempo) const;
    // The next generated page: the one last heard, where made with these settings, else a new one.
    Music nextGeneratedPage(const RunSettings& settings, std::uint32_t seed);
    struct HeardPage {
        Music music;
        StudioStaff staff;
        RunSettings settings;
        StudioSettings studio;
    };
    std::optional<HeardPage> m_heardPage; // generated and heard, not played yet
    void press(StudioQuestions&, int midiNote, bool sounded, std::optional<std::int64_t> playedAtMs);
    void press(StudioPhraseRun& mode, int midiNote, bool sounded, std::optional<std::int64_t> playedAtMs);
    void press(StudioPageInTime& mode, int midiNote, bool sounded, std::optional<std::int64_t> playedAtMs);
    void press(StudioCalibration& mode, int midiNote, bool sounded, std::optional<std::int64_t> playedAtMs);
    void describeTimedPage(StudioView& view) const;
    const Clock& m_clock;
    Language m_language;
    StudioSession m_session;
    SoundOutput& m_sound;
    std::function<std::int64_t()> m_wallClockMs;
    std::int64_t m_sessionMs = 0;
    std::set<int> m_held;
    bool m_log;
    std::unique_ptr<Timer> m_pace;
    StudioMode m_mode;
    std::optional<Music> m_runMusic;
    RunSettings m_inTimeSettings;
    std::size_t m_nextClick = 0;
    bool m_clicksScheduled = false; // the sound plays them on its own clock
    std::optional<TimedPage> m_lastTimed;
    StudioStaff m_runStaff = StudioStaff::Treble;
    RecordedRun m_runRecord;
    std::int64_t m_runStartedMs = 0;
    std::optional<Run::Result> m_lastResult;
    RandomSource& m_random;
    std::uint32_t m_seed = 0;
    bool m_phrases = false;
    int m_runKeysPlayed = 0; // keys played into the run under way
    std::optional<PracticePiece> m_piece;
    PieceChoice m_pieceChoice;
    std::vector<PieceSection> m_sections; // of the run under way
    std::size_t m_nextSection = 0;
    int m_pageFirstMeasure = 0;
    std::vector<int> m_onsetMeasures; // in the piece, of each onset of the page under way
    std::optional<std::optional<int>> m_lastCalibration;
    std::map<int, ErrorShare> m_pieceErrors; // of the piece practised, by its measure
    int m_firstMeasureNumber = 1; // the number the piece gives its first measure
    int m_calibrationVolume = 80;

    // The part played with the learner.
    void preparePart(int tempo);
    void partReached(int onset);
    void startPartInTime(const InTimeRun& page, bool rolled);
    void followLearner(int midiNote, std::int64_t atMs);
    void keepPart();
    std::optional<std::int64_t> rollPart(std::int64_t now);
    void stopPart();
    void showAccompaniment(StudioView& view) const;
    bool rollsWithTheLearner() const;
    PlayAlong m_playAlong;
    std::optional<Music> m_partMusic; // what the part plays, its measures the page's
    std::optional<Music> m_pageWithPart; // the page with its accompaniment as a staff below, as shown
    Playback m_part; // at the tempo, from the page's start
    std::vector<double> m_pageOnsetMs; // each onset of the page at the tempo, from its start
    struct PartStrike {
        std::int64_t atMs;
        int midiNote;
        int velocity; // 0 lets the key go
        std::uint64_t note; // a key is let go only by its own note's end, not by an earlier one's
    };
    std::vector<PartStrike> m_partDue; // struck by this thread, in time
    void strikePart(const PartStrike& strike);
    void partLater(std::int64_t atMs, int midiNote, int velocity, std::int64_t heldMs);
    std::map<int, std::uint64_t> m_partSounding; // key -> the note sounding on it
    std::uint64_t m_partNotes = 0;
    std::unique_ptr<Timer> m_partTimer;
    std::optional<TempoFollower> m_follower;
    std::int64_t m_partDownbeatMs = 0;
    std::size_t m_partHandedOver = 0; // rolled: notes handed to the sound
    std::size_t m_clicksRolled = 0; // rolled: clicks handed to the sound
    bool m_rollsClicks = false;
    bool m_partScheduled = false; // some of it is on the sound's clock
    std::vector<bool> m_learnerNotesHeard; // rolled: the page's notes the part has followed
    bool m_ticking = false; // a timed run's cursor moves by itself

    // An assignment held to.
    void startAssignedAttempt(const RunSettings& chosen);
    void onLookTick();
    void stopLooking();
    void beginAssignedRun();
    void noteAssignedNote(int line, int index, bool right);
    void noteAssignedTimedPage(const InTimeRun& timed, const Schedule& schedule, const TimingResult& result);
    void noteAssignedPage(bool finished);
    void finishAssignedAttempt();
    void describeLook(StudioView& view) const;
    struct StudioBeforeAssignment {
        StudioSettings settings;
        bool phrases = false;
        std::optional<PracticePiece> piece;
        PieceChoice choice;
        std::uint32_t seed = 0;
    };
    std::optional<HeldAssignment> m_assignment;
    std::optional<StudioBeforeAssignment> m_beforeAssignment;
    std::unique_ptr<Timer> m_lookTimer;
    std::optional<std::int64_t> m_lookEndsMs; // looking before an attempt
    std::optional<Music> m_lookMusic;
    RunSettings m_assignedRun; // the attempt's, the learner's own lag and click kept
    int m_attemptsMade = 0;
    bool m_attemptUnderWay = false;
    bool m_assignmentRefused = false;
    bool m_startingAssigned = false;
    AssignedAttempt m_attempt;
    int m_attemptPages = 0; // pages played in time so far
    int m_attemptOnsetBase = 0; // the attempt's onsets on pages and lines before this one
    int m_attemptLine = 0;
    int m_attemptLineSize = 0;
    std::set<std::pair<int, int>> m_attemptOnsetsJudged; // line and index, waited for
    int m_lastKeyDown = -1;
    // The reading path: what is under way, and where the learner stands.
    struct PathActivity {
        std::optional<PlacementTest> placement; // else pages of the learner's step
        PathPage page; // the page under way
        int pagesLeft = 0; // of path pages; 0: until stopped
        RunSettings learner; // the click and the input lag
        PageFocus focus;
    };
    void startPathPage();
    void pathPageOver(bool finished); // false: stopped by the learner
    void endPath();
    void finishPlacement();
    void describePathPage(StudioView& view) const;
    std::optional<PathActivity> m_path;
    StepProgress m_pathProgress;
    std::optional<PlacementResult> m_lastPlacement;
    std::optional<PathPage> m_lastPathPage; // once the path's pages are over, until another run
};

} // namespace velmora
