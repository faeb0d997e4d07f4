// SPDX-License-Identifier: GPL-3.0-or-later
// The computer keyboard as a piano: rows, octaves, held keys, places.
#include "ComputerKeyboard.h"
#include "KeyEventClock.h"

#include <QtTest>

using namespace velmora;

class ComputerKeyboardTest : public QObject {
    Q_OBJECT
private slots:
    void theTwoRowsPlayTwoOctavesFromC4()
    {
        ComputerKeyboard keys;
        const int lower[] = { Qt::Key_Z, Qt::Key_S, Qt::Key_X, Qt::Key_D, Qt::Key_C, Qt::Key_V, Qt::Key_G, Qt::Key_B, Qt::Key_H, Qt::Key_N,
            Qt::Key_J, Qt::Key_M };
        const int upper[] = { Qt::Key_Q, Qt::Key_2, Qt::Key_W, Qt::Key_3, Qt::Key_E, Qt::Key_R, Qt::Key_5, Qt::Key_T, Qt::Key_6, Qt::Key_Y,
            Qt::Key_7, Qt::Key_U };
        for (int i = 0; i < 12; ++i) {
            QCOMPARE(keys.noteOf(lower[i]).value_or(-1), 60 + i);
            QCOMPARE(keys.noteOf(upper[i]).value_or(-1), 72 + i);
        }
        QVERIFY(!keys.noteOf(Qt::Key_A));
        QCOMPARE(keys.letters().begin()->first, 60);
        QCOMPARE(keys.letters().at(61), QChar('S'));
    }

    void aHeldKeyPlaysOnceAndComesUpWithTheNoteItStarted()
    {
        ComputerKeyboard keys;
        QCOMPARE(keys.press(Qt::Key_Z, false).value_or(-1), 60);
        QVERIFY(!keys.press(Qt::Key_Z, true)); // the system's repeat
        QVERIFY(!keys.press(Qt::Key_Z, false)); // a second down without an up
        QVERIFY(keys.shift(Qt::Key_PageUp));
        QCOMPARE(keys.release(Qt::Key_Z, false).value_or(-1), 60); // started before the octave moved
        QCOMPARE(keys.press(Qt::Key_Z, false).value_or(-1), 72);
        QCOMPARE(keys.releaseAll().size(), std::size_t(1));
    }

    void keyEventTimesComeOntoThePracticeClock_data()
    {
        QTest::addColumn<quint64>("stamp");
        QTest::addColumn<qint64>("now");
        QTest::addColumn<qint64>("expected");
        const qint64 now = 5'000'000'123; // past 2^32 ms: the stamp has wrapped round
        const quint64 stamp = static_cast<quint32>(now);
        QTest::newRow("the monotonic clock in 32 bits") << quint64(stamp - 7) << now << now - 7;
        QTest::newRow("just after the stamp wrapped") << quint64(3) << qint64(4'294'967'296LL * 2 + 10) << qint64(4'294'967'296LL * 2 + 3);
        QTest::newRow("a stamp from the future: none") << quint64(stamp + 5) << now << qint64(-1);
        QTest::newRow("too old to be the event's: none") << quint64(stamp - 20'000) << now << qint64(-1);
        QTest::newRow("made up by the program: none") << quint64(0) << now << qint64(-1);
    }
    void keyEventTimesComeOntoThePracticeClock()
    {
        QFETCH(quint64, stamp);
        QFETCH(qint64, now);
        QFETCH(qint64, expected);
        QCOMPARE(practiceTimeOfKeyEvent(stamp, now).value_or(-1), expected);
    }

    void octavesStayWithinTheKeyboard()
    {
        ComputerKeyboard keys;
        int moves = 0;
        while (keys.shift(Qt::Key_PageDown))
            ++moves;
        QCOMPARE(moves, 2);
        QCOMPARE(keys.lowestNote(), 36); // C2
        while (keys.shift(Qt::Key_PageUp))
            ++moves;
        QCOMPARE(keys.lowestNote(), 84); // C6: the upper row reaches C7 and no further
        QCOMPARE(keys.noteOf(Qt::Key_Q).value_or(-1), 96);
        QVERIFY(!keys.noteOf(Qt::Key_2)); // C#7 lies beyond the keys
        QVERIFY(!keys.letters().contains(97));
    }

    void keysAreTakenByTheirPlace_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("scanCode");
        QTest::addColumn<int>("played");
        QTest::newRow("US layout") << int(Qt::Key_Z) << 52 << int(Qt::Key_Z);
        QTest::newRow("German layout: Y where Z is") << int(Qt::Key_Y) << 52 << int(Qt::Key_Z);
        QTest::newRow("Russian layout: Я where Z is") << 0x042f << 52 << int(Qt::Key_Z);
        QTest::newRow("no scan code (offscreen): the key") << int(Qt::Key_X) << 0 << int(Qt::Key_X);
        QTest::newRow("another key keeps its code") << int(Qt::Key_Space) << 65 << int(Qt::Key_Space);
    }
    void keysAreTakenByTheirPlace()
    {
        QFETCH(int, key);
        QFETCH(int, scanCode);
        QFETCH(int, played);
        QCOMPARE(ComputerKeyboard::keyAtPlace(key, static_cast<quint32>(scanCode)), played);
    }
};

QTEST_GUILESS_MAIN(ComputerKeyboardTest)
#include "tst_computer_keyboard.moc"
