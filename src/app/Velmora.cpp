// SPDX-License-Identifier: GPL-3.0-or-later
// Velmora's entry: builds the devices and the window and runs the event loop.
#include "FluidSynthOutput.h"
#include "MainWindow.h"
#include "RtMidiPorts.h"
#include "StandardRandom.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

using namespace velmora;

namespace {

bool hasDisplay()
{
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (const char* value = std::getenv(variable); value && *value)
            return true;
    return false;
}

// The embedded synth, unless VELMORA_MIDI_OUT names an external port.
std::unique_ptr<MidiOutput> createOutput()
{
    if (const char* port = std::getenv("VELMORA_MIDI_OUT"); port && *port)
        return std::make_unique<RtMidiPortOutput>(port);
    return std::make_unique<FluidSynthOutput>();
}

} // namespace

int main(int argc, char* argv[])
{
    if (!hasDisplay()) {
        std::fprintf(stderr, "velmora: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set); "
                             "start it from a desktop session or under xvfb-run.\n");
        return 1;
    }
    QElapsedTimer sinceStart;
    sinceStart.start();
    QApplication application(argc, argv);

    NoteTable notes;
    std::unique_ptr<MidiOutput> output = createOutput();
    RtMidiKeyboardInput keyboard;
    SteadyClock clock;
    QtTimerFactory timers;
    StandardRandom random;
    MessageBoxDialogs dialogs;
    MainWindow window({notes, *output, keyboard, clock, timers, random, dialogs, languageOfLocale(systemLocaleName()),
                       QDir::currentPath() + '/', QStringLiteral(VELMORA_HOME_PAGE)});
    dialogs.setOwner(&window);
    window.show();
    if (std::getenv("VELMORA_REPORT_STARTUP"))
        QTimer::singleShot(0, &window, [&] { std::fprintf(stderr, "velmora: window shown after %lld ms\n", sinceStart.elapsed()); });
    return application.exec();
}
