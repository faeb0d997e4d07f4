// SPDX-License-Identifier: GPL-3.0-or-later
// A keyboard on JACK, read by a client of our own ("Velmora:keyboard in").
// Whether the keyboard is still there is told by our own port's connection:
// JACK drops it when the keyboard's port goes, so a keyboard that comes back
// under the same name (a USB keyboard plugged in again) is seen as gone and is
// connected again, which a look at the names of the ports cannot tell.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

typedef struct _jack_client jack_client_t;
typedef struct _jack_port jack_port_t;

namespace velmora {

class JackKeyboardInput {
public:
    // Called on JACK's thread with the bytes of each event, in order.
    using Delivery = std::function<void(const unsigned char* bytes, std::size_t size)>;

    explicit JackKeyboardInput(std::string clientName);
    ~JackKeyboardInput();
    JackKeyboardInput(const JackKeyboardInput&) = delete;
    JackKeyboardInput& operator=(const JackKeyboardInput&) = delete;

    // Joins the running JACK server (never starts one); false when there is none.
    bool open(Delivery deliver);
    void close();
    bool isOpen() const { return m_client != nullptr; }
    // The server went away under an open client (it was stopped or crashed).
    bool serverLost() const { return m_serverLost.load(); }

    // The MIDI output ports of other clients, in JACK's order.
    std::vector<std::string> sourcePorts() const;
    bool connectTo(const std::string& source);
    void disconnect();
    // Our port is connected to `source` now.
    bool isConnectedTo(const std::string& source) const;

private:
    static int process(unsigned frames, void* self);
    static void onShutdown(void* self);

    std::string m_clientName;
    Delivery m_deliver;
    jack_client_t* m_client = nullptr;
    jack_port_t* m_port = nullptr;
    std::atomic<bool> m_serverLost { false };
};

} // namespace velmora
