// SPDX-License-Identifier: GPL-3.0-or-later
// A MIDI keyboard in a process of its own, for tests and benchmarks: a plain
// JACK client with one MIDI output port "<client>:keys". It prints "ready",
// then follows commands read from standard input, one per line:
//   send B1 B2 B3     one message, bytes in decimal
//   await-connection  waits until a reader is connected, prints "connected N"
//   replug            closes the client and opens it again under the same
//                     name, as a USB keyboard pulled out and plugged back in
//   burst N [P]       N note-ons: note i%128, velocity 1+(i/128)%127, on
//                     channels 1 and 2 in turn; with P, at most P a millisecond
//   spaced N US       N note-ons as burst gives them, one every US
//                     microseconds: a long performance, across thousands
//                     of periods
//   period F:B1,B2[,B3] ...
//                     the messages in one period, each at its frame F (in
//                     order, within the period), once the queue is empty;
//                     prints "played T ..." with the time each was played,
//                     in microseconds on the monotonic clock
//   timed T:B1,B2[,B3] ...
//                     each message at the monotonic time T (microseconds,
//                     in order), placed at the frame JACK gives that time in
//                     the period that holds it; prints "played T ..." with
//                     the time each was played (as for period, in the
//                     command's order), then "done"
//   quit              (or end of input)
// and prints "done" when a command's messages are all queued. Messages are
// never dropped: when the port's buffer for a period is full, the rest wait
// for the next period, in order.
#include "JackClock.h"

#include <jack/jack.h>
#include <jack/midiport.h>
#include <jack/ringbuffer.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <limits>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

jack_port_t* port = nullptr;
jack_ringbuffer_t* queue = nullptr;

// One period's messages at their frames, handed to the process callback.
struct TimedMessage {
    jack_nframes_t frame = 0;
    std::vector<unsigned char> bytes;
};
std::vector<TimedMessage> periodMessages;
std::atomic<int> periodState { 0 }; // 0 idle, 1 waiting for the next period, 2 written
jack_nframes_t periodStart = 0;
jack_client_t* activeClient = nullptr;

// Messages due at times of JACK's clock, handed to the process callback.
struct DueMessage {
    jack_time_t atUs = 0;
    std::vector<unsigned char> bytes;
    jack_time_t playedUs = 0; // JACK's time of the frame it went out at
    std::size_t order = 0; // in the command
};
std::vector<DueMessage> dueMessages;
std::atomic<std::size_t> dueSent { 0 };
std::atomic<bool> dueWaiting { false };

// Each due message in the period that holds its time, at the frame the
// current period's estimate of the clock gives it (as a reader converts it back).
void writeDue(void* buffer, jack_nframes_t frames)
{
    const jack_nframes_t start = jack_last_frame_time(activeClient);
    const jack_time_t end = jack_frames_to_time(activeClient, start + frames);
    std::size_t next = dueSent.load();
    for (; next < dueMessages.size() && dueMessages[next].atUs < end; ++next) {
        const jack_nframes_t frame = jack_time_to_frames(activeClient, dueMessages[next].atUs);
        const jack_nframes_t offset = frame < start ? 0 : std::min(frame - start, frames - 1);
        jack_midi_event_write(buffer, offset, dueMessages[next].bytes.data(), dueMessages[next].bytes.size());
        dueMessages[next].playedUs = jack_frames_to_time(activeClient, start + offset);
    }
    dueSent = next;
}

// Each queued message: one length byte, then the bytes.
int process(jack_nframes_t frames, void*)
{
    void* buffer = jack_port_get_buffer(port, frames);
    jack_midi_clear_buffer(buffer);
    if (periodState.load() == 1 && jack_ringbuffer_read_space(queue) == 0) {
        periodStart = jack_last_frame_time(activeClient);
        for (const TimedMessage& message : periodMessages)
            jack_midi_event_write(buffer, message.frame, message.bytes.data(), message.bytes.size());
        periodState = 2;
        return 0;
    }
    if (dueWaiting.load()) {
        writeDue(buffer, frames);
        return 0;
    }
    unsigned char length = 0;
    while (jack_ringbuffer_peek(queue, reinterpret_cast<char*>(&length), 1) == 1 && jack_ringbuffer_read_space(queue) >= 1u + length) {
        jack_midi_data_t* event = jack_midi_event_reserve(buffer, 0, length);
        if (!event)
            break; // this period is full; the rest go next period
        jack_ringbuffer_read_advance(queue, 1);
        jack_ringbuffer_read(queue, reinterpret_cast<char*>(event), length);
    }
    return 0;
}

void enqueue(const std::vector<unsigned char>& bytes)
{
    const auto length = static_cast<unsigned char>(bytes.size());
    while (jack_ringbuffer_write_space(queue) < 1u + length)
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    // The length goes in last, so the JACK thread never sees half a message.
    std::vector<char> record(1 + length);
    record[0] = static_cast<char>(length);
    std::memcpy(record.data() + 1, bytes.data(), length);
    jack_ringbuffer_write(queue, record.data(), record.size());
}

} // namespace

jack_client_t* plugIn(const std::string& name)
{
    jack_client_t* client = jack_client_open(name.c_str(), JackNoStartServer, nullptr);
    if (!client)
        return nullptr;
    port = jack_port_register(client, "keys", JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0);
    jack_set_process_callback(client, process, nullptr);
    activeClient = client;
    jack_activate(client);
    return client;
}

int main(int argc, char* argv[])
{
    const std::string name = argc > 1 ? argv[1] : "TestKeyboard";
    queue = jack_ringbuffer_create(1 << 20);
    jack_client_t* client = plugIn(name);
    if (!client) {
        std::cerr << "midi_sender: no JACK server\n";
        return 1;
    }
    std::cout << "ready" << std::endl;

    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream words(line);
        std::string command;
        words >> command;
        if (command == "quit")
            break;
        if (command == "send") {
            std::vector<unsigned char> bytes;
            int value = 0;
            while (words >> value)
                bytes.push_back(static_cast<unsigned char>(value));
            enqueue(bytes);
        } else if (command == "replug") {
            jack_client_close(client);
            jack_ringbuffer_reset(queue);
            client = plugIn(name);
            if (!client) {
                std::cerr << "midi_sender: the JACK server is gone\n";
                return 1;
            }
        } else if (command == "await-connection") {
            // Until a reader is connected to the port (at most 5 s), then two
            // periods more, so that the next message reaches it.
            for (int i = 0; i < 1000 && jack_port_connected(port) == 0; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            std::cout << "connected " << jack_port_connected(port) << std::endl;
        } else if (command == "period") {
            periodMessages.clear();
            std::string event;
            while (words >> event) {
                TimedMessage message;
                message.frame = static_cast<jack_nframes_t>(std::stoul(event.substr(0, event.find(':'))));
                std::istringstream bytes(event.substr(event.find(':') + 1));
                std::string value;
                while (std::getline(bytes, value, ','))
                    message.bytes.push_back(static_cast<unsigned char>(std::stoi(value)));
                periodMessages.push_back(message);
            }
            periodState = 1;
            while (periodState.load() != 2)
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            periodState = 0;
            const std::int64_t offset = velmora::jackToMonotonicOffset(20);
            std::cout << "played";
            for (const TimedMessage& message : periodMessages)
                std::cout << ' ' << static_cast<std::int64_t>(jack_frames_to_time(client, periodStart + message.frame)) + offset;
            std::cout << std::endl;
        } else if (command == "timed") {
            const std::int64_t offset = velmora::jackToMonotonicOffset(20); // monotonic microseconds onto JACK's clock
            dueMessages.clear();
            std::string event;
            while (words >> event) {
                DueMessage message;
                message.order = dueMessages.size();
                message.atUs = static_cast<jack_time_t>(std::stoll(event.substr(0, event.find(':'))) - offset);
                std::istringstream bytes(event.substr(event.find(':') + 1));
                std::string value;
                while (std::getline(bytes, value, ','))
                    message.bytes.push_back(static_cast<unsigned char>(std::stoi(value)));
                dueMessages.push_back(message);
            }
            std::stable_sort(
                dueMessages.begin(), dueMessages.end(), [](const DueMessage& a, const DueMessage& b) { return a.atUs < b.atUs; });
            dueSent = 0;
            dueWaiting = true;
            while (dueSent.load() < dueMessages.size())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            dueWaiting = false;
            std::vector<std::int64_t> played(dueMessages.size());
            for (const DueMessage& message : dueMessages)
                played[message.order] = static_cast<std::int64_t>(message.playedUs) + offset;
            std::cout << "played";
            for (const std::int64_t at : played)
                std::cout << ' ' << at;
            std::cout << std::endl;
        } else if (command == "spaced") {
            int count = 0;
            long long gapUs = 0;
            words >> count >> gapUs;
            auto due = std::chrono::steady_clock::now();
            for (int i = 0; i < count; ++i) {
                std::this_thread::sleep_until(due);
                due += std::chrono::microseconds(gapUs);
                enqueue({ static_cast<unsigned char>(0x90 | (i % 2)), static_cast<unsigned char>(i % 128),
                    static_cast<unsigned char>(1 + (i / 128) % 127) });
            }
        } else if (command == "burst") {
            int count = 0;
            int perMs = 0;
            words >> count >> perMs;
            for (int i = 0; i < count; ++i) {
                if (perMs > 0 && i > 0 && i % perMs == 0)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                enqueue({ static_cast<unsigned char>(0x90 | (i % 2)), static_cast<unsigned char>(i % 128),
                    static_cast<unsigned char>(1 + (i / 128) % 127) });
            }
        }
        std::cout << "done" << std::endl;
    }
    // Let the queue drain before the port goes away.
    for (int i = 0; i < 200 && jack_ringbuffer_read_space(queue) > 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    jack_client_close(client);
    jack_ringbuffer_free(queue);
    return 0;
}
