// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's ports on real time and real devices: Qt timers, a monotonic
// clock, the MIDI output as the engine's sound, and message boxes.
#pragma once

#include "MidiOutput.h"
#include "NoteTable.h"
#include "Ports.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include <deque>

class QWidget;

namespace velmora {

class SteadyClock final : public Clock {
public:
    SteadyClock() { m_elapsed.start(); }
    std::int64_t nowMs() const override { return m_elapsed.elapsed(); }

private:
    QElapsedTimer m_elapsed;
};

class QtTimerFactory final : public TimerFactory {
public:
    std::unique_ptr<Timer> createTimer(bool singleShot) override;
};

// The engine's notes go out as note-on messages on channel 1.
class MidiSound final : public SoundOutput {
public:
    explicit MidiSound(MidiOutput& output)
        : m_output(output)
    {
    }
    void noteOn(int midiNote) override { m_output.send(makeShortMessage(0x90, midiNote, 0x40)); }
    void resetSound() override { velmora::resetSound(m_output); }

private:
    MidiOutput& m_output;
};

// The window's message boxes. Boxes are modal but never block the caller:
// they queue, and each shows when the one before it is closed.
class Dialogs {
public:
    enum class Icon { Error, Information };
    virtual ~Dialogs() = default;
    virtual void show(Icon icon, const QString& title, const QString& text) = 0;
};

class MessageBoxDialogs final : public QObject, public Dialogs {
    Q_OBJECT
public:
    explicit MessageBoxDialogs(QWidget* owner = nullptr)
        : m_owner(owner)
    {
    }
    void setOwner(QWidget* owner) { m_owner = owner; }
    void show(Icon icon, const QString& title, const QString& text) override;

private:
    struct Pending {
        Icon icon;
        QString title;
        QString text;
    };
    void showNext();
    QWidget* m_owner;
    std::deque<Pending> m_pending;
    bool m_showing = false;
};

// The score report in an information box.
class DialogReports final : public ReportSink {
public:
    explicit DialogReports(Dialogs& dialogs)
        : m_dialogs(dialogs)
    {
    }
    void showScoreReport(const std::string& title, const std::string& text) override
    {
        m_dialogs.show(Dialogs::Icon::Information, QString::fromStdString(title), QString::fromStdString(text));
    }

private:
    Dialogs& m_dialogs;
};

} // namespace velmora
