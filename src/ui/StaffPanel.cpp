// SPDX-License-Identifier: GPL-3.0-or-later
#include "StaffPanel.h"

#include "Panels.h"

#include <QLabel>

namespace velmora {

namespace {

QWidget* line(QWidget* parent, const char* name, int x, int y, int width)
{
    auto* shape = new ShapeWidget(ShapeWidget::Kind::Rectangle, Qt::black, QColor(), parent);
    shape->setObjectName(name);
    shape->setGeometry(x, y, width, 2);
    return shape;
}

template <typename Widget> Widget* place(Widget* widget, const char* name, int x, int y, int width, int height, bool visible = true)
{
    widget->setObjectName(name);
    widget->setGeometry(x, y, width, height);
    widget->setVisible(visible);
    return widget;
}

} // namespace

StaffPanel::StaffPanel(QWidget* parent)
    : QWidget(parent)
{
    setObjectName("panWord");
    setGeometry(252, 12, 172, 141);
    // Back to front, as the design stacks them.
    place(new ShapeWidget(ShapeWidget::Kind::RoundRectangle, Qt::white, Qt::black, this), "Shape2", 0, 0, 172, 141);
    m_above[0] = line(this, "sp1", 93, 43, 16);
    m_above[1] = line(this, "sp2", 93, 34, 16);
    m_above[3] = line(this, "sp4", 93, 16, 16);
    m_above[2] = line(this, "sp3", 93, 25, 16);
    m_below[0] = line(this, "spd1", 93, 97, 16);
    m_below[1] = line(this, "spd2", 93, 106, 16);
    m_below[2] = line(this, "spd3", 93, 115, 16);
    place(new VectorPicture(":/velmora/note-speaker.svg", this), "Image2", 4, 6, 32, 32);
    m_mark = place(new MarkLabel(this), "lbRes", 131, 96, 38, 41, false);
    place(new VectorPicture(":/velmora/corner-arc.svg", this), "Image3", 0, 126, 15, 15);
    const char* staffLines[] = { "Shape10", "Shape11", "Shape12", "Shape13", "Shape14" };
    for (int i = 0; i < 5; ++i)
        line(this, staffLines[i], 16, 52 + 9 * i, 129);
    m_below[3] = line(this, "spd4", 93, 124, 16);
    m_noteHead = place(new VectorPicture(":/velmora/note-head.svg", this), "imgYF", 92, 93, 16, 8, false);
    m_treble = place(new VectorPicture(":/velmora/treble-clef.svg", this), "imgGY", 23, 40, 23, 60);
    m_bass = place(new VectorPicture(":/velmora/bass-clef.svg", this), "imgDY", 23, 54, 26, 32, false);
    m_sharp = place(new QLabel("#", this), "lbBD", 84, 87, 10, 18, false);
    QFont sharpFont;
    sharpFont.setFamilies({ "Courier New", "Liberation Mono", "DejaVu Sans Mono", "monospace" });
    sharpFont.setPixelSize(16);
    m_sharp->setFont(sharpFont);
    m_sharp->setAttribute(Qt::WA_TransparentForMouseEvents);
    for (QWidget* ledger : m_above)
        ledger->hide();
    for (QWidget* ledger : m_below)
        ledger->hide();
}

void StaffPanel::render(const StaffDisplay& display)
{
    for (std::size_t i = 0; i < 4; ++i) {
        m_above[i]->setVisible(display.ledgerAbove[i]);
        m_below[i]->setVisible(display.ledgerBelow[i]);
    }
    m_noteHead->move(m_noteHead->x(), display.noteHeadTop);
    m_noteHead->setVisible(display.noteHeadVisible);
    m_sharp->move(m_sharp->x(), display.sharpTop);
    m_sharp->setVisible(display.sharpVisible);
    m_mark->setMark(display.mark);
    m_mark->setVisible(display.markVisible);
}

void StaffPanel::showClef(Clef clef)
{
    m_treble->setVisible(clef == Clef::Treble);
    m_bass->setVisible(clef == Clef::Bass);
}

} // namespace velmora
