// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyboardDialog.h"

#include "InstrumentPresets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

namespace velmora {

KeyboardDialog::KeyboardDialog(const Language& language, QWidget* parent)
    : QDialog(parent)
    , m_language(language)
{
    setObjectName("dlgKeyboard");
    setWindowTitle(translated("Ways to play"));
    auto* layout = new QVBoxLayout(this);
    auto* keyboardBox = new QGroupBox(translated("MIDI keyboard"), this);
    auto* keyboardLayout = new QVBoxLayout(keyboardBox);
    auto* form = new QFormLayout;
    m_ports = new QComboBox(this);
    m_ports->setObjectName("cbKeyboardPort");
    m_ports->setMinimumContentsLength(28);
    m_ports->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_ports->setToolTip(translated("A keyboard chosen by name is connected again whenever it comes back"));
    auto* portLabel = new QLabel(translated("&Keyboard to use:"), this);
    portLabel->setBuddy(m_ports);
    form->addRow(portLabel, m_ports);
    m_connection = new QLabel(this);
    m_connection->setObjectName("lbKeyboardStatus");
    form->addRow(new QLabel(translated("Connected now:"), this), m_connection);
    keyboardLayout->addLayout(form);
    m_soundKeys = new QCheckBox(translated("&Sound the keys I play"), this);
    m_soundKeys->setObjectName("cbSoundKeys");
    m_soundKeys->setToolTip(translated("For a keyboard without speakers: the program plays what you play, with the chosen instrument"));
    keyboardLayout->addWidget(m_soundKeys);
    layout->addWidget(keyboardBox);
    buildMicrophoneBox(layout);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // In the dialog's own language, whatever Qt's translation of its words.
    buttons->button(QDialogButtonBox::Close)->setText(translated("Close"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_ports, &QComboBox::activated, this, [this](int row) { emit wantedPortChosen(m_ports->itemData(row).toString()); });
    connect(m_soundKeys, &QCheckBox::toggled, this, [this](bool on) {
        if (!m_filling)
            emit soundKeysToggled(on);
    });
}

void KeyboardDialog::buildMicrophoneBox(QVBoxLayout* layout)
{
    auto* box = new QGroupBox(translated("Microphone"), this);
    auto* boxLayout = new QVBoxLayout(box);
    m_listen = new QCheckBox(translated("&Listen to my instrument"), box);
    m_listen->setObjectName("cbListenInstrument");
    m_listen->setToolTip(translated("Play the note you read on your own instrument: the program hears it and judges it as a key"));
    boxLayout->addWidget(m_listen);
    auto* form = new QFormLayout;
    m_instrument = new QComboBox(box);
    m_instrument->setObjectName("cbInstrumentPreset");
    for (const InstrumentPreset& preset : instrumentPresets())
        m_instrument->addItem(m_language.translate("velmora::Texts", preset.name), QString::fromUtf8(preset.id));
    m_instrument->setToolTip(translated("Notes are written for this instrument and judged by the pitch it sounds"));
    auto* instrumentLabel = new QLabel(translated("My &instrument:"), box);
    instrumentLabel->setBuddy(m_instrument);
    form->addRow(instrumentLabel, m_instrument);
    m_tuning = new QSpinBox(box);
    m_tuning->setObjectName("sbTuning");
    m_tuning->setRange(LowestTuningA4, HighestTuningA4);
    m_tuning->setSuffix(QStringLiteral(" Hz"));
    m_tuning->setToolTip(translated("The pitch of A4 your instrument is tuned to"));
    auto* tuningLabel = new QLabel(translated("A4 &tuning:"), box);
    tuningLabel->setBuddy(m_tuning);
    form->addRow(tuningLabel, m_tuning);
    m_sources = new QComboBox(box);
    m_sources->setObjectName("cbMicrophoneSource");
    m_sources->setMinimumContentsLength(28);
    m_sources->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    auto* sourceLabel = new QLabel(translated("Sound in&put:"), box);
    sourceLabel->setBuddy(m_sources);
    form->addRow(sourceLabel, m_sources);
    m_source = new QLabel(box);
    m_source->setObjectName("lbMicrophone");
    form->addRow(new QLabel(translated("Hearing from:"), box), m_source);
    m_level = new QProgressBar(box);
    m_level->setObjectName("pbLevel");
    m_level->setRange(-60, 0);
    m_level->setTextVisible(false);
    m_level->setValue(-60);
    form->addRow(new QLabel(translated("Input level:"), box), m_level);
    boxLayout->addLayout(form);
    m_levelHint = new QLabel(box);
    m_levelHint->setObjectName("lbLevelHint");
    m_levelHint->setWordWrap(true);
    boxLayout->addWidget(m_levelHint);
    layout->addWidget(box);

    m_levelTimer = new QTimer(this);
    m_levelTimer->setInterval(LevelReadingMs);
    connect(m_levelTimer, &QTimer::timeout, this, [this] {
        if (m_levelSource)
            showLevel(m_levelSource());
    });
    connect(m_listen, &QCheckBox::toggled, this, [this](bool on) {
        if (!m_filling)
            emit listenToggled(on);
    });
    connect(m_sources, &QComboBox::activated, this, [this](int row) { emit sourceChosen(m_sources->itemData(row).toString()); });
    connect(m_instrument, &QComboBox::activated, this, [this](int row) { emit instrumentChosen(m_instrument->itemData(row).toString()); });
    connect(m_tuning, &QSpinBox::valueChanged, this, [this](int hz) {
        if (!m_filling)
            emit tuningChosen(hz);
    });
}

void KeyboardDialog::showInstrument(bool listen, const QString& presetId, int tuningA4)
{
    m_filling = true;
    m_listen->setChecked(listen);
    m_instrument->setCurrentIndex(std::max(0, m_instrument->findData(presetId)));
    m_tuning->setValue(tuningA4);
    m_filling = false;
}

void KeyboardDialog::showMicrophone(const QString& source)
{
    m_source->setText(source.isEmpty() ? translated("Not listening") : source);
    m_listening = !source.isEmpty();
    m_lowReadings = 0;
    if (source.isEmpty()) {
        m_level->setValue(m_level->minimum());
        m_levelHint->clear();
        m_levelTimer->stop();
    } else if (isVisible()) {
        m_levelTimer->start();
    }
}

void KeyboardDialog::showSources(const std::vector<std::string>& sources, const QString& chosen)
{
    fillChoices(m_sources, translated("The sound server's choice"), sources, chosen);
}

void KeyboardDialog::showLevel(double levelDb)
{
    m_level->setValue(static_cast<int>(std::clamp(levelDb, -60.0, 0.0)));
    m_lowReadings = levelDb < TooLowDb ? m_lowReadings + 1 : 0;
    if (levelDb > ClippingDb)
        m_levelHint->setText(translated("The microphone is too loud and clips: turn its level down, or move back from it."));
    else if (m_lowReadings >= TooLowReadings)
        m_levelHint->setText(translated("The microphone hears very little: bring it closer, or turn its level up."));
    else if (levelDb > TooLowDb)
        m_levelHint->clear();
}

void KeyboardDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_listening)
        m_levelTimer->start();
}

void KeyboardDialog::hideEvent(QHideEvent* event)
{
    m_levelTimer->stop(); // nothing read while nobody looks
    QDialog::hideEvent(event);
}

QString KeyboardDialog::translated(const char* source, const char* comment) const
{
    return m_language.translate(staticMetaObject.className(), source, comment);
}

void KeyboardDialog::fillChoices(QComboBox* list, const QString& automatic, const std::vector<std::string>& names, const QString& chosen)
{
    list->clear();
    list->addItem(automatic, QString());
    bool chosenListed = chosen.isEmpty();
    for (const std::string& name : names) {
        const QString text = QString::fromStdString(name);
        list->addItem(text, text);
        chosenListed |= text == chosen;
    }
    // A chosen device that is unplugged stays chosen, and says so.
    if (!chosenListed)
        list->addItem(translated("%1 (not plugged in)").arg(chosen), chosen);
    list->setCurrentIndex(list->findData(chosen));
}

void KeyboardDialog::showPorts(const std::vector<std::string>& ports, const QString& wanted, const QString& connected)
{
    fillChoices(m_ports, translated("The first one found"), ports, wanted);
    m_connection->setText(connected.isEmpty() ? translated("No keyboard") : connected);
}

void KeyboardDialog::setSoundKeys(bool on)
{
    m_filling = true;
    m_soundKeys->setChecked(on);
    m_filling = false;
}

} // namespace velmora
