// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/Desktop.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstring>

// A Windows program always has its desktop. Its fonts are drawn through GDI, as Qt drew them up
// to 6.7: Qt 6.8 takes DirectWrite, which has no bitmap fonts, and the classic dialog font
// "MS Sans Serif" is one. A platform named by the user is left as it is.
bool Desktop::given(int argc, char *argv[])
{
    bool named = !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    for (int i = 1; i < argc && !named; ++i)
        named = std::strcmp(argv[i], "-platform") == 0;
    if (!named)
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("windows:fontengine=gdi"));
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
