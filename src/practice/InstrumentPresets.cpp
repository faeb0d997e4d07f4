// SPDX-License-Identifier: GPL-3.0-or-later
#include "InstrumentPresets.h"

#include <QtGlobal>

namespace velmora {

const std::vector<InstrumentPreset>& instrumentPresets()
{
    // Written ranges as orchestration books give them for learners, inside
    // the program's C2 to C7.
    static const std::vector<InstrumentPreset> presets {
        { "piano", QT_TRANSLATE_NOOP("velmora::Texts", "Piano"), 0, 36, 96 },
        { "voice", QT_TRANSLATE_NOOP("velmora::Texts", "Voice"), 0, 48, 81 }, // C3 to A5
        { "violin", QT_TRANSLATE_NOOP("velmora::Texts", "Violin"), 0, 55, 93 }, // G3 to A6
        { "flute", QT_TRANSLATE_NOOP("velmora::Texts", "Flute"), 0, 60, 96 }, // C4 to C7
        { "guitar", QT_TRANSLATE_NOOP("velmora::Texts", "Guitar"), 12, 52, 88 }, // E3 to E6, sounding an octave lower
        { "clarinet", QT_TRANSLATE_NOOP("velmora::Texts", "B♭ clarinet"), 2, 52, 91 }, // E3 to G6
        { "trumpet", QT_TRANSLATE_NOOP("velmora::Texts", "B♭ trumpet"), 2, 54, 84 }, // F#3 to C6
        { "alto-saxophone", QT_TRANSLATE_NOOP("velmora::Texts", "E♭ alto saxophone"), 9, 58, 89 }, // Bb3 to F6
        { "horn", QT_TRANSLATE_NOOP("velmora::Texts", "F horn"), 7, 42, 84 }, // F#2 to C6
    };
    return presets;
}

const InstrumentPreset& instrumentPreset(std::string_view id)
{
    for (const InstrumentPreset& preset : instrumentPresets())
        if (id == preset.id)
            return preset;
    return instrumentPresets().front();
}

} // namespace velmora
