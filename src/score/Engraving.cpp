// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engraving.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <span>

namespace velmora {

namespace {

// The music font's glyphs (LilyPond's Emmentaler) measure 250 units a space.
constexpr double FontUnitsPerSpace = 250.0;
// Turns a glyph's font measures into a box in staff spaces around its origin. Fonts measure
// upwards and the page downwards, so the ascent becomes a negative top: the first glyph in the
// table below, with ascent 1196 and height 1831, reaches from -4.784 to 2.54.
constexpr SymbolBox fromFont(double left, double ascent, double width, double height)
{
    return { left / FontUnitsPerSpace, (left + width) / FontUnitsPerSpace, -ascent / FontUnitsPerSpace,
        (height - ascent) / FontUnitsPerSpace };
}

// Across, in spaces.
constexpr double ClefX = 0.6;
// prefixWidth() and drawSystem() both count from here, so that the room reserved for the key
// signature matches where its signs are drawn.
constexpr double KeySignatureX = 3.9;
constexpr double SignatureGap = 1.0; // after the clef's key signature or the time signature
constexpr double MeasurePad = 1.2; // from a bar line to the first head
constexpr double SignGap = 0.25; // between a sign and its head
constexpr double SignAdvance = 1.2; // from one column of signs to the next
constexpr double SpaceOfShortest = 2.0; // the room after the shortest note, before stretching
constexpr double LedgerOverhang = 0.35;
// Down, in spaces.
constexpr double StaffDistance = 10.0; // from the grand staff's top line to its bass staff's
constexpr double SystemGap = 2.5; // between what two systems draw
constexpr double BeamDistance = 0.75; // from one beam's middle to the next one's
// The most a beam may climb or fall, in spaces, between its first and last stem.
constexpr double LongestBeamRise = 1.0;

// Positions count half spaces upwards from the bottom line, while y grows downwards: 8 is the top
// line at staffTop, 4 the middle line at staffTop + 2, 0 the bottom line at staffTop + 4, and 10
// the first ledger line above at staffTop - 1.
double yOf(double staffTop, int position) { return staffTop + (8 - position) * 0.5; }

Symbol headOf(NoteValue value)
{
    return value == NoteValue::Whole ? Symbol::WholeHead : value == NoteValue::Half ? Symbol::HalfHead : Symbol::BlackHead;
}

// The value's number is the index, so the array must keep the order of NoteValue, from the whole
// note down.
Symbol restOf(NoteValue value)
{
    static constexpr std::array Rests = { Symbol::WholeRest, Symbol::HalfRest, Symbol::QuarterRest, Symbol::EighthRest,
        Symbol::SixteenthRest, Symbol::ThirtySecondRest, Symbol::SixtyFourthRest, Symbol::HundredTwentyEighthRest };
    return Rests[static_cast<std::size_t>(value)];
}

// Counts on from the eighth's flag, which works because the five flags of each direction follow
// one another in Symbol, shortest count first. Two beams with the stem up give FlagUp8 + 1; counts
// outside 1 to 5 take the nearest flag.
Symbol flagOf(int beams, bool up)
{
    const int index = std::clamp(beams, 1, 5) - 1;
    return static_cast<Symbol>(static_cast<int>(up ? Symbol::FlagUp8 : Symbol::FlagDown8) + index);
}

// What is neither sharp nor flat comes out as a natural, Accidental::None included, so the caller
// has to test for None first.
Symbol signSymbol(Accidental sign)
{
    return sign == Accidental::Sharp ? Symbol::Sharp : sign == Accidental::Flat ? Symbol::Flat : Symbol::Natural;
}

// One event of the music with what its layout needs.
struct Placed {
    int measure = 0;
    int voice = 0;
    // Place in the voice's events. With measure and voice it names the event, as the key of the
    // onset lookup in placeEvents() does.
    int index = 0;
    int staff = 0;
    // Points into the Music being engraved and owns nothing, so the music must stay unchanged
    // while the Engraver works.
    const Event* event = nullptr;
    // Time from the start of the measure; events with equal offsets in one measure share a column,
    // whatever their voice or staff.
    Fraction offset;
    // Index into the engraving's onsets, or -1 where onsetsOf() does not list this event.
    int onset = -1;
    bool stemUp = true;
    bool sharesStaff = false; // another voice sounds on its staff in this measure
    // Index into m_beamGroups and m_beamUp. At -1 the event draws its own stem and flag in
    // drawEvent(); otherwise drawBeams() draws the stem.
    int beamGroup = -1;
    std::vector<bool> held; // each note carried over by a tie
    std::vector<Accidental> signs;
    // For each note the column its sign stands in, counted leftwards from 0 next to the heads; -1
    // without a sign.
    std::vector<int> signColumn;
    int signColumns = 0;
    std::vector<bool> shifted; // a head moved to the stem's other side (a second in a chord)
    // Index into m_events, which may lie in the following measure; -1 for the last event of the
    // voice.
    int next = -1; // the voice's next event, for ties
};

// One moment of a measure, shared by the staves and voices, which keeps simultaneous notes above
// one another. The signs' room lies left of x and does not stretch; the room after x does.
struct Column {
    Fraction offset;
    Fraction gap; // to the next column or the bar line
    double signs = 0; // room its signs need before the heads
    double least = 0; // room its heads, dots and flags need
    double ideal = 0; // room its duration asks for
    double x = 0; // of the heads, once placed
    // Stretching works on the ideal room alone, with the least room as a floor: with least 2.7 and
    // ideal 2.0, a stretch of 1 gives 2.7 and a stretch of 2 gives 4.0.
    double room(double stretch) const { return std::max(least, ideal * stretch); }
};

struct MeasureLayout {
    std::vector<Column> columns;
    // Its width with every column's ideal room times `stretch`, never less
    // than its heads need.
    double width(double stretch) const;
};

// Never shrinks as `stretch` grows, which the bisection in breakSystems() relies on. The pad and
// the signs' room are added unstretched.
double MeasureLayout::width(double stretch) const
{
    double total = MeasurePad;
    for (const Column& column : columns)
        total += column.signs + column.room(stretch);
    return total;
}

// The heads have no left bearing, so the right edge of the box is the whole width.
double headWidth(const Event& event) { return boxOf(headOf(event.duration.value)).right; }

} // namespace

namespace {

// Each symbol's glyph in LilyPond's Emmentaler font: its code point (with
// the glyph's name) and its extent in font units (left bearing, ascent,
// width, height), in the order of Symbol.
struct FontGlyph {
    char32_t codePoint;
    double left, ascent, width, height;
};
// Looked up by the symbol's number, so a new Symbol needs its row at the same place here.
constexpr FontGlyph Glyphs[] = {
    { 0xE085, 2, 1196, 643, 1831 }, // clefs.G
    { 0xE083, -13, 263, 672, 776 }, // clefs.F
    { 0xE07F, 0, 500, 680, 1000 }, // clefs.C
    { 0xE0E8, 0, 136, 491, 272 }, // noteheads.s0
    { 0xE0E9, 0, 136, 344, 272 }, // noteheads.s1
    { 0xE0EA, 0, 136, 326, 272 }, // noteheads.s2
    { 0xE000, 0, 0, 375, 156 }, // rests.0
    { 0xE001, 0, 156, 375, 156 }, // rests.1
    { 0xE008, -23, 396, 266, 722 }, // rests.2
    { 0xE00B, -3, 205, 253, 465 }, // rests.3
    { 0xE00C, -26, 205, 326, 715 }, // rests.4
    { 0xE00D, -55, 455, 380, 965 }, // rests.5
    { 0xE00E, -67, 455, 417, 1215 }, // rests.6
    { 0xE00F, -60, 705, 435, 1465 }, // rests.7
    { 0xE0D2, -16, 0, 223, 752 }, // flags.u3
    { 0xE0D3, -16, 0, 223, 877 }, // flags.u4
    { 0xE0D4, -16, 0, 223, 1064 }, // flags.u5
    { 0xE0D5, -16, 0, 223, 1314 }, // flags.u6
    { 0xE0D6, -16, 0, 223, 1564 }, // flags.u7
    { 0xE0DA, -16, 699, 283, 699 }, // flags.d3
    { 0xE0DB, -16, 752, 283, 752 }, // flags.d4
    { 0xE0DC, -16, 939, 283, 939 }, // flags.d5
    { 0xE0DD, -16, 1127, 283, 1127 }, // flags.d6
    { 0xE0DE, -16, 1377, 283, 1377 }, // flags.d7
    { 0xE013, 0, 375, 275, 750 }, // accidentals.sharp
    { 0xE021, -27, 465, 227, 628 }, // accidentals.flat
    { 0xE01D, -7, 382, 181, 764 }, // accidentals.natural
    { 0xE038, 0, 56, 112, 112 }, // dots.dot
    { U'0', 0, 500, 367, 500 }, // the digits, as time signatures use them
    { U'1', 0, 500, 320, 500 },
    { U'2', 0, 500, 367, 500 },
    { U'3', 0, 500, 333, 500 },
    { U'4', 0, 500, 402, 500 },
    { U'5', 0, 500, 349, 500 },
    { U'6', 0, 500, 340, 500 },
    { U'7', 0, 500, 360, 500 },
    { U'8', 0, 500, 372, 500 },
    { U'9', 0, 500, 340, 500 },
};
// Compares the counts only; two rows in the wrong order would still compile and draw each other's
// glyph.
static_assert(std::size(Glyphs) == SymbolCount);

// A number outside the table is clamped to its first or last row instead of reading past the end.
const FontGlyph& glyphOf(Symbol symbol) { return Glyphs[std::clamp(static_cast<int>(symbol), 0, SymbolCount - 1)]; }

} // namespace

SymbolBox boxOf(Symbol symbol)
{
    const FontGlyph& glyph = glyphOf(symbol);
    return fromFont(glyph.left, glyph.ascent, glyph.width, glyph.height);
}

char32_t codePointOf(Symbol symbol) { return glyphOf(symbol).codePoint; }

// Room grows with the logarithm of the duration, so that long notes get more space but not in
// proportion: the shortest gets 2.0 spaces, twice as long 3.33, four times as long 4.67. Anything
// below `shortest` is treated as equal to it, so the result is never under 2.0.
double idealSpace(Fraction duration, Fraction shortest)
{
    return SpaceOfShortest * (1.0 + 0.667 * std::log2(std::max(1.0, duration.toDouble() / shortest.toDouble())));
}

namespace {

// Lays the music out in stages that each build on the one before: events, signs, stems and beams,
// column widths, then systems. Events refer to one another by index into m_events, which holds
// them measure by measure, voice by voice and in playing order; beaming and tuplets rely on that
// order. Only the last stage writes coordinates.
class Engraver {
public:
    Engraver(const Music& music, double width)
        : m_music(music)
        , m_width(width)
    {
    }
    Engraving run();

private:
    void placeEvents();
    void placeSigns();
    void placeStemsAndBeams();
    void measureColumns();
    void breakSystems();
    void drawSystem(std::size_t system, int first, int last, double stretch);
    void drawEvent(const Placed& placed, double x, double staffTop);
    void drawBeams(int group, double staffTop);
    void drawTuplets(int measure);
    void drawTupletGroup(int measure, std::size_t from, std::size_t to, int number);
    double prefixWidth(bool first) const;
    double stemTip(const Placed& placed, double staffTop) const;
    // A staff number past the last clef takes the last one. There must be at least one clef, which
    // engrave() checks.
    StaffClef clefOf(int staff) const
    {
        return m_music.clefs[static_cast<std::size_t>(std::min<int>(staff, int(m_music.clefs.size()) - 1))];
    }
    // Relative to a system whose top staff lies at 0; breakSystems() moves the finished drawing to
    // its place on the page afterwards.
    double staffTop(int staff) const { return m_staffTops[static_cast<std::size_t>(staff)]; }
    // Finds the column by exact offset, which Fraction allows where a rounded number would not. An
    // offset without a column of its own, as a spacer's may be, falls back to the first;
    // measureColumns() gives each measure at least one.
    Column& columnAt(int measure, Fraction offset)
    {
        for (Column& column : m_columns[static_cast<std::size_t>(measure)].columns)
            if (column.offset == offset)
                return column;
        return m_columns[static_cast<std::size_t>(measure)].columns.front();
    }

    // A reference, so the music has to outlive the Engraver.
    const Music& m_music;
    double m_width;
    Engraving m_out;
    std::vector<Placed> m_events;
    // Indexes into m_events, grouped by voice and not sorted by time; placeSigns() sorts its own
    // copy.
    std::vector<std::vector<int>> m_inMeasure; // the events of each measure
    std::vector<std::vector<int>> m_beamGroups; // events beamed together
    // Parallel to m_beamGroups: whether each group's stems go up.
    std::vector<bool> m_beamUp;
    std::vector<MeasureLayout> m_columns;
    std::vector<double> m_staffTops;
};

// Flattens the music into m_events and works out each event's offset, its onset and its links to
// the voice's previous event. The other stages read this list rather than walking the measures
// again.
void Engraver::placeEvents()
{
    const std::vector<Onset> onsets = onsetsOf(m_music);
    // Turns the onset list round, from (measure, voice, event) to onset index, so that each event
    // below finds its onset with one lookup.
    std::map<std::tuple<int, int, int>, int> onsetOf;
    for (std::size_t i = 0; i < onsets.size(); ++i)
        for (const auto& [voice, event] : onsets[i].events)
            onsetOf[{ onsets[i].measure, voice, event }] = static_cast<int>(i);
    // Sized before anything is drawn, since drawSystem() writes to these places by index.
    m_out.onsets.resize(onsets.size());
    m_inMeasure.resize(m_music.measures.size());
    // Kept across measures and keyed by the voice's index, so that a tie can cross a bar line:
    // voice 0 of one measure continues in voice 0 of the next.
    std::map<int, int> lastOfVoice; // voice index -> its last event placed
    for (std::size_t m = 0; m < m_music.measures.size(); ++m) {
        const Measure& measure = m_music.measures[m];
        std::map<int, int> voicesOnStaff;
        // A voice made of spacers alone does not count, so the other voice keeps the free stem
        // directions of a staff to itself.
        for (const Voice& voice : measure.voices)
            if (std::ranges::any_of(voice.events, [](const Event& e) { return !e.spacer; }))
                ++voicesOnStaff[voice.staff];
        for (std::size_t v = 0; v < measure.voices.size(); ++v) {
            const Voice& voice = measure.voices[v];
            Fraction offset;
            for (std::size_t e = 0; e < voice.events.size(); ++e) {
                Placed placed;
                placed.measure = static_cast<int>(m);
                placed.voice = static_cast<int>(v);
                placed.index = static_cast<int>(e);
                placed.staff = std::clamp(voice.staff, 0, static_cast<int>(m_music.clefs.size()) - 1);
                placed.event = &voice.events[e];
                placed.offset = offset;
                placed.sharesStaff = voicesOnStaff[voice.staff] > 1;
                if (const auto found = onsetOf.find({ static_cast<int>(m), static_cast<int>(v), static_cast<int>(e) });
                    found != onsetOf.end())
                    placed.onset = found->second;
                placed.held.assign(placed.event->notes.size(), false);
                const auto last = lastOfVoice.find(static_cast<int>(v));
                if (last != lastOfVoice.end()) {
                    // This reference points into m_events and is only good until the push_back
                    // below, which may move the whole vector.
                    Placed& before = m_events[static_cast<std::size_t>(last->second)];
                    before.next = static_cast<int>(m_events.size());
                    // A note is held when the voice's previous event ties a note of the same
                    // sounding pitch. Comparing midi() rather than the spelling means an F sharp
                    // tied to a G flat counts too.
                    for (std::size_t n = 0; n < placed.event->notes.size(); ++n)
                        for (std::size_t k = 0; k < before.event->notes.size(); ++k)
                            if (before.event->isTied(k) && before.event->notes[k].midi() == placed.event->notes[n].midi())
                                placed.held[n] = true;
                }
                lastOfVoice[static_cast<int>(v)] = static_cast<int>(m_events.size());
                m_inMeasure[m].push_back(static_cast<int>(m_events.size()));
                m_events.push_back(std::move(placed));
                // The next event starts where this one ends; spacers advance the time as well,
                // which is how a voice can enter late.
                offset += voice.events[e].duration.length();
            }
        }
    }
}

// Signs hold to the bar line: a note needs one where the last note written on
// its line or space in the measure (or else the key) says otherwise. A note a
// tie carries over needs none and changes nothing.
void Engraver::placeSigns()
{
    // Each staff of each measure is worked through alone, so a sign neither outlasts its bar line
    // nor affects the other staff.
    for (std::size_t m = 0; m < m_music.measures.size(); ++m)
        for (int staff = 0; staff < static_cast<int>(m_music.clefs.size()); ++staff) {
            std::vector<Placed*> inTime;
            for (int index : m_inMeasure[m])
                if (Placed& placed = m_events[static_cast<std::size_t>(index)]; placed.staff == staff)
                    inTime.push_back(&placed);
            // Voices on one staff share its signs, so their events have to be read in time order.
            // The sort is stable to keep simultaneous events in the order of their voices.
            std::ranges::stable_sort(inTime, [](const Placed* a, const Placed* b) { return a->offset < b->offset; });
            // Starts empty in each measure; a step not found here still has what the key gives it.
            std::map<int, int> alterAt; // step -> what holds there now
            for (Placed* placed : inTime) {
                const std::vector<WrittenNote>& notes = placed->event->notes;
                placed->signs.assign(notes.size(), Accidental::None);
                placed->signColumn.assign(notes.size(), -1);
                std::vector<std::pair<int, int>> taken; // (column, step), top first
                // Notes run from lowest to highest, so counting down gives the top note the first
                // choice of column, the one nearest the heads.
                for (std::size_t n = notes.size(); n-- > 0;) {
                    const WrittenNote& note = notes[n];
                    if (placed->held[n])
                        continue;
                    const auto holding = alterAt.find(note.step());
                    // With F sharp in the key, a first F natural finds 1 here and gets a natural
                    // sign. A second one in the same measure finds 0 and gets none, and an F sharp
                    // after that needs its sharp again.
                    const int current = holding != alterAt.end() ? holding->second : m_music.key.alterOf(note.letter);
                    if (current == note.alter)
                        continue;
                    placed->signs[n] = note.alter > 0 ? Accidental::Sharp : note.alter < 0 ? Accidental::Flat : Accidental::Natural;
                    const int column = signColumnFor(taken, note.step());
                    placed->signColumn[n] = column;
                    placed->signColumns = std::max(placed->signColumns, column + 1);
                }
                // Recorded after the whole chord has been compared, so that the notes of one chord
                // are judged by what held before it and not by each other.
                for (std::size_t n = 0; n < notes.size(); ++n)
                    if (!placed->held[n])
                        alterAt[notes[n].step()] = notes[n].alter;
            }
        }
}

// The order of the three steps matters: each event first gets a stem direction of its own, a beam
// then overrules it for its members, and the shifted heads of seconds are worked out last because
// they depend on the final direction.
void Engraver::placeStemsAndBeams()
{
    // True when the stems should point down, that is when the note farthest from the middle line
    // (position 4) lies above it or exactly as far as the lowest lies below. Positions 1 and 6
    // give above 2 and below 3, so the stems go up.
    const auto farthestDown = [this](const std::vector<const Placed*>& members) {
        int above = -100, below = -100;
        for (const Placed* placed : members)
            for (const WrittenNote& note : placed->event->notes) {
                const int position = staffPosition(clefOf(placed->staff), note);
                above = std::max(above, position - 4);
                below = std::max(below, 4 - position);
            }
        return above >= below; // a note on the middle line takes a stem down
    };
    for (Placed& placed : m_events) {
        if (placed.event->isRest())
            continue;
        // Two voices on a staff: the first's stems go up, the second's down.
        if (placed.sharesStaff) {
            // Searched by staff, since in a grand staff the first voice of the lower staff need
            // not be voice 0 of the measure.
            int firstVoiceOnStaff = placed.voice;
            const Measure& measure = m_music.measures[static_cast<std::size_t>(placed.measure)];
            for (std::size_t v = 0; v < measure.voices.size(); ++v)
                if (measure.voices[v].staff == measure.voices[static_cast<std::size_t>(placed.voice)].staff) {
                    firstVoiceOnStaff = static_cast<int>(v);
                    break;
                }
            placed.stemUp = placed.voice == firstVoiceOnStaff;
        } else {
            placed.stemUp = !farthestDown({ &placed });
        }
    }
    // Beams join eighths and shorter within one of the meter's beam groups;
    // a voice with sixteenths or tuplets in its measure is beamed by beats.
    std::set<std::pair<int, int>> byBeats; // (measure, voice)
    // Gathered over the whole measure before any beam is built, so that a sixteenth late in the
    // bar also changes the beaming of the eighths before it.
    for (const Placed& placed : m_events)
        if (placed.event->duration.beams() > 1 || !placed.event->duration.tuplet.isNone())
            byBeats.insert({ placed.measure, placed.voice });
    // The number of the beam group an offset falls in. A group's end belongs to the next one: with
    // two groups of length 2, offset 1 is in group 0 and offset 2 in group 1. An offset past the
    // last group gets the number after it.
    const auto groupOf = [&](const Placed& placed, Fraction offset) {
        const std::vector<Fraction> groups
            = byBeats.contains({ placed.measure, placed.voice }) ? m_music.time.beatLengths() : m_music.time.beamGroups();
        Fraction end;
        for (std::size_t g = 0; g < groups.size(); ++g) {
            end += groups[g];
            if (offset < end)
                return static_cast<int>(g);
        }
        return static_cast<int>(groups.size());
    };
    // The run of neighbouring events being collected for one beam, as indexes into m_events.
    std::vector<int> current;
    const auto close = [&] {
        // A run of one makes no beam; its event keeps beamGroup -1, its own stem direction and its
        // flag.
        if (current.size() >= 2) {
            std::vector<const Placed*> members;
            for (int i : current)
                members.push_back(&m_events[static_cast<std::size_t>(i)]);
            // One direction for the whole beam, judged by all its notes together. On a shared
            // staff the voice's direction wins, or the beam would run into the other voice.
            bool up = !farthestDown(members);
            if (members.front()->sharesStaff)
                up = members.front()->stemUp;
            // The group's number is the size of the list before the push_back below, so these
            // assignments have to come first.
            for (int i : current) {
                m_events[static_cast<std::size_t>(i)].beamGroup = static_cast<int>(m_beamGroups.size());
                m_events[static_cast<std::size_t>(i)].stemUp = up;
            }
            m_beamGroups.push_back(current);
            m_beamUp.push_back(up);
        }
        current.clear();
    };
    for (std::size_t i = 0; i < m_events.size(); ++i) {
        const Placed& placed = m_events[i];
        const bool beamable = !placed.event->isRest() && placed.event->duration.beams() > 0;
        if (!current.empty()) {
            const Placed& before = m_events[static_cast<std::size_t>(current.back())];
            const Fraction end = placed.offset + placed.event->duration.length();
            // A beam goes on only to the very next event of the same voice and measure, with the
            // same tuplet and in the same beam group. A rest or a bar line in between therefore
            // breaks it.
            const bool sameGroup = before.measure == placed.measure && before.voice == placed.voice && before.index + 1 == placed.index
                && before.event->duration.tuplet == placed.event->duration.tuplet
                && groupOf(before, before.offset) == groupOf(placed, placed.offset)
                && groupOf(placed, end - Fraction(1, 1024)) == groupOf(placed, placed.offset);
            if (!beamable || !sameGroup)
                close();
        }
        if (beamable) {
            const Fraction end = placed.offset + placed.event->duration.length();
            // The end is taken a hair early, because a note ending exactly on a group's edge still
            // belongs to that group. A note that really reaches into the next group is left out of
            // beams and keeps its flag.
            if (groupOf(placed, end - Fraction(1, 1024)) == groupOf(placed, placed.offset))
                current.push_back(static_cast<int>(i));
        }
    }
    // The last run has no following event to close it.
    close();
    // Seconds in a chord: the upper head of each pair stands right of an up
    // stem, the lower left of a down stem.
    for (Placed& placed : m_events) {
        const auto& notes = placed.event->notes;
        placed.shifted.assign(notes.size(), false);
        if (placed.stemUp) {
            // A head moves only if the one below it did not, so a cluster alternates: for three
            // neighbouring steps the middle head alone is shifted.
            for (std::size_t n = 1; n < notes.size(); ++n)
                placed.shifted[n] = notes[n].step() - notes[n - 1].step() == 1 && !placed.shifted[n - 1];
        } else {
            // The same from the top down, since the highest head is the one that keeps its side of
            // a down stem. The start at size() - 1 relies on the event having a note; rests keep
            // the default stemUp and take the branch above.
            for (std::size_t n = notes.size() - 1; n-- > 0;)
                placed.shifted[n] = notes[n + 1].step() - notes[n].step() == 1 && !placed.shifted[n + 1];
        }
    }
}

// Gives each measure a column for every offset where something other than a spacer begins in any
// voice, then finds the room each column needs. Two passes over the columns are necessary because
// the ideal room depends on the shortest gap of the whole piece.
void Engraver::measureColumns()
{
    // Starts at 1/8, so that music with nothing but longer gaps is still spaced as if an eighth
    // were its shortest, and long notes stay wide.
    Fraction shortest(1, 8);
    m_columns.resize(m_music.measures.size());
    for (std::size_t m = 0; m < m_music.measures.size(); ++m) {
        std::set<Fraction> offsets;
        for (int index : m_inMeasure[m])
            if (const Placed& placed = m_events[static_cast<std::size_t>(index)]; !placed.event->spacer)
                offsets.insert(placed.offset);
        // An empty measure still gets one column, so that it has a width and columnAt() has
        // something to return.
        if (offsets.empty())
            offsets.insert(Fraction(0));
        std::vector<Column>& columns = m_columns[m].columns;
        for (Fraction offset : offsets)
            columns.push_back({ offset, {}, 0, 0, 0 });
        for (std::size_t c = 0; c < columns.size(); ++c) {
            // The gap runs to the next beginning in any voice, not to the end of the note: a long
            // note over quick ones takes only the room of the first quick one. The last column
            // reaches to the end of the measure.
            columns[c].gap
                = (c + 1 < columns.size() ? columns[c + 1].offset : measureLength(m_music, static_cast<int>(m))) - columns[c].offset;
            shortest = std::min(shortest, columns[c].gap);
        }
    }
    for (const Placed& placed : m_events) {
        if (placed.event->spacer)
            continue;
        // Events that share a column each raise its needs to their own, so the widest decides.
        Column& column = columnAt(placed.measure, placed.offset);
        // Two columns of signs reserve 2 * 1.2 + 0.25 = 2.65 spaces before the heads; without
        // signs nothing is reserved.
        column.signs = std::max(column.signs, placed.signColumns * SignAdvance + (placed.signColumns ? SignGap : 0));
        const Event& event = *placed.event;
        double need = event.isRest() ? boxOf(restOf(event.duration.value)).right : headWidth(event);
        // However many heads are shifted, they stand in one extra row beside the stem, so one more
        // head's width is enough.
        if (std::ranges::count(placed.shifted, true) > 0)
            need += headWidth(event);
        if (event.duration.dots > 0)
            need += 0.35 + 0.5 * event.duration.dots;
        // Only an up stem's flag sticks out to the right of the head. A down stem stands at the
        // head's left edge, and its flag ends within the head's width.
        if (!event.isRest() && placed.beamGroup < 0 && event.duration.beams() > 0 && placed.stemUp)
            need += 0.9; // the flag
        // Half a space keeps neighbours apart. A plain black head needs 1.304 + 0.5 = 1.804, below
        // the 2.0 that even the shortest gap asks for; with an up flag it needs 2.704, and this
        // floor takes over.
        column.least = std::max(column.least, need + 0.5);
    }
    // Has to wait until the loops above have seen the last measure, as `shortest` may still fall
    // there.
    for (MeasureLayout& layout : m_columns)
        for (Column& column : layout.columns)
            column.ideal = idealSpace(column.gap, shortest);
}

// The room before a system's first measure. Two sharps and 4/4 take 3.9 + 2.2 + 1.0 + 1.608 =
// 8.708 spaces on the first system and 6.1 on later ones, which leave out the time signature. The
// advance for each sign must stay the same as in drawSystem().
double Engraver::prefixWidth(bool first) const
{
    const int signs = std::abs(m_music.key.fifths);
    double x = KeySignatureX + signs * (m_music.key.fifths > 0 ? 1.1 : 0.95);
    if (first) {
        // The two numbers are centred above each other, so the wider one sets the room.
        double widest = 0;
        for (int number : { m_music.time.beats, m_music.time.beatType }) {
            double w = 0;
            for (char digit : std::to_string(number))
                w += boxOf(digitSymbol(digit - '0')).right;
            widest = std::max(widest, w);
        }
        x += SignatureGap + widest;
    }
    return x;
}

Engraving Engraver::run()
{
    placeEvents();
    placeSigns();
    placeStemsAndBeams();
    measureColumns();
    breakSystems();
    // Moves the result out, so an Engraver is good for one run.
    return std::move(m_out);
}

// Fills systems greedily with measures at their natural width, stretches each to the page, draws
// it and moves it below the one before. The stem, sign and column data are finished by now; only
// column positions and coordinates are still set.
void Engraver::breakSystems()
{
    m_out.width = m_width;
    const int staves = static_cast<int>(m_music.clefs.size());
    const int measures = static_cast<int>(m_music.measures.size());
    double y = 0;
    int first = 0;
    while (first < measures) {
        const bool isFirst = first == 0;
        double used = prefixWidth(isFirst);
        int last = first;
        // The first measure is taken even if it is wider than the page, otherwise the loop would
        // never advance.
        used += m_columns[static_cast<std::size_t>(first)].width(1);
        while (last + 1 < measures && used + m_columns[static_cast<std::size_t>(last + 1)].width(1) <= m_width) {
            ++last;
            used += m_columns[static_cast<std::size_t>(last)].width(1);
        }
        // Stretch each column's room alike until the system fills the width;
        // a short last system keeps its natural spacing.
        const bool lastSystem = last == measures - 1;
        double stretch = 1;
        // With a width of 100, a last system using 59 keeps its natural spacing and one using 61
        // is stretched. A system that is too wide also comes here and is squeezed with a stretch
        // below 1, down to what its heads need.
        if (!(lastSystem && used < 0.6 * m_width) || used > m_width) {
            // Bisection, because the columns' floors leave no simple formula for the stretch. Each
            // ideal room is at least 2.0, so a stretch as large as the width itself is sure to
            // overshoot and makes a valid upper end.
            double low = 0, high = m_width;
            for (int i = 0; i < 50; ++i) {
                const double mid = (low + high) / 2;
                double total = prefixWidth(isFirst);
                for (int m = first; m <= last; ++m)
                    total += m_columns[static_cast<std::size_t>(m)].width(mid);
                (total > m_width ? high : low) = mid;
            }
            // The lower end is the one found to fit, so rounding leaves the system a trace short
            // rather than past the margin.
            stretch = low;
        }
        m_staffTops.assign(static_cast<std::size_t>(staves), 0);
        for (int staff = 1; staff < staves; ++staff)
            m_staffTops[static_cast<std::size_t>(staff)] = staff * StaffDistance;
        // Drawn with the top staff at 0, then moved down under the last system.
        const std::size_t symbols = m_out.symbols.size(), lines = m_out.lines.size(), beams = m_out.beams.size(), ties = m_out.ties.size(),
                          braces = m_out.braces.size();
        // The system's own index is the current size of the list, as its place is added only after
        // it has been drawn and measured.
        drawSystem(m_out.systems.size(), first, last, stretch);
        // What was added since the sizes above were noted, so that earlier systems are neither
        // measured nor moved again. A span must not outlive the list's next growth; nothing is
        // added while these loops run.
        const auto fromHere = [](auto& list, std::size_t from) { return std::span(list).subspan(from); };
        // Keeps at least two spaces above the top line and below the bottom line, even when
        // nothing is drawn there.
        double top = -2, bottom = m_staffTops.back() + 6;
        for (const PlacedSymbol& symbol : fromHere(m_out.symbols, symbols)) {
            const SymbolBox box = boxOf(symbol.symbol);
            top = std::min(top, symbol.y + box.top * symbol.scale);
            bottom = std::max(bottom, symbol.y + box.bottom * symbol.scale);
        }
        for (const PlacedLine& line : fromHere(m_out.lines, lines)) {
            top = std::min({ top, line.y1, line.y2 });
            bottom = std::max({ bottom, line.y1, line.y2 });
        }
        // A beam's y runs along its middle; the full thickness on either side leaves a little more
        // than its edge.
        for (const PlacedBeam& beam : fromHere(m_out.beams, beams)) {
            top = std::min({ top, beam.y1 - beam.thickness, beam.y2 - beam.thickness });
            bottom = std::max({ bottom, beam.y1 + beam.thickness, beam.y2 + beam.thickness });
        }
        // Brings the highest thing drawn, not the staff, to y. If a note reaches up to -3.5 and y
        // is 20, everything moves by 23.5 and the top staff line ends at 23.5.
        const double shift = y - top;
        for (PlacedSymbol& symbol : fromHere(m_out.symbols, symbols))
            symbol.y += shift;
        for (PlacedLine& line : fromHere(m_out.lines, lines)) {
            line.y1 += shift;
            line.y2 += shift;
        }
        for (PlacedBeam& beam : fromHere(m_out.beams, beams)) {
            beam.y1 += shift;
            beam.y2 += shift;
        }
        for (PlacedTie& tie : fromHere(m_out.ties, ties)) {
            tie.y1 += shift;
            tie.y2 += shift;
        }
        for (PlacedBrace& brace : fromHere(m_out.braces, braces)) {
            brace.top += shift;
            brace.bottom += shift;
        }
        SystemPlace place;
        place.top = y;
        place.bottom = y + bottom - top;
        // These get the same shift as the symbols, so the places reported stay true to the
        // drawing.
        for (double staffTop : m_staffTops)
            place.staffTops.push_back(staffTop + shift);
        place.firstMeasure = first;
        place.lastMeasure = last;
        m_out.systems.push_back(place);
        y = place.bottom + SystemGap;
        first = last + 1;
    }
    m_out.height = m_out.systems.empty() ? 0 : m_out.systems.back().bottom;
}

// The y where a stem ends, counted from the head nearest the tip so that a chord's stem clears all
// its heads. Each beam or flag beyond the first adds half a space: three of them add 1.0 to
// StemLength. A stem on far ledger notes is drawn out to the middle line. Needs at least one note.
double Engraver::stemTip(const Placed& placed, double top) const
{
    const auto& notes = placed.event->notes;
    const StaffClef clef = clefOf(placed.staff);
    const double middle = top + 2;
    const int beams = placed.event->duration.beams();
    const double length = StemLength + std::max(0, beams - 1) * 0.5;
    if (placed.stemUp)
        return std::min(yOf(top, staffPosition(clef, notes.back())) - length, middle);
    return std::max(yOf(top, staffPosition(clef, notes.front())) + length, middle);
}

// Draws one system with its top staff at 0. Column positions are set measure by measure before the
// events that use them; beams and ties come after the last measure, as they need the positions of
// several columns.
void Engraver::drawSystem(std::size_t system, int first, int last, double stretch)
{
    const int staves = static_cast<int>(m_music.clefs.size());
    // Added up beforehand from the same widths the measures use below, so that the staff lines end
    // at the last bar line.
    double systemEnd = prefixWidth(first == 0);
    for (int m = first; m <= last; ++m)
        systemEnd += m_columns[static_cast<std::size_t>(m)].width(stretch);
    // Staves, clefs, key and (on the first system) time signature.
    for (int staff = 0; staff < staves; ++staff) {
        const double top = staffTop(staff);
        for (int line = 0; line < 5; ++line)
            m_out.lines.push_back({ 0, top + line, systemEnd, top + line, StaffLineThickness });
        const StaffClef clef = clefOf(staff);
        // Each clef's origin sits on the line it names: the G clef on the second line from below
        // (top + 3), the F clef on the fourth (top + 1), the C clef on the middle line for alto
        // and on the fourth for tenor.
        switch (clef) {
        case StaffClef::Treble:
            m_out.symbols.push_back({ Symbol::TrebleClef, ClefX, top + 3 });
            break;
        case StaffClef::Bass:
            m_out.symbols.push_back({ Symbol::BassClef, ClefX, top + 1 });
            break;
        case StaffClef::Alto:
            m_out.symbols.push_back({ Symbol::CClef, ClefX, top + 2 });
            break;
        case StaffClef::Tenor:
            m_out.symbols.push_back({ Symbol::CClef, ClefX, top + 1 });
            break;
        }
        double x = KeySignatureX;
        const Symbol sign = m_music.key.fifths > 0 ? Symbol::Sharp : Symbol::Flat;
        for (int position : keySignaturePositions(clef, m_music.key)) {
            m_out.symbols.push_back({ sign, x, yOf(top, position) });
            x += m_music.key.fifths > 0 ? 1.1 : 0.95;
        }
        if (first == 0) {
            x += SignatureGap;
            // x has moved past the signs and the gap just as prefixWidth() counts them, so the
            // difference is the wider number's width.
            const double widest = prefixWidth(true) - x;
            int row = 0;
            for (int number : { m_music.time.beats, m_music.time.beatType }) {
                const std::string digits = std::to_string(number);
                double w = 0;
                for (char digit : digits)
                    w += boxOf(digitSymbol(digit - '0')).right;
                double dx = x + (widest - w) / 2;
                for (char digit : digits) {
                    // The digits are two spaces tall and stand on their baseline, so top + 2 fills
                    // the upper half of the staff and top + 4 the lower.
                    m_out.symbols.push_back({ digitSymbol(digit - '0'), dx, top + (row == 0 ? 2 : 4) });
                    dx += boxOf(digitSymbol(digit - '0')).right;
                }
                ++row;
            }
        }
    }
    if (staves > 1) {
        m_out.lines.push_back({ 0, staffTop(0), 0, staffTop(staves - 1) + 4, 0.16 });
        m_out.braces.push_back({ -0.4, staffTop(0), staffTop(staves - 1) + 4 });
    }
    // The measures: columns placed, then what stands in them.
    double x = prefixWidth(first == 0);
    for (int m = first; m <= last; ++m) {
        // Taken by reference because the columns' x is stored here for drawEvent(), the tuplets,
        // the beams and the ties.
        MeasureLayout& layout = m_columns[static_cast<std::size_t>(m)];
        const double start = x;
        x += MeasurePad;
        for (Column& column : layout.columns) {
            // The signs' room comes first, so that x marks the left edge of the heads and
            // simultaneous heads line up whether or not they carry signs.
            x += column.signs;
            column.x = x;
            x += column.room(stretch);
        }
        const double end = x;
        for (int index : m_inMeasure[static_cast<std::size_t>(m)]) {
            const Placed& placed = m_events[static_cast<std::size_t>(index)];
            if (placed.event->spacer)
                continue;
            const double top = staffTop(placed.staff);
            const Event& event = *placed.event;
            // A voice's only rest, filling the bar: a whole rest in the bar's middle.
            const auto& voice = m_music.measures[static_cast<std::size_t>(m)].voices[static_cast<std::size_t>(placed.voice)];
            // Both tests are needed: a rest that fills the bar stands centred between the bar
            // lines whatever its written value, while a shorter rest alone in its voice keeps its
            // column.
            if (event.isRest() && voice.events.size() == 1 && event.duration.length() == m_music.time.barLength()) {
                const double shiftUp = placed.sharesStaff ? (placed.stemUp ? -1 : 1) : 0;
                // 0.75 is half the width of the whole rest, 375 font units or 1.5 spaces.
                m_out.symbols.push_back({ Symbol::WholeRest, (start + end) / 2 - 0.75, top + 1 + shiftUp });
                continue;
            }
            drawEvent(placed, columnAt(m, placed.offset).x, top);
            if (placed.onset >= 0) {
                // Several events can share an onset, in both staves for example; they agree on the
                // column, and the widest head sets the width.
                OnsetPlace& onset = m_out.onsets[static_cast<std::size_t>(placed.onset)];
                onset.system = static_cast<int>(system);
                onset.x = columnAt(m, placed.offset).x;
                onset.width = std::max(onset.width, headWidth(event));
            }
        }
        // Comes after the measure's columns have their x, which the numbers and brackets are
        // centred on.
        drawTuplets(m);
        // The bar line, joining the grand staff's staves; a final bar at the end.
        const bool final = m == static_cast<int>(m_music.measures.size()) - 1;
        for (int staff = 0; staff < staves; ++staff) {
            // In a grand staff the one line drawn for staff 0 reaches down to the last staff's
            // bottom line, so the loop stops before the others.
            const double from = staffTop(staff), to = staves > 1 && staff == 0 ? staffTop(staves - 1) + 4 : staffTop(staff) + 4;
            if (staves > 1 && staff > 0)
                break;
            if (final) {
                // A thin and a thick line, both within the measure: the thick one is 0.5 wide
                // around end - 0.25, so its right edge meets the end of the staff lines.
                m_out.lines.push_back({ end - 0.8, from, end - 0.8, to, 0.16 });
                m_out.lines.push_back({ end - 0.25, from, end - 0.25, to, 0.5 });
            } else {
                m_out.lines.push_back({ end, from, end, to, 0.16 });
            }
        }
        x = end;
    }
    for (std::size_t g = 0; g < m_beamGroups.size(); ++g) {
        const Placed& front = m_events[static_cast<std::size_t>(m_beamGroups[g].front())];
        // A beam never crosses a bar line, so its first event's measure tells whether the whole
        // group belongs to this system.
        if (front.measure >= first && front.measure <= last)
            drawBeams(static_cast<int>(g), staffTop(front.staff));
    }
    // Ties: to the next head, or to the system's end and again from the next one's start.
    const double systemStart = prefixWidth(first == 0);
    std::vector<int> drawn;
    for (int m = first; m <= last; ++m)
        drawn.insert(drawn.end(), m_inMeasure[static_cast<std::size_t>(m)].begin(), m_inMeasure[static_cast<std::size_t>(m)].end());
    for (int index : drawn) {
        const Placed& placed = m_events[static_cast<std::size_t>(index)];
        if (placed.event->spacer || placed.event->isRest())
            continue;
        const double top = staffTop(placed.staff);
        const StaffClef clef = clefOf(placed.staff);
        const auto& notes = placed.event->notes;
        for (std::size_t n = 0; n < notes.size(); ++n) {
            const double y = yOf(top, staffPosition(clef, notes[n]));
            // A single note's tie curves away from its stem. In a chord the top note's tie bows
            // upwards and the others downwards, whatever the stem does.
            const bool above = notes.size() > 1 ? (n + 1 == notes.size() && n > 0) : !placed.stemUp;
            const double bow = above ? -0.35 : 0.35;
            if (placed.event->isTied(n) && placed.next >= 0) {
                const Placed& next = m_events[static_cast<std::size_t>(placed.next)];
                const double fromX = columnAt(placed.measure, placed.offset).x + headWidth(*placed.event) + 0.15;
                // Compares measures to see whether the next event is on this system. If not, its
                // column has no x for this line yet, so the tie runs out near the right margin
                // instead.
                if (next.measure <= last)
                    m_out.ties.push_back({ fromX, y + bow, columnAt(next.measure, next.offset).x - 0.15, y + bow, above });
                else
                    m_out.ties.push_back({ fromX, y + bow, m_width - 0.3, y + bow, above });
            }
            if (placed.measure == first && first > 0 && placed.held[n])
                m_out.ties.push_back({ systemStart - 0.2, y + bow, columnAt(placed.measure, placed.offset).x - 0.15, y + bow, above });
        }
    }
}

// Draws a rest, or the heads, signs, ledger lines and dots of a chord with its stem and flag. x is
// the left edge of the unshifted heads. What is drawn here carries the event's onset index.
void Engraver::drawEvent(const Placed& placed, double x, double top)
{
    const Event& event = *placed.event;
    const int onset = placed.onset;
    if (event.isRest()) {
        const Symbol rest = restOf(event.duration.value);
        // The whole rest hangs from the fourth line, at top + 1; the other rests are placed around
        // the middle line.
        double y = event.duration.value == NoteValue::Whole ? top + 1 : top + 2;
        if (placed.sharesStaff)
            y += placed.stemUp ? -2 : 2;
        m_out.symbols.push_back({ rest, x, y, 1.0, onset });
        for (int dot = 0; dot < event.duration.dots; ++dot)
            m_out.symbols.push_back({ Symbol::Dot, x + boxOf(rest).right + 0.35 + 0.5 * dot, top + 1.5, 1.0, onset });
        return;
    }
    const StaffClef clef = clefOf(placed.staff);
    const Symbol head = headOf(event.duration.value);
    const double width = boxOf(head).right;
    const auto& notes = event.notes;
    // A shifted head overlaps its neighbour by the stem's thickness, so that both touch the same
    // stem.
    const double otherSide = width - StemThickness;
    double lowestX = x, highestX = x + width;
    for (std::size_t n = 0; n < notes.size(); ++n) {
        const int position = staffPosition(clef, notes[n]);
        // With the stem up the shifted head goes right, with the stem down left, matching how
        // placeStemsAndBeams() chose which heads to shift.
        const double headX = x + (placed.shifted[n] ? (placed.stemUp ? otherSide : -otherSide) : 0);
        lowestX = std::min(lowestX, headX);
        highestX = std::max(highestX, headX + width);
        m_out.symbols.push_back({ head, headX, yOf(top, position), 1.0, onset });
        if (placed.signs[n] != Accidental::None) {
            const Symbol sign = signSymbol(placed.signs[n]);
            // Counted from whichever is further left, the column or a head shifted to the left. A
            // sharp in column 0 starts 0.25 + 1.1 = 1.35 spaces before the head and one in column
            // 1 starts 2.55 before it, within the 1.45 and 2.65 reserved by measureColumns().
            m_out.symbols.push_back({ sign, std::min(x, headX) - SignGap - boxOf(sign).right - placed.signColumn[n] * SignAdvance,
                yOf(top, position), 1.0, onset });
        }
    }
    // Ledger lines above and below the staff, as far as the outermost heads.
    const int highest = staffPosition(clef, notes.back()), lowest = staffPosition(clef, notes.front());
    // Ledger lines stand at even positions from 10 up. A highest note at 13 gets lines at 10 and
    // 12; one at 9 sits on the staff and gets none.
    for (int position = 10; position <= highest; position += 2)
        m_out.lines.push_back({ lowestX - LedgerOverhang, yOf(top, position), highestX + LedgerOverhang, yOf(top, position), 0.16, onset });
    // The mirror image below: the first ledger line is at -2, so a note at -1 still hangs from the
    // bottom line without one.
    for (int position = -2; position >= lowest; position -= 2)
        m_out.lines.push_back({ lowestX - LedgerOverhang, yOf(top, position), highestX + LedgerOverhang, yOf(top, position), 0.16, onset });
    // Dots in spaces: a note on a line has its dot in the space above.
    std::set<int> dotted;
    for (const WrittenNote& note : notes) {
        const int position = staffPosition(clef, note);
        // Even positions are lines, below the staff too, where the remainder of an odd negative
        // number is -1 and so not 0.
        const int space = position % 2 == 0 ? position + 1 : position;
        // Notes at positions 4 and 5 both want their dot in space 5; the set lets it be drawn
        // once.
        if (!dotted.insert(space).second)
            continue;
        for (int dot = 0; dot < event.duration.dots; ++dot)
            m_out.symbols.push_back({ Symbol::Dot, highestX + 0.3 + 0.5 * dot, yOf(top, space), 1.0, onset });
    }
    if (event.duration.value == NoteValue::Whole)
        return;
    // The stem, from the farthest head to its tip (or to the beam, drawn with it).
    if (placed.beamGroup >= 0)
        return;
    // Set in by half its thickness, so that the stem's outer edge is flush with the head's.
    const double stemX = placed.stemUp ? x + width - StemThickness / 2 : x + StemThickness / 2;
    const double tip = stemTip(placed, top);
    // Starts at the head farthest from the tip, so the stem passes all the chord's heads, and a
    // little off that head's middle towards the tip.
    const double root = yOf(top, placed.stemUp ? lowest : highest) + (placed.stemUp ? -0.15 : 0.15);
    m_out.lines.push_back({ stemX, root, stemX, tip, StemThickness, onset });
    if (event.duration.beams() > 0)
        m_out.symbols.push_back({ flagOf(event.duration.beams(), placed.stemUp), stemX - StemThickness / 2, tip, 1.0, onset });
}

// Places one straight beam for a group, then draws the stems up to it and the beams across them.
// The stems have to wait until the beam has stopped moving, since each ends on it.
void Engraver::drawBeams(int group, double top)
{
    const std::vector<int>& members = m_beamGroups[static_cast<std::size_t>(group)];
    const bool up = m_beamUp[static_cast<std::size_t>(group)];
    // y grows downwards, so multiplying by this makes "towards the tips" one formula for both
    // directions.
    const double direction = up ? -1 : 1; // towards the tips
    struct Stem {
        double x, tipWanted, root, end;
        int beams, onset;
    };
    std::vector<Stem> stems;
    for (int index : members) {
        const Placed& placed = m_events[static_cast<std::size_t>(index)];
        const StaffClef clef = clefOf(placed.staff);
        const double width = boxOf(headOf(placed.event->duration.value)).right;
        const double x = columnAt(placed.measure, placed.offset).x;
        const double stemX = up ? x + width - StemThickness / 2 : x + StemThickness / 2;
        const int lowest = staffPosition(clef, placed.event->notes.front()), highest = staffPosition(clef, placed.event->notes.back());
        const double root = yOf(top, up ? lowest : highest) - direction * 0.15;
        const double end = yOf(top, up ? highest : lowest); // the head nearest the beam
        stems.push_back({ stemX, stemTip(placed, top), root, end, placed.event->duration.beams(), placed.onset });
    }
    // The beam follows the outer notes' direction, no steeper than the limit,
    // then moves away from the heads until every stem is long enough.
    const double dx = stems.back().x - stems.front().x;
    double rise = std::clamp(stems.back().tipWanted - stems.front().tipWanted, -LongestBeamRise, LongestBeamRise);
    // Judged by the heads, not the tips: if the outer notes stand equally high the beam is level,
    // even where differing numbers of beams give their stems different lengths.
    const bool sameEnds = std::abs(stems.back().end - stems.front().end) < 1e-9;
    if (sameEnds)
        rise = 0;
    const double slope = dx > 0 ? rise / dx : 0;
    int most = 1;
    for (const Stem& stem : stems)
        most = std::max(most, stem.beams);
    // The least distance from head to beam: 2.5 spaces for eighths, 3.25 with two beams and 4.0
    // with three, as the inner beams take up room towards the heads.
    const double shortest = 2.5 + (most - 1) * BeamDistance;
    double start = stems.front().tipWanted;
    // Captures `start` by reference, so each later change to it moves the whole beam and keeps its
    // slope.
    const auto beamAt = [&](double x) { return start + slope * (x - stems.front().x); };
    for (const Stem& stem : stems) {
        // With stems up, a head at y 3 and the beam at y 1 there are 2 spaces; 2.5 are wanted, so
        // the beam moves up by 0.5. It only ever moves away from the heads, so a stem already long
        // enough stays so.
        const double have = (stem.end - beamAt(stem.x)) * -direction; // how far the beam is from the head, tipwards
        if (have < shortest)
            start += direction * (shortest - have);
    }
    // A beam over ledger notes still reaches the middle line.
    for (const Stem& stem : stems) {
        const double middle = top + 2;
        // A smaller y is higher, so an up beam below the middle line is raised to it. This too
        // moves the beam further from the heads and keeps the distances gained above.
        if (up && beamAt(stem.x) > middle)
            start -= beamAt(stem.x) - middle;
        if (!up && beamAt(stem.x) < middle)
            start += middle - beamAt(stem.x);
    }
    for (const Stem& stem : stems)
        m_out.lines.push_back({ stem.x, stem.root, stem.x, beamAt(stem.x), StemThickness, stem.onset });
    // Beam k (0 the outermost) joins the stems that have more than k beams;
    // a lone stem gets a stub towards its neighbour.
    const double half = StemThickness / 2;
    for (int level = 0; level < most; ++level) {
        // Beams are stacked from the stems' ends back towards the heads; half a thickness puts the
        // outer edge of beam 0 exactly at the stem ends.
        const double offset = -direction * (BeamThickness / 2 + level * BeamDistance);
        for (std::size_t i = 0; i < stems.size();) {
            if (stems[i].beams <= level) {
                ++i;
                continue;
            }
            std::size_t j = i;
            // Extends the run over neighbouring stems that also have this beam.
            while (j + 1 < stems.size() && stems[j + 1].beams > level)
                ++j;
            double x1 = stems[i].x - half, x2 = stems[j].x + half;
            if (i == j) {
                // A lone stem's stub points left at the group's end, or where the left neighbour
                // has at least as many beams as the right. A dotted eighth and a sixteenth (1 and
                // 2 beams) give a stub to the left; the other way round, to the right.
                const bool left = i > 0 && (i + 1 == stems.size() || stems[i - 1].beams >= stems[i + 1].beams);
                if (left)
                    x1 = x2 - 1.0;
                else
                    x2 = x1 + 1.0;
            }
            // Both ends are read off the beam's slope at their own x, so stubs and inner beams run
            // parallel to the outermost.
            m_out.beams.push_back({ x1, beamAt(x1) + offset, x2, beamAt(x2) + offset, BeamThickness });
            i = j + 1;
        }
    }
}

// A tuplet's number stands on the side of its stems, over the beam or the
// heads; a group that one beam does not join (quarters, rests, notes beamed
// apart) gets a bracket as well. A group is a run of one voice's events of
// the same tuplet filling `normal` of its first value (a triplet of eighths
// fills a quarter), or the run's end.
void Engraver::drawTuplets(int measure)
{
    const std::vector<int>& inMeasure = m_inMeasure[static_cast<std::size_t>(measure)];
    // Whether b directly follows a in the same voice and tuplet. It is called with neighbouring
    // indexes, which works because a voice's events lie next to each other in m_events.
    const auto sameRun = [&](std::size_t a, std::size_t b) {
        return m_events[b].measure == measure && m_events[b].voice == m_events[a].voice && m_events[b].index == m_events[a].index + 1
            && m_events[b].event->duration.tuplet == m_events[a].event->duration.tuplet;
    };
    for (int index : inMeasure) {
        const auto i = static_cast<std::size_t>(index);
        const Placed& first = m_events[i];
        const Tuplet tuplet = first.event->duration.tuplet;
        if (tuplet.isNone() || first.event->spacer)
            continue;
        if (i > 0 && sameRun(i - 1, i))
            continue; // only the first of a run starts a group
        std::size_t start = i;
        Fraction total;
        // What the group should fill, from its first value without dots: three triplet eighths for
        // a triplet that starts with an eighth.
        Fraction wanted = Duration { first.event->duration.value, 0, tuplet }.length() * Fraction(tuplet.actual);
        for (std::size_t j = i; j < m_events.size(); ++j) {
            total += m_events[j].event->duration.length();
            const bool runEnds = j + 1 >= m_events.size() || !sameRun(j, j + 1);
            // Counting in triplet eighths, the values 1, 1, 2, 2 start with a wanted length of 3,
            // but the sums go 1, 2, 4. Passing 3 doubles it to 6, which the last value meets
            // exactly. The limit of 4 keeps a run that never comes out even from doubling for
            // ever.
            while (total > wanted && !runEnds && wanted < Fraction(4))
                wanted = wanted * Fraction(2); // mixed values: a group of a longer span
            if (total != wanted && !runEnds)
                continue;
            // Both ends are included. At the end of a run whatever has been gathered is drawn,
            // even if it fills less than a full group.
            drawTupletGroup(measure, start, j, tuplet.actual);
            start = j + 1;
            total = Fraction(0);
            if (runEnds)
                break;
            // The next group may start with another value, so its length is worked out afresh. The
            // break above comes first because after the last event `start` points past the list.
            wanted = Duration { m_events[start].event->duration.value, 0, tuplet }.length() * Fraction(tuplet.actual);
        }
    }
}

void Engraver::drawTupletGroup(int measure, std::size_t from, std::size_t to, int number)
{
    const Placed& a = m_events[from];
    const Placed& b = m_events[to];
    const double top = staffTop(a.staff);
    const StaffClef clef = clefOf(a.staff);
    const double x1 = columnAt(measure, a.offset).x, x2 = columnAt(measure, b.offset).x + boxOf(Symbol::BlackHead).right;
    const Placed* firstNote = nullptr;
    // Stays true only if the events from first to last share one beam; a rest or a flagged note
    // has beamGroup -1 and ends it.
    bool oneBeam = a.beamGroup >= 0;
    for (std::size_t k = from; k <= to; ++k) {
        if (!m_events[k].event->isRest() && !firstNote)
            firstNote = &m_events[k];
        oneBeam = oneBeam && m_events[k].beamGroup == a.beamGroup;
    }
    // The first note decides the side for the whole group; a group of rests has none and takes its
    // number above.
    const bool up = firstNote ? firstNote->stemUp : true;
    // Starts at the staff's own edge, so the number stays outside the staff even when the stems
    // end within it.
    double edge = up ? top : top + 4;
    for (std::size_t k = from; k <= to; ++k) {
        const Placed& p = m_events[k];
        if (p.event->isRest())
            continue;
        const double tip = stemTip(p, top);
        const double head = yOf(top, staffPosition(clef, up ? p.event->notes.back() : p.event->notes.front()));
        edge = up ? std::min({ edge, tip, head - 1 }) : std::max({ edge, tip, head + 1 });
    }
    constexpr double Scale = 0.65;
    std::vector<int> digits;
    // Takes the digits off from the right and puts each in front: 12 gives 2, then 1 before it.
    // The lower bound of 1 makes sure there is a digit to draw.
    for (int left = std::max(1, number); left > 0; left /= 10)
        digits.insert(digits.begin(), left % 10);
    double width = 0;
    for (int digit : digits)
        width += boxOf(digitSymbol(digit)).right * Scale;
    // Digits stand on their baseline and are 2 * Scale = 1.3 spaces tall here. Above the notes the
    // baseline itself keeps the 0.6 distance; below them the height is added, so that the digits'
    // top does.
    const double baseline = up ? edge - 0.6 : edge + 0.6 + 2 * Scale;
    double x = (x1 + x2 - width) / 2;
    for (int digit : digits) {
        m_out.symbols.push_back({ digitSymbol(digit), x, baseline, Scale, a.onset });
        x += boxOf(digitSymbol(digit)).right * Scale;
    }
    if (oneBeam)
        return;
    // The bracket's line through the number's middle, hooks towards the notes.
    const double lineY = baseline - Scale;
    const double hook = up ? 0.6 : -0.6;
    // Leaves 0.2 spaces free on either side of the number, so the bracket's line does not touch
    // it.
    const double gapLeft = (x1 + x2 - width) / 2 - 0.2, gapRight = (x1 + x2 + width) / 2 + 0.2;
    m_out.lines.push_back({ x1, lineY, x1, lineY + hook, TupletBracketThickness });
    m_out.lines.push_back({ x1, lineY, gapLeft, lineY, TupletBracketThickness });
    m_out.lines.push_back({ gapRight, lineY, x2, lineY, TupletBracketThickness });
    m_out.lines.push_back({ x2, lineY, x2, lineY + hook, TupletBracketThickness });
}

} // namespace

// `width` is the page's width in staff spaces, as are all coordinates returned. Without measures
// or clefs the result is empty; the Engraver counts on having both, since it takes the last clef
// and the last staff without checking.
Engraving engrave(const Music& music, double width)
{
    if (music.measures.empty() || music.clefs.empty())
        return {};
    return Engraver(music, width).run();
}

// Finds the first column, counted from the heads, with no sign closer than six steps, and notes it
// in `taken`. Signs at steps 10, 8 and 3 get columns 0, 1 and 0: 8 is too near 10, but 3 is seven
// steps below it. Use one list for each chord and go from the top note down.
int signColumnFor(std::vector<std::pair<int, int>>& taken, int step)
{
    int column = 0;
    while (std::ranges::any_of(taken, [&](const auto& t) { return t.first == column && std::abs(t.second - step) < 6; }))
        ++column;
    taken.emplace_back(column, step);
    return column;
}

} // namespace velmora
