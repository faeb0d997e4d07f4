// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line. The options choose what the environment
// variables VELMORA_SOUNDFONT, VELMORA_MIDI_OUT and VELMORA_MIDI_API choose,
// and win over them; --language wins over the locale.
#pragma once

#include "Texts.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace velmora {

struct CommandLine {
    // Set when the program should stop at once: after --help or --version
    // (code 0), or after a bad option or value (code 2, message says why).
    std::optional<int> exitCode;
    QString message; // what to print before stopping: help, version or one line of error

    QString soundFont;
    QString midiOut;
    QString midiApi; // "", "alsa" or "jack"
    std::optional<Language> language;
};

// `arguments` as main() gets them, the program's name first.
CommandLine parseCommandLine(const QStringList& arguments);

// The chosen device options handed on through the environment variables the
// devices read, so that both ways of choosing meet in one place.
void applyToEnvironment(const CommandLine& options);

// What is wrong with the program's own environment variables, one line each
// (a VELMORA_MIDI_API that names no MIDI service); such a value is ignored.
QStringList environmentProblems(const CommandLine& options);

} // namespace velmora
