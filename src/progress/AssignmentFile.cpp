// SPDX-License-Identifier: GPL-3.0-or-later
#include "AssignmentFile.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>

#include <cctype>
#include <cmath>

namespace velmora {

// Moves files between disk and JSON and turns bad input into a FileRefusal instead of an
// exception. A reader starts with readWholeFile(), passes the bytes to parseFormat(), which checks
// the format's name and version and hands over the top object, then takes the fields out through a
// FieldReader. An empty refusal means success, so `bytes` and `top` are to be used only after one.
// FieldReader keeps the first refusal in m_refusal, which lets a caller read many fields in a row
// and ask ok() at the end. Writing goes through writeWholeFile() alone.
FileRefusal readWholeFile(const QString& path, qint64 largest, QByteArray& bytes)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return { FileProblem::Unreadable, {}, QStringLiteral("not a file") };
    if (info.size() > largest)
        return { FileProblem::TooLarge, {}, QStringLiteral("%1 bytes").arg(info.size()) };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return { FileProblem::Unreadable, {}, file.errorString() };
    // One byte more than allowed tells a file that grew since it was measured.
    bytes = file.read(largest + 1);
    // With a cap of 100 bytes, 101 are asked for: getting 100 means the file fits, getting 101
    // means it does not.
    if (bytes.size() > largest)
        return { FileProblem::TooLarge, {}, QStringLiteral("grew while read") };
    if (file.error() != QFileDevice::NoError)
        return { FileProblem::Unreadable, {}, file.errorString() };
    return {};
}

bool writeWholeFile(const QByteArray& bytes, const QString& path, FileRefusal* refusal)
{
    QSaveFile file(path);
    // The order matters: commit() puts the new file in place, so it runs only after every byte was
    // taken. When an earlier step fails, QSaveFile drops its temporary file and the old one at
    // `path` stays as it was.
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    if (refusal)
        *refusal = { FileProblem::Unwritable, {}, file.errorString() };
    return false;
}

FileRefusal parseFormat(QByteArrayView bytes, qint64 largest, const char* name, int newest, QJsonObject& top)
{
    if (bytes.size() > largest)
        return { FileProblem::TooLarge, {}, QStringLiteral("%1 bytes").arg(bytes.size()) };
    // `start` below is a view into this copy, so `text` has to live as long as it is used.
    const QByteArray text = bytes.toByteArray();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError) {
        // Cut off: an object begun and the parser stopped within the last
        // token's length of the end (a "\u12" or a "tru" is still being read).
        QByteArrayView start = QByteArrayView(text).trimmed();
        // A UTF-8 byte order mark would hide the opening brace from the test below.
        if (start.startsWith("\xef\xbb\xbf"))
            start = start.sliced(3).trimmed();
        // The parser's offset counts from the start of `text`, so the end is measured there too,
        // leaving out trailing spaces and line breaks that would make a cut look further away.
        qsizetype end = text.size(); // past the last character that is not a space
        while (end > 0 && std::isspace(static_cast<unsigned char>(text[end - 1])))
            --end;
        // With `end` at 200, an error at offset 194 or later counts as cut off and one at 150 as
        // broken JSON. GarbageAtEnd is left out because there the object was complete and
        // something followed it. An empty file counts as cut off.
        const bool truncated
            = start.isEmpty() || (start.startsWith('{') && error.error != QJsonParseError::GarbageAtEnd && error.offset + 6 >= end);
        return { truncated ? FileProblem::Truncated : FileProblem::NotJson, {}, error.errorString() };
    }
    // Valid JSON with an array at the top gets this far, and is another kind of file rather than a
    // damaged one.
    if (!document.isObject())
        return { FileProblem::WrongKind, {}, {} };
    top = document.object();
    const QJsonValue format = top.value("format");
    // The name is checked before the version, since a version number means nothing in a file of
    // another format. If "format" is missing or no string, the detail is empty.
    if (!format.isString() || format.toString() != QLatin1String(name))
        return { FileProblem::WrongKind, {}, format.toString() };
    const QJsonValue version = top.value("version");
    if (version.isUndefined())
        return { FileProblem::MissingField, QStringLiteral("version"), {} };
    // Kept as a double so that a huge version cannot overflow an int before it is compared. 1.5 is
    // refused because its floor is 1; 0 and text are refused too.
    const double number = version.toDouble(-1);
    if (!version.isDouble() || number < 1 || number != std::floor(number))
        return { FileProblem::BadField, QStringLiteral("version"), {} };
    if (number > newest)
        return { FileProblem::NewerVersion, QStringLiteral("version"), QString::number(number, 'f', 0) };
    return {};
}

void FieldReader::refuse(FileRefusal refusal)
{
    // Later refusals often only follow from the first, so they are dropped and the cause is what
    // gets reported.
    if (ok())
        m_refusal = std::move(refusal);
}

void FieldReader::refuseBad(const QString& at, const char* key)
{
    refuse({ FileProblem::BadField, at.isEmpty() ? QString::fromLatin1(key) : at + '.' + QLatin1String(key), {} });
}

// The typed readers all go through here, so a missing key is refused in one place. A key holding
// null is not undefined: it passes here and is then refused by the typed reader as a bad field.
QJsonValue FieldReader::value(const QJsonObject& object, const char* key, const QString& at)
{
    if (!ok())
        return {};
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isUndefined())
        refuse({ FileProblem::MissingField, at.isEmpty() ? QString::fromLatin1(key) : at + '.' + QLatin1String(key), {} });
    return value;
}

qint64 FieldReader::integer64(const QJsonObject& object, const char* key, const QString& at, qint64 lowest, qint64 highest)
{
    const QJsonValue found = value(object, key, at);
    if (!ok())
        return lowest;
    const double number = found.toDouble(std::nan(""));
    // JSON numbers are read as doubles, so a whole number is told by its floor: 4 passes, 4.5 does
    // not. The range is checked before the cast below, which would be undefined for a value that
    // does not fit.
    if (!found.isDouble() || number != std::floor(number) || number < double(lowest) || number > double(highest)) {
        refuseBad(at, key);
        return lowest;
    }
    return static_cast<qint64>(number);
}

int FieldReader::integer(const QJsonObject& object, const char* key, const QString& at, int lowest, int highest)
{
    // The cast loses nothing: both limits are ints, and the value returned lies between them or is
    // `lowest`.
    return static_cast<int>(integer64(object, key, at, lowest, highest));
}

double FieldReader::number(const QJsonObject& object, const char* key, const QString& at, double lowest, double highest)
{
    const QJsonValue found = value(object, key, at);
    if (!ok())
        return lowest;
    const double number = found.toDouble(std::nan(""));
    // Written as a negated "in range" so that a NaN, which fails every comparison, is refused as
    // well.
    if (!found.isDouble() || !(number >= lowest && number <= highest)) {
        refuseBad(at, key);
        return lowest;
    }
    return number;
}

bool FieldReader::flag(const QJsonObject& object, const char* key, const QString& at)
{
    const QJsonValue found = value(object, key, at);
    if (ok() && !found.isBool())
        refuseBad(at, key);
    return ok() && found.toBool();
}

QString FieldReader::text(const QJsonObject& object, const char* key, const QString& at, int longest)
{
    const QJsonValue found = value(object, key, at);
    // The length counts UTF-16 units, so a character outside the basic plane takes two of
    // `longest`.
    if (ok() && (!found.isString() || found.toString().size() > longest))
        refuseBad(at, key);
    return ok() ? found.toString() : QString();
}

// To read on inside the returned object, the caller passes its path as `at`, so that a refusal
// names the whole way down.
QJsonObject FieldReader::object(const QJsonObject& object, const char* key, const QString& at)
{
    const QJsonValue found = value(object, key, at);
    if (ok() && !found.isObject())
        refuseBad(at, key);
    return ok() ? found.toObject() : QJsonObject();
}

QJsonArray FieldReader::array(const QJsonObject& object, const char* key, const QString& at, qsizetype longest)
{
    const QJsonValue found = value(object, key, at);
    // The count is checked here, before a caller loops over the elements or stores any of them.
    if (ok() && (!found.isArray() || found.toArray().size() > longest))
        refuseBad(at, key);
    return ok() ? found.toArray() : QJsonArray();
}

} // namespace velmora
