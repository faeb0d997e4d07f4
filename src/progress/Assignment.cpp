// SPDX-License-Identifier: GPL-3.0-or-later
#include "Assignment.h"

#include "AssignmentFile.h"
#include "AssignmentResult.h"
#include "MusicXml.h"
#include "Rhythm.h"
#include "StudioChoices.h"
#include "Timing.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <algorithm>
#include <limits>

namespace velmora {

namespace {

// The settings file's limits for the pace of lines that wait for nobody.
constexpr int SlowestPace = 10;
constexpr int FastestPace = 400;
// Indexed by the numeric value of StaffClef, both when writing and when reading, so the order here
// must follow the enumerators. A swap would store one clef's range under another's key.
const char* const StudioRangeKeys[] = { "studioRangeTreble", "studioRangeBass", "studioRangeAlto", "studioRangeTenor" };

// Hashes the compact form, in which QJsonObject puts the keys in sorted order, so indentation and
// the order of keys in a file do not matter. Any added, missing or changed key or value does,
// including keys the reader ignores.
QString digestOf(const QJsonObject& content)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(QJsonDocument(content).toJson(QJsonDocument::Compact), QCryptographicHash::Sha256).toHex());
}

// These words are part of the file format: readExercise compares against the same three, so a new
// kind needs a branch in both places.
QString exerciseKindKey(ExerciseKind kind)
{
    switch (kind) {
    case ExerciseKind::Generated:
        return QStringLiteral("generated");
    case ExerciseKind::PathStep:
        return QStringLiteral("path");
    case ExerciseKind::Piece:
        return QStringLiteral("piece");
    }
    return {};
}

// The studio's choices under the keys the settings file gives them; what
// belongs to the pupil's own machine (the click's volume, the input lag) and
// the tempo following the pupil are not the assignment's.
QJsonObject settingsObject(const GeneratedExercise& exercise)
{
    const StudioSettings& studio = exercise.studio;
    const RunSettings& run = exercise.run;
    // Joined with commas into one text, which readSettings splits again; a staff key must
    // therefore hold no comma.
    QStringList staves;
    for (StudioStaff staff : studio.staves)
        staves << QString::fromUtf8(staffKey(staff).data(), static_cast<qsizetype>(staffKey(staff).size()));
    // Each key here needs its counterpart in readSettings. Since a key may be left out there, one
    // that is written but not read would be dropped without a refusal and the default used. The
    // level is stored as its number, so reordering RunLevel would change what existing files mean.
    QJsonObject settings {
        { "studioStaves", staves.join(',') },
        { "studioKey", studio.key.fifths },
        { "studioAccidentals", studio.accidentals },
        { "studioTriads", studio.triads },
        { "runLength", run.length },
        { "runLevel", int(run.level) },
        { "runTimed", run.timed },
        { "runPace", run.notesPerMinute },
        { "runReadAhead", run.readAhead },
        { "runSpan", run.span },
        { "runLines", run.lines },
        { "runRhythm", run.rhythm },
        { "runRhythmLevel", run.rhythmLevel },
        { "runMeter", QString::fromStdString(run.meter.text()) },
        { "runBars", run.bars },
        { "runInTime", run.inTime },
        { "runTempo", run.tempo },
        { "runMetronome", run.metronome },
        { "runGoodWithin", run.goodWithinMs },
        { "runOkWithin", run.okWithinMs },
    };
    // Writes a range for each clef in AllStaffClefs, whether or not its staff is among the chosen
    // ones.
    for (StaffClef clef : AllStaffClefs)
        settings.insert(StudioRangeKeys[static_cast<std::size_t>(clef)], textOfRange(studio.rangeOf(clef)));
    return settings;
}

// Both the file's text and assignmentDigest come from this object, so adding, renaming or dropping
// a key also changes the digest of an assignment that is otherwise the same. Nothing is checked
// here: a value outside the reader's limits, such as 0 for the run's lines, is written and then
// refused when the file is read.
QJsonObject assignmentObject(const Assignment& assignment)
{
    QJsonObject exercise { { "kind", exerciseKindKey(assignment.kind) } };
    switch (assignment.kind) {
    case ExerciseKind::Generated:
        // A signed 64-bit number holds the whole range of the seed; 4294967295 would not fit in an
        // int.
        exercise.insert("seed", qint64(assignment.generated.seed));
        exercise.insert("settings", settingsObject(assignment.generated));
        break;
    case ExerciseKind::PathStep:
        exercise.insert("step", assignment.pathStep);
        break;
    case ExerciseKind::Piece: {
        const PieceExercise& piece = assignment.piece;
        exercise.insert("title", QString::fromStdString(piece.title));
        exercise.insert("musicXml", QString::fromStdString(piece.musicXml));
        exercise.insert("hand", piece.choice.hand);
        exercise.insert("firstMeasure", piece.choice.first);
        exercise.insert("lastMeasure", piece.choice.last);
        break;
    }
    }
    const AssignmentRules& rules = assignment.rules;
    // A missing date is written as null rather than left out. Reading takes both as no date, but
    // their digests differ, because the key is part of the hashed content.
    return QJsonObject {
        { "format", AssignmentFormatName },
        { "version", AssignmentFormatVersion },
        { "title", assignment.title },
        { "teacher", assignment.teacher },
        { "due", assignment.due ? QJsonValue(assignment.due->toString(Qt::ISODate)) : QJsonValue() },
        { "exercise", exercise },
        { "rules",
            QJsonObject {
                { "tempo", rules.tempo },
                { "inTime", rules.inTime },
                { "attempts", rules.attempts },
                { "listenFirst", rules.listenFirst },
                { "lookSeconds", rules.lookSeconds },
            } },
    };
}

// Expects `exercise` to hold the defaults already, since absent keys leave its members as they
// are. Problems are recorded in `read` and not returned; a partly filled exercise does no harm
// because readAssignment discards the assignment when `read` is not ok.
void readSettings(FieldReader& read, const QJsonObject& settings, GeneratedExercise& exercise)
{
    StudioSettings& studio = exercise.studio;
    RunSettings& run = exercise.run;
    const QString at = QStringLiteral("exercise.settings");
    // Each key may be left out, as in the settings file, and takes its default.
    auto number = [&](const char* key, int& value, int lowest, int highest) {
        if (settings.contains(key))
            value = read.integer(settings, key, at, lowest, highest);
    };
    auto flag = [&](const char* key, bool& value) {
        if (settings.contains(key))
            value = read.flag(settings, key, at);
    };
    if (settings.contains("studioStaves")) {
        // Collected apart and stored after the last key, so the default staves are replaced by a
        // complete list or not at all. An unknown key or a staff named twice refuses the file and
        // skips the remaining settings.
        std::vector<StudioStaff> staves;
        for (const QString& key : read.text(settings, "studioStaves", at, 100).split(',')) {
            const auto staff = staffOfKey(key.trimmed().toStdString());
            if (!staff || std::ranges::count(staves, *staff) > 0) {
                read.refuseBad(at, "studioStaves");
                return;
            }
            staves.push_back(*staff);
        }
        studio.staves = staves;
    }
    number("studioKey", studio.key.fifths, LowestFifths, HighestFifths);
    flag("studioAccidentals", studio.accidentals);
    flag("studioTriads", studio.triads);
    for (StaffClef clef : AllStaffClefs) {
        const char* key = StudioRangeKeys[static_cast<std::size_t>(clef)];
        if (!settings.contains(key))
            continue;
        // The text is read for its own clef, so what counts as a usable range may depend on the
        // staff it belongs to.
        if (const auto range = rangeOfText(read.text(settings, key, at, 20), clef))
            studio.ranges[static_cast<std::size_t>(clef)] = *range;
        else
            read.refuseBad(at, key);
    }
    number("runLength", run.length, ShortestLine, LongestLine);
    // Goes through an int so that the number is checked before it becomes a RunLevel. WithTriads
    // serves as the highest accepted value; an enumerator placed after it would be refused until
    // this bound moves.
    int level = int(run.level);
    number("runLevel", level, 0, int(RunLevel::WithTriads));
    run.level = static_cast<RunLevel>(level);
    flag("runTimed", run.timed);
    number("runPace", run.notesPerMinute, SlowestPace, FastestPace);
    flag("runReadAhead", run.readAhead);
    number("runSpan", run.span, 0, 3);
    // An attempt ends: a run that goes on until stopped is not an assignment.
    number("runLines", run.lines, 1, 99);
    flag("runRhythm", run.rhythm);
    number("runRhythmLevel", run.rhythmLevel, LowestRhythmLevel, HighestRhythmLevel);
    if (settings.contains("runMeter")) {
        const QStringList parts = read.text(settings, "runMeter", at, 10).split('/');
        // value() gives an empty string for a part that is not there and toInt() gives 0 for text
        // that is no number, so odd input still builds a meter and is judged below.
        const TimeSignature meter { parts.value(0).toInt(), parts.value(1).toInt() };
        // The count of parts matters on its own: "4/4/4" would otherwise pass as 4/4. The meter is
        // looked up among those of the highest rhythm level, whatever runRhythmLevel the file
        // gives.
        if (parts.size() == 2 && std::ranges::count(metersOfLevel(HighestRhythmLevel), meter) > 0)
            run.meter = meter;
        else
            read.refuseBad(at, "runMeter");
    }
    number("runBars", run.bars, FewestBars, MostBars);
    flag("runInTime", run.inTime);
    number("runTempo", run.tempo, SlowestTempo, FastestTempo);
    flag("runMetronome", run.metronome);
    number("runGoodWithin", run.goodWithinMs, NarrowestWindowMs, WidestWindowMs);
    number("runOkWithin", run.okWithinMs, NarrowestWindowMs, WidestWindowMs);
    // Compares the final values, so a file giving just one of the two windows is held against the
    // default of the other. Equal windows are refused too: 50 and 50 fail, 50 and 51 pass this
    // test.
    if (read.ok() && run.goodWithinMs >= run.okWithinMs) // "good" lies inside "ok"
        read.refuseBad(at, "runGoodWithin");
}

// The kind decides which keys are looked at, and keys belonging to another kind are ignored. As in
// readSettings, the outcome is left in `read`.
void readExercise(FieldReader& read, const QJsonObject& exercise, Assignment& assignment)
{
    const QString at = QStringLiteral("exercise");
    const QString kind = read.text(exercise, "kind", at, 20);
    if (!read.ok())
        return;
    if (kind == QLatin1String("generated")) {
        assignment.kind = ExerciseKind::Generated;
        // The limits are those of the 32-bit type, so the cast keeps an accepted seed exactly as
        // written. This matters because the seed determines the music each pupil gets.
        assignment.generated.seed
            = static_cast<std::uint32_t>(read.integer64(exercise, "seed", at, 0, std::numeric_limits<std::uint32_t>::max()));
        // The settings read over the defaults: the lines an attempt takes are four unless it says.
        assignment.generated.run.lines = 4;
        const QJsonObject settings = read.object(exercise, "settings", at);
        if (read.ok())
            readSettings(read, settings, assignment.generated);
    } else if (kind == QLatin1String("path")) {
        assignment.kind = ExerciseKind::PathStep;
        // Checked against the format's fixed bound, not against the length of the path, so an
        // accepted step is not proof that the path has it. The number starts at 1, unlike the
        // index planToday uses.
        assignment.pathStep = read.integer(exercise, "step", at, 1, LastPathStep);
    } else if (kind == QLatin1String("piece")) {
        assignment.kind = ExerciseKind::Piece;
        PieceExercise& piece = assignment.piece;
        piece.title = read.text(exercise, "title", at, LongestAssignmentText).toStdString();
        // Has no practical limit of its own; the size limit on the whole file, 16,777,216 bytes,
        // is what bounds it.
        piece.musicXml = read.text(exercise, "musicXml", at, std::numeric_limits<int>::max()).toStdString();
        piece.choice.hand = read.integer(exercise, "hand", at, -1, 1);
        // First tested against the limits of the format; how many measures and staves the piece
        // has is known only after it is read below. Measures count from 0, and -1 is accepted for
        // the hand and the last measure but not for the first.
        piece.choice.first = read.integer(exercise, "firstMeasure", at, 0, MostPieceMeasures - 1);
        piece.choice.last = read.integer(exercise, "lastMeasure", at, -1, MostPieceMeasures - 1);
        // Stops before the costly reading of the piece when a simpler field has already failed.
        if (!read.ok())
            return;
        // The piece is parsed just to check it and to learn its size; the assignment keeps the
        // MusicXML text itself.
        const PieceReading reading = readPiece(piece.musicXml);
        if (!reading.piece) {
            // The parser's own words go into the detail, which refusalText does not show for this
            // problem: the learner gets the general sentence.
            read.refuse({ FileProblem::PieceUnreadable, at + ".musicXml",
                QString::fromUtf8(nameOf(reading.error))
                    + (reading.detail.empty() ? QString() : ": " + QString::fromStdString(reading.detail)) });
            return;
        }
        const Music& music = reading.piece->music;
        // The size is cast to int so that -1 compares as a negative number; against an unsigned
        // size it would become huge and be refused. A piece with one staff thus accepts -1 and 0
        // but not 1.
        if (piece.choice.hand >= int(music.clefs.size()))
            read.refuseBad(at, "hand");
        else if (piece.choice.first >= int(music.measures.size()))
            read.refuseBad(at, "firstMeasure");
        else if (piece.choice.last >= int(music.measures.size()) || (piece.choice.last >= 0 && piece.choice.last < piece.choice.first))
            read.refuseBad(at, "lastMeasure");
    } else {
        read.refuseBad(at, "kind");
    }
}

} // namespace

QString refusalText(const Language& language, const FileRefusal& refusal)
{
    // Has no default branch, so a compiler can warn when a new FileProblem lacks its sentence. The
    // field fills in the text for missing and bad fields; the detail does so for a newer version
    // and a failed write, so whoever makes those refusals must set it.
    switch (refusal.problem) {
    case FileProblem::None:
        return {};
    case FileProblem::Unreadable:
        return language.translate(
            "velmora::AssignmentFile", "The file cannot be read: it is missing, it is a folder, or it may not be read.");
    case FileProblem::TooLarge:
        return language.translate("velmora::AssignmentFile", "The file is larger than any assignment or result can be: it is not one.");
    case FileProblem::NotJson:
        return language.translate(
            "velmora::AssignmentFile", "The file is not an assignment or a result of Velmora: its text cannot be read.");
    case FileProblem::Truncated:
        return language.translate("velmora::AssignmentFile",
            "The file stops before its end: it was cut off, perhaps while copying or downloading it. Ask for it again.");
    case FileProblem::WrongKind:
        // Here the detail is expected to hold the format name found in the file. The two known
        // names lead to advice on where to open it; anything else gets the general sentence.
        if (refusal.detail == QLatin1String(ResultFormatName))
            return language.translate("velmora::AssignmentFile", "This is a pupil's result, not an assignment: open it in Class results.");
        if (refusal.detail == QLatin1String(AssignmentFormatName))
            return language.translate("velmora::AssignmentFile", "This is an assignment, not a pupil's result: open it in the studio.");
        return language.translate("velmora::AssignmentFile", "The file is not an assignment or a result of Velmora.");
    case FileProblem::NewerVersion:
        return language
            .translate("velmora::AssignmentFile", "The file was made by a newer Velmora (format version %1). Update Velmora to open it.")
            .arg(refusal.detail);
    case FileProblem::MissingField:
        return language.translate("velmora::AssignmentFile", "The file is damaged: \"%1\" is missing.").arg(refusal.field);
    case FileProblem::BadField:
        return language.translate("velmora::AssignmentFile", "The file is damaged: the value of \"%1\" is not one Velmora can use.")
            .arg(refusal.field);
    case FileProblem::PieceUnreadable:
        return language.translate("velmora::AssignmentFile", "The piece in this assignment is damaged and cannot be read.");
    case FileProblem::Edited:
        return language.translate("velmora::AssignmentFile",
            "This result was changed after it was written, by hand or by damage on the way: its checksum does not match its content.");
    case FileProblem::Unwritable:
        return language.translate("velmora::AssignmentFile", "The file could not be written: %1").arg(refusal.detail);
    }
    return {};
}

QByteArray writeAssignment(const Assignment& assignment)
{
    // Indented for people to read; the digest is unaffected, as it is taken from the compact form.
    return QJsonDocument(assignmentObject(assignment)).toJson(QJsonDocument::Indented);
}

bool writeAssignmentFile(const Assignment& assignment, const QString& path, FileRefusal* refusal)
{
    return writeWholeFile(writeAssignment(assignment), path, refusal);
}

// Goes from the outside in: size, JSON, format and version in parseFormat, then the fields one
// after another. The result holds either an assignment with its digest or a refusal, not both.
AssignmentReading readAssignment(QByteArrayView bytes)
{
    AssignmentReading reading;
    QJsonObject top;
    // A FileRefusal converts to true when it holds a problem, so this branch is the failure. Past
    // it, `top` is the parsed object the rest reads from.
    if (FileRefusal refusal = parseFormat(bytes, LargestAssignmentBytes, AssignmentFormatName, AssignmentFormatVersion, top)) {
        reading.refusal = refusal;
        return reading;
    }
    FieldReader read;
    Assignment assignment;
    assignment.title = read.text(top, "title", {}, LongestAssignmentText);
    assignment.teacher = read.text(top, "teacher", {}, LongestAssignmentText);
    if (read.ok() && top.contains("due") && !top.value("due").isNull()) {
        const QString due = read.text(top, "due", {}, 10);
        const QDate date = QDate::fromString(due, Qt::ISODate);
        // The length test asks for a bare date such as 2027-01-03, with nothing missing or added,
        // and isValid() rejects days that do not exist, such as 2027-02-30. If reading the text
        // failed, the date stored in the other branch is dropped with the assignment.
        if (read.ok() && (due.size() != 10 || !date.isValid()))
            read.refuseBad({}, "due");
        else
            assignment.due = date;
    }
    const QJsonObject exercise = read.object(top, "exercise", {});
    if (read.ok())
        readExercise(read, exercise, assignment);
    const QJsonObject rules = read.object(top, "rules", {});
    if (read.ok()) {
        const QString at = QStringLiteral("rules");
        AssignmentRules& r = assignment.rules;
        r.tempo = read.integer(rules, "tempo", at, 0, FastestTempo);
        // The allowed tempos have a gap that one range cannot express: 0 stands for the exercise's
        // own tempo, and the numbers between it and SlowestTempo are refused here.
        if (read.ok() && r.tempo != 0 && r.tempo < SlowestTempo)
            read.refuseBad(at, "tempo");
        r.inTime = read.flag(rules, "inTime", at);
        r.attempts = read.integer(rules, "attempts", at, 0, MostAttempts);
        r.listenFirst = read.flag(rules, "listenFirst", at);
        r.lookSeconds = read.integer(rules, "lookSeconds", at, 0, LongestLookSeconds);
    }
    if (!read.ok()) {
        reading.refusal = read.refusal();
    } else {
        reading.assignment = std::move(assignment);
        // Taken from the object as parsed, not from the assignment, which has lost any unknown
        // keys. Using assignmentDigest here would give such a file a different digest.
        reading.digest = digestOf(top);
    }
    return reading;
}

AssignmentReading readAssignmentFile(const QString& path)
{
    QByteArray bytes;
    // On failure the reading carries the refusal alone, with an empty digest. The same size limit
    // is handed on again in readAssignment, which can also be called with bytes that come from no
    // file.
    if (FileRefusal refusal = readWholeFile(path, LargestAssignmentBytes, bytes))
        return { std::nullopt, refusal, {} };
    return readAssignment(bytes);
}

// Works from the fields alone. For an assignment that came from a file, the digest in its
// AssignmentReading is the one to use, since the file may hold unknown keys or leave out settings
// that are written in full here.
QString assignmentDigest(const Assignment& assignment) { return digestOf(assignmentObject(assignment)); }

} // namespace velmora
