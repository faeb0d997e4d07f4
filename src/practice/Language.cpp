// SPDX-License-Identifier: GPL-3.0-or-later
#include "Language.h"

#include <QDir>
#include <QRegularExpression>
#include <QTranslator>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace velmora {

namespace {

const QString BuiltInFolder = QStringLiteral(":/velmora/i18n");
const QString FilePrefix = QStringLiteral("velmora_");

// The translation files, each read once when its language is first asked for.
struct Catalogue {
    std::mutex lock;
    QString installedFolder;
    std::map<QString, std::unique_ptr<QTranslator>> loaded;

    const QTranslator* translatorFor(const QString& code)
    {
        std::scoped_lock guard(lock);
        auto found = loaded.find(code);
        if (found == loaded.end()) {
            auto translator = std::make_unique<QTranslator>();
            const QString file = FilePrefix + code;
            const bool read
                = (!installedFolder.isEmpty() && translator->load(file, installedFolder)) || translator->load(file, BuiltInFolder);
            found = loaded.emplace(code, read ? std::move(translator) : nullptr).first;
        }
        return found->second.get();
    }

    QStringList codes()
    {
        QStringList folders { BuiltInFolder };
        {
            std::scoped_lock guard(lock);
            if (!installedFolder.isEmpty())
                folders << installedFolder;
        }
        QStringList result;
        for (const QString& folder : folders)
            for (const QString& file : QDir(folder).entryList({ FilePrefix + "*.qm" }, QDir::Files)) {
                const QString code = file.mid(FilePrefix.size()).chopped(3);
                if (!result.contains(code))
                    result << code;
            }
        result.sort();
        return result;
    }
};

Catalogue& catalogue()
{
    static Catalogue instance;
    return instance;
}

QString firstPart(const QString& code) { return code.section(QRegularExpression(QStringLiteral("[_-]")), 0, 0).toLower(); }

} // namespace

const Language Language::English;
const Language Language::Chinese(QStringLiteral("zh_CN"));

Language::Language(QString code)
    : m_code(std::move(code))
{
}

QString Language::translate(const char* context, const char* source, const char* comment) const
{
    if (m_code != QLatin1String("en"))
        if (const QTranslator* translator = catalogue().translatorFor(m_code)) {
            const QString text = translator->translate(context, source, comment);
            if (!text.isEmpty())
                return text;
        }
    return QString::fromUtf8(source);
}

QList<Language> Language::available()
{
    QList<Language> languages { English };
    for (const QString& code : catalogue().codes())
        languages << Language(code);
    return languages;
}

std::optional<Language> Language::find(const QString& code)
{
    const QList<Language> languages = available();
    const auto same = [&code](const Language& language) { return language.code().compare(code, Qt::CaseInsensitive) == 0; };
    if (const auto exact = std::ranges::find_if(languages, same); exact != languages.end())
        return *exact;
    const QString wanted = firstPart(code);
    const auto near = std::ranges::find_if(languages, [&wanted](const Language& language) { return firstPart(language.code()) == wanted; });
    if (near != languages.end())
        return *near;
    return std::nullopt;
}

void Language::setInstalledFolder(const QString& folder)
{
    std::scoped_lock guard(catalogue().lock);
    catalogue().installedFolder = folder;
}

Language languageOfLocale(std::string_view localeName)
{
    // "zh_CN.UTF-8", "zh_Hans_SG", "zh-Hans", "zh_TW.Big5@stroke": the part
    // before the code set or modifier, split at "_" or "-".
    const QString tag
        = QString::fromUtf8(localeName.data(), static_cast<qsizetype>(localeName.size())).section(QRegularExpression("[.@]"), 0, 0);
    QStringList parts = tag.toLower().split(QRegularExpression(QStringLiteral("[_-]")));
    if (parts.first() != QLatin1String("zh")) {
        // "C" and "POSIX" name no language.
        if (parts.first().size() < 2 || tag == QLatin1String("POSIX"))
            return Language::English;
        return Language::find(tag).value_or(Language::English);
    }
    for (qsizetype i = 1; i < parts.size(); ++i) {
        if (parts[i] == "hans" || parts[i] == "cn" || parts[i] == "sg")
            return Language::Chinese;
        // Traditional characters only where a translation has exactly them.
        if (parts[i] == "hant" || parts[i] == "tw" || parts[i] == "hk" || parts[i] == "mo") {
            const QList<Language> languages = Language::available();
            const auto same = std::ranges::find_if(languages, [&tag](const Language& language) {
                return language.code().compare(QString(tag).replace('-', '_'), Qt::CaseInsensitive) == 0;
            });
            return same != languages.end() ? *same : Language::English;
        }
    }
    // Plain "zh" is written in Simplified characters.
    return parts.size() == 1 ? Language::Chinese : Language::English;
}

std::string interfaceLanguageCode(std::string_view localeName) { return languageOfLocale(localeName).isChinese() ? "C" : "E"; }

} // namespace velmora
