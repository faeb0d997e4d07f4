// SPDX-License-Identifier: GPL-3.0-or-later
#include "QuitOnSignals.h"

#include <QSocketNotifier>

#include <array>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace velmora {

namespace {

// A handler may do next to nothing: it writes a byte, and the event loop,
// woken by it, does the rest.
int signalPipe[2] = { -1, -1 };
// These three are caught here and given back to their default in the destructor, so both loops
// must go over the same list.
constexpr std::array<int, 3> QuitSignals { SIGTERM, SIGINT, SIGHUP };

void onQuitSignal(int)
{
    // A write to a full socket fails and loses nothing: unread bytes are already waiting to wake
    // the loop.
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
}

} // namespace

QuitOnSignals::QuitOnSignals(std::function<void()> quit, QObject* parent)
    : QObject(parent)
    , m_quit(std::move(quit))
{
    // A second object made while one is watching stops here too. Its m_notifier stays null, which
    // keeps its destructor from closing the first one's sockets.
    if (signalPipe[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalPipe) != 0)
        return;
    struct sigaction action { };
    action.sa_handler = &onQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : QuitSignals)
        sigaction(signal, &action, nullptr);
    m_notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        char bytes[16];
        // Reads until the non-blocking socket is empty, so signals that came close together give
        // one call of m_quit.
        while (::read(signalPipe[0], bytes, sizeof bytes) > 0) { }
        if (m_quit)
            m_quit();
    });
}

QuitOnSignals::~QuitOnSignals()
{
    if (!m_notifier)
        return;
    struct sigaction action { };
    action.sa_handler = SIG_DFL;
    // The handlers go before the sockets close, as they write to signalPipe[1].
    for (int signal : QuitSignals)
        sigaction(signal, &action, nullptr);
    delete m_notifier;
    m_notifier = nullptr;
    ::close(signalPipe[0]);
    ::close(signalPipe[1]);
    signalPipe[0] = signalPipe[1] = -1;
}

} // namespace velmora
