// SPDX-License-Identifier: GPL-3.0-or-later
// MIDI ports through RtMidi: the attached keyboard, and an external output for
// learners with their own synth. RtMidi's default API throws when the ALSA
// sequencer is missing, even where JACK runs, so each API is tried on its own:
// ALSA, then JACK, or only the one VELMORA_MIDI_API names ("alsa" or "jack").
#pragma once

#include "MidiOutput.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class RtMidiIn;
class RtMidiOut;

namespace velmora {

inline constexpr const char* MidiClientName = "Velmora";

class MidiInput {
public:
    // Called on the MIDI driver's thread with each message, in order of
    // arrival; it must return at once (see MessageInbox).
    using Delivery = std::function<void(const unsigned char* bytes, std::size_t size)>;
    virtual ~MidiInput() = default;
    virtual int open(Delivery deliver) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    virtual std::string portName() const { return {}; }
    // After the ports changed: a keyboard whose port is gone is closed, and
    // with none open the first keyboard port is opened, delivering to what
    // open() was given. Quiet either way; isOpen() tells the outcome.
    virtual void refresh() { }
};

// The attached keyboard: the first input port that is not a "Midi Through"
// port and not one of ours. No port: MidiBadDeviceId; no MIDI service: MidiNoDevice.
class RtMidiKeyboardInput final : public MidiInput {
public:
    RtMidiKeyboardInput();
    ~RtMidiKeyboardInput() override;
    int open(Delivery deliver) override;
    void close() override;
    bool isOpen() const override { return m_port != nullptr; }
    std::string portName() const override { return m_portName; }
    void refresh() override;

private:
    int connect();
    bool portStillListed() const;
    static void onMessage(double stamp, std::vector<unsigned char>* message, void* self);
    std::unique_ptr<RtMidiIn> m_port;
    Delivery m_deliver;
    std::string m_portName;
};

// Sends every message to the first output port whose name contains `portName`
// (VELMORA_MIDI_OUT). No such port: MidiBadDeviceId.
class RtMidiPortOutput final : public MidiOutput {
public:
    explicit RtMidiPortOutput(std::string portName);
    ~RtMidiPortOutput() override;
    int open() override;
    void close() override;
    bool isOpen() const override { return m_port != nullptr; }
    void send(ShortMessage message) override;
    // All Sound Off and All Notes Off on every channel.
    void reset() override;
    std::string describe() const override;

private:
    std::string m_wanted;
    std::string m_portName;
    std::unique_ptr<RtMidiOut> m_port;
};

} // namespace velmora
