// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "UiTest.h"

#include "ui/controls/Label.h"

#include <QFrame>

// Opens the window on a screen of 640 by 480 and checks that the panel, there placed at the
// top-left corner, hides the instruction that stays at (20, 10).
class TestNarrowScreen : public QObject
{
    Q_OBJECT

private slots:
    void panelCoversTheInstruction();
};

void TestNarrowScreen::panelCoversTheInstruction()
{
    const auto form = UiTest::shownForm();
    QVERIFY(form);
    QCOMPARE(form->size(), QSize(640, 480));
    QCOMPARE(form->findChild<QFrame *>("Panel1")->pos(), QPoint(0, 0));
    auto *instruction = form->findChild<Label *>("Label14");
    QCOMPARE(instruction->pos(), QPoint(20, 10));
    const QImage shot = form->grab().toImage();
    // Sampling every seventh column and third row is enough to meet the large letters, whose
    // fuchsia must not appear.
    for (int x = 20; x < instruction->geometry().right(); x += 7)
        for (int y = 10; y < instruction->geometry().bottom(); y += 3)
            QVERIFY(shot.pixelColor(x, y) != QColor(255, 0, 255));
}

int main(int argc, char *argv[])
{
    return UiTest::run<TestNarrowScreen>(argc, argv);
}

#include "tst_narrowscreen.moc"
