// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QApplication;

// The web page around the program, where it runs in a browser (PageWeb.cpp); elsewhere there is
// none and these do nothing (PageNone.cpp).
class Page
{
public:
    // Before the application object: what Qt must know of the page when it starts.
    static void prepare();
    // Readies what the page gives the window: its fonts, a live region that speaks the screen
    // reader's sentences, and the device's on-screen keyboard for the answer box.
    static void attach(QApplication &application);
    // A page's event loop never returns to main, and its object is gone from the stack that
    // started it: nothing may quit it. There the program ends once the handler that ended it has
    // returned, the window goes and the page says so; true where that is how it ends.
    static bool endOnceIdle();
};
