// SPDX-License-Identifier: GPL-3.0-or-later
// The program's options, read once at start from its command line and its
// environment, and handed to the parts that use them as values.
#pragma once

#include "MakeAssignment.h"
#include "MidiServices.h"
#include "Texts.h"

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <optional>

namespace velmora {

struct CommandLine {
    // Set when the program should stop at once: after --help or --version
    // (code 0), or after a bad option or value (code 2, message says why).
    std::optional<int> exitCode;
    QString message; // what to print before stopping: help, version or one line of error
    // Lines to print at start, one each, for values the program ignores and goes on without.
    QStringList warnings;

    QString soundFont; // empty: Debian's General MIDI soundfont
    QString midiOut; // empty: the embedded synth
    MidiServices midiServices;
    Language language = Language::English;
    QString piece; // a MusicXML or MIDI file to practise at start; empty: none
    // --convert IN OUT: a piece to write as MusicXML, with no window and no sound.
    QString convertFrom;
    QString convertTo;
    // A .velmora file given as the file to open: an assignment to hold the studio to.
    QString assignment;
    // --results-to DIR: where the results of assignments are written; empty:
    // "Velmora results" in the learner's documents folder.
    QString resultsFolder;
    // --assign SOURCE --out FILE: an assignment to write, with no window and no sound.
    std::optional<AssignmentRequest> assign;
    bool debugLog = false; // VELMORA_DEBUG set, and not to "0": log what happens, let the libraries speak
};

// `arguments` as main() gets them, the program's name first; `environment`
// the process's. Each value comes from its option, else its variable
// (VELMORA_SOUNDFONT, VELMORA_MIDI_OUT, VELMORA_MIDI_API, VELMORA_DEBUG; the locale's
// LC_ALL, LC_MESSAGES, LANG for the language), else its default.
CommandLine parseCommandLine(const QStringList& arguments, const QProcessEnvironment& environment);

// The locale's name as the environment gives it: LC_ALL, LC_MESSAGES, LANG, else "C".
QString localeNameOf(const QProcessEnvironment& environment);

} // namespace velmora
