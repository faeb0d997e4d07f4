// SPDX-License-Identifier: GPL-3.0-or-later
// A MIDI keyboard in a process of its own, for tests and benchmarks: opens a
// JACK output port "<client>:keys", prints "ready", then follows commands read
// from standard input, one per line:
//   send B1 B2 B3     one message, bytes in decimal
//   burst N [P]       N note messages: note i%128, velocity 1+(i/128)%127; with P, a
//                     pause of 1 ms after every P messages (none: as fast as possible)
//   quit              (or end of input)
// After each command it prints "done".
#include <RtMidi.h>

#include <chrono>
#include <iostream>
#include <thread>
#include <sstream>
#include <string>
#include <vector>

namespace {

bool bufferFull = false;

void noteFull(RtMidiError::Type, const std::string&, void*) { bufferFull = true; }

// RtMidi drops a message when its queue to the JACK thread is full; a real
// keyboard cannot outrun its cable, so wait for room and send it again.
void sendSurely(RtMidiOut& port, const std::vector<unsigned char>& bytes)
{
    for (;;) {
        bufferFull = false;
        port.sendMessage(&bytes);
        if (!bufferFull)
            return;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

} // namespace

int main(int argc, char* argv[])
{
    const std::string client = argc > 1 ? argv[1] : "TestKeyboard";
    RtMidiOut port(RtMidi::UNIX_JACK, client);
    port.setErrorCallback(&noteFull, nullptr);
    port.openVirtualPort("keys");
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
            sendSurely(port, bytes);
        } else if (command == "burst") {
            int count = 0;
            int pacing = 0;
            words >> count >> pacing;
            for (int i = 0; i < count; ++i) {
                if (pacing > 0 && i > 0 && i % pacing == 0)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                const std::vector<unsigned char> bytes{static_cast<unsigned char>(0x90 | (i % 2)), static_cast<unsigned char>(i % 128),
                                                       static_cast<unsigned char>(1 + (i / 128) % 127)};
                sendSurely(port, bytes);
            }
        }
        std::cout << "done" << std::endl;
    }
    return 0;
}
