// SPDX-License-Identifier: GPL-3.0-or-later
// Wakes the thread that owns it from any other thread, a real-time callback
// among them: wake() is one write to an eventfd, with no allocation and no
// lock (a queued Qt call would allocate an event and take Qt's post-event
// lock inside the driver's callback). The owner's event loop watches the
// eventfd and runs the handler once for any number of wakes since the last.
#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

namespace velmora {

class ThreadWake final : public QObject {
public:
    explicit ThreadWake(std::function<void()> handler, QObject* parent = nullptr);
    ~ThreadWake() override;
    ThreadWake(const ThreadWake&) = delete;
    ThreadWake& operator=(const ThreadWake&) = delete;

    // Any thread. Safe to call while the owner is being destroyed only
    // until the destructor starts: end the waking threads first.
    void wake() const;

private:
    void onReadable();

    int m_eventFd = -1;
    QSocketNotifier* m_notifier = nullptr;
    std::function<void()> m_handler;
};

} // namespace velmora
