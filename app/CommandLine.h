// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

// What the program answers before it needs a display: --help and --version, and a clear word
// when there is no graphical desktop to show the window on. Every other argument is left to the
// toolkit, which takes its own options and ignores the rest.
class CommandLine
{
public:
    // The exit status when the program ends here, or nothing when it goes on to show its window.
    static std::optional<int> earlyExit(int argc, char *argv[]);
};
