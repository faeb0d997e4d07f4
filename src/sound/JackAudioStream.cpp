// SPDX-License-Identifier: GPL-3.0-or-later
#include "JackAudioStream.h"

#include <algorithm>
#include <cerrno>

#include <pthread.h>

namespace velmora {

namespace {

std::vector<std::string> connectionsOf(jack_port_t* port)
{
    std::vector<std::string> names;
    if (const char** connected = jack_port_get_connections(port)) {
        for (const char** name = connected; *name; ++name)
            names.emplace_back(*name);
        jack_free(connected);
    }
    return names;
}

} // namespace

JackAudioStream::~JackAudioStream() { close(); }

bool JackAudioStream::open(Render render, void* context, Config config)
{
    close();
    m_client = jack_client_open(config.clientName.c_str(), JackNoStartServer, nullptr);
    if (!m_client)
        return false;
    m_render = render;
    m_context = context;
    m_onServerGone = std::move(config.serverGone);
    m_sampleRate = jack_get_sample_rate(m_client);
    m_periodFrames = jack_get_buffer_size(m_client);
    m_silence.restAfterFrames(static_cast<std::uint64_t>(m_sampleRate * static_cast<double>(config.suspendAfter.count()) / 1000.0));
    m_ports[0] = jack_port_register(m_client, "left", JACK_DEFAULT_AUDIO_TYPE, JackPortIsOutput, 0);
    m_ports[1] = jack_port_register(m_client, "right", JACK_DEFAULT_AUDIO_TYPE, JackPortIsOutput, 0);
    if (!m_ports[0] || !m_ports[1]) {
        close();
        return false;
    }
    jack_set_process_callback(m_client, &JackAudioStream::process, this);
    jack_on_shutdown(m_client, &JackAudioStream::serverGone, this);

    // Where the sound goes: the first two playback ports of the system.
    if (const char** playback = jack_get_ports(m_client, nullptr, JACK_DEFAULT_AUDIO_TYPE, JackPortIsPhysical | JackPortIsInput)) {
        for (int channel = 0; channel < 2 && playback[channel]; ++channel)
            m_connections[channel].emplace_back(playback[channel]);
        // A single playback port takes both channels.
        if (playback[0] && !playback[1])
            m_connections[1].emplace_back(playback[0]);
        jack_free(playback);
    }
    m_closing = false;
    m_idleInGraph = false;
    m_silence.endRest();
    m_serverGone = false;
    m_wakeRequested = false;
    m_silenceReported = false;
    if (!activate()) {
        close();
        return false;
    }
    m_worker = std::thread([this] {
        pthread_setname_np(pthread_self(), "velmora-graph");
        work();
    });
    return true;
}

void JackAudioStream::close()
{
    closeMicrophone();
    if (m_worker.joinable()) {
        m_closing = true;
        m_work.release();
        m_worker.join();
    }
    // A client whose server is gone is left alone: libjack crashes when
    // asked to close it (seen with jackd2 1.9.21); what it holds is small.
    if (m_client && !m_serverGone) {
        jack_deactivate(m_client);
        jack_client_close(m_client);
    }
    m_client = nullptr;
    m_ports[0] = m_ports[1] = nullptr;
    m_microphonePort = nullptr;
    {
        std::lock_guard lock(m_microphoneSourceMutex);
        m_microphoneSource.clear();
    }
    m_connections[0].clear();
    m_connections[1].clear();
}

bool JackAudioStream::activate()
{
    m_threadNamed = false; // JACK starts a new thread for the client
    m_connected = false;
    m_connectionsSeen = false;
    m_jackToMonotonic.reset(jackToMonotonicOffset());
    if (jack_activate(m_client) != 0)
        return false;
    m_outOfGraph = false;
    for (int channel = 0; channel < 2; ++channel) {
        int made = 0;
        for (const std::string& target : m_connections[channel]) {
            const int result = jack_connect(m_client, jack_port_name(m_ports[channel]), target.c_str());
            made += (result == 0 || result == EEXIST) ? 1 : 0;
        }
        m_connectionsMade[channel] = made;
    }
    // Leaving the graph dropped the microphone's connection too.
    if (m_microphonePort) {
        std::lock_guard lock(m_microphoneSourceMutex);
        if (!m_microphoneSource.empty())
            jack_connect(m_client, m_microphoneSource.c_str(), jack_port_name(m_microphonePort));
    }
    // A connection takes effect when the server next changes its graph, at
    // the end of a period; the stream's thread sees when it has (and does
    // not wait for longer than a few periods).
    m_giveUpWaitingAtPeriod = m_periods.load() + 8;
    m_connected = true;
    return true;
}

void JackAudioStream::wake()
{
    if (!m_silence.noteComing())
        return;
    // Resting in the graph: the next period renders again, nothing to wait for.
    if (m_idleInGraph.load()) {
        m_idleInGraph = false;
        m_silence.endRest();
        return;
    }
    // The caller never waits for the server: the stream's thread does that.
    if (!m_wakeRequested.exchange(true))
        m_work.release();
}

void JackAudioStream::setStayInGraph(bool stay)
{
    m_stayInGraph = stay;
    if (stay && m_outOfGraph.load())
        wake(); // back into the graph, to stay there
}

void JackAudioStream::work()
{
    for (;;) {
        m_work.acquire();
        if (m_closing)
            return;
        if (!m_client || m_serverGone)
            continue;
        if (m_wakeRequested.exchange(false)) {
            if (m_silence.resting() && activate())
                m_silence.endRest();
            continue;
        }
        if (!m_silenceReported.exchange(false) || m_silence.resting())
            continue;
        if (m_stayInGraph.load() || m_microphoneRing.load()) {
            // Marked idle before the rest begins, so that a note announced
            // from here on finds it idle and ends it.
            m_idleInGraph = true;
            if (!m_silence.beginRest())
                m_idleInGraph = false;
            continue;
        }
        if (!m_silence.beginRest())
            continue;
        // Connections someone made by hand are kept for the return.
        for (int channel = 0; channel < 2; ++channel)
            m_connections[channel] = connectionsOf(m_ports[channel]);
        if (m_microphonePort) {
            const std::vector<std::string> sources = connectionsOf(m_microphonePort);
            std::lock_guard lock(m_microphoneSourceMutex);
            if (!sources.empty())
                m_microphoneSource = sources.front();
        }
        jack_deactivate(m_client);
        m_outOfGraph = true;
        // A note announced meanwhile has its wake request waiting.
    }
}

int JackAudioStream::process(jack_nframes_t frames, void* self)
{
    auto& stream = *static_cast<JackAudioStream*>(self);
    if (!stream.m_threadNamed) {
        // Named once, so that tools (and the bench) can tell the audio path apart.
        pthread_setname_np(pthread_self(), "velmora-audio");
        stream.m_threadNamed = true;
    }
    // When this period began, on the monotonic clock.
    const jack_nframes_t periodFrame = jack_last_frame_time(stream.m_client);
    const std::int64_t jackToMonotonicUs = stream.m_jackToMonotonic.refresh();
    const auto periodUs = static_cast<std::int64_t>(jack_frames_to_time(stream.m_client, periodFrame)) + jackToMonotonicUs;
    // The microphone first: it is heard whether or not the synth sounds.
    stream.m_microphoneBusy.store(true, std::memory_order_seq_cst);
    if (SampleRing* ring = stream.m_microphoneRing.load(std::memory_order_seq_cst)) {
        // The period's first frame as it reached the system's input.
        jack_latency_range_t latency {};
        jack_port_get_latency_range(stream.m_microphonePort, JackCaptureLatency, &latency);
        stream.m_captureClock.anchor(
            stream.m_microphoneFrames, periodUs - static_cast<std::int64_t>(latency.max * 1e6 / stream.m_sampleRate));
        stream.m_microphoneFrames += frames;
        ring->write(static_cast<const float*>(jack_port_get_buffer(stream.m_microphonePort, frames)), frames);
        stream.m_microphoneArrived();
    }
    stream.m_microphoneBusy.store(false, std::memory_order_release);
    auto* left = static_cast<float*>(jack_port_get_buffer(stream.m_ports[0], frames));
    auto* right = static_cast<float*>(jack_port_get_buffer(stream.m_ports[1], frames));
    const std::uint64_t period = stream.m_periods.fetch_add(1, std::memory_order_relaxed) + 1;
    if (stream.m_idleInGraph.load(std::memory_order_relaxed)) {
        // Silent, with notes expected at any moment: zeros, and no synth to run.
        std::fill_n(left, frames, 0.0f);
        std::fill_n(right, frames, 0.0f);
        return 0;
    }
    if (!stream.connectionsInEffect(period)) {
        // Back in the graph but not yet connected to the speakers: the synth
        // waits, so that the start of the note that woke us is not played
        // into ports nobody listens to.
        std::fill_n(left, frames, 0.0f);
        std::fill_n(right, frames, 0.0f);
        return 0;
    }
    // What is written now reaches the speakers after the playback latency,
    // which changes with the connections (another client between us and them).
    jack_latency_range_t latency {};
    jack_port_get_latency_range(stream.m_ports[0], JackPlaybackLatency, &latency);
    stream.m_playbackLatency.store(latency.max, std::memory_order_relaxed);
    const auto heardUs = static_cast<std::int64_t>(jack_frames_to_time(stream.m_client, periodFrame + latency.max)) + jackToMonotonicUs;
    const bool soundToCome = stream.m_render(stream.m_context, left, right, frames, heardUs);

    const std::uint64_t sounding = SilenceWatch::soundingFrames(left, right, frames, 1);
    stream.m_soundingFrames.fetch_add(sounding, std::memory_order_relaxed);
    const bool silent = sounding == 0;
    if (!silent && stream.m_wasSilent)
        stream.m_soundStartedAt = jack_get_time();
    stream.m_wasSilent = silent;
    if (stream.m_silence.rendered(silent && !soundToCome, frames)) {
        stream.m_silenceReported = true;
        stream.m_work.release();
    }
    return 0;
}

bool JackAudioStream::connectionsInEffect(std::uint64_t period)
{
    if (m_connectionsSeen)
        return true;
    if (!m_connected)
        return false;
    m_connectionsSeen = period >= m_giveUpWaitingAtPeriod
        || (jack_port_connected(m_ports[0]) >= m_connectionsMade[0] && jack_port_connected(m_ports[1]) >= m_connectionsMade[1]);
    return m_connectionsSeen;
}

void JackAudioStream::serverGone(void* self)
{
    auto* stream = static_cast<JackAudioStream*>(self);
    stream->m_serverGone = true;
    if (stream->m_onServerGone)
        stream->m_onServerGone();
}

bool JackAudioStream::openMicrophone(SampleRing& ring, std::function<void()> arrived, const std::string& source)
{
    if (!m_client || m_serverGone)
        return false;
    closeMicrophone();
    const bool firstOpen = !m_microphonePort;
    if (firstOpen) {
        m_microphonePort = jack_port_register(m_client, "microphone", JACK_DEFAULT_AUDIO_TYPE, JackPortIsInput, 0);
        if (!m_microphonePort)
            return false;
    }
    std::string wanted = source;
    if (wanted.empty() && firstOpen) {
        const std::vector<std::string> capture = captureSources();
        if (!capture.empty())
            wanted = capture.front();
    }
    if (!wanted.empty()) {
        std::lock_guard lock(m_microphoneSourceMutex);
        m_microphoneSource = wanted;
    }
    m_microphoneArrived = std::move(arrived);
    m_captureClock.reset();
    m_captureClock.setSampleRate(m_sampleRate);
    m_microphoneFrames = 0;
    // From here on the stream stays in the graph. Out of it, JACK refuses to
    // connect the port: the stream's thread connects it when it rejoins.
    m_microphoneRing.store(&ring, std::memory_order_seq_cst);
    if (!wanted.empty() && !m_outOfGraph.load() && connectionsOf(m_microphonePort) != std::vector { wanted }) {
        jack_port_disconnect(m_client, m_microphonePort);
        const int result = jack_connect(m_client, wanted.c_str(), jack_port_name(m_microphonePort));
        if (result != 0 && result != EEXIST && !m_outOfGraph.load()) {
            std::lock_guard lock(m_microphoneSourceMutex);
            m_microphoneSource.clear(); // refused: nothing is heard from it
        }
    }
    wake(); // periods must come while it listens, silent synth or not
    return true;
}

void JackAudioStream::closeMicrophone()
{
    if (!m_microphoneRing.exchange(nullptr, std::memory_order_seq_cst))
        return;
    // The ring belongs to the caller: JACK's thread may be writing the last
    // period into it (a few microseconds), and is let finish.
    while (m_microphoneBusy.load(std::memory_order_seq_cst))
        std::this_thread::yield();
    m_microphoneArrived = nullptr;
}

std::string JackAudioStream::microphoneSource() const
{
    if (!m_microphonePort || m_serverGone.load())
        return {};
    // The source given is named rather than the port's connections: a
    // connection shows in those from the server's next graph change (on a
    // busy machine, many periods later), or from the stream's return to the graph.
    {
        std::lock_guard lock(m_microphoneSourceMutex);
        if (!m_microphoneSource.empty() && jack_port_by_name(m_client, m_microphoneSource.c_str()))
            return m_microphoneSource;
    }
    const std::vector<std::string> sources = connectionsOf(m_microphonePort);
    return sources.empty() ? std::string() : sources.front();
}

std::vector<std::string> JackAudioStream::captureSources() const
{
    std::vector<std::string> names;
    if (!m_client || m_serverGone)
        return names;
    if (const char** capture = jack_get_ports(m_client, nullptr, JACK_DEFAULT_AUDIO_TYPE, JackPortIsPhysical | JackPortIsOutput)) {
        for (const char** name = capture; *name; ++name)
            names.emplace_back(*name);
        jack_free(capture);
    }
    return names;
}

std::vector<std::string> JackAudioStream::portNames() const
{
    std::vector<std::string> names;
    for (jack_port_t* port : m_ports)
        if (port)
            names.emplace_back(jack_port_name(port));
    return names;
}

} // namespace velmora
