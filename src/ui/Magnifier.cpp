// SPDX-License-Identifier: GPL-3.0-or-later
#include "Magnifier.h"

#include <QPainter>
#include <QVBoxLayout>

namespace velmora {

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

Magnifier::Magnifier()
    : m_image(new StretchedPicture(this))
{
    setObjectName("Form3");
    setWindowTitle(QStringLiteral("放大镜"));
    setAttribute(Qt::WA_QuitOnClose, false);
    m_image->setObjectName("Image1");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_image);
    resize(283, 210);
    move(192, 106);
}

} // namespace velmora
