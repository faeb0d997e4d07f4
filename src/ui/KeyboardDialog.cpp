// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyboardDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace velmora {

KeyboardDialog::KeyboardDialog(Language language, QWidget* parent)
    : QDialog(parent)
    , m_language(language)
{
    setObjectName("dlgKeyboard");
    setWindowTitle(text("MIDI keyboard", "MIDI键盘"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_ports = new QComboBox(this);
    m_ports->setObjectName("cbKeyboardPort");
    m_ports->setMinimumContentsLength(28);
    m_ports->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_ports->setToolTip(
        text("A keyboard chosen by name is connected again whenever it comes back", "按名称选定的键盘，每次重新插上都会自动连接"));
    auto* portLabel = new QLabel(text("&Keyboard to use:", "使用的键盘(&K)："), this);
    portLabel->setBuddy(m_ports);
    form->addRow(portLabel, m_ports);
    m_connection = new QLabel(this);
    m_connection->setObjectName("lbKeyboardStatus");
    form->addRow(new QLabel(text("Connected now:", "当前连接："), this), m_connection);
    layout->addLayout(form);
    m_soundKeys = new QCheckBox(text("&Sound the keys I play", "弹奏时发声(&S)"), this);
    m_soundKeys->setObjectName("cbSoundKeys");
    m_soundKeys->setToolTip(text("For a keyboard without speakers: the program plays what you play, with the chosen instrument",
        "适用于没有扬声器的键盘：程序用所选音色弹奏您按下的键"));
    layout->addWidget(m_soundKeys);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_ports, &QComboBox::activated, this, [this](int row) { emit wantedPortChosen(m_ports->itemData(row).toString()); });
    connect(m_soundKeys, &QCheckBox::toggled, this, [this](bool on) {
        if (!m_filling)
            emit soundKeysToggled(on);
    });
}

QString KeyboardDialog::text(const char* english, const char* chinese) const
{
    return QString::fromUtf8(m_language == Language::Chinese ? chinese : english);
}

void KeyboardDialog::showPorts(const std::vector<std::string>& ports, const QString& wanted, const QString& connected)
{
    m_ports->clear();
    m_ports->addItem(text("The first one found", "第一个找到的"), QString());
    bool wantedListed = wanted.isEmpty();
    for (const std::string& port : ports) {
        const QString name = QString::fromStdString(port);
        m_ports->addItem(name, name);
        wantedListed |= name == wanted;
    }
    // A chosen keyboard that is unplugged stays chosen, and says so.
    if (!wantedListed)
        m_ports->addItem(text("%1 (not plugged in)", "%1（未插入）").arg(wanted), wanted);
    m_ports->setCurrentIndex(m_ports->findData(wanted));
    m_connection->setText(connected.isEmpty() ? text("No keyboard", "无") : connected);
}

void KeyboardDialog::setSoundKeys(bool on)
{
    m_filling = true;
    m_soundKeys->setChecked(on);
    m_filling = false;
}

} // namespace velmora
