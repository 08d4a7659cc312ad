// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

// What the program answers before it needs a display: --help and --version, an option or an
// argument it does not know (status 2), and a clear word when there is no graphical desktop to
// show the window on. The toolkit's own options are left to it.
class CommandLine
{
public:
    // The exit status when the program ends here, or nothing when it goes on to show its window.
    static std::optional<int> earlyExit(int argc, char *argv[]);
};
