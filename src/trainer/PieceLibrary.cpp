// SPDX-License-Identifier: GPL-3.0-or-later
#include "PieceLibrary.h"

#include <QDir>
#include <QFile>

#include <algorithm>

namespace velmora {

std::vector<LibraryPiece> readPieceLibrary(const QStringList& folders)
{
    std::vector<LibraryPiece> pieces;
    for (const QString& folder : folders) {
        QFile index(QDir(folder).filePath(QStringLiteral("index.txt")));
        if (!index.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        for (const QString& line : QString::fromUtf8(index.readAll()).split('\n', Qt::SkipEmptyParts)) {
            const QStringList fields = line.split('\t');
            bool isNumber = false;
            const int level = fields.value(0).toInt(&isNumber);
            // Only a plain name: the index cannot send the program outside its folder.
            const QString name = fields.value(1);
            if (fields.size() != 3 || !isNumber || name.isEmpty() || name.contains('/') || name.startsWith('.'))
                continue;
            pieces.push_back({ level, QDir(folder).filePath(name + QStringLiteral(".musicxml")), fields[2] });
        }
        break;
    }
    std::ranges::stable_sort(pieces, [](const LibraryPiece& a, const LibraryPiece& b) { return a.level < b.level; });
    return pieces;
}

} // namespace velmora
