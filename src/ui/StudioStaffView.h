// SPDX-License-Identifier: GPL-3.0-or-later
// The reading studio's staff, drawn as vectors at whatever size the window
// gives it: clef, key signature, the question's heads with their signs and
// ledger lines, on one staff or the grand staff, as the engraver lays them
// out (StaffEngraving); this paints its display list. The same pictures as
// the main window's staff, the flat, the natural and the C clef drawn to match.
#pragma once

#include "MusicFont.h"
#include "Runs.h"
#include "StaffEngraving.h"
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
    void paintItems(QPainter& painter, const StaffPicture& picture, const std::vector<StaffPicture::Item>& items);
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
    StaffToEngrave m_engraved; // what the engraver lays out at the view's size
    StudioStaff m_staff = StudioStaff::Treble;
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
