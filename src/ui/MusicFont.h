// SPDX-License-Identifier: GPL-3.0-or-later
// The music font (LilyPond's Emmentaler, from Debian's lilypond-fonts) and the
// painter of an engraved display list: glyphs from the font, lines, stems,
// beams, ties and braces as geometry, at any size.
#pragma once

#include "Engraving.h"

#include <QColor>
#include <QRawFont>
#include <QString>

#include <functional>
#include <map>
#include <memory>

class QPainter;

namespace velmora {

class MusicFont {
public:
    // Loads the font at `path`; an empty path looks where Debian installs it.
    explicit MusicFont(const QString& path = {});
    bool isLoaded() const { return m_font.isValid(); }
    const QString& path() const { return m_path; }
    // Where Debian's lilypond-fonts puts the font, or empty when it is not there.
    static QString installedPath();
    // The installed font, loaded once for every view that draws music.
    static std::shared_ptr<const MusicFont> installed();
    // The font at the size for staff spaces of `space` pixels.
    QRawFont atSpace(double space) const;
    quint32 glyphOf(Symbol symbol) const;
    // One symbol with its origin at `origin`, for staves `space` pixels apart.
    void draw(QPainter& painter, Symbol symbol, QPointF origin, double space, const QColor& colour = Qt::black) const;

private:
    QString m_path;
    QRawFont m_font;
    std::map<Symbol, quint32> m_glyphs;
};

// How one onset's symbols are drawn: a colour, or not at all.
struct OnsetLook {
    QColor colour = Qt::black;
    bool hidden = false;
};

// Paints `engraving` with its staff spaces `space` pixels high and its origin
// at `origin`, leaving out what lies outside [top, bottom) in staff spaces.
// Without the font, heads are drawn as ovals and other symbols left out.
void paintEngraving(QPainter& painter, const Engraving& engraving, const MusicFont& font, QPointF origin, double space, double top,
    double bottom, const std::function<OnsetLook(int onset)>& lookOf = {});

} // namespace velmora
