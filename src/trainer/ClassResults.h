// SPDX-License-Identifier: GPL-3.0-or-later
// A class's result files in one table: a row for each pupil (attempts, best
// score, that attempt's pitch and rhythm accuracy and tempo), the measures
// most missed across the class, and every file refused with its reason (a
// damaged or edited file, another assignment's) rather than merged. No
// widgets: the class results window shows it, and it is written as CSV.
#pragma once

#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace velmora {

// One result file as read: one attempt of one pupil.
struct PupilResult {
    QString path;
    QString pupil;
    QString assignmentTitle;
    std::string assignmentId;
    int attempt = 1;
    double score = 0; // 0 to 100
    double pitchAccuracy = 0; // 0 to 1
    std::optional<double> rhythmAccuracy; // played in time only
    int tempo = 0; // kept in time, else the tempo asked
    std::vector<int> missedMeasures; // the measure (as the piece numbers it) of each note not right
};

struct RefusedResult {
    QString path;
    QString reason; // in the learner's words
};

struct ClassRow {
    QString pupil;
    int attempts = 0;
    double bestScore = 0;
    double pitchAccuracy = 0; // of the best attempt
    std::optional<double> rhythmAccuracy;
    int tempo = 0;
};

struct ClassTable {
    QString assignmentTitle;
    std::string assignmentId;
    std::vector<ClassRow> rows; // by pupil
    struct MissedMeasure {
        int measure = 0;
        int misses = 0; // notes not right in it, every attempt of every pupil
        bool operator==(const MissedMeasure&) const = default;
    };
    std::vector<MissedMeasure> mostMissed; // most first, at most MostMissedShown
    std::vector<RefusedResult> refused;
};
inline constexpr int MostMissedShown = 3;

// `otherAssignment` words the reason a result of another assignment is
// refused ("%1": its title): the table holds the assignment most of the files
// belong to. The same attempt of the same pupil found twice counts once.
ClassTable mergeClassResults(std::vector<PupilResult> results, std::vector<RefusedResult> refused, const QString& otherAssignment);

// The table as CSV (RFC 4180, a header line, comma-separated, quoted where needed).
QString classTableCsv(const ClassTable& table, const QStringList& header);

} // namespace velmora
