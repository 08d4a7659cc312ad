// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace drill {

// The program's one pseudo-random source: a 32-bit linear congruential state.
class RandomSource
{
public:
    void seed(std::uint32_t state) { m_state = state; }
    std::uint32_t state() const { return m_state; }

    // Seeds from the milliseconds since midnight UTC.
    void Randomize();

    // A draw from 0 to n - 1, for n >= 1.
    std::int32_t Random(std::int32_t n);

    static std::uint32_t millisecondsSinceMidnightUtc();

private:
    std::uint32_t m_state = 0;
};

} // namespace drill
