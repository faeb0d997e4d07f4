// SPDX-License-Identifier: GPL-3.0-or-later
// Velmora's entry: builds the devices and the window and runs the event loop.
#include "CommandLine.h"
#include "FluidSynthOutput.h"
#include "MainWindow.h"
#include "PortWatcher.h"
#include "RtMidiPorts.h"
#include "StandardRandom.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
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

// For measurements: says on standard error when the window's first frame is painted.
class FirstFrameReport : public QObject {
public:
    explicit FirstFrameReport(const QElapsedTimer& sinceStart)
        : m_sinceStart(sinceStart)
    {
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_reported) {
            m_reported = true;
            // Reported once the paint has been handled and flushed.
            QTimer::singleShot(0, this, [this] {
                std::fprintf(stderr, "velmora: first frame painted %lld ms after main()\n", m_sinceStart.elapsed());
                std::fflush(stderr);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    const QElapsedTimer& m_sinceStart;
    bool m_reported = false;
};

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
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    CommandLine options = parseCommandLine(arguments);
    // Qt's own options (-platform, -style ...) are only known once Qt has taken them out.
    if (options.exitCode && (*options.exitCode == 0 || !hasDisplay())) {
        std::fputs(options.message.toLocal8Bit().constData(), *options.exitCode == 0 ? stdout : stderr);
        return *options.exitCode;
    }
    if (!hasDisplay()) {
        std::fprintf(stderr,
            "velmora: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set); "
            "start it from a desktop session or under xvfb-run.\n");
        return 1;
    }
    QElapsedTimer sinceStart;
    sinceStart.start();
    QApplication application(argc, argv);
    if (options.exitCode) {
        options = parseCommandLine(QCoreApplication::arguments());
        if (options.exitCode) {
            std::fputs(options.message.toLocal8Bit().constData(), stderr);
            return *options.exitCode;
        }
    }
    applyToEnvironment(options);

    // Qt's own words (the OK of a message box) in Chinese too, where Debian has them.
    const Language language = options.language.value_or(languageOfLocale(systemLocaleName()));
    QTranslator qtWords;
    if (language == Language::Chinese
        && qtWords.load(QLocale(QLocale::Chinese, QLocale::China), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtWords);

    NoteTable notes;
    std::unique_ptr<MidiOutput> output = createOutput();
    RtMidiKeyboardInput keyboard;
    SystemPortWatcher portWatcher;
    SteadyClock clock;
    QtTimerFactory timers;
    StandardRandom random;
    MessageBoxDialogs dialogs;
    SettingsFile settings(SettingsFile::defaultPath());
    ProgressStore progress;
    const ProgressStore::Opened progressOpened = progress.open(defaultProgressPath());
    MainWindow window(
        { notes, *output, keyboard, clock, timers, random, dialogs, language, QDir::currentPath() + '/', QStringLiteral(VELMORA_HOME_PAGE),
            true, &portWatcher, &settings, &progress, progressOpened, [] { return QDateTime::currentMSecsSinceEpoch(); } });
    dialogs.setOwner(&window);
    window.show();
    FirstFrameReport report(sinceStart);
    if (std::getenv("VELMORA_REPORT_STARTUP"))
        window.installEventFilter(&report);
    return application.exec();
}
