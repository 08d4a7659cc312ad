// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ClassicStyle.h"

#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyleOptionButton>
#include <QWidget>

namespace {

// The plain colour the indicator is drawn over: that of the nearest widget that fills its
// background. Widgets between are taken to paint nothing under it, as a group box does, whose
// frame and title lie elsewhere; one that paints all of itself leaves no colour to know.
QColor backgroundBehind(const QWidget *widget)
{
    for (const QWidget *on = widget; on; on = on->parentWidget()) {
        // A window ends the search even without autoFillBackground. A gradient or texture has no
        // single colour, so it gives an invalid one, which makes drawPrimitive skip the cache.
        if (on->autoFillBackground() || on->isWindow()) {
            const QBrush brush = on->palette().brush(on->backgroundRole());
            return brush.style() == Qt::SolidPattern ? brush.color() : QColor();
        }
        if (on->testAttribute(Qt::WA_OpaquePaintEvent)
            || on->testAttribute(Qt::WA_StyledBackground))
            return {};
    }
    return {};
}

} // namespace

// QProxyStyle takes ownership of the base style.
ClassicStyle::ClassicStyle(QStyle *base)
    : QProxyStyle(base)
{ }

// Draws a radio indicator through a cached pixmap and passes everything else to the base style.
void ClassicStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                 QPainter *painter, const QWidget *widget) const
{
    const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
    const QColor background
        = element == PE_IndicatorRadioButton && button ? backgroundBehind(widget) : QColor();
    const QTransform &transform = painter->transform();
    // A copy matches direct drawing only when plainly placed: scaling, rotation, an offset such as
    // 12.5, opacity or another composition mode would alter the result, so those cases are drawn
    // directly.
    if (!background.isValid() || transform.type() > QTransform::TxTranslate
        || transform.dx() != qRound(transform.dx()) || transform.dy() != qRound(transform.dy())
        || painter->opacity() != 1.0
        || painter->compositionMode() != QPainter::CompositionMode_SourceOver) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const qreal ratio = painter->device()->devicePixelRatio();
    // The key has to name whatever the look depends on; anything left out would bring back a
    // pixmap drawn for another state, palette or size.
    const QString key = QStringLiteral("contafila-radio-%1x%2-%3-%4-%5-%6-%7-%8")
                            .arg(option->rect.width())
                            .arg(option->rect.height())
                            .arg(int(option->state))
                            .arg(option->palette.cacheKey())
                            .arg(background.rgba())
                            .arg(ratio)
                            .arg(int(painter->renderHints()))
                            .arg(int(option->direction));
    QPixmap indicator;
    if (!QPixmapCache::find(key, &indicator)) {
        // Sized in device pixels: 13 units at a ratio of 1.5 are 19.5, rounded to 20.
        indicator = QPixmap((QSizeF(option->rect.size()) * ratio).toSize());
        indicator.setDevicePixelRatio(ratio);
        // The antialiased edges blend into this colour, which is why it must be known and is part
        // of the key.
        indicator.fill(background);
        // The option is const and its rectangle lies somewhere in the widget, so a copy is moved
        // to the pixmap's own origin.
        QStyleOptionButton atOrigin = *button;
        atOrigin.rect.moveTo(0, 0);
        QPainter drawing(&indicator);
        drawing.setRenderHints(painter->renderHints());
        QProxyStyle::drawPrimitive(element, &atOrigin, &drawing, widget);
        // Painting must end before the pixmap is shared with the cache.
        drawing.end();
        QPixmapCache::insert(key, indicator);
    }
    // Serves a found pixmap and a new one alike; if the cache has dropped an entry, it is simply
    // drawn again.
    painter->drawPixmap(option->rect.topLeft(), indicator);
}
