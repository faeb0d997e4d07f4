// SPDX-License-Identifier: GPL-3.0-or-later
// Decides when an audio stream may rest: once every sample it rendered has
// been zero for long enough and no note has been announced since. The stream
// leaves its server's schedule while resting (no periods, no wake-ups) and
// comes back when a note is announced. Wait-free on the rendering side.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace velmora {

class SilenceWatch {
public:
    void restAfterFrames(std::uint64_t frames) { m_restAfter = frames; } // 0: never rest

    // How many of `frames` stereo frames have sound in them (a sample not
    // zero). Each channel's samples lie `step` floats apart: 1 for separate
    // buffers, 2 for interleaved ones.
    static std::uint64_t soundingFrames(const float* left, const float* right, std::size_t frames, std::size_t step)
    {
        std::uint64_t sounding = 0;
        for (std::size_t i = 0; i < frames * step; i += step)
            sounding += (left[i] != 0.0f || right[i] != 0.0f) ? 1 : 0;
        return sounding;
    }

    // Rendering thread, after each buffer. True once per silence, when it has
    // lasted long enough: the stream should then try to rest.
    bool rendered(bool silent, std::uint32_t frames)
    {
        const std::uint64_t announced = m_announced.load();
        if (!silent || announced != m_announcedSeen) {
            m_announcedSeen = announced;
            m_silentFrames = 0;
            return false;
        }
        const bool due = m_restAfter > 0 && m_silentFrames < m_restAfter && m_silentFrames + frames >= m_restAfter;
        m_silentFrames += frames;
        if (due)
            m_announcedAtSilence.store(announced);
        return due;
    }

    // Any thread, before a note starts. True when the stream is resting (or
    // about to) and has to be brought back.
    bool noteComing()
    {
        // Announced before looking: a rest being decided right now sees the
        // announcement and is called off, or it is already marked and the
        // caller brings the stream back.
        m_announced.fetch_add(1);
        return m_resting.load();
    }

    // The thread that stops the stream, just before stopping it. False when a
    // note was announced since the silence was reported: keep running.
    bool beginRest()
    {
        m_resting = true;
        if (m_announced.load() != m_announcedAtSilence.load()) {
            m_resting = false;
            return false;
        }
        return true;
    }
    void endRest() { m_resting = false; }
    bool resting() const { return m_resting.load(); }

private:
    std::uint64_t m_restAfter = 0;
    // Rendering thread only.
    std::uint64_t m_silentFrames = 0;
    std::uint64_t m_announcedSeen = 0;

    std::atomic<std::uint64_t> m_announced { 0 };
    std::atomic<std::uint64_t> m_announcedAtSilence { 0 };
    std::atomic<bool> m_resting { false };
};

} // namespace velmora
