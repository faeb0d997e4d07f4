// SPDX-License-Identifier: GPL-3.0-or-later
#include "StudioController.h"

#include <cstdio>

namespace velmora {

StudioController::StudioController(
    const Clock& clock, RandomSource& random, SoundOutput& sound, std::function<std::int64_t()> wallClockMs, bool log)
    : m_session(clock, random)
    , m_sound(sound)
    , m_wallClockMs(std::move(wallClockMs))
    , m_log(log)
{
    m_session.onAnswer = [this](const StudioSession::Answer& answer) {
        RecordedStudioAnswer record;
        record.atMs = m_wallClockMs ? m_wallClockMs() : 0;
        record.sessionMs = m_sessionMs;
        record.staff = std::string(staffKey(answer.question.staff));
        record.keyFifths = answer.question.key.fifths;
        for (const WrittenNote& note : answer.question.notes) {
            const char* gap = record.asked.empty() ? "" : " ";
            record.asked += gap + note.name();
            record.clefs += gap + std::string(clefKey(clefOfNote(answer.question.staff, note)));
            record.outsideKey |= accidentalOf(answer.question.key, note) != Accidental::None;
        }
        record.right = answer.right;
        record.responseMs = answer.responseMs;
        if (m_log)
            std::fprintf(stderr, "velmora: studio judged %s in %lld ms: asked %s\n", answer.right ? "right" : "wrong",
                static_cast<long long>(answer.responseMs), record.asked.c_str());
        if (onRecord)
            onRecord(record);
    };
}

void StudioController::begin()
{
    m_sessionMs = m_wallClockMs ? m_wallClockMs() : 0;
    m_session.resetCounts();
    m_held.clear();
    logQuestion();
    if (onChanged)
        onChanged();
}

void StudioController::setSettings(const StudioSettings& settings)
{
    if (settings == m_session.settings())
        return;
    m_session.setSettings(settings);
    logQuestion();
    if (onChanged)
        onChanged();
}

void StudioController::press(int midiNote)
{
    m_sound.noteOn(midiNote); // heard before anything is judged or drawn
    m_held.insert(midiNote);
    judge(midiNote);
}

void StudioController::release(int midiNote)
{
    if (m_held.erase(midiNote) && onChanged)
        onChanged();
}

void StudioController::playFromKeyboard(int midiNote, bool down)
{
    if (!down) {
        release(midiNote);
        return;
    }
    m_held.insert(midiNote);
    judge(midiNote);
}

void StudioController::judge(int midiNote)
{
    if (m_session.press(midiNote) != StudioSession::Verdict::Pending)
        logQuestion();
    if (onChanged)
        onChanged();
}

void StudioController::logQuestion() const
{
    if (m_log)
        std::fprintf(stderr, "velmora: studio question: %s\n", m_session.question().describe().c_str());
}

} // namespace velmora
