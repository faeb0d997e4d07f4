// SPDX-License-Identifier: GPL-3.0-or-later
// A practice session wired to fakes, with helpers to script the questions.
#pragma once

#include "FakePorts.h"
#include "PracticeSession.h"
#include "StandardRandom.h"

#include <algorithm>

namespace velmora::test {

struct EngineRig {
    explicit EngineRig(Language language = Language::English)
        : session(PracticePorts { notes, time, time, random, sound, reports }, language)
    {
    }

    // The next question drawn will be `name` (a natural of the clef's range).
    void queueQuestion(const std::string& name)
    {
        random.script.push_back(notes.indexOf(name) - questionRangeOf(session.options().clef).firstNote);
    }
    // The next chord drawn will be `chord` (one of the clef's chord set); chords on.
    void queueChord(const Chord& chord)
    {
        session.options().chords = true;
        const QuestionRange range = questionRangeOf(session.options().clef);
        const std::vector<Chord> all = closeTriadsOfCMajor(notes, range.firstNote, range.count);
        random.script.push_back(static_cast<int>(std::find(all.begin(), all.end(), chord) - all.begin()));
    }
    void start(PracticeMode mode)
    {
        session.selectMode(mode);
        session.startMode(mode);
    }
    void answer(bool right)
    {
        const std::string asked = session.questionNote();
        session.playNote(right ? asked : (asked == "C4" ? "D4" : "C4"));
    }

    NoteTable notes;
    FakeTimeline time;
    ScriptedRandom random;
    RecordingSound sound;
    RecordingReports reports;
    PracticeSession session;
};

// A session drawing its questions from the program's own generator, seeded,
// for tests of how often each question comes.
struct SeededEngine {
    explicit SeededEngine(unsigned seed)
        : random(seed)
        , session(PracticePorts { notes, time, time, random, sound, reports }, Language::English)
    {
    }
    NoteTable notes;
    FakeTimeline time;
    StandardRandom random;
    RecordingSound sound;
    RecordingReports reports;
    PracticeSession session;
};

} // namespace velmora::test
