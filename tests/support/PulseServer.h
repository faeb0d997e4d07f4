// SPDX-License-Identifier: GPL-3.0-or-later
// A private PulseAudio daemon on its own socket, for tests of the PulseAudio
// path on a machine without a sound card. Its only sink writes into a FIFO
// that a thread of ours drains at a sound card's pace (a null sink cannot
// stand in: it hardly asks its clients for audio), and that thread listens
// as a speaker would: it tells when sound arrived and how much of it.
// Its only source reads from another FIFO, which a second thread fills at a
// sound card's pace with what a test plays into the "microphone" (silence
// otherwise). PULSE_SERVER points the test's clients at the daemon.
#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace velmora::test {

class PulseServer {
public:
    static constexpr int SampleRate = 48000;
    static constexpr int FrameBytes = 2 * sizeof(float);

    PulseServer()
    {
        const QString socket = m_home.path() + "/native";
        const QString fifo = m_home.path() + "/speaker";
        const QString microphone = m_home.path() + "/microphone";
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", m_home.path());
        environment.insert("XDG_RUNTIME_DIR", m_home.path());
        environment.remove("DISPLAY"); // no X11 session to register with
        m_server.setProcessEnvironment(environment);
        // To a file: a pipe nobody reads would fill up and stop the daemon.
        m_server.setProcessChannelMode(QProcess::MergedChannels);
        m_server.setStandardOutputFile(m_home.path() + "/log");
        m_server.start("pulseaudio",
            { "-n", "--daemonize=no", "--exit-idle-time=-1", "--disable-shm=yes", "--use-pid-file=no",
                "--load=module-pipe-sink file=" + fifo + " format=float32le rate=48000 channels=2 sink_name=speaker",
                "--load=module-pipe-source file=" + microphone + " format=float32le rate=48000 channels=1 source_name=microphone",
                "--load=module-native-protocol-unix socket=" + socket + " auth-anonymous=1" });
        if (!m_server.waitForStarted(5000))
            return;
        for (int i = 0; i < 100 && !m_running; ++i) {
            m_running = QFile::exists(socket) && QFile::exists(fifo);
            if (!m_running)
                QThread::msleep(50);
        }
        if (!m_running)
            return;
        m_fifo = ::open(fifo.toLocal8Bit().constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        m_running = m_fifo >= 0;
        // Two pages, as little as lets the sink write one block while the
        // other is played: the FIFO's 64 KiB would add 340 ms of latency.
        if (m_running)
            fcntl(m_fifo, F_SETPIPE_SZ, 8192);
        if (m_running)
            m_speaker = std::thread([this] { play(); });
        if (m_running) {
            m_microphoneFifo = ::open(microphone.toLocal8Bit().constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (m_microphoneFifo >= 0) {
                fcntl(m_microphoneFifo, F_SETPIPE_SZ, 4096);
                m_microphone = std::thread([this] { record(); });
            }
        }
        qputenv("PULSE_SERVER", ("unix:" + socket).toUtf8());
    }
    ~PulseServer()
    {
        m_stop = true;
        if (m_speaker.joinable())
            m_speaker.join();
        if (m_microphone.joinable())
            m_microphone.join();
        if (m_microphoneFifo >= 0)
            ::close(m_microphoneFifo);
        if (m_fifo >= 0)
            ::close(m_fifo);
        m_server.terminate();
        if (!m_server.waitForFinished(5000))
            m_server.kill();
        m_server.waitForFinished(2000);
        qunsetenv("PULSE_SERVER");
    }
    PulseServer(const PulseServer&) = delete;
    PulseServer& operator=(const PulseServer&) = delete;

    bool isRunning() const { return m_running; }
    QString output() const
    {
        QFile log(m_home.path() + "/log");
        return log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll()) : QString();
    }

    // Forgets what was heard; the next sound's arrival is timed from now on.
    void arm()
    {
        m_firstSoundAt = 0;
        m_firstLoudAt = 0;
        m_soundingFrames = 0;
    }
    static std::int64_t now() { return std::chrono::steady_clock::now().time_since_epoch().count(); }
    // When sound first reached the speaker after arm() (now()'s clock); 0: not yet.
    std::int64_t firstSoundAt() const { return m_firstSoundAt.load(); }
    std::uint64_t soundingFrames() const { return m_soundingFrames.load(); }
    // When a sound became audible: the first frame after arm() at least this
    // loud, as the speaker plays it (its tick's time and its place in the tick); 0: not yet.
    void setLoudness(float level) { m_loudness = level; }
    std::int64_t firstLoudAt() const { return m_firstLoudAt.load(); }

    // Plays mono samples into the microphone, from the next tick on. Returns
    // at once; markWrittenAt() tells when sample `mark` went in (now()'s clock).
    void playIntoMicrophone(std::vector<float> samples, std::size_t mark)
    {
        std::lock_guard lock(m_microphoneLock);
        m_microphoneSamples = std::move(samples);
        m_microphoneAt = 0;
        m_mark = mark;
        m_markWrittenAt = 0;
    }
    std::int64_t markWrittenAt() const { return m_markWrittenAt.load(); }
    bool hasMicrophone() const { return m_microphoneFifo >= 0; }

private:
    // A sound card's clock: every tick at its time, however long the last one took.
    static void sleepUntilNextTick(timespec& due, long tickNs)
    {
        due.tv_nsec += tickNs;
        if (due.tv_nsec >= 1'000'000'000) {
            due.tv_nsec -= 1'000'000'000;
            ++due.tv_sec;
        }
        clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &due, nullptr);
    }

    // Puts 2 ms of the microphone's samples (or silence) in every 2 ms.
    void record()
    {
        constexpr long TickNs = 2'000'000;
        constexpr std::size_t TickFrames = std::size_t(SampleRate) * 2 / 1000;
        std::vector<float> tick(TickFrames);
        timespec due {};
        clock_gettime(CLOCK_MONOTONIC, &due);
        while (!m_stop) {
            sleepUntilNextTick(due, TickNs);
            std::fill(tick.begin(), tick.end(), 0.0f);
            bool markIn = false;
            {
                std::lock_guard lock(m_microphoneLock);
                const std::size_t left = m_microphoneSamples.size() - m_microphoneAt;
                const std::size_t now = std::min(left, TickFrames);
                std::copy_n(m_microphoneSamples.begin() + static_cast<long>(m_microphoneAt), now, tick.begin());
                markIn = now > 0 && m_mark >= m_microphoneAt && m_mark < m_microphoneAt + now;
                m_microphoneAt += now;
            }
            // The daemon reads as fast as it can: what does not fit now is dropped, as a card would.
            if (::write(m_microphoneFifo, tick.data(), tick.size() * sizeof(float)) > 0 && markIn)
                m_markWrittenAt = PulseServer::now();
        }
    }

    // Takes 2 ms of audio every 2 ms, as a sound card would; what the sink
    // had not written yet is taken at the next tick (up to 20 ms of it).
    void play()
    {
        constexpr long TickNs = 2'000'000;
        constexpr std::size_t TickBytes = std::size_t(SampleRate) * FrameBytes * 2 / 1000;
        std::vector<float> samples(10 * TickBytes / sizeof(float));
        std::size_t owed = 0;
        timespec due {};
        clock_gettime(CLOCK_MONOTONIC, &due);
        while (!m_stop) {
            sleepUntilNextTick(due, TickNs);
            owed = std::min(owed + TickBytes, samples.size() * sizeof(float));
            const ssize_t got = ::read(m_fifo, samples.data(), owed);
            if (got <= 0)
                continue;
            owed -= std::size_t(got);
            std::uint64_t sounding = 0;
            const std::size_t frames = std::size_t(got) / FrameBytes;
            for (std::size_t frame = 0; frame < frames; ++frame)
                if (samples[2 * frame] != 0.0f || samples[2 * frame + 1] != 0.0f)
                    ++sounding;
            const std::int64_t tickAt = now();
            if (sounding > 0 && m_firstSoundAt.load() == 0)
                m_firstSoundAt = tickAt;
            for (std::size_t frame = 0; sounding > 0 && m_firstLoudAt.load() == 0 && frame < frames; ++frame)
                if (std::abs(samples[2 * frame]) >= m_loudness || std::abs(samples[2 * frame + 1]) >= m_loudness)
                    m_firstLoudAt = tickAt + static_cast<std::int64_t>(static_cast<double>(frame) * 1e9 / SampleRate);
            m_soundingFrames += sounding;
        }
    }

    // Named without the application's name, which may hold spaces: the
    // daemon's module arguments are split at spaces.
    QTemporaryDir m_home { QDir::tempPath() + "/velmora-pulse-XXXXXX" };
    QProcess m_server;
    bool m_running = false;
    int m_fifo = -1;
    std::thread m_speaker;
    std::atomic<bool> m_stop { false };
    std::atomic<std::int64_t> m_firstSoundAt { 0 };
    std::atomic<std::int64_t> m_firstLoudAt { 0 };
    std::atomic<float> m_loudness { 1e-4f };
    std::atomic<std::uint64_t> m_soundingFrames { 0 };
    int m_microphoneFifo = -1;
    std::thread m_microphone;
    std::mutex m_microphoneLock;
    std::vector<float> m_microphoneSamples;
    std::size_t m_microphoneAt = 0;
    std::size_t m_mark = 0;
    std::atomic<std::int64_t> m_markWrittenAt { 0 };
};

} // namespace velmora::test
