// SPDX-License-Identifier: GPL-3.0-or-later
// The learner's history at its heaviest: fills a database with a million
// answers (and a test a day), then measures what a learner waits for: a
// second's batch of answers written, the history opened at start-up (the
// recorder reads each note's last answers), and the progress window opened
// and painted. Prints Markdown table rows; asserts nothing.
#include "ProgressRecorder.h"
#include "ProgressWindow.h"
#include "QtPorts.h"

#include <QApplication>
#include <QDateTime>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>

using namespace velmora;
using BenchClock = std::chrono::steady_clock;

namespace {

// One temporary database file carries through three stages whose order matters. It is first filled
// in large batches, then takes small batches as in live practice, and is finally opened five times
// with a recorder and a window on top. Each stage opens its own ProgressStore on the same path and
// lets it go at the end of its block, so the next one starts from the file. Elapsed times are
// taken with a steady clock and collected as samples, and the rows are printed only after all
// stages are done.
double millisecondsSince(BenchClock::time_point start)
{
    return std::chrono::duration<double, std::milli>(BenchClock::now() - start).count();
}

// Sorts its own copy and needs at least one sample. With an even count it takes the upper of the
// middle two: of 50 samples, index 25.
double median(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath("progress.db");
    constexpr int Answers = 1'000'000;
    constexpr int Batch = 10'000;
    const std::int64_t now = QDateTime::currentMSecsSinceEpoch();
    // The LL suffix makes the whole product 64-bit; 63,072,000,000 ms would not fit in 32 bits.
    const std::int64_t span = 2LL * 365 * 24 * 3600 * 1000; // two years of practice
    // A fixed seed, so every run draws the same sequence of notes and mistakes.
    std::mt19937 random(7);
    const NoteTable notes;

    double filling = 0;
    {
        ProgressStore store;
        store.open(path);
        const auto start = BenchClock::now();
        for (int done = 0; done < Answers; done += Batch) {
            std::vector<RecordedAnswer> answers;
            for (int i = 0; i < Batch; ++i) {
                const Clef clef = random() % 3 == 0 ? Clef::Bass : Clef::Treble;
                const QuestionRange range = questionRangeOf(clef);
                int index = range.firstNote + int(random() % unsigned(range.count));
                // Sharps are swapped for the entry just before them in the table.
                if (notes[index].isSharp)
                    --index;
                const bool right = random() % 5 != 0;
                // Multiplying before dividing keeps the times evenly spread, 63,072 ms apart and
                // in rising order: answer 500,000 falls exactly one year before now. The largest
                // product is about 6.3e16, well inside 64 bits.
                const std::int64_t at = now - span + span * (done + i) / Answers;
                answers.push_back({ at,
                    { ModeBasic, clef, false, notes[index].name, right ? notes[index].name : "C4", right, 600 + int(random() % 2500) } });
            }
            std::vector<RecordedTest> tests;
            // Every second batch brings one test, so 50 tests are spread over the two years.
            if (done % (Batch * 2) == 0)
                tests.push_back({ now - span + span * done / Answers, 300, 80, 60, 75, "Perfect!" });
            store.write(answers, tests);
        }
        // Includes making up the answers as well as writing them, but not opening the store.
        filling = millisecondsSince(start);
    }

    // A second of busy practice: ten answers, as the recorder writes them.
    std::vector<double> batches;
    {
        ProgressStore store;
        store.open(path);
        for (int run = 0; run < 50; ++run) {
            std::vector<RecordedAnswer> answers;
            // Stamped from now onwards, one second a run, so these rows come after the whole
            // history, as new answers would.
            for (int i = 0; i < 10; ++i)
                answers.push_back({ now + run * 1000 + i, { ModeEnhanced, Clef::Treble, false, "E4", "E4", true, 700 } });
            // Started after the answers are built, so only the write is measured.
            const auto start = BenchClock::now();
            store.write(answers, {});
            batches.push_back(millisecondsSince(start));
        }
    }

    std::vector<double> openings;
    std::vector<double> windows;
    for (int run = 0; run < 5; ++run) {
        // Declared before the recorder, which is handed both this and the store, so both outlive
        // it.
        QtTimerFactory timers;
        const auto start = BenchClock::now();
        ProgressStore store;
        store.open(path);
        ProgressRecorder recorder(store, timers, [] { return QDateTime::currentMSecsSinceEpoch(); });
        openings.push_back(millisecondsSince(start));

        const auto shown = BenchClock::now();
        ProgressWindow window(store, Language::English);
        window.show();
        // A window that never appears has no opening time to report, so the run ends here with
        // status 1 and prints no rows.
        if (!QTest::qWaitForWindowExposed(&window))
            return 1;
        window.grab(); // painted once, chart included
        windows.push_back(millisecondsSince(shown));
    }

    // filling is in milliseconds, hence the division by 1000: 20,000 ms would print as 50,000
    // answers/s.
    std::printf("| history: %d answers written in batches of %d | %.0f answers/s | | | filling the bench's database |\n", Answers, Batch,
        Answers / (filling / 1000));
    std::printf("| history: a second's batch (10 answers) written, on a million | %.2f ms | | %.2f–%.2f ms | the user-interface thread, "
                "once a second at most |\n",
        median(batches), *std::min_element(batches.begin(), batches.end()), *std::max_element(batches.begin(), batches.end()));
    std::printf("| history: opened at start-up, a million answers | %.1f ms | | %.1f–%.1f ms | schema check and each note's last 20 "
                "answers |\n",
        median(openings), *std::min_element(openings.begin(), openings.end()), *std::max_element(openings.begin(), openings.end()));
    std::printf("| progress window opened and painted, a million answers | %.1f ms | | %.1f–%.1f ms | target: under 300 ms |\n",
        median(windows), *std::min_element(windows.begin(), windows.end()), *std::max_element(windows.begin(), windows.end()));
    return 0;
}
