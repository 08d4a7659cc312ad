// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/controls/PicturePainter.h"

#include "ui/controls/ClassicLook.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>

PicturePainter::PicturePainter(QPainter &painter, int dotsPerInch)
    : m_painter(painter)
    , m_dotsPerInch(dotsPerInch)
{
    m_painter.setRenderHint(QPainter::Antialiasing, false);
}

PicturePainter::Stop PicturePainter::play(const picture::PicturePlan &plan, int stage)
{
    int pausesSeen = 0;
    for (std::size_t i = 0; i < plan.size(); ++i) {
        if (const auto *pause = std::get_if<picture::Pause>(&plan[i])) {
            if (++pausesSeen == stage)
                return {pause->milliseconds, i + 1 < plan.size()};
            continue;
        }
        std::visit(*this, plan[i]);
    }
    return {};
}

void PicturePainter::operator()(const picture::PenColor &step)
{
    m_pen = toQColor(step.colour);
}

void PicturePainter::operator()(const picture::BrushColor &step)
{
    m_brush = toQColor(step.colour);
}

void PicturePainter::operator()(const picture::BrushSolid &)
{
    m_brushSolid = true;
}

void PicturePainter::operator()(const picture::FontColor &step)
{
    m_fontColour = toQColor(step.colour);
}

void PicturePainter::operator()(const picture::FontName &step)
{
    const QString name = QString::fromStdString(step.name);
    if (name != m_fontName)
        m_font.reset();
    m_fontName = name;
}

void PicturePainter::operator()(const picture::FontSize &step)
{
    if (step.points != m_fontPoints)
        m_font.reset();
    m_fontPoints = step.points;
}

// Filled rectangles instead of QPainter::drawRect: its outline covers one pixel more to the right
// and below than the classic canvas, and this way every pixel is placed explicitly.
void PicturePainter::operator()(const picture::Rectangle &step)
{
    const QRect area(QPoint(step.x1, step.y1), QPoint(step.x2 - 1, step.y2 - 1));
    if (area.isEmpty())
        return;
    if (m_brushSolid)
        m_painter.fillRect(area.adjusted(1, 1, -1, -1), m_brush);
    ClassicLook::drawEdges(m_painter, area, m_pen, m_pen);
}

// An aliased ellipse with a one-pixel pen in QRect(x, y, w, h) covers w + 1 by h + 1 pixels, so
// the rectangle is one smaller than the classic bounds. The shape is drawn at the device's pixel
// ratio, so that on a doubled screen it is drawn sharp rather than enlarged.
void PicturePainter::operator()(const picture::Ellipse &step)
{
    const QSize size(step.x2 - step.x1, step.y2 - step.y1);
    if (size.width() < 2 || size.height() < 2)
        return;
    const qreal ratio = m_painter.device() ? m_painter.device()->devicePixelRatioF() : 1.0;
    Sprite &sprite = m_ellipse;
    if (sprite.image.isNull() || sprite.size != size || sprite.pen != m_pen.rgb()
        || sprite.brush != m_brush.rgb() || sprite.solid != m_brushSolid
        || sprite.image.devicePixelRatio() != ratio) {
        sprite = {size, m_pen.rgb(), m_brush.rgb(), m_brushSolid,
                  QImage(size * ratio, QImage::Format_ARGB32_Premultiplied)};
        sprite.image.setDevicePixelRatio(ratio);
        sprite.image.fill(Qt::transparent);
        QPainter shape(&sprite.image);
        // A one-pixel pen, doubled with the rest of the picture on a doubled screen.
        QPen pen(m_pen);
        pen.setWidth(ratio > 1.0 ? 1 : 0);
        shape.setPen(pen);
        shape.setBrush(m_brushSolid ? QBrush(m_brush) : QBrush(Qt::NoBrush));
        shape.drawEllipse(QRect(0, 0, size.width() - 1, size.height() - 1));
    }
    m_painter.drawImage(step.x1, step.y1, sprite.image);
}

// The size in points becomes a character height of points × dpi / 72 pixels, rounded, which is
// what QFont::setPixelSize sets; the cell is the font's ascent plus descent high.
void PicturePainter::operator()(const picture::TextOut &step)
{
    if (!m_font) {
        m_font.emplace(ClassicLook::family(m_fontName));
        m_font->setPixelSize(static_cast<int>(std::lround(m_fontPoints * m_dotsPerInch / 72.0)));
        m_metrics.emplace(*m_font);
    }
    const QFontMetrics &metrics = *m_metrics;
    const QString text = QString::fromStdString(step.text);
    const QRect cell(step.x, step.y, metrics.horizontalAdvance(text),
                     ClassicLook::textHeight(metrics));
    if (m_brushSolid)
        m_painter.fillRect(cell, m_brush);
    m_painter.setFont(*m_font);
    m_painter.setPen(m_fontColour);
    m_painter.drawText(step.x, step.y + metrics.ascent(), text);
}

void PicturePainter::operator()(const picture::Pause &) { }

QColor PicturePainter::toQColor(common::Colour colour)
{
    return QColor(colour.red, colour.green, colour.blue);
}
