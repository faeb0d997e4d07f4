// SPDX-License-Identifier: GPL-3.0-or-later
#include "OnScreenKeyboard.h"

#include "Panels.h"

#include <QFontMetrics>
#include <QWidget>

#include <utility>
#include <vector>

namespace velmora {

namespace {

const QColor KeyWhite(255, 255, 255);
const QColor KeyGrey(200, 200, 200);
const QColor KeyNameGrey(100, 100, 100);
const QColor CorrectWhiteKey(150, 220, 150);
const QColor CorrectBlackKey(0, 110, 0);

// Which Panel<n> holds each key of an octave, in the order C, #C, D ... B.
constexpr int KeyPanelOffsets[12] = { 0, 2, 1, 5, 3, 4, 7, 6, 9, 8, 12, 11 };

// Upper case for a to z only, surrounding blanks and control characters removed.
QString normalisedKeyName(const QString& caption)
{
    QString name;
    for (QChar c : caption)
        name += (c >= 'a' && c <= 'z') ? QChar(c.unicode() - 'a' + 'A') : c;
    qsizetype first = 0;
    qsizetype last = name.size();
    while (first < last && name[first].unicode() <= ' ')
        ++first;
    while (last > first && name[last - 1].unicode() <= ' ')
        --last;
    return name.mid(first, last - first);
}

} // namespace

OnScreenKeyboard::OnScreenKeyboard(QWidget* window)
    : QObject(window)
{
    std::vector<BevelPanel*> blackKeys;
    int white = 0;
    for (int octave = 2; octave <= 7; ++octave) {
        for (int i = 0; i < 12 && (octave < 7 || i == 0); ++i) {
            const QString name = QString::fromLatin1(OctaveKeyNames[static_cast<std::size_t>(i)]) + QString::number(octave);
            auto* key = new BevelPanel(window);
            key->setObjectName("Panel" + QString::number(1 + 13 * (octave - 2) + KeyPanelOffsets[i]));
            key->setCursor(Qt::PointingHandCursor);
            key->setProperty("note", name); // which key it is, whatever its caption shows
            key->setAccessibleName(name);
            if (isBlackKey(name.toStdString())) {
                // Left edge of the white key on its left, plus 18.
                key->setGeometry(8 + 25 * (white - 1) + 18, 184, 13, 107);
                key->setBevel(Bevel::None);
                key->setBackground(Qt::black);
                key->hint = name;
                blackKeys.push_back(key);
            } else {
                key->setGeometry(8 + 25 * white, 184, 25, 153);
                key->setBevel(Bevel::Raised);
                key->setBackground(KeyWhite);
                key->setCaption(name.toLower()); // the note name once normaliseKeyNames has run
                key->setCaptionColour(KeyWhite);
                key->setCaptionAlignment(Qt::AlignHCenter);
                ++white;
            }
            m_keys.insert(name, key);
            connect(key, &BevelPanel::pressed, this, [this, key](Qt::MouseButton button) { emit keyPressed(key, button); });
            connect(key, &BevelPanel::released, this, [this, key](Qt::MouseButton) { emit keyReleased(key); });
        }
    }
    // Black keys lie in front of the white ones, so a press where they overlap reaches them.
    for (BevelPanel* key : blackKeys)
        key->raise();
}

bool OnScreenKeyboard::isBlack(const BevelPanel* key) { return isBlackKey(key->property("note").toString().toStdString()); }

void OnScreenKeyboard::showKeyDown(BevelPanel* key, bool black)
{
    key->setBevel(Bevel::Lowered);
    if (!black)
        key->setBackground(KeyGrey);
    if (!m_namesShown)
        key->setCaptionColour(KeyGrey);
}

void OnScreenKeyboard::showKeyUp(BevelPanel* key, bool black)
{
    // A key the session shows keeps its look when the finger leaves it.
    if (m_correctKeys.contains(key->hint)) {
        showCorrectLook(key);
        return;
    }
    if (m_heldKeys.contains(key->hint)) {
        showKeyDown(key, black);
        return;
    }
    key->setBevel(black ? Bevel::None : Bevel::Raised);
    if (!black)
        key->setBackground(KeyWhite);
    if (!m_namesShown)
        key->setCaptionColour(KeyWhite);
}

void OnScreenKeyboard::showSessionKeys(const QStringList& correct, const QStringList& held)
{
    if (correct == m_correctKeys && held == m_heldKeys)
        return;
    const QStringList previous = m_correctKeys + m_heldKeys;
    const QStringList previousCorrect = std::exchange(m_correctKeys, correct);
    m_heldKeys = held;
    for (const QString& name : previous) {
        BevelPanel* key = keyOf(name);
        if (!key || correct.contains(name) || held.contains(name))
            continue;
        const bool black = isBlack(key);
        showKeyUp(key, black);
        if (previousCorrect.contains(name)) {
            key->setBackground(black ? QColor(Qt::black) : KeyWhite);
            if (black)
                key->setCaption({});
            else if (m_namesShown)
                key->setCaptionColour(KeyNameGrey);
        }
    }
    for (const QString& name : held)
        if (BevelPanel* key = keyOf(name))
            showKeyDown(key, isBlack(key));
    for (const QString& name : correct)
        if (BevelPanel* key = keyOf(name))
            showCorrectLook(key);
}

void OnScreenKeyboard::showCorrectLook(BevelPanel* key)
{
    const bool black = isBlack(key);
    key->setBevel(Bevel::Lowered);
    key->setBackground(black ? CorrectBlackKey : CorrectWhiteKey);
    if (black) {
        // Too narrow for "#F4" on one line: sign and letter above the octave.
        key->setCaption(key->hint.left(2) + '\n' + key->hint.mid(2));
        key->setCaptionColour(Qt::white);
    } else {
        key->setCaptionColour(Qt::black);
    }
}

void OnScreenKeyboard::setStatusTip(const QString& text)
{
    for (BevelPanel* key : std::as_const(m_keys))
        key->setToolTip(text);
}

void OnScreenKeyboard::setNamesShown(bool shown)
{
    m_namesShown = shown;
    // Keys held down are treated alike; their look is not otherwise changed.
    for (BevelPanel* key : std::as_const(m_keys))
        if (!isBlack(key))
            key->setCaptionColour(shown ? KeyNameGrey : KeyWhite);
}

void OnScreenKeyboard::normaliseKeyNames()
{
    for (BevelPanel* key : std::as_const(m_keys)) {
        if (isBlack(key))
            continue;
        key->setCaption(normalisedKeyName(key->caption()));
        key->hint = key->caption();
    }
}

void OnScreenKeyboard::nameWhiteKeys(const std::function<QString(const QString& note)>& nameOf)
{
    for (BevelPanel* key : std::as_const(m_keys)) {
        if (isBlack(key))
            continue;
        const QString octave = key->hint.right(1);
        const QString name = nameOf(key->hint);
        const QString letterName = name.chopped(1);
        // Centred between the bevel's one-pixel edges.
        const bool fits = QFontMetrics(key->font()).horizontalAdvance(name) <= key->width() - 2;
        key->setCaption(fits ? name : letterName + '\n' + octave);
    }
}

void OnScreenKeyboard::showComputerKeys(const NoteTable& notes, const std::map<int, QChar>& letters, bool lettersShown)
{
    const int lowest = letters.empty() ? -1 : letters.begin()->first;
    for (int midi = 36; midi <= 96; ++midi) {
        BevelPanel* key = keyOf(QString::fromStdString(notes.nameOfMidi(midi)));
        if (!key)
            continue;
        const auto letter = letters.find(midi);
        key->setLetter(lettersShown && letter != letters.end() ? letter->second : QChar(), midi == lowest);
    }
}

} // namespace velmora
