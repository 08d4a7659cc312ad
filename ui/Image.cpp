#include "ui/Image.h"

#include <QPainter>

Image::Image(const QString &resource, QWidget *parent)
    : QWidget(parent)
    , m_renderer(resource)
{
    m_renderer.setAspectRatioMode(Qt::IgnoreAspectRatio);
    setFocusPolicy(Qt::NoFocus);
}

void Image::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    m_renderer.render(&painter, QRectF(rect()));
}
