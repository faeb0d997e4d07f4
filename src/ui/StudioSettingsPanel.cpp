// SPDX-License-Identifier: GPL-3.0-or-later
#include "StudioSettingsPanel.h"

#include "PiecePanel.h"
#include "Rhythm.h"
#include "StudioChoices.h"
#include "Texts.h"
#include "Timing.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

namespace velmora {

// Builds the column of controls that mirrors the learner's settings and reports each change as a
// signal, never writing the settings itself. Two flows meet here: showChoices() sets the controls
// from m_settings, and takeChoices(), takeRunChoices() and takePlayAlong() read them back into a
// settings value and emit it. m_showing keeps the first flow from setting off the second. The
// settings and the studio are held by reference, so both must outlive the panel. The constructor
// leaves the controls at their defaults and the meter list empty, so showChoices() has to run
// before the panel is used.
StudioSettingsPanel::StudioSettingsPanel(const Language& language, const LearnerSettings& settings, const StudioController& studio,
    std::vector<LibraryPiece> library, QWidget* parent)
    : QWidget(parent)
    , m_language(language)
    , m_settings(settings)
    , m_studio(studio)
{
    setObjectName("studioSettings");
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);

    auto* clefs = new QGroupBox(translated("Clefs"), this);
    clefs->setToolTip(translated("With more than one, each question is on one of them"));
    auto* clefColumn = new QVBoxLayout(clefs);
    // QT_TRANSLATE_NOOP only marks a text for extraction and leaves it untranslated. The context
    // named here must equal the class name that translated() looks up, or the text stays as
    // written.
    const char* staffNames[] = { QT_TRANSLATE_NOOP("velmora::StudioSettingsPanel", "&Treble"),
        QT_TRANSLATE_NOOP("velmora::StudioSettingsPanel", "&Bass"), QT_TRANSLATE_NOOP("velmora::StudioSettingsPanel", "A&lto"),
        QT_TRANSLATE_NOOP("velmora::StudioSettingsPanel", "T&enor"), QT_TRANSLATE_NOOP("velmora::StudioSettingsPanel", "&Grand staff") };
    // The index ties three lists together: m_staves, staffNames and AllStudioStaves. A staff added
    // or moved in one has to be added or moved in the others, since showChoices() and
    // takeChoices() use the same pairing.
    for (std::size_t i = 0; i < m_staves.size(); ++i) {
        m_staves[i] = new QCheckBox(translated(staffNames[i]), clefs);
        m_staves[i]->setObjectName(QStringLiteral("cbStudio_") + QString::fromUtf8(staffKey(AllStudioStaves[i]).data()));
        clefColumn->addWidget(m_staves[i]);
        connect(m_staves[i], &QCheckBox::toggled, this, &StudioSettingsPanel::takeChoices);
    }
    column->addWidget(clefs);

    auto* form = new QFormLayout;
    m_key = new QComboBox(this);
    m_key->setObjectName("cbStudioKey");
    m_key->setToolTip(translated("The key signature: the questions are notes of this key"));
    // Each item carries its count of fifths as data, which showChoices() finds and takeChoices()
    // reads, so the position in the list means nothing. The sign after the name comes from the
    // same number: 2 gives " (2♯)", -3 gives " (3♭)" and 0 gives no suffix.
    for (int fifths = LowestFifths; fifths <= HighestFifths; ++fifths) {
        const QString signs
            = fifths == 0 ? QString() : QStringLiteral(" (%1%2)").arg(std::abs(fifths)).arg(QChar(fifths > 0 ? u'♯' : u'♭'));
        m_key->addItem(QString::fromStdString(keyNameIn(m_language, fifths)) + signs, fifths);
    }
    auto* keyLabel = new QLabel(translated("&Key:"), this);
    keyLabel->setBuddy(m_key);
    form->addRow(keyLabel, m_key);
    // Connected only after the list is filled: the first addItem() moves the current index from -1
    // to 0, and takeChoices() would then read m_accidentals while it is still null.
    connect(m_key, &QComboBox::currentIndexChanged, this, &StudioSettingsPanel::takeChoices);
    column->addLayout(form);

    m_accidentals = new QCheckBox(translated("&Accidentals"), this);
    m_accidentals->setObjectName("cbStudioAccidentals");
    m_accidentals->setToolTip(translated("Also notes outside the key, with the sharp, flat or natural a musician would write"));
    connect(m_accidentals, &QCheckBox::toggled, this, &StudioSettingsPanel::takeChoices);
    column->addWidget(m_accidentals);

    auto* ranges = new QGroupBox(translated("Range"), this);
    ranges->setToolTip(translated("The lowest and the highest note asked on each clef; the grand staff takes the treble's and the bass's"));
    auto* rangeForm = new QFormLayout(ranges);
    const char* clefNames[]
        = { QT_TRANSLATE_NOOP("velmora::StudioSettingsPanel", "Treble:"), QT_TRANSLATE_NOOP("velmora::StudioSettingsPanel", "Bass:"),
              QT_TRANSLATE_NOOP("velmora::StudioSettingsPanel", "Alto:"), QT_TRANSLATE_NOOP("velmora::StudioSettingsPanel", "Tenor:") };
    // The clef's numeric value indexes both m_ranges and clefNames, so the labels must stand in
    // the order of the enum's values.
    for (StaffClef clef : AllStaffClefs) {
        const auto index = static_cast<std::size_t>(clef);
        auto* row = new QHBoxLayout;
        // The binding is a reference into m_ranges, so the two assignments below fill the member
        // itself.
        auto& [low, high] = m_ranges[index];
        low = new QComboBox(ranges);
        high = new QComboBox(ranges);
        low->setObjectName(QStringLiteral("cbStudioLowest_") + QString::fromUtf8(clefKey(clef).data()));
        high->setObjectName(QStringLiteral("cbStudioHighest_") + QString::fromUtf8(clefKey(clef).data()));
        const NoteRange widest = widestRange(clef);
        // Both boxes offer the clef's whole widest range, with the staff step as item data.
        // Nothing here stops the lowest from being set above the highest; takeChoices() settles
        // that through rangeFollowing().
        for (int step = widest.lowest; step <= widest.highest; ++step) {
            const QString name = QString::fromStdString(noteNameIn(m_language, naturalAtStep(step).name()));
            low->addItem(name, step);
            high->addItem(name, step);
        }
        row->addWidget(low);
        row->addWidget(new QLabel(QStringLiteral("–"), ranges));
        row->addWidget(high);
        rangeForm->addRow(translated(clefNames[index]), row);
        connect(low, &QComboBox::currentIndexChanged, this, &StudioSettingsPanel::takeChoices);
        connect(high, &QComboBox::currentIndexChanged, this, &StudioSettingsPanel::takeChoices);
    }
    column->addWidget(ranges);

    auto* kinds = new QGroupBox(translated("Questions"), this);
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
    // The single-notes button needs no connection: the group is exclusive, so choosing it unticks
    // one of the other two, and that button's toggled signal reports the change. Triads belong to
    // the studio settings and phrases to the practice choice, hence the two different slots.
    connect(m_triads, &QRadioButton::toggled, this, &StudioSettingsPanel::takeChoices);
    connect(m_phrases, &QRadioButton::toggled, this, &StudioSettingsPanel::takeRunChoices);
    column->addWidget(kinds);
    column->addWidget(buildRunOptions(this));
    column->addWidget(buildPlayAlong(this));
    // The library is moved into the piece panel, so the parameter must not be read after this
    // line.
    m_piecePanel = new PiecePanel(m_language, std::move(library), this);
    column->addWidget(m_piecePanel);

    m_keyNames = new QCheckBox(translated("Key na&mes"), this);
    m_keyNames->setObjectName("cbStudioKeyNames");
    m_keyNames->setToolTip(translated("Note names on the white keys, and the computer keyboard's letters"));
    // Unlike the other controls this one also emits while the settings are being shown, so the
    // receiver learns the state either way. The second argument tells it whether the learner did
    // it.
    connect(m_keyNames, &QCheckBox::toggled, this, [this](bool on) { emit keyNamesToggled(on, !m_showing); });
    column->addWidget(m_keyNames);
    column->addStretch();
}

// Creates the phrases' options and connects them to takeRunChoices(). Which of them are enabled,
// and whether the group is visible, is left to showChoices().
QWidget* StudioSettingsPanel::buildRunOptions(QWidget* parent)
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
    // The order is the order of RunLevel's values: showChoices() uses the level as the list index
    // and takeRunChoices() casts the index back. Inserting a text in the middle would change the
    // meaning of the entries after it.
    const char* levels[] = { QT_TRANSLATE_NOOP("velmora::StudioSettingsPanel", "Steps"),
        QT_TRANSLATE_NOOP("velmora::StudioSettingsPanel", "Steps and skips"),
        QT_TRANSLATE_NOOP("velmora::StudioSettingsPanel", "Leaps up to a fifth"),
        QT_TRANSLATE_NOOP("velmora::StudioSettingsPanel", "Leaps up to an octave"),
        QT_TRANSLATE_NOOP("velmora::StudioSettingsPanel", "With triads") };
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
    // A spin box shows its special text in place of its minimum, so 0 reads "until stopped" and
    // takeRunChoices() passes on a plain 0.
    m_runLines->setRange(0, 99);
    m_runLines->setSpecialValueText(translated("until stopped"));
    form->addRow(translated("Lines:"), m_runLines);
    m_rhythm = new QCheckBox(translated("Rh&ythm"), m_runOptions);
    m_rhythm->setObjectName("cbRunRhythm");
    m_rhythm->setToolTip(translated("Bars in a meter, with note values, rests and ties; the level says which"));
    m_rhythmLevel = new QComboBox(m_runOptions);
    m_rhythmLevel->setObjectName("cbRunRhythmLevel");
    const char* rhythmLevels[] = { QT_TRANSLATE_NOOP("velmora::StudioSettingsPanel", "whole, half and quarter notes"),
        QT_TRANSLATE_NOOP("velmora::StudioSettingsPanel", "quarter rests, 2/4 and 3/4"),
        QT_TRANSLATE_NOOP("velmora::StudioSettingsPanel", "dotted halves and ties"),
        QT_TRANSLATE_NOOP("velmora::StudioSettingsPanel", "paired eighths"),
        QT_TRANSLATE_NOOP("velmora::StudioSettingsPanel", "eighths and dotted quarters"),
        QT_TRANSLATE_NOOP("velmora::StudioSettingsPanel", "3/8, 6/8, 9/8 and 12/8"),
        QT_TRANSLATE_NOOP("velmora::StudioSettingsPanel", "sixteenths and dotted eighths"),
        QT_TRANSLATE_NOOP("velmora::StudioSettingsPanel", "triplets, syncopation, 5/4 and 7/8") };
    // The text is found at level - 1, which holds only while the levels start at 1 and go no
    // higher than the eight texts above. The level itself is the item's data, so the list position
    // is never taken for it.
    for (int level = LowestRhythmLevel; level <= HighestRhythmLevel; ++level)
        m_rhythmLevel->addItem(QStringLiteral("%1: %2").arg(level).arg(translated(rhythmLevels[level - 1])), level);
    m_rhythmLevel->setToolTip(translated("Each level adds these to the levels before it"));
    form->addRow(m_rhythm, m_rhythmLevel);
    // Left empty here because the meters on offer depend on the rhythm level; showMeters() fills
    // the list whenever the choices are shown.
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
    // The ranges of the good and ok windows are shifted by one millisecond against each other.
    // Good at its top still leaves ok one value above it, and ok at its bottom leaves good one
    // value below, so good can be the narrower at either end.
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
    connect(calibrate, &QPushButton::clicked, this, &StudioSettingsPanel::calibrateClicked);
    form->addRow(calibrate);
    m_tempoFollows = new QCheckBox(translated("Tempo follows me"), m_runOptions);
    m_tempoFollows->setObjectName("cbRunTempoFollows");
    m_tempoFollows->setToolTip(translated("5 % faster after a page at 95 % or more in time, 5 % slower after one below 80 %"));
    form->addRow(m_tempoFollows);
    // Created without a text; showRunning() supplies "Start" or "Stop" and has to be called before
    // the button is seen.
    m_startStop = new QPushButton(m_runOptions);
    m_startStop->setObjectName("btStudioRun");
    connect(m_startStop, &QPushButton::clicked, this, &StudioSettingsPanel::startStopClicked);
    form->addRow(m_startStop);
    m_listen = new QPushButton(m_runOptions);
    m_listen->setObjectName("btStudioListen");
    m_listen->setToolTip(translated("Hear the page at the tempo, the cursor moving: the next page, the one a run waits on, the page "
                                    "just played or the piece's chosen measures (Ctrl+L); any key stops it"));
    connect(m_listen, &QPushButton::clicked, this, [this] { emit listenClicked(false); });
    m_listenPlayed = new QPushButton(translated("What I &played"), m_runOptions);
    m_listenPlayed->setObjectName("btStudioListenPlayed");
    m_listenPlayed->setToolTip(translated("Hear the keys you played on the last page in time, as you played them (Ctrl+Shift+L)"));
    connect(m_listenPlayed, &QPushButton::clicked, this, [this] { emit listenClicked(true); });
    auto* listenRow = new QHBoxLayout;
    listenRow->addWidget(m_listen);
    listenRow->addWidget(m_listenPlayed);
    form->addRow(listenRow);
    // Gives the listen button its first text and leaves both buttons disabled until the owner of
    // the panel says what can be heard.
    showListening(true, false, false, false);
    // Connected last on purpose. Setting a range can move a value, as the pace goes from 0 to 10
    // above, and takeRunChoices() reads all of these controls, several of which would still be
    // null at that point.
    for (QSpinBox* box : { m_runLength, m_runPace, m_span, m_runLines, m_bars, m_tempo, m_clickVolume, m_goodWithin, m_okWithin })
        connect(box, &QSpinBox::valueChanged, this, &StudioSettingsPanel::takeRunChoices);
    for (QComboBox* box : { m_runLevel, m_rhythmLevel, m_meter })
        connect(box, &QComboBox::currentIndexChanged, this, &StudioSettingsPanel::takeRunChoices);
    for (QCheckBox* box : { m_runTimed, m_readAhead, m_rhythm, m_inTime, m_metronome, m_tempoFollows })
        connect(box, &QCheckBox::toggled, this, &StudioSettingsPanel::takeRunChoices);
    return m_runOptions;
}

// What the program plays with the learner, and the balance of the learner's
// keys, that part and the clicks (whose volume stands with the metronome).
QWidget* StudioSettingsPanel::buildPlayAlong(QWidget* parent)
{
    m_playAlong = new QGroupBox(translated("Played with you"), parent);
    m_playAlong->setObjectName("gbStudioPlayAlong");
    auto* form = new QFormLayout(m_playAlong);
    m_otherHand = new QCheckBox(translated("The other hand"), m_playAlong);
    m_otherHand->setObjectName("cbPartOtherHand");
    m_otherHand->setToolTip(translated("Practising one hand of a piece on two staves, the program plays the other"));
    form->addRow(m_otherHand);
    m_accompaniment = new QCheckBox(translated("A&ccompaniment"), m_playAlong);
    m_accompaniment->setObjectName("cbPartAccompaniment");
    m_accompaniment->setToolTip(
        translated("With a generated page, the program plays a bass note and a chord of the key on the strong beats"));
    form->addRow(m_accompaniment);
    m_showAccompaniment = new QCheckBox(translated("Show the accompaniment"), m_playAlong);
    m_showAccompaniment->setObjectName("cbPartShown");
    m_showAccompaniment->setToolTip(translated("As a staff below the page; it is never judged"));
    form->addRow(m_showAccompaniment);
    m_partFollows = new QCheckBox(translated("&Follows my tempo"), m_playAlong);
    m_partFollows->setObjectName("cbPartFollows");
    m_partFollows->setToolTip(translated("In time: the part follows you when you play faster or slower (within a third of the tempo); "
                                         "else it keeps strict time"));
    form->addRow(m_partFollows);
    m_partInstrument = new QComboBox(m_playAlong);
    m_partInstrument->setObjectName("cbPartInstrument");
    // The program number travels as item data, not as the list position, so entries can be
    // reordered freely. The first entry also serves as the fallback for a number that is not
    // listed, as showPlayAlong() shows index 0 then.
    const std::pair<int, const char*> instruments[] = { { 0, QT_TRANSLATE_NOOP("velmora::StudioSettingsPanel", "Piano") },
        { 4, QT_TRANSLATE_NOOP("velmora::StudioSettingsPanel", "Electric piano") },
        { 6, QT_TRANSLATE_NOOP("velmora::StudioSettingsPanel", "Harpsichord") },
        { 19, QT_TRANSLATE_NOOP("velmora::StudioSettingsPanel", "Organ") },
        { 24, QT_TRANSLATE_NOOP("velmora::StudioSettingsPanel", "Guitar") },
        { 32, QT_TRANSLATE_NOOP("velmora::StudioSettingsPanel", "Bass") },
        { 48, QT_TRANSLATE_NOOP("velmora::StudioSettingsPanel", "Strings") },
        { 52, QT_TRANSLATE_NOOP("velmora::StudioSettingsPanel", "Choir") } };
    for (const auto& [program, name] : instruments)
        m_partInstrument->addItem(translated(name), program);
    auto* instrumentLabel = new QLabel(translated("Instr&ument:"), m_playAlong);
    instrumentLabel->setBuddy(m_partInstrument);
    form->addRow(instrumentLabel, m_partInstrument);
    m_partVolume = new QSpinBox(m_playAlong);
    m_partVolume->setObjectName("sbPartVolume");
    m_partVolume->setRange(0, 127);
    m_partVolume->setToolTip(translated("The volume of the part played with you"));
    auto* partLabel = new QLabel(translated("Its &volume:"), m_playAlong);
    partLabel->setBuddy(m_partVolume);
    form->addRow(partLabel, m_partVolume);
    m_keysVolume = new QSpinBox(m_playAlong);
    m_keysVolume->setObjectName("sbKeysVolume");
    m_keysVolume->setRange(0, 127);
    m_keysVolume->setToolTip(translated("The volume of your own notes, where the program sounds them"));
    auto* keysLabel = new QLabel(translated("Your notes:"), m_playAlong);
    keysLabel->setBuddy(m_keysVolume);
    form->addRow(keysLabel, m_keysVolume);
    // As with the phrases' options, the signals are connected once every control exists, because
    // takePlayAlong() reads them all.
    for (QCheckBox* box : { m_otherHand, m_accompaniment, m_showAccompaniment, m_partFollows })
        connect(box, &QCheckBox::toggled, this, &StudioSettingsPanel::takePlayAlong);
    for (QSpinBox* box : { m_partVolume, m_keysVolume })
        connect(box, &QSpinBox::valueChanged, this, &StudioSettingsPanel::takePlayAlong);
    connect(m_partInstrument, &QComboBox::currentIndexChanged, this, &StudioSettingsPanel::takePlayAlong);
    return m_playAlong;
}

// Reads the whole group into a fresh PlayAlong and emits it, whichever control changed. While
// m_showing is set the change came from showPlayAlong(), and reading then would report a mix of
// new and old values.
void StudioSettingsPanel::takePlayAlong()
{
    if (m_showing)
        return;
    PlayAlong playAlong;
    playAlong.otherHand = m_otherHand->isChecked();
    playAlong.accompaniment = m_accompaniment->isChecked();
    playAlong.showAccompaniment = m_showAccompaniment->isChecked();
    playAlong.follows = m_partFollows->isChecked();
    // Taken from the item's data: the third entry, the harpsichord, gives 6 and not its index 2.
    playAlong.partProgram = m_partInstrument->currentData().toInt();
    playAlong.partVolume = m_partVolume->value();
    playAlong.keysVolume = m_keysVolume->value();
    // Recorded before the signal goes out, so that a followSettings() called by the receiver, once
    // it has stored the choice, finds no difference here and does not rebuild the controls in the
    // middle of the emit.
    m_shownPlayAlong = playAlong;
    emit playAlongChosen(playAlong);
    // The refresh reads m_settings, so the receiver must have stored the choice by the time the
    // emit returns. Otherwise the controls go back to the earlier values.
    showChoices(); // what the choice enables
}

// Sets the play-along controls from the settings. It must run with m_showing set, as it does from
// within showChoices(), since each setter below can fire a signal that leads to takePlayAlong().
void StudioSettingsPanel::showPlayAlong()
{
    const PlayAlong& playAlong = m_settings.studioPlayAlong;
    const RunSettings& run = m_settings.studioRun;
    const bool piece = m_studio.piece().has_value();
    m_otherHand->setChecked(playAlong.otherHand);
    // Enabling and ticking are independent: a control that does not apply now keeps its tick, so
    // the choice is there again once rhythm is turned on or the piece is put away.
    m_otherHand->setEnabled(run.rhythm);
    m_accompaniment->setChecked(playAlong.accompaniment);
    m_accompaniment->setEnabled(run.rhythm && !piece);
    m_showAccompaniment->setChecked(playAlong.showAccompaniment);
    // Depends on three things at once: with rhythm on and no piece, it is still disabled until the
    // accompaniment itself is ticked. That is why takePlayAlong() ends by showing the choices
    // again.
    m_showAccompaniment->setEnabled(run.rhythm && !piece && playAlong.accompaniment);
    m_partFollows->setChecked(playAlong.follows);
    m_partFollows->setEnabled(run.rhythm && run.inTime);
    // An instrument the list does not name (from an older file) shows as the first.
    m_partInstrument->setCurrentIndex(std::max(0, m_partInstrument->findData(playAlong.partProgram)));
    m_partVolume->setValue(playAlong.partVolume);
    m_keysVolume->setValue(playAlong.keysVolume);
    m_playAlong->setVisible(m_settings.studioPhrases);
    m_shownPlayAlong = playAlong;
}

// Reads the phrases' options into a complete RunSettings and emits it with the kind of question.
// It leaves m_shownRun alone, so once the receiver has stored a changed run, the next
// followSettings() sees the difference and updates which controls are enabled. Fields without a
// control here must be copied over from the current settings, or each change would reset them to
// their defaults.
void StudioSettingsPanel::takeRunChoices()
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
    // The meter is read back from its text, "3/4" giving 3 and 4; an empty list gives 0 and 0, as
    // value() returns an empty string past the end. When the rhythm level has just been changed,
    // the list still holds the old level's meters, so the new level and the old meter go through
    // meterOfLevel() together.
    const QStringList meter = m_meter->currentText().split('/');
    run.meter = meterOfLevel(run.rhythmLevel, TimeSignature { meter.value(0).toInt(), meter.value(1).toInt() });
    run.bars = m_bars->value();
    run.inTime = m_inTime->isChecked();
    run.tempo = m_tempo->value();
    run.metronome = m_metronome->isChecked();
    run.clickVolume = m_clickVolume->value();
    run.tempoFollows = m_tempoFollows->isChecked();
    run.inputLagMs = m_settings.studioRun.inputLagMs; // measured, not chosen here
    run.listeningHidden = m_settings.studioRun.listeningHidden; // an assignment's, not chosen here
    run.goodWithinMs = m_goodWithin->value();
    run.okWithinMs = m_okWithin->value();
    // The two window boxes do not limit each other, so the learner can enter a good window wider
    // than the ok one. The pair is settled here, with the settings from before the change at hand,
    // before anything is emitted.
    keepGoodInsideOk(run, m_settings.studioRun);
    // The kind comes from the radio button and not from m_settings, which still holds the old kind
    // when the phrases button has just been toggled.
    emit practiceChosen(m_phrases->isChecked(), run);
}

// Sets every control from the settings, then which of them are enabled, and records what was
// shown. The setters fire the same signals as the learner's clicks, and m_showing makes the take
// methods ignore them. The flag is cleared only on the last line, so a return added in between
// would leave the panel deaf to the learner.
void StudioSettingsPanel::showChoices()
{
    m_showing = true;
    const StudioSettings& settings = m_settings.studio;
    for (std::size_t i = 0; i < m_staves.size(); ++i)
        m_staves[i]->setChecked(std::ranges::count(settings.staves, AllStudioStaves[i]) > 0);
    // findData() gives -1 for a value the list does not have, which leaves the box with nothing
    // selected. The same holds for the range boxes below.
    m_key->setCurrentIndex(m_key->findData(settings.key.fifths));
    m_accidentals->setChecked(settings.accidentals);
    for (StaffClef clef : AllStaffClefs) {
        const auto& [low, high] = m_ranges[static_cast<std::size_t>(clef)];
        low->setCurrentIndex(low->findData(settings.rangeOf(clef).lowest));
        high->setCurrentIndex(high->findData(settings.rangeOf(clef).highest));
    }
    (m_settings.studioPhrases ? m_phrases : settings.triads ? m_triads : m_notes)->setChecked(true);
    const RunSettings& run = m_settings.studioRun;
    m_runLength->setValue(run.length);
    m_runLevel->setCurrentIndex(static_cast<int>(run.level));
    m_runTimed->setChecked(run.timed);
    m_runPace->setValue(run.notesPerMinute);
    // The pace counts only while the cursor moves by itself, so it follows the timed box, just as
    // the span follows the read-ahead box.
    m_runPace->setEnabled(run.timed);
    m_readAhead->setChecked(run.readAhead);
    m_span->setValue(run.span);
    m_span->setEnabled(run.readAhead);
    m_runLines->setValue(run.lines);
    // A piece brings its own notes, rhythm and meter, and ends where it ends.
    const bool piece = m_studio.piece().has_value();
    // Controls that shape a generated page are locked while a piece is chosen. The bars, tempo and
    // judging windows stay open to it, and depend on rhythm or on playing in time instead.
    m_runLines->setEnabled(!piece);
    m_runLevel->setEnabled(!piece);
    m_rhythm->setChecked(run.rhythm);
    m_rhythm->setEnabled(!piece);
    m_rhythmLevel->setCurrentIndex(m_rhythmLevel->findData(run.rhythmLevel));
    m_rhythmLevel->setEnabled(run.rhythm && !piece);
    // Refills the meter list for this level, which replaces its items and current index and so
    // fires its change signal; it belongs inside the m_showing stretch.
    showMeters(run.rhythmLevel, run.meter);
    m_meter->setEnabled(run.rhythm && !piece);
    m_bars->setValue(run.bars);
    // Bars and length are alternatives: with rhythm on a page is measured in bars, without it in
    // notes, so exactly one of the two boxes is enabled.
    m_bars->setEnabled(run.rhythm);
    m_runLength->setEnabled(!run.rhythm);
    m_inTime->setChecked(run.inTime);
    m_inTime->setEnabled(run.rhythm);
    m_tempo->setValue(run.tempo);
    m_tempo->setEnabled(run.rhythm && run.inTime);
    m_metronome->setChecked(run.metronome);
    m_metronome->setEnabled(run.rhythm); // in time, and for a page heard

    m_clickVolume->setValue(run.clickVolume);
    m_clickVolume->setEnabled(run.rhythm && run.metronome);
    // The timed cursor and playing in time are two clocks, and the second takes precedence. With
    // rhythm off, in time has no effect even if ticked, so the timed box opens again.
    m_runTimed->setEnabled(!(run.rhythm && run.inTime));
    m_goodWithin->setValue(run.goodWithinMs);
    m_okWithin->setValue(run.okWithinMs);
    m_goodWithin->setEnabled(run.rhythm && run.inTime);
    m_okWithin->setEnabled(run.rhythm && run.inTime);
    m_tempoFollows->setChecked(run.tempoFollows);
    m_tempoFollows->setEnabled(run.rhythm && run.inTime);
    m_runOptions->setVisible(m_settings.studioPhrases);
    showPlayAlong();
    m_keyNames->setChecked(m_settings.studioKeyNames);
    // Copies of what was shown, for followSettings() to compare with. The play-along copy is taken
    // in showPlayAlong().
    m_shown = settings;
    m_shownRun = run;
    m_showing = false;
}

// Rebuilds the meter list for a rhythm level and selects the chosen meter by its text. A meter the
// level does not offer shows as the first entry, since findText() then gives -1 and the maximum
// with 0 is 0.
void StudioSettingsPanel::showMeters(int level, TimeSignature chosen)
{
    m_meter->clear();
    for (const TimeSignature& meter : metersOfLevel(level))
        m_meter->addItem(QString::fromStdString(meter.text()));
    m_meter->setCurrentIndex(std::max(0, m_meter->findText(QString::fromStdString(chosen.text()))));
}

// Turns the clefs, key, accidentals, ranges and triads into a StudioSettings and emits it. It
// starts from a copy of the current settings, so that anything without a control here is carried
// along, and rebuilds the staves in the order of AllStudioStaves, not in the order they were
// ticked.
void StudioSettingsPanel::takeChoices()
{
    if (m_showing)
        return;
    StudioSettings settings = m_settings.studio;
    settings.staves.clear();
    for (std::size_t i = 0; i < m_staves.size(); ++i)
        if (m_staves[i]->isChecked())
            settings.staves.push_back(AllStudioStaves[i]);
    // Nothing has been emitted yet, so m_settings still holds the last valid staves and showing
    // them restores the tick.
    if (!hasAStaff(settings)) {
        // The one just unticked comes back.
        showChoices();
        return;
    }
    settings.key = KeySignature { m_key->currentData().toInt() };
    settings.accidentals = m_accidentals->isChecked();
    // The flag tells rangeFollowing() that the lowest note was the one moved, so the other end
    // gives way. If a range of 30 to 38 has its lowest set to 40, it gets { 40, 38 } and true.
    // sender() is the control whose signal is being handled, so the flag is true for one clef at
    // most, and false for all when, say, the key changed. Called directly and not through a
    // signal, this method could not tell which end moved.
    for (StaffClef clef : AllStaffClefs) {
        const auto& [low, high] = m_ranges[static_cast<std::size_t>(clef)];
        settings.ranges[static_cast<std::size_t>(clef)]
            = rangeFollowing(NoteRange { low->currentData().toInt(), high->currentData().toInt() }, sender() == low);
    }
    // False for single notes and for phrases alike; the phrases flag travels separately, in
    // practiceChosen().
    settings.triads = m_triads->isChecked();
    emit settingsChosen(settings);
    // Checked after the emit, against the settings as they are then: if the receiver has already
    // stored that phrases are off, practiceChosen() is not sent a second time.
    if (m_settings.studioPhrases && !m_phrases->isChecked())
        takeRunChoices(); // a single-question kind was chosen: runs end
}

// Refreshes the controls only if the settings differ from the copies last shown, so it is cheap to
// call often. The studio part is compared with the session's settings, the other two with
// m_settings. A new piece, the key names or the phrases flag changing alone is not noticed here,
// though showChoices() depends on them; call showChoices() directly after such a change.
void StudioSettingsPanel::followSettings()
{
    if (!m_showing
        && (m_studio.session().settings() != m_shown || m_settings.studioRun != m_shownRun
            || m_settings.studioPlayAlong != m_shownPlayAlong))
        showChoices(); // chosen elsewhere, a range's other end that followed, or a tempo that followed the learner
}

// While a page is heard the first button becomes the stop button, so it stays enabled even if
// canListen is false, and the second is disabled whatever canListenPlayed says. Both sit in the
// phrases group, so shown has no visible effect while that group is hidden.
void StudioSettingsPanel::showListening(bool shown, bool listening, bool canListen, bool canListenPlayed)
{
    m_listen->setVisible(shown);
    m_listenPlayed->setVisible(shown);
    m_listen->setText(listening ? translated("Stop &listening") : translated("&Listen"));
    m_listen->setEnabled(listening || canListen);
    m_listenPlayed->setEnabled(!listening && canListenPlayed);
}

// Only the text changes; a click emits the same startStopClicked() in both states, and the
// receiver has to know whether a run is on.
void StudioSettingsPanel::showRunning(bool running) { m_startStop->setText(running ? translated("&Stop") : translated("&Start")); }

// Reads the check box and not the setting, so it is right only once showChoices() has run.
bool StudioSettingsPanel::keyNamesShown() const { return m_keyNames->isChecked(); }

// Looks a text up under this class's full name, the context the QT_TRANSLATE_NOOP entries use. The
// comment is part of the lookup: it sets apart short texts such as " ms" or "ok:", and changing it
// in the code cuts the text off from its existing translation.
QString StudioSettingsPanel::translated(const char* source, const char* comment) const
{
    return m_language.translate(staticMetaObject.className(), source, comment);
}

} // namespace velmora
