// SPDX-License-Identifier: GPL-3.0-or-later
// `velmora --convert IN OUT`: a piece read as the studio reads it (MusicXML,
// compressed MusicXML or MIDI) and written as partwise MusicXML of what was
// read, with no display and no sound.
#pragma once

#include <QString>

namespace velmora {

struct Conversion {
    int exitCode = 0; // 0 written; 1 not read or not written
    QString message; // lines for the terminal: why it failed, or what was left out
};

Conversion convertPiece(const QString& from, const QString& to);

} // namespace velmora
