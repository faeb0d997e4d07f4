// SPDX-License-Identifier: GPL-3.0-or-later
// Tells when MIDI ports come or go, so that a keyboard plugged in while the
// program runs is found and one pulled out is let go. The ALSA sequencer
// announces ports on its system announce port; JACK calls back on port
// registration. Nothing polls: a thread sleeps in poll() on the sequencer and
// JACK calls from its own thread.
#pragma once

#include "MidiServices.h"

#include <functional>
#include <memory>

namespace velmora {

class PortWatcher {
public:
    // Called on a thread of the watcher's or of JACK's, possibly many times
    // for one change; it must return at once.
    using Changed = std::function<void()>;
    virtual ~PortWatcher() = default;
    virtual void start(Changed changed) = 0;
    // After stop() returns, `changed` is not called any more.
    virtual void stop() = 0;
    // A watched server went away (JACK stopped): rejoin() watches it again
    // once it is back, and is called until it is.
    virtual bool serviceLost() const { return false; }
    virtual void rejoin() { }
};

// Watches the services it is given; a service that is not there is skipped quietly.
class SystemPortWatcher final : public PortWatcher {
public:
    explicit SystemPortWatcher(MidiServices services = {});
    ~SystemPortWatcher() override;
    void start(Changed changed) override;
    void stop() override;
    bool serviceLost() const override;
    void rejoin() override;
    // Which services are watched, for tests and the log.
    bool watchesAlsa() const;
    bool watchesJack() const;

private:
    struct Alsa;
    struct Jack;
    std::unique_ptr<Alsa> m_alsa;
    std::unique_ptr<Jack> m_jack;
    MidiServices m_services;
    Changed m_changed;
    bool m_jackLost = false;
};

} // namespace velmora
