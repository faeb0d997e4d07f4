// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Ports.h"

#include <random>

namespace velmora {

// Seeded once, from the system's entropy unless a seed is given.
class StandardRandom final : public RandomSource {
public:
    StandardRandom()
        : m_engine(std::random_device {}())
    {
    }
    explicit StandardRandom(std::uint32_t seed)
        : m_engine(seed)
    {
    }
    int uniform(int maxInclusive) override { return std::uniform_int_distribution<int>(0, maxInclusive)(m_engine); }

private:
    std::mt19937 m_engine;
};

} // namespace velmora
