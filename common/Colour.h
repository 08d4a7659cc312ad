// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace common {

// Holds a colour as three 8-bit channels without any toolkit type, black unless set, and names a
// few as inline constants that several sources can include together.
struct Colour
{
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    bool operator==(const Colour &) const = default;
};

inline constexpr Colour clBlack {0, 0, 0};
inline constexpr Colour clRed {255, 0, 0};
inline constexpr Colour clYellow {255, 255, 0};
inline constexpr Colour clBlue {0, 0, 255};
inline constexpr Colour clFuchsia {255, 0, 255};
inline constexpr Colour clCream {255, 251, 240};

} // namespace common
