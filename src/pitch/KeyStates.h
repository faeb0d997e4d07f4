// SPDX-License-Identifier: GPL-3.0-or-later
// Which keys an attached keyboard holds down now: the live state, kept apart
// from the fixed note table. Only the 88 keys of a piano (MIDI 21 to 108) can
// be held; any other number is refused and changes nothing.
#pragma once

#include <bitset>
#include <vector>

namespace velmora {

class KeyStates {
public:
    static constexpr int LowestKey = 21; // A0
    static constexpr int HighestKey = 108; // C8

    // Sets a key down or up; returns its state now (false for a number outside the piano).
    bool setDown(int midiNote, bool down)
    {
        if (!isPianoKey(midiNote))
            return false;
        m_down[static_cast<std::size_t>(midiNote)] = down;
        return down;
    }
    // Inverts a key's state; returns its state now (false, and no change, outside the piano).
    bool toggle(int midiNote) { return isPianoKey(midiNote) && setDown(midiNote, !isDown(midiNote)); }
    bool isDown(int midiNote) const { return isPianoKey(midiNote) && m_down[static_cast<std::size_t>(midiNote)]; }
    // The keys held down, lowest first.
    std::vector<int> held() const
    {
        std::vector<int> keys;
        for (int note = LowestKey; note <= HighestKey; ++note)
            if (m_down[static_cast<std::size_t>(note)])
                keys.push_back(note);
        return keys;
    }

private:
    static constexpr bool isPianoKey(int midiNote) { return midiNote >= LowestKey && midiNote <= HighestKey; }
    std::bitset<128> m_down;
};

} // namespace velmora
