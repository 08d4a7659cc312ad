// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts the real program on a real X server, with its clock frozen so that the first exercises
// are known, and drives it with real key presses and mouse clicks as a person would, judging only
// what the screen shows.

#include "RealWindow.h"

using namespace RealWindow;

namespace {

// Milliseconds since midnight 36000108 seed the exercises 21 : 3, 49 : 7, 24 : 8 and 4 : 4
// (draws 2, 6 | 6, 6 | 7, 2 | 3, 0 with every divisor drawn).
const QString FrozenClock = QStringLiteral("2026-12-15 10:00:00.108");

} // namespace

class TestRealWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void wrongThenRightAnswer();
    void calmPaceHoldsTypedKeysUntilTheEnd();
    void altEEnds();

private:
    Program m_program;
    QImage m_zero;
};

void TestRealWindow::initTestCase()
{
    QCOMPARE(QGuiApplication::primaryScreen()->geometry().width(), 1024);
    QVERIFY2(m_program.start(FrozenClock),
             "CONTAFILA_BINARY names the program, CONTAFILA_FROZEN_CLOCK the clock's runner");
    QTRY_COMPARE_WITH_TIMEOUT(drawing(), (Drawing {3, 7}), 20000);
    QCOMPARE(screen(QRect(Panel + QPoint(2, 2), QSize(1, 1))).pixelColor(0, 0), cream);
    m_zero = screen(RightCount);
    QCOMPARE(screen(ErrorCount), m_zero);
    QVERIFY(answerInk() <= CaretInk);
    QCOMPARE(facePixels(Smile), 0);
    QCOMPARE(facePixels(Frown), 0);
}

void TestRealWindow::wrongThenRightAnswer()
{
    type("5");
    press("Return");
    QTRY_VERIFY(facePixels(Frown) > 300);
    QCOMPARE(facePixels(Smile), 0);
    QVERIFY(screen(ErrorCount) != m_zero);
    QCOMPARE(screen(RightCount), m_zero);
    QVERIFY(answerInk() > CaretInk);
    QCOMPARE(drawing(), (Drawing {3, 7}));

    press("BackSpace");
    type("7");
    press("Return");
    QTRY_VERIFY(facePixels(Smile) > 300);
    QCOMPARE(facePixels(Frown), 0);
    // One right and one wrong: both counters show the same digit, no longer the zero.
    QTRY_COMPARE(screen(RightCount), screen(ErrorCount));
    QVERIFY(screen(RightCount) != m_zero);
    QTRY_COMPARE(drawing(), (Drawing {7, 7}));
    QVERIFY(answerInk() <= CaretInk);
}

void TestRealWindow::calmPaceHoldsTypedKeysUntilTheEnd()
{
    const QImage one = screen(RightCount);
    click(CalmItem);
    QTRY_COMPARE(drawing(), (Drawing {8, 1}));
    // The answer to 24 : 8 and Enter, typed while the picture is still being built.
    type("3");
    press("Return");
    // Until the last stage is on screen nothing typed may show; the last stage must be seen
    // at least once with the answer still unhandled, and after it the keys take effect.
    QList<int> stages {1};
    bool lastStageSeenUnanswered = false;
    for (Drawing now = drawing(); now.divisor == 8; now = drawing()) {
        if (now.rows != stages.last())
            stages << now.rows;
        const bool unanswered = answerInk() <= CaretInk && screen(RightCount) == one;
        if (now.rows < 3)
            QVERIFY(unanswered);
        else
            lastStageSeenUnanswered |= unanswered;
        QTest::qWait(20);
    }
    QVERIFY(lastStageSeenUnanswered);
    QCOMPARE(stages, QList<int>({1, 2, 3}));
    // The keys were all handled after the build: the answer was right, and 4 : 4 came next.
    QTRY_COMPARE(drawing(), (Drawing {4, 1}));
    QTRY_VERIFY(screen(RightCount) != one);
    QVERIFY(screen(RightCount) != m_zero);
}

void TestRealWindow::altEEnds()
{
    press("alt+e");
    QVERIFY(m_program.endsCleanly());
}

QTEST_MAIN(TestRealWindow)
#include "tst_realwindow.moc"
