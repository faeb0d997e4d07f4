// SPDX-License-Identifier: GPL-3.0-or-later
#include "MicrophoneMark.h"

#include <QPainter>
#include <QPainterPath>

namespace velmora {

// The mark starts hidden by an explicit hide(), so showing its parent does not bring it up; it
// appears only once it is shown itself.
MicrophoneMark::MicrophoneMark(QWidget* parent)
    : QWidget(parent)
{
    setObjectName("imgMicrophone");
    setFixedSize(sizeHint());
    // Clicks pass through to whatever lies beneath the mark.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void MicrophoneMark::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // In a 16 × 16 box: the capsule, its holder, the stand and its foot.
    painter.scale(width() / 16.0, height() / 16.0);
    const QColor ink(0x20, 0x50, 0x90);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    // The radius 2.5 is half the width of 5, so both ends are half circles.
    painter.drawRoundedRect(QRectF(5.5, 1, 5, 8.5), 2.5, 2.5);
    QPen line(ink, 1.3, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(line);
    painter.setBrush(Qt::NoBrush);
    QPainterPath holder;
    holder.moveTo(3.5, 6.5);
    // The curve's lowest point is (8, 11), exactly where the stand begins.
    holder.cubicTo(3.5, 12.5, 12.5, 12.5, 12.5, 6.5);
    painter.drawPath(holder);
    painter.drawLine(QPointF(8, 11), QPointF(8, 14.5));
    painter.drawLine(QPointF(5, 14.5), QPointF(11, 14.5));
}

} // namespace velmora
