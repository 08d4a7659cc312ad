// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/controls/Image.h"

#include "ui/controls/ClassicLook.h"
#include "ui/controls/RecordedDrawing.h"

#include <QPainter>
#include <QtDebug>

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
        const RecordedDrawing drawing(m_resource);
        if (!drawing.isValid() || pixels.isEmpty()) {
            // A missing picture leaves the control blank; say so once.
            if (!m_warned) {
                m_warned = true;
                qWarning("contafila: cannot draw %s", qPrintable(m_resource));
            }
            return m_picture;
        }
        m_picture = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        m_picture.fill(ClassicLook::parentColour(this));
        QPainter painter(&m_picture);
        drawing.play(&painter, QSizeF(pixels));
        painter.end();
        m_picture.setDevicePixelRatio(ratio);
    }
    return m_picture;
}
