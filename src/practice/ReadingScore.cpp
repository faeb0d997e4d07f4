// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReadingScore.h"

namespace velmora {

int readingScore(const ScoreFigures&) { return 0; }

ScoreFigures scoreFiguresOf(const std::vector<PathStep>&, int, const std::vector<PageFigures>&) { return {}; }

} // namespace velmora
