// SPDX-License-Identifier: GPL-3.0-or-later
// `velmora --assign SOURCE --out FILE.velmora`: an assignment written for a
// script, with no display and no sound. The source is a settings file in the
// program's own format (a generated exercise from its studio choices) or a
// piece (MusicXML, compressed MusicXML or MIDI).
#pragma once

#include <QDate>
#include <QString>

#include <cstdint>
#include <optional>

namespace velmora {

struct AssignmentRequest {
    QString source; // PIECE or SETTINGS.conf
    QString out;
    QString title; // empty: the piece's title, else the source file's name
    QString teacher;
    std::optional<int> tempo;
    bool inTime = false;
    int attempts = 0; // 0: as many as the pupil likes
    bool listenFirst = true;
    int lookSeconds = 0;
    std::optional<QDate> due;
    std::optional<std::uint32_t> seed; // none: a random one, written into the file
    bool operator==(const AssignmentRequest&) const = default;
};

struct AssignmentWriting {
    int exitCode = 0; // 0 written; 1 the source did not read or the file was not written
    QString message; // lines for the terminal
};

AssignmentWriting makeAssignment(const AssignmentRequest& request);

} // namespace velmora
