// SPDX-License-Identifier: GPL-3.0-or-later
// Chord questions: the chords asked, and how notation lays a chord's note
// heads and sharps out on one column of the staff.
#pragma once

#include "LedgerLines.h"
#include "NoteTable.h"

#include <string>
#include <vector>

namespace velmora {

// Note names, lowest first.
using Chord = std::vector<std::string>;

// The seven triads on the white keys (C major's: major, minor and the
// diminished one on B) in root position, first and second inversion, close
// position, every note among the keys from `firstNote` on (`count` keys of
// the note table, sharps included).
std::vector<Chord> closeTriadsOfCMajor(const NoteTable& notes, int firstNote, int count);

// One head of a chord on the staff.
struct ChordHead {
    std::string note;
    int top = 0; // as a single note's head
    int column = 0; // 1: set to the right of the stem column, as the upper note of a second
    bool sharp = false;
    int sharpColumn = 0; // 0 next to the heads; each further column one sign further left
    bool operator==(const ChordHead&) const = default;
};

// The heads of a chord (any notes, lowest or highest first) as notation sets
// them: one column; of two heads a second apart the upper one to the right;
// sharps left of the heads, moved one column further left where they would
// touch a sharp above them (closer than a seventh). Lowest note first.
std::vector<ChordHead> layoutChord(const NoteTable& notes, std::vector<std::string> names, Clef clef);

// The ledger lines of all the notes together.
LedgerLines ledgerLinesOfChord(const std::vector<std::string>& names, Clef clef);

} // namespace velmora
