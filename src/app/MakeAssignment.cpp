// SPDX-License-Identifier: GPL-3.0-or-later
#include "MakeAssignment.h"

#include "Assignment.h"
#include "LearnerSettings.h"
#include "MusicXml.h"
#include "Path.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringList>

namespace velmora {

namespace {

// An assignment's lines end: settings that run until stopped get this many.
constexpr int LinesWhenUnending = 4;

// By its name, or by the section every settings file of the program starts with.
bool isSettingsFile(const QFileInfo& file)
{
    // Only the part after the last dot counts, in either case, so a name like Week3.CONF decides
    // without the file being opened.
    const QString suffix = file.suffix().toLower();
    if (suffix == QLatin1String("conf") || suffix == QLatin1String("ini"))
        return true;
    QFile source(file.absoluteFilePath());
    // The header stands at the start, so 64 bytes are enough once leading blanks are trimmed. A
    // file that cannot be opened counts as no settings file and goes on to the piece reader.
    return source.open(QIODevice::ReadOnly) && source.read(64).trimmed().startsWith("[General]");
}

} // namespace

// The source decides the kind: a path step, a settings file, or else a piece. Each branch fills
// its own part and a title, then the request's title and rules are laid over them. Writing comes
// last, so each earlier return leaves the target file untouched.
AssignmentWriting makeAssignment(const AssignmentRequest& request)
{
    const QFileInfo source(request.source);
    // "step:N": a step of the reading path, one page of it seeded for every pupil alike.
    static const QRegularExpression pathStep(QStringLiteral("^step:(\\d{1,3})$"));
    // At most three digits match, so toInt() cannot overflow; "step:1000" is no step and is looked
    // for as a file.
    const QRegularExpressionMatch stepMatch = pathStep.match(request.source);
    if (!stepMatch.hasMatch() && !source.isFile())
        return { 1, QStringLiteral("velmora: cannot read '%1': no such file\n").arg(request.source) };
    Assignment assignment;
    QString notes;
    if (stepMatch.hasMatch()) {
        const int steps = static_cast<int>(readingPath().size());
        const int step = stepMatch.captured(1).toInt();
        // Steps count from 1 up to the path's present size, so with 20 steps both 0 and 21 are
        // refused, with code 2 as for a bad option value.
        if (step < 1 || step > steps)
            return { 2, QStringLiteral("velmora: the reading path has steps 1 to %1, not %2\n").arg(steps).arg(step) };
        assignment.kind = ExerciseKind::PathStep;
        assignment.pathStep = step;
        assignment.title = QStringLiteral("Step %1").arg(step);
        if (request.seed)
            notes += QStringLiteral("velmora: --seed is for a generated exercise; a step's page is seeded by the assignment\n");
    } else if (isSettingsFile(source)) {
        bool damaged = false;
        const LearnerSettings settings = SettingsFile(source.absoluteFilePath()).load({}, &damaged);
        // The settings file forgives what it cannot read; every pupil's music depends on these, so nothing is guessed.
        if (damaged)
            return { 1,
                QStringLiteral("velmora: '%1' holds keys or values Velmora does not read (see the help for its keys); nothing written\n")
                    .arg(request.source) };
        assignment.kind = ExerciseKind::Generated;
        assignment.generated.studio = settings.studio;
        assignment.generated.run = settings.studioRun;
        // A reference into the assignment: the changes below reach what is written and leave
        // `settings` alone.
        RunSettings& run = assignment.generated.run;
        if (run.lines == 0) {
            run.lines = LinesWhenUnending;
            notes += QStringLiteral("velmora: the settings' lines go on until stopped (runLines=0); the assignment asks for %1\n")
                         .arg(LinesWhenUnending);
        }
        // Settings without rhythm are refused here rather than changed, as the teacher's file
        // decides what the lines are like.
        if (request.inTime && !run.rhythm)
            return {
                1,
                QStringLiteral("velmora: --in-time needs lines with rhythm (runRhythm=true in '%1'); nothing written\n").arg(request.source)
            };
        // The settings say the same as the rules, so that the lines are made for them.
        run.inTime = request.inTime;
        // Unlike inTime, which is overwritten either way, the tempo changes only on request:
        // --tempo 80 puts 80 here and in the rules, while without it the settings' tempo stays and
        // the rules get 0.
        if (request.tempo)
            run.tempo = *request.tempo;
        // Drawn once and stored in the assignment, so that a random seed is also the same for each
        // pupil who opens it.
        assignment.generated.seed = request.seed.value_or(QRandomGenerator::global()->generate());
        assignment.title = source.completeBaseName();
    } else {
        const PieceReading reading = readPieceFile(source.absoluteFilePath().toStdString());
        if (!reading.piece) {
            QString why = QString::fromUtf8(nameOf(reading.error));
            if (!reading.detail.empty())
                why += QStringLiteral(" (%1)").arg(QString::fromStdString(reading.detail));
            return { 1, QStringLiteral("velmora: cannot read '%1': %2\n").arg(request.source, why) };
        }
        // A copy that can be changed: the title has to be set before writeMusicXml() so that the
        // XML carries it too.
        Piece piece = *reading.piece;
        if (piece.title.empty()) // a MIDI file seldom names its piece: the file's name does
            piece.title = source.completeBaseName().toStdString();
        assignment.kind = ExerciseKind::Piece;
        // Cut as a QString, since cutting the UTF-8 bytes could split a character. The XML keeps
        // the full title.
        assignment.piece.title = QString::fromStdString(piece.title).left(LongestAssignmentText).toStdString();
        assignment.piece.musicXml = writeMusicXml(piece);
        assignment.title = QString::fromStdString(assignment.piece.title);
        if (!piece.leftOut.empty()) {
            QStringList names;
            for (LeftOut what : piece.leftOut)
                names << QString::fromUtf8(nameOf(what));
            notes += QStringLiteral("velmora: '%1' left out of the assignment: %2\n").arg(request.source, names.join(", "));
        }
        if (request.seed)
            notes += QStringLiteral("velmora: --seed is for a generated exercise; a piece needs none\n");
    }
    if (!request.title.isEmpty())
        assignment.title = request.title;
    // Needed for titles taken from a file's name, which have had no length check so far.
    assignment.title = assignment.title.left(LongestAssignmentText);
    assignment.teacher = request.teacher;
    assignment.due = request.due;
    // The values are matched by position, so their order has to follow the fields of the rules. A
    // tempo of 0 says that none was asked for.
    assignment.rules = { request.tempo.value_or(0), request.inTime, request.attempts, request.listenFirst, request.lookSeconds };

    // What is written must open: read back before it reaches the disk.
    const QByteArray bytes = writeAssignment(assignment);
    if (const AssignmentReading check = readAssignment(bytes); !check.assignment)
        return { 1,
            QStringLiteral("velmora: the assignment would not open (%1 %2); nothing written\n")
                .arg(check.refusal.field, check.refusal.detail) };
    FileRefusal refusal;
    // `bytes` served the check alone; the assignment itself is handed over here. The notes
    // gathered so far go out with a failure to write as well.
    if (!writeAssignmentFile(assignment, request.out, &refusal))
        return { 1, notes + QStringLiteral("velmora: cannot write '%1': %2\n").arg(request.out, refusal.detail) };
    return { 0, notes };
}

} // namespace velmora
