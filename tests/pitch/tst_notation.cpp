// SPDX-License-Identifier: GPL-3.0-or-later
// Key signatures, positions and spellings against the engraver's tables:
// places counted in half-spaces from the bottom line (0) to the top line (8).
#include "Notation.h"

#include <QtTest>

using namespace velmora;

Q_DECLARE_METATYPE(velmora::StaffClef)

namespace {
QList<int> list(const std::vector<int>& values) { return QList<int>(values.begin(), values.end()); }
WrittenNote note(const char* name)
{
    static const std::string_view letters = "CDEFGAB";
    const std::string_view text(name);
    const int alter = text[1] == '#' ? 1 : text[1] == 'b' ? -1 : 0;
    return { static_cast<int>(letters.find(text[0])), alter, text.back() - '0' };
}
} // namespace

class NotationTest : public QObject {
    Q_OBJECT
private slots:
    void keySignaturesSitAtTheirCustomaryPlaces_data()
    {
        QTest::addColumn<StaffClef>("clef");
        QTest::addColumn<int>("fifths");
        QTest::addColumn<QList<int>>("places");
        // Sharps F C G D A E B, flats B E A D G C F, all seven of each.
        QTest::newRow("treble sharps: F5 C5 G5 D5 A4 E5 B4") << StaffClef::Treble << 7 << QList<int> { 8, 5, 9, 6, 3, 7, 4 };
        QTest::newRow("treble flats: B4 E5 A4 D5 G4 C5 F4") << StaffClef::Treble << -7 << QList<int> { 4, 7, 3, 6, 2, 5, 1 };
        QTest::newRow("bass sharps: F3 C3 G3 D3 A2 E3 B2") << StaffClef::Bass << 7 << QList<int> { 6, 3, 7, 4, 1, 5, 2 };
        QTest::newRow("bass flats: B2 E3 A2 D3 G2 C3 F2") << StaffClef::Bass << -7 << QList<int> { 2, 5, 1, 4, 0, 3, -1 };
        QTest::newRow("alto sharps: F4 C4 G4 D4 A3 E4 B3") << StaffClef::Alto << 7 << QList<int> { 7, 4, 8, 5, 2, 6, 3 };
        QTest::newRow("alto flats: B3 E4 A3 D4 G3 C4 F3") << StaffClef::Alto << -7 << QList<int> { 3, 6, 2, 5, 1, 4, 0 };
        QTest::newRow("tenor sharps start low: F3 C4 G3 D4 A3 E4 B3") << StaffClef::Tenor << 7 << QList<int> { 2, 6, 3, 7, 4, 8, 5 };
        QTest::newRow("tenor flats: B3 E4 A3 D4 G3 C4 F3") << StaffClef::Tenor << -7 << QList<int> { 5, 8, 4, 7, 3, 6, 2 };
        QTest::newRow("D major: two sharps") << StaffClef::Treble << 2 << QList<int> { 8, 5 };
        QTest::newRow("E flat major: three flats") << StaffClef::Bass << -3 << QList<int> { 2, 5, 1 };
        QTest::newRow("C major: none") << StaffClef::Alto << 0 << QList<int> {};
    }
    void keySignaturesSitAtTheirCustomaryPlaces()
    {
        QFETCH(StaffClef, clef);
        QFETCH(int, fifths);
        QFETCH(QList<int>, places);
        QCOMPARE(list(keySignaturePositions(clef, KeySignature { fifths })), places);
    }

    void eachSignSitsOnItsOwnLetter()
    {
        // Whatever the clef, a place names the letter the sign alters.
        for (StaffClef clef : AllStaffClefs)
            for (int fifths : { -7, 7 }) {
                const std::vector<int> places = keySignaturePositions(clef, KeySignature { fifths });
                const char* order = fifths > 0 ? "FCGDAEB" : "BEADGCF";
                for (std::size_t i = 0; i < places.size(); ++i) {
                    const WrittenNote at = naturalAtStep(bottomLineStep(clef) + places[i]);
                    QCOMPARE("CDEFGAB"[at.letter], order[i]);
                }
            }
    }

    void notesSitOnTheirClefsLines_data()
    {
        QTest::addColumn<StaffClef>("clef");
        QTest::addColumn<QString>("note");
        QTest::addColumn<int>("place");
        QTest::newRow("treble G line") << StaffClef::Treble << "G4" << 2;
        QTest::newRow("treble middle C, one ledger line below") << StaffClef::Treble << "C4" << -2;
        QTest::newRow("bass F line") << StaffClef::Bass << "F3" << 6;
        QTest::newRow("alto middle C on the middle line") << StaffClef::Alto << "C4" << 4;
        QTest::newRow("tenor middle C on the fourth line") << StaffClef::Tenor << "C4" << 6;
        QTest::newRow("a flat sits on its letter") << StaffClef::Treble << "Cb4" << -2;
    }
    void notesSitOnTheirClefsLines()
    {
        QFETCH(StaffClef, clef);
        QFETCH(QString, note);
        QFETCH(int, place);
        QCOMPARE(staffPosition(clef, ::note(qPrintable(note))), place);
    }

    void judgingIsByPitch_data()
    {
        QTest::addColumn<QString>("note");
        QTest::addColumn<int>("midi");
        QTest::newRow("C flat 4 is the key B3") << "Cb4" << 59;
        QTest::newRow("E sharp 4 is F4") << "E#4" << 65;
        QTest::newRow("B sharp 3 is C4") << "B#3" << 60;
        QTest::newRow("F flat 4 is E4") << "Fb4" << 64;
        QTest::newRow("A4") << "A4" << 69;
    }
    void judgingIsByPitch()
    {
        QFETCH(QString, note);
        QFETCH(int, midi);
        QCOMPARE(::note(qPrintable(note)).midi(), midi);
    }

    void keysAreSpelledAsMusiciansSpellThem_data()
    {
        QTest::addColumn<int>("fifths");
        QTest::addColumn<int>("midi");
        QTest::addColumn<QString>("spelled");
        QTest::addColumn<int>("sign"); // what is written before the head
        QTest::newRow("F# in G major, from the signature") << 1 << 66 << "F#4" << int(Accidental::None);
        QTest::newRow("F natural in G major cancels it") << 1 << 65 << "F4" << int(Accidental::Natural);
        QTest::newRow("C flat major's B is C flat") << -7 << 59 << "Cb4" << int(Accidental::None);
        QTest::newRow("C sharp major's F is E sharp") << 7 << 65 << "E#4" << int(Accidental::None);
        QTest::newRow("D major raises: G#") << 2 << 68 << "G#4" << int(Accidental::Sharp);
        QTest::newRow("E flat major lowers: Gb") << -3 << 66 << "Gb4" << int(Accidental::Flat);
        QTest::newRow("B flat major's B natural") << -2 << 71 << "B4" << int(Accidental::Natural);
        QTest::newRow("C major: B flat") << 0 << 70 << "Bb4" << int(Accidental::Flat);
        QTest::newRow("C major: F sharp") << 0 << 66 << "F#4" << int(Accidental::Sharp);
        QTest::newRow("C sharp major's D natural, not C double sharp") << 7 << 62 << "D4" << int(Accidental::Natural);
        QTest::newRow("C flat major's C natural, not D double flat") << -7 << 60 << "C4" << int(Accidental::Natural);
    }
    void keysAreSpelledAsMusiciansSpellThem()
    {
        QFETCH(int, fifths);
        QFETCH(int, midi);
        QFETCH(QString, spelled);
        QFETCH(int, sign);
        const WrittenNote written = spell(midi, KeySignature { fifths });
        QCOMPARE(QString::fromStdString(written.name()), spelled);
        QCOMPARE(written.midi(), midi);
        QCOMPARE(int(accidentalOf(KeySignature { fifths }, written)), sign);
    }

    void everyKeyIsNamedWithItsRelativeMinor()
    {
        const char* majors[] = { "Cb", "Gb", "Db", "Ab", "Eb", "Bb", "F", "C", "G", "D", "A", "E", "B", "F#", "C#" };
        const char* minors[] = { "Ab", "Eb", "Bb", "F", "C", "G", "D", "A", "E", "B", "F#", "C#", "G#", "D#", "A#" };
        for (int fifths = LowestFifths; fifths <= HighestFifths; ++fifths) {
            const KeySignature key { fifths };
            const std::string major = key.majorTonic().name();
            const std::string minor = key.minorTonic().name();
            QCOMPARE(QString::fromStdString(major.substr(0, major.size() - 1)), QString(majors[fifths + 7]));
            QCOMPARE(QString::fromStdString(minor.substr(0, minor.size() - 1)), QString(minors[fifths + 7]));
        }
    }

    void triadsOfTheKeyAndTheirInversions()
    {
        const KeySignature dMajor { 2 };
        const auto names = [](const std::vector<WrittenNote>& notes) {
            QStringList text;
            for (const WrittenNote& n : notes)
                text << QString::fromStdString(n.name());
            return text.join(' ');
        };
        QCOMPARE(names(triadOfKey(dMajor, 4 * 7 + 1, 0)), QString("D4 F#4 A4"));
        QCOMPARE(names(triadOfKey(dMajor, 4 * 7 + 1, 1)), QString("F#4 A4 D5"));
        QCOMPARE(names(triadOfKey(dMajor, 4 * 7 + 1, 2)), QString("A4 D5 F#5"));
        QCOMPARE(names(triadOfKey(dMajor, 4 * 7 + 0, 0)), QString("C#4 E4 G4")); // the leading-note triad
    }
};

QTEST_GUILESS_MAIN(NotationTest)
#include "tst_notation.moc"
