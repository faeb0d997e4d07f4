// SPDX-License-Identifier: GPL-3.0-or-later
// A piano keyboard from C2 to C7 painted at whatever size it is given, with
// the on-screen keyboard's look: raised white keys, black keys, a key held
// down lowered and grey. The reading studio plays on it.
#pragma once

#include <QFont>
#include <QWidget>

#include <functional>
#include <map>
#include <optional>
#include <set>

namespace velmora {

class PianoStrip : public QWidget {
    Q_OBJECT
public:
    static constexpr int LowestKey = 36; // C2
    static constexpr int HighestKey = 96; // C7

    explicit PianoStrip(QWidget* parent = nullptr);

    void setHeldKeys(const std::set<int>& keys);
    const std::set<int>& heldKeys() const { return m_held; }
    // Names written on the white keys (a function of the MIDI note), or none.
    void setKeyNames(std::function<QString(int midiNote)> nameOf);
    // The computer keyboard's letters on the keys they play, and a mark on the lowest.
    void setLetters(std::map<int, QChar> letters);
    // The key under a point, if any: black keys lie over the white ones.
    std::optional<int> keyAt(QPoint point) const;
    QRect keyRect(int midiNote) const;
    // The font of the names on the keys: small enough for the widest one
    // ("соль2", "ファ2") to fit inside its key.
    QFont keyNameFont() const;

    QSize sizeHint() const override { return { 720, 120 }; }
    QSize minimumSizeHint() const override { return { 360, 60 }; }

signals:
    void keyPressed(int midiNote);
    void keyReleased(int midiNote);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    double whiteWidth() const;
    std::set<int> m_held;
    std::map<int, QString> m_names; // by MIDI note; empty: no names shown
    std::map<int, QChar> m_letters;
    std::optional<int> m_mouseKey;
};

} // namespace velmora
