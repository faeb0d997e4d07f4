// SPDX-License-Identifier: GPL-3.0-or-later
#include "Today.h"

namespace velmora {

TodayPlan planToday(const TodayHistory&, const std::vector<PathStep>&, int) { return {}; }

PracticeDay practiceDayOf(std::int64_t, int) { return 0; }

std::string dayText(PracticeDay) { return {}; }

std::map<PracticeDay, std::int64_t> practiceByDay(const std::vector<PracticeStretch>&) { return {}; }

Streak streakOf(const std::map<PracticeDay, std::int64_t>&, PracticeDay, int) { return {}; }

} // namespace velmora
