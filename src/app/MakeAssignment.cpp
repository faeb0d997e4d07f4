// SPDX-License-Identifier: GPL-3.0-or-later
#include "MakeAssignment.h"

namespace velmora {

AssignmentWriting makeAssignment(const AssignmentRequest&) { return { 1, {} }; }

} // namespace velmora
