// SPDX-License-Identifier: GPL-3.0-or-later
// Music laid out as a display list: the symbols of a music font and the
// lines, beams and ties drawn as geometry, placed in staff spaces (y grows
// downwards) so that any painter can draw them at any size. A pure
// function: the same music and width give the same list.
#pragma once

#include "Music.h"

#include <vector>

namespace velmora {

// The music font's symbols this engraver places.
enum class Symbol {
    TrebleClef, // origin on the G line
    BassClef, // origin on the F line
    CClef, // origin on middle C's line
    WholeHead,
    HalfHead,
    BlackHead, // heads: origin at the left edge, on the note's line or space
    WholeRest, // hangs from its line
    HalfRest, // sits on its line
    QuarterRest,
    EighthRest,
    SixteenthRest,
    ThirtySecondRest,
    SixtyFourthRest,
    HundredTwentyEighthRest, // rests from the quarter on: origin on the middle line
    FlagUp8,
    FlagUp16,
    FlagUp32,
    FlagUp64,
    FlagUp128, // up-stem flags: origin at the stem's tip, hanging down
    FlagDown8,
    FlagDown16,
    FlagDown32,
    FlagDown64,
    FlagDown128, // down-stem flags: origin at the tip, rising
    Sharp,
    Flat,
    Natural, // signs: origin at the left edge, on the note's place
    Dot,
    Digit0, // digits 0 to 9 follow in order: origin at the left of the baseline
};
inline Symbol digitSymbol(int digit) { return static_cast<Symbol>(static_cast<int>(Symbol::Digit0) + digit); }
inline constexpr int SymbolCount = static_cast<int>(Symbol::Digit0) + 10;

// A symbol's extent around its origin, in staff spaces (top is negative).
struct SymbolBox {
    double left;
    double right;
    double top;
    double bottom;
};
SymbolBox boxOf(Symbol symbol);
// Where the symbol stands in the music font (LilyPond's Emmentaler).
char32_t codePointOf(Symbol symbol);

struct PlacedSymbol {
    Symbol symbol;
    double x;
    double y;
    double scale = 1.0; // 1: a staff's size
    int onset = -1; // the onset it belongs to (see onsetsOf), or -1
};

struct PlacedLine { // staff and ledger lines, stems, bar lines, tuplets' brackets
    double x1, y1, x2, y2;
    double thickness;
    int onset = -1;
};

struct PlacedBeam { // a parallelogram: its top edge's ends, and its height
    double x1, y1, x2, y2;
    double thickness;
};

struct PlacedTie { // a curve between two heads, bowing up or down
    double x1, y1, x2, y2;
    bool above;
};

struct PlacedBrace { // joins the grand staff's staves at the left
    double x, top, bottom;
};

struct SystemPlace {
    double top = 0; // what is drawn reaches from here...
    double bottom = 0; // ...to here
    std::vector<double> staffTops; // each staff's top line
    int firstMeasure = 0;
    int lastMeasure = 0; // inclusive
};

struct OnsetPlace {
    int system = 0;
    double x = 0; // the left of its heads
    double width = 0; // of its heads
};

struct Engraving {
    std::vector<PlacedSymbol> symbols;
    std::vector<PlacedLine> lines;
    std::vector<PlacedBeam> beams;
    std::vector<PlacedTie> ties;
    std::vector<PlacedBrace> braces;
    std::vector<SystemPlace> systems;
    std::vector<OnsetPlace> onsets; // one for each of onsetsOf(music)
    double width = 0;
    double height = 0;
};

// Thicknesses in staff spaces.
inline constexpr double StaffLineThickness = 0.1;
inline constexpr double StemThickness = 0.12;
inline constexpr double BeamThickness = 0.5;
inline constexpr double StemLength = 3.5;
inline constexpr double TupletBracketThickness = 0.08;

// Lays `music` out in systems `width` staff spaces wide, one under another.
Engraving engrave(const Music& music, double width);

// How far a duration's column reaches before the next, before the systems
// are stretched to the width: `space` for the shortest, growing with the
// logarithm of the ratio.
double idealSpace(Fraction duration, Fraction shortest);

// The signs before a chord's notes stand in columns, 0 nearest the heads:
// each sign, taken from the top down, in the first column where it touches
// none placed already (none within a sixth). `taken` holds the (column, step)
// of the signs placed so far; the one for `step` is added to it.
int signColumnFor(std::vector<std::pair<int, int>>& taken, int step);

} // namespace velmora
