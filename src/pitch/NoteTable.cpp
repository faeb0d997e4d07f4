// SPDX-License-Identifier: GPL-3.0-or-later
#include "NoteTable.h"

namespace velmora {

namespace {

// Walks the white keys of one clef's column: a place value starting at 126 that
// rises 4.5 pixels (half a staff space) per white key between the first and the
// last note the staff can show. Sharps take the place of the natural below.
class StaffColumn {
public:
    StaffColumn(std::string_view first, std::string_view pastLast)
        : m_first(first)
        , m_pastLast(pastLast)
    {
    }

    int placeOf(const std::string& name, bool isSharp)
    {
        if (name == m_first)
            m_onStaff = true;
        if (name == m_pastLast)
            m_onStaff = false;
        if (!m_onStaff)
            return NoStaffPosition;
        if (isSharp)
            return static_cast<int>(m_acc + 4.5);
        const int place = static_cast<int>(m_acc);
        m_acc -= 4.5;
        return place;
    }

private:
    std::string_view m_first;
    std::string_view m_pastLast;
    double m_acc = 126.0;
    bool m_onStaff = false;
};

} // namespace

void NoteTable::build()
{
    auto setSingle = [this](int index, const char* name, int midi) {
        m_entries[static_cast<std::size_t>(index)] = NoteEntry { name, midi, isBlackKey(name), NoStaffPosition, NoStaffPosition };
    };
    setSingle(1, "A0", 21);
    setSingle(2, "#A0", 22);
    setSingle(3, "B0", 23);
    setSingle(88, "C8", 108);

    // Treble: bottom line E4, so C3 (nine white keys below) sits at 126.
    // Bass: bottom line G2, so E1 sits at 126 by the same rule.
    StaffColumn treble("C3", "B6");
    StaffColumn bass("E1", "D5");
    int index = 4;
    int midi = 24;
    for (int octave = 1; octave <= 7; ++octave) {
        for (const char* octaveName : OctaveKeyNames) {
            NoteEntry& entry = m_entries[static_cast<std::size_t>(index)];
            entry.name = std::string(octaveName) + static_cast<char>('0' + octave);
            entry.midiNote = midi;
            entry.isSharp = isBlackKey(octaveName);
            entry.trebleTop = treble.placeOf(entry.name, entry.isSharp);
            entry.bassTop = bass.placeOf(entry.name, entry.isSharp);
            ++index;
            ++midi;
        }
    }
}

int NoteTable::indexOf(std::string_view name) const
{
    for (int i = 1; i <= NoteCount; ++i)
        if (m_entries[static_cast<std::size_t>(i)].name == name)
            return i;
    return 0;
}

const NoteEntry* NoteTable::find(std::string_view name) const
{
    const int index = indexOf(name);
    return index == 0 ? nullptr : &m_entries[static_cast<std::size_t>(index)];
}

std::string NoteTable::nameOfMidi(int midiNote) const
{
    if (midiNote < 21 || midiNote > 108)
        return {};
    return m_entries[static_cast<std::size_t>(midiNote - 20)].name;
}

} // namespace velmora
