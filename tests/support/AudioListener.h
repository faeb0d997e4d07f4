// SPDX-License-Identifier: GPL-3.0-or-later
// A JACK client that listens to another client's audio output ports, as a
// speaker would: it counts the sounding frames and tells when sound first
// arrived after it was armed (JACK's microsecond clock, jack_get_time()).
#pragma once

#include <jack/jack.h>

#include <pthread.h>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace velmora::test {

class AudioListener {
public:
    explicit AudioListener(const char* name = "velmora-listener")
    {
        m_client = jack_client_open(name, JackNoStartServer, nullptr);
        if (!m_client)
            return;
        m_inputs[0] = jack_port_register(m_client, "in_1", JACK_DEFAULT_AUDIO_TYPE, JackPortIsInput, 0);
        m_inputs[1] = jack_port_register(m_client, "in_2", JACK_DEFAULT_AUDIO_TYPE, JackPortIsInput, 0);
        jack_set_process_callback(m_client, &AudioListener::process, this);
        m_ready = m_inputs[0] && m_inputs[1] && jack_activate(m_client) == 0;
    }
    ~AudioListener()
    {
        if (m_client)
            jack_client_close(m_client);
    }
    bool ready() const { return m_ready; }

    // Connects the given output ports (left, right) to this listener.
    bool listenTo(const std::vector<std::string>& ports)
    {
        bool connected = !ports.empty();
        for (std::size_t channel = 0; channel < ports.size() && channel < 2; ++channel)
            connected = jack_connect(m_client, ports[channel].c_str(), jack_port_name(m_inputs[channel])) == 0 && connected;
        return connected;
    }

    // Forgets what was heard; the next sound's arrival is timed from now on.
    void arm()
    {
        m_firstSoundAt = 0;
        m_firstSoundCycle = 0;
        m_firstLoudFrame = 0;
        m_soundingFrames = 0;
        m_armed = true;
    }
    static std::uint64_t now() { return jack_get_time(); }
    // When sound first arrived after arm(), in jack_get_time() microseconds; 0: not yet.
    std::uint64_t firstSoundAt() const { return m_firstSoundAt.load(); }
    // The start of the JACK cycle that first carried sound after arm(), in the
    // same microseconds: unlike the arrival, it does not move with how late
    // the listener's thread was scheduled in that cycle.
    std::uint64_t firstSoundCycle() const { return m_firstSoundCycle.load(); }
    // The same cycle's first frame on JACK's frame counter: the audio clock's own count.
    std::uint64_t firstSoundFrame() const { return m_firstSoundFrame.load(); }
    std::uint64_t soundingFrames() const { return m_soundingFrames.load(); }
    // Where a sound becomes audible: the first frame after arm() at least
    // this loud (in JACK's frame count, exact to the frame); 0: not yet.
    void setLoudness(float level) { m_loudness = level; }
    std::uint64_t firstLoudFrame() const { return m_firstLoudFrame.load(); }
    // What the server reports from `port` (an output) to the speakers, in frames.
    std::uint32_t playbackLatencyOf(const std::string& port) const
    {
        jack_latency_range_t range {};
        if (jack_port_t* found = m_client ? jack_port_by_name(m_client, port.c_str()) : nullptr)
            jack_port_get_latency_range(found, JackPlaybackLatency, &range);
        return range.max;
    }
    jack_time_t timeOfFrame(std::uint64_t frame) const { return jack_frames_to_time(m_client, static_cast<jack_nframes_t>(frame)); }
    double sampleRate() const { return m_client ? jack_get_sample_rate(m_client) : 0; }

private:
    static int process(jack_nframes_t frames, void* self)
    {
        auto& listener = *static_cast<AudioListener*>(self);
        if (!listener.m_threadNamed.exchange(true))
            pthread_setname_np(pthread_self(), "velmora-listen"); // so that the bench can tell its cost
        const auto* left = static_cast<const float*>(jack_port_get_buffer(listener.m_inputs[0], frames));
        const auto* right = static_cast<const float*>(jack_port_get_buffer(listener.m_inputs[1], frames));
        std::uint64_t sounding = 0;
        for (jack_nframes_t i = 0; i < frames; ++i)
            if (std::fabs(left[i]) > 1e-4f || std::fabs(right[i]) > 1e-4f)
                ++sounding;
        if (sounding && listener.m_armed && listener.m_firstLoudFrame.load() == 0)
            for (jack_nframes_t i = 0; i < frames; ++i)
                if (std::fabs(left[i]) >= listener.m_loudness || std::fabs(right[i]) >= listener.m_loudness) {
                    listener.m_firstLoudFrame = jack_last_frame_time(listener.m_client) + i;
                    break;
                }
        if (sounding && listener.m_armed) {
            listener.m_soundingFrames.fetch_add(sounding);
            std::uint64_t none = 0;
            if (listener.m_firstSoundAt.compare_exchange_strong(none, jack_get_time())) {
                listener.m_firstSoundFrame = jack_last_frame_time(listener.m_client);
                listener.m_firstSoundCycle = jack_frames_to_time(listener.m_client, jack_last_frame_time(listener.m_client));
            }
        }
        return 0;
    }

    jack_client_t* m_client = nullptr;
    jack_port_t* m_inputs[2] = { nullptr, nullptr };
    bool m_ready = false;
    std::atomic<bool> m_threadNamed { false };
    std::atomic<bool> m_armed { false };
    std::atomic<std::uint64_t> m_firstSoundAt { 0 };
    std::atomic<std::uint64_t> m_firstSoundCycle { 0 };
    std::atomic<std::uint64_t> m_firstSoundFrame { 0 };
    std::atomic<std::uint64_t> m_soundingFrames { 0 };
    std::atomic<std::uint64_t> m_firstLoudFrame { 0 };
    std::atomic<float> m_loudness { 1e-4f };
};

} // namespace velmora::test
