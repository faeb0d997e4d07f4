// SPDX-License-Identifier: GPL-3.0-or-later
// SIGTERM (a desktop logging out, `kill`), SIGINT (Ctrl+C in a terminal) and
// SIGHUP (the terminal closed) end the program as closing its window does:
// the open run and the history are saved and the sound server's clients are
// closed. Left to their default, the signals end the process on the spot, and
// a JACK server cleaning up after clients never closed can take a wake-up of
// the next start's clients of the same names with them.
#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

namespace velmora {

class QuitOnSignals : public QObject {
public:
    // `quit` runs on the thread that made this object, in its event loop.
    explicit QuitOnSignals(std::function<void()> quit, QObject* parent = nullptr);
    ~QuitOnSignals() override;
    // Set up once; false when the system refused (the signals keep their default).
    bool isWatching() const { return m_notifier != nullptr; }

private:
    std::function<void()> m_quit;
    QSocketNotifier* m_notifier = nullptr;
};

} // namespace velmora
