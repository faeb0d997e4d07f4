// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgressRecorder.h"

#include <algorithm>
#include <utility>

namespace velmora {

// Collects practice records in memory and writes them to the store in batches. Each record method
// adds to its own waiting list through queue(), which starts the batch timer; flush() hands the
// lists to writeWaiting(), and they are emptied only once the store has taken them. Answers
// written also go into m_recent, filled from the store at the start, from which weights() is
// worked out. Whether anything is recorded is settled here by store.isOpen(). The store is held by
// reference and has to outlive the recorder.
ProgressRecorder::ProgressRecorder(ProgressStore& store, TimerFactory& timers, std::function<std::int64_t()> wallClockMs)
    : m_store(store)
    , m_batch(timers.createTimer(true))
    , m_wallClockMs(std::move(wallClockMs))
    , m_recording(store.isOpen())
{
    m_batch->onTimeout = [this] { flush(); };
    loadRecent();
}

// Runs only at construction, before any answer is queued, so no answer is counted both from here
// and by remember().
void ProgressRecorder::loadRecent()
{
    for (Clef clef : { Clef::Treble, Clef::Bass })
        for (auto& [note, answers] : m_store.recentAnswers(clef, RecentCount)) {
            Recent& recent = m_recent[clefIndex(clef)][note];
            recent.right.assign(answers.right.begin(), answers.right.end());
            recent.responseMs.assign(answers.responseMs.begin(), answers.responseMs.end());
        }
}

// Each record waits for the next batch, at most a second away.
template <typename Record> void ProgressRecorder::queue(std::vector<Record>& waiting, Record record)
{
    if (!m_recording)
        return;
    waiting.push_back(std::move(record));
    // A running timer is left alone: with records at 0 and 900 ms the batch still goes at 1000,
    // where a restart would push it off with every answer. After a failure it also keeps new
    // records from cutting the retry interval short.
    if (!m_batch->isActive())
        m_batch->start(BatchIntervalMs);
}

void ProgressRecorder::record(const JudgedAnswer& answer, std::string input)
{
    if (!m_recording)
        return;
    const std::int64_t now = m_wallClockMs();
    // An answer after 45,000 ms adds 20,000 ms of practice, but the record below keeps the full
    // time. An answer without a response time adds none.
    if (answer.responseMs)
        countPractice(now, std::min<std::int64_t>(*answer.responseMs, LongestAnswerMs));
    queue(m_answers, RecordedAnswer { now, answer, std::move(input) });
}

void ProgressRecorder::countPractice(std::int64_t atMs, std::int64_t ms)
{
    // The whole time goes to the local day of `atMs`, even if it runs past midnight, and a single
    // entry adds at most 24 hours.
    if (m_recording && ms > 0)
        m_practiceMs[localDayOf(atMs)] += std::min(ms, std::int64_t(24) * 3600 * 1000);
}

std::vector<RecordedPracticeDay> ProgressRecorder::practiceDays() const
{
    std::map<std::int64_t, std::int64_t> ms;
    // Added up in milliseconds and cut to seconds at the end: 59 s in the store and 1,500 ms
    // waiting give 60,500 ms, shown as 60 s. The map keeps the days in order.
    for (const RecordedPracticeDay& day : m_store.practiceDays())
        ms[day.day] += day.seconds * 1000LL;
    for (const auto& [day, waiting] : m_practiceMs)
        ms[day] += waiting;
    std::vector<RecordedPracticeDay> days;
    for (const auto& [day, total] : ms)
        if (total >= 1000)
            days.push_back({ day, static_cast<int>(total / 1000) });
    return days;
}

void ProgressRecorder::recordTest(const FinishedTest& test)
{
    if (m_recording)
        queue(m_tests,
            RecordedTest { m_wallClockMs() - test.lengthSeconds * 1000LL, test.lengthSeconds, test.questions, test.right, test.score,
                gradeText(Language::English, test.score) });
}

void ProgressRecorder::recordStudio(const RecordedStudioAnswer& answer)
{
    // The answer brings its own time, so the clock is not read here.
    countPractice(answer.atMs, std::min(answer.responseMs, LongestAnswerMs));
    queue(m_studio, answer);
}

void ProgressRecorder::recordRun(const RecordedRun& run)
{
    countPractice(run.startedAtMs, run.durationMs);
    queue(m_runs, run);
}

void ProgressRecorder::recordPathPage(const RecordedPathPage& page) { queue(m_pathPages, page); }
void ProgressRecorder::recordReadingScore(const RecordedReadingScore& score) { queue(m_scores, score); }

// What waits, in two transactions: the answers and runs, then the path and
// the practice time (whole seconds; the rest waits for the next batch).
bool ProgressRecorder::writeWaiting()
{
    if (!(m_answers.empty() && m_tests.empty() && m_studio.empty() && m_runs.empty())) {
        if (!m_store.write(m_answers, m_tests, m_studio, m_runs))
            return false;
        // Only after the write succeeded: a failed batch is tried again and would otherwise count
        // its answers twice.
        for (const RecordedAnswer& recorded : m_answers)
            remember(recorded.answer);
        // Emptied before the second transaction, so that if that one fails the retry does not
        // write these records again.
        m_answers.clear();
        m_tests.clear();
        m_studio.clear();
        m_runs.clear();
    }
    std::map<std::int64_t, int> seconds;
    for (const auto& [day, ms] : m_practiceMs)
        if (ms >= 1000)
            seconds[day] = static_cast<int>(ms / 1000);
    if (!m_store.writePath(m_pathPages, m_scores, seconds))
        return false;
    m_pathPages.clear();
    m_scores.clear();
    // From 2,700 ms, 2 s are written and 700 ms stay. Subtracting only what was written keeps the
    // rest from being lost.
    for (const auto& [day, written] : seconds)
        m_practiceMs[day] -= written * 1000LL;
    std::erase_if(m_practiceMs, [](const auto& day) { return day.second <= 0; });
    return true;
}

void ProgressRecorder::flush()
{
    // Stopped first, so that the next record starts a full interval of its own.
    m_batch->stop();
    // Practice time alone does not count as waiting; what is left of a second goes out with a
    // later record.
    if (!m_recording || waiting() == 0)
        return;
    bool written = writeWaiting();
    // Tried only from the second failure in a row, since m_failing is set by the first. If the
    // store comes back unavailable or read-only, writing is not attempted again in this round.
    if (!written && m_failing && m_store.lastError().contains(QLatin1String("readonly"), Qt::CaseInsensitive)) {
        // A connection opened read-only stays so: the file may be writable by now.
        const ProgressStore::Opened reopened = m_store.reopen();
        written = reopened != ProgressStore::Opened::Unavailable && reopened != ProgressStore::Opened::ReadOnly && writeWaiting();
    }
    // Of 50,003 waiting answers the first 3 go, the oldest, as new ones are added at the back.
    if (!written) {
        // Kept, and tried again soon; the learner is told once, practice goes on.
        if (m_answers.size() > MaxWaitingAnswers)
            m_answers.erase(m_answers.begin(), m_answers.end() - static_cast<std::ptrdiff_t>(MaxWaitingAnswers));
        if (m_studio.size() > MaxWaitingAnswers)
            m_studio.erase(m_studio.begin(), m_studio.end() - static_cast<std::ptrdiff_t>(MaxWaitingAnswers));
        m_batch->start(RetryIntervalMs);
        // exchange() returns the old state, so onFailure is called on the change to failing and
        // not on each retry.
        if (!std::exchange(m_failing, true) && onFailure)
            onFailure(m_store.lastError());
        return;
    }
    // The same way, onResumed is called only for the first batch written after a failure, and
    // before onWritten.
    if (std::exchange(m_failing, false) && onResumed)
        onResumed();
    ++m_batches;
    if (onWritten)
        onWritten();
}

void ProgressRecorder::remember(const JudgedAnswer& answer)
{
    // Chords are written to the store but do not enter the single notes' history.
    if (answer.chord)
        return;
    Recent& recent = m_recent[clefIndex(answer.clef)][answer.asked];
    recent.right.push_back(answer.right);
    // -1 marks an answer without a time, so that both queues stay the same length and an index
    // means the same answer in each.
    recent.responseMs.push_back(answer.responseMs ? static_cast<int>(*answer.responseMs) : -1);
    // The 21st answer pushes out the oldest, from both queues together.
    if (recent.right.size() > RecentCount) {
        recent.right.pop_front();
        recent.responseMs.pop_front();
    }
}

std::map<std::string, int> ProgressRecorder::weights(Clef clef) const
{
    std::map<std::string, int> weights;
    // Only notes with an entry in m_recent get a weight; the caller has to allow for notes that
    // are not in the map.
    for (const auto& [note, recent] : m_recent[clefIndex(clef)])
        weights[note]
            = questionWeight({ recent.right.begin(), recent.right.end() }, { recent.responseMs.begin(), recent.responseMs.end() });
    return weights;
}

} // namespace velmora
