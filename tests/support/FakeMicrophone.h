// SPDX-License-Identifier: GPL-3.0-or-later
// A microphone the test plays into: what it writes reaches the listening
// thread as a sound server's samples would.
#pragma once

#include "Microphone.h"

#include <QTest>

#include <algorithm>
#include <string>
#include <vector>

namespace velmora::test {

struct MicrophoneLine {
    SampleRing* ring = nullptr;
    Microphone::Arrived arrived;
    bool opens = true;
    std::vector<std::string> sources { "capture A", "capture B" };
    std::string chosen; // the source the last start connected to
    // Writes the samples in, a piece at a time as the thread drains them.
    void play(const std::vector<float>& samples)
    {
        for (std::size_t at = 0; at < samples.size();) {
            QTRY_VERIFY(ring && ring->available() < 4096);
            at += ring->write(samples.data() + at, std::min<std::size_t>(4096, samples.size() - at));
            arrived();
        }
        QTRY_VERIFY(ring->available() < 256);
    }
};

struct FakeMicrophone final : Microphone {
    explicit FakeMicrophone(MicrophoneLine& line)
        : m_line(line)
    {
    }
    bool start(SampleRing& ring, Arrived arrived) override
    {
        if (!m_line.opens)
            return false;
        m_line.ring = &ring;
        m_line.arrived = std::move(arrived);
        m_line.chosen = m_chosenSource;
        return true;
    }
    void stop() override { m_line.ring = nullptr; }
    double sampleRate() const override { return 48000.0; }
    std::string describe() const override { return "test microphone"; }
    std::vector<std::string> sources() const override { return m_line.sources; }
    MicrophoneLine& m_line;
};

} // namespace velmora::test
