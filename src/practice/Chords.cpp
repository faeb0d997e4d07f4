// SPDX-License-Identifier: GPL-3.0-or-later
#include "Chords.h"

#include <algorithm>

namespace velmora {

std::vector<Chord> closeTriadsOfCMajor(const NoteTable& notes, int firstNote, int count)
{
    std::vector<std::string> whiteKeys;
    for (int index = firstNote; index < firstNote + count; ++index)
        if (!notes[index].isSharp)
            whiteKeys.push_back(notes[index].name);
    // In white-key steps from the lowest note: root position 0-2-4 (C E G),
    // first inversion 0-2-5 (E G C), second inversion 0-3-5 (G C E).
    constexpr int Shapes[3][3] = { { 0, 2, 4 }, { 0, 2, 5 }, { 0, 3, 5 } };
    std::vector<Chord> chords;
    for (const auto& shape : Shapes)
        for (std::size_t lowest = 0; lowest + static_cast<std::size_t>(shape[2]) < whiteKeys.size(); ++lowest) {
            Chord chord;
            for (int step : shape)
                chord.push_back(whiteKeys[lowest + static_cast<std::size_t>(step)]);
            chords.push_back(std::move(chord));
        }
    return chords;
}

std::vector<ChordHead> layoutChord(const NoteTable& notes, std::vector<std::string> names, Clef clef)
{
    std::vector<ChordHead> heads;
    for (const std::string& name : names) {
        const NoteEntry* entry = notes.find(name);
        if (!entry || !whiteKeyNumber(name))
            continue;
        heads.push_back({ name, clef == Clef::Treble ? entry->trebleTop : entry->bassTop, 0, entry->isSharp, 0 });
    }
    auto step = [](const ChordHead& head) { return *whiteKeyNumber(head.note); };
    std::ranges::sort(heads, [&](const ChordHead& a, const ChordHead& b) { return step(a) < step(b); });
    // A second: the upper head steps aside, unless the lower one already did.
    for (std::size_t i = 1; i < heads.size(); ++i)
        if (step(heads[i]) - step(heads[i - 1]) == 1 && heads[i - 1].column == 0)
            heads[i].column = 1;
    // Sharps from the top down, each in the nearest column free of a sign closer than a seventh.
    std::vector<const ChordHead*> placed;
    for (auto head = heads.rbegin(); head != heads.rend(); ++head) {
        if (!head->sharp)
            continue;
        int column = 0;
        while (std::ranges::any_of(
            placed, [&](const ChordHead* other) { return other->sharpColumn == column && step(*other) - step(*head) < 6; }))
            ++column;
        head->sharpColumn = column;
        placed.push_back(&*head);
    }
    return heads;
}

LedgerLines ledgerLinesOfChord(const std::vector<std::string>& names, Clef clef)
{
    LedgerLines all;
    for (const std::string& name : names) {
        const LedgerLines lines = ledgerLinesFor(name, clef);
        all.above = std::max(all.above, lines.above);
        all.below = std::max(all.below, lines.below);
    }
    return all;
}

} // namespace velmora
