// SPDX-License-Identifier: GPL-3.0-or-later
// When a captured sample reached the microphone, on the monotonic clock: the
// capture thread anchors a frame count to a time at every period (its
// server's delay already taken off), and any thread reads the time of any
// frame from the latest anchor. A sequence number keeps a reader from taking
// half of one anchor and half of the next; the writer never waits.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>

namespace velmora {

class CaptureClock {
public:
    explicit CaptureClock(double sampleRate = 48000)
        : m_sampleRate(sampleRate)
    {
    }
    void setSampleRate(double sampleRate) { m_sampleRate = sampleRate; }

    // On the capture thread: frame `frame` (counted from the start) reached the microphone at `monotonicUs`.
    void anchor(std::uint64_t frame, std::int64_t monotonicUs)
    {
        const std::uint32_t sequence = m_sequence.load(std::memory_order_relaxed);
        m_sequence.store(sequence + 1, std::memory_order_relaxed); // odd: being written
        std::atomic_thread_fence(std::memory_order_release);
        m_frame.store(frame, std::memory_order_relaxed);
        m_us.store(monotonicUs, std::memory_order_relaxed);
        m_sequence.store(sequence + 2, std::memory_order_release);
    }
    void reset() { m_sequence.store(0, std::memory_order_release); }

    // Any thread: when frame `frame` reached the microphone; nothing before the first anchor.
    std::optional<std::int64_t> monotonicUsOf(std::uint64_t frame) const
    {
        for (int attempt = 0; attempt < 8; ++attempt) {
            const std::uint32_t before = m_sequence.load(std::memory_order_acquire);
            if (before == 0)
                return std::nullopt;
            const std::uint64_t anchorFrame = m_frame.load(std::memory_order_relaxed);
            const std::int64_t anchorUs = m_us.load(std::memory_order_relaxed);
            std::atomic_thread_fence(std::memory_order_acquire);
            if (before % 2 == 0 && m_sequence.load(std::memory_order_relaxed) == before) {
                const double framesAway = static_cast<double>(frame) - static_cast<double>(anchorFrame);
                return anchorUs + static_cast<std::int64_t>(framesAway * 1e6 / m_sampleRate);
            }
        }
        return std::nullopt; // written through every attempt: a time is not worth waiting for
    }

private:
    double m_sampleRate;
    std::atomic<std::uint32_t> m_sequence { 0 };
    std::atomic<std::uint64_t> m_frame { 0 };
    std::atomic<std::int64_t> m_us { 0 };
};

} // namespace velmora
