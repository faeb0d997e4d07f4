// SPDX-License-Identifier: GPL-3.0-or-later
// Raw bytes from an attached keyboard, mixed with function-button presses,
// option changes and the passing of time, through the attached-keyboard path
// into the practice engine. Every key's look must match the note table and the
// session's figures must stay in range.
#include "AttachedKeyboard.h"
#include "FakePorts.h"

#include <cstdint>
#include <cstdlib>
#include <map>

using namespace velmora;
using namespace velmora::test;

namespace {

// Aborts instead of using assert, so a failed check also stops a build with NDEBUG, and libFuzzer
// reports it as a crash.
void check(bool condition)
{
    if (!condition)
        std::abort();
}

// Counts up instead of drawing, so the same input replays the same run: a bound of 2 yields 0, 1,
// 2, 0.
class FuzzRandom final : public RandomSource {
public:
    int uniform(int maxInclusive) override { return static_cast<int>(m_next++ % static_cast<unsigned>(maxInclusive + 1)); }

private:
    unsigned m_next = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    NoteTable notes;
    FakeTimeline time;
    FuzzRandom random;
    RecordingSound sound;
    RecordingReports reports;
    PracticeSession session(PracticePorts { notes, time, time, random, sound, reports }, Language::English);
    std::map<std::string, bool> looks;
    // The callback keeps the last look reported for each key. It refers to looks, which is
    // declared first and so outlives the keyboard.
    AttachedKeyboard keyboard(notes, session, [&](const std::string& name, bool down) { looks[name] = down; });

    std::size_t at = 0;
    // The range of the control byte selects the action. Each step uses up at least that byte, so
    // the loop ends with the data.
    while (at < size) {
        const std::uint8_t control = data[at++];
        if (control < 0xE0) {
            // 0x92 is 146, and 146 % 4 is 2, so 3 bytes are asked for. The cap keeps the read
            // inside the data and gives length 0 after a final control byte.
            const std::size_t length = std::min<std::size_t>(1 + control % 4, size - at);
            keyboard.handleMidiMessage(data + at, length);
            at += length;
        } else if (control < 0xF0) {
            const auto button = static_cast<PracticeMode>(1 + control % 5);
            session.selectMode(button);
            session.startMode(button);
        } else if (control < 0xF8) {
            time.advance(at < size ? data[at++] * 50 : 500);
        } else if (control == 0xF8) {
            session.leaveHelp();
        } else if (control == 0xF9) {
            session.options().listen = !session.options().listen;
            session.onListeningChanged();
        } else if (control == 0xFA) {
            session.options().clef = session.options().clef == Clef::Treble ? Clef::Bass : Clef::Treble;
        } else {
            session.options().testSeconds = 1 + control % 4;
        }
        check(session.history().size() <= HistoryLength);
        check(session.correctCount() >= 0 && session.correctCount() <= session.questionCount());
        check(session.lastPrecision() >= 0 && session.lastPrecision() <= 100);
    }
    // Compared only once the input is used up; a key that never reported a look is not in the map.
    for (const auto& [name, down] : looks) {
        const NoteEntry* entry = notes.find(name);
        check(entry && keyboard.isHeld(name) == down);
    }
    return 0;
}
