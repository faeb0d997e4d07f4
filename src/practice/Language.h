// SPDX-License-Identifier: GPL-3.0-or-later
// The language the learner reads, and its words from Qt's translation files.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// A language of the interface, by the code its translation file carries
// ("zh_CN", "de", "pt_BR"; "en" for the source texts, which need no file).
// Every text is looked up in the language it is asked for, so two windows in
// two languages can live side by side (the tests build both in one process).
class Language {
public:
    static const Language English;
    static const Language Chinese;

    Language() = default;
    explicit Language(QString code);

    const QString& code() const { return m_code; }
    bool isChinese() const { return m_code == QLatin1String("zh_CN"); }
    bool operator==(const Language&) const = default;

    // The translation of a source text, or the source text itself when this
    // language has none for it. The context is the class (or group of texts)
    // the text was written in, as lupdate records it.
    QString translate(const char* context, const char* source, const char* comment = nullptr) const;

    // The languages there are translations for, English first, then by code.
    static QList<Language> available();
    // The language with this code or, failing that, the nearest one by its
    // first part ("pt" and "pt_PT" find "pt_BR"); nothing when there is none.
    static std::optional<Language> find(const QString& code);
    // Where translation files are looked for before the built-in ones: the
    // installed folder beside the program. Set once, before the first text.
    static void setInstalledFolder(const QString& folder);

private:
    QString m_code = QStringLiteral("en");
};

// Chinese for a Simplified Chinese locale (zh_CN, zh_SG, or one written in the
// Hans script; Traditional Chinese has no translation), the locale's own
// language where there is a translation for it, English otherwise.
Language languageOfLocale(std::string_view localeName);
// "C" for the Chinese interface, "E" for every other.
std::string interfaceLanguageCode(std::string_view localeName);

} // namespace velmora
