// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CommandLine.h"
#include "ui/AccessibleRoles.h"
#include "ui/AppInfo.h"
#include "ui/ClassicLook.h"
#include "ui/Unit1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    if (const auto status = CommandLine::earlyExit(argc, argv))
        return *status;

    ClassicLook::prepare();
    QApplication application(argc, argv);
    // The X11 window class and the Wayland app id, by which a desktop finds the program's entry.
    QApplication::setApplicationName(QLatin1String(AppInfo::Id));
    QApplication::setApplicationVersion(QLatin1String(AppInfo::Version));
    QGuiApplication::setDesktopFileName(QLatin1String(AppInfo::Id));
    ClassicLook::apply(application);
    AccessibleRoles::install();

    TForm1 Form1;
    Form1.showFullScreenFrameless();
    return application.exec();
}
