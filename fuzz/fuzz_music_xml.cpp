// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a piece: read as MusicXML (plain or compressed) without a
// crash, a hang or a leak; what is read writes out and reads back the same.
#include "MusicXml.h"
#include "PieceChecks.h"

#include <cstdint>
#include <string_view>

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    checkPieceRead(readPiece(std::string_view(reinterpret_cast<const char*>(data), size)));
    return 0;
}
