// SPDX-License-Identifier: GPL-3.0-or-later
#include "Texts.h"

#include "Notation.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <cstdlib>

namespace velmora {

namespace {

// Builds the strings the practice modes show: status lines, test score and grade, note and key
// names, and device errors. Templates are looked up through language.translate under the context
// "velmora::Texts", filled with QString::arg and returned as UTF-8. Figures are worked out first:
// precisionTenths feeds precisionText and trendArrow, whose strings the caller passes to a status
// line function. Key names run from keyNameIn through tonicName, which picks the spelling by
// language code, while noteNameIn parses a written note and swaps its letter for the translated
// one. Nothing is kept between calls; the static tables are constant.
std::string text(const Language& language, const char* source, const char* comment = nullptr)
{
    return language.translate("velmora::Texts", source, comment).toStdString();
}

} // namespace

int precisionTenths(int correct, int asked)
{
    // With nothing asked yet the precision is 0, which also keeps the division below from dividing
    // by zero.
    if (asked <= 0)
        return 0;
    // 1000 * c / q rounded half up, in exact integer arithmetic.
    const long long numerator = 2000LL * correct + asked;
    // (2000c + q) / 2q equals 1000c/q plus one half, so truncation rounds to the nearest tenth: 2
    // of 3 gives 4003 / 6 = 667, and 1 of 3 gives 2003 / 6 = 333. The LL constants keep the
    // products out of int range trouble.
    return static_cast<int>(numerator / (2LL * asked));
}

std::string precisionText(int tenths, std::string_view decimalSeparator)
{
    const int whole = tenths / 10;
    const int fraction = tenths % 10;
    // The fraction is a single digit, so it needs no padding: 605 gives "60.5" and 5 gives "0.5".
    // The separator is a parameter because languages differ in it.
    return fraction == 0 ? std::to_string(whole) : std::to_string(whole) + std::string(decimalSeparator) + std::to_string(fraction);
}

std::string trendArrow(int tenths, int lastTenths)
{
    if (tenths > lastTenths)
        return "↑";
    if (tenths < lastTenths)
        return "↓";
    // Equal figures give an empty string, which leaves nothing after the percent sign in the
    // status line.
    return {};
}

std::string basicStatusText(const Language& language, const std::string& precision, const std::string& arrow, const std::string& history)
{
    // QString::arg has no escape for a percent sign: in "%1%%2" the middle one stays as it is
    // because no digit follows it, so "66.7" and "↑" give "66.7%↑".
    const QString format = language.translate("velmora::Texts", "Precision: %1%%2                  History: %3",
        "status line of basic practice: %1 the precision, %2 an arrow for its trend, %3 the history of right and wrong; "
        "keep the 18 blanks");
    return format.arg(QString::fromStdString(precision), QString::fromStdString(arrow), QString::fromStdString(history)).toStdString();
}

std::string enhancedStatusText(const Language& language, const std::string& precision, const std::string& arrow,
    const std::string& speedMark, const std::string& history)
{
    const QString format = language.translate("velmora::Texts", "Precision:%1%%2Resp.Speed:%3History:%4",
        "status line of enhanced training: %1 the precision, %2 its trend, %3 the response speed as a row of marks, %4 the history; "
        "no blanks between the pieces");
    // All four values go into one arg call, which fills the markers in a single pass. Chained
    // calls would search the text already inserted and could take a "%" with a digit there for a
    // marker.
    return format
        .arg(QString::fromStdString(precision), QString::fromStdString(arrow), QString::fromStdString(speedMark),
            QString::fromStdString(history))
        .toStdString();
}

std::string speedUpSuffix(const Language& language)
{
    return language.translate("velmora::Texts", "SpdUp", "end of the status line when the pace quickens").toStdString();
}

std::string formatSeconds(int seconds)
{
    // The parts are not padded with zeros: 3725 seconds gives h = 1, m = 62 - 60 = 2 and r = 3725
    // - 3720 = 5, so "1:2:5".
    const int h = seconds / 3600;
    const int m = seconds / 60 - h * 60;
    const int r = seconds - (h * 3600 + m * 60);
    return std::to_string(h) + ":" + std::to_string(m) + ":" + std::to_string(r);
}

std::string countdownText(const Language& language, int secondsLeft, int questionCount)
{
    const QString format = language.translate("velmora::Texts", "Remain Time: %1              Total: %2",
        "status line of the test: %1 the time left as h:m:s, %2 the questions asked; keep the 14 blanks");
    // The count is turned into a QString first so that both values fit the overload that takes
    // several strings at once.
    return format.arg(QString::fromStdString(formatSeconds(secondsLeft)), QString::number(questionCount)).toStdString();
}

// Rounds down, unlike precisionTenths: 199 of 200 gives 99, so a score of 100 takes a right answer
// to every question. No questions give 0.
int testScore(int correct, int asked) { return asked <= 0 ? 0 : static_cast<int>((100LL * correct) / asked); }

std::string gradeText(const Language& language, int score)
{
    // The nested struct has the shape of the { source, comment } pair that QT_TRANSLATE_NOOP3
    // expands to, so the macro can initialise it directly.
    struct Band {
        int low, high;
        struct {
            const char* source;
            const char* comment;
        } text;
    };
    // The macro only marks the strings for Qt's extraction tool; the lookup happens in the loop
    // below. The comment is part of the lookup key, so changing a source or a comment here
    // detaches its existing translations. The bands must meet without a gap, both ends included:
    // 20 falls in the first, 21 in the second.
    static constexpr Band Bands[] = {
        { 0, 20, QT_TRANSLATE_NOOP3("velmora::Texts", "Give up,my boy!", "grade for a test score of 0 to 20") },
        { 21, 50, QT_TRANSLATE_NOOP3("velmora::Texts", "Go on!", "grade for a test score of 21 to 50") },
        { 51, 60, QT_TRANSLATE_NOOP3("velmora::Texts", "you need more exercise!", "grade for a test score of 51 to 60") },
        { 61, 70, QT_TRANSLATE_NOOP3("velmora::Texts", "Nice,add oil!", "grade for a test score of 61 to 70") },
        { 71, 80, QT_TRANSLATE_NOOP3("velmora::Texts", "Perfect!", "grade for a test score of 71 to 80") },
        { 81, 99, QT_TRANSLATE_NOOP3("velmora::Texts", "Very Perfect!", "grade for a test score of 81 to 99") },
        { 100, 100, QT_TRANSLATE_NOOP3("velmora::Texts", "God is coming!!!~", "grade for a test score of 100") },
    };
    for (const Band& band : Bands)
        if (score >= band.low && score <= band.high)
            return text(language, band.text.source, band.text.comment);
    // A score outside 0 to 100 matches no band and gets an empty grade.
    return {};
}

std::string scoreReportTitle(const Language& language)
{
    return language.translate("velmora::Texts", "Score Report", "title of the score report box").toStdString();
}

std::string scoreReportText(const Language& language, int score, int asked, int correct)
{
    const QString format
        = language.translate("velmora::Texts", "      = Score Report =\n\nScore: %1\n\n%2\n\nTotal: %3; Correct: %4; Wrong: %5",
            "the score report: %1 the score, %2 the grade, %3 questions asked, %4 right, %5 wrong");
    // The report's lines end in CR LF, as the message box has always shown them.
    return format
        .arg(QString::number(score), QString::fromStdString(gradeText(language, score)), QString::number(asked), QString::number(correct),
            QString::number(asked - correct))
        .replace(QLatin1Char('\n'), QLatin1String("\r\n"))
        .toStdString();
}

std::string modeDescription(const Language& language, int button)
{
    switch (button) {
    case 1:
        return language
            .translate("velmora::Texts", "1.Grounded Practise", "status line while the pointer is over the basic practice button")
            .toStdString();
    case 2:
        return language
            .translate("velmora::Texts", "2.Smart issue note to enhanced learning effect", "status line over the enhanced training button")
            .toStdString();
    case 3:
        return language.translate("velmora::Texts", "3.Show the note by play", "status line over the free practice button").toStdString();
    case 4:
        // The blank at the end belongs to the source text and so to the lookup key; trimming it
        // would lose the translations.
        return language
            .translate(
                "velmora::Texts", "4.Integration testing,will issue score report on test finished. ", "status line over the test button")
            .toStdString();
    // Any number other than 1 to 4 gives an empty description.
    default:
        return {};
    }
}

namespace {

// The position in this string is the letter number used throughout, 0 for C to 6 for B. The German
// and Japanese tables and the translated list must keep the same order.
constexpr std::string_view Letters = "CDEFGAB";

// A translation must hold seven names in the order C to B, parted by blanks. Extra blanks are
// skipped, but the count is not checked here, so callers compare it with 7 before they index the
// list.
QStringList noteNames(const Language& language)
{
    return language
        .translate("velmora::Texts", "C D E F G A B",
            "the names of the notes C D E F G A B as the language's music schools name them, on the keys "
            "and in the progress window: short, a key is 25 pixels wide")
        .split(' ', Qt::SkipEmptyParts);
}

// German: H for B, sharps with -is, flats with -es (B, Es and As shortened).
std::string germanPitch(int letter, int alter)
{
    static constexpr std::array<std::string_view, 7> Names { "C", "D", "E", "F", "G", "A", "H" };
    // B flat has a name of its own and takes no ending. The sharp still goes through the loop
    // below and gives "His".
    if (alter == -1 && letter == 6)
        return "B";
    // E flat and A flat add only an "s", giving "Es" and "As", where the loop would write "Ees"
    // and "Aes".
    if (alter == -1 && (letter == 2 || letter == 5))
        return std::string(Names[static_cast<std::size_t>(letter)]) + "s";
    std::string name(Names[static_cast<std::size_t>(letter)]);
    // One ending for each sign: F sharp gives "Fis", D flat "Des", C double sharp "Cisis".
    for (int i = 0; i < std::abs(alter); ++i)
        name += alter > 0 ? "is" : "es";
    return name;
}

std::string signs(int alter)
{
    std::string text;
    for (int i = 0; i < std::abs(alter); ++i)
        text += alter > 0 ? "♯" : "♭";
    return text;
}

std::string lowerFirst(std::string text)
{
    // The detour through QString lets the case change work on a character instead of a UTF-8 byte,
    // which matters for names in Cyrillic.
    QString name = QString::fromStdString(text);
    if (!name.isEmpty())
        name[0] = name[0].toLower();
    return name.toStdString();
}

std::string upperFirst(std::string text)
{
    QString name = QString::fromStdString(text);
    if (!name.isEmpty())
        name[0] = name[0].toUpper();
    return name.toStdString();
}

// A tonic in the words of the language's key names; `minor` as minor keys are written.
std::string tonicName(const Language& language, int letter, int alter, bool minor)
{
    const QString& code = language.code();
    if (code == QLatin1String("de")) {
        const std::string name = germanPitch(letter, alter);
        // German tells minor from major by case as well: "G" for the major key, "g" for the minor.
        return minor ? lowerFirst(name) : name;
    }
    if (code == QLatin1String("ja")) {
        static constexpr std::array<std::string_view, 7> Iroha { "ハ", "ニ", "ホ", "ヘ", "ト", "イ", "ロ" };
        // The sign is written before the name, so B flat gives "変ロ". Minor keys use the same form,
        // so `minor` plays no part here.
        return std::string(alter > 0 ? "嬰" : alter < 0 ? "変" : "") + std::string(Iroha[static_cast<std::size_t>(letter)]);
    }
    const std::string letterName(1, Letters[static_cast<std::size_t>(letter)]);
    if (code == QLatin1String("zh_CN"))
        return std::string(alter > 0 ? "升" : alter < 0 ? "降" : "") + (minor ? lowerFirst(letterName) : letterName);
    const QStringList names = noteNames(language);
    // A list without exactly seven names falls back to the plain letter instead of being indexed
    // out of range.
    const std::string syllable = names.size() == 7 ? names[letter].toStdString() : letterName;
    struct Words {
        const char* code;
        const char* sharp;
        const char* flat;
    };
    // The words carry their own leading blank or hyphen, so they can be appended to the syllable
    // as they are.
    static constexpr std::array<Words, 4> Spoken { Words { "fr", " dièse", " bémol" }, Words { "es", " sostenido", " bemol" },
        Words { "pt_BR", " sustenido", " bemol" }, Words { "ru", "-диез", "-бемоль" } };
    for (const Words& words : Spoken)
        if (code == QLatin1String(words.code)) {
            // Lower case for major and minor alike; keyNameIn raises the first letter of the major
            // name afterwards, since it opens the text.
            std::string name = lowerFirst(syllable);
            if (alter != 0)
                name += alter > 0 ? words.sharp : words.flat;
            return name;
        }
    // The remaining languages get the name with musical signs, such as "B♭", the same for major
    // and minor.
    return syllable + signs(alter);
}

} // namespace

std::string noteNameIn(const Language& language, std::string_view note)
{
    // A leading "#" moves the letter to the second place. An empty note, or a "#" alone, has no
    // letter there and comes back unchanged below.
    const std::size_t letterAt = note.starts_with('#') ? 1 : 0;
    const std::size_t letter = letterAt < note.size() ? Letters.find(note[letterAt]) : std::string_view::npos;
    const QStringList names = noteNames(language);
    if (letter == std::string_view::npos || names.size() != 7)
        return std::string(note);
    // The signs written after the letter, as a spelled note has them.
    std::size_t end = letterAt + 1;
    int alter = 0;
    // Signs are read only when none stands in front. "Bb3" gives alter -1 and leaves "3" as the
    // octave; with "#F4" the loop is skipped and the leading sign is copied through at the end.
    for (; letterAt == 0 && end < note.size() && (note[end] == '#' || note[end] == 'b'); ++end)
        alter += note[end] == '#' ? 1 : -1;
    const std::string octave(note.substr(end));
    // Naturals do not need the German rules, because the translated list already names them. "#F4"
    // has alter 0 as well, so it keeps its sign in front.
    if (language.code() == QLatin1String("de") && alter != 0)
        return germanPitch(static_cast<int>(letter), alter) + octave;
    return std::string(note.substr(0, letterAt)) + names[static_cast<qsizetype>(letter)].toStdString() + signs(alter) + octave;
}

std::string keyNameIn(const Language& language, int fifths)
{
    const KeySignature key { fifths };
    const WrittenNote major = key.majorTonic();
    const WrittenNote minor = key.minorTonic();
    const std::string majorName = tonicName(language, major.letter, major.alter, false);
    const std::string minorName = tonicName(language, minor.letter, minor.alter, true);
    // Only the major name is raised to a capital; the minor name follows the slash and keeps the
    // case tonicName gave it.
    return language.translate("velmora::Texts", "%1 major / %2 minor", "a key signature: %1 the major key's tonic, %2 its relative minor's")
        .arg(QString::fromStdString(upperFirst(majorName)), QString::fromStdString(minorName))
        .toStdString();
}

std::string reasonText(const Language& language, MidiDevice device, int resultCode)
{
    // Codes 66 and 68 count only for the input and 100 only for the output. A code that does not
    // belong to the device is turned into 0, so 68 from the output reads "Unknown error" instead
    // of speaking of a missing port.
    const bool known = resultCode == 2 || resultCode == 4 || resultCode == 7
        || (device == MidiDevice::Input && (resultCode == 66 || resultCode == 68)) || (device == MidiDevice::Output && resultCode == 100);
    switch (known ? resultCode : 0) {
    case 2:
        return language.translate("velmora::Texts", "Device ID out of range,please check the cable connecting well.").toStdString();
    case 4:
        return language.translate("velmora::Texts", "The resouce is not inough,restart the PC.").toStdString();
    case 7:
        return language.translate("velmora::Texts", "Can not allocate RAM,restart the PC.").toStdString();
    case 66:
        return language.translate("velmora::Texts", "There has no MIDI mapping now.").toStdString();
    case 68:
        return language.translate("velmora::Texts", "MIDI port not found").toStdString();
    case 100: // no sound server answered: said as what it is, not as a cable
        return language
            .translate("velmora::Texts", "No sound server (PulseAudio, PipeWire or JACK) answered; the program plays on in silence.")
            .toStdString();
    default:
        return language.translate("velmora::Texts", "Unknown error").toStdString();
    }
}

std::string midiFailureText(const Language& language, MidiDevice device, int resultCode)
{
    const std::string prefix = device == MidiDevice::Output
        ? language.translate("velmora::Texts", "Init sound card failed.", "the reason follows without a blank").toStdString()
        : language.translate("velmora::Texts", "Attached keyboard connecting failed:", "the reason follows without a blank").toStdString();
    // The two parts are joined without a blank, so any space between them has to come from the
    // translated texts.
    return prefix + reasonText(language, device, resultCode);
}

std::string errorCaption(const Language& language)
{
    return language.translate("velmora::Texts", "Error", "title of the error boxes").toStdString();
}

} // namespace velmora
