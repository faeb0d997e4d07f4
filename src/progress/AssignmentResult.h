// SPDX-License-Identifier: GPL-3.0-or-later
// What a pupil hands back for an assignment: each attempt's notes as played,
// the figures and the score, in a file a teacher can match to the assignment
// (its digest) and to the pupil (its name). The file carries a SHA-256 over
// its content in canonical form, so that an accident or an edit by hand is
// seen; anyone holding the program can compute it too, so it does not stop a
// determined forger.
#pragma once

#include "Assignment.h"

#include <QDateTime>

#include <optional>
#include <vector>

namespace velmora {

inline constexpr int ResultFormatVersion = 1;
inline constexpr const char* ResultFormatName = "velmora-result";
inline constexpr const char* ResultFileSuffix = ".velmora-result";
// Checked before a byte is read: a note takes about 110 bytes, so a file
// holds some 150,000 notes (99 attempts at a piece of 1,500), and a damaged
// or hostile file cannot fill the memory.
inline constexpr qint64 LargestResultBytes = 16 << 20;

// How one note went. In time: good, ok, early, late or missed (as the timing
// judge grades it); waited for: right (its first key was right) or wrong.
enum class NoteGrade { Good, Ok, Early, Late, Missed, Right, Wrong };
const char* gradeKey(NoteGrade grade); // "good" ... "wrong", as the file writes it

// One key a note asked for (a chord's keys are each a note).
struct NoteEvidence {
    int measure = 0; // in the piece (or the page of a generated exercise), from 0
    int onset = 0; // the onset it belongs to in the attempt's music, from 0
    int asked = 0; // the MIDI key written
    int played = -1; // the key played for it; -1 none
    std::optional<int> onsetErrorMs; // played minus due, in time only; below 0 early
    std::optional<int> heldMs; // how long it was held, when known
    std::optional<int> writtenMs; // its written length at the tempo played, in time only
    NoteGrade grade = NoteGrade::Missed;
    bool operator==(const NoteEvidence&) const = default;
};

struct Attempt {
    int number = 1; // the pupil's first attempt at the assignment is 1
    QDateTime finished; // UTC, to the second
    bool completed = true; // played to the end, not stopped
    std::vector<NoteEvidence> notes;
    double pitchPercent = 0; // 0 to 100
    std::optional<double> rhythmPercent; // in time only, 0 to 100
    int tempo = 0; // beats a minute played at (0: waited for, no tempo)
    int score = 0; // 0 to 100
    bool operator==(const Attempt&) const = default;
};

struct AssignmentResult {
    QString pupil;
    QString title; // the assignment's
    QString teacher; // the assignment's
    QString assignmentDigest; // assignmentDigest() of the assignment it answers
    std::vector<Attempt> attempts; // in the order played, one or more
    bool operator==(const AssignmentResult&) const = default;
};

struct ResultReading {
    std::optional<AssignmentResult> result;
    FileRefusal refusal;
};

// Compact UTF-8 JSON with the checksum over the rest.
QByteArray writeResult(const AssignmentResult& result);
bool writeResultFile(const AssignmentResult& result, const QString& path, FileRefusal* refusal = nullptr);
ResultReading readResult(QByteArrayView bytes);
// The size is checked before the file is read.
ResultReading readResultFile(const QString& path);

// "Anna-Keller_Minuet-in-G_2027-01-03_2.velmora-result": the pupil, the
// assignment's title, the last attempt's date and number. Letters and digits
// of any script are kept, every other run of characters becomes one "-";
// nothing from the content can make it a path.
QString resultFileName(const AssignmentResult& result);

} // namespace velmora
