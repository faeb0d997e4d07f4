// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's ports on real time and real devices: Qt timers, a monotonic
// clock, the MIDI output as the engine's sound, and the messages a learner is
// given (boxes, shown by the window's own implementation of Dialogs).
#pragma once

#include "MidiOutput.h"
#include "NoteTable.h"
#include "Ports.h"

#include <QString>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>

namespace velmora {

// The monotonic clock in milliseconds, on which the keyboard's events are
// also stamped (see MidiInput), so that their times need no conversion.
class SteadyClock final : public Clock {
public:
    std::int64_t nowMs() const override
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
    bool isMonotonicClock() const override { return true; }
};

class QtTimerFactory final : public TimerFactory {
public:
    std::unique_ptr<Timer> createTimer(bool singleShot) override;
};

// The engine's notes go out as note-on messages on channel 1.
class MidiSound final : public SoundOutput {
public:
    explicit MidiSound(MidiOutput& output)
        : m_output(output)
    {
    }
    void noteOn(int midiNote) override
    {
        if (beforeNote)
            beforeNote();
        m_output.send(makeShortMessage(0x90, midiNote, 0x40));
    }
    // General MIDI percussion on channel 10: a high wood block on the
    // downbeat, a low one on the other beats.
    void click(bool accented, int volume) override { m_output.send(clickMessage(accented, volume)); }
    bool clickLater(int delayMs, bool accented, int volume) override { return m_output.sendLater(clickMessage(accented, volume), delayMs); }
    void cancelClicks() override { m_output.cancelLater(); }
    // The page on channel 2, the part played with the learner on channel 3
    // (channel 1 is the learner's keys, 10 the clicks).
    bool playLater(PlayedPart part, int midiNote, int velocity, int delayMs, int lengthMs) override
    {
        const int status = 0x90 | channelOf(part);
        return m_output.sendLater(makeShortMessage(status, midiNote, std::clamp(velocity, 1, 127)), delayMs)
            && m_output.sendLater(makeShortMessage(status, midiNote, 0), delayMs + std::max(1, lengthMs));
    }
    void partNote(PlayedPart part, int midiNote, int velocity) override
    {
        m_output.send(makeShortMessage(0x90 | channelOf(part), midiNote, std::clamp(velocity, 0, 127)));
    }
    void silencePart(PlayedPart part) override { m_output.send(makeShortMessage(0xB0 | channelOf(part), 123, 0)); }
    void setPartSound(PlayedPart part, int program, int volume) override
    {
        m_output.send(makeShortMessage(0xC0 | channelOf(part), std::clamp(program, 0, 127), 0));
        m_output.send(makeShortMessage(0xB0 | channelOf(part), 7, std::clamp(volume, 0, 127)));
    }
    void setKeysVolume(int volume) override { m_output.send(makeShortMessage(0xB0, 7, std::clamp(volume, 0, 127))); }
    int heardAfterMs() const override { return static_cast<int>(std::lround(m_output.outputLatencyMs())); }
    // Told of every note the program sounds itself, just before it does.
    std::function<void()> beforeNote;
    void resetSound() override { velmora::resetSound(m_output); }

private:
    static int channelOf(PlayedPart part) { return part == PlayedPart::Page ? 1 : 2; }
    static ShortMessage clickMessage(bool accented, int volume)
    {
        return makeShortMessage(0x99, accented ? 76 : 77, std::clamp(volume + (accented ? 20 : 0), 1, 127));
    }
    MidiOutput& m_output;
};

// Messages for the learner in boxes. They never block the caller: they
// queue, and each shows when the one before it is closed.
class Dialogs {
public:
    enum class Icon { Error, Information };
    virtual ~Dialogs() = default;
    virtual void show(Icon icon, const QString& title, const QString& text) = 0;
};

// The score report in an information box.
class DialogReports final : public ReportSink {
public:
    explicit DialogReports(Dialogs& dialogs)
        : m_dialogs(dialogs)
    {
    }
    void showScoreReport(const std::string& title, const std::string& text) override
    {
        m_dialogs.show(Dialogs::Icon::Information, QString::fromStdString(title), QString::fromStdString(text));
    }

private:
    Dialogs& m_dialogs;
};

} // namespace velmora
