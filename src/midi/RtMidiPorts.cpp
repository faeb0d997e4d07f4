// SPDX-License-Identifier: GPL-3.0-or-later
#include "RtMidiPorts.h"

#include "Diagnostics.h"

#include <RtMidi.h>

#include <cstdlib>
#include <string_view>

namespace velmora {

namespace {

std::vector<RtMidi::Api> apisToTry()
{
    std::vector<RtMidi::Api> apis;
    if (midiServiceAllowed(MidiService::Alsa))
        apis.push_back(RtMidi::LINUX_ALSA);
    if (midiServiceAllowed(MidiService::Jack))
        apis.push_back(RtMidi::UNIX_JACK);
    return apis;
}

void quietErrors(RtMidiError::Type, const std::string&, void*) { }

template <typename Port> std::unique_ptr<Port> createPort(RtMidi::Api api)
{
    routeLibraryDiagnostics();
    // RtMidi warns on standard error before an error callback can be set.
    return withQuietStandardError([api]() -> std::unique_ptr<Port> {
        try {
            auto port = std::make_unique<Port>(api, MidiClientName);
            port->setErrorCallback(&quietErrors, nullptr);
            return port;
        } catch (const RtMidiError&) {
            return nullptr;
        }
    });
}

// The first port, over the MIDI services in turn, whose name `wanted` accepts.
template <typename Port> struct FoundPort {
    std::unique_ptr<Port> port;
    unsigned index = 0;
    std::string name;
    bool anyService = false;
};

template <typename Port, typename Wanted> FoundPort<Port> findPort(Wanted wanted)
{
    FoundPort<Port> found;
    for (RtMidi::Api api : apisToTry()) {
        auto port = createPort<Port>(api);
        if (!port)
            continue;
        found.anyService = true;
        const unsigned count = port->getPortCount();
        for (unsigned i = 0; i < count; ++i) {
            std::string name = port->getPortName(i);
            if (wanted(name)) {
                found.port = std::move(port);
                found.index = i;
                found.name = std::move(name);
                return found;
            }
        }
    }
    return found;
}

bool isKeyboardPort(const std::string& name)
{
    return name.find("Midi Through") == std::string::npos && name.find(MidiClientName) == std::string::npos;
}

} // namespace

RtMidiKeyboardInput::RtMidiKeyboardInput() = default;
RtMidiKeyboardInput::~RtMidiKeyboardInput() { close(); }

int RtMidiKeyboardInput::open(Delivery deliver)
{
    if (m_port)
        return MidiOk;
    m_deliver = std::move(deliver);
    return connect();
}

void RtMidiKeyboardInput::refresh()
{
    if (m_port && !portStillListed())
        close();
    if (!m_port && m_deliver)
        connect();
}

bool RtMidiKeyboardInput::portStillListed() const
{
    const unsigned count = m_port->getPortCount();
    for (unsigned i = 0; i < count; ++i)
        if (m_port->getPortName(i) == m_portName)
            return true;
    return false;
}

int RtMidiKeyboardInput::connect()
{
    FoundPort found = findPort<RtMidiIn>(isKeyboardPort);
    if (!found.port)
        return found.anyService ? MidiBadDeviceId : MidiNoDevice;
    try {
        found.port->setCallback(&RtMidiKeyboardInput::onMessage, this);
        // Clock and active sensing mean nothing for a key; system exclusive neither.
        found.port->ignoreTypes(true, true, true);
        found.port->openPort(found.index, "keyboard in");
    } catch (const RtMidiError&) {
        return MidiError;
    }
    m_portName = found.name;
    m_port = std::move(found.port);
    return MidiOk;
}

void RtMidiKeyboardInput::close()
{
    if (!m_port)
        return;
    m_port->cancelCallback();
    m_port->closePort();
    m_port.reset();
    m_portName.clear();
}

void RtMidiKeyboardInput::onMessage(double, std::vector<unsigned char>* message, void* self)
{
    // The driver's thread: hand the bytes on and return.
    auto* input = static_cast<RtMidiKeyboardInput*>(self);
    if (message && !message->empty() && input->m_deliver)
        input->m_deliver(message->data(), message->size());
}

RtMidiPortOutput::RtMidiPortOutput(std::string portName)
    : m_wanted(std::move(portName))
{
}
RtMidiPortOutput::~RtMidiPortOutput() { close(); }

int RtMidiPortOutput::open()
{
    if (m_port)
        return MidiOk;
    FoundPort found = findPort<RtMidiOut>(
        [this](const std::string& name) { return name.find(m_wanted) != std::string::npos && !name.starts_with(MidiClientName); });
    if (!found.port)
        return found.anyService ? MidiBadDeviceId : MidiError;
    try {
        found.port->openPort(found.index, "sound out");
    } catch (const RtMidiError&) {
        return MidiAllocated;
    }
    m_portName = found.name;
    m_port = std::move(found.port);
    return MidiOk;
}

void RtMidiPortOutput::close()
{
    if (!m_port)
        return;
    m_port->closePort();
    m_port.reset();
}

void RtMidiPortOutput::send(ShortMessage message)
{
    if (!m_port)
        return;
    const std::vector<unsigned char> bytes = wireBytes(message);
    try {
        m_port->sendMessage(&bytes);
    } catch (const RtMidiError&) {
        // A port that vanished: the program plays on in silence.
    }
}

void RtMidiPortOutput::reset()
{
    for (int channel = 0; channel < 16; ++channel) {
        send(makeShortMessage(0xB0 | channel, 120, 0)); // all sound off
        send(makeShortMessage(0xB0 | channel, 123, 0)); // all notes off
    }
}

std::string RtMidiPortOutput::describe() const { return "MIDI port output: " + (m_port ? m_portName : std::string("closed")); }

} // namespace velmora
