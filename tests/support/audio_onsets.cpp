// SPDX-License-Identifier: GPL-3.0-or-later
// A listener in a process of its own, for the end-to-end scripts: a plain
// JACK client with two audio inputs connected to another client's "left" and
// "right" outputs (connected again whenever they are not, as a client that
// leaves the graph in silence comes back without them). It prints "ready",
// then "onset T" for every note it hears start (the period where the sound
// rises to half again above what it was, and well above silence), T in
// microseconds on the monotonic clock at the start of that period, until it
// is ended (SIGTERM).
#include "JackClock.h"

#include <jack/jack.h>
#include <jack/ringbuffer.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <string>

namespace {

struct Level {
    std::int64_t atUs; // the period's start, monotonic
    float rms;
};

jack_client_t* client = nullptr;
std::array<jack_port_t*, 2> inputs {};
jack_ringbuffer_t* levels = nullptr;
velmora::JackClockOffset* clockOffset = nullptr;
std::atomic<bool> ending { false };

int process(jack_nframes_t frames, void*)
{
    double sum = 0;
    for (jack_port_t* port : inputs) {
        const auto* samples = static_cast<const float*>(jack_port_get_buffer(port, frames));
        for (jack_nframes_t i = 0; i < frames; ++i)
            sum += static_cast<double>(samples[i]) * samples[i];
    }
    const Level level { static_cast<std::int64_t>(jack_frames_to_time(client, jack_last_frame_time(client))) + clockOffset->refresh(),
        static_cast<float>(std::sqrt(sum / (2.0 * frames))) };
    if (jack_ringbuffer_write_space(levels) >= sizeof level)
        jack_ringbuffer_write(levels, reinterpret_cast<const char*>(&level), sizeof level);
    return 0;
}

void connectTo(const std::string& source)
{
    const char* sides[] = { "left", "right" };
    for (std::size_t i = 0; i < inputs.size(); ++i)
        if (jack_port_connected(inputs[i]) == 0)
            jack_connect(client, (source + ":" + sides[i]).c_str(), jack_port_name(inputs[i]));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: audio_onsets CLIENT SOURCE-CLIENT\n");
        return 2;
    }
    std::signal(SIGTERM, [](int) { ending = true; });
    client = jack_client_open(argv[1], JackNoStartServer, nullptr);
    if (!client) {
        std::fprintf(stderr, "no JACK server\n");
        return 1;
    }
    velmora::JackClockOffset offset;
    offset.reset(velmora::jackToMonotonicOffset());
    clockOffset = &offset;
    levels = jack_ringbuffer_create(sizeof(Level) * 4096);
    inputs[0] = jack_port_register(client, "in_1", JACK_DEFAULT_AUDIO_TYPE, JackPortIsInput, 0);
    inputs[1] = jack_port_register(client, "in_2", JACK_DEFAULT_AUDIO_TYPE, JackPortIsInput, 0);
    jack_set_process_callback(client, process, nullptr);
    if (!inputs[0] || !inputs[1] || jack_activate(client) != 0) {
        std::fprintf(stderr, "the listener could not start\n");
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    // A note starts where the level rises above 1.5 times the lowest of the
    // last few periods and above silence; one start is counted once in 60 ms.
    constexpr float Silence = 1e-3f;
    constexpr std::size_t Behind = 4;
    constexpr std::int64_t OnceInUs = 60'000;
    std::deque<float> recent;
    std::int64_t lastOnset = -OnceInUs;
    while (!ending) {
        connectTo(argv[2]);
        Level level {};
        while (jack_ringbuffer_read_space(levels) >= sizeof level) {
            jack_ringbuffer_read(levels, reinterpret_cast<char*>(&level), sizeof level);
            const float before = recent.empty() ? 0.0f : *std::min_element(recent.begin(), recent.end());
            if (level.rms > Silence * 3 && level.rms > 1.5f * before + Silence && level.atUs - lastOnset >= OnceInUs) {
                std::printf("onset %lld\n", static_cast<long long>(level.atUs));
                std::fflush(stdout);
                lastOnset = level.atUs;
            }
            recent.push_back(level.rms);
            if (recent.size() > Behind)
                recent.pop_front();
        }
        usleep(5000);
    }
    jack_client_close(client);
    jack_ringbuffer_free(levels);
    return 0;
}
