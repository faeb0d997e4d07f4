// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QRegularExpression>

namespace velmora {

QString localeNameOf(const QProcessEnvironment& environment)
{
    for (const char* name : { "LC_ALL", "LC_MESSAGES", "LANG" })
        if (const QString value = environment.value(name); !value.isEmpty())
            return value;
    return QStringLiteral("C");
}

namespace {

// The codes --language takes: each translation's, and "zh" and "en".
QStringList languageCodes()
{
    QStringList codes;
    for (const Language& language : Language::available())
        codes << language.code();
    return codes;
}

} // namespace

CommandLine parseCommandLine(const QStringList& arguments, const QProcessEnvironment& environment)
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
    const QCommandLineOption language("language",
        QStringLiteral("The interface language, by its code (%1); else the locale decides.").arg(languageCodes().join(", ")), "code");
    const QCommandLineOption convert("convert",
        QStringLiteral("Writes the piece in this file (MusicXML, .mxl or MIDI) as MusicXML to the file named after it, and stops; "
                       "needs no display and plays nothing."),
        "piece");
    parser.addOptions({ help, version, soundFont, midiOut, midiApi, language, convert });
    parser.addPositionalArgument(QStringLiteral("piece"),
        QStringLiteral("A MusicXML file (.musicxml, .mxl, .xml) or MIDI file (.mid, .midi) to practise in the studio; "
                       "with --convert, the MusicXML file to write."),
        "[piece]");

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
    // One file: a piece to practise (as a desktop opens a MusicXML file with the program).
    if (parser.positionalArguments().size() > 1)
        return fail(QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().at(1)));
    if (parser.isSet(convert)) {
        if (parser.positionalArguments().isEmpty())
            return fail(QStringLiteral("--convert needs the file to write after the piece: velmora --convert IN OUT.musicxml"));
        result.convertFrom = parser.value(convert);
        result.convertTo = parser.positionalArguments().first();
    } else if (!parser.positionalArguments().isEmpty()) {
        result.piece = parser.positionalArguments().first();
    }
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
    if (const QString debug = environment.value("VELMORA_DEBUG"); !debug.isEmpty() && debug != "0")
        result.debugLog = true;
    if (parser.isSet(soundFont)) {
        result.soundFont = parser.value(soundFont);
        const QFileInfo file(result.soundFont);
        if (!file.isFile() || !file.isReadable())
            return fail(QStringLiteral("no readable soundfont at '%1'").arg(result.soundFont));
        result.soundFont = file.absoluteFilePath();
    } else {
        // Not checked here: the synth names what is wrong with it and plays Debian's instead.
        result.soundFont = environment.value("VELMORA_SOUNDFONT");
    }
    if (parser.isSet(midiOut)) {
        result.midiOut = parser.value(midiOut);
        if (result.midiOut.isEmpty())
            return fail(QStringLiteral("--midi-out needs a port name"));
    } else {
        result.midiOut = environment.value("VELMORA_MIDI_OUT");
    }
    auto servicesNamed = [](const QString& name) -> std::optional<MidiServices> {
        if (name == "alsa")
            return MidiServices::only(MidiService::Alsa);
        if (name == "jack")
            return MidiServices::only(MidiService::Jack);
        return std::nullopt;
    };
    if (parser.isSet(midiApi)) {
        const auto services = servicesNamed(parser.value(midiApi));
        if (!services)
            return fail(QStringLiteral("--midi-api is alsa or jack, not '%1'").arg(parser.value(midiApi)));
        result.midiServices = *services;
    } else if (const QString api = environment.value("VELMORA_MIDI_API"); !api.isEmpty()) {
        if (const auto services = servicesNamed(api))
            result.midiServices = *services;
        else
            result.warnings
                << QStringLiteral("velmora: VELMORA_MIDI_API is alsa or jack, not '%1'; looking for MIDI ports on both").arg(api);
    }
    if (parser.isSet(language)) {
        const QString chosen = parser.value(language);
        if (const auto found = Language::find(chosen))
            result.language = *found;
        else
            return fail(QStringLiteral("--language is one of %1, not '%2'").arg(languageCodes().join(", "), chosen));
    } else {
        result.language = languageOfLocale(localeNameOf(environment).toStdString());
    }
    return result;
}

} // namespace velmora
