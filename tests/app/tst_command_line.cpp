// SPDX-License-Identifier: GPL-3.0-or-later
// The program's options from its command line and its environment: each from
// its option, else its variable, else its default; a bad option stops the
// program with status 2, a bad variable is said and ignored.
#include "Assignment.h"
#include "CommandLine.h"
#include "ConvertPiece.h"
#include "MusicXml.h"

#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QtTest>

using namespace velmora;

// Feeds argument lists and made-up environments to the parser and compares the options that come
// back, then runs the two file-writing commands against a temporary folder. The parsing slots work
// from values alone: a data slot supplies rows, and its partner turns each row into one parser
// call. The command slots skip the parser, call the assignment maker and the converter directly,
// and read the written files back through the program's own readers. Exit codes tie the two halves
// together: 2 is a refused command line, 1 a command that could not do its work, and an unset code
// means the program goes on.
class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs this slot with the one of the same name without _data and calls that one once
    // for each row made here. The values of a row are matched to columns by position, so a column
    // added in the middle means editing the rows below it as well.
    void optionsThenVariablesThenDefaults_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("environment"); // NAME=value
        // An unset exit code cannot be put in an int column, so -1 takes its place, and the test
        // maps an unset optional to the same number. Rows with 2 or 0 return before the later
        // columns are compared, so what those columns hold there proves nothing.
        QTest::addColumn<int>("exitCode"); // -1: runs
        // The rows are built before the temporary file exists, so its name cannot be written here;
        // the mark is swapped for the real path inside the test, both in the arguments and in this
        // column.
        QTest::addColumn<QString>("soundFont"); // "@": the readable file the test makes
        QTest::addColumn<QString>("midiOut");
        QTest::addColumn<QString>("services"); // "both", "alsa", "jack"
        QTest::addColumn<QString>("language"); // the chosen language's code; "zh" for Chinese
        QTest::addColumn<int>("warnings");

        QTest::newRow("nothing: the defaults") << QStringList {} << QStringList {} << -1 << ""
                                               << ""
                                               << "both"
                                               << "en" << 0;
        QTest::newRow("a Chinese locale") << QStringList {} << QStringList { "LANG=zh_CN.UTF-8" } << -1 << ""
                                          << ""
                                          << "both"
                                          << "zh" << 0;
        // LC_ALL outranks LANG as it does elsewhere on POSIX systems: LANG alone would give
        // Chinese, as the row before shows, while the C locale gives English.
        QTest::newRow("LC_ALL over LANG") << QStringList {} << QStringList { "LANG=zh_CN.UTF-8", "LC_ALL=C" } << -1 << ""
                                          << ""
                                          << "both"
                                          << "en" << 0;
        QTest::newRow("--language over the locale") << QStringList { "--language", "zh" } << QStringList { "LANG=en_GB.UTF-8" } << -1 << ""
                                                    << ""
                                                    << "both"
                                                    << "zh" << 0;
        QTest::newRow("variables") << QStringList {}
                                   << QStringList { "VELMORA_SOUNDFONT=/from/variable.sf2", "VELMORA_MIDI_OUT=Synth",
                                          "VELMORA_MIDI_API=jack" }
                                   << -1 << "/from/variable.sf2"
                                   << "Synth"
                                   << "jack"
                                   << "en" << 0;
        QTest::newRow("options over variables")
            << QStringList { "--soundfont", "@", "--midi-out", "Other", "--midi-api", "alsa" }
            << QStringList { "VELMORA_SOUNDFONT=/from/variable.sf2", "VELMORA_MIDI_OUT=Synth", "VELMORA_MIDI_API=jack" } << -1 << "@"
            << "Other"
            << "alsa"
            << "en" << 0;
        // The same word, coreMIDI, is tried twice. From a variable it costs one warning and both
        // services stay on; from the option in the next row it ends the program with 2.
        QTest::newRow("a bad variable is said and ignored") << QStringList {} << QStringList { "VELMORA_MIDI_API=coreMIDI" } << -1 << ""
                                                            << ""
                                                            << "both"
                                                            << "en" << 1;
        QTest::newRow("a bad --midi-api") << QStringList { "--midi-api", "coreMIDI" } << QStringList {} << 2 << ""
                                          << ""
                                          << "both"
                                          << "en" << 0;
        QTest::newRow("no readable soundfont") << QStringList { "--soundfont", "/nonexistent.sf2" } << QStringList {} << 2 << ""
                                               << ""
                                               << "both"
                                               << "en" << 0;
        QTest::newRow("an empty --midi-out") << QStringList { "--midi-out", "" } << QStringList {} << 2 << ""
                                             << ""
                                             << "both"
                                             << "en" << 0;
        QTest::newRow("a language by its code") << QStringList { "--language", "de" } << QStringList { "LANG=zh_CN.UTF-8" } << -1 << ""
                                                << ""
                                                << "both"
                                                << "de" << 0;
        // A bare language matches a translation that is kept under a country: pt finds pt_BR. The
        // fr_CA row below goes the other way, dropping a country that has no translation of its
        // own to reach fr.
        QTest::newRow("a language by its first part") << QStringList { "--language", "pt" } << QStringList {} << -1 << ""
                                                      << ""
                                                      << "both"
                                                      << "pt_BR" << 0;
        QTest::newRow("a locale with a translation") << QStringList {} << QStringList { "LANG=ja_JP.UTF-8" } << -1 << ""
                                                     << ""
                                                     << "both"
                                                     << "ja" << 0;
        QTest::newRow("a locale of the language's other country") << QStringList {} << QStringList { "LC_MESSAGES=fr_CA.UTF-8" } << -1 << ""
                                                                  << ""
                                                                  << "both"
                                                                  << "fr" << 0;
        // An untranslated locale falls back to English with no warning, since the learner did not
        // ask this program for Korean. An unknown code given to --language, as in the next row, is
        // refused instead.
        QTest::newRow("a locale with no translation") << QStringList {} << QStringList { "LANG=ko_KR.UTF-8" } << -1 << ""
                                                      << ""
                                                      << "both"
                                                      << "en" << 0;
        QTest::newRow("a bad --language") << QStringList { "--language", "tlh" } << QStringList {} << 2 << ""
                                          << ""
                                          << "both"
                                          << "en" << 0;
        QTest::newRow("an unknown option") << QStringList { "--loud" } << QStringList {} << 2 << ""
                                           << ""
                                           << "both"
                                           << "en" << 0;
        // The test makes no such file, so this row also holds the parser to taking a piece by
        // name, without opening it. That differs from --soundfont, whose path is refused when it
        // cannot be read.
        QTest::newRow("a piece to practise") << QStringList { "minuet.mxl" } << QStringList {} << -1 << ""
                                             << ""
                                             << "both"
                                             << "en" << 0;
        QTest::newRow("a second file") << QStringList { "minuet.mxl", "song.mid" } << QStringList {} << 2 << ""
                                       << ""
                                       << "both"
                                       << "en" << 0;
        QTest::newRow("--convert without the file to write") << QStringList { "--convert", "song.mid" } << QStringList {} << 2 << ""
                                                             << ""
                                                             << "both"
                                                             << "en" << 0;
        QTest::newRow("--version") << QStringList { "--version" } << QStringList {} << 0 << ""
                                   << ""
                                   << "both"
                                   << "en" << 0;
        // Asking for help wins over an error elsewhere on the line: --title belongs with --assign
        // and would be refused without it, yet the exit code is 0.
        QTest::newRow("--help beside an option it would refuse") << QStringList { "--help", "--title", "x" } << QStringList {} << 0 << ""
                                                                 << ""
                                                                 << "both"
                                                                 << "en" << 0;
    }
    void optionsThenVariablesThenDefaults()
    {
        // QFETCH declares a local variable named after the column, so the name and type here must
        // match the addColumn call exactly or the test aborts when it runs.
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, environment);
        QFETCH(int, exitCode);
        QFETCH(QString, soundFont);
        QFETCH(QString, midiOut);
        QFETCH(QString, services);
        QFETCH(QString, language);
        QFETCH(int, warnings);
        // The file gets its name when it is opened and is deleted when this object goes, so it has
        // to be opened before its name is used and must outlive the parser call below.
        QTemporaryFile font;
        QVERIFY(font.open());
        // The anchors limit the swap to an argument that is exactly "@"; one that merely contains
        // the sign would be left alone.
        arguments.replaceInStrings(QRegularExpression("^@$"), font.fileName());
        if (soundFont == "@")
            soundFont = QFileInfo(font.fileName()).absoluteFilePath();
        // Starts empty rather than from the system environment, so the locale or VELMORA_
        // variables of the machine running the tests cannot change a result.
        QProcessEnvironment variables;
        // The name is what stands before the first '=' and the value is all that follows it,
        // further '=' signs included. LANG=zh_CN.UTF-8 becomes the name LANG with the value
        // zh_CN.UTF-8.
        for (const QString& pair : environment)
            variables.insert(pair.section('=', 0, 0), pair.section('=', 1));

        // The list has the shape of argv, with the program's name first; without it the first real
        // argument would be taken for that name.
        const CommandLine options = parseCommandLine(QStringList { "velmora" } + arguments, variables);
        QCOMPARE(options.exitCode.value_or(-1), exitCode);
        // A refusal must be a single line that names the program, ready to print as it is: one
        // newline in the whole message. Nothing else in the options is checked after a refusal.
        if (exitCode == 2) {
            QVERIFY(options.message.startsWith("velmora: ") && options.message.count('\n') == 1);
            return;
        }
        if (exitCode == 0)
            return;
        QCOMPARE(options.soundFont, soundFont);
        QCOMPARE(options.midiOut, midiOut);
        // Services built without a choice stand for both, the default. The last branch takes any
        // word other than "both" and "alsa" as JACK, so a misspelt row would be tested as JACK
        // rather than rejected.
        const MidiServices expected = services == "both" ? MidiServices {}
            : services == "alsa"                         ? MidiServices::only(MidiService::Alsa)
                                                         : MidiServices::only(MidiService::Jack);
        QVERIFY(options.midiServices == expected);
        // "zh" in the table is shorthand for whatever code the program gives Chinese; other
        // languages are compared with the table's text as it stands, so pt_BR must match in full.
        QCOMPARE(options.language.code(), language == "zh" ? Language::Chinese.code() : language);
        QCOMPARE(options.warnings.size(), qsizetype(warnings));
        // value(0) yields an empty string when there are no arguments, where at(0) would fail. The
        // expected piece is the first argument if it ends in .mxl, otherwise none, so a row that
        // puts an option before the piece would need another rule here.
        QCOMPARE(options.piece, arguments.value(0).endsWith(".mxl") ? arguments.value(0) : QString());
    }

    void convertTakesThePieceThenTheFileToWrite()
    {
        // The two names are told apart by order alone: the first is read, the second written.
        // Neither file exists here, because parsing only records the names and convertPiece does
        // the work.
        const CommandLine options = parseCommandLine({ "velmora", "--convert", "song.mid", "song.musicxml" }, {});
        QVERIFY(!options.exitCode);
        QCOMPARE(options.convertFrom, QString("song.mid"));
        QCOMPARE(options.convertTo, QString("song.musicxml"));
        QVERIFY(options.piece.isEmpty()); // nothing to practise: no window opens
    }

    void assignmentOptions_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode"); // -1: goes on
        QTest::addColumn<QString>("reason"); // a part of the message
        // The smallest request that is accepted, as the first row proves. Rows that add something
        // to it therefore show that the addition caused the refusal, and the test relies on its
        // having exactly four entries.
        const QStringList assign { "--assign", "minuet.mxl", "--out", "week3.velmora" };
        QTest::newRow("the least") << assign << -1 << "";
        // Sets each rule away from its neighbours' values so that two swapped fields would show up
        // in the comparison. The seed is 2^32 - 1, the largest that 32 bits hold; the row further
        // down with 4294967296 is one more and is refused.
        QTest::newRow("every option") << assign
                + QStringList { "--title", "Week 3", "--teacher", "Ms K", "--tempo", "72", "--in-time", "--attempts", "3", "--no-listening",
                      "--look", "15", "--due", "2027-01-20", "--seed", "4294967295" }
                                      << -1 << "";
        QTest::newRow("no --out") << QStringList { "--assign", "minuet.mxl" } << 2 << "--out FILE.velmora";
        QTest::newRow("--out of another kind") << QStringList { "--assign", "minuet.mxl", "--out", "week3.json" } << 2 << "week3.json";
        // The refused numbers lie outside the ranges their messages quote: 300 against 40 to 200,
        // 0 against 1 to 99, 601 against 0 to 600. Checking for the range text makes sure the
        // learner is told what would be accepted.
        QTest::newRow("tempo 300") << assign + QStringList { "--tempo", "300" } << 2 << "40 to 200";
        QTest::newRow("tempo in words") << assign + QStringList { "--tempo", "fast" } << 2 << "'fast'";
        QTest::newRow("no attempts") << assign + QStringList { "--attempts", "0" } << 2 << "1 to 99";
        QTest::newRow("looking too long") << assign + QStringList { "--look", "601" } << 2 << "0 to 600";
        QTest::newRow("a seed beyond 32 bits") << assign + QStringList { "--seed", "4294967296" } << 2 << "--seed";
        QTest::newRow("30 February") << assign + QStringList { "--due", "2027-02-30" } << 2 << "YYYY-MM-DD";
        // 201 characters is one over the limit of 200, so the row fails if the limit is loosened
        // by even one.
        QTest::newRow("a title too long") << assign + QStringList { "--title", QString(201, 'x') } << 2 << "200 characters";
        QTest::newRow("a rule without --assign") << QStringList { "--tempo", "80" } << 2 << "--tempo is for --assign";
        QTest::newRow("a file besides") << assign + QStringList { "song.mid" } << 2 << "song.mid";
        QTest::newRow("with --convert") << assign + QStringList { "--convert", "a.mid", "b.musicxml" } << 2 << "one at a time";
        // The path has to name something that exists and is not a folder; a path that does not
        // exist yet is accepted, as the results test further down shows.
        QTest::newRow("results to a file") << QStringList { "--results-to", VELMORA_SOURCE_DIR "/README.md" } << 2 << "names a folder";
    }
    void assignmentOptions()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, reason);
        const CommandLine options = parseCommandLine(QStringList { "velmora" } + arguments, {});
        QCOMPARE(options.exitCode.value_or(-1), exitCode);
        // The message is printed when the check fails, because the expected part alone would not
        // show what the parser said instead.
        QVERIFY2(options.message.contains(reason), qPrintable(options.message));
        if (exitCode == 2)
            return;
        // Must come before the lines that look inside the request: a failed QVERIFY returns from
        // the slot, so an absent request is reported rather than dereferenced.
        QVERIFY(options.assign);
        QCOMPARE(options.assign->source, QString("minuet.mxl"));
        QCOMPARE(options.assign->out, QString("week3.velmora"));
        // Tells the two accepted rows apart by length: the least has four arguments, the full one
        // more. The expected request is filled by position, with --no-listening arriving as false
        // and --look 15 as 15.
        if (arguments.size() > 4) {
            const AssignmentRequest every { "minuet.mxl", "week3.velmora", "Week 3", "Ms K", 72, true, 3, false, 15, QDate(2027, 1, 20),
                4294967295u };
            QCOMPARE(*options.assign, every);
        }
    }

    void anAssignmentOpensAndResultsGoWhereAsked()
    {
        QTemporaryDir folder;
        // The capitals in the suffix are deliberate input: the file must be recognised as an
        // assignment whatever its case, and must not end up as a piece to practise. Its path comes
        // back absolute, worked out from the current folder.
        const CommandLine options = parseCommandLine({ "velmora", "--results-to", folder.filePath("results"), "Week 3.VELMORA" }, {});
        QVERIFY(!options.exitCode);
        QCOMPARE(options.assignment, QFileInfo("Week 3.VELMORA").absoluteFilePath());
        QVERIFY(options.piece.isEmpty());
        QCOMPARE(options.resultsFolder, folder.filePath("results")); // made when the first result is written
    }

    // What the command writes opens as the assignment asked for; what it cannot make says why and writes nothing.
    void assignmentsAreWrittenOrTheReasonSaid()
    {
        QTemporaryDir folder;
        const QString piece = VELMORA_SOURCE_DIR "/assets/pieces/ode-to-joy-both-hands.musicxml";
        // The title is left out so that the one found in the piece has to be used. The seed is
        // left out too, as a written piece has no lines to generate.
        AssignmentRequest request { piece, folder.filePath("ode.velmora"), {}, "Ms K", 90, true, 2, false, 5, QDate(2027, 3, 1), {} };
        AssignmentWriting written = makeAssignment(request);
        QCOMPARE(written.exitCode, 0);
        // Read back from disk through the reader that opens assignments, so the check covers the
        // writer and the reader together, not just the maker's exit code.
        AssignmentReading reading = readAssignmentFile(request.out);
        QVERIFY(reading.assignment);
        QCOMPARE(reading.assignment->kind, ExerciseKind::Piece);
        QCOMPARE(reading.assignment->title, QString("Ode to Joy (both hands)")); // the piece's own
        // The inner parentheses are needed: without them the preprocessor would split the braces
        // at their commas and pass QCOMPARE too many arguments.
        QCOMPARE(reading.assignment->rules, (AssignmentRules { 90, true, 2, false, 5 }));
        // The assignment carries the piece's own MusicXML, not a path to it, so it can be opened
        // where the original file is absent. Parsed music is compared rather than text.
        QCOMPARE(readPiece(reading.assignment->piece.musicXml).piece->music, readPieceFile(piece.toStdString()).piece->music);

        QFile settings(folder.filePath("bass.conf"));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write("[General]\nstudioStaves=bass\nstudioKey=-2\nrunRhythm=true\nrunLines=0\n");
        // Closing flushes what was written; makeAssignment opens the file by name and could
        // otherwise find it still empty.
        settings.close();
        // A settings file as the source gives generated lines instead of a fixed piece. The
        // request sets the seed, so that the same lines can be made again, and a title, which here
        // comes from the request.
        request = { settings.fileName(), folder.filePath("bass.velmora"), "Bass, week 3", {}, 60, true, 0, true, 0, {}, 1234 };
        written = makeAssignment(request);
        QCOMPARE(written.exitCode, 0);
        QVERIFY(written.message.contains("runLines=0")); // said: an assignment's lines end
        reading = readAssignmentFile(request.out);
        QVERIFY(reading.assignment);
        const GeneratedExercise& exercise = reading.assignment->generated;
        QCOMPARE(reading.assignment->title, QString("Bass, week 3"));
        QCOMPARE(exercise.seed, 1234u);
        QCOMPARE(exercise.studio.staves, std::vector { StudioStaff::Bass });
        QCOMPARE(exercise.studio.key.fifths, -2);
        // The settings said 0 lines, which an assignment does not take over; 4 are written
        // instead, and the message checked above names the setting that was changed.
        QCOMPARE(exercise.run.lines, 4);
        QVERIFY(exercise.run.inTime && exercise.run.tempo == 60);

        QFile damaged(folder.filePath("damaged.conf"));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write("[General]\nstudioStaves=soprano\n");
        damaged.close();
        QFile noRhythm(folder.filePath("plain.conf"));
        QVERIFY(noRhythm.open(QIODevice::WriteOnly));
        noRhythm.write("[General]\nrunRhythm=false\n");
        noRhythm.close();
        // Each entry pairs a source and a target with a part of the message expected. The first
        // four fail on what is read and share one target; the last has a good piece and a folder
        // that does not exist, so it fails on writing.
        const struct {
            QString source;
            bool inTime;
            QString out;
            const char* reason;
        } failures[] = {
            { damaged.fileName(), false, folder.filePath("never.velmora"), "does not read" },
            { noRhythm.fileName(), true, folder.filePath("never.velmora"), "--in-time needs lines with rhythm" },
            { folder.filePath("missing.musicxml"), false, folder.filePath("never.velmora"), "no such file" },
            { VELMORA_SOURCE_DIR "/README.md", false, folder.filePath("never.velmora"), "cannot read" },
            { piece, false, "/nonexistent/folder/never.velmora", "cannot write" },
        };
        for (const auto& failure : failures) {
            const AssignmentWriting failed
                = makeAssignment({ failure.source, failure.out, {}, {}, {}, failure.inTime, 0, true, 0, {}, {} });
            // 1 rather than 2: the request was well formed and the work failed.
            QCOMPARE(failed.exitCode, 1);
            QVERIFY2(failed.message.contains(failure.reason), qPrintable(failed.message));
            // Since the target name is shared, a file left behind by one entry is caught in that
            // same round, before the next entry could hide where it came from.
            QVERIFY(!QFile::exists(failure.out));
        }
    }

    // What is written reads back as the piece read; what cannot be read or written says why.
    void aPieceIsConvertedOrTheReasonSaid()
    {
        QTemporaryDir folder;
        const QString piece = VELMORA_SOURCE_DIR "/assets/pieces/ode-to-joy-both-hands.musicxml";
        const Conversion done = convertPiece(piece, folder.filePath("out.musicxml"));
        QCOMPARE(done.exitCode, 0);
        QVERIFY(done.message.isEmpty());
        // Compares the music the two files read as, so the written MusicXML may differ in layout
        // or wording from the source without failing.
        QCOMPARE(
            readPieceFile(folder.filePath("out.musicxml").toStdString()).piece->music, readPieceFile(piece.toStdString()).piece->music);

        QFile damaged(folder.filePath("damaged.mid"));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write("MThd\0\0\0\6\0\1\0\2");
        damaged.close();
        // A missing file and an unreadable one must end alike: exit code 1, a message with the
        // same opening, and no output file created on the way.
        for (const QString& from : { folder.filePath("missing.musicxml"), damaged.fileName() }) {
            const Conversion failed = convertPiece(from, folder.filePath("never.musicxml"));
            QCOMPARE(failed.exitCode, 1);
            QVERIFY2(failed.message.startsWith("velmora: cannot read"), qPrintable(failed.message));
            QVERIFY(!QFile::exists(folder.filePath("never.musicxml")));
        }
        const Conversion unwritable = convertPiece(piece, "/nonexistent/folder/out.musicxml");
        QCOMPARE(unwritable.exitCode, 1);
        QVERIFY(unwritable.message.startsWith("velmora: cannot write"));
    }
};

// Runs without a GUI application, so the tests need no display. The moc include after it is
// required because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_command_line.moc"
