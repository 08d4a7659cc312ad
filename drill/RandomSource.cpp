// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill/RandomSource.h"

#include <chrono>

namespace drill {

void RandomSource::Randomize()
{
    seed(millisecondsSinceMidnightUtc());
}

// The state steps first; the draw is then the upper half of the 64-bit product n × state, which
// spreads the whole 32-bit state evenly over 0 … n - 1 without a modulo bias toward small values.
std::int32_t RandomSource::Random(std::int32_t n)
{
    m_state = m_state * 134775813u + 1u;
    const std::uint64_t product = std::uint64_t {static_cast<std::uint32_t>(n)} * m_state;
    return static_cast<std::int32_t>(product >> 32);
}

std::uint32_t RandomSource::millisecondsSinceMidnightUtc()
{
    using namespace std::chrono;
    const auto sinceEpoch = duration_cast<milliseconds>(system_clock::now().time_since_epoch());
    return static_cast<std::uint32_t>(sinceEpoch.count() % milliseconds(days(1)).count());
}

} // namespace drill
