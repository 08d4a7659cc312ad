// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/controls/ClassicLook.h"
#include "ui/platform/Page.h"
#include "ui/services/StartUpMessages.h"

#include <QApplication>
#include <QRect>
#include <QString>

#include <exception>

class QWidget;

// What the program needs of its application object beyond Qt's: the title made from the program
// file's name, and the one place where an error that leaves a handler is reported.
class Application
{
public:
    // Makes the application object as the program has it, with the classic look, its names
    // and its screen-reader roles, and runs body with it: the program, a test or a benchmark.
    template<class Body> static int run(int &argc, char **argv, Body body)
    {
        refuseUnusableScaleFactor();
        ClassicLook::prepare();
        // After the classic look's rounding of Qt's scale, which a page sets for itself.
        Page::prepare();
        StartUpMessages held(argc, argv);
        QApplication application(argc, argv);
        held.release();
        setUp(application);
        return finish(body(application));
    }

    // The file name after the last path separator, cut at its first full stop, every letter
    // after the first in lower case: "C:\\APPS\\ABC.EXE" gives "Abc".
    static QString titleFromFileName(const QString &path);
    static QString Title();

    // Shows the standard error box for an error and waits until it is closed; tells where the
    // box stood on the screen.
    static QRect ShowException(const std::exception &error, QWidget *parent);

    // Ends the event loop once the current handler has returned.
    static void Terminate();

    // Past this scale factor not even an 8K screen (7680 × 4320) holds the window's 627 × 474
    // logical pixels.
    static constexpr double MaxScaleFactor = 8.0;

private:
    // Qt takes QT_SCALE_FACTOR as it is given: zero, a negative, an infinite or a huge factor
    // leaves it without a window it can make, and the program without a word. Such a factor is
    // dropped, with one line on standard error, and the program runs at a ratio of 1.
    static void refuseUnusableScaleFactor();
    static void setUp(QApplication &application);
    // Called once the event loop is over and the window is gone, with the program's status.
    static int finish(int status);
};
