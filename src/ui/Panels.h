// SPDX-License-Identifier: GPL-3.0-or-later
// The plain painted controls the window is built from: bevelled panels (keys,
// function buttons), shapes (staff lines, frames, bars), vector pictures, the
// right/wrong mark and the link label. All paint with QPainter from vectors, so
// they stay sharp at any scale factor.
#pragma once

#include "PracticeSession.h"

#include <QColor>
#include <QLabel>
#include <QString>
#include <QWidget>

class QSvgRenderer;

namespace velmora {

enum class Bevel { None, Raised, Lowered };

// A panel with a one-pixel bevel, a background colour and a caption.
class BevelPanel : public QWidget {
    Q_OBJECT
public:
    explicit BevelPanel(QWidget* parent = nullptr);

    void setBevel(Bevel bevel);
    Bevel bevel() const { return m_bevel; }
    void setBackground(const QColor& colour);
    QColor background() const { return m_background; }
    void setCaption(const QString& caption);
    QString caption() const { return m_caption; }
    void setCaptionColour(const QColor& colour);
    QColor captionColour() const { return m_captionColour; }
    void setCaptionAlignment(Qt::Alignment alignment);
    Qt::Alignment captionAlignment() const { return m_alignment; }
    // A key's computer-keyboard letter, written small near its bottom (empty: none),
    // and the mark of the lowest key the computer keyboard plays.
    void setLetter(QChar letter, bool marked);
    QChar letter() const { return m_letter; }
    bool isMarked() const { return m_marked; }
    // The data a panel carries: a key's note name, "FUNC" on a function button.
    QString hint;
    // True while pressed() is emitted for the second press of a double click.
    bool isDoubleClickPress() const { return m_doubleClickPress; }

signals:
    void pressed(Qt::MouseButton button);
    void released(Qt::MouseButton button);
    // A left press released over the same panel.
    void clicked();
    void hovered();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void keyReleaseEvent(QKeyEvent*) override;
    void focusInEvent(QFocusEvent*) override;
    void focusOutEvent(QFocusEvent*) override;

private:
    Bevel m_bevel = Bevel::Raised;
    QColor m_background;
    QString m_caption;
    QColor m_captionColour = Qt::black;
    Qt::Alignment m_alignment = Qt::AlignCenter;
    bool m_leftDown = false;
    bool m_keyDown = false;
    bool m_doubleClickPress = false;
    QChar m_letter;
    bool m_marked = false;
};

// A filled shape with an optional one-pixel outline.
class ShapeWidget : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Rectangle, RoundRectangle };
    ShapeWidget(Kind kind, QColor fill, QColor outline, QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Kind m_kind;
    QColor m_fill;
    QColor m_outline; // invalid: no outline
};

// An SVG picture drawn to the widget's size.
class VectorPicture : public QWidget {
    Q_OBJECT
public:
    VectorPicture(const QString& resource, QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QSvgRenderer* m_renderer;
};

// The right/wrong mark: a check mark or a cross, in red.
class MarkLabel : public QWidget {
    Q_OBJECT
public:
    explicit MarkLabel(QWidget* parent);
    void setMark(Mark mark);
    Mark mark() const { return m_mark; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Mark m_mark = Mark::Right;
};

// An underlined label that reacts to a left click.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(QWidget* parent);
signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void paintEvent(QPaintEvent*) override;
};

} // namespace velmora
