// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpLinks.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace velmora {

QString helpDocumentName(const Language& language)
{
    const QString name = language.translate("velmora::HelpLinks", "Readme.txt",
        "file name of the help document in this language, a plain file name: the document itself is added beside Readme.txt");
    // A translation names a file in the documents' folder, never a path.
    const bool plain = !name.isEmpty() && !name.startsWith('.') && !name.contains('/') && !name.contains('\\');
    return plain ? name : QStringLiteral("Readme.txt");
}

QString findHelpDocument(const Language& language, const QStringList& folders)
{
    const QString name = helpDocumentName(language);
    for (const QString& folder : folders) {
        const QFileInfo document(QDir(folder), name);
        if (document.isFile())
            return document.absoluteFilePath();
    }
    return {};
}

QStringList installedDocumentFolders()
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    return { programFolder, QDir(programFolder).filePath("../share/doc/velmora") };
}

QUrl homePageUrl(const QString& address)
{
    if (address.isEmpty())
        return {};
    const QUrl url(address + QStringLiteral("?tag=1"), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != "http" && scheme != "https") || url.host().isEmpty())
        return {};
    return url;
}

} // namespace velmora
