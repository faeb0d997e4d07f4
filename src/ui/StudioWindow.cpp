// SPDX-License-Identifier: GPL-3.0-or-later
#include "StudioWindow.h"

#include "PianoStrip.h"
#include "StudioStaffView.h"
#include "Texts.h"
#include "Trainer.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace velmora {

StudioWindow::StudioWindow(Trainer& trainer, const Language& language)
    : m_trainer(trainer)
    , m_language(language)
{
    setObjectName("wndStudio");
    setWindowTitle(translated("Reading studio"));
    setAttribute(Qt::WA_QuitOnClose, false);
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);

    m_staff = new StudioStaffView(this);
    m_staff->setObjectName("studioStaff");
    m_keys = new PianoStrip(this);
    m_keys->setObjectName("studioKeys");
    m_keys->setFocusPolicy(Qt::NoFocus);
    m_status = new QLabel(this);
    m_status->setObjectName("studioStatus");

    auto* reading = new QVBoxLayout;
    reading->addWidget(m_staff, 3);
    reading->addWidget(m_status);
    reading->addWidget(m_keys, 1);
    auto* whole = new QHBoxLayout(this);
    whole->addLayout(reading, 1);
    whole->addWidget(buildSettings());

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

QWidget* StudioWindow::buildSettings()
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
        const KeySignature key { fifths };
        const auto tonic = [this](const WrittenNote& note) {
            const std::string name = note.name();
            return QString::fromStdString(noteNameIn(m_language, name.substr(0, name.size() - 1)));
        };
        const QString signs = fifths == 0 ? QString() : QStringLiteral(" (%1%2)").arg(std::abs(fifths)).arg(fifths > 0 ? u'♯' : u'♭');
        m_key->addItem(translated("%1 major / %2 minor", "a key signature: %1 the major key's tonic, %2 its relative minor's")
                           .arg(tonic(key.majorTonic()), tonic(key.minorTonic()))
                + signs,
            fifths);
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
    auto* kindGroup = new QButtonGroup(kinds);
    kindGroup->addButton(m_notes);
    kindGroup->addButton(m_triads);
    kindColumn->addWidget(m_notes);
    kindColumn->addWidget(m_triads);
    connect(m_triads, &QRadioButton::toggled, this, &StudioWindow::takeChoices);
    column->addWidget(kinds);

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
    (settings.triads ? m_triads : m_notes)->setChecked(true);
    m_keyNames->setChecked(m_trainer.settings().studioKeyNames);
    m_shown = settings;
    m_showing = false;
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
    if (settings.staves.empty()) {
        // One clef always stays chosen: the one just unticked comes back.
        showChoices();
        refresh();
        return;
    }
    settings.key = KeySignature { m_key->currentData().toInt() };
    settings.accidentals = m_accidentals->isChecked();
    for (StaffClef clef : AllStaffClefs) {
        const auto& [low, high] = m_ranges[static_cast<std::size_t>(clef)];
        NoteRange range { low->currentData().toInt(), high->currentData().toInt() };
        if (range.lowest > range.highest) // the other end follows
            (sender() == low ? range.highest : range.lowest) = (sender() == low ? range.lowest : range.highest);
        settings.ranges[static_cast<std::size_t>(clef)] = range;
    }
    settings.triads = m_triads->isChecked();
    m_trainer.chooseStudioSettings(settings);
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
    if (!m_showing && session.settings() != m_shown)
        showChoices(); // chosen elsewhere, or a range's other end that followed
    m_staff->show(session.question(), session.keysFound(), session.settings().rangeOf(session.question().staff));
    m_keys->setHeldKeys(m_trainer.studio().heldKeys());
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
    if (const auto note = m_typing.press(ComputerKeyboard::keyAtPlace(event->key(), event->nativeScanCode()), event->isAutoRepeat())) {
        m_trainer.studio().press(*note);
        return;
    }
    if (m_typing.noteOf(ComputerKeyboard::keyAtPlace(event->key(), event->nativeScanCode())))
        return; // a repeat of a key already down
    QWidget::keyPressEvent(event);
}

void StudioWindow::keyReleaseEvent(QKeyEvent* event)
{
    if (const auto note = m_typing.release(ComputerKeyboard::keyAtPlace(event->key(), event->nativeScanCode()), event->isAutoRepeat())) {
        m_trainer.studio().release(*note);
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
}

void StudioWindow::closeEvent(QCloseEvent* event)
{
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

} // namespace velmora
