// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QApplication;
class QFontMetrics;
class QPainter;
class QRect;
class QWidget;

// The classic desktop look the window is drawn in: the "Windows" style, its grey palette, and
// the classic dialog font where the machine has it.
class ClassicLook
{
public:
    static inline const QColor clBtnFace {192, 192, 192};
    static inline const QColor clBtnShadow {128, 128, 128};
    static inline const QColor clBtnHighlight {255, 255, 255};
    static inline const QColor clWindowText {0, 0, 0};
    static inline const QColor clWindowFrame {0, 0, 0};

    // The classic families the window asks for, and its own font: 11 pixels at 96 dpi.
    static inline const QString DialogFamily = QStringLiteral("MS Sans Serif");
    static inline const QString Arial = QStringLiteral("Arial");
    static constexpr int WindowFontPixels = 11;
    static constexpr int DesignDpi = 96;
    // The window font's height at a screen's pixels per inch, rounded.
    static int windowFontPixels(double dpi);

    // Call before the application object exists: whole device pixel ratios only; the rest of a
    // screen's scale is left to the window, which lays itself out for the screen's pixels per
    // inch as classic desktop programs do.
    static void prepare();
    // Once the application object exists and before any window is made: the style, the palette,
    // the font families and the application's font. The classic dialog font, from its file or
    // the system's own where there is no file, is used only at a device pixel ratio of 1, where
    // its one good strike is drawn as it is.
    static void apply(QApplication &application, const QString &dialogFontFile);

    // A one-pixel outline just inside the rectangle: top and left in one colour, bottom and right
    // in another, every pixel placed exactly.
    static void drawEdges(QPainter &painter, const QRect &rect, const QColor &topLeft,
                          const QColor &bottomRight);

    // A font by its classic family name and character height in pixels.
    static QFont font(const QString &family, int pixelSize, bool bold = false, bool italic = false);
    // The installed family that stands for a classic one: the metric-compatible sans serif for
    // "Arial", asked for by its own name, so that no font request goes through the aliases.
    static QString family(const QString &classicFamily);
    // The height of a text line in a font: its cell, without leading.
    static int textHeight(const QFontMetrics &metrics);
    // The colour a control without a background of its own stands on: its parent's.
    static QColor parentColour(const QWidget *control);

private:
    static void findFonts(const QString &dialogFontFile);

    static inline QString s_dialogFamily;
    static inline QString s_sansFamily;
};
