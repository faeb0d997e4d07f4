// SPDX-License-Identifier: GPL-3.0-or-later
#include "InstrumentList.h"
#include "KeyboardDialog.h"
#include "Magnifier.h"
#include "WindowRig.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QtTest>

#include <cstdio>
#include <unistd.h>

using namespace velmora;
using namespace velmora::test;

namespace {

QRect placeInWindow(const QWidget* widget) { return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size()); }

// White-key letters in the order they lie within an octave, starting at C because the octave
// number changes there. The keyboard test indexes this string: positions 2 (E) and 6 (B) are the
// naturals with no black key to their right.
const char* const Naturals = "CDEFGAB";

// Calls back on every paint of the widget it watches.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(std::function<void()> painted)
        : m_painted(std::move(painted))
    {
    }
    // An event filter runs before the watched widget handles the event, so the callback sees the
    // program as it stands just before the painting. The base class's result is passed on, which
    // lets the paint go ahead as usual.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            m_painted();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_painted;
};

} // namespace

// The class has no fields, so tests hand nothing to each other through it. Qt Test runs the
// private slots in the order they are declared, and a slot with a twin named with _data runs once
// for each row that the twin adds. A failed QCOMPARE or QVERIFY returns from the slot at once,
// which matters wherever a test must clean up after itself.
class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    // The ways-to-play dialog's microphone: the option listens (the mark
    // shows beside the keys), the instrument and the tuning are kept, the
    // level meter reads the microphone and hints when it is too low or clips.
    void theMicrophoneIsChosenInTheWaysToPlayDialog()
    {
        WindowRig rig;
        rig.window->activateWindow();
        // Qt delivers shortcuts and keyboard focus to the active window, and activation goes
        // through the window system, so the test waits for it before sending Ctrl+K.
        QVERIFY(QTest::qWaitForWindowActive(rig.window.get()));
        QTest::keyClick(rig.window.get(), Qt::Key_K, Qt::ControlModifier);
        KeyboardDialog* dialog = rig.window->keyboardDialog();
        QVERIFY(dialog && dialog->isVisible());
        auto* listen = dialog->findChild<QCheckBox*>("cbListenInstrument");
        auto* mark = rig.find("imgMicrophone");
        // The mark must start hidden, or its showing after the click below would prove nothing.
        QVERIFY(listen && mark && !mark->isVisible());
        QCOMPARE(dialog->findChild<QLabel*>("lbMicrophone")->text(), QString("Not listening"));

        listen->click();
        QVERIFY(rig.window->trainer().isListening());
        // The ring stands for an open microphone here: it is set while the trainer listens and
        // must be gone again after the second click at the end of the test.
        QVERIFY(rig.microphone.ring);
        QVERIFY(mark->isVisible());
        QCOMPARE(dialog->findChild<QLabel*>("lbMicrophone")->text(), QString("test microphone"));

        auto* instrument = dialog->findChild<QComboBox*>("cbInstrumentPreset");
        QCOMPARE(instrument->count(), 9);
        // A key press on the closed list moves the row and emits activated, as a user's choice
        // does. Setting the index from code would not emit that signal.
        QTest::keyClick(instrument, Qt::Key_Down); // the list's second row: the voice
        const QString chosen = rig.window->trainer().settings().instrumentPreset;
        QCOMPARE(chosen, QString("voice"));
        auto* tuning = dialog->findChild<QSpinBox*>("sbTuning");
        QCOMPARE(tuning->minimum(), 415);
        QCOMPARE(tuning->maximum(), 466);
        // 442 lies inside the limits just checked. A spin box would clamp a value outside them,
        // and the comparison with the settings would then fail.
        tuning->setValue(442);
        QCOMPARE(rig.window->trainer().settings().tuningA4, 442);

        auto* hint = dialog->findChild<QLabel*>("lbLevelHint");
        // Feeds one reading fewer than the limit, so the hint must still be empty. The next
        // reading at -70 completes the count and brings the hint up.
        for (int reading = 0; reading < KeyboardDialog::TooLowReadings - 1; ++reading)
            dialog->showLevel(-70);
        QVERIFY(hint->text().isEmpty()); // a quiet moment is no fault
        dialog->showLevel(-70);
        QVERIFY(hint->text().contains("hears very little"));
        // One reading of -20 is enough to clear the hint, while the clipping hint below needs no
        // run of readings either: a single -1 shows it.
        dialog->showLevel(-20);
        QVERIFY(hint->text().isEmpty());
        dialog->showLevel(-1);
        QVERIFY(hint->text().contains("clips"));
        QCOMPARE(dialog->findChild<QProgressBar*>("pbLevel")->value(), -1);

        // The sound input: the server's choice first, then its sources; a
        // chosen one is listened to at once and remembered.
        auto* sources = dialog->findChild<QComboBox*>("cbMicrophoneSource");
        QCOMPARE(sources->count(), 3);
        QCOMPARE(sources->itemText(2), QString("capture B"));
        sources->setFocus();
        // End moves to the last row, index 2, which is the "capture B" checked above. Like the
        // Down key earlier, it counts as a choice by the user.
        QTest::keyClick(sources, Qt::Key_End);
        QCOMPARE(rig.window->trainer().settings().microphoneSource, QString("capture B"));
        // The setting and the microphone are checked separately: the first shows that the choice
        // is remembered, the second that it reached the device. Listening must also survive the
        // change of source.
        QCOMPARE(rig.microphone.chosen, std::string("capture B"));
        QVERIFY(rig.window->trainer().isListening());

        listen->click();
        QVERIFY(!rig.window->trainer().isListening());
        QVERIFY(!mark->isVisible());
        QVERIFY(!rig.microphone.ring);
    }

    void controlsHaveTheirPlaceAndSize_data()
    {
        // The column names and types must match the QFETCH calls in the test of the same name,
        // since Qt looks the values up by name at run time and checks the type there.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        // Rectangles are in window coordinates, not relative to a control's parent, so a control
        // inside a panel or group box is listed at its place in the whole window.
        const struct {
            const char* name;
            int x, y, w, h;
        } rows[] = {
            { "Image4", 20, 5, 48, 48 },
            { "Bevel1", 8, 64, 209, 2 },
            { "Label9", 15, 130, 218, 13 },
            { "panWord", 252, 12, 172, 141 },
            { "Shape2", 252, 12, 172, 141 },
            { "Shape3", 241, 24, 145, 143 },
            { "sp1", 345, 55, 16, 2 },
            { "sp4", 345, 28, 16, 2 },
            { "spd1", 345, 109, 16, 2 },
            { "spd4", 345, 136, 16, 2 },
            { "Shape10", 268, 64, 129, 2 },
            { "Shape14", 268, 100, 129, 2 },
            { "Image2", 256, 18, 32, 32 },
            { "lbRes", 383, 108, 38, 41 },
            { "Image3", 252, 138, 15, 15 },
            { "imgYF", 344, 105, 16, 8 },
            { "imgGY", 275, 52, 23, 60 },
            { "imgDY", 275, 66, 26, 32 },
            { "lbBD", 336, 99, 10, 18 },
            { "Panel67", 449, 16, 129, 25 },
            { "Panel68", 449, 48, 129, 25 },
            { "Panel69", 449, 80, 129, 25 },
            { "Panel70", 449, 112, 129, 25 },
            { "Panel71", 449, 144, 129, 25 },
            { "Shape4", 578, 28, 17, 2 },
            { "Shape8", 577, 158, 33, 2 },
            { "Shape9", 593, 28, 3, 131 },
            { "GroupBox1", 608, 8, 298, 137 },
            { "rbHigh", 624, 32, 65, 17 },
            { "rbLow", 686, 32, 91, 17 },
            { "Panel11", 752, 25, 147, 25 },
            { "rbSingle", 766, 32, 69, 17 }, // 2 px wider than designed: "Single note" fits at every scale
            { "rbMix", 837, 32, 60, 17 },
            { "cbListen", 624, 54, 77, 17 },
            { "cbAutoPlay", 704, 54, 77, 17 },
            { "cbShowKey", 784, 54, 105, 17 },
            { "cbCorrect", 624, 77, 167, 17 },
            { "cbZoomIn", 784, 77, 95, 17 },
            { "Label10", 624, 100, 121, 13 },
            { "cbTime", 740, 94, 69, 22 },
            { "Label11", 624, 123, 55, 13 },
            { "cbYS", 696, 119, 201, 22 },
            { "st", 608, 153, 297, 16 },
            { "Shape1", 8, 181, 901, 4 },
        };
        // The control's name is also the row's tag, so a failure report says which control is out
        // of place. A new entry therefore needs a name not yet in the table.
        for (const auto& row : rows)
            QTest::newRow(row.name) << QString(row.name) << QRect(row.x, row.y, row.w, row.h);
    }
    void controlsHaveTheirPlaceAndSize()
    {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        WindowRig rig;
        // The lookup goes by object name, and a null result fails here with the name in the
        // message instead of crashing in the geometry check.
        const QWidget* control = rig.find(name.toLatin1().constData());
        QVERIFY2(control, qPrintable(name));
        // Labels grow to fit their caption, from their designed place.
        if (qobject_cast<const QLabel*>(control) && name.startsWith("Label1")) {
            // Of the table's names, Label10 and Label11 take this branch. Label9 is a label too,
            // but it does not match the prefix and is held to its exact rectangle. The height is
            // left unchecked here because it follows the font.
            QCOMPARE(placeInWindow(control).topLeft(), place.topLeft());
            QVERIFY(control->width() >= place.width());
            return;
        }
        QCOMPARE(placeInWindow(control), place);
    }

    void theWindowHasAFixedSizeAndItsTitle()
    {
        WindowRig rig;
        QCOMPARE(rig.window->size(), QSize(915, 341));
        // Equal minimum and maximum sizes are what stops the user from resizing the window. The
        // maximize button has to be switched off as well, since it could do nothing useful on such
        // a window.
        QCOMPARE(rig.window->minimumSize(), rig.window->maximumSize());
        QVERIFY(!(rig.window->windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(rig.window->windowTitle(), QString("Velmora V1.1"));
        QCOMPARE(rig.window->font().pixelSize(), 11);
    }

    void theKeysSpanC2ToC7WithTheirNamesAndPlaces()
    {
        WindowRig rig;
        int white = 0;
        int blacks = 0;
        for (int octave = 2; octave <= 7; ++octave) {
            // The last octave stops after its first letter, so the run ends at C7. That gives 5 ×
            // 7 + 1 = 36 white keys and 5 × 5 = 25 black ones, the totals checked at the end.
            for (int letter = 0; letter < 7 && (octave < 7 || letter == 0); ++letter) {
                const QString name = QString(Naturals[letter]) + QString::number(octave);
                BevelPanel* key = rig.key(name.toLatin1().constData());
                QVERIFY2(key, qPrintable(name));
                // White keys stand side by side, 25 pixels apart from x 8. C4 has the 14 white
                // keys of octaves 2 and 3 before it, so it starts at 8 + 25 × 14 = 358.
                QCOMPARE(placeInWindow(key), QRect(8 + 25 * white, 184, 25, 153));
                QCOMPARE(key->hint, name);
                QCOMPARE(key->caption(), name);
                // Hiding a name means painting it in the key's own colour. The caption text stays
                // set, so tests of visibility must compare colours, not look for an empty caption.
                QCOMPARE(key->captionColour(), key->background()); // names unseen
                QCOMPARE(key->bevel(), Bevel::Raised);
                if (octave < 7 && letter != 2 && letter != 6) {
                    // A sharp is named with the sign first, "#C2" and not "C#2". The same spelling
                    // is used for key lookups, for notes and for the accessible names.
                    BevelPanel* black = rig.key(qPrintable("#" + name));
                    QVERIFY(black);
                    // A black key begins 18 pixels into its natural and is 13 wide, so it covers
                    // the last 7 pixels of that key and the first 6 of the next. #C2 spans x 26 to
                    // 38, while C2 ends at 32.
                    QCOMPARE(placeInWindow(black), QRect(8 + 25 * white + 18, 184, 13, 107));
                    // At rest a black key has no bevel, whereas a white one is raised. Code that
                    // brings a key back up has to tell the two kinds apart.
                    QCOMPARE(black->bevel(), Bevel::None);
                    QVERIFY(black->caption().isEmpty());
                    ++blacks;
                }
                ++white;
            }
        }
        QCOMPARE(white, 36);
        QCOMPARE(blacks, 25);
        // The same widgets can be reached by panel name and by note name. These four samples, from
        // both ends of the keyboard and both colours, pin down how the two namings match.
        QCOMPARE(rig.find("Panel1"), static_cast<QWidget*>(rig.key("C2")));
        QCOMPARE(rig.find("Panel3"), static_cast<QWidget*>(rig.key("#C2")));
        QCOMPARE(rig.find("Panel64"), static_cast<QWidget*>(rig.key("B6")));
        QCOMPARE(rig.find("Panel66"), static_cast<QWidget*>(rig.key("C7")));
    }

    void aPressWhereKeysOverlapReachesTheBlackKey()
    {
        WindowRig rig;
        // x 30 lies on C2 (8..32) and on #C2 (26..38).
        QWidget* hit = rig.window->childAt(30, 200);
        QCOMPARE(hit, static_cast<QWidget*>(rig.key("#C2")));
        // The black key is 107 high from y 184 and so ends at 290. At y 300 the same x falls on
        // the white key alone.
        QCOMPARE(rig.window->childAt(30, 300), static_cast<QWidget*>(rig.key("C2")));
    }

    void basicPracticeJudgesRightAndWrongKeys()
    {
        WindowRig rig;
        rig.click("Panel67");
        QCOMPARE(rig.session().mode(), ModeBasic);
        QCOMPARE(rig.output.resets, 1);
        // The question is random, so the key to press and the expected height of the note head are
        // both taken from it.
        const std::string asked = rig.session().questionNote();
        QVERIFY(rig.find("imgYF")->isVisible());
        QCOMPARE(rig.find("imgYF")->y(), rig.notes.find(asked)->trebleTop);

        // The note goes out before the key changes its look and before the answer is judged.
        BevelPanel* key = rig.key(asked.c_str());
        // The flag is set from inside the send callback, the one moment when the order can be
        // observed. After the press returns, the note, the look and the verdict have all happened
        // and their order is lost.
        bool soundedFirst = false;
        rig.output.onSend = [&](ShortMessage message) {
            // The low byte of a packed message is its status, and 0x90 is a note-on for the first
            // channel. Other messages leave the flag as it is.
            if ((message & 0xFF) == 0x90)
                soundedFirst = key->bevel() == Bevel::Raised && rig.session().correctCount() == 0;
        };
        // Press and release are sent separately so that the lowered look can be checked between
        // them. Aiming at keySpot keeps the position on the key that is meant.
        QTest::mousePress(key, Qt::LeftButton, {}, WindowRig::keySpot(key));
        QVERIFY(soundedFirst);
        QCOMPARE(rig.output.sent.back(), noteOnMessage(rig.notes, asked));
        QCOMPARE(key->bevel(), Bevel::Lowered);
        QCOMPARE(key->background(), QColor(200, 200, 200));
        QTest::mouseRelease(key, Qt::LeftButton, {}, WindowRig::keySpot(key));
        QCOMPARE(key->bevel(), Bevel::Raised);
        QCOMPARE(rig.find<MarkLabel>("lbRes")->mark(), Mark::Right);
        QVERIFY(rig.find("lbRes")->isVisible());
        QCOMPARE(rig.find<QLabel>("st")->text(), QString("Precision: 100%↑                  History: |"));

        // The mark stays up for the pause, after which it is hidden and the next question is open.
        rig.time.advance(AnswerPauseMs);
        QVERIFY(!rig.find("lbRes")->isVisible());
        // Picks a key that is certain to be wrong: C4, unless C4 is what is asked, and then D4.
        rig.clickKey(rig.session().questionNote() == "C4" ? "D4" : "C4");
        QCOMPARE(rig.find<MarkLabel>("lbRes")->mark(), Mark::Wrong);
        // One right answer out of two gives 50%, and the arrow points down because the figure fell
        // from 100%. In the history a bar stands for a right answer and a dash for a wrong one.
        QCOMPARE(rig.find<QLabel>("st")->text(), QString("Precision: 50%↓                  History: |-"));
    }

    void rightAndMiddlePressesOnKeysDoNothing()
    {
        WindowRig rig;
        for (Qt::MouseButton button : { Qt::RightButton, Qt::MiddleButton }) {
            // The spot at y 140 lies below the black keys, which are 107 high, so it is on the
            // part of C4 that no other key covers.
            QTest::mousePress(rig.key("C4"), button, {}, QPoint(12, 140));
            QCOMPARE(rig.key("C4")->bevel(), Bevel::Raised);
            QTest::mouseRelease(rig.key("C4"), button, {}, QPoint(12, 140));
        }
        QVERIFY(rig.output.sent.empty());
        rig.clickKey("C4"); // no mode: sounds, nothing judged
        // Read from the low byte up: 0x90 is note-on, 0x3C is 60, the MIDI number of C4, and 0x40
        // is the velocity, 64. The vector holds this single message, so letting the key go sends
        // nothing.
        QCOMPARE(rig.output.sent, std::vector<ShortMessage> { 0x403C90 });
        QCOMPARE(rig.session().correctCount(), 0);
    }

    void freePracticeShowsASharpBesideItsNatural()
    {
        WindowRig rig;
        // A press without a release is enough to select this mode, so the test sends no release.
        QTest::mousePress(rig.find("Panel69"), Qt::LeftButton);
        rig.clickKey("#F4");
        // A sharp has no height of its own on the staff: the head goes where the natural F4
        // belongs, and lbBD beside it marks the difference.
        QCOMPARE(rig.find("imgYF")->y(), 81);
        QVERIFY(rig.find("imgYF")->isVisible());
        QVERIFY(rig.find("lbBD")->isVisible());
        // geometry() is relative to the parent widget, unlike the window coordinates of the
        // placement table, where the label stands at x 336, which is 252 + 84.
        QCOMPARE(rig.find("lbBD")->geometry(), QRect(84, 76, 10, 18));
        rig.clickKey("C6");
        QVERIFY(!rig.find("lbBD")->isVisible());
        // C6 sits on the second ledger line above the treble staff, so exactly the two nearest
        // lines show. The sharp's label must also have gone, since C6 is a natural.
        QVERIFY(rig.find("sp1")->isVisible() && rig.find("sp2")->isVisible() && !rig.find("sp3")->isVisible());
    }

    void enhancedTrainingKeysAreSilentButJudged()
    {
        WindowRig rig;
        rig.click("Panel68");
        rig.time.advance(InitialPacingMs);
        // Counted after the pacing step, so whatever that step sent is left out. If the pressed
        // key sounded as well, the difference below would be 2 and not 1.
        const std::size_t sentBefore = rig.output.sent.size();
        rig.clickKey(rig.session().questionNote().c_str());
        QCOMPARE(rig.output.sent.size(), sentBefore + 1); // only the next question's auto play
        QCOMPARE(rig.session().correctCount(), 1);
        // The figures are laid out differently in this mode: there is no blank after the colon,
        // and a response speed follows.
        QVERIFY(rig.find<QLabel>("st")->text().startsWith("Precision:100%↑Resp.Speed:"));
    }

    void theSecondPressOfADoubleClickIsNeverJudged()
    {
        WindowRig rig;
        rig.click("Panel68");
        rig.time.advance(InitialPacingMs);
        // Remembered because the first click moves the session on to another question. The second
        // press then lands on the old question's key, and judging it would spoil the new one.
        const std::string asked = rig.session().questionNote();
        BevelPanel* key = rig.key(asked.c_str());
        // As X11 delivers a double click: press, release, double click, release.
        // The first press answers and the next question comes at once.
        QTest::mouseClick(key, Qt::LeftButton, {}, WindowRig::keySpot(key));
        QTest::mouseDClick(key, Qt::LeftButton, {}, WindowRig::keySpot(key));
        QCOMPARE(key->bevel(), Bevel::Lowered); // shown like a press
        // The release is sent by the test itself so that the lowered look can be seen first. It
        // must bring the key up even though the press before it was not judged.
        QTest::mouseRelease(key, Qt::LeftButton, {}, WindowRig::keySpot(key));
        // The two marks come from the clock and from the first press. A judged second press would
        // have added a third.
        QCOMPARE(rig.session().history(), std::string("-|")); // the first timeout, then the answer
        QCOMPARE(rig.session().correctCount(), 1);
        QCOMPARE(rig.session().questionCount(), 2);
        QCOMPARE(key->bevel(), Bevel::Raised);
    }

    void aWrongAnswerShowsTheCorrectKeyWhenAsked_data()
    {
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("played");
        QTest::newRow("white key") << "G4"
                                   << "A4";
        QTest::newRow("played while shown") << "G4"
                                            << "G4";
    }
    void aWrongAnswerShowsTheCorrectKeyWhenAsked()
    {
        WindowRig rig;
        // The option has to be on before the wrong answer is given, since the answer is what
        // triggers the showing of the right key.
        rig.click("cbCorrect");
        QVERIFY(!rig.find("cbCorrect")->toolTip().isEmpty());
        rig.click("Panel67");
        const QString asked = QString::fromStdString(rig.session().questionNote());
        const QString wrong = asked == "C4" ? "D4" : "C4";
        rig.clickKey(wrong.toLatin1());
        BevelPanel* key = rig.key(asked.toLatin1());
        QCOMPARE(rig.find<MarkLabel>("lbRes")->mark(), Mark::Wrong);
        QVERIFY(rig.find("lbRes")->isVisible());
        // The key is lowered by the program here and not by the mouse. The green background is
        // what tells it from a key the user holds down.
        QCOMPARE(key->bevel(), Bevel::Lowered);
        QCOMPARE(key->background(), QColor(150, 220, 150));
        QCOMPARE(key->captionColour(), QColor(Qt::black)); // its name, even with key names off
        // The right note is the last message sent, so it follows the sound of the wrong key.
        QCOMPARE(rig.output.sent.back(), noteOnMessage(rig.notes, asked.toStdString()));
        // Pressing the key while it is shown must not take the green away on release, nor count as
        // an answer to the question already judged.
        rig.clickKey(asked.toLatin1()); // heard, shown, not judged
        QCOMPARE(key->background(), QColor(150, 220, 150));
        QCOMPARE(rig.session().correctCount(), 0);
        rig.time.advance(CorrectKeyShownMs);
        QCOMPARE(key->bevel(), Bevel::Raised);
        // A white caption on a white key is the hidden state again, so showing the key has not
        // left key names switched on for it.
        QCOMPARE(key->background(), QColor(255, 255, 255));
        QCOMPARE(key->captionColour(), QColor(255, 255, 255));
        QVERIFY(!rig.find("lbRes")->isVisible());
        // The second question waits until the showing is over, so the mark, the green key and the
        // next question do not overlap.
        QCOMPARE(rig.session().questionCount(), 2);
    }

    void aChordIsAnsweredKeyByKey()
    {
        WindowRig rig;
        rig.click("rbMix");
        QVERIFY(rig.session().options().chords);
        rig.click("Panel67");
        Chord chord = rig.session().questionChord();
        QCOMPARE(chord.size(), std::size_t(3));
        // isHidden tells whether the widget itself was hidden, whatever the state of its parents.
        // A triad uses three note heads, imgYF, Image1 and Image5, and leaves Image6 hidden.
        QVERIFY(!rig.find("imgYF")->isHidden());
        QVERIFY(!rig.find("Image1")->isHidden() && !rig.find("Image5")->isHidden() && rig.find("Image6")->isHidden());
        QCOMPARE(rig.find("Image1")->x(), rig.find("imgYF")->x()); // one column
        // Swapping the ends of a three-note chord reverses it, so the test shows that the notes
        // may be played in an order other than the one in which they are asked.
        std::swap(chord[0], chord[2]); // highest first
        for (std::size_t i = 0; i < chord.size(); ++i) {
            rig.clickKey(chord[i].c_str());
            // After the last key the chord is complete and its keys come up again, so the lowered
            // look is checked for the earlier keys only. After the second key, for example, the
            // first and second must both be down.
            if (i + 1 < chord.size()) // a right key stays down until the chord is complete
                for (std::size_t j = 0; j <= i; ++j)
                    QCOMPARE(rig.key(chord[j].c_str())->bevel(), Bevel::Lowered);
        }
        // A finished chord counts as one right answer, not three.
        QCOMPARE(rig.session().correctCount(), 1);
        QCOMPARE(rig.find<MarkLabel>("lbRes")->mark(), Mark::Right);
        for (const std::string& note : chord)
            QCOMPARE(rig.key(note.c_str())->bevel(), Bevel::Raised);

        rig.time.advance(AnswerPauseMs);
        const Chord next = rig.session().questionChord();
        rig.clickKey(next[1].c_str());
        QCOMPARE(rig.key(next[1].c_str())->bevel(), Bevel::Lowered);
        // One right key is already down when this wrong one is played. The wrong key ends the
        // whole chord, so the held key must rise too.
        rig.clickKey("#C2"); // no triad of the white keys holds it
        QCOMPARE(rig.find<MarkLabel>("lbRes")->mark(), Mark::Wrong);
        QCOMPARE(rig.key(next[1].c_str())->bevel(), Bevel::Raised);
        // Two chords leave two marks, although five keys were pressed: the history records chords,
        // not keys.
        QCOMPARE(rig.session().history(), std::string("|-"));
    }

    void aBlackKeyLowersAndComesBack()
    {
        WindowRig rig;
        BevelPanel* key = rig.key("#F4");
        QTest::mousePress(key, Qt::LeftButton, {}, WindowRig::keySpot(key));
        QCOMPARE(key->bevel(), Bevel::Lowered);
        // The background is black both up and down, so the bevel is the sole sign that a black key
        // is pressed.
        QCOMPARE(key->background(), QColor(Qt::black));
        QTest::mouseRelease(key, Qt::LeftButton, {}, WindowRig::keySpot(key));
        QCOMPARE(key->bevel(), Bevel::None);
        // 66 is #F4, six semitones above C4 at 60. The message is handled in a later turn of the
        // event loop, hence the waiting comparison.
        rig.input.deliver({ 0x90, 66, 80 });
        QTRY_COMPARE(key->bevel(), Bevel::Lowered);
        rig.input.deliver({ 0x80, 66, 0 });
        QTRY_COMPARE(key->bevel(), Bevel::None);
        QCOMPARE(key->background(), QColor(Qt::black));
    }

    void bassClefQuestionsSitOnTheBassStaff_data()
    {
        QTest::addColumn<QString>("asked");
        // The two numbers say how many ledger lines must show above and below the staff, from none
        // to four on either side.
        QTest::addColumn<int>("above");
        QTest::addColumn<int>("below");
        QTest::newRow("C2, two lines below") << "C2" << 0 << 2;
        QTest::newRow("C5, four lines above") << "C5" << 4 << 0;
        QTest::newRow("D3, on the staff") << "D3" << 0 << 0;
    }
    void theClefAndQuestionKindPairsAlwaysHoldOneChoice()
    {
        WindowRig rig;
        // Each button twice in a row, then in mixed orders.
        const char* clicks[] = { "rbHigh", "rbHigh", "rbLow", "rbLow", "rbSingle", "rbSingle", "rbMix", "rbMix", "rbHigh", "rbSingle",
            "rbLow", "rbMix", "rbHigh", "rbLow", "rbSingle", "rbHigh" };
        // Repeating a click matters: the second one lands on a button that is already checked and
        // must not uncheck it, which would leave its pair with no choice.
        for (const char* name : clicks) {
            rig.click(name);
            const bool treble = rig.find<QRadioButton>("rbHigh")->isChecked();
            // Unequal states mean that exactly one of the two is checked. Both on or both off
            // fails, with the name of the last click as the message.
            QVERIFY2(treble != rig.find<QRadioButton>("rbLow")->isChecked(), name);
            const bool chords = rig.find<QRadioButton>("rbMix")->isChecked();
            QVERIFY2(chords != rig.find<QRadioButton>("rbSingle")->isChecked(), name);
            QCOMPARE(rig.find("imgGY")->isVisible(), treble);
            QCOMPARE(rig.find("imgDY")->isVisible(), !treble);

            rig.click("Panel67"); // the next question comes from the checked clef
            // The range is a run of positions in the note table, from firstNote up to but not
            // including firstNote + count.
            const QuestionRange range = questionRangeOf(treble ? Clef::Treble : Clef::Bass);
            // The notes of a chord come as one string with blanks between them, so splitting gives
            // three parts for a chord and one for a single note.
            const QStringList asked = QString::fromStdString(rig.session().questionNote()).split(' ');
            QCOMPARE(asked.size(), chords ? 3 : 1);
            for (const QString& note : asked) {
                const int index = rig.notes.indexOf(note.toStdString());
                QVERIFY2(index >= range.firstNote && index < range.firstNote + range.count, qPrintable(note));
            }
            // Only a single note has a height that can be read off imgYF alone; a chord spreads
            // over several heads.
            if (!chords) {
                const NoteEntry* entry = rig.notes.find(asked.front().toStdString());
                QCOMPARE(rig.find("imgYF")->y(), treble ? entry->trebleTop : entry->bassTop);
            }
        }
    }

    void bassClefQuestionsSitOnTheBassStaff()
    {
        QFETCH(QString, asked);
        QFETCH(int, above);
        QFETCH(int, below);
        WindowRig rig;
        rig.click("rbLow");
        QVERIFY(rig.find("imgDY")->isVisible() && !rig.find("imgGY")->isVisible());
        // Draw until the wanted note is asked; the generator is seeded, so this ends.
        rig.click("Panel67");
        // Another click on the practice button draws a new question. The limit turns a note that
        // is never drawn into a failure of the next comparison instead of an endless loop.
        for (int i = 0; i < 2000 && rig.session().questionNote() != asked.toStdString(); ++i)
            rig.click("Panel67");
        QCOMPARE(QString::fromStdString(rig.session().questionNote()), asked);
        QCOMPARE(rig.find("imgYF")->y(), rig.notes.find(asked.toStdString())->bassTop);
        // Confirms that the note has different heights on the two staves; otherwise the comparison
        // above could pass with the note drawn for the wrong clef.
        QVERIFY(rig.notes.find(asked.toStdString())->bassTop != rig.notes.find(asked.toStdString())->trebleTop);
        const char* aboveLines[] = { "sp1", "sp2", "sp3", "sp4" };
        const char* belowLines[] = { "spd1", "spd2", "spd3", "spd4" };
        for (int i = 0; i < 4; ++i) {
            // Lines appear from the staff outwards. With below = 2, spd1 and spd2 show while spd3
            // and spd4 stay hidden.
            QCOMPARE(rig.find(aboveLines[i])->isVisible(), i < above);
            QCOMPARE(rig.find(belowLines[i])->isVisible(), i < below);
        }
    }

    void aQuietStartWithoutAKeyboard_data()
    {
        QTest::addColumn<int>("inputResult");
        QTest::addColumn<int>("boxes");
        // The same result code is treated differently by device: for the keyboard input it means
        // that none is plugged in, which is normal, while for the sound output it is reported as
        // an error.
        QTest::newRow("no keyboard port: no box") << int(MidiBadDeviceId) << 0;
        QTest::newRow("no MIDI service: a box") << int(MidiNoDevice) << 1;
        QTest::newRow("a port that cannot be opened: a box") << int(MidiError) << 1;
    }
    void aQuietStartWithoutAKeyboard()
    {
        QFETCH(int, inputResult);
        QFETCH(int, boxes);
        // The output opens without trouble, so a box counted below can come only from the input.
        WindowRig rig(Language::English, "/nonexistent/", "", MidiOk, MidiResult(inputResult));
        QCOMPARE(int(rig.dialogs.shown.size()), boxes);
        QVERIFY(rig.key("C4")->toolTip().startsWith("No MIDI keyboard attached"));
        // Black keys carry the same hint as white ones, so the pointer finds it anywhere on the
        // keyboard.
        QCOMPARE(rig.key("#C4")->toolTip(), rig.key("C4")->toolTip());
    }

    void noHomePageMeansNoLinkAndNothingOpened()
    {
        WindowRig rig(Language::English, "/nonexistent/", "");
        QVERIFY(!rig.find("Label9")->isVisible());
        // Three seconds is when the start-up step would open the home page, so nothing opened by
        // then means that the empty address switched it off.
        rig.time.advance(3000);
        QVERIFY(rig.urls.opened.empty());
        WindowRig withHome;
        QVERIFY(withHome.find("Label9")->isVisible());
    }

    void theFirstFunctionButtonHasTheFocusAndAFocusedLinkShowsIt()
    {
        WindowRig rig;
        // Asking the window gives the widget that holds its focus even while the window is not
        // active, so no activation is needed before this line.
        QCOMPARE(rig.window->focusWidget(), rig.find("Panel67"));
        QWidget* link = rig.find("Label9");
        // Taken before the link gets the focus, as the picture to compare with. The test asks only
        // that the two differ, not how the focus is drawn.
        const QImage unfocused = link->grab().toImage();
        rig.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(rig.window.get()));
        link->setFocus(Qt::TabFocusReason);
        QVERIFY(link->hasFocus());
        QVERIFY(link->grab().toImage() != unfocused);
    }

    void dropDownListsHaveFixedRowsAndAFlatBorder()
    {
        WindowRig rig;
        for (const char* name : { "cbTime", "cbYS" }) {
            auto* list = rig.find<QComboBox>(name);
            QVERIFY(!list->isEditable());
            QCOMPARE(list->view()->sizeHintForRow(0), 16);
            const QImage look = list->grab().toImage();
            // Samples the left edge at half height: the outermost pixel is the grey border and the
            // next one already the white inside, so the border is one pixel wide with no shading.
            QCOMPARE(look.pixelColor(0, list->height() / 2), QColor(128, 128, 128));
            QCOMPARE(look.pixelColor(1, list->height() / 2), QColor(Qt::white));
        }
    }

    void theTestCountsDownAndShowsItsReport()
    {
        WindowRig rig(Language::Chinese);
        // The first row is a test of one minute. One second in, 59 seconds are left, and a further
        // 59 seconds bring the report.
        rig.find<QComboBox>("cbTime")->setCurrentIndex(0);
        rig.click("Panel70");
        rig.time.advance(1000);
        QCOMPARE(rig.find<QLabel>("st")->text(), QString("剩余时间: 0:0:59              题目总数: 1"));
        rig.time.advance(59000);
        // The report must come once, at the moment the time runs out.
        QCOMPARE(rig.dialogs.shown.size(), std::size_t(1));
        QCOMPARE(rig.dialogs.shown[0].icon, Dialogs::Icon::Information);
        QCOMPARE(rig.dialogs.shown[0].title, QString("成绩单"));
        QVERIFY(rig.dialogs.shown[0].text.contains("放弃吧，孩子！"));
    }

    void theTestLengthComesFromTheList()
    {
        WindowRig rig;
        rig.find<QComboBox>("cbTime")->setCurrentIndex(3);
        rig.click("Panel70");
        // Row 3 stands for ten minutes, that is 600 seconds. None has passed, because the rig's
        // clock has not been advanced.
        QCOMPARE(rig.session().testSecondsLeft(), 600);
    }

    void functionButtonsShowWhichModeIsSelected()
    {
        WindowRig rig;
        auto* basic = rig.find<BevelPanel>("Panel67");
        auto* help = rig.find<BevelPanel>("Panel71");
        // A right click selects the mode and leaves the button down, but no question is drawn.
        // Selecting a mode and starting it are therefore separate steps.
        QTest::mouseClick(basic, Qt::RightButton);
        QCOMPARE(rig.session().mode(), ModeBasic);
        QCOMPARE(basic->bevel(), Bevel::Lowered);
        QCOMPARE(basic->background(), QColor(190, 190, 190));
        QCOMPARE(rig.session().questionCount(), 0); // only a left click starts it

        QTest::mousePress(help, Qt::LeftButton);
        // The function buttons act as one group: pressing another button raises the one that was
        // down.
        QCOMPARE(basic->bevel(), Bevel::Raised);
        QCOMPARE(help->bevel(), Bevel::Lowered);
        QCOMPARE(rig.session().mode(), ModeHelp);
        // Help acts on the release, and only if it happens over the button. Released elsewhere,
        // the button comes up and the mode falls back to none.
        QTest::mouseRelease(help, Qt::LeftButton, {}, QPoint(500, 500)); // released outside: no document
        QCOMPARE(help->bevel(), Bevel::Raised);
        QCOMPARE(rig.session().mode(), ModeNone);
        QVERIFY(rig.urls.opened.empty());
        QCOMPARE(help->captionColour(), QColor(200, 100, 200));
    }

    void hoveringAButtonDescribesItsMode()
    {
        WindowRig rig;
        QTest::mouseMove(rig.find("Panel68"), QPoint(10, 10));
        QCOMPARE(rig.find<QLabel>("st")->text(), QString("2.Smart issue note to enhanced learning effect"));
        QTest::mouseMove(rig.find("Panel71"), QPoint(10, 10));
        // The last button sets no description of its own, so the text of the button hovered before
        // it stays in place.
        QCOMPARE(rig.find<QLabel>("st")->text(), QString("2.Smart issue note to enhanced learning effect"));
    }

    // After a long silence the synth's stream may be resting; the pointer
    // coming over the window gives it time to wake before a key is pressed.
    void thePointerEnteringTheWindowReadiesTheSound()
    {
        WindowRig rig;
        QCOMPARE(rig.output.notesExpected, 0);
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        // Sending the event directly keeps the test independent of where the real pointer happens
        // to be.
        QCoreApplication::sendEvent(rig.window.get(), &enter);
        QCOMPARE(rig.output.notesExpected, 1);
    }

    void optionsTakeEffect()
    {
        WindowRig rig;
        rig.click("rbLow");
        QVERIFY(rig.find("imgDY")->isVisible());
        QVERIFY(!rig.find("imgGY")->isVisible());
        QCOMPARE(rig.session().options().clef, Clef::Bass);

        rig.click("cbShowKey");
        // Grey on the white key makes the name readable. Compare the white on white after the
        // second click, which hides it again.
        QCOMPARE(rig.key("C4")->captionColour(), QColor(100, 100, 100));
        rig.clickKey("C4");
        QTest::mousePress(rig.key("D4"), Qt::LeftButton, {}, QPoint(12, 140));
        // Checked while D4 is held, because the pressed look changes the background and must leave
        // a visible name its colour.
        QCOMPARE(rig.key("D4")->captionColour(), QColor(100, 100, 100));
        QTest::mouseRelease(rig.key("D4"), Qt::LeftButton, {}, QPoint(12, 140));
        rig.click("cbShowKey");
        QCOMPARE(rig.key("C4")->captionColour(), QColor(255, 255, 255));

        rig.click("Panel67");
        // Listening hides the written note, so the question has to be heard: auto play is ticked
        // and locked for as long as the option is on.
        rig.click("cbListen");
        QVERIFY(!rig.find("imgYF")->isVisible());
        QVERIFY(!rig.find("cbAutoPlay")->isEnabled());
        QVERIFY(rig.find<QCheckBox>("cbAutoPlay")->isChecked());
        rig.click("cbListen");
        QVERIFY(rig.find("imgYF")->isVisible());
        QVERIFY(rig.find("cbAutoPlay")->isEnabled());

        rig.click("cbCorrect");
        QVERIFY(rig.session().options().showCorrectKeyAfterWrong);
        // The box is still ticked from the listening part above, so this click turns auto play
        // off.
        rig.click("cbAutoPlay");
        QVERIFY(!rig.session().options().autoPlay);
    }

    // English and Chinese keep the list's own rows; every other language
    // names programs and families in its words, row for row the same programs.
    void theInstrumentListSpeaksEachLanguage()
    {
        const std::vector<std::string>& own = instrumentRows();
        for (const char* code : { "en", "zh_CN", "de", "es", "fr", "ja", "pt_BR", "ru" }) {
            WindowRig rig { Language(QString::fromLatin1(code)) };
            auto* list = rig.find<QComboBox>("cbYS");
            QCOMPARE(list->count(), qsizetype(own.size()));
            const bool designs = QLatin1String(code) == QLatin1String("en") || QLatin1String(code) == QLatin1String("zh_CN");
            for (int row = 0; row < list->count(); ++row) {
                const std::string text = list->itemText(row).toStdString();
                // The values are optional, so a heading or a blank row, which has no program, must
                // match a row without one. This keeps translated rows from sliding against the
                // originals.
                QCOMPARE(programOfRow(text), programOfRow(own[std::size_t(row)]));
                if (designs)
                    QCOMPARE(shortenBlanks(text), shortenBlanks(own[std::size_t(row)]));
                else if (programOfRow(text)) {
                    // The learner's own words, never the Chinese names (Japanese has kanji of its own).
                    QVERIFY(shortenBlanks(text) != shortenBlanks(own[std::size_t(row)]));
                    const QString name = list->itemText(row);
                    // The range from U+3000 up to U+9FFF takes in kana and the common Chinese
                    // characters. Japanese is left out of the check because its own names use
                    // them.
                    if (QLatin1String(code) != QLatin1String("ja"))
                        QVERIFY2(std::ranges::none_of(name, [](QChar c) { return c.unicode() >= 0x3000 && c.unicode() < 0xA000; }),
                            qPrintable(name));
                }
            }
        }
        WindowRig german { Language(QStringLiteral("de")) };
        // Row 0 is the family heading, row 1 is blank and row 2 is the first instrument. The
        // program number in front of the name stays the same in every language.
        QCOMPARE(german.find<QComboBox>("cbYS")->itemText(2), QString("0 Konzertflügel"));
        QCOMPARE(german.find<QComboBox>("cbYS")->itemText(0), QString("Klavier"));
    }

    // The debug log says every question, the one asked again in the new clef
    // when the clef changes under an open question too.
    void everyQuestionIsLogged()
    {
        QTemporaryFile log;
        QVERIFY(log.open());
        setDebugOutput(true);
        // Empties the buffer before the descriptor changes, so that text written earlier does not
        // end up in the log file.
        std::fflush(stderr);
        // Keeps a second descriptor for the real standard error, without which it could not be put
        // back. No check stands between the redirection and the restoring, since a failing one
        // would return with the output still redirected.
        const int terminal = dup(2);
        dup2(log.handle(), 2);
        {
            // The window lives in its own block so that it is destroyed, and its last output
            // written, while standard error still goes to the file.
            WindowRig rig;
            rig.click("Panel67"); // basic practice: a question in the treble clef
            rig.click("rbLow"); // the bass clef: it is asked again there
            std::fflush(stderr);
        }
        dup2(terminal, 2);
        ::close(terminal);
        setDebugOutput(false);
        // The duplicated descriptor shares its file position with the log's own handle, so the
        // position stands at the end of what was written and has to go back before reading.
        log.seek(0);
        const QByteArray text = log.readAll();
        // One line belongs to the practice question and one to the same question asked again after
        // the change of clef.
        QCOMPARE(text.count("velmora: question: "), qsizetype(2));
    }

    void theInstrumentListSendsProgramChanges()
    {
        WindowRig rig;
        auto* list = rig.find<QComboBox>("cbYS");
        QCOMPARE(list->count(), 176);
        // Clears the record first, so that each choice is judged by its own messages. The
        // activated signal is emitted by hand because setting the index from code does not emit
        // it.
        auto choose = [&](int row) {
            rig.output.sent.clear();
            list->setCurrentIndex(row);
            emit list->activated(row);
        };
        // The blank after the number is part of the search, so only a row that starts with the
        // whole number 40 can match.
        const int violin = list->findText("40 ", Qt::MatchStartsWith);
        choose(violin);
        // The low byte 0xC0 is a program change on the first channel, and 0x28 above it is program
        // 40. The last row below gives 0x7F, program 127, in the same way.
        QCOMPARE(rig.output.sent, std::vector<ShortMessage> { 0x28C0 });
        // Rows that name no instrument, such as headings and blanks, can be selected from code but
        // send no message.
        choose(0); // "Piano"
        QVERIFY(rig.output.sent.empty());
        choose(1); // blank
        QVERIFY(rig.output.sent.empty());
        choose(list->findText("色彩打击乐"));
        QVERIFY(rig.output.sent.empty());
        choose(list->count() - 1);
        QCOMPARE(rig.output.sent, std::vector<ShortMessage> { 0x7FC0 });
        // A change of mode brings the piano back, whatever the list shows.
        rig.output.sent.clear();
        rig.click("Panel69");
        QCOMPARE(rig.output.sent, std::vector<ShortMessage> { 0x00C0 });
        // The sound and the list may differ after a change of mode: program 0 is sent while the
        // list keeps the user's row.
        QCOMPARE(list->currentIndex(), list->count() - 1);
    }

    void captionsFollowTheLanguage_data()
    {
        QTest::addColumn<bool>("chinese");
        QTest::newRow("English") << false;
        QTest::newRow("Chinese") << true;
    }
    void captionsFollowTheLanguage()
    {
        QFETCH(bool, chinese);
        WindowRig rig(chinese ? Language::Chinese : Language::English);
        auto* basic = rig.find<BevelPanel>("Panel67");
        QCOMPARE(basic->caption(), chinese ? QString("1. 基础练习") : QString("   1. Basic"));
        // The English captions are aligned left and carry leading blanks for their margin, while
        // the Chinese ones are centred without any.
        QCOMPARE(basic->captionAlignment(), chinese ? Qt::Alignment(Qt::AlignCenter) : Qt::Alignment(Qt::AlignLeft));
        QCOMPARE(rig.find<BevelPanel>("Panel70")->caption(), chinese ? QString("4. 综合测试") : QString("   4. Integration Test"));
        QCOMPARE(rig.find<QGroupBox>("GroupBox1")->title(), chinese ? QString("功能表") : QString("FUNCTION"));
        QCOMPARE(rig.find<QRadioButton>("rbLow")->text(), chinese ? QString("低音      |") : QString("Low pitch"));
        QCOMPARE(
            rig.find<QCheckBox>("cbCorrect")->text(), chinese ? QString("错误后提示正确键位") : QString("Show correct key after wrong"));
        QCOMPARE(rig.find<QLabel>("Label11")->text(), chinese ? QString("选择音色: ") : QString("Select a tone:"));
        QCOMPARE(rig.find<QLabel>("Label9")->text(),
            chinese ? QString("最新下载: https://velmora.example/") : QString("https://velmora.example/"));
        auto* times = rig.find<QComboBox>("cbTime");
        QCOMPARE(times->count(), 7);
        QCOMPARE(times->itemText(5), chinese ? QString("1小时") : QString("1Hour"));
        QCOMPARE(times->currentIndex(), 0);
        auto* instruments = rig.find<QComboBox>("cbYS");
        QCOMPARE(instruments->currentIndex(), chinese ? 0 : 2);
        QCOMPARE(rig.find<QLabel>("st")->text(), QString());

        // Three seconds on, the list is tidied, "Piano" chosen again and the home page opened.
        rig.output.sent.clear();
        // Stops one millisecond short of the start-up step, then takes the last one, which fixes
        // the delay at exactly 3000.
        rig.time.advance(2999);
        QVERIFY(rig.urls.opened.empty());
        rig.time.advance(1);
        QCOMPARE(instruments->currentIndex(), 0);
        QCOMPARE(instruments->itemText(3), QString("1 Bright Acoustic Piano  明亮的钢琴"));
        // Row 0 is a heading, so choosing it again leaves the sound as it was.
        QVERIFY(rig.output.sent.empty());
        QCOMPARE(rig.urls.opened, std::vector<QUrl> { QUrl("https://velmora.example/?tag=1") });
    }

    void theHomePageLinkOpensOnlyWebAddresses_data()
    {
        QTest::addColumn<QString>("address");
        // An empty value here means that a click must open nothing. A web address is expected back
        // with the tag added as its query.
        QTest::addColumn<QString>("opened");
        QTest::newRow("https") << "https://velmora.example/"
                               << "https://velmora.example/?tag=1";
        QTest::newRow("http") << "http://velmora.example/get"
                              << "http://velmora.example/get?tag=1";
        QTest::newRow("empty turns it off") << ""
                                            << "";
        QTest::newRow("a local file is not a home page") << "file:///etc/passwd"
                                                         << "";
        QTest::newRow("a program is not a home page") << "/usr/bin/xterm"
                                                      << "";
        QTest::newRow("another scheme") << "javascript:alert(1)"
                                        << "";
    }
    void theHomePageLinkOpensOnlyWebAddresses()
    {
        QFETCH(QString, address);
        QFETCH(QString, opened);
        WindowRig rig(Language::English, "/nonexistent/", address);
        rig.click("Label9");
        if (opened.isEmpty())
            QVERIFY(rig.urls.opened.empty());
        else
            QCOMPARE(rig.urls.opened, std::vector<QUrl> { QUrl(opened) });
    }

    void helpOpensTheDocumentOfTheLanguage_data()
    {
        QTest::addColumn<bool>("chinese");
        QTest::newRow("English") << false;
        QTest::newRow("Chinese") << true;
    }
    void helpOpensTheDocumentOfTheLanguage()
    {
        QFETCH(bool, chinese);
        QTemporaryDir workingDir;
        // Both documents are present in both runs, so the one that opens is decided by the
        // language and not by what happens to exist.
        for (const char* name : { "Readme.txt", "使用说明.txt" }) {
            QFile document(workingDir.filePath(QString::fromUtf8(name)));
            QVERIFY(document.open(QIODevice::WriteOnly));
        }
        WindowRig rig(chinese ? Language::Chinese : Language::English, workingDir.path() + "/");
        rig.click("Panel71");
        const QString expected = workingDir.filePath(chinese ? QString("使用说明.txt") : QString("Readme.txt"));
        QCOMPARE(rig.urls.opened, std::vector<QUrl> { QUrl::fromLocalFile(expected) });
        // Help is over as soon as the document has been handed on, so the session is left without
        // a mode.
        QCOMPARE(rig.session().mode(), ModeNone);
    }

    void helpIsFoundWhereTheProgramIsInstalled()
    {
        // An installed program: <prefix>/bin/velmora with <prefix>/share/doc/velmora.
        const QDir programDir(QCoreApplication::applicationDirPath());
        const QString shared = programDir.filePath("../share/doc/velmora");
        QVERIFY(QDir().mkpath(shared));
        const QString document = QDir(shared).filePath("Readme.txt");
        QFile file(document);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        WindowRig rig(Language::English, "/nonexistent/");
        rig.click("Panel71");
        // Tidied up before the comparison, because a failed comparison returns at once and would
        // leave the document behind for later runs to find.
        QDir(programDir.filePath("../share")).removeRecursively();
        // absoluteFilePath works on the name alone, so it still gives the path although the file
        // is gone. It also removes the "..", so the expected address has none.
        QCOMPARE(rig.urls.opened, std::vector<QUrl> { QUrl::fromLocalFile(QFileInfo(document).absoluteFilePath()) });
    }

    void helpThatNoProgramOpensSaysWhereTheDocumentIs()
    {
        QTemporaryDir workingDir;
        QFile document(workingDir.filePath("Readme.txt"));
        QVERIFY(document.open(QIODevice::WriteOnly));
        WindowRig rig(Language::English, workingDir.path() + "/");
        QDesktopServices::unsetUrlHandler("file"); // a desktop without xdg-open
        rig.click("Panel71");
        QCOMPARE(rig.dialogs.shown.size(), std::size_t(1));
        // The box has to contain the full path, so that the user can open the document by hand. On
        // failure the whole text of the box is printed.
        QVERIFY2(rig.dialogs.shown[0].text.contains(workingDir.filePath("Readme.txt")), qPrintable(rig.dialogs.shown[0].text));
    }

    void aMissingHelpDocumentIsReportedNotSwapped()
    {
        QTemporaryDir workingDir;
        // Only the English document is provided, while the window runs in Chinese. The box must
        // name the missing Chinese one, and the English one must not be opened in its place.
        QFile other(workingDir.filePath("Readme.txt"));
        QVERIFY(other.open(QIODevice::WriteOnly));
        WindowRig rig(Language::Chinese, workingDir.path() + "/");
        rig.click("Panel71");
        QVERIFY(rig.urls.opened.empty());
        QCOMPARE(rig.dialogs.shown.size(), std::size_t(1));
        QVERIFY(rig.dialogs.shown[0].text.contains("使用说明.txt"));
    }

    void failedDevicesAreReportedOutputFirst()
    {
        // Both devices fail, with different codes, so each box can be told by its text and the
        // order of the two can be checked.
        WindowRig rig(Language::English, "/nonexistent/", "", MidiBadDeviceId, MidiNoDevice);
        QCOMPARE(rig.dialogs.shown.size(), std::size_t(2));
        QCOMPARE(rig.dialogs.shown[0].icon, Dialogs::Icon::Error);
        QCOMPARE(rig.dialogs.shown[0].title, QString("Error"));
        QCOMPARE(
            rig.dialogs.shown[0].text, QString("Init sound card failed.Device ID out of range,please check the cable connecting well."));
        QCOMPARE(rig.dialogs.shown[1].text, QString("Attached keyboard connecting failed:MIDI port not found"));
        // Without devices everything works in silence.
        rig.click("Panel67");
        rig.clickKey(rig.session().questionNote().c_str());
        QCOMPARE(rig.session().correctCount(), 1);
        QVERIFY(rig.output.sent.empty());
    }

    void theWindowIsPaintedBeforeTheDevicesOpenAndTheirBoxesQueue()
    {
        // Built by hand because this test needs real message boxes in place of recorded ones. The
        // window is declared after the objects it is given, so it is destroyed before them.
        RecordingOutput output;
        output.openResult = MidiBadDeviceId;
        FakeInput input;
        input.openResult = MidiNoDevice;
        NoteTable notes;
        FakeTimeline time;
        StandardRandom random(1);
        MessageBoxDialogs dialogs;
        MainWindow window({ { notes, output, input, time, time, random, dialogs, Language::English }, "/nonexistent/", "", true });
        dialogs.setOwner(&window);
        // -1 means that nothing has been painted yet. The callback stores the count at the first
        // paint and ignores later ones.
        int opensAtFirstPaint = -1;
        PaintWatch watch([&] {
            if (opensAtFirstPaint < 0)
                opensAtFirstPaint = output.opens;
        });
        // Installed before the window is shown, or the first paint could be missed. The watch is
        // destroyed before the window, and Qt then removes it as a filter.
        window.installEventFilter(&watch);
        window.show();
        QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
        // Zero opens at the first paint shows that the user sees the window before the program
        // spends time on devices.
        QCOMPARE(opensAtFirstPaint, 0);
        QCOMPARE(output.opens, 1);
        const QStringList expected { "Init sound card failed.Device ID out of range,please check the cable connecting well.",
            "Attached keyboard connecting failed:MIDI port not found" };
        for (const QString& text : expected) {
            // Waits for the next box on each round. Comparing the text inside the loop also proves
            // the order, output first and then input.
            QTRY_VERIFY(qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr);
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QCOMPARE(box->text(), text);
            QCOMPARE(box->parentWidget(), &window);
            box->accept();
            // Gives the event loop a turn after the box is accepted, so that the next round does
            // not begin with the old one.
            QTest::qWait(0);
        }
        QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    }

    void closingTheWindowClosesTheDevices()
    {
        WindowRig rig;
        rig.window->close();
        QCOMPARE(rig.output.closes, 1);
        QVERIFY(!rig.input.isOpen());
        rig.time.advance(5000); // the start-up step never runs after closing
        QVERIFY(rig.urls.opened.empty());
    }

    void theAttachedKeyboardMovesKeysAndAnswers()
    {
        WindowRig rig;
        rig.click("Panel67");
        const std::string asked = rig.session().questionNote();
        const int note = rig.notes.find(asked)->midiNote;
        const std::size_t sentBefore = rig.output.sent.size();
        // A braced list does not accept an int that might not fit in a byte, so the note number is
        // converted once here.
        const auto c = static_cast<unsigned char>(note);
        rig.input.deliver({ 0xB0, 64, 127 }); // sustain pedal
        rig.input.deliver({ 0xE0, 0, 64 }); // pitch bend
        // Glued by a driver to an unended system exclusive message: the note still counts.
        rig.input.deliver({ 0xF0, 0x7E, 1, 2, 3, 4, 5, 6, 0x90, c, 100 });
        QTRY_COMPARE(rig.session().correctCount(), 1); // handed over through the event loop
        QCOMPARE(rig.session().history(), std::string("|"));
        // The key stays down although the answer has been judged, because the look of an attached
        // key follows the player's finger, not the verdict.
        QCOMPARE(rig.key(asked.c_str())->bevel(), Bevel::Lowered);
        QVERIFY(rig.window->trainer().isKeyHeld(asked));
        rig.input.deliver({ 0x90, c, 0 }); // velocity 0: the key comes up
        QTRY_COMPARE(rig.key(asked.c_str())->bevel(), Bevel::Raised);
        // Letting the key go must not count as another answer.
        QCOMPARE(rig.session().history(), std::string("|"));
        QCOMPARE(rig.output.sent.size(), sentBefore); // keyboard notes are not sent on

        rig.time.advance(AnswerPauseMs);
        QCOMPARE(rig.session().questionCount(), 2);
        rig.input.deliver({ 0x80, 21, 0 }); // A0 up when never down: harmless
        rig.input.deliver({ 0x91, 21, 90 }); // A0 on any channel: judged, nothing on screen
        QTRY_VERIFY(rig.window->trainer().isKeyHeld("A0"));
        // A0 lies below C2, the lowest key on screen, so it has no widget to move. It still counts
        // as an answer, and a wrong one.
        QCOMPARE(rig.session().history(), std::string("|-"));
    }

    void theMagnifierCopiesTheStaff()
    {
        WindowRig rig;
        rig.click("cbZoomIn");
        Magnifier& zoom = rig.window->magnifier();
        QVERIFY(zoom.isVisible());
        QCOMPARE(zoom.windowTitle(), QString("放大镜"));
        // Placed once it has been painted, when its frame is known.
        QTRY_COMPARE(zoom.frameGeometry().bottom() + 1, rig.window->frameGeometry().top());
        const QImage copied = zoom.picture().toImage();
        // The area copied is the staff panel, at 252, 12 and 172 by 141, with one more row of
        // pixels above it.
        const QImage staff = rig.window->grab(QRect(252, 11, 172, 142)).toImage();
        // The sizes are compared first, so a wrong area is reported as such and not merely as two
        // images that differ.
        QCOMPARE(copied.size(), staff.size());
        QCOMPARE(copied, staff);

        rig.click("Panel69"); // a change of mode takes a new copy
        // The key moves the note on the staff, so the earlier copy is out of date, and the click
        // that follows must renew it for the comparison to hold.
        rig.clickKey("C4");
        rig.click("Panel69");
        QCOMPARE(zoom.picture().toImage(), rig.window->grab(QRect(252, 11, 172, 142)).toImage());
        rig.click("cbZoomIn");
        QVERIFY(!zoom.isVisible());
    }

    void functionButtonsAndOptionsWorkFromTheKeyboard()
    {
        WindowRig rig;
        QWidget* basic = rig.find("Panel67");
        basic->setFocus();
        // The space bar does the work of a left click: it selects the mode and also draws the
        // first question.
        QTest::keyClick(basic, Qt::Key_Space);
        QCOMPARE(rig.session().mode(), ModeBasic);
        QCOMPARE(rig.session().questionCount(), 1);
        QCOMPARE(basic->nextInFocusChain(), rig.find("Panel68"));
        QWidget* listen = rig.find("cbListen");
        listen->setFocus();
        QTest::keyClick(listen, Qt::Key_Space);
        QVERIFY(!rig.find("imgYF")->isVisible());
    }

    void theOptionsAreReachedAndChangedWithTheKeyboard()
    {
        WindowRig rig;
        rig.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(rig.window.get()));
        auto* treble = rig.find<QRadioButton>("rbHigh");
        treble->setFocus();
        // Tab leaves the clef pair as a whole instead of stepping to its other button, so the next
        // stop is the question kind.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), rig.find("rbSingle")); // the question kind has a tab stop
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), rig.find("cbListen"));

        // The arrow keys move within a pair and never into the other one.
        treble->setFocus();
        // Uses all four arrow keys and moves more often than the pair has buttons, so wrapping
        // round at either end is covered as well.
        for (Qt::Key key : { Qt::Key_Right, Qt::Key_Down, Qt::Key_Right, Qt::Key_Left, Qt::Key_Up, Qt::Key_Down }) {
            QTest::keyClick(QApplication::focusWidget(), key);
            QVERIFY(QApplication::focusWidget() == treble || QApplication::focusWidget() == rig.find("rbLow"));
            QVERIFY(!rig.find<QRadioButton>("rbMix")->isChecked());
            QVERIFY(treble->isChecked() != rig.find<QRadioButton>("rbLow")->isChecked());
        }
        QVERIFY(rig.find<QRadioButton>("rbSingle")->isChecked());

        // A list with the focus looks it.
        auto* instruments = rig.find<QComboBox>("cbYS");
        // Moves the focus elsewhere first, so that the picture taken next shows the list without
        // it.
        rig.find("cbZoomIn")->setFocus();
        const QImage unfocused = instruments->grab().toImage();
        instruments->setFocus();
        QVERIFY(instruments->hasFocus());
        QVERIFY(instruments->grab().toImage() != unfocused);

        // Down runs over instruments only: no header or blank row is ever chosen.
        instruments->setCurrentIndex(0);
        int instrumentsSeen = 0;
        // 200 presses are more than the list has rows, so the walk is certain to reach the end,
        // and the presses left over must stay on the last instrument.
        for (int press = 0; press < 200; ++press) {
            QTest::keyClick(instruments, Qt::Key_Down);
            QVERIFY2(programOfRow(instruments->currentText().toStdString()).has_value(), qPrintable(instruments->currentText()));
            instrumentsSeen = std::max(instrumentsSeen, instruments->currentIndex());
        }
        // The walk ends on the last program, 127, which shows that headings are stepped over and
        // do not stop it.
        QCOMPARE(programOfRow(instruments->currentText().toStdString()), std::optional<int>(127));

        // The painted controls have names a screen reader can say.
        QCOMPARE(rig.find("Panel67")->accessibleName(), QString("1. Basic"));
        QCOMPARE(rig.key("C4")->accessibleName(), QString("C4"));
        QCOMPARE(rig.key("#F4")->accessibleName(), QString("#F4"));
    }

    void theWindowOpensInsideTheScreen_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QPoint>("topLeft");
        // Half the space left over goes before the window, rounded down: (1920 - 915) / 2 gives
        // 502 and (1040 - 341) / 2 gives 349.
        QTest::newRow("fits: centred") << QRect(0, 0, 1920, 1040) << QSize(915, 341) << QPoint(502, 349);
        // The offset of the screen is added to the centring: 1920 + 182 = 2102 across and 30 + 326
        // = 356 down.
        QTest::newRow("a screen right of another") << QRect(1920, 30, 1280, 994) << QSize(915, 341) << QPoint(2102, 356);
        // The two directions are worked out apart. The width does not fit, so x stays at the
        // screen's left edge, while the height is still centred: (1000 - 682) / 2 = 159.
        QTest::newRow("wider than the screen: its left edge shows") << QRect(0, 0, 1280, 1000) << QSize(1830, 682) << QPoint(0, 159);
        QTest::newRow("larger every way: its top-left corner shows") << QRect(100, 20, 800, 600) << QSize(1830, 682) << QPoint(100, 20);
    }
    void theWindowOpensInsideTheScreen()
    {
        QFETCH(QRect, available);
        QFETCH(QSize, window);
        QFETCH(QPoint, topLeft);
        QCOMPARE(MainWindow::placeInside(available, window), topLeft);
    }

    void theWindowHasTheRoseAsItsIcon()
    {
        WindowRig rig;
        QVERIFY(!rig.window->windowIcon().isNull());
    }
};

// Supplies main with the application object and runs the slots. The class is defined in a source
// file and not in a header, so the moc output has to be included after it.
QTEST_MAIN(MainWindowTest)
#include "tst_main_window.moc"
