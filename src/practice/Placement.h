// SPDX-License-Identifier: GPL-3.0-or-later
// The placement test: pages in time that climb the reading path, several
// steps at a time while the learner keeps up, then narrowing down to the
// step where accuracy drops; at most six minutes of music. It gives the
// step to start at and a reading score. The pages come from one seed, so
// the same test can be given again. No widgets and no real time.
#pragma once

#include "Path.h"
#include "ReadingScore.h"

#include <cstdint>
#include <vector>

namespace velmora {

struct PlacementResult {
    int highestPassed = -1; // the highest step whose page passed; -1: not even the first
    int startStep = 0; // where to practise: the step after it (the last step when all passed)
    ScoreFigures figures;
    int score = 0;
    std::vector<PageFigures> pages; // as played, in order
    std::int64_t musicMs = 0; // of all the pages played
    bool operator==(const PlacementResult&) const = default;
};

class PlacementTest {
public:
    static constexpr std::int64_t LongestMusicMs = 6 * 60 * 1000;
    static constexpr int StepsUp = 4; // the climb while every page passes
    // A page decides its step alone when it is this much below the step's
    // marks (out of reach) or, while the test still climbs, this much above
    // them (passed); else a second page at the step follows and both together decide.
    static constexpr double ClearMargin = 0.05;
    static constexpr double FarMargin = 0.20;

    explicit PlacementTest(std::uint32_t seed, const std::vector<PathStep>& path = readingPath());

    const std::vector<PathStep>& path() const { return m_path; }
    bool isOver() const { return m_over; }
    // The page to play now (while the test is not over).
    const PathPage& page() const { return m_page; }
    int pageNumber() const { return static_cast<int>(m_pages.size()) + 1; } // from 1
    std::int64_t musicMs() const { return m_musicMs; } // of the pages played so far

    // The page under way was played: the test climbs, narrows down or ends.
    void pageOver(const PageFigures& figures);
    // Where it stands: once over, the placement; before, what the pages so far say.
    PlacementResult result() const;

private:
    void choose(int step);
    std::vector<PathStep> m_path;
    std::uint32_t m_seed = 0;
    PathPage m_page;
    std::vector<PageFigures> m_pages;
    std::int64_t m_musicMs = 0;
    int m_highestPassed = -1;
    int m_lowestFailed = 0; // the path's size while no step is out of reach
    bool m_secondPage = false; // the page under way is the second at its step
    bool m_over = false;
};

} // namespace velmora
