// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture/DivisionPicture.h"

#include <algorithm>
#include <string>

namespace picture {

PicturePlan DivisionPicture::DrawRows(int D, int Q)
{
    return draw(D, Q, 0);
}

PicturePlan DivisionPicture::DrawRowsSlowly(int D, int Q)
{
    return draw(D, Q, StagePause);
}

PicturePlan DivisionPicture::draw(int D, int Q, int pause)
{
    PicturePlan plan;
    if (Q <= 0)
        return plan;
    // Each stage i draws a frame and a total (8 steps), i rows of 11 steps plus 4 per ball, and
    // perhaps a pause: reserving it all at once saves the copies of a growing vector.
    const auto rowSteps = static_cast<std::size_t>(11 + 4 * std::max(D, 0));
    const auto stages = static_cast<std::size_t>(Q);
    plan.reserve(stages * (pause > 0 ? 9 : 8) + stages * (stages + 1) / 2 * rowSteps);

    const auto DrawBall = [&](int X, int Y) {
        plan.emplace_back(PenColor {common::clBlack});
        plan.emplace_back(BrushColor {common::clBlue});
        plan.emplace_back(BrushSolid {});
        plan.emplace_back(Ellipse {X, Y, X + BallSize, Y + BallSize});
    };
    // Leaves the brush style alone: it is solid at the start of a paint and after every ball.
    const auto DrawBox = [&](int X1, int Y1, int X2, int Y2) {
        plan.emplace_back(PenColor {common::clRed});
        plan.emplace_back(BrushColor {common::clYellow});
        plan.emplace_back(Rectangle {X1, Y1, X2, Y2});
    };
    const auto TextLook = [&] {
        plan.emplace_back(FontColor {common::clBlue});
        plan.emplace_back(BrushColor {common::clYellow});
        plan.emplace_back(FontName {TextFont});
        plan.emplace_back(FontSize {TextPoints});
    };
    const auto DrawRow = [&](int Top) {
        DrawBox(0, Top, 28, Top + RowHeight);
        TextLook();
        plan.emplace_back(TextOut {4, Top + 1, std::to_string(D)});
        DrawBox(38, Top, BallPitch * D + 40, Top + RowHeight);
        for (int k = 0; k < D; ++k)
            DrawBall(40 + BallPitch * k, Top + 2);
    };

    for (int i = 1; i <= Q; ++i) {
        DrawBox(35, 0, BallPitch * D + 79, RowPitch * i + 5);
        TextLook();
        plan.emplace_back(
            TextOut {BallPitch * D + 45, (RowPitch * i + 5) / 2 - 12, std::to_string(D * i)});
        for (int j = 0; j < i; ++j)
            DrawRow(3 + RowPitch * j);
        if (pause > 0)
            plan.emplace_back(Pause {pause});
    }
    return plan;
}

} // namespace picture
