// SPDX-License-Identifier: GPL-3.0-or-later
// Places the messages of a driver that stamps each with the time since the
// one before it (RtMidi's reading of ALSA's sequencer timestamps) on the
// monotonic clock. The stamps fix the spacing; the position is the earliest
// one no message contradicts: a message cannot have been played after it
// arrived, so the smallest delay seen is the one taken for all. That delay is
// allowed to grow by 100 ppm of the time passed, so that two clocks drifting
// apart do not pull the times ever further back.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>

namespace velmora {

class DeltaTimeline {
public:
    // The time a message was played, in microseconds on the monotonic clock.
    std::int64_t place(double secondsSincePrevious, std::int64_t arrivedAtUs)
    {
        const auto deltaUs = static_cast<std::int64_t>(std::max(0.0, secondsSincePrevious) * 1e6 + 0.5);
        m_driverUs += deltaUs;
        const std::int64_t origin = arrivedAtUs - m_driverUs;
        m_origin = m_origin ? std::min(*m_origin + deltaUs / 10000, origin) : origin;
        return *m_origin + m_driverUs;
    }
    // A new port: its first message starts a new timeline.
    void reset() { *this = {}; }

private:
    std::int64_t m_driverUs = 0; // the driver's time since its first message
    std::optional<std::int64_t> m_origin; // where that first message lies on the monotonic clock
};

} // namespace velmora
