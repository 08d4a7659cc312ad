// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProxyStyle>

// The "Windows" style, with its radio indicator drawn once for each look and size and copied
// after: drawn anew it is antialiased circles under clip regions, a third of the window's first
// paint with its thirteen radio buttons.
class ClassicStyle : public QProxyStyle
{
public:
    explicit ClassicStyle(QStyle *base);

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
};
