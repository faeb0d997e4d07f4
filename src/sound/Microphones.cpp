// SPDX-License-Identifier: GPL-3.0-or-later
#include "Microphones.h"

#include "MidiInput.h"

#include "PulseContext.h"

namespace velmora {

// Brings captured sound into the ring, through the synth's JACK stream or through a PulseAudio
// record stream run here on a threaded main loop. For PulseAudio, start() builds loop, context and
// stream in that order and waits under the loop's lock until the last two are ready; stop() takes
// them down, also after a start that failed halfway. While capture runs, readable() works on the
// loop's thread: it ties the frame count to the clock, fills the ring and then calls the arrival
// callback. Listing the sources uses a short-lived connection of its own, apart from any running
// capture.
std::string JackMicrophone::describe() const
{
    const std::string source = m_stream.microphoneSource();
    return "JACK: " + (source.empty() ? std::string("velmora:microphone (not connected)") : source);
}

bool PulseMicrophone::start(SampleRing& ring, Arrived arrived)
{
    stop();
    m_ring = &ring;
    m_arrived = std::move(arrived);
    m_captureClock.reset();
    m_captureClock.setSampleRate(m_sampleRate);
    m_frames = 0;
    m_loop = pa_threaded_mainloop_new();
    if (!m_loop)
        return false;
    pa_threaded_mainloop_set_name(m_loop, "velmora-capture");
    m_context = pulse::newContext(m_loop);
    if (!m_context || pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        stop();
        return false;
    }
    // The loop's thread does not run yet, so no state change can slip by before this callback is
    // set, and no lock is needed up to here.
    pa_context_set_state_callback(m_context, &PulseMicrophone::contextChanged, this);
    if (pa_threaded_mainloop_start(m_loop) < 0) {
        stop();
        return false;
    }
    pa_threaded_mainloop_lock(m_loop);
    bool ready = pulse::waitForContext(m_loop, m_context);
    if (ready) {
        const pa_sample_spec format { PA_SAMPLE_FLOAT32NE, static_cast<std::uint32_t>(m_sampleRate), 1 };
        m_stream = pa_stream_new(m_context, "Velmora microphone", &format, nullptr);
        ready = m_stream != nullptr;
    }
    if (ready) {
        // Both callbacks are in place before the stream connects, so neither its first state
        // change nor its first samples are missed.
        pa_stream_set_state_callback(m_stream, &PulseMicrophone::streamChanged, this);
        pa_stream_set_read_callback(m_stream, &PulseMicrophone::readable, this);
        // Fragments of 128 frames (2.7 ms): the server hands over what it
        // recorded that often, so a note is not kept waiting in its buffer.
        pa_buffer_attr buffer {};
        buffer.maxlength = static_cast<std::uint32_t>(-1);
        buffer.fragsize = 128 * sizeof(float);
        ready = pa_stream_connect_record(m_stream, m_chosenSource.empty() ? nullptr : m_chosenSource.c_str(), &buffer,
                    static_cast<pa_stream_flags_t>(PA_STREAM_ADJUST_LATENCY | PA_STREAM_INTERPOLATE_TIMING | PA_STREAM_AUTO_TIMING_UPDATE))
            == 0;
    }
    ready = ready && pulse::waitForStream(m_loop, m_stream);
    if (ready) {
        // The name belongs to the stream, so it is copied while the lock is still held.
        const char* name = pa_stream_get_device_name(m_stream);
        m_sourceInUse = name ? name : "";
    }
    // The lock must be released before stop(), which waits for the loop's thread to end; that
    // thread may need the lock to get there.
    pa_threaded_mainloop_unlock(m_loop);
    if (!ready)
        stop();
    return ready;
}

void PulseMicrophone::stop()
{
    if (!m_loop)
        return;
    // Stopping first ends the thread, so no callback can run any more and the rest is released
    // without the lock. The ring and the callback are let go last.
    pa_threaded_mainloop_stop(m_loop);
    if (m_stream) {
        pa_stream_disconnect(m_stream);
        pa_stream_unref(m_stream);
        m_stream = nullptr;
    }
    if (m_context) {
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
        m_context = nullptr;
    }
    pa_threaded_mainloop_free(m_loop);
    m_loop = nullptr;
    m_ring = nullptr;
    m_arrived = nullptr;
}

std::string PulseMicrophone::describe() const
{
    // The name the server reported comes first, then the chosen source. stop() does not clear the
    // reported name, so it outlasts the capture.
    return "PulseAudio: "
        + (m_sourceInUse.empty() ? (m_chosenSource.empty() ? std::string("default source") : m_chosenSource) : m_sourceInUse);
}

std::vector<std::string> PulseMicrophone::sources() const
{
    // A short visit to the server: connect, ask for its sources, leave.
    struct Visit {
        pa_threaded_mainloop* loop = pa_threaded_mainloop_new();
        pa_context* context = nullptr;
        std::vector<std::string> names;
        bool listed = false;
        // Runs on every return below, so it copes with a visit that got only partly set up. The
        // thread ends before the context it works on is released.
        ~Visit()
        {
            if (loop)
                pa_threaded_mainloop_stop(loop);
            if (context) {
                pa_context_disconnect(context);
                pa_context_unref(context);
            }
            if (loop)
                pa_threaded_mainloop_free(loop);
        }
    } visit;
    if (!visit.loop)
        return {};
    visit.context = pulse::newContext(visit.loop);
    if (!visit.context || pa_context_connect(visit.context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        return {};
    pa_context_set_state_callback(
        visit.context, [](pa_context*, void* loop) { pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(loop), 0); },
        visit.loop);
    if (pa_threaded_mainloop_start(visit.loop) < 0)
        return {};
    pa_threaded_mainloop_lock(visit.loop);
    if (pulse::waitForContext(visit.loop, visit.context)) {
        pa_operation* request = pa_context_get_source_info_list(
            visit.context,
            [](pa_context*, const pa_source_info* source, int last, void* data) {
                auto& listing = *static_cast<Visit*>(data);
                // `last` is positive at the end of the list and negative on an error; both end the
                // wait, and an error leaves the names gathered so far.
                if (last) {
                    listing.listed = true;
                    pa_threaded_mainloop_signal(listing.loop, 0);
                } else if (source && source->monitor_of_sink == PA_INVALID_INDEX) {
                    listing.names.emplace_back(source->name);
                }
            },
            &visit);
        // Checking the operation's state as well ends the wait if the connection breaks and the
        // request is cancelled before the list is complete.
        while (request && !visit.listed && pa_operation_get_state(request) == PA_OPERATION_RUNNING)
            pa_threaded_mainloop_wait(visit.loop);
        if (request)
            pa_operation_unref(request);
    }
    pa_threaded_mainloop_unlock(visit.loop);
    return visit.names;
}

void PulseMicrophone::contextChanged(pa_context*, void* self)
{
    pa_threaded_mainloop_signal(static_cast<PulseMicrophone*>(self)->m_loop, 0);
}

void PulseMicrophone::streamChanged(pa_stream*, void* self) { pa_threaded_mainloop_signal(static_cast<PulseMicrophone*>(self)->m_loop, 0); }

void PulseMicrophone::readable(pa_stream* stream, std::size_t, void* self)
{
    auto& microphone = *static_cast<PulseMicrophone*>(self);
    const void* data = nullptr;
    std::size_t bytes = 0;
    bool wrote = false;
    // How long the first frame read now waited since it was recorded: the
    // source's latency and what waited in the stream, as the server tells.
    pa_usec_t waited = 0;
    int negative = 0;
    // This fails until the server's first timing data has come; the clock then keeps the anchor it
    // has, and the samples are read all the same.
    if (pa_stream_get_latency(stream, &waited, &negative) == 0) {
        const auto waitedUs = static_cast<std::int64_t>(waited) * (negative ? -1 : 1);
        const std::size_t readable = pa_stream_readable_size(stream) / sizeof(float);
        // The newest readable frame is `waited` old; the first one that much plus its distance from it.
        microphone.m_captureClock.anchor(microphone.m_frames,
            monotonicMicroseconds() - waitedUs - static_cast<std::int64_t>(static_cast<double>(readable) * 1e6 / microphone.m_sampleRate));
    }
    while (pa_stream_readable_size(stream) > 0 && pa_stream_peek(stream, &data, &bytes) == 0) {
        // No bytes means the buffer is empty, and nothing may be dropped then. A hole has a size
        // but no data, and must be dropped like any other fragment.
        if (bytes == 0)
            break;
        // A hole (data null) is silence the server could not record.
        microphone.m_frames += bytes / sizeof(float);
        if (data)
            microphone.m_ring->write(static_cast<const float*>(data), bytes / sizeof(float));
        else {
            static const float silence[256] = {};
            // The hole is filled in pieces of at most 256 frames: one of 600 is written as 256,
            // 256 and 88.
            for (std::size_t left = bytes / sizeof(float); left > 0;) {
                const std::size_t now = std::min<std::size_t>(left, 256);
                microphone.m_ring->write(silence, now);
                left -= now;
            }
        }
        pa_stream_drop(stream);
        wrote = true;
    }
    // One call covers all the fragments read above, and comes only after their samples are in the
    // ring.
    if (wrote && microphone.m_arrived)
        microphone.m_arrived();
}

} // namespace velmora
