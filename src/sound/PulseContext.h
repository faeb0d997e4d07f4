// SPDX-License-Identifier: GPL-3.0-or-later
// What our PulseAudio streams share: a context that names the program to
// the server, and the waits for it and a stream to be ready (called with the
// threaded main loop locked; its callbacks signal the loop).
#pragma once

#include <pulse/pulseaudio.h>

namespace velmora::pulse {

inline pa_context* newContext(pa_threaded_mainloop* loop)
{
    pa_proplist* properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, "Velmora");
    pa_proplist_sets(properties, PA_PROP_APPLICATION_ID, "org.velmora.Velmora");
    pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "music");
    pa_context* context = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(loop), "Velmora", properties);
    pa_proplist_free(properties);
    return context;
}

inline bool waitForContext(pa_threaded_mainloop* loop, pa_context* context)
{
    for (;;) {
        const pa_context_state_t state = pa_context_get_state(context);
        if (state == PA_CONTEXT_READY)
            return true;
        if (!PA_CONTEXT_IS_GOOD(state))
            return false;
        pa_threaded_mainloop_wait(loop);
    }
}

inline bool waitForStream(pa_threaded_mainloop* loop, pa_stream* stream)
{
    for (;;) {
        const pa_stream_state_t state = pa_stream_get_state(stream);
        if (state == PA_STREAM_READY)
            return true;
        if (!PA_STREAM_IS_GOOD(state))
            return false;
        pa_threaded_mainloop_wait(loop);
    }
}

} // namespace velmora::pulse
