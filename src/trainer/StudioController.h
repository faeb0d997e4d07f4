// SPDX-License-Identifier: GPL-3.0-or-later
// The reading studio's side of the controller: the keys played into its
// session from the mouse, the computer keyboard or a MIDI keyboard, the sound
// of the first two, the record of every answer and the log of questions.
#pragma once

#include "ProgressStore.h"
#include "Studio.h"

#include <cstdint>
#include <functional>
#include <set>

namespace velmora {

class SoundOutput;

class StudioController {
public:
    StudioController(const Clock& clock, RandomSource& random, SoundOutput& sound, std::function<std::int64_t()> wallClockMs, bool log);

    StudioSession& session() { return m_session; }
    const StudioSession& session() const { return m_session; }

    // The window opened: a new session, counted from nought.
    void begin();
    void setSettings(const StudioSettings& settings);

    // A key of the screen or of the computer keyboard: heard at once, then judged.
    void press(int midiNote);
    void release(int midiNote);
    // A key of a MIDI keyboard: judged, and heard only as the keyboard's own option says.
    void playFromKeyboard(int midiNote, bool down);
    const std::set<int>& heldKeys() const { return m_held; }

    // Something the window shows has changed.
    std::function<void()> onChanged;
    // An answer to keep in the history.
    std::function<void(const RecordedStudioAnswer&)> onRecord;

private:
    void judge(int midiNote);
    void logQuestion() const;
    StudioSession m_session;
    SoundOutput& m_sound;
    std::function<std::int64_t()> m_wallClockMs;
    std::int64_t m_sessionMs = 0;
    std::set<int> m_held;
    bool m_log;
};

} // namespace velmora
