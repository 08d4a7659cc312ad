// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "UiTest.h"

#include "ui/controls/Label.h"
#include "ui/controls/PaintBox.h"

#include <QFrame>

// At 120 pixels per inch the window font grows from 11 to 14 pixels, whose 16-pixel text height
// against the design's 13 scales places, sizes and fonts by 16/13; what code places later and the
// picture's own measures stay as they are.
class TestScaling : public QObject
{
    Q_OBJECT

private slots:
    void scaledOnceWhileMade_data();
    void scaledOnceWhileMade();
    void pictureKeepsItsMeasures();
};

void TestScaling::scaledOnceWhileMade_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<int>("pixelSize");
    // (v × 16 + 6) / 13, and sizes as the difference of the scaled edges.
    QTest::newRow("panel, placed at start-up unscaled")
        << "Panel1" << QRect(85, 75, 749, 552) << 14;
    QTest::newRow("picture area") << "PaintBox1" << QRect(20, 89, 375, 316) << 14;
    QTest::newRow("answer box") << "Edit1" << QRect(246, 453, 110, 65) << 49;
    QTest::newRow("done button") << "BitBtn1" << QRect(374, 494, 100, 29) << 14;
    QTest::newRow("question label") << "Label6" << QRect(10, 10, -1, -1) << 33;
    QTest::newRow("instruction, placed at start-up") << "Label14" << QRect(20, 10, -1, -1) << 46;
}

void TestScaling::scaledOnceWhileMade()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(int, pixelSize);
    const auto form = UiTest::shownForm();
    QVERIFY(form);
    QCOMPARE(form->logicalDpiY(), 120);
    QCOMPARE(form->font().pixelSize(), 14);
    auto *widget = form->findChild<QWidget *>(name);
    QVERIFY(widget);
    QCOMPARE(widget->pos(), geometry.topLeft());
    if (geometry.width() > 0)
        QCOMPARE(widget->size(), geometry.size());
    QCOMPARE(widget->font().pixelSize(), pixelSize);
}

void TestScaling::pictureKeepsItsMeasures()
{
    const auto form = UiTest::shownForm();
    QVERIFY(form);
    auto *picture = form->findChild<PaintBox *>("PaintBox1");
    const QImage shot = picture->grab().toImage();
    // Every exercise has a frame starting at (35, 0) and a divisor box at (0, 3), unscaled.
    QCOMPARE(shot.pixelColor(35, 0), QColor(255, 0, 0));
    QCOMPARE(shot.pixelColor(0, 3), QColor(255, 0, 0));
    QCOMPARE(shot.pixelColor(34, 0), UiTest::cream);
    const int D = form->FDivisor;
    QCOMPARE(shot.pixelColor(22 * D + 78, 1), QColor(255, 0, 0));
    QCOMPARE(shot.pixelColor(22 * D + 79, 1), UiTest::cream);
}

int main(int argc, char *argv[])
{
    return UiTest::run<TestScaling>(argc, argv);
}

#include "tst_scaling.moc"
