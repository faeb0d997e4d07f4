// SPDX-License-Identifier: GPL-3.0-or-later
#include "InstrumentList.h"
#include "MidiMessages.h"

#include <QtTest>

using namespace velmora;

namespace {
// Checks the list of instruments and the MIDI messages around it: the rows as they stand, the
// program number read from a row, the shortening of blanks, and the bytes sent and received.
// programOfRow works from a row's text alone, so headers and blank rows yield no program. Some
// tests walk the whole of instrumentRows, while the tables feed single rows or byte strings to one
// function each. `q` turns a std::string into a QString, so that a failed comparison prints
// readable text.
QString q(const std::string& text) { return QString::fromStdString(text); }
} // namespace

class InstrumentListTest : public QObject {
    Q_OBJECT
private slots:
    void theListHoldsHeadersBlanksAndAllPrograms()
    {
        const auto& rows = instrumentRows();
        // 128 programs and 48 other rows. That fits sixteen families of a header, a blank, eight
        // programs and a closing blank, 16 * 11 = 176, with one blank more for the strings and
        // none after the last row.
        QCOMPARE(rows.size(), std::size_t(176));
        QCOMPARE(q(rows[0]), QString("Piano"));
        QCOMPARE(q(rows[1]), QString());
        QCOMPARE(q(rows[10]), QString());
        QCOMPARE(q(rows[11]), QString("色彩打击乐"));
        // The strings family alone has two blank rows after its header.
        const auto strings = std::find(rows.begin(), rows.end(), "弦乐") - rows.begin();
        QCOMPARE(q(rows[std::size_t(strings + 1)]) + q(rows[std::size_t(strings + 2)]), QString());
        QVERIFY(rows[std::size_t(strings + 3)].starts_with("40 Violin"));
        QCOMPARE(q(rows.back()).left(12), QString("127 Gunshot "));
        int programs = 0;
        for (const std::string& row : rows)
            if (const auto program = programOfRow(row)) {
                // The running count is also the number expected next, so a program that is
                // missing, doubled or out of order fails at its row.
                QCOMPARE(*program, programs);
                ++programs;
            }
        QCOMPARE(programs, 128);
    }

    void theQuotedRowsAreExact_data()
    {
        QTest::addColumn<QString>("row");
        // Spelling and spacing are compared exactly, down to a missing blank before the Chinese
        // name, so tidying one of these rows in the list fails here.
        for (const char* row : { "0 Acoustic Grand Piano   大钢琴（声学钢琴）", "1 Bright Acoustic Piano         明亮的钢琴",
                 "21 Accordian                        手风琴", "36 Slap Bass 1                   掌击Bass 1",
                 "61 Brass Section 铜管组（铜管乐器合奏音色）", "87 Lead 8 (bass+lead)合成主音8（贝司加主音）",
                 "96 FX 1 (rain)             合成效果 1 雨声", "113 Agogo                       不知是神马" })
            QTest::newRow(row) << QString::fromUtf8(row);
    }
    void theQuotedRowsAreExact()
    {
        QFETCH(QString, row);
        const auto& rows = instrumentRows();
        QVERIFY(std::find(rows.begin(), rows.end(), row.toStdString()) != rows.end());
    }

    void theChineseNamesEndInOneColumn()
    {
        int aligned = 0;
        int programs = 0;
        for (const std::string& row : instrumentRows()) {
            if (!programOfRow(row))
                continue;
            ++programs;
            // GBK takes one byte for an ASCII character and two for a Chinese one, so rows of
            // equal length end in the same column of a fixed-width font.
            aligned += gbkLength(row) == 42 ? 1 : 0;
            QVERIFY2(row.find(' ') != std::string::npos, row.c_str());
        }
        // Up to 28 of the 128 program rows may end elsewhere.
        QVERIFY2(aligned >= 100, qPrintable(QString::number(aligned)));
        // 23 characters of number and name, 9 blanks and 5 Chinese characters of 2 bytes: 23 + 9 +
        // 10 = 42.
        QCOMPARE(gbkLength("1 Bright Acoustic Piano         明亮的钢琴"), std::size_t(42));
        QCOMPARE(gbkLength("（）"), std::size_t(4));
    }

    void tidyingHalvesRunsOfBlanksThreeTimes_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("tidied");
        // Each pass makes one blank of every two and keeps an odd one over: 9 gives 5, then 3,
        // then 2.
        QTest::newRow("nine blanks become two") << "1 Bright Acoustic Piano         明亮的钢琴"
                                                << "1 Bright Acoustic Piano  明亮的钢琴";
        QTest::newRow("three become one") << "a   b"
                                          << "a b";
        QTest::newRow("eight become one") << "a        b"
                                          << "a b";
        // 17 gives 9, then 5, then 3. A fourth pass would leave 2, so the number of passes matters
        // here.
        QTest::newRow("seventeen become three") << QString("a") + QString(17, ' ') + "b"
                                                << "a   b";
        QTest::newRow("single blanks stay") << "61 Brass Section 铜管组"
                                            << "61 Brass Section 铜管组";
        QTest::newRow("empty") << ""
                               << "";
    }
    void tidyingHalvesRunsOfBlanksThreeTimes()
    {
        QFETCH(QString, row);
        QFETCH(QString, tidied);
        QCOMPARE(q(shortenBlanks(row.toStdString())), tidied);
    }

    void rowsSelectTheirProgram_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<int>("program"); // -1: sends nothing
        QTest::newRow("header Piano") << "Piano" << -1;
        QTest::newRow("blank row") << "" << -1;
        QTest::newRow("Chinese header") << "合奏/合唱" << -1;
        QTest::newRow("program 0") << "0 Acoustic Grand Piano   大钢琴（声学钢琴）" << 0;
        QTest::newRow("violin") << "40 Violin                         小提琴" << 40;
        // All the leading digits count, and the 5 later in the row does not.
        QTest::newRow("three digits, no blank") << "100 FX 5 (brightness)" << 100;
        QTest::newRow("gunshot") << "127 Gunshot" << 127;
        QTest::newRow("tidied row") << "9 Glockenspiel 钟琴" << 9;
    }
    void rowsSelectTheirProgram()
    {
        QFETCH(QString, row);
        QFETCH(int, program);
        const auto chosen = programOfRow(row.toStdString());
        QCOMPARE(chosen.value_or(-1), program);
    }

    void messagesHaveTheirBytes()
    {
        const NoteTable notes;
        // Status 0x90, then the note, 0x15 or 21 for A0, then the velocity, 0x40 or 64.
        QCOMPARE(wireBytes(noteOnMessage(notes, "A0")), (std::vector<unsigned char> { 0x90, 0x15, 0x40 }));
        QCOMPARE(wireBytes(noteOnMessage(notes, "C4")), (std::vector<unsigned char> { 0x90, 0x3C, 0x40 }));
        QCOMPARE(wireBytes(noteOnMessage(notes, "C8")), (std::vector<unsigned char> { 0x90, 0x6C, 0x40 }));
        // Note names are matched by case, and a name that is not found gives the message 0.
        QCOMPARE(noteOnMessage(notes, "c4"), ShortMessage(0));
        // A program change has a single data byte, so only two bytes go out; 0x28 is 40.
        QCOMPARE(wireBytes(programChangeMessage(40)), (std::vector<unsigned char> { 0xC0, 0x28 }));
    }

    void keyboardMessagesAreReadByTheirStatusByte_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // 3 occurs as well, for the two controllers that silence everything.
        QTest::addColumn<int>("kind"); // 0 none, 1 down, 2 up
        QTest::addColumn<int>("note");
        // The lengths are given because some messages hold zero bytes, at which QByteArray would
        // stop if it had to find the end itself.
        QTest::newRow("note-on") << QByteArray("\x90\x3C\x64", 3) << 1 << 60;
        // The low half of the status byte is the channel, so 0x9F is a note-on just as 0x90 is.
        QTest::newRow("note-on, channel 16") << QByteArray("\x9F\x3C\x01", 3) << 1 << 60;
        // MIDI lets a keyboard send a note-on with velocity 0 for a release, so this must not
        // count as a key going down.
        QTest::newRow("note-on, velocity 0") << QByteArray("\x90\x3C\x00", 3) << 2 << 60;
        QTest::newRow("note-off") << QByteArray("\x80\x3C\x40", 3) << 2 << 60;
        QTest::newRow("sustain pedal") << QByteArray("\xB0\x40\x7F", 3) << 0 << 0;
        QTest::newRow("all notes off, channel 3") << QByteArray("\xB2\x7B\x00", 3) << 3 << 0;
        QTest::newRow("all sound off") << QByteArray("\xB0\x78\x00", 3) << 3 << 0;
        // 0x79 lies between 0x78 and 0x7B, which both give kind 3, so a test for the whole range
        // would be wrong.
        QTest::newRow("reset all controllers") << QByteArray("\xB0\x79\x00", 3) << 0 << 0;
        QTest::newRow("poly aftertouch") << QByteArray("\xA0\x3C\x10", 3) << 0 << 0;
        QTest::newRow("pitch bend") << QByteArray("\xE0\x00\x40", 3) << 0 << 0;
        QTest::newRow("program change") << QByteArray("\xC0\x28", 2) << 0 << 0;
        QTest::newRow("clock") << QByteArray("\xF8", 1) << 0 << 0;
        QTest::newRow("active sensing") << QByteArray("\xFE", 1) << 0 << 0;
        QTest::newRow("system exclusive") << QByteArray("\xF0\x7E\x7F\x09\x01\xF7", 6) << 0 << 0;
        // The array ends after the note, so the length has to be checked before a velocity is
        // read.
        QTest::newRow("truncated note-on") << QByteArray("\x90\x3C", 2) << 0 << 0;
        QTest::newRow("empty") << QByteArray() << 0 << 0;
    }
    void keyboardMessagesAreReadByTheirStatusByte()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, kind);
        QFETCH(int, note);
        const KeyboardEvent event
            = classifyKeyboardMessage(reinterpret_cast<const unsigned char*>(bytes.constData()), std::size_t(bytes.size()));
        QCOMPARE(static_cast<int>(event.kind), kind);
        // An event of kind 0 has no note worth comparing; the rows of kind 3 do expect note 0.
        if (kind != 0)
            QCOMPARE(event.note, note);
    }
};

QTEST_GUILESS_MAIN(InstrumentListTest)
#include "tst_instrument_list.moc"
