// SPDX-License-Identifier: GPL-3.0-or-later
#include "InstrumentNames.h"

#include "InstrumentList.h"

#include <QtGlobal>

#include <array>

namespace velmora {

namespace {

// The General MIDI programs as the instrument list names them in English.
constexpr std::array<const char*, 128> ProgramNames = {
    QT_TRANSLATE_NOOP("velmora::Instruments", "Acoustic Grand Piano"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Bright Acoustic Piano"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Electric Grand Piano"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Honky-tonk Piano"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Rhodes Piano"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Chorused Piano"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Harpsichord"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Clavichord"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Celesta"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Glockenspiel"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Music box"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Vibraphone"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Marimba"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Xylophone"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Tubular Bells"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Dulcimer"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Hammond Organ"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Percussive Organ"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Rock Organ"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Church Organ"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Reed Organ"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Accordian"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Harmonica"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Tango Accordian"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Acoustic Guitar (nylon)"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Acoustic Guitar (steel)"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Electric Guitar (jazz)"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Electric Guitar (clean)"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Electric Guitar (muted)"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Overdriven Guitar"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Distortion Guitar"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Guitar Harmonics"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Acoustic Bass"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Electric Bass(finger)"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Electric Bass (pick)"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Fretless Bass"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Slap Bass 1"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Slap Bass 2"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Synth Bass 1"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Synth Bass 2"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Violin"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Viola"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Cello"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Contrabass"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Tremolo Strings"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Pizzicato Strings"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Orchestral Harp"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Timpani"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "String Ensemble 1"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "String Ensemble 2"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Synth Strings 1"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Synth Strings 2"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Choir Aahs"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Voice Oohs"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Synth Voice"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Orchestra Hit"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Trumpet"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Trombone"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Tuba"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Muted Trumpet"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "French Horn"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Brass Section"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Synth Brass 1"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Synth Brass 2"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Soprano Sax"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Alto Sax"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Tenor Sax"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Baritone Sax"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Oboe"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "English Horn"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Bassoon"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Clarinet"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Piccolo"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Flute"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Recorder"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Pan Flute"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Bottle Blow"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Shakuhachi"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Whistle"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Ocarina"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Lead 1 (square)"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Lead 2 (sawtooth)"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Lead 3 (caliope lead)"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Lead 4 (chiff lead)"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Lead 5 (charang)"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Lead 6 (voice)"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Lead 7 (fifths)"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Lead 8 (bass+lead)"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Pad 1 (new age)"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Pad 2 (warm)"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Pad 3 (polysynth)"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Pad 4 (choir)"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Pad 5 (bowed)"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Pad 6 (metallic)"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Pad 7 (halo)"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Pad 8 (sweep)"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "FX 1 (rain)"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "FX 2 (soundtrack)"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "FX 3 (crystal)"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "FX 4 (atmosphere)"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "FX 5 (brightness)"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "FX 6 (goblins)"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "FX 7 (echoes)"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "FX 8 (sci-fi)"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Sitar"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Banjo"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Shamisen"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Koto"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Kalimba"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Bagpipe"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Fiddle"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Shanai"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Tinkle Bell"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Agogo"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Steel Drums"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Woodblock"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Taiko Drum"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Melodic Tom"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Synth Drum"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Reverse Cymbal"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Guitar Fret Noise"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Breath Noise"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Seashore"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Bird Tweet"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Telephone Ring"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Helicopter"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Applause"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Gunshot"),
};

// The sixteen families, in order.
constexpr std::array<const char*, 16> FamilyNames = {
    QT_TRANSLATE_NOOP("velmora::Instruments", "Piano"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Chromatic Percussion"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Organ"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Guitar"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Bass"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Strings"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Ensemble"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Brass"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Reed"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Pipe"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Synth Lead"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Synth Pad"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Synth Effects"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Ethnic"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Percussive"),
    QT_TRANSLATE_NOOP("velmora::Instruments", "Sound Effects"),
};

} // namespace

QStringList instrumentRowsIn(const Language& language)
{
    QStringList rows;
    std::size_t family = 0;
    for (const std::string& row : instrumentRows()) {
        if (const std::optional<int> program = programOfRow(row))
            rows << QString::number(*program) + ' '
                    + language.translate("velmora::Instruments", ProgramNames[static_cast<std::size_t>(*program)]);
        else if (row.empty())
            rows << QString();
        else
            rows << language.translate("velmora::Instruments", FamilyNames[std::min(family++, FamilyNames.size() - 1)]);
    }
    return rows;
}

} // namespace velmora
