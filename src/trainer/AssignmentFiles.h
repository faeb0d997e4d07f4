// SPDX-License-Identifier: GPL-3.0-or-later
// Between the assignment and result files and the studio: an assignment read
// turned into what the studio holds to, each attempt written as a result
// (with the attempts before it) into the results folder, the attempts a pupil
// has already made found there, and a class's files read for its table.
#pragma once

#include "Assignment.h"
#include "AssignmentResult.h"
#include "ClassResults.h"
#include "Language.h"
#include "StudioAssignment.h"

#include <QString>
#include <QStringList>

#include <variant>
#include <vector>

namespace velmora {

// What the studio holds to, or why the assignment cannot be held to.
// `digest`: the file's, as its reading gives it (its results carry it); none:
// the digest of the assignment as this program writes it.
std::variant<HeldAssignment, QString> heldAssignmentOf(const Assignment& assignment, const Language& language, const QString& digest = {});

// Where results go: the folder given on the command line, else the one the
// learner chose, else "Velmora results" in the documents folder.
QString resultsFolderOf(const QString& commandLineFolder, const QString& chosenFolder);

// The attempts of `pupil` at the assignment with this digest already in the
// folder's result files (the last file's, which holds those before it), in order.
std::vector<Attempt> earlierAttempts(const QString& folder, const QString& digest, const QString& pupil);

// The result of every attempt so far written into `folder` (made if
// missing): its path, or the refusal.
struct ResultWriting {
    QString path;
    FileRefusal refusal;
};
ResultWriting writeAttempts(
    const QString& folder, const HeldAssignment& assignment, const QString& pupil, const std::vector<Attempt>& attempts);

// The assignment's music cut into the parts a worksheet engraves: a piece's
// chosen measures and hand, a step's page, a generated page with rhythm;
// nothing for lines without rhythm.
std::vector<Music> worksheetPartsOf(const HeldAssignment& assignment);

// The result files among `paths` (a folder stands for its result files),
// read for the class table: each attempt a row's worth, or the file refused.
struct ClassFiles {
    std::vector<PupilResult> results;
    std::vector<RefusedResult> refused;
};
ClassFiles readClassFiles(const QStringList& paths, const Language& language);
std::vector<PupilResult> pupilResultsOf(const AssignmentResult& result, const QString& path);

} // namespace velmora
