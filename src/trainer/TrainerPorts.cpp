// SPDX-License-Identifier: GPL-3.0-or-later
#include "TrainerPorts.h"

#include <QTimer>

namespace velmora {

namespace {

class QtTimer final : public Timer {
public:
    explicit QtTimer(bool singleShot)
    {
        m_timer.setSingleShot(singleShot);
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (onTimeout)
                onTimeout();
        });
    }
    void start(int intervalMs) override { m_timer.start(intervalMs); }
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
};

} // namespace

std::unique_ptr<Timer> QtTimerFactory::createTimer(bool singleShot) { return std::make_unique<QtTimer>(singleShot); }

} // namespace velmora
