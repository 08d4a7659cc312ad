// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/controls/Image.h"

#include "ui/controls/ClassicLook.h"

#include <QImageReader>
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
        QImageReader reader(m_resource, "svg");
        reader.setAutoDetectImageFormat(false);
        reader.setScaledSize(pixels);
        reader.setBackgroundColor(ClassicLook::parentColour(this));
        m_picture = reader.read();
        m_picture.setDevicePixelRatio(ratio);
        // A missing picture leaves the control blank; say so once, with the reader's reason.
        if (m_picture.isNull() && !m_warned) {
            m_warned = true;
            qWarning("contafila: cannot draw %s: %s", qPrintable(m_resource),
                     qPrintable(reader.errorString()));
        }
    }
    return m_picture;
}
