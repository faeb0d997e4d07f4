// SPDX-License-Identifier: GPL-3.0-or-later
// Where the attached keyboard's messages come from.
#pragma once

#include "MidiResult.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace velmora {

// Microseconds on the monotonic clock (std::chrono::steady_clock), the clock
// every keyboard event's time is given on.
inline std::int64_t monotonicMicroseconds()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

class MidiInput {
public:
    // Called on the MIDI driver's thread with the bytes of each message, in
    // order of arrival, and the time it was played (monotonicMicroseconds()):
    // the driver's own timestamp where it has one, else the arrival. It must
    // return at once (see MessageInbox).
    using Delivery = std::function<void(const unsigned char* bytes, std::size_t size, std::int64_t playedAtUs)>;
    virtual ~MidiInput() = default;
    virtual MidiResult open(Delivery deliver) = 0;
    virtual void close() = 0;
    // A keyboard is connected now and its events reach us.
    virtual bool isOpen() const = 0;
    virtual std::string portName() const { return {}; }
    // After the ports changed: a keyboard that is gone is let go, and with
    // none connected the wanted one is connected, delivering to what open()
    // was given. Quiet either way; isOpen() tells the outcome. True when the
    // keyboard connected before was let go: whatever it held is up now.
    virtual bool refresh() { return false; }
    // A keyboard was connected but its events are not yet known to arrive:
    // checkDelivery() is to be called again in a moment.
    virtual bool awaitingDelivery() const { return false; }
    // Confirms that a keyboard just connected delivers (isOpen() tells so from
    // then on), or, once it has plainly failed to, connects it again.
    virtual void checkDelivery() { }
    // The keyboard ports there are now, in the order the first one is taken from.
    virtual std::vector<std::string> keyboardPorts() const { return {}; }
    // The port to use: "" for the first keyboard port found. Applied at the next refresh().
    virtual void setWantedPort(std::string name) { (void)name; }
    // A MIDI service went away under the input (its server stopped): refresh()
    // joins it again once it is back, so the caller keeps calling it.
    virtual bool serviceLost() const { return false; }
    // The keyboard connected now is a JACK port.
    virtual bool connectedThroughJack() const { return false; }
};

} // namespace velmora
