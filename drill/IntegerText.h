// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>

namespace drill {

// The program's numbers as texts: plain decimal digits out, the platform's integer conversion in.
std::string IntToStr(std::int32_t value);

// Throws ConvertError with "'<text>' is not a valid integer value" when the text is not a number.
std::int32_t StrToInt(const std::string &text);

} // namespace drill
