// SPDX-License-Identifier: GPL-3.0-or-later
// Byte streams from an attached keyboard, through the path the MIDI fuzzer
// drives: which keys are held afterwards. The streams follow the MIDI rules
// for system exclusive, running and real-time bytes.
#include "AttachedKeyboard.h"
#include "EngineRig.h"

#include <QtTest>

using namespace velmora;
using namespace velmora::test;

using Chunks = QList<QByteArray>;
Q_DECLARE_METATYPE(Chunks)

class AttachedKeyboardTest : public QObject {
    Q_OBJECT
private slots:
    void heldKeysFollowTheByteStream_data()
    {
        QTest::addColumn<Chunks>("chunks");
        QTest::addColumn<QString>("held");
        const auto bytes = [](std::initializer_list<int> list) {
            QByteArray out;
            for (int b : list)
                out.append(static_cast<char>(b));
            return out;
        };
        QTest::newRow("unended system exclusive, then a note-on")
            << Chunks { bytes({ 0x90, 0x3C, 0x64 }), bytes({ 0xF0, 0x01, 0x02 }), bytes({ 0x90, 0x40, 0x64 }) } << "C4 E4";
        QTest::newRow("unended system exclusive, then All Notes Off") << Chunks { bytes({ 0x90, 0x3C, 0x64 }), bytes({ 0xF0, 0x01, 0x02 }),
            bytes({ 0x90, 0x40, 0x64 }), bytes({ 0xB0, 0x7B, 0x00 }) } << "";
        QTest::newRow("unended system exclusive, then running status")
            << Chunks { bytes({ 0xF0, 0x01, 0x02 }), bytes({ 0x90, 0x40, 0x64 }), bytes({ 0x43, 0x64 }) } << "E4 G4";
        QTest::newRow("a late end of system exclusive changes nothing")
            << Chunks { bytes({ 0x90, 0x3C, 0x64 }), bytes({ 0xF0, 0x01 }), bytes({ 0x90, 0x40, 0x64 }), bytes({ 0xF7 }) } << "C4 E4";
        QTest::newRow("system exclusive ends running status")
            << Chunks { bytes({ 0x90, 0x3C, 0x64 }), bytes({ 0xF0, 0x01, 0xF7 }), bytes({ 0x40, 0x64 }) } << "C4";
        QTest::newRow("real-time bytes inside system exclusive")
            << Chunks { bytes({ 0xF0, 0x01, 0xF8, 0x02, 0xFE }), bytes({ 0x03, 0xF7, 0x90, 0x40, 0x64 }) } << "E4";
        QTest::newRow("a real-time byte inside a note-on") << Chunks { bytes({ 0x90, 0x3C, 0xF8, 0x64 }) } << "C4";
        QTest::newRow("glued by the driver into one message")
            << Chunks { bytes({ 0xF0, 0x01, 0x02, 0x90, 0x40, 0x64, 0x90, 0x3C, 0x64, 0x80, 0x40, 0x00 }) } << "C4";
        QTest::newRow("a note-on in three deliveries") << Chunks { bytes({ 0x90 }), bytes({ 0x3C }), bytes({ 0x64 }) } << "C4";
        QTest::newRow("a cut-off note-on is dropped by the next status")
            << Chunks { bytes({ 0x90, 0x3C }), bytes({ 0x90, 0x40, 0x64 }) } << "E4";
        QTest::newRow("a system common message ends running status")
            << Chunks { bytes({ 0x90, 0x3C, 0x64 }), bytes({ 0xF3, 0x01 }), bytes({ 0x40, 0x64 }) } << "C4";
    }
    void heldKeysFollowTheByteStream()
    {
        QFETCH(Chunks, chunks);
        QFETCH(QString, held);
        EngineRig rig;
        QStringList shownDown;
        AttachedKeyboard keyboard(rig.notes, rig.session, [&](const std::string& name, bool down) {
            const QString key = QString::fromStdString(name);
            shownDown.removeAll(key);
            if (down)
                shownDown << key;
        });
        for (const QByteArray& chunk : chunks)
            keyboard.handleMidiMessage(reinterpret_cast<const unsigned char*>(chunk.constData()), static_cast<std::size_t>(chunk.size()));
        QStringList heldKeys;
        for (const std::string& key : keyboard.heldKeys())
            heldKeys << QString::fromStdString(key);
        QCOMPARE(heldKeys.join(' '), held);
        shownDown.sort();
        heldKeys.sort();
        QCOMPARE(shownDown, heldKeys); // what is shown is what is held
    }
};

QTEST_GUILESS_MAIN(AttachedKeyboardTest)
#include "tst_attached_keyboard.moc"
