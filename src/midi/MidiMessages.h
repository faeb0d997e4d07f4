// SPDX-License-Identifier: GPL-3.0-or-later
// Short MIDI messages as one 32-bit value, least significant byte first:
// status, first data byte, second data byte.
#pragma once

#include "NoteTable.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace velmora {

using ShortMessage = std::uint32_t;

constexpr ShortMessage makeShortMessage(int status, int data1, int data2 = 0)
{
    return static_cast<ShortMessage>((status & 0xFF) | ((data1 & 0xFF) << 8) | ((data2 & 0xFF) << 16));
}

// Note-on on channel 1 at velocity 64; 0 for a name the table does not hold.
ShortMessage noteOnMessage(const NoteTable& notes, std::string_view name);
constexpr ShortMessage programChangeMessage(int program) { return makeShortMessage(0xC0, program); }

// The bytes on the wire: two for program change and channel pressure, three otherwise.
std::vector<unsigned char> wireBytes(ShortMessage message);

// What a message from an attached keyboard means for its key.
struct KeyboardEvent {
    enum class Kind { None, Down, Up, AllUp };
    Kind kind = Kind::None;
    int note = 0;
};
// Read by the status byte: note-on with velocity above 0 is a key going down,
// note-off or note-on with velocity 0 a key coming up, controllers 120 and 123
// (All Sound Off, All Notes Off) every key coming up, anything else nothing.
KeyboardEvent classifyKeyboardMessage(const unsigned char* bytes, std::size_t size);

} // namespace velmora
