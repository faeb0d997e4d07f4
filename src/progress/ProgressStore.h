// SPDX-License-Identifier: GPL-3.0-or-later
// Every judged answer and every finished test, kept in one SQLite file in the
// learner's data folder, and the summaries the progress window shows. Answers
// also feed a per-day, per-note summary (counts and a histogram of response
// times), so that the window opens at once however long the history is.
#pragma once

#include "PracticeSession.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

class QIODevice;

namespace velmora {

// A day of the history's wall clock, which counts days from 1970 (UTC).
inline constexpr std::int64_t DayMs = 24LL * 3600 * 1000;

struct RecordedAnswer {
    std::int64_t atMs = 0; // wall clock, milliseconds since 1970 (UTC)
    JudgedAnswer answer;
    std::string input; // what answered: "keys" (mouse, computer keyboard), "midi", "microphone"
};

// An answer in the reading studio: its staff, key and notes as written.
struct RecordedStudioAnswer {
    std::int64_t atMs = 0;
    std::int64_t sessionMs = 0; // when the studio window was opened: one session
    std::string staff; // "treble", "bass", "alto", "tenor", "grand"
    int keyFifths = 0;
    std::string asked; // as written, lowest first: "F#4", "C4 E4 G4"
    std::string clefs; // each note's clef, in the same order: "treble bass bass"
    bool outsideKey = false; // a note carries a sign the key does not give it
    bool right = false;
    std::int64_t responseMs = 0;
    std::string input; // as for RecordedAnswer
};

// A sight-reading run: its settings, what came of it, and each note's time.
struct RecordedRun {
    struct Note {
        int line = 0;
        int index = 0;
        bool right = false;
        std::int64_t atMs = 0; // from the run's start
        int measure = -1; // in the piece practised; -1 for generated lines
    };
    std::int64_t startedAtMs = 0;
    std::string staff; // "treble" ... "grand"
    int keyFifths = 0;
    int level = 0; // 0 steps, 1 skips, 2 fifths, 3 octaves, 4 with triads
    bool timed = false;
    int pace = 0; // notes per minute asked, when timed
    bool readAhead = false;
    int span = 0;
    int lines = 0;
    int notesRead = 0;
    int misses = 0;
    std::int64_t durationMs = 0;
    std::vector<Note> notes;
    // A page with rhythm: its rhythm level (0: none), and played in time its
    // tempo (0: not in time) with every written note as it was judged.
    int rhythmLevel = 0;
    int tempo = 0;
    struct TimedNote {
        int index = 0; // in the page's notes, in time then pitch
        std::string note; // "F#4"
        std::string value; // "q.", "e3": as the measure log writes values
        std::optional<int> errorMs; // played minus due; none when missed
        std::optional<int> heldMs;
        std::string grade; // "good", "ok", "early", "late", "missed"
        bool pitchRight = false;
        int measure = -1; // in the piece practised; -1 for generated lines
    };
    std::vector<TimedNote> timedNotes;
    // A piece practised: its name (its file's, without the folder), the hand
    // (-1 both, 0 right, 1 left) and the measures, from 0.
    std::string piece;
    int hand = -1;
    int firstMeasure = 0;
    int lastMeasure = 0;

    double accuracy() const { return notesRead + misses > 0 ? static_cast<double>(notesRead) / (notesRead + misses) : 0; }
    // Kept below what any hand plays, so that nothing drawn from it overflows.
    double notesPerMinute() const { return durationMs > 0 ? std::min(notesRead * 60000.0 / static_cast<double>(durationMs), 10000.0) : 0; }
};

// A studio session's line in the history.
struct StudioSessionSummary {
    std::int64_t startedAtMs = 0;
    int answers = 0;
    int right = 0;
    int medianMs = 0;
};

struct RecordedTest {
    std::int64_t startedAtMs = 0;
    int lengthSeconds = 0;
    int questions = 0;
    int right = 0;
    int score = 0;
    std::string grade;
};

// One note of a clef's question range over a period.
struct NoteSummary {
    std::string note;
    int answers = 0;
    int right = 0;
    std::optional<int> medianMs; // to the nearest 100 ms; none without a right or wrong answer in time
};

// A page played on the path of steps: which step, its seed (the same page can
// be given again), how it went, and whether it counted towards passing.
struct RecordedPathPage {
    std::int64_t atMs = 0;
    int step = 0;
    std::uint32_t seed = 0;
    int pitchPercent = 0;
    int inTimePercent = 0;
    int tempo = 0;
    bool passed = false;
    bool placement = false; // a page of the placement test
    bool operator==(const RecordedPathPage&) const = default;
};

// A reading score as it was given: by the placement test, or after a page on the path.
struct RecordedReadingScore {
    std::int64_t atMs = 0;
    int step = 0;
    int score = 0;
    bool placement = false;
    bool operator==(const RecordedReadingScore&) const = default;
};

// The practice time of one of the learner's days (local time, counted from 1970-01-01).
struct RecordedPracticeDay {
    std::int64_t day = 0;
    int seconds = 0;
    bool operator==(const RecordedPracticeDay&) const = default;
};

// The learner's local day of a wall-clock time.
std::int64_t localDayOf(std::int64_t atMs);

// The last answers of a note, newest last, for choosing questions.
struct RecentAnswers {
    std::vector<bool> right;
    std::vector<int> responseMs; // timeouts as -1
};

class ProgressStore {
public:
    // ReadOnly: the history can be read but not written (a read-only file or
    // mount); lastError() says why.
    enum class Opened { Fresh, Existing, ReplacedCorrupt, ReadOnly, Unavailable };
    static constexpr int SchemaVersion = 7;
    // Tables found damaged at the last open, as they were set aside (a new one took each one's place).
    const QStringList& damagedTables() const { return m_damagedTables; }

    ProgressStore();
    ~ProgressStore();
    ProgressStore(const ProgressStore&) = delete;
    ProgressStore& operator=(const ProgressStore&) = delete;

    // Opens or creates the file and brings its schema up to date. A file that
    // is no database is renamed to "<path>.corrupt-<time>" and a new one
    // started; where nothing can be written the store stays closed.
    Opened open(const QString& path);
    void close();
    bool isOpen() const;
    // The same file opened again: a file that was read-only may be writable now.
    Opened reopen() { return open(m_path); }
    const QString& path() const { return m_path; }
    const QString& setAside() const { return m_setAside; } // where a corrupt file went
    const QString& lastError() const { return m_lastError; }

    // One transaction; false (and nothing written) when the disk is full or
    // the file has become read-only.
    bool write(const std::vector<RecordedAnswer>& answers, const std::vector<RecordedTest>& tests,
        const std::vector<RecordedStudioAnswer>& studio = {}, const std::vector<RecordedRun>& runs = {});

    // Single-note answers of the clef's question range since `sinceMs` (all without it).
    std::vector<NoteSummary> noteSummaries(Clef clef, std::optional<std::int64_t> sinceMs) const;
    std::vector<RecordedTest> tests() const;
    // The studio's single notes written on this clef since `sinceMs`, each
    // spelling ("F#4", "Gb4") on its own, lowest first; notes never asked are left out.
    std::vector<NoteSummary> studioNoteSummaries(std::string_view clef, std::optional<std::int64_t> sinceMs) const;
    // The runs since `sinceMs`, oldest first, without their notes.
    std::vector<RecordedRun> runs(std::optional<std::int64_t> sinceMs) const;
    // How the notes of pages played in time went, by value: how many, and
    // how many came early and late; the most often off first.
    struct ValueTiming {
        std::string value;
        int notes = 0;
        int early = 0;
        int late = 0;
    };
    std::vector<ValueTiming> timingByValue(std::optional<std::int64_t> sinceMs) const;
    // The written notes of pages played in time ("F#4"), how often each was
    // played and how often at a wrong pitch or missed; the most often wrong first.
    struct NoteInTime {
        std::string note;
        int played = 0;
        int wrong = 0;
    };
    std::vector<NoteInTime> notesInTime(std::optional<std::int64_t> sinceMs) const;
    // Each piece practised: how often, when last, and the best tempo played
    // in time at 90 % or more (0: none yet). The most recent first.
    struct PieceSummary {
        std::string piece;
        int practices = 0;
        std::int64_t lastAtMs = 0;
        int bestTempo = 0;
    };
    std::vector<PieceSummary> pieces() const;
    // A piece's measures over every practice: notes played and missed (wrong,
    // missed, or off their time) in each.
    struct MeasureErrors {
        int notes = 0;
        int errors = 0;
    };
    std::map<int, MeasureErrors> measureErrors(const std::string& piece) const;
    // The studio's sessions since `sinceMs`, oldest first.
    std::vector<StudioSessionSummary> studioSessions(std::optional<std::int64_t> sinceMs) const;
    // The path: pages played on it and reading scores (oldest first), seconds
    // practised by day, all in one transaction; false as for write().
    bool writePath(const std::vector<RecordedPathPage>& pages, const std::vector<RecordedReadingScore>& scores,
        const std::map<std::int64_t, int>& practiceSecondsByDay);
    // The pages played on the path, oldest first: of one step, or of all.
    std::vector<RecordedPathPage> pathPages(std::optional<int> step = std::nullopt) const;
    std::vector<RecordedReadingScore> readingScores() const;
    // The days practised since `sinceDay` (all without it), oldest first; days without practice are left out.
    std::vector<RecordedPracticeDay> practiceDays(std::optional<std::int64_t> sinceDay = std::nullopt) const;
    // Where the learner is on the path and the minutes a day they aim at;
    // none until set. Written at once (they change seldom).
    std::optional<int> pathStep() const { return pathValue("step"); }
    bool setPathStep(int step) { return setPathValue("step", step); }
    std::optional<int> dailyGoalMinutes() const { return pathValue("goal_minutes"); }
    bool setDailyGoalMinutes(int minutes) { return setPathValue("goal_minutes", minutes); }
    // The last `count` single-note answers of each note of the clef.
    std::vector<std::pair<std::string, RecentAnswers>> recentAnswers(Clef clef, int count) const;
    // Every answer, then every test, the runs, the path's pages, reading
    // scores, practice days and the path's state, as CSV (UTF-8, RFC 4180).
    bool exportCsv(QIODevice& out) const;
    // Caps the file at this many pages, as a full disk would (for tests).
    void setMaximumPages(int pages);
    // SQLite's own check of the whole file: "ok" when sound.
    QString integrityCheck() const;

private:
    std::optional<int> pathValue(const char* name) const;
    template <typename Row, typename Time> bool exportPathCsv(const Row& row, const Time& time) const;
    bool setPathValue(const char* name, int value);
    bool createOrMigrate();
    void setAsideDamagedTables();
    // Tries a write and takes it back: a read-only file opens without complaint.
    bool canWrite();
    QString m_connection;
    QString m_path;
    QString m_setAside;
    QStringList m_damagedTables;
    QString m_lastError;
};

// A field of a CSV row as RFC 4180 quotes it: in double quotes, doubled
// inside, when it holds a comma, a quote or a line break.
QString csvField(const QString& text);

// The per-user file: ~/.local/share/velmora/progress.db, or under XDG_DATA_HOME.
QString defaultProgressPath();

} // namespace velmora
