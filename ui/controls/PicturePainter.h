// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "picture/PictureStep.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>

#include <optional>

class QPainter;

// Plays the division picture's steps onto a QPainter as a classic canvas would: shapes cover x
// from x1 to x2 - 1 and y from y1 to y2 - 1, text stands by its cell's top-left corner, and pen,
// brush and font carry over from one step to the next.
class PicturePainter
{
public:
    // Where playing stopped: at a pause of that length with more steps after it, or at the end.
    struct Stop
    {
        int pauseMilliseconds = 0;
        bool more = false;
    };

    PicturePainter(QPainter &painter, int dotsPerInch);

    // Plays from the first step up to the stage-th pause (counted from 1), or to the end.
    Stop play(const picture::PicturePlan &plan, int stage);

    void operator()(const picture::PenColor &step);
    void operator()(const picture::BrushColor &step);
    void operator()(const picture::BrushSolid &step);
    void operator()(const picture::FontColor &step);
    void operator()(const picture::FontName &step);
    void operator()(const picture::FontSize &step);
    void operator()(const picture::Rectangle &step);
    void operator()(const picture::Ellipse &step);
    void operator()(const picture::TextOut &step);
    void operator()(const picture::Pause &step);

    static QColor toQColor(common::Colour colour);

private:
    QPainter &m_painter;
    int m_dotsPerInch;
    QColor m_pen = Qt::black;
    QColor m_brush = Qt::white;
    bool m_brushSolid = true;
    QColor m_fontColour = Qt::black;
    QString m_fontName = QStringLiteral("Arial");
    int m_fontPoints = 8;
    // The font as last built from name and size, kept until either changes.
    std::optional<QFont> m_font;
    std::optional<QFontMetrics> m_metrics;
    // The last ellipse drawn, as an image of its pixels: a picture repeats the same ball hundreds
    // of times, and copying an aliased shape gives exactly the pixels of drawing it again.
    struct Sprite
    {
        QSize size;
        QRgb pen = 0;
        QRgb brush = 0;
        bool solid = false;
        QImage image;
    } m_ellipse;
};
