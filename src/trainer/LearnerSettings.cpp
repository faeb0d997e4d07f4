// SPDX-License-Identifier: GPL-3.0-or-later
#include "LearnerSettings.h"

#include "Rhythm.h"
#include "StudioChoices.h"
#include "Timing.h"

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

// The check boxes and radio choices kept as "true" or "false", the studio's among them.
struct FlagKey {
    const char* key;
    bool& (*flag)(LearnerSettings&);
};
constexpr FlagKey Flags[] = {
    { "chords", [](LearnerSettings& s) -> bool& { return s.chords; } },
    { "listen", [](LearnerSettings& s) -> bool& { return s.listen; } },
    { "autoPlay", [](LearnerSettings& s) -> bool& { return s.autoPlay; } },
    { "showKeyNames", [](LearnerSettings& s) -> bool& { return s.showKeyNames; } },
    { "showCorrectKey", [](LearnerSettings& s) -> bool& { return s.showCorrectKey; } },
    { "magnify", [](LearnerSettings& s) -> bool& { return s.magnify; } },
    { "focusWeakNotes", [](LearnerSettings& s) -> bool& { return s.focusWeakNotes; } },
    { "soundKeyboardNotes", [](LearnerSettings& s) -> bool& { return s.soundKeyboardNotes; } },
    { "studioAccidentals", [](LearnerSettings& s) -> bool& { return s.studio.accidentals; } },
    { "studioTriads", [](LearnerSettings& s) -> bool& { return s.studio.triads; } },
    { "studioKeyNames", [](LearnerSettings& s) -> bool& { return s.studioKeyNames; } },
    { "studioPhrases", [](LearnerSettings& s) -> bool& { return s.studioPhrases; } },
    { "runTimed", [](LearnerSettings& s) -> bool& { return s.studioRun.timed; } },
    { "runReadAhead", [](LearnerSettings& s) -> bool& { return s.studioRun.readAhead; } },
    { "runRhythm", [](LearnerSettings& s) -> bool& { return s.studioRun.rhythm; } },
    { "runInTime", [](LearnerSettings& s) -> bool& { return s.studioRun.inTime; } },
    { "runMetronome", [](LearnerSettings& s) -> bool& { return s.studioRun.metronome; } },
    { "runTempoFollows", [](LearnerSettings& s) -> bool& { return s.studioRun.tempoFollows; } },
    { "partOtherHand", [](LearnerSettings& s) -> bool& { return s.studioPlayAlong.otherHand; } },
    { "partAccompaniment", [](LearnerSettings& s) -> bool& { return s.studioPlayAlong.accompaniment; } },
    { "partShown", [](LearnerSettings& s) -> bool& { return s.studioPlayAlong.showAccompaniment; } },
    { "partFollows", [](LearnerSettings& s) -> bool& { return s.studioPlayAlong.follows; } },
    { "listenToInstrument", [](LearnerSettings& s) -> bool& { return s.listenToInstrument; } },
};
const char* const OtherKeys[] = { "clef", "testSeconds", "instrumentRow", "magnifierX", "magnifierY", "keyboardPort", "studioStaves",
    "studioKey", "studioRangeTreble", "studioRangeBass", "studioRangeAlto", "studioRangeTenor", "studioX", "studioY", "studioWidth",
    "studioHeight", "runLength", "runLevel", "runPace", "runSpan", "runLines", "runRhythmLevel", "runMeter", "runBars", "runTempo",
    "runClickVolume", "runInputLag", "runGoodWithin", "runOkWithin", "keysVolume", "partVolume", "partInstrument", "instrumentPreset",
    "tuningA4", "microphoneSource" };
// The pupil's name as results give it, and where they go.
const char* const AssignmentKeys[] = { "pupilName", "resultsFolder" };
constexpr int SlowestPace = 10;
constexpr int FastestPace = 400;
const char* const StudioRangeKeys[] = { "studioRangeTreble", "studioRangeBass", "studioRangeAlto", "studioRangeTenor" };

bool isKnownKey(const QString& key)
{
    return std::ranges::any_of(Flags, [&](const FlagKey& flag) { return key == QLatin1String(flag.key); })
        || std::ranges::any_of(OtherKeys, [&](const char* other) { return key == QLatin1String(other); })
        || std::ranges::any_of(AssignmentKeys, [&](const char* other) { return key == QLatin1String(other); });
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
        read.flag(flag.key, flag.flag(settings));
    const auto any = [](int) { return true; };
    if (const auto seconds = read.number("testSeconds", [](int value) { return std::ranges::count(TestLengths, value) > 0; }))
        settings.testSeconds = *seconds;
    if (const auto row = read.number("instrumentRow", [](int value) { return value >= 0 && value < InstrumentRowCount; }))
        settings.instrumentRow = *row;
    settings.keyboardPort = file.values.value("keyboardPort");
    settings.microphoneSource = file.values.value("microphoneSource");
    settings.pupilName = file.values.value("pupilName").simplified().left(LongestPupilName);
    settings.resultsFolder = file.values.value("resultsFolder");
    if (file.values.contains("instrumentPreset")) {
        const QString preset = file.values.value("instrumentPreset");
        if (instrumentPreset(preset.toStdString()).id == preset.toStdString())
            settings.instrumentPreset = preset;
        else
            read.damaged = true;
    }
    if (const auto tuning = read.number("tuningA4", [](int value) { return value >= LowestTuningA4 && value <= HighestTuningA4; }))
        settings.tuningA4 = *tuning;
    if (file.values.contains("studioStaves")) {
        std::vector<StudioStaff> staves;
        for (const QString& key : file.values.value("studioStaves").split(',', Qt::SkipEmptyParts))
            if (const auto staff = staffOfKey(key.trimmed().toStdString()); staff && std::ranges::count(staves, *staff) == 0)
                staves.push_back(*staff);
            else
                read.damaged = true;
        if (!staves.empty())
            settings.studio.staves = staves;
    }
    if (const auto fifths = read.number("studioKey", [](int value) { return value >= LowestFifths && value <= HighestFifths; }))
        settings.studio.key = KeySignature { *fifths };
    RunSettings& run = settings.studioRun;
    if (const auto length = read.number("runLength", [](int value) { return value >= ShortestLine && value <= LongestLine; }))
        run.length = *length;
    if (const auto level = read.number("runLevel", [](int value) { return value >= 0 && value <= int(RunLevel::WithTriads); }))
        run.level = static_cast<RunLevel>(*level);
    if (const auto pace = read.number("runPace", [](int value) { return value >= SlowestPace && value <= FastestPace; }))
        run.notesPerMinute = *pace;
    if (const auto span = read.number("runSpan", [](int value) { return value >= 0 && value <= 3; }))
        run.span = *span;
    if (const auto lines = read.number("runLines", [](int value) { return value >= 0 && value <= 99; }))
        run.lines = *lines;
    if (const auto level
        = read.number("runRhythmLevel", [](int value) { return value >= LowestRhythmLevel && value <= HighestRhythmLevel; }))
        run.rhythmLevel = *level;
    if (const auto bars = read.number("runBars", [](int value) { return value >= FewestBars && value <= MostBars; }))
        run.bars = *bars;
    if (const auto tempo = read.number("runTempo", [](int value) { return value >= SlowestTempo && value <= FastestTempo; }))
        run.tempo = *tempo;
    if (const auto volume = read.number("runClickVolume", [](int value) { return value >= 1 && value <= 127; }))
        run.clickVolume = *volume;
    // The balance: the learner's keys and the part played with them, each 0 to 127, and the part's instrument.
    const auto midiValue = [](int value) { return value >= 0 && value <= 127; };
    for (const auto& [key, value] : { std::pair { "keysVolume", &settings.studioPlayAlong.keysVolume },
             std::pair { "partVolume", &settings.studioPlayAlong.partVolume },
             std::pair { "partInstrument", &settings.studioPlayAlong.partProgram } })
        if (const auto number = read.number(key, midiValue))
            *value = *number;
    if (const auto lag = read.number("runInputLag", [](int value) { return std::abs(value) <= LargestInputLagMs; }))
        run.inputLagMs = *lag;
    const auto window = [](int value) { return value >= NarrowestWindowMs && value <= WidestWindowMs; };
    const auto good = read.number("runGoodWithin", window);
    const auto ok = read.number("runOkWithin", window);
    // "good" inside "ok", or both as they were.
    if (good.value_or(run.goodWithinMs) < ok.value_or(run.okWithinMs)) {
        run.goodWithinMs = good.value_or(run.goodWithinMs);
        run.okWithinMs = ok.value_or(run.okWithinMs);
    } else if (good || ok) {
        read.damaged = true;
    }
    if (file.values.contains("runMeter")) {
        // "6/8": one of the meters the rhythm levels write.
        const QStringList parts = file.values.value("runMeter").split('/');
        const TimeSignature meter { parts.value(0).toInt(), parts.value(1).toInt() };
        if (parts.size() == 2 && std::ranges::count(metersOfLevel(HighestRhythmLevel), meter) > 0)
            run.meter = meter;
        else
            read.damaged = true;
    }
    for (StaffClef clef : AllStaffClefs) {
        const char* key = StudioRangeKeys[static_cast<std::size_t>(clef)];
        if (!file.values.contains(key))
            continue;
        if (const auto range = rangeOfText(file.values.value(key), clef))
            settings.studio.ranges[static_cast<std::size_t>(clef)] = *range;
        else
            read.damaged = true;
    }
    const auto studioX = read.number("studioX", any);
    const auto studioY = read.number("studioY", any);
    const auto studioWidth = read.number("studioWidth", [](int value) { return value > 0 && value < 100000; });
    const auto studioHeight = read.number("studioHeight", [](int value) { return value > 0 && value < 100000; });
    if (studioX && studioY && studioWidth && studioHeight && onSomeScreen && onSomeScreen(QPoint(*studioX, *studioY)))
        settings.studioGeometry = QRect(*studioX, *studioY, *studioWidth, *studioHeight);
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

bool SettingsFile::save(LearnerSettings settings)
{
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    // Every key written anew: nothing unreadable or unknown survives.
    QString text = QStringLiteral("[General]\n");
    auto line = [&text](const char* key, const QString& value) { text += QLatin1String(key) + '=' + value + '\n'; };
    line("clef", settings.clef == Clef::Bass ? QStringLiteral("bass") : QStringLiteral("treble"));
    for (const FlagKey& flag : Flags)
        line(flag.key, flag.flag(settings) ? QStringLiteral("true") : QStringLiteral("false"));
    line("testSeconds", QString::number(settings.testSeconds));
    line("instrumentRow", QString::number(settings.instrumentRow));
    // A port name is the system's, not ours: one line, whatever it holds.
    if (QString port = settings.keyboardPort.simplified(); !port.isEmpty())
        line("keyboardPort", port);
    if (QString source = settings.microphoneSource.simplified(); !source.isEmpty())
        line("microphoneSource", source);
    if (QString name = settings.pupilName.simplified(); !name.isEmpty())
        line("pupilName", name);
    if (QString folder = settings.resultsFolder.simplified(); !folder.isEmpty())
        line("resultsFolder", folder);
    line("instrumentPreset", settings.instrumentPreset);
    line("tuningA4", QString::number(settings.tuningA4));
    QStringList staves;
    for (StudioStaff staff : settings.studio.staves)
        staves << QString::fromUtf8(staffKey(staff).data(), static_cast<qsizetype>(staffKey(staff).size()));
    line("studioStaves", staves.join(','));
    line("studioKey", QString::number(settings.studio.key.fifths));
    line("runLength", QString::number(settings.studioRun.length));
    line("runLevel", QString::number(int(settings.studioRun.level)));
    line("runPace", QString::number(settings.studioRun.notesPerMinute));
    line("runSpan", QString::number(settings.studioRun.span));
    line("runLines", QString::number(settings.studioRun.lines));
    line("runRhythmLevel", QString::number(settings.studioRun.rhythmLevel));
    line("runMeter", QString::fromStdString(settings.studioRun.meter.text()));
    line("runBars", QString::number(settings.studioRun.bars));
    line("runTempo", QString::number(settings.studioRun.tempo));
    line("runClickVolume", QString::number(settings.studioRun.clickVolume));
    line("runInputLag", QString::number(settings.studioRun.inputLagMs));
    line("runGoodWithin", QString::number(settings.studioRun.goodWithinMs));
    line("runOkWithin", QString::number(settings.studioRun.okWithinMs));
    line("keysVolume", QString::number(settings.studioPlayAlong.keysVolume));
    line("partVolume", QString::number(settings.studioPlayAlong.partVolume));
    line("partInstrument", QString::number(settings.studioPlayAlong.partProgram));
    for (StaffClef clef : AllStaffClefs)
        line(StudioRangeKeys[static_cast<std::size_t>(clef)], textOfRange(settings.studio.rangeOf(clef)));
    if (settings.studioGeometry) {
        line("studioX", QString::number(settings.studioGeometry->x()));
        line("studioY", QString::number(settings.studioGeometry->y()));
        line("studioWidth", QString::number(settings.studioGeometry->width()));
        line("studioHeight", QString::number(settings.studioGeometry->height()));
    }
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
