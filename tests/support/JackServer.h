// SPDX-License-Identifier: GPL-3.0-or-later
// A private JACK server on the dummy driver, for tests that need real MIDI
// and audio ports. It is started under its own name so that parallel tests do
// not meet, and ended with the test.
#pragma once

#include "MidiServices.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QString>

namespace velmora::test {

// The MIDI services of a test against a JACK server: JACK's alone, so that a
// machine's own ALSA ports play no part.
inline constexpr MidiServices JackOnly = MidiServices::only(MidiService::Jack);

class JackServer {
public:
    // Realtime scheduling, as JACK runs on a desktop, falls back to normal
    // scheduling where the system does not allow it. A client that is late
    // for a period loses that period's MIDI events: at 128 frames (2.7 ms)
    // these virtual machines are late often enough under load to lose keys
    // (33 of 1,000 in one run); at 256 frames none were lost.
    // A synchronous server waits for a late client instead of going on
    // without its period (and its MIDI), but stalls for seconds when a client
    // leaves while it runs: for counting what arrives, not for hot-plugging.
    explicit JackServer(int periodFrames = 256, bool realtime = true, bool synchronous = false)
        : m_periodFrames(periodFrames)
    {
        // Named after the test program, the same at every run: a server killed
        // with SIGKILL leaves its entry in JACK's registry of servers (eight
        // places), and only a server of the same name takes the place back.
        // Another run of the same test (a second checkout, a bench) may hold
        // the name: a server that answers is only ours while our jackd still
        // runs, else the next of a few names is tried.
        const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        qputenv("JACK_NO_START_SERVER", "1");
        m_server.setProcessChannelMode(QProcess::MergedChannels);
        for (int slot = 0; slot < 5 && !m_running; ++slot) {
            m_name
                = slot == 0 ? QStringLiteral("velmora-test-%1").arg(program) : QStringLiteral("velmora-test-%1-%2").arg(program).arg(slot);
            qputenv("JACK_DEFAULT_SERVER", m_name.toUtf8());
            for (int attempt = 0; attempt < 2 && !m_running; ++attempt) {
                stop();
                const bool rt = realtime && attempt == 0;
                QStringList arguments { "-n", m_name, rt ? "-R" : "-r" };
                if (synchronous)
                    arguments << "-S";
                m_server.start("jackd", arguments + QStringList { "-d", "dummy", "-r", "48000", "-p", QString::number(periodFrames) });
                if (m_server.waitForStarted(5000))
                    m_running = serverAnswers() && !m_server.waitForFinished(200); // still ours a moment later
                if (!m_running)
                    m_failure += QStringLiteral("jackd -n %1: %2\n").arg(m_name, QString::fromLocal8Bit(m_server.readAll()).trimmed());
            }
        }
    }
    ~JackServer() { stop(); }
    void stop()
    {
        if (m_server.state() == QProcess::NotRunning)
            return;
        m_server.terminate();
        if (!m_server.waitForFinished(5000))
            m_server.kill();
        m_server.waitForFinished(2000);
        m_running = false;
    }
    // As a crash or `kill -9` ends it: clients get no goodbye.
    void kill()
    {
        m_server.kill();
        m_server.waitForFinished(5000);
        m_running = false;
    }
    bool isRunning() const { return m_running; }
    const QString& name() const { return m_name; }
    // One period of the server's dummy driver (48 kHz).
    double periodMs() const { return m_periodFrames / 48.0; }
    QString output() { return m_failure + QString::fromLocal8Bit(m_server.readAll()); }

private:
    bool serverAnswers() const
    {
        QProcess wait; // says "server is available": not for our output
        wait.setStandardOutputFile(QProcess::nullDevice());
        wait.start("jack_wait", { "-s", m_name, "-w", "-t", "10" });
        return wait.waitForFinished(15000) && wait.exitStatus() == QProcess::NormalExit && wait.exitCode() == 0;
    }

    int m_periodFrames;
    QString m_name;
    QString m_failure; // what each server that did not start said
    QProcess m_server;
    bool m_running = false;
};

} // namespace velmora::test
