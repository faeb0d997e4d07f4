// SPDX-License-Identifier: GPL-3.0-or-later
// What every piece reader must give of any bytes it accepts: measures that
// take time, onsets that can be listed, and MusicXML that reads back the same.
#pragma once

#include "MusicXml.h"

#include <cstdlib>

namespace velmora {

inline void checkPieceRead(const PieceReading& reading)
{
    if (!reading.piece)
        return;
    const Music& music = reading.piece->music;
    for (int m = 0; m < static_cast<int>(music.measures.size()); ++m)
        if (measureLength(music, m) <= Fraction(0))
            std::abort();
    (void)onsetsOf(music);
    // What the program writes it reads back the same, a repair of damaged
    // bytes too: the first reading is what a learner saves.
    const PieceReading again = readPiece(writeMusicXml(*reading.piece));
    if (!again.piece || again.piece->music != music)
        std::abort();
}

} // namespace velmora
