// SPDX-License-Identifier: GPL-3.0-or-later
// A JACK client that plays a learner's instrument into a microphone port:
// the samples given, from its next period on, then silence. It tells when a
// chosen sample (the note's first) went out, on the steady clock, and the
// time JACK gives its frame (on the monotonic clock, in microseconds).
#pragma once

#include "JackClock.h"
#include "NoteListener.h"

#include <jack/jack.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace velmora::test {

class InstrumentPlayer {
public:
    InstrumentPlayer()
    {
        m_client = jack_client_open("instrument", JackNoStartServer, nullptr);
        if (!m_client)
            return;
        m_output = jack_port_register(m_client, "out", JACK_DEFAULT_AUDIO_TYPE, JackPortIsOutput, 0);
        jack_set_process_callback(m_client, &InstrumentPlayer::process, this);
        m_jackToMonotonicUs = jackToMonotonicOffset();
        m_ready = m_output && jack_activate(m_client) == 0;
    }
    ~InstrumentPlayer()
    {
        if (m_client)
            jack_client_close(m_client);
    }
    bool ready() const { return m_ready; }
    bool connectTo(const std::string& port) { return m_ready && jack_connect(m_client, jack_port_name(m_output), port.c_str()) == 0; }

    void play(std::vector<float> samples, std::size_t mark)
    {
        std::lock_guard lock(m_lock);
        m_samples = std::move(samples);
        m_at = 0;
        m_mark = mark;
        m_markPlayedAt = 0;
    }
    static std::int64_t now() { return std::chrono::steady_clock::now().time_since_epoch().count(); }
    std::int64_t markPlayedAt() const { return m_markPlayedAt.load(); }
    std::int64_t markFrameUs() const { return m_markFrameUs.load(); }

private:
    static int process(jack_nframes_t frames, void* self)
    {
        auto& player = *static_cast<InstrumentPlayer*>(self);
        auto* out = static_cast<float*>(jack_port_get_buffer(player.m_output, frames));
        std::fill_n(out, frames, 0.0f);
        // A test's lock, held for a copy: good enough off a desktop's real-time path.
        std::lock_guard lock(player.m_lock);
        const std::size_t now = std::min<std::size_t>(frames, player.m_samples.size() - player.m_at);
        std::copy_n(player.m_samples.begin() + static_cast<long>(player.m_at), now, out);
        if (now > 0 && player.m_mark >= player.m_at && player.m_mark < player.m_at + now) {
            player.m_markPlayedAt = InstrumentPlayer::now();
            const jack_nframes_t frame = jack_last_frame_time(player.m_client) + static_cast<jack_nframes_t>(player.m_mark - player.m_at);
            player.m_markFrameUs = static_cast<std::int64_t>(jack_frames_to_time(player.m_client, frame)) + player.m_jackToMonotonicUs;
        }
        player.m_at += now;
        return 0;
    }

    jack_client_t* m_client = nullptr;
    jack_port_t* m_output = nullptr;
    bool m_ready = false;
    std::mutex m_lock;
    std::vector<float> m_samples;
    std::size_t m_at = 0;
    std::size_t m_mark = 0;
    std::atomic<std::int64_t> m_markPlayedAt { 0 };
    std::atomic<std::int64_t> m_markFrameUs { 0 };
    std::int64_t m_jackToMonotonicUs = 0;
};

// Answers heard on the listening thread, kept for the test's thread.
struct HeardAnswers {
    void add(const HeardAnswer& answer)
    {
        std::lock_guard lock(m_lock);
        m_answers.push_back(answer);
        m_times.push_back(InstrumentPlayer::now());
    }
    std::size_t count()
    {
        std::lock_guard lock(m_lock);
        return m_answers.size();
    }
    std::vector<int> notes(std::size_t index)
    {
        std::lock_guard lock(m_lock);
        return m_answers.at(index).notes;
    }
    std::int64_t heardAt(std::size_t index)
    {
        std::lock_guard lock(m_lock);
        return m_times.at(index);
    }
    std::optional<std::int64_t> startUs(std::size_t index)
    {
        std::lock_guard lock(m_lock);
        return m_answers.at(index).startUs;
    }

private:
    std::mutex m_lock;
    std::vector<HeardAnswer> m_answers;
    std::vector<std::int64_t> m_times;
};

} // namespace velmora::test
