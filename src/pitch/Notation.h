// SPDX-License-Identifier: GPL-3.0-or-later
// Written notes as an engraver sees them: a letter with its sharp, flat or
// natural, in a key and on a staff of one of four clefs. Pitch decides
// whether a key is right (C flat 4 is the key B3); the letter decides where a
// note sits and which sign it carries.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

enum class StaffClef { Treble, Bass, Alto, Tenor };
inline constexpr std::array<StaffClef, 4> AllStaffClefs = { StaffClef::Treble, StaffClef::Bass, StaffClef::Alto, StaffClef::Tenor };
// "treble", "bass", "alto", "tenor": the names the settings and the history use.
std::string_view clefKey(StaffClef clef);
std::optional<StaffClef> clefOfKey(std::string_view key);

struct WrittenNote {
    int letter = 0; // 0 = C ... 6 = B
    int alter = 0; // -1 flat, 0 natural, +1 sharp
    int octave = 4; // C4 is middle C

    // White-key steps from C0: where the note sits, whatever its sign.
    int step() const { return octave * 7 + letter; }
    int midi() const;
    // "C4", "F#4", "Bb3", "Cb4".
    std::string name() const;
    // The same without the octave: "F#", "Bb".
    std::string pitchName() const;
    bool operator==(const WrittenNote&) const = default;
};
WrittenNote naturalAtStep(int step);
// The white key a name like "A3" (no sign) stands for, as a step.
std::optional<int> stepOfNaturalName(std::string_view name);

// A key signature by its count of fifths: 1 to 7 sharps above zero, 1 to 7
// flats below it; the fifteen major keys from C flat to C sharp.
struct KeySignature {
    int fifths = 0;
    // The sign the signature gives a letter: +1, -1 or 0.
    int alterOf(int letter) const;
    // The major key's tonic and its relative minor's, as written.
    WrittenNote majorTonic() const;
    WrittenNote minorTonic() const;
    bool operator==(const KeySignature&) const = default;
};
inline constexpr int LowestFifths = -7;
inline constexpr int HighestFifths = 7;

// The step of the staff's bottom line: E4 for treble, G2 for bass, F3 for
// alto, D3 for tenor.
int bottomLineStep(StaffClef clef);
// Half-spaces above the bottom line: 0 is that line, 8 the top line, below 0
// and above 8 the ledger lines' places.
inline int staffPosition(StaffClef clef, const WrittenNote& note) { return note.step() - bottomLineStep(clef); }

// The places of the signature's sharps or flats, in the order they are
// written: sharps F C G D A E B, flats B E A D G C F, at each clef's customary
// places (the tenor clef's sharps start low, on F3).
std::vector<int> keySignaturePositions(StaffClef clef, KeySignature key);

enum class Accidental { None, Sharp, Flat, Natural };
// The sign written before a note in this key: none where the signature says
// it already, a natural where the signature is cancelled.
Accidental accidentalOf(KeySignature key, const WrittenNote& note);

// A pitch spelled as a musician would in this key: with the key's own letter
// and sign when the pitch belongs to the key; a natural where it cancels the
// signature; otherwise raised in sharp keys, lowered in flat keys, and in C
// major as C#, Eb, F#, G#, Bb; never a double sharp or flat.
WrittenNote spell(int midi, KeySignature key);

// The key's own note on a white-key step: its letter with the key's sign.
WrittenNote noteOfKey(KeySignature key, int step);
// The note one sign away from the key's in this direction (+1 up, -1 down),
// if a musician would write that pitch so in this key.
std::optional<WrittenNote> outsideTheKey(KeySignature key, WrittenNote note, int direction);

// The triads of the key on each degree (0 = the tonic), root position first,
// then first and second inversion, from a root at this step.
std::vector<WrittenNote> triadOfKey(KeySignature key, int rootStep, int inversion);
// Steps from a triad's root to its lowest and highest note, by inversion.
struct TriadSpan {
    int lowest;
    int highest;
};
inline constexpr std::array<TriadSpan, 3> TriadSpans = { { { 0, 4 }, { 2, 7 }, { 4, 9 } } };

} // namespace velmora
