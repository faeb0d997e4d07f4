// SPDX-License-Identifier: GPL-3.0-or-later
#include "Diagnostics.h"

#include <alsa/asoundlib.h>
#include <jack/jack.h>

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace velmora {

namespace {

// Holds the process-wide debug switch and, while it is off, points ALSA's and JACK's message hooks
// at functions that discard what they are given.
std::atomic<bool> debugging { false };

void dropAlsaMessage(const char*, int, const char*, int, const char*, ...) { }
void dropJackMessage(const char*) { }

} // namespace

bool debugOutput() { return debugging.load(std::memory_order_relaxed); }

void setDebugOutput(bool on) { debugging.store(on, std::memory_order_relaxed); }

void routeLibraryDiagnostics()
{
    static std::once_flag routed;
    std::call_once(routed, [] {
        // The switch is read on the first call alone; setting it later leaves the routing as it
        // is.
        if (debugOutput())
            return;
        snd_lib_error_set_handler(&dropAlsaMessage);
        jack_set_error_function(&dropJackMessage);
        jack_set_info_function(&dropJackMessage);
    });
}

} // namespace velmora
