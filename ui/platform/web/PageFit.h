// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/platform/web/ScreenFit.h"

#include <functional>

// Keeps the window's layout whole on a page too small for it (ScreenFit), as the page is
// rotated, resized or zoomed. Qt scales its pixels by a factor that cannot change once it has
// started, times one from the screen's dots per inch, which can but is never below 1: the first
// is the smallest scale, and the page sets the dots per inch for the rest. The device pixel ratio
// the page reports is divided by the same scale, so that Qt still draws at the device's own
// resolution and the browser scales the window as one picture.
class PageFit
{
public:
    // Before the application object: Qt's fixed factor, and the scale taken as it is, not
    // rounded to whole pixels.
    static void prepare();
    // Fits the window now and whenever the page's size changes.
    // rescaled is called once Qt has the new scale.
    static void follow(ScreenFit::LayoutSize layoutSize, std::function<void()> rescaled);
    // The page's pixels to each of the window's, for what the page places over the window.
    static double scale();
};
