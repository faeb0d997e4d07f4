// SPDX-License-Identifier: GPL-3.0-or-later
// What the sound and MIDI libraries print. ALSA, JACK and RtMidi write their
// own diagnostics to the terminal (some thirty lines on a machine without a
// sequencer or a JACK server); a normal start prints nothing, and a device
// that fails gets one line of ours instead. With debugging on (VELMORA_DEBUG=1,
// read once by main) the libraries speak.
#pragma once

#include <iostream>
#include <sstream>

namespace velmora {

// Whether the program logs what it does and lets the libraries speak; off
// until main says otherwise, before any device opens. Read from any thread.
bool debugOutput();
void setDebugOutput(bool on);

// Once per process: ALSA's error handler and JACK's error and info functions
// print nothing unless debugOutput().
void routeLibraryDiagnostics();

// Runs `work` with what it writes to std::cerr held back (RtMidi's warnings,
// printed before an error callback can be set), unless debugOutput().
template <typename Work> decltype(auto) withQuietStandardError(Work&& work)
{
    if (debugOutput())
        return work();
    std::ostringstream held;
    std::streambuf* previous = std::cerr.rdbuf(held.rdbuf());
    struct Restore {
        std::streambuf* buffer;
        ~Restore() { std::cerr.rdbuf(buffer); }
    } restore { previous };
    return work();
}

} // namespace velmora
