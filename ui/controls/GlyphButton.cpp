// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/controls/GlyphButton.h"

#include "ui/controls/ClassicLook.h"
#include "ui/controls/PictureFile.h"

#include <QPainter>
#include <QStyleOptionButton>

namespace {

// Cuts the glyph bitmap into two pixmaps once, at construction, and afterwards paints the whole
// button by hand, taking only the bevel and the focus rectangle from the style. The caption stays
// in a member and is never handed to QPushButton as its text, so Qt finds no mnemonic in it to
// register. The enabled, pressed, active and focus states are read at each paint.
QPixmap transparentHalf(const QImage &glyph, int half, QRgb transparent)
{
    QImage image = glyph
                       .copy(half * GlyphButton::GlyphSize, 0, GlyphButton::GlyphSize,
                             GlyphButton::GlyphSize)
                       .convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & RGB_MASK) == (transparent & RGB_MASK))
                image.setPixel(x, y, qRgba(0, 0, 0, 0));
    return QPixmap::fromImage(image);
}

} // namespace

GlyphButton::GlyphButton(const QString &caption, const QString &glyphResource, QWidget *parent)
    : QPushButton(parent)
    , m_caption(caption)
{
    const QImage glyph = readPicture(glyphResource, "bmp");
    // A null image has no pixel to read; both pixmaps then come out null, and the button shows its
    // caption alone.
    const QRgb transparent = glyph.isNull() ? 0 : glyph.pixel(0, glyph.height() - 1);
    m_normal = transparentHalf(glyph, 0, transparent);
    m_disabled = transparentHalf(glyph, 1, transparent);
    setAutoDefault(false);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QString(caption).remove(QLatin1Char('&')));
}

void GlyphButton::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    update();
}

void GlyphButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    option.icon = {};
    // The active frame is drawn here from m_active, so the style must not add a default frame of
    // its own.
    option.features &= ~QStyleOptionButton::DefaultButton;
    if (m_active) {
        // The active button's one-pixel frame in the window-frame colour, the bevel inside it.
        const QRect r = rect();
        ClassicLook::drawEdges(painter, r, ClassicLook::clWindowFrame, ClassicLook::clWindowFrame);
        option.rect = r.adjusted(1, 1, -1, -1);
    }
    style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, this);

    const QFontMetrics metrics = fontMetrics();
    // Measured without the mark, which is drawn as an underline and takes no width.
    const QString plain = QString(m_caption).remove(QLatin1Char('&'));
    const int textWidth = metrics.horizontalAdvance(plain);
    const int textHeight = ClassicLook::textHeight(metrics);
    const int shift = isDown() ? 1 : 0;
    // Glyph, gap and caption are centred as one block: 75 wide with a 25-pixel caption gives (75 -
    // 16 - 4 - 25) / 2 = 15, so the text starts at 35; pressed, both move one pixel right and
    // down.
    const int left = (width() - GlyphSize - Spacing - textWidth) / 2 + shift;
    const int glyphTop = (height() - GlyphSize) / 2 + shift;
    painter.drawPixmap(left, glyphTop, isEnabled() ? m_normal : m_disabled);

    const QRect textRect(left + GlyphSize + Spacing, (height() - textHeight) / 2 + shift, textWidth,
                         textHeight);
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic;
    if (isEnabled()) {
        painter.setPen(ClassicLook::clWindowText);
        painter.drawText(textRect, flags, m_caption);
    } else {
        // The highlight copy goes first, one pixel down and right, so that the shadow text covers
        // it and leaves an engraved edge.
        painter.setPen(ClassicLook::clBtnHighlight);
        painter.drawText(textRect.translated(1, 1), flags, m_caption);
        painter.setPen(ClassicLook::clBtnShadow);
        painter.drawText(textRect, flags, m_caption);
    }

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(4, 4, -4, -4);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}
