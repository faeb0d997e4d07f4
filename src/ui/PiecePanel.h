// SPDX-License-Identifier: GPL-3.0-or-later
// The studio's piece controls (studioPiece): the library's pieces by level,
// "Open piece…", the hand, the measures from and to, the loop, and what
// practised music can be saved as (MusicXML, a PDF worksheet). It shows and
// asks; the studio window does the work.
#pragma once

#include "Language.h"
#include "PieceLibrary.h"
#include "Runs.h"

#include <QGroupBox>

#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace velmora {

class PiecePanel : public QGroupBox {
    Q_OBJECT
public:
    PiecePanel(const Language& language, std::vector<LibraryPiece> library, QWidget* parent);

    // The piece practised (an empty title: generated lines), its measures and staves.
    void showPiece(const QString& title, int measures, int staves, const QString& leftOut);
    void showChoice(const PieceChoice& choice);
    PieceChoice choice() const;
    // A library piece's level, by its file; nothing for a file of the learner's.
    std::optional<int> levelOf(const QString& path) const
    {
        for (const LibraryPiece& piece : m_library)
            if (piece.path == path)
                return piece.level;
        return std::nullopt;
    }

signals:
    void libraryPieceChosen(const QString& path); // an empty path: generated lines
    void openRequested();
    void choiceChanged();
    void saveMusicXmlRequested();
    void worksheetRequested();

private:
    QString translated(const char* source, const char* comment = nullptr) const;
    Language m_language;
    std::vector<LibraryPiece> m_library;
    QComboBox* m_pieces = nullptr; // cbPieces
    QLabel* m_title = nullptr; // lblPiece
    QLabel* m_leftOut = nullptr; // lblPieceLeftOut
    QComboBox* m_hands = nullptr; // cbPieceHands
    QSpinBox* m_from = nullptr; // sbPieceFrom
    QSpinBox* m_to = nullptr; // sbPieceTo
    QCheckBox* m_loop = nullptr; // cbPieceLoop
    bool m_showing = false;
};

} // namespace velmora
