// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include "Assignment.h"
#include "Timing.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QRegularExpression>

#include <limits>

namespace velmora {

// Turns the argument list and the environment into one CommandLine value, without printing or
// ending the program itself. The options are declared and parsed first, then help and version are
// answered, then each group of options is checked in turn. The first check that fails ends the
// work with code 2 and one line of message, so a caller has to look at exitCode before it uses the
// other fields. Where an option is absent, its variable may fill the field; the locale's name,
// found here, decides the language when --language is not given.
QString localeNameOf(const QProcessEnvironment& environment)
{
    // The order is the precedence, and a variable set to nothing counts as unset: LC_ALL="" with
    // LANG=de_DE.UTF-8 gives de_DE.UTF-8.
    for (const char* name : { "LC_ALL", "LC_MESSAGES", "LANG" })
        if (const QString value = environment.value(name); !value.isEmpty())
            return value;
    return QStringLiteral("C");
}

namespace {

// The codes --language takes: each translation's, and "zh" and "en".
QStringList languageCodes()
{
    // Built from the available languages on each call, so the help text and the error for a wrong
    // --language list the same codes.
    QStringList codes;
    for (const Language& language : Language::available())
        codes << language.code();
    return codes;
}

} // namespace

// The order of the checks matters: --assign refuses --convert and any file first, so the later
// branches for those need not think of it. Options are checked strictly and fail; of the
// variables, only VELMORA_MIDI_API is looked into here, and a bad value there gives a warning.
CommandLine parseCommandLine(const QStringList& arguments, const QProcessEnvironment& environment)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Velmora, a trainer for reading staff notation."));
    // Help and version are plain options, so that parse() merely records them and the answers go
    // back to the caller as text.
    const QCommandLineOption help({ "h", "help" }, QStringLiteral("Shows this help and stops."));
    const QCommandLineOption version({ "v", "version" }, QStringLiteral("Shows the version and stops."));
    // The last argument names the value; an option declared with one needs a value, and parse()
    // fails when it is missing.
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
    const QCommandLineOption resultsTo("results-to",
        QStringLiteral("Writes the results of assignments into this folder instead of \"Velmora results\" in the documents folder."),
        "folder");
    const QCommandLineOption assign("assign",
        QStringLiteral("Writes an assignment to the file --out names, and stops: a generated exercise from a settings file in "
                       "the program's own format (.conf), this piece (MusicXML, .mxl or MIDI), or step:N, step N of the reading path; "
                       "needs no display."),
        "piece|settings.conf|step:N");
    const QCommandLineOption out("out", QStringLiteral("With --assign: the assignment file to write (.velmora)."), "file");
    const QCommandLineOption title("title", QStringLiteral("With --assign: its title (else the piece's, or the file's name)."), "text");
    const QCommandLineOption teacher("teacher", QStringLiteral("With --assign: the teacher's name."), "name");
    const QCommandLineOption tempo(
        "tempo", QStringLiteral("With --assign: the tempo, %1 to %2 beats a minute.").arg(SlowestTempo).arg(FastestTempo), "beats");
    // With no value name this is a flag: isSet() is all there is to read from it.
    const QCommandLineOption inTime("in-time", QStringLiteral("With --assign: played in time after a count-in, not waited for."));
    const QCommandLineOption attempts("attempts",
        QStringLiteral("With --assign: the attempts allowed, 1 to %1 (else as many as the pupil likes).").arg(MostAttempts), "count");
    const QCommandLineOption noListening("no-listening", QStringLiteral("With --assign: the pupil may not hear it before playing it."));
    const QCommandLineOption look("look",
        QStringLiteral("With --assign: seconds to look at the music before the attempt starts, 0 to %1.").arg(LongestLookSeconds),
        "seconds");
    const QCommandLineOption due("due", QStringLiteral("With --assign: the date it is due."), "YYYY-MM-DD");
    const QCommandLineOption seed("seed",
        QStringLiteral("With --assign and a settings file: the seed of the generated music, 0 to 4294967295 (else a random one); "
                       "the same seed gives every pupil the same music."),
        "number");
    // An option has to be in this list to be known: left out, parse() would refuse it as unknown
    // when someone gives it.
    parser.addOptions({ help, version, soundFont, midiOut, midiApi, language, convert, resultsTo, assign, out, title, teacher, tempo,
        inTime, attempts, noListening, look, due, seed });
    // This only feeds the help text. The parser does not limit the number of files, so they are
    // counted further down.
    parser.addPositionalArgument(QStringLiteral("file"),
        QStringLiteral("A MusicXML file (.musicxml, .mxl, .xml) or MIDI file (.mid, .midi) to practise in the studio, or an "
                       "assignment (.velmora) to play; with --convert, the MusicXML file to write."),
        "[file]");

    CommandLine result;
    // Returns a copy of `result` as filled so far, so that a check can end with `return
    // fail(...)`.
    auto fail = [&result](const QString& why) {
        result.exitCode = 2;
        result.message = QStringLiteral("velmora: %1 (see velmora --help)\n").arg(why);
        return result;
    };
    // parse() only reports a failure, where process() would print it and end the program.
    if (!parser.parse(arguments)) {
        QString why = parser.errorText();
        // The parser's sentence ends with a full stop, which would stand in the middle of the line
        // once fail() adds its hint.
        if (why.endsWith('.'))
            why.chop(1);
        return fail(why);
    }
    // Asked for help or the version, the rest of the line does not matter.
    if (parser.isSet(help)) {
        result.exitCode = 0;
        result.message = parser.helpText();
        // The parser puts the program's name as it was started here: "Usage: /usr/bin/velmora
        // [options]" becomes "Usage: velmora [options]".
        result.message.replace(QRegularExpression(QStringLiteral("^Usage: \\S+")), QStringLiteral("Usage: velmora"));
        return result;
    }
    if (parser.isSet(version)) {
        result.exitCode = 0;
        // QStringLiteral takes only a literal, so VELMORA_VERSION has to be a macro that expands
        // to a quoted string.
        result.message = QStringLiteral("velmora %1\n").arg(QStringLiteral(VELMORA_VERSION));
        return result;
    }
    // One file: a piece to practise (as a desktop opens a MusicXML file with the program).
    if (parser.positionalArguments().size() > 1)
        return fail(QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().at(1)));
    // Options that mean nothing without --assign. A new one belongs here as well as in
    // addOptions(), or it would be silently ignored when --assign is absent.
    const QList<const QCommandLineOption*> assignOnly { &out, &title, &teacher, &tempo, &inTime, &attempts, &noListening, &look, &due,
        &seed };
    if (parser.isSet(assign)) {
        if (parser.isSet(convert))
            return fail(QStringLiteral("--assign and --convert each write a file: one at a time"));
        // The source is the value of --assign and the target that of --out, so a loose file name
        // has no meaning here: `--assign a.mxl b.velmora` is refused.
        if (!parser.positionalArguments().isEmpty())
            return fail(QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first()));
        AssignmentRequest request;
        request.source = parser.value(assign);
        request.out = parser.value(out);
        // value() is empty both when --out is absent and when it is given an empty name, so one
        // test covers both.
        if (request.out.isEmpty())
            return fail(QStringLiteral("--assign needs the file to write: --out FILE.velmora"));
        if (!request.out.endsWith(QLatin1String(AssignmentFileSuffix), Qt::CaseInsensitive))
            return fail(QStringLiteral("--out names a %1 file, not '%2'").arg(QLatin1String(AssignmentFileSuffix), request.out));
        request.title = parser.value(title);
        request.teacher = parser.value(teacher);
        // Too long a text is refused here, while makeAssignment() shortens the titles it takes
        // from a file. The size counts UTF-16 units, as QString does.
        for (const QString& text : { request.title, request.teacher })
            if (text.size() > LongestAssignmentText)
                return fail(QStringLiteral("--title and --teacher are at most %1 characters").arg(LongestAssignmentText));
        // A whole number within its limits, or the reason it is not.
        auto number = [&](const QCommandLineOption& option, qint64 lowest, qint64 highest) -> std::optional<qint64> {
            bool isNumber = false;
            // Read in 64 bits, so that a seed of 5000000000 is still a number and fails on the
            // upper limit; "12a", "1.5" and an empty value fail as no number.
            const qint64 value = parser.value(option).toLongLong(&isNumber);
            if (!isNumber || value < lowest || value > highest)
                return std::nullopt;
            return value;
        };
        auto rangeError = [&](const QCommandLineOption& option, qint64 lowest, qint64 highest) {
            // The typed value goes in last, so that a "%2" inside it is not taken for a place to
            // fill.
            return fail(QStringLiteral("--%1 is a whole number from %2 to %3, not '%4'")
                            .arg(option.names().first())
                            .arg(lowest)
                            .arg(highest)
                            .arg(parser.value(option)));
        };
        // Left unset without the option, which makeAssignment() tells apart from a tempo: the
        // settings file's own then stays.
        if (parser.isSet(tempo)) {
            const auto value = number(tempo, SlowestTempo, FastestTempo);
            if (!value)
                return rangeError(tempo, SlowestTempo, FastestTempo);
            request.tempo = int(*value);
        }
        // The lowest is 1, as unlimited attempts are asked for by leaving the option out, not by
        // 0.
        if (parser.isSet(attempts)) {
            const auto value = number(attempts, 1, MostAttempts);
            if (!value)
                return rangeError(attempts, 1, MostAttempts);
            request.attempts = int(*value);
        }
        if (parser.isSet(look)) {
            const auto value = number(look, 0, LongestLookSeconds);
            if (!value)
                return rangeError(look, 0, LongestLookSeconds);
            request.lookSeconds = int(*value);
        }
        // 0 is a seed like the others; only an absent option leaves the choice to chance. The
        // limits make the cast to 32 bits keep the value.
        if (parser.isSet(seed)) {
            const auto value = number(seed, 0, std::numeric_limits<std::uint32_t>::max());
            if (!value)
                return rangeError(seed, 0, std::numeric_limits<std::uint32_t>::max());
            request.seed = std::uint32_t(*value);
        }
        if (parser.isSet(due)) {
            const QDate date = QDate::fromString(parser.value(due), Qt::ISODate);
            // Qt's ISO reading accepts text after the day, such as a time, hence the length of 10.
            // A 30 February has the right length but is not a valid date.
            if (parser.value(due).size() != 10 || !date.isValid())
                return fail(QStringLiteral("--due is a date written YYYY-MM-DD, not '%1'").arg(parser.value(due)));
            request.due = date;
        }
        request.inTime = parser.isSet(inTime);
        // The option forbids and the field allows, so the flag is turned round.
        request.listenFirst = !parser.isSet(noListening);
        result.assign = request;
    } else {
        // The first one in the list's order is named, not the first one typed: `--seed 5 --title
        // x` complains of --title.
        for (const QCommandLineOption* option : assignOnly)
            if (parser.isSet(*option))
                return fail(QStringLiteral("--%1 is for --assign").arg(option->names().first()));
    }
    if (parser.isSet(resultsTo)) {
        const QFileInfo folder(parser.value(resultsTo));
        // A path that does not exist yet passes; only an empty one, or one that is there and is no
        // folder, is refused.
        if (parser.value(resultsTo).isEmpty() || (folder.exists() && !folder.isDir()))
            return fail(QStringLiteral("--results-to names a folder, not '%1'").arg(parser.value(resultsTo)));
        result.resultsFolder = folder.absoluteFilePath();
    }
    // The piece to read is the option's value and the file to write is the loose argument:
    // `--convert a.mid b.musicxml`. Taking this branch first keeps b.musicxml from being opened as
    // a piece to practise.
    if (parser.isSet(convert)) {
        if (parser.positionalArguments().isEmpty())
            return fail(QStringLiteral("--convert needs the file to write after the piece: velmora --convert IN OUT.musicxml"));
        result.convertFrom = parser.value(convert);
        result.convertTo = parser.positionalArguments().first();
    } else if (!parser.positionalArguments().isEmpty()) {
        // An assignment by its name, as the desktop's file type knows it.
        const QString file = parser.positionalArguments().first();
        // The case of the suffix does not matter. Any other name becomes the piece as typed, with
        // no look at whether the file exists.
        if (file.endsWith(QLatin1String(AssignmentFileSuffix), Qt::CaseInsensitive))
            result.assignment = QFileInfo(file).absoluteFilePath();
        else
            result.piece = file;
    }
    // Only the exact text "0" turns it off; "false" or "00" turns it on.
    if (const QString debug = environment.value("VELMORA_DEBUG"); !debug.isEmpty() && debug != "0")
        result.debugLog = true;
    if (parser.isSet(soundFont)) {
        result.soundFont = parser.value(soundFont);
        const QFileInfo file(result.soundFont);
        // An empty value is no file and fails too, so an empty soundFont can come only from the
        // variable.
        if (!file.isFile() || !file.isReadable())
            return fail(QStringLiteral("no readable soundfont at '%1'").arg(result.soundFont));
        result.soundFont = file.absoluteFilePath();
    } else {
        // Not checked here: the synth names what is wrong with it and plays Debian's instead.
        result.soundFont = environment.value("VELMORA_SOUNDFONT");
    }
    if (parser.isSet(midiOut)) {
        result.midiOut = parser.value(midiOut);
        // An empty midiOut means the embedded synth, so an empty name given by option is refused
        // instead of quietly choosing that.
        if (result.midiOut.isEmpty())
            return fail(QStringLiteral("--midi-out needs a port name"));
    } else {
        result.midiOut = environment.value("VELMORA_MIDI_OUT");
    }
    // Shared by the option and the variable, which treat no match differently. The names are
    // compared exactly: "ALSA" matches nothing.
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
        // The variable is read only without --midi-api, so a bad one gives no warning when the
        // option is there. On a bad value midiServices keeps its default.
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
        // Nothing can fail here: with no variable set the name is "C".
        result.language = languageOfLocale(localeNameOf(environment).toStdString());
    }
    // exitCode is still unset at this point, which tells the caller to go on.
    return result;
}

} // namespace velmora
