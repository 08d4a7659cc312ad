// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture/PictureStep.h"

#include <cstdio>

namespace picture {

namespace {

// Puts red first, with two upper-case digits per channel: red 255, green 128, blue 0 gives
// "FF8000".
std::string hex(Colour c)
{
    // Six digits and the terminating zero fill seven bytes while each channel stays within 0 to
    // 255.
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02X%02X%02X", c.red, c.green, c.blue);
    return buffer;
}

std::string corners(int x1, int y1, int x2, int y2)
{
    // The first ball of the first row gives "40,5,60,25"; x2 and y2 are the exclusive edges, not a
    // width and height.
    return std::to_string(x1) + ',' + std::to_string(y1) + ',' + std::to_string(x2) + ','
        + std::to_string(y2);
}

// Visitor for describe(): std::visit needs a match for every alternative, so a step type added to
// PictureStep without an overload here stops the build.
struct Describer
{
    std::string operator()(const PenColor &s) const { return "pen " + hex(s.colour); }
    std::string operator()(const BrushColor &s) const { return "brush " + hex(s.colour); }
    std::string operator()(const BrushSolid &) const { return "solid"; }
    std::string operator()(const FontColor &s) const { return "fontcolor " + hex(s.colour); }
    std::string operator()(const FontName &s) const { return "fontname " + s.name; }
    std::string operator()(const FontSize &s) const
    {
        return "fontsize " + std::to_string(s.points);
    }
    std::string operator()(const Rectangle &s) const
    {
        return "rect " + corners(s.x1, s.y1, s.x2, s.y2);
    }
    std::string operator()(const Ellipse &s) const
    {
        return "ellipse " + corners(s.x1, s.y1, s.x2, s.y2);
    }
    std::string operator()(const TextOut &s) const
    {
        // The text goes last and unescaped, so its own spaces or commas cannot be confused with
        // the coordinates.
        return "text " + std::to_string(s.x) + ',' + std::to_string(s.y) + ' ' + s.text;
    }
    std::string operator()(const Pause &s) const
    {
        return "pause " + std::to_string(s.milliseconds);
    }
};

} // namespace

std::string describe(const PictureStep &step)
{
    return std::visit(Describer {}, step);
}

} // namespace picture
