// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// <windows.h> defines TextOut as a macro: Windows files include ui/platform/windows/WindowsApi.h
// instead.
#ifdef TextOut
#error "TextOut is a macro here: include ui/platform/windows/WindowsApi.h, not <windows.h>"
#endif

#include "common/Colour.h"

#include <string>
#include <variant>
#include <vector>

namespace picture {

using common::Colour;

// One drawing operation of the division picture, in the terms of a classic canvas: shapes cover
// x from x1 to x2 - 1 and y from y1 to y2 - 1; text is placed by its cell's top-left corner.
struct PenColor
{
    Colour colour;
    bool operator==(const PenColor &) const = default;
};

struct BrushColor
{
    Colour colour;
    bool operator==(const BrushColor &) const = default;
};

struct BrushSolid
{
    bool operator==(const BrushSolid &) const = default;
};

struct FontColor
{
    Colour colour;
    bool operator==(const FontColor &) const = default;
};

struct FontName
{
    std::string name;
    bool operator==(const FontName &) const = default;
};

struct FontSize
{
    int points = 0;
    bool operator==(const FontSize &) const = default;
};

struct Rectangle
{
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool operator==(const Rectangle &) const = default;
};

struct Ellipse
{
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool operator==(const Ellipse &) const = default;
};

struct TextOut
{
    int x = 0, y = 0;
    std::string text;
    bool operator==(const TextOut &) const = default;
};

struct Pause
{
    int milliseconds = 0;
    bool operator==(const Pause &) const = default;
};

using PictureStep = std::variant<PenColor, BrushColor, BrushSolid, FontColor, FontName, FontSize,
                                 Rectangle, Ellipse, TextOut, Pause>;
using PicturePlan = std::vector<PictureStep>;

// A one-line description of a step, for diagnostics and readable test failures.
std::string describe(const PictureStep &step);

} // namespace picture
