// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QRegularExpression>

namespace velmora {

CommandLine parseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Velmora, a trainer for reading staff notation."));
    const QCommandLineOption help({ "h", "help" }, QStringLiteral("Shows this help and stops."));
    const QCommandLineOption version({ "v", "version" }, QStringLiteral("Shows the version and stops."));
    const QCommandLineOption soundFont(
        "soundfont", QStringLiteral("Plays with this General MIDI soundfont (.sf2 or .sf3) instead of Debian's."), "file");
    const QCommandLineOption midiOut(
        "midi-out", QStringLiteral("Sends the notes to the first MIDI output port whose name contains this text."), "port");
    const QCommandLineOption midiApi(
        "midi-api", QStringLiteral("Looks for MIDI ports only on the ALSA sequencer (alsa) or on JACK (jack)."), "alsa|jack");
    const QCommandLineOption language(
        "language", QStringLiteral("The interface language: zh (Simplified Chinese) or en (English); else the locale decides."), "zh|en");
    parser.addOptions({ help, version, soundFont, midiOut, midiApi, language });

    CommandLine result;
    auto fail = [&result](const QString& why) {
        result.exitCode = 2;
        result.message = QStringLiteral("velmora: %1 (see velmora --help)\n").arg(why);
        return result;
    };
    if (!parser.parse(arguments)) {
        QString why = parser.errorText();
        if (why.endsWith('.'))
            why.chop(1);
        return fail(why);
    }
    if (!parser.positionalArguments().isEmpty())
        return fail(QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first()));
    if (parser.isSet(help)) {
        result.exitCode = 0;
        result.message = parser.helpText();
        result.message.replace(QRegularExpression(QStringLiteral("^Usage: \\S+")), QStringLiteral("Usage: velmora"));
        return result;
    }
    if (parser.isSet(version)) {
        result.exitCode = 0;
        result.message = QStringLiteral("velmora %1\n").arg(QStringLiteral(VELMORA_VERSION));
        return result;
    }
    if (parser.isSet(soundFont)) {
        result.soundFont = parser.value(soundFont);
        const QFileInfo file(result.soundFont);
        if (!file.isFile() || !file.isReadable())
            return fail(QStringLiteral("no readable soundfont at '%1'").arg(result.soundFont));
        result.soundFont = file.absoluteFilePath();
    }
    if (parser.isSet(midiOut)) {
        result.midiOut = parser.value(midiOut);
        if (result.midiOut.isEmpty())
            return fail(QStringLiteral("--midi-out needs a port name"));
    }
    if (parser.isSet(midiApi)) {
        result.midiApi = parser.value(midiApi);
        if (result.midiApi != "alsa" && result.midiApi != "jack")
            return fail(QStringLiteral("--midi-api is alsa or jack, not '%1'").arg(result.midiApi));
    }
    if (parser.isSet(language)) {
        const QString chosen = parser.value(language);
        if (chosen == "zh")
            result.language = Language::Chinese;
        else if (chosen == "en")
            result.language = Language::English;
        else
            return fail(QStringLiteral("--language is zh or en, not '%1'").arg(chosen));
    }
    return result;
}

QStringList environmentProblems(const CommandLine& options)
{
    QStringList problems;
    const QString api = qEnvironmentVariable("VELMORA_MIDI_API");
    if (options.midiApi.isEmpty() && !api.isEmpty() && api != "alsa" && api != "jack")
        problems << QStringLiteral("velmora: VELMORA_MIDI_API is alsa or jack, not '%1'; looking for MIDI ports on both\n").arg(api);
    return problems;
}

void applyToEnvironment(const CommandLine& options)
{
    if (!options.soundFont.isEmpty())
        qputenv("VELMORA_SOUNDFONT", options.soundFont.toLocal8Bit());
    if (!options.midiOut.isEmpty())
        qputenv("VELMORA_MIDI_OUT", options.midiOut.toLocal8Bit());
    if (!options.midiApi.isEmpty())
        qputenv("VELMORA_MIDI_API", options.midiApi.toLocal8Bit());
    else if (!environmentProblems(options).isEmpty())
        qunsetenv("VELMORA_MIDI_API"); // said once at start; both services are looked on
}

} // namespace velmora
