// SPDX-License-Identifier: GPL-3.0-or-later
// The instruments a learner can answer on through the microphone: how far
// the written note lies above the note that sounds, and the written range
// questions are asked in.
#pragma once

#include <string_view>
#include <vector>

namespace velmora {

struct InstrumentPreset {
    const char* id; // as remembered in the settings file
    const char* name; // English; translated in the context "velmora::Texts"
    int transposition; // semitones the written note lies above the sounding one
    int lowestWritten; // MIDI numbers
    int highestWritten;
};

// Piano first (concert pitch, the whole keyboard of the program).
const std::vector<InstrumentPreset>& instrumentPresets();
// The preset of that id; the piano for an unknown one.
const InstrumentPreset& instrumentPreset(std::string_view id);

// The A4 tuning reference the learner can set, in Hz.
inline constexpr int LowestTuningA4 = 415;
inline constexpr int HighestTuningA4 = 466;
inline constexpr int StandardTuningA4 = 440;

} // namespace velmora
