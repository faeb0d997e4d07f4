// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog of the ways to play (Ctrl+K). The MIDI keyboard: which port to
// use (the first one found, or a named one, connected again whenever it comes
// back), what is connected now, and whether the keys played are sounded by
// the program (for keyboards without a voice of their own). The microphone:
// whether the learner answers on an instrument, which one (its transposition
// and range), the tuning, what is heard from, and the input level with a
// hint when it stays too low or clips. It shows what it is told and says what
// the learner chose; the window does the rest.
#pragma once

#include "Texts.h"

#include <QDialog>

#include <functional>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;
class QSpinBox;
class QTimer;
class QVBoxLayout;

namespace velmora {

class KeyboardDialog : public QDialog {
    Q_OBJECT
public:
    KeyboardDialog(const Language& language, QWidget* parent);
    // The ports there are now, the one wanted ("" for the first one found)
    // and the one connected ("" for none).
    void showPorts(const std::vector<std::string>& ports, const QString& wanted, const QString& connected);
    void setSoundKeys(bool on);
    // The microphone's choices, and what it listens to ("" when it does not).
    void showInstrument(bool listen, const QString& presetId, int tuningA4);
    void showMicrophone(const QString& source);
    // The capture sources there are and the one chosen ("" for the server's own choice).
    void showSources(const std::vector<std::string>& sources, const QString& chosen);
    // Where the input level comes from (dB below full scale), read while the dialog shows.
    void setLevelSource(std::function<double()> level) { m_levelSource = std::move(level); }
    // One reading of the level: the meter, and the hint once it has stayed too low or clipped.
    void showLevel(double levelDb);

    static constexpr int LevelReadingMs = 50;
    static constexpr double TooLowDb = -50.0;
    static constexpr double ClippingDb = -3.0; // a level this high has peaks at full scale
    static constexpr int TooLowReadings = 60; // 3 s

signals:
    void wantedPortChosen(const QString& port); // "" for the first one found
    void soundKeysToggled(bool on);
    void listenToggled(bool on);
    void instrumentChosen(const QString& presetId);
    void tuningChosen(int hz);
    void sourceChosen(const QString& source); // "" for the server's own choice

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void buildMicrophoneBox(QVBoxLayout* layout);
    // A list of devices: the automatic choice first, then those there are, and a chosen one that is not.
    void fillChoices(QComboBox* list, const QString& automatic, const std::vector<std::string>& names, const QString& chosen);
    QString translated(const char* source, const char* comment = nullptr) const;
    Language m_language;
    QComboBox* m_ports = nullptr; // cbKeyboardPort
    QLabel* m_connection = nullptr; // lbKeyboardStatus
    QCheckBox* m_soundKeys = nullptr; // cbSoundKeys
    QCheckBox* m_listen = nullptr; // cbListenInstrument
    QComboBox* m_instrument = nullptr; // cbInstrumentPreset
    QSpinBox* m_tuning = nullptr; // sbTuning
    QLabel* m_source = nullptr; // lbMicrophone
    QComboBox* m_sources = nullptr; // cbMicrophoneSource
    QProgressBar* m_level = nullptr; // pbLevel
    QLabel* m_levelHint = nullptr; // lbLevelHint
    QTimer* m_levelTimer = nullptr;
    std::function<double()> m_levelSource;
    int m_lowReadings = 0;
    bool m_listening = false; // the level is read while the dialog shows
    bool m_filling = false;
};

} // namespace velmora
