// SPDX-License-Identifier: GPL-3.0-or-later
// The embedded synth's own PulseAudio stream (PipeWire answers the same
// protocol): interleaved stereo floats, rendered when the server asks for
// them. After a stretch of silence the stream is corked (the server stops
// asking, nothing wakes) and it is uncorked when the next note is announced.
#pragma once

#include "SilenceWatch.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct pa_context;
struct pa_stream;
struct pa_threaded_mainloop;

namespace velmora {

class PulseAudioStream {
public:
    // Called on the stream's thread: fill `frames` interleaved stereo frames.
    // `heardUs`: when the first of them reaches the speakers, on the monotonic
    // clock, from the server's latest timing report at every buffer (what it
    // holds of ours and the sink's own delay).
    // True when sound is still to come (scheduled): the stream is not corked
    // on this buffer's silence.
    using Render = bool (*)(void* context, float* interleaved, std::uint32_t frames, std::int64_t heardUs);

    struct Config {
        double sampleRate = 48000.0;
        // The server is asked to keep this much audio buffered ahead.
        std::uint32_t bufferFrames = 256;
        std::chrono::milliseconds suspendAfter { 10000 };
        // Called on the stream's thread when the server goes away.
        std::function<void()> serverGone;
    };

    PulseAudioStream() = default;
    ~PulseAudioStream();
    PulseAudioStream(const PulseAudioStream&) = delete;
    PulseAudioStream& operator=(const PulseAudioStream&) = delete;

    // False when no server answers (never starts one).
    bool open(Render render, void* context, Config config);
    void close();

    // Before a note starts, or when one is likely soon. Costs nothing while
    // the stream plays; a corked stream is uncorked (a request the server
    // answers with its next request for audio); the caller does not wait for it.
    void wake();

    bool isSuspended() const { return m_silence.resting(); }
    // Buffers rendered so far.
    std::uint64_t buffersRendered() const { return m_buffers.load(std::memory_order_relaxed); }
    // When the sound last started after a silence (steady clock, ns); 0: never.
    std::int64_t soundStartedAt() const { return m_soundStartedAt.load(); }
    // Frames handed to the server with sound in them (any sample not zero).
    std::uint64_t soundingFrames() const { return m_soundingFrames.load(std::memory_order_relaxed); }
    double bufferingMs() const { return m_bufferingMs; }
    // From a frame written to its reaching the speakers, at the last buffer the server asked for, by its report.
    double latencyMs() const { return static_cast<double>(m_latencyUs.load(std::memory_order_relaxed)) / 1000.0; }
    // The server went away under the stream; it never plays again.
    bool hasLostServer() const { return m_serverGone.load(); }

private:
    static void contextChanged(pa_context* context, void* self);
    static void streamChanged(pa_stream* stream, void* self);
    static void writeRequested(pa_stream* stream, std::size_t bytes, void* self);
    std::int64_t heardAtUs(pa_stream* stream); // the stream's thread: of the next frame written
    bool waitUntilReady();
    void noticeServerGone();

    pa_threaded_mainloop* m_loop = nullptr;
    pa_context* m_context = nullptr;
    pa_stream* m_stream = nullptr;
    Render m_render = nullptr;
    void* m_renderContext = nullptr;
    std::vector<float> m_buffer;
    double m_bufferingMs = 0;
    bool m_wasSilent = true; // the stream's thread only
    SilenceWatch m_silence;
    std::atomic<std::uint64_t> m_buffers { 0 };
    std::atomic<std::int64_t> m_soundStartedAt { 0 };
    std::atomic<std::uint64_t> m_soundingFrames { 0 };
    std::atomic<std::int64_t> m_latencyUs { 0 };
    std::int64_t m_heardUs = 0; // the stream's thread: when the next frame written is heard
    bool m_heardKnown = false;
    double m_sampleRate = 48000.0;
    std::atomic<bool> m_ready { false }; // open and playing; a failure from now on is a lost server
    std::atomic<bool> m_serverGone { false };
    std::function<void()> m_onServerGone;
};

} // namespace velmora
