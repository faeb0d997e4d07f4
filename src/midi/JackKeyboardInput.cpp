// SPDX-License-Identifier: GPL-3.0-or-later
#include "JackKeyboardInput.h"

#include "Diagnostics.h"
#include "MidiInput.h"

#include <jack/jack.h>
#include <jack/midiport.h>

#include <cerrno>
#include <limits>

namespace velmora {

// Takes one JACK client with one MIDI input port through three states: closed, open but inactive,
// and active. open() registers the port and callbacks, connectTo() activates the client through
// join() and links a source, and disconnect() or close() undoes that. While the client is active,
// process() hands events to the delivery function on JACK's thread. Once onShutdown() has set
// m_serverLost, listing and connecting stop calling into the client.
JackKeyboardInput::JackKeyboardInput(std::string clientName)
    : m_clientName(std::move(clientName))
{
}

JackKeyboardInput::~JackKeyboardInput() { close(); }

bool JackKeyboardInput::open(Delivery deliver)
{
    close();
    routeLibraryDiagnostics();
    m_deliver = std::move(deliver);
    // Cleared only after close(), which needs the old value to decide whether the previous client
    // may be closed.
    m_serverLost = false;
    m_client = jack_client_open(m_clientName.c_str(), JackNoStartServer, nullptr);
    if (!m_client)
        return false;
    m_port = jack_port_register(m_client, "keyboard in", JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
    jack_set_process_callback(m_client, &JackKeyboardInput::process, this);
    jack_on_shutdown(m_client, &JackKeyboardInput::onShutdown, this);
    if (!m_port) {
        close();
        return false;
    }
    return true;
}

void JackKeyboardInput::close()
{
    if (!m_client)
        return;
    // A client whose server is gone is left alone: libjack crashes when asked
    // to close it (seen with jackd2 1.9.21); what it holds is small.
    if (!m_serverLost) {
        if (m_active)
            jack_deactivate(m_client);
        jack_client_close(m_client);
    }
    m_client = nullptr;
    m_port = nullptr;
    m_active = false;
}

std::string JackKeyboardInput::clientName() const { return m_client ? jack_get_client_name(m_client) : m_clientName; }

bool JackKeyboardInput::join()
{
    if (m_active)
        return true;
    // Set before activation, while process() cannot run yet. It also gives refresh() a good offset
    // to keep if its first look is held up.
    m_jackToMonotonic.reset(jackToMonotonicOffset());
    m_periodsRun.store(0);
    m_active = jack_activate(m_client) == 0;
    return m_active;
}

void JackKeyboardInput::leave()
{
    if (m_active && !m_serverLost)
        jack_deactivate(m_client);
    m_active = false;
}

std::vector<std::string> JackKeyboardInput::sourcePorts() const
{
    std::vector<std::string> names;
    if (!m_client || m_serverLost)
        return names;
    const char** ports = jack_get_ports(m_client, nullptr, JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput);
    // jack_get_ports() gives null when nothing matches, otherwise a null-terminated array that the
    // caller frees.
    for (const char** port = ports; port && *port; ++port)
        names.emplace_back(*port);
    jack_free(ports);
    return names;
}

bool JackKeyboardInput::connectTo(const std::string& source)
{
    if (!m_client || m_serverLost)
        return false;
    // One source at a time: the old link goes first, and stays gone if the new one fails.
    if (m_active)
        jack_port_disconnect(m_client, m_port);
    // Ports of a client outside the graph cannot be connected.
    if (!join())
        return false;
    const int result = jack_connect(m_client, source.c_str(), jack_port_name(m_port));
    // EEXIST means the two ports were already connected, which is as good as success.
    if (result == 0 || result == EEXIST)
        return true;
    leave();
    return false;
}

void JackKeyboardInput::disconnect()
{
    if (!m_client || m_serverLost)
        return;
    if (m_active)
        jack_port_disconnect(m_client, m_port);
    leave();
}

bool JackKeyboardInput::isConnectedTo(const std::string& source) const
{
    return m_client && m_active && !m_serverLost && jack_port_connected_to(m_port, source.c_str());
}

int JackKeyboardInput::process(unsigned frames, void* self)
{
    // JACK's real-time thread: hand each event on and return. An event's time
    // is the start of this period plus its offset in it.
    auto* input = static_cast<JackKeyboardInput*>(self);
    // Counted ahead of the early return, so that periods without events count too.
    input->m_periodsRun.fetch_add(1, std::memory_order_relaxed);
    void* buffer = jack_port_get_buffer(input->m_port, frames);
    const std::uint32_t count = jack_midi_get_event_count(buffer);
    if (count == 0 || !input->m_deliver)
        return 0;
    const jack_nframes_t periodStart = jack_last_frame_time(input->m_client);
    const std::int64_t jackToMonotonicUs = input->m_jackToMonotonic.refresh();
    for (std::uint32_t i = 0; i < count; ++i) {
        jack_midi_event_t event;
        if (jack_midi_event_get(&event, buffer, i) != 0 || event.size == 0)
            continue;
        // With a period starting at frame 48000 and an event at offset 64, frame 48064 is
        // converted to JACK microseconds.
        const auto playedAt = static_cast<std::int64_t>(jack_frames_to_time(input->m_client, periodStart + event.time));
        input->m_deliver(event.buffer, event.size, playedAt + jackToMonotonicUs);
    }
    return 0;
}

// Only sets the atomic flag; m_client stays set until close() forgets it.
void JackKeyboardInput::onShutdown(void* self) { static_cast<JackKeyboardInput*>(self)->m_serverLost = true; }

} // namespace velmora
