// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/controls/Label.h"

#include "ui/controls/ClassicLook.h"

#include <QEvent>
#include <QPainter>

// Paints one line of text in a widget whose size follows that text: construction, a new caption
// and a font change all go through autoSize, which resizes without moving the widget. The
// opaque-paint attribute set here tells Qt not to erase beforehand, so paintEvent has to fill the
// whole rectangle before it draws.
Label::Label(const QString &caption, QWidget *parent)
    : QWidget(parent)
    , m_caption(caption)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(caption);
    autoSize();
}

void Label::setCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    setAccessibleName(caption);
    autoSize();
    update();
}

void Label::setColour(const QColor &colour)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, colour);
    setPalette(palette);
}

void Label::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), ClassicLook::parentColour(this));
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    // drawText takes the baseline, so the ascent puts the top of the text at y = 0.
    painter.drawText(0, fontMetrics().ascent(), m_caption);
}

void Label::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        autoSize();
    QWidget::changeEvent(event);
}

void Label::autoSize()
{
    const QFontMetrics metrics = fontMetrics();
    resize(metrics.horizontalAdvance(m_caption), ClassicLook::textHeight(metrics));
}
