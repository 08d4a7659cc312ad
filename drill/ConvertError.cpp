// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill/ConvertError.h"

namespace drill {

// Carries the full text of a failed conversion and shapes it for display.
ConvertError::ConvertError(const std::string &message)
    : std::runtime_error(message)
    , m_message(message)
{ }

std::string ConvertError::boxText(const std::string &message)
{
    std::string text = message;
    // The cast keeps bytes above 127 from comparing as negative; "value" gains a stop, "value!"
    // does not.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.')
        text.push_back('.');
    return text;
}

} // namespace drill
