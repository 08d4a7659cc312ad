// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSize>

#include <functional>

class Announcer;
class PaintBox;
class QApplication;
class QLineEdit;

// The web page around the program, where it runs in a browser (web/PageWeb.cpp); elsewhere there is
// none and these do nothing (PageNone.cpp).
class Page
{
public:
    // Before the application object: what Qt must know of the page when it starts.
    static void prepare();
    // Readies what the page gives the application: the window's fonts and the picture's pause.
    static void attach(QApplication &application);
    // Readies what the page does for the window, handed the controls it serves: speaks the
    // announcer's sentences, brings the device's keyboard up over the answer box, and keeps the
    // input that comes while the picture is built for after it.
    static void attachWindow(QLineEdit *answerBox, Announcer *announcer, PaintBox *picture);
    // Where the screen can be smaller than the window's layout (a page on a phone), scales the
    // window down until the layout shows whole; layoutSize gives the room the layout takes on a
    // screen that many of the window's pixels wide.
    static void fitLayout(const std::function<QSize(int screenWidth)> &layoutSize);
    // A page's event loop never returns to main, and its object is gone from the stack that
    // started it: nothing may quit it. There the program ends once the handler that ended it has
    // returned, the window goes and the page says so; true where that is how it ends.
    static bool endOnceIdle();
};
