// SPDX-License-Identifier: GPL-3.0-or-later
// Pieces in MusicXML, the format every notation program exports: read from a
// partwise file (.musicxml, .xml) or a compressed one (.mxl, a zip whose
// META-INF/container.xml names the score), and written back as partwise.
// One or two staves of the first part are read, with up to two voices each;
// what the model cannot hold is left out and said so, and a file that is
// not MusicXML, or is damaged or too large, is refused with a reason.
#pragma once

#include "Music.h"

#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace velmora {

// What a file had that was not read.
enum class LeftOut {
    GraceNotes,
    Ornaments,
    Lyrics,
    MoreStaves, // a third staff or more
    MoreParts, // parts after the first
    MoreVoices, // a third voice or more on a staff
    Repeats, // played once, as written
    UnreadLengths, // a length no sum of note values makes (shorter than a 128th, say)
    DoubleAccidentals, // respelled as the same key with one sign or none
    TiesAcrossVoices, // a tie from another voice or an earlier note: the note is struck again
    OutOfRange, // notes below C0 (MIDI 0 to 11) or above G9
};

enum class PieceError {
    None,
    Unreadable, // no such file, or it cannot be read
    TooLarge,
    NotXml,
    NotMusicXml,
    Timewise, // score-timewise is not read
    Damaged, // MusicXML, but a value or an element is not as it must be
    TooDeep,
    NoNotes,
    BadArchive, // a .mxl that is not a zip, or whose score is missing
};

struct Piece {
    Music music;
    std::string title;
    std::string composer;
    std::optional<int> tempo; // quarter notes a minute, where the file says
    std::set<LeftOut> leftOut;
};

struct PieceReading {
    std::optional<Piece> piece;
    PieceError error = PieceError::None;
    std::string detail; // where it went wrong, for the log: "line 12: ..."
};

// The largest file read, compressed or not, and the most measures.
inline constexpr std::size_t LargestPieceBytes = 32u << 20;
inline constexpr int MostPieceMeasures = 5000;

// Plain English words for the log and the command line: "timewise",
// "more voices". The windows say them in the user's language.
const char* nameOf(PieceError error);
const char* nameOf(LeftOut what);

// A file's bytes, plain MusicXML, compressed, or a MIDI file (see
// MidiFile.h), told apart by their start.
PieceReading readPiece(std::string_view bytes);
PieceReading readPieceFile(const std::string& path);
// The MusicXML text of a file's bytes: themselves, or an archive's score;
// nothing when the archive is damaged.
std::optional<std::string> musicXmlOf(std::string_view bytes);

// Partwise MusicXML of one part, with its measures' changes, its title,
// composer and tempo (what is left out plays no part).
std::string writeMusicXml(const Piece& piece);

} // namespace velmora
