// SPDX-License-Identifier: GPL-3.0-or-later
#include "JackKeyboardInput.h"

#include "Diagnostics.h"

#include <jack/jack.h>
#include <jack/midiport.h>

#include <cerrno>

namespace velmora {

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
    m_serverLost = false;
    m_client = jack_client_open(m_clientName.c_str(), JackNoStartServer, nullptr);
    if (!m_client)
        return false;
    m_port = jack_port_register(m_client, "keyboard in", JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
    jack_set_process_callback(m_client, &JackKeyboardInput::process, this);
    jack_on_shutdown(m_client, &JackKeyboardInput::onShutdown, this);
    if (!m_port || jack_activate(m_client) != 0) {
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
        jack_deactivate(m_client);
        jack_client_close(m_client);
    }
    m_client = nullptr;
    m_port = nullptr;
}

std::vector<std::string> JackKeyboardInput::sourcePorts() const
{
    std::vector<std::string> names;
    if (!m_client || m_serverLost)
        return names;
    const char** ports = jack_get_ports(m_client, nullptr, JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput);
    for (const char** port = ports; port && *port; ++port)
        names.emplace_back(*port);
    jack_free(ports);
    return names;
}

bool JackKeyboardInput::connectTo(const std::string& source)
{
    if (!m_client || m_serverLost)
        return false;
    disconnect();
    const int result = jack_connect(m_client, source.c_str(), jack_port_name(m_port));
    return result == 0 || result == EEXIST;
}

void JackKeyboardInput::disconnect()
{
    if (m_client && !m_serverLost)
        jack_port_disconnect(m_client, m_port);
}

bool JackKeyboardInput::isConnectedTo(const std::string& source) const
{
    return m_client && !m_serverLost && jack_port_connected_to(m_port, source.c_str());
}

int JackKeyboardInput::process(unsigned frames, void* self)
{
    // JACK's real-time thread: hand each event on and return.
    auto* input = static_cast<JackKeyboardInput*>(self);
    void* buffer = jack_port_get_buffer(input->m_port, frames);
    const std::uint32_t count = jack_midi_get_event_count(buffer);
    for (std::uint32_t i = 0; i < count; ++i) {
        jack_midi_event_t event;
        if (jack_midi_event_get(&event, buffer, i) == 0 && event.size > 0 && input->m_deliver)
            input->m_deliver(event.buffer, event.size);
    }
    return 0;
}

void JackKeyboardInput::onShutdown(void* self) { static_cast<JackKeyboardInput*>(self)->m_serverLost = true; }

} // namespace velmora
