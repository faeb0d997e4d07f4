// SPDX-License-Identifier: GPL-3.0-or-later
// A single-producer, single-consumer ring of samples: the audio server's
// thread writes the microphone's samples in, the listening thread reads them
// out. No locks and no allocation after construction, so the writer never
// waits; when the reader falls behind, the newest samples are dropped (and
// counted) rather than the writer blocking.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace velmora {

class SampleRing {
public:
    // Room for `capacity` samples, rounded up to a power of two.
    explicit SampleRing(std::size_t capacity)
    {
        std::size_t size = 1;
        while (size < capacity)
            size <<= 1;
        m_samples.assign(size, 0.0f);
        m_mask = size - 1;
    }

    // The writer's side: as many of `count` samples as fit.
    std::size_t write(const float* samples, std::size_t count)
    {
        const std::uint64_t written = m_written.load(std::memory_order_relaxed);
        const std::uint64_t read = m_read.load(std::memory_order_acquire);
        const std::size_t room = m_samples.size() - static_cast<std::size_t>(written - read);
        const std::size_t taken = std::min(room, count);
        for (std::size_t i = 0; i < taken; ++i)
            m_samples[(written + i) & m_mask] = samples[i];
        m_written.store(written + taken, std::memory_order_release);
        if (taken < count)
            m_dropped.fetch_add(count - taken, std::memory_order_relaxed);
        return taken;
    }

    // The reader's side: up to `count` samples, oldest first.
    std::size_t read(float* samples, std::size_t count)
    {
        const std::uint64_t read = m_read.load(std::memory_order_relaxed);
        const std::uint64_t written = m_written.load(std::memory_order_acquire);
        const std::size_t taken = std::min(static_cast<std::size_t>(written - read), count);
        for (std::size_t i = 0; i < taken; ++i)
            samples[i] = m_samples[(read + i) & m_mask];
        m_read.store(read + taken, std::memory_order_release);
        return taken;
    }

    std::size_t available() const
    {
        return static_cast<std::size_t>(m_written.load(std::memory_order_acquire) - m_read.load(std::memory_order_relaxed));
    }
    // Samples written so far (the capture's clock, in frames).
    std::uint64_t written() const { return m_written.load(std::memory_order_acquire); }
    std::uint64_t dropped() const { return m_dropped.load(std::memory_order_relaxed); }

private:
    std::vector<float> m_samples;
    std::size_t m_mask = 0;
    std::atomic<std::uint64_t> m_written { 0 };
    std::atomic<std::uint64_t> m_read { 0 };
    std::atomic<std::uint64_t> m_dropped { 0 };
};

} // namespace velmora
