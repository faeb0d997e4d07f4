// SPDX-License-Identifier: GPL-3.0-or-later
#include "StudioStaffView.h"

#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>

namespace velmora {

namespace {

// The pictures are drawn for a staff whose lines are 8 units apart; `unit`
// below is one such unit in pixels, a quarter of a half-space.
constexpr double PictureSpace = 8.0;
constexpr int StaffGap = 8; // half-spaces between the grand staff's two staves
constexpr int Margin = 3; // half-spaces above and below what may be drawn
const QColor FoundHead(0, 140, 0);
const QColor MissedHead(210, 30, 30);

} // namespace

struct StudioStaffView::Layout {
    double halfSpace = 4;
    double left = 0;
    int wide = 44; // half-spaces across: clef, seven signs, the notes
    // The bottom line's y of each staff drawn: one, or the treble then the bass.
    std::vector<std::pair<StaffClef, double>> staves;
    double yOf(StaffClef clef, int step) const
    {
        for (const auto& [staffClef, bottom] : staves)
            if (staffClef == clef)
                return bottom - (step - bottomLineStep(clef)) * halfSpace;
        return 0;
    }
};

StudioStaffView::StudioStaffView(QWidget* parent)
    : QWidget(parent)
    , m_treble(std::make_unique<QSvgRenderer>(QStringLiteral(":/velmora/treble-clef.svg")))
    , m_bass(std::make_unique<QSvgRenderer>(QStringLiteral(":/velmora/bass-clef.svg")))
    , m_cClef(std::make_unique<QSvgRenderer>(QStringLiteral(":/velmora/c-clef.svg")))
    , m_head(std::make_unique<QSvgRenderer>(QStringLiteral(":/velmora/note-head.svg")))
    , m_flat(std::make_unique<QSvgRenderer>(QStringLiteral(":/velmora/flat.svg")))
    , m_natural(std::make_unique<QSvgRenderer>(QStringLiteral(":/velmora/natural.svg")))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

StudioStaffView::~StudioStaffView() = default;

void StudioStaffView::show(const StudioQuestion& question, const std::set<int>& found, NoteRange room)
{
    m_question = question;
    m_found = found;
    m_room = room;
    m_columns = { Column { question.notes } };
    update();
}

void StudioStaffView::showLine(const Run& run, StudioStaff staff, KeySignature key, NoteRange room)
{
    m_question = StudioQuestion { staff, key, {} };
    m_found = run.keysFound();
    m_room = room;
    m_columns.clear();
    for (std::size_t i = 0; i < run.line().size(); ++i) {
        const int index = static_cast<int>(i);
        m_columns.push_back({ run.line()[i].notes, index == run.cursor(), run.isMissed(index), run.isHidden(index) });
    }
    update();
}

StudioStaffView::Layout StudioStaffView::layout() const
{
    Layout result;
    const bool grand = m_question.staff == StudioStaff::Grand;
    const StaffClef top = grand ? StaffClef::Treble : static_cast<StaffClef>(m_question.staff);
    const StaffClef bottom = grand ? StaffClef::Bass : top;
    // Half-spaces from the highest place that may be drawn down to the lowest.
    const int above = std::max(m_room.highest - bottomLineStep(top), 8) + Margin;
    const int below = std::min(m_room.lowest - bottomLineStep(bottom), 0) - Margin;
    const int tall = above - below + (grand ? 8 + StaffGap : 0);
    // Clef and seven signs take 24 half-spaces; one question 20 more, a line 5 for each of its places.
    result.wide = m_columns.size() <= 1 ? 44 : 26 + 5 * static_cast<int>(m_columns.size());
    result.halfSpace = std::clamp(std::min(height() / static_cast<double>(tall), width() / static_cast<double>(result.wide)), 2.0, 40.0);
    result.left = std::max(0.0, (width() - result.wide * result.halfSpace) / 2);
    const double topBottomLine = (height() - tall * result.halfSpace) / 2 + above * result.halfSpace;
    result.staves.emplace_back(top, topBottomLine);
    if (grand)
        result.staves.emplace_back(bottom, topBottomLine + (8 + StaffGap) * result.halfSpace);
    return result;
}

void StudioStaffView::drawSign(QPainter& painter, Accidental sign, double x, double y, double unit) const
{
    switch (sign) {
    case Accidental::Sharp:
        painter.setPen(Qt::black);
        painter.drawText(QRectF(x - 5 * unit, y - 10 * unit, 10 * unit, 20 * unit), Qt::AlignCenter, QStringLiteral("#"));
        break;
    case Accidental::Flat:
        m_flat->render(&painter, QRectF(x - 4.5 * unit, y - 14 * unit, 9 * unit, 20 * unit));
        break;
    case Accidental::Natural:
        m_natural->render(&painter, QRectF(x - 4 * unit, y - 11 * unit, 8 * unit, 22 * unit));
        break;
    case Accidental::None:
        break;
    }
}

void StudioStaffView::paintBackground(QPainter& painter, const Layout& at) const
{
    const double h = at.halfSpace;
    const double unit = 2 * h / PictureSpace;
    const double staffWidth = (at.wide - 2) * h;
    painter.fillRect(rect(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPen line(Qt::black, std::max(1.0, h / 5));
    QFont sharpFont;
    sharpFont.setFamilies({ "Courier New", "Liberation Mono", "DejaVu Sans Mono", "monospace" });
    sharpFont.setPixelSize(std::max(6, static_cast<int>(14 * unit)));
    painter.setFont(sharpFont);
    for (const auto& [clef, bottom] : at.staves) {
        painter.setPen(line);
        for (int i = 0; i < 5; ++i)
            painter.drawLine(QPointF(at.left + h, bottom - 2 * i * h), QPointF(at.left + h + staffWidth, bottom - 2 * i * h));
        const double clefX = at.left + 2 * h;
        switch (clef) {
        case StaffClef::Treble: // the curl round the G line, 40 units from the picture's top
            m_treble->render(&painter, QRectF(clefX, at.yOf(clef, 4 * 7 + 4) - 40 * unit, 23 * unit, 60 * unit));
            break;
        case StaffClef::Bass: // the F line 8 units from the top
            m_bass->render(&painter, QRectF(clefX, at.yOf(clef, 3 * 7 + 3) - 8 * unit, 26 * unit, 32 * unit));
            break;
        case StaffClef::Alto:
        case StaffClef::Tenor: // both halves meeting on middle C's line
            m_cClef->render(&painter, QRectF(clefX, at.yOf(clef, 4 * 7) - 17 * unit, 24 * unit, 34 * unit));
            break;
        }
        const Accidental sign = m_question.key.fifths > 0 ? Accidental::Sharp : Accidental::Flat;
        double x = clefX + 30 * unit + 2 * h;
        for (int place : keySignaturePositions(clef, m_question.key)) {
            drawSign(painter, sign, x, bottom - place * h, unit);
            x += 2.4 * h;
        }
    }
    if (at.staves.size() == 2) { // the brace's plain form: one line joining the staves on the left
        painter.setPen(line);
        painter.drawLine(QPointF(at.left + h, at.staves[0].second - 8 * h), QPointF(at.left + h, at.staves[1].second));
    }
}

void StudioStaffView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const Layout at = layout();
    const double h = at.halfSpace;
    const double unit = 2 * h / PictureSpace;
    // Staves, clefs and key signature change with the question's staff and
    // key, not with each answer: drawn once into a picture of the screen's
    // resolution and copied after that.
    const qreal ratio = painter.device()->devicePixelRatioF();
    const BackgroundKey key { size(), ratio, m_question.staff, m_question.key.fifths, m_room, at.wide };
    if (!(key == m_backgroundKey) || m_background.isNull()) {
        m_background = QPixmap(size() * ratio);
        m_background.setDevicePixelRatio(ratio);
        QPainter background(&m_background);
        paintBackground(background, at);
        m_backgroundKey = key;
    }
    painter.drawPixmap(0, 0, m_background);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen line(Qt::black, std::max(1.0, h / 5));
    QFont sharpFont;
    sharpFont.setFamilies({ "Courier New", "Liberation Mono", "DejaVu Sans Mono", "monospace" });
    sharpFont.setPixelSize(std::max(6, static_cast<int>(14 * unit)));
    painter.setFont(sharpFont);
    const auto drawSign = [&](Accidental sign, double x, double y) { this->drawSign(painter, sign, x, y, unit); };

    // One column: a little right of the middle of what is left; a line:
    // its places spread evenly from after the key signature to the end.
    const double firstX = at.left + (m_columns.size() == 1 ? 32 : 24) * h;
    const double lastX = at.left + (at.wide - 6) * h;
    const double headWidth = 16 * unit;
    m_headCentres.clear();
    m_signColumns.clear();
    for (std::size_t c = 0; c < m_columns.size(); ++c) {
        const Column& column = m_columns[c];
        const double headX = m_columns.size() == 1
            ? firstX
            : firstX + (lastX - firstX) * static_cast<double>(c) / static_cast<double>(m_columns.size() - 1);
        if (column.cursor && m_columns.size() > 1) {
            // The cursor: a pale band behind the note to play, from staff to staff.
            const double top = at.staves.front().second - 12 * h;
            const double bottom = at.staves.back().second + 4 * h;
            painter.fillRect(QRectF(headX - 0.8 * h, top, headWidth + 1.6 * h, bottom - top), QColor(200, 220, 255));
        }
        if (column.hidden)
            continue;
        // Signs in columns leftwards, top first, a new column where one would touch another.
        std::vector<std::pair<int, double>> signColumns; // (column, y) of each sign placed
        for (auto note = column.notes.rbegin(); note != column.notes.rend(); ++note) {
            const StaffClef clef = clefOfNote(m_question.staff, *note);
            const double y = at.yOf(clef, note->step());
            const int place = note->step() - bottomLineStep(clef);
            painter.setPen(line);
            for (int ledger = -2; ledger >= place; ledger -= 2)
                painter.drawLine(QPointF(headX - 0.9 * h, at.yOf(clef, bottomLineStep(clef) + ledger)),
                    QPointF(headX + headWidth + 0.9 * h, at.yOf(clef, bottomLineStep(clef) + ledger)));
            for (int ledger = 10; ledger <= place; ledger += 2)
                painter.drawLine(QPointF(headX - 0.9 * h, at.yOf(clef, bottomLineStep(clef) + ledger)),
                    QPointF(headX + headWidth + 0.9 * h, at.yOf(clef, bottomLineStep(clef) + ledger)));
            const QRectF head(headX, y - h, headWidth, 2 * h);
            const bool found = column.cursor || m_columns.size() == 1 ? m_found.contains(note->midi()) : false;
            if (found || column.missed) {
                painter.setPen(Qt::NoPen);
                painter.setBrush(found ? FoundHead : MissedHead);
                painter.drawEllipse(head.adjusted(unit, unit, -unit, -unit));
            } else {
                m_head->render(&painter, head);
            }
            m_headCentres.push_back(head.center());
            const Accidental sign = accidentalOf(m_question.key, *note);
            if (sign == Accidental::None)
                continue;
            int signColumn = 0;
            while (std::ranges::any_of(
                signColumns, [&](const auto& placed) { return placed.first == signColumn && std::abs(placed.second - y) < 5.5 * h; }))
                ++signColumn;
            signColumns.emplace_back(signColumn, y);
            m_signColumns.push_back(signColumn);
            drawSign(sign, headX - (1.6 + 2.4 * signColumn) * h, y);
        }
    }
}

} // namespace velmora
