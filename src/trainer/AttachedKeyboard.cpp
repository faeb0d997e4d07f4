// SPDX-License-Identifier: GPL-3.0-or-later
#include "AttachedKeyboard.h"

namespace velmora {

void AttachedKeyboard::handleMidiMessage(const unsigned char* bytes, std::size_t size, std::optional<std::int64_t> playedAtMs)
{
    m_parser.feed(bytes, size,
        [this, playedAtMs](const unsigned char* message, std::size_t length) { handleWholeMessage(message, length, playedAtMs); });
}

void AttachedKeyboard::handleWholeMessage(const unsigned char* bytes, std::size_t size, std::optional<std::int64_t> playedAtMs)
{
    const KeyboardEvent event = classifyKeyboardMessage(bytes, size);
    if (event.kind == KeyboardEvent::Kind::None)
        return;
    if (event.kind == KeyboardEvent::Kind::AllUp) {
        releaseAllKeys();
        return;
    }
    // Heard first: judging and drawing can wait a moment, the sound cannot.
    if (m_soundKey)
        m_soundKey(event.note, event.kind == KeyboardEvent::Kind::Down ? event.velocity : 0, true);
    const std::string name = m_notes.nameOfMidi(event.note);
    if (name.empty())
        return;
    const bool down = m_held.setDown(event.note, event.kind == KeyboardEvent::Kind::Down);
    if (m_playElsewhere) {
        m_playElsewhere(event.note, down, playedAtMs);
        return;
    }
    if (m_showKey)
        m_showKey(name, down);
    if (down)
        m_session.playNote(name, playedAtMs);
    if (m_session.mode() == ModeFree && m_session.options().chords)
        m_session.showHeldKeys(heldKeys());
}

std::vector<std::string> AttachedKeyboard::heldKeys() const
{
    std::vector<std::string> held;
    for (int note : m_held.held())
        held.push_back(m_notes.nameOfMidi(note));
    return held;
}

void AttachedKeyboard::releaseAllKeys()
{
    for (int note : m_held.held()) {
        m_held.setDown(note, false);
        if (m_soundKey)
            m_soundKey(note, 0, false);
        if (m_showKey)
            m_showKey(m_notes.nameOfMidi(note), false);
    }
}

} // namespace velmora
