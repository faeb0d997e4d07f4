// SPDX-License-Identifier: GPL-3.0-or-later
// The translation files as a translator leaves them: complete, every
// placeholder and shortcut of a text kept, and each language's help document
// present under the name its translation gives it.
#include "Language.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QtTest>

using namespace velmora;

namespace {

struct Message {
    QString context, source, translation;
    bool unfinished = false;
};

std::vector<Message> messagesOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    std::vector<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (!xml.readNextStartElement())
            continue;
        if (xml.name() == u"name")
            context = xml.readElementText();
        else if (xml.name() == u"message")
            messages.push_back({ context, {}, {}, false });
        else if (xml.name() == u"source")
            messages.back().source = xml.readElementText();
        else if (xml.name() == u"translation") {
            const QString type = xml.attributes().value("type").toString();
            messages.back().unfinished = type == "unfinished";
            // Obsolete texts are left for the translator to delete; they are not shipped.
            if (type == "vanished" || type == "obsolete")
                messages.pop_back();
            else
                messages.back().translation = xml.readElementText();
        }
    }
    return messages;
}

QStringList placeholdersOf(const QString& text)
{
    static const QRegularExpression placeholder(QStringLiteral("%\\d"));
    QStringList found;
    for (const auto& match : placeholder.globalMatch(text))
        found << match.captured();
    found.sort();
    return found;
}

int mnemonicsOf(const QString& text) { return static_cast<int>(text.count(QRegularExpression(QStringLiteral("&[^& ]")))); }

} // namespace

class TranslationsTest : public QObject {
    Q_OBJECT
private slots:
    void everyTranslationIsComplete_data()
    {
        QTest::addColumn<QString>("file");
        const QDir folder(QStringLiteral(VELMORA_SOURCE_DIR "/translations"));
        const QStringList files = folder.entryList({ "velmora_*.ts" }, QDir::Files);
        QCOMPARE(files.size(), 7); // Chinese and the six
        for (const QString& file : files)
            QTest::newRow(qPrintable(file)) << folder.filePath(file);
    }
    void everyTranslationIsComplete()
    {
        QFETCH(QString, file);
        const std::vector<Message> messages = messagesOf(file);
        QVERIFY(messages.size() > 100);
        QStringList faults;
        for (const Message& message : messages) {
            const QString where = message.context + " \"" + message.source.left(40) + '"';
            if (message.unfinished || message.translation.isEmpty())
                faults << where + ": unfinished";
            else if (placeholdersOf(message.source) != placeholdersOf(message.translation))
                faults << where + ": placeholders differ";
            else if (mnemonicsOf(message.source) != mnemonicsOf(message.translation))
                faults << where + ": the shortcut is lost";
            else if (message.source.endsWith(';') && !message.translation.endsWith(';'))
                faults << where + ": a desktop list must end with ';'";
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
    }

    void eachLanguageHasItsHelpDocument()
    {
        const QDir help(QStringLiteral(VELMORA_SOURCE_DIR "/assets/help"));
        QStringList names;
        for (const Language& language : Language::available()) {
            const QString name = language.translate("velmora::HelpLinks", "Readme.txt",
                "file name of the help document in this language, a plain file name: the document itself is added beside Readme.txt");
            QVERIFY2(help.exists(name), qPrintable(language.code() + ": no " + name));
            names << name;
        }
        names.removeDuplicates();
        QCOMPARE(names.size(), Language::available().size());
    }
};

QTEST_GUILESS_MAIN(TranslationsTest)
#include "tst_translations.moc"
