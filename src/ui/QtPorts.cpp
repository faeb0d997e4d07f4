// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtPorts.h"

#include <QMessageBox>
#include <QTimer>

namespace velmora {

void MessageBoxDialogs::show(Icon icon, const QString& title, const QString& text)
{
    m_pending.push_back({ icon, title, text });
    if (m_showing)
        return;
    // Shown from the event loop, so that a box asked for during start-up
    // opens over the main window rather than before it.
    m_showing = true;
    QTimer::singleShot(0, this, [this] { showNext(); });
}

void MessageBoxDialogs::showNext()
{
    if (m_pending.empty()) {
        m_showing = false;
        return;
    }
    const Pending next = m_pending.front();
    m_pending.pop_front();
    m_showing = true;
    auto* box = new QMessageBox(
        next.icon == Icon::Error ? QMessageBox::Critical : QMessageBox::Information, next.title, next.text, QMessageBox::Ok, m_owner);
    box->setObjectName(next.icon == Icon::Error ? QStringLiteral("errorBox") : QStringLiteral("reportBox"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    QObject::connect(box, &QMessageBox::finished, this, [this] { showNext(); });
    box->show();
}

} // namespace velmora
