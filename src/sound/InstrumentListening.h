// SPDX-License-Identifier: GPL-3.0-or-later
// Listening to the learner's instrument while the option is on: the
// microphone writes into a lock-free ring on the sound server's thread, and
// a thread of its own runs the listener over it and reports each answer.
// Nothing runs and nothing is open while it is off.
#pragma once

#include "Listening.h"
#include "Microphone.h"
#include "NoteListener.h"
#include "SampleRing.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace velmora {

class InstrumentListening final : public Listening {
public:
    InstrumentListening() = default;
    ~InstrumentListening() override { stop(); }
    InstrumentListening(const InstrumentListening&) = delete;
    InstrumentListening& operator=(const InstrumentListening&) = delete;

    bool start(Microphone& microphone, double tuningA4, Heard heard) override;
    void stop() override;
    bool isListening() const override { return m_thread.joinable(); }
    void expect(std::vector<int> notes) override;
    void setTuning(double a4Hz) override;
    void ownSoundStarting() override;
    double levelDb() const override { return m_levelDb.load(std::memory_order_relaxed); }
    // CPU time the listening thread has used, in seconds.
    double threadCpuSeconds() const;

private:
    void run(const Microphone& microphone);

    Microphone* m_microphone = nullptr;
    std::unique_ptr<SampleRing> m_ring;
    std::unique_ptr<NoteListener> m_listener;
    Heard m_heard;
    std::thread m_thread;
    std::atomic<bool> m_samplesWaiting { false };
    std::atomic<bool> m_stopping { false };
    std::atomic<double> m_levelDb { -120.0 };

    // Handed to the listening thread, which applies them before its next hop.
    std::mutex m_changesLock;
    bool m_expectationChanged = false;
    std::vector<int> m_expected;
    double m_tuning = 0; // 0: unchanged
    std::atomic<std::uint64_t> m_ownSoundFrame { 0 }; // +1, so that 0 means none
};

} // namespace velmora
