// SPDX-License-Identifier: GPL-3.0-or-later
// A long performance on a JACK keyboard reaches the program whole: every
// message, in order, through the path the trainer takes (the driver's
// thread, the inbox, the event loop woken through an eventfd).
//
// The server is synchronous. In JACK's usual asynchronous mode a period that
// a client finishes late (the test's keyboard, or the program) is gone with
// its MIDI: on a loaded virtual machine at 256 frames that lost a few
// messages of a thousand in 3 runs of 15. A synchronous server waits for a
// late client, so what is counted here is what the program itself might
// lose. It stalls for seconds when a client leaves while it runs, which is
// why the hot-plug tests keep to an asynchronous one.
#include "InboxedKeyboard.h"
#include "JackServer.h"
#include "MessageInbox.h"
#include "RtMidiPorts.h"
#include "TestKeyboard.h"
#include "ThreadWake.h"

#include <QtTest>

#include <memory>
#include <vector>

using namespace velmora;
using namespace velmora::test;

class JackDeliveryTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        m_jack = std::make_unique<JackServer>(256, true, true);
        if (!m_jack->isRunning())
            QFAIL(qPrintable("the JACK server did not start: " + m_jack->output()));
    }
    void cleanupTestCase() { m_jack.reset(); }

    void aThousandKeysOverFourSecondsAllArriveInOrder()
    {
        constexpr int Keys = 1000;
        TestKeyboard keys("SteadyKeyboard");
        QVERIFY(keys.ready);
        InboxedKeyboard reader { JackOnly };
        auto& arrived = reader.arrived;
        QCOMPARE(int(reader.open()), int(MidiOk));
        QCOMPARE(QString::fromStdString(reader.input.portName()), QString("SteadyKeyboard:keys"));
        QVERIFY(keys.awaitConnection());
        m_jack->output(); // what the server said before is not this test's
        keys.send("spaced 1000 4000"); // a key every 4 ms, across some 750 periods
        (void)QTest::qWaitFor([&] { return arrived.size() >= std::size_t(Keys); }, 10000); // counted below
        QTest::qWait(100); // nothing more may come
        // A period the server went without says so in its log.
        QVERIFY2(arrived.size() == std::size_t(Keys),
            qPrintable(QString("%1 of %2 arrived; the server meanwhile: %3")
                           .arg(arrived.size())
                           .arg(Keys)
                           .arg(m_jack->output().trimmed().right(2000))));
        for (int i = 0; i < Keys; ++i) {
            QCOMPARE(int(arrived[std::size_t(i)][1]), i % 128);
            QCOMPARE(int(arrived[std::size_t(i)][2]), 1 + i / 128);
        }
        reader.input.close();
        keys.unplug();
    }

private:
    std::unique_ptr<JackServer> m_jack;
};

QTEST_GUILESS_MAIN(JackDeliveryTest)
#include "tst_jack_delivery.moc"
