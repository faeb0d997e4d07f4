// SPDX-License-Identifier: GPL-3.0-or-later
// Hands MIDI messages from the driver's real-time thread to the user-interface
// thread without locks or allocation: a single-producer, single-consumer ring
// of short messages. The driver thread pushes; push() says when the reader has
// to be woken (once per batch, not once per message); the reader drains every
// waiting message, in order of arrival.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace velmora {

class MessageInbox {
public:
    struct Message {
        std::uint8_t size = 0; // up to 3 bytes: a short message, or a slice of a longer one
        std::array<unsigned char, 3> bytes {};
        std::int64_t playedAtUs = 0; // when it was played, on the monotonic clock
    };

    // Room for 2^18 messages: minutes of the busiest playing.
    explicit MessageInbox(std::size_t capacity = std::size_t(1) << 18);

    // Driver thread. True when the reader is not yet due to drain and must be woken.
    bool push(const unsigned char* bytes, std::size_t size, std::int64_t playedAtUs);

    // Reader thread: hands up to `limit` waiting messages to
    // handle(const Message&), in order. True when messages are left and the
    // reader should drain again soon (it will not be woken for them).
    template <typename Handle> bool drain(Handle&& handle, std::size_t limit)
    {
        std::size_t head = m_head.load(std::memory_order_relaxed);
        for (std::size_t handled = 0; handled < limit; ++handled) {
            if (head == m_tail.load(std::memory_order_acquire)) {
                // Empty: from now on the driver wakes the reader again, unless
                // a message slipped in just now, which is this reader's to take.
                m_wakePending.store(false, std::memory_order_seq_cst);
                if (head == m_tail.load(std::memory_order_seq_cst))
                    return false;
                return !m_wakePending.exchange(true, std::memory_order_seq_cst);
            }
            handle(m_slots[head & m_mask]);
            m_head.store(++head, std::memory_order_release);
        }
        return true;
    }

private:
    std::vector<Message> m_slots;
    std::size_t m_mask;
    std::atomic<std::size_t> m_head { 0 }; // next to read, written by the reader
    std::atomic<std::size_t> m_tail { 0 }; // next to write, written by the driver
    std::atomic<bool> m_wakePending { false };
};

} // namespace velmora
