// SPDX-License-Identifier: GPL-3.0-or-later
// The rules the studio's choices keep, whichever control set them: pure
// functions over the settings, so that the window only shows their outcome.
#pragma once

#include "Music.h"
#include "Runs.h"
#include "Studio.h"

#include <QString>

namespace velmora {

// The meter a rhythm level writes: the one chosen where the level writes it, else the level's first.
TimeSignature meterOfLevel(int level, TimeSignature chosen);

// "good" stays inside "ok": where the two windows meet or cross, the one not
// moved (against `before`) gives way.
void keepGoodInsideOk(RunSettings& run, const RunSettings& before);

// The two ends of a range in order: the end not moved follows the one moved past it.
NoteRange rangeFollowing(NoteRange range, bool lowestMoved);

// One clef always stays chosen: false for settings with none.
inline bool hasAStaff(const StudioSettings& settings) { return !settings.staves.empty(); }

// A piece's tempo in quarter notes a minute as beats of the kind its meter
// counts, within the tempos there are.
int tempoAtCountedBeat(int quarterNotesAMinute, const TimeSignature& time);

// The number a piece gives its first measure: 0 for a pickup (a first measure
// shorter than the bar), else 1.
int firstMeasureNumber(const Music& music);

// A range as the settings file and assignments write it, "A3-C6": two white
// keys, the lower first; read back only within what the clef can show.
QString textOfRange(const NoteRange& range);
std::optional<NoteRange> rangeOfText(const QString& text, StaffClef clef);

} // namespace velmora
