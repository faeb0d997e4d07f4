// SPDX-License-Identifier: GPL-3.0-or-later
// The two microphones: a port of the synth's own JACK client, or a
// PulseAudio record stream (PipeWire answers the same protocol).
#pragma once

#include "JackAudioStream.h"
#include "Microphone.h"

struct pa_context;
struct pa_stream;
struct pa_threaded_mainloop;

namespace velmora {

// The port "microphone" of the synth's JACK client (velmora:microphone).
class JackMicrophone final : public Microphone {
public:
    explicit JackMicrophone(JackAudioStream& stream)
        : m_stream(stream)
    {
    }
    bool start(SampleRing& ring, Arrived arrived) override { return m_stream.openMicrophone(ring, std::move(arrived), m_chosenSource); }
    void stop() override { m_stream.closeMicrophone(); }
    double sampleRate() const override { return m_stream.sampleRate(); }
    std::string describe() const override;
    std::vector<std::string> sources() const override { return m_stream.captureSources(); }
    std::optional<std::int64_t> monotonicUsOfFrame(std::uint64_t frame) const override { return m_stream.microphoneTimeOf(frame); }

private:
    JackAudioStream& m_stream;
};

// A mono record stream from the server's default source (or a named one), in
// short fragments so that a note is heard within a few milliseconds.
class PulseMicrophone final : public Microphone {
public:
    explicit PulseMicrophone(double sampleRate = 48000.0)
        : m_sampleRate(sampleRate)
    {
    }
    ~PulseMicrophone() override { stop(); }
    PulseMicrophone(const PulseMicrophone&) = delete;
    PulseMicrophone& operator=(const PulseMicrophone&) = delete;

    bool start(SampleRing& ring, Arrived arrived) override;
    void stop() override;
    double sampleRate() const override { return m_sampleRate; }
    std::string describe() const override;
    std::vector<std::string> sources() const override;
    std::optional<std::int64_t> monotonicUsOfFrame(std::uint64_t frame) const override { return m_captureClock.monotonicUsOf(frame); }

private:
    static void contextChanged(pa_context* context, void* self);
    static void streamChanged(pa_stream* stream, void* self);
    static void readable(pa_stream* stream, std::size_t bytes, void* self);

    double m_sampleRate;
    std::string m_sourceInUse;
    pa_threaded_mainloop* m_loop = nullptr;
    pa_context* m_context = nullptr;
    pa_stream* m_stream = nullptr;
    SampleRing* m_ring = nullptr;
    Arrived m_arrived;
    CaptureClock m_captureClock;
    std::uint64_t m_frames = 0; // the server's thread: frames read since start()
};

} // namespace velmora
