// SPDX-License-Identifier: GPL-3.0-or-later
#include "RtMidiPorts.h"

#include "Diagnostics.h"

#include <RtMidi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <utility>

#include <unistd.h>

namespace velmora {

namespace {

std::vector<RtMidi::Api> apisToTry(MidiServices services)
{
    std::vector<RtMidi::Api> apis;
    if (services.allows(MidiService::Alsa))
        apis.push_back(RtMidi::LINUX_ALSA);
    if (services.allows(MidiService::Jack))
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

template <typename Port, typename Wanted> FoundPort<Port> findPort(MidiServices services, Wanted wanted)
{
    FoundPort<Port> found;
    for (RtMidi::Api api : apisToTry(services)) {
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

SystemKeyboardInput::SystemKeyboardInput(MidiServices services)
    : m_services(services)
{
}
SystemKeyboardInput::~SystemKeyboardInput() { close(); }

MidiResult SystemKeyboardInput::open(Delivery deliver)
{
    if (m_deliver)
        return m_connected != Service::None ? MidiOk : connect();
    m_deliver = std::move(deliver);
    if (m_services.allows(MidiService::Alsa)) {
        m_alsa = createPort<RtMidiIn>(RtMidi::LINUX_ALSA);
        if (m_alsa) {
            m_alsa->setCallback(&SystemKeyboardInput::onAlsaMessage, this);
            // Clock and active sensing mean nothing for a key. System exclusive
            // is let through: the driver may glue the messages that follow an
            // unended one to it, and the reader cuts them apart again.
            m_alsa->ignoreTypes(false, true, true);
        }
    }
    if (m_services.allows(MidiService::Jack))
        openJack();
    // JACK with no server running is a service with no keyboard yet (as with
    // RtMidi's JACK backend): only a machine offering neither is an error.
    if (!m_alsa && !m_services.allows(MidiService::Jack))
        return MidiNoDevice;
    return connect();
}

bool SystemKeyboardInput::openJack()
{
    // A name of this process's own: JACK names a client's wake-up after its
    // name, and a program ended while the next one starts could otherwise
    // have the server, cleaning up after the old client, take the new one's
    // wake-up along (its keys then stop arriving).
    auto jack = std::make_unique<JackKeyboardInput>(std::string(MidiClientName) + "-" + std::to_string(::getpid()));
    if (!jack->open(m_deliver))
        return false;
    m_jack = std::move(jack);
    return true;
}

std::vector<SystemKeyboardInput::Candidate> SystemKeyboardInput::candidates() const
{
    std::vector<Candidate> found;
    if (m_alsa) {
        const unsigned count = m_alsa->getPortCount();
        for (unsigned i = 0; i < count; ++i)
            if (std::string name = m_alsa->getPortName(i); isKeyboardPort(name))
                found.push_back({ Service::Alsa, i, std::move(name) });
    }
    if (m_jack)
        for (std::string& name : m_jack->sourcePorts())
            if (isKeyboardPort(name))
                found.push_back({ Service::Jack, 0, std::move(name) });
    return found;
}

std::vector<std::string> SystemKeyboardInput::keyboardPorts() const
{
    std::vector<std::string> names;
    for (Candidate& candidate : candidates())
        names.push_back(std::move(candidate.name));
    return names;
}

MidiResult SystemKeyboardInput::connect()
{
    const std::vector<Candidate> found = candidates();
    const auto chosen = std::ranges::find_if(found, [this](const Candidate& c) { return m_wanted.empty() || c.name == m_wanted; });
    if (chosen == found.end())
        return MidiBadDeviceId;
    if (chosen->service == Service::Alsa) {
        m_alsaTimeline.reset();
        try {
            m_alsa->openPort(chosen->alsaIndex, "keyboard in");
        } catch (const RtMidiError&) {
            return MidiError;
        }
    } else if (m_jack->connectTo(chosen->name)) {
        m_jackDeliveryConfirmed = false;
        m_jackJoinedAtUs = monotonicMicroseconds();
    } else {
        return MidiError;
    }
    m_connected = chosen->service;
    m_portName = chosen->name;
    return MidiOk;
}

bool SystemKeyboardInput::stillConnected() const
{
    if (m_connected == Service::Jack)
        return m_jack && m_jack->isConnectedTo(m_portName);
    // ALSA's sequencer is asked by name, once the change has settled.
    const std::vector<Candidate> found = candidates();
    return std::ranges::any_of(found, [this](const Candidate& c) { return c.service == Service::Alsa && c.name == m_portName; });
}

void SystemKeyboardInput::disconnect()
{
    if (m_connected == Service::Alsa)
        m_alsa->closePort();
    else if (m_connected == Service::Jack && m_jack)
        m_jack->disconnect();
    m_connected = Service::None;
    m_portName.clear();
}

bool SystemKeyboardInput::refresh()
{
    if (!m_deliver)
        return false;
    bool letGo = false;
    if (m_jack && m_jack->serverLost()) {
        // Its server went away: every JACK port with it. Joined again once it is back.
        if (m_connected == Service::Jack) {
            m_connected = Service::None;
            m_portName.clear();
            letGo = true;
        }
        m_jack->close();
        m_jackLost = true;
    }
    if (m_jackLost && openJack())
        m_jackLost = false;
    const bool notWanted = !m_wanted.empty() && m_portName != m_wanted;
    if (m_connected != Service::None && (notWanted || !stillConnected())) {
        disconnect();
        letGo = true;
    }
    if (m_connected == Service::None)
        connect();
    return letGo;
}

void SystemKeyboardInput::checkDelivery()
{
    if (!awaitingDelivery())
        return;
    if (m_jack->periodsRun() > 0) {
        m_jackDeliveryConfirmed = true;
        return;
    }
    // A period is a few milliseconds; a whole second without one means the
    // server no longer wakes this client. It happens when another process's
    // client of the same name was ended without closing and the server,
    // cleaning up after it, takes the wake-up of ours along. A client opened
    // anew gets a wake-up of its own.
    constexpr std::int64_t PatienceUs = 1'000'000;
    if (monotonicMicroseconds() - m_jackJoinedAtUs < PatienceUs)
        return;
    if (!std::exchange(m_rejoinSaid, true)) // once: a server that never runs it would say so every second
        std::fprintf(stderr, "velmora: MIDI keyboard: JACK did not run our client; it joins again\n");
    m_connected = Service::None;
    m_portName.clear();
    m_jack.reset();
    if (!openJack()) {
        m_jackLost = true;
        return;
    }
    connect();
}

bool SystemKeyboardInput::serviceLost() const { return m_jackLost || (m_jack && m_jack->serverLost()); }

void SystemKeyboardInput::close()
{
    disconnect();
    if (m_alsa) {
        m_alsa->cancelCallback();
        m_alsa.reset();
    }
    m_jack.reset();
    m_jackLost = false;
    m_deliver = nullptr;
}

void SystemKeyboardInput::onAlsaMessage(double secondsSincePrevious, std::vector<unsigned char>* message, void* self)
{
    // The driver's thread: hand the bytes on and return.
    auto* input = static_cast<SystemKeyboardInput*>(self);
    if (message && !message->empty() && input->m_deliver)
        input->m_deliver(message->data(), message->size(), input->m_alsaTimeline.place(secondsSincePrevious, monotonicMicroseconds()));
}

RtMidiPortOutput::RtMidiPortOutput(std::string portName, MidiServices services)
    : m_wanted(std::move(portName))
    , m_services(services)
{
}
RtMidiPortOutput::~RtMidiPortOutput() { close(); }

MidiResult RtMidiPortOutput::open()
{
    if (m_port)
        return MidiOk;
    FoundPort found = findPort<RtMidiOut>(m_services,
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
