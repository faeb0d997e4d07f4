// SPDX-License-Identifier: GPL-3.0-or-later
#include "AssignmentFiles.h"

#include "MusicXml.h"
#include "Path.h"
#include "StudioChoices.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

namespace velmora {

namespace {

// Turns an assignment into the settings and music the studio holds to, and carries attempts to and
// from result files. heldAssignmentOf gives the held assignment an id, its digest; writeAttempts
// puts that id in each result, and earlierAttempts finds the results again by digest and pupil, so
// the id has to stay the same from one session to the next. worksheetPartsOf cuts the held music
// for engraving, while readClassFiles flattens result files into rows through pupilResultsOf. No
// state is kept between calls.
constexpr const char* WindowTexts = "velmora::StudioWindow";

} // namespace

// The common fields come first because the cases lean on them: a path step takes its seed from the
// id, and a piece without a title is named after the assignment. A case that cannot be met returns
// a message instead, and the half-filled value is dropped.
std::variant<HeldAssignment, QString> heldAssignmentOf(const Assignment& assignment, const Language& language, const QString& digest)
{
    HeldAssignment held;
    held.title = assignment.title.toStdString();
    held.teacher = assignment.teacher.toStdString();
    held.due = assignment.due ? assignment.due->toString(Qt::ISODate).toStdString() : std::string();
    held.id = (digest.isEmpty() ? assignmentDigest(assignment) : digest).toStdString();
    held.inTime = assignment.rules.inTime;
    held.attempts = assignment.rules.attempts;
    held.listening = assignment.rules.listenFirst;
    held.lookSeconds = assignment.rules.lookSeconds;
    switch (assignment.kind) {
    case ExerciseKind::PathStep: {
        held.exercise = HeldAssignment::Exercise::PathStep;
        held.pathStep = assignment.pathStep;
        const std::vector<PathStep>& path = readingPath();
        // Steps count from 1 here but the path is indexed from 0, so this check has to come before
        // the uses of pathStep - 1 below. On a path of 12 steps, 0 and 13 are refused and 12 reads
        // index 11.
        if (assignment.pathStep < 1 || assignment.pathStep > static_cast<int>(path.size()))
            return language
                .translate(WindowTexts,
                    QT_TRANSLATE_NOOP("velmora::StudioWindow", "The assignment asks for step %1 of the path, which has %2 steps."))
                .arg(assignment.pathStep)
                .arg(path.size());
        // Every pupil gets the same page of the step: its seed comes from the assignment itself.
        const std::uint32_t seed = QStringView(QString::fromStdString(held.id)).left(8).toUInt(nullptr, 16);
        // Eight hexadecimal digits fill 32 bits exactly: an id starting with 0000002a gives seed
        // 42. An id that does not start with eight such digits gives seed 0, as toUInt returns 0
        // on failure.
        const PathPage page = makePathPage(path, assignment.pathStep - 1, seed);
        held.studio = page.studio;
        held.run = page.run;
        held.seed = seed;
        held.music = page.music;
        held.pieceTitle = stepName(path[static_cast<std::size_t>(assignment.pathStep - 1)], language).toStdString();
        held.pieceName = "path step " + std::to_string(assignment.pathStep);
        held.tempo = assignment.rules.tempo > 0 ? assignment.rules.tempo : page.run.tempo;
        break;
    }
    case ExerciseKind::Generated:
        held.exercise = HeldAssignment::Exercise::Generated;
        held.studio = assignment.generated.studio;
        held.run = assignment.generated.run;
        held.seed = assignment.generated.seed;
        // Reads held.run, so the run has to be copied before this line.
        held.tempo = assignment.rules.tempo > 0 ? assignment.rules.tempo : held.run.tempo;
        break;
    case ExerciseKind::Piece: {
        const PieceReading reading = readPiece(assignment.piece.musicXml);
        if (!reading.piece)
            return language.translate(WindowTexts, QT_TRANSLATE_NOOP("velmora::StudioWindow", "The assignment's piece cannot be read."));
        held.exercise = HeldAssignment::Exercise::Piece;
        held.music = reading.piece->music;
        held.pieceTitle = assignment.piece.title.empty() ? reading.piece->title : assignment.piece.title;
        // The name falls back twice, from the assignment's title for the piece to the score's own,
        // then to the assignment's title; pieceTitle itself may stay empty.
        held.pieceName = held.pieceTitle.empty() ? held.title : held.pieceTitle;
        held.choice = assignment.piece.choice;
        held.run.rhythm = true;
        // A tempo above 0 in the rules wins, then the one marked in the piece, then the default of
        // RunSettings. The marked tempo is converted with the time signature of held.music, which
        // must be set by now.
        held.tempo = assignment.rules.tempo > 0 ? assignment.rules.tempo
            : reading.piece->tempo              ? tempoAtCountedBeat(*reading.piece->tempo, held.music.time)
                                                : RunSettings {}.tempo;
        break;
    }
    }
    return held;
}

// The first folder that is not empty wins, without a check that it exists; writeAttempts makes it
// when a result is written.
QString resultsFolderOf(const QString& commandLineFolder, const QString& chosenFolder)
{
    if (!commandLineFolder.isEmpty())
        return commandLineFolder;
    if (!chosenFolder.isEmpty())
        return chosenFolder;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(QStringLiteral("Velmora results"));
}

// Result files overlap, as a later one repeats the attempts before it, so each attempt number is
// kept once, from the first file that has it: files holding 1, 2 and 1, 2, 3 give 1, 2, 3.
// Unreadable files and those of another assignment or pupil are passed over without a word, and
// the pupil's name must match to the letter.
std::vector<Attempt> earlierAttempts(const QString& folder, const QString& digest, const QString& pupil)
{
    std::vector<Attempt> attempts;
    const QFileInfoList files
        = QDir(folder).entryInfoList({ QStringLiteral("*") + QLatin1String(ResultFileSuffix) }, QDir::Files | QDir::Readable);
    for (const QFileInfo& file : files) {
        const ResultReading reading = readResultFile(file.filePath());
        if (!reading.result || reading.result->assignmentDigest != digest || reading.result->pupil != pupil)
            continue;
        for (const Attempt& attempt : reading.result->attempts)
            if (std::none_of(attempts.begin(), attempts.end(), [&attempt](const Attempt& kept) { return kept.number == attempt.number; }))
                attempts.push_back(attempt);
    }
    // The files come in the folder's listing order, which need not be the order of the attempts.
    std::sort(attempts.begin(), attempts.end(), [](const Attempt& a, const Attempt& b) { return a.number < b.number; });
    return attempts;
}

// The attempts are written just as given and nothing is merged from the folder, so the caller
// passes the earlier ones along with the new one.
ResultWriting writeAttempts(
    const QString& folder, const HeldAssignment& assignment, const QString& pupil, const std::vector<Attempt>& attempts)
{
    AssignmentResult result;
    result.pupil = pupil;
    result.title = QString::fromStdString(assignment.title);
    result.teacher = QString::fromStdString(assignment.teacher);
    result.assignmentDigest = QString::fromStdString(assignment.id);
    result.attempts = attempts;
    ResultWriting writing;
    // mkpath also succeeds when the folder is already there. On failure the path stays empty.
    if (!QDir().mkpath(folder)) {
        writing.refusal.problem = FileProblem::Unwritable;
        writing.refusal.detail = QStringLiteral("cannot make the folder ") + folder;
        return writing;
    }
    writing.path = QDir(folder).filePath(resultFileName(result));
    // The path is filled in before the write, so a path in the answer does not prove that the file
    // was written.
    writeResultFile(result, writing.path, &writing.refusal);
    return writing;
}

std::vector<Music> worksheetPartsOf(const HeldAssignment& assignment)
{
    std::optional<Music> music;
    if (assignment.exercise == HeldAssignment::Exercise::PathStep) {
        music = assignment.music;
    } else if (assignment.exercise == HeldAssignment::Exercise::Piece) {
        // A negative hand keeps the music whole; otherwise that staff is taken out first and the
        // measures are then cut from it.
        const Music hand = assignment.choice.hand >= 0 ? staffOf(assignment.music, assignment.choice.hand) : assignment.music;
        const int last = static_cast<int>(hand.measures.size()) - 1;
        // Both ends are indexes from 0, inclusive, and a negative last runs to the end. In 8
        // measures, 2 to 20 becomes 2 to 7.
        music = excerptOf(
            hand, std::clamp(assignment.choice.first, 0, last), assignment.choice.last < 0 ? last : std::min(assignment.choice.last, last));
    } else if (assignment.exercise == HeldAssignment::Exercise::Generated && assignment.run.rhythm) {
        // heldAssignmentOf stores no music for a generated exercise, so the page is made again
        // here from its settings and seed.
        const StudioStaff staff = assignment.studio.staves.empty() ? StudioStaff::Treble : assignment.studio.staves.front();
        music = makeRhythmicLine(assignment.studio, staff, assignment.run, assignment.seed);
    }
    std::vector<Music> parts;
    if (music)
        for (const auto& [first, last] : uniformStretches(*music))
            parts.push_back(excerptOf(*music, first, last));
    return parts;
}

// Makes one row for each attempt, so a result without attempts gives none. The path is repeated on
// each row so that mergeClassResults can name the file it refuses.
std::vector<PupilResult> pupilResultsOf(const AssignmentResult& result, const QString& path)
{
    std::vector<PupilResult> rows;
    for (const Attempt& attempt : result.attempts) {
        PupilResult row;
        row.path = path;
        row.pupil = result.pupil;
        row.assignmentTitle = result.title;
        row.assignmentId = result.assignmentDigest.toStdString();
        row.attempt = attempt.number;
        row.score = attempt.score;
        row.pitchAccuracy = attempt.pitchPercent / 100;
        if (attempt.rhythmPercent)
            row.rhythmAccuracy = *attempt.rhythmPercent / 100;
        row.tempo = attempt.tempo;
        for (const NoteEvidence& note : attempt.notes) {
            // The right key alone is not enough: with a grade other than these three the note
            // still counts as missed.
            const bool right = note.played == note.asked
                && (note.grade == NoteGrade::Good || note.grade == NoteGrade::Ok || note.grade == NoteGrade::Right);
            // Measures are kept from 0 and shown from 1. Repeats stay in: two wrong notes at index
            // 3 add 4 twice, so the class table counts notes.
            if (!right)
                row.missedMeasures.push_back(note.measure + 1);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

ClassFiles readClassFiles(const QStringList& paths, const Language& language)
{
    ClassFiles files;
    QStringList expanded;
    for (const QString& path : paths) {
        // A folder gives only its own files with the result suffix, by name and without
        // subfolders. A path given directly is tried whatever its suffix.
        if (QFileInfo(path).isDir())
            for (const QFileInfo& file :
                QDir(path).entryInfoList({ QStringLiteral("*") + QLatin1String(ResultFileSuffix) }, QDir::Files, QDir::Name))
                expanded << file.filePath();
        else
            expanded << path;
    }
    for (const QString& path : expanded) {
        const ResultReading reading = readResultFile(path);
        // One refused file does not stop the others from being read.
        if (!reading.result) {
            files.refused.push_back({ path, refusalText(language, reading.refusal) });
            continue;
        }
        for (PupilResult& row : pupilResultsOf(*reading.result, path))
            files.results.push_back(std::move(row));
    }
    return files;
}

} // namespace velmora
