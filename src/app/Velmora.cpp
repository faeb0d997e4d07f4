// SPDX-License-Identifier: GPL-3.0-or-later
// Velmora's entry: builds the devices and the window and runs the event loop.
#include "CommandLine.h"
#include "ConvertPiece.h"
#include "Diagnostics.h"
#include "FluidSynthOutput.h"
#include "ListeningModule.h"
#include "MainWindow.h"
#include "Microphones.h"
#include "PortWatcher.h"
#include "QuitOnSignals.h"
#include "RtMidiPorts.h"
#include "StandardRandom.h"
#include "StartupReport.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>

using namespace velmora;

namespace {

bool hasDisplay()
{
    for (const char* variable : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" })
        if (const char* value = std::getenv(variable); value && *value)
            return true;
    return false;
}

// The embedded synth, unless an external port is named.
std::unique_ptr<MidiOutput> createOutput(const CommandLine& options)
{
    if (!options.midiOut.isEmpty())
        return std::make_unique<RtMidiPortOutput>(options.midiOut.toStdString(), options.midiServices);
    FluidSynthConfig synth;
    synth.soundFont = options.soundFont.toStdString();
    return std::make_unique<FluidSynthOutput>(synth);
}

} // namespace

int main(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    CommandLine options = parseCommandLine(arguments, environment);
    // Qt's own options (-platform, -style ...) are only known once Qt has taken them out.
    if (options.exitCode && (*options.exitCode == 0 || !hasDisplay())) {
        std::fputs(options.message.toLocal8Bit().constData(), *options.exitCode == 0 ? stdout : stderr);
        return *options.exitCode;
    }
    for (const QString& warning : options.warnings)
        std::fprintf(stderr, "%s\n", warning.toLocal8Bit().constData());
    setDebugOutput(options.debugLog); // before any device opens
    if (!options.convertFrom.isEmpty()) {
        const Conversion conversion = convertPiece(options.convertFrom, options.convertTo);
        std::fputs(conversion.message.toLocal8Bit().constData(), stderr);
        return conversion.exitCode;
    }
    if (options.assign) {
        const AssignmentWriting written = makeAssignment(*options.assign);
        std::fputs(written.message.toLocal8Bit().constData(), stderr);
        return written.exitCode;
    }
    if (!hasDisplay()) {
        std::fprintf(stderr,
            "velmora: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set); "
            "start it from a desktop session or under xvfb-run.\n");
        return 1;
    }
    StartupReport startup;
    startup.stepDone("main");
    QApplication application(argc, argv);
    startup.stepDone("application");
    if (options.exitCode) {
        options = parseCommandLine(QCoreApplication::arguments(), environment);
        if (options.exitCode) {
            std::fputs(options.message.toLocal8Bit().constData(), stderr);
            return *options.exitCode;
        }
    }
    // Installed translations are read before the ones built in, so that a
    // translation can be tried without building the program.
    Language::setInstalledFolder(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../share/velmora/translations")));
    // Qt's own words (the OK of a message box) in the learner's language too, where Debian has them.
    const Language language = options.language;
    QTranslator qtWords;
    if (language != Language::English
        && qtWords.load(QLocale(language.code()), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtWords);

    NoteTable notes;
    std::unique_ptr<MidiOutput> output = createOutput(options);
    SystemKeyboardInput keyboard(options.midiServices);
    SystemPortWatcher portWatcher(options.midiServices);
    SteadyClock clock;
    QtTimerFactory timers;
    StandardRandom random;
    MessageBoxDialogs dialogs;
    SettingsFile settings(SettingsFile::defaultPath());
    ProgressStore progress;
    MainWindow window(
        { { notes, *output, keyboard, clock, timers, random, dialogs, language, &portWatcher, &settings, &progress,
              [] { return QDateTime::currentMSecsSinceEpoch(); }, {},
              [&output]() -> std::unique_ptr<Microphone> {
                  // The embedded synth's own server; with an external MIDI port, PulseAudio's default source.
                  if (auto* synth = dynamic_cast<FluidSynthOutput*>(output.get()))
                      return synth->makeMicrophone();
                  return std::make_unique<PulseMicrophone>();
              },
              // Installed under lib/velmora; in the build, beside the program.
              listeningModule({ QDir(QCoreApplication::applicationDirPath())
                                    .filePath(QStringLiteral("../" VELMORA_LISTENER_DIR "/libvelmora-listener.so"))
                                    .toStdString(),
                  QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("libvelmora-listener.so")).toStdString() }) },
            QDir::currentPath() + '/', QStringLiteral(VELMORA_HOME_PAGE), true,
            [&progress] { return progress.open(defaultProgressPath()); },
            // The library: beside the program in the build, under share/velmora when installed.
            { QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("pieces")),
                QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../share/velmora/pieces")) },
            options.resultsFolder, options.assignment });
    dialogs.setOwner(&window);
    startup.stepDone("window built");
    startup.watchFirstPaint(&window);
    // Ended from outside as by closing its windows: the studio's keeps its run, the main one saves the rest.
    QuitOnSignals quitOnSignals([] {
        QApplication::closeAllWindows();
        QCoreApplication::quit();
    });
    window.show();
    if (!options.piece.isEmpty())
        window.openPiece(QFileInfo(options.piece).absoluteFilePath());
    return application.exec();
}
