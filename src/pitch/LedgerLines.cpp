// SPDX-License-Identifier: GPL-3.0-or-later
#include "LedgerLines.h"

#include "NoteTable.h"

#include <optional>
#include <string_view>

namespace velmora {

std::optional<int> whiteKeyNumber(std::string_view name)
{
    if (isBlackKey(name))
        name.remove_prefix(1);
    if (name.size() != 2 || name[1] < '0' || name[1] > '9')
        return std::nullopt;
    constexpr std::string_view Letters = "CDEFGAB";
    const auto letter = Letters.find(name[0]);
    if (letter == std::string_view::npos)
        return std::nullopt;
    return (name[1] - '0') * 7 + static_cast<int>(letter);
}

LedgerLines ledgerLinesFor(std::string_view noteName, Clef clef)
{
    const auto number = whiteKeyNumber(noteName);
    if (!number)
        return {};
    // Bottom line and the range the table gives a place: E4 with C3..A6 under
    // the treble clef, G2 with E1..C5 under the bass clef.
    const int bottomLine = clef == Clef::Treble ? 30 : 18;
    const int lowest = bottomLine - 9;
    const int highest = bottomLine + 17;
    if (*number < lowest || *number > highest)
        return {};
    const int steps = *number - bottomLine;
    LedgerLines lines;
    if (steps >= 10)
        lines.above = (steps - 8) / 2;
    if (steps <= -2)
        lines.below = -steps / 2;
    return lines;
}

} // namespace velmora
