// SPDX-License-Identifier: GPL-3.0-or-later
#include "Notation.h"

#include <algorithm>

namespace velmora {

namespace {

constexpr std::array<int, 7> NaturalSemitones = { 0, 2, 4, 5, 7, 9, 11 };
constexpr std::string_view Letters = "CDEFGAB";
// The order signs are added: sharps F C G D A E B; flats the reverse.
constexpr std::array<int, 7> SharpOrder = { 3, 0, 4, 1, 5, 2, 6 };
constexpr std::array<int, 7> FlatOrder = { 6, 2, 5, 1, 4, 0, 3 };

// The treble clef's places, from its bottom line, in writing order.
constexpr std::array<int, 7> TrebleSharps = { 8, 5, 9, 6, 3, 7, 4 };
constexpr std::array<int, 7> TrebleFlats = { 4, 7, 3, 6, 2, 5, 1 };
// The tenor clef's sharps climb from its second line instead of hanging above the staff.
constexpr std::array<int, 7> TenorSharps = { 2, 6, 3, 7, 4, 8, 5 };

int floorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
int pitchClass(int midi) { return ((midi % 12) + 12) % 12; }

} // namespace

std::string_view clefKey(StaffClef clef)
{
    switch (clef) {
    case StaffClef::Treble:
        return "treble";
    case StaffClef::Bass:
        return "bass";
    case StaffClef::Alto:
        return "alto";
    case StaffClef::Tenor:
        return "tenor";
    }
    return "treble";
}

std::optional<StaffClef> clefOfKey(std::string_view key)
{
    for (StaffClef clef : AllStaffClefs)
        if (clefKey(clef) == key)
            return clef;
    return std::nullopt;
}

int WrittenNote::midi() const { return 12 * (octave + 1) + NaturalSemitones[static_cast<std::size_t>(letter)] + alter; }

std::string WrittenNote::name() const
{
    std::string text(1, Letters[static_cast<std::size_t>(letter)]);
    if (alter > 0)
        text += std::string(static_cast<std::size_t>(alter), '#');
    else if (alter < 0)
        text += std::string(static_cast<std::size_t>(-alter), 'b');
    return text + std::to_string(octave);
}

std::string WrittenNote::pitchName() const
{
    std::string text = name();
    return text.substr(0, text.find_first_of("0123456789-"));
}

WrittenNote naturalAtStep(int step) { return { ((step % 7) + 7) % 7, 0, floorDiv(step, 7) }; }

std::optional<int> stepOfNaturalName(std::string_view name)
{
    if (name.size() < 2)
        return std::nullopt;
    const auto letter = Letters.find(name.front());
    if (letter == std::string_view::npos)
        return std::nullopt;
    int octave = 0;
    for (char c : name.substr(1)) {
        if (c < '0' || c > '9')
            return std::nullopt;
        octave = octave * 10 + (c - '0');
    }
    return octave * 7 + static_cast<int>(letter);
}

int KeySignature::alterOf(int letter) const
{
    const int count = std::clamp(fifths, LowestFifths, HighestFifths);
    const auto& order = count > 0 ? SharpOrder : FlatOrder;
    const int signs = count > 0 ? count : -count;
    for (int i = 0; i < signs; ++i)
        if (order[static_cast<std::size_t>(i)] == letter)
            return count > 0 ? 1 : -1;
    return 0;
}

WrittenNote KeySignature::majorTonic() const
{
    // Each fifth up is four letters on: C G D A E B F# C#, and down F Bb ... Cb.
    const int letter = ((fifths * 4) % 7 + 7) % 7;
    return { letter, alterOf(letter), 4 };
}

WrittenNote KeySignature::minorTonic() const
{
    const int letter = (majorTonic().letter + 5) % 7;
    return { letter, alterOf(letter), 4 };
}

int bottomLineStep(StaffClef clef)
{
    switch (clef) {
    case StaffClef::Treble:
        return 4 * 7 + 2; // E4
    case StaffClef::Bass:
        return 2 * 7 + 4; // G2
    case StaffClef::Alto:
        return 3 * 7 + 3; // F3
    case StaffClef::Tenor:
        return 3 * 7 + 1; // D3
    }
    return 4 * 7 + 2;
}

std::vector<int> keySignaturePositions(StaffClef clef, KeySignature key)
{
    const bool sharps = key.fifths > 0;
    const int count = std::min(sharps ? key.fifths : -key.fifths, 7);
    // The bass clef's pattern is the treble's a third lower, the alto's a
    // second lower, the tenor's flats a second higher.
    const int shift = clef == StaffClef::Bass ? -2 : clef == StaffClef::Alto ? -1 : clef == StaffClef::Tenor ? 1 : 0;
    std::vector<int> places;
    for (int i = 0; i < count; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (sharps && clef == StaffClef::Tenor)
            places.push_back(TenorSharps[at]);
        else
            places.push_back((sharps ? TrebleSharps[at] : TrebleFlats[at]) + shift);
    }
    return places;
}

Accidental accidentalOf(KeySignature key, const WrittenNote& note)
{
    if (note.alter == key.alterOf(note.letter))
        return Accidental::None;
    return note.alter > 0 ? Accidental::Sharp : note.alter < 0 ? Accidental::Flat : Accidental::Natural;
}

WrittenNote spell(int midi, KeySignature key)
{
    const int pc = pitchClass(midi);
    const auto noteOf = [midi](int letter, int alter) {
        const int octave = floorDiv(midi - NaturalSemitones[static_cast<std::size_t>(letter)] - alter, 12) - 1;
        return WrittenNote { letter, alter, octave };
    };
    for (int letter = 0; letter < 7; ++letter)
        if (pitchClass(NaturalSemitones[static_cast<std::size_t>(letter)] + key.alterOf(letter)) == pc)
            return noteOf(letter, key.alterOf(letter));
    // Outside the key: a white key whose letter the signature alters is
    // written with a natural; any other pitch as the letter below raised or
    // the letter above lowered.
    for (int letter = 0; letter < 7; ++letter)
        if (key.alterOf(letter) != 0 && pitchClass(NaturalSemitones[static_cast<std::size_t>(letter)]) == pc)
            return noteOf(letter, 0);
    int direction = key.fifths > 0 ? 1 : -1;
    if (key.fifths == 0)
        direction = (pc == 3 || pc == 10) ? -1 : 1; // Eb and Bb; C#, F#, G# are raised
    for (int attempt = 0; attempt < 2; ++attempt, direction = -direction)
        for (int letter = 0; letter < 7; ++letter) {
            const int alter = key.alterOf(letter) + direction;
            if (alter >= -1 && alter <= 1 && pitchClass(NaturalSemitones[static_cast<std::size_t>(letter)] + alter) == pc)
                return noteOf(letter, alter);
        }
    return noteOf(0, 0); // not reached: every pitch has a spelling within one sign
}

WrittenNote noteOfKey(KeySignature key, int step)
{
    WrittenNote note = naturalAtStep(step);
    note.alter = key.alterOf(note.letter);
    return note;
}

std::optional<WrittenNote> outsideTheKey(KeySignature key, WrittenNote note, int direction)
{
    note.alter += direction;
    if (note.alter < -1 || note.alter > 1 || spell(note.midi(), key) != note)
        return std::nullopt;
    return note;
}

std::vector<WrittenNote> triadOfKey(KeySignature key, int rootStep, int inversion)
{
    std::array<int, 3> steps = { rootStep, rootStep + 2, rootStep + 4 };
    for (int i = 0; i < inversion; ++i) {
        std::rotate(steps.begin(), steps.begin() + 1, steps.end());
        steps[2] += 7;
    }
    std::vector<WrittenNote> notes;
    for (int step : steps)
        notes.push_back(noteOfKey(key, step));
    return notes;
}

} // namespace velmora
