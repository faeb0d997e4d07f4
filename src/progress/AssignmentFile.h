// SPDX-License-Identifier: GPL-3.0-or-later
// What the assignment and the result files share: reading a whole file no
// larger than its cap, telling JSON that is cut off from what is not JSON,
// the format's name and version, and reading fields with the first reason
// to refuse kept.
#pragma once

#include "Assignment.h"

#include <QJsonObject>

namespace velmora {

// Size first, then the bytes: no more than `largest` is ever read.
FileRefusal readWholeFile(const QString& path, qint64 largest, QByteArray& bytes);
// The bytes to a temporary file that then replaces `path`: never half a file.
bool writeWholeFile(const QByteArray& bytes, const QString& path, FileRefusal* refusal);
// The top object of a file of the format `name` in a version up to `newest`.
FileRefusal parseFormat(QByteArrayView bytes, qint64 largest, const char* name, int newest, QJsonObject& top);

// Each read names its key and the object it is in ("rules", "tempo" gives
// "rules.tempo"); after the first refusal every read gives a default and the
// refusal stays the first one.
class FieldReader {
public:
    bool ok() const { return !m_refusal; }
    const FileRefusal& refusal() const { return m_refusal; }
    void refuse(FileRefusal refusal);
    void refuseBad(const QString& at, const char* key);

    QJsonValue value(const QJsonObject& object, const char* key, const QString& at);
    int integer(const QJsonObject& object, const char* key, const QString& at, int lowest, int highest);
    qint64 integer64(const QJsonObject& object, const char* key, const QString& at, qint64 lowest, qint64 highest);
    double number(const QJsonObject& object, const char* key, const QString& at, double lowest, double highest);
    bool flag(const QJsonObject& object, const char* key, const QString& at);
    QString text(const QJsonObject& object, const char* key, const QString& at, int longest);
    QJsonObject object(const QJsonObject& object, const char* key, const QString& at);
    QJsonArray array(const QJsonObject& object, const char* key, const QString& at, qsizetype longest);

private:
    FileRefusal m_refusal;
};

} // namespace velmora
