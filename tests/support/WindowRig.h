// SPDX-License-Identifier: GPL-3.0-or-later
// The real main window over fake devices, a fake clock and recorded dialogs.
#pragma once

#include "FakeDevices.h"
#include "FakeMicrophone.h"
#include "FakePorts.h"
#include "InstrumentListening.h"
#include "MainWindow.h"
#include "Panels.h"
#include "StandardRandom.h"

#include <QDesktopServices>
#include <QTest>

namespace velmora::test {

struct WindowRig {
    explicit WindowRig(Language language = Language::English, QString programDir = QStringLiteral("/nonexistent/"),
        QString home = QStringLiteral("https://velmora.example/"), MidiResult outputResult = MidiOk, MidiResult inputResult = MidiOk,
        SettingsFile* settings = nullptr)
        : random(7)
    {
        output.openResult = outputResult;
        input.openResult = inputResult;
        for (const char* scheme : { "http", "https", "file" })
            QDesktopServices::setUrlHandler(scheme, &urls, "open");
        window = std::make_unique<MainWindow>(
            MainWindow::Services { { notes, output, input, time, time, random, dialogs, language, nullptr, settings, nullptr, {}, {},
                                       [this] { return std::make_unique<FakeMicrophone>(microphone); },
                                       [](std::string&) -> std::unique_ptr<Listening> { return std::make_unique<InstrumentListening>(); } },
                programDir, home, false, {},
#ifdef VELMORA_SOURCE_DIR
                { QStringLiteral(VELMORA_SOURCE_DIR "/assets/pieces") }
#else
                {}
#endif
            });
        window->show();
    }
    ~WindowRig()
    {
        window.reset();
        for (const char* scheme : { "http", "https", "file" })
            QDesktopServices::unsetUrlHandler(scheme);
    }

    template <typename T = QWidget> T* find(const char* name) const { return window->findChild<T*>(name); }
    BevelPanel* key(const char* note) const { return window->keyOf(note); }
    PracticeSession& session() const { return window->session(); }
    void click(const char* name, Qt::MouseButton button = Qt::LeftButton) const { QTest::mouseClick(find(name), button); }
    // Below the black keys on a white key, in the middle of a black one.
    static QPoint keySpot(const QWidget* key) { return key->width() == 25 ? QPoint(12, 140) : QPoint(6, 50); }
    void clickKey(const char* note) const { QTest::mouseClick(key(note), Qt::LeftButton, {}, keySpot(key(note))); }

    MicrophoneLine microphone;
    NoteTable notes;
    RecordingOutput output;
    FakeInput input;
    FakeTimeline time;
    StandardRandom random;
    RecordingDialogs dialogs;
    UrlCatcher urls;
    std::unique_ptr<MainWindow> window;
};

} // namespace velmora::test
