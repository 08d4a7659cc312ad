// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/Colour.h"
#include "picture/DivisionPicture.h"
#include "ui/controls/PicturePainter.h"

#include <QImage>
#include <QPainter>
#include <QTest>

using picture::DivisionPicture;

// The largest picture, 100 : 10: ten stages of up to ten rows of ten balls.
class BenchPicture : public QObject
{
    Q_OBJECT

private slots:
    void buildSteps();
    void buildAndPaint();
    void paintOnly();
};

// Times the making of the plan alone, with no image or painter involved.
void BenchPicture::buildSteps()
{
    // Adding up the sizes and checking the sum keeps the measured result in use, so the work
    // cannot be dropped as dead code.
    std::size_t steps = 0;
    QBENCHMARK
    {
        steps += DivisionPicture::DrawRows(10, 10).size();
    }
    QVERIFY(steps > 0);
}

// Each pass clears the image, builds the plan again and paints it.
void BenchPicture::buildAndPaint()
{
    QImage image(305, 257, QImage::Format_RGB32);
    QBENCHMARK
    {
        image.fill(PicturePainter::toQColor(common::clCream));
        QPainter painter(&image);
        PicturePainter(painter, 96).play(DivisionPicture::DrawRows(10, 10), 0);
    }
}

// The plan is made once, outside the measured block; with no fill, later passes paint over the
// earlier picture.
void BenchPicture::paintOnly()
{
    QImage image(305, 257, QImage::Format_RGB32);
    const picture::PicturePlan plan = DivisionPicture::DrawRows(10, 10);
    QBENCHMARK
    {
        QPainter painter(&image);
        PicturePainter(painter, 96).play(plan, 0);
    }
}

QTEST_MAIN(BenchPicture)
#include "bench_picture.moc"
