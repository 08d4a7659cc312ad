// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/Desktop.h"

#include "ui/services/Translation.h"

#include <cstdlib>
#include <cstring>

bool Desktop::given(int argc, char *argv[])
{
    for (const char *variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (const char *value = std::getenv(variable); value && *value)
            return true;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0)
            return true;
    return false;
}

QString Desktop::noDesktopMessage()
{
    return Translation::text(
        "Desktop",
        QT_TRANSLATE_NOOP("Desktop", "contafila: needs a graphical desktop (X11 or Wayland)"));
}

// The classic dialog font as Wine's fonts package ships it, outside fontconfig's folders.
QString Desktop::classicDialogFontFile()
{
    return QStringLiteral("/usr/share/wine/fonts/ms_sans_serif.ttf");
}
