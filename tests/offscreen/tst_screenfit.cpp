// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How far a page scales the window down to show its layout whole, for the screens a child's
// phone, tablet or zoomed page gives it.

#include "ui/platform/web/ScreenFit.h"

#include <QTest>

#include <cmath>

namespace {

// The window's rule: on a screen narrower than 800 pixels the panel (609 x 449) is in the
// corner, otherwise at (85, 75).
QSize layoutSize(int screenWidth)
{
    return screenWidth < 800 ? QSize(609, 449) : QSize(85 + 609, 75 + 449);
}

} // namespace

class TestScreenFit : public QObject
{
    Q_OBJECT

private slots:
    void scale_data();
    void scale();
};

void TestScreenFit::scale_data()
{
    QTest::addColumn<QSizeF>("screen");
    QTest::addColumn<double>("expected");

    QTest::newRow("room for the layout") << QSizeF(1024, 768) << 1.0;
    QTest::newRow("just room for the panel in its corner") << QSizeF(609, 449) << 1.0;
    QTest::newRow("a phone upright: its width") << QSizeF(390, 844) << 655.0 / 1024;
    QTest::newRow("the phone on its side: wide, the panel placed off the corner")
        << QSizeF(844, 390) << 762.0 / 1024;
    QTest::newRow("1280 x 720 at 200 %: still narrow") << QSizeF(640, 360) << 821.0 / 1024;
    QTest::newRow("a first fit that widens the screen past 800: fitted again")
        << QSizeF(760, 400) << 781.0 / 1024;
    QTest::newRow("a fractional page size") << QSizeF(639.8, 359.6) << 820.0 / 1024;
    QTest::newRow("too small to use: no smaller than the smallest scale")
        << QSizeF(100, 100) << ScreenFit::Smallest;
    QTest::newRow("no size yet") << QSizeF(0, 0) << 1.0;
}

void TestScreenFit::scale()
{
    QFETCH(QSizeF, screen);
    QFETCH(double, expected);

    const double scale = ScreenFit::scale(screen, layoutSize);
    QCOMPARE(scale, expected);
    // The screen in the window's pixels holds the layout placed for that screen, never a pixel
    // short, unless the scale could go no lower.
    if (scale > ScreenFit::Smallest && !screen.isEmpty()) {
        const QSize inWindowPixels(int(screen.width() / scale), int(screen.height() / scale));
        const QSize needed = layoutSize(inWindowPixels.width());
        const QString shown = QString::number(inWindowPixels.width()) + QLatin1String(" x ")
            + QString::number(inWindowPixels.height());
        QVERIFY2(inWindowPixels.width() >= needed.width()
                     && inWindowPixels.height() >= needed.height(),
                 qPrintable(shown));
    }
}

QTEST_APPLESS_MAIN(TestScreenFit)
#include "tst_screenfit.moc"
