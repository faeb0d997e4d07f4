// SPDX-License-Identifier: GPL-3.0-or-later
// The reading path's window, opened from the studio over a history in a
// temporary folder: the steps and the learner's among them, going back and
// jumping ahead, the goal and the day's practice, the placement test and
// today's plan started with one click, and what the next start finds.
#include "PathWindow.h"
#include "StudioWindow.h"
#include "WindowRig.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

using namespace velmora;
using namespace velmora::test;

namespace {

// The main window over fake devices, recording into the history at `file`; the studio and its path window open.
struct PathRig {
    PathRig(const QString& file, Language language = Language::English)
        : opened(store.open(file))
        , random(5)
        , window({ { notes, output, input, time, time, random, dialogs, language, nullptr, nullptr, &store,
                       [] { return QDateTime::currentMSecsSinceEpoch(); } },
              "/nonexistent/", "", false, [this] { return opened; }, { QStringLiteral(VELMORA_SOURCE_DIR "/assets/pieces") } })
    {
        window.show();
        window.showStudio();
        QTest::mouseClick(studio()->findChild<QPushButton*>("btPath"), Qt::LeftButton);
    }
    StudioWindow* studio() const { return window.studioWindow(); }
    PathWindow* path() const { return studio()->pathWindow(); }
    template <typename T = QWidget> T* find(const char* name) const { return path()->findChild<T*>(name); }
    Trainer& trainer() { return window.trainer(); }

    ProgressStore store;
    ProgressStore::Opened opened;
    NoteTable notes;
    RecordingOutput output;
    FakeInput input;
    FakeTimeline time;
    StandardRandom random;
    RecordingDialogs dialogs;
    MainWindow window;
};

} // namespace

class PathWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Every step listed, the learner's marked; a step chosen becomes the
    // learner's and the next start goes on from it, with the goal set.
    void aStepChosenIsTheLearnersAndKept()
    {
        QTemporaryDir dir;
        {
            PathRig rig(dir.filePath("progress.db"));
            QVERIFY(rig.path() && rig.path()->isVisible());
            auto* steps = rig.find<QListWidget>("pathSteps");
            QCOMPARE(steps->count(), int(readingPath().size()));
            QVERIFY(steps->item(0)->text().startsWith("▶ "));
            QCOMPARE(steps->currentRow(), 0);
            steps->setCurrentRow(6);
            QTest::mouseClick(rig.find("btGoToStep"), Qt::LeftButton);
            QCOMPARE(rig.trainer().learnerPath().step(), 6);
            QTRY_VERIFY(steps->item(6)->text().startsWith("▶ ")); // shown once the event is over
            QVERIFY(!steps->item(0)->text().startsWith("▶ "));
            QVERIFY2(rig.find<QLabel>("pathStanding")->text().contains("Your step: Step 7"),
                qPrintable(rig.find<QLabel>("pathStanding")->text()));
            rig.find<QSpinBox>("sbGoal")->setValue(20);
            QTRY_VERIFY(rig.find<QLabel>("todayFigures")->text().contains("of 20 minutes"));
            QCOMPARE(rig.store.pathStep(), std::optional(6));
            QCOMPARE(rig.store.dailyGoalMinutes(), std::optional(20));
            // Escape closes it; the studio's shortcut opens it again.
            rig.path()->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(rig.path()));
            QTest::keyClick(rig.path(), Qt::Key_Escape);
            QVERIFY(!rig.path()->isVisible());
            rig.studio()->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(rig.studio()));
            QTest::keyClick(rig.studio(), Qt::Key_G, Qt::ControlModifier);
            QVERIFY(rig.path()->isVisible());
        }
        PathRig again(dir.filePath("progress.db"));
        QCOMPARE(again.trainer().learnerPath().step(), 6);
        QCOMPARE(again.find<QListWidget>("pathSteps")->currentRow(), 6);
        QCOMPARE(again.find<QSpinBox>("sbGoal")->value(), 20);
    }

    // The placement test and the step's pages start with one click, in the
    // studio brought forward (opened again if it was closed); while one runs
    // nothing else starts; Stop ends it.
    void thePlacementTestStartsWithOneClickInTheStudio()
    {
        QTemporaryDir dir;
        PathRig rig(dir.filePath("progress.db"));
        // With phrases chosen the studio starts a run as it opens: the test comes after it.
        rig.trainer().chooseStudioPractice(true, rig.trainer().settings().studioRun);
        rig.studio()->close();
        rig.path()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(rig.path()));
        QTest::mouseClick(rig.find("btPlacement"), Qt::LeftButton);
        const StudioController& studio = rig.trainer().studio();
        QVERIFY(rig.studio()->isVisible());
        QVERIFY(studio.placement());
        QVERIFY(studio.isRunning());
        QVERIFY(QTest::qWaitForWindowActive(rig.studio()));
        QVERIFY(!rig.find("btPlacement")->isEnabled() && !rig.find("btPlayStep")->isEnabled() && !rig.find("btToday")->isEnabled());
        QVERIFY2(rig.find<QLabel>("placementResult")->text().startsWith("Placement test: page 1"),
            qPrintable(rig.find<QLabel>("placementResult")->text()));
        QTest::mouseClick(rig.find("btStopPath"), Qt::LeftButton);
        QVERIFY(!studio.isRunning());
        QVERIFY(rig.find("btPlacement")->isEnabled());
        QTest::mouseClick(rig.find("btPlayStep"), Qt::LeftButton);
        QVERIFY(studio.isRunning() && !studio.placement());
        QVERIFY(studio.pathPage() && studio.pathPage()->step == 0);
        rig.trainer().studio().stopRun();
    }

    // Keys of a MIDI keyboard go to the studio while it or the path's window
    // is in front, whichever way the learner goes between them, and to the
    // main window's practice once it is in front.
    void aMidiKeyboardPlaysIntoTheStudioWhileEitherWindowIsInFront()
    {
        QTemporaryDir dir;
        PathRig rig(dir.filePath("progress.db"));
        const StudioController& studio = rig.trainer().studio();
        int note = 60;
        const auto playsIntoTheStudio = [&] {
            ++note;
            rig.input.deliver({ 0x90, static_cast<unsigned char>(note), 80 });
            QCoreApplication::processEvents();
            const bool held = studio.heldKeys().contains(note);
            rig.input.deliver({ 0x80, static_cast<unsigned char>(note), 0 });
            QCoreApplication::processEvents();
            return held;
        };
        for (QWidget* front : std::initializer_list<QWidget*> { rig.path(), rig.studio(), rig.path(), rig.studio() }) {
            front->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(front));
            QTRY_VERIFY2(playsIntoTheStudio(), qPrintable(front->objectName()));
        }
        rig.path()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(rig.path()));
        rig.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&rig.window));
        QVERIFY(!playsIntoTheStudio());
    }

    // Today's plan is listed item by item and started with one click; the
    // button then offers the next item.
    void todaysPlanStartsWithOneClick()
    {
        QTemporaryDir dir;
        PathRig rig(dir.filePath("progress.db"));
        auto* plan = rig.find<QListWidget>("todayPlan");
        QVERIFY(plan->count() >= 1);
        auto* start = rig.find<QPushButton>("btToday");
        QVERIFY2(start->text().startsWith("&Start today's plan ("), qPrintable(start->text()));
        QTest::mouseClick(start, Qt::LeftButton);
        QVERIFY(rig.trainer().studio().isRunning());
        QCOMPARE(rig.trainer().learnerPath().todayItemsStarted(), 1);
        rig.trainer().studio().stopRun();
        QVERIFY2(plan->count() == 1 || start->text() == QString("&Next: item 2 of %1").arg(plan->count()), qPrintable(start->text()));
    }

    void theWindowRendersInBothLanguages_data()
    {
        QTest::addColumn<bool>("chinese");
        QTest::newRow("English") << false;
        QTest::newRow("Chinese") << true;
    }
    void theWindowRendersInBothLanguages()
    {
        QFETCH(bool, chinese);
        QTemporaryDir dir;
        PathRig rig(dir.filePath("progress.db"), chinese ? Language::Chinese : Language::English);
        QVERIFY(QTest::qWaitForWindowExposed(rig.path()));
        QDir().mkpath("renders");
        const QString file = QString("renders/path-%1.png").arg(chinese ? "zh" : "en");
        QVERIFY(rig.path()->grab().save(file));
        qInfo("rendered %s", qPrintable(file));
        QCOMPARE(rig.find<QListWidget>("pathSteps")->count(), int(readingPath().size()));
    }
};

QTEST_MAIN(PathWindowTest)
#include "tst_path_window.moc"
