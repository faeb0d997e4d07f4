// SPDX-License-Identifier: GPL-3.0-or-later
// The staff panel panWord: frame, five lines, ledger lines, clefs, the note
// head, the sharp sign and the right/wrong mark, each a child control with the
// window layout's name and place. render() makes it show an engine state.
#pragma once

#include "LedgerLines.h"
#include "PracticeSession.h"

#include <QWidget>

#include <array>

class QLabel;

namespace velmora {

class MarkLabel;
class VectorPicture;

class StaffPanel : public QWidget {
    Q_OBJECT
public:
    explicit StaffPanel(QWidget* parent);
    void render(const StaffDisplay& display);
    void showClef(Clef clef);

private:
    void renderChord(const std::vector<ChordHead>& heads);
    std::array<QWidget*, 4> m_above {};
    std::array<QWidget*, 4> m_below {};
    VectorPicture* m_noteHead = nullptr;
    VectorPicture* m_treble = nullptr;
    VectorPicture* m_bass = nullptr;
    QLabel* m_sharp = nullptr;
    MarkLabel* m_mark = nullptr;
    std::array<VectorPicture*, 4> m_extraHeads {};
    std::array<QLabel*, 4> m_extraSharps {};
};

} // namespace velmora
