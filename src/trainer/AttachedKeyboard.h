// SPDX-License-Identifier: GPL-3.0-or-later
// What a message from an attached MIDI keyboard does: the key it names goes
// down or up in the note table and on screen, and a key going down is played
// into the practice session like a mouse press on the same key, without being
// sounded. Plain C++, so that it can be driven by a fuzzer.
#pragma once

#include "KeyStates.h"
#include "MidiMessages.h"
#include "NoteTable.h"
#include "PracticeSession.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

class AttachedKeyboard {
public:
    // Gives the on-screen key of that name its down or up look, if there is one.
    using ShowKey = std::function<void(const std::string& noteName, bool down)>;
    // Sounds a key as played: a note-on at its velocity, or 0 for a note-off.
    // `played`: the keyboard's own message (false: a key lifted here, at an
    // unplug or an All Notes Off).
    using SoundKey = std::function<void(int midiNote, int velocity, bool played)>;

    AttachedKeyboard(const NoteTable& notes, PracticeSession& session, ShowKey showKey)
        : m_notes(notes)
        , m_session(session)
        , m_showKey(std::move(showKey))
    {
    }

    // Bytes as the keyboard sent them: one message, part of one, or several,
    // played at `playedAtMs` on the practice's clock (now, when not given).
    void handleMidiMessage(const unsigned char* bytes, std::size_t size, std::optional<std::int64_t> playedAtMs = std::nullopt);
    // Every key the keyboard holds comes up: it was unplugged, or asked for it.
    void releaseAllKeys();
    // With one, the keys played are also sounded (a keyboard without a voice of its own).
    void setSoundKey(SoundKey soundKey) { m_soundKey = std::move(soundKey); }
    // While set, the keys played answer elsewhere (the reading studio) instead
    // of the practice session and the main window's keys.
    using PlayElsewhere = std::function<void(int midiNote, bool down, std::optional<std::int64_t> playedAtMs)>;
    void setPlayElsewhere(PlayElsewhere playElsewhere) { m_playElsewhere = std::move(playElsewhere); }
    // The keys held down now, lowest first.
    std::vector<std::string> heldKeys() const;
    bool isHeld(std::string_view noteName) const
    {
        const NoteEntry* entry = m_notes.find(noteName);
        return entry && m_held.isDown(entry->midiNote);
    }

private:
    void handleWholeMessage(const unsigned char* bytes, std::size_t size, std::optional<std::int64_t> playedAtMs);
    MidiStreamParser m_parser;
    const NoteTable& m_notes;
    KeyStates m_held;
    PracticeSession& m_session;
    ShowKey m_showKey;
    SoundKey m_soundKey;
    PlayElsewhere m_playElsewhere;
};

} // namespace velmora
