// SPDX-License-Identifier: GPL-3.0-or-later
#include "InstrumentListening.h"

#include <pthread.h>
#include <time.h>

namespace velmora {

// Builds the listener and the ring before the microphone starts, because its callback reads the
// ring at once, and the thread last. A running session is ended first. On false no thread was
// made, so isListening() stays false.
bool InstrumentListening::start(Microphone& microphone, double tuningA4, Heard heard)
{
    stop();
    ListenerConfig config;
    config.sampleRate = microphone.sampleRate() > 0 ? microphone.sampleRate() : 48000.0;
    config.tuningA4 = tuningA4;
    m_listener = std::make_unique<NoteListener>(config);
    {
        std::lock_guard lock(m_changesLock);
        // Notes expected before the start carry over to the new listener. A pending tuning is
        // dropped, as the config already holds tuningA4.
        m_listener->expect(m_expected);
        m_expectationChanged = false;
        m_tuning = 0;
    }
    // Half a second of room: the thread drains it every few milliseconds.
    m_ring = std::make_unique<SampleRing>(static_cast<std::size_t>(config.sampleRate / 2));
    m_heard = std::move(heard);
    m_stopping = false;
    m_samplesWaiting = false;
    m_ownSoundFrame = 0;
    m_microphone = &microphone;
    // The thread is woken when a whole hop waits, not at every period of a
    // server that runs shorter periods than that.
    if (!microphone.start(*m_ring, [this] {
            if (m_ring->available() < NoteListener::HopFrames)
                return;
            m_samplesWaiting.store(true, std::memory_order_release);
            m_samplesWaiting.notify_one();
        })) {
        m_microphone = nullptr;
        return false;
    }
    m_thread = std::thread([this, &microphone] {
        pthread_setname_np(pthread_self(), "velmora-listen");
        run(microphone);
    });
    return true;
}

void InstrumentListening::stop()
{
    if (m_microphone) {
        m_microphone->stop(); // no more samples, nor calls into us
        m_microphone = nullptr;
    }
    if (m_thread.joinable()) {
        // Set before the wake-up: a thread woken first could find no stop, sleep again and leave
        // join() waiting forever.
        m_stopping = true;
        m_samplesWaiting.store(true);
        m_samplesWaiting.notify_one();
        m_thread.join();
    }
    // After the join, since run() would otherwise overwrite it with its last level.
    m_levelDb = -120.0;
}

void InstrumentListening::expect(std::vector<int> notes)
{
    std::lock_guard lock(m_changesLock);
    m_expected = std::move(notes);
    m_expectationChanged = true;
}

void InstrumentListening::setTuning(double a4Hz)
{
    std::lock_guard lock(m_changesLock);
    m_tuning = a4Hz;
}

void InstrumentListening::ownSoundStarting()
{
    if (m_ring)
        m_ownSoundFrame.store(m_ring->written() + 1, std::memory_order_release);
}

// `microphone` outlives the thread: stop() joins it before the microphone is let go.
void InstrumentListening::run(const Microphone& microphone)
{
    float hop[NoteListener::HopFrames];
    std::uint64_t ownSoundSeen = 0;
    while (!m_stopping.load()) {
        m_samplesWaiting.wait(false, std::memory_order_acquire);
        // Cleared before the ring is drained, so that a hop arriving meanwhile sets it again and
        // the next wait returns at once.
        m_samplesWaiting.store(false, std::memory_order_relaxed);
        {
            std::lock_guard lock(m_changesLock);
            if (m_expectationChanged) {
                m_listener->expect(m_expected);
                m_expectationChanged = false;
            }
            if (m_tuning > 0) {
                m_listener->setTuning(m_tuning);
                m_tuning = 0;
            }
        }
        const std::uint64_t ownSound = m_ownSoundFrame.load(std::memory_order_acquire);
        // Several own sounds between two wake-ups count as one, the latest.
        if (ownSound != ownSoundSeen) {
            ownSoundSeen = ownSound;
            m_listener->ownSoundAt(ownSound - 1);
        }
        // Takes every whole hop waiting; a remainder stays in the ring for the next wake-up. A
        // stop cuts a backlog short.
        while (!m_stopping.load(std::memory_order_relaxed) && m_ring->available() >= NoteListener::HopFrames) {
            m_ring->read(hop, NoteListener::HopFrames);
            if (auto answer = m_listener->listen(hop)) {
                answer->startUs = microphone.monotonicUsOfFrame(answer->startFrame);
                // Runs on this thread, so the handler must not call stop(), which would join the
                // thread from within itself.
                m_heard(*answer);
            }
        }
        m_levelDb.store(m_listener->levelDb(), std::memory_order_relaxed);
    }
}

double InstrumentListening::threadCpuSeconds() const
{
    if (!m_thread.joinable())
        return 0;
    clockid_t clock {};
    timespec used {};
    if (pthread_getcpuclockid(const_cast<std::thread&>(m_thread).native_handle(), &clock) != 0 || clock_gettime(clock, &used) != 0)
        return 0;
    // For example, 2 s and 500,000,000 ns give 2.5.
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

} // namespace velmora
