// SPDX-License-Identifier: GPL-3.0-or-later
#include "MusicFont.h"

#include <QDir>
#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace velmora {

namespace {

// A tie: a crescent, thin at its ends.
QPainterPath tiePath(QPointF from, QPointF to, bool above, double space)
{
    const double length = to.x() - from.x();
    // The bow grows with the length but stays within limits: at a space of 10, a length of 8 gives
    // 5, 30 gives 7.5 and 100 gives 11. It is negative for a tie above, since y grows downwards.
    const double bow = std::clamp(0.25 * length, 0.5 * space, 1.1 * space) * (above ? -1 : 1);
    const double thick = 0.16 * space * (above ? -1 : 1);
    QPainterPath path(from);
    path.cubicTo(from + QPointF(length / 4, bow), to + QPointF(-length / 4, bow), to);
    // The way back bulges further by `thick`, which has the sign of `bow`, while both curves share
    // their end points. That makes the middle thick and the ends sharp.
    path.cubicTo(to + QPointF(-length / 4, bow + thick), from + QPointF(length / 4, bow + thick), from);
    return path;
}

// The grand staff's brace: two mirrored swells meeting in a point at the middle.
QPainterPath bracePath(double x, double top, double bottom, double space)
{
    const double middle = (top + bottom) / 2;
    const double w = 0.9 * space;
    QPainterPath path(QPointF(x, top));
    // Two curves run down one edge and two come back up the other. The edges meet at x at the top
    // and bottom; at the middle they are 0.15 w apart, which gives the tip its body.
    path.cubicTo(QPointF(x - w * 1.6, top + (middle - top) * 0.2), QPointF(x + w * 0.2, middle - space * 1.2), QPointF(x - w, middle));
    path.cubicTo(QPointF(x + w * 0.2, middle + space * 1.2), QPointF(x - w * 1.6, bottom - (bottom - middle) * 0.2), QPointF(x, bottom));
    path.cubicTo(
        QPointF(x - w * 0.9, bottom - (bottom - middle) * 0.2), QPointF(x - w * 0.3, middle + space * 1.2), QPointF(x - w * 1.15, middle));
    path.cubicTo(QPointF(x - w * 0.3, middle - space * 1.2), QPointF(x - w * 0.9, top + (middle - top) * 0.2), QPointF(x, top));
    return path;
}

} // namespace

QString MusicFont::installedPath()
{
    const QDir lilypond(QStringLiteral("/usr/share/lilypond"));
    // The version is part of the path: the newest one installed.
    QStringList versions = lilypond.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::Reversed);
    // A version folder without the font file is passed over for the next. With no folder at all
    // the list is empty, and the result is an empty path.
    for (const QString& version : versions) {
        const QString file = lilypond.filePath(version + QStringLiteral("/fonts/otf/emmentaler-20.otf"));
        if (QFile::exists(file))
            return file;
    }
    return {};
}

// An empty path means the installed font. When nothing is found or the file does not load, the
// constructor returns early with no glyphs recorded.
MusicFont::MusicFont(const QString& path)
    : m_path(path.isEmpty() ? installedPath() : path)
{
    if (m_path.isEmpty())
        return;
    m_font = QRawFont(m_path, 100);
    if (!m_font.isValid())
        return;
    // The cast relies on the Symbol values running from 0 to SymbolCount - 1 without gaps.
    for (int i = 0; i < SymbolCount; ++i) {
        const auto symbol = static_cast<Symbol>(i);
        const char32_t code = codePointOf(symbol);
        const QList<quint32> glyphs = m_font.glyphIndexesForString(QString::fromUcs4(&code, 1));
        // Index 0 is a font's glyph for a missing character, so it counts as absent. One absent
        // symbol gives up the whole font.
        if (glyphs.isEmpty() || glyphs.front() == 0) {
            m_font = QRawFont(); // not the font we know
            return;
        }
        m_glyphs[symbol] = glyphs.front();
    }
}

std::shared_ptr<const MusicFont> MusicFont::installed()
{
    // Loaded at the first call and shared from then on, so the folders are searched once per run;
    // a font installed later is not noticed until the next start.
    static const std::shared_ptr<const MusicFont> font = std::make_shared<MusicFont>();
    return font;
}

void MusicFont::draw(QPainter& painter, Symbol symbol, QPointF origin, double space, const QColor& colour) const
{
    QGlyphRun run;
    run.setRawFont(atSpace(space));
    run.setGlyphIndexes({ glyphOf(symbol) });
    run.setPositions({ QPointF(0, 0) });
    painter.save();
    // Glyph runs are painted in the pen's colour, not the brush's; save and restore keep the
    // caller's pen.
    painter.setPen(colour);
    painter.drawGlyphRun(origin, run);
    painter.restore();
}

QRawFont MusicFont::atSpace(double space) const
{
    // The size is set on a copy, so m_font keeps its own and one MusicFont can serve any number of
    // sizes. A space of 10 pixels gives a font of 40.
    QRawFont font = m_font;
    font.setPixelSize(4 * space); // the font's em is a staff's height
    return font;
}

quint32 MusicFont::glyphOf(Symbol symbol) const
{
    // find() adds no entry, unlike [], and so works on a const object; an unknown symbol yields 0.
    const auto found = m_glyphs.find(symbol);
    return found != m_glyphs.end() ? found->second : 0;
}

// Paints the part of the engraving between `top` and `bottom`, both in staff spaces, with `top`
// landing at the origin. Whatever reaches into that range is drawn whole, so clipping at the edges
// is left to the caller. Symbols come last and lie over the lines and beams.
void paintEngraving(QPainter& painter, const Engraving& engraving, const MusicFont& font, QPointF origin, double space, double top,
    double bottom, const std::function<OnsetLook(int onset)>& lookOf)
{
    // With a space of 10 and a top of 4, y = 6 lands 20 pixels below the origin.
    const auto at = [&](double x, double y) { return origin + QPointF(x * space, (y - top) * space); };
    // `top` belongs to the range and `bottom` does not: something lying wholly at `bottom` is left
    // to the range that starts there.
    const auto visible = [&](double y1, double y2) { return std::max(y1, y2) >= top && std::min(y1, y2) < bottom; };
    // A negative onset means the item belongs to no onset; it gets the default look, as everything
    // does when no `lookOf` is given.
    const auto look = [&](int onset) { return onset >= 0 && lookOf ? lookOf(onset) : OnsetLook {}; };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (const PlacedLine& line : engraving.lines) {
        const OnsetLook style = look(line.onset);
        if (style.hidden || !visible(line.y1, line.y2))
            continue;
        // Lines drawn as rectangles: crisp at every size, never thinner than a pixel.
        const double thickness = std::max(1.0, line.thickness * space);
        const QPointF a = at(line.x1, line.y1), b = at(line.x2, line.y2);
        painter.setBrush(style.colour);
        // Lines are either level or upright. The thickness is spread evenly to both sides of the
        // line.
        if (line.y1 == line.y2)
            painter.drawRect(QRectF(a.x(), a.y() - thickness / 2, b.x() - a.x(), thickness));
        else
            painter.drawRect(QRectF(a.x() - thickness / 2, std::min(a.y(), b.y()), thickness, std::abs(b.y() - a.y())));
    }
    // Beams, ties and braces are not looked up by onset: they stay black and are never hidden.
    painter.setBrush(Qt::black);
    for (const PlacedBeam& beam : engraving.beams) {
        if (!visible(beam.y1, beam.y2))
            continue;
        const double half = beam.thickness / 2;
        // The thickness is measured straight up and down, so a slanted beam keeps upright ends.
        const QPointF points[]
            = { at(beam.x1, beam.y1 - half), at(beam.x2, beam.y2 - half), at(beam.x2, beam.y2 + half), at(beam.x1, beam.y1 + half) };
        painter.drawPolygon(points, 4);
    }
    for (const PlacedTie& tie : engraving.ties)
        if (visible(tie.y1, tie.y2))
            painter.drawPath(tiePath(at(tie.x1, tie.y1), at(tie.x2, tie.y2), tie.above, space));
    for (const PlacedBrace& brace : engraving.braces)
        if (visible(brace.top, brace.bottom))
            painter.drawPath(bracePath(at(brace.x, 0).x(), at(0, brace.top).y(), at(0, brace.bottom).y(), space));
    // One sized font per scale, made at first use and kept for this call, rather than one for each
    // symbol.
    std::map<double, QRawFont> fonts;
    for (const PlacedSymbol& symbol : engraving.symbols) {
        const OnsetLook style = look(symbol.onset);
        // The box is relative to the symbol's origin, so its y is added before the test.
        if (style.hidden || !visible(symbol.y + boxOf(symbol.symbol).top, symbol.y + boxOf(symbol.symbol).bottom))
            continue;
        const QPointF point = at(symbol.x, symbol.y);
        // Without the font only note heads are drawn, as ellipses filling their boxes: black ones
        // filled, half and whole ones in outline. Other symbols are left out.
        if (!font.isLoaded()) {
            if (symbol.symbol == Symbol::BlackHead || symbol.symbol == Symbol::HalfHead || symbol.symbol == Symbol::WholeHead) {
                const SymbolBox box = boxOf(symbol.symbol);
                painter.setPen(symbol.symbol == Symbol::BlackHead ? Qt::NoPen : QPen(style.colour, std::max(1.0, 0.15 * space)));
                painter.setBrush(symbol.symbol == Symbol::BlackHead ? QBrush(style.colour) : Qt::NoBrush);
                painter.drawEllipse(QRectF(point + QPointF(0, box.top * space), QSizeF(box.right * space, (box.bottom - box.top) * space)));
                // The pen is cleared again after an outlined head.
                painter.setPen(Qt::NoPen);
            }
            continue;
        }
        auto cached = fonts.find(symbol.scale);
        if (cached == fonts.end())
            cached = fonts.emplace(symbol.scale, font.atSpace(space * symbol.scale)).first;
        QGlyphRun run;
        run.setRawFont(cached->second);
        run.setGlyphIndexes({ font.glyphOf(symbol.symbol) });
        run.setPositions({ QPointF(0, 0) });
        painter.setPen(style.colour);
        painter.drawGlyphRun(point, run);
    }
    painter.restore();
}

} // namespace velmora
