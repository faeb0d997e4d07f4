// SPDX-License-Identifier: GPL-3.0-or-later
// The embedded synth's own JACK client: two output ports connected to the
// system's playback ports, filled by a render function once per period. After
// a stretch of silence it leaves the server's graph (no more periods, no
// wake-ups) and it joins it again when the next note is about to start.
#pragma once

#include "CaptureClock.h"
#include "JackClock.h"
#include "SampleRing.h"
#include "SilenceWatch.h"

#include <jack/jack.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <semaphore>
#include <string>
#include <thread>
#include <vector>

namespace velmora {

class JackAudioStream {
public:
    // Called on JACK's real-time thread: writes all `frames` samples of each
    // channel. `heardUs`: when the period's first frame reaches the speakers
    // (the period's start plus the playback latency the server reports for
    // our ports), in monotonic microseconds, read afresh every period.
    // True when sound is still to come (scheduled): the stream does not rest
    // on this period's silence.
    using Render = bool (*)(void* context, float* left, float* right, std::uint32_t frames, std::int64_t heardUs);

    struct Config {
        std::string clientName = "velmora";
        // Silence this long (every sample exactly zero) suspends the stream.
        std::chrono::milliseconds suspendAfter { 10000 };
        // Called on JACK's thread when the server goes away.
        std::function<void()> serverGone;
    };

    JackAudioStream() = default;
    ~JackAudioStream();
    JackAudioStream(const JackAudioStream&) = delete;
    JackAudioStream& operator=(const JackAudioStream&) = delete;

    // False when no JACK server answers (never starts one).
    bool open(Render render, void* context, Config config);
    void close();

    // Before a note starts, or when one is likely soon: makes sure periods are
    // rendered. Costs nothing while the stream runs; after a suspension it has
    // the stream's own thread rejoin the graph (JACK takes a few periods for
    // that) and returns at once. A note sent meanwhile starts in the first period.
    void wake();
    // Rests in the graph instead of leaving it: periods of silence hand JACK
    // zeros without running the synth, and a note sounds in the next period.
    void setStayInGraph(bool stay);
    // Resting in the graph, handing zeros.
    bool isIdleInGraph() const { return m_idleInGraph.load(); }

    // Resting, or deciding to rest (a note announced now still brings it back).
    bool isSuspended() const { return m_silence.resting(); }
    // Out of JACK's graph: its thread is not called until it rejoins.
    bool isOutOfGraph() const { return m_outOfGraph.load(); }
    // The server went away under the stream; it never plays again.
    bool hasLostServer() const { return m_serverGone.load(); }
    std::uint64_t periodsRendered() const { return m_periods.load(std::memory_order_relaxed); }
    // Frames put out with sound in them (any sample not zero).
    std::uint64_t soundingFrames() const { return m_soundingFrames.load(std::memory_order_relaxed); }
    // When sound last appeared at the stream's ports after a silence, in
    // jack_get_time() microseconds; 0: never.
    std::uint64_t soundStartedAt() const { return m_soundStartedAt.load(); }
    double sampleRate() const { return m_sampleRate; }
    std::uint32_t periodFrames() const { return m_periodFrames; }
    // What the server last reported from our ports to the speakers, in frames.
    std::uint32_t playbackLatencyFrames() const { return m_playbackLatency.load(std::memory_order_relaxed); }
    // The full names of the stream's two ports.
    std::vector<std::string> portNames() const;

    // The learner's microphone: an input port "microphone", connected the
    // first time to the system's first capture port (connections made by
    // hand are kept). While it is open the stream stays in the graph and each
    // period's samples go into `ring`, then `arrived` is called (JACK's thread).
    // A `source` named connects the port to it alone.
    bool openMicrophone(SampleRing& ring, std::function<void()> arrived, const std::string& source = {});
    void closeMicrophone();
    // When a frame of the microphone's (counted from openMicrophone) reached the
    // system's input: its period's time less the port's capture latency.
    std::optional<std::int64_t> microphoneTimeOf(std::uint64_t frame) const { return m_captureClock.monotonicUsOf(frame); }
    // The source the microphone port is connected to, "" for none. One
    // connected by hand shows here once the stream has rested out of the graph.
    std::string microphoneSource() const;
    // The system's capture ports.
    std::vector<std::string> captureSources() const;

private:
    static int process(jack_nframes_t frames, void* self);
    bool connectionsInEffect(std::uint64_t period); // JACK's thread
    static void serverGone(void* self);
    void work(); // the stream's thread: leaves and rejoins the graph
    bool activate();

    jack_client_t* m_client = nullptr;
    jack_port_t* m_ports[2] = { nullptr, nullptr };
    Render m_render = nullptr;
    void* m_context = nullptr;
    double m_sampleRate = 0;
    std::uint32_t m_periodFrames = 0;
    SilenceWatch m_silence;
    std::atomic<bool> m_threadNamed { false }; // JACK's thread, renamed once it runs

    std::atomic<bool> m_silenceReported { false };
    std::atomic<bool> m_wakeRequested { false };
    std::atomic<bool> m_serverGone { false };
    std::function<void()> m_onServerGone;
    std::atomic<bool> m_outOfGraph { false };
    std::atomic<bool> m_stayInGraph { false };
    std::atomic<bool> m_idleInGraph { false };
    std::atomic<std::uint64_t> m_periods { 0 };
    std::atomic<std::uint64_t> m_soundingFrames { 0 };
    // After joining the graph: its connections restored (how many per
    // port), and seen in effect by JACK's thread.
    std::atomic<bool> m_connected { false };
    std::atomic<int> m_connectionsMade[2] { 0, 0 };
    std::atomic<std::uint64_t> m_giveUpWaitingAtPeriod { 0 };
    std::atomic<bool> m_connectionsSeen { false };
    std::atomic<std::uint64_t> m_soundStartedAt { 0 };
    bool m_wasSilent = true; // JACK's thread only
    std::vector<std::string> m_connections[2]; // restored when the stream rejoins the graph

    jack_port_t* m_microphonePort = nullptr;
    CaptureClock m_captureClock;
    std::uint64_t m_microphoneFrames = 0; // JACK's thread: frames heard since the microphone opened
    JackClockOffset m_jackToMonotonic; // read again every period
    std::atomic<std::uint32_t> m_playbackLatency { 0 };
    std::atomic<SampleRing*> m_microphoneRing { nullptr };
    std::atomic<bool> m_microphoneBusy { false }; // JACK's thread is writing into the ring
    std::function<void()> m_microphoneArrived;
    // What the microphone port is to be connected to: kept while the stream
    // is out of the graph (where its connections are dropped) and made again
    // when it rejoins. The stream's thread and the caller's both use it.
    mutable std::mutex m_microphoneSourceMutex;
    std::string m_microphoneSource;

    std::counting_semaphore<> m_work { 0 };
    std::atomic<bool> m_closing { false };
    std::thread m_worker;
};

} // namespace velmora
