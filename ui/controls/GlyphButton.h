// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPixmap>
#include <QPushButton>

// A push button with a 16 × 16 glyph left of its caption. The glyph bitmap is 32 × 16: the normal
// image on the left, the disabled one on the right; its bottom-left pixel's colour is transparent.
// The caption keeps its "&" mark for the underline but registers no shortcut of its own: the
// window's keyboard layer decides which keys click which button.
class GlyphButton : public QPushButton
{
    Q_OBJECT

public:
    static constexpr int GlyphSize = 16;
    static constexpr int Spacing = 4;

    GlyphButton(const QString &caption, const QString &glyphResource, QWidget *parent);

    QString Caption() const { return m_caption; }
    QImage glyph(bool enabled) const { return (enabled ? m_normal : m_disabled).toImage(); }

    // The active button, the one Enter clicks, is drawn with the default button's frame.
    void setActive(bool active);
    bool isActive() const { return m_active; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_caption;
    QPixmap m_normal;
    QPixmap m_disabled;
    bool m_active = false;
};
