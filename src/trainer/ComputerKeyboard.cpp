// SPDX-License-Identifier: GPL-3.0-or-later
#include "ComputerKeyboard.h"

#include <Qt>

#include <array>
#include <utility>

namespace velmora {

namespace {

// The two rows, each from C to B.
constexpr std::array<int, 12> LowerRow = { Qt::Key_Z, Qt::Key_S, Qt::Key_X, Qt::Key_D, Qt::Key_C, Qt::Key_V, Qt::Key_G, Qt::Key_B,
    Qt::Key_H, Qt::Key_N, Qt::Key_J, Qt::Key_M };
constexpr std::array<int, 12> UpperRow = { Qt::Key_Q, Qt::Key_2, Qt::Key_W, Qt::Key_3, Qt::Key_E, Qt::Key_R, Qt::Key_5, Qt::Key_T,
    Qt::Key_6, Qt::Key_Y, Qt::Key_7, Qt::Key_U };

// Both rows start on a C between C2 and C6 (the upper row's top then ends at B7, beyond the keys).
constexpr int LowestC = 36;
constexpr int HighestC = 84;

// evdev key codes + 8, as X11 and Wayland give them, for the keys of both rows.
struct Place {
    quint32 scanCode;
    int key;
};
constexpr Place Places[] = { { 52, Qt::Key_Z }, { 39, Qt::Key_S }, { 53, Qt::Key_X }, { 40, Qt::Key_D }, { 54, Qt::Key_C },
    { 55, Qt::Key_V }, { 42, Qt::Key_G }, { 56, Qt::Key_B }, { 43, Qt::Key_H }, { 57, Qt::Key_N }, { 44, Qt::Key_J }, { 58, Qt::Key_M },
    { 24, Qt::Key_Q }, { 11, Qt::Key_2 }, { 25, Qt::Key_W }, { 12, Qt::Key_3 }, { 26, Qt::Key_E }, { 27, Qt::Key_R }, { 14, Qt::Key_5 },
    { 28, Qt::Key_T }, { 15, Qt::Key_6 }, { 29, Qt::Key_Y }, { 16, Qt::Key_7 }, { 30, Qt::Key_U } };

} // namespace

int ComputerKeyboard::keyAtPlace(int key, quint32 scanCode)
{
    for (const Place& place : Places)
        if (place.scanCode == scanCode)
            return place.key;
    // No scan code (the offscreen platform, a test) or another key: its own code.
    return key;
}

std::optional<int> ComputerKeyboard::noteOf(int key) const
{
    for (std::size_t i = 0; i < 12; ++i) {
        const int offset = static_cast<int>(i);
        if (LowerRow[i] == key)
            return m_lowestC + offset;
        if (UpperRow[i] == key && m_lowestC + 12 + offset <= HighestNote)
            return m_lowestC + 12 + offset;
    }
    return std::nullopt;
}

std::optional<int> ComputerKeyboard::press(int key, bool autoRepeat)
{
    if (autoRepeat || m_down.contains(key))
        return std::nullopt;
    const auto note = noteOf(key);
    if (note)
        m_down.emplace(key, *note);
    return note;
}

std::optional<int> ComputerKeyboard::release(int key, bool autoRepeat)
{
    if (autoRepeat)
        return std::nullopt;
    const auto down = m_down.find(key);
    if (down == m_down.end())
        return std::nullopt;
    const int note = down->second;
    m_down.erase(down);
    return note;
}

bool ComputerKeyboard::shift(int key)
{
    const int step = key == Qt::Key_PageUp ? 12 : key == Qt::Key_PageDown ? -12 : 0;
    if (step == 0 || m_lowestC + step < LowestC || m_lowestC + step > HighestC)
        return false;
    m_lowestC += step;
    return true;
}

std::map<int, int> ComputerKeyboard::releaseAll() { return std::exchange(m_down, {}); }

std::map<int, QChar> ComputerKeyboard::letters() const
{
    std::map<int, QChar> letters;
    for (std::size_t i = 0; i < 12; ++i) {
        for (const auto& [row, octave] : { std::pair { &LowerRow, 0 }, std::pair { &UpperRow, 12 } }) {
            const int note = m_lowestC + octave + static_cast<int>(i);
            if (note >= LowestNote && note <= HighestNote)
                letters.emplace(note, QChar((*row)[i]));
        }
    }
    return letters;
}

ComputerKeyboard::Typed ComputerKeyboard::keyDown(int key, quint32 scanCode, bool modified, bool autoRepeat)
{
    if (shift(key))
        return { KeyDown::OctaveMoved };
    if (modified)
        return {};
    const int placed = keyAtPlace(key, scanCode);
    if (const auto note = press(placed, autoRepeat))
        return { KeyDown::NoteStarted, *note };
    if (noteOf(placed))
        return { KeyDown::AlreadyDown }; // a repeat of a key already down
    return {};
}

} // namespace velmora
