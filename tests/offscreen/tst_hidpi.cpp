// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "UiTest.h"

#include "ui/controls/Image.h"
#include "ui/controls/PaintBox.h"

#include <QFrame>

namespace {

// A picture drawn for the device has detail inside 2 × 2 device pixels; one drawn at 96 dpi and
// enlarged has none.
bool drawnSharp(const QImage &image, const QRect &area)
{
    for (int y = area.top(); y < area.bottom(); y += 2)
        for (int x = area.left(); x < area.right(); x += 2) {
            const QRgb corner = image.pixel(x, y);
            if (image.pixel(x + 1, y) != corner || image.pixel(x, y + 1) != corner
                || image.pixel(x + 1, y + 1) != corner)
                return true;
        }
    return false;
}

} // namespace

// At a device pixel ratio of 2 the window is its 96-dpi layout doubled, and the picture and the
// faces are drawn for the device.
class TestHiDpi : public QObject
{
    Q_OBJECT

private slots:
    void layoutIsDoubled();
    void pictureAndFacesAreSharp();
};

void TestHiDpi::layoutIsDoubled()
{
    const auto form = UiTest::shownForm();
    QVERIFY(form);
    QCOMPARE(form->devicePixelRatio(), 2.0);
    QCOMPARE(form->size(), QSize(1024, 768));
    QCOMPARE(form->findChild<QFrame *>("Panel1")->geometry(), QRect(85, 75, 609, 449));
    QCOMPARE(form->findChild<PaintBox *>("PaintBox1")->geometry(), QRect(16, 72, 305, 257));
    const QImage shot = form->grab().toImage();
    QCOMPARE(shot.size(), QSize(2048, 1536));
    QCOMPARE(shot.pixelColor(170, 150), QColor(255, 255, 255));
    QCOMPARE(shot.pixelColor(171, 151), QColor(255, 255, 255));
    QCOMPARE(shot.pixelColor(172, 152), UiTest::cream);
}

void TestHiDpi::pictureAndFacesAreSharp()
{
    const auto form = UiTest::shownForm();
    QVERIFY(form);
    const QImage picture = form->findChild<PaintBox *>("PaintBox1")->grab().toImage();
    // The frame's top line, one logical pixel, is two device pixels; inside, the yellow fill.
    QCOMPARE(picture.pixelColor(72, 0), QColor(255, 0, 0));
    QCOMPARE(picture.pixelColor(72, 1), QColor(255, 0, 0));
    QCOMPARE(picture.pixelColor(72, 2), QColor(255, 255, 0));
    // The first ball's bounding square, 40 to 60 by 5 to 25.
    QVERIFY(drawnSharp(picture, QRect(80, 10, 40, 40)));

    auto *smile = form->findChild<Image *>("Image1");
    smile->show();
    const QImage face = smile->grab().toImage();
    QCOMPARE(face.size(), QSize(146, 130));
    QVERIFY(drawnSharp(face, face.rect()));
}

int main(int argc, char *argv[])
{
    return UiTest::run<TestHiDpi>(argc, argv);
}

#include "tst_hidpi.moc"
