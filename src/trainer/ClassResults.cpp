// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClassResults.h"

#include <QStringList>

#include <algorithm>
#include <map>
#include <set>

namespace velmora {

// Merges a class's attempts into one table and writes that table as CSV. The merge first finds the
// assignment with the most attempts, then goes over the results again to group them by pupil and
// count the misses in each measure, refusing those of other assignments. The groups hold pointers
// into `results`, so that vector must not change until the best attempts are copied into rows.
// classTableCsv then passes each field of the finished table through csvField.
ClassTable mergeClassResults(std::vector<PupilResult> results, std::vector<RefusedResult> refused, const QString& otherAssignment)
{
    ClassTable table;
    table.refused = std::move(refused);
    // The assignment most files belong to (the first met among equals).
    std::map<std::string, int> counts;
    for (const PupilResult& result : results)
        ++counts[result.assignmentId];
    // Only a strictly higher count replaces the choice, which is why the first met wins a tie.
    for (const PupilResult& result : results)
        if (table.assignmentId.empty() || counts[result.assignmentId] > counts[table.assignmentId]) {
            table.assignmentId = result.assignmentId;
            table.assignmentTitle = result.assignmentTitle;
        }
    std::map<QString, std::vector<const PupilResult*>> byPupil;
    std::set<std::pair<QString, int>> seen;
    std::map<int, int> misses;
    for (const PupilResult& result : results) {
        if (result.assignmentId != table.assignmentId) {
            table.refused.push_back({ result.path, otherAssignment.arg(result.assignmentTitle) });
            continue;
        }
        // Comes after the assignment check, so that attempt 1 of another assignment cannot shut
        // out the same pupil's attempt 1 of this one.
        if (!seen.insert({ result.pupil, result.attempt }).second)
            continue; // a copy of a file already counted
        byPupil[result.pupil].push_back(&result);
        for (int measure : result.missedMeasures)
            ++misses[measure];
    }
    for (const auto& [pupil, attempts] : byPupil) {
        // A group is made only when an attempt is added, so it is not empty here. Among equal
        // scores the attempt read first gives the accuracies and tempo.
        const PupilResult& best = **std::max_element(
            attempts.begin(), attempts.end(), [](const PupilResult* a, const PupilResult* b) { return a->score < b->score; });
        table.rows.push_back({ pupil, static_cast<int>(attempts.size()), best.score, best.pitchAccuracy, best.rhythmAccuracy, best.tempo });
    }
    for (const auto& [measure, count] : misses)
        table.mostMissed.push_back({ measure, count });
    // The map lists measures in ascending order and a stable sort keeps that among equals: misses
    // of 1, 3, 3 and 1 in measures 2, 5, 7 and 9 give 5, 7, 2, 9, cut to the first three.
    std::stable_sort(table.mostMissed.begin(), table.mostMissed.end(), [](const auto& a, const auto& b) { return a.misses > b.misses; });
    if (table.mostMissed.size() > static_cast<std::size_t>(MostMissedShown))
        table.mostMissed.resize(MostMissedShown);
    return table;
}

namespace {

QString csvField(const QString& field)
{
    // A field with none of these characters goes out bare. Otherwise it is quoted and its own
    // quotes doubled: 5" becomes "5""".
    if (!field.contains(QLatin1Char(',')) && !field.contains(QLatin1Char('"')) && !field.contains(QLatin1Char('\n'))
        && !field.contains(QLatin1Char('\r')))
        return field;
    return QLatin1Char('"') + QString(field).replace(QLatin1String("\""), QLatin1String("\"\"")) + QLatin1Char('"');
}

QString percent(double share) { return QString::number(share * 100, 'f', 0); }

} // namespace

QString classTableCsv(const ClassTable& table, const QStringList& header)
{
    QString text;
    auto line = [&text](const QStringList& fields) {
        QStringList quoted;
        for (const QString& field : fields)
            quoted << csvField(field);
        text += quoted.join(QLatin1Char(',')) + QStringLiteral("\r\n");
    };
    line(header);
    // A missing rhythm accuracy still writes an empty field, so the tempo stays in its column.
    for (const ClassRow& row : table.rows)
        line({ row.pupil, QString::number(row.attempts), QString::number(row.bestScore, 'f', 0), percent(row.pitchAccuracy),
            row.rhythmAccuracy ? percent(*row.rhythmAccuracy) : QString(), QString::number(row.tempo) });
    return text;
}

} // namespace velmora
