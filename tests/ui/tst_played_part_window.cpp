// SPDX-License-Identifier: GPL-3.0-or-later
// The accompaniment of a generated page in the studio window: engraved as a
// staff below the page while a run waits on it (the cursor on the page's
// onsets among its own), or not shown; the other hand of a piece is never a staff.
#include "ScorePage.h"
#include "StudioWindow.h"
#include "WindowRig.h"

#include <QCheckBox>
#include <QDir>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>

using namespace velmora;
using namespace velmora::test;

class PlayedPartWindowTest : public QObject {
    Q_OBJECT
private slots:
    void theAccompanimentIsAStaffBelowThePage_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::newRow("shown") << true;
        QTest::newRow("hidden") << false;
    }
    void theAccompanimentIsAStaffBelowThePage()
    {
        QFETCH(bool, shown);
        WindowRig rig;
        rig.window->showStudio();
        StudioWindow* studio = rig.window->studioWindow();
        StudioController& controller = rig.window->trainer().studio();
        controller.setRunSeed(5);
        studio->findChild<QCheckBox*>("cbRunRhythm")->click();
        studio->findChild<QSpinBox*>("sbRunBars")->setValue(4);
        studio->findChild<QCheckBox*>("cbPartAccompaniment")->click();
        if (!shown)
            studio->findChild<QCheckBox*>("cbPartShown")->click();
        studio->findChild<QRadioButton*>("rbStudioPhrases")->click();
        QVERIFY(controller.run() && controller.partMusic());
        studio->grab();
        const Engraving& engraving = studio->score()->engraving();
        QVERIFY(!engraving.systems.empty());
        QCOMPARE(engraving.systems.front().staffTops.size(), shown ? std::size_t(2) : std::size_t(1));
        if (shown) {
            QDir().mkpath("renders");
            QVERIFY(studio->grab().save("renders/studio-accompaniment.png")); // to look at: the page and its bass staff
        }
        // Played on, the page's cursor keeps to the page's onsets.
        const Phrase line = controller.run()->line();
        for (int key : line.front().keys())
            controller.playFromKeyboard(key, true);
        const StudioView view = controller.view();
        const std::vector<Onset> onsets = onsetsOf(*view.music);
        const std::vector<Onset> page = onsetsOf(*controller.runMusic());
        QCOMPARE(onsets[static_cast<std::size_t>(view.cursor)].measure, page[1].measure);
        QCOMPARE(onsets[static_cast<std::size_t>(view.cursor)].offset, page[1].offset);
    }
};

QTEST_MAIN(PlayedPartWindowTest)
#include "tst_played_part_window.moc"
