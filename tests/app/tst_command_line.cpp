// SPDX-License-Identifier: GPL-3.0-or-later
// The program's options from its command line and its environment: each from
// its option, else its variable, else its default; a bad option stops the
// program with status 2, a bad variable is said and ignored.
#include "CommandLine.h"
#include "ConvertPiece.h"
#include "MusicXml.h"

#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QtTest>

using namespace velmora;

class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void optionsThenVariablesThenDefaults_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("environment"); // NAME=value
        QTest::addColumn<int>("exitCode"); // -1: runs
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
    }
    void optionsThenVariablesThenDefaults()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, environment);
        QFETCH(int, exitCode);
        QFETCH(QString, soundFont);
        QFETCH(QString, midiOut);
        QFETCH(QString, services);
        QFETCH(QString, language);
        QFETCH(int, warnings);
        QTemporaryFile font;
        QVERIFY(font.open());
        arguments.replaceInStrings(QRegularExpression("^@$"), font.fileName());
        if (soundFont == "@")
            soundFont = QFileInfo(font.fileName()).absoluteFilePath();
        QProcessEnvironment variables;
        for (const QString& pair : environment)
            variables.insert(pair.section('=', 0, 0), pair.section('=', 1));

        const CommandLine options = parseCommandLine(QStringList { "velmora" } + arguments, variables);
        QCOMPARE(options.exitCode.value_or(-1), exitCode);
        if (exitCode == 2) {
            QVERIFY(options.message.startsWith("velmora: ") && options.message.count('\n') == 1);
            return;
        }
        if (exitCode == 0)
            return;
        QCOMPARE(options.soundFont, soundFont);
        QCOMPARE(options.midiOut, midiOut);
        const MidiServices expected = services == "both" ? MidiServices {}
            : services == "alsa"                         ? MidiServices::only(MidiService::Alsa)
                                                         : MidiServices::only(MidiService::Jack);
        QVERIFY(options.midiServices == expected);
        QCOMPARE(options.language.code(), language == "zh" ? Language::Chinese.code() : language);
        QCOMPARE(options.warnings.size(), qsizetype(warnings));
        QCOMPARE(options.piece, arguments.value(0).endsWith(".mxl") ? arguments.value(0) : QString());
    }

    void convertTakesThePieceThenTheFileToWrite()
    {
        const CommandLine options = parseCommandLine({ "velmora", "--convert", "song.mid", "song.musicxml" }, {});
        QVERIFY(!options.exitCode);
        QCOMPARE(options.convertFrom, QString("song.mid"));
        QCOMPARE(options.convertTo, QString("song.musicxml"));
        QVERIFY(options.piece.isEmpty()); // nothing to practise: no window opens
    }

    // What is written reads back as the piece read; what cannot be read or written says why.
    void aPieceIsConvertedOrTheReasonSaid()
    {
        QTemporaryDir folder;
        const QString piece = VELMORA_SOURCE_DIR "/assets/pieces/ode-to-joy-both-hands.musicxml";
        const Conversion done = convertPiece(piece, folder.filePath("out.musicxml"));
        QCOMPARE(done.exitCode, 0);
        QVERIFY(done.message.isEmpty());
        QCOMPARE(
            readPieceFile(folder.filePath("out.musicxml").toStdString()).piece->music, readPieceFile(piece.toStdString()).piece->music);

        QFile damaged(folder.filePath("damaged.mid"));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write("MThd\0\0\0\6\0\1\0\2");
        damaged.close();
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

QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_command_line.moc"
