// SPDX-License-Identifier: GPL-3.0-or-later
// A worksheet to print: music engraved on A4 pages of a PDF, as many systems
// to a page as fit, under a title and a line that says what it is.
#pragma once

#include "Music.h"

#include <QString>

#include <vector>

namespace velmora {

class MusicFont;

// `parts`: music engraved one after another (a piece's parts between changes
// of clef, key or time). False when the file cannot be written.
bool writeWorksheet(
    const QString& path, const std::vector<Music>& parts, const QString& title, const QString& subtitle, const MusicFont& font);

} // namespace velmora
