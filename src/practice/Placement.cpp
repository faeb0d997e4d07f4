// SPDX-License-Identifier: GPL-3.0-or-later
#include "Placement.h"

#include <algorithm>

namespace velmora {

namespace {

// Each page its own seed, so that a step tried again gets another page.
std::uint32_t pageSeed(std::uint32_t seed, int page) { return seed * 2654435761u + static_cast<std::uint32_t>(page) * 40503u + 1u; }

} // namespace

PlacementTest::PlacementTest(std::uint32_t seed, const std::vector<PathStep>& path)
    : m_path(path)
    , m_seed(seed)
    , m_lowestFailed(static_cast<int>(path.size()))
{
    if (m_path.empty())
        m_over = true;
    else
        choose(0);
}

void PlacementTest::choose(int step)
{
    m_page = makePathPage(m_path, step, pageSeed(m_seed, static_cast<int>(m_pages.size())));
    // Six minutes of music at most: a page that would end after them is not played.
    if (m_musicMs + pageMusicMs(m_page) > LongestMusicMs)
        m_over = true;
}

// Up by StepsUp while pages pass; then halfway between the highest step
// passed and the lowest out of reach, until they are neighbours. One page
// decides a step only when it is far below its marks or, on the way up,
// clearly above them; otherwise a second page at that step follows and the
// two together decide, so that neither a slip nor a lucky page near where
// reading stops moves the placement.
void PlacementTest::pageOver(const PageFigures& figures)
{
    if (m_over)
        return;
    m_pages.push_back(figures);
    m_musicMs += pageMusicMs(m_page);
    const int step = m_page.step;
    const int size = static_cast<int>(m_path.size());
    const PathStep& row = m_path[static_cast<std::size_t>(step)];
    bool passed = false;
    if (!m_secondPage) {
        PathStep clearly = row;
        clearly.passPitch += ClearMargin;
        clearly.passRhythm += ClearMargin;
        PathStep far = row;
        far.passPitch -= FarMargin;
        far.passRhythm -= FarMargin;
        const bool climbing = m_lowestFailed == size;
        if (pagePasses(far, figures) && !(climbing && pagePasses(clearly, figures))) {
            m_secondPage = true;
            choose(step);
            return;
        }
        passed = pagePasses(far, figures);
    } else {
        PageFigures together = figures;
        const PageFigures& first = m_pages[m_pages.size() - 2];
        together.notes += first.notes;
        together.pitchRight += first.pitchRight;
        together.inTime += first.inTime;
        together.tempo = std::min(together.tempo, first.tempo);
        passed = pagePasses(row, together);
        m_secondPage = false;
    }
    if (passed)
        m_highestPassed = std::max(m_highestPassed, step);
    else
        m_lowestFailed = std::min(m_lowestFailed, step);
    if (m_lowestFailed <= m_highestPassed + 1 || m_highestPassed == size - 1) {
        m_over = true;
        return;
    }
    if (m_lowestFailed == size)
        choose(std::min(m_highestPassed + StepsUp, size - 1));
    else
        choose((m_highestPassed + m_lowestFailed) / 2 + ((m_highestPassed + m_lowestFailed) % 2 != 0 ? 1 : 0));
}

PlacementResult PlacementTest::result() const
{
    PlacementResult result;
    result.highestPassed = m_highestPassed;
    result.startStep = std::clamp(m_highestPassed + 1, 0, std::max(0, static_cast<int>(m_path.size()) - 1));
    result.figures = scoreFiguresOf(m_path, m_highestPassed, m_pages);
    result.score = readingScore(result.figures);
    result.pages = m_pages;
    result.musicMs = m_musicMs;
    return result;
}

} // namespace velmora
