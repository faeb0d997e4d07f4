// SPDX-License-Identifier: GPL-3.0-or-later
// Which short ledger lines a note needs above or below the five-line staff.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace velmora {

enum class Clef { Treble, Bass };
// 0 for the treble clef, 1 for the bass clef: for tables kept per clef.
inline constexpr std::size_t clefIndex(Clef clef) { return clef == Clef::Treble ? 0 : 1; }

struct LedgerLines {
    int above = 0; // sp1..spN
    int below = 0; // spd1..spdN
    bool operator==(const LedgerLines&) const = default;
};

// The white key a note is written on, counted from C0 = 0 (C4 = 28); a sharp
// counts as its natural. Nothing for a name that is no note.
std::optional<int> whiteKeyNumber(std::string_view noteName);

// Counted from the note's place as staff notation puts it: one line per two
// white-key steps beyond the outer staff lines, at most four. A "#" is ignored
// (a sharp sits on its natural's place). Notes the staff cannot show get none.
LedgerLines ledgerLinesFor(std::string_view noteName, Clef clef);

} // namespace velmora
