// SPDX-License-Identifier: GPL-3.0-or-later
// The computer keyboard as a piano, in the layout music programs on Linux
// use: Z S X D C V G B H N J M play C to B, Q 2 W 3 E R 5 T 6 Y 7 U the
// octave above; Page Down and Page Up move both rows an octave. The keys are
// taken by their place, not their letter, so that a German or a Russian
// layout plays the same keys. A key held down plays once, however often the
// system repeats it.
#pragma once

#include <QChar>

#include <map>
#include <optional>

namespace velmora {

class ComputerKeyboard {
public:
    static constexpr int LowestNote = 36; // C2
    static constexpr int HighestNote = 96; // C7

    // The key at the place of a native scan code (X11 and Wayland key codes),
    // as the Qt key code it has on a US keyboard; the key itself elsewhere.
    static int keyAtPlace(int key, quint32 scanCode);

    // A key event going down, as a window gets it (Qt's key code and the
    // native scan code; `modified`: with Ctrl, Alt or Meta, never a note):
    // what it does on this keyboard. The same for every window.
    enum class KeyDown { OctaveMoved, NoteStarted, AlreadyDown, NotAKey };
    struct Typed {
        KeyDown what = KeyDown::NotAKey;
        int note = 0; // the note started
    };
    Typed keyDown(int key, quint32 scanCode, bool modified, bool autoRepeat);
    // A key event coming up: the note it stops, if any.
    std::optional<int> keyUp(int key, quint32 scanCode, bool autoRepeat) { return release(keyAtPlace(key, scanCode), autoRepeat); }

    // A key going down (a Qt key code, see keyAtPlace): the note it starts,
    // if it plays one that is not already down.
    std::optional<int> press(int key, bool autoRepeat);
    // A key coming up: the note it started, if any.
    std::optional<int> release(int key, bool autoRepeat);
    // Page Up and Page Down: whether the octave moved.
    bool shift(int key);
    // Every key up, as when the window loses the focus: the notes that stop.
    std::map<int, int> releaseAll();

    // The C the Z key plays (C4 at first).
    int lowestNote() const { return m_lowestC; }
    // Each note of the two rows with its letter, within C2 to C7.
    std::map<int, QChar> letters() const;
    // The note a key plays now, held or not.
    std::optional<int> noteOf(int key) const;

private:
    int m_lowestC = 60;
    std::map<int, int> m_down; // key code -> note
};

} // namespace velmora
