// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "UiTest.h"

#include "ui/controls/GlyphButton.h"

#include <QFrame>
#include <QGroupBox>
#include <QRadioButton>

#include <cmath>

namespace {

// The height in device pixels of the dark ink in part of a control (a rectangle in its own
// coordinates), from the first row that has any to the last.
int inkHeight(QWidget *control, const QRect &area)
{
    const QImage image = control->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    const QRect device(
        QPoint(qRound(area.left() * ratio), qRound(area.top() * ratio)),
        QPoint(qRound((area.right() + 1) * ratio) - 1, qRound((area.bottom() + 1) * ratio) - 1));
    int first = -1, last = -1;
    for (int y = device.top(); y <= device.bottom(); ++y)
        for (int x = device.left(); x <= device.right(); ++x)
            if (image.pixelColor(x, y).lightness() < 160) {
                if (first < 0)
                    first = y;
                last = y;
                break;
            }
    return first < 0 ? 0 : last - first + 1;
}

} // namespace

// The captions in the window's font are drawn at the size the device pixel ratio asks for, in a
// face whose letters keep their spacing, at every ratio the test is run with (QT_SCALE_FACTOR).
class TestCaptions : public QObject
{
    Q_OBJECT

private slots:
    void drawnAtTheRatiosSize_data();
    void drawnAtTheRatiosSize();
    void captionsKeepTheirWidth_data();
    void captionsKeepTheirWidth();
    void wholeWindowOnAFullHdScreenAtRatioTwo();
};

void TestCaptions::drawnAtTheRatiosSize_data()
{
    QTest::addColumn<QString>("control");
    // The part of the control that holds the caption, in its own coordinates at 96 dpi.
    QTest::addColumn<QRect>("area");
    // The ink's height at a ratio of 1, in the classic dialog font.
    QTest::addColumn<int>("heightAtOne");
    // clang-format off
    QTest::newRow("DIVISIONI") << "RadioGroup1"  << QRect(8, 0, 60, 12) << 9;
    QTest::newRow("PER  1")    << "RadioGroup10" << QRect(20, 0, 60, 19) << 9;
    QTest::newRow("FATTO")     << "BitBtn1"      << QRect(35, 3, 40, 18) << 9;
    // clang-format on
}

void TestCaptions::drawnAtTheRatiosSize()
{
    QFETCH(QString, control);
    QFETCH(QRect, area);
    QFETCH(int, heightAtOne);
    const auto form = UiTest::shownForm();
    QVERIFY(form);
    const qreal ratio = form->devicePixelRatio();
    const int height = inkHeight(form->findChild<QWidget *>(control), area);
    qInfo("ratio %.2f: %d device pixels", ratio, height);
    // At a fractional ratio a glyph's edges fall between device pixels: one pixel of rounding.
    const int rounding = ratio == std::floor(ratio) ? 0 : 1;
    QVERIFY2(height + rounding >= 0.9 * ratio * heightAtOne,
             qPrintable(QString("%1 px at ratio %2").arg(height).arg(ratio)));
    QVERIFY(height <= 1.5 * ratio * heightAtOne);
}

void TestCaptions::captionsKeepTheirWidth_data()
{
    QTest::addColumn<QString>("label");
    // The caption's width in logical pixels at a ratio of 1 with the classic dialog font (the
    // counters' captions are in the sans serif that stands for the larger classic sizes): with
    // fontconfig's slight hinting, and with the full hinting of Qt's own FreeType font database,
    // which the offscreen platform uses on Windows and which rounds each glyph's advance.
    QTest::addColumn<int>("widthAtOne");
    QTest::addColumn<int>("fullyHintedWidthAtOne");
    // clang-format off
    QTest::newRow("QUANTE  VOLTE")          << "Label6"  << 211 << 217;
    QTest::newRow("E' CONTENUTO  NEL")      << "Label8"  << 265 << 274;
    QTest::newRow("SCRIVI IL RISULTATO...") << "Label14" << 405 << 410;
    QTest::newRow("GIUSTE")                 << "Label9"  << 71  << 72;
    QTest::newRow("ERRORI")                 << "Label30" << 74  << 75;
    // clang-format on
}

// Only the window's own font is narrowed where the classic dialog font's stand-in is used; every
// caption in another font keeps its width, in logical pixels, at every ratio and on a machine
// without the classic font.
void TestCaptions::captionsKeepTheirWidth()
{
    QFETCH(QString, label);
#ifdef Q_OS_WIN
    QFETCH(int, fullyHintedWidthAtOne);
    const int widthAtOne = fullyHintedWidthAtOne;
#else
    QFETCH(int, widthAtOne);
#endif
    const auto form = UiTest::shownForm();
    QVERIFY(form);
    const int width = form->findChild<QWidget *>(label)->width();
    QVERIFY2(std::abs(width - widthAtOne) <= 0.03 * widthAtOne,
             qPrintable(QString("%1 px, %2 at a ratio of 1").arg(width).arg(widthAtOne)));
}

// At a ratio of 2 a 1920 × 1080 screen is 960 × 540 logical pixels: the window and every control
// stay on it.
void TestCaptions::wholeWindowOnAFullHdScreenAtRatioTwo()
{
    const auto form = UiTest::shownForm();
    QVERIFY(form);
    if (form->devicePixelRatio() != 2.0)
        QSKIP("for a ratio of 2 only");
    const QRect screen(QPoint(0, 0), QSize(960, 540));
    QCOMPARE(form->geometry(), screen);
    for (QWidget *control : form->findChildren<QWidget *>()) {
        if (!control->isVisible())
            continue;
        const QRect placed(control->mapTo(form.get(), QPoint(0, 0)), control->size());
        QVERIFY2(screen.contains(placed), qPrintable(control->objectName()));
    }
}

int main(int argc, char *argv[])
{
    return UiTest::run<TestCaptions>(argc, argv);
}

#include "tst_captions.moc"
