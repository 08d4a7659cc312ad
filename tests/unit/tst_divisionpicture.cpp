// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture/DivisionPicture.h"

#include <QTest>

using picture::DivisionPicture;
using picture::PicturePlan;

namespace {

// One line of text per step lets a failed comparison point at the first step that differs.
QStringList described(const PicturePlan &plan)
{
    QStringList lines;
    for (const auto &step : plan)
        lines << QString::fromStdString(picture::describe(step));
    return lines;
}

// The picture written out from its table of measures, independently of the drawing routines.
QStringList box(int x1, int y1, int x2, int y2)
{
    // Pen and brush are listed before each rectangle even when they have not changed, because the
    // lists are compared step by step and a skipped repeat would shift the rest.
    return {"pen FF0000", "brush FFFF00",
            QString("rect %1,%2,%3,%4").arg(x1).arg(y1).arg(x2).arg(y2)};
}

QStringList text(int x, int y, int value)
{
    return {"fontcolor 0000FF", "brush FFFF00", "fontname Arial", "fontsize 14",
            QString("text %1,%2 %3").arg(x).arg(y).arg(value)};
}

// Stage i draws a taller frame and then all its i rows again, since the filled frame covers the
// row boxes of the stage before. With Q at zero or below no stage runs and the list is empty,
// without even a pause.
QStringList expectedPicture(int D, int Q, bool slowly)
{
    QStringList lines;
    for (int i = 1; i <= Q; ++i) {
        // For D = 10 and i = 10 the frame ends at 299,255 and the number 100 stands at 265,115:
        // 255 / 2 is cut to 127 before 12 is taken off.
        lines << box(35, 0, 22 * D + 79, 25 * i + 5)
              << text(22 * D + 45, (25 * i + 5) / 2 - 12, D * i);
        for (int j = 0; j < i; ++j) {
            // Rows are 24 high and 25 apart: the first spans 3 to 27, the second 28 to 52.
            const int top = 3 + 25 * j;
            lines << box(0, top, 28, top + 24) << text(4, top + 1, D)
                  << box(38, top, 22 * D + 40, top + 24);
            for (int k = 0; k < D; ++k)
                lines << "pen 000000"
                      << "brush 0000FF"
                      << "solid"
                      << QString("ellipse %1,%2,%3,%4")
                             .arg(40 + 22 * k)
                             .arg(top + 2)
                             .arg(60 + 22 * k)
                             .arg(top + 22);
        }
        // The pause closes each stage, the last one included, so 14 : 7 has two.
        if (slowly)
            lines << "pause 1100";
    }
    return lines;
}

} // namespace

class TestDivisionPicture : public QObject
{
    Q_OBJECT

private slots:
    void oneByOne();
    void plans_data();
    void plans();
    void largestPictureCorners();
};

// These numbers are written out by hand, so they also hold without the formulas in
// expectedPicture.
void TestDivisionPicture::oneByOne()
{
    const QStringList expected {
        "pen FF0000",   "brush FFFF00",   "rect 35,0,101,30",   "fontcolor 0000FF",
        "brush FFFF00", "fontname Arial", "fontsize 14",        "text 67,3 1",
        "pen FF0000",   "brush FFFF00",   "rect 0,3,28,27",     "fontcolor 0000FF",
        "brush FFFF00", "fontname Arial", "fontsize 14",        "text 4,4 1",
        "pen FF0000",   "brush FFFF00",   "rect 38,3,62,27",    "pen 000000",
        "brush 0000FF", "solid",          "ellipse 40,5,60,25",
    };
    QCOMPARE(described(DivisionPicture::DrawRows(1, 1)), expected);
    QCOMPARE(described(DivisionPicture::DrawRowsSlowly(1, 1)),
             expected + QStringList {"pause 1100"});
}

void TestDivisionPicture::plans_data()
{
    QTest::addColumn<int>("D");
    QTest::addColumn<int>("Q");
    QTest::addColumn<bool>("slowly");
    QTest::newRow("100 : 10 at once") << 10 << 10 << false;
    QTest::newRow("100 : 10 slowly") << 10 << 10 << true;
    QTest::newRow("14 : 7 slowly") << 7 << 2 << true;
    QTest::newRow("no rows") << 3 << 0 << true;
    QTest::newRow("negative rows") << 3 << -1 << false;
}

void TestDivisionPicture::plans()
{
    QFETCH(int, D);
    QFETCH(int, Q);
    QFETCH(bool, slowly);
    const PicturePlan plan
        = slowly ? DivisionPicture::DrawRowsSlowly(D, Q) : DivisionPicture::DrawRows(D, Q);
    QCOMPARE(described(plan), expectedPicture(D, Q, slowly));
}

void TestDivisionPicture::largestPictureCorners()
{
    const QStringList lines = described(DivisionPicture::DrawRows(10, 10));
    // This frame belongs to the tenth stage alone. Its pen and brush come before it, so a found
    // index is above 0, while a missing one gives -1.
    const qsizetype lastFrame = lines.lastIndexOf("rect 35,0,299,255");
    QVERIFY(lastFrame > 0);
    // Four font and brush steps lie between the frame and its number, which puts the text five
    // lines on.
    QCOMPARE(lines.at(lastFrame + 5), "text 265,115 100");
    QCOMPARE(lines.last(), "ellipse 238,230,258,250");
}

QTEST_APPLESS_MAIN(TestDivisionPicture)
#include "tst_divisionpicture.moc"
