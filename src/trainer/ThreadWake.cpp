// SPDX-License-Identifier: GPL-3.0-or-later
#include "ThreadWake.h"

#include <QSocketNotifier>

#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdio>

namespace velmora {

ThreadWake::ThreadWake(std::function<void()> handler, QObject* parent)
    : QObject(parent)
    , m_eventFd(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
    , m_handler(std::move(handler))
{
    if (m_eventFd < 0) {
        // Only when the process is out of file descriptors; nothing can be woken then.
        std::perror("velmora: eventfd");
        return;
    }
    m_notifier = new QSocketNotifier(m_eventFd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &ThreadWake::onReadable);
}

ThreadWake::~ThreadWake()
{
    delete m_notifier;
    if (m_eventFd >= 0)
        ::close(m_eventFd);
}

void ThreadWake::wake() const
{
    if (m_eventFd >= 0)
        eventfd_write(m_eventFd, 1); // adds to the counter; never blocks short of 2^64 - 1 wakes
}

void ThreadWake::onReadable()
{
    eventfd_t wakes = 0;
    eventfd_read(m_eventFd, &wakes); // reset before handling: a wake from now on is seen again
    if (m_handler)
        m_handler();
}

} // namespace velmora
