// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Image.h"

#include <QImageReader>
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
    painter.drawImage(QPoint(0, 0), picture());
}

// Drawn at the device's pixels onto the parent's colour, which is what shows where the picture
// draws nothing: the same pixels as drawing the picture straight onto the parent.
const QImage &Image::picture()
{
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (m_picture.isNull() || m_picture.size() != pixels) {
        QImageReader reader(m_resource, "svg");
        reader.setAutoDetectImageFormat(false);
        reader.setScaledSize(pixels);
        const QWidget *parent = parentWidget();
        reader.setBackgroundColor(parent ? parent->palette().color(parent->backgroundRole())
                                         : palette().color(backgroundRole()));
        m_picture = reader.read();
        m_picture.setDevicePixelRatio(ratio);
    }
    return m_picture;
}
