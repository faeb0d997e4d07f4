// SPDX-License-Identifier: GPL-3.0-or-later
// A learner's instrument for end-to-end tests: a JACK client that plays
// notes rendered by FluidSynth into a port (velmora:microphone). Arguments:
// the port, the General MIDI program, and the soundfont to render with (the
// system's default when not given). Commands on standard input, one a line:
// "connect" (waits for the port, says "connected"), "play <MIDI note>", "quit".
#include "FluidSynthOutput.h"
#include "InstrumentListening.h"
#include "InstrumentPlayer.h"
#include "ListeningFixtures.h"

#include <cstdio>
#include <iostream>
#include <string>
#include <thread>

using namespace velmora;

int main(int argc, char** argv)
{
    const std::string port = argc > 1 ? argv[1] : "velmora:microphone";
    const int program = argc > 2 ? std::atoi(argv[2]) : 0;
    const std::string soundFont = argc > 3 ? argv[3] : debianGeneralMidiSoundFont();
    fixtures::Renderer renderer(soundFont);
    if (!renderer.ready()) {
        std::fprintf(stderr, "instrument_player: cannot load the soundfont %s\n", soundFont.c_str());
        return 1;
    }
    test::InstrumentPlayer player;
    if (!player.ready()) {
        std::fprintf(stderr, "instrument_player: no JACK server\n");
        return 1;
    }
    std::string command;
    while (std::cin >> command) {
        if (command == "connect") {
            // The program registers its port when it starts listening.
            bool connected = false;
            for (int attempt = 0; attempt < 300 && !connected; ++attempt) {
                connected = player.connectTo(port);
                if (!connected)
                    std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
            std::printf(connected ? "connected\n" : "not connected\n");
            std::fflush(stdout);
        } else if (command == "play") {
            int note = 0;
            std::cin >> note;
            const fixtures::Sound sound = renderer.notes(program, { note }, fixtures::Noise::Pink, 20);
            player.play(sound.samples, sound.onsetFrame);
            std::printf("played %d\n", note);
            std::fflush(stdout);
        } else if (command == "quit") {
            break;
        }
    }
    return 0;
}
