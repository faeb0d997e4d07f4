// SPDX-License-Identifier: GPL-3.0-or-later
// The instrument list: the 128 General MIDI programs in 16 families, each row
// "<number> <English name><blanks><Chinese name>", padded so that the Chinese
// names end in one column (42 bytes in the GBK encoding) where they fit.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// The 176 rows, UTF-8: family headers, blank rows and program rows.
const std::vector<std::string>& instrumentRows();

// Bytes the text takes in GBK: one per ASCII character, two per Chinese one.
std::size_t gbkLength(std::string_view utf8);

// Three passes, each replacing every pair of adjacent blanks by one blank.
std::string shortenBlanks(std::string_view row);

// The program a row selects: its leading number (read from at most its first
// three characters, cut at the first blank), or nothing for headers and blanks.
std::optional<int> programOfRow(std::string_view row);

} // namespace velmora
