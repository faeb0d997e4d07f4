// SPDX-License-Identifier: GPL-3.0-or-later
#include "StudioWindow.h"

#include "MicrophoneMark.h"
#include "MusicFont.h"
#include "PianoStrip.h"
#include "PiecePanel.h"
#include "Rhythm.h"
#include "ScorePage.h"
#include "StudioChoices.h"
#include "StudioStaffView.h"
#include "Texts.h"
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

namespace {

// A played note's colour, by how it went.
QColor colourOf(Standing standing)
{
    switch (standing) {
    case Standing::InTime:
        return QColor(0, 140, 0);
    case Standing::Ok:
        return QColor(120, 140, 0);
    case Standing::EarlyOrLate:
        return QColor(220, 120, 0);
    case Standing::Wrong:
        break;
    }
    return QColor(210, 30, 30);
}

// Deeper where more of a measure's notes went wrong.
QColor shadeOf(const ErrorShare& share) { return QColor(230, 60, 40, 20 + 90 * share.errors / share.notes); }

template <typename... Cases> struct Overloaded : Cases... {
    using Cases::operator()...;
};

} // namespace

void StudioWindow::refresh()
{
    const StudioSession& session = m_trainer.studio().session();
    if (!m_showing && (session.settings() != m_shown || m_trainer.settings().studioRun != m_shownRun))
        showChoices(); // chosen elsewhere, a range's other end that followed, or a tempo that followed the learner
    const StudioController& studio = m_trainer.studio();
    m_keys->setHeldKeys(studio.heldKeys());
    const StudioView view = studio.view();
    if (m_trainer.settings().studioPhrases)
        m_startStop->setText(view.running ? translated("&Stop") : translated("&Start"));
    switch (view.shows) {
    case StudioView::Shows::AsBefore:
        break;
    case StudioView::Shows::Question:
        m_score->hide();
        m_staff->setVisible(true);
        m_staff->show(*view.question, *view.found, view.room);
        break;
    case StudioView::Shows::Line:
    case StudioView::Shows::Staff:
    case StudioView::Shows::Page: {
        m_score->setFollowAhead(view.followAhead);
        std::map<int, QColor> colours;
        for (const auto& [onset, standing] : view.onsets)
            colours[onset] = colourOf(standing);
        m_score->setOnsetColours(std::move(colours));
        std::vector<ScorePage::TimingMark> marks;
        for (const StudioView::Mark& mark : view.marks)
            marks.push_back({ mark.onset, mark.errorMs, colourOf(mark.standing) });
        m_score->setTimingMarks(std::move(marks), view.marksOkMs);
        std::map<int, QColor> shades;
        for (const auto& [measure, share] : view.measureShades)
            shades[measure] = shadeOf(share);
        m_score->setFirstMeasureNumber(view.firstMeasureNumber);
        m_score->setMeasureShades(std::move(shades));
        const bool page = view.shows == StudioView::Shows::Page;
        m_score->setVisible(page);
        m_staff->setVisible(!page);
        if (page)
            m_score->showMusic(*view.music, view.cursor, view.missed, view.cursorKeysFound, view.hidden);
        else if (view.line)
            m_staff->showLine(*view.line, view.staff, view.key, view.room);
        else
            m_staff->show(StudioQuestion { view.staff, view.key, {} }, {}, view.room);
        break;
    }
    }
    m_status->setText(statusText(view));
}

QString StudioWindow::statusText(const StudioView& view) const
{
    const QString notice = musicFontNotice();
    return std::visit(
        Overloaded {
            [this](const StudioFigures::Answers& answers) {
                const QString last = answers.lastResponseMs ? QString::number(static_cast<double>(*answers.lastResponseMs) / 1000.0, 'f', 2)
                                                            : QStringLiteral("–");
                const QString verdict = !answers.lastRight ? QString() : *answers.lastRight ? translated("right") : translated("wrong");
                return translated("Right: %1   Wrong: %2   Last answer: %3 s %4", "%4 says whether the last answer was right or wrong")
                    .arg(answers.right)
                    .arg(answers.wrong)
                    .arg(last, verdict);
            },
            [this, &notice](const StudioFigures::RunUnderWay& run) {
                return translated("Line %1, note %2 of %3   Read: %4   Missed: %5")
                           .arg(run.line)
                           .arg(run.note)
                           .arg(run.notes)
                           .arg(run.result.notesRead)
                           .arg(run.result.misses)
                    + notice;
            },
            [this, &notice](const StudioFigures::RunOver& over) {
                const Run::Result& result = over.result;
                return translated("Notes read: %1   Misses: %2   Accuracy: %3%   Notes a minute: %4   Span kept: %5")
                           .arg(result.notesRead)
                           .arg(result.misses)
                           .arg(qRound(result.accuracy * 100))
                           .arg(qRound(result.notesPerMinute))
                           .arg(result.spanKept ? QString::number(*result.spanKept) : QStringLiteral("–"))
                    + notice;
            },
            [this, &notice](const StudioFigures::NoRunYet&) { return translated("Press Start, then play the notes in order.") + notice; },
            [this, &notice](const StudioFigures::CountIn& count) {
                return translated("Count-in: bar %1 of %2").arg(count.bar).arg(count.bars) + notice;
            },
            [this, &notice](
                const StudioFigures::InTimeBar& bar) { return translated("In time: bar %1 of %2").arg(bar.bar).arg(bar.bars) + notice; },
            [this](const StudioFigures::PagePlayed& played) {
                const TimingResult& result = *played.result;
                return translated("Pitch: %1%  In time: %2%  %3 ± %4 ms  Missed: %5  Extra: %6  Too short: %7  Tempo: %8",
                    "%3 is the mean timing error, signed; %8 the tempo the learner kept")
                    .arg(qRound(result.pitchAccuracy * 100))
                    .arg(qRound(result.rhythmAccuracy * 100))
                    .arg(QString::asprintf("%+.0f", result.meanErrorMs))
                    .arg(qRound(result.spreadMs))
                    .arg(result.missed)
                    .arg(result.extra.size())
                    .arg(result.heldTooShort)
                    .arg(qRound(result.keptTempo));
            },
            [this](const StudioFigures::CalibrationCountIn&) {
                return translated("Listen to four clicks, then tap any key with each of the next eight.");
            },
            [this](const StudioFigures::CalibrationTaps& taps) {
                return translated("Tap with the click: %1 of %2").arg(taps.matched).arg(taps.taps);
            },
            [this](const StudioFigures::CalibrationOver& over) {
                if (!over.lagMs)
                    return translated("Not enough taps came with the clicks, or they wandered; try again.");
                return *over.lagMs >= 0
                    ? translated("Your taps come %1 ms after the click: pages played in time allow for it.").arg(*over.lagMs)
                    : translated("Your taps come %1 ms before the click: pages played in time allow for it.").arg(-*over.lagMs);
            },
        },
        view.status);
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
    return suffix == QLatin1String("musicxml") || suffix == QLatin1String("mxl") || suffix == QLatin1String("xml");
}

} // namespace

bool StudioWindow::openPiece(const QString& path)
{
    const StudioController::PieceOpening opening = m_trainer.openStudioPiece(path);
    if (!opening.piece) {
        m_trainer.dialogs().show(Dialogs::Icon::Error, translated("Open piece"),
            translated("\"%1\" cannot be opened. %2").arg(QFileInfo(path).fileName(), opening.reason));
        return false;
    }
    const StudioController::OpenedPiece& piece = *opening.piece;
    m_piecePath = path;
    m_piecePanel->showPiece(piece.title, piece.measures, piece.staves,
        piece.leftOut.isEmpty() ? QString() : translated("Not read: %1").arg(piece.leftOut.join(QStringLiteral(", "))));
    showChoices();
    refresh();
    return true;
}

void StudioWindow::closePiece()
{
    m_trainer.studio().closePiece();
    m_piecePanel->showPiece({}, 0, 1, {});
    showChoices();
    refresh();
}

void StudioWindow::askForPiece()
{
    auto* dialog = new QFileDialog(this, translated("Open piece"), QString(), translated("MusicXML files (*.musicxml *.mxl *.xml)"));
    dialog->setObjectName("dlgOpenPiece");
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFile);
    connect(dialog, &QFileDialog::fileSelected, this, [this](const QString& path) { openPiece(path); });
    dialog->open(); // not modal to the event loop: the studio keeps running behind it
}

bool StudioWindow::saveMusicXml(const QString& path) { return m_trainer.studio().saveMusicXml(path, translated("Sight-reading")); }

bool StudioWindow::saveWorksheet(const QString& path)
{
    const auto music = m_trainer.studio().musicToSave();
    if (!music || !m_musicFont)
        return false;
    QString subtitle;
    if (music->pieceTitle) {
        subtitle = translated("Measures %1 to %2")
                       .arg(music->firstMeasure + 1)
                       .arg(music->firstMeasure + static_cast<int>(music->music.measures.size()));
        if (const auto level = m_piecePanel->levelOf(m_piecePath))
            subtitle = translated("Level %1", "a library piece's level").arg(*level) + QStringLiteral(" · ") + subtitle;
    } else
        subtitle = translated("Rhythm level %1").arg(m_trainer.settings().studioRun.rhythmLevel);
    const QString title = music->pieceTitle ? QString::fromStdString(*music->pieceTitle) : translated("Sight-reading");
    return writeWorksheet(path, m_trainer.studio().worksheetParts(), title, subtitle, *m_musicFont);
}

void StudioWindow::askWhereToSave(bool worksheet)
{
    const auto music = m_trainer.studio().musicToSave();
    if (!music) {
        m_status->setText(translated("Open a piece or play a run first: there is nothing to save yet."));
        return;
    }
    const QString title = music->pieceTitle ? QString::fromStdString(*music->pieceTitle) : translated("Sight-reading");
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
