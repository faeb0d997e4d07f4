// SPDX-License-Identifier: GPL-3.0-or-later
// The pieces that come with the program: a folder of MusicXML files and an
// index of them ("level<TAB>name<TAB>title" a line), found in the first of
// the folders given that has one.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace velmora {

struct LibraryPiece {
    int level = 1;
    QString path;
    QString title;
};

// Easiest first, in the index's order within a level; empty where no folder has an index.
std::vector<LibraryPiece> readPieceLibrary(const QStringList& folders);

} // namespace velmora
