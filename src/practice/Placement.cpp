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

// Up by StepsUp while every page passes; a page below the marks is given
// again at its step (one slip on a short page can miss a mark), and the two
// pages together decide: below the marks, the step is out of reach. Then
// halfway between the highest step passed and the lowest out of reach, until
// they are neighbours.
void PlacementTest::pageOver(const PageFigures& figures)
{
    if (m_over)
        return;
    m_pages.push_back(figures);
    m_musicMs += pageMusicMs(m_page);
    const int step = m_page.step;
    const int size = static_cast<int>(m_path.size());
    PageFigures together = figures;
    for (std::size_t p = m_pages.size() - 1 - static_cast<std::size_t>(m_failuresHere); p + 1 < m_pages.size(); ++p) {
        together.notes += m_pages[p].notes;
        together.pitchRight += m_pages[p].pitchRight;
        together.inTime += m_pages[p].inTime;
        together.tempo = std::min(together.tempo, m_pages[p].tempo);
    }
    if (pagePasses(m_path[static_cast<std::size_t>(step)], together)) {
        m_highestPassed = std::max(m_highestPassed, step);
        m_failuresHere = 0;
    } else if (++m_failuresHere >= FailuresAtAStep) {
        m_lowestFailed = std::min(m_lowestFailed, step);
        m_failuresHere = 0;
    } else {
        choose(step);
        return;
    }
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
