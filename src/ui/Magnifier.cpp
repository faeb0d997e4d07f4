// SPDX-License-Identifier: GPL-3.0-or-later
#include "Magnifier.h"

#include <QEvent>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

namespace velmora {

// Shows a still picture stretched over a window, and tells its owner when that window has its
// frame and when it moves. A show or hide clears the painted mark, the first paint afterwards sets
// it, and a waiting callback then runs from the event loop.
void StretchedPicture::setPicture(const QPixmap& picture)
{
    m_picture = picture;
    update();
}

void StretchedPicture::paintEvent(QPaintEvent*)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Stretched in both directions, the aspect ratio not kept.
    painter.drawPixmap(rect(), m_picture);
}

void Magnifier::whenFramed(std::function<void()> then)
{
    if (m_painted && isVisible()) {
        then();
        return;
    }
    // Only one callback waits at a time; a later call replaces it.
    m_whenFramed = std::move(then);
}

bool Magnifier::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
        m_painted = false;
        break;
    case QEvent::Paint:
        if (!m_painted) {
            m_painted = true;
            // After this paint has been handled, not inside it.
            if (m_whenFramed)
                QTimer::singleShot(0, this, [this] {
                    // Taken out before it runs, so it runs once and may itself call whenFramed. If
                    // the window is hidden by now, it is dropped.
                    if (auto then = std::exchange(m_whenFramed, nullptr); then && isVisible())
                        then();
                });
        }
        break;
    default:
        break;
    }
    return handled;
}

void Magnifier::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    // Moves made while the window is hidden are not reported.
    if (onMoved && isVisible())
        onMoved();
}

Magnifier::Magnifier()
    : m_image(new StretchedPicture(this))
{
    setObjectName("Form3");
    setWindowTitle(QStringLiteral("放大镜"));
    // An open magnifier does not keep the program running once the other windows are closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    m_image->setObjectName("Image1");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_image);
    resize(283, 210);
    move(192, 106);
}

} // namespace velmora
