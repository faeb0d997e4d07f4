// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyboardDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace velmora {

KeyboardDialog::KeyboardDialog(const Language& language, QWidget* parent)
    : QDialog(parent)
    , m_language(language)
{
    setObjectName("dlgKeyboard");
    setWindowTitle(translated("MIDI keyboard"));
    auto* layout = new QVBoxLayout(this);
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
    layout->addLayout(form);
    m_soundKeys = new QCheckBox(translated("&Sound the keys I play"), this);
    m_soundKeys->setObjectName("cbSoundKeys");
    m_soundKeys->setToolTip(translated("For a keyboard without speakers: the program plays what you play, with the chosen instrument"));
    layout->addWidget(m_soundKeys);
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

QString KeyboardDialog::translated(const char* source, const char* comment) const
{
    return m_language.translate(staticMetaObject.className(), source, comment);
}

void KeyboardDialog::showPorts(const std::vector<std::string>& ports, const QString& wanted, const QString& connected)
{
    m_ports->clear();
    m_ports->addItem(translated("The first one found"), QString());
    bool wantedListed = wanted.isEmpty();
    for (const std::string& port : ports) {
        const QString name = QString::fromStdString(port);
        m_ports->addItem(name, name);
        wantedListed |= name == wanted;
    }
    // A chosen keyboard that is unplugged stays chosen, and says so.
    if (!wantedListed)
        m_ports->addItem(translated("%1 (not plugged in)").arg(wanted), wanted);
    m_ports->setCurrentIndex(m_ports->findData(wanted));
    m_connection->setText(connected.isEmpty() ? translated("No keyboard") : connected);
}

void KeyboardDialog::setSoundKeys(bool on)
{
    m_filling = true;
    m_soundKeys->setChecked(on);
    m_filling = false;
}

} // namespace velmora
