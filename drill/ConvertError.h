// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <stdexcept>
#include <string>

namespace drill {

// The error of a text that is not a number. It leaves the handler that converted the text and is
// reported by the application's error box.
class ConvertError : public std::runtime_error
{
public:
    explicit ConvertError(const std::string &message);

    // The whole message, also where the text held a NUL character that what() would end at.
    const std::string &message() const { return m_message; }

    // The error box's text: the message, with a full stop added when its last character sorts
    // above the full stop (a letter or a digit does).
    static std::string boxText(const std::string &message);

private:
    std::string m_message;
};

} // namespace drill
