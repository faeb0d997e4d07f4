// SPDX-License-Identifier: GPL-3.0-or-later
// A page listened to through the studio's real path on JACK: the studio's
// owner on the monotonic clock and Qt's timers, the learner's sound over the
// embedded synth on a private JACK server at 256 frames, and a recorder of
// the synth's left port. Each onset the page's notes make is found in the
// recording and set against its schedule, as heard at the speakers (the
// playback latency the server reports counted in). For the JACK test and
// the benchmark alike.
#pragma once

#include "FluidSynthOutput.h"
#include "JackAudioStream.h"
#include "JackClock.h"
#include "JackServer.h"
#include "StandardRandom.h"
#include "StudioController.h"
#include "TrainerPorts.h"

#include <QTest>

#include <jack/jack.h>
#include <sys/resource.h>

#include <atomic>
#include <cmath>
#include <string>
#include <vector>

namespace velmora::test {

// Records one port from its start into room made beforehand, each period at
// its place on JACK's frame clock.
class PortRecording {
public:
    PortRecording(const char* name, std::size_t frames)
        : m_samples(frames, 0.0f)
        , m_cycleUs(frames / 64 + 1, 0)
    {
        m_client = jack_client_open(name, JackNoStartServer, nullptr);
        if (!m_client)
            return;
        m_input = jack_port_register(m_client, "in", JACK_DEFAULT_AUDIO_TYPE, JackPortIsInput, 0);
        jack_set_process_callback(m_client, &PortRecording::process, this);
        m_ready = m_input && jack_activate(m_client) == 0;
    }
    ~PortRecording()
    {
        if (m_client)
            jack_client_close(m_client);
    }
    bool listenTo(const std::string& port) { return m_ready && jack_connect(m_client, port.c_str(), jack_port_name(m_input)) == 0; }
    const std::vector<float>& samples() const { return m_samples; }
    // Where frame `index` of the recording reaches the speakers behind
    // `port`, on the monotonic clock: from the time of the cycle that carried
    // it (a cycle the server ran late is heard late), the latency the server
    // reports from the port counted in.
    std::int64_t heardUs(std::size_t index, const std::string& port, std::int64_t jackToMonotonicUs) const
    {
        jack_latency_range_t range {};
        if (jack_port_t* found = jack_port_by_name(m_client, port.c_str()))
            jack_port_get_latency_range(found, JackPlaybackLatency, &range);
        const std::size_t period = m_periodFrames.load();
        const std::int64_t cycleUs = period ? m_cycleUs[index / period] : 0;
        const double rate = jack_get_sample_rate(m_client);
        return cycleUs + std::llround(1e6 * static_cast<double>(index % std::max<std::size_t>(1, period) + range.max) / rate)
            + jackToMonotonicUs;
    }

private:
    static int process(jack_nframes_t frames, void* self)
    {
        auto& recording = *static_cast<PortRecording*>(self);
        const auto frame = static_cast<std::int64_t>(jack_last_frame_time(recording.m_client));
        if (recording.m_firstFrame.load() < 0)
            recording.m_firstFrame = frame;
        const std::int64_t at = frame - recording.m_firstFrame.load();
        recording.m_periodFrames = frames;
        if (const auto cycle = static_cast<std::size_t>(at) / frames; cycle < recording.m_cycleUs.size())
            recording.m_cycleUs[cycle]
                = static_cast<std::int64_t>(jack_frames_to_time(recording.m_client, static_cast<jack_nframes_t>(frame)));
        const auto* in = static_cast<const float*>(jack_port_get_buffer(recording.m_input, frames));
        for (jack_nframes_t i = 0; i < frames && at + i < static_cast<std::int64_t>(recording.m_samples.size()); ++i)
            recording.m_samples[static_cast<std::size_t>(at + i)] = in[i];
        return 0;
    }
    jack_client_t* m_client = nullptr;
    jack_port_t* m_input = nullptr;
    bool m_ready = false;
    std::vector<float> m_samples;
    std::vector<std::int64_t> m_cycleUs; // each period's cycle start, on JACK's clock
    std::atomic<std::size_t> m_periodFrames { 0 };
    std::atomic<std::int64_t> m_firstFrame { -1 };
};

// The first frame of each sound that rises out of silence (20 ms below
// -80 dBFS, then a sample above -50 dBFS).
inline std::vector<std::size_t> onsetsInRecording(const std::vector<float>& sound)
{
    std::vector<std::size_t> onsets;
    int quiet = 960;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const float level = std::abs(sound[i]);
        if (level < 1e-4f) {
            ++quiet;
        } else if (level > 3e-3f) {
            if (quiet >= 960)
                onsets.push_back(i);
            quiet = 0;
        }
    }
    return onsets;
}

struct ListenedOnJack {
    QString failure; // empty: it ran
    std::vector<double> errorsMs; // each onset heard minus its schedule, in order
    int onsets = 0; // scheduled (a chord's keys are one)
    double periodMs = 0;
    double cpuPercent = 0; // of a core, the whole process, while the page played
    double seconds = 0;
};

inline ListenedOnJack failedWith(const QString& why)
{
    ListenedOnJack failed;
    failed.failure = why;
    return failed;
}

// `music` heard at `tempo` on `program`, the hand chosen (-1 both; one hand:
// the other on the part played with the learner, as practised); its onsets
// must stand apart (rests between).
inline ListenedOnJack listenOnJack(const Music& music, int tempo, int program, int hand = -1)
{
    ListenedOnJack result;
    JackServer jack(256);
    if (!jack.isRunning())
        return failedWith("the JACK server did not start: " + jack.output());
    FluidSynthConfig config;
    config.drivers = { "jack" };
    FluidSynthOutput synth(config);
    if (synth.open() != MidiOk || !synth.jackStream())
        return failedWith(QStringLiteral("the synth did not open on JACK"));
    const std::string port = synth.jackStream()->portNames().front();
    result.periodMs = 1000.0 * synth.jackStream()->periodFrames() / synth.jackStream()->sampleRate();
    const Playback written = playbackOf(music, tempo);
    PortRecording recording("velmora-page-recorder", static_cast<std::size_t>(48.0 * (written.endMs + 4000)));
    if (!recording.listenTo(port))
        return failedWith(QStringLiteral("the recorder could not listen to the synth"));
    MidiSound sound(synth);
    SteadyClock clock;
    QtTimerFactory timers;
    StandardRandom random(1);
    StudioController studio(clock, timers, random, sound, {}, false);
    studio.pageProgram = [program] { return program; };
    studio.setPhrases(true);
    PlayAlong playAlong;
    playAlong.partProgram = program;
    studio.setPlayAlong(playAlong);
    studio.choosePiece(StudioController::PracticePiece { "page.musicxml", "Page", music }, PieceChoice { hand, 0, -1, false });
    QTest::qWait(300); // the recorder running
    RunSettings settings;
    settings.tempo = tempo;
    settings.metronome = false;
    rusage before {};
    getrusage(RUSAGE_SELF, &before);
    const auto started = std::chrono::steady_clock::now();
    if (!studio.listen(settings))
        return failedWith(QStringLiteral("the page could not be listened to"));
    std::vector<std::int64_t> dueUs;
    for (const StudioListening::Note& note : studio.listening()->notes)
        if (dueUs.empty() || note.atMs * 1000 != dueUs.back())
            dueUs.push_back(note.atMs * 1000);
    for (int i = 0; i < 600 && studio.listening(); ++i)
        QTest::qWait(50);
    rusage after {};
    getrusage(RUSAGE_SELF, &after);
    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const auto cpuUs = [](const rusage& usage) {
        return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e6
            + static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
    };
    result.cpuPercent = 100.0 * (cpuUs(after) - cpuUs(before)) / 1e6 / result.seconds;
    if (studio.listening())
        return failedWith(QStringLiteral("the page did not end"));
    QTest::qWait(500);
    result.onsets = static_cast<int>(dueUs.size());
    const std::int64_t offsetUs = jackToMonotonicOffset();
    std::vector<std::int64_t> heard;
    for (const std::size_t frame : onsetsInRecording(recording.samples()))
        heard.push_back(recording.heardUs(frame, port, offsetUs));
    // Each scheduled onset against the sound heard nearest to it.
    for (const std::int64_t due : dueUs) {
        std::int64_t nearest = -1;
        for (const std::int64_t at : heard)
            if (nearest < 0 || std::abs(at - due) < std::abs(nearest - due))
                nearest = at;
        if (nearest < 0 || std::abs(nearest - due) > 100'000)
            return failedWith(QStringLiteral("an onset due at %1 ms of %2 was not heard (%3 sounds heard)")
                                  .arg((due - dueUs.front()) / 1000)
                                  .arg(dueUs.size())
                                  .arg(heard.size()));
        result.errorsMs.push_back(static_cast<double>(nearest - due) / 1000.0);
    }
    return result;
}

} // namespace velmora::test
