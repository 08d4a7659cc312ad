// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/web/ScreenFit.h"

#include <algorithm>
#include <cmath>

double ScreenFit::scale(QSizeF screen, const LayoutSize &layoutSize)
{
    if (screen.isEmpty())
        return 1.0;
    double scale = 1.0;
    // The layout grows as the screen it is placed for widens, and that screen widens as the scale
    // falls: a few rounds settle it.
    for (int round = 0; round < 4; ++round) {
        const QSize needed = layoutSize(int(screen.width() / scale));
        if (needed.isEmpty())
            break;
        const double fits
            = std::min(screen.width() / needed.width(), screen.height() / needed.height());
        if (fits >= scale)
            break;
        // In whole steps, exact in binary: the screen Qt makes of the scale is never a pixel
        // short of the layout.
        scale = std::max(std::floor(fits / Step) * Step, Smallest);
    }
    return scale;
}
