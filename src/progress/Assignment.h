// SPDX-License-Identifier: GPL-3.0-or-later
// An assignment a teacher hands out as a file (.velmora): what to play (a
// generated exercise given by the studio's settings and a seed, a step of the
// path, or a piece with its measures and hand) and the rules to play it by.
// Plain UTF-8 JSON, versioned; nothing in it names a path. Files come from
// outside: every one is read as untrusted input, and what is refused is
// refused with a reason the learner can read.
#pragma once

#include "Language.h"
#include "Runs.h"
#include "Studio.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QString>

#include <cstdint>
#include <optional>
#include <string>

namespace velmora {

// The version this program writes and the newest it reads: a file of a newer
// version is refused (an older program cannot know what it changed); keys a
// file of this version holds that the program does not know are ignored.
inline constexpr int AssignmentFormatVersion = 1;
// The value of the "format" key, telling an assignment from a result.
inline constexpr const char* AssignmentFormatName = "velmora-assignment";
inline constexpr const char* AssignmentFileSuffix = ".velmora";
// Checked before a byte is read. A piece for two hands, written as the
// program writes MusicXML and escaped into JSON, takes about 1.5 kB a measure
// (the minuet in the library): this holds the most measures the program reads
// (5,000) at twice that density, and keeps a damaged or hostile file from
// filling the memory.
inline constexpr qint64 LargestAssignmentBytes = 16 << 20;
inline constexpr int LongestAssignmentText = 200; // characters of a title or a name
inline constexpr int MostAttempts = 99;
inline constexpr int LongestLookSeconds = 600;
inline constexpr int LastPathStep = 999;

// Why a file was refused. `field` names the key for MissingField and BadField.
enum class FileProblem {
    None,
    Unreadable, // no such file, a folder, or no permission
    TooLarge,
    NotJson,
    Truncated, // JSON that stops before its end: cut off in copying
    WrongKind, // a result where an assignment is wanted, or the other way round
    NewerVersion,
    MissingField,
    BadField, // the wrong type, or out of its range
    PieceUnreadable, // the embedded MusicXML does not read
    Edited, // a result whose checksum does not match its content
    Unwritable, // when writing: the folder or the disk refused
};
struct FileRefusal {
    FileProblem problem = FileProblem::None;
    QString field; // "rules.tempo"
    QString detail; // for the log: what the JSON parser or the piece reader said
    explicit operator bool() const { return problem != FileProblem::None; }
};
// In the learner's words: "This assignment was made by a newer Velmora ...".
QString refusalText(const Language& language, const FileRefusal& refusal);

// A generated exercise: lines of notes (with or without rhythm) made from the
// studio's choices and the seed, so that every pupil gets the same music.
struct GeneratedExercise {
    StudioSettings studio;
    RunSettings run; // its lines must be 1 or more: an attempt ends
    std::uint32_t seed = 0;
    bool operator==(const GeneratedExercise&) const = default;
};

struct PieceExercise {
    std::string title;
    std::string musicXml; // the piece as this program writes MusicXML (one part, one or two staves)
    PieceChoice choice; // its hand and measures; loop is not kept
    bool operator==(const PieceExercise&) const = default;
};

enum class ExerciseKind { Generated, PathStep, Piece };

struct AssignmentRules {
    int tempo = 0; // beats a minute, SlowestTempo to FastestTempo; 0: the exercise's own
    bool inTime = false; // played in time after a count-in; false: the music waits for the pupil
    int attempts = 0; // 1 to MostAttempts; 0: as many as the pupil likes
    bool listenFirst = true; // the pupil may hear it played before playing it
    int lookSeconds = 0; // to look at the music before the attempt starts, 0 to LongestLookSeconds
    bool operator==(const AssignmentRules&) const = default;
};

struct Assignment {
    QString title;
    QString teacher;
    std::optional<QDate> due;
    ExerciseKind kind = ExerciseKind::Generated;
    GeneratedExercise generated; // with ExerciseKind::Generated
    int pathStep = 1; // with ExerciseKind::PathStep: 1 for the path's first step
    PieceExercise piece; // with ExerciseKind::Piece
    AssignmentRules rules;
    bool operator==(const Assignment&) const = default;
};

struct AssignmentReading {
    std::optional<Assignment> assignment;
    FileRefusal refusal;
    // SHA-256 of the file's content as read, every key kept, known or not (in
    // hex): the digest its results carry, the same whichever release of the
    // program reads the file.
    QString digest;
};

// The file's text: indented UTF-8 JSON; only the exercise of its kind is written.
QByteArray writeAssignment(const Assignment& assignment);
// False, with the refusal (Unwritable) filled, when the file could not be written whole.
bool writeAssignmentFile(const Assignment& assignment, const QString& path, FileRefusal* refusal = nullptr);
AssignmentReading readAssignment(QByteArrayView bytes);
// The size is checked before the file is read.
AssignmentReading readAssignmentFile(const QString& path);

// SHA-256 of the assignment's content in its canonical form (compact JSON,
// keys sorted), in hex: a result carries it, so that it is matched to the
// assignment it answers. The digest of a file writeAssignment() wrote.
QString assignmentDigest(const Assignment& assignment);

} // namespace velmora
