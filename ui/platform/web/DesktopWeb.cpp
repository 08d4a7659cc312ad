// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/Desktop.h"

// In a browser the page is the desktop, always there. Every program there is called
// "this.program"; this one's files are contafila.js and contafila.wasm, and the title it makes
// from its file name comes from that name.
bool Desktop::given(int argc, char *argv[])
{
    static char name[] = "contafila";
    if (argc > 0)
        argv[0] = name;
    return true;
}

QString Desktop::noDesktopMessage()
{
    return {};
}

// The font travels with the program, with the others the window uses (PageWeb.cpp).
QString Desktop::classicDialogFontFile()
{
    return QStringLiteral(":/fonts/ms_sans_serif.ttf");
}
