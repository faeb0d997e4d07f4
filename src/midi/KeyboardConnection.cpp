// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyboardConnection.h"

#include "MidiMessages.h"

namespace velmora {

KeyboardConnection::KeyboardConnection(MidiInput& input, MidiOutput& output, PortWatcher* watcher, TimerFactory& timers)
    : m_input(input)
    , m_output(output)
    , m_watcher(watcher)
    , m_portsSettle(timers.createTimer(true))
    , m_rejoinRetry(timers.createTimer(true))
    , m_deliveryCheck(timers.createTimer(true))
{
    m_portsSettle->onTimeout = [this] { lookAtPorts(); };
    m_rejoinRetry->onTimeout = [this] { lookAtPorts(); };
    m_deliveryCheck->onTimeout = [this] { checkDelivery(); };
}

KeyboardConnection::~KeyboardConnection() = default;

MidiResult KeyboardConnection::open()
{
    // The driver's thread only puts the bytes in the inbox and, once per batch,
    // asks the owner's thread to handle what waits there, in order.
    // A key to be sounded is sounded there and then, when the output allows
    // it: the event loop may be slow to wake after a long silence.
    const MidiResult result = m_input.open([this](const unsigned char* bytes, std::size_t size, std::int64_t playedAtUs) {
        if (m_soundOnArrival && size == 3 && ((bytes[0] & 0xF0) == 0x90 || (bytes[0] & 0xF0) == 0x80))
            m_output.sendFromAnyThread(makeShortMessage(bytes[0] & 0xF0, bytes[1] & 0x7F, bytes[2] & 0x7F));
        if (m_inbox.push(bytes, size, playedAtUs) && wakeForMessages)
            wakeForMessages();
    });
    // A keyboard plugged in later is connected when its port appears; one burst
    // of announcements makes one look at the ports.
    if (m_watcher)
        m_watcher->start([this] {
            if (!m_portsChangePending.exchange(true) && wakeForPorts)
                wakeForPorts();
        });
    if (m_input.awaitingDelivery())
        m_deliveryCheck->start(DeliveryCheckMs);
    return result;
}

void KeyboardConnection::stop()
{
    m_stopped = true;
    if (m_watcher)
        m_watcher->stop();
    m_portsSettle->stop();
    m_rejoinRetry->stop();
    m_deliveryCheck->stop();
}

void KeyboardConnection::takeMessages()
{
    // A flood is taken a slice at a time, so that painting and timers go on between slices.
    constexpr std::size_t Slice = 256;
    const bool more = m_inbox.drain([this](const MessageInbox::Message& m) { onMessage(m); }, Slice);
    if (more && wakeForMessages)
        wakeForMessages();
}

void KeyboardConnection::takeAllMessages()
{
    while (m_inbox.drain([this](const MessageInbox::Message& m) { onMessage(m); }, 4096)) { }
}

void KeyboardConnection::portsChanged()
{
    m_portsChangePending = false;
    if (m_stopped)
        return;
    // A listing taken inside the notification of a port going away may still
    // show it: the ports are looked at once the change has settled.
    m_portsSettle->start(PortsSettleMs);
}

void KeyboardConnection::checkDelivery()
{
    if (m_stopped)
        return;
    m_input.checkDelivery();
    if (m_input.awaitingDelivery()) {
        m_deliveryCheck->start(DeliveryCheckMs);
        return;
    }
    if (onChanged)
        onChanged();
}

void KeyboardConnection::retryServers()
{
    if (!m_rejoinRetry->isActive())
        m_rejoinRetry->start(RejoinRetryMs);
}

void KeyboardConnection::lookAtPorts()
{
    if (m_stopped)
        return;
    if (m_output.serverLost() && m_output.rejoin() && onSoundBack)
        onSoundBack();
    if (m_watcher && m_watcher->serviceLost())
        m_watcher->rejoin();
    if (m_input.refresh() && onKeyboardLetGo)
        onKeyboardLetGo();
    // A keyboard just connected is shown once its events are known to arrive.
    if (m_input.awaitingDelivery() && !m_deliveryCheck->isActive())
        m_deliveryCheck->start(DeliveryCheckMs);
    if (onChanged)
        onChanged();
    // A server that went away is asked for again every second until it is back.
    const bool lost = m_input.serviceLost() || (m_watcher && m_watcher->serviceLost()) || m_output.serverLost();
    if (lost)
        retryServers();
}

} // namespace velmora
