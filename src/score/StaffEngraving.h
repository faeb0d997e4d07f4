// SPDX-License-Identifier: GPL-3.0-or-later
// The reading studio's staff engraved: one question, or a line of notes
// without rhythm, on one staff or the grand staff, laid out for a view of a
// given size as a display list in pixels that the view only paints. The
// background (staves, clefs, key signature) changes with the staff and the
// key, the notes with every answer, so each has a list of its own.
#pragma once

#include "Notation.h"

#include <variant>
#include <vector>

namespace velmora {

// A place across the staff: a note or a chord, lowest first.
struct StaffColumn {
    std::vector<WrittenNote> notes;
    std::vector<StaffClef> clefs; // the staff each note is written on
    std::vector<bool> found; // each note's key played
    bool cursor = false; // a line's note to play next
    bool missed = false;
    bool hidden = false; // for read-ahead
};

struct StaffToEngrave {
    std::vector<StaffClef> staves { StaffClef::Treble }; // one, or the treble and the bass staff
    KeySignature key;
    int lowestStep = 0; // the room the staff leaves, so that it does not jump between questions
    int highestStep = 0;
    std::vector<StaffColumn> columns;
};

struct StaffPicture {
    struct Box {
        double x = 0, y = 0, width = 0, height = 0;
    };
    struct Line { // the staff's lines, ledger lines, the brace
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    };
    struct Clef { // where it starts across, and the y of the line it names (G, F, middle C)
        StaffClef clef = StaffClef::Treble;
        double x = 0;
        double lineY = 0;
    };
    struct Sign { // centred on x, its note's place at y
        Accidental sign = Accidental::None;
        double x = 0;
        double y = 0;
        int column = -1; // before a head: 0 nearest it; -1 in the key signature
        Box box; // before a head: the room it takes
    };
    struct Band { // the cursor, behind the note to play
        Box box;
    };
    enum class Ink { Black, Found, Missed };
    struct Head {
        Box box;
        Ink ink = Ink::Black;
    };
    using Item = std::variant<Line, Clef, Sign, Band, Head>;

    double halfSpace = 4; // pixels
    double left = 0; // where the staff's room starts
    int wide = 44; // half-spaces across
    double keySignatureEnd = 0; // pixels from the view's left
    std::vector<Item> background; // in the order drawn
    std::vector<Item> notes;
};

StaffPicture engraveStaff(const StaffToEngrave& staff, int width, int height);

} // namespace velmora
