// SPDX-License-Identifier: GPL-3.0-or-later
#include "Panels.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

namespace velmora {

BevelPanel::BevelPanel(QWidget* parent)
    : QWidget(parent)
    , m_background(palette().color(QPalette::Button))
{
}

void BevelPanel::setBevel(Bevel bevel)
{
    if (m_bevel != bevel) {
        m_bevel = bevel;
        update();
    }
}

void BevelPanel::setBackground(const QColor& colour)
{
    if (m_background != colour) {
        m_background = colour;
        update();
    }
}

void BevelPanel::setCaption(const QString& caption)
{
    m_caption = caption;
    setAccessibleName(caption.trimmed()); // what a screen reader says of a painted button
    update();
}

void BevelPanel::setCaptionColour(const QColor& colour)
{
    if (m_captionColour != colour) {
        m_captionColour = colour;
        update();
    }
}

void BevelPanel::setCaptionAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

void BevelPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area = rect();
    painter.fillRect(area, m_background);
    if (m_bevel != Bevel::None) {
        const QColor light = Qt::white;
        const QColor dark = palette().color(QPalette::Dark);
        const QColor topLeft = m_bevel == Bevel::Raised ? light : dark;
        const QColor bottomRight = m_bevel == Bevel::Raised ? dark : light;
        painter.setPen(topLeft);
        painter.drawLine(area.topLeft(), area.topRight());
        painter.drawLine(area.topLeft(), area.bottomLeft());
        painter.setPen(bottomRight);
        painter.drawLine(area.bottomLeft(), area.bottomRight());
        painter.drawLine(area.topRight(), area.bottomRight());
    }
    if (!m_caption.isEmpty()) {
        painter.setPen(m_captionColour);
        painter.setFont(font());
        const QRect textArea = area.adjusted(2, 1, -2, -1);
        // Captions are laid out as written, leading blanks included.
        painter.drawText(textArea, static_cast<int>(m_alignment | Qt::AlignVCenter) | Qt::TextDontClip, m_caption);
    }
    if (!m_letter.isNull()) {
        painter.setPen(m_background == QColor(Qt::black) ? QColor(Qt::white) : QColor(40, 90, 200));
        painter.drawText(area.adjusted(0, 0, 0, -6), Qt::AlignHCenter | Qt::AlignBottom, QString(m_letter));
    }
    if (m_marked) {
        // A small triangle at the top: the computer keyboard's Z plays this key.
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(40, 90, 200));
        const int middle = width() / 2;
        painter.drawPolygon(QPolygon { QPoint(middle - 5, 2), QPoint(middle + 5, 2), QPoint(middle, 7) });
    }
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
        painter.drawRect(area.adjusted(3, 3, -4, -4));
    }
}

void BevelPanel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_leftDown = true;
    emit pressed(event->button());
}

void BevelPanel::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = event->button() == Qt::LeftButton && m_leftDown && rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        m_leftDown = false;
    emit released(event->button());
    if (click)
        emit clicked();
}

// On X11 a widget gets the second press of a double click as this event alone
// (press, release, double click, release).
void BevelPanel::mouseDoubleClickEvent(QMouseEvent* event)
{
    m_doubleClickPress = true;
    mousePressEvent(event);
    m_doubleClickPress = false;
}

void BevelPanel::mouseMoveEvent(QMouseEvent*) { emit hovered(); }

// With the keyboard, Space (or Enter) is a left press and its release a click.
void BevelPanel::setLetter(QChar letter, bool marked)
{
    if (letter == m_letter && marked == m_marked)
        return;
    m_letter = letter;
    m_marked = marked;
    update();
}

void BevelPanel::keyPressEvent(QKeyEvent* event)
{
    const bool activates = event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!activates || focusPolicy() == Qt::NoFocus) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (!event->isAutoRepeat() && !m_keyDown) {
        m_keyDown = true;
        emit pressed(Qt::LeftButton);
    }
}

void BevelPanel::keyReleaseEvent(QKeyEvent* event)
{
    if (event->isAutoRepeat() || !m_keyDown) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    m_keyDown = false;
    emit released(Qt::LeftButton);
    emit clicked();
}

void BevelPanel::focusInEvent(QFocusEvent*) { update(); }
void BevelPanel::focusOutEvent(QFocusEvent*)
{
    if (m_keyDown) {
        m_keyDown = false;
        emit released(Qt::LeftButton);
    }
    update();
}

ShapeWidget::ShapeWidget(Kind kind, QColor fill, QColor outline, QWidget* parent)
    : QWidget(parent)
    , m_kind(kind)
    , m_fill(fill)
    , m_outline(outline)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_kind == Kind::Rectangle) {
        painter.fillRect(rect(), m_outline.isValid() ? m_outline : m_fill);
        if (m_outline.isValid() && width() > 2 && height() > 2)
            painter.fillRect(rect().adjusted(1, 1, -1, -1), m_fill);
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(m_outline.isValid() ? QPen(m_outline, 1) : Qt::NoPen);
    painter.setBrush(m_fill);
    // Corners rounded by an ellipse of a quarter of the shorter side.
    const qreal radius = qMin(width(), height()) / 8.0;
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

VectorPicture::VectorPicture(const QString& resource, QWidget* parent)
    : QWidget(parent)
    , m_renderer(new QSvgRenderer(resource, this))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void VectorPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_renderer->render(&painter, QRectF(rect()));
}

MarkLabel::MarkLabel(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void MarkLabel::setMark(Mark mark)
{
    if (m_mark != mark) {
        m_mark = mark;
        update();
    }
}

void MarkLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(255, 0, 0), 4.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // About 30 pixels across in the 38 x 41 box, drawn on its lower part like a glyph.
    QPainterPath path;
    if (m_mark == Mark::Right) {
        path.moveTo(6, 22);
        path.lineTo(15, 33);
        path.lineTo(33, 8);
    } else {
        path.moveTo(8, 9);
        path.lineTo(30, 33);
        path.moveTo(30, 9);
        path.lineTo(8, 33);
    }
    painter.drawPath(path);
}

LinkLabel::LinkLabel(QWidget* parent)
    : QLabel(parent)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void LinkLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void LinkLabel::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        emit clicked();
    else
        QLabel::keyPressEvent(event);
}

} // namespace velmora
