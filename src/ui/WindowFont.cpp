// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowFont.h"

#include <QFile>
#include <QFontDatabase>

namespace velmora {

QFont windowFont()
{
    // Debian's Tahoma clone lies outside fontconfig's path. Asking the font
    // database for its families first would cost a scan of every font.
    static const bool tahomaLoaded = [] {
        if (QFile::exists("/usr/share/wine/fonts/tahoma.ttf"))
            QFontDatabase::addApplicationFont("/usr/share/wine/fonts/tahoma.ttf");
        return true;
    }();
    Q_UNUSED(tahomaLoaded);
    QFont font;
    font.setFamilies({ "Tahoma", "DejaVu Sans", "Liberation Sans", "WenQuanYi Micro Hei", "Noto Sans CJK SC" });
    font.setPixelSize(11);
    return font;
}

} // namespace velmora
