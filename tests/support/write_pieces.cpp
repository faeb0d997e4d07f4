// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the library's pieces as MusicXML from their plain-text encoding:
//   write_pieces <folder>   reads <folder>/pieces.txt, writes each piece to
//                           <folder>/<name>.musicxml and the list to
//                           <folder>/index.txt ("level<TAB>name<TAB>title").
// Every bar but a pickup and the last must fill its meter; a piece that does
// not is named and nothing is written.
#include "MusicText.h"
#include "MusicXml.h"

#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

using namespace velmora;

namespace {

struct Entry {
    std::string name;
    std::map<std::string, std::string> fields;
    std::string bars;
};

std::vector<Entry> entriesOf(std::istream& in)
{
    std::vector<Entry> entries;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        const std::size_t space = line.find(' ');
        const std::string key = line.substr(0, space);
        const std::string value = space == std::string::npos ? "" : line.substr(space + 1);
        if (key == "piece")
            entries.push_back({ value, {}, {} });
        else if (entries.empty())
            continue;
        else if (key == "bars")
            entries.back().bars += " " + value;
        else
            entries.back().fields[key] = value;
    }
    return entries;
}

std::optional<Piece> pieceOf(const Entry& entry)
{
    std::vector<StaffClef> clefs;
    std::istringstream names(entry.fields.at("clefs"));
    std::string clef;
    while (names >> clef)
        clefs.push_back(clefOfKey(clef).value_or(StaffClef::Treble));
    const std::string time = entry.fields.at("time");
    const TimeSignature meter { std::stoi(time), std::stoi(time.substr(time.find('/') + 1)) };
    Piece piece;
    piece.music = test::musicNamed(clefs, KeySignature { std::stoi(entry.fields.at("key")) }, meter, entry.bars);
    piece.title = entry.fields.at("title");
    piece.composer = entry.fields.at("composer");
    piece.tempo = std::stoi(entry.fields.at("tempo"));
    const int count = static_cast<int>(piece.music.measures.size());
    for (int m = 1; m + 1 < count; ++m)
        for (const Voice& voice : piece.music.measures[static_cast<std::size_t>(m)].voices) {
            Fraction length;
            for (const Event& event : voice.events)
                length += event.duration.length();
            if (length != meter.barLength()) {
                std::cerr << entry.name << ": bar " << m + 1 << " does not fill " << meter.text() << ": " << describeMeasure(piece.music, m)
                          << "\n";
                return std::nullopt;
            }
        }
    return piece;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::cerr << "usage: write_pieces <folder>\n";
        return 2;
    }
    const std::string folder = argv[1];
    std::ifstream source(folder + "/pieces.txt");
    if (!source) {
        std::cerr << "no " << folder << "/pieces.txt\n";
        return 1;
    }
    std::vector<std::pair<Entry, Piece>> pieces;
    for (const Entry& entry : entriesOf(source)) {
        const auto piece = pieceOf(entry);
        if (!piece)
            return 1;
        pieces.emplace_back(entry, *piece);
    }
    std::ofstream index(folder + "/index.txt");
    for (const auto& [entry, piece] : pieces) {
        std::ofstream(folder + "/" + entry.name + ".musicxml") << writeMusicXml(piece);
        index << entry.fields.at("level") << '\t' << entry.name << '\t' << piece.title << '\n';
    }
    std::cout << pieces.size() << " pieces written to " << folder << "\n";
    return 0;
}
