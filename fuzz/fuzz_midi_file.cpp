// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a MIDI file: read as notation without a crash, a hang or a
// leak; what is read fills its measures and writes out as MusicXML that
// reads back the same.
#include "MidiFile.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const PieceReading reading = readMidiPiece(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!reading.piece)
        return 0;
    const Music& music = reading.piece->music;
    for (int m = 0; m < static_cast<int>(music.measures.size()); ++m)
        if (measureLength(music, m) <= Fraction(0))
            std::abort();
    (void)onsetsOf(music);
    const PieceReading again = readPiece(writeMusicXml(*reading.piece));
    if (!again.piece || again.piece->music != music)
        std::abort();
    return 0;
}
