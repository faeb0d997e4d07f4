// SPDX-License-Identifier: GPL-3.0-or-later
#include "MusicXml.h"

#include "MidiFile.h"

#include <QByteArray>
#include <QFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <zip.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <numeric>
#include <variant>

namespace velmora {

namespace {

// --- the XML as a small tree, within limits -----------------------------------

constexpr int DeepestElement = 64;
// Counted over the whole document, so element 4,000,001 stops the reading with TooLarge. Depth is
// counted separately: 64 elements may be open at once, and a start tag inside the 64th gives
// TooDeep.
constexpr std::size_t MostElements = 4'000'000;

// One element with its subtree held by value. The pointers child() hands out point into the tree,
// so they hold only while the tree is neither changed nor moved.
struct Node {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::string text;
    std::vector<Node> children;

    // Gives the first child of that name, or null. Elements that may occur more than once (clef,
    // creator, dot, tie) are therefore looked up by looping over children instead.
    const Node* child(std::string_view childName) const
    {
        for (const Node& node : children)
            if (node.name == childName)
                return &node;
        return nullptr;
    }
    // A missing attribute and an empty one both come back as an empty string, which number() turns
    // into nullopt, so callers can supply a default with value_or.
    std::string attribute(std::string_view key) const
    {
        for (const auto& [attributeName, value] : attributes)
            if (attributeName == key)
                return value;
        return {};
    }
    // As with attribute(), a missing child and a child without text look the same to the caller.
    std::string textOf(std::string_view childName) const
    {
        const Node* node = child(childName);
        return node ? node->text : std::string {};
    }
};

// Either root is set, or error and detail say why it is not; callers test root alone.
struct TreeReading {
    std::optional<Node> root;
    PieceError error = PieceError::None;
    std::string detail;
};

// Builds the tree without recursion: `open` is the path from the root to the current element, and
// an element moves into its parent's children when its end tag comes. The limits are tested before
// a node is made, so an oversized document stops early.
TreeReading readTree(std::string_view bytes)
{
    // The reader borrows the caller's bytes without copying them, so they must stay in place until
    // this returns. The tree holds its own strings and does not depend on them afterwards.
    QXmlStreamReader xml(QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size())));
    std::vector<Node> open;
    std::size_t elements = 0;
    TreeReading reading;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement: {
            // open.size() is the number of ancestors of the new element. The same depth test is
            // repeated below to tell which of the two limits was hit.
            if (open.size() >= DeepestElement || ++elements > MostElements) {
                reading.error = open.size() >= DeepestElement ? PieceError::TooDeep : PieceError::TooLarge;
                reading.detail = "line " + std::to_string(xml.lineNumber());
                return reading;
            }
            Node node;
            // name() is the local name without any namespace prefix, so a prefixed document
            // matches the same plain names.
            node.name = xml.name().toString().toStdString();
            for (const QXmlStreamAttribute& attribute : xml.attributes())
                node.attributes.emplace_back(attribute.name().toString().toStdString(), attribute.value().toString().toStdString());
            open.push_back(std::move(node));
            break;
        }
        case QXmlStreamReader::Characters:
            // Indentation between elements is dropped, and each run of text is trimmed before it
            // is added. number() depends on this: it refuses "4 " because of the trailing space.
            if (!open.empty() && !xml.isWhitespace())
                open.back().text += xml.text().toString().trimmed().toStdString();
            break;
        case QXmlStreamReader::EndElement: {
            // The stack cannot be empty here: the stream reader reports an end tag only for a
            // start tag it has already reported, and raises an error for a stray one.
            Node done = std::move(open.back());
            open.pop_back();
            if (open.empty())
                reading.root = std::move(done);
            else
                open.back().children.push_back(std::move(done));
            break;
        }
        default:
            break;
        }
    }
    // atEnd() is also true after an error, so a cut-off document arrives here too. A root that
    // closed before the error is thrown away, so that half a reading is never taken for a whole
    // one.
    if (xml.hasError() || !reading.root) {
        reading.root.reset();
        reading.error = PieceError::NotXml;
        reading.detail = "line " + std::to_string(xml.lineNumber()) + ": " + xml.errorString().toStdString();
    }
    return reading;
}

// --- lengths ------------------------------------------------------------------

constexpr std::array<const char*, 8> TypeNames = { "whole", "half", "quarter", "eighth", "16th", "32nd", "64th", "128th" };

// The index in TypeNames is cast straight to NoteValue, so the table and the enum must keep the
// same order; writeMusicXml indexes the table the other way. A name not listed, such as "breve",
// gives nullopt and leaves readNote to work from the duration.
std::optional<NoteValue> valueOfType(const std::string& type)
{
    for (std::size_t i = 0; i < TypeNames.size(); ++i)
        if (type == TypeNames[i])
            return static_cast<NoteValue>(i);
    return std::nullopt;
}

// A number of divisions as the schema allows it, whole or decimal ("4.0"),
// kept to an eighth of a division.
std::optional<Fraction> divisionCount(const std::string& text)
{
    // With only digits and one point let through, atof cannot meet a sign, an exponent or "nan".
    // The length limit keeps absurdly long digit strings out.
    if (text.empty() || text.size() > 24 || text.find_first_not_of("0123456789.") != std::string::npos || std::ranges::count(text, '.') > 1
        || text == ".")
        return std::nullopt;
    const double value = std::atof(text.c_str());
    // The upper bound keeps value * 8 far inside the range llround can return.
    if (!(value >= 0) || value > 1e9)
        return std::nullopt;
    // "4.0" becomes 32/8, that is 4, while "1.3" gives 10.4, rounded to 10/8.
    return Fraction(std::llround(value * 8), 8);
}

// The whole text has to be the number: "3" gives 3, while "3a" gives nullopt because stoll stops
// after one character. Empty text and values too big for long long make stoll throw, which ends as
// nullopt as well.
std::optional<long long> number(const std::string& text)
{
    try {
        std::size_t used = 0;
        const long long value = std::stoll(text, &used);
        return used == text.size() ? std::optional(value) : std::nullopt;
    } catch (...) {
        return std::nullopt;
    }
}

std::optional<StaffClef> clefOf(const Node& clef)
{
    const std::string sign = clef.textOf("sign");
    const std::string line = clef.textOf("line");
    if (sign == "G" && (line.empty() || line == "2"))
        return StaffClef::Treble;
    if (sign == "F" && (line.empty() || line == "4"))
        return StaffClef::Bass;
    if (sign == "C" && (line.empty() || line == "3"))
        return StaffClef::Alto;
    if (sign == "C" && line == "4")
        return StaffClef::Tenor;
    return std::nullopt;
}

// --- reading ------------------------------------------------------------------

struct Failure {
    PieceError error;
    std::string detail;
};

// One note, chord or rest of a measure, at its place, before voices are
// built. `start` is on the file's clock, which may round a tuplet's notes:
// within `slack` of where the voice is, it starts there.
struct PlacedEvent {
    // Counted in whole notes from the bar line, as are all lengths here: the second beat of a 4/4
    // bar starts at 1/4.
    Fraction start;
    Fraction length;
    Event event;
    // One division for an event as the file placed it, zero for the later parts of a note split
    // into tied values.
    Fraction slack;
    // Runs parallel to event.notes for notes. It stays empty for spacer rests, which is why
    // buildVoice checks the size before looking into it.
    std::vector<bool> tieStops; // per note: a tie from the voice's note before ends here
};

using VoicesOfMeasure = std::map<std::pair<int, std::string>, std::vector<PlacedEvent>>; // (staff, voice in the file)

// Walks one score in file order. readAttributes, readNote and holdTime collect a measure's events
// by staff and voice name, buildMeasure then gives the voices their slots, and buildVoice turns
// each into a gapless sequence. State carries over from measure to measure and read() moves the
// piece out at the end, so a reader serves one score.
class PieceReader {
public:
    std::variant<Piece, Failure> read(const Node& root);

private:
    void readAttributes(const Node& attributes, Measure& measure, bool first);
    void readNote(const Node& note, VoicesOfMeasure& voices);
    void holdTime(const Node& forward, Fraction length, VoicesOfMeasure& voices);
    void buildMeasure(VoicesOfMeasure& voices);
    Voice buildVoice(int staff, std::vector<PlacedEvent>& placed, Voice* before);

    // Filled in as reading goes on, with leftOut noting what could not be kept; read() moves it
    // out when all went well.
    Piece m_piece;
    // Divisions of a quarter note. The value holds for the notes after it, across bar lines, until
    // another attributes element changes it.
    Fraction m_divisions = 1;
    // Staves kept, 1 or 2, settled in the first measure.
    int m_staves = 1;
    // The file's clock within the measure, in whole notes. Notes and forwards move it on, backups
    // move it back, chord notes leave it alone.
    Fraction m_position;
    // Where the last note that is not a chord note began; the chord notes after it start there as
    // well.
    Fraction m_lastStart;
    Fraction m_measureEnd;
    // The clef now in force on each staff. The first measure's state becomes the piece's opening
    // clefs, and later clefs are compared with it to find real changes.
    std::vector<StaffClef> m_clefs { StaffClef::Treble };
    // Set once the first measure is read. From then on the number of staves is fixed and a
    // different clef counts as a change in its measure.
    bool m_clefsSet = false;
    // Each staff's voice names of the measure before, by slot, so that a
    // voice keeps its slot (and its ties) while it goes on.
    std::map<int, std::array<std::string, 2>> m_slotNames;
    // Runs in step with music.measures, one map per measure even when it is empty. buildVoice
    // still changes ties in the last map while the next measure is being built.
    std::vector<std::map<std::pair<int, int>, Voice>> m_measureVoices; // per measure: (staff, slot) -> voice
    // readAttributes and readNote report trouble here instead of returning it, and read() looks
    // after each item of a measure, so the first failure ends the reading.
    std::optional<Failure> m_failure;
};

// Turns divisions into whole notes. With 4 divisions to a quarter, a duration of 6 is 6 / 16 =
// 3/8, a dotted quarter.
Fraction lengthOf(Fraction divisions, Fraction duration) { return duration / (divisions * Fraction(4)); }

// The steps depend on their order: the staves have to be known before the clefs, since a clef for
// a staff beyond m_staves is skipped. `first` stands for the whole first measure, so a later
// attributes element in that measure still sets the opening values.
void PieceReader::readAttributes(const Node& attributes, Measure& measure, bool first)
{
    if (const std::string text = attributes.textOf("divisions"); !text.empty()) {
        const auto divisions = divisionCount(text);
        // Zero would make lengthOf divide by zero. The denominator test refuses fractions of a
        // division and counts on Fraction being in lowest terms: "4.0" passes, "2.5" comes out as
        // 5/2 and fails.
        if (!divisions || *divisions <= Fraction(0) || *divisions > Fraction(1'000'000) || divisions->denominator() != 1) {
            m_failure = Failure { PieceError::Damaged, "divisions " + text };
            return;
        }
        m_divisions = *divisions;
    }
    if (const Node* key = attributes.child("key")) {
        const auto fifths = number(key->textOf("fifths"));
        // A missing or out-of-range key is passed over without failing, and the key before it
        // stays in force.
        if (fifths && *fifths >= LowestFifths && *fifths <= HighestFifths) {
            const KeySignature signature { static_cast<int>(*fifths) };
            if (first)
                m_piece.music.key = signature;
            else
                measure.key = signature;
        }
    }
    if (const Node* time = attributes.child("time")) {
        // "3+2" beats are read as their sum.
        int beats = 0;
        std::string text = time->textOf("beats");
        // For "3+2", the first round takes "3" and sets from to 2; the second finds no plus, takes
        // "2" and sets from past the end. The sum is 5. A piece that is no number adds nothing.
        for (std::size_t from = 0; from <= text.size();) {
            const std::size_t plus = std::min(text.find('+', from), text.size());
            beats += static_cast<int>(number(text.substr(from, plus - from)).value_or(0));
            from = plus + 1;
        }
        const auto beatType = number(time->textOf("beat-type"));
        const bool plain
            = beatType && (*beatType == 1 || *beatType == 2 || *beatType == 4 || *beatType == 8 || *beatType == 16 || *beatType == 32);
        // Any other time signature is ignored, not refused, and the one before goes on. Only key
        // and time are treated so: bad divisions or staves fail the file.
        if (beats >= 1 && beats <= 64 && plain) {
            const TimeSignature signature { beats, static_cast<int>(*beatType) };
            if (first)
                m_piece.music.time = signature;
            else
                measure.time = signature;
        }
    }
    // The staves are the first measure's: a part that grows a staff later keeps the ones it began with.
    if (const std::string text = attributes.textOf("staves"); !text.empty() && m_clefsSet) {
        // Staves added later are only noted. m_staves stays, and readNote passes over notes on a
        // staff beyond it.
        if (number(text).value_or(0) > m_staves)
            m_piece.leftOut.insert(LeftOut::MoreStaves);
    } else if (!text.empty()) {
        const auto staves = number(text);
        if (!staves || *staves < 1) {
            m_failure = Failure { PieceError::Damaged, "staves " + text };
            return;
        }
        if (*staves > 2)
            m_piece.leftOut.insert(LeftOut::MoreStaves);
        // Three staves are read as two; the third staff's notes are skipped in readNote, after
        // they have moved the clock.
        m_staves = static_cast<int>(std::min(*staves, 2LL));
        if (!m_clefsSet)
            m_clefs.assign(static_cast<std::size_t>(m_staves), StaffClef::Treble);
        // Treble above and bass below stand in where a two-staff part gives no clef of its own.
        if (m_staves == 2 && !m_clefsSet)
            m_clefs[1] = StaffClef::Bass;
    }
    for (const Node& clef : attributes.children) {
        if (clef.name != "clef")
            continue;
        // A clef without a number belongs to staff 1. Staves count from 1 in the file and from 0
        // here; text that is no number also falls back to 1.
        const int staff = static_cast<int>(number(clef.attribute("number")).value_or(1)) - 1;
        const auto sign = clefOf(clef);
        if (staff < 0 || staff >= m_staves || !sign)
            continue;
        // In the first measure a clef simply replaces the opening one. Later, a clef repeated
        // unchanged is not recorded. A recorded change keeps its staff and clef but no place
        // within the bar.
        if (first || !m_clefsSet) {
            m_clefs.resize(static_cast<std::size_t>(m_staves), StaffClef::Treble);
            m_clefs[static_cast<std::size_t>(staff)] = *sign;
        } else if (m_clefs[static_cast<std::size_t>(staff)] != *sign) {
            measure.clefs.emplace_back(staff, *sign);
            m_clefs[static_cast<std::size_t>(staff)] = *sign;
        }
    }
}

// The clock moves before most reasons to skip a note are tested, so a cue note, a note on a third
// staff or an unpitched one still takes up its time and what follows stays in place. Grace notes
// leave earlier, since they have no duration to count.
void PieceReader::readNote(const Node& note, VoicesOfMeasure& voices)
{
    if (note.child("grace")) {
        m_piece.leftOut.insert(LeftOut::GraceNotes);
        return;
    }
    const bool chord = note.child("chord") != nullptr;
    const auto duration = divisionCount(note.textOf("duration"));
    // The place of everything after this note in the measure depends on its duration, so the
    // reading fails instead of guessing one.
    if (!duration) {
        m_failure = Failure { PieceError::Damaged, "a note's duration" };
        return;
    }
    const Fraction length = lengthOf(m_divisions, *duration);
    const Fraction start = chord ? m_lastStart : m_position;
    // Chord notes share the start of the note before them, and their duration does not move the
    // clock again.
    if (!chord) {
        m_lastStart = m_position;
        m_position += length;
        m_measureEnd = std::max(m_measureEnd, m_position);
    }
    if (note.child("cue"))
        return;
    // A missing staff means the first; like the clef's number it is brought down to count from 0.
    const int staff = static_cast<int>(number(note.textOf("staff")).value_or(1)) - 1;
    if (staff < 0 || staff >= m_staves)
        return; // a third staff's note (already said) or a damaged number
    const Node* notations = note.child("notations");
    if (notations && notations->child("ornaments"))
        m_piece.leftOut.insert(LeftOut::Ornaments);
    if (note.child("lyric"))
        m_piece.leftOut.insert(LeftOut::Lyrics);

    Event event;
    if (const Node* pitch = note.child("pitch")) {
        // A letter's place in this string is the number the model stores: C is 0 and B is 6.
        // writeMusicXml indexes the same string to get the letter back.
        static constexpr std::string_view Letters = "CDEFGAB";
        const std::string step = pitch->textOf("step");
        const auto octave = number(pitch->textOf("octave"));
        const std::string alterText = pitch->textOf("alter");
        const auto alter = alterText.empty() ? std::optional(0.0) : std::optional(std::atof(alterText.c_str()));
        // The alter test is written as a negation so that a NaN from atof fails it too.
        // Alterations are rounded to whole semitones further down, so 0.5 becomes a sharp.
        if (step.size() != 1 || Letters.find(step[0]) == std::string_view::npos || !octave || *octave < 0 || *octave > 9
            || !(std::abs(*alter) <= 4)) {
            m_failure = Failure { PieceError::Damaged, "a note's pitch" };
            return;
        }
        WrittenNote written { static_cast<int>(Letters.find(step[0])), static_cast<int>(std::lround(*alter)), static_cast<int>(*octave) };
        if (written.alter < -1 || written.alter > 1) {
            // A double sharp or flat: the same key with one sign or none.
            m_piece.leftOut.insert(LeftOut::DoubleAccidentals);
            // The sounding key is taken first, then the spelling moves one step towards the
            // alteration and the sign makes up the difference. F double sharp becomes G natural
            // with a difference of 0; E double sharp becomes F with a difference of 1, so F sharp.
            const int midi = written.midi();
            written = naturalAtStep(written.step() + (written.alter > 0 ? 1 : -1));
            written.alter = std::clamp(midi - written.midi(), -1, 1);
        }
        if (written.octave < 0 || written.midi() > 127) {
            // Above G9: no key of MIDI's; below C0 (C double flat respelled): no octave of MusicXML's.
            m_piece.leftOut.insert(LeftOut::OutOfRange);
            return;
        }
        event.notes.push_back(written);
    } else if (!note.child("rest")) {
        return; // an unpitched note: nothing to play
    }
    // Ties as sounded (<tie>) or only as drawn (<tied>); "continue" both ends one and starts one.
    bool tieStart = false, tieStop = false;
    // Adds to the flags and never clears them, so one note may both end and start a tie, and <tie>
    // and <tied> saying the same thing do no harm.
    const auto readTie = [&](const Node& tie) {
        const std::string type = tie.attribute("type");
        tieStart |= type == "start" || type == "continue";
        tieStop |= type == "stop" || type == "continue";
    };
    for (const Node& child : note.children)
        if (child.name == "tie")
            readTie(child);
    if (notations)
        for (const Node& child : notations->children)
            if (child.name == "tied")
                readTie(child);
    // Tie marks on a rest are dropped, so buildVoice meets stops on notes only.
    if (event.isRest())
        tieStart = tieStop = false;

    // The written value is the note's, where the file's clock agrees with it
    // within a division (notation programs round a tuplet's notes to whole
    // divisions); else the length as the clock has it, in tied values.
    const Fraction division = lengthOf(m_divisions, 1);
    // Stays empty until one of two ways gives a result: the written type with its dots and tuplet,
    // or failing that the duration broken into tied values.
    std::optional<std::vector<Duration>> durations;
    if (const auto value = valueOfType(note.textOf("type"))) {
        Duration written { *value, 0, {} };
        for (const Node& child : note.children)
            written.dots += child.name == "dot";
        // A third dot makes the written value unusable, and the length is then taken from the
        // clock.
        bool fits = written.dots <= 2;
        if (const Node* modification = note.child("time-modification")) {
            const auto actual = number(modification->textOf("actual-notes"));
            const auto normal = number(modification->textOf("normal-notes"));
            fits = fits && actual && normal && *actual >= 1 && *normal >= 1 && *actual <= LongestTupletNumber
                && *normal <= LongestTupletNumber;
            if (fits && *actual != *normal) // 2 in the time of 2 is no tuplet
                written.tuplet = { static_cast<int>(*actual), static_cast<int>(*normal) };
        }
        // With 4 divisions, a triplet eighth is written as 1/12 but may be clocked as 1 division,
        // 1/16. They differ by 1/48, less than 1/16, so the triplet stands. A whole rest filling a
        // 3/4 bar with 1 division is off by 1/4, a full division, so the clock's 3/4 is used.
        const Fraction off = written.length() > length ? written.length() - length : length - written.length();
        if (fits && off < division)
            durations = std::vector { written };
    }
    // A length of zero that matches no written value gets no durations, and the note is dropped
    // below without being noted as left out.
    if (!durations && length > Fraction(0))
        durations = durationsOf(length);
    if (!durations) {
        if (length > Fraction(0))
            m_piece.leftOut.insert(LeftOut::UnreadLengths);
        return;
    }
    // A note without a voice belongs to voice "1". Names here are therefore never empty, which
    // lets buildMeasure use an empty name for a free slot.
    const std::string voiceName = note.textOf("voice").empty() ? "1" : note.textOf("voice");
    std::vector<PlacedEvent>& placed = voices[{ staff, voiceName }];
    // A chord's note joins the event before it only when that event began at the same place and
    // holds notes. Otherwise it is placed as an event of its own and buildVoice decides whether it
    // fits.
    if (chord && !placed.empty() && placed.back().start == start && !event.notes.empty() && !placed.back().event.isRest()) {
        // A chord's note: its tie is its own.
        PlacedEvent& last = placed.back();
        last.event.notes.push_back(event.notes.front());
        // Pads the list so that it stays parallel to notes before this note's own flag is added.
        last.event.ties.resize(last.event.notes.size() - 1, false);
        last.event.ties.push_back(tieStart);
        last.tieStops.resize(last.event.notes.size() - 1, false);
        last.tieStops.push_back(tieStop);
        return;
    }
    Fraction at = start;
    // A length that took several values becomes as many events in a row with the same notes. Split
    // in two, the first part carries the file's tie stop and is tied on; the second stops that tie
    // and carries the file's tie start.
    for (std::size_t i = 0; i < durations->size(); ++i) {
        Event part = event;
        part.duration = (*durations)[i];
        part.ties.assign(part.notes.size(), !event.isRest() && (i + 1 < durations->size() || tieStart));
        // Only the first part came from the file's clock and may be off by rounding. The others
        // are placed exactly after it, so their slack is zero.
        PlacedEvent placedPart { at, part.duration.length(), part, i == 0 ? division : Fraction(0),
            std::vector<bool>(part.notes.size(), i == 0 ? tieStop : true) };
        placed.push_back(std::move(placedPart));
        at += (*durations)[i].length();
    }
}

// A forward naming its voice holds time in it: spacer rests, as written.
void PieceReader::holdTime(const Node& forward, Fraction length, VoicesOfMeasure& voices)
{
    const int staff = static_cast<int>(number(forward.textOf("staff")).value_or(1)) - 1;
    // Asked for before anything is placed: when the length has no exact sum of spacer values,
    // nothing is added and the gap stays for buildVoice to fill.
    const auto durations = spacerDurationsOf(length);
    if (forward.textOf("voice").empty() || staff < 0 || staff >= m_staves || !durations)
        return; // the gap it leaves is filled when the voice is built
    std::vector<PlacedEvent>& placed = voices[{ staff, forward.textOf("voice") }];
    // read() moves the clock after this call, so m_position is still where the forward begins.
    Fraction at = m_position;
    for (const Duration& duration : *durations) {
        placed.push_back({ at, duration.length(), Event { {}, duration, {}, true }, lengthOf(m_divisions, 1), {} });
        at += duration.length();
    }
}

// Spacer rests filling a gap exactly; false when no sum of values makes it.
bool fillGap(std::vector<Event>& events, Fraction gap)
{
    // No gap is a success with nothing added, which is the usual case between neighbouring notes.
    if (gap == Fraction(0))
        return true;
    // The whole sum is known before the first rest is added, so on failure events is left
    // untouched.
    const auto durations = spacerDurationsOf(gap);
    if (!durations)
        return false;
    for (const Duration& duration : *durations)
        events.push_back({ {}, duration, {}, true });
    return true;
}

// The event just before a voice's next: in the voice so far, else the same
// slot's voice of the measure before. A tie holds only from there (a gap,
// even one no rest is drawn in, ends what was sounding).
Event* lastEventOf(Voice& voice, Voice* before)
{
    // The measure before is looked at only while the voice has no event yet. Once fillGap has
    // added a spacer, that spacer is the last event and, having no notes, ends any tie.
    for (Voice* in : { &voice, before })
        if (in && !in->events.empty())
            return &in->events.back();
    return nullptr;
}

// `before` is the same slot's voice of the measure before: a tie into this
// measure is settled on its last note.
Voice PieceReader::buildVoice(int staff, std::vector<PlacedEvent>& placed, Voice* before)
{
    // Backups can make file order differ from time order. Events starting together keep the file's
    // order, so the first of them is kept and the next counts as an overlap.
    std::ranges::stable_sort(placed, [](const PlacedEvent& a, const PlacedEvent& b) { return a.start < b.start; });
    Voice voice;
    voice.staff = staff;
    // Where the voice has got to, in whole notes from the bar line; each event kept must start
    // exactly here once the gap before it is filled.
    Fraction at;
    for (PlacedEvent& event : placed) {
        Fraction start = event.start;
        // After a triplet eighth the voice stands at 1/12, while a clock with 4 divisions may say
        // 1/16. The difference of 1/48 is under the slack of 1/16, so the event starts at 1/12 and
        // neither a gap nor an overlap appears.
        if (start != at && (start > at ? start - at : at - start) < event.slack)
            start = at; // a rounded clock
        if (start < at) {
            // Overlaps the one before: another voice in all but name, which the model cannot hold.
            if (!event.event.isRest())
                m_piece.leftOut.insert(LeftOut::MoreVoices);
            continue;
        }
        // Without an exact filling, later events could not keep their places, so the voice ends
        // here for this measure and the rest of it is left out.
        if (!fillGap(voice.events, start - at)) {
            m_piece.leftOut.insert(LeftOut::UnreadLengths);
            break;
        }
        // Lowest first, each note with its ties.
        std::vector<std::size_t> order(event.event.notes.size());
        // Sorting indexes instead of the notes lets notes, ties and stops move together. A chord
        // given as G4, C4 gets the order 1, 0, and each list is then read through it.
        std::iota(order.begin(), order.end(), 0);
        std::ranges::sort(order, [&](std::size_t a, std::size_t b) { return event.event.notes[a].midi() < event.event.notes[b].midi(); });
        Event sorted = event.event;
        std::vector<bool> stops(order.size());
        for (std::size_t n = 0; n < order.size(); ++n) {
            sorted.notes[n] = event.event.notes[order[n]];
            sorted.ties.resize(order.size());
            sorted.ties[n] = event.event.isTied(order[n]);
            stops[n] = order[n] < event.tieStops.size() && event.tieStops[order[n]];
        }
        // A note is held from the voice's note before only where the file ends
        // a tie on it; a tie ended where the voice had no such note came from
        // another voice, which the model cannot hold: the note is struck again.
        if (Event* last = lastEventOf(voice, before); last && !sorted.isRest()) {
            // The ties set from the file's start marks are provisional. Here they are replaced by
            // what the next event confirms, and that earlier event may lie in the measure before.
            last->ties.resize(last->notes.size(), false);
            for (std::size_t k = 0; k < last->notes.size(); ++k) {
                const auto same
                    = std::ranges::find_if(sorted.notes, [&](const WrittenNote& note) { return note.midi() == last->notes[k].midi(); });
                // Compared by sounding key, not spelling, so C sharp can be held into D flat.
                last->ties[k] = same != sorted.notes.end() && stops[static_cast<std::size_t>(same - sorted.notes.begin())];
            }
            // A stop without a partner in the event before, for example after a rest, is reported;
            // the note itself is kept and simply starts anew.
            for (std::size_t n = 0; n < sorted.notes.size(); ++n)
                if (stops[n]
                    && std::ranges::none_of(last->notes, [&](const WrittenNote& note) { return note.midi() == sorted.notes[n].midi(); }))
                    m_piece.leftOut.insert(LeftOut::TiesAcrossVoices);
        } else if (std::ranges::find(stops, true) != stops.end()) {
            // Reached with a stop set only when nothing came before: the voice is still empty and
            // this slot has no events in the measure before.
            m_piece.leftOut.insert(LeftOut::TiesAcrossVoices);
        }
        voice.events.push_back(std::move(sorted));
        // Counted from the adjusted start, so a rounding in the clock is not carried into the next
        // event.
        at = start + event.length;
    }
    return voice;
}

// Whether a voice keeps a note once built: as buildVoice walks it, an
// event overlapping the one before is dropped and a gap no value fills
// ends the voice. What it keeps, not what the file gave it, is what reads
// back when it is written.
bool keepsANote(std::vector<PlacedEvent> placed)
{
    // Works on its own copy, so the caller's events keep their order. The adjusting, dropping and
    // gap rules below must stay the same as in buildVoice, or voices would be ranked by notes they
    // then lose.
    std::ranges::stable_sort(placed, [](const PlacedEvent& a, const PlacedEvent& b) { return a.start < b.start; });
    Fraction at;
    for (const PlacedEvent& event : placed) {
        Fraction start = event.start;
        if (start != at && (start > at ? start - at : at - start) < event.slack)
            start = at;
        if (start < at)
            continue;
        if (start != at && !spacerDurationsOf(start - at))
            return false;
        if (!event.event.isRest())
            return true;
        at = start + event.length;
    }
    return false;
}

// Runs once all items of the measure are read, since a backup can return to a voice at any point.
// It picks at most two voice names per staff, matches them to the slots of the measure before,
// builds each voice and stores the result as the newest entry of m_measureVoices.
void PieceReader::buildMeasure(VoicesOfMeasure& voices)
{
    // Each staff's voices of this measure take its two slots: those keeping
    // notes first, in the order of their names; a voice going on from the
    // measure before keeps its slot.
    std::map<int, std::vector<std::string>> namesOfStaff;
    // Two passes over the same map: first voices that keep a note, then those with rests alone.
    // Within a pass the map's order decides, by staff and then by name as text, so "10" comes
    // before "2".
    for (int withNotes : { 1, 0 })
        for (const auto& [key, placed] : voices) {
            if (keepsANote(placed) == (withNotes == 1))
                namesOfStaff[key.first].push_back(key.second);
        }
    std::map<std::pair<int, int>, Voice> bySlot;
    // Points into m_measureVoices, so nothing may be added to that vector until the push_back at
    // the end. It is not const because buildVoice settles ties in those voices.
    std::map<std::pair<int, int>, Voice>* before = m_measureVoices.empty() ? nullptr : &m_measureVoices.back();
    for (auto& [staff, names] : namesOfStaff) {
        if (names.size() > 2) {
            const int staffNumber = staff;
            // Voices beyond the second are reported as left out only when they hold notes;
            // dropping one made of rests loses nothing to hear.
            const bool dropsNotes = std::ranges::any_of(names.begin() + 2, names.end(), [&](const std::string& name) {
                const auto& placed = voices[{ staffNumber, name }];
                return std::ranges::any_of(placed, [](const PlacedEvent& e) { return !e.event.isRest(); });
            });
            if (dropsNotes)
                m_piece.leftOut.insert(LeftOut::MoreVoices);
            names.resize(2);
        }
        std::array<std::string, 2>& kept = m_slotNames[staff];
        std::array<std::string, 2> now;
        // Voices that go on claim their old slots first, then new ones fill what is free. With "1"
        // and "2" kept and "2" and "3" now present, "2" stays in the second slot and "3" gets the
        // first.
        for (const std::string& name : names)
            for (std::size_t slot = 0; slot < 2; ++slot)
                if (kept[slot] == name)
                    now[slot] = name;
        // With no more than two names there is a free slot for each one not yet placed, so the
        // search for an empty entry below does find one.
        for (const std::string& name : names) {
            if (std::ranges::find(now, name) != now.end())
                continue;
            *std::ranges::find(now, std::string {}) = name;
        }
        for (std::size_t slot = 0; slot < 2; ++slot) {
            if (now[slot].empty())
                continue;
            // Stays null in the first measure and where the slot was missing in the measure
            // before; no tie can then reach over the bar line.
            Voice* last = nullptr;
            if (before)
                if (const auto found = before->find({ staff, static_cast<int>(slot) }); found != before->end())
                    last = &found->second;
            bySlot[{ staff, static_cast<int>(slot) }] = buildVoice(staff, voices[{ staff, now[slot] }], last);
        }
        // A voice new in this measure beside one that kept nothing (its notes
        // all left out) takes the first slot, as it reads when written back.
        const auto holds = [&bySlot, staffNumber = staff](int slot) {
            // A slot can be present and still hold no events, when everything placed in it was
            // dropped; that counts as not holding.
            const auto found = bySlot.find({ staffNumber, slot });
            return found != bySlot.end() && !found->second.events.empty();
        };
        // Not done for a voice that already had the second slot, since it would lose its place and
        // its ties. With only "1" kept so far, a "1" that loses all its events and a new "2", the
        // "2" moves to the first slot.
        if (!holds(0) && holds(1) && kept[1] != now[1]) {
            Voice* last = nullptr;
            if (before)
                if (const auto found = before->find({ staff, 0 }); found != before->end())
                    last = &found->second;
            // Built again, not moved, because its first event must settle ties against the last
            // event of the first slot, not the second.
            bySlot[{ staff, 0 }] = buildVoice(staff, voices[{ staff, now[1] }], last);
            bySlot.erase({ staff, 1 });
            now = { now[1], std::string {} };
        }
        // Only a voice that kept something goes on into the next measure, and
        // a staff whose voices kept nothing is passed over: written back, a
        // voice that holds nothing is not there at all.
        if (holds(0) || holds(1))
            for (std::size_t slot = 0; slot < 2; ++slot)
                kept[slot] = holds(static_cast<int>(slot)) ? now[slot] : std::string {};
    }
    // Added even when no voice was built, so that the index stays that of the measure in the
    // piece.
    m_measureVoices.push_back(std::move(bySlot));
}

// Refuses other root elements, takes titles and composer, then reads the first part measure by
// measure. Voices go into the piece only at the end, when the slots used anywhere are known.
std::variant<Piece, Failure> PieceReader::read(const Node& root)
{
    // In this layout the parts lie inside the measures, the reverse of what the loop below
    // expects.
    if (root.name == "score-timewise")
        return Failure { PieceError::Timewise, {} };
    if (root.name != "score-partwise")
        return Failure { PieceError::NotMusicXml, "root element " + root.name };
    if (const Node* work = root.child("work"))
        m_piece.title = work->textOf("work-title");
    if (m_piece.title.empty())
        m_piece.title = root.textOf("movement-title");
    // With several composers given, the last one stays.
    if (const Node* identification = root.child("identification"))
        for (const Node& creator : identification->children)
            if (creator.name == "creator" && creator.attribute("type") == "composer")
                m_piece.composer = creator.text;
    const Node* part = root.child("part");
    if (!part)
        return Failure { PieceError::NoNotes, "no part" };
    if (std::ranges::count_if(root.children, [](const Node& node) { return node.name == "part"; }) > 1)
        m_piece.leftOut.insert(LeftOut::MoreParts);

    bool first = true;
    for (const Node& bar : part->children) {
        if (bar.name != "measure")
            continue;
        // Tested before the measure is read, so a piece of exactly MostPieceMeasures passes and
        // one more fails.
        if (static_cast<int>(m_piece.music.measures.size()) >= MostPieceMeasures)
            return Failure { PieceError::TooLarge, "more than " + std::to_string(MostPieceMeasures) + " measures" };
        Measure measure;
        // The clock starts again at each bar line, so rounding in one measure does not shift the
        // next. Divisions, staves and clefs carry on.
        m_position = m_lastStart = m_measureEnd = Fraction();
        VoicesOfMeasure voices;
        // The items are taken strictly in file order, because the place and length of a note
        // depend on the clock and the divisions in force when it is reached.
        for (const Node& item : bar.children) {
            if (item.name == "attributes") {
                readAttributes(item, measure, first);
            } else if (item.name == "note") {
                readNote(item, voices);
            } else if (item.name == "backup" || item.name == "forward") {
                const auto duration = divisionCount(item.textOf("duration"));
                if (!duration) {
                    m_failure = Failure { PieceError::Damaged, item.name + " duration" };
                } else {
                    const Fraction length = lengthOf(m_divisions, *duration);
                    if (item.name == "forward")
                        holdTime(item, length, voices);
                    // A backup longer than what has been played stops at the bar line, so no event
                    // gets a negative start.
                    m_position = item.name == "forward" ? m_position + length : std::max(Fraction(), m_position - length);
                    m_measureEnd = std::max(m_measureEnd, m_position);
                }
            } else if (item.name == "barline") {
                if (item.child("repeat") || item.child("ending"))
                    m_piece.leftOut.insert(LeftOut::Repeats);
            } else if (item.name == "direction" || item.name == "sound") {
                const Node* sound = item.name == "sound" ? &item : item.child("sound");
                // The first tempo between 20 and 400 counts. A sound without one reads as 0 and is
                // passed over, so a later one can still set it.
                if (sound && !m_piece.tempo)
                    if (const double tempo = std::atof(sound->attribute("tempo").c_str()); tempo >= 20 && tempo <= 400)
                        m_piece.tempo = static_cast<int>(std::lround(tempo));
            }
            // The number given is the count of measures from the start, not the file's own number
            // attribute, which pickups and repeats may set differently.
            if (m_failure)
                return Failure { m_failure->error,
                    "measure " + std::to_string(m_piece.music.measures.size() + 1) + ": " + m_failure->detail };
        }
        // Taken after the whole first measure, so that clefs from any of its attributes elements
        // are included.
        if (first)
            m_piece.music.clefs = m_clefs;
        // Set after the first measure, not after its first attributes element, so that a second
        // one there can still give the staves.
        m_clefsSet = true;
        first = false;
        buildMeasure(voices);
        m_piece.music.measures.emplace_back();
        m_piece.music.measures.back().key = measure.key;
        m_piece.music.measures.back().time = measure.time;
        m_piece.music.measures.back().clefs = measure.clefs;
    }
    if (m_piece.music.measures.empty())
        return Failure { PieceError::NoNotes, "no measures" };
    // Every measure gets every voice slot the piece uses, so that a voice
    // keeps its place (and its ties) from measure to measure.
    // A voice that holds nothing anywhere (its notes all left out) is no voice.
    std::set<std::pair<int, int>> used;
    // Gathers the slots that hold events in at least one measure. A slot used in measure 5 alone
    // still gives an empty voice to all the others.
    for (const auto& voices : m_measureVoices)
        for (const auto& [slot, voice] : voices)
            if (!voice.events.empty())
                used.insert(slot);
    bool anyNote = false;
    // The set's order, staff then slot, gives each voice the same index in every measure.
    // writeMusicXml counts on this when it follows ties by index.
    for (std::size_t m = 0; m < m_measureVoices.size(); ++m)
        for (const auto& slot : used) {
            const auto found = m_measureVoices[m].find(slot);
            Voice voice = found != m_measureVoices[m].end() ? found->second : Voice { slot.first, {} };
            anyNote |= std::ranges::any_of(voice.events, [](const Event& event) { return !event.isRest(); });
            m_piece.music.measures[m].voices.push_back(std::move(voice));
        }
    // A piece of rests alone is refused as having no notes, even though it was read without error.
    if (!anyNote)
        return Failure { PieceError::NoNotes, {} };
    return std::move(m_piece);
}

// --- compressed files -----------------------------------------------------------

struct ArchiveReading {
    // Meaningful only when error is None; the failing returns leave it empty.
    std::string bytes;
    PieceError error = PieceError::None;
    std::string detail;
};

// One entry of a zip, refused before it is inflated when it says it is too
// large, and cut off while inflating when it lied.
ArchiveReading readEntry(zip_t* archive, const char* name)
{
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat(archive, name, 0, &stat) != 0)
        return { {}, PieceError::BadArchive, std::string("no ") + name };
    if ((stat.valid & ZIP_STAT_SIZE) && stat.size > LargestPieceBytes)
        return { {}, PieceError::TooLarge, name };
    // Closes the entry on every way out, including the early returns in the loop, and before the
    // archive itself is discarded by the caller.
    std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen(archive, name, 0), &zip_fclose);
    if (!file)
        return { {}, PieceError::BadArchive, std::string("cannot open ") + name };
    ArchiveReading reading;
    std::array<char, 65536> chunk;
    for (;;) {
        const zip_int64_t read = zip_fread(file.get(), chunk.data(), chunk.size());
        if (read < 0)
            return { {}, PieceError::BadArchive, std::string("damaged ") + name };
        if (read == 0)
            break;
        reading.bytes.append(chunk.data(), static_cast<std::size_t>(read));
        // Tested after each chunk, so the buffer passes the limit by at most 64 KiB before the
        // reading stops.
        if (reading.bytes.size() > LargestPieceBytes)
            return { {}, PieceError::TooLarge, name };
    }
    return reading;
}

ArchiveReading scoreOfArchive(std::string_view bytes)
{
    zip_error_t error;
    zip_error_init(&error);
    // The zero tells libzip not to free the buffer. It reads from the caller's bytes directly, so
    // they must outlive the archive.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    zip_t* opened = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    if (!opened) {
        // The archive takes over the source only when opening succeeds, so after a failure it
        // still has to be freed here.
        if (source)
            zip_source_free(source);
        // Copied into a string before zip_error_fini, because the text belongs to the error
        // object.
        const std::string detail = zip_error_strerror(&error);
        zip_error_fini(&error);
        return { {}, PieceError::BadArchive, detail };
    }
    zip_error_fini(&error);
    // Discarding closes the archive without writing anything back and frees the source with it.
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive(opened, &zip_discard);
    // The container names the score; without one, the first MusicXML file at the top.
    std::string rootFile;
    if (zip_name_locate(archive.get(), "META-INF/container.xml", 0) >= 0) {
        const ArchiveReading container = readEntry(archive.get(), "META-INF/container.xml");
        if (container.error != PieceError::None)
            return container;
        const TreeReading tree = readTree(container.bytes);
        if (!tree.root)
            return { {}, PieceError::BadArchive, "container: " + tree.detail };
        // The first rootfile is taken. A container that names none leaves rootFile empty, and the
        // other entries are not searched in its place.
        if (const Node* rootfiles = tree.root->child("rootfiles"))
            if (const Node* root = rootfiles->child("rootfile"))
                rootFile = root->attribute("full-path");
    } else {
        const zip_int64_t entries = zip_get_num_entries(archive.get(), 0);
        // Entries are tried in archive order and the search ends at the first that fits. Names
        // with a slash lie in folders and are passed over.
        for (zip_int64_t i = 0; i < entries && rootFile.empty(); ++i) {
            const char* entry = zip_get_name(archive.get(), static_cast<zip_uint64_t>(i), 0);
            const std::string name = entry ? entry : "";
            if (name.find('/') == std::string::npos && (name.ends_with(".musicxml") || name.ends_with(".xml")))
                rootFile = name;
        }
    }
    if (rootFile.empty())
        return { {}, PieceError::BadArchive, "no score named" };
    return readEntry(archive.get(), rootFile.c_str());
}

} // namespace

// The switch has no default, so the compiler can warn when an enumerator is added without a name.
// The last return covers values outside the enum.
const char* nameOf(PieceError error)
{
    switch (error) {
    case PieceError::None:
        return "none";
    case PieceError::Unreadable:
        return "unreadable";
    case PieceError::TooLarge:
        return "too large";
    case PieceError::NotXml:
        return "not XML";
    case PieceError::NotMusicXml:
        return "not MusicXML";
    case PieceError::Timewise:
        return "timewise";
    case PieceError::Damaged:
        return "damaged";
    case PieceError::TooDeep:
        return "nested too deep";
    case PieceError::NoNotes:
        return "no notes";
    case PieceError::BadArchive:
        return "bad archive";
    }
    return "unknown";
}

const char* nameOf(LeftOut what)
{
    switch (what) {
    case LeftOut::GraceNotes:
        return "grace notes";
    case LeftOut::Ornaments:
        return "ornaments";
    case LeftOut::Lyrics:
        return "lyrics";
    case LeftOut::MoreStaves:
        return "more staves";
    case LeftOut::MoreParts:
        return "more parts";
    case LeftOut::MoreVoices:
        return "more voices";
    case LeftOut::Repeats:
        return "repeats";
    case LeftOut::UnreadLengths:
        return "unread lengths";
    case LeftOut::DoubleAccidentals:
        return "double accidentals";
    case LeftOut::TiesAcrossVoices:
        return "ties across voices";
    case LeftOut::OutOfRange:
        return "notes out of range";
    }
    return "unknown";
}

// Chooses the reader by the first bytes, not by a file name: MIDI goes to its own reader, a zip is
// inflated first, and the rest is parsed as XML. The size limit here is on the bytes as given;
// readEntry applies it again to the inflated score.
PieceReading readPiece(std::string_view bytes)
{
    if (bytes.size() > LargestPieceBytes)
        return { std::nullopt, PieceError::TooLarge, {} };
    if (bytes.starts_with("MThd"))
        return readMidiPiece(bytes);
    // Declared outside the branch because bytes is pointed at it and read further down.
    std::string inflated;
    if (bytes.starts_with("PK\x03\x04")) {
        ArchiveReading archive = scoreOfArchive(bytes);
        if (archive.error != PieceError::None)
            return { std::nullopt, archive.error, archive.detail };
        inflated = std::move(archive.bytes);
        bytes = inflated;
    }
    const TreeReading tree = readTree(bytes);
    if (!tree.root)
        return { std::nullopt, tree.error, tree.detail };
    PieceReader reader;
    auto read = reader.read(*tree.root);
    if (auto* failure = std::get_if<Failure>(&read))
        return { std::nullopt, failure->error, failure->detail };
    return { std::move(std::get<Piece>(read)), PieceError::None, {} };
}

// Unpacks without parsing: what is no zip comes back as a copy of itself, whatever it holds, and
// nullopt means the archive could not be read.
std::optional<std::string> musicXmlOf(std::string_view bytes)
{
    if (!bytes.starts_with("PK\x03\x04"))
        return std::string(bytes);
    ArchiveReading archive = scoreOfArchive(bytes);
    if (archive.error != PieceError::None)
        return std::nullopt;
    return std::move(archive.bytes);
}

PieceReading readPieceFile(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return { std::nullopt, PieceError::Unreadable, file.errorString().toStdString() };
    // Turned away before the file is loaded into memory; readPiece tests again with the bytes
    // really read.
    if (file.size() > static_cast<qint64>(LargestPieceBytes))
        return { std::nullopt, PieceError::TooLarge, {} };
    const QByteArray bytes = file.readAll();
    return readPiece(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

// --- writing ------------------------------------------------------------------

namespace {

// Must agree with clefLine and with clefOf, which reads the pair back. Alto and tenor share the
// sign C and differ by line alone, 3 against 4.
const char* clefSign(StaffClef clef)
{
    switch (clef) {
    case StaffClef::Bass:
        return "F";
    case StaffClef::Alto:
    case StaffClef::Tenor:
        return "C";
    case StaffClef::Treble:
        break;
    }
    return "G";
}

int clefLine(StaffClef clef)
{
    switch (clef) {
    case StaffClef::Bass:
        return 4;
    case StaffClef::Alto:
        return 3;
    case StaffClef::Tenor:
        return 4;
    case StaffClef::Treble:
        break;
    }
    return 2;
}

} // namespace

// Works in two passes: one over all events to find the divisions, one to write. In each measure
// the voices follow one another, with a backup to the bar line between them. The order of elements
// inside a note is the one the MusicXML schema fixes, so a new element has to go in its proper
// place.
std::string writeMusicXml(const Piece& piece)
{
    const Music& music = piece.music;
    // Divisions: the smallest count of a quarter every length is a whole number of.
    std::int64_t divisions = 1;
    // A sixteenth is 1/4 of a quarter and asks for 4, a triplet eighth is 1/3 and asks for 3, so a
    // piece with both gets 12.
    for (const Measure& measure : music.measures)
        for (const Voice& voice : measure.voices)
            for (const Event& event : voice.events)
                divisions = std::lcm(divisions, (event.duration.length() * Fraction(4)).denominator());
    // The product is a whole number because divisions is a multiple of each denominator, so its
    // numerator is the value. With 12 divisions a triplet eighth gives 1/12 * 48 = 4.
    const auto durationOf = [divisions](Fraction length) { return (length * Fraction(4 * divisions)).numerator(); };
    const int staves = static_cast<int>(music.clefs.size());

    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    xml.writeStartDocument();
    xml.writeDTD(R"(<!DOCTYPE score-partwise PUBLIC "-//Recordare//DTD MusicXML 4.0 Partwise//EN" )"
                 R"("http://www.musicxml.org/dtds/partwise.dtd">)");
    xml.writeStartElement("score-partwise");
    xml.writeAttribute("version", "4.0");
    xml.writeStartElement("work");
    xml.writeTextElement("work-title", QString::fromStdString(piece.title));
    xml.writeEndElement();
    xml.writeStartElement("identification");
    if (!piece.composer.empty()) {
        xml.writeStartElement("creator");
        xml.writeAttribute("type", "composer");
        xml.writeCharacters(QString::fromStdString(piece.composer));
        xml.writeEndElement();
    }
    xml.writeStartElement("encoding");
    xml.writeTextElement("software", "Velmora");
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeStartElement("part-list");
    xml.writeStartElement("score-part");
    xml.writeAttribute("id", "P1");
    xml.writeTextElement("part-name", staves > 1 ? "Piano" : "Music");
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeStartElement("part");
    xml.writeAttribute("id", "P1");

    // The last event written for each voice index, pointing into the piece, which stays unchanged
    // throughout. It works across bar lines only while each measure lists its voices in the same
    // order.
    std::map<std::size_t, const Event*> lastOfVoice;
    for (std::size_t m = 0; m < music.measures.size(); ++m) {
        const Measure& measure = music.measures[m];
        xml.writeStartElement("measure");
        xml.writeAttribute("number", QString::number(m + 1));
        if (m == 0 || measure.hasChanges()) {
            xml.writeStartElement("attributes");
            // Written once, since the one value found above serves the whole piece.
            if (m == 0)
                xml.writeTextElement("divisions", QString::number(divisions));
            if (m == 0 || measure.key) {
                xml.writeStartElement("key");
                xml.writeTextElement("fifths", QString::number(measure.key.value_or(music.key).fifths));
                xml.writeEndElement();
            }
            if (m == 0 || measure.time) {
                const TimeSignature time = measure.time.value_or(music.time);
                xml.writeStartElement("time");
                xml.writeTextElement("beats", QString::number(time.beats));
                xml.writeTextElement("beat-type", QString::number(time.beatType));
                xml.writeEndElement();
            }
            if (m == 0 && staves > 1)
                xml.writeTextElement("staves", QString::number(staves));
            std::vector<std::pair<int, StaffClef>> clefs = measure.clefs;
            if (m == 0)
                for (int staff = 0; staff < staves; ++staff)
                    clefs.emplace_back(staff, music.clefs[static_cast<std::size_t>(staff)]);
            for (const auto& [staff, clef] : clefs) {
                xml.writeStartElement("clef");
                if (staves > 1)
                    xml.writeAttribute("number", QString::number(staff + 1));
                xml.writeTextElement("sign", clefSign(clef));
                xml.writeTextElement("line", QString::number(clefLine(clef)));
                xml.writeEndElement();
            }
            xml.writeEndElement();
        }
        // Given twice: the metronome mark is what is drawn, the sound element is what players, and
        // read() above, take the tempo from.
        if (m == 0 && piece.tempo) {
            xml.writeStartElement("direction");
            xml.writeAttribute("placement", "above");
            xml.writeStartElement("direction-type");
            xml.writeStartElement("metronome");
            xml.writeTextElement("beat-unit", "quarter");
            xml.writeTextElement("per-minute", QString::number(*piece.tempo));
            xml.writeEndElement();
            xml.writeEndElement();
            xml.writeStartElement("sound");
            xml.writeAttribute("tempo", QString::number(*piece.tempo));
            xml.writeEndElement();
            xml.writeEndElement();
        }
        // How far the voice now being written has got from the bar line; it is set back to zero
        // whenever a backup is written.
        Fraction position;
        std::map<int, int> voicesOnStaff;
        for (std::size_t v = 0; v < measure.voices.size(); ++v) {
            const Voice& voice = measure.voices[v];
            // Voices 1 and 2 on the upper staff, 5 and 6 on the lower, as notation programs number them.
            const int number = voice.staff * 4 + 1 + voicesOnStaff[voice.staff]++;
            // Skipped for the first voice and after an empty one, where the clock already stands
            // at the bar line.
            if (position > Fraction()) {
                xml.writeStartElement("backup");
                xml.writeTextElement("duration", QString::number(durationOf(position)));
                xml.writeEndElement();
                position = Fraction();
            }
            // A new index starts as null, meaning nothing to be tied from. Being a reference, it
            // carries each change over into the next measure.
            const Event*& previous = lastOfVoice[v]; // ties reach over the bar line
            for (const Event& event : voice.events) {
                const Fraction length = event.duration.length();
                position += length;
                // A spacer is written as a forward that names its voice, the form holdTime reads
                // back. Clearing previous ends any tie, as a gap does when reading.
                if (event.spacer) {
                    xml.writeStartElement("forward");
                    xml.writeTextElement("duration", QString::number(durationOf(length)));
                    xml.writeTextElement("voice", QString::number(number));
                    if (staves > 1)
                        xml.writeTextElement("staff", QString::number(voice.staff + 1));
                    xml.writeEndElement();
                    previous = nullptr;
                    continue;
                }
                // A rest has no notes but still needs one note element, so the count is at least
                // 1.
                const std::size_t count = std::max<std::size_t>(1, event.notes.size());
                for (std::size_t n = 0; n < count; ++n) {
                    xml.writeStartElement("note");
                    if (n > 0)
                        xml.writeEmptyElement("chord");
                    bool tieStop = false;
                    const bool tieStart = event.isTied(n);
                    if (event.isRest()) {
                        xml.writeEmptyElement("rest");
                    } else {
                        const WrittenNote& note = event.notes[n];
                        // The model stores a tie on the note it starts from, so the stop is worked
                        // out here: the event before must have a tied note of the same sounding
                        // key.
                        if (previous)
                            for (std::size_t k = 0; k < previous->notes.size(); ++k)
                                tieStop |= previous->isTied(k) && previous->notes[k].midi() == note.midi();
                        xml.writeStartElement("pitch");
                        xml.writeTextElement("step", QString(QChar("CDEFGAB"[note.letter])));
                        if (note.alter != 0)
                            xml.writeTextElement("alter", QString::number(note.alter));
                        xml.writeTextElement("octave", QString::number(note.octave));
                        xml.writeEndElement();
                    }
                    xml.writeTextElement("duration", QString::number(durationOf(length)));
                    if (tieStop) {
                        xml.writeStartElement("tie");
                        xml.writeAttribute("type", "stop");
                        xml.writeEndElement();
                    }
                    if (tieStart) {
                        xml.writeStartElement("tie");
                        xml.writeAttribute("type", "start");
                        xml.writeEndElement();
                    }
                    xml.writeTextElement("voice", QString::number(number));
                    xml.writeTextElement("type", TypeNames[static_cast<std::size_t>(event.duration.value)]);
                    for (int dot = 0; dot < event.duration.dots; ++dot)
                        xml.writeEmptyElement("dot");
                    if (!event.duration.tuplet.isNone()) {
                        xml.writeStartElement("time-modification");
                        xml.writeTextElement("actual-notes", QString::number(event.duration.tuplet.actual));
                        xml.writeTextElement("normal-notes", QString::number(event.duration.tuplet.normal));
                        xml.writeEndElement();
                    }
                    if (staves > 1)
                        xml.writeTextElement("staff", QString::number(voice.staff + 1));
                    // Ties are written a second time as notations because <tie> stands for the
                    // sound and <tied> for the drawn curve.
                    if (tieStop || tieStart) {
                        xml.writeStartElement("notations");
                        if (tieStop) {
                            xml.writeStartElement("tied");
                            xml.writeAttribute("type", "stop");
                            xml.writeEndElement();
                        }
                        if (tieStart) {
                            xml.writeStartElement("tied");
                            xml.writeAttribute("type", "start");
                            xml.writeEndElement();
                        }
                        xml.writeEndElement();
                    }
                    xml.writeEndElement();
                }
                // A rest is remembered as well; having no notes, it ends the ties, so the next
                // note gets no stop.
                previous = &event;
            }
        }
        if (m + 1 == music.measures.size()) {
            xml.writeStartElement("barline");
            xml.writeAttribute("location", "right");
            xml.writeTextElement("bar-style", "light-heavy");
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    // Also closes the part and the root element, which are still open here.
    xml.writeEndDocument();
    return out.toStdString();
}

} // namespace velmora
