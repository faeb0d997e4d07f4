// SPDX-License-Identifier: GPL-3.0-or-later
// The 88 keys of a piano, A0 to C8: names, MIDI numbers and staff places, fixed
// once built (which keys are held down now is KeyStates'). Index 1 is A0, 88 is
// C8; index 0 is the "no such note" answer of every lookup.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace velmora {

inline constexpr int NoStaffPosition = -100;

// The keys of an octave from C, as this program names them ("#C" is C sharp).
inline constexpr std::array<const char*, 12> OctaveKeyNames = { "C", "#C", "D", "#D", "E", "F", "#F", "G", "#G", "A", "#A", "B" };
// Whether a key is black: its name starts with '#'. The one answer to that question.
constexpr bool isBlackKey(std::string_view noteName) { return !noteName.empty() && noteName.front() == '#'; }
inline constexpr int NoteCount = 88;

struct NoteEntry {
    std::string name;
    int midiNote = 0;
    bool isSharp = false;
    int trebleTop = NoStaffPosition;
    int bassTop = NoStaffPosition;
};

class NoteTable {
public:
    NoteTable() { build(); }

    void build();

    // 1..88, or 0 when no entry has exactly this name.
    int indexOf(std::string_view name) const;
    // The name of the key, or "" for a number outside 21..108.
    std::string nameOfMidi(int midiNote) const;

    const NoteEntry& operator[](int index) const { return m_entries.at(static_cast<std::size_t>(index)); }
    const NoteEntry* find(std::string_view name) const;

private:
    // Slot 0 stays empty so that the indices match the piano's key numbers.
    std::array<NoteEntry, NoteCount + 1> m_entries {};
};

} // namespace velmora
