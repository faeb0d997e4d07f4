// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyStates.h"
#include "LedgerLines.h"
#include "NoteTable.h"

#include <QtTest>

using namespace velmora;

// Checks the fixed data behind the staff: the table of piano keys, the up/down state kept per key,
// and the ledger lines a note needs under each clef. The table is walked by index and read back
// through name and MIDI number, so the three ways of finding a key must agree. Staff places and
// ledger lines are data-driven, a _data slot filling the rows that the slot of the same name
// fetches. Each test builds its own table and key states, so no test depends on another having
// run.
class NoteTableTest : public QObject {
    Q_OBJECT
private slots:
    void everyKeyHasItsNameNumberAndIndex()
    {
        // Indices start at 1, which leaves 0 free as the answer for an unknown name. MIDI numbers
        // are the index plus 20, so C4 at index 40 is number 60 and the table spans 21 to 108.
        const NoteTable table;
        int sharps = 0;
        for (int i = 1; i <= NoteCount; ++i) {
            const NoteEntry& entry = table[i];
            QCOMPARE(entry.midiNote, i + 20);
            QCOMPARE(table.indexOf(entry.name), i);
            QCOMPARE(table.nameOfMidi(entry.midiNote), entry.name);
            QCOMPARE(entry.isSharp, entry.name.front() == '#');
            sharps += entry.isSharp ? 1 : 0;
        }
        QCOMPARE(sharps, 36);
        QCOMPARE(table.indexOf("A0"), 1);
        QCOMPARE(table.indexOf("C4"), 40);
        QCOMPARE(table.indexOf("C8"), 88);
        QCOMPARE(table.nameOfMidi(22), std::string("#A0"));
        QCOMPARE(table.nameOfMidi(60), std::string("C4"));
    }

    // Tops grow downwards, so a higher note has a smaller value. Neighbouring white keys lie 4 or
    // 5 apart, as whole numbers allow only an average of 4.5: E4 at 85, F4 at 81, G4 at 76.
    void staffPlaces_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("trebleTop");
        QTest::addColumn<int>("bassTop");
        // Treble column as the staff of the window places it (bottom line E4 at 85).
        const std::pair<const char*, int> treble[] = { { "C3", 126 }, { "D3", 121 }, { "E3", 117 }, { "F3", 112 }, { "G3", 108 },
            { "A3", 103 }, { "B3", 99 }, { "C4", 94 }, { "D4", 90 }, { "E4", 85 }, { "F4", 81 }, { "G4", 76 }, { "A4", 72 }, { "B4", 67 },
            { "C5", 63 }, { "D5", 58 }, { "E5", 54 }, { "F5", 49 }, { "G5", 45 }, { "A5", 40 }, { "B5", 36 }, { "C6", 31 }, { "D6", 27 },
            { "E6", 22 }, { "F6", 18 }, { "G6", 13 }, { "A6", 9 } };
        const NoteTable table;
        // The bass value comes from the table itself, so these rows pin down the treble place; the
        // rows with literal numbers further down pin the bass one.
        for (const auto& [name, top] : treble)
            QTest::newRow(name) << QString(name) << top << table.find(name)->bassTop;
        QTest::newRow("sharp shares its natural's place") << "#F4" << 81 << table.find("F4")->bassTop;
        QTest::newRow("#A6 is the last treble place") << "#A6" << 9 << NoStaffPosition;
        QTest::newRow("B6 has no treble place") << "B6" << NoStaffPosition << NoStaffPosition;
        QTest::newRow("B2 has no treble place") << "B2" << NoStaffPosition << 76;
        QTest::newRow("A0 has no place") << "A0" << NoStaffPosition << NoStaffPosition;
        // The bass clef uses the same grid of places as the treble: E1 lies where C3 does (126),
        // G2 where E4 does (85) and C5 where A6 does (9).
        QTest::newRow("bass: E1 is the first place") << "E1" << NoStaffPosition << 126;
        QTest::newRow("bass: G2 on the bottom line") << "G2" << NoStaffPosition << 85;
        QTest::newRow("bass: A3 on the top line") << "A3" << 103 << 49;
        QTest::newRow("bass: C4 on the first ledger line above") << "C4" << 94 << 40;
        QTest::newRow("bass: #C5 is the last place") << "#C5" << 63 << 9;
        QTest::newRow("bass: D5 has no place") << "D5" << 58 << NoStaffPosition;
        QTest::newRow("bass: #D1 below the first place") << "#D1" << NoStaffPosition << NoStaffPosition;
    }
    void staffPlaces()
    {
        QFETCH(QString, name);
        QFETCH(int, trebleTop);
        QFETCH(int, bassTop);
        const NoteTable table;
        const NoteEntry* entry = table.find(name.toStdString());
        QVERIFY(entry);
        QCOMPARE(entry->trebleTop, trebleTop);
        QCOMPARE(entry->bassTop, bassTop);
    }

    // Lookups are exact: case, spaces and the leading '#' all matter. An unknown name gives index
    // 0 and an unknown number an empty name.
    void unknownNamesAndNumbersFindNothingAndChangeNothing()
    {
        NoteTable table;
        KeyStates keys;
        for (const char* name : { "c4", " C4", "C4 ", "", "H4", "#B4", "C9" })
            QCOMPARE(table.indexOf(name), 0);
        // 20 and 109 are the numbers just outside the keyboard. For these, toggle and setDown
        // return false, and the loop at the end confirms that no real key went down.
        for (int number : { -1, 0, 20, 109, 127, 255 }) {
            QCOMPARE(table.nameOfMidi(number), std::string());
            QVERIFY(!keys.toggle(number));
            QVERIFY(!keys.setDown(number, true));
        }
        for (int i = 1; i <= NoteCount; ++i)
            QVERIFY(!keys.isDown(table[i].midiNote));
    }

    // Both calls return the state the key has afterwards. toggle flips it, while setDown may be
    // repeated: two downs in a row still leave the key down, and one up releases it.
    void keyDownTogglesAndIsSetFromTheMessage()
    {
        NoteTable table;
        KeyStates keys;
        const int c4 = table.find("C4")->midiNote;
        QVERIFY(keys.toggle(60));
        QVERIFY(!keys.toggle(60));
        QVERIFY(!keys.isDown(c4));
        QVERIFY(keys.setDown(60, true));
        QVERIFY(keys.setDown(60, true));
        QVERIFY(keys.isDown(c4));
        QVERIFY(!keys.setDown(60, false));
        QVERIFY(!keys.isDown(c4));
    }

    // A line is counted once the head sits on it or beyond it, so notes come in pairs: under the
    // treble clef A5 is on the first line above and B5 just over it, both needing one. Notes
    // without a place under the clef, such as B6 or B2 in the treble, need none.
    void ledgerLines_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("bass");
        QTest::addColumn<int>("above");
        QTest::addColumn<int>("below");
        const struct {
            const char* notes;
            bool bass;
            int above, below;
        } rows[] = {
            { "G6 A6", false, 4, 0 },
            { "E6 F6", false, 3, 0 },
            { "C6 D6", false, 2, 0 },
            { "A5 B5", false, 1, 0 },
            { "B3 C4", false, 0, 1 },
            { "G3 A3", false, 0, 2 },
            { "E3 F3", false, 0, 3 },
            { "C3 D3", false, 0, 4 },
            { "D4 E4 F4 G5 #C5", false, 0, 0 },
            { "B6 C7 B2 C2", false, 0, 0 },
            { "C4 D4", true, 1, 0 },
            { "E4 F4", true, 2, 0 },
            { "G4 A4", true, 3, 0 },
            { "B4 C5", true, 4, 0 },
            { "E2 D2", true, 0, 1 },
            { "C2 B1", true, 0, 2 },
            { "A1 G1", true, 0, 3 },
            { "F1 E1", true, 0, 4 },
            { "F2 G2 A2 B2 C3 D3 E3 F3 G3 A3 B3 #F2", true, 0, 0 },
            { "D5 D1", true, 0, 0 },
        };
        // Each note of a row becomes a test row of its own, so a failure names the exact clef and
        // note.
        for (const auto& row : rows)
            for (const QString& name : QString(row.notes).split(' '))
                QTest::addRow("%s clef %s", row.bass ? "bass" : "treble", qPrintable(name)) << name << row.bass << row.above << row.below;
    }
    void ledgerLines()
    {
        QFETCH(QString, name);
        QFETCH(bool, bass);
        QFETCH(int, above);
        QFETCH(int, below);
        const LedgerLines lines = ledgerLinesFor(name.toStdString(), bass ? Clef::Bass : Clef::Treble);
        QCOMPARE(lines.above, above);
        QCOMPARE(lines.below, below);
    }
};

QTEST_GUILESS_MAIN(NoteTableTest)
#include "tst_note_table.moc"
