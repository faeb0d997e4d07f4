// SPDX-License-Identifier: GPL-3.0-or-later
// Short MIDI messages as one 32-bit value, least significant byte first:
// status, first data byte, second data byte.
#pragma once

#include "NoteTable.h"

#include <array>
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

// Cuts a MIDI byte stream into whole messages, as a receiver on the wire
// does: running status, real-time bytes (0xF8 and above) anywhere, even
// inside other messages, and a system exclusive message ended by its 0xF7 or
// by any other status byte, which then starts a message of its own. So an
// unended system exclusive message cannot swallow what follows it. The bytes
// may come in pieces of any size; system exclusive messages are not passed on.
class MidiStreamParser {
public:
    // (Not named `emit`: Qt defines that word away.)
    template <typename Deliver> void feed(const unsigned char* bytes, std::size_t size, Deliver&& deliver)
    {
        for (std::size_t i = 0; i < size; ++i) {
            const unsigned char byte = bytes[i];
            if (byte >= 0xF8) {
                deliver(&bytes[i], std::size_t(1));
                continue;
            }
            if (byte & 0x80) {
                startMessage(byte);
            } else if (!m_inSystemExclusive) {
                if (m_have == 0 && m_runningStatus != 0)
                    startMessage(m_runningStatus);
                if (m_have == 0)
                    continue; // a stray data byte
                m_message[m_have++] = byte;
            }
            if (m_have != 0 && m_have == m_need) {
                deliver(m_message.data(), m_need);
                m_have = 0;
            }
        }
    }

private:
    void startMessage(unsigned char status);
    std::array<unsigned char, 3> m_message {};
    std::size_t m_have = 0; // bytes of m_message gathered so far
    std::size_t m_need = 0; // its whole length
    unsigned char m_runningStatus = 0;
    bool m_inSystemExclusive = false;
};

// What a message from an attached keyboard means for its key.
struct KeyboardEvent {
    enum class Kind { None, Down, Up, AllUp };
    Kind kind = Kind::None;
    int note = 0;
    int velocity = 0; // of a key going down
};
// Read by the status byte: note-on with velocity above 0 is a key going down,
// note-off or note-on with velocity 0 a key coming up, controllers 120 and 123
// (All Sound Off, All Notes Off) every key coming up, anything else nothing.
KeyboardEvent classifyKeyboardMessage(const unsigned char* bytes, std::size_t size);

} // namespace velmora
