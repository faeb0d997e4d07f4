// SPDX-License-Identifier: GPL-3.0-or-later
// The attached keyboard's connection, kept on its owner's thread: the input
// opened, each message handed from the driver's thread through the inbox, the
// ports that come and go (looked at once a burst of announcements has
// settled), a keyboard just connected confirmed once its events arrive, and
// the servers that went away (the MIDI service, the sound server) asked for
// again every second until they are back. Plain C++: the owner wakes its own
// thread (wakeForMessages, wakeForPorts: called from the driver's threads,
// they must not allocate, lock or wait) and the timers come from its factory.
#pragma once

#include "MessageInbox.h"
#include "MidiInput.h"
#include "MidiOutput.h"
#include "MidiResult.h"
#include "PortWatcher.h"
#include "Ports.h"

#include <atomic>
#include <functional>
#include <memory>

namespace velmora {

class KeyboardConnection {
public:
    static constexpr int PortsSettleMs = 250;
    static constexpr int RejoinRetryMs = 1000;
    static constexpr int DeliveryCheckMs = 50;

    // `watcher`: tells when ports come and go; none: the keyboard is looked for once.
    KeyboardConnection(MidiInput& input, MidiOutput& output, PortWatcher* watcher, TimerFactory& timers);
    ~KeyboardConnection();

    // Any thread: the owner's thread is to call takeMessages(), portsChanged().
    std::function<void()> wakeForMessages;
    std::function<void()> wakeForPorts;
    // On the owner's thread: each message of the keyboard, in order.
    std::function<void(const MessageInbox::Message&)> onMessage;
    // The keyboard connected before was let go (whatever it held is up now).
    std::function<void()> onKeyboardLetGo;
    // The sound server is back: the output plays through a new stream.
    std::function<void()> onSoundBack;
    // The keyboard connected, or the ports there are, may have changed.
    std::function<void()> onChanged;

    // The input opened (its keys sounded on arrival where soundOnArrival
    // says so), the ports watched. Failures are the caller's to report.
    MidiResult open();
    // Stops watching the ports and every timer; nothing is looked at after.
    void stop();

    // Whether a key is sounded on the driver's thread as it arrives.
    void setSoundOnArrival(bool on) { m_soundOnArrival = on; }
    bool soundsOnArrival() const { return m_soundOnArrival; }

    // The owner's thread, woken: the messages waiting (a slice at a time), a change of ports.
    void takeMessages();
    void takeAllMessages();
    void portsChanged();
    // The ports as they are now: a keyboard gone let go, the wanted one
    // connected, lost servers joined again; at once (the learner chose a keyboard).
    void lookAtPorts();
    // The sound server went away: asked for again every second.
    void retryServers();

private:
    void checkDelivery();
    MidiInput& m_input;
    MidiOutput& m_output;
    PortWatcher* m_watcher;
    MessageInbox m_inbox;
    std::atomic<bool> m_soundOnArrival { false };
    std::atomic<bool> m_portsChangePending { false };
    std::unique_ptr<Timer> m_portsSettle; // a burst of port announcements is looked at once, after it
    std::unique_ptr<Timer> m_rejoinRetry; // while a MIDI or sound server is gone
    std::unique_ptr<Timer> m_deliveryCheck; // until a keyboard just connected is known to deliver
    bool m_stopped = false;
};

} // namespace velmora
