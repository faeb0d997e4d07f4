// SPDX-License-Identifier: GPL-3.0-or-later
// The 61 keys from C2 to C7 along the bottom of the main window: their panels
// (direct children of the window, named Panel1 to Panel66 as designed), their
// up and down looks and the key names. What a press means is the window's.
#pragma once

#include "NoteTable.h"

#include <QColor>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>

class QWidget;

namespace velmora {

class BevelPanel;

class OnScreenKeyboard : public QObject {
    Q_OBJECT
public:
    explicit OnScreenKeyboard(QWidget* window);

    BevelPanel* keyOf(const QString& noteName) const { return m_keys.value(noteName); }
    static bool isBlack(const BevelPanel* key);

    // The kind of key is told by the caller: by width for the mouse, by the
    // note name for the attached keyboard.
    void showKeyDown(BevelPanel* key, bool black);
    void showKeyUp(BevelPanel* key, bool black);
    // Keys the session shows down, whatever the fingers do: the keys a wrong
    // answer should have been (pressed, in a colour of their own, with their
    // names) and the keys of a chord played so far (pressed). Keys no longer
    // named come back up.
    void showSessionKeys(const QStringList& correct, const QStringList& held);
    // cbShowKey: names on the white keys in dark grey, or unseen.
    void setNamesShown(bool shown);
    // The computer keyboard's letters on the keys they play (shown only with
    // the key names), and a mark on the lowest of them whatever is shown.
    void showComputerKeys(const NoteTable& notes, const std::map<int, QChar>& letters, bool lettersShown);
    // A tooltip for every key: what is attached to play them from.
    void setStatusTip(const QString& text);
    // Start-up: the white keys' captions in upper case become their note names.
    void normaliseKeyNames();
    // The white keys' captions as the language names their notes, the octave
    // on a line of its own where the whole is too wide for the key. The keys
    // stay the notes they were.
    void nameWhiteKeys(const std::function<QString(const QString& note)>& nameOf);

signals:
    void keyPressed(velmora::BevelPanel* key, Qt::MouseButton button);
    void keyReleased(velmora::BevelPanel* key);

private:
    void showCorrectLook(BevelPanel* key);
    QHash<QString, BevelPanel*> m_keys;
    bool m_namesShown = false;
    QStringList m_correctKeys;
    QStringList m_heldKeys;
};

} // namespace velmora
