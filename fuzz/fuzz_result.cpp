// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a result file: read without a crash, a hang or a leak, refused
// with a reason or read; what is read writes out and reads back the same.
// Each input is read a second time with its checksum made to match, so that
// the fields behind the checksum are fuzzed too.
#include "AssignmentResult.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdint>
#include <cstdlib>

using namespace velmora;

namespace {

void check(QByteArrayView bytes)
{
    const ResultReading reading = readResult(bytes);
    if (reading.result.has_value() == bool(reading.refusal))
        std::abort(); // either a result or a reason
    if (reading.result) {
        const ResultReading again = readResult(writeResult(*reading.result));
        if (!again.result || !(*again.result == *reading.result))
            std::abort();
    } else if (refusalText(Language::English, reading.refusal).isEmpty()) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(data, static_cast<qsizetype>(size));
    check(bytes);
    QJsonObject content = QJsonDocument::fromJson(bytes.toByteArray()).object();
    if (content.isEmpty())
        return 0;
    content.remove("checksum");
    const QByteArray checksum
        = QCryptographicHash::hash(QJsonDocument(content).toJson(QJsonDocument::Compact), QCryptographicHash::Sha256).toHex();
    content.insert("checksum", QString::fromLatin1(checksum));
    check(QJsonDocument(content).toJson(QJsonDocument::Compact));
    return 0;
}
