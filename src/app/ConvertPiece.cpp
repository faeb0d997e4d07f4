// SPDX-License-Identifier: GPL-3.0-or-later
#include "ConvertPiece.h"

#include "MusicXml.h"

#include <QFileInfo>
#include <QSaveFile>

namespace velmora {

// Reads a piece, titles it after its file if it has no title, and writes it as MusicXML, handing
// back an exit code and text for the terminal. A failed read or write gives code 1. What the
// reader left out is only named in the message, and the code stays 0.
Conversion convertPiece(const QString& from, const QString& to)
{
    PieceReading reading = readPieceFile(from.toStdString());
    if (!reading.piece) {
        QString why = QString::fromUtf8(nameOf(reading.error));
        if (!reading.detail.empty())
            why += QStringLiteral(" (%1)").arg(QString::fromStdString(reading.detail));
        return { 1, QStringLiteral("velmora: cannot read '%1': %2\n").arg(from, why) };
    }
    if (reading.piece->title.empty()) // a MIDI file seldom names its piece: the file's name does
        reading.piece->title = QFileInfo(from).completeBaseName().toStdString();
    QSaveFile out(to);
    const std::string xml = writeMusicXml(*reading.piece);
    // QSaveFile writes to a temporary file that replaces `to` at commit(), so a failed or short
    // write leaves an older file there as it was.
    if (!out.open(QIODevice::WriteOnly) || out.write(xml.data(), static_cast<qint64>(xml.size())) != static_cast<qint64>(xml.size())
        || !out.commit())
        return { 1, QStringLiteral("velmora: cannot write '%1': %2\n").arg(to, out.errorString()) };
    Conversion done;
    if (!reading.piece->leftOut.empty()) {
        QStringList names;
        for (LeftOut what : reading.piece->leftOut)
            names << QString::fromUtf8(nameOf(what));
        done.message = QStringLiteral("velmora: '%1' left out of '%2': %3\n").arg(from, to, names.join(", "));
    }
    return done;
}

} // namespace velmora
