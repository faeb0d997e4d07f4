// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as an assignment file: read without a crash, a hang or a leak,
// refused with a reason or read; what is read writes out, reads back the
// same and has the same digest, as its file has.
#include "Assignment.h"

#include <cstdint>
#include <cstdlib>

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const AssignmentReading reading = readAssignment(QByteArrayView(data, static_cast<qsizetype>(size)));
    if (reading.assignment.has_value() == bool(reading.refusal))
        std::abort(); // either an assignment or a reason
    if (reading.assignment) {
        const AssignmentReading again = readAssignment(writeAssignment(*reading.assignment));
        if (!again.assignment || !(*again.assignment == *reading.assignment)
            || assignmentDigest(*again.assignment) != assignmentDigest(*reading.assignment)
            || again.digest != assignmentDigest(*reading.assignment))
            std::abort();
    } else if (refusalText(Language::English, reading.refusal).isEmpty()) {
        std::abort();
    }
    return 0;
}
