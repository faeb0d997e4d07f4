// SPDX-License-Identifier: GPL-3.0-or-later
// The learner's choices remembered between runs, and what a damaged settings
// file does (nothing worse than the first-start defaults).
#include "InstrumentList.h"
#include "LearnerSettings.h"
#include "StudioWindow.h"
#include "WindowRig.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

using namespace velmora;
using namespace velmora::test;

namespace {

bool anywhere(QPoint) { return true; }

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

LearnerSettings everythingChanged()
{
    LearnerSettings settings;
    settings.clef = Clef::Bass;
    settings.chords = true;
    settings.listen = true;
    settings.autoPlay = false;
    settings.showKeyNames = true;
    settings.showCorrectKey = true;
    settings.magnify = true;
    settings.testSeconds = 1800;
    settings.instrumentRow = 175;
    settings.magnifierPosition = QPoint(40, 50);
    settings.soundKeyboardNotes = true;
    settings.keyboardPort = QStringLiteral("Arturia KeyStep 32:MIDI 1 = in 20:0"); // an = in a port name
    settings.listenToInstrument = true;
    settings.instrumentPreset = QStringLiteral("alto-saxophone");
    settings.tuningA4 = 415;
    settings.microphoneSource = QStringLiteral("alsa_input.usb-Blue_Yeti = 1");
    settings.studioRun.rhythm = true;
    settings.studioRun.rhythmLevel = 6;
    settings.studioRun.meter = TimeSignature { 12, 8 };
    settings.studioRun.bars = 16;
    settings.studioRun.inTime = true;
    settings.studioRun.tempo = 132;
    settings.studioRun.metronome = false;
    settings.studioRun.clickVolume = 30;
    settings.studioRun.tempoFollows = true;
    settings.studioRun.inputLagMs = -35;
    settings.studioRun.goodWithinMs = 40;
    settings.studioRun.okWithinMs = 120;
    settings.studioPlayAlong = PlayAlong { false, true, false, true, 0, 127, 48 };
    return settings;
}

} // namespace

class SettingsTest : public QObject {
    Q_OBJECT
private slots:
    void everyValueMakesTheRoundTrip()
    {
        QTemporaryDir dir;
        SettingsFile file(dir.filePath("sub/velmora.conf"));
        QCOMPARE(file.load(anywhere), LearnerSettings {}); // no file: the first start
        QVERIFY(file.save(everythingChanged()));
        bool damaged = true;
        QCOMPARE(file.load(anywhere, &damaged), everythingChanged());
        QVERIFY(!damaged);
        QVERIFY(QDir(dir.path() + "/sub").entryList(QDir::Files) == QStringList { "velmora.conf" }); // no temporary left
    }

    void aDamagedFileGivesDefaultsForWhatIsDamaged_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<bool>("keepsClef");
        QTest::newRow("binary garbage") << QByteArray("\x00\xff\x13[[[=\x01\x02", 9) << false;
        QTest::newRow("truncated in a value") << QByteArray("[General]\nclef=bass\nlisten=tr") << true;
        QTest::newRow("instrument row past 175") << QByteArray("[General]\nclef=bass\ninstrumentRow=176\n") << true;
        QTest::newRow("test length not in the list") << QByteArray("[General]\nclef=bass\ntestSeconds=61\n") << true;
        QTest::newRow("magnifier off every screen") << QByteArray("[General]\nclef=bass\nmagnifierX=-9000\nmagnifierY=5\n") << true;
        QTest::newRow("words where numbers go") << QByteArray("[General]\nclef=bass\ninstrumentRow=violin\n") << true;
        QTest::newRow("an unknown clef") << QByteArray("[General]\nclef=alto\n") << false;
        QTest::newRow("a tuning out of range") << QByteArray("[General]\nclef=bass\ntuningA4=500\n") << true;
        QTest::newRow("an unknown instrument") << QByteArray("[General]\nclef=bass\ninstrumentPreset=bagpipe\n") << true;
    }
    void aDamagedFileGivesDefaultsForWhatIsDamaged()
    {
        QFETCH(QByteArray, contents);
        QFETCH(bool, keepsClef);
        QTemporaryDir dir;
        const QString path = dir.filePath("velmora.conf");
        writeFile(path, contents);
        SettingsFile file(path);
        bool damaged = false;
        const LearnerSettings loaded = file.load([](QPoint corner) { return corner.x() >= 0; }, &damaged);
        LearnerSettings expected;
        if (keepsClef)
            expected.clef = Clef::Bass;
        QCOMPARE(loaded, expected);
        QVERIFY(damaged);
    }

    void oneDamagedLineCostsOnlyItself_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::newRow("a line without =") << QByteArray("[General]\nclef=bass\nlisten=true\nshowKeyNames=true\noops\n");
        QTest::newRow("a line without = first") << QByteArray("oops\n[General]\nclef=bass\nlisten=true\nshowKeyNames=true\n");
        QTest::newRow("an unknown key") << QByteArray("[General]\nclef=bass\nvolume=11\nlisten=true\nshowKeyNames=true\n");
        QTest::newRow("a stray section") << QByteArray("[General]\nclef=bass\nlisten=true\nshowKeyNames=true\n[Extra]\nclef=treble\n");
        QTest::newRow("a key without a name") << QByteArray("[General]\nclef=bass\n=true\nlisten=true\r\nshowKeyNames=true\n");
        QTest::newRow("a meter no level writes") << QByteArray("[General]\nclef=bass\nrunMeter=11/8\nlisten=true\nshowKeyNames=true\n");
        QTest::newRow("a tempo out of range") << QByteArray("[General]\nclef=bass\nrunTempo=400\nlisten=true\nshowKeyNames=true\n");
        QTest::newRow("good wider than ok") << QByteArray(
            "[General]\nclef=bass\nrunGoodWithin=200\nrunOkWithin=100\nlisten=true\nshowKeyNames=true\n");
        QTest::newRow("a volume past 127") << QByteArray("[General]\nclef=bass\npartVolume=128\nlisten=true\nshowKeyNames=true\n");
        QTest::newRow("a lag no tapping finds") << QByteArray("[General]\nclef=bass\nrunInputLag=900\nlisten=true\nshowKeyNames=true\n");
    }
    void oneDamagedLineCostsOnlyItself()
    {
        QFETCH(QByteArray, contents);
        QTemporaryDir dir;
        const QString path = dir.filePath("velmora.conf");
        writeFile(path, contents);
        bool damaged = false;
        LearnerSettings expected;
        expected.clef = Clef::Bass;
        expected.listen = true;
        expected.showKeyNames = true;
        QCOMPARE(SettingsFile(path).load(anywhere, &damaged), expected);
        QVERIFY(damaged);
    }

    void anUnreadableFileGivesTheDefaults()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("velmora.conf");
        QVERIFY(QDir().mkpath(path)); // a folder where the file should be: unreadable even for root
        bool damaged = false;
        QCOMPARE(SettingsFile(path).load(anywhere, &damaged), LearnerSettings {});
        QVERIFY(damaged);
        QVERIFY(!SettingsFile(path).save(everythingChanged())); // and the program goes on
    }

    void theWindowRestoresWhatItSaved()
    {
        QTemporaryDir dir;
        SettingsFile file(dir.filePath("velmora.conf"));
        {
            WindowRig rig(Language::English, "/nonexistent/", "", MidiOk, MidiOk, &file);
            QVERIFY(rig.find<QRadioButton>("rbHigh")->isChecked()); // first start: the defaults
            rig.click("rbLow");
            rig.click("rbMix");
            rig.click("cbShowKey");
            rig.click("cbCorrect");
            rig.click("cbAutoPlay");
            rig.find<QComboBox>("cbTime")->setCurrentIndex(3);
            rig.time.advance(3000); // the list tidied
            auto* instruments = rig.find<QComboBox>("cbYS");
            instruments->setCurrentIndex(41);
            emit instruments->activated(41);
            rig.window->close();
        }
        QCOMPARE(file.writes(), 2); // a second after the first changes, and at exit
        WindowRig again(Language::English, "/nonexistent/", "", MidiOk, MidiOk, &file);
        QVERIFY(again.find<QRadioButton>("rbLow")->isChecked());
        QVERIFY(again.find<QRadioButton>("rbMix")->isChecked());
        QVERIFY(again.find<QCheckBox>("cbShowKey")->isChecked());
        QCOMPARE(again.key("C4")->captionColour(), QColor(100, 100, 100));
        QVERIFY(again.session().options().showCorrectKeyAfterWrong);
        QVERIFY(!again.session().options().autoPlay);
        QVERIFY(again.find("imgDY")->isVisible());
        QCOMPARE(again.session().options().testSeconds, 600);
        QCOMPARE(again.find<QComboBox>("cbYS")->currentIndex(), 2); // the English start shows row 2 ...
        again.time.advance(3000);
        QCOMPARE(again.find<QComboBox>("cbYS")->currentIndex(), 41); // ... until the list is tidied
        QCOMPARE(again.output.sent.back(), programChangeMessage(*programOfRow(again.find<QComboBox>("cbYS")->itemText(41).toStdString())));
    }

    // The part played with the learner and the balance, chosen in the
    // studio's column: remembered, and sounded again once the studio opens.
    void theStudioBalanceIsRemembered()
    {
        QTemporaryDir dir;
        SettingsFile file(dir.filePath("velmora.conf"));
        {
            WindowRig rig(Language::English, "/nonexistent/", "", MidiOk, MidiOk, &file);
            rig.window->showStudio();
            StudioWindow* studio = rig.window->studioWindow();
            studio->findChild<QRadioButton*>("rbStudioPhrases")->click();
            studio->findChild<QCheckBox*>("cbRunRhythm")->click();
            QVERIFY(studio->findChild<QGroupBox*>("gbStudioPlayAlong")->isVisible());
            QVERIFY(!studio->findChild<QCheckBox*>("cbPartShown")->isEnabled()); // without an accompaniment
            studio->findChild<QCheckBox*>("cbPartAccompaniment")->click();
            QVERIFY(studio->findChild<QCheckBox*>("cbPartShown")->isEnabled());
            studio->findChild<QCheckBox*>("cbPartOtherHand")->click();
            auto* instrument = studio->findChild<QComboBox*>("cbPartInstrument");
            instrument->setCurrentIndex(instrument->findData(48));
            studio->findChild<QSpinBox*>("sbPartVolume")->setValue(64);
            studio->findChild<QSpinBox*>("sbKeysVolume")->setValue(110);
            QCOMPARE(rig.output.sent.back(), makeShortMessage(0xB0, 7, 110)); // the learner's keys, at once
            rig.window->close();
        }
        QCOMPARE(file.load(anywhere).studioPlayAlong, (PlayAlong { false, true, true, false, 110, 64, 48 }));
        // Opened again with phrases chosen, a page under way: its part's sound and the keys' volume.
        WindowRig again(Language::English, "/nonexistent/", "", MidiOk, MidiOk, &file);
        again.output.sent.clear();
        again.window->showStudio();
        StudioWindow* studio = again.window->studioWindow();
        QCOMPARE(studio->findChild<QComboBox*>("cbPartInstrument")->currentData().toInt(), 48);
        QCOMPARE(studio->findChild<QSpinBox*>("sbPartVolume")->value(), 64);
        QVERIFY(studio->findChild<QCheckBox*>("cbPartAccompaniment")->isChecked());
        QVERIFY(!studio->findChild<QCheckBox*>("cbPartOtherHand")->isChecked());
        const std::vector<ShortMessage>& sent = again.output.sent;
        for (const ShortMessage message : { makeShortMessage(0xC2, 48, 0), makeShortMessage(0xB2, 7, 64), makeShortMessage(0xB0, 7, 110) })
            QVERIFY2(std::ranges::count(sent, message) > 0, qPrintable(QString::number(message, 16)));
    }

    void scrollingTheInstrumentListWritesOnceASecond()
    {
        QTemporaryDir dir;
        SettingsFile file(dir.filePath("velmora.conf"));
        WindowRig rig(Language::English, "/nonexistent/", "", MidiOk, MidiOk, &file);
        rig.time.advance(3000);
        auto* instruments = rig.find<QComboBox>("cbYS");
        for (int row = 1; row <= 100; ++row) { // a wheel over the list: a choice every 20 ms
            instruments->setCurrentIndex(row);
            emit instruments->activated(row);
            rig.time.advance(20);
        }
        QCOMPARE(file.writes(), 2); // two seconds of scrolling, two writes, the last row in the second
        QCOMPARE(file.load(anywhere).instrumentRow, 100);
        rig.time.advance(10000);
        QCOMPARE(file.writes(), 2); // nothing changed, nothing written
    }

    // A folder that cannot be written (here a file stands where it should
    // be): the choices hold for the session and the learner is told once.
    void settingsThatCannotBeWrittenAreSaidOnce()
    {
        QTemporaryDir dir;
        writeFile(dir.filePath("not-a-folder"), "");
        SettingsFile file(dir.filePath("not-a-folder/velmora.conf"));
        WindowRig rig(Language::English, "/nonexistent/", "", MidiOk, MidiOk, &file);
        auto* status = rig.find<QLabel>("st");
        rig.click("rbLow");
        rig.time.advance(1000);
        QVERIFY2(status->text().contains("cannot be saved"), qPrintable(status->text()));
        status->clear();
        rig.click("rbHigh");
        rig.time.advance(1000);
        QVERIFY(status->text().isEmpty()); // said once
        QVERIFY(rig.session().options().clef == Clef::Treble); // the choice holds
    }

    void aDamagedFileIsRewrittenWholeAtStart()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("velmora.conf");
        writeFile(path, "[General]\nclef=bass\ninstrumentRow=999\nnoise=1\n");
        SettingsFile file(path);
        WindowRig rig(Language::English, "/nonexistent/", "", MidiOk, MidiOk, &file);
        QVERIFY(rig.find<QRadioButton>("rbLow")->isChecked());
        QCOMPARE(file.writes(), 1);
        const QByteArray rewritten = readFile(path);
        QVERIFY(!rewritten.contains("999") && !rewritten.contains("noise"));
        QVERIFY(rewritten.contains("clef=bass"));
    }
};

QTEST_MAIN(SettingsTest)
#include "tst_settings.moc"
