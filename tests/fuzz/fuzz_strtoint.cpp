// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target for the integer conversion: any byte string either converts, and then its
// value reads back from its decimal text, or fails with the message that names the whole text.

#include "drill/ConvertError.h"
#include "drill/IntegerText.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    try {
        const std::int32_t value = drill::StrToInt(text);
        if (drill::StrToInt(drill::IntToStr(value)) != value)
            __builtin_trap();
    } catch (const drill::ConvertError &error) {
        if (error.message() != "'" + text + "' is not a valid integer value")
            __builtin_trap();
    }
    return 0;
}
