// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

// A lowered line drawn inside its rectangle: a box (shadow above and left, highlight below and
// right) or an etched frame. It draws nothing else and takes no input.
class Bevel : public QWidget
{
    Q_OBJECT

public:
    enum class Shape { Box, Frame };

    Bevel(Shape shape, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Shape m_shape;
};
