// SPDX-License-Identifier: GPL-3.0-or-later
#include "StudioStaffView.h"

#include "Engraving.h"

#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

// The pictures are drawn for a staff whose lines are 8 units apart; `unit`
// below is one such unit in pixels, a quarter of a half-space.
constexpr double PictureSpace = 8.0;
// Used for heads both with the font and with the plain ellipses. Black heads take neither colour.
const QColor FoundHead(0, 140, 0);
const QColor MissedHead(210, 30, 30);

QRectF rectOf(const StaffPicture::Box& box) { return QRectF(box.x, box.y, box.width, box.height); }

// Gathers the call operators of all the lambdas it is given, so std::visit picks the branch by the
// item's type. An item type with no matching branch does not compile.
template <typename... Cases> struct Overloaded : Cases... {
    using Cases::operator()...;
};
template <typename... Cases> Overloaded(Cases...) -> Overloaded<Cases...>;

} // namespace

// The pictures are loaded even when a font is given, because the choice between the two is made at
// each paint. The font pointer may be null; the paint code tests it before use.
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
    // Qt does not clear the widget before paintEvent, so that method has to cover every pixel. The
    // white-filled background pixmap does this.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// Defined here, where QSvgRenderer is a complete type. The header only declares it, and a
// unique_ptr needs the full type to delete it.
StudioStaffView::~StudioStaffView() = default;

namespace {

// The clefs and found flags run parallel to the notes, one entry for each in the same order.
// show() and showLine() rely on this when they set found by the note's index.
StaffColumn columnOf(const std::vector<WrittenNote>& notes, StudioStaff staff)
{
    StaffColumn column;
    column.notes = notes;
    for (const WrittenNote& note : notes)
        column.clefs.push_back(clefOfNote(staff, note));
    column.found.assign(notes.size(), false);
    return column;
}

std::vector<StaffClef> clefsOf(StudioStaff staff)
{
    if (staff == StudioStaff::Grand)
        return { StaffClef::Treble, StaffClef::Bass };
    // The cast goes by number, so each single staff must have the same value in StudioStaff as its
    // clef has in StaffClef. Grand is taken out first, having no single clef.
    return { static_cast<StaffClef>(staff) };
}

} // namespace

// Puts the question into one column and leaves layout and drawing to the next paintEvent. The
// range comes from room, not from the notes, so the height stays steady between questions.
void StudioStaffView::show(const StudioQuestion& question, const std::set<int>& found, NoteRange room)
{
    m_staff = question.staff;
    m_room = room;
    m_engraved
        = StaffToEngrave { clefsOf(question.staff), question.key, room.lowest, room.highest, { columnOf(question.notes, question.staff) } };
    // Heads are matched by MIDI number, not by spelling: with 61 in found, a written C sharp and a
    // written D flat are both marked.
    StaffColumn& column = m_engraved.columns.front();
    for (std::size_t n = 0; n < column.notes.size(); ++n)
        column.found[n] = found.contains(column.notes[n].midi());
    update();
}

void StudioStaffView::showLine(const Run& run, StudioStaff staff, KeySignature key, NoteRange room)
{
    m_staff = staff;
    m_room = room;
    // Starts with no columns and adds one for each position of the line, so an empty line still
    // gives the staff, clefs and key signature.
    m_engraved = StaffToEngrave { clefsOf(staff), key, room.lowest, room.highest, {} };
    for (std::size_t i = 0; i < run.line().size(); ++i) {
        const int index = static_cast<int>(i);
        StaffColumn column = columnOf(run.line()[i].notes, staff);
        column.cursor = index == run.cursor();
        column.missed = run.isMissed(index);
        column.hidden = run.isHidden(index);
        m_engraved.columns.push_back(std::move(column));
    }
    // The keys found are the cursor's note's (or those of a line of one note).
    for (StaffColumn& column : m_engraved.columns)
        if (column.cursor || m_engraved.columns.size() == 1)
            for (std::size_t n = 0; n < column.notes.size(); ++n)
                column.found[n] = run.keysFound().contains(column.notes[n].midi());
    update();
}

// x is the sign's centre and y the height of the note it belongs to. Without the font, the flat
// and natural come from pictures and the sharp is a text character in the font paintEvent has set
// on the painter.
void StudioStaffView::drawSign(QPainter& painter, Accidental sign, double x, double y, double unit) const
{
    if (m_font && m_font->isLoaded() && sign != Accidental::None) {
        // Centred on x, as the pictures are.
        const Symbol symbol = sign == Accidental::Sharp ? Symbol::Sharp : sign == Accidental::Flat ? Symbol::Flat : Symbol::Natural;
        const double space = unit * PictureSpace;
        const SymbolBox box = boxOf(symbol);
        // The symbol's box is in staff spaces, so its middle is scaled to pixels and taken off x.
        // A box from 0 to 1 at 16 pixels a space starts 8 pixels left of x.
        m_font->draw(painter, symbol, QPointF(x - (box.left + box.right) / 2 * space, y), space);
        return;
    }
    switch (sign) {
    case Accidental::Sharp:
        painter.setPen(Qt::black);
        painter.drawText(QRectF(x - 5 * unit, y - 10 * unit, 10 * unit, 20 * unit), Qt::AlignCenter, QStringLiteral("#"));
        break;
    case Accidental::Flat:
        // The flat stands mostly above its note, 14 of its 20 units, while the natural below is
        // centred, 11 units each way.
        m_flat->render(&painter, QRectF(x - 4.5 * unit, y - 14 * unit, 9 * unit, 20 * unit));
        break;
    case Accidental::Natural:
        m_natural->render(&painter, QRectF(x - 4 * unit, y - 11 * unit, 8 * unit, 22 * unit));
        break;
    case Accidental::None:
        break;
    }
}

// Draws in list order, so a later item covers an earlier one. It also records where heads and
// their signs went, and paintEvent must clear those lists before the pass that counts.
void StudioStaffView::paintItems(QPainter& painter, const StaffPicture& picture, const std::vector<StaffPicture::Item>& items)
{
    const double h = picture.halfSpace;
    // A half-space of 8 pixels makes a space of 16, and so a unit of 2 pixels.
    const double unit = 2 * h / PictureSpace;
    // Lines never get thinner than one pixel: a half-space of 4 would give 0.8 and is raised to 1,
    // while 10 gives 2.
    const QPen line(Qt::black, std::max(1.0, h / 5));
    for (const StaffPicture::Item& item : items)
        std::visit(Overloaded {
                       [&](const StaffPicture::Line& drawn) {
                           painter.setPen(line);
                           painter.drawLine(QPointF(drawn.x1, drawn.y1), QPointF(drawn.x2, drawn.y2));
                       },
                       [&](const StaffPicture::Clef& clef) {
                           if (m_font && m_font->isLoaded()) {
                               // Each clef's origin on its own line: G, F, or middle C.
                               const Symbol symbol = clef.clef == StaffClef::Treble ? Symbol::TrebleClef
                                   : clef.clef == StaffClef::Bass                   ? Symbol::BassClef
                                                                                    : Symbol::CClef;
                               m_font->draw(painter, symbol, QPointF(clef.x + 0.3 * h, clef.lineY), 2 * h);
                               // Leaves only this lambda; the loop goes on with the next item.
                               return;
                           }
                           switch (clef.clef) {
                           case StaffClef::Treble: // the curl round the G line, 40 units from the picture's top
                               m_treble->render(&painter, QRectF(clef.x, clef.lineY - 40 * unit, 23 * unit, 60 * unit));
                               break;
                           case StaffClef::Bass: // the F line 8 units from the top
                               m_bass->render(&painter, QRectF(clef.x, clef.lineY - 8 * unit, 26 * unit, 32 * unit));
                               break;
                           case StaffClef::Alto:
                           case StaffClef::Tenor: // both halves meeting on middle C's line
                               m_cClef->render(&painter, QRectF(clef.x, clef.lineY - 17 * unit, 24 * unit, 34 * unit));
                               break;
                           }
                       },
                       [&](const StaffPicture::Sign& sign) {
                           // A sign with a negative column is drawn but not recorded, so
                           // signColumns() and signBoxes() stay in step with each other.
                           if (sign.column >= 0) {
                               m_signColumns.push_back(sign.column);
                               m_signBoxes.push_back(rectOf(sign.box));
                           }
                           drawSign(painter, sign.sign, sign.x, sign.y, unit);
                       },
                       [&](const StaffPicture::Band& band) { painter.fillRect(rectOf(band.box), QColor(200, 220, 255)); },
                       [&](const StaffPicture::Head& drawn) {
                           const QRectF head = rectOf(drawn.box);
                           const double y = head.center().y();
                           if (m_font && m_font->isLoaded()) {
                               // The font's head, centred in the room the layout gives a head.
                               const double width = boxOf(Symbol::BlackHead).right * 2 * h;
                               m_font->draw(painter, Symbol::BlackHead, QPointF(head.center().x() - width / 2, y), 2 * h,
                                   drawn.ink == StaffPicture::Ink::Found        ? FoundHead
                                       : drawn.ink == StaffPicture::Ink::Missed ? MissedHead
                                                                                : QColor(Qt::black));
                           } else if (drawn.ink != StaffPicture::Ink::Black) {
                               // The head picture brings its own colours, so a coloured head is
                               // drawn as an ellipse instead, one unit inside the box on each
                               // side.
                               painter.setPen(Qt::NoPen);
                               painter.setBrush(drawn.ink == StaffPicture::Ink::Found ? FoundHead : MissedHead);
                               painter.drawEllipse(head.adjusted(unit, unit, -unit, -unit));
                           } else {
                               m_head->render(&painter, head);
                           }
                           m_headCentres.push_back(head.center());
                           m_headBoxes.push_back(head);
                       },
                   },
            item);
}

void StudioStaffView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Laid out anew at each paint from the current size, so a resize needs no handling of its own.
    // Only the drawing of the background is cached.
    const StaffPicture picture = engraveStaff(m_engraved, width(), height());
    const double unit = 2 * picture.halfSpace / PictureSpace;
    QFont sharpFont;
    sharpFont.setFamilies({ "Courier New", "Liberation Mono", "DejaVu Sans Mono", "monospace" });
    // The size is kept at 6 pixels or more, since a very small view would round it towards zero,
    // which Qt refuses as a pixel size.
    sharpFont.setPixelSize(std::max(6, static_cast<int>(14 * unit)));
    // Staves, clefs and key signature change with the question's staff and
    // key, not with each answer: drawn once into a picture of the screen's
    // resolution and copied after that.
    const qreal ratio = painter.device()->devicePixelRatioF();
    // Whatever changes the background's look has to be in this key, or an old picture stays on
    // screen. The font is left out because it is set only in the constructor.
    const BackgroundKey key { size(), ratio, m_staff, m_engraved.key.fifths, m_room, picture.wide };
    if (!(key == m_backgroundKey) || m_background.isNull()) {
        // The pixmap is sized in device pixels: a view of 520 by 260 at ratio 2 needs 1040 by 520.
        // Setting the ratio before the painter is opened lets it draw in widget coordinates.
        m_background = QPixmap(size() * ratio);
        m_background.setDevicePixelRatio(ratio);
        QPainter background(&m_background);
        background.fillRect(rect(), Qt::white);
        background.setRenderHint(QPainter::Antialiasing);
        background.setFont(sharpFont);
        paintItems(background, picture, picture.background);
        m_backgroundKey = key;
    }
    painter.drawPixmap(0, 0, m_background);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(sharpFont);
    // Cleared after the background pass and before the notes, so the lists hold just this paint's
    // heads and signs, whether or not the background was redrawn.
    m_headCentres.clear();
    m_signColumns.clear();
    m_headBoxes.clear();
    m_signBoxes.clear();
    m_keySignatureEnd = picture.keySignatureEnd;
    paintItems(painter, picture, picture.notes);
}

} // namespace velmora
