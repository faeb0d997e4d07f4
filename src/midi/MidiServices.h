// SPDX-License-Identifier: GPL-3.0-or-later
// Which MIDI services the ports are looked for on: ALSA's sequencer, JACK, or
// both (ALSA first). Chosen once at start (--midi-api) and handed to the
// keyboard input, the external output and the port watcher.
#pragma once

namespace velmora {

enum class MidiService { Alsa, Jack };

struct MidiServices {
    bool alsa = true;
    bool jack = true;

    static constexpr MidiServices only(MidiService service) { return { service == MidiService::Alsa, service == MidiService::Jack }; }
    constexpr bool allows(MidiService service) const { return service == MidiService::Alsa ? alsa : jack; }
    bool operator==(const MidiServices&) const = default;
};

} // namespace velmora
