// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill/IntegerText.h"

#include "drill/ConvertError.h"

namespace drill {

namespace {

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

[[noreturn]] void fail(const std::string &text)
{
    throw ConvertError("'" + text + "' is not a valid integer value");
}

} // namespace

std::string IntToStr(std::int32_t value)
{
    return std::to_string(value);
}

// Accepted: leading spaces (no other blank), then either an optional sign and decimal digits in
// the signed 32-bit range, or "$", "x", "X", "0x" or "0X" and at most eight significant
// hexadecimal digits, read as a 32-bit pattern ("$FFFFFFFF" is -1). Nothing may follow.
std::int32_t StrToInt(const std::string &text)
{
    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size && text[i] == ' ')
        ++i;
    if (i == size)
        fail(text);

    std::size_t hexStart = 0;
    if (text[i] == '$' || text[i] == 'x' || text[i] == 'X')
        hexStart = i + 1;
    else if (text[i] == '0' && i + 1 < size && (text[i + 1] == 'x' || text[i + 1] == 'X'))
        hexStart = i + 2;

    if (hexStart != 0) {
        if (hexStart == size)
            fail(text);
        std::uint32_t pattern = 0;
        int significant = 0;
        for (std::size_t j = hexStart; j < size; ++j) {
            const int digit = hexDigit(text[j]);
            if (digit < 0)
                fail(text);
            if ((pattern != 0 || digit != 0) && ++significant > 8)
                fail(text);
            pattern = pattern * 16 + static_cast<std::uint32_t>(digit);
        }
        return static_cast<std::int32_t>(pattern);
    }

    bool negative = false;
    if (text[i] == '+' || text[i] == '-') {
        negative = text[i] == '-';
        ++i;
    }
    if (i == size)
        fail(text);
    constexpr std::int64_t magnitudeLimit = std::int64_t {1} << 31;
    std::int64_t magnitude = 0;
    for (; i < size; ++i) {
        if (text[i] < '0' || text[i] > '9')
            fail(text);
        magnitude = magnitude * 10 + (text[i] - '0');
        if (magnitude > magnitudeLimit)
            fail(text);
    }
    if (!negative && magnitude == magnitudeLimit)
        fail(text);
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

} // namespace drill
