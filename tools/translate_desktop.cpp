// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the desktop entry or the AppStream metadata from its template, with
// the translations of its texts taken from the program's translation files:
// a translator translates those texts in Qt Linguist with the rest.
//
//   velmora_translate_desktop desktop|metainfo TEMPLATE OUTPUT QM-FILE...
//
// A desktop template line "Key=%ID%" becomes "Key=text" and one "Key[ll]=..."
// per language; a metainfo line "<tag>%ID%</tag>" becomes the English element
// and one per language with xml:lang; "%KEYWORDS%" alone on a line becomes the
// keywords, one element each.
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>
#include <QTranslator>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

struct Text {
    const char* id;
    const char* source;
};

// The texts the desktop shows of the program.
const Text Texts[] = {
    { "GENERIC_NAME", QT_TRANSLATE_NOOP("DesktopEntry", "Staff Notation Trainer") },
    { "COMMENT", QT_TRANSLATE_NOOP("DesktopEntry", "Learn to read notes on the staff with an on-screen piano or a MIDI keyboard") },
    //: search words, each ending with a semicolon
    { "KEYWORDS", QT_TRANSLATE_NOOP("DesktopEntry", "music;notes;staff;sight-reading;piano;MIDI;ear training;") },
    { "SUMMARY", QT_TRANSLATE_NOOP("DesktopEntry", "Learn to read notes on the staff") },
    { "ABOUT",
        QT_TRANSLATE_NOOP("DesktopEntry",
            "Velmora shows one note at a time on a five-line staff, with the treble or the bass clef. You answer by pressing the "
            "matching key of the on-screen piano or of a MIDI keyboard, and hear it through a built-in General MIDI synthesizer with "
            "the instrument you choose.") },
    { "WAYS", QT_TRANSLATE_NOOP("DesktopEntry", "Four ways to practise:") },
    { "WAY_BASIC", QT_TRANSLATE_NOOP("DesktopEntry", "Basic practice, one note after another") },
    { "WAY_ENHANCED", QT_TRANSLATE_NOOP("DesktopEntry", "Enhanced training, faster while you keep answering right") },
    { "WAY_FREE", QT_TRANSLATE_NOOP("DesktopEntry", "Free practice: play any key and see its note") },
    { "WAY_TEST", QT_TRANSLATE_NOOP("DesktopEntry", "A timed test with a score report") },
    { "SCREENSHOT", QT_TRANSLATE_NOOP("DesktopEntry", "Basic practice with the treble clef") },
};

struct Translation {
    QString code; // as the file names it: "de", "pt_BR"
    std::unique_ptr<QTranslator> words;
};

const Text* textOf(const QString& id)
{
    for (const Text& text : Texts)
        if (id == QLatin1String(text.id))
            return &text;
    return nullptr;
}

QString escaped(const QString& text) { return text.toHtmlEscaped(); }

// Each language's wording of a text, where it has one of its own.
std::vector<std::pair<QString, QString>> translationsOf(const Text& text, const std::vector<Translation>& translations)
{
    std::vector<std::pair<QString, QString>> result;
    for (const Translation& translation : translations) {
        const QString wording = translation.words->translate("DesktopEntry", text.source);
        if (!wording.isEmpty() && wording != QLatin1String(text.source))
            result.emplace_back(translation.code, wording);
    }
    return result;
}

QStringList expandDesktop(const QString& line, const std::vector<Translation>& translations)
{
    static const QRegularExpression marker(QStringLiteral("^([A-Za-z]+)=%([A-Z_]+)%$"));
    const auto match = marker.match(line);
    const Text* text = match.hasMatch() ? textOf(match.captured(2)) : nullptr;
    if (!text)
        return { line };
    const QString key = match.captured(1);
    QStringList lines { key + '=' + QString::fromUtf8(text->source) };
    for (const auto& [code, wording] : translationsOf(*text, translations))
        lines << QStringLiteral("%1[%2]=%3").arg(key, code, wording);
    return lines;
}

QStringList expandMetainfo(const QString& line, const std::vector<Translation>& translations)
{
    static const QRegularExpression element(QStringLiteral("^(\\s*)<([a-z]+)>%([A-Z_]+)%</\\2>$"));
    static const QRegularExpression keywords(QStringLiteral("^(\\s*)%KEYWORDS%$"));
    if (const auto match = keywords.match(line); match.hasMatch()) {
        const Text& text = *textOf(QStringLiteral("KEYWORDS"));
        QStringList lines;
        const auto add = [&](const QString& list, const QString& language) {
            for (const QString& word : list.split(';', Qt::SkipEmptyParts))
                lines << QStringLiteral("%1<keyword%2>%3</keyword>").arg(match.captured(1), language, escaped(word.trimmed()));
        };
        add(QString::fromUtf8(text.source), {});
        for (const auto& [code, wording] : translationsOf(text, translations))
            add(wording, QStringLiteral(" xml:lang=\"%1\"").arg(QString(code).replace('_', '-')));
        return lines;
    }
    const auto match = element.match(line);
    const Text* text = match.hasMatch() ? textOf(match.captured(3)) : nullptr;
    if (!text)
        return { line };
    const QString indent = match.captured(1);
    const QString tag = match.captured(2);
    QStringList lines { QStringLiteral("%1<%2>%3</%2>").arg(indent, tag, escaped(QString::fromUtf8(text->source))) };
    for (const auto& [code, wording] : translationsOf(*text, translations))
        lines << QStringLiteral("%1<%2 xml:lang=\"%3\">%4</%2>").arg(indent, tag, QString(code).replace('_', '-'), escaped(wording));
    return lines;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 4 || (arguments[1] != "desktop" && arguments[1] != "metainfo")) {
        std::fputs("usage: velmora_translate_desktop desktop|metainfo TEMPLATE OUTPUT QM-FILE...\n", stderr);
        return 2;
    }
    std::vector<Translation> translations;
    for (const QString& file : arguments.mid(4)) {
        Translation translation { QFileInfo(file).completeBaseName().section('_', 1), std::make_unique<QTranslator>() };
        if (!translation.words->load(file)) {
            std::fprintf(stderr, "velmora_translate_desktop: cannot read %s\n", qPrintable(file));
            return 1;
        }
        translations.push_back(std::move(translation));
    }
    QFile in(arguments[2]);
    QFile out(arguments[3]);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text) || !out.open(QIODevice::WriteOnly | QIODevice::Text)) {
        std::fprintf(stderr, "velmora_translate_desktop: cannot read %s or write %s\n", qPrintable(arguments[2]), qPrintable(arguments[3]));
        return 1;
    }
    QTextStream reader(&in);
    QTextStream writer(&out);
    const bool desktop = arguments[1] == "desktop";
    while (!reader.atEnd()) {
        const QString line = reader.readLine();
        for (const QString& expanded : desktop ? expandDesktop(line, translations) : expandMetainfo(line, translations))
            writer << expanded << '\n';
    }
    return 0;
}
