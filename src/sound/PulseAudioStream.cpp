// SPDX-License-Identifier: GPL-3.0-or-later
#include "PulseAudioStream.h"

#include "PulseContext.h"

namespace velmora {

namespace {

// Corks or uncorks without waiting for the answer. False when the server is
// gone (the stream has failed and no request can be sent).
bool setCorked(pa_stream* stream, bool corked)
{
    pa_operation* request = pa_stream_cork(stream, corked ? 1 : 0, nullptr, nullptr);
    if (!request)
        return false;
    pa_operation_unref(request);
    return true;
}

std::int64_t steadyNowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace

PulseAudioStream::~PulseAudioStream() { close(); }

bool PulseAudioStream::open(Render render, void* context, Config config)
{
    close();
    m_serverGone = false;
    m_render = render;
    m_renderContext = context;
    m_loop = pa_threaded_mainloop_new();
    if (!m_loop)
        return false;
    pa_threaded_mainloop_set_name(m_loop, "velmora-audio"); // the thread that renders, as with JACK
    m_context = pulse::newContext(m_loop);
    if (!m_context) {
        close();
        return false;
    }
    pa_context_set_state_callback(m_context, &PulseAudioStream::contextChanged, this);
    if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0 || pa_threaded_mainloop_start(m_loop) < 0) {
        close();
        return false;
    }

    pa_threaded_mainloop_lock(m_loop);
    bool ready = waitUntilReady();
    if (ready) {
        const pa_sample_spec format { PA_SAMPLE_FLOAT32NE, static_cast<std::uint32_t>(config.sampleRate), 2 };
        m_stream = pa_stream_new(m_context, "Velmora", &format, nullptr);
        ready = m_stream != nullptr;
    }
    if (ready) {
        m_silence.restAfterFrames(
            static_cast<std::uint64_t>(config.sampleRate * static_cast<double>(config.suspendAfter.count()) / 1000.0));
        const std::uint32_t frameBytes = 2 * sizeof(float);
        // A short buffer (the latency a key press hears), refilled as the
        // server asks. Prebuffered (the server's default): after an underrun
        // (a busy machine) the server waits for us rather than play on
        // without us, which would drop what we write next, the start of a note.
        pa_buffer_attr buffer {};
        buffer.maxlength = static_cast<std::uint32_t>(-1);
        buffer.tlength = config.bufferFrames * frameBytes;
        buffer.prebuf = static_cast<std::uint32_t>(-1);
        buffer.minreq = static_cast<std::uint32_t>(-1);
        buffer.fragsize = static_cast<std::uint32_t>(-1);
        m_buffer.resize(std::size_t(config.bufferFrames) * 2 * 4);
        pa_stream_set_state_callback(m_stream, &PulseAudioStream::streamChanged, this);
        pa_stream_set_write_callback(m_stream, &PulseAudioStream::writeRequested, this);
        // Timing reports kept up to date: each buffer's time at the speakers is known.
        const auto flags = static_cast<pa_stream_flags_t>(PA_STREAM_ADJUST_LATENCY | PA_STREAM_AUTO_TIMING_UPDATE);
        m_sampleRate = config.sampleRate;
        m_heardKnown = false;
        ready = pa_stream_connect_playback(m_stream, nullptr, &buffer, flags, nullptr, nullptr) == 0
            && pulse::waitForStream(m_loop, m_stream);
        if (ready)
            if (const pa_buffer_attr* granted = pa_stream_get_buffer_attr(m_stream))
                m_bufferingMs = 1000.0 * granted->tlength / frameBytes / config.sampleRate;
    }
    m_onServerGone = std::move(config.serverGone);
    m_ready = ready;
    pa_threaded_mainloop_unlock(m_loop);
    if (!ready) {
        close();
        return false;
    }
    return true;
}

bool PulseAudioStream::waitUntilReady() { return pulse::waitForContext(m_loop, m_context); }

void PulseAudioStream::close()
{
    m_ready = false; // the disconnect below is ours, not a lost server
    if (m_loop)
        pa_threaded_mainloop_stop(m_loop);
    if (m_stream) {
        pa_stream_disconnect(m_stream);
        pa_stream_unref(m_stream);
    }
    if (m_context) {
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
    }
    if (m_loop)
        pa_threaded_mainloop_free(m_loop);
    m_stream = nullptr;
    m_context = nullptr;
    m_loop = nullptr;
    m_silence.endRest();
}

void PulseAudioStream::wake()
{
    if (!m_silence.noteComing() || !m_loop)
        return;
    // A corked stream waits on its thread's poll, so the lock is free at once.
    pa_threaded_mainloop_lock(m_loop);
    if (m_silence.resting() && m_stream) {
        setCorked(m_stream, false);
        m_silence.endRest();
    }
    pa_threaded_mainloop_unlock(m_loop);
}

void PulseAudioStream::contextChanged(pa_context* context, void* self)
{
    auto* stream = static_cast<PulseAudioStream*>(self);
    if (!PA_CONTEXT_IS_GOOD(pa_context_get_state(context)))
        stream->noticeServerGone();
    pa_threaded_mainloop_signal(stream->m_loop, 0);
}

void PulseAudioStream::streamChanged(pa_stream* playback, void* self)
{
    auto* stream = static_cast<PulseAudioStream*>(self);
    if (!PA_STREAM_IS_GOOD(pa_stream_get_state(playback)))
        stream->noticeServerGone();
    pa_threaded_mainloop_signal(stream->m_loop, 0);
}

void PulseAudioStream::noticeServerGone()
{
    // Only once, and only for a stream that was playing (not one failing to open).
    if (m_ready.load() && !m_serverGone.exchange(true) && m_onServerGone)
        m_onServerGone();
}

std::int64_t PulseAudioStream::heardAtUs(pa_stream* stream)
{
    // From the server's last timing report, as it was when made: the frames
    // between its read index and our write index play after the sink's own
    // delay, from the report's time on if the stream is playing (the sink
    // reads at the card's pace), else from now (it waits for us, corked or
    // refilling). Not the interpolated latency: after an uncork that runs
    // ahead of the sink and reads nought for seconds.
    const std::int64_t now = steadyNowNs() / 1000;
    const pa_timing_info* timing = pa_stream_get_timing_info(stream);
    if (timing && !timing->write_index_corrupt && !timing->read_index_corrupt) {
        const std::int64_t wallNowUs
            = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
        const std::int64_t reportUs
            = static_cast<std::int64_t>(timing->timestamp.tv_sec) * 1'000'000 + timing->timestamp.tv_usec - wallNowUs + now;
        const auto bufferedUs = static_cast<std::int64_t>(
            static_cast<double>(timing->write_index - timing->read_index) * 1e6 / (m_sampleRate * 2 * sizeof(float)));
        const std::int64_t heard = (timing->playing ? reportUs : now) + static_cast<std::int64_t>(timing->sink_usec) + bufferedUs;
        m_latencyUs.store(heard - now, std::memory_order_relaxed);
        m_heardUs = heard;
    } else if (!m_heardKnown) {
        // No timing yet: it plays after the buffer the server was asked to keep.
        m_heardUs = now + static_cast<std::int64_t>(m_bufferingMs * 1000);
    }
    m_heardKnown = true; // without a report, the frames written since the last keep the time
    return m_heardUs;
}

void PulseAudioStream::writeRequested(pa_stream* stream, std::size_t bytes, void* self)
{
    auto& audio = *static_cast<PulseAudioStream*>(self);
    const std::size_t frameBytes = 2 * sizeof(float);
    while (bytes >= frameBytes) {
        const std::size_t frames = std::min(bytes / frameBytes, audio.m_buffer.size() / 2);
        float* samples = audio.m_buffer.data();
        const bool soundToCome
            = audio.m_render(audio.m_renderContext, samples, static_cast<std::uint32_t>(frames), audio.heardAtUs(stream));
        const std::uint64_t sounding = SilenceWatch::soundingFrames(samples, samples + 1, frames, 2);
        const bool silent = sounding == 0;
        if (!silent && audio.m_wasSilent)
            audio.m_soundStartedAt = steadyNowNs();
        audio.m_soundingFrames.fetch_add(sounding, std::memory_order_relaxed);
        audio.m_wasSilent = silent;
        pa_stream_write(stream, samples, frames * frameBytes, nullptr, 0, PA_SEEK_RELATIVE);
        audio.m_heardUs += static_cast<std::int64_t>(static_cast<double>(frames) * 1e6 / audio.m_sampleRate);
        audio.m_buffers.fetch_add(1, std::memory_order_relaxed);
        bytes -= frames * frameBytes;
        if (bytes < frameBytes) {
            const std::size_t more = pa_stream_writable_size(stream);
            bytes = more == static_cast<std::size_t>(-1) ? 0 : more; // -1: the stream failed
        }
        // Corked from here, on the stream's own thread: the server stops asking.
        if (audio.m_silence.rendered(silent && !soundToCome, static_cast<std::uint32_t>(frames)) && audio.m_silence.beginRest()) {
            if (!setCorked(stream, true))
                audio.m_silence.endRest();
            audio.m_heardKnown = false; // uncorked, it starts from an empty buffer
            return;
        }
    }
}

} // namespace velmora
