// SPDX-License-Identifier: GPL-3.0-or-later
// What opening a MIDI device answers: the codes the learner's failure
// messages are chosen by.
#pragma once

namespace velmora {

enum MidiResult : int {
    MidiOk = 0,
    MidiError = 1, // anything not listed below
    MidiBadDeviceId = 2, // no such device
    MidiAllocated = 4, // the device is in use
    MidiNoMemory = 7,
    MidiNoMap = 66,
    MidiNoDevice = 68,
    // Ours: no sound server (PulseAudio, PipeWire, JACK) and no sound card answered.
    MidiNoSoundServer = 100,
};

} // namespace velmora
