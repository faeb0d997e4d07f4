// SPDX-License-Identifier: GPL-3.0-or-later
#include "Assignment.h"

namespace velmora {

QString refusalText(const Language&, const FileRefusal&) { return {}; }
QByteArray writeAssignment(const Assignment&) { return {}; }
bool writeAssignmentFile(const Assignment&, const QString&, FileRefusal*) { return false; }
AssignmentReading readAssignment(QByteArrayView) { return {}; }
AssignmentReading readAssignmentFile(const QString&) { return {}; }
QString assignmentDigest(const Assignment&) { return {}; }

} // namespace velmora
