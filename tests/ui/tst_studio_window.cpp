// SPDX-License-Identifier: GPL-3.0-or-later
// The reading studio over the real main window and fake devices: opened by
// its link and Ctrl+R, answered with the mouse, the computer keyboard and a
// MIDI keyboard, its choices remembered, drawn at any size.
#include "MusicXml.h"
#include "PianoStrip.h"
#include "ProgressWindow.h"
#include "ScorePage.h"
#include "StandardRandom.h"
#include "StudioStaffView.h"
#include "StudioWindow.h"
#include "Texts.h"
#include "Timing.h"
#include "WindowRig.h"

#include <QBuffer>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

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

    // Listening to the instrument, the studio shows the microphone beside
    // its keys, and a chord heard (written for a B-flat clarinet: a tone
    // below) answers its question while it is the active window.
    void theInstrumentAnswersInTheStudio()
    {
        WindowRig rig;
        Trainer& trainer = rig.window->trainer();
        trainer.setListenToInstrument(true);
        trainer.chooseInstrumentPreset("clarinet");
        rig.window->showStudio();
        StudioWindow* studio = rig.window->studioWindow();
        QVERIFY(QTest::qWaitForWindowExposed(studio));
        QVERIFY(studio->findChild<QWidget*>("imgMicrophone")->isVisible());
        trainer.setStudioActive(true);
        StudioSettings triads;
        triads.triads = true;
        trainer.chooseStudioSettings(triads);
        StudioController& controller = trainer.studio();
        const std::vector<int> written = keysOf(controller.session().question());
        QCOMPARE(written.size(), std::size_t(3));
        HeardAnswer heard;
        heard.chord = true;
        for (int note : written)
            heard.notes.push_back(note - 2);
        trainer.hear(heard);
        QCOMPARE(controller.session().rightCount(), 1);
        trainer.setListenToInstrument(false);
        QVERIFY(!studio->findChild<QWidget*>("imgMicrophone")->isVisible());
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

    void theComputerKeyboardPlaysTheMainWindowsKeysWhereNoListTakesTheLetters()
    {
        WindowRig rig;
        QVERIFY(QTest::qWaitForWindowActive(rig.window.get()));
        rig.window->findChild<QWidget*>("Panel67")->setFocus(); // a function button: it takes no letters
        const std::size_t before = rig.output.sent.size();
        QTest::keyPress(rig.window->findChild<QWidget*>("Panel67"), Qt::Key_X); // D4
        QCOMPARE(rig.output.sent.size(), before + 1);
        QCOMPARE((rig.output.sent.back() >> 8) & 0x7f, 62u);
        QCOMPARE(rig.key("D4")->bevel(), Bevel::Lowered);
        QTest::keyPress(rig.window->findChild<QWidget*>("Panel67"), Qt::Key_X, {}, -1); // repeated by the system: once only
        QCOMPARE(rig.output.sent.size(), before + 1);
        QTest::keyRelease(rig.window->findChild<QWidget*>("Panel67"), Qt::Key_X);
        QCOMPARE(rig.key("D4")->bevel(), Bevel::Raised);
        // The lowest key played is marked; Page Up moves the mark an octave up.
        QVERIFY(rig.key("C4")->isMarked());
        QTest::keyClick(rig.window->findChild<QWidget*>("Panel67"), Qt::Key_PageUp);
        QVERIFY(rig.key("C5")->isMarked() && !rig.key("C4")->isMarked());
        // A focused list takes its letters: nothing is played.
        auto* instruments = rig.find<QComboBox>("cbYS");
        instruments->setFocus();
        const std::size_t listed = rig.output.sent.size();
        QTest::keyClick(instruments, Qt::Key_V);
        QCOMPARE(rig.output.sent.size(), listed);
        // Space keeps its meaning on a focused function button: it presses the button.
        auto* basic = rig.find<BevelPanel>("Panel67");
        basic->setFocus();
        QTest::keyClick(basic, Qt::Key_Space);
        QCOMPARE(rig.session().mode(), ModeBasic);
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
        QCOMPARE(again.window->studioWindow()->findChild<QComboBox*>("cbStudioKey")->currentText(), QString("E♭ major / C minor (3♭)"));
        QCOMPARE(again.window->trainer().studio().session().question().staff, StudioStaff::Alto);
    }

    void studioAnswersAreKeptAndShownByClefAndSession()
    {
        // What the controller hands to the history, from a real answer.
        WindowRig rig;
        std::vector<RecordedStudioAnswer> kept;
        rig.window->trainer().studio().onRecord = [&kept](const RecordedStudioAnswer& answer) { kept.push_back(answer); };
        StudioSettings tenor;
        tenor.staves = { StudioStaff::Tenor };
        tenor.key = KeySignature { -2 };
        tenor.ranges[3] = { 4 * 7 + 6, 4 * 7 + 6 }; // only B4: written B flat in this key
        rig.window->trainer().chooseStudioSettings(tenor);
        rig.window->trainer().studio().press(70);
        QCOMPARE(kept.size(), std::size_t(1));
        QCOMPARE(kept[0].asked, std::string("Bb4"));
        QCOMPARE(kept[0].clefs, std::string("tenor"));
        QCOMPARE(kept[0].keyFifths, -2);
        QVERIFY(kept[0].right && !kept[0].outsideKey);

        // Kept in the store, shown on the progress window's studio page.
        QTemporaryDir folder;
        ProgressStore store;
        QVERIFY(store.open(folder.filePath("progress.db")) == ProgressStore::Opened::Fresh);
        const std::int64_t now = QDateTime::currentMSecsSinceEpoch();
        std::vector<RecordedStudioAnswer> answers;
        for (int i = 0; i < 4; ++i)
            answers.push_back(
                { now - 1000 + i, now - 5000, "alto", 2, i < 3 ? "F#4" : "F4", "alto", i == 3, i != 1, 800 + 100 * i, "keys" });
        answers.push_back({ now, now, "grand", 0, "C4 E4 G4", "treble treble treble", false, true, 2000, "microphone" });
        QVERIFY(store.write({}, {}, answers));
        ProgressWindow window(store, Language::English);
        window.show();
        auto* alto = window.findChild<NoteStrip*>("studioNotes_alto");
        QVERIFY(alto && !alto->isHidden());
        QVERIFY(window.findChild<NoteStrip*>("studioNotes_bass")->isHidden()); // not practised
        QCOMPARE(alto->describe(alto->summaries()[0]), QString("F4: 1 of 1 right (100%), median response 1.1 s"));
        QCOMPARE(alto->describe(alto->summaries()[1]), QString("F♯4: 2 of 3 right (67%), median response 0.9 s"));
        auto* sessions = window.findChild<QTableWidget*>("studioSessionTable");
        QCOMPARE(sessions->rowCount(), 2);
        QCOMPARE(sessions->item(1, 1)->text(), QString("4")); // the older session: four answers
        QCOMPARE(sessions->item(1, 2)->text(), QString("3"));
    }

    // In every key, clef, staff and kind of question, at two sizes: the key
    // signature ends before any head, sign or cursor; no sign touches a head;
    // the last head is inside the view.
    void nothingStandsOverTheKeySignatureOrAHead()
    {
        FakeTimeline time;
        StandardRandom random(9);
        for (QSize size : { QSize(520, 260), QSize(240, 120) })
            for (int fifths = LowestFifths; fifths <= HighestFifths; ++fifths)
                for (StudioStaff staffKind : AllStudioStaves)
                    for (int kind = 0; kind < 3; ++kind) {
                        StudioSettings settings;
                        settings.staves = { staffKind };
                        settings.key = KeySignature { fifths };
                        settings.accidentals = true;
                        settings.triads = kind == 1;
                        StudioStaffView staff;
                        staff.resize(size);
                        const NoteRange room = widestRange(StaffClef::Treble);
                        std::optional<Run> run;
                        if (kind == 2) {
                            RunSettings line;
                            line.length = LongestLine;
                            run.emplace(
                                time, line, [&] { return makePhrase(settings, staffKind, line, static_cast<std::uint32_t>(fifths + 20)); });
                            staff.showLine(*run, staffKind, settings.key, room);
                        } else {
                            staff.show(nextStudioQuestion(settings, random), {}, room);
                        }
                        staff.grab();
                        const QByteArray what = QByteArray(staffKey(staffKind).data()) + " fifths " + QByteArray::number(fifths) + " kind "
                            + QByteArray::number(kind) + " width " + QByteArray::number(size.width());
                        QVERIFY2(!staff.headBoxes().empty(), what);
                        for (const QRectF& head : staff.headBoxes()) {
                            QVERIFY2(head.left() > staff.keySignatureEnd(), what);
                            QVERIFY2(head.right() <= size.width(), what);
                        }
                        for (const QRectF& sign : staff.signBoxes()) {
                            QVERIFY2(sign.left() > staff.keySignatureEnd(), what);
                            for (const QRectF& head : staff.headBoxes())
                                QVERIFY2(!sign.intersects(head), what);
                        }
                    }
    }

    // A line has no bar lines: a sign holds to its end, so a note back in the
    // key after the same note altered carries its sign again.
    void aNoteBackInTheKeyAfterAnAlteredOneCarriesItsSign()
    {
        FakeTimeline time;
        const Phrase line { PhraseItem { { { 4, 1, 4 } } }, PhraseItem { { { 2, 0, 4 } } }, PhraseItem { { { 4, 0, 4 } } } }; // G#4 E4 G4
        Run run(time, {}, [&] { return line; });
        StudioStaffView staff;
        staff.resize(520, 260);
        staff.showLine(run, StudioStaff::Treble, KeySignature { 0 }, widestRange(StaffClef::Treble));
        staff.grab();
        QCOMPARE(staff.signBoxes().size(), std::size_t(2)); // the sharp, and the natural on the second G
        QVERIFY(staff.signBoxes()[1].center().x() > staff.headBoxes()[1].center().x());
    }

    // The names on the keys fit their keys whole in every language, at the
    // studio's first size and larger: "соль2" and "ファ2" lose no letter or digit.
    void keyNamesFitTheirKeys()
    {
        for (const char* code : { "en", "de", "fr", "es", "pt_BR", "ru", "ja", "zh_CN" })
            for (QSize size : { QSize(660, 110), QSize(1000, 160) }) {
                const Language language { QString::fromLatin1(code) };
                PianoStrip strip;
                strip.resize(size);
                strip.setKeyNames(
                    [&](int note) { return QString::fromStdString(noteNameIn(language, spell(note, KeySignature {}).name())); });
                const QFontMetrics metrics(strip.keyNameFont());
                for (int key = PianoStrip::LowestKey; key <= PianoStrip::HighestKey; ++key) {
                    if (spell(key, KeySignature {}).alter != 0)
                        continue; // black keys carry no name
                    const QString name = QString::fromStdString(noteNameIn(language, spell(key, KeySignature {}).name()));
                    QVERIFY2(metrics.horizontalAdvance(name) <= strip.keyRect(key).width() - 2, qPrintable(QString(code) + " " + name));
                }
            }
    }

    void signsInAChordStandInColumnsWhereTheyWouldTouch()
    {
        StudioStaffView staff;
        staff.resize(600, 300);
        StudioQuestion chord;
        chord.key = KeySignature { 0 };
        // F#4, C#5, F#5: the fifth apart touch, the octave apart do not.
        chord.notes = { { 3, 1, 4 }, { 0, 1, 5 }, { 3, 1, 5 } };
        staff.show(chord, {}, defaultRange(StaffClef::Treble));
        staff.grab();
        QCOMPARE(staff.signColumns(), (std::vector<int> { 0, 1, 0 }));
        chord.notes = { { 3, 1, 4 }, { 5, 1, 4 }, { 0, 1, 5 } }; // F#4 A#4 C#5: all within a sixth
        staff.show(chord, {}, defaultRange(StaffClef::Treble));
        staff.grab();
        QCOMPARE(staff.signColumns(), (std::vector<int> { 0, 1, 2 }));
    }

    void aRunIsPlayedInOrderAndItsResultKept()
    {
        WindowRig rig;
        rig.window->showStudio();
        StudioWindow* studio = rig.window->studioWindow();
        QVERIFY(QTest::qWaitForWindowExposed(studio));
        StudioController& controller = rig.window->trainer().studio();
        std::vector<RecordedRun> kept;
        controller.onRecordRun = [&kept](const RecordedRun& run) { kept.push_back(run); };
        auto* lines = studio->findChild<QSpinBox*>("sbRunLines");
        lines->setValue(1);
        auto* length = studio->findChild<QSpinBox*>("sbRunLength");
        length->setValue(6);
        studio->findChild<QRadioButton*>("rbStudioPhrases")->click(); // a run starts at once
        QVERIFY(controller.run());
        const Phrase line = controller.run()->line();
        QCOMPARE(line.size(), std::size_t(6));
        studio->grab();
        QCOMPARE(studio->staff()->headCentres().size(), std::size_t(6));
        // A wrong key first: the note turns red and stays to be played.
        const int first = *line[0].keys().begin();
        clickKey(studio->keys(), first == 60 ? 61 : 60);
        QVERIFY(controller.run()->isMissed(0));
        QCOMPARE(controller.run()->cursor(), 0);
        QDir().mkpath("renders");
        QVERIFY(studio->grab().save("renders/studio-run.png")); // to look at: the cursor, a red note
        rig.time.advance(6000);
        for (const PhraseItem& item : line)
            for (int key : item.keys())
                clickKey(studio->keys(), key);
        QVERIFY(!controller.run()); // one line asked for: the run ended
        QCOMPARE(controller.lastRunResult()->notesRead, 6);
        QCOMPARE(controller.lastRunResult()->misses, 1);
        auto* status = studio->findChild<QLabel*>("studioStatus");
        QVERIFY2(status->text().contains("Notes read: 6") && status->text().contains("Misses: 1"), qPrintable(status->text()));
        QCOMPARE(kept.size(), std::size_t(1));
        QCOMPARE(kept[0].notes.size(), std::size_t(7)); // six right and one wrong, each with its time
        QCOMPARE(kept[0].durationMs, std::int64_t(6000));
        // Between runs, keys are heard and judge nothing.
        clickKey(studio->keys(), 60);
        QCOMPARE(controller.session().rightCount() + controller.session().wrongCount(), 0);
    }

    // With rhythm, a run is a page of bars in systems: played note by note in
    // wait-for-me mode (pitch judged), tied notes not played again, the
    // systems shown a page at a time and the next page once the last is played.
    void aRunWithRhythmIsPlayedPageByPage()
    {
        WindowRig rig;
        rig.window->showStudio();
        StudioWindow* studio = rig.window->studioWindow();
        studio->resize(980, 460);
        QVERIFY(QTest::qWaitForWindowExposed(studio));
        StudioController& controller = rig.window->trainer().studio();
        controller.setRunSeed(7);
        studio->findChild<QSpinBox*>("sbRunLines")->setValue(2);
        studio->findChild<QCheckBox*>("cbRunRhythm")->click();
        auto* level = studio->findChild<QComboBox*>("cbRunRhythmLevel");
        level->setCurrentIndex(level->findData(8));
        auto* meter = studio->findChild<QComboBox*>("cbRunMeter");
        QCOMPARE(meter->count(), 9);
        meter->setCurrentIndex(meter->findText("6/8"));
        studio->findChild<QSpinBox*>("sbRunBars")->setValue(24);
        QVERIFY(!studio->findChild<QSpinBox*>("sbRunLength")->isEnabled());
        studio->findChild<QRadioButton*>("rbStudioPhrases")->click();
        QVERIFY(controller.run() && controller.runMusic());
        QCOMPARE(rig.window->trainer().settings().studioRun.meter, (TimeSignature { 6, 8 }));
        QCOMPARE(controller.runMusic()->measures.size(), std::size_t(24));
        QVERIFY(studio->score()->isVisible() && !studio->staff()->isVisible());
        studio->grab();
        const int systems = static_cast<int>(studio->score()->engraving().systems.size());
        QVERIFY2(studio->score()->systemsShown() >= 2 && studio->score()->systemsShown() <= 4,
            QByteArray::number(studio->score()->systemsShown()));
        QVERIFY(systems > studio->score()->systemsShown()); // 24 bars take more than one page here
        QDir().mkpath("renders");
        QVERIFY(studio->grab().save("renders/studio-rhythm.png")); // to look at: the page, the cursor
        // Played through: the page turns as the cursor passes the page's last system.
        const Music first = *controller.runMusic();
        const Phrase line = controller.run()->line();
        std::set<int> pagesSeen;
        for (std::size_t i = 0; i < line.size(); ++i) {
            pagesSeen.insert(studio->score()->firstSystemShown());
            const OnsetPlace& place = studio->score()->engraving().onsets[i];
            QVERIFY(place.system >= studio->score()->firstSystemShown()
                && place.system < studio->score()->firstSystemShown() + studio->score()->systemsShown());
            for (int key : line[i].keys())
                clickKey(studio->keys(), key);
        }
        QVERIFY(pagesSeen.size() >= 2);
        QCOMPARE(controller.run()->lineNumber(), 2);
        QVERIFY(!(*controller.runMusic() == first));
        QCOMPARE(studio->score()->firstSystemShown(), 0);
        // A wrong key counts a miss and the note stays.
        const int next = *controller.run()->line()[0].keys().begin();
        clickKey(studio->keys(), next == 60 ? 61 : 60);
        QVERIFY(controller.run()->isMissed(0));
        QCOMPARE(controller.run()->cursor(), 0);
    }

    // In time: a bar counted in with clicks (the downbeat accented), the
    // cursor following the clock, keys judged by the times they were played,
    // and the page shown in the colours of its grades with the figures.
    void aPagePlayedInTimeIsJudgedNoteByNote()
    {
        WindowRig rig;
        rig.window->showStudio();
        StudioWindow* studio = rig.window->studioWindow();
        QVERIFY(QTest::qWaitForWindowExposed(studio));
        StudioController& controller = rig.window->trainer().studio();
        std::vector<RecordedRun> kept;
        controller.onRecordRun = [&kept](const RecordedRun& run) { kept.push_back(run); };
        QVERIFY(QTest::qWaitForWindowActive(studio)); // a MIDI keyboard plays into it
        controller.setRunSeed(5);
        studio->findChild<QCheckBox*>("cbRunRhythm")->click();
        studio->findChild<QSpinBox*>("sbRunBars")->setValue(2);
        QVERIFY(!studio->findChild<QSpinBox*>("sbRunTempo")->isEnabled());
        studio->findChild<QCheckBox*>("cbRunInTime")->click();
        studio->findChild<QSpinBox*>("sbRunTempo")->setValue(120);
        studio->findChild<QSpinBox*>("sbRunClickVolume")->setValue(60);
        studio->findChild<QSpinBox*>("sbRunGoodWithin")->setValue(25); // a note 30 ms late is only ok
        studio->findChild<QCheckBox*>("cbRunTempoFollows")->click();
        const auto clicksSent = [&rig] {
            std::vector<int> clicks;
            for (ShortMessage message : rig.output.sent)
                if ((message & 0xFF) == 0x99)
                    clicks.push_back(static_cast<int>((message >> 8) & 0x7F));
            return clicks;
        };
        const std::int64_t started = rig.time.nowMs();
        studio->findChild<QRadioButton*>("rbStudioPhrases")->click();
        const InTimeRun* timed = controller.inTimeRun();
        QVERIFY(timed && !controller.run());
        // At 120 a 4/4 bar lasts two seconds: one bar is counted in.
        QCOMPARE(timed->countInBars(), 1);
        // The count-in starts a moment later, so that its first click is on its beat too.
        QCOMPARE(timed->downbeatMs(), started + StudioController::CountInLeadMs + 2000);
        QVERIFY(clicksSent().empty());
        auto* status = studio->findChild<QLabel*>("studioStatus");
        QVERIFY2(status->text().contains("Count-in: bar 1 of 1"), qPrintable(status->text()));
        rig.time.advance(StudioController::CountInLeadMs);
        QCOMPARE(clicksSent(), std::vector<int>({ 76 }));
        QVERIFY2(status->text().contains("Count-in: bar 1 of 1"), qPrintable(status->text()));
        rig.time.advance(1600);
        QCOMPARE(clicksSent(), std::vector<int>({ 76, 77, 77, 77 }));
        QCOMPARE(timed->cursorAt(rig.time.nowMs()), -1);
        // Every note played: the first 30 ms late, the second 200 ms early, the third missed.
        const Schedule schedule = timed->schedule();
        QVERIFY(schedule.notes.size() >= 4);
        std::vector<std::pair<std::int64_t, int>> downs; // (time, key)
        for (std::size_t n = 0; n < schedule.notes.size(); ++n) {
            if (n == 2)
                continue;
            const double offset = n == 0 ? 30 : n == 1 ? -200 : 0;
            downs.emplace_back(timed->downbeatMs() + static_cast<std::int64_t>(schedule.notes[n].startMs + offset), schedule.notes[n].midi);
        }
        for (const auto& [at, key] : downs) {
            // The last key from a JACK keyboard, stamped with its place in the
            // period being processed, 3 ms ahead of the clock: judged at its stamp.
            const bool stampedAhead = at == downs.back().first;
            rig.time.advance(std::max<std::int64_t>(0, at - (stampedAhead ? 3 : 0) - rig.time.nowMs()));
            if (stampedAhead) {
                const unsigned char on[] = { 0x90, static_cast<unsigned char>(key), 90 };
                const unsigned char off[] = { 0x80, static_cast<unsigned char>(key), 0 };
                rig.window->trainer().handleMidiMessage(on, 3, at * 1000);
                rig.time.advance(3);
                rig.window->trainer().handleMidiMessage(off, 3, (at + 100) * 1000);
                continue;
            }
            controller.playFromKeyboard(key, true, at);
            controller.playFromKeyboard(key, false, at + 100);
            QCOMPARE(controller.inTimeRun()->cursorAt(rig.time.nowMs()) >= 0, true);
        }
        QVERIFY2(status->text().contains("In time: bar"), qPrintable(status->text()));
        rig.time.advance(5000); // past the last bar
        QVERIFY(!controller.inTimeRun());
        const auto& page = controller.lastTimedPage();
        QVERIFY(page);
        QCOMPARE(*page->result.notes[0].errorMs, 30.0);
        QCOMPARE(page->result.notes[0].grade, Grade::Ok);
        QCOMPARE(rig.window->trainer().settings().studioRun.goodWithinMs, 25);
        QCOMPARE(*page->result.notes[1].errorMs, -200.0);
        QCOMPARE(page->result.notes[1].grade, Grade::Early);
        QCOMPARE(page->result.notes[2].grade, Grade::Missed);
        QCOMPARE(page->result.missed, 1);
        QCOMPARE(*page->result.notes[schedule.notes.size() - 1].errorMs, 0.0); // the key stamped ahead
        // Clicks for the count-in and both bars: 12 beats, three downbeats.
        QCOMPARE(clicksSent().size(), std::size_t(12));
        QCOMPARE(std::ranges::count(clicksSent(), 76), 3);
        QVERIFY2(status->text().contains("Missed: 1"), qPrintable(status->text()));
        QCOMPARE(kept.size(), std::size_t(1));
        // Four of six in time, below 80 %: the tempo follows, 5 % slower.
        QCOMPARE(rig.window->trainer().settings().studioRun.tempo, 114);
        // The timing strip: a tick for each note played, the early one left of its place.
        QCOMPARE(studio->score()->timingMarks().size(), schedule.notes.size() - 1);
        QCOMPARE(studio->score()->timingMarks()[1].errorMs, -200.0);
        QCOMPARE(studio->findChild<QSpinBox*>("sbRunTempo")->value(), 114);
        QDir().mkpath("renders");
        QVERIFY(studio->grab().save("renders/studio-in-time.png")); // to look at: the grades' colours
    }

    // A piece from the library: played through page by page waiting for the
    // learner, kept with its measures; then one hand, some measures, a loop.
    void aLibraryPieceIsPractisedHandByHand()
    {
        WindowRig rig;
        rig.window->showStudio();
        StudioWindow* studio = rig.window->studioWindow();
        QVERIFY(QTest::qWaitForWindowExposed(studio));
        StudioController& controller = rig.window->trainer().studio();
        std::vector<RecordedRun> kept;
        controller.onRecordRun = [&kept](const RecordedRun& run) { kept.push_back(run); };
        auto* pieces = studio->findChild<QComboBox*>("cbPieces");
        QVERIFY(pieces->count() >= 21); // generated lines, then the library
        const int minuet = pieces->findText("Level 5: Minuet in G (both hands)");
        QVERIFY(minuet > 0);
        pieces->setCurrentIndex(minuet);
        emit pieces->activated(minuet);
        QVERIFY(controller.piece());
        QCOMPARE(controller.piece()->name, std::string("minuet-in-g-both-hands.musicxml"));
        QCOMPARE(studio->findChild<QLabel*>("lblPiece")->text(), QString("<b>Minuet in G (both hands)</b>"));
        QVERIFY(studio->findChild<QComboBox*>("cbPieceHands")->isEnabled());
        QCOMPARE(studio->findChild<QSpinBox*>("sbPieceTo")->value(), 16);
        QVERIFY(rig.window->trainer().settings().studioPhrases);
        QCOMPARE(rig.window->trainer().settings().studioRun.tempo, 88); // the piece's own

        // Both hands, waiting: every onset played in order, page after page.
        studio->findChild<QSpinBox*>("sbRunBars")->setValue(8);
        studio->findChild<QPushButton*>("btStudioRun")->click();
        QVERIFY(controller.run());
        QCOMPARE(controller.runMusic()->clefs.size(), std::size_t(2));
        QDir().mkpath("renders");
        QVERIFY(studio->grab().save("renders/studio-piece.png")); // to look at
        int pages = 0;
        while (controller.run()) {
            const int line = controller.run()->lineNumber();
            pages = std::max(pages, line);
            const PhraseItem item = controller.run()->line()[static_cast<std::size_t>(controller.run()->cursor())];
            for (const WrittenNote& note : item.notes)
                controller.playFromKeyboard(note.midi(), true);
            for (const WrittenNote& note : item.notes)
                controller.playFromKeyboard(note.midi(), false);
            rig.time.advance(100); // keys of one chord, then the next
        }
        QCOMPARE(pages, 2);
        QCOMPARE(kept.size(), std::size_t(1));
        QCOMPARE(kept[0].piece, std::string("minuet-in-g-both-hands.musicxml"));
        QCOMPARE(kept[0].staff, std::string("grand"));
        QCOMPARE(kept[0].misses, 0);
        QCOMPARE(kept[0].notes.back().measure, 15);

        // The left hand, measures 3 to 4, in a loop: only the bass staff, round and round.
        studio->findChild<QComboBox*>("cbPieceHands")->setCurrentIndex(2);
        studio->findChild<QSpinBox*>("sbPieceFrom")->setValue(3);
        studio->findChild<QSpinBox*>("sbPieceTo")->setValue(4);
        studio->findChild<QCheckBox*>("cbPieceLoop")->click();
        QCOMPARE(controller.pieceChoice(), (PieceChoice { 1, 2, 3, true }));
        studio->findChild<QPushButton*>("btStudioRun")->click();
        QCOMPARE(controller.runMusic()->clefs, std::vector { StaffClef::Bass });
        QCOMPARE(controller.runMusic()->measures.size(), std::size_t(2));
        QCOMPARE(controller.pageFirstMeasure(), 2);
        for (int round = 0; round < 2; ++round)
            for (const PhraseItem& item : phraseOf(*controller.runMusic())) {
                controller.playFromKeyboard(item.notes.front().midi(), true);
                controller.playFromKeyboard(item.notes.front().midi(), false);
                rig.time.advance(100);
            }
        QVERIFY(controller.run()); // looping until stopped
        QCOMPARE(controller.run()->lineNumber(), 3);
        studio->findChild<QPushButton*>("btStudioRun")->click();
        QCOMPARE(kept.back().hand, 1);
        QCOMPARE(kept.back().staff, std::string("bass"));

        // Saved for a teacher: the passage reads back as it is; a worksheet of it is a PDF.
        QTemporaryDir folder;
        QVERIFY(studio->saveMusicXml(folder.filePath("passage.musicxml")));
        const PieceReading passage = readPieceFile(folder.filePath("passage.musicxml").toStdString());
        QVERIFY(passage.piece);
        QCOMPARE(passage.piece->music, excerptOf(staffOf(controller.piece()->music, 1), 2, 3));
        QVERIFY(studio->saveWorksheet(folder.filePath("passage.pdf")));
        QFile pdf(folder.filePath("passage.pdf"));
        QVERIFY(pdf.open(QIODevice::ReadOnly) && pdf.read(5) == "%PDF-");

        // Back to generated lines.
        pieces->setCurrentIndex(0);
        emit pieces->activated(0);
        QVERIFY(!controller.piece());
    }

    // A piece in time is played a part at a time: a pickup counted in to the
    // bar after it, then, where the key and meter change, a part of its own
    // with its own count-in; each part is kept with its measures.
    void aPieceInTimeIsPlayedPartByPart()
    {
        WindowRig rig;
        rig.window->showStudio();
        StudioWindow* studio = rig.window->studioWindow();
        QVERIFY(QTest::qWaitForWindowExposed(studio));
        StudioController& controller = rig.window->trainer().studio();
        std::vector<RecordedRun> kept;
        controller.onRecordRun = [&kept](const RecordedRun& run) { kept.push_back(run); };
        QTemporaryDir folder;
        QFile file(folder.filePath("waltz.musicxml"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(R"(<score-partwise><work><work-title>Waltz</work-title></work><part id="P1">
            <measure number="0" implicit="yes"><attributes><divisions>1</divisions><key><fifths>0</fifths></key>
              <time><beats>3</beats><beat-type>4</beat-type></time><clef><sign>G</sign><line>2</line></clef></attributes>
              <sound tempo="120"/><note><pitch><step>G</step><octave>4</octave></pitch><duration>1</duration><type>quarter</type></note></measure>
            <measure number="1"><note><pitch><step>C</step><octave>5</octave></pitch><duration>3</duration><type>half</type><dot/></note></measure>
            <measure number="2"><attributes><key><fifths>1</fifths></key><time><beats>2</beats><beat-type>4</beat-type></time></attributes>
              <note><pitch><step>F</step><alter>1</alter><octave>4</octave></pitch><duration>2</duration><type>half</type></note></measure>
            </part></score-partwise>)");
        file.close();
        QVERIFY(rig.window->openPiece(file.fileName()));
        QCOMPARE(rig.window->trainer().settings().studioRun.tempo, 120);
        studio->findChild<QCheckBox*>("cbRunInTime")->click();
        studio->findChild<QPushButton*>("btStudioRun")->click();

        // The first part: 3/4 with its pickup, two bars counted in (two seconds at
        // least), then the two beats before the pickup's.
        const InTimeRun* timed = controller.inTimeRun();
        QVERIFY(timed);
        QCOMPARE(timed->music().measures.size(), std::size_t(2));
        QCOMPARE(timed->downbeatMs() - rig.time.nowMs(), StudioController::CountInLeadMs + 2 * 1500 + 2 * 500);
        for (const DueNote& due : timed->schedule().notes) {
            const std::int64_t at = timed->downbeatMs() + static_cast<std::int64_t>(due.startMs);
            rig.time.advance(at - rig.time.nowMs());
            controller.playFromKeyboard(due.midi, true, at);
            controller.playFromKeyboard(due.midi, false, at + static_cast<std::int64_t>(due.lengthMs) - 20);
        }
        rig.time.advance(2000);
        // The second part follows by itself, in G major and 2/4.
        timed = controller.inTimeRun();
        QVERIFY(timed);
        QCOMPARE(timed->music().key.fifths, 1);
        QCOMPARE(timed->music().time, (TimeSignature { 2, 4 }));
        QCOMPARE(controller.pageFirstMeasure(), 2);
        QCOMPARE(kept.size(), std::size_t(1));
        QCOMPARE(kept[0].firstMeasure, 0);
        QCOMPARE(kept[0].lastMeasure, 1);
        QCOMPARE(kept[0].notesRead, 2);
        QCOMPARE(kept[0].timedNotes.back().measure, 1);
        const DueNote last = timed->schedule().notes.front();
        const std::int64_t at = timed->downbeatMs() + static_cast<std::int64_t>(last.startMs);
        rig.time.advance(at - rig.time.nowMs());
        controller.playFromKeyboard(last.midi, true, at);
        rig.time.advance(3000);
        QVERIFY(!controller.inTimeRun()); // the piece is over
        QCOMPARE(kept.size(), std::size_t(2));
        QCOMPARE(kept[1].firstMeasure, 2);
        QCOMPARE(kept[1].piece, std::string("waltz.musicxml"));
    }

    // A file that cannot be practised is said so, and the piece before stays;
    // one with what cannot be read says what was left out.
    void aPieceThatCannotBeReadIsSaidSo()
    {
        WindowRig rig;
        rig.window->showStudio();
        StudioWindow* studio = rig.window->studioWindow();
        QTemporaryDir folder;
        QFile bad(folder.filePath("notes.musicxml"));
        QVERIFY(bad.open(QIODevice::WriteOnly) && bad.write("<html><body>not a score</body></html>") > 0);
        bad.close();
        QVERIFY(!rig.window->openPiece(bad.fileName()));
        QCOMPARE(rig.dialogs.shown.size(), std::size_t(1));
        QCOMPARE(rig.dialogs.shown[0].text, QString("\"notes.musicxml\" cannot be opened. The file is neither MusicXML nor MIDI."));
        QVERIFY(!rig.window->trainer().studio().piece());

        QFile graced(folder.filePath("graced.musicxml"));
        QVERIFY(graced.open(QIODevice::WriteOnly));
        graced.write(R"(<score-partwise><part id="P1"><measure number="1"><attributes><divisions>1</divisions></attributes>
            <note><grace/><pitch><step>D</step><octave>4</octave></pitch><type>eighth</type></note>
            <note><pitch><step>C</step><octave>4</octave></pitch><duration>4</duration><type>whole</type></note></measure></part></score-partwise>)");
        graced.close();
        QVERIFY(rig.window->openPiece(graced.fileName()));
        QCOMPARE(studio->findChild<QLabel*>("lblPiece")->text(), QString("<b>graced</b>")); // no title: the file's name
        QCOMPARE(studio->findChild<QLabel*>("lblPieceLeftOut")->text(), QString("Not read: grace notes"));
        QVERIFY(!studio->findChild<QComboBox*>("cbPieceHands")->isEnabled()); // one staff
    }

    // A MIDI file opens as a MusicXML file does, read as notation: both hands on their staves.
    void aMidiFileOpensAsAPiece()
    {
        WindowRig rig;
        rig.window->showStudio();
        StudioWindow* studio = rig.window->studioWindow();
        QVERIFY(rig.window->openPiece(VELMORA_SOURCE_DIR "/tests/score/fixtures/midi/ode-to-joy-both-hands.mid"));
        QVERIFY(rig.dialogs.shown.empty());
        const auto& piece = rig.window->trainer().studio().piece();
        QVERIFY(piece);
        QCOMPARE(piece->music.clefs, (std::vector { StaffClef::Treble, StaffClef::Bass }));
        QVERIFY(studio->findChild<QComboBox*>("cbPieceHands")->isEnabled());
    }

    // Tapping with the click measures the learner's lag; a page in time then
    // takes it off every key, so a key that lags as much is on time.
    void tappingWithTheClickIsAllowedForInTime()
    {
        WindowRig rig;
        rig.window->showStudio();
        StudioWindow* studio = rig.window->studioWindow();
        QVERIFY(QTest::qWaitForWindowExposed(studio));
        StudioController& controller = rig.window->trainer().studio();
        studio->findChild<QRadioButton*>("rbStudioPhrases")->click();
        controller.stopRun();
        studio->findChild<QPushButton*>("btCalibrate")->click();
        const TapCalibration* calibration = controller.calibration();
        QVERIFY(calibration);
        auto* status = studio->findChild<QLabel*>("studioStatus");
        QVERIFY2(status->text().startsWith("Listen to four clicks"), qPrintable(status->text()));
        for (int tap = 0; tap < TapCalibration::Taps; ++tap) {
            const std::int64_t click = calibration->clicks()[static_cast<std::size_t>(TapCalibration::CountIn + tap)].atMs;
            rig.time.advance(click + 30 - rig.time.nowMs());
            controller.playFromKeyboard(60, true, click + 30);
            controller.playFromKeyboard(60, false, click + 130);
        }
        QCOMPARE(status->text(), QString("Tap with the click: 8 of 8"));
        rig.time.advance(1000);
        QVERIFY(!controller.calibration());
        QCOMPARE(rig.window->trainer().settings().studioRun.inputLagMs, 30);
        QCOMPARE(status->text(), QString("Your taps come 30 ms after the click: pages played in time allow for it."));

        // A page in time: its first key 30 ms late is judged on time.
        controller.setRunSeed(5);
        studio->findChild<QCheckBox*>("cbRunRhythm")->click();
        studio->findChild<QCheckBox*>("cbRunInTime")->click();
        studio->findChild<QPushButton*>("btStudioRun")->click();
        const InTimeRun* timed = controller.inTimeRun();
        QVERIFY(timed);
        const DueNote first = timed->schedule().notes.front();
        const std::int64_t at = timed->downbeatMs() + static_cast<std::int64_t>(first.startMs) + 30;
        rig.time.advance(at - rig.time.nowMs());
        controller.playFromKeyboard(first.midi, true, at);
        controller.stopRun();
        QCOMPARE(*controller.lastTimedPage()->result.notes.front().errorMs, 0.0);
    }

    // The clicks are heard on their beats; a key the program sounds is heard
    // after the output's latency (12 ms here), so it is judged where it is
    // heard: played 12 ms early, it sounds on the beat. A keyboard with a
    // voice of its own is judged at the key, and the screen's keys are sounded.
    void aSoundedKeyIsJudgedWhereItIsHeard_data()
    {
        QTest::addColumn<bool>("keyboardSounded");
        QTest::addColumn<bool>("fromTheScreen");
        QTest::addColumn<double>("judgedMs");
        QTest::newRow("keyboard sounded by the program") << true << false << 0.0;
        QTest::newRow("keyboard with its own voice") << false << false << -12.0;
        QTest::newRow("a key of the screen") << false << true << 0.0;
    }
    void aSoundedKeyIsJudgedWhereItIsHeard()
    {
        QFETCH(bool, keyboardSounded);
        QFETCH(bool, fromTheScreen);
        QFETCH(double, judgedMs);
        WindowRig rig;
        rig.output.latencyMs = 12;
        rig.window->trainer().setSoundKeyboardNotes(keyboardSounded);
        rig.window->showStudio();
        StudioWindow* studio = rig.window->studioWindow();
        QVERIFY(QTest::qWaitForWindowExposed(studio));
        StudioController& controller = rig.window->trainer().studio();
        studio->findChild<QRadioButton*>("rbStudioPhrases")->click();
        controller.stopRun();
        controller.setRunSeed(5);
        studio->findChild<QCheckBox*>("cbRunRhythm")->click();
        studio->findChild<QCheckBox*>("cbRunInTime")->click();
        studio->findChild<QPushButton*>("btStudioRun")->click();
        const InTimeRun* timed = controller.inTimeRun();
        QVERIFY(timed);
        const DueNote first = timed->schedule().notes.front();
        const std::int64_t at = timed->downbeatMs() + static_cast<std::int64_t>(first.startMs) - 12;
        rig.time.advance(at - rig.time.nowMs());
        if (fromTheScreen)
            controller.press(first.midi, at);
        else
            controller.playFromKeyboard(first.midi, true, at);
        controller.stopRun();
        QCOMPARE(*controller.lastTimedPage()->result.notes.front().errorMs, judgedMs);
    }

    // Where the sound can schedule them, every click of the page is handed to
    // it at the start, on its own clock, and none is sent from the timer.
    void theMetronomeIsScheduledOnTheSoundsOwnClock()
    {
        WindowRig rig;
        rig.output.schedules = true;
        rig.window->showStudio();
        StudioWindow* studio = rig.window->studioWindow();
        studio->findChild<QCheckBox*>("cbRunRhythm")->click();
        studio->findChild<QSpinBox*>("sbRunBars")->setValue(2);
        studio->findChild<QCheckBox*>("cbRunInTime")->click();
        studio->findChild<QSpinBox*>("sbRunTempo")->setValue(120);
        studio->findChild<QRadioButton*>("rbStudioPhrases")->click();
        StudioController& controller = rig.window->trainer().studio();
        QVERIFY(controller.inTimeRun());
        QCOMPARE(rig.output.sentLater.size(), std::size_t(12)); // count-in and two bars of four
        for (std::size_t i = 0; i < rig.output.sentLater.size(); ++i) {
            QCOMPARE(rig.output.sentLater[i].second, StudioController::CountInLeadMs + static_cast<int>(i) * 500);
            QCOMPARE(rig.output.sentLater[i].first & 0xFFFF, ShortMessage(i % 4 == 0 ? 0x4C99 : 0x4D99)); // 76 on the downbeat, else 77
        }
        rig.time.advance(8000);
        QVERIFY(!controller.inTimeRun());
        for (ShortMessage message : rig.output.sent)
            QVERIFY((message & 0xFF) != 0x99); // nothing clicked from the timer
        // A page stopped early leaves no clicks behind.
        const int cancels = rig.output.cancels;
        studio->findChild<QPushButton*>("btStudioRun")->click();
        QVERIFY(controller.inTimeRun());
        studio->findChild<QPushButton*>("btStudioRun")->click();
        QVERIFY(rig.output.cancels > cancels);
    }

    // Listen (its button and Ctrl+L) plays the page a run waits on through
    // the sound's clock on the page's channel, the learner's instrument on
    // it; the button stops it, as does a key, and the run goes on. Hidden by
    // the option, neither the button nor Ctrl+L is there.
    void listenPlaysThePageAndStopsAtOnce()
    {
        WindowRig rig;
        rig.output.schedules = true;
        rig.window->showStudio();
        StudioWindow* studio = rig.window->studioWindow();
        QVERIFY(QTest::qWaitForWindowExposed(studio));
        StudioController& controller = rig.window->trainer().studio();
        studio->findChild<QCheckBox*>("cbRunRhythm")->click();
        studio->findChild<QSpinBox*>("sbRunBars")->setValue(2);
        studio->findChild<QRadioButton*>("rbStudioPhrases")->click();
        QVERIFY(controller.run());
        auto* listen = studio->findChild<QPushButton*>("btStudioListen");
        auto* listenPlayed = studio->findChild<QPushButton*>("btStudioListenPlayed");
        QVERIFY(listen && listenPlayed);
        QVERIFY(listen->isVisible() && listen->isEnabled());
        QVERIFY(!listenPlayed->isEnabled()); // nothing played in time yet
        const auto pageNotes = [&rig] {
            std::size_t notes = 0;
            for (const auto& [message, delayMs] : rig.output.sentLater)
                notes += (message & 0xFF) == 0x91;
            return notes;
        };
        const auto sentToThePage = [&rig](ShortMessage message) { return std::ranges::count(rig.output.sent, message); };
        listen->click();
        QVERIFY(controller.listening() && !controller.run());
        rig.time.advance(3500); // a bar counted in at 80
        QVERIFY(pageNotes() > 0);
        QCOMPARE(sentToThePage(makeShortMessage(0xC1, 0, 0)), 1); // the learner's instrument (the piano) on the page's channel
        QCOMPARE(listen->text(), QString("Stop &listening"));
        QVERIFY(studio->findChild<QLabel*>("studioStatus")->text().startsWith("Listen"));
        const int cancels = rig.output.cancels;
        listen->click();
        QVERIFY(!controller.listening() && controller.run()); // the run waits on its page again
        QVERIFY(rig.output.cancels > cancels);
        QCOMPARE(sentToThePage(makeShortMessage(0xB1, 123, 0)), 1);
        QCOMPARE(listen->text(), QString("&Listen"));

        QTest::keyClick(studio, Qt::Key_L, Qt::ControlModifier);
        QVERIFY(controller.listening());
        QTest::keyClick(studio, Qt::Key_Z); // any key
        QVERIFY(!controller.listening() && controller.run());
        QCOMPARE(controller.run()->cursor(), 0); // the key was not taken for a note
        QCOMPARE(sentToThePage(makeShortMessage(0xB1, 123, 0)), 2);

        // Stop (the run's button) ends both; closing the studio silences it too.
        QTest::keyClick(studio, Qt::Key_L, Qt::ControlModifier);
        QVERIFY(controller.listening());
        studio->findChild<QPushButton*>("btStudioRun")->click();
        QVERIFY(!controller.listening() && !controller.isRunning());
        QCOMPARE(sentToThePage(makeShortMessage(0xB1, 123, 0)), 3);
        // The next page heard before it is played: Start (so it reads) plays it.
        auto* startStop = studio->findChild<QPushButton*>("btStudioRun");
        QTest::keyClick(studio, Qt::Key_L, Qt::ControlModifier);
        QVERIFY(controller.listening() && !controller.listening()->pausedRun);
        QCOMPARE(startStop->text(), QString("&Start"));
        startStop->click();
        QVERIFY(!controller.listening() && controller.run());
        QCOMPARE(startStop->text(), QString("&Stop"));
        QTest::keyClick(studio, Qt::Key_L, Qt::ControlModifier);
        QVERIFY(controller.listening());
        const auto silenced = sentToThePage(makeShortMessage(0xB1, 123, 0));
        studio->close();
        QVERIFY(!controller.listening());
        QCOMPARE(sentToThePage(makeShortMessage(0xB1, 123, 0)), silenced + 1);

        // Hidden: no button, and Ctrl+L does nothing.
        rig.window->showStudio();
        QVERIFY(QTest::qWaitForWindowExposed(studio));
        RunSettings hidden = rig.window->trainer().settings().studioRun;
        hidden.listeningHidden = true;
        rig.window->trainer().chooseStudioPractice(true, hidden);
        studio->refresh();
        QVERIFY(!listen->isVisible() && !listenPlayed->isVisible());
        const std::size_t notes = pageNotes();
        QTest::keyClick(studio, Qt::Key_L, Qt::ControlModifier);
        QVERIFY(!controller.listening());
        QCOMPARE(pageNotes(), notes);
        studio->findChild<QSpinBox*>("sbRunTempo")->setValue(100); // a choice made keeps it hidden
        studio->refresh();
        QVERIFY(!listen->isVisible());
    }

    void aTimedRunMovesOnByItself()
    {
        WindowRig rig;
        rig.window->showStudio();
        StudioWindow* studio = rig.window->studioWindow();
        studio->findChild<QCheckBox*>("cbRunTimed")->click();
        studio->findChild<QSpinBox*>("sbRunPace")->setValue(60);
        studio->findChild<QRadioButton*>("rbStudioPhrases")->click();
        StudioController& controller = rig.window->trainer().studio();
        std::vector<RecordedRun> kept;
        controller.onRecordRun = [&kept](const RecordedRun& run) { kept.push_back(run); };
        QVERIFY(controller.run());
        rig.time.advance(3500); // three notes' time, none played
        QCOMPARE(controller.run()->cursor(), 3);
        QCOMPARE(controller.run()->result().misses, 3);
        studio->findChild<QPushButton*>("btStudioRun")->click(); // Stop
        QVERIFY(!controller.run());
        rig.time.advance(5000);
        QCOMPARE(controller.lastRunResult()->misses, 3);
        QVERIFY(kept.empty()); // nobody played it: not kept
    }

    // However the program ends, a run under way is kept: here the main window
    // closes first, with the studio still open.
    void aRunUnderWayIsKeptWhenTheMainWindowCloses()
    {
        WindowRig rig;
        rig.window->showStudio();
        StudioWindow* studio = rig.window->studioWindow();
        StudioController& controller = rig.window->trainer().studio();
        std::vector<RecordedRun> kept;
        controller.onRecordRun = [&kept](const RecordedRun& run) { kept.push_back(run); };
        studio->findChild<QRadioButton*>("rbStudioPhrases")->click();
        QVERIFY(controller.run());
        clickKey(studio->keys(), *controller.run()->line()[0].keys().begin());
        rig.window->close();
        QCOMPARE(kept.size(), std::size_t(1));
        QCOMPARE(kept[0].notes.size(), std::size_t(1));
    }

    void runsAreChartedAndListedAndExported()
    {
        QTemporaryDir folder;
        ProgressStore store;
        QVERIFY(store.open(folder.filePath("progress.db")) == ProgressStore::Opened::Fresh);
        const std::int64_t now = QDateTime::currentMSecsSinceEpoch();
        constexpr std::int64_t DayMs = 24LL * 3600 * 1000;
        RecordedRun fast { now - 3 * DayMs, "treble", 2, 1, false, 0, true, 1, 2, 24, 1, 30000,
            { { 1, 0, true, 900 }, { 1, 1, false, 1500 } }, 0, 0, {}, {}, -1, 0, 0 };
        RecordedRun careless = fast;
        careless.misses = 10; // 24 of 34: below 90 %, listed but not charted
        RecordedRun alto = fast;
        alto.staff = "alto";
        alto.startedAtMs = now - DayMs;
        QVERIFY(store.write({}, {}, {}, { fast, careless, alto }));
        ProgressWindow window(store, Language::English);
        window.show();
        auto* runs = window.findChild<QTableWidget*>("runTable");
        QCOMPARE(runs->rowCount(), 3);
        QCOMPARE(runs->item(0, 1)->text(), QString("alto")); // newest first
        QCOMPARE(runs->item(2, 2)->text(), QString("D")); // two sharps: D major
        QCOMPARE(runs->item(2, 6)->text(), QString("96%"));
        QCOMPARE(runs->item(2, 7)->text(), QString("48")); // 24 notes in 30 s
        auto* chart = window.findChild<QChartView*>("runChart");
        QCOMPARE(chart->chart()->series().size(), qsizetype(2)); // one line a clef
        QBuffer csv;
        csv.open(QIODevice::WriteOnly);
        QVERIFY(store.exportCsv(csv));
        const QString text = QString::fromUtf8(csv.data());
        QCOMPARE(text.count("\r\nrun,"), qsizetype(3));
        QCOMPARE(text.count("\r\nrun_note,"), qsizetype(6));
        QVERIFY(text.contains("\r\nrecord,run,start,staff,key_fifths,level,timed,pace,read_ahead,span,lines,notes,misses,duration_ms,"
                              "rhythm_level,tempo,piece,hand,first_measure,last_measure\r\n"));
        // Two runs started in the same millisecond (fast and careless) are told apart by their ids.
        for (int run = 1; run <= 3; ++run)
            QCOMPARE(text.count(QString("\r\nrun_note,%1,").arg(run)), qsizetype(2));
        // Pages played in time: the fastest tempo at 90 % or more by rhythm
        // level, and the values most often off time; shown once there are any.
        QVERIFY(window.findChild<QWidget*>("timedPages")->isHidden());
        RecordedRun page { now - DayMs, "treble", 0, 0, false, 0, false, 0, 1, 19, 1, 20000, {}, 0, 0, {}, {}, -1, 0, 0 };
        page.rhythmLevel = 5;
        page.tempo = 104;
        page.timedNotes = { { 0, "C4", "e", -80, 200, "early", true }, { 1, "D4", "q", 5, 450, "good", true } };
        RecordedRun slower = page;
        slower.startedAtMs -= DayMs;
        slower.tempo = 92;
        QVERIFY(store.write({}, {}, {}, { page, slower }));
        ProgressWindow again(store, Language::English);
        again.show();
        QVERIFY(!again.findChild<QWidget*>("timedPages")->isHidden());
        auto* tempos = again.findChild<QChartView*>("timedChart");
        QCOMPARE(tempos->chart()->series().size(), qsizetype(1));
        QCOMPARE(tempos->chart()->series()[0]->objectName(), QString("level5"));
        auto* values = again.findChild<QTableWidget*>("valueTimingTable");
        QCOMPARE(values->rowCount(), 2);
        QCOMPARE(values->item(0, 0)->text(), QString("e")); // the one off time first
        QCOMPARE(values->item(0, 2)->text(), QString("2"));
        // Pieces: listed with their best tempo in time, and kept off the rhythm levels' chart.
        QVERIFY(again.findChild<QTableWidget*>("pieceTable")->parentWidget()->isHidden());
        RecordedRun minuet = page;
        minuet.piece = "minuet-in-g.musicxml";
        minuet.rhythmLevel = 0;
        minuet.tempo = 100;
        QVERIFY(store.write({}, {}, {}, { minuet }));
        ProgressWindow third(store, Language::English);
        third.show();
        auto* pieces = third.findChild<QTableWidget*>("pieceTable");
        QVERIFY(!pieces->parentWidget()->isHidden());
        QCOMPARE(pieces->rowCount(), 1);
        QCOMPARE(pieces->item(0, 0)->text(), QString("minuet-in-g"));
        QCOMPARE(pieces->item(0, 2)->text(), QString("100"));
        QCOMPARE(third.findChild<QChartView*>("timedChart")->chart()->series().size(), qsizetype(1));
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
