// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// What differs between the desktops the program runs on, asked before or while it starts. Each
// platform has its own answers (DesktopUnix.cpp on Linux, windows/DesktopWindows.cpp on Windows).
class Desktop
{
public:
    // Whether a graphical desktop was given to the program at all, before the toolkit looks.
    static bool given(int argc, char *argv[]);
    // What to say when none was: one line, in the desktop's language.
    static QString noDesktopMessage();
    // A file holding the classic dialog font where the system has no font of that name, or
    // nothing where it has one.
    static QString classicDialogFontFile();
};
