// SPDX-License-Identifier: GPL-3.0-or-later
// Test stand-ins for the MIDI devices and the message boxes.
#pragma once

#include "MidiInput.h"
#include "MidiOutput.h"
#include "TrainerPorts.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <vector>

namespace velmora::test {

// Lets a test stand in for hardware and user: the classes store what they are handed in public
// members the test reads back, and answer with results it set beforehand. Outgoing messages land
// in a different list for each route, send(), sendLater() or sendFromAnyThread(), and only while
// the output is open. Incoming ones travel the other way, from deliver() to the callback that
// open() stored. Nothing clears the lists or counters, so they add up across reopenings.
class RecordingOutput final : public MidiOutput {
public:
    MidiResult open() override
    {
        // Counted before the result is looked at, so failed attempts count too.
        ++opens;
        m_open = openResult == MidiOk;
        return openResult;
    }
    void close() override
    {
        m_open = false;
        ++closes;
    }
    bool isOpen() const override { return m_open; }
    void send(ShortMessage message) override
    {
        if (!m_open)
            return;
        sent.push_back(message);
        // Runs after the message is stored, so the callback already finds it at the end of `sent`.
        if (onSend)
            onSend(message);
    }
    void keepReady(bool ready) override { keptReady = ready; }
    bool playsFromAnyThread() const override { return fromAnyThread; }
    void sendFromAnyThread(ShortMessage message) override
    {
        if (m_open)
            sentOnArrival.push_back(message);
    }
    bool fromAnyThread = false;
    bool sendLater(ShortMessage message, int delayMs) override
    {
        // With `schedules` left at false every request is refused, and a refused message is not
        // recorded.
        if (!schedules || !m_open)
            return false;
        sentLater.emplace_back(message, delayMs);
        return true;
    }
    void cancelLater() override { ++cancels; }
    double outputLatencyMs() const override { return latencyMs; }
    double latencyMs = 0;
    bool schedules = false;
    std::vector<std::pair<ShortMessage, int>> sentLater;
    int cancels = 0;
    std::vector<ShortMessage> sentOnArrival; // sent by the driver's thread
    void reset() override
    {
        // A reset on a closed output is not counted, whereas cancelLater() counts regardless.
        if (m_open)
            ++resets;
    }

    void expectNotes() override { ++notesExpected; }

    MidiResult openResult = MidiOk;
    std::vector<ShortMessage> sent;
    int notesExpected = 0;
    bool keptReady = false;
    std::function<void(ShortMessage)> onSend;
    int resets = 0;
    int opens = 0;
    int closes = 0;

private:
    bool m_open = false;
};

class FakeInput final : public MidiInput {
public:
    MidiResult open(Delivery deliver) override
    {
        if (openResult == MidiOk)
            m_deliver = std::move(deliver);
        return openResult;
    }
    void close() override { m_deliver = nullptr; }
    // The stored callback is itself the open state, so close() only has to drop it.
    bool isOpen() const override { return static_cast<bool>(m_deliver); }
    // What the driver's thread would do with a message played at `playedAtUs`
    // on the monotonic clock (now, when not given).
    void deliver(std::vector<unsigned char> bytes, std::optional<std::int64_t> playedAtUs = std::nullopt)
    {
        // The pointer leads into this call's own vector: a receiver must copy the bytes it keeps.
        if (m_deliver)
            m_deliver(bytes.data(), bytes.size(), playedAtUs.value_or(monotonicMicroseconds()));
    }
    MidiResult openResult = MidiOk;

private:
    Delivery m_deliver;
};

class RecordingDialogs final : public Dialogs {
public:
    struct Shown {
        Icon icon;
        QString title;
        QString text;
    };
    // Returns at once, so no test waits for a click.
    void show(Icon icon, const QString& title, const QString& text) override { shown.push_back({ icon, title, text }); }
    std::vector<Shown> shown;
};

// Catches what the window hands to the desktop, so that no browser starts.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    std::vector<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened.push_back(url); }
};

} // namespace velmora::test
