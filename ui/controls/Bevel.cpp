// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/controls/Bevel.h"

#include "ui/controls/ClassicLook.h"

#include <QPainter>

// Draws its line with one or two one-pixel outlines from ClassicLook, chosen by the shape fixed at
// construction; it keeps no other state.
Bevel::Bevel(Shape shape, QWidget *parent)
    : QWidget(parent)
    , m_shape(shape)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void Bevel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_shape == Shape::Box) {
        ClassicLook::drawEdges(painter, rect(), ClassicLook::clBtnShadow,
                               ClassicLook::clBtnHighlight);
        return;
    }
    // The two outlines are offset by one pixel and cross near two corners; the shadow is drawn
    // last, so it wins there.
    ClassicLook::drawEdges(painter, rect().adjusted(1, 1, 0, 0), ClassicLook::clBtnHighlight,
                           ClassicLook::clBtnHighlight);
    ClassicLook::drawEdges(painter, rect().adjusted(0, 0, -1, -1), ClassicLook::clBtnShadow,
                           ClassicLook::clBtnShadow);
}
