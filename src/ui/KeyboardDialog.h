// SPDX-License-Identifier: GPL-3.0-or-later
// The MIDI keyboard dialog (Ctrl+K): which keyboard port to use (the first
// one found, or a named one, connected again whenever it comes back), what
// is connected now, and whether the keys played are sounded by the program
// (for keyboards without a voice of their own). It shows what it is told and
// says what the learner chose; the window does the rest.
#pragma once

#include "Texts.h"

#include <QDialog>

#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;

namespace velmora {

class KeyboardDialog : public QDialog {
    Q_OBJECT
public:
    KeyboardDialog(const Language& language, QWidget* parent);
    // The ports there are now, the one wanted ("" for the first one found)
    // and the one connected ("" for none).
    void showPorts(const std::vector<std::string>& ports, const QString& wanted, const QString& connected);
    void setSoundKeys(bool on);

signals:
    void wantedPortChosen(const QString& port); // "" for the first one found
    void soundKeysToggled(bool on);

private:
    QString translated(const char* source, const char* comment = nullptr) const;
    Language m_language;
    QComboBox* m_ports = nullptr; // cbKeyboardPort
    QLabel* m_connection = nullptr; // lbKeyboardStatus
    QCheckBox* m_soundKeys = nullptr; // cbSoundKeys
    bool m_filling = false;
};

} // namespace velmora
