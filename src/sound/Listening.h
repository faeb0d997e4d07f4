// SPDX-License-Identifier: GPL-3.0-or-later
// What the trainer needs of the part that listens to the learner's
// instrument. The part itself (aubio and the libraries it brings, some forty
// of them) lives in a module of its own that the program loads only when the
// learner first turns listening on, so that a start without it pays nothing.
#pragma once

#include "Microphone.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace velmora {

struct HeardAnswer {
    // The notes heard, at concert pitch: one note, or the asked chord's notes when it sounds.
    std::vector<int> notes;
    std::uint64_t startFrame = 0; // where the sound began
    std::uint64_t decidedFrame = 0; // the last frame the decision looked at
    bool chord = false;
    // When the sound began on the monotonic clock (microseconds), where the microphone can tell.
    std::optional<std::int64_t> startUs = {};
};

class Listening {
public:
    // Called on the listening thread with each answer heard.
    using Heard = std::function<void(const HeardAnswer&)>;
    virtual ~Listening() = default;

    // False when the microphone cannot be opened.
    virtual bool start(Microphone& microphone, double tuningA4, Heard heard) = 0;
    virtual void stop() = 0;
    virtual bool isListening() const = 0;
    // From any thread: what is asked now (concert pitch), the tuning, and
    // that the program is sounding a note of its own right now.
    virtual void expect(std::vector<int> notes) = 0;
    virtual void setTuning(double a4Hz) = 0;
    virtual void ownSoundStarting() = 0;
    // The microphone's level, dB below full scale (-120 when not listening).
    virtual double levelDb() const = 0;
};

// Makes the listening part; null (with the reason in `why`) when it cannot.
using ListeningFactory = std::function<std::unique_ptr<Listening>(std::string& why)>;

} // namespace velmora
