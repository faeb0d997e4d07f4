// SPDX-License-Identifier: GPL-3.0-or-later
// What the sound and MIDI libraries print. ALSA, JACK and RtMidi write their
// own diagnostics to the terminal (some thirty lines on a machine without a
// sequencer or a JACK server); a normal start prints nothing, and a device
// that fails gets one line of ours instead. VELMORA_DEBUG=1 lets the
// libraries speak.
#pragma once

#include <iostream>
#include <sstream>

namespace velmora {

// VELMORA_DEBUG is set to something other than "" or "0".
bool debugOutput();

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
