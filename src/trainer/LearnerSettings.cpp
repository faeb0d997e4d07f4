// SPDX-License-Identifier: GPL-3.0-or-later
#include "LearnerSettings.h"

#include "PracticeSession.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>

namespace velmora {

namespace {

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
    { "soundKeyboardNotes", &LearnerSettings::soundKeyboardNotes },
};
const char* const OtherKeys[] = { "clef", "testSeconds", "instrumentRow", "magnifierX", "magnifierY", "keyboardPort" };

bool isKnownKey(const QString& key)
{
    return std::ranges::any_of(Flags, [&](const FlagKey& flag) { return key == QLatin1String(flag.key); })
        || std::ranges::any_of(OtherKeys, [&](const char* other) { return key == QLatin1String(other); });
}

// The file's keys and values, line by line. QSettings gives up on a whole
// file for one line it cannot parse; here such a line only marks the file as
// damaged and the other lines keep their values.
struct IniLines {
    QMap<QString, QString> values;
    bool damaged = false;
};

IniLines readIniLines(const QByteArray& bytes)
{
    IniLines ini;
    bool inGeneral = true;
    for (const QByteArray& raw : bytes.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#'))
            continue;
        if (line.startsWith('[')) {
            inGeneral = line == QLatin1String("[General]");
            ini.damaged |= !inGeneral;
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (equals <= 0 || !inGeneral) {
            ini.damaged = true;
            continue;
        }
        const QString key = line.left(equals).trimmed();
        QString value = line.mid(equals + 1).trimmed();
        if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
            value = value.mid(1, value.size() - 2);
        if (!isKnownKey(key))
            ini.damaged = true;
        else
            ini.values.insert(key, value);
    }
    return ini;
}

// Reads the keys of the file; what this program would not have written is
// left at its default and marks the file as damaged.
class Reader {
public:
    explicit Reader(const QMap<QString, QString>& values)
        : m_file(values)
    {
    }
    void flag(const char* key, bool& flag)
    {
        if (!m_file.contains(key))
            return;
        const QString text = m_file.value(key);
        if (text == QLatin1String("true") || text == QLatin1String("false"))
            flag = text == QLatin1String("true");
        else
            damaged = true;
    }
    template <typename Accept> std::optional<int> number(const char* key, Accept accept)
    {
        if (!m_file.contains(key))
            return std::nullopt;
        bool isNumber = false;
        const int value = m_file.value(key).toInt(&isNumber);
        if (isNumber && accept(value))
            return value;
        damaged = true;
        return std::nullopt;
    }
    bool damaged = false;

private:
    const QMap<QString, QString>& m_file;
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
    if (!QFileInfo::exists(m_path))
        return settings;
    QFile source(m_path);
    if (!QFileInfo(m_path).isFile() || !source.open(QIODevice::ReadOnly)) {
        if (damaged)
            *damaged = true;
        return settings;
    }
    const IniLines file = readIniLines(source.read(64 * 1024));
    Reader read(file.values);
    read.damaged = file.damaged;
    if (file.values.contains("clef")) {
        const QString clef = file.values.value("clef");
        if (clef == QLatin1String("bass") || clef == QLatin1String("treble"))
            settings.clef = clef == QLatin1String("bass") ? Clef::Bass : Clef::Treble;
        else
            read.damaged = true;
    }
    for (const FlagKey& flag : Flags)
        read.flag(flag.key, settings.*flag.flag);
    if (const auto seconds = read.number("testSeconds", [](int value) { return std::ranges::count(TestLengths, value) > 0; }))
        settings.testSeconds = *seconds;
    if (const auto row = read.number("instrumentRow", [](int value) { return value >= 0 && value < InstrumentRowCount; }))
        settings.instrumentRow = *row;
    settings.keyboardPort = file.values.value("keyboardPort");
    const auto any = [](int) { return true; };
    const auto x = read.number("magnifierX", any);
    const auto y = read.number("magnifierY", any);
    if (x && y && onSomeScreen && onSomeScreen(QPoint(*x, *y)))
        settings.magnifierPosition = QPoint(*x, *y);
    else if (x || y)
        read.damaged = true;
    if (damaged)
        *damaged = read.damaged;
    return settings;
}

bool SettingsFile::save(const LearnerSettings& settings)
{
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    // Every key written anew: nothing unreadable or unknown survives.
    QString text = QStringLiteral("[General]\n");
    auto line = [&text](const char* key, const QString& value) { text += QLatin1String(key) + '=' + value + '\n'; };
    line("clef", settings.clef == Clef::Bass ? QStringLiteral("bass") : QStringLiteral("treble"));
    for (const FlagKey& flag : Flags)
        line(flag.key, settings.*flag.flag ? QStringLiteral("true") : QStringLiteral("false"));
    line("testSeconds", QString::number(settings.testSeconds));
    line("instrumentRow", QString::number(settings.instrumentRow));
    // A port name is the system's, not ours: one line, whatever it holds.
    if (QString port = settings.keyboardPort.simplified(); !port.isEmpty())
        line("keyboardPort", port);
    if (settings.magnifierPosition) {
        line("magnifierX", QString::number(settings.magnifierPosition->x()));
        line("magnifierY", QString::number(settings.magnifierPosition->y()));
    }
    // A temporary file renamed over the old one: a crash never leaves half a file.
    QSaveFile file(m_path);
    const bool written = file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0 && file.commit();
    ++m_writes;
    return written;
}

} // namespace velmora
