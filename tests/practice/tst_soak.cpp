// SPDX-License-Identifier: GPL-3.0-or-later
// Twenty-four simulated hours of practice in every mode on the fake clock:
// answers right, wrong and missing, mode changes in the middle of pauses,
// tests ending during a pause. The session's figures must stay in range and
// its memory must not grow.
#include "FakePorts.h"
#include "PracticeSession.h"

#include <QtTest>

#include <random>

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer's own count; gcc ships no header for it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
// Bytes in use on the heap right now. AddressSanitizer replaces malloc, so glibc's mallinfo2 would
// not see these allocations and the sanitizer's own count is read instead.
static std::size_t allocatedBytes() { return __sanitizer_get_current_allocated_bytes(); }
#else
#include <malloc.h>
static std::size_t allocatedBytes() { return mallinfo2().uordblks; }
#endif

using namespace velmora;
using namespace velmora::test;

namespace {

// Stands in for the sound output and checks each note as the session sounds it. A failing QVERIFY
// returns from noteOn alone: the test is marked failed, but the simulated day goes on.
class CountingSound final : public SoundOutput {
public:
    void noteOn(int midiNote) override
    {
        QVERIFY(midiNote >= 21 && midiNote <= 108);
        ++notes;
    }
    void resetSound() override { ++resets; }
    long long notes = 0;
    long long resets = 0;
};

class CheckingReports final : public ReportSink {
public:
    void showScoreReport(const std::string&, const std::string& text) override
    {
        const auto at = text.find("Score: ");
        QVERIFY(at != std::string::npos);
        // "Score: " is seven characters long, so at + 7 is where the number starts; stoi stops at
        // the first character that is no digit.
        const int score = std::stoi(text.substr(at + 7));
        QVERIFY2(score >= 0 && score <= 100, text.c_str());
        ++reports;
    }
    int reports = 0;
};

} // namespace

class SoakTest : public QObject {
    Q_OBJECT
private slots:
    void aDayOfPracticeKeepsEveryFigureInRange()
    {
        NoteTable notes;
        FakeTimeline time;
        // The seed is fixed, so a failure can be run again. The session's random source and roll()
        // draw from this one engine: an extra draw on either side changes everything after it.
        std::mt19937 dice(20261217);
        class DiceRandom final : public RandomSource {
        public:
            explicit DiceRandom(std::mt19937& engine)
                : m_engine(engine)
            {
            }
            int uniform(int maxInclusive) override { return std::uniform_int_distribution<int>(0, maxInclusive)(m_engine); }

        private:
            // Held by reference; a copy would hand the session the same numbers that roll() gets.
            std::mt19937& m_engine;
        } random(dice);
        CountingSound sound;
        CheckingReports reports;
        PracticeSession session(PracticePorts { notes, time, time, random, sound, reports }, Language::English);
        int displayChanges = 0;
        session.onDisplayChanged = [&] { ++displayChanges; };

        auto roll = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(dice); };
        constexpr std::int64_t Day = 24LL * 3600 * 1000;
        const std::int64_t start = time.nowMs();
        std::size_t memoryAfterAnHour = 0;
        long long steps = 0;
        int modes[6] = {};
        // A step takes about 1.3 s of fake time on average, so the day is roughly 67,000 steps.
        while (time.nowMs() - start < Day) {
            // Out of 100 steps about 3 change the mode, 2 an option, 55 answer right, 20 play a
            // random key, 2 an empty name, and 18 play nothing.
            const int action = roll(100);
            if (action < 3) {
                const auto button = static_cast<PracticeMode>(1 + roll(5));
                session.selectMode(button); // often in the middle of a pause
                // One time in four the mode is selected but not started, and the steps that follow
                // meet the session in that state.
                if (roll(4) != 0)
                    session.startMode(button);
                if (button == ModeHelp)
                    session.leaveHelp();
                // Counts the mode the session reports afterwards, which need not be the button
                // pressed.
                ++modes[session.mode()];
            } else if (action < 5) {
                PracticeOptions& options = session.options();
                switch (roll(4)) {
                case 0:
                    options.listen = !options.listen;
                    session.onListeningChanged();
                    break;
                case 1:
                    options.clef = options.clef == Clef::Treble ? Clef::Bass : Clef::Treble;
                    break;
                case 2:
                    options.showCorrectKeyAfterWrong = !options.showCorrectKeyAfterWrong;
                    break;
                default:
                    // One time in three the test lasts only 1 to 5 s, so a single long advance
                    // below can run past its end.
                    options.testSeconds = roll(3) == 0 ? 1 + roll(5) : TestLengths[std::size_t(roll(2))];
                    break;
                }
            } else if (action < 60) {
                session.playNote(session.questionNote()); // right
            } else if (action < 80) {
                session.playNote(notes[1 + roll(88)].name); // mostly wrong
            } else if (action < 82) {
                session.playNote(""); // a key no table holds
            }
            time.advance(roll(10) == 0 ? roll(15000) : roll(1200)); // and sometimes nobody answers

            QVERIFY(session.history().size() <= HistoryLength);
            QVERIFY(session.correctCount() >= 0 && session.correctCount() <= session.questionCount());
            QVERIFY(session.lastPrecision() >= 0 && session.lastPrecision() <= 100);
            QVERIFY(session.pacingIntervalMs() >= FastestPacingMs && session.pacingIntervalMs() <= InitialPacingMs);
            QVERIFY(session.testSecondsLeft() >= 0);
            QVERIFY(session.display().statusText.size() < 200);
            ++steps;
            // Zero means not measured yet. The first hour is left out so that whatever fills up
            // early, such as the history, is already in the baseline.
            if (memoryAfterAnHour == 0 && time.nowMs() - start > 3600 * 1000)
                memoryAfterAnHour = allocatedBytes();
        }
        const std::size_t memoryAtTheEnd = allocatedBytes();
        qInfo("%lld steps, %lld notes sounded, %d reports, %d display changes; heap %zu bytes after an hour, %zu after a day", steps,
            sound.notes, reports.reports, displayChanges, memoryAfterAnHour, memoryAtTheEnd);
        // About 2,000 mode changes over five buttons make some 400 for each, so 100 leaves a wide
        // margin.
        for (int mode = ModeBasic; mode <= ModeTest; ++mode)
            QVERIFY2(modes[mode] > 100, qPrintable(QString("mode %1 was chosen %2 times").arg(mode).arg(modes[mode])));
        QVERIFY(reports.reports > 10);
        // Some 64,000 steps follow the baseline; losing 16 bytes on each would add about 1 MB, far
        // over the 64 KB allowed.
        QVERIFY2(memoryAtTheEnd <= memoryAfterAnHour + 64 * 1024, "the heap grew over the day");
    }
};

QTEST_GUILESS_MAIN(SoakTest)
#include "tst_soak.moc"
