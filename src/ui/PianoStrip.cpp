// SPDX-License-Identifier: GPL-3.0-or-later
#include "PianoStrip.h"

#include "NoteTable.h"

#include <QMouseEvent>
#include <QPainter>

namespace velmora {

namespace {

constexpr int WhiteKeys = 36;
const QColor KeyWhite(255, 255, 255);
const QColor KeyDown(200, 200, 200);
const QColor KeyNameGrey(100, 100, 100);
const QColor LetterBlue(40, 90, 200);

bool isBlack(int midiNote) { return isBlackKey(OctaveKeyNames[static_cast<std::size_t>(midiNote % 12)]); }

// White keys from C2 that lie below a key (a black key counts the white one on its left).
int whiteIndex(int midiNote)
{
    constexpr int WhitesBefore[12] = { 0, 0, 1, 1, 2, 3, 3, 4, 4, 5, 5, 6 };
    const int fromC2 = midiNote - PianoStrip::LowestKey;
    return fromC2 / 12 * 7 + WhitesBefore[fromC2 % 12];
}

} // namespace

PianoStrip::PianoStrip(QWidget* parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setCursor(Qt::PointingHandCursor);
}

double PianoStrip::whiteWidth() const { return width() / static_cast<double>(WhiteKeys); }

QRect PianoStrip::keyRect(int midiNote) const
{
    const double w = whiteWidth();
    const int left = static_cast<int>(whiteIndex(midiNote) * w);
    if (!isBlack(midiNote))
        return QRect(left, 0, static_cast<int>((whiteIndex(midiNote) + 1) * w) - left, height());
    // As on the main window: 13 of a white key's 25, from 18 into the key on the left.
    const double blackWidth = w * 13.0 / 25.0;
    return QRect(static_cast<int>(whiteIndex(midiNote) * w + w * 18.0 / 25.0), 0, static_cast<int>(blackWidth), height() * 107 / 153);
}

std::optional<int> PianoStrip::keyAt(QPoint point) const
{
    if (!rect().contains(point))
        return std::nullopt;
    for (int key = LowestKey; key <= HighestKey; ++key)
        if (isBlack(key) && keyRect(key).contains(point))
            return key;
    for (int key = LowestKey; key <= HighestKey; ++key)
        if (!isBlack(key) && keyRect(key).contains(point))
            return key;
    return std::nullopt;
}

void PianoStrip::setHeldKeys(const std::set<int>& keys)
{
    if (keys == m_held)
        return;
    m_held = keys;
    update();
}

QFont PianoStrip::keyNameFont() const
{
    QFont small = font();
    const int pixels = std::max(8, static_cast<int>(whiteWidth() * 0.45));
    small.setPixelSize(pixels);
    int widest = 0;
    const QFontMetrics metrics(small);
    for (const auto& [key, name] : m_names)
        widest = std::max(widest, metrics.horizontalAdvance(name));
    const int room = static_cast<int>(whiteWidth()) - 2;
    if (widest > room && room > 0)
        small.setPixelSize(std::max(5, pixels * room / widest));
    return small;
}

void PianoStrip::setKeyNames(std::function<QString(int)> nameOf)
{
    // Named once here, not at every paint.
    m_names.clear();
    if (nameOf)
        for (int key = LowestKey; key <= HighestKey; ++key)
            m_names.emplace(key, nameOf(key));
    update();
}

void PianoStrip::setLetters(std::map<int, QChar> letters)
{
    m_letters = std::move(letters);
    update();
}

void PianoStrip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor dark = palette().color(QPalette::Dark);
    const auto bevel = [&painter, &dark](QRect area, bool raised) {
        area.adjust(0, 0, -1, -1);
        painter.setPen(raised ? KeyWhite : dark);
        painter.drawLine(area.topLeft(), area.topRight());
        painter.drawLine(area.topLeft(), area.bottomLeft());
        painter.setPen(raised ? dark : KeyWhite);
        painter.drawLine(area.bottomLeft(), area.bottomRight());
        painter.drawLine(area.topRight(), area.bottomRight());
    };
    painter.setFont(keyNameFont());
    const int lowestLettered = m_letters.empty() ? -1 : m_letters.begin()->first;
    for (int pass = 0; pass < 2; ++pass)
        for (int key = LowestKey; key <= HighestKey; ++key) {
            const bool black = isBlack(key);
            if (black != (pass == 1))
                continue;
            const QRect area = keyRect(key);
            const bool down = m_held.contains(key);
            if (black) {
                painter.fillRect(area, down ? QColor(90, 90, 90) : QColor(Qt::black));
            } else {
                painter.fillRect(area, down ? KeyDown : KeyWhite);
                bevel(area, !down);
                painter.setPen(QColor(160, 160, 160));
                painter.drawLine(area.topRight(), area.bottomRight());
                if (!m_names.empty()) {
                    painter.setPen(KeyNameGrey);
                    painter.drawText(area.adjusted(1, 0, -1, -4), Qt::AlignHCenter | Qt::AlignBottom, m_names.at(key));
                }
            }
            if (const auto letter = m_letters.find(key); letter != m_letters.end() && !m_names.empty()) {
                painter.setPen(black ? QColor(Qt::white) : LetterBlue);
                painter.drawText(
                    area.adjusted(1, 0, -1, -area.height() / (black ? 6 : 4)), Qt::AlignHCenter | Qt::AlignBottom, letter->second);
            }
            if (key == lowestLettered) {
                // The computer keyboard's lowest key: a small triangle at its top.
                const QPoint top(area.center().x(), 2);
                const int size = std::max(3, area.width() / 4);
                painter.setPen(Qt::NoPen);
                painter.setBrush(LetterBlue);
                painter.drawPolygon(QPolygon { top + QPoint(-size, 0), top + QPoint(size, 0), top + QPoint(0, size) });
            }
        }
}

void PianoStrip::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_mouseKey = keyAt(event->position().toPoint());
    if (m_mouseKey)
        emit keyPressed(*m_mouseKey);
}

void PianoStrip::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_mouseKey)
        emit keyReleased(*std::exchange(m_mouseKey, std::nullopt));
}

} // namespace velmora
