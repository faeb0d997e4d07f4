// SPDX-License-Identifier: GPL-3.0-or-later
// When a key of the computer keyboard went down, on the practice clock (the
// monotonic clock in milliseconds). X servers and Wayland compositors stamp
// each key event with the monotonic clock in milliseconds, cut to 32 bits, so
// a key played in time is judged by that stamp, not by when the event loop
// got round to it. A stamp from any other clock (another platform, an event
// the program made itself) cannot be placed, and the key counts when it is
// handled.
#pragma once

#include <cstdint>
#include <optional>

namespace velmora {

// `eventMs`: the event's own stamp; `nowMs`: the practice clock now. Nothing
// when the stamp cannot be placed.
inline std::optional<std::int64_t> practiceTimeOfKeyEvent(std::uint64_t eventMs, std::int64_t nowMs)
{
    constexpr std::int64_t PlausibleMs = 10000; // an older stamp is not the event's
    // The age is the difference modulo 2^32; a stamp from the future wraps to a huge age.
    const auto age = static_cast<std::int64_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(nowMs) - eventMs));
    if (eventMs == 0 || age >= PlausibleMs)
        return std::nullopt;
    return nowMs - age;
}

} // namespace velmora
