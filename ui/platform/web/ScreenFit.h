// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSize>
#include <QSizeF>

#include <functional>

// A screen smaller than the window's layout, a phone's or a page zoomed in, shows the layout
// whole: the window is drawn at its own pixels and scaled down as one picture.
class ScreenFit
{
public:
    // The room the layout takes on a screen that many of the window's pixels wide, where the
    // window places its panel by that width.
    using LayoutSize = std::function<QSize(int screenWidth)>;

    // The screen's pixels to each of the window's: 1 where the layout has room, otherwise the
    // largest scale that gives it room, never less than Smallest.
    static double scale(QSizeF screen, const LayoutSize &layoutSize);

    static constexpr double Smallest = 0.25;
    static constexpr double Step = 1.0 / 1024;
};
