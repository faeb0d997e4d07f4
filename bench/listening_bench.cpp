// SPDX-License-Identifier: GPL-3.0-or-later
// How well the listener hears: every note from C2 to C7 on seven General MIDI
// instruments, clean and with white and pink noise at 20 dB and 10 dB, the
// seven triads of C major on piano and guitar, and sounds that must answer
// nothing. Prints Markdown rows with verdicts against the targets: a note
// counts only as the exact note (an octave off is wrong); latency runs from
// the note's first frame in the fixture to the end of the hop that decided it.
#include "FluidSynthOutput.h"
#include "InstrumentListening.h"
#include "InstrumentPlayer.h"
#include "JackAudioStream.h"
#include "ListeningFixtures.h"
#include "Microphones.h"
#include "NoteListener.h"
#include "PulseServer.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

using namespace velmora;
using namespace velmora::fixtures;

namespace {

// What one pass of a listener over one sound gave. Callers judge the first answer, while the count
// shows whether the same sound was answered more than once.
struct Outcome {
    std::optional<HeardAnswer> answer; // the first one
    int answers = 0;
    std::uint64_t lastStart = 0, lastDecided = 0; // of the last answer
};

// Feeds a whole sound to a new listener, so nothing learnt from one sound reaches the next. Both
// the expected notes and the frame of the program's own sound are set before the first hop is
// heard.
Outcome listenTo(const Sound& sound, const std::vector<int>& expected, std::optional<std::uint64_t> ownSoundAt = std::nullopt)
{
    NoteListener listener;
    listener.expect(expected);
    if (ownSoundAt)
        listener.ownSoundAt(*ownSoundAt);
    Outcome outcome;
    // Only whole hops are read, since listen() gets a bare pointer and no length. Frames left over
    // at the end that do not fill a hop are dropped.
    for (std::size_t at = 0; at + NoteListener::HopFrames <= sound.samples.size(); at += NoteListener::HopFrames) {
        if (auto answer = listener.listen(sound.samples.data() + at)) {
            ++outcome.answers;
            outcome.lastStart = answer->startFrame;
            outcome.lastDecided = answer->decidedFrame;
            if (!outcome.answer)
                outcome.answer = answer;
        }
    }
    return outcome;
}

double percentile(std::vector<double> values, double share)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5))];
}

const char* verdict(bool met) { return met ? "met" : "not met"; }

// Stands in as the stream's sound source where only its microphone is wanted: both channels are
// filled with zeros for the whole period.
bool silence(void*, float* left, float* right, std::uint32_t frames, std::int64_t)
{
    std::fill_n(left, frames, 0.0f);
    std::fill_n(right, frames, 0.0f);
    return false;
}

// Notes played through a real capture path one after another, each after the
// last has died away: from the note's first sample going in to the answer
// reaching the listener's caller, and the listening thread's CPU meanwhile.
struct CaptureFigures {
    // Holds right answers only, so a note missed or misheard shows in the counts below and not as
    // a long latency.
    std::vector<double> latencyMs;
    std::vector<double> onsetErrorMs; // the answer's start by the capture clock, less the note's first sample
    int notes = 0;
    int right = 0;
    double cpuPercent = 0;
};

// `playedAt`: when the note's first sample went in (steady clock, ns); `markUs`:
// its time as the path's own clock gives it (monotonic µs).
template <typename Play, typename PlayedAt, typename MarkUs>
CaptureFigures measureCapture(Microphone& microphone, Renderer& renderer, Play play, PlayedAt playedAt, MarkUs markUs)
{
    // Returned as it is when listening cannot start; printCapture reads notes == 0 as that
    // failure.
    CaptureFigures figures;
    InstrumentListening listening;
    test::HeardAnswers heard;
    if (!listening.start(microphone, 440.0, [&heard](const HeardAnswer& answer) { heard.add(answer); }))
        return figures;
    const auto started = std::chrono::steady_clock::now();
    // Taken after the start, so the cost of setting up the listening does not count towards its
    // share of CPU.
    const double cpuAtStart = listening.threadCpuSeconds();
    // Piano, violin, flute and nylon guitar in turn.
    constexpr int Programs[] = { 0, 40, 73, 24 };
    // 19 notes, two semitones apart. Halving the note before the remainder steps through the
    // programs in turn: 48 gives 24 % 4 = 0, piano, and 50 gives 25 % 4 = 1, violin. With note % 4
    // only two of the four would come up.
    for (int note = 48; note <= 84; note += 2) {
        const Sound sound = renderer.notes(Programs[(note / 2) % 4], { note }, Noise::Pink, 20, 0, 0.3, 0.5, unsigned(note));
        listening.expect({ note });
        // Taken before the note is played, so it is also the index of the first answer the note
        // brings. A late second answer to the last note that came during the pause is already
        // counted and cannot pass for this one.
        const std::size_t before = heard.count();
        play(sound);
        // Waits at most 150 × 10 ms = 1.5 s. The 10 ms steps do not blur the latency, which comes
        // from the time stored with the answer and not from when this loop notices it.
        for (int wait = 0; wait < 150 && heard.count() == before; ++wait)
            QThread::msleep(10);
        ++figures.notes;
        if (heard.count() > before && heard.notes(before) == std::vector<int> { note }) {
            ++figures.right;
            figures.latencyMs.push_back(double(heard.heardAt(before) - playedAt()) / 1e6);
            // An answer may come without a start time. It still counts as right and gives a
            // latency, so there can be fewer onset errors than latencies.
            if (const auto start = heard.startUs(before))
                figures.onsetErrorMs.push_back(std::abs(double(*start - markUs())) / 1e3);
        }
        QThread::msleep(1000); // the note dies away
    }
    // The elapsed time includes the waits and the pauses between notes, so the CPU share is that
    // of continuous listening, not of the moments when a note sounds.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    figures.cpuPercent = 100.0 * (listening.threadCpuSeconds() - cpuAtStart) / seconds;
    // The callback refers to `heard`, which is declared after `listening` and so destroyed before
    // it. Listening has to stop first, or an answer could reach a list that is gone.
    listening.stop();
    return figures;
}

void printCapture(const char* path, const CaptureFigures& figures)
{
    if (figures.notes == 0) {
        std::printf("| %s: could not listen | — | — | not met |\n", path);
        return;
    }
    const double median = percentile(figures.latencyMs, 0.5);
    // The verdict asks for every note right as well as a low median: latencies come from right
    // notes alone, and a list with none would give a median of 0.
    std::printf(
        "| %s: note's first sample in to the answer, C3 to C6, median (p99) | %.1f ms (%.1f ms), %d of %d heard right | median ≤ 60 ms "
        "| %s |\n",
        path, median, percentile(figures.latencyMs, 0.99), figures.right, figures.notes,
        verdict(median <= 60.0 && figures.right == figures.notes));
    std::printf("| %s: listening thread's CPU while listening | %.2f %% | < 3 %% | %s |\n", path, figures.cpuPercent,
        verdict(figures.cpuPercent < 3.0));
    // Without this check an empty list would give percentiles of 0 and a verdict of met.
    if (figures.onsetErrorMs.empty()) {
        std::printf("| %s: onset by the capture clock | no onset times | median ≤ 15 ms, p95 ≤ 30 ms | not met |\n", path);
        return;
    }
    const double onsetMedian = percentile(figures.onsetErrorMs, 0.5), onsetP95 = percentile(figures.onsetErrorMs, 0.95);
    std::printf("| %s: onset by the capture clock against the note's first sample (piano, violin, flute, guitar), median (p95) "
                "| %.1f ms (%.1f ms) over %zu notes | median ≤ 15 ms, p95 ≤ 30 ms | %s |\n",
        path, onsetMedian, onsetP95, figures.onsetErrorMs.size(), verdict(onsetMedian <= 15.0 && onsetP95 <= 30.0));
}

// Declared ahead because measureCapturePaths ends with these rows, while the definition stands
// below it.
void printOfflineOnsetRows(Renderer& renderer);

// Through JACK (the running server named by JACK_DEFAULT_SERVER) and a
// private PulseAudio whose pipe source is filled at a sound card's pace.
int measureCapturePaths()
{
    Renderer renderer;
    std::printf("| Capture path | Figure | Target | Verdict |\n|---|---|---|---|\n");
    {
        // The block closes the JACK stream before the PulseAudio part begins. The microphone is
        // declared after the stream it was made from, so it goes first.
        JackAudioStream stream;
        if (!stream.open(&silence, nullptr, {})) {
            std::printf("| JACK: no server | — | — | not met |\n");
        } else {
            JackMicrophone microphone(stream);
            test::InstrumentPlayer player;
            CaptureFigures figures;
            // The port exists once listening starts; the player connects then.
            bool connected = false;
            figures = measureCapture(
                microphone, renderer,
                [&](const Sound& sound) {
                    // Tried again at each note until it succeeds, then left alone. A note played
                    // while the connection is still missing goes unheard and counts against the
                    // path.
                    if (!connected)
                        connected = player.connectTo("velmora:microphone");
                    player.play(sound.samples, sound.onsetFrame);
                },
                [&] { return player.markPlayedAt(); }, [&] { return player.markFrameUs(); });
            printCapture("JACK (128 frames a period)", figures);
        }
    }
    {
        test::PulseServer pulse;
        if (!pulse.isRunning() || !pulse.hasMicrophone()) {
            std::printf("| PulseAudio: the private daemon did not start | — | — | not met |\n");
        } else {
            PulseMicrophone microphone;
            // One mark serves both as the time the note went in and, divided by 1000 to turn
            // nanoseconds into microseconds, as its time on the monotonic clock. That holds
            // because the steady clock on Linux is the monotonic clock.
            const CaptureFigures figures = measureCapture(
                microphone, renderer, [&](const Sound& sound) { pulse.playIntoMicrophone(sound.samples, sound.onsetFrame); },
                [&] { return pulse.markWrittenAt(); }, [&] { return pulse.markWrittenAt() / 1000; });
            printCapture("PulseAudio (pipe source)", figures);
        }
    }
    printOfflineOnsetRows(renderer);
    return 0;
}

// The same notes as the capture paths are played, heard offline: where the
// listener puts each note's start against its first sample, without a
// capture clock's own error.
void printOfflineOnsets(Renderer& renderer, Noise noise, double snr)
{
    // The same programs as in measureCapture, but here each plays all 37 semitones from 48 to 84,
    // which makes 148 sounds for each noise condition.
    constexpr int Programs[] = { 0, 40, 73, 24 };
    std::vector<double> errorsMs;
    std::map<int, std::vector<double>> byProgram;
    for (int note = 48; note <= 84; ++note)
        for (int program : Programs) {
            const Sound sound = renderer.notes(program, { note }, noise, snr, 0, 0.3, 0.5, unsigned(note));
            const Outcome outcome = listenTo(sound, { note });
            // A sound without an answer has no start to compare, so it only lowers the number of
            // notes printed. Whether the answer named the right note is not asked here.
            if (!outcome.answer)
                continue;
            // Both frames become doubles before the subtraction, because a start may be placed
            // ahead of the true onset and unsigned numbers would wrap. At 48000 frames a second,
            // 144 frames early gives -3 ms.
            const double ms
                = (static_cast<double>(outcome.answer->startFrame) - static_cast<double>(sound.onsetFrame)) * 1000.0 / SampleRate;
            errorsMs.push_back(std::abs(ms));
            // With ONSETS_ALL set, every signed error goes to stderr, apart from the table on
            // stdout.
            if (getenv("ONSETS_ALL"))
                std::fprintf(stderr, "%d %d %d %+.1f\n", int(noise), program, note, ms);
            // Kept with its sign, so the range for each instrument shows whether it is placed
            // early or late; the percentiles use the sizes above.
            byProgram[program].push_back(ms);
        }
    std::string perInstrument;
    for (const auto& [program, errors] : byProgram) {
        // Both iterators can be read: a program enters the map only together with its first error,
        // so no list here is empty.
        const auto [low, high] = std::minmax_element(errors.begin(), errors.end());
        char text[96];
        const char* name = program == 0 ? "piano" : program == 40 ? "violin" : program == 73 ? "flute" : "guitar";
        std::snprintf(text, sizeof text, "%s%s %+.1f to %+.1f ms", perInstrument.empty() ? "" : "; ", name, *low, *high);
        perInstrument += text;
    }
    const char* condition = noise == Noise::None ? "clean" : noise == Noise::White ? "white noise" : "pink noise";
    // The string built for the noise level is a temporary that lives until the whole printf call
    // is done, so its c_str() stays valid. Clean sound prints no level, as its 0 is only a filler.
    std::printf("| offline, %s%s: a note's start found against its first sample (piano, violin, flute, guitar, C3 to C6), median "
                "(p95) | %.1f ms (%.1f ms) over %zu notes; %s | median ≤ 15 ms, p95 ≤ 30 ms | %s |\n",
        condition, noise == Noise::None ? "" : (" " + std::to_string(int(snr)) + " dB").c_str(), percentile(errorsMs, 0.5),
        percentile(errorsMs, 0.95), errorsMs.size(), perInstrument.c_str(),
        verdict(percentile(errorsMs, 0.5) <= 15.0 && percentile(errorsMs, 0.95) <= 30.0));
}

void printOfflineOnsetRows(Renderer& renderer)
{
    printOfflineOnsets(renderer, Noise::None, 0);
    printOfflineOnsets(renderer, Noise::Pink, 20);
    printOfflineOnsets(renderer, Noise::White, 20);
    printOfflineOnsets(renderer, Noise::Pink, 10);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    // --soundfont FILE: the notes rendered with that set, not the system's default.
    std::string soundFont = debianGeneralMidiSoundFont();
    std::vector<std::string> arguments;
    // Takes --soundfont with its value out of the arguments, wherever it stands, so the mode is
    // the first of what remains. Given last, with no value, it stays among the arguments and is
    // read like any other.
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--soundfont" && i + 1 < argc)
            soundFont = argv[++i];
        else
            arguments.emplace_back(argv[i]);
    }
    const std::string mode = arguments.empty() ? std::string() : arguments.front();
    // Returns before the renderer below is made: measureCapturePaths makes its own.
    if (mode == "--capture")
        return measureCapturePaths();
    Renderer renderer(soundFont);
    if (!renderer.ready()) {
        std::fprintf(stderr, "listening_bench: cannot load the soundfont %s\n", soundFont.c_str());
        return 1;
    }
    std::printf("Rendered with %s.\n\n", soundFont.c_str());
    if (mode == "--onsets") {
        printOfflineOnsetRows(renderer);
        return 0;
    }
    // 21 notes instead of 61 for each instrument and condition in the first table; the later
    // checks run in full either way.
    const bool brief = mode == "--brief"; // every third note, for a quick look
    struct Condition {
        const char* name;
        Noise noise;
        double snr;
    };
    const Condition conditions[] = { { "clean", Noise::None, 0 }, { "white 20 dB", Noise::White, 20 }, { "pink 20 dB", Noise::Pink, 20 },
        { "white 10 dB", Noise::White, 10 }, { "pink 10 dB", Noise::Pink, 10 } };

    std::vector<double> latencyHigh, latencyLow; // ms, from C3 up and below
    // White and pink noise of one level are pooled here. The keys must match the names given to
    // share() below, as an unknown key reads as 0 of 0 and prints 0 %.
    std::map<std::string, std::pair<int, int>> byLevel; // "20 dB" -> right, total
    double listeningSeconds = 0;
    double listeningCpuSeconds = 0;
    std::printf("| Instrument | clean | white 20 dB | pink 20 dB | white 10 dB | pink 10 dB |\n|---|---|---|---|---|---|\n");
    std::vector<std::string> misses;
    int extraAnswers = 0; // a second answer from one note would answer the next question
    for (const Instrument& instrument : instruments()) {
        std::printf("| %s |", instrument.name);
        for (const Condition& condition : conditions) {
            int right = 0, total = 0;
            for (int note = 36; note <= 96; note += brief ? 3 : 1) {
                // The seed depends on the note and the program, so the noise differs between notes
                // but is the same each time the bench runs.
                const Sound sound = renderer.notes(instrument.program, { note }, condition.noise, condition.snr, 0, 0.3, 0.6,
                    static_cast<unsigned>(note * 7 + instrument.program));
                // Only the listening is timed, not the rendering. It is elapsed time in this
                // thread, so a moment when the system runs something else counts as well.
                const auto cpuStart = std::chrono::steady_clock::now();
                const Outcome outcome = listenTo(sound, { note });
                listeningCpuSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - cpuStart).count();
                listeningSeconds += static_cast<double>(sound.samples.size()) / SampleRate;
                ++total;
                // The answer must hold this one note and nothing else: the right note with a
                // second one beside it is a miss.
                const bool exact = outcome.answer && outcome.answer->notes == std::vector<int> { note };
                // The floor of 0 matters for a sound without an answer, which would otherwise take
                // 1 away and hide a real second answer elsewhere.
                extraAnswers += std::max(0, outcome.answers - 1);
                if (outcome.answers > 1)
                    misses.push_back(std::string(instrument.name) + " " + condition.name + " " + std::to_string(note)
                        + " answered again: started "
                        + std::to_string((static_cast<double>(outcome.lastStart) - static_cast<double>(sound.onsetFrame)) / 48.0) + " ms");
                if (exact) {
                    ++right;
                    // Counted up to the decision, not to the start the listener placed, so it is
                    // the delay a learner would notice. Wrong answers give no latency.
                    const double ms = static_cast<double>(outcome.answer->decidedFrame - sound.onsetFrame) * 1000.0 / SampleRate;
                    (note >= 48 ? latencyHigh : latencyLow).push_back(ms);
                } else if (misses.size() < 400) {
                    // Once the list holds 400 lines, further misses from this loop are not written
                    // down, though they still lower the percentages. Second answers and the later
                    // checks add theirs regardless.
                    misses.push_back(std::string(instrument.name) + " " + condition.name + " " + std::to_string(note) + " -> "
                        + (outcome.answer ? std::to_string(outcome.answer->notes.front()) : std::string("nothing")));
                }
            }
            const std::string level = condition.noise == Noise::None ? "clean" : (condition.snr == 20 ? "20 dB" : "10 dB");
            byLevel[level].first += right;
            byLevel[level].second += total;
            std::printf(" %.1f %% |", 100.0 * right / total);
        }
        std::printf("\n");
    }

    // A note other than the one asked (a semitone and an octave off) must be
    // judged as the note played: the listener is quicker to confirm the asked
    // note, and this keeps it honest.
    int othersRight = 0, othersTotal = 0;
    int octavesTakenForAsked = 0; // the worst fault: an octave-wrong note judged right
    for (const Instrument& instrument : instruments()) {
        for (int note = 38; note <= 94; note += 4) {
            // Offset 1 asks for a semitone above the note played, -12 and 12 for the octaves. When
            // 38 sounds, the listener is told to expect 39, 26 and 50 in turn.
            for (int offset : { 1, -12, 12 }) {
                // The seed leaves the offset out, so the three questions are put to the same sound
                // and differ only in what is expected.
                const Sound sound
                    = renderer.notes(instrument.program, { note }, Noise::White, 20, 0, 0.3, 0.6, static_cast<unsigned>(note));
                // The listener is given the wrong note on purpose; right here means that it still
                // names the one that sounded.
                const Outcome outcome = listenTo(sound, { note + offset });
                ++othersTotal;
                if (outcome.answer && outcome.answer->notes == std::vector<int> { note })
                    ++othersRight;
                else if (offset != 1 && outcome.answer && outcome.answer->notes == std::vector<int> { note + offset })
                    ++octavesTakenForAsked;
                if (!outcome.answer || outcome.answer->notes != std::vector<int> { note })
                    misses.push_back(std::string(instrument.name) + " " + std::to_string(note) + " asked " + std::to_string(note + offset)
                        + " -> " + (outcome.answer ? std::to_string(outcome.answer->notes.front()) : std::string("nothing")));
            }
        }
    }

    // Triads of C major, root position, struck together and strummed.
    int triadsRight = 0, triadsTotal = 0;
    const int scale[] = { 0, 2, 4, 5, 7, 9, 11 };
    // Steps up the scale and carries into the next octave. The triad on degree 6 uses degrees 6, 8
    // and 10: 71, then 60 + 12 + 2 = 74, then 60 + 12 + 5 = 77.
    auto scaleNote = [&](int degree) { return 60 + 12 * (degree / 7) + scale[degree % 7]; };
    // Taken by position, so the list from instruments() has to begin with the two that the printed
    // row names, piano and guitar.
    for (const Instrument& instrument : { instruments()[0], instruments()[1] }) {
        for (int degree = 0; degree < 7; ++degree) {
            const std::vector<int> triad { scaleNote(degree), scaleNote(degree + 2), scaleNote(degree + 4) };
            for (int strum : { 0, 25 }) {
                const Sound sound = renderer.notes(instrument.program, triad, Noise::None, 0, strum);
                const Outcome outcome = listenTo(sound, triad);
                ++triadsTotal;
                // Judged by the answer's chord flag, not by comparing its notes: a single note
                // heard out of the triad does not count.
                if (outcome.answer && outcome.answer->chord)
                    ++triadsRight;
                else
                    misses.push_back(std::string(instrument.name) + " triad " + std::to_string(triad[0]) + " strum " + std::to_string(strum)
                        + " -> " + (outcome.answer ? std::to_string(outcome.answer->notes.front()) : std::string("nothing")));
            }
        }
    }

    // What must answer nothing.
    struct Negative {
        std::string name;
        std::vector<float> samples;
        // The frame at which the program sent its own note, or nothing for sounds that it did not
        // make.
        std::optional<std::uint64_t> ownSoundAt;
    };
    std::vector<Negative> negatives;
    // The vector's floats start at zero, so three seconds of it are digital silence.
    negatives.push_back({ "silence", std::vector<float>(static_cast<std::size_t>(3 * SampleRate)), std::nullopt });
    negatives.push_back({ "white noise -30 dB", noise(Noise::White, 3, -30, 5), std::nullopt });
    negatives.push_back({ "pink noise -30 dB", noise(Noise::Pink, 3, -30, 6), std::nullopt });
    // May come back empty, and is then left out. The number of sounds in the printed row shows
    // whether speech was among them.
    const std::vector<float> spoken = speech("Now play the note you see on the staff, then the next one, and listen to how it sounds.");
    if (!spoken.empty())
        negatives.push_back({ "speech (espeak-ng)", spoken, std::nullopt });
    // The program's own note (piano and violin, the learner's choice of
    // instrument) coming back into the microphone after 0 to 150 ms.
    for (int program : { 0, 40 }) {
        for (int note : { 48, 60, 67, 72, 84 }) {
            for (int echoMs : { 0, 40, 150 }) {
                // The note begins later by the echo's delay, while the listener is told the time
                // of sending, which stays at 0.3 s. With 150 ms of echo the note starts at 0.45 s.
                Sound own = renderer.notes(program, { note }, Noise::None, 0, 0, 0.3 + echoMs / 1000.0, 1.5);
                const auto sentAt = static_cast<std::uint64_t>(0.3 * SampleRate);
                negatives.push_back({ "own note " + std::to_string(note) + " (program " + std::to_string(program) + "), echo "
                        + std::to_string(echoMs) + " ms",
                    own.samples, sentAt });
            }
        }
    }
    int negativeAnswers = 0;
    for (const Negative& negative : negatives) {
        Sound sound { negative.name, negative.samples, 0, {} };
        // All of them are heard while 60 is expected. That is also one of the program's own notes,
        // so those sounds hold the very note being waited for.
        const Outcome outcome = listenTo(sound, { 60 }, negative.ownSoundAt);
        // Counts every answer and not just the first, so one sound can add more than 1 to the
        // figure that has to be 0.
        negativeAnswers += outcome.answers;
        if (outcome.answers)
            misses.push_back(negative.name + " -> " + std::to_string(outcome.answer->notes.front()));
    }

    const auto share = [&](const char* level) { return 100.0 * byLevel[level].first / std::max(1, byLevel[level].second); };
    std::printf("\n| Row | Figure | Target | Verdict |\n|---|---|---|---|\n");
    std::printf("| Single notes, clean | %.1f %% | — | — |\n", share("clean"));
    std::printf("| Single notes at 20 dB SNR | %.1f %% | ≥ 98 %% | %s |\n", share("20 dB"), verdict(share("20 dB") >= 98.0));
    std::printf("| Single notes at 10 dB SNR | %.1f %% | ≥ 95 %% | %s |\n", share("10 dB"), verdict(share("10 dB") >= 95.0));
    std::printf(
        "| A note other than the asked one (a semitone, an octave either way; 20 dB) judged as played | %.1f %% (%d of %d) | — | — |\n",
        100.0 * othersRight / std::max(1, othersTotal), othersRight, othersTotal);
    std::printf("| An octave-wrong note taken for the asked one (20 dB) | %d | 0 | %s |\n", octavesTakenForAsked,
        verdict(octavesTakenForAsked == 0));
    std::printf(
        "| Second answers from one single note (all instruments, all levels) | %d | 0 | %s |\n", extraAnswers, verdict(extraAnswers == 0));
    const double triads = 100.0 * triadsRight / std::max(1, triadsTotal);
    std::printf("| Triads of C major (piano, guitar; struck and strummed) | %.1f %% (%d of %d) | ≥ 90 %% | %s |\n", triads, triadsRight,
        triadsTotal, verdict(triads >= 90.0));
    std::printf("| Answers from silence, noise, speech, the program's own notes (%zu sounds) | %d | 0 | %s |\n", negatives.size(),
        negativeAnswers, verdict(negativeAnswers == 0));
    // Split at note 48 because the two ranges have different targets, 60 ms and 100 ms; one median
    // over both would hide slow low notes behind the quicker high ones.
    const double medianHigh = percentile(latencyHigh, 0.5), medianLow = percentile(latencyLow, 0.5);
    std::printf("| Onset to answer, C3 and up: median (p99) | %.1f ms (%.1f ms) | median ≤ 60 ms | %s |\n", medianHigh,
        percentile(latencyHigh, 0.99), verdict(medianHigh <= 60.0));
    std::printf("| Onset to answer, below C3: median (p99) | %.1f ms (%.1f ms) | median ≤ 100 ms | %s |\n", medianLow,
        percentile(latencyLow, 0.99), verdict(medianLow <= 100.0));
    // Time spent listening against the length of the sound heard: 0.6 s of work for 60 s of sound
    // is 1 %. The small floor keeps the division from one by zero.
    const double cpu = 100.0 * listeningCpuSeconds / std::max(1e-9, listeningSeconds);
    std::printf("| Detection's CPU while listening (one core) | %.2f %% | < 3 %% | %s |\n", cpu, verdict(cpu < 3.0));
    // The misses go to stderr, so stdout holds the tables alone and can be pasted as Markdown.
    std::fprintf(stderr, "%zu misses:\n", misses.size());
    for (const std::string& miss : misses)
        std::fprintf(stderr, "  %s\n", miss.c_str());
    // A target not met does not change the exit code; the verdicts stand only in the rows.
    return 0;
}
