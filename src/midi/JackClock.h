// SPDX-License-Identifier: GPL-3.0-or-later
// JACK's clock (jack_get_time(), microseconds) against the monotonic clock the
// practice runs on: the two run at the same rate but from different starts.
#pragma once

#include "MidiInput.h"

#include <jack/jack.h>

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

} // namespace velmora
