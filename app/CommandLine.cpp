// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CommandLine.h"

#include "ui/platform/AppInfo.h"
#include "ui/platform/Desktop.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr char Help[] = R"(Usage: contafila [OPTION]
Practise the division tables up to ten. One full-screen window asks, in Italian, how many times
a divisor is contained in a number, judges the answer with a smiling or a frowning face and two
counters, and draws the number as rows of balls, at once or row by row.

Keys:
  Enter            check the answer, or click the focused button
  Tab, Shift+Tab   go round the answer box, the buttons and the two choices
  arrow keys       choose another divisor or pace; on a button, go to the next control
  Alt+E            end the program, as the button ESCI does

The program reads no file and writes none, and keeps no settings: the score lasts until it
ends. It needs a graphical desktop (X11 or Wayland).

Options:
  --help           show this help and exit
  --version        show the version and exit
)";

// Writes the text out in full, or says on standard error why it could not.
bool printed(const char *text)
{
    if (std::fputs(text, stdout) >= 0 && std::fflush(stdout) == 0)
        return true;
    std::fprintf(stderr, "contafila: %s\n", std::strerror(errno));
    return false;
}

} // namespace

std::optional<int> CommandLine::earlyExit(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0)
            return printed(Help) ? 0 : 1;
        if (std::strcmp(argv[i], "--version") == 0) {
            const std::string version = std::string("contafila ") + AppInfo::Version + "\n";
            return printed(version.c_str()) ? 0 : 1;
        }
    }
    if (!Desktop::given(argc, argv)) {
        std::fputs(Desktop::noDesktopMessage(), stderr);
        return 1;
    }
    return std::nullopt;
}
