// SPDX-License-Identifier: GPL-3.0-or-later
#include "Placement.h"

namespace velmora {

PlacementTest::PlacementTest(std::uint32_t seed, const std::vector<PathStep>& path)
    : m_path(path)
    , m_seed(seed)
    , m_lowestFailed(static_cast<int>(path.size()))
{
    choose(0);
}

void PlacementTest::choose(int step) { m_page = makePathPage(m_path, step, m_seed); }

void PlacementTest::pageOver(const PageFigures& figures)
{
    m_pages.push_back(figures);
    m_over = true;
}

PlacementResult PlacementTest::result() const { return {}; }

} // namespace velmora
