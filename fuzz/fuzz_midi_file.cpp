// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a MIDI file: read as notation without a crash, a hang or a
// leak; what is read fills its measures and writes out as MusicXML that
// reads back the same.
#include "MidiFile.h"
#include "PieceChecks.h"

#include <cstdint>
#include <string_view>

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    checkPieceRead(readMidiPiece(std::string_view(reinterpret_cast<const char*>(data), size)));
    return 0;
}
