// SPDX-License-Identifier: GPL-3.0-or-later
// Listening to the learner's instrument while the option is on: the
// microphone writes into a lock-free ring on the sound server's thread, and
// a thread of its own runs the listener over it and reports each answer.
// Nothing runs and nothing is open while it is off.
#pragma once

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

class InstrumentListening {
public:
    // Called on the listening thread with each answer heard.
    using Heard = std::function<void(const HeardAnswer&)>;

    InstrumentListening() = default;
    ~InstrumentListening() { stop(); }
    InstrumentListening(const InstrumentListening&) = delete;
    InstrumentListening& operator=(const InstrumentListening&) = delete;

    // False when the microphone cannot be opened.
    bool start(Microphone& microphone, double tuningA4, Heard heard);
    void stop();
    bool isListening() const { return m_thread.joinable(); }

    // From any thread: what is asked now (concert pitch), the tuning, and
    // that the program is sounding a note of its own right now.
    void expect(std::vector<int> notes);
    void setTuning(double a4Hz);
    void ownSoundStarting();

    // The microphone's level, dB below full scale (-120 when not listening).
    double levelDb() const { return m_levelDb.load(std::memory_order_relaxed); }
    // CPU time the listening thread has used, in seconds.
    double threadCpuSeconds() const;

private:
    void run();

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
