// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the engine writes, in the language asked for. UTF-8 throughout.
#pragma once

#include "Language.h"

#include <string>
#include <string_view>

namespace velmora {

// Precision in tenths of a percent, rounded half up: 2 of 3 gives 667.
int precisionTenths(int correct, int asked);
// Shortest decimal form: 667 -> "66.7", 500 -> "50", 1000 -> "100".
std::string precisionText(int tenths, std::string_view decimalSeparator = ".");
std::string trendArrow(int tenths, int lastTenths);

std::string basicStatusText(const Language&, const std::string& precision, const std::string& arrow, const std::string& history);
std::string enhancedStatusText(
    const Language&, const std::string& precision, const std::string& arrow, const std::string& speedMark, const std::string& history);
std::string speedUpSuffix(const Language&);

std::string formatSeconds(int seconds);
std::string countdownText(const Language&, int secondsLeft, int questionCount);
int testScore(int correct, int asked);
std::string gradeText(const Language&, int score);
std::string scoreReportTitle(const Language&);
std::string scoreReportText(const Language&, int score, int asked, int correct);

std::string modeDescription(const Language&, int button);

// A note's name as the language writes it, octave kept: "B3" is "H3" in
// German and "Si3" in French; a sign after the letter as its books write it,
// "F#4" is "Fis4" in German and "Fa♯4" in French; a sign before it (the main
// window's "#F4") kept as it stands.
std::string noteNameIn(const Language&, std::string_view note);

// A key signature named by its major key and relative minor, as the
// language's books name keys: "B♭ major / G minor", "B-Dur / g-Moll",
// "Si bémol majeur / sol mineur", "変ロ長調 / ト短調", "降B大调 / g小调".
std::string keyNameIn(const Language&, int fifths);

enum class MidiDevice { Output, Input };
// The reason for a failed open, by its result code; the output knows fewer codes.
std::string reasonText(const Language&, MidiDevice, int resultCode);
std::string midiFailureText(const Language&, MidiDevice, int resultCode);
std::string errorCaption(const Language&);

} // namespace velmora
