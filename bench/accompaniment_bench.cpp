// SPDX-License-Identifier: GPL-3.0-or-later
// The accompaniment of a page played in time, as a learner hears it on JACK
// (256 frames a period): the studio plays a generated page's accompaniment
// through the embedded synth, strictly (every note handed to the synth's
// clock at the start) and following the learner (handed over a little ahead,
// again and again, from the timer); a recorder on the synth's left port finds
// each chord's attack to the frame, and its time at the speakers (the
// server's latency added) is set against the chord's time on the monotonic
// clock. One Markdown row per way (strict; following, its notes handed over
// 120 ms ahead); bench/run adds them to its table and computes the verdict:
// p99 of the errors' sizes within one period.
#include "FluidSynthOutput.h"
#include "JackAudioStream.h"
#include "JackClock.h"
#include "JackServer.h"
#include "Playback.h"
#include "StandardRandom.h"
#include "StudioController.h"
#include "TrainerPorts.h"

#include <jack/jack.h>

#include <QCoreApplication>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace velmora;
using namespace velmora::test;

namespace {

// Records one port into room made before it starts, each period at its frame.
class Recorder {
public:
    Recorder(const char* name, std::size_t frames)
        : m_samples(frames, 0.0f)
        , m_periodUs(frames / 64 + 1, 0)
    {
        m_client = jack_client_open(name, JackNoStartServer, nullptr);
        if (!m_client)
            return;
        m_input = jack_port_register(m_client, "in", JACK_DEFAULT_AUDIO_TYPE, JackPortIsInput, 0);
        jack_set_process_callback(m_client, &Recorder::process, this);
        m_ready = m_input && jack_activate(m_client) == 0;
    }
    ~Recorder()
    {
        if (m_client)
            jack_client_close(m_client);
    }
    bool listenTo(const std::string& port) { return m_ready && jack_connect(m_client, port.c_str(), jack_port_name(m_input)) == 0; }
    const std::vector<float>& samples() const { return m_samples; }
    std::int64_t firstFrame() const { return m_firstFrame.load(); }
    std::uint32_t playbackLatencyOf(const std::string& port) const
    {
        jack_latency_range_t range {};
        if (jack_port_t* found = jack_port_by_name(m_client, port.c_str()))
            jack_port_get_latency_range(found, JackPlaybackLatency, &range);
        return range.max;
    }
    // A frame of the recording (from its first) on the monotonic clock, in
    // microseconds, as heard `latency` frames later: from the time its period
    // started, as JACK told it in that period (a mapping asked later drifts).
    std::int64_t heardUs(std::int64_t index, std::uint32_t latency, std::int64_t jackToMonotonicUs, double rate) const
    {
        const auto period = static_cast<std::size_t>(index / m_periodFrames.load());
        const std::int64_t into = index % m_periodFrames.load();
        return m_periodUs[period] + std::llround(static_cast<double>(into + latency) * 1e6 / rate) + jackToMonotonicUs;
    }

private:
    static int process(jack_nframes_t frames, void* self)
    {
        auto& recorder = *static_cast<Recorder*>(self);
        const auto frame = static_cast<std::int64_t>(jack_last_frame_time(recorder.m_client));
        std::int64_t first = -1;
        recorder.m_firstFrame.compare_exchange_strong(first, frame);
        const std::int64_t at = frame - recorder.m_firstFrame.load();
        recorder.m_periodFrames = static_cast<std::int64_t>(frames);
        if (const auto period = static_cast<std::size_t>(at / static_cast<std::int64_t>(frames)); period < recorder.m_periodUs.size())
            recorder.m_periodUs[period]
                = static_cast<std::int64_t>(jack_frames_to_time(recorder.m_client, static_cast<jack_nframes_t>(frame)));
        const auto* in = static_cast<const float*>(jack_port_get_buffer(recorder.m_input, frames));
        for (jack_nframes_t i = 0; i < frames && at + i < static_cast<std::int64_t>(recorder.m_samples.size()); ++i)
            recorder.m_samples[static_cast<std::size_t>(at + i)] = in[i];
        return 0;
    }
    jack_client_t* m_client = nullptr;
    jack_port_t* m_input = nullptr;
    bool m_ready = false;
    std::vector<float> m_samples;
    std::vector<std::int64_t> m_periodUs; // each period's first frame on JACK's clock
    std::atomic<std::int64_t> m_periodFrames { 256 };
    std::atomic<std::int64_t> m_firstFrame { -1 };
};

// Attacks: the first frame of a millisecond whose level rises to three times
// the mean of the 12 ms before the last two (and above -46 dBFS); one in 100 ms.
std::vector<std::int64_t> attacksIn(const std::vector<float>& sound, double rate)
{
    const auto block = static_cast<std::size_t>(rate / 1000);
    std::vector<double> level(sound.size() / block, 0);
    for (std::size_t b = 0; b < level.size(); ++b) {
        double sum = 0;
        for (std::size_t i = 0; i < block; ++i)
            sum += static_cast<double>(sound[b * block + i]) * sound[b * block + i];
        level[b] = std::sqrt(sum / static_cast<double>(block));
    }
    std::vector<std::int64_t> attacks;
    std::int64_t last = -1'000'000;
    for (std::size_t b = 14; b < level.size(); ++b) {
        double before = 0;
        for (std::size_t i = b - 14; i < b - 2; ++i)
            before += level[i] / 12;
        if (level[b] < 0.005 || level[b] < 3 * before || static_cast<std::int64_t>(b) - last < 100)
            continue;
        // The first frame in the block before and this one louder than thrice the level before.
        std::size_t frame = (b - 1) * block;
        while (frame < (b + 1) * block && std::abs(sound[frame]) < 3 * before + 1e-4)
            ++frame;
        attacks.push_back(static_cast<std::int64_t>(frame));
        last = static_cast<std::int64_t>(b);
    }
    return attacks;
}

struct Figures {
    double median = 0, p99 = 0, largest = 0;
    std::size_t samples = 0;
};
Figures summarise(std::vector<double> samples)
{
    if (samples.empty())
        return {};
    std::ranges::sort(samples);
    const auto at = [&](double q) { return samples[std::min(samples.size() - 1, std::size_t(q * double(samples.size() - 1) + 0.5))]; };
    return { at(0.5), at(0.99), samples.back(), samples.size() };
}

struct Heard {
    Figures errorMs; // signed: above 0 heard late
    Figures sizeMs;
    double periodMs = 0;
    int chords = 0, found = 0;
    std::string notRun;
};

Heard accompanimentHeard(bool follows, int pages, int program)
{
    Heard result;
    JackServer jack(256);
    FluidSynthConfig config;
    config.drivers = { "jack" };
    FluidSynthOutput synth(config);
    if (!jack.isRunning() || synth.open() != MidiOk || !synth.jackStream()) {
        result.notRun = "the JACK server or the synth did not start";
        return result;
    }
    const JackAudioStream& stream = *synth.jackStream();
    const double rate = stream.sampleRate();
    result.periodMs = 1000.0 * stream.periodFrames() / rate;
    constexpr int Tempo = 150, Bars = 12;
    const double pageS = 60.0 / Tempo * 4 * (Bars + 2) + 1;
    Recorder recorder("velmora-bench-accompaniment", static_cast<std::size_t>(rate * (pageS * pages + 5)));
    if (!recorder.listenTo(stream.portNames().front())) {
        result.notRun = "the recorder did not start";
        return result;
    }
    MidiSound sound(synth);
    SteadyClock clock;
    QtTimerFactory timers;
    StandardRandom random(11);
    StudioController studio(clock, timers, random, sound, {}, false);
    studio.setPhrases(true);
    PlayAlong playAlong;
    playAlong.accompaniment = true;
    playAlong.follows = follows;
    playAlong.partProgram = program;
    studio.setPlayAlong(playAlong);
    RunSettings run;
    run.rhythm = true;
    run.rhythmLevel = 1;
    run.inTime = true;
    run.tempo = Tempo;
    run.bars = Bars;
    run.metronome = false; // the accompaniment alone
    QTest::qWait(300);
    const std::int64_t jackToMonotonicUs = jackToMonotonicOffset();
    std::vector<double> errors, sizes;
    const std::string port = stream.portNames().front();
    for (int page = 0; page < pages; ++page) {
        studio.startRun(run);
        if (!studio.inTimeRun() || !studio.partMusic()) {
            result.notRun = "the page had no accompaniment";
            return result;
        }
        const auto downbeatUs = studio.inTimeRun()->downbeatMs() * 1000;
        if (std::getenv("VELMORA_BENCH_DETAIL"))
            for (int m = 0; m < Bars; ++m)
                std::fprintf(stderr, "%s\n", describeMeasure(*studio.partMusic(), m).c_str());
        std::vector<std::int64_t> due;
        for (const PlaybackNote& note : playbackOf(*studio.partMusic(), Tempo).notes)
            if (due.empty() || downbeatUs + std::llround(note.onsetMs * 1000) != due.back())
                due.push_back(downbeatUs + std::llround(note.onsetMs * 1000));
        while (studio.inTimeRun())
            QTest::qWait(50);
        QTest::qWait(700);
        const std::uint32_t latency = recorder.playbackLatencyOf(port);
        std::vector<std::int64_t> heard;
        for (const std::int64_t frame : attacksIn(recorder.samples(), rate))
            heard.push_back(recorder.heardUs(frame, latency, jackToMonotonicUs, rate));
        for (const std::int64_t at : due) {
            ++result.chords;
            const auto nearest = std::ranges::min_element(heard, {}, [at](std::int64_t h) { return std::abs(h - at); });
            if (nearest == heard.end() || std::abs(*nearest - at) > 50'000) {
                std::fprintf(stderr, "chord at %.0f ms of the page: no attack near it\n", static_cast<double>(at - downbeatUs) / 1000);
                continue;
            }
            if (std::getenv("VELMORA_BENCH_DETAIL"))
                std::fprintf(stderr, "chord at %.0f ms: %+.2f ms\n", static_cast<double>(at - downbeatUs) / 1000,
                    static_cast<double>(*nearest - at) / 1000);
            ++result.found;
            errors.push_back(static_cast<double>(*nearest - at) / 1000.0);
            sizes.push_back(std::abs(errors.back()));
        }
    }
    result.errorMs = summarise(errors);
    result.sizeMs = summarise(sizes);
    return result;
}

// "| label | median | p99 | largest | notes |", as bench/run's table has its rows.
void printRow(const char* way, const Heard& heard)
{
    if (!heard.notRun.empty()) {
        std::printf("| accompaniment on JACK, %s: a chord heard against its schedule | | | | not run: %s |\n", way, heard.notRun.c_str());
        return;
    }
    const bool within = heard.found == heard.chords && heard.sizeMs.p99 <= heard.periodMs;
    std::printf("| accompaniment on JACK, %s: a chord heard against its schedule | %+.2f ms | %.2f ms | %.2f ms | "
                "signed median, then p99 and largest of the sizes; %d of %d chords found; p99 %s one period (%.2f ms at 256 frames) |\n",
        way, heard.errorMs.median, heard.sizeMs.p99, heard.sizeMs.largest, heard.found, heard.chords, within ? "within" : "beyond",
        heard.periodMs);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int pages = argc > 1 ? std::max(1, std::atoi(argv[1])) : 2;
    // A xylophone: each chord's attack stands clear of the last one's sound,
    // where a piano's long ring and release blur it; the notes go the same way.
    const int program = argc > 2 ? std::atoi(argv[2]) : 13;
    printRow("strict", accompanimentHeard(false, pages, program));
    printRow("following", accompanimentHeard(true, pages, program));
    return 0;
}
