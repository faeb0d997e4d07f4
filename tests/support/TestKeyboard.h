// SPDX-License-Identifier: GPL-3.0-or-later
// A MIDI keyboard played by a test: tests/support/midi_sender in a process of
// its own, as a real keyboard would be, with a JACK port "<client>:keys".
#pragma once

#include <QCoreApplication>
#include <QProcess>

#include <cstdint>
#include <vector>

namespace velmora::test {

struct TestKeyboard {
    explicit TestKeyboard(const QString& client)
    {
        process.start(QCoreApplication::applicationDirPath() + "/midi_sender", { client });
        ready = process.waitForReadyRead(10000) && process.readLine().trimmed() == "ready";
    }
    ~TestKeyboard() { unplug(); }
    // "send B1 B2 B3", "burst N [P]": see midi_sender.cpp.
    void send(const QByteArray& command) { process.write(command + "\n"); }
    // True once a reader is connected to the port and will get the next message.
    bool awaitConnection()
    {
        send("await-connection");
        for (int i = 0; i < 100; ++i) {
            while (process.canReadLine()) {
                const QByteArray line = process.readLine().trimmed();
                if (line.startsWith("connected "))
                    return line != "connected 0";
            }
            process.waitForReadyRead(100);
        }
        return false;
    }
    // "period F:B1,B2,B3 ...": the messages in one period at their frames;
    // the times they were played, in microseconds on the monotonic clock.
    std::vector<std::int64_t> playPeriod(const QByteArray& messages)
    {
        send("period " + messages);
        for (int i = 0; i < 100; ++i) {
            while (process.canReadLine()) {
                const QList<QByteArray> words = process.readLine().trimmed().split(' ');
                if (words.value(0) != "played")
                    continue;
                std::vector<std::int64_t> times;
                for (qsizetype w = 1; w < words.size(); ++w)
                    times.push_back(words[w].toLongLong());
                return times;
            }
            process.waitForReadyRead(100);
        }
        return {};
    }
    void unplug()
    {
        if (process.state() == QProcess::NotRunning)
            return;
        process.kill();
        process.waitForFinished(2000);
    }
    QProcess process;
    bool ready = false;
};

} // namespace velmora::test
