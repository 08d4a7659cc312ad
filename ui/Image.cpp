// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Image.h"

#include <QPainter>

Image::Image(const QString &resource, QWidget *parent)
    : QWidget(parent)
    , m_resource(resource)
{
    setFocusPolicy(Qt::NoFocus);
}

void Image::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    renderer().render(&painter, QRectF(rect()));
}

QSvgRenderer &Image::renderer()
{
    if (!m_renderer) {
        m_renderer = std::make_unique<QSvgRenderer>(m_resource);
        m_renderer->setAspectRatioMode(Qt::IgnoreAspectRatio);
    }
    return *m_renderer;
}
