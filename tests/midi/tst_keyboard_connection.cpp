// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard connection on the fake timeline: a burst of port
// announcements looked at once, after it has settled; a new keyboard checked
// until its events arrive; lost servers asked for again every second until
// they are back; a keyboard let go hands on what it sent first.
#include "FakePorts.h"
#include "KeyboardConnection.h"

#include <QtTest>

using namespace velmora;
using namespace velmora::test;

namespace {

class ScriptedInput final : public MidiInput {
public:
    MidiResult open(Delivery deliver) override
    {
        m_deliver = std::move(deliver);
        return MidiOk;
    }
    void close() override { m_deliver = nullptr; }
    bool isOpen() const override { return m_deliver && delivering; }
    bool refresh() override
    {
        ++refreshes;
        return std::exchange(letGo, false);
    }
    bool awaitingDelivery() const override { return checksBeforeDelivery > 0; }
    void checkDelivery() override
    {
        ++checks;
        if (checksBeforeDelivery > 0 && --checksBeforeDelivery == 0)
            delivering = true;
    }
    bool serviceLost() const override { return lost; }
    void play(std::vector<unsigned char> bytes) { m_deliver(bytes.data(), bytes.size(), 0); }

    int refreshes = 0;
    int checks = 0;
    int checksBeforeDelivery = 0;
    bool delivering = true;
    bool letGo = false;
    bool lost = false;

private:
    Delivery m_deliver;
};

class ScriptedOutput final : public MidiOutput {
public:
    MidiResult open() override { return MidiOk; }
    void close() override { }
    bool isOpen() const override { return true; }
    void send(ShortMessage) override { }
    void reset() override { }
    void sendFromAnyThread(ShortMessage message) override { sentOnArrival.push_back(message); }
    bool serverLost() const override { return lost; }
    bool rejoin() override
    {
        ++rejoins;
        lost = !backAtRejoin;
        return backAtRejoin;
    }
    std::vector<ShortMessage> sentOnArrival;
    bool lost = false;
    bool backAtRejoin = false;
    int rejoins = 0;
};

class ScriptedWatcher final : public PortWatcher {
public:
    void start(Changed changed) override { m_changed = std::move(changed); }
    void stop() override { m_changed = nullptr; }
    void announce() const { m_changed(); }
    bool watching() const { return static_cast<bool>(m_changed); }

private:
    Changed m_changed;
};

struct Rig {
    FakeTimeline time;
    ScriptedInput input;
    ScriptedOutput output;
    ScriptedWatcher watcher;
    KeyboardConnection connection { input, output, &watcher, time };
    int wakesForPorts = 0;
    int wakesForMessages = 0;
    int changes = 0;
    int letGo = 0;
    int soundBack = 0;
    std::vector<int> handled; // the second byte of each message
    Rig()
    {
        connection.wakeForPorts = [this] { ++wakesForPorts; };
        connection.wakeForMessages = [this] { ++wakesForMessages; };
        connection.onChanged = [this] { ++changes; };
        connection.onMessage = [this](const MessageInbox::Message& m) { handled.push_back(m.bytes[1]); };
        connection.onKeyboardLetGo = [this] {
            ++letGo;
            connection.takeAllMessages();
        };
        connection.onSoundBack = [this] { ++soundBack; };
    }
};

} // namespace

class KeyboardConnectionTest : public QObject {
    Q_OBJECT
private slots:
    // Announcements wake the owner once, and the ports are looked at once, a settling time after the last.
    void aBurstOfAnnouncementsIsLookedAtOnceItSettles()
    {
        Rig rig;
        QCOMPARE(rig.connection.open(), MidiOk);
        QVERIFY(rig.watcher.watching());
        for (int i = 0; i < 5; ++i)
            rig.watcher.announce();
        QCOMPARE(rig.wakesForPorts, 1);
        rig.connection.portsChanged();
        rig.time.advance(KeyboardConnection::PortsSettleMs / 2);
        rig.watcher.announce();
        QCOMPARE(rig.wakesForPorts, 2);
        rig.connection.portsChanged(); // settling starts again
        rig.time.advance(KeyboardConnection::PortsSettleMs - 1);
        QCOMPARE(rig.input.refreshes, 0);
        rig.time.advance(1);
        QCOMPARE(rig.input.refreshes, 1);
        QCOMPARE(rig.changes, 1);
        rig.time.advance(10 * KeyboardConnection::RejoinRetryMs);
        QCOMPARE(rig.input.refreshes, 1); // nothing was lost: no retries
    }

    // A keyboard just connected is checked every 50 ms until its events arrive, then shown.
    void aNewKeyboardIsShownOnceItDelivers()
    {
        Rig rig;
        rig.input.checksBeforeDelivery = 3;
        rig.input.delivering = false;
        rig.connection.open();
        rig.time.advance(2 * KeyboardConnection::DeliveryCheckMs);
        QCOMPARE(rig.input.checks, 2);
        QCOMPARE(rig.changes, 0);
        rig.time.advance(KeyboardConnection::DeliveryCheckMs);
        QCOMPARE(rig.input.checks, 3);
        QCOMPARE(rig.changes, 1);
        QVERIFY(rig.input.isOpen());
        rig.time.advance(1000);
        QCOMPARE(rig.input.checks, 3);
    }

    // A lost MIDI service or sound server is asked for every second until back.
    void aLostServerIsAskedForEverySecond()
    {
        Rig rig;
        rig.connection.open();
        rig.output.lost = true;
        rig.connection.retryServers();
        rig.connection.retryServers(); // one retry under way at a time
        rig.time.advance(3 * KeyboardConnection::RejoinRetryMs);
        QCOMPARE(rig.output.rejoins, 3);
        QCOMPARE(rig.soundBack, 0);
        rig.output.backAtRejoin = true;
        rig.time.advance(KeyboardConnection::RejoinRetryMs);
        QCOMPARE(rig.output.rejoins, 4);
        QCOMPARE(rig.soundBack, 1);
        rig.time.advance(5 * KeyboardConnection::RejoinRetryMs);
        QCOMPARE(rig.output.rejoins, 4); // back: no more asking

        const int looks = rig.input.refreshes;
        rig.input.lost = true; // the MIDI service
        rig.connection.lookAtPorts();
        rig.time.advance(2 * KeyboardConnection::RejoinRetryMs);
        QCOMPARE(rig.input.refreshes, looks + 3);
        rig.input.lost = false;
        rig.time.advance(5 * KeyboardConnection::RejoinRetryMs);
        QCOMPARE(rig.input.refreshes, looks + 4);
    }

    // Messages are taken a slice at a time; a keyboard let go hands on all it sent first.
    void messagesAreHandedOnInOrder()
    {
        Rig rig;
        rig.connection.open();
        for (int note = 0; note < 300; ++note)
            rig.input.play({ 0x90, static_cast<unsigned char>(note % 128), 100 });
        QCOMPARE(rig.wakesForMessages, 1); // once for the batch
        rig.connection.takeMessages();
        QCOMPARE(rig.handled.size(), std::size_t(256));
        QCOMPARE(rig.wakesForMessages, 2); // more wait
        rig.input.letGo = true;
        rig.connection.lookAtPorts();
        QCOMPARE(rig.letGo, 1);
        QCOMPARE(rig.handled.size(), std::size_t(300));
        QCOMPARE(rig.handled.back(), 299 % 128);
        QVERIFY(rig.output.sentOnArrival.empty()); // not sounded on arrival unless asked
        rig.connection.setSoundOnArrival(true);
        rig.input.play({ 0x90, 60, 100 });
        QCOMPARE(rig.output.sentOnArrival.size(), std::size_t(1));
    }

    // Stopped, nothing is looked at any more, whatever was under way.
    void stoppedNothingIsLookedAt()
    {
        Rig rig;
        rig.input.checksBeforeDelivery = 5;
        rig.connection.open();
        rig.output.lost = true;
        rig.connection.retryServers();
        rig.connection.stop();
        QVERIFY(!rig.watcher.watching());
        rig.connection.portsChanged();
        rig.time.advance(10 * KeyboardConnection::RejoinRetryMs);
        QCOMPARE(rig.input.refreshes, 0);
        QCOMPARE(rig.input.checks, 0);
        QCOMPARE(rig.output.rejoins, 0);
    }
};

QTEST_APPLESS_MAIN(KeyboardConnectionTest)
#include "tst_keyboard_connection.moc"
