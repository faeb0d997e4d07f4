// SPDX-License-Identifier: GPL-3.0-or-later
#include "AssignmentResult.h"

namespace velmora {

const char* gradeKey(NoteGrade) { return ""; }
QByteArray writeResult(const AssignmentResult&) { return {}; }
bool writeResultFile(const AssignmentResult&, const QString&, FileRefusal*) { return false; }
ResultReading readResult(QByteArrayView) { return {}; }
ResultReading readResultFile(const QString&) { return {}; }
QString resultFileName(const AssignmentResult&) { return {}; }

} // namespace velmora
