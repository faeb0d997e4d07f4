// SPDX-License-Identifier: GPL-3.0-or-later
// A keyboard on JACK, read by a client of our own ("Velmora:keyboard in").
// Whether the keyboard is still there is told by our own port's connection:
// JACK drops it when the keyboard's port goes, so a keyboard that comes back
// under the same name (a USB keyboard plugged in again) is seen as gone and is
// connected again, which a look at the names of the ports cannot tell.
//
// The client joins JACK's graph (is activated) only while a keyboard is
// connected: an active client with a process callback is woken every period,
// hundreds of times a second, which a program waiting for its learner must
// not cost. Opened but inactive, it still lists the ports.
#pragma once

#include "JackClock.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

typedef struct _jack_client jack_client_t;
typedef struct _jack_port jack_port_t;

namespace velmora {

class JackKeyboardInput {
public:
    // Called on JACK's thread with the bytes of each event, in order, and the
    // time it was played on the monotonic clock, in microseconds.
    using Delivery = std::function<void(const unsigned char* bytes, std::size_t size, std::int64_t playedAtUs)>;

    explicit JackKeyboardInput(std::string clientName);
    ~JackKeyboardInput();
    JackKeyboardInput(const JackKeyboardInput&) = delete;
    JackKeyboardInput& operator=(const JackKeyboardInput&) = delete;

    // Joins the running JACK server (never starts one), outside its graph;
    // false when there is none.
    bool open(Delivery deliver);
    void close();
    bool isOpen() const { return m_client != nullptr; }
    // The server went away under an open client (it was stopped or crashed).
    bool serverLost() const { return m_serverLost.load(); }

    // The MIDI output ports of other clients, in JACK's order.
    std::vector<std::string> sourcePorts() const;
    // Joins the graph and connects our port to `source`.
    bool connectTo(const std::string& source);
    // Disconnects our port and leaves the graph.
    void disconnect();
    // Our port is connected to `source` now.
    bool isConnectedTo(const std::string& source) const;
    // Periods our process callback has run since the client last joined the
    // graph: none for a while means its events cannot reach us.
    std::uint64_t periodsRun() const { return m_periodsRun.load(std::memory_order_relaxed); }
    std::string clientName() const;

private:
    static int process(unsigned frames, void* self);
    static void onShutdown(void* self);
    bool join();
    void leave();

    std::string m_clientName;
    Delivery m_deliver;
    jack_client_t* m_client = nullptr;
    jack_port_t* m_port = nullptr;
    bool m_active = false;
    // JACK's clock (jack_get_time) to the monotonic clock; the same clock on
    // Linux, read all the same at each join and again at each period with
    // events, so that keys keep to the clock the clicks are placed on.
    JackClockOffset m_jackToMonotonic;
    std::atomic<std::uint64_t> m_periodsRun { 0 };
    std::atomic<bool> m_serverLost { false };
};

} // namespace velmora
