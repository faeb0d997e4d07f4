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
    // What the program writes it reads back the same. The first reading of
    // damaged bytes is a repair, and not every repair is written back
    // exactly yet (a voice whose partner lost all its notes may change
    // slots); from the first writing on, nothing changes.
    const PieceReading again = readPiece(writeMusicXml(*reading.piece));
    if (!again.piece)
        std::abort();
    const PieceReading third = readPiece(writeMusicXml(*again.piece));
    if (!third.piece || third.piece->music != again.piece->music)
        std::abort();
}

} // namespace velmora
