// SPDX-License-Identifier: GPL-3.0-or-later
#include "PortWatcher.h"

#include "Diagnostics.h"

#include <alsa/asoundlib.h>
#include <jack/jack.h>

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <atomic>
#include <thread>
#include <vector>

namespace velmora {

// Turns port announcements from two services into calls of one callback. The ALSA half runs a
// thread that sleeps until announcements or a wake-up come, while the JACK half is called by the
// library. A JACK shutdown sets a flag and calls back too; serviceLost() then reports it, and
// rejoin() swaps the dead client for a new one. stop() ends both halves before their objects are
// destroyed, and start() begins with it.
struct SystemPortWatcher::Alsa {
    snd_seq_t* sequencer = nullptr;
    int wake = -1; // an eventfd that ends the thread
    std::thread thread;

    bool open()
    {
        // Nonblocking, so that reading an empty queue in run() returns an error instead of
        // sleeping where the eventfd cannot end it.
        if (snd_seq_open(&sequencer, "default", SND_SEQ_OPEN_INPUT, SND_SEQ_NONBLOCK) < 0) {
            sequencer = nullptr;
            return false;
        }
        snd_seq_set_client_name(sequencer, "Velmora port watch");
        const int port = snd_seq_create_simple_port(sequencer, "announcements", SND_SEQ_PORT_CAP_WRITE | SND_SEQ_PORT_CAP_NO_EXPORT,
            SND_SEQ_PORT_TYPE_MIDI_GENERIC | SND_SEQ_PORT_TYPE_APPLICATION);
        if (port < 0 || snd_seq_connect_from(sequencer, port, SND_SEQ_CLIENT_SYSTEM, SND_SEQ_PORT_SYSTEM_ANNOUNCE) < 0) {
            close();
            return false;
        }
        wake = eventfd(0, EFD_CLOEXEC);
        return wake >= 0;
    }

    void run(const Changed& changed)
    {
        const int count = snd_seq_poll_descriptors_count(sequencer, POLLIN);
        // One slot more than the sequencer needs: with a count of 1, index 0 is the sequencer and
        // index 1 the eventfd.
        std::vector<pollfd> fds(static_cast<std::size_t>(count) + 1);
        snd_seq_poll_descriptors(sequencer, fds.data(), static_cast<unsigned>(count), POLLIN);
        fds.back() = { wake, POLLIN, 0 };
        for (;;) {
            if (poll(fds.data(), fds.size(), -1) < 0)
                continue; // interrupted
            if (fds.back().revents & POLLIN)
                return;
            bool portsChanged = false;
            snd_seq_event_t* event = nullptr;
            // The whole queue is emptied before calling back, so a client start and two port
            // starts read together make one call.
            while (snd_seq_event_input(sequencer, &event) >= 0 && event) {
                switch (event->type) {
                case SND_SEQ_EVENT_CLIENT_START:
                case SND_SEQ_EVENT_CLIENT_EXIT:
                case SND_SEQ_EVENT_PORT_START:
                case SND_SEQ_EVENT_PORT_EXIT:
                case SND_SEQ_EVENT_PORT_CHANGE:
                    portsChanged = true;
                    break;
                default:
                    break;
                }
            }
            if (portsChanged)
                changed();
        }
    }

    void stop()
    {
        if (thread.joinable()) {
            const eventfd_t one = 1;
            // Makes the eventfd readable, which ends the poll() in run(); the join then waits out
            // a callback in progress, so the callback itself must not call stop().
            eventfd_write(wake, one);
            thread.join();
        }
    }

    void close()
    {
        // The thread uses both handles, so it has to end before either is closed.
        stop();
        if (wake >= 0)
            ::close(wake);
        wake = -1;
        if (sequencer)
            snd_seq_close(sequencer);
        sequencer = nullptr;
    }
};

struct SystemPortWatcher::Jack {
    jack_client_t* client = nullptr;
    Changed changed;
    std::atomic<bool> serverGone { false };

    static void onRegistration(jack_port_id_t, int, void* self) { static_cast<Jack*>(self)->changed(); }
    static void onShutdown(void* self)
    {
        // The server is gone, and every port with it.
        static_cast<Jack*>(self)->serverGone = true;
        // Called after the flag is set, so whoever responds by asking serviceLost() gets true.
        static_cast<Jack*>(self)->changed();
    }

    bool open(Changed onChange)
    {
        changed = std::move(onChange);
        client = jack_client_open("Velmora port watch", jack_options_t(JackNoStartServer | JackUseExactName), nullptr);
        // The exact name was refused, perhaps because it is taken; this time JACK may alter it to
        // make it unique.
        if (!client)
            client = jack_client_open("Velmora port watch", JackNoStartServer, nullptr);
        if (!client)
            return false;
        // Both callbacks are set before activation, as JACK requires.
        jack_set_port_registration_callback(client, &Jack::onRegistration, this);
        jack_on_shutdown(client, &Jack::onShutdown, this);
        if (jack_activate(client) != 0) {
            close();
            return false;
        }
        return true;
    }

    void close()
    {
        if (!client)
            return;
        // A client whose server is gone is left alone: libjack crashes when
        // asked to close it (seen with jackd2 1.9.21); what it holds is small.
        if (!serverGone) {
            jack_deactivate(client);
            jack_client_close(client);
        }
        client = nullptr;
    }
};

SystemPortWatcher::SystemPortWatcher(MidiServices services)
    : m_services(services)
{
}
SystemPortWatcher::~SystemPortWatcher() { stop(); }

void SystemPortWatcher::start(Changed changed)
{
    stop();
    m_changed = std::move(changed);
    routeLibraryDiagnostics();
    if (m_services.allows(MidiService::Alsa)) {
        auto alsa = std::make_unique<Alsa>();
        if (alsa->open()) {
            // The thread keeps a plain pointer, which stays valid when the unique_ptr moves, and
            // reads m_changed in place, so neither may change until it is joined.
            alsa->thread = std::thread([watch = alsa.get(), this] { watch->run(m_changed); });
            m_alsa = std::move(alsa);
        }
    }
    if (m_services.allows(MidiService::Jack)) {
        auto jack = std::make_unique<Jack>();
        // With no server at the start m_jackLost stays false, so rejoin() does not look for one
        // later.
        if (jack->open(m_changed))
            m_jack = std::move(jack);
    }
}

void SystemPortWatcher::stop()
{
    if (m_alsa)
        m_alsa->close();
    m_alsa.reset();
    if (m_jack)
        m_jack->close();
    m_jack.reset();
    m_jackLost = false;
}

// The server's flag counts until rejoin() discards the client; m_jackLost carries the loss from
// there.
bool SystemPortWatcher::serviceLost() const { return m_jackLost || (m_jack && m_jack->serverGone); }

void SystemPortWatcher::rejoin()
{
    if (m_jack && m_jack->serverGone) {
        m_jack->close();
        m_jack.reset();
        m_jackLost = true;
    }
    if (!m_jackLost)
        return;
    auto jack = std::make_unique<Jack>();
    // A failed attempt leaves m_jackLost set, so the next call tries again.
    if (jack->open(m_changed)) {
        m_jack = std::move(jack);
        m_jackLost = false;
        m_changed(); // what came while it was away is looked at now
    }
}

bool SystemPortWatcher::watchesAlsa() const { return m_alsa != nullptr; }
bool SystemPortWatcher::watchesJack() const { return m_jack != nullptr; }

} // namespace velmora
