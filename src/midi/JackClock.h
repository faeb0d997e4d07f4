// SPDX-License-Identifier: GPL-3.0-or-later
// JACK's clock (jack_get_time(), microseconds) against the monotonic clock the
// practice runs on. On Linux they are one clock; elsewhere, or with another of
// JACK's clock sources, they may start apart and run apart, so a real-time
// thread re-reads the offset at every period rather than once.
#pragma once

#include "MidiInput.h"

#include <jack/jack.h>

#include <atomic>
#include <cstdint>
#include <limits>

namespace velmora {

// Add to a JACK time to get monotonic microseconds. Read between two looks at
// the monotonic clock, the narrowest of a few tries: a busy machine may take
// the thread away between two reads.
inline std::int64_t jackToMonotonicOffset(int tries = 5)
{
    std::int64_t best = 0;
    std::int64_t narrowest = std::numeric_limits<std::int64_t>::max();
    for (int i = 0; i < tries; ++i) {
        const std::int64_t before = monotonicMicroseconds();
        const auto jack = static_cast<std::int64_t>(jack_get_time());
        const std::int64_t after = monotonicMicroseconds();
        if (after - before < narrowest) {
            narrowest = after - before;
            best = before + (after - before) / 2 - jack;
        }
    }
    return best;
}

// The offset read again (one look, a dozen nanoseconds) each time a real-time
// thread asks; a look the thread was held up in keeps the last good one.
class JackClockOffset {
public:
    std::int64_t refresh()
    {
        constexpr std::int64_t NarrowUs = 20;
        const std::int64_t before = monotonicMicroseconds();
        const auto jack = static_cast<std::int64_t>(jack_get_time());
        const std::int64_t after = monotonicMicroseconds();
        if (after - before <= NarrowUs || !m_read)
            m_offsetUs.store(before + (after - before) / 2 - jack, std::memory_order_relaxed);
        m_read = true;
        return m_offsetUs.load(std::memory_order_relaxed);
    }
    void reset(std::int64_t offsetUs)
    {
        m_offsetUs.store(offsetUs, std::memory_order_relaxed);
        m_read = true;
    }

private:
    std::atomic<std::int64_t> m_offsetUs { 0 };
    bool m_read = false; // the real-time thread's own
};

} // namespace velmora
