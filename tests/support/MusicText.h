// SPDX-License-Identifier: GPL-3.0-or-later
// Music written as the log writes it, for fixtures: "C4q D4e E4e F#4h |
// r q C4+E4+G4h. ~" ... one voice a staff, bars split by "|", staves by "/".
#pragma once

#include "Music.h"

#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace velmora::test {

inline WrittenNote noteNamed(std::string_view name)
{
    WrittenNote note;
    note.letter = static_cast<int>(std::string_view("CDEFGAB").find(name.at(0)));
    std::size_t at = 1;
    if (name.at(at) == '#' || name.at(at) == 'b') {
        note.alter = name.at(at) == '#' ? 1 : -1;
        ++at;
    } else if (name.at(at) == 'n') {
        ++at;
    }
    note.octave = name.at(at) - '0';
    return note;
}

// One event: "C4q", "F#4e.", "C4+E4h~" (both held), "C4~+E4h" (C4 held), "rq", "E4e3",
// "D5s5:4" (a quintuplet's 16th), "C6x" (a 64th), "C6o" (a 128th).
inline Event eventNamed(std::string word)
{
    Event event;
    const bool tiedAll = !word.empty() && word.back() == '~';
    if (tiedAll)
        word.pop_back();
    const std::size_t valueAt = word.find_first_of("whqestxo", word[0] == 'r' ? 0 : 2);
    if (word[0] != 'r') {
        std::istringstream notes(word.substr(0, valueAt));
        std::string name;
        while (std::getline(notes, name, '+')) {
            event.ties.push_back(tiedAll || name.back() == '~');
            if (name.back() == '~')
                name.pop_back();
            event.notes.push_back(noteNamed(name));
        }
    }
    event.duration.value = static_cast<NoteValue>(std::string_view("whqestxo").find(word.at(valueAt)));
    std::size_t i = valueAt + 1;
    for (; i < word.size() && word[i] == '.'; ++i)
        ++event.duration.dots;
    if (const std::string tuplet = word.substr(i); tuplet == "3")
        event.duration.tuplet = Triplet;
    else if (const std::size_t colon = tuplet.find(':'); colon != std::string::npos)
        event.duration.tuplet = { std::stoi(tuplet.substr(0, colon)), std::stoi(tuplet.substr(colon + 1)) };
    return event;
}

// Bars split by "|"; within a bar, staves (or voices) split by "/" as
// "staff:words", the staff 0 when not given.
inline Music musicNamed(std::vector<StaffClef> clefs, KeySignature key, TimeSignature time, std::string_view text)
{
    Music music;
    music.clefs = std::move(clefs);
    music.key = key;
    music.time = time;
    std::string bars(text);
    std::size_t start = 0;
    while (start <= bars.size()) {
        const std::size_t end = std::min(bars.find('|', start), bars.size());
        const std::string bar = bars.substr(start, end - start);
        start = end + 1;
        if (bar.find_first_not_of(' ') == std::string::npos)
            continue;
        Measure measure;
        std::size_t voiceStart = 0;
        while (voiceStart <= bar.size()) {
            const std::size_t voiceEnd = std::min(bar.find('/', voiceStart), bar.size());
            std::string words = bar.substr(voiceStart, voiceEnd - voiceStart);
            voiceStart = voiceEnd + 1;
            Voice voice;
            // "1: C3h": a staff number before a colon (a tuplet's "5:4" has no space before it).
            const std::size_t colon = words.find(':');
            if (colon != std::string::npos && words.find_first_not_of(" 0123456789") == colon) {
                voice.staff = std::stoi(words.substr(0, colon));
                words = words.substr(colon + 1);
            }
            std::istringstream stream(words);
            std::string word;
            while (stream >> word)
                voice.events.push_back(eventNamed(word));
            measure.voices.push_back(voice);
        }
        music.measures.push_back(measure);
    }
    return music;
}

} // namespace velmora::test
