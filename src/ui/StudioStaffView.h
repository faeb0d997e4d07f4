// SPDX-License-Identifier: GPL-3.0-or-later
// The reading studio's staff, drawn as vectors at whatever size the window
// gives it: clef, key signature, the question's heads with their signs and
// ledger lines, on one staff or the grand staff. The same pictures as the
// main window's staff, the flat, the natural and the C clef drawn to match.
#pragma once

#include "MusicFont.h"
#include "Runs.h"
#include "Studio.h"

#include <QPixmap>
#include <QWidget>

#include <memory>
#include <set>

class QPainter;
class QSvgRenderer;

namespace velmora {

class StudioStaffView : public QWidget {
    Q_OBJECT
public:
    // Drawn with the music font; without it, with the main window's pictures.
    explicit StudioStaffView(QWidget* parent = nullptr, std::shared_ptr<const MusicFont> font = MusicFont::installed());
    ~StudioStaffView() override;

    // The question, the keys of it found so far, and the range the staff must
    // leave room for (so that it does not jump from one question to the next).
    void show(const StudioQuestion& question, const std::set<int>& found, NoteRange room);
    // A run's line across the staff: the cursor's note marked, missed notes
    // red, notes hidden for read-ahead left out.
    void showLine(const Run& run, StudioStaff staff, KeySignature key, NoteRange room);

    QSize sizeHint() const override { return { 520, 260 }; }
    QSize minimumSizeHint() const override { return { 240, 120 }; }

    // Where each head was drawn last, for tests: its centre.
    const std::vector<QPointF>& headCentres() const { return m_headCentres; }
    // The column of each sign drawn before a head (0 nearest the heads), top first.
    const std::vector<int>& signColumns() const { return m_signColumns; }
    // Where the key signature's last sign ends, and the box of every head
    // and of every sign before one, as last drawn (for tests of the layout).
    double keySignatureEnd() const { return m_keySignatureEnd; }
    const std::vector<QRectF>& headBoxes() const { return m_headBoxes; }
    const std::vector<QRectF>& signBoxes() const { return m_signBoxes; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Layout;
    Layout layout() const;
    void paintBackground(QPainter& painter, const Layout& at) const;
    void drawSign(QPainter& painter, Accidental sign, double x, double y, double unit) const;
    // What the cached background was drawn for.
    struct BackgroundKey {
        QSize size;
        qreal ratio = 0;
        StudioStaff staff = StudioStaff::Treble;
        int fifths = 0;
        NoteRange room;
        int wide = 0;
        bool operator==(const BackgroundKey&) const = default;
    };
    mutable QPixmap m_background;
    BackgroundKey m_backgroundKey;
    // One place across the staff: a note or a chord, and how it is drawn.
    struct Column {
        std::vector<WrittenNote> notes;
        bool cursor = false;
        bool missed = false;
        bool hidden = false;
        std::vector<Accidental> signs; // one a note, lowest first: what is written before its head
        std::vector<int> signColumns; // the column each sign stands in, 0 nearest the head
        int signColumnCount = 0;
    };
    // Signs and their columns for every column; in a line, a note back in the
    // key after the same note altered earlier in it carries its sign again.
    void placeSigns();
    std::vector<Column> m_columns;
    StudioQuestion m_question;
    std::set<int> m_found;
    NoteRange m_room;
    std::shared_ptr<const MusicFont> m_font;
    std::unique_ptr<QSvgRenderer> m_treble, m_bass, m_cClef, m_head, m_flat, m_natural;
    std::vector<QPointF> m_headCentres;
    std::vector<int> m_signColumns;
    double m_keySignatureEnd = 0;
    std::vector<QRectF> m_headBoxes;
    std::vector<QRectF> m_signBoxes;
};

} // namespace velmora
