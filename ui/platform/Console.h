// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Where the program's words before its window go: its standard output and error where it has
// them (a terminal, a pipe, a file). A Windows program has none of its own: started from a
// console it writes into that console, and started without one (from the Start menu, from
// Explorer) it shows the text in a box. ConsoleUnix.cpp and windows/ConsoleWindows.cpp.
class Console
{
public:
    enum class Stream { Output, Error };

    // Writes the text in full; false, with the reason on standard error, when it could not.
    static bool write(Stream stream, const QString &text);
};
