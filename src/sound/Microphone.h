// SPDX-License-Identifier: GPL-3.0-or-later
// Where the learner's instrument is heard: a capture stream of the sound
// server the synth plays through. It writes mono samples into a ring on the
// server's thread and says so; it is open only while the learner listens.
#pragma once

#include "SampleRing.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

class Microphone {
public:
    // Called on the server's thread after samples were written; must return at once.
    using Arrived = std::function<void()>;
    virtual ~Microphone() = default;
    // False when the server has no capture to give (the reason in describe()).
    virtual bool start(SampleRing& ring, Arrived arrived) = 0;
    virtual void stop() = 0;
    virtual double sampleRate() const = 0;
    // What is captured: "JACK: system:capture_1", "PulseAudio: <source>".
    virtual std::string describe() const = 0;
    // The server's capture sources there are now (JACK's capture ports,
    // PulseAudio's sources but the monitors of its outputs).
    virtual std::vector<std::string> sources() const { return {}; }
    // The source start() connects to; "" for the server's own choice.
    void chooseSource(std::string source) { m_chosenSource = std::move(source); }
    // When the sound of frame `frame` (counted from start()) reached the
    // microphone, on the monotonic clock in microseconds, the capture path's
    // delay as the server reports it taken off; nothing where it cannot tell.
    virtual std::optional<std::int64_t> monotonicUsOfFrame(std::uint64_t frame) const
    {
        (void)frame;
        return std::nullopt;
    }

protected:
    std::string m_chosenSource;
};

} // namespace velmora
