// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "UiTest.h"

#include "picture/DivisionPicture.h"
#include "ui/controls/PaintBox.h"

#include <QSignalSpy>

using picture::DivisionPicture;

namespace {

const QColor &cream = UiTest::cream;
const QColor yellow(255, 255, 0);

// Rows shown: each row has a divisor box whose yellow fill shows right of its number.
int rowsShown(const QImage &image)
{
    // Rows are 25 pixels apart: the third is probed at y = 3 + 50 + 12 = 65. Counting stops at the
    // first row without yellow, and at ten at the latest.
    int rows = 0;
    while (rows < 10 && image.pixelColor(26, 3 + 25 * rows + 12) == yellow)
        ++rows;
    return rows;
}

} // namespace

// Runs a PaintBox alone on a cream panel. The box asks for its contents with the signal Paint,
// which init() answers by drawing m_plan, so a test sets m_plan first and then causes a repaint.
class TestPaintBox : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void fewerRowsLeaveNoTrace();
    void stagesShowInOrder();
    void uncoveredAreaReplaysTheStages();
    void hiddenAreaDoesNotWait();

private:
    std::unique_ptr<QWidget> m_panel;
    // Belongs to m_panel and is valid only between init() and cleanup().
    PaintBox *m_box = nullptr;
    picture::PicturePlan m_plan;
};

void TestPaintBox::init()
{
    m_panel = std::make_unique<QWidget>();
    QPalette palette = m_panel->palette();
    palette.setColor(QPalette::Window, cream);
    m_panel->setPalette(palette);
    m_panel->setAutoFillBackground(true);
    m_panel->resize(400, 300);
    m_box = new PaintBox(m_panel.get());
    m_box->setGeometry(10, 10, 305, 257);
    // m_plan is read when the signal arrives, so a plan set later is the one drawn.
    connect(m_box, &PaintBox::Paint, this, [this] { m_box->draw(m_plan); });
    m_panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_panel.get()));
}

void TestPaintBox::cleanup()
{
    m_panel.reset();
}

void TestPaintBox::fewerRowsLeaveNoTrace()
{
    m_plan = DivisionPicture::DrawRows(10, 10);
    m_box->Repaint();
    QCOMPARE(rowsShown(m_box->grab().toImage()), 10);
    m_plan = DivisionPicture::DrawRows(1, 1);
    m_box->Repaint();
    const QImage image = m_box->grab().toImage();
    QCOMPARE(rowsShown(image), 1);
    // These points lie on the bottom line, in the middle and on the right edge of the earlier
    // ten-row picture.
    QCOMPARE(image.pixelColor(150, 254), cream);
    QCOMPARE(image.pixelColor(200, 100), cream);
    QCOMPARE(image.pixelColor(298, 10), cream);
}

void TestPaintBox::stagesShowInOrder()
{
    m_plan = DivisionPicture::DrawRowsSlowly(7, 2);
    QList<int> stages;
    QList<int> rows;
    connect(m_box, &PaintBox::stageShown, this, [&](int stage) {
        stages << stage;
        rows << rowsShown(m_box->grab().toImage());
        QVERIFY(m_box->isBuilding());
    });
    // Repaint() returns only after the last stage, so the lists can be compared without waiting.
    m_box->Repaint();
    QCOMPARE(stages, QList<int>({1, 2}));
    QCOMPARE(rows, QList<int>({1, 2}));
    QVERIFY(!m_box->isBuilding());
}

void TestPaintBox::uncoveredAreaReplaysTheStages()
{
    m_plan = DivisionPicture::DrawRowsSlowly(3, 2);
    QSignalSpy stages(m_box, &PaintBox::stageShown);
    // update() merely schedules the painting, so the checks below have to wait for it.
    m_box->update();
    QTRY_COMPARE(stages.size(), 2);
    QTRY_VERIFY(!m_box->isBuilding());
    QCOMPARE(stages.at(0).at(0).toInt(), 1);
    QCOMPARE(stages.at(1).at(0).toInt(), 2);
}

void TestPaintBox::hiddenAreaDoesNotWait()
{
    m_plan = DivisionPicture::DrawRowsSlowly(10, 10);
    m_panel->hide();
    QSignalSpy stages(m_box, &PaintBox::stageShown);
    // A hidden box must return at once, without showing a stage or staying in the building state.
    m_box->Repaint();
    QCOMPARE(stages.size(), 0);
    QVERIFY(!m_box->isBuilding());
}

int main(int argc, char *argv[])
{
    return UiTest::run<TestPaintBox>(argc, argv);
}

#include "tst_paintbox.moc"
