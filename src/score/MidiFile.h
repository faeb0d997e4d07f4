// SPDX-License-Identifier: GPL-3.0-or-later
// Standard MIDI files (format 0 and 1) read as notation a learner can read:
// the file's events first (notes, tempo, meter and key), then the music. The
// notes' onsets are put on the nearest place of a grid chosen beat by beat
// (sixteenths, or eighth triplets where the file plays them), a note let go
// just before the next is held to it, the notes are spelled in the file's
// key (or, without a key event, the key whose profile their pitches fit
// best), and split on two staves by track or channel where the file has
// two, else by pitch around a split point that follows the hands. A small
// reader of our own: the format is a few chunks of events, and reading it
// here keeps it within the limits the MusicXML reader has, and fuzzed as
// that is.
#pragma once

#include "MusicXml.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace velmora {

struct MidiNote {
    std::int64_t start = 0; // in ticks
    std::int64_t end = 0;
    int pitch = 60;
    int channel = 0; // 0 to 15; 9 is percussion
    int track = 0;
};

struct MidiEvents {
    int ticksPerQuarter = 480;
    std::vector<MidiNote> notes; // by start
    std::vector<std::pair<std::int64_t, int>> tempos; // (tick, microseconds a quarter)
    std::vector<std::pair<std::int64_t, TimeSignature>> meters;
    std::vector<std::pair<std::int64_t, std::pair<int, bool>>> keys; // (tick, (fifths, minor))
    std::string title; // the first track's name, where it has no notes
};

struct MidiReading {
    std::optional<MidiEvents> events;
    PieceError error = PieceError::None;
    std::string detail;
};

// The most notes read from one file.
inline constexpr std::size_t MostMidiNotes = 500'000;

MidiReading readMidiEvents(std::string_view bytes);

// The events as a piece; the key as estimated when the file has no key event.
PieceReading pieceOfMidi(const MidiEvents& events);
// A file's bytes (starting "MThd") as a piece.
PieceReading readMidiPiece(std::string_view bytes);

// The major or minor key whose profile the pitches' lengths fit best
// (Krumhansl and Kessler's key profiles, correlated with how long each
// pitch class sounds): its signature, and whether it is minor.
std::pair<KeySignature, bool> estimatedKey(const std::vector<MidiNote>& notes);

} // namespace velmora
