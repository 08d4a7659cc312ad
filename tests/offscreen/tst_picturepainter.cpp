// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/Colour.h"
#include "picture/DivisionPicture.h"
#include "ui/controls/PicturePainter.h"

#include <QImage>
#include <QPainter>
#include <QTest>

using picture::DivisionPicture;

namespace {

const QColor cream = PicturePainter::toQColor(common::clCream);
const QColor white(255, 255, 255);

QImage painted(const picture::PicturePlan &plan, const QColor &background, int dpi = 96)
{
    // The image is as large as the window's picture area, and filling it first makes untouched
    // pixels recognisable by the background colour.
    QImage image(305, 257, QImage::Format_RGB32);
    image.fill(background);
    QPainter painter(&image);
    PicturePainter(painter, dpi).play(plan, 0);
    return image;
}

} // namespace

// Plays drawing plans onto an image in memory, without any window, and checks single pixels. The
// probes come in pairs, one on the last pixel of a shape and one just past it, so a shape that is
// one pixel too large or too small is noticed.
class TestPicturePainter : public QObject
{
    Q_OBJECT

private slots:
    void probes_data();
    void probes();
    void textCellStandsAtItsCorner_data();
    void textCellStandsAtItsCorner();
    void playStopsAtTheStagesPause();
};

void TestPicturePainter::probes_data()
{
    QTest::addColumn<int>("D");
    QTest::addColumn<int>("Q");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QColor>("colour");
    const QColor red(255, 0, 0), yellow(255, 255, 0), blue(0, 0, 255), black(0, 0, 0);
    QTest::newRow("1:1 frame top-left") << 1 << 1 << QPoint(35, 0) << red;
    // Right and bottom edges of a rectangle are exclusive. The last red column is 22 × D + 78,
    // which gives 100 here and 298 for the ten-wide picture below.
    QTest::newRow("1:1 frame right edge is x2 - 1") << 1 << 1 << QPoint(100, 15) << red;
    QTest::newRow("1:1 nothing right of the frame") << 1 << 1 << QPoint(101, 15) << cream;
    // The last red line is 25 × Q + 4: 29 for one row, 254 for ten.
    QTest::newRow("1:1 frame last line") << 1 << 1 << QPoint(80, 29) << red;
    QTest::newRow("1:1 nothing below the frame") << 1 << 1 << QPoint(80, 30) << cream;
    QTest::newRow("1:1 frame fill") << 1 << 1 << QPoint(80, 25) << yellow;
    QTest::newRow("1:1 divisor box corner") << 1 << 1 << QPoint(0, 3) << red;
    QTest::newRow("1:1 divisor box far corner") << 1 << 1 << QPoint(27, 26) << red;
    QTest::newRow("1:1 gap after divisor box") << 1 << 1 << QPoint(28, 15) << cream;
    QTest::newRow("1:1 ball box far corner") << 1 << 1 << QPoint(61, 26) << red;
    QTest::newRow("1:1 ball box fill") << 1 << 1 << QPoint(39, 4) << yellow;
    // The ball covers columns 40 to 59 and rows 5 to 24, so it is 20 pixels across, and the probes
    // around it find the box's yellow directly outside.
    QTest::newRow("1:1 ball top edge") << 1 << 1 << QPoint(50, 5) << black;
    QTest::newRow("1:1 above the ball") << 1 << 1 << QPoint(50, 4) << yellow;
    QTest::newRow("1:1 ball bottom edge") << 1 << 1 << QPoint(50, 24) << black;
    QTest::newRow("1:1 below the ball") << 1 << 1 << QPoint(50, 25) << yellow;
    QTest::newRow("1:1 ball left edge") << 1 << 1 << QPoint(40, 15) << black;
    QTest::newRow("1:1 left of the ball") << 1 << 1 << QPoint(39, 15) << yellow;
    QTest::newRow("1:1 ball right edge") << 1 << 1 << QPoint(59, 15) << black;
    QTest::newRow("1:1 right of the ball") << 1 << 1 << QPoint(60, 15) << yellow;
    QTest::newRow("1:1 ball fill") << 1 << 1 << QPoint(50, 15) << blue;
    QTest::newRow("100:10 frame last line") << 10 << 10 << QPoint(150, 254) << red;
    QTest::newRow("100:10 nothing below") << 10 << 10 << QPoint(150, 255) << cream;
    QTest::newRow("100:10 frame right edge") << 10 << 10 << QPoint(298, 100) << red;
    QTest::newRow("100:10 nothing right") << 10 << 10 << QPoint(299, 100) << cream;
    // Balls are 22 pixels apart, so the tenth ends at 59 + 9 × 22 = 257.
    QTest::newRow("100:10 last ball right edge") << 10 << 10 << QPoint(257, 240) << black;
    QTest::newRow("100:10 right of last ball") << 10 << 10 << QPoint(258, 240) << yellow;
    // The first box ends at row 26, the tenth at 26 + 9 × 25 = 251.
    QTest::newRow("100:10 last row box bottom") << 10 << 10 << QPoint(10, 251) << red;
    QTest::newRow("100:10 under the last divisor box") << 10 << 10 << QPoint(10, 252) << cream;
}

void TestPicturePainter::probes()
{
    QFETCH(int, D);
    QFETCH(int, Q);
    QFETCH(QPoint, at);
    QFETCH(QColor, colour);
    const QImage image = painted(DivisionPicture::DrawRows(D, Q), cream);
    QCOMPARE(image.pixelColor(at), colour);
}

void TestPicturePainter::textCellStandsAtItsCorner_data()
{
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("pixelSize");
    // A point is 1/72 inch: 14 points are 14 × 96 / 72 = 18.67, rounded to 19 pixels, and at 120
    // dpi 23.33, rounded to 23.
    QTest::newRow("96 dpi") << 96 << 19;
    QTest::newRow("120 dpi") << 120 << 23;
}

void TestPicturePainter::textCellStandsAtItsCorner()
{
    QFETCH(int, dpi);
    QFETCH(int, pixelSize);
    // The order matters: colours, font name and size apply to the text that follows them.
    const picture::PicturePlan plan {
        picture::FontColor {common::clBlue}, picture::BrushColor {common::clYellow},
        picture::FontName {"Arial"}, picture::FontSize {14}, picture::TextOut {10, 20, "100"}};
    const QImage image = painted(plan, white, dpi);
    QFont font("Arial");
    // Set in pixels, this font does not depend on the resolution of the machine and measures the
    // same cell the player should fill.
    font.setPixelSize(pixelSize);
    const QFontMetrics metrics(font);
    const int width = metrics.horizontalAdvance("100");
    const int height = metrics.ascent() + metrics.descent();
    QVERIFY(height >= pixelSize);
    const QColor yellow(255, 255, 0);
    // The given point is the top-left corner of the cell, not the baseline of the text. The brush
    // fills the cell exactly, and one pixel outside it the white must be untouched.
    QCOMPARE(image.pixelColor(10, 20), yellow);
    QCOMPARE(image.pixelColor(9, 20), white);
    QCOMPARE(image.pixelColor(10, 19), white);
    QCOMPARE(image.pixelColor(10 + width - 1, 20 + height - 1), yellow);
    QCOMPARE(image.pixelColor(10 + width, 20 + height - 1), white);
    QCOMPARE(image.pixelColor(10, 20 + height), white);
    // Counts nearly pure blue pixels, leaving out edges blended with the yellow. The least number
    // grows with the font, 57 at 19 pixels and 69 at 23.
    int ink = 0;
    for (int y = 20; y < 20 + height; ++y)
        for (int x = 10; x < 10 + width; ++x)
            ink += image.pixelColor(x, y).blue() > 200 && image.pixelColor(x, y).red() < 60;
    QVERIFY(ink > 3 * pixelSize);
}

void TestPicturePainter::playStopsAtTheStagesPause()
{
    QImage image(305, 257, QImage::Format_RGB32);
    image.fill(cream);
    QPainter painter(&image);
    PicturePainter player(painter, 96);
    const auto plan = DivisionPicture::DrawRowsSlowly(7, 2);
    // Playing to stage 1 draws the first row, then hands back the length of the pause and whether
    // further stages follow.
    const PicturePainter::Stop first = player.play(plan, 1);
    QCOMPARE(first.pauseMilliseconds, 1100);
    QVERIFY(first.more);
    painter.end();
    QCOMPARE(image.pixelColor(80, 29), QColor(255, 0, 0));
    // Row 40 belongs to the second exercise row, which must not be there yet.
    QCOMPARE(image.pixelColor(80, 40), cream);

    painter.begin(&image);
    // begin() puts the painter back to its default pen, brush and font, so a new player is made
    // for the second stage. The pause is reported after the last stage too; only more tells that
    // the plan has ended.
    const PicturePainter::Stop last = PicturePainter(painter, 96).play(plan, 2);
    QCOMPARE(last.pauseMilliseconds, 1100);
    QVERIFY(!last.more);
    painter.end();
    // With two rows the frame's last line is 25 × 2 + 4 = 54.
    QCOMPARE(image.pixelColor(80, 54), QColor(255, 0, 0));
}

QTEST_MAIN(TestPicturePainter)
#include "tst_picturepainter.moc"
