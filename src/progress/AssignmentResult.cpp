// SPDX-License-Identifier: GPL-3.0-or-later
#include "AssignmentResult.h"

#include "AssignmentFile.h"
#include "MusicXml.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <array>

namespace velmora {

namespace {

// Turns an AssignmentResult into checksummed JSON and back, and makes the file name for it.
// Writing builds the object from the inside out (notes, attempts, result), then adds the checksum
// over all of it. Reading goes the other way: parseFormat(), the checksum, then the fields through
// one FieldReader that is handed down to every attempt and note, so the first refusal anywhere
// ends the loops. A field added to a writer function needs its counterpart in the reader. The
// order of these keys is that of NoteGrade, as they are converted by index both ways.
constexpr std::array GradeKeys = { "good", "ok", "early", "late", "missed", "right", "wrong" };
// Limits of what a result can hold; a file beyond them was not written by the program.
constexpr int MostResultAttempts = 999; // an assignment may allow any number
constexpr int HighestAttemptNumber = 9999;
constexpr qsizetype MostNotes = 200000; // of one attempt: 5,000 measures of chords
// An hour, 3,600,000 ms; onset errors may be that far off in either direction.
constexpr int LongestMs = 3600 * 1000;
constexpr int FastestPlayed = 1000; // beats a minute
constexpr int HighestOnset = 1000000;

QJsonObject noteObject(const NoteEvidence& note)
{
    QJsonObject object {
        { "measure", note.measure },
        { "onset", note.onset },
        { "asked", note.asked },
        { "played", note.played },
        { "grade", gradeKey(note.grade) },
    };
    // Optional figures are left out when unknown, so that "not measured" stays different from 0
    // when read back.
    if (note.onsetErrorMs)
        object.insert("errorMs", *note.onsetErrorMs);
    if (note.heldMs)
        object.insert("heldMs", *note.heldMs);
    if (note.writtenMs)
        object.insert("writtenMs", *note.writtenMs);
    return object;
}

QJsonObject attemptObject(const Attempt& attempt)
{
    QJsonArray notes;
    for (const NoteEvidence& note : attempt.notes)
        notes.append(noteObject(note));
    // The time is written in UTC without milliseconds. A missing rhythm figure is written as null,
    // which readAttempt() takes as absent.
    return QJsonObject {
        { "number", attempt.number },
        { "finished", attempt.finished.toUTC().toString(Qt::ISODate) },
        { "completed", attempt.completed },
        { "pitchPercent", attempt.pitchPercent },
        { "rhythmPercent", attempt.rhythmPercent ? QJsonValue(*attempt.rhythmPercent) : QJsonValue() },
        { "tempo", attempt.tempo },
        { "score", attempt.score },
        { "notes", notes },
    };
}

// Holds everything but the checksum, which has to be computed over this object and so cannot be in
// it yet.
QJsonObject resultObject(const AssignmentResult& result)
{
    QJsonArray attempts;
    for (const Attempt& attempt : result.attempts)
        attempts.append(attemptObject(attempt));
    return QJsonObject {
        { "format", ResultFormatName },
        { "version", ResultFormatVersion },
        { "pupil", result.pupil },
        { "assignment",
            QJsonObject {
                { "title", result.title },
                { "teacher", result.teacher },
                { "digest", result.assignmentDigest },
            } },
        { "attempts", attempts },
    };
}

// SHA-256 of the compact form: the keys sorted, no spaces, so that only the
// content counts, not how it is laid out.
QString checksumOf(const QJsonObject& content)
{
    // The 32 bytes of the hash become 64 lowercase hex digits, the length readResult() allows for
    // the checksum.
    return QString::fromLatin1(
        QCryptographicHash::hash(QJsonDocument(content).toJson(QJsonDocument::Compact), QCryptographicHash::Sha256).toHex());
}

// Checks the form only: 64 hex digits in lowercase. Whether the digest belongs to a given
// assignment is not decided here.
bool isDigest(const QString& text)
{
    return text.size() == 64 && std::ranges::all_of(text, [](QChar c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

std::optional<int> optionalInteger(
    FieldReader& read, const QJsonObject& object, const char* key, const QString& at, int lowest, int highest)
{
    // Absent and null both mean "no value" and refuse nothing. A value that is there must still be
    // a whole number within its limits.
    if (!object.contains(key) || object.value(key).isNull())
        return std::nullopt;
    return read.integer(object, key, at, lowest, highest);
}

NoteEvidence readNote(FieldReader& read, const QJsonObject& object, const QString& at)
{
    NoteEvidence note;
    // Measures count from 0, so the last one of the longest piece is one below the number of
    // measures.
    note.measure = read.integer(object, "measure", at, 0, MostPieceMeasures - 1);
    note.onset = read.integer(object, "onset", at, 0, HighestOnset);
    note.asked = read.integer(object, "asked", at, 0, 127);
    // -1 stands for a note no key was played for, so the range starts one below the MIDI keys.
    note.played = read.integer(object, "played", at, -1, 127);
    const QString grade = read.text(object, "grade", at, 10);
    if (read.ok()) {
        const auto found = std::ranges::find_if(GradeKeys, [&](const char* key) { return grade == QLatin1String(key); });
        if (found == GradeKeys.end())
            read.refuseBad(at, "grade");
        else
            note.grade = static_cast<NoteGrade>(found - GradeKeys.begin());
    }
    note.onsetErrorMs = optionalInteger(read, object, "errorMs", at, -LongestMs, LongestMs);
    note.heldMs = optionalInteger(read, object, "heldMs", at, 0, LongestMs);
    note.writtenMs = optionalInteger(read, object, "writtenMs", at, 0, LongestMs);
    return note;
}

Attempt readAttempt(FieldReader& read, const QJsonObject& object, const QString& at)
{
    Attempt attempt;
    attempt.number = read.integer(object, "number", at, 1, HighestAttemptNumber);
    const QString finished = read.text(object, "finished", at, 40);
    if (read.ok()) {
        // A time with an offset is brought to UTC: 10:00+01:00 becomes 09:00. Text that is no date
        // gives an invalid QDateTime, refused next.
        attempt.finished = QDateTime::fromString(finished, Qt::ISODate).toUTC();
        if (!attempt.finished.isValid())
            read.refuseBad(at, "finished");
    }
    attempt.completed = read.flag(object, "completed", at);
    attempt.pitchPercent = read.number(object, "pitchPercent", at, 0, 100);
    if (read.ok() && object.contains("rhythmPercent") && !object.value("rhythmPercent").isNull())
        attempt.rhythmPercent = read.number(object, "rhythmPercent", at, 0, 100);
    attempt.tempo = read.integer(object, "tempo", at, 0, FastestPlayed);
    attempt.score = read.integer(object, "score", at, 0, 100);
    const QJsonArray notes = read.array(object, "notes", at, MostNotes);
    // Stops at the first refusal. The attempt returned is then only partly filled, and
    // readResult() throws it away.
    for (qsizetype i = 0; i < notes.size() && read.ok(); ++i) {
        // Gives paths such as "attempts[0].notes[12]", to which readNote() adds the field's key.
        const QString where = QStringLiteral("%1.notes[%2]").arg(at).arg(i);
        if (!notes[i].isObject())
            read.refuse({ FileProblem::BadField, where, {} });
        else
            attempt.notes.push_back(readNote(read, notes[i].toObject(), where));
    }
    return attempt;
}

QString safePart(const QString& text, const char* fallback)
{
    // Letters and digits of any script, each other run of characters one
    // "-": no separator, dot, space or control character reaches the name.
    constexpr int LongestPart = 40;
    QString part;
    int kept = 0;
    bool gap = false;
    // "  Anna & Keller!" becomes "Anna-Keller": a gap is only noted when met and written before
    // the next letter, so none shows at the start or the end. Going by code points keeps a
    // character outside the basic plane in one piece. `kept` counts letters and digits alone, so
    // up to 39 hyphens can come on top of the 40.
    for (char32_t c : text.toUcs4()) {
        if (kept == LongestPart)
            break;
        if (QChar::isLetterOrNumber(c)) {
            if (gap && !part.isEmpty())
                part += '-';
            gap = false;
            part += QString::fromUcs4(&c, 1);
            ++kept;
        } else {
            gap = true;
        }
    }
    return part.isEmpty() ? QString::fromLatin1(fallback) : part;
}

} // namespace

// Late has the value 3 and gives "late". A value outside the enum makes at() throw instead of
// reading past the array.
const char* gradeKey(NoteGrade grade) { return GradeKeys.at(static_cast<std::size_t>(grade)); }

QByteArray writeResult(const AssignmentResult& result)
{
    QJsonObject content = resultObject(result);
    // The checksum is computed before it is inserted, so it never covers itself.
    content.insert("checksum", checksumOf(content));
    // Compact: a result is read by the program, and indenting would double the bytes of every note.
    return QJsonDocument(content).toJson(QJsonDocument::Compact);
}

bool writeResultFile(const AssignmentResult& result, const QString& path, FileRefusal* refusal)
{
    return writeWholeFile(writeResult(result), path, refusal);
}

ResultReading readResult(QByteArrayView bytes)
{
    ResultReading reading;
    QJsonObject top;
    // The size is checked again here because bytes can also be handed in without coming from
    // readResultFile().
    if (FileRefusal refusal = parseFormat(bytes, LargestResultBytes, ResultFormatName, ResultFormatVersion, top)) {
        reading.refusal = refusal;
        return reading;
    }
    // The checksum before the fields: an edited value is an edit, whatever it holds.
    FieldReader read;
    const QString checksum = read.text(top, "checksum", {}, 64);
    // Taken out before hashing, as it was not there when the writer hashed the object. A score
    // changed from 70 to 90 gives another hash and so the refusal Edited. Unknown keys count in
    // the hash too, though no field is read from them.
    top.remove("checksum");
    if (read.ok() && checksum != checksumOf(top))
        read.refuse({ FileProblem::Edited, QStringLiteral("checksum"), {} });
    AssignmentResult result;
    result.pupil = read.text(top, "pupil", {}, LongestAssignmentText);
    const QJsonObject assignment = read.object(top, "assignment", {});
    const QString at = QStringLiteral("assignment");
    result.title = read.text(assignment, "title", at, LongestAssignmentText);
    result.teacher = read.text(assignment, "teacher", at, LongestAssignmentText);
    result.assignmentDigest = read.text(assignment, "digest", at, 64);
    if (read.ok() && !isDigest(result.assignmentDigest))
        read.refuseBad(at, "digest");
    const QJsonArray attempts = read.array(top, "attempts", {}, MostResultAttempts);
    for (qsizetype i = 0; i < attempts.size() && read.ok(); ++i) {
        const QString where = QStringLiteral("attempts[%1]").arg(i);
        if (!attempts[i].isObject())
            read.refuse({ FileProblem::BadField, where, {} });
        else
            result.attempts.push_back(readAttempt(read, attempts[i].toObject(), where));
    }
    // The reading holds either a result or a refusal, not both; what was read before a refusal is
    // not passed on.
    if (!read.ok())
        reading.refusal = read.refusal();
    else
        reading.result = std::move(result);
    return reading;
}

ResultReading readResultFile(const QString& path)
{
    QByteArray bytes;
    if (FileRefusal refusal = readWholeFile(path, LargestResultBytes, bytes))
        return { std::nullopt, refusal };
    return readResult(bytes);
}

QString resultFileName(const AssignmentResult& result)
{
    // safePart() never yields an underscore, so the underscores here only separate the parts of
    // the name.
    QString name = safePart(result.pupil, "pupil") + '_' + safePart(result.title, "assignment");
    if (!result.attempts.empty()) {
        const Attempt& last = result.attempts.back();
        // The day is the UTC one, so an attempt finished late in the evening west of Greenwich can
        // carry the next day's date.
        if (last.finished.isValid())
            name += '_' + last.finished.toUTC().date().toString(Qt::ISODate);
        name += '_' + QString::number(last.number);
    }
    return name + QLatin1String(ResultFileSuffix);
}

} // namespace velmora
