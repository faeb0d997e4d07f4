// SPDX-License-Identifier: GPL-3.0-or-later
#include "StudioStaffView.h"

#include "Engraving.h"

#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>
#include <map>

namespace velmora {

namespace {

// The pictures are drawn for a staff whose lines are 8 units apart; `unit`
// below is one such unit in pixels, a quarter of a half-space.
constexpr double PictureSpace = 8.0;
constexpr int StaffGap = 8; // half-spaces between the grand staff's two staves
constexpr int Margin = 3; // half-spaces above and below what may be drawn
// Across, in half-spaces: a head is 4 wide; a sign's centre stands 1.6 before
// its head and each further column of signs 2.4 before that, a sign reaching
// 1.25 either side of its centre; the key signature's first sign stands 11.5
// from the left, the next ones 2.4 apart.
constexpr double HeadWide = 4.0;
constexpr double SignNearest = 1.6;
constexpr double SignStep = 2.4;
constexpr double SignHalfWidth = 1.25;
constexpr double KeySignatureStart = 11.5;
constexpr double Gap = 1.0; // between a head and whatever stands before the next one

// What a column needs before its head: its signs, or the cursor's band.
double roomBefore(int signColumns) { return signColumns == 0 ? 0.8 : SignNearest + SignStep * (signColumns - 1) + SignHalfWidth; }
const QColor FoundHead(0, 140, 0);
const QColor MissedHead(210, 30, 30);

} // namespace

struct StudioStaffView::Layout {
    double halfSpace = 4;
    double left = 0;
    int wide = 44; // half-spaces across: clef, seven signs, the notes
    std::vector<double> heads; // each column's head, half-spaces from the left
    double keySignatureEnd = 0; // half-spaces from the left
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

StudioStaffView::StudioStaffView(QWidget* parent, std::shared_ptr<const MusicFont> font)
    : QWidget(parent)
    , m_font(std::move(font))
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
    m_columns = { Column { question.notes, false, false, false, {}, {}, 0 } };
    placeSigns();
    update();
}

void StudioStaffView::placeSigns()
{
    std::map<int, int> alterAt; // step -> the alteration last written there in the line
    for (Column& column : m_columns) {
        column.signs.clear();
        column.signColumns.clear();
        column.signColumnCount = 0;
        std::vector<std::pair<int, int>> placed; // (column, step) of each sign, top first
        for (auto note = column.notes.rbegin(); note != column.notes.rend(); ++note) {
            Accidental sign = accidentalOf(m_question.key, *note);
            if (sign == Accidental::None && m_columns.size() > 1) {
                const auto earlier = alterAt.find(note->step());
                if (earlier != alterAt.end() && earlier->second != note->alter)
                    sign = note->alter > 0 ? Accidental::Sharp : note->alter < 0 ? Accidental::Flat : Accidental::Natural;
            }
            int signColumn = -1;
            if (sign != Accidental::None) {
                signColumn = signColumnFor(placed, note->step());
                column.signColumnCount = std::max(column.signColumnCount, signColumn + 1);
            }
            column.signs.insert(column.signs.begin(), sign);
            column.signColumns.insert(column.signColumns.begin(), signColumn);
        }
        for (const WrittenNote& note : column.notes)
            alterAt[note.step()] = note.alter;
    }
}

void StudioStaffView::showLine(const Run& run, StudioStaff staff, KeySignature key, NoteRange room)
{
    m_question = StudioQuestion { staff, key, {} };
    m_found = run.keysFound();
    m_room = room;
    m_columns.clear();
    for (std::size_t i = 0; i < run.line().size(); ++i) {
        const int index = static_cast<int>(i);
        m_columns.push_back({ run.line()[i].notes, index == run.cursor(), run.isMissed(index), run.isHidden(index), {}, {}, 0 });
    }
    placeSigns();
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
    // The clef, then the key signature, then each column after what it needs
    // before its head: a sign, or the cursor's band. One question stands a
    // little right of the middle of what is left.
    const int signs = std::abs(m_question.key.fifths);
    result.keySignatureEnd = signs > 0 ? KeySignatureStart + SignStep * (signs - 1) + SignHalfWidth : 10.0;
    double x = result.keySignatureEnd + Gap;
    for (const Column& column : m_columns) {
        x += roomBefore(column.signColumnCount);
        if (m_columns.size() == 1)
            x = std::max(x, 32.0);
        result.heads.push_back(x);
        x += HeadWide + Gap;
    }
    result.wide = std::max(m_columns.size() <= 1 ? 44 : 0, static_cast<int>(std::ceil(x)) + 5);
    // Small rather than cut off: a whole line always shows.
    result.halfSpace = std::clamp(std::min(height() / static_cast<double>(tall), width() / static_cast<double>(result.wide)), 1.0, 40.0);
    result.left = std::max(0.0, (width() - result.wide * result.halfSpace) / 2);
    const double topBottomLine = (height() - tall * result.halfSpace) / 2 + above * result.halfSpace;
    result.staves.emplace_back(top, topBottomLine);
    if (grand)
        result.staves.emplace_back(bottom, topBottomLine + (8 + StaffGap) * result.halfSpace);
    return result;
}

void StudioStaffView::drawSign(QPainter& painter, Accidental sign, double x, double y, double unit) const
{
    if (m_font && m_font->isLoaded() && sign != Accidental::None) {
        // Centred on x, as the pictures are.
        const Symbol symbol = sign == Accidental::Sharp ? Symbol::Sharp : sign == Accidental::Flat ? Symbol::Flat : Symbol::Natural;
        const double space = unit * PictureSpace;
        const SymbolBox box = boxOf(symbol);
        m_font->draw(painter, symbol, QPointF(x - (box.left + box.right) / 2 * space, y), space);
        return;
    }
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
        if (m_font && m_font->isLoaded()) {
            // Each clef's origin on its own line: G, F, or middle C.
            const Symbol symbol = clef == StaffClef::Treble ? Symbol::TrebleClef
                : clef == StaffClef::Bass                   ? Symbol::BassClef
                                                            : Symbol::CClef;
            const int clefLine = clef == StaffClef::Treble ? 4 * 7 + 4 : clef == StaffClef::Bass ? 3 * 7 + 3 : 4 * 7;
            m_font->draw(painter, symbol, QPointF(clefX + 0.3 * h, at.yOf(clef, clefLine)), 2 * h);
        } else {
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
        }
        const Accidental sign = m_question.key.fifths > 0 ? Accidental::Sharp : Accidental::Flat;
        double x = at.left + KeySignatureStart * h;
        for (int place : keySignaturePositions(clef, m_question.key)) {
            drawSign(painter, sign, x, bottom - place * h, unit);
            x += SignStep * h;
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

    const double headWidth = HeadWide * h;
    m_headCentres.clear();
    m_signColumns.clear();
    m_headBoxes.clear();
    m_signBoxes.clear();
    m_keySignatureEnd = at.left + at.keySignatureEnd * h;
    for (std::size_t c = 0; c < m_columns.size(); ++c) {
        const Column& column = m_columns[c];
        const double headX = at.left + at.heads[c] * h;
        if (column.cursor && m_columns.size() > 1) {
            // The cursor: a pale band behind the note to play, from staff to staff.
            const double top = at.staves.front().second - 12 * h;
            const double bottom = at.staves.back().second + 4 * h;
            painter.fillRect(QRectF(headX - 0.8 * h, top, headWidth + 1.6 * h, bottom - top), QColor(200, 220, 255));
        }
        if (column.hidden)
            continue;
        for (std::size_t n = column.notes.size(); n-- > 0;) {
            const WrittenNote* note = &column.notes[n];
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
            if (m_font && m_font->isLoaded()) {
                // The font's head, centred in the room the layout gives a head.
                const double width = boxOf(Symbol::BlackHead).right * 2 * h;
                m_font->draw(painter, Symbol::BlackHead, QPointF(head.center().x() - width / 2, y), 2 * h,
                    found               ? FoundHead
                        : column.missed ? MissedHead
                                        : QColor(Qt::black));
            } else if (found || column.missed) {
                painter.setPen(Qt::NoPen);
                painter.setBrush(found ? FoundHead : MissedHead);
                painter.drawEllipse(head.adjusted(unit, unit, -unit, -unit));
            } else {
                m_head->render(&painter, head);
            }
            m_headCentres.push_back(head.center());
            m_headBoxes.push_back(head);
            const Accidental sign = column.signs[n];
            if (sign == Accidental::None)
                continue;
            const int signColumn = column.signColumns[n];
            m_signColumns.push_back(signColumn);
            const double signX = headX - (SignNearest + SignStep * signColumn) * h;
            m_signBoxes.emplace_back(signX - SignHalfWidth * h, y - 2 * h, 2 * SignHalfWidth * h, 4 * h);
            drawSign(sign, signX, y);
        }
    }
}

} // namespace velmora
