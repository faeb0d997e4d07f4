// SPDX-License-Identifier: GPL-3.0-or-later
#include "LearnerSettings.h"

#include "PracticeSession.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>

namespace velmora {

namespace {

// Loads and saves the learner's choices in an INI file and checks what it reads. Loading starts
// from the defaults and replaces a field only when its text passes the check for that key, so one
// bad entry costs just that setting and marks the file as damaged. Saving clears the file and
// writes the keys again. Both directions use the same table of flags, so the flag names read and
// written cannot drift apart.
constexpr int InstrumentRowCount = 176;

// The check boxes and radio choices kept as "true" or "false".
struct FlagKey {
    const char* key;
    bool LearnerSettings::*flag;
};
constexpr FlagKey Flags[] = {
    { "chords", &LearnerSettings::chords },
    { "listen", &LearnerSettings::listen },
    { "autoPlay", &LearnerSettings::autoPlay },
    { "showKeyNames", &LearnerSettings::showKeyNames },
    { "showCorrectKey", &LearnerSettings::showCorrectKey },
    { "magnify", &LearnerSettings::magnify },
    { "focusWeakNotes", &LearnerSettings::focusWeakNotes },
};
// A key that save writes must stand here or in Flags, or the next load takes it for unknown and
// reports damage.
const char* const OtherKeys[] = { "clef", "testSeconds", "instrumentRow", "magnifierX", "magnifierY" };

bool isKnownKey(const QString& key)
{
    return std::ranges::any_of(Flags, [&](const FlagKey& flag) { return key == QLatin1String(flag.key); })
        || std::ranges::any_of(OtherKeys, [&](const char* other) { return key == QLatin1String(other); });
}

// Reads the keys of the file; what this program would not have written is
// left at its default and marks the file as damaged.
class Reader {
public:
    explicit Reader(const QSettings& file)
        : m_file(file)
    {
    }
    // Only the exact words count, which is how QSettings writes a bool to an INI file; "1" or
    // "True" keeps the default and marks damage.
    void flag(const char* key, bool& flag)
    {
        if (!m_file.contains(key))
            return;
        const QString text = m_file.value(key).toString();
        if (text == QLatin1String("true") || text == QLatin1String("false"))
            flag = text == QLatin1String("true");
        else
            damaged = true;
    }
    // Gives nothing both for an absent key and for a refused one, but only the refusal marks
    // damage. For instrumentRow, "12x" fails the conversion, while "200" converts and then fails
    // the range.
    template <typename Accept> std::optional<int> number(const char* key, Accept accept)
    {
        if (!m_file.contains(key))
            return std::nullopt;
        bool isNumber = false;
        const int value = m_file.value(key).toString().toInt(&isNumber);
        if (isNumber && accept(value))
            return value;
        damaged = true;
        return std::nullopt;
    }
    bool damaged = false;

private:
    const QSettings& m_file;
};

} // namespace

SettingsFile::SettingsFile(QString path)
    : m_path(std::move(path))
{
}

QString SettingsFile::defaultPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)).filePath("velmora/velmora.conf");
}

LearnerSettings SettingsFile::load(const std::function<bool(QPoint)>& onSomeScreen, bool* damaged) const
{
    LearnerSettings settings;
    if (damaged)
        *damaged = false;
    // No file is not damage: the defaults are returned and damaged stays false.
    if (!QFileInfo::exists(m_path))
        return settings;
    const QSettings file(m_path, QSettings::IniFormat);
    Reader read(file);
    const QStringList keys = file.allKeys();
    // An unknown key marks damage but does not stop the load: the known keys are still read below.
    // Only a status error skips them.
    if (file.status() != QSettings::NoError || !QFileInfo(m_path).isFile()
        || std::ranges::any_of(keys, [](const QString& key) { return !isKnownKey(key); })) {
        read.damaged = true;
    }
    if (file.status() == QSettings::NoError) {
        if (file.contains("clef")) {
            const QString clef = file.value("clef").toString();
            if (clef == QLatin1String("bass") || clef == QLatin1String("treble"))
                settings.clef = clef == QLatin1String("bass") ? Clef::Bass : Clef::Treble;
            else
                read.damaged = true;
        }
        for (const FlagKey& flag : Flags)
            read.flag(flag.key, settings.*flag.flag);
        // The main window finds the list row by searching TestLengths for this value, so a length
        // outside it would have no row.
        if (const auto seconds = read.number("testSeconds", [](int value) { return std::ranges::count(TestLengths, value) > 0; }))
            settings.testSeconds = *seconds;
        if (const auto row = read.number("instrumentRow", [](int value) { return value >= 0 && value < InstrumentRowCount; }))
            settings.instrumentRow = *row;
        const auto any = [](int) { return true; };
        const auto x = read.number("magnifierX", any);
        const auto y = read.number("magnifierY", any);
        // The position is taken whole or not at all: one coordinate alone, a point on no screen or
        // an empty onSomeScreen keeps the default and marks damage. Both keys absent is normal,
        // since save leaves them out when there is no position.
        if (x && y && onSomeScreen && onSomeScreen(QPoint(*x, *y)))
            settings.magnifierPosition = QPoint(*x, *y);
        else if (x || y)
            read.damaged = true;
    }
    if (damaged)
        *damaged = read.damaged;
    return settings;
}

bool SettingsFile::save(const LearnerSettings& settings)
{
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QSettings file(m_path, QSettings::IniFormat);
    // Every key written anew: nothing unreadable or unknown survives.
    file.clear();
    file.setValue("clef", settings.clef == Clef::Bass ? "bass" : "treble");
    for (const FlagKey& flag : Flags)
        file.setValue(flag.key, settings.*flag.flag);
    file.setValue("testSeconds", settings.testSeconds);
    file.setValue("instrumentRow", settings.instrumentRow);
    if (settings.magnifierPosition) {
        file.setValue("magnifierX", settings.magnifierPosition->x());
        file.setValue("magnifierY", settings.magnifierPosition->y());
    }
    // QSettings writes through QSaveFile: a temporary file renamed over the old one.
    file.sync();
    // Counts attempts: a write that failed is counted too.
    ++m_writes;
    return file.status() == QSettings::NoError;
}

} // namespace velmora
