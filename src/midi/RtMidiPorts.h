// SPDX-License-Identifier: GPL-3.0-or-later
// MIDI ports: the attached keyboard, and an external output for learners with
// their own synth. RtMidi's default API throws when the ALSA sequencer is
// missing, even where JACK runs, so each service is tried on its own: ALSA,
// then JACK, or only the one the program was started with.
#pragma once

#include "DeltaTimeline.h"
#include "JackKeyboardInput.h"
#include "MidiInput.h"
#include "MidiOutput.h"
#include "MidiServices.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class RtMidiIn;
class RtMidiOut;

namespace velmora {

inline constexpr const char* MidiClientName = "Velmora";

// The attached keyboard: the wanted port, or the first input port that is not
// a "Midi Through" port and not one of ours, on ALSA's sequencer (through
// RtMidi) or on JACK (through a client of ours). No port: MidiBadDeviceId; no
// MIDI service: MidiNoDevice.
class SystemKeyboardInput final : public MidiInput {
public:
    explicit SystemKeyboardInput(MidiServices services = {});
    ~SystemKeyboardInput() override;
    MidiResult open(Delivery deliver) override;
    void close() override;
    bool isOpen() const override { return m_connected != Service::None && !awaitingDelivery(); }
    std::string portName() const override { return m_portName; }
    bool refresh() override;
    bool awaitingDelivery() const override { return m_connected == Service::Jack && !m_jackDeliveryConfirmed; }
    // A JACK client whose process callback never ran since it joined the
    // graph (its server lost track of it) is opened again and reconnected.
    void checkDelivery() override;
    std::vector<std::string> keyboardPorts() const override;
    void setWantedPort(std::string name) override { m_wanted = std::move(name); }
    bool serviceLost() const override;
    bool connectedThroughJack() const override { return m_connected == Service::Jack; }

private:
    enum class Service { None, Alsa, Jack };
    struct Candidate {
        Service service = Service::None;
        unsigned alsaIndex = 0;
        std::string name;
    };
    std::vector<Candidate> candidates() const;
    MidiResult connect();
    bool stillConnected() const;
    void disconnect();
    bool openJack();
    static void onAlsaMessage(double stamp, std::vector<unsigned char>* message, void* self);

    MidiServices m_services;
    Delivery m_deliver;
    std::unique_ptr<RtMidiIn> m_alsa; // lists ALSA's ports, and reads the one connected
    std::unique_ptr<JackKeyboardInput> m_jack;
    Service m_connected = Service::None;
    std::string m_portName;
    std::string m_wanted;
    bool m_jackLost = false; // its server went away; joined again when back
    bool m_jackDeliveryConfirmed = false;
    bool m_rejoinSaid = false;
    std::int64_t m_jackJoinedAtUs = 0;
    DeltaTimeline m_alsaTimeline; // touched only on the ALSA driver's thread, and while it is stopped
};

// Sends every message to the first output port whose name contains `portName`
// (--midi-out). No such port: MidiBadDeviceId.
class RtMidiPortOutput final : public MidiOutput {
public:
    RtMidiPortOutput(std::string portName, MidiServices services = {});
    ~RtMidiPortOutput() override;
    MidiResult open() override;
    void close() override;
    bool isOpen() const override { return m_port != nullptr; }
    void send(ShortMessage message) override;
    // All Sound Off and All Notes Off on every channel.
    void reset() override;
    std::string describe() const override;

private:
    std::string m_wanted;
    MidiServices m_services;
    std::string m_portName;
    std::unique_ptr<RtMidiOut> m_port;
};

} // namespace velmora
