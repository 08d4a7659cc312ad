// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "picture/PictureStep.h"

namespace picture {

// N : D drawn as Q rows of D balls inside a yellow frame, with the running total beside them.
// Stage i draws the whole picture of i rows again from the top, so each stage is complete.
class DivisionPicture
{
public:
    static constexpr int StagePause = 1100;
    static constexpr int RowPitch = 25;
    static constexpr int RowHeight = 24;
    static constexpr int BallPitch = 22;
    static constexpr int BallSize = 20;
    static constexpr int TextPoints = 14;
    static constexpr const char *TextFont = "Arial";

    static PicturePlan DrawRows(int D, int Q);
    static PicturePlan DrawRowsSlowly(int D, int Q);

private:
    static PicturePlan draw(int D, int Q, int pause);
};

} // namespace picture
