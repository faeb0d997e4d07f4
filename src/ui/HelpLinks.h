// SPDX-License-Identifier: GPL-3.0-or-later
// The help document and the home page, as addresses to hand to the desktop.
#pragma once

#include "Language.h"

#include <QString>
#include <QStringList>
#include <QUrl>

namespace velmora {

// The help document's file name in the language ("Readme.txt" in English).
QString helpDocumentName(const Language& language);
// The document of the language in the first folder that has it: the working
// directory first, then the folders the program was installed with. Empty if
// none has it; never the other language's document.
QString findHelpDocument(const Language& language, const QStringList& folders);
// The folders beside the program where the build and the installation put the documents.
QStringList installedDocumentFolders();

// The address with "?tag=1", or an invalid URL unless it is an http(s) address.
QUrl homePageUrl(const QString& address);

} // namespace velmora
