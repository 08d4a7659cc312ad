// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CommandLine.h"
#include "ui/Unit1.h"
#include "ui/platform/Application.h"

// Lets the command line end the program first; otherwise the window lives inside the callback, so
// it is destroyed before the application object.
int main(int argc, char *argv[])
{
    if (const auto status = CommandLine::earlyExit(argc, argv))
        return *status;
    return Application::run(argc, argv, [](QApplication &application) {
        TForm1 Form1;
        Form1.showFullScreenFrameless();
        return application.exec();
    });
}
