// SPDX-License-Identifier: GPL-3.0-or-later
#include "StaffPanel.h"

#include "Panels.h"

#include <QLabel>

namespace velmora {

namespace {

// Shows one note or a chord on a small staff of fixed pixel positions. The constructor creates
// every widget once, as children that the panel owns, and hides those that depend on the note.
// After that render just moves, shows and hides them from a StaffDisplay, handing chords to
// renderChord, while showClef switches the clef on its own. Neither call undoes the other, so they
// can come in either order.
constexpr int NoteHeadX = 92; // imgYF
constexpr int SharpX = 84; // lbBD
constexpr int SecondOffset = 14; // the upper head of a second, to the right
constexpr int SharpColumnWidth = 8;

QWidget* line(QWidget* parent, const char* name, int x, int y, int width)
{
    auto* shape = new ShapeWidget(ShapeWidget::Kind::Rectangle, Qt::black, QColor(), parent);
    shape->setObjectName(name);
    shape->setGeometry(x, y, width, 2);
    return shape;
}

// Returns the widget with its own type, so that the constructor can create, place and store it in
// one expression.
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
    // Back to front, as the layout stacks them.
    place(new ShapeWidget(ShapeWidget::Kind::RoundRectangle, Qt::white, Qt::black, this), "Shape2", 0, 0, 172, 141);
    // The index counts outwards from the staff, as render expects: m_above[0] at 43 is one 9-pixel
    // step over the top line at 52, and m_above[3] at 16 is the farthest. m_below runs the same
    // way from 97 to 124.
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
    // Puts the lines at 52, 61, 70, 79 and 88, the same 9-pixel step as the ledger lines, so that
    // both form one grid.
    for (int i = 0; i < 5; ++i)
        line(this, staffLines[i], 16, 52 + 9 * i, 129);
    m_below[3] = line(this, "spd4", 93, 124, 16);
    m_noteHead = place(new VectorPicture(":/velmora/note-head.svg", this), "imgYF", 92, 93, 16, 8, false);
    m_treble = place(new VectorPicture(":/velmora/treble-clef.svg", this), "imgGY", 23, 40, 23, 60);
    m_bass = place(new VectorPicture(":/velmora/bass-clef.svg", this), "imgDY", 23, 54, 26, 32, false);
    m_sharp = place(new QLabel("#", this), "lbBD", 84, 87, 10, 18, false);
    QFont sharpFont;
    sharpFont.setFamilies({ "Courier New", "Liberation Mono", "DejaVu Sans Mono", "monospace" });
    // A size in pixels keeps the sharp in step with the fixed geometry, whatever the screen's
    // resolution.
    sharpFont.setPixelSize(16);
    m_sharp->setFont(sharpFont);
    m_sharp->setAttribute(Qt::WA_TransparentForMouseEvents);
    // A chord's further heads and sharps; hidden until a chord is drawn.
    const char* headNames[] = { "Image1", "Image5", "Image6", "Image7" };
    for (int i = 0; i < 4; ++i) {
        m_extraHeads[static_cast<std::size_t>(i)]
            = place(new VectorPicture(":/velmora/note-head.svg", this), headNames[i], 100 + 8 * i, 101 + 8 * i, 16, 8, false);
        // Names the sharps lbBD2 to lbBD5. The temporary string lives until place returns, and the
        // object name is a copy by then.
        auto* sharp = place(new QLabel("#", this), qPrintable(QStringLiteral("lbBD%1").arg(i + 2)), 84, 87, 10, 18, false);
        sharp->setFont(sharpFont);
        sharp->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_extraSharps[static_cast<std::size_t>(i)] = sharp;
    }
    // line leaves its shapes to appear with the panel, so the ledger lines have to be hidden
    // explicitly until render asks for them.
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
    // An empty chord means a single note, placed by its own fields. The extra heads and sharps are
    // hidden here, or those of an earlier chord would stay on the staff.
    if (display.chordHeads.empty()) {
        m_noteHead->move(NoteHeadX, display.noteHeadTop);
        m_noteHead->setVisible(display.noteHeadVisible);
        m_sharp->move(SharpX, display.sharpTop);
        m_sharp->setVisible(display.sharpVisible);
        for (std::size_t i = 0; i < m_extraHeads.size(); ++i) {
            m_extraHeads[i]->hide();
            m_extraSharps[i]->hide();
        }
    } else {
        renderChord(display.chordHeads);
    }
    m_mark->setMark(display.mark);
    m_mark->setVisible(display.markVisible);
}

void StaffPanel::renderChord(const std::vector<ChordHead>& heads)
{
    // The lowest head is imgYF, the others the hidden extra heads of the layout.
    for (std::size_t i = 0; i <= m_extraHeads.size(); ++i) {
        QWidget* head = i == 0 ? static_cast<QWidget*>(m_noteHead) : m_extraHeads[i - 1];
        QLabel* sharp = i == 0 ? m_sharp : m_extraSharps[i - 1];
        // Heads this chord does not use are hidden, so a smaller chord can follow a larger one.
        if (i >= heads.size()) {
            head->hide();
            sharp->hide();
            continue;
        }
        const ChordHead& shown = heads[i];
        // Column 1 puts the head at 92 + 14 = 106, beside its neighbour instead of over it.
        head->move(NoteHeadX + shown.column * SecondOffset, shown.top);
        head->show();
        // Sharp columns go left, away from the heads: column 2 gives 84 - 16 = 68. The label is 18
        // high and the head 8, so starting 5 higher puts both centres at the same height.
        sharp->move(SharpX - shown.sharpColumn * SharpColumnWidth, shown.top - 5);
        sharp->setVisible(shown.sharp);
    }
}

void StaffPanel::showClef(Clef clef)
{
    // Both clefs keep their places from the constructor, which starts with the treble clef
    // showing.
    m_treble->setVisible(clef == Clef::Treble);
    m_bass->setVisible(clef == Clef::Bass);
}

} // namespace velmora
