// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScorePage.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

// Engraves music into systems sized to the widget and paints the page that holds the cursor.
// showMusic and resizeEvent lead through layOut, which fixes the staff space, the engraving and
// the number of systems shown, to showCursorsPage, which needs those results to pick the first
// system. The setters here store colours, shades or marks and ask for a repaint, without engraving
// again. Engraved positions are in staff spaces and become pixels through m_space. One onset index
// serves m_onsets, the engraving's onsets, the cursor, the colours and the timing marks.
constexpr int MostSystems = 4;
constexpr double MarginSpaces = 2.0; // left, right and above, in staff spaces
const QColor FoundHead(0, 140, 0);
const QColor MissedHead(210, 30, 30);
const QColor CursorBand(200, 220, 255);

} // namespace

ScorePage::ScorePage(std::shared_ptr<const MusicFont> font, QWidget* parent)
    : QWidget(parent)
    , m_font(std::move(font))
{
    // With this attribute Qt does not clear the background, so paintEvent must cover the whole
    // widget; its white fill therefore comes before the early return.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void ScorePage::showMusic(
    const Music& music, int cursor, const std::set<int>& missed, const std::set<int>& found, const std::function<bool(int)>& hidden)
{
    // A call that changes just the cursor or the found and missed notes keeps the engraving.
    // Changed music clears m_laidOut, because the engraving still describes the old music.
    if (!(music == m_music) || !m_laidOut) {
        m_music = music;
        m_onsets = onsetsOf(m_music);
        m_laidOut = false;
    }
    m_cursor = cursor;
    m_missed = missed;
    m_found = found;
    m_hidden = hidden;
    if (!m_laidOut)
        layOut();
    showCursorsPage();
    update();
}

void ScorePage::setMeasureShades(std::map<int, QColor> shades)
{
    if (shades == m_measureShades)
        return;
    m_measureShades = std::move(shades);
    update();
}

// From a little before a measure's first onset to the next measure's, across its system's staves.
void ScorePage::paintMeasureShades(QPainter& painter, QPointF origin, double top, int first, int last) const
{
    const auto& onsets = m_engraving.onsets;
    for (int s = first; s <= last; ++s) {
        const SystemPlace& system = m_engraving.systems[static_cast<std::size_t>(s)];
        std::map<int, double> startOf; // measure -> x of its first onset
        // The first onset met in a measure gives its start, so the onsets must come in playing
        // order.
        for (std::size_t i = 0; i < onsets.size() && i < m_onsets.size(); ++i)
            if (onsets[i].system == s && !startOf.contains(m_onsets[i].measure))
                startOf[m_onsets[i].measure] = onsets[i].x;
        // Unshaded measures are kept in startOf too, since the start of the next measure ends the
        // shade before it. The last measure of a system runs to the engraving's width.
        for (auto at = startOf.begin(); at != startOf.end(); ++at) {
            const auto shade = m_measureShades.find(at->first);
            if (shade == m_measureShades.end())
                continue;
            const double left = at->second - 1.2;
            const double right = std::next(at) != startOf.end() ? std::next(at)->second - 1.2 : m_engraving.width;
            // A five-line staff is four spaces high, so adding 5 ends the shade one space under
            // the lowest staff.
            const double y1 = system.staffTops.front() - 1, y2 = system.staffTops.back() + 5;
            painter.fillRect(
                QRectF(origin.x() + left * m_space, origin.y() + (y1 - top) * m_space, (right - left) * m_space, (y2 - y1) * m_space),
                shade->second);
        }
    }
}

// okMs is the divisor that scales the ticks in paintTimingStrip, so it has to be above zero.
void ScorePage::setTimingMarks(std::vector<TimingMark> marks, double okMs)
{
    m_marks = std::move(marks);
    m_okMs = okMs;
    update();
}

void ScorePage::paintTimingStrip(QPainter& painter, QPointF origin, double top, int first, int last) const
{
    constexpr double StripBelow = 1.2; // spaces under what the system draws
    constexpr double OkSpaces = 1.5; // how far a tick stands at the ok window's edge
    const auto at = [&](double x, double y) { return origin + QPointF(x * m_space, (y - top) * m_space); };
    painter.save();
    for (int s = first; s <= last; ++s) {
        const SystemPlace& system = m_engraving.systems[static_cast<std::size_t>(s)];
        const double y = system.bottom + StripBelow;
        painter.setPen(QPen(QColor(190, 190, 190), 1));
        painter.drawLine(at(0, y), at(m_engraving.width, y));
    }
    for (const TimingMark& mark : m_marks) {
        // Marks are kept apart from the music, so one whose onset the present engraving lacks is
        // skipped rather than used as an index.
        if (mark.onset < 0 || mark.onset >= static_cast<int>(m_engraving.onsets.size()))
            continue;
        const OnsetPlace& place = m_engraving.onsets[static_cast<std::size_t>(mark.onset)];
        if (place.system < first || place.system > last)
            continue;
        const double y = m_engraving.systems[static_cast<std::size_t>(place.system)].bottom + StripBelow;
        const double written = place.x + place.width / 2;
        // With okMs at 150, a note 75 ms late stands 0.75 spaces to the right. One 400 ms early
        // would stand 4 spaces left but is held at 3, the limit reached at twice the ok window.
        const double played = written + std::clamp(mark.errorMs / m_okMs * OkSpaces, -3.0, 3.0);
        painter.setPen(QPen(QColor(150, 150, 150), 1));
        painter.drawLine(at(written, y - 0.25), at(written, y + 0.25));
        painter.setPen(QPen(mark.colour, std::max(1.5, 0.2 * m_space)));
        painter.drawLine(at(played, y - 0.6), at(played, y + 0.6));
    }
    painter.restore();
}

void ScorePage::setOnsetColours(std::map<int, QColor> colours)
{
    m_colours = std::move(colours);
    update();
}

// The page that holds the cursor's system; following ahead, the systems from the cursor's on.
void ScorePage::showCursorsPage()
{
    // A negative cursor goes back to the first page. One past the last onset leaves the page as it
    // is, so the end of the music stays in view.
    if (m_cursor < 0 || m_cursor >= static_cast<int>(m_engraving.onsets.size())) {
        if (m_cursor < 0)
            m_firstSystem = 0;
        return;
    }
    const int system = m_engraving.onsets[static_cast<std::size_t>(m_cursor)].system;
    if (m_followAhead)
        m_firstSystem = std::max(0, std::min(system, static_cast<int>(m_engraving.systems.size()) - m_systemsShown));
    else
        m_firstSystem = system / m_systemsShown * m_systemsShown;
}

void ScorePage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_laidOut = false;
    layOut();
    showCursorsPage();
}

// A staff space from the size, so that two systems always fit and a system
// holds a few bars, the music neither tiny in a tall window nor huge in a wide one.
void ScorePage::layOut()
{
    // Set even when nothing can be engraved yet; the resize that brings a usable size clears it
    // and lays out again.
    m_laidOut = true;
    if (m_music.measures.empty() || width() <= 0 || height() <= 0) {
        m_engraving = {};
        return;
    }
    const bool grand = m_music.clefs.size() > 1;
    // About 75 spaces across: three or four bars to a system.
    m_space = std::clamp(std::min(height() / (grand ? 48.0 : 34.0), width() / 75.0), 4.0, 12.0);
    // The first pass tries the preferred staff space, and the second a smaller one if two systems
    // did not fit. The second result is taken as it is, so the loop ends even when the view is too
    // low for two.
    for (int attempt = 0; attempt < 2; ++attempt) {
        m_engraving = engrave(m_music, width() / m_space - 2 * MarginSpaces);
        double tallest = 0;
        for (const SystemPlace& system : m_engraving.systems)
            tallest = std::max(tallest, system.bottom - system.top);
        // Takes off one MarginSpaces for the height, which paintEvent splits into a space above
        // and a space below.
        const double room = height() / m_space - MarginSpaces;
        if (2 * tallest <= room || attempt == 1) {
            // A room of 32 spaces and a tallest system of 15 give two systems. At least one is
            // shown, even when it is taller than the room.
            m_systemsShown = std::clamp(static_cast<int>(room / std::max(1.0, tallest)), 1, MostSystems);
            // A page of one short system is drawn larger, as far as the view allows.
            double used = 0;
            for (const PlacedLine& line : m_engraving.lines)
                used = std::max(used, line.x2);
            const double across = width() / m_space - 2 * MarginSpaces;
            if (m_engraving.systems.size() == 1 && used > 0 && used < across) {
                // The smallest of three limits: the space that would stretch the music across the
                // view, 14 pixels, and the space at which the system still fits the height.
                const double larger = std::min({ m_space * across / used, 14.0, height() / (tallest + MarginSpaces) });
                // A gain of 5 % or less is not worth a second engraving.
                if (larger > m_space * 1.05) {
                    m_space = larger;
                    m_engraving = engrave(m_music, width() / m_space - 2 * MarginSpaces);
                }
            }
            return;
        }
        // Shrinks in proportion to the overflow, with 2 % to spare: a room of 32 against two
        // systems of 20 gives 32 / 40 * 0.98, about 0.78 of the old space. The music is then
        // engraved again, as a smaller space puts more across the width.
        m_space = std::max(3.0, m_space * room / (2 * tallest) * 0.98);
    }
}

void ScorePage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const auto& systems = m_engraving.systems;
    if (systems.empty() || m_firstSystem >= static_cast<int>(systems.size()))
        return;
    // The last index is inclusive and the page may be short: five systems, two shown, starting at
    // 4, end at 4.
    const int last = std::min<int>(m_firstSystem + m_systemsShown, static_cast<int>(systems.size())) - 1;
    const double top = systems[static_cast<std::size_t>(m_firstSystem)].top;
    const double bottom = systems[static_cast<std::size_t>(last)].bottom;
    const QPointF origin(MarginSpaces * m_space, MarginSpaces * m_space / 2);
    // Shades and cursor band are opaque fills, so they go down before the notes, and the band
    // after the shades so that it stays visible on a shaded measure.
    if (!m_measureShades.empty())
        paintMeasureShades(painter, origin, top, m_firstSystem, last);
    if (m_cursor >= 0 && m_cursor < static_cast<int>(m_engraving.onsets.size())) {
        // The cursor: a pale band behind the onset to play, across its system.
        const OnsetPlace& place = m_engraving.onsets[static_cast<std::size_t>(m_cursor)];
        const SystemPlace& system = systems[static_cast<std::size_t>(place.system)];
        if (place.system >= m_firstSystem && place.system <= last) {
            const double y1 = system.staffTops.front() - 2.5, y2 = system.staffTops.back() + 6.5;
            painter.fillRect(QRectF(origin.x() + (place.x - 0.6) * m_space, origin.y() + (y1 - top) * m_space,
                                 (place.width + 1.2) * m_space, (y2 - y1) * m_space),
                CursorBand);
        }
    }
    // The first match wins: hidden, then a set colour, then missed, then found. The found colour
    // needs every note of the cursor's chord; a chord found in part keeps its default look.
    const auto lookOf = [this](int onset) {
        OnsetLook look;
        if (m_hidden && m_hidden(onset))
            look.hidden = true;
        else if (const auto colour = m_colours.find(onset); colour != m_colours.end())
            look.colour = colour->second;
        else if (m_missed.contains(onset))
            look.colour = MissedHead;
        else if (onset == m_cursor && !m_found.empty() && onset < static_cast<int>(m_onsets.size())
            && std::ranges::all_of(
                m_onsets[static_cast<std::size_t>(onset)].notes, [this](const WrittenNote& n) { return m_found.contains(n.midi()); }))
            look.colour = FoundHead;
        return look;
    };
    paintEngraving(painter, m_engraving, *m_font, origin, m_space, top, bottom + 0.01, lookOf);
    if (m_firstMeasureNumber) {
        // Above the clef of each system, small and grey: where the learner is in the piece.
        QFont small = font();
        small.setPixelSize(std::max(9, static_cast<int>(std::lround(1.3 * m_space))));
        painter.setFont(small);
        painter.setPen(QColor(90, 90, 90));
        for (int s = m_firstSystem; s <= last; ++s) {
            const SystemPlace& system = systems[static_cast<std::size_t>(s)];
            const double y = origin.y() + (system.staffTops.front() - 1.2 - top) * m_space;
            // firstMeasure counts from the start of the music shown: if that is measure 17 of the
            // piece, a system with firstMeasure 4 is labelled 21.
            painter.drawText(QPointF(origin.x(), y), QString::number(*m_firstMeasureNumber + system.firstMeasure));
        }
    }
    if (!m_marks.empty())
        paintTimingStrip(painter, origin, top, m_firstSystem, last);
}

} // namespace velmora
