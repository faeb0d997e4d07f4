// SPDX-License-Identifier: GPL-3.0-or-later
// For measurements: with VELMORA_REPORT_STARTUP set, says on standard error
// when each step of the start-up ends, in microseconds of the wall clock (the
// clock a shell's $EPOCHREALTIME reads, so that the time before main() can be
// told from the moment the process was started).
#pragma once

#include <QEvent>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace velmora {

class StartupReport : public QObject {
public:
    StartupReport()
        : m_enabled(std::getenv("VELMORA_REPORT_STARTUP") != nullptr)
    {
    }

    void stepDone(const char* step) const
    {
        if (!m_enabled)
            return;
        const auto now = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch());
        std::fprintf(stderr, "velmora: start-up %s at %lld us\n", step, static_cast<long long>(now.count()));
        std::fflush(stderr);
    }

    // Reports "first frame" once the window's first paint has been handled and flushed.
    void watchFirstPaint(QObject* window)
    {
        if (m_enabled)
            window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] { stepDone("first frame"); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_enabled;
};

} // namespace velmora
