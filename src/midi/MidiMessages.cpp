// SPDX-License-Identifier: GPL-3.0-or-later
#include "MidiMessages.h"

namespace velmora {

ShortMessage noteOnMessage(const NoteTable& notes, std::string_view name)
{
    const NoteEntry* entry = notes.find(name);
    return entry ? makeShortMessage(0x90, entry->midiNote, 0x40) : 0;
}

std::vector<unsigned char> wireBytes(ShortMessage message)
{
    const auto status = static_cast<unsigned char>(message & 0xFF);
    const auto data1 = static_cast<unsigned char>((message >> 8) & 0x7F);
    const auto data2 = static_cast<unsigned char>((message >> 16) & 0x7F);
    const unsigned kind = status & 0xF0u;
    if (kind == 0xC0 || kind == 0xD0)
        return { status, data1 };
    return { status, data1, data2 };
}

void MidiStreamParser::startMessage(unsigned char status)
{
    m_have = 0;
    m_inSystemExclusive = status == 0xF0;
    if (status < 0xF0) {
        // Channel messages: program change and channel pressure have one data byte.
        m_runningStatus = status;
        m_need = (status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0 ? 2 : 3;
    } else {
        // System common messages end running status; 0xF7 and the undefined ones stand alone.
        m_runningStatus = 0;
        m_need = status == 0xF2 ? 3 : status == 0xF1 || status == 0xF3 ? 2 : 1;
        if (status == 0xF0 || status == 0xF7)
            return;
    }
    m_message[0] = status;
    m_have = 1;
}

KeyboardEvent classifyKeyboardMessage(const unsigned char* bytes, std::size_t size)
{
    if (!bytes || size < 3)
        return {};
    const unsigned kind = bytes[0] & 0xF0u;
    const int note = bytes[1] & 0x7F;
    if (kind == 0x90 && (bytes[2] & 0x7F) > 0)
        return { KeyboardEvent::Kind::Down, note, bytes[2] & 0x7F };
    if (kind == 0x90 || kind == 0x80)
        return { KeyboardEvent::Kind::Up, note };
    // All Sound Off and All Notes Off: the panic button of most keyboards.
    if (kind == 0xB0 && (note == 120 || note == 123))
        return { KeyboardEvent::Kind::AllUp, 0 };
    return {};
}

} // namespace velmora
