// SPDX-License-Identifier: GPL-3.0-or-later
// MusicXML in and out: each feature the reader must follow, each fault it
// must survive with a reason, and music written out read back the same.
#include "MusicXml.h"
#include "Rhythm.h"
#include "Runs.h"
#include "Timing.h"

#include <QtTest>

#include <string>

using namespace velmora;

Q_DECLARE_METATYPE(velmora::PieceError)

namespace {

// A one-part partwise score around the given measures.
std::string partwise(const std::string& measures, const std::string& parts = {})
{
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE score-partwise PUBLIC "-//Recordare//DTD MusicXML 4.0 Partwise//EN" "http://www.musicxml.org/dtds/partwise.dtd">
<score-partwise version="4.0"><work><work-title>Fixture</work-title></work>
<identification><creator type="composer">Anon.</creator></identification>
<part-list><score-part id="P1"><part-name>Music</part-name></score-part></part-list>
<part id="P1">)"
        + measures + "</part>" + parts + "</score-partwise>";
}

std::string start(int divisions = 1, int fifths = 0, const std::string& time = "<beats>4</beats><beat-type>4</beat-type>")
{
    return "<attributes><divisions>" + std::to_string(divisions) + "</divisions><key><fifths>" + std::to_string(fifths)
        + "</fifths></key><time>" + time + "</time><clef><sign>G</sign><line>2</line></clef></attributes>";
}

// A note: "C4", "F#4", "Bb3" or "r"; its duration in divisions and the rest of its elements.
std::string note(const std::string& name, int duration, const std::string& type, const std::string& more = {})
{
    std::string pitch;
    if (name == "r") {
        pitch = "<rest/>";
    } else {
        const auto signs = static_cast<int>(std::ranges::count(name, '#') - std::ranges::count(name.substr(1), 'b'));
        const std::string alter = signs ? std::to_string(signs) : "";
        pitch = std::string("<pitch><step>") + name[0] + "</step>" + (alter.empty() ? "" : "<alter>" + alter + "</alter>") + "<octave>"
            + name.back() + "</octave></pitch>";
    }
    const bool chord = more.starts_with("<chord/>");
    return "<note>" + std::string(chord ? "<chord/>" : "") + pitch + "<duration>" + std::to_string(duration) + "</duration>"
        + (chord ? more.substr(8) : more) + (type.empty() ? "" : "<type>" + type + "</type>") + "</note>";
}

std::string measure(int number, const std::string& content, const std::string& attributes = {})
{
    return "<measure number=\"" + std::to_string(number) + "\"" + attributes + ">" + content + "</measure>";
}

Piece readOrFail(const std::string& bytes)
{
    const PieceReading reading = readPiece(bytes);
    if (!reading.piece)
        qWarning("not read: error %d, %s", static_cast<int>(reading.error), reading.detail.c_str());
    return reading.piece.value_or(Piece {});
}

std::string described(const Music& music)
{
    std::string text;
    for (int m = 0; m < static_cast<int>(music.measures.size()); ++m) {
        if (m)
            text += ' ';
        text += describeMeasure(music, m).substr(music.time.text().size() + 1);
    }
    return text;
}

QByteArray fixture(const char* name)
{
    QFile file(QStringLiteral(VELMORA_SOURCE_DIR "/tests/score/fixtures/") + name);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

} // namespace

class MusicXmlTest : public QObject {
    Q_OBJECT
private slots:
    void eachFeatureIsRead_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QString>("expected");
        QTest::newRow("divisions changing between measures") << QString::fromStdString(
            partwise(measure(1, start(1) + note("C4", 1, "quarter") + note("D4", 1, "quarter") + note("E4", 2, "half"))
                + measure(2, "<attributes><divisions>4</divisions></attributes>" + note("F4", 8, "half") + note("G4", 8, "half"))))
                                                             << "| C4q D4q E4h | | F4h G4h |";
        QTest::newRow("a dotted note and a triplet") << QString::fromStdString(partwise(measure(1,
            start(6) + note("C4", 9, "quarter", "<dot/>") + note("D4", 3, "eighth")
                + note("E4", 2, "eighth",
                    "<time-modification><actual-notes>3</actual-notes><normal-notes>2</normal-notes></time-modification>")
                + note("F4", 2, "eighth",
                    "<time-modification><actual-notes>3</actual-notes><normal-notes>2</normal-notes></time-modification>")
                + note("G4", 2, "eighth",
                    "<time-modification><actual-notes>3</actual-notes><normal-notes>2</normal-notes></time-modification>")
                + note("A4", 6, "quarter")))) << "| C4q. D4e E4e3 F4e3 G4e3 A4q |";
        QTest::newRow("a tie over the bar line and a chord")
            << QString::fromStdString(partwise(measure(1, start(1) + note("C4", 4, "whole", "<tie type=\"start\"/>"))
                   + measure(2, note("C4", 2, "half", "<tie type=\"stop\"/>") + note("E4", 2, "half") + note("G4", 2, "half", "<chord/>"))))
            << "| C4w~ | | C4h E4+G4h |";
        QTest::newRow("two voices by backup and forward") << QString::fromStdString(partwise(measure(1,
            start(2) + note("C5", 8, "whole", "<voice>1</voice>") + "<backup><duration>8</duration></backup>"
                + "<forward><duration>4</duration><voice>2</voice></forward>" + note("E4", 4, "half", "<voice>2</voice>"))))
                                                          << "| C5w / rh E4h |";
        QTest::newRow("a length with no type of its own: tied notes") << QString::fromStdString(
            partwise(measure(1, start(2, 0, "<beats>6</beats><beat-type>8</beat-type>") + note("A4", 5, "") + note("B4", 1, "eighth"))))
                                                                      << "| A4h~ A4e B4e |";
        QTest::newRow("a pickup, then whole bars") << QString::fromStdString(
            partwise(measure(0, start(1, 0, "<beats>3</beats><beat-type>4</beat-type>") + note("G4", 1, "quarter"), " implicit=\"yes\"")
                + measure(1, note("C5", 3, "half", "<dot/>"))))
                                                   << "| G4q | | C5h. |";
        QTest::newRow("a piano's two staves") << QString::fromStdString(partwise(measure(1,
            "<attributes><divisions>1</divisions><key><fifths>-1</fifths></key><time><beats>2</beats><beat-type>4</beat-type></time>"
            "<staves>2</staves><clef number=\"1\"><sign>G</sign><line>2</line></clef><clef "
            "number=\"2\"><sign>F</sign><line>4</line></clef></attributes>"
                + note("F4", 1, "quarter", "<voice>1</voice><staff>1</staff>")
                + note("A4", 1, "quarter", "<voice>1</voice><staff>1</staff>") + "<backup><duration>2</duration></backup>"
                + note("F3", 2, "half", "<voice>5</voice><staff>2</staff>"))))
                                              << "| F4q A4q / F3h |";
    }
    void eachFeatureIsRead()
    {
        QFETCH(QString, xml);
        QFETCH(QString, expected);
        const Piece piece = readOrFail(xml.toStdString());
        QCOMPARE(QString::fromStdString(described(piece.music)), expected);
        QCOMPARE(piece.title, std::string("Fixture"));
        QCOMPARE(piece.composer, std::string("Anon."));
        QVERIFY(piece.leftOut.empty());
        for (int m = 0; m < static_cast<int>(piece.music.measures.size()); ++m)
            QVERIFY(measureLength(piece.music, m)
                <= piece.music.measures[static_cast<std::size_t>(m)].time.value_or(piece.music.time).barLength());
    }

    // How notation programs write real files: each row one way a file read
    // as other notes before.
    void notationProgramsFilesAreReadAsWritten_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QString>("expected");
        const auto tuplet = [](int actual, int normal) {
            return "<time-modification><actual-notes>" + std::to_string(actual) + "</actual-notes><normal-notes>" + std::to_string(normal)
                + "</normal-notes></time-modification>";
        };
        QTest::newRow("triplets rounded to whole divisions keep their value") << QString::fromStdString(partwise(measure(1,
            start(256) + note("C4", 85, "eighth", tuplet(3, 2)) + note("D4", 85, "eighth", tuplet(3, 2))
                + note("E4", 86, "eighth", tuplet(3, 2)) + note("F4", 256, "quarter") + note("G4", 512, "half"))))
                                                                              << "| C4e3 D4e3 E4e3 F4q G4h |";
        QTest::newRow("a third voice name in a later measure is read") << QString::fromStdString(
            partwise(measure(1,
                         start(1) + note("C5", 4, "whole", "<voice>1</voice>") + "<backup><duration>4</duration></backup>"
                             + note("E4", 4, "whole", "<voice>2</voice>"))
                + measure(2,
                    note("D5", 4, "whole", "<voice>1</voice>") + "<backup><duration>4</duration></backup>"
                        + note("F4", 4, "whole", "<voice>3</voice>")))) << "| C5w / E4w | | D5w / F4w |";
        QTest::newRow("a cross-staff voice on the upper staff is read") << QString::fromStdString(partwise(measure(1,
            "<attributes><divisions>1</divisions><key><fifths>0</fifths></key><time><beats>2</beats><beat-type>4</beat-type></time>"
            "<staves>2</staves><clef number=\"1\"><sign>G</sign><line>2</line></clef><clef "
            "number=\"2\"><sign>F</sign><line>4</line></clef></attributes>"
                + note("G5", 2, "half", "<voice>1</voice><staff>1</staff>") + "<backup><duration>2</duration></backup>"
                + note("C3", 1, "quarter", "<voice>5</voice><staff>2</staff>")
                + note("C4", 1, "quarter", "<voice>5</voice><staff>1</staff>"))))
                                                                        << "| G5h / rq C4q / C3q |";
        QTest::newRow("a voice entering at 3 5/8 quarters") << QString::fromStdString(partwise(measure(1,
            start(8) + note("C5", 32, "whole", "<voice>1</voice>") + "<backup><duration>3</duration></backup>"
                + note("E4", 3, "16th", "<voice>2</voice><dot/>"))))
                                                            << "| C5w / rh.. rt E4s. |";
        QTest::newRow("ties drawn only as tied, one note of a chord held") << QString::fromStdString(partwise(measure(1,
            start(1) + note("C4", 2, "half", "<notations><tied type=\"start\"/></notations>") + note("E4", 2, "half", "<chord/>")
                + note("C4", 2, "half", "<notations><tied type=\"stop\"/></notations>") + note("G4", 2, "half", "<chord/>"))))
                                                                           << "| C4~+E4h C4+G4h |";
        QTest::newRow("64ths and 128ths") << QString::fromStdString(partwise(measure(1,
            start(32, 0, "<beats>1</beats><beat-type>4</beat-type>") + note("C5", 2, "64th") + note("D5", 2, "64th")
                + note("E5", 1, "128th") + note("F5", 1, "128th") + note("G5", 2, "64th") + note("A5", 8, "16th")
                + note("B5", 16, "eighth"))))
                                          << "| C5x D5x E5o F5o G5x A5s B5e |";
        QTest::newRow("a duplet in 6/8, quintuplets and septuplets")
            << QString::fromStdString(partwise(measure(1,
                   start(420, 0, "<beats>6</beats><beat-type>8</beat-type>") + note("C5", 315, "eighth", tuplet(2, 3))
                       + note("D5", 315, "eighth", tuplet(2, 3)) + note("E5", 84, "16th", tuplet(5, 4))
                       + note("F5", 84, "16th", tuplet(5, 4)) + note("G5", 84, "16th", tuplet(5, 4)) + note("A5", 84, "16th", tuplet(5, 4))
                       + note("B5", 84, "16th", tuplet(5, 4)) + note("C6", 60, "16th", tuplet(7, 4)) + note("B5", 60, "16th", tuplet(7, 4))
                       + note("A5", 60, "16th", tuplet(7, 4)) + note("G5", 60, "16th", tuplet(7, 4)) + note("F5", 60, "16th", tuplet(7, 4))
                       + note("E5", 60, "16th", tuplet(7, 4)) + note("D5", 60, "16th", tuplet(7, 4)))))
            << "| C5e2:3 D5e2:3 E5s5:4 F5s5:4 G5s5:4 A5s5:4 B5s5:4 C6s7:4 B5s7:4 A5s7:4 G5s7:4 F5s7:4 E5s7:4 D5s7:4 |";
        QTest::newRow("a triplet within a triplet") << QString::fromStdString(partwise(measure(1,
            start(9, 0, "<beats>1</beats><beat-type>4</beat-type>") + note("C5", 3, "eighth", tuplet(3, 2))
                + note("D5", 1, "16th", tuplet(9, 4)) + note("E5", 1, "16th", tuplet(9, 4)) + note("F5", 1, "16th", tuplet(9, 4))
                + note("G5", 3, "eighth", tuplet(3, 2)))))
                                                    << "| C5e3 D5s9:4 E5s9:4 F5s9:4 G5e3 |";
        QTest::newRow("a decimal duration") << QString::fromStdString(partwise(measure(
            1, start(1) + "<note><pitch><step>C</step><octave>4</octave></pitch><duration>4.0</duration><type>whole</type></note>")))
                                            << "| C4w |";
    }
    void notationProgramsFilesAreReadAsWritten()
    {
        QFETCH(QString, xml);
        QFETCH(QString, expected);
        const Piece piece = readOrFail(xml.toStdString());
        QCOMPARE(QString::fromStdString(described(piece.music)), expected);
        QCOMPARE(piece.leftOut, std::set<LeftOut> {});
        // What is read writes out and reads back the same.
        QCOMPARE(readOrFail(writeMusicXml(piece)).music, piece.music);
    }

    void aTieHoldsOnlyItsOwnNote()
    {
        const Piece piece = readOrFail(partwise(measure(1,
            start(1) + note("C4", 2, "half", "<notations><tied type=\"start\"/></notations>") + note("E4", 2, "half", "<chord/>")
                + note("C4", 2, "half", "<notations><tied type=\"stop\"/></notations>") + note("E4", 2, "half", "<chord/>"))));
        const std::vector<Onset> onsets = onsetsOf(piece.music);
        QCOMPARE(onsets.size(), std::size_t { 2 });
        QCOMPARE(onsets[1].notes.size(), std::size_t { 1 }); // E4 struck again, C4 held
        QCOMPARE(onsets[1].notes.front().name(), std::string("E4"));
    }

    // What the model cannot hold is left out and named, never read as other notes.
    void whatTheModelCannotHoldIsNamed_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<int>("named");
        QTest::addColumn<QString>("expected");
        QTest::newRow("a third voice on a staff") << QString::fromStdString(partwise(measure(1,
            start(1) + note("C5", 4, "whole", "<voice>1</voice>") + "<backup><duration>4</duration></backup>"
                + note("E4", 4, "whole", "<voice>2</voice>") + "<backup><duration>4</duration></backup>"
                + note("G3", 4, "whole", "<voice>3</voice>"))))
                                                  << static_cast<int>(LeftOut::MoreVoices) << "| C5w / E4w |";
        QTest::newRow("notes overlapping in one voice") << QString::fromStdString(
            partwise(measure(1, start(1) + note("C5", 4, "whole") + "<backup><duration>2</duration></backup>" + note("E4", 2, "half"))))
                                                        << static_cast<int>(LeftOut::MoreVoices) << "| C5w |";
        QTest::newRow("a tie from one voice to another") << QString::fromStdString(partwise(measure(1,
            start(1) + note("C5", 2, "half", "<voice>1</voice><tie type=\"start\"/>") + note("D5", 2, "half", "<voice>1</voice>")
                + "<backup><duration>2</duration></backup>" + note("C5", 2, "half", "<voice>2</voice><tie type=\"stop\"/>"))))
                                                         << static_cast<int>(LeftOut::TiesAcrossVoices) << "| C5h D5h / rh C5h |";
    }
    void whatTheModelCannotHoldIsNamed()
    {
        QFETCH(QString, xml);
        QFETCH(int, named);
        QFETCH(QString, expected);
        const Piece piece = readOrFail(xml.toStdString());
        QCOMPARE(piece.leftOut, std::set { static_cast<LeftOut>(named) });
        QCOMPARE(QString::fromStdString(described(piece.music)), expected);
    }

    void piecesKeepWhatTheirMeasuresChange()
    {
        const Piece piece
            = readOrFail(partwise(measure(0, start(1, 0, "<beats>3</beats><beat-type>4</beat-type>") + note("G4", 1, "quarter"))
                + measure(1, note("C5", 3, "half", "<dot/>"))
                + measure(2,
                    "<attributes><key><fifths>-2</fifths></key><time><beats>2</beats><beat-type>4</beat-type></time><clef><sign>F</"
                    "sign><line>4</line></clef></attributes>"
                        + note("Bb3", 2, "half"))));
        const Music& music = piece.music;
        QCOMPARE(music.time, (TimeSignature { 3, 4 }));
        QCOMPARE(measureLength(music, 0), Fraction(1, 4)); // the pickup
        QCOMPARE(measureLength(music, 1), Fraction(3, 4));
        QCOMPARE(music.measures[2].key->fifths, -2);
        QCOMPARE(*music.measures[2].time, (TimeSignature { 2, 4 }));
        QCOMPARE(music.measures[2].clefs, (std::vector<std::pair<int, StaffClef>> { { 0, StaffClef::Bass } }));
        QCOMPARE(uniformStretches(music), (std::vector<std::pair<int, int>> { { 0, 1 }, { 2, 2 } }));
        const Music last = excerptOf(music, 2, 2);
        QCOMPARE(last.key.fifths, -2);
        QCOMPARE(last.clefs, std::vector { StaffClef::Bass });
        QVERIFY(!last.measures.front().hasChanges());
        // The pickup counts in to the bar after it: three clicks of count-in, then its own beat.
        const InTimeRun run(excerptOf(music, 0, 1), 60, 0);
        QCOMPARE(run.downbeatMs(), 3000 + 2000);
    }

    void whatIsNotReadIsSaidAndTheRestKept()
    {
        const std::string grace = note("D4", 0, "eighth", "").replace(6, 0, "<grace/>");
        const std::string lyric = note("C4", 1, "quarter", "<lyric><text>la</text></lyric>");
        const std::string trill = note("E4", 1, "quarter", "<notations><ornaments><trill-mark/></ornaments></notations>");
        const std::string third = note("G4", 1, "quarter", "<voice>3</voice>");
        const std::string tooShort = note("F4", 1, ""); // a 256th
        const Piece piece
            = readOrFail(partwise(measure(1,
                                      start(1) + grace + lyric + trill + note("D##4", 2, "half") + "<backup><duration>4</duration></backup>"
                                          + note("C4", 4, "whole", "<voice>2</voice>") + "<backup><duration>4</duration></backup>" + third
                                          + "<barline location=\"right\"><repeat direction=\"backward\"/></barline>")
                    + measure(2, "<attributes><divisions>64</divisions></attributes>" + tooShort),
                "<part id=\"P2\"><measure number=\"1\"/></part>"));
        QCOMPARE(piece.leftOut,
            (std::set { LeftOut::GraceNotes, LeftOut::Lyrics, LeftOut::Ornaments, LeftOut::DoubleAccidentals, LeftOut::MoreVoices,
                LeftOut::Repeats, LeftOut::MoreParts, LeftOut::UnreadLengths }));
        QCOMPARE(describeMeasure(piece.music, 0), std::string("4/4 | C4q E4q E4h / C4w |")); // D double sharp is E
    }

    // A damaged file's first reading is a repair; saved, it reads back as
    // that repair, with what was left out said.
    void repairsWriteBackAsRead_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("named");
        QTest::newRow("a voice beside one whose partner kept nothing in the measure before")
            << "voice-beside-one-that-kept-nothing.musicxml"
            << "| / | | G4q / rq |" << static_cast<int>(LeftOut::UnreadLengths);
        QTest::newRow("a voice keeping only a rest, its note dropped, beside one with a note")
            << "voice-whose-note-overlaps-its-rest.musicxml"
            << "| E4q / rq |" << static_cast<int>(LeftOut::MoreVoices);
        QTest::newRow("C double flat in octave 0, below C0") << "c-double-flat-in-octave-0.musicxml"
                                                             << "| rh C4h |" << static_cast<int>(LeftOut::OutOfRange);
    }
    void repairsWriteBackAsRead()
    {
        QFETCH(QString, file);
        QFETCH(QString, expected);
        QFETCH(int, named);
        const Piece piece = readOrFail(fixture(qPrintable(file)).toStdString());
        QCOMPARE(QString::fromStdString(described(piece.music)), expected);
        QVERIFY(piece.leftOut.contains(static_cast<LeftOut>(named)));
        const PieceReading saved = readPiece(writeMusicXml(piece));
        QVERIFY2(saved.piece, saved.detail.c_str());
        QCOMPARE(QString::fromStdString(described(saved.piece->music)), expected);
        QVERIFY(saved.piece->music == piece.music);
    }

    void faultsAreRefusedWithAReason_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<PieceError>("error");
        const std::string whole = partwise(measure(1, start() + note("C4", 4, "whole")));
        QTest::newRow("not XML") << QByteArray("%PDF-1.4 not a score") << PieceError::NotXml;
        QTest::newRow("cut off") << QByteArray::fromStdString(whole.substr(0, whole.size() / 2)) << PieceError::NotXml;
        QTest::newRow("another kind of XML") << QByteArray("<html><body/></html>") << PieceError::NotMusicXml;
        QTest::newRow("timewise") << QByteArray("<score-timewise version=\"4.0\"/>") << PieceError::Timewise;
        QTest::newRow("nested without end") << QByteArray::fromStdString(std::string(100000, '<').replace(0, 0, "<score-partwise>"))
                                            << PieceError::NotXml;
        std::string deep = "<score-partwise>";
        for (int i = 0; i < 5000; ++i)
            deep += "<a>";
        QTest::newRow("nested too deep") << QByteArray::fromStdString(deep) << PieceError::TooDeep;
        QTest::newRow("no notes") << QByteArray::fromStdString(partwise(measure(1, start() + note("r", 4, "whole"))))
                                  << PieceError::NoNotes;
        QTest::newRow("no part") << QByteArray("<score-partwise/>") << PieceError::NoNotes;
        QTest::newRow("divisions of nought") << QByteArray::fromStdString(partwise(measure(1, start(0) + note("C4", 4, "whole"))))
                                             << PieceError::Damaged;
        QTest::newRow("a pitch that is none") << QByteArray::fromStdString(partwise(measure(1, start() + note("H4", 4, "whole"))))
                                              << PieceError::Damaged;
        QTest::newRow("a duration that is none") << QByteArray::fromStdString(
            partwise(measure(1, start() + "<note><pitch><step>C</step><octave>4</octave></pitch><duration>x</duration></note>")))
                                                 << PieceError::Damaged;
        QTest::newRow("an archive that is none") << fixture("broken-archive.mxl") << PieceError::BadArchive;
        QTest::newRow("an archive naming a missing score") << fixture("container-names-nothing.mxl") << PieceError::BadArchive;
        QTest::newRow("an archive inflating to 64 MB") << fixture("bomb.mxl") << PieceError::TooLarge;
        QTest::newRow("too large") << QByteArray(static_cast<qsizetype>(LargestPieceBytes) + 1, ' ') << PieceError::TooLarge;
    }
    void faultsAreRefusedWithAReason()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(PieceError, error);
        const PieceReading reading = readPiece(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        QVERIFY(!reading.piece);
        QCOMPARE(reading.error, error);
    }

    void compressedFilesAreReadByTheirContainer()
    {
        for (const char* name : { "container.mxl", "no-container.mxl" }) {
            const QByteArray bytes = fixture(name);
            const Piece piece = readOrFail(bytes.toStdString());
            QCOMPARE(piece.title, std::string("Packed"));
            QCOMPARE(describeMeasure(piece.music, 0), std::string("2/4 | G4q F#4q |"));
        }
        QCOMPARE(readPieceFile("/no/such/piece.mxl").error, PieceError::Unreadable);
    }

    // Written out and read back, music is the same: every rhythm level and
    // meter on one staff, and the grand staff with its two voices.
    void writtenMusicReadsBackTheSame()
    {
        StudioSettings studio;
        studio.key = KeySignature { -3 };
        for (int level = LowestRhythmLevel; level <= HighestRhythmLevel; ++level)
            for (const TimeSignature& meter : metersOfLevel(level)) {
                RunSettings run;
                run.rhythm = true;
                run.rhythmLevel = level;
                run.meter = meter;
                run.bars = 8;
                for (StudioStaff staff : { StudioStaff::Treble, StudioStaff::Grand }) {
                    const Music music = makeRhythmicLine(studio, staff, run, static_cast<std::uint32_t>(level * 31));
                    const Piece piece = readOrFail(writeMusicXml(Piece { music, "Line", "Velmora", 90, {} }));
                    QVERIFY2(piece.music == music,
                        qPrintable(QString("level %1, %2: %3 / %4")
                                       .arg(level)
                                       .arg(QString::fromStdString(meter.text()))
                                       .arg(QString::fromStdString(described(music)))
                                       .arg(QString::fromStdString(described(piece.music)))));
                    QCOMPARE(piece.title, std::string("Line"));
                    QCOMPARE(piece.tempo, std::optional(90));
                    QVERIFY(piece.leftOut.empty());
                }
            }
        // Changes within a piece go out and come back too.
        const Piece changing
            = readOrFail(partwise(measure(0, start(1, 0, "<beats>3</beats><beat-type>4</beat-type>") + note("G4", 1, "quarter"))
                + measure(1,
                    "<attributes><key><fifths>2</fifths></key><clef><sign>F</sign><line>4</line></clef></attributes>"
                        + note("D3", 3, "half", "<dot/>"))));
        QCOMPARE(readOrFail(writeMusicXml(changing)).music, changing.music);
    }

    // Every piece of the library is read whole, at its level, and writes
    // back the same.
    void theLibraryReadsBackTheSame()
    {
        QFile index(QStringLiteral(VELMORA_SOURCE_DIR "/assets/pieces/index.txt"));
        QVERIFY(index.open(QIODevice::ReadOnly | QIODevice::Text));
        int pieces = 0;
        std::set<int> levels;
        for (const QString& line : QString::fromUtf8(index.readAll()).split('\n', Qt::SkipEmptyParts)) {
            const QStringList fields = line.split('\t');
            QCOMPARE(fields.size(), 3);
            levels.insert(fields[0].toInt());
            const PieceReading reading = readPieceFile(VELMORA_SOURCE_DIR "/assets/pieces/" + fields[1].toStdString() + ".musicxml");
            QVERIFY2(reading.piece, qPrintable(fields[1]));
            QCOMPARE(QString::fromStdString(reading.piece->title), fields[2]);
            QVERIFY(reading.piece->leftOut.empty() && reading.piece->tempo);
            QCOMPARE(readOrFail(writeMusicXml(*reading.piece)).music, reading.piece->music);
            ++pieces;
        }
        QVERIFY(pieces >= 20);
        QCOMPARE(levels, (std::set { 1, 2, 3, 4, 5 }));
    }
};

QTEST_GUILESS_MAIN(MusicXmlTest)
#include "tst_music_xml.moc"
