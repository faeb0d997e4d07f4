// SPDX-License-Identifier: GPL-3.0-or-later
// The few things the practice engine needs from the outside world. The window
// passes real ones (Qt timers, a monotonic clock, the MIDI output, a message
// box); tests pass fakes and drive time by hand.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace velmora {

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds from an arbitrary start; never goes back.
    virtual std::int64_t nowMs() const = 0;
    // Whether this is the system's monotonic clock, on which the window
    // system stamps its key events.
    virtual bool isMonotonicClock() const { return false; }
};

class Timer {
public:
    virtual ~Timer() = default;
    // (Re)starts: the next tick comes one full interval from now.
    virtual void start(int intervalMs) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
    std::function<void()> onTimeout;
};

class TimerFactory {
public:
    virtual ~TimerFactory() = default;
    virtual std::unique_ptr<Timer> createTimer(bool singleShot) = 0;
};

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A whole number from 0 to maxInclusive, each with equal chance.
    virtual int uniform(int maxInclusive) = 0;
};

// Music the program plays to the learner beside the keys they play, each on
// a channel of its own: the page read (heard before or after it is played)
// and the part played with them (the other hand, an accompaniment).
enum class PlayedPart { Page, Accompaniment };

class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    virtual void noteOn(int midiNote) = 0;
    // A metronome's click, the downbeat's accented; `volume` 0 to 127.
    virtual void click(bool accented, int volume)
    {
        (void)accented;
        (void)volume;
    }
    // The same click `delayMs` from now, timed by the sound's own clock;
    // false where that cannot be done (the caller clicks on time itself).
    virtual bool clickLater(int delayMs, bool accented, int volume)
    {
        (void)delayMs;
        (void)accented;
        (void)volume;
        return false;
    }
    // Forgets everything handed to the sound's clock, parts' notes too; a
    // part's note already sounding goes on until silencePart().
    virtual void cancelClicks() { }
    // A part's note heard `delayMs` from now for `lengthMs`, timed by the
    // sound's own clock like the clicks; false where that cannot be done
    // (the caller then plays it on time itself with partNote()).
    virtual bool playLater(PlayedPart part, int midiNote, int velocity, int delayMs, int lengthMs)
    {
        (void)part;
        (void)midiNote;
        (void)velocity;
        (void)delayMs;
        (void)lengthMs;
        return false;
    }
    // A part's note struck now (velocity > 0) or let go (0).
    virtual void partNote(PlayedPart part, int midiNote, int velocity)
    {
        (void)part;
        (void)midiNote;
        (void)velocity;
    }
    virtual void silencePart(PlayedPart part) { (void)part; }
    // A part's instrument (a General MIDI program, 0 to 127) and volume (0 to 127).
    virtual void setPartSound(PlayedPart part, int program, int volume)
    {
        (void)part;
        (void)program;
        (void)volume;
    }
    // How loud the learner's own keys sound (0 to 127), beside the parts and the clicks.
    virtual void setKeysVolume(int volume) { (void)volume; }
    // How long after a note is sounded the learner hears it (the output's
    // latency); scheduled clicks are heard on their time already.
    virtual int heardAfterMs() const { return 0; }
    // Silences every note and goes back to the first instrument.
    virtual void resetSound() = 0;
};

class ReportSink {
public:
    virtual ~ReportSink() = default;
    virtual void showScoreReport(const std::string& title, const std::string& text) = 0;
};

} // namespace velmora
