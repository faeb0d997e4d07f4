// SPDX-License-Identifier: GPL-3.0-or-later
// Where every note the program plays goes. open() answers with the result codes
// the failure messages are chosen by; a device that failed to open ignores
// every later call.
#pragma once

#include "MidiMessages.h"
#include "MidiResult.h"

#include <functional>
#include <string>

namespace velmora {

class MidiOutput {
public:
    virtual ~MidiOutput() = default;
    virtual MidiResult open() = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    virtual void send(ShortMessage message) = 0;
    // An output that takes note-ons and note-offs from any thread (a MIDI
    // driver's, the moment a key arrives) through sendFromAnyThread().
    virtual bool playsFromAnyThread() const { return false; }
    virtual void sendFromAnyThread(ShortMessage message) { (void)message; }
    // A note-on sent `delayMs` from now on the output's own audio clock, so
    // that notes scheduled together keep their spacing to the sample. False
    // when the output cannot schedule (it sends nothing then).
    virtual bool sendLater(ShortMessage message, int delayMs)
    {
        (void)message;
        (void)delayMs;
        return false;
    }
    // Forgets whatever sendLater() has scheduled.
    virtual void cancelLater() { }
    // How long after a note is sent it reaches the speakers: the latency its
    // sound server reports (0 where nobody reports one).
    virtual double outputLatencyMs() const { return 0; }
    // Stops every sounding note on every channel at once.
    virtual void reset() = 0;
    // One line for the log: what was opened and how it is configured.
    virtual std::string describe() const { return {}; }
    // Notes are likely soon (the learner's pointer came over the window): an
    // output resting in a long silence gets ready, without waiting for it.
    virtual void expectNotes() { }
    // The sound server went away (stopped or restarted): `lost` is called on
    // the server's thread and must return at once. serverLost() tells until
    // rejoin() finds the server back and plays through it again.
    // Notes may come at any moment with no warning (a keyboard whose keys are
    // sounded): the output stays ready to sound at once, at next to no cost
    // while silent, instead of resting.
    virtual void keepReady(bool ready) { (void)ready; }
    // What the learner should know about how the output was opened (a
    // fallback taken), in English, or empty.
    virtual std::string openWarning() const { return {}; }
    virtual void watchServer(std::function<void()> lost) { (void)lost; }
    virtual bool serverLost() const { return false; }
    virtual bool rejoin() { return true; }
};

// The sound reset of a change of mode: silence, then the first instrument.
inline void resetSound(MidiOutput& output)
{
    output.reset();
    output.send(programChangeMessage(0));
}

// Sends nothing; the program runs silent. Also the stand-in for a failed device.
class SilentOutput final : public MidiOutput {
public:
    explicit SilentOutput(MidiResult openResult = MidiOk)
        : m_openResult(openResult)
    {
    }
    MidiResult open() override { return m_openResult; }
    void close() override { }
    bool isOpen() const override { return m_openResult == MidiOk; }
    void send(ShortMessage) override { }
    void reset() override { }

private:
    MidiResult m_openResult;
};

} // namespace velmora
