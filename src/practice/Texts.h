// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the engine writes, in both interface languages. UTF-8 throughout.
#pragma once

#include <string>
#include <string_view>

namespace velmora {

enum class Language { Chinese, English };

// "C" for a Simplified Chinese locale (zh_CN, zh_SG, or one written in the Hans
// script), "E" for any other, Traditional Chinese included.
std::string interfaceLanguageCode(std::string_view localeName);
Language languageOfLocale(std::string_view localeName);

// Precision in tenths of a percent, rounded half up: 2 of 3 gives 667.
int precisionTenths(int correct, int asked);
// Shortest decimal form: 667 -> "66.7", 500 -> "50", 1000 -> "100".
std::string precisionText(int tenths, std::string_view decimalSeparator = ".");
std::string trendArrow(int tenths, int lastTenths);

std::string basicStatusText(Language, const std::string& precision, const std::string& arrow, const std::string& history);
std::string enhancedStatusText(
    Language, const std::string& precision, const std::string& arrow, const std::string& speedMark, const std::string& history);
std::string speedUpSuffix(Language);

std::string formatSeconds(int seconds);
std::string countdownText(Language, int secondsLeft, int questionCount);
int testScore(int correct, int asked);
std::string gradeText(Language, int score);
std::string scoreReportTitle(Language);
std::string scoreReportText(Language, int score, int asked, int correct);

std::string modeDescription(Language, int button);

enum class MidiDevice { Output, Input };
// The reason for a failed open, by its result code; the output knows fewer codes.
std::string reasonText(Language, MidiDevice, int resultCode);
std::string midiFailureText(Language, MidiDevice, int resultCode);
std::string errorCaption(Language);

} // namespace velmora
