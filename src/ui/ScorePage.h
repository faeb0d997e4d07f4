// SPDX-License-Identifier: GPL-3.0-or-later
// A page of music with rhythm: the music engraved across the view's width in
// systems, as many as fit its height (two to four at any usual size), with
// the page holding the cursor shown; the next page follows once the last
// note of the page's last system is played.
#pragma once

#include "Engraving.h"
#include "MusicFont.h"

#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace velmora {

class ScorePage : public QWidget {
    Q_OBJECT
public:
    explicit ScorePage(std::shared_ptr<const MusicFont> font, QWidget* parent = nullptr);

    // The music, the onset to play next (-1: none), missed onsets drawn red,
    // the keys of the cursor's chord found so far, and onsets hidden for read-ahead.
    void showMusic(const Music& music, int cursor, const std::set<int>& missed, const std::set<int>& found,
        const std::function<bool(int onset)>& hidden = {});

    // Colours for onsets (a played page's grades); empty: none.
    void setOnsetColours(std::map<int, QColor> colours);
    // A timing strip under each system: every note played as a tick left
    // (early) or right (late) of its written place, `okMs` a space and a half away.
    struct TimingMark {
        int onset = 0;
        double errorMs = 0;
        QColor colour;
    };
    void setTimingMarks(std::vector<TimingMark> marks, double okMs);
    const std::vector<TimingMark>& timingMarks() const { return m_marks; }
    // A tint behind measures (by their index in the music shown): where a
    // piece's practices went wrong most; empty: none.
    void setMeasureShades(std::map<int, QColor> shades);
    // The number of the music's first measure in its piece, shown with every
    // system's first measure; nothing: no numbers (generated lines).
    void setFirstMeasureNumber(std::optional<int> number)
    {
        if (number != m_firstMeasureNumber) {
            m_firstMeasureNumber = number;
            update();
        }
    }
    // Playing in time: the cursor's system stands first on the page, so the
    // next one is in view before the last note of the current one.
    void setFollowAhead(bool ahead) { m_followAhead = ahead; }

    QSize sizeHint() const override { return { 720, 320 }; }
    QSize minimumSizeHint() const override { return { 240, 120 }; }

    // As last laid out, for tests: the engraving, the staff space in pixels
    // and the systems on the page shown.
    const Engraving& engraving() const { return m_engraving; }
    double space() const { return m_space; }
    int firstSystemShown() const { return m_firstSystem; }
    int systemsShown() const { return m_systemsShown; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void layOut();
    void showCursorsPage();
    std::map<int, QColor> m_colours;
    std::map<int, QColor> m_measureShades;
    void paintMeasureShades(QPainter& painter, QPointF origin, double top, int first, int last) const;
    std::vector<TimingMark> m_marks;
    double m_okMs = 150;
    void paintTimingStrip(QPainter& painter, QPointF origin, double top, int first, int last) const;
    bool m_followAhead = false;
    std::optional<int> m_firstMeasureNumber;
    std::shared_ptr<const MusicFont> m_font;
    Music m_music;
    int m_cursor = -1;
    std::set<int> m_missed;
    std::set<int> m_found;
    std::function<bool(int)> m_hidden;
    std::vector<Onset> m_onsets;
    Engraving m_engraving;
    double m_space = 8;
    int m_firstSystem = 0;
    int m_systemsShown = 1;
    bool m_laidOut = false;
};

} // namespace velmora
