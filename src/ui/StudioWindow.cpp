// SPDX-License-Identifier: GPL-3.0-or-later
#include "StudioWindow.h"

#include "MicrophoneMark.h"
#include "MusicFont.h"
#include "MusicXml.h"
#include "PianoStrip.h"
#include "PiecePanel.h"
#include "Rhythm.h"
#include "ScorePage.h"
#include "StudioChoices.h"
#include "StudioStaffView.h"
#include "Texts.h"
#include "Timing.h"
#include "Trainer.h"
#include "Worksheet.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>
#include <map>

namespace velmora {

StudioWindow::StudioWindow(Trainer& trainer, const Language& language, const QStringList& pieceFolders)
    : m_trainer(trainer)
    , m_language(language)
{
    setObjectName("wndStudio");
    setWindowTitle(translated("Reading studio"));
    setAttribute(Qt::WA_QuitOnClose, false);
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
    auto* open = new QShortcut(QKeySequence::Open, this);
    connect(open, &QShortcut::activated, this, &StudioWindow::askForPiece);
    setAcceptDrops(true);

    m_musicFont = MusicFont::installed();
    m_staff = new StudioStaffView(this, m_musicFont);
    m_staff->setObjectName("studioStaff");
    m_score = new ScorePage(m_musicFont, this);
    m_score->setObjectName("studioScore");
    m_score->hide();
    m_keys = new PianoStrip(this);
    m_keys->setObjectName("studioKeys");
    m_keys->setFocusPolicy(Qt::NoFocus);
    m_status = new QLabel(this);
    m_status->setObjectName("studioStatus");

    m_microphoneMark = new MicrophoneMark(this);
    m_microphoneMark->setToolTip(translated("Listening to your instrument"));
    m_microphoneMark->setVisible(m_trainer.isListening());
    connect(&m_trainer, &Trainer::listeningChanged, m_microphoneMark, &QWidget::setVisible);
    auto* statusRow = new QHBoxLayout;
    statusRow->addWidget(m_status, 1);
    statusRow->addWidget(m_microphoneMark);
    auto* reading = new QVBoxLayout;
    reading->addWidget(m_staff, 3);
    reading->addWidget(m_score, 3);
    reading->addLayout(statusRow);
    reading->addWidget(m_keys, 1);
    auto* whole = new QHBoxLayout(this);
    whole->addLayout(reading, 1);
    // The settings scroll where the screen is too low to show them all.
    auto* settingsScroll = new QScrollArea(this);
    settingsScroll->setObjectName("studioSettingsScroll");
    QWidget* settings = buildSettings(readPieceLibrary(pieceFolders));
    settings->layout()->setSizeConstraint(QLayout::SetMinAndMaxSize); // its own height, never squeezed
    settingsScroll->setWidget(settings);
    settingsScroll->setWidgetResizable(true);
    settingsScroll->setFrameShape(QFrame::NoFrame);
    settingsScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    settingsScroll->setMinimumWidth(settingsScroll->widget()->sizeHint().width() + settingsScroll->verticalScrollBar()->sizeHint().width());
    whole->addWidget(settingsScroll);

    connect(m_keys, &PianoStrip::keyPressed, this, [this](int note) { m_trainer.studio().press(note); });
    connect(m_keys, &PianoStrip::keyReleased, this, [this](int note) { m_trainer.studio().release(note); });
    connect(&m_trainer, &Trainer::studioChanged, this, &StudioWindow::refresh);
    showChoices();
    showLetters();
    refresh();
    resize(980, 460);
    if (const auto& frame = m_trainer.settings().studioGeometry)
        setGeometry(*frame);
}

QString StudioWindow::translated(const char* source, const char* comment) const
{
    return m_language.translate(staticMetaObject.className(), source, comment);
}

QWidget* StudioWindow::buildSettings(std::vector<LibraryPiece> library)
{
    auto* panel = new QWidget(this);
    panel->setObjectName("studioSettings");
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);

    auto* clefs = new QGroupBox(translated("Clefs"), panel);
    clefs->setToolTip(translated("With more than one, each question is on one of them"));
    auto* clefColumn = new QVBoxLayout(clefs);
    const char* staffNames[] = { QT_TRANSLATE_NOOP("velmora::StudioWindow", "&Treble"), QT_TRANSLATE_NOOP("velmora::StudioWindow", "&Bass"),
        QT_TRANSLATE_NOOP("velmora::StudioWindow", "A&lto"), QT_TRANSLATE_NOOP("velmora::StudioWindow", "T&enor"),
        QT_TRANSLATE_NOOP("velmora::StudioWindow", "&Grand staff") };
    for (std::size_t i = 0; i < m_staves.size(); ++i) {
        m_staves[i] = new QCheckBox(translated(staffNames[i]), clefs);
        m_staves[i]->setObjectName(QStringLiteral("cbStudio_") + QString::fromUtf8(staffKey(AllStudioStaves[i]).data()));
        clefColumn->addWidget(m_staves[i]);
        connect(m_staves[i], &QCheckBox::toggled, this, &StudioWindow::takeChoices);
    }
    column->addWidget(clefs);

    auto* form = new QFormLayout;
    m_key = new QComboBox(panel);
    m_key->setObjectName("cbStudioKey");
    m_key->setToolTip(translated("The key signature: the questions are notes of this key"));
    for (int fifths = LowestFifths; fifths <= HighestFifths; ++fifths) {
        const QString signs
            = fifths == 0 ? QString() : QStringLiteral(" (%1%2)").arg(std::abs(fifths)).arg(QChar(fifths > 0 ? u'♯' : u'♭'));
        m_key->addItem(QString::fromStdString(keyNameIn(m_language, fifths)) + signs, fifths);
    }
    auto* keyLabel = new QLabel(translated("&Key:"), panel);
    keyLabel->setBuddy(m_key);
    form->addRow(keyLabel, m_key);
    connect(m_key, &QComboBox::currentIndexChanged, this, &StudioWindow::takeChoices);
    column->addLayout(form);

    m_accidentals = new QCheckBox(translated("&Accidentals"), panel);
    m_accidentals->setObjectName("cbStudioAccidentals");
    m_accidentals->setToolTip(translated("Also notes outside the key, with the sharp, flat or natural a musician would write"));
    connect(m_accidentals, &QCheckBox::toggled, this, &StudioWindow::takeChoices);
    column->addWidget(m_accidentals);

    auto* ranges = new QGroupBox(translated("Range"), panel);
    ranges->setToolTip(translated("The lowest and the highest note asked on each clef; the grand staff takes the treble's and the bass's"));
    auto* rangeForm = new QFormLayout(ranges);
    const char* clefNames[] = { QT_TRANSLATE_NOOP("velmora::StudioWindow", "Treble:"), QT_TRANSLATE_NOOP("velmora::StudioWindow", "Bass:"),
        QT_TRANSLATE_NOOP("velmora::StudioWindow", "Alto:"), QT_TRANSLATE_NOOP("velmora::StudioWindow", "Tenor:") };
    for (StaffClef clef : AllStaffClefs) {
        const auto index = static_cast<std::size_t>(clef);
        auto* row = new QHBoxLayout;
        auto& [low, high] = m_ranges[index];
        low = new QComboBox(ranges);
        high = new QComboBox(ranges);
        low->setObjectName(QStringLiteral("cbStudioLowest_") + QString::fromUtf8(clefKey(clef).data()));
        high->setObjectName(QStringLiteral("cbStudioHighest_") + QString::fromUtf8(clefKey(clef).data()));
        const NoteRange widest = widestRange(clef);
        for (int step = widest.lowest; step <= widest.highest; ++step) {
            const QString name = QString::fromStdString(noteNameIn(m_language, naturalAtStep(step).name()));
            low->addItem(name, step);
            high->addItem(name, step);
        }
        row->addWidget(low);
        row->addWidget(new QLabel(QStringLiteral("–"), ranges));
        row->addWidget(high);
        rangeForm->addRow(translated(clefNames[index]), row);
        connect(low, &QComboBox::currentIndexChanged, this, &StudioWindow::takeChoices);
        connect(high, &QComboBox::currentIndexChanged, this, &StudioWindow::takeChoices);
    }
    column->addWidget(ranges);

    auto* kinds = new QGroupBox(translated("Questions"), panel);
    auto* kindColumn = new QVBoxLayout(kinds);
    m_notes = new QRadioButton(translated("Single &notes"), kinds);
    m_notes->setObjectName("rbStudioNotes");
    m_triads = new QRadioButton(translated("T&riads of the key"), kinds);
    m_triads->setObjectName("rbStudioTriads");
    m_triads->setToolTip(translated("In root position and both inversions; play the three keys in any order"));
    m_phrases = new QRadioButton(translated("&Phrases"), kinds);
    m_phrases->setObjectName("rbStudioPhrases");
    m_phrases->setToolTip(translated("Lines of notes to read ahead and play in order"));
    auto* kindGroup = new QButtonGroup(kinds);
    kindGroup->addButton(m_notes);
    kindGroup->addButton(m_triads);
    kindGroup->addButton(m_phrases);
    kindColumn->addWidget(m_notes);
    kindColumn->addWidget(m_triads);
    kindColumn->addWidget(m_phrases);
    connect(m_triads, &QRadioButton::toggled, this, &StudioWindow::takeChoices);
    connect(m_phrases, &QRadioButton::toggled, this, &StudioWindow::takeRunChoices);
    column->addWidget(kinds);
    column->addWidget(buildRunOptions(panel));
    m_piecePanel = new PiecePanel(m_language, std::move(library), panel);
    column->addWidget(m_piecePanel);
    connect(m_piecePanel, &PiecePanel::openRequested, this, &StudioWindow::askForPiece);
    connect(m_piecePanel, &PiecePanel::libraryPieceChosen, this, [this](const QString& path) {
        if (path.isEmpty())
            closePiece();
        else
            openPiece(path);
    });
    connect(m_piecePanel, &PiecePanel::choiceChanged, this, [this] {
        m_trainer.studio().stopRun();
        m_trainer.studio().choosePiecePart(m_piecePanel->choice());
        refresh();
    });
    connect(m_piecePanel, &PiecePanel::saveMusicXmlRequested, this, [this] { askWhereToSave(false); });
    connect(m_piecePanel, &PiecePanel::worksheetRequested, this, [this] { askWhereToSave(true); });

    m_keyNames = new QCheckBox(translated("Key na&mes"), panel);
    m_keyNames->setObjectName("cbStudioKeyNames");
    m_keyNames->setToolTip(translated("Note names on the white keys, and the computer keyboard's letters"));
    connect(m_keyNames, &QCheckBox::toggled, this, [this](bool on) {
        if (!m_showing)
            m_trainer.setStudioKeyNames(on);
        showLetters();
    });
    column->addWidget(m_keyNames);
    column->addStretch();
    return panel;
}

QWidget* StudioWindow::buildRunOptions(QWidget* parent)
{
    m_runOptions = new QGroupBox(translated("Phrases"), parent);
    m_runOptions->setObjectName("studioRunOptions");
    auto* form = new QFormLayout(m_runOptions);
    m_runLength = new QSpinBox(m_runOptions);
    m_runLength->setObjectName("sbRunLength");
    m_runLength->setRange(ShortestLine, LongestLine);
    m_runLength->setToolTip(translated("Notes to a line"));
    form->addRow(translated("Length:"), m_runLength);
    m_runLevel = new QComboBox(m_runOptions);
    m_runLevel->setObjectName("cbRunLevel");
    const char* levels[] = { QT_TRANSLATE_NOOP("velmora::StudioWindow", "Steps"),
        QT_TRANSLATE_NOOP("velmora::StudioWindow", "Steps and skips"), QT_TRANSLATE_NOOP("velmora::StudioWindow", "Leaps up to a fifth"),
        QT_TRANSLATE_NOOP("velmora::StudioWindow", "Leaps up to an octave"), QT_TRANSLATE_NOOP("velmora::StudioWindow", "With triads") };
    for (const char* level : levels)
        m_runLevel->addItem(translated(level));
    form->addRow(translated("Level:"), m_runLevel);
    m_runTimed = new QCheckBox(translated("T&imed"), m_runOptions);
    m_runTimed->setObjectName("cbRunTimed");
    m_runTimed->setToolTip(translated("The cursor moves on by itself at this pace; a note not played in time is a miss"));
    m_runPace = new QSpinBox(m_runOptions);
    m_runPace->setObjectName("sbRunPace");
    m_runPace->setRange(10, 400);
    m_runPace->setSuffix(translated(" a minute", "after the notes per minute of the pace"));
    form->addRow(m_runTimed, m_runPace);
    m_readAhead = new QCheckBox(translated("Read a&head"), m_runOptions);
    m_readAhead->setObjectName("cbRunReadAhead");
    m_readAhead->setToolTip(translated("A note hides when the cursor reaches it, and as many beyond it as the span says"));
    m_span = new QSpinBox(m_runOptions);
    m_span->setObjectName("sbRunSpan");
    m_span->setRange(0, 3);
    m_span->setPrefix(translated("span ", "before the number of notes hidden beyond the cursor"));
    form->addRow(m_readAhead, m_span);
    m_runLines = new QSpinBox(m_runOptions);
    m_runLines->setObjectName("sbRunLines");
    m_runLines->setRange(0, 99);
    m_runLines->setSpecialValueText(translated("until stopped"));
    form->addRow(translated("Lines:"), m_runLines);
    m_rhythm = new QCheckBox(translated("Rh&ythm"), m_runOptions);
    m_rhythm->setObjectName("cbRunRhythm");
    m_rhythm->setToolTip(translated("Bars in a meter, with note values, rests and ties; the level says which"));
    m_rhythmLevel = new QComboBox(m_runOptions);
    m_rhythmLevel->setObjectName("cbRunRhythmLevel");
    const char* rhythmLevels[] = { QT_TRANSLATE_NOOP("velmora::StudioWindow", "whole, half and quarter notes"),
        QT_TRANSLATE_NOOP("velmora::StudioWindow", "quarter rests, 2/4 and 3/4"),
        QT_TRANSLATE_NOOP("velmora::StudioWindow", "dotted halves and ties"), QT_TRANSLATE_NOOP("velmora::StudioWindow", "paired eighths"),
        QT_TRANSLATE_NOOP("velmora::StudioWindow", "eighths and dotted quarters"),
        QT_TRANSLATE_NOOP("velmora::StudioWindow", "3/8, 6/8, 9/8 and 12/8"),
        QT_TRANSLATE_NOOP("velmora::StudioWindow", "sixteenths and dotted eighths"),
        QT_TRANSLATE_NOOP("velmora::StudioWindow", "triplets, syncopation, 5/4 and 7/8") };
    for (int level = LowestRhythmLevel; level <= HighestRhythmLevel; ++level)
        m_rhythmLevel->addItem(QStringLiteral("%1: %2").arg(level).arg(translated(rhythmLevels[level - 1])), level);
    m_rhythmLevel->setToolTip(translated("Each level adds these to the levels before it"));
    form->addRow(m_rhythm, m_rhythmLevel);
    m_meter = new QComboBox(m_runOptions);
    m_meter->setObjectName("cbRunMeter");
    m_bars = new QSpinBox(m_runOptions);
    m_bars->setObjectName("sbRunBars");
    m_bars->setRange(FewestBars, MostBars);
    m_bars->setToolTip(translated("Bars to a page"));
    auto* meterRow = new QHBoxLayout;
    meterRow->addWidget(m_meter);
    meterRow->addWidget(new QLabel(translated("Bars:"), m_runOptions));
    meterRow->addWidget(m_bars);
    form->addRow(translated("Meter:"), meterRow);
    m_inTime = new QCheckBox(translated("In time"), m_runOptions);
    m_inTime->setObjectName("cbRunInTime");
    m_inTime->setToolTip(translated("After a bar counted in, play with the clock: every note's time and length are judged"));
    m_tempo = new QSpinBox(m_runOptions);
    m_tempo->setObjectName("sbRunTempo");
    m_tempo->setRange(SlowestTempo, FastestTempo);
    m_tempo->setSuffix(translated(" beats a minute", "after the tempo"));
    form->addRow(m_inTime, m_tempo);
    m_metronome = new QCheckBox(translated("Metronome"), m_runOptions);
    m_metronome->setObjectName("cbRunMetronome");
    m_metronome->setToolTip(translated("A click on every beat, the first of each bar louder"));
    m_clickVolume = new QSpinBox(m_runOptions);
    m_clickVolume->setObjectName("sbRunClickVolume");
    m_clickVolume->setRange(1, 127);
    m_clickVolume->setToolTip(translated("The click's volume"));
    form->addRow(m_metronome, m_clickVolume);
    m_goodWithin = new QSpinBox(m_runOptions);
    m_goodWithin->setObjectName("sbRunGoodWithin");
    m_goodWithin->setRange(NarrowestWindowMs, WidestWindowMs - 1);
    m_goodWithin->setSuffix(translated(" ms", "after a number of milliseconds"));
    m_goodWithin->setToolTip(translated("A note this close to its time (and within a tenth of a beat) is good"));
    m_okWithin = new QSpinBox(m_runOptions);
    m_okWithin->setObjectName("sbRunOkWithin");
    m_okWithin->setRange(NarrowestWindowMs + 1, WidestWindowMs);
    m_okWithin->setSuffix(translated(" ms", "after a number of milliseconds"));
    m_okWithin->setToolTip(translated("A note this close to its time (and within a quarter of a beat) is ok; farther, early or late"));
    auto* windowRow = new QHBoxLayout;
    windowRow->addWidget(m_goodWithin);
    windowRow->addWidget(new QLabel(translated("ok:", "the window within which a note is ok"), m_runOptions));
    windowRow->addWidget(m_okWithin);
    form->addRow(translated("Good:", "the window within which a note is good"), windowRow);
    auto* calibrate = new QPushButton(translated("Tap &with the click…"), m_runOptions);
    calibrate->setObjectName("btCalibrate");
    calibrate->setToolTip(translated("Four clicks, then tap any key with each of the next eight: what your taps lag the click by "
                                     "(the speakers, your hands) is allowed for when you play in time"));
    connect(calibrate, &QPushButton::clicked, this, [this] {
        m_trainer.studio().startCalibration(m_trainer.settings().studioRun.clickVolume);
        m_staff->setFocus();
    });
    form->addRow(calibrate);
    m_tempoFollows = new QCheckBox(translated("Tempo follows me"), m_runOptions);
    m_tempoFollows->setObjectName("cbRunTempoFollows");
    m_tempoFollows->setToolTip(translated("5 % faster after a page at 95 % or more in time, 5 % slower after one below 80 %"));
    form->addRow(m_tempoFollows);
    m_startStop = new QPushButton(m_runOptions);
    m_startStop->setObjectName("btStudioRun");
    connect(m_startStop, &QPushButton::clicked, this, &StudioWindow::startOrStopRun);
    form->addRow(m_startStop);
    for (QSpinBox* box : { m_runLength, m_runPace, m_span, m_runLines, m_bars, m_tempo, m_clickVolume, m_goodWithin, m_okWithin })
        connect(box, &QSpinBox::valueChanged, this, &StudioWindow::takeRunChoices);
    for (QComboBox* box : { m_runLevel, m_rhythmLevel, m_meter })
        connect(box, &QComboBox::currentIndexChanged, this, &StudioWindow::takeRunChoices);
    for (QCheckBox* box : { m_runTimed, m_readAhead, m_rhythm, m_inTime, m_metronome, m_tempoFollows })
        connect(box, &QCheckBox::toggled, this, &StudioWindow::takeRunChoices);
    return m_runOptions;
}

void StudioWindow::takeRunChoices()
{
    if (m_showing)
        return;
    RunSettings run;
    run.length = m_runLength->value();
    run.level = static_cast<RunLevel>(m_runLevel->currentIndex());
    run.timed = m_runTimed->isChecked();
    run.notesPerMinute = m_runPace->value();
    run.readAhead = m_readAhead->isChecked();
    run.span = m_span->value();
    run.lines = m_runLines->value();
    run.rhythm = m_rhythm->isChecked();
    run.rhythmLevel = m_rhythmLevel->currentData().toInt();
    const QStringList meter = m_meter->currentText().split('/');
    run.meter = meterOfLevel(run.rhythmLevel, TimeSignature { meter.value(0).toInt(), meter.value(1).toInt() });
    run.bars = m_bars->value();
    run.inTime = m_inTime->isChecked();
    run.tempo = m_tempo->value();
    run.metronome = m_metronome->isChecked();
    run.clickVolume = m_clickVolume->value();
    run.tempoFollows = m_tempoFollows->isChecked();
    run.inputLagMs = m_trainer.settings().studioRun.inputLagMs; // measured, not chosen here
    run.goodWithinMs = m_goodWithin->value();
    run.okWithinMs = m_okWithin->value();
    keepGoodInsideOk(run, m_trainer.settings().studioRun);
    const bool phrases = m_phrases->isChecked();
    const bool begins = phrases && !m_trainer.settings().studioPhrases;
    m_trainer.chooseStudioRun(phrases, run);
    if (!phrases)
        m_trainer.studio().stopRun();
    else if (begins)
        m_trainer.studio().startRun(run); // choosing phrases starts the first run
    showChoices();
    refresh();
}

void StudioWindow::startOrStopRun()
{
    if (m_trainer.studio().isRunning())
        m_trainer.studio().stopRun();
    else
        m_trainer.studio().startRun(m_trainer.settings().studioRun);
    m_staff->setFocus();
}

QString StudioWindow::runStatus() const
{
    const StudioController& studio = m_trainer.studio();
    if (const Run* run = studio.run()) {
        const Run::Result now = run->result();
        return translated("Line %1, note %2 of %3   Read: %4   Missed: %5")
            .arg(run->lineNumber())
            .arg(run->cursor() + 1)
            .arg(run->line().size())
            .arg(now.notesRead)
            .arg(now.misses);
    }
    if (const auto& result = studio.lastRunResult())
        return translated("Notes read: %1   Misses: %2   Accuracy: %3%   Notes a minute: %4   Span kept: %5")
            .arg(result->notesRead)
            .arg(result->misses)
            .arg(qRound(result->accuracy * 100))
            .arg(qRound(result->notesPerMinute))
            .arg(result->spanKept ? QString::number(*result->spanKept) : QStringLiteral("–"));
    return translated("Press Start, then play the notes in order.");
}

// A page played in time: the cursor with the clock, then every note in the
// colour of its grade, and the figures on the status line.
void StudioWindow::showTimedPage()
{
    const StudioController& studio = m_trainer.studio();
    m_staff->setVisible(false);
    m_score->setVisible(true);
    m_score->setFollowAhead(true);
    showMeasureShades();
    if (const InTimeRun* timed = studio.inTimeRun()) {
        m_score->setOnsetColours({});
        m_score->setTimingMarks({}, 1);
        m_score->showMusic(timed->music(), timed->cursorAt(studio.now()), {}, {});
        m_status->setText(inTimeStatus() + musicFontNotice());
        return;
    }
    const auto& page = *studio.lastTimedPage();
    std::map<int, QColor> colours;
    std::map<int, int> worst; // onset -> its notes' worst standing: 0 in time, 1 ok, 2 early or late, 3 missed or wrong
    for (std::size_t n = 0; n < page.schedule.notes.size(); ++n) {
        const JudgedNote& judged = page.result.notes[n];
        const int standing = !judged.errorMs || !judged.pitchRight ? 3
            : judged.grade == Grade::Good                          ? 0
            : judged.grade == Grade::Ok                            ? 1
                                                                   : 2;
        int& onset = worst[page.schedule.notes[n].onset];
        onset = std::max(onset, standing);
    }
    const QColor byStanding[] = { QColor(0, 140, 0), QColor(120, 140, 0), QColor(220, 120, 0), QColor(210, 30, 30) };
    for (const auto& [onset, standing] : worst)
        colours[onset] = byStanding[standing];
    std::vector<ScorePage::TimingMark> marks;
    for (std::size_t n = 0; n < page.schedule.notes.size(); ++n)
        if (const JudgedNote& judged = page.result.notes[n]; judged.errorMs) {
            const int standing = judged.grade == Grade::Good ? 0 : judged.grade == Grade::Ok ? 1 : 2;
            marks.push_back({ page.schedule.notes[n].onset, *judged.errorMs, byStanding[judged.pitchRight ? standing : 3] });
        }
    m_score->setTimingMarks(std::move(marks), page.windows.ok(page.schedule.beatMs));
    m_score->setOnsetColours(colours);
    m_score->setFollowAhead(false);
    m_score->showMusic(page.music, -1, {}, {});
    const TimingResult& result = page.result;
    m_status->setText(translated("Pitch: %1%  In time: %2%  %3 ± %4 ms  Missed: %5  Extra: %6  Too short: %7  Tempo: %8",
        "%3 is the mean timing error, signed; %8 the tempo the learner kept")
                          .arg(qRound(result.pitchAccuracy * 100))
                          .arg(qRound(result.rhythmAccuracy * 100))
                          .arg(QString::asprintf("%+.0f", result.meanErrorMs))
                          .arg(qRound(result.spreadMs))
                          .arg(result.missed)
                          .arg(result.extra.size())
                          .arg(result.heldTooShort)
                          .arg(qRound(result.keptTempo)));
}

QString StudioWindow::calibrationStatus() const
{
    const StudioController& studio = m_trainer.studio();
    if (const TapCalibration* calibration = studio.calibration()) {
        if (studio.now() < calibration->clicks()[TapCalibration::CountIn].atMs - 200)
            return translated("Listen to four clicks, then tap any key with each of the next eight.");
        return translated("Tap with the click: %1 of %2").arg(calibration->tapsMatched()).arg(TapCalibration::Taps);
    }
    const std::optional<int> lag = *studio.lastCalibration();
    if (!lag)
        return translated("Not enough taps came with the clicks, or they wandered; try again.");
    return *lag >= 0 ? translated("Your taps come %1 ms after the click: pages played in time allow for it.").arg(*lag)
                     : translated("Your taps come %1 ms before the click: pages played in time allow for it.").arg(-*lag);
}

QString StudioWindow::inTimeStatus() const
{
    const StudioController& studio = m_trainer.studio();
    const InTimeRun* timed = studio.inTimeRun();
    const double barMs = timed->schedule().endMs / static_cast<double>(std::max<std::size_t>(1, timed->music().measures.size()));
    const double since = static_cast<double>(studio.now() - timed->downbeatMs());
    const int bar = static_cast<int>(std::floor(since / barMs));
    if (bar < 0)
        return translated("Count-in: bar %1 of %2").arg(std::max(1, timed->countInBars() + bar + 1)).arg(timed->countInBars());
    return translated("In time: bar %1 of %2")
        .arg(std::min<int>(bar + 1, static_cast<int>(timed->music().measures.size())))
        .arg(timed->music().measures.size());
}

QString StudioWindow::musicFontNotice() const
{
    if (!m_trainer.settings().studioRun.rhythm || m_musicFont->isLoaded())
        return {};
    return QStringLiteral("   ") + translated("The music font is missing (Debian package lilypond-fonts): notes are drawn plainly.");
}

void StudioWindow::showChoices()
{
    m_showing = true;
    const StudioSettings& settings = m_trainer.settings().studio;
    for (std::size_t i = 0; i < m_staves.size(); ++i)
        m_staves[i]->setChecked(std::ranges::count(settings.staves, AllStudioStaves[i]) > 0);
    m_key->setCurrentIndex(m_key->findData(settings.key.fifths));
    m_accidentals->setChecked(settings.accidentals);
    for (StaffClef clef : AllStaffClefs) {
        const auto& [low, high] = m_ranges[static_cast<std::size_t>(clef)];
        low->setCurrentIndex(low->findData(settings.rangeOf(clef).lowest));
        high->setCurrentIndex(high->findData(settings.rangeOf(clef).highest));
    }
    (m_trainer.settings().studioPhrases ? m_phrases : settings.triads ? m_triads : m_notes)->setChecked(true);
    const RunSettings& run = m_trainer.settings().studioRun;
    m_runLength->setValue(run.length);
    m_runLevel->setCurrentIndex(static_cast<int>(run.level));
    m_runTimed->setChecked(run.timed);
    m_runPace->setValue(run.notesPerMinute);
    m_runPace->setEnabled(run.timed);
    m_readAhead->setChecked(run.readAhead);
    m_span->setValue(run.span);
    m_span->setEnabled(run.readAhead);
    m_runLines->setValue(run.lines);
    // A piece brings its own notes, rhythm and meter, and ends where it ends.
    const bool piece = m_trainer.studio().piece().has_value();
    m_runLines->setEnabled(!piece);
    m_runLevel->setEnabled(!piece);
    m_rhythm->setChecked(run.rhythm);
    m_rhythm->setEnabled(!piece);
    m_rhythmLevel->setCurrentIndex(m_rhythmLevel->findData(run.rhythmLevel));
    m_rhythmLevel->setEnabled(run.rhythm && !piece);
    showMeters(run.rhythmLevel, run.meter);
    m_meter->setEnabled(run.rhythm && !piece);
    m_bars->setValue(run.bars);
    m_bars->setEnabled(run.rhythm);
    m_runLength->setEnabled(!run.rhythm);
    m_inTime->setChecked(run.inTime);
    m_inTime->setEnabled(run.rhythm);
    m_tempo->setValue(run.tempo);
    m_tempo->setEnabled(run.rhythm && run.inTime);
    m_metronome->setChecked(run.metronome);
    m_metronome->setEnabled(run.rhythm && run.inTime);
    m_clickVolume->setValue(run.clickVolume);
    m_clickVolume->setEnabled(run.rhythm && run.inTime && run.metronome);
    m_runTimed->setEnabled(!(run.rhythm && run.inTime));
    m_goodWithin->setValue(run.goodWithinMs);
    m_okWithin->setValue(run.okWithinMs);
    m_goodWithin->setEnabled(run.rhythm && run.inTime);
    m_okWithin->setEnabled(run.rhythm && run.inTime);
    m_tempoFollows->setChecked(run.tempoFollows);
    m_tempoFollows->setEnabled(run.rhythm && run.inTime);
    m_runOptions->setVisible(m_trainer.settings().studioPhrases);
    m_keyNames->setChecked(m_trainer.settings().studioKeyNames);
    m_shown = settings;
    m_shownRun = run;
    m_showing = false;
}

void StudioWindow::showMeters(int level, TimeSignature chosen)
{
    m_meter->clear();
    for (const TimeSignature& meter : metersOfLevel(level))
        m_meter->addItem(QString::fromStdString(meter.text()));
    m_meter->setCurrentIndex(std::max(0, m_meter->findText(QString::fromStdString(chosen.text()))));
}

void StudioWindow::takeChoices()
{
    if (m_showing)
        return;
    StudioSettings settings = m_trainer.settings().studio;
    settings.staves.clear();
    for (std::size_t i = 0; i < m_staves.size(); ++i)
        if (m_staves[i]->isChecked())
            settings.staves.push_back(AllStudioStaves[i]);
    if (!hasAStaff(settings)) {
        // The one just unticked comes back.
        showChoices();
        refresh();
        return;
    }
    settings.key = KeySignature { m_key->currentData().toInt() };
    settings.accidentals = m_accidentals->isChecked();
    for (StaffClef clef : AllStaffClefs) {
        const auto& [low, high] = m_ranges[static_cast<std::size_t>(clef)];
        settings.ranges[static_cast<std::size_t>(clef)]
            = rangeFollowing(NoteRange { low->currentData().toInt(), high->currentData().toInt() }, sender() == low);
    }
    settings.triads = m_triads->isChecked();
    m_trainer.chooseStudioSettings(settings);
    if (m_trainer.settings().studioPhrases && !m_phrases->isChecked())
        takeRunChoices(); // a single-question kind was chosen: runs end
}

void StudioWindow::showLetters()
{
    if (m_keyNames->isChecked())
        m_keys->setKeyNames(
            [this](int note) { return QString::fromStdString(noteNameIn(m_language, spell(note, KeySignature {}).name())); });
    else
        m_keys->setKeyNames({});
    m_keys->setLetters(m_typing.letters());
}

void StudioWindow::refresh()
{
    const StudioSession& session = m_trainer.studio().session();
    if (!m_showing && (session.settings() != m_shown || m_trainer.settings().studioRun != m_shownRun))
        showChoices(); // chosen elsewhere, a range's other end that followed, or a tempo that followed the learner
    const StudioController& studio = m_trainer.studio();
    m_keys->setHeldKeys(studio.heldKeys());
    if (m_trainer.settings().studioPhrases) {
        const Run* run = studio.run();
        m_startStop->setText(studio.isRunning() ? translated("&Stop") : translated("&Start"));
        if (studio.calibration() || studio.lastCalibration()) {
            m_status->setText(calibrationStatus());
            return;
        }
        if (studio.inTimeRun() || (!run && studio.lastTimedPage())) {
            showTimedPage();
            return;
        }
        m_score->setFollowAhead(false);
        m_score->setOnsetColours({});
        m_score->setTimingMarks({}, 1);
        const Music* music = studio.runMusic();
        showMeasureShades();
        m_score->setVisible(music != nullptr);
        m_staff->setVisible(music == nullptr);
        if (music) {
            std::set<int> missed;
            for (int i = 0; i < static_cast<int>(run->line().size()); ++i)
                if (run->isMissed(i))
                    missed.insert(i);
            m_score->showMusic(*music, run->cursor(), missed, run->keysFound(), [run](int onset) { return run->isHidden(onset); });
        } else if (run)
            m_staff->showLine(*run, studio.runStaff(), session.settings().key, session.settings().rangeOf(studio.runStaff()));
        else
            m_staff->show(
                StudioQuestion { studio.runStaff(), session.settings().key, {} }, {}, session.settings().rangeOf(studio.runStaff()));
        m_status->setText(runStatus() + musicFontNotice());
        return;
    }
    m_score->hide();
    m_staff->setVisible(true);
    m_staff->show(session.question(), session.keysFound(), session.settings().rangeOf(session.question().staff));
    const QString last
        = session.lastResponseMs() ? QString::number(static_cast<double>(*session.lastResponseMs()) / 1000.0, 'f', 2) : QStringLiteral("–");
    QString verdict;
    if (session.lastVerdict())
        verdict = *session.lastVerdict() == StudioSession::Verdict::Right ? translated("right") : translated("wrong");
    m_status->setText(translated("Right: %1   Wrong: %2   Last answer: %3 s %4", "%4 says whether the last answer was right or wrong")
                          .arg(session.rightCount())
                          .arg(session.wrongCount())
                          .arg(last, verdict));
}

void StudioWindow::keyPressEvent(QKeyEvent* event)
{
    if (m_typing.shift(event->key())) {
        showLetters();
        return;
    }
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    const int key = ComputerKeyboard::keyAtPlace(event->key(), event->nativeScanCode());
    if (const auto note = m_typing.press(key, event->isAutoRepeat())) {
        m_trainer.studio().press(*note, m_trainer.studio().timeOfKeyEvent(event->timestamp()));
        return;
    }
    if (m_typing.noteOf(key))
        return; // a repeat of a key already down
    QWidget::keyPressEvent(event);
}

void StudioWindow::keyReleaseEvent(QKeyEvent* event)
{
    if (const auto note = m_typing.release(ComputerKeyboard::keyAtPlace(event->key(), event->nativeScanCode()), event->isAutoRepeat())) {
        m_trainer.studio().release(*note, m_trainer.studio().timeOfKeyEvent(event->timestamp()));
        return;
    }
    QWidget::keyReleaseEvent(event);
}

void StudioWindow::releaseTypedKeys()
{
    for (const auto& [key, note] : m_typing.releaseAll())
        m_trainer.studio().release(note);
}

void StudioWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange) {
        m_trainer.setStudioActive(isActiveWindow());
        if (!isActiveWindow())
            releaseTypedKeys(); // their key-up events go elsewhere now
    }
    QWidget::changeEvent(event);
}

void StudioWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_trainer.studio().begin();
    // With phrases chosen, a run starts as the studio opens, as a question would.
    if (m_trainer.settings().studioPhrases && !m_trainer.studio().isRunning())
        m_trainer.studio().startRun(m_trainer.settings().studioRun);
}

void StudioWindow::closeEvent(QCloseEvent* event)
{
    // A run does not go on behind a closed window: it ends, and is kept.
    m_trainer.studio().stopRun();
    releaseTypedKeys();
    m_trainer.setStudioActive(false);
    QWidget::closeEvent(event);
}

void StudioWindow::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    if (isVisible())
        m_trainer.setStudioGeometry(geometry());
}

void StudioWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (isVisible())
        m_trainer.setStudioGeometry(geometry());
}

// --- pieces -------------------------------------------------------------------

namespace {

bool isPieceFile(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("musicxml") || suffix == QLatin1String("mxl") || suffix == QLatin1String("xml")
        || suffix == QLatin1String("mid") || suffix == QLatin1String("midi");
}

} // namespace

QString StudioWindow::pieceErrorText(int error) const
{
    switch (static_cast<PieceError>(error)) {
    case PieceError::Unreadable:
        return translated("The file cannot be read.");
    case PieceError::TooLarge:
        return translated("The file is too large to be a piece.");
    case PieceError::NotXml:
    case PieceError::NotMusicXml:
        return translated("The file is neither MusicXML nor MIDI.");
    case PieceError::Timewise:
        return translated("The file is timewise MusicXML; save it as partwise MusicXML and open it again.");
    case PieceError::Damaged:
    case PieceError::TooDeep:
        return translated("The file is damaged.");
    case PieceError::NoNotes:
        return translated("The file has no notes to play.");
    case PieceError::BadArchive:
        return translated("The compressed file is damaged, or names no score.");
    case PieceError::None:
        break;
    }
    return {};
}

bool StudioWindow::openPiece(const QString& path)
{
    const PieceReading reading = readPieceFile(path.toStdString());
    const QString name = QFileInfo(path).fileName();
    if (!reading.piece) {
        std::fprintf(stderr, "velmora: piece %s not opened: %s\n", qPrintable(path), reading.detail.c_str());
        m_trainer.dialogs().show(Dialogs::Icon::Error, translated("Open piece"),
            translated("\"%1\" cannot be opened. %2").arg(name, pieceErrorText(static_cast<int>(reading.error))));
        return false;
    }
    const Piece& piece = *reading.piece;
    QStringList leftOut;
    const std::pair<LeftOut, const char*> names[] = {
        { LeftOut::GraceNotes, QT_TRANSLATE_NOOP("velmora::StudioWindow", "grace notes") },
        { LeftOut::Ornaments, QT_TRANSLATE_NOOP("velmora::StudioWindow", "ornaments") },
        { LeftOut::Lyrics, QT_TRANSLATE_NOOP("velmora::StudioWindow", "lyrics") },
        { LeftOut::MoreStaves, QT_TRANSLATE_NOOP("velmora::StudioWindow", "staves after the second") },
        { LeftOut::MoreParts, QT_TRANSLATE_NOOP("velmora::StudioWindow", "parts after the first") },
        { LeftOut::MoreVoices, QT_TRANSLATE_NOOP("velmora::StudioWindow", "voices after the second on a staff") },
        { LeftOut::Repeats, QT_TRANSLATE_NOOP("velmora::StudioWindow", "repeats (played once)") },
        { LeftOut::UnreadLengths, QT_TRANSLATE_NOOP("velmora::StudioWindow", "lengths shorter than a 128th") },
        { LeftOut::DoubleAccidentals, QT_TRANSLATE_NOOP("velmora::StudioWindow", "double sharps and flats (written with one sign)") },
        { LeftOut::TiesAcrossVoices,
            QT_TRANSLATE_NOOP("velmora::StudioWindow", "ties from another voice or an earlier note (struck again)") },
        { LeftOut::OutOfRange, QT_TRANSLATE_NOOP("velmora::StudioWindow", "notes below C0 or above G9") },
    };
    for (const auto& [what, text] : names)
        if (piece.leftOut.contains(what))
            leftOut << translated(text);
    const QString title = piece.title.empty() ? QFileInfo(path).completeBaseName() : QString::fromStdString(piece.title);
    std::fprintf(stderr, "velmora: piece %s opened: %zu measures%s%s\n", qPrintable(path), piece.music.measures.size(),
        leftOut.isEmpty() ? "" : "; not read: ", qPrintable(leftOut.join(", ")));
    m_trainer.studio().choosePiece(StudioController::PracticePiece { name.toStdString(), title.toStdString(), piece.music });
    m_piecePath = path;
    m_piecePanel->showPiece(title, static_cast<int>(piece.music.measures.size()), static_cast<int>(piece.music.clefs.size()),
        leftOut.isEmpty() ? QString() : translated("Not read: %1").arg(leftOut.join(QStringLiteral(", "))));
    // Phrases with rhythm, at the piece's own tempo where it gives one; the learner presses Start.
    RunSettings run = m_trainer.settings().studioRun;
    run.rhythm = true;
    if (piece.tempo)
        run.tempo = tempoAtCountedBeat(*piece.tempo, piece.music.time);
    m_trainer.chooseStudioRun(true, run);
    // Measure numbers as the piece counts them: a pickup is measure 0.
    m_firstMeasureNumber = firstMeasureNumber(piece.music);
    m_shadedPage = NothingShaded;
    m_pieceShades.clear();
    if (ProgressStore* store = m_trainer.progressStore()) {
        for (const auto& [measure, errors] : store->measureErrors(name.toStdString()))
            if (errors.notes > 0 && errors.errors > 0)
                m_pieceShades[measure] = QColor(230, 60, 40, 20 + 90 * errors.errors / errors.notes);
    }
    showChoices();
    refresh();
    return true;
}

void StudioWindow::closePiece()
{
    m_trainer.studio().choosePiece(std::nullopt);
    m_piecePanel->showPiece({}, 0, 1, {});
    m_pieceShades.clear();
    m_shadedPage = NothingShaded;
    showChoices();
    refresh();
}

void StudioWindow::askForPiece()
{
    auto* dialog = new QFileDialog(
        this, translated("Open piece"), QString(), translated("MusicXML and MIDI files (*.musicxml *.mxl *.xml *.mid *.midi)"));
    dialog->setObjectName("dlgOpenPiece");
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFile);
    connect(dialog, &QFileDialog::fileSelected, this, [this](const QString& path) { openPiece(path); });
    dialog->open(); // not modal to the event loop: the studio keeps running behind it
}

// A piece's chosen measures (of its chosen hand), else the page of the run
// under way or the last one; nothing when there is neither.
std::optional<Music> StudioWindow::musicToSave(QString& title) const
{
    const StudioController& studio = m_trainer.studio();
    if (const auto& piece = studio.piece()) {
        title = QString::fromStdString(piece->title);
        const PieceChoice choice = studio.pieceChoice();
        const Music hand = choice.hand >= 0 ? staffOf(piece->music, choice.hand) : piece->music;
        return excerptOf(hand, choice.first, choice.last < 0 ? static_cast<int>(hand.measures.size()) - 1 : choice.last);
    }
    title = translated("Sight-reading");
    if (const Music* music = studio.runMusic())
        return *music;
    if (const auto& page = studio.lastTimedPage())
        return page->music;
    return std::nullopt;
}

bool StudioWindow::saveMusicXml(const QString& path)
{
    QString title;
    const auto music = musicToSave(title);
    if (!music)
        return false;
    const std::string xml = writeMusicXml(Piece { *music, title.toStdString(), {}, std::nullopt, {} });
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(xml.data(), static_cast<qint64>(xml.size())) == static_cast<qint64>(xml.size())
        && file.commit();
}

bool StudioWindow::saveWorksheet(const QString& path)
{
    QString title;
    const auto music = musicToSave(title);
    if (!music || !m_musicFont)
        return false;
    std::vector<Music> parts;
    for (const auto& [first, last] : uniformStretches(*music))
        parts.push_back(excerptOf(*music, first, last));
    const RunSettings& run = m_trainer.settings().studioRun;
    QString subtitle;
    if (m_trainer.studio().piece()) {
        subtitle = translated("Measures %1 to %2")
                       .arg(m_trainer.studio().pieceChoice().first + 1)
                       .arg(m_trainer.studio().pieceChoice().first + static_cast<int>(music->measures.size()));
        if (const auto level = m_piecePanel->levelOf(m_piecePath))
            subtitle = translated("Level %1", "a library piece's level").arg(*level) + QStringLiteral(" · ") + subtitle;
    } else
        subtitle = translated("Rhythm level %1").arg(run.rhythmLevel);
    return writeWorksheet(path, parts, title, subtitle, *m_musicFont);
}

void StudioWindow::askWhereToSave(bool worksheet)
{
    QString title;
    if (!musicToSave(title)) {
        m_status->setText(translated("Open a piece or play a run first: there is nothing to save yet."));
        return;
    }
    auto* dialog = new QFileDialog(this, worksheet ? translated("Worksheet as PDF") : translated("Save as MusicXML"), QString(),
        worksheet ? translated("PDF files (*.pdf)") : translated("MusicXML files (*.musicxml)"));
    dialog->setObjectName(worksheet ? "dlgSaveWorksheet" : "dlgSaveMusicXml");
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setDefaultSuffix(worksheet ? QStringLiteral("pdf") : QStringLiteral("musicxml"));
    dialog->selectFile(title + (worksheet ? QStringLiteral(".pdf") : QStringLiteral(".musicxml")));
    connect(dialog, &QFileDialog::fileSelected, this, [this, worksheet](const QString& path) {
        if (!(worksheet ? saveWorksheet(path) : saveMusicXml(path)))
            m_trainer.dialogs().show(Dialogs::Icon::Error, worksheet ? translated("Worksheet as PDF") : translated("Save as MusicXML"),
                translated("%1 could not be written.").arg(path));
    });
    dialog->open();
}

// The page's measure numbers and shades, worked out again only when the page
// changes (not at every key).
void StudioWindow::showMeasureShades()
{
    const bool piece = m_trainer.studio().piece().has_value();
    const int page = piece ? m_trainer.studio().pageFirstMeasure() : NoPieceShown;
    if (page == m_shadedPage)
        return;
    m_shadedPage = page;
    std::map<int, QColor> shades;
    if (piece)
        for (const auto& [measure, colour] : m_pieceShades)
            if (measure >= page)
                shades[measure - page] = colour;
    m_score->setFirstMeasureNumber(piece ? std::optional(page + m_firstMeasureNumber) : std::nullopt);
    m_score->setMeasureShades(std::move(shades));
}

void StudioWindow::dragEnterEvent(QDragEnterEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.size() == 1 && urls.front().isLocalFile() && isPieceFile(urls.front().toLocalFile()))
        event->acceptProposedAction();
}

void StudioWindow::dropEvent(QDropEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.size() == 1 && urls.front().isLocalFile() && openPiece(urls.front().toLocalFile()))
        event->acceptProposedAction();
}

} // namespace velmora
