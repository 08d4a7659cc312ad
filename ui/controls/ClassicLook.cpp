// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/controls/ClassicLook.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>
#include <QPalette>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

#include <cmath>

namespace {

// The classic dialog font is a bitmap font whose only usable strike is the 13-pixel cell of
// 11-pixel characters; every other size is drawn in the metric-compatible sans serif.
// Where the strike cannot be used, its stand-in is drawn with capitals as tall as the strike's
// (9 of 11 pixels there, about 0.73 of the size in the scalable face), and as narrow as the
// scalable face at 11 pixels, so that every caption keeps the room it has.
constexpr int dialogStandInPixels = 12;
constexpr int dialogStandInStretch = 100 * ClassicLook::WindowFontPixels / dialogStandInPixels;
const QString metricCompatibleSans = QStringLiteral("Liberation Sans");

} // namespace

void ClassicLook::prepare()
{
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
}

// The bitmap strike is drawn at its own size only where a logical pixel is a device pixel; at any
// other ratio Qt would draw it small and letter-spaced.
void ClassicLook::findFonts(const QString &dialogFontFile)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const bool oneToOne = !screen || screen->devicePixelRatio() == 1.0;
    if (oneToOne && dialogFontFile.isEmpty() && QFontDatabase::hasFamily(DialogFamily)) {
        s_dialogFamily = DialogFamily;
    } else if (oneToOne && QFile::exists(dialogFontFile)) {
        const int id = QFontDatabase::addApplicationFont(dialogFontFile);
        if (QFontDatabase::applicationFontFamilies(id).contains(DialogFamily))
            s_dialogFamily = DialogFamily;
    }
    s_sansFamily = QFontDatabase::hasFamily(metricCompatibleSans) ? metricCompatibleSans : Arial;
}

void ClassicLook::apply(QApplication &application, const QString &dialogFontFile)
{
    application.setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    QPalette palette = application.style()->standardPalette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Window, clBtnFace);
        palette.setColor(group, QPalette::Button, clBtnFace);
        palette.setColor(group, QPalette::Light, clBtnHighlight);
        palette.setColor(group, QPalette::Midlight, QColor(223, 223, 223));
        palette.setColor(group, QPalette::Mid, clBtnShadow);
        palette.setColor(group, QPalette::Dark, clBtnShadow);
        palette.setColor(group, QPalette::Shadow, clWindowFrame);
        palette.setColor(group, QPalette::Base, Qt::white);
        palette.setColor(group, QPalette::Highlight, QColor(0, 0, 128));
        palette.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, clWindowText);
        palette.setColor(group, QPalette::ButtonText, clWindowText);
        palette.setColor(group, QPalette::Text, clWindowText);
    }
    palette.setColor(QPalette::Disabled, QPalette::WindowText, clBtnShadow);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, clBtnShadow);
    palette.setColor(QPalette::Disabled, QPalette::Text, clBtnShadow);
    application.setPalette(palette);
    findFonts(dialogFontFile);
    const QScreen *screen = QGuiApplication::primaryScreen();
    // The platform's own boxes use the classic dialog font as well.
    const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    application.setFont(font(DialogFamily, windowFontPixels(dpi)));
}

void ClassicLook::drawEdges(QPainter &painter, const QRect &rect, const QColor &topLeft,
                            const QColor &bottomRight)
{
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), topLeft);
    painter.fillRect(QRect(rect.left(), rect.top(), 1, rect.height()), topLeft);
    painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), bottomRight);
    painter.fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), bottomRight);
}

QFont ClassicLook::font(const QString &family, int pixelSize, bool bold, bool italic)
{
    const bool windowFont = family == DialogFamily && pixelSize == WindowFontPixels;
    const bool dialogStrike = windowFont && !s_dialogFamily.isEmpty();
    QFont font(family == DialogFamily ? (dialogStrike ? s_dialogFamily : ClassicLook::family(Arial))
                                      : ClassicLook::family(family));
    if (windowFont && !dialogStrike) {
        font.setPixelSize(dialogStandInPixels);
        font.setStretch(dialogStandInStretch);
    } else {
        // Set, not left to inherit: a control's font takes what it leaves unset from its
        // parent's, and the window's font may be the narrowed stand-in.
        font.setPixelSize(pixelSize);
        font.setStretch(QFont::Unstretched);
    }
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

int ClassicLook::windowFontPixels(double dpi)
{
    return static_cast<int>(std::lround(WindowFontPixels * dpi / DesignDpi));
}

QString ClassicLook::family(const QString &classicFamily)
{
    return classicFamily == Arial && !s_sansFamily.isEmpty() ? s_sansFamily : classicFamily;
}

int ClassicLook::textHeight(const QFontMetrics &metrics)
{
    return metrics.ascent() + metrics.descent();
}

QColor ClassicLook::parentColour(const QWidget *control)
{
    const QWidget *parent = control->parentWidget();
    return parent ? parent->palette().color(parent->backgroundRole())
                  : control->palette().color(QPalette::Window);
}
