// SPDX-License-Identifier: GPL-3.0-or-later
// The learner's messages in real message boxes.
#pragma once

#include "TrainerPorts.h"

#include <QObject>
#include <QString>

#include <deque>

class QWidget;

namespace velmora {

// The window's message boxes. Boxes are modal but never block the caller:
// they queue, and each shows when the one before it is closed.
class MessageBoxDialogs final : public QObject, public Dialogs {
    Q_OBJECT
public:
    explicit MessageBoxDialogs(QWidget* owner = nullptr)
        : m_owner(owner)
    {
    }
    void setOwner(QWidget* owner) { m_owner = owner; }
    void show(Icon icon, const QString& title, const QString& text) override;

private:
    struct Pending {
        Icon icon;
        QString title;
        QString text;
    };
    void showNext();
    QWidget* m_owner;
    std::deque<Pending> m_pending;
    bool m_showing = false;
};

} // namespace velmora
