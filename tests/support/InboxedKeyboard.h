// SPDX-License-Identifier: GPL-3.0-or-later
// The attached keyboard read as the trainer reads it: the driver's thread
// puts each message in an inbox and wakes this thread once per batch, which
// keeps what arrives, in order.
#pragma once

#include "MessageInbox.h"
#include "MidiResult.h"
#include "RtMidiPorts.h"
#include "ThreadWake.h"

#include <vector>

namespace velmora::test {

struct InboxedKeyboard {
    explicit InboxedKeyboard(MidiServices services)
        : input(services)
    {
    }
    MidiResult open()
    {
        return input.open([this](const unsigned char* bytes, std::size_t size, std::int64_t playedAtUs) {
            if (inbox.push(bytes, size, playedAtUs))
                wake.wake();
        });
    }
    SystemKeyboardInput input;
    MessageInbox inbox;
    std::vector<std::vector<unsigned char>> arrived;
    ThreadWake wake { [this] {
        inbox.drain(
            [this](const MessageInbox::Message& m) { arrived.emplace_back(m.bytes.begin(), m.bytes.begin() + m.size); }, std::size_t(-1));
    } };
};

} // namespace velmora::test
