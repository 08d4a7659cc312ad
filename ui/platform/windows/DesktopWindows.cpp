// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/Desktop.h"

// A Windows program always has its desktop.
bool Desktop::given(int, char *[])
{
    return true;
}

QString Desktop::noDesktopMessage()
{
    return {};
}

// "MS Sans Serif" is one of the system's own fonts, found by its name.
QString Desktop::classicDialogFontFile()
{
    return {};
}
