// SPDX-License-Identifier: GPL-3.0-or-later
// Takes every judged answer and finished test as it happens and writes them to
// the store in batches, at most a second apart and when told to at exit, so
// that nothing of it runs while a key is being answered. It also keeps the
// last answers of each note, from which weak notes get their weights.
#pragma once

#include "Ports.h"
#include "ProgressStore.h"

#include <QString>

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace velmora {

class ProgressRecorder {
public:
    static constexpr int BatchIntervalMs = 1000;
    static constexpr int RecentCount = 20;
    // While writing fails, it is tried again this often, and at most this
    // many answers wait for it (hours of practice); beyond, the oldest go.
    static constexpr int RetryIntervalMs = 5000;
    static constexpr std::size_t MaxWaitingAnswers = 50000;

    // `wallClockMs`: milliseconds since 1970, for the records' times.
    ProgressRecorder(ProgressStore& store, TimerFactory& timers, std::function<std::int64_t()> wallClockMs);

    void record(const JudgedAnswer& answer, std::string input = {});
    void recordTest(const FinishedTest& test);
    // A studio answer, its time already set.
    void recordStudio(const RecordedStudioAnswer& answer);
    // A run that ended, with every note's time.
    void recordRun(const RecordedRun& run);
    // A page played on the path, and a reading score given.
    void recordPathPage(const RecordedPathPage& page);
    void recordReadingScore(const RecordedReadingScore& score);
    // Practice time is counted from what is recorded: a run's length, an
    // answer's response time (at most this long: a learner who walked away
    // is not practising), on the learner's local day.
    static constexpr std::int64_t LongestAnswerMs = 20000;
    // Every day practised, oldest first, with what has not been written yet.
    std::vector<RecordedPracticeDay> practiceDays() const;
    // Writes what waits; the batch timer and the program's exit call it.
    void flush();

    bool isRecording() const { return m_recording; }
    int batchesWritten() const { return m_batches; }
    std::size_t waiting() const
    {
        return m_answers.size() + m_tests.size() + m_studio.size() + m_runs.size() + m_pathPages.size() + m_scores.size();
    }

    // The weights of the clef's notes from their last answers (see questionWeight()).
    std::map<std::string, int> weights(Clef clef) const;

    // Once each time writing starts to fail (disk full, read-only file), with
    // SQLite's own words: what waits is kept and tried again every few
    // seconds, and practice goes on.
    std::function<void(const QString& reason)> onFailure;
    // Writing works again and what waited is written.
    std::function<void()> onResumed;
    bool isFailing() const { return m_failing; }
    // After each batch written: the weights may have changed.
    std::function<void()> onWritten;

private:
    template <typename Record> void queue(std::vector<Record>& waiting, Record record);
    void loadRecent();
    void remember(const JudgedAnswer& answer);
    void countPractice(std::int64_t atMs, std::int64_t ms);
    bool writeWaiting();

    ProgressStore& m_store;
    std::unique_ptr<Timer> m_batch;
    std::function<std::int64_t()> m_wallClockMs;
    std::vector<RecordedAnswer> m_answers;
    std::vector<RecordedTest> m_tests;
    std::vector<RecordedStudioAnswer> m_studio;
    std::vector<RecordedRun> m_runs;
    std::vector<RecordedPathPage> m_pathPages;
    std::vector<RecordedReadingScore> m_scores;
    std::map<std::int64_t, std::int64_t> m_practiceMs; // by day, not yet written
    bool m_recording;
    bool m_failing = false;
    int m_batches = 0;
    struct Recent {
        std::deque<bool> right;
        std::deque<int> responseMs;
    };
    std::array<std::map<std::string, Recent>, 2> m_recent; // by clef, then note
};

} // namespace velmora
