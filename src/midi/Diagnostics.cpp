// SPDX-License-Identifier: GPL-3.0-or-later
#include "Diagnostics.h"

#include <alsa/asoundlib.h>
#include <jack/jack.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string_view>

namespace velmora {

namespace {

void dropAlsaMessage(const char*, int, const char*, int, const char*, ...) { }
void dropJackMessage(const char*) { }

} // namespace

bool debugOutput()
{
    // A developer's switch, read where it acts.
    const char* value = std::getenv("VELMORA_DEBUG");
    // Any other text switches it on, "false" and "no" included.
    return value && *value && std::string_view(value) != "0";
}

void routeLibraryDiagnostics()
{
    static std::once_flag routed;
    std::call_once(routed, [] {
        // Returning here also uses up the once_flag, so the first call decides for the whole
        // process and a later change of VELMORA_DEBUG moves no handler.
        if (debugOutput())
            return;
        snd_lib_error_set_handler(&dropAlsaMessage);
        // JACK passes one finished string, ALSA a format with arguments, hence two functions.
        jack_set_error_function(&dropJackMessage);
        jack_set_info_function(&dropJackMessage);
    });
}

} // namespace velmora
