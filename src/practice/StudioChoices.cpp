// SPDX-License-Identifier: GPL-3.0-or-later
#include "StudioChoices.h"

#include "Rhythm.h"
#include "Timing.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace velmora {

// Settles studio settings that depend on one another, converts ranges to and from text, and
// restates a tempo in the beats a meter counts. Each function works on its arguments alone and
// keeps nothing between calls. Settings that clash are adjusted until they agree, while text that
// is no usable range gives an empty result.
TimeSignature meterOfLevel(int level, TimeSignature chosen)
{
    const std::vector<TimeSignature> meters = metersOfLevel(level);
    if (std::ranges::count(meters, chosen) == 0)
        return meters.front();
    return chosen;
}

void keepGoodInsideOk(RunSettings& run, const RunSettings& before)
{
    if (run.goodWithinMs < run.okWithinMs)
        return;
    // Good is looked at first, so it wins if both changed: good raised to 150 against an ok of 150
    // makes ok 151.
    if (run.goodWithinMs != before.goodWithinMs)
        run.okWithinMs = run.goodWithinMs + 1;
    else
        run.goodWithinMs = run.okWithinMs - 1;
}

NoteRange rangeFollowing(NoteRange range, bool lowestMoved)
{
    if (range.lowest > range.highest)
        (lowestMoved ? range.highest : range.lowest) = (lowestMoved ? range.lowest : range.highest);
    return range;
}

int tempoAtCountedBeat(int quarterNotesAMinute, const TimeSignature& time)
{
    // In 6/8 this is (1/4) / (3/8) = 2/3, so 90 quarters a minute become 60 beats.
    const double beatsPerQuarter = (Fraction(1, 4) / countedBeat(time)).toDouble();
    return std::clamp(static_cast<int>(std::lround(quarterNotesAMinute * beatsPerQuarter)), SlowestTempo, FastestTempo);
}

int firstMeasureNumber(const Music& music) { return !music.measures.empty() && measureLength(music, 0) < music.time.barLength() ? 0 : 1; }

QString textOfRange(const NoteRange& range)
{
    return QString::fromStdString(naturalAtStep(range.lowest).name() + "-" + naturalAtStep(range.highest).name());
}

std::optional<NoteRange> rangeOfText(const QString& text, StaffClef clef)
{
    const QStringList ends = text.split('-');
    // A second hyphen gives three parts and is refused.
    if (ends.size() != 2)
        return std::nullopt;
    const auto low = stepOfNaturalName(ends[0].trimmed().toStdString());
    const auto high = stepOfNaturalName(ends[1].trimmed().toStdString());
    const NoteRange widest = widestRange(clef);
    if (!low || !high || *low > *high || *low < widest.lowest || *high > widest.highest)
        return std::nullopt;
    return NoteRange { *low, *high };
}

} // namespace velmora
