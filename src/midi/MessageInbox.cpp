// SPDX-License-Identifier: GPL-3.0-or-later
#include "MessageInbox.h"

#include <algorithm>
#include <bit>

namespace velmora {

MessageInbox::MessageInbox(std::size_t capacity)
    : m_slots(std::bit_ceil(std::max<std::size_t>(capacity, 2)))
    , m_mask(m_slots.size() - 1)
{
}

bool MessageInbox::push(const unsigned char* bytes, std::size_t size, std::int64_t playedAtUs)
{
    // The reader parses a byte stream, so a longer message (a system exclusive
    // one, or several glued together by the driver) travels in slices.
    for (std::size_t at = 0; at < size;) {
        const std::size_t tail = m_tail.load(std::memory_order_relaxed);
        // A reader a whole ring behind (minutes of the busiest playing) loses the newest bytes.
        if (tail - m_head.load(std::memory_order_acquire) == m_slots.size())
            break;
        Message& slot = m_slots[tail & m_mask];
        slot.size = static_cast<std::uint8_t>(std::min<std::size_t>(size - at, slot.bytes.size()));
        std::copy_n(bytes + at, slot.size, slot.bytes.begin());
        slot.playedAtUs = playedAtUs;
        at += slot.size;
        m_tail.store(tail + 1, std::memory_order_release);
    }
    // Whoever turns the flag on wakes the reader; it is turned off as a drain begins.
    return !m_wakePending.exchange(true, std::memory_order_seq_cst);
}

} // namespace velmora
