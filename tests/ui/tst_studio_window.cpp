// SPDX-License-Identifier: GPL-3.0-or-later
// The reading studio over the real main window and fake devices: opened by
// its link and Ctrl+R, answered with the mouse, the computer keyboard and a
// MIDI keyboard, its choices remembered, drawn at any size.
#include "PianoStrip.h"
#include "StudioStaffView.h"
#include "StudioWindow.h"
#include "WindowRig.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace velmora;
using namespace velmora::test;

namespace {

void clickKey(PianoStrip* keys, int note)
{
    const QPoint at = keys->keyRect(note).center();
    QTest::mousePress(keys, Qt::LeftButton, {}, at);
    QTest::mouseRelease(keys, Qt::LeftButton, {}, at);
}

// Each note of the question, from its written name, as the key that sounds it.
std::vector<int> keysOf(const StudioQuestion& question)
{
    const std::set<int> keys = question.keys();
    return { keys.begin(), keys.end() };
}

} // namespace

class StudioWindowTest : public QObject {
    Q_OBJECT
private slots:
    void ctrlROpensOneStudioAndItsLinkSitsUnderMyProgress()
    {
        WindowRig rig;
        QVERIFY(QTest::qWaitForWindowActive(rig.window.get()));
        QTest::keyClick(rig.window.get(), Qt::Key_R, Qt::ControlModifier);
        StudioWindow* studio = rig.window->studioWindow();
        QVERIFY(studio && studio->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(studio));
        rig.click("lbStudio");
        QCOMPARE(rig.window->findChildren<StudioWindow*>().size() + (rig.window->studioWindow() ? 1 : 0), qsizetype(1));
        QVERIFY(rig.find("lbStudio")->y() > rig.find("lbProgress")->y());
        QTest::keyClick(studio, Qt::Key_Escape);
        QVERIFY(!studio->isVisible());
    }

    void theMouseAndTheComputerKeyboardAnswer()
    {
        WindowRig rig;
        rig.window->showStudio();
        StudioWindow* studio = rig.window->studioWindow();
        QVERIFY(QTest::qWaitForWindowExposed(studio));
        StudioController& controller = rig.window->trainer().studio();
        // The mouse: the right key is right, and sounds.
        clickKey(studio->keys(), keysOf(controller.session().question()).front());
        QCOMPARE(controller.session().rightCount(), 1);
        QVERIFY(!rig.output.sent.empty());
        // A wrong key is wrong.
        const int asked = keysOf(controller.session().question()).front();
        clickKey(studio->keys(), asked == 60 ? 61 : 60);
        QCOMPARE(controller.session().wrongCount(), 1);

        // The computer keyboard: Z is C4, Q is C5; Page Down moves both rows down.
        StudioSettings single;
        single.ranges[0] = { 4 * 7, 4 * 7 }; // only C4
        rig.window->trainer().chooseStudioSettings(single);
        QTest::keyPress(studio, Qt::Key_Z);
        QTest::keyPress(studio, Qt::Key_Z, {}, -1); // held: no second answer
        QCOMPARE(controller.session().rightCount(), 2);
        QTest::keyRelease(studio, Qt::Key_Z);
        QTest::keyClick(studio, Qt::Key_PageDown);
        QTest::keyClick(studio, Qt::Key_Q); // C4 again, now on the upper row
        QCOMPARE(controller.session().rightCount(), 3);
        QTest::keyClick(studio, Qt::Key_Z); // C3: wrong
        QCOMPARE(controller.session().wrongCount(), 2);
        auto* status = studio->findChild<QLabel*>("studioStatus");
        QVERIFY(status->text().contains("3") && status->text().contains("2"));
    }

    void aMidiKeyboardPlaysIntoTheStudioWhileItIsActive()
    {
        WindowRig rig;
        rig.window->showStudio();
        StudioWindow* studio = rig.window->studioWindow();
        QVERIFY(QTest::qWaitForWindowActive(studio));
        StudioController& controller = rig.window->trainer().studio();
        for (int key : keysOf(controller.session().question())) {
            const unsigned char on[] = { 0x90, static_cast<unsigned char>(key), 90 };
            rig.window->trainer().handleMidiMessage(on, 3);
        }
        QCOMPARE(controller.session().rightCount(), 1);
        QCOMPARE(rig.window->trainer().session().questionCount(), 0); // the main window was not answered
    }

    void theChoicesAreRemembered()
    {
        QTemporaryDir folder;
        SettingsFile file(folder.filePath("velmora.conf"));
        {
            WindowRig rig(Language::English, "/nonexistent/", "", MidiOk, MidiOk, &file);
            rig.window->showStudio();
            StudioWindow* studio = rig.window->studioWindow();
            studio->findChild<QCheckBox*>("cbStudio_alto")->click();
            studio->findChild<QCheckBox*>("cbStudio_treble")->click();
            auto* key = studio->findChild<QComboBox*>("cbStudioKey");
            key->setCurrentIndex(key->findData(-3));
            studio->findChild<QCheckBox*>("cbStudioAccidentals")->click();
            studio->findChild<QRadioButton*>("rbStudioTriads")->click();
            auto* lowest = studio->findChild<QComboBox*>("cbStudioLowest_alto");
            lowest->setCurrentIndex(lowest->findData(3 * 7));
            rig.window->trainer().flushHistory();
            rig.window->close();
        }
        const LearnerSettings saved = file.load([](QPoint) { return true; });
        QCOMPARE(saved.studio.staves, (std::vector<StudioStaff> { StudioStaff::Alto }));
        QCOMPARE(saved.studio.key.fifths, -3);
        QVERIFY(saved.studio.accidentals && saved.studio.triads);
        QCOMPARE(saved.studio.rangeOf(StaffClef::Alto).lowest, 3 * 7);

        WindowRig again(Language::English, "/nonexistent/", "", MidiOk, MidiOk, &file);
        again.window->showStudio();
        QCOMPARE(again.window->studioWindow()->findChild<QComboBox*>("cbStudioKey")->currentData().toInt(), -3);
        QCOMPARE(again.window->trainer().studio().session().question().staff, StudioStaff::Alto);
    }

    void theStaffIsDrawnAtAnySize()
    {
        WindowRig rig;
        rig.window->showStudio();
        StudioWindow* studio = rig.window->studioWindow();
        StudioSettings grand;
        grand.staves = { StudioStaff::Grand };
        grand.key = KeySignature { 4 };
        grand.triads = true;
        rig.window->trainer().chooseStudioSettings(grand);
        QDir().mkpath("renders");
        for (const QSize size : { QSize(700, 360), QSize(1400, 800) }) {
            studio->resize(size);
            QVERIFY(QTest::qWaitForWindowExposed(studio));
            const QImage picture = studio->grab().toImage();
            QVERIFY(picture.save(QString("renders/studio-%1.png").arg(size.width())));
            // Every head inside the staff's area.
            QCOMPARE(studio->staff()->headCentres().size(), std::size_t(3));
            for (const QPointF& head : studio->staff()->headCentres())
                QVERIFY(studio->staff()->rect().contains(head.toPoint()));
        }
    }
};

QTEST_MAIN(StudioWindowTest)
#include "tst_studio_window.moc"
