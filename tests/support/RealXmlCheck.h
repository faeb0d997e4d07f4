// SPDX-License-Identifier: GPL-3.0-or-later
// Real MusicXML checked against a reading of its own: the struck notes of the
// first part's first two staves (pitch, measure and place in it), walked
// straight from the XML with no model in between, against the onsets of what
// the reader made. Each file gets one verdict: read and agreeing, refused (and
// why), other notes with a word said (what was left out), or other notes
// silently. The conformance test keeps the verdicts as a table; the bench
// counts them.
#pragma once

#include "MusicXml.h"

#include <QFile>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace velmora::test {

struct StruckNote {
    int measure = 0;
    double offset = 0; // whole notes from the measure's start
    int midi = 0;
    double tolerance = 0; // a division of the file at that note: written values may round
};

// The struck notes of the first part, staves 1 and 2: neither grace nor cue
// notes, nor the ends of ties (by <tie> or <tied>), nor unpitched notes.
inline std::vector<StruckNote> struckNotesOf(const QByteArray& bytes)
{
    QXmlStreamReader xml(bytes);
    std::vector<StruckNote> notes;
    int depthInPart = -1, depth = 0, measure = -1;
    double divisions = 1, position = 0, lastStart = 0;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            if (--depth == depthInPart && xml.name() == u"part")
                return notes;
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        ++depth;
        const auto name = xml.name();
        if (name == u"part" && depthInPart < 0) {
            depthInPart = depth - 1;
        } else if (depthInPart < 0) {
            continue;
        } else if (name == u"measure") {
            ++measure;
            position = lastStart = 0;
        } else if (name == u"divisions") {
            divisions = std::max(1e-9, xml.readElementText().toDouble());
            --depth;
        } else if (name == u"backup" || name == u"forward") {
            const bool back = name == u"backup";
            double length = 0;
            while (xml.readNextStartElement()) {
                if (xml.name() == u"duration")
                    length = xml.readElementText().toDouble() / divisions / 4;
                else
                    xml.skipCurrentElement();
            }
            --depth;
            position = back ? std::max(0.0, position - length) : position + length;
        } else if (name == u"note") {
            bool grace = false, cue = false, chord = false, pitched = false, tieEnd = false;
            int staff = 1, step = 0, octave = 0;
            double alter = 0, length = 0;
            // Reads the note's subtree by hand: <tied> sits inside <notations>.
            int noteDepth = 1;
            while (noteDepth > 0 && !xml.atEnd()) {
                const auto inner = xml.readNext();
                if (inner == QXmlStreamReader::EndElement) {
                    --noteDepth;
                    continue;
                }
                if (inner != QXmlStreamReader::StartElement)
                    continue;
                ++noteDepth;
                const auto part = xml.name();
                const auto text = [&] {
                    --noteDepth;
                    return xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
                };
                if (part == u"grace")
                    grace = true;
                else if (part == u"cue")
                    cue = true;
                else if (part == u"chord")
                    chord = true;
                else if (part == u"pitch")
                    pitched = true;
                else if (part == u"step")
                    step = static_cast<int>(QStringLiteral("CDEFGAB").indexOf(text()));
                else if (part == u"alter")
                    alter = text().toDouble();
                else if (part == u"octave")
                    octave = text().toInt();
                else if (part == u"duration")
                    length = text().toDouble() / divisions / 4;
                else if (part == u"staff")
                    staff = text().toInt();
                else if ((part == u"tie" || part == u"tied") && xml.attributes().value("type") == u"stop")
                    tieEnd = true;
            }
            --depth;
            if (grace)
                continue;
            const double start = chord ? lastStart : position;
            if (!chord) {
                lastStart = position;
                position += length;
            }
            static constexpr int Semitones[] = { 0, 2, 4, 5, 7, 9, 11 };
            const int midi = step >= 0 ? 12 * (octave + 1) + Semitones[step] + static_cast<int>(std::lround(alter)) : -1;
            if (pitched && !cue && !tieEnd && staff >= 1 && staff <= 2 && midi >= 0 && midi <= 127)
                notes.push_back({ measure, start, midi, std::min(1.0 / divisions / 4, 1.0 / 128) });
        }
    }
    return notes;
}

// The struck notes of what the reader made, in the same terms.
inline std::vector<StruckNote> struckNotesOf(const Music& music)
{
    std::vector<StruckNote> notes;
    for (const Onset& onset : onsetsOf(music))
        for (const WrittenNote& note : onset.notes)
            notes.push_back({ onset.measure, onset.offset.toDouble(), note.midi(), 0 });
    return notes;
}

// Both lists the same, note for note, each place within its note's tolerance.
inline bool sameNotes(std::vector<StruckNote> expected, std::vector<StruckNote> read)
{
    if (expected.size() != read.size())
        return false;
    const auto order = [](const StruckNote& a, const StruckNote& b) {
        return a.measure != b.measure ? a.measure < b.measure : a.offset != b.offset ? a.offset < b.offset : a.midi < b.midi;
    };
    std::ranges::sort(expected, order);
    std::ranges::sort(read, order);
    // Places may differ a little, so pair notes within a measure by pitch in order of place.
    std::map<std::pair<int, int>, std::vector<double>> wanted, got;
    for (const StruckNote& note : expected)
        wanted[{ note.measure, note.midi }].push_back(note.offset);
    for (const StruckNote& note : read)
        got[{ note.measure, note.midi }].push_back(note.offset);
    if (wanted.size() != got.size())
        return false;
    std::map<std::pair<int, int>, double> tolerance;
    for (const StruckNote& note : expected)
        tolerance[{ note.measure, note.midi }] = std::max(tolerance[{ note.measure, note.midi }], note.tolerance);
    for (const auto& [key, places] : wanted) {
        const auto found = got.find(key);
        if (found == got.end() || found->second.size() != places.size())
            return false;
        for (std::size_t i = 0; i < places.size(); ++i)
            if (std::abs(places[i] - found->second[i]) > tolerance[key] + 1e-9)
                return false;
    }
    return true;
}

enum class Verdict { Agrees, Refused, LeftOutSaid, OtherNotesSilently };

struct FileVerdict {
    Verdict verdict = Verdict::Refused;
    std::string detail; // the reason refused, or what was left out, and the notes counted
};

inline const char* nameOf(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Agrees:
        return "agrees";
    case Verdict::Refused:
        return "refused";
    case Verdict::LeftOutSaid:
        return "left out, said";
    case Verdict::OtherNotesSilently:
        return "other notes, silently";
    }
    return "?";
}

inline FileVerdict verdictOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return { Verdict::Refused, "cannot open" };
    const QByteArray bytes = file.readAll();
    const PieceReading reading = readPiece(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!reading.piece)
        return { Verdict::Refused, nameOf(reading.error) };
    const std::vector<StruckNote> expected = struckNotesOf(QByteArray::fromStdString(musicXmlOf(bytes.toStdString()).value_or("")));
    const std::vector<StruckNote> read = struckNotesOf(reading.piece->music);
    std::string said;
    for (LeftOut what : reading.piece->leftOut)
        said += std::string(said.empty() ? "" : ", ") + nameOf(what);
    const std::string counts = std::to_string(read.size()) + " of " + std::to_string(expected.size()) + " notes";
    const std::string detail = said.empty() ? counts : counts + "; " + said;
    if (sameNotes(expected, read))
        return { Verdict::Agrees, detail };
    // What can change the notes: voices, staves or lengths left out. More
    // parts, lyrics or repeats leave the first part's notes as written.
    const bool explained = reading.piece->leftOut.contains(LeftOut::MoreVoices) || reading.piece->leftOut.contains(LeftOut::MoreStaves)
        || reading.piece->leftOut.contains(LeftOut::UnreadLengths) || reading.piece->leftOut.contains(LeftOut::TiesAcrossVoices);
    return { explained ? Verdict::LeftOutSaid : Verdict::OtherNotesSilently, detail };
}

} // namespace velmora::test
