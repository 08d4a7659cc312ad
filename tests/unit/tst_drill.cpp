// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FakeForm.h"

#include "drill/ConvertError.h"
#include "drill/Drill.h"

#include <QTest>

#include <algorithm>
#include <string>

using drill::Drill;
using Label = drill::DrillForm::Caption;

// Drives the division drill through a fake form: a test sets the form's texts, choice and answer
// box, seeds the drill's generator, calls the drill and reads the form back. Fixed seeds make the
// drawn numbers known in advance, so whole exercises can be compared exactly. The form's
// onProcessMessages and onRepaint hooks run test code in the middle of an exercise, which is how
// step order and re-entry are observed. A slot ending in _data fills a table, and Qt Test runs the
// slot of the same name once per row.
class TestDrill : public QObject
{
    Q_OBJECT

private slots:
    void keyFilter_data();
    void keyFilter();
    void exerciseWithFixedDivisor();
    void exerciseWithAllDivisorsDrawsDivisorFirst();
    void quotientsSpreadEvenly_data();
    void quotientsSpreadEvenly();
    void stepsRunInOrder();
    void answerCheck_data();
    void answerCheck();
    void pastedNonNumberChangesNothing();
    void reentrantExerciseInPendingEvents();
    void nestingStaysBoundedWhileInputKeepsComing();
};

// The filter concerns typing alone: '$' is dropped here, while answerCheck accepts a pasted "$A".
void TestDrill::keyFilter_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("passes");
    // clang-format off
    QTest::newRow("backspace") << 8 << true;
    QTest::newRow("zero") << int('0') << true;
    QTest::newRow("nine") << int('9') << true;
    QTest::newRow("letter") << int('a') << false;
    QTest::newRow("capital E") << int('E') << false;
    QTest::newRow("blank") << int(' ') << false;
    QTest::newRow("minus") << int('-') << false;
    QTest::newRow("plus") << int('+') << false;
    QTest::newRow("comma") << int(',') << false;
    QTest::newRow("dollar") << int('$') << false;
    QTest::newRow("ctrl+v") << 22 << false;
    QTest::newRow("enter") << 13 << false;
    QTest::newRow("escape") << 27 << false;
    QTest::newRow("8-bit letter") << 0xE8 << false;
    // clang-format on
}

void TestDrill::keyFilter()
{
    QFETCH(int, key);
    QFETCH(bool, passes);
    // Where char is signed, 0xE8 turns into -24 here, so that row also checks that a negative
    // character is refused.
    char c = static_cast<char>(key);
    // The key goes in by reference and comes back as '\0' when it is refused.
    Drill::Edit1KeyPress(c);
    QCOMPARE(c, passes ? static_cast<char>(key) : '\0');
}

void TestDrill::exerciseWithFixedDivisor()
{
    FakeForm form;
    Drill drill(form);
    drill.random().seed(0);
    // Choices 0 to 9 stand for the divisors 1 to 10, so 6 goes with the "7" put in Label3.
    form.radioGroup1ItemIndex = 6;
    form.captions[Label::Label3] = "7";
    // A leftover answer, which the new exercise has to clear.
    form.edit1 = "12";
    drill.NewExercise();
    // Seed 0 draws 0 first, so Q = 1.
    QCOMPARE(form.captions[Label::Label3], "7");
    // Dividend and divisor are both 7 here (7 * 1), so the texts agree; the second exercise of the
    // next test tells Label3 and Label1 apart with 8 and 64.
    QCOMPARE(form.captions[Label::Label5], "7");
    QCOMPARE(form.captions[Label::Label1], "7");
    QCOMPARE(form.captions[Label::Label7], "7");
    QCOMPARE(form.FDividend, 7);
    QCOMPARE(form.FDivisor, 7);
    QCOMPARE(form.edit1, "");
    QVERIFY(form.bitBtn1Enabled);
}

// Leaves the form's initial choice alone, for which the exercise draws its own divisor. A draw r
// from 0 to 9 counts as r + 1, for the divisor as for the quotient.
void TestDrill::exerciseWithAllDivisorsDrawsDivisorFirst()
{
    FakeForm form;
    Drill drill(form);
    // Seed 36000123 draws 6, 0, 7, 7: the divisor first (7), then the quotient (1).
    drill.random().seed(36000123);
    // With the first two draws swapped, the divisor would be 1 and the quotient 7: the dividend
    // would still be 7, but Label3 would show 1.
    drill.NewExercise();
    QCOMPARE(form.captions[Label::Label3], "7");
    QCOMPARE(form.captions[Label::Label5], "7");
    QCOMPARE(form.captions[Label::Label7], "7");
    QCOMPARE(form.captions[Label::Label1], "7");
    // Goes on with the draws 7, 7 from the same generator: divisor 8, quotient 8, dividend 64.
    drill.NewExercise();
    QCOMPARE(form.captions[Label::Label3], "8");
    QCOMPARE(form.captions[Label::Label1], "64");
    QCOMPARE(form.FDividend, 64);
    QCOMPARE(form.FDivisor, 8);
}

// Choice 2 is divisor 3, choice 9 is divisor 10, and choice 10 has the divisor drawn for each
// exercise.
void TestDrill::quotientsSpreadEvenly_data()
{
    QTest::addColumn<int>("choice");
    // clang-format off
    QTest::newRow("fixed 3") << 2;
    QTest::newRow("fixed 10") << 9;
    QTest::newRow("all divisors") << 10;
    // clang-format on
}

void TestDrill::quotientsSpreadEvenly()
{
    QFETCH(int, choice);
    FakeForm form;
    Drill drill(form);
    drill.random().seed(20261215);
    form.radioGroup1ItemIndex = choice;
    if (choice < 10)
        form.captions[Label::Label3] = std::to_string(choice + 1);
    constexpr int runs = 20000;
    // Both arrays are indexed by the number itself, 1 to 10, so slot 0 stays unused.
    int quotients[11] = {};
    int divisors[11] = {};
    for (int i = 0; i < runs; ++i) {
        drill.NewExercise();
        const int D = std::stoi(form.captions[Label::Label3]);
        const int N = std::stoi(form.captions[Label::Label1]);
        // This check has to come before N % D and the counting below: QVERIFY leaves the function
        // when it fails, so a divisor of 0 is never divided by and a stray value never indexes
        // outside the arrays.
        QVERIFY(D >= 1 && D <= 10);
        QCOMPARE(N % D, 0);
        QVERIFY(N / D >= 1 && N / D <= 10);
        ++quotients[N / D];
        ++divisors[D];
    }
    // Each quotient is due 2000 times in 20000 runs and may miss that by less than 500, so 1501 to
    // 2499 passes. The seed is fixed, so the counts are the same on every run.
    for (int q = 1; q <= 10; ++q)
        QVERIFY2(qAbs(quotients[q] - runs / 10) < runs / 40, qPrintable(QString::number(q)));
    if (choice == 10) {
        for (int d = 1; d <= 10; ++d)
            QVERIFY2(qAbs(divisors[d] - runs / 10) < runs / 40, qPrintable(QString::number(d)));
    } else {
        // With a fixed choice the divisor must not change even once: choice 2 has to count all
        // 20000 runs under 3.
        QCOMPARE(divisors[choice + 1], runs);
    }
}

// Each hook adds a line with the state it finds at that moment, so the list gives both the order
// of the steps and what had been set by then.
void TestDrill::stepsRunInOrder()
{
    FakeForm form;
    Drill drill(form);
    drill.random().seed(36000123);
    form.edit1 = "3";
    QStringList trace;
    form.onProcessMessages = [&] {
        trace << QString("events N=%1 fields=%2/%3 fatto=%4")
                     .arg(QString::fromStdString(form.captions[Label::Label1]))
                     .arg(form.FDividend)
                     .arg(form.FDivisor)
                     .arg(form.bitBtn1Enabled);
    };
    form.onRepaint = [&] {
        trace << QString("repaint fields=%1/%2 fatto=%3")
                     .arg(form.FDividend)
                     .arg(form.FDivisor)
                     .arg(form.bitBtn1Enabled);
        // Stands for typing while the picture is painted. The box can end up empty only if it is
        // cleared after the repaint.
        form.edit1 = "45";
    };
    drill.NewExercise();
    // The first pending events already see the new dividend text but the old fields, 0/0. The
    // repaint sees 7/7 with the button disabled, and the last pending events find the button
    // enabled again.
    const QStringList expected {"events N=7 fields=0/0 fatto=1", "repaint fields=7/7 fatto=0",
                                "events N=7 fields=7/7 fatto=1"};
    QCOMPARE(trace, expected);
    QCOMPARE(form.edit1, "");
}

// The outcome names the face expected: "smile" shows image1, "frown" shows image16, and "none"
// leaves both hidden. The other columns are texts, as the form holds them.
void TestDrill::answerCheck_data()
{
    QTest::addColumn<QString>("dividend");
    QTest::addColumn<QString>("divisor");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("rightBefore");
    QTest::addColumn<QString>("errorsBefore");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<QString>("rightAfter");
    QTest::addColumn<QString>("errorsAfter");
    // clang-format off
    QTest::newRow("empty box") << "4" << "2" << "" << "3" << "1" << "none" << "3" << "1";
    QTest::newRow("right") << "4" << "2" << "2" << "3" << "1" << "smile" << "4" << "1";
    QTest::newRow("wrong") << "4" << "2" << "3" << "3" << "1" << "frown" << "3" << "2";
    // Answers are compared as numbers, not as text: 35 : 7 is 5, which "05" and " 5" both convert
    // to.
    QTest::newRow("leading zero is the same answer") << "35" << "7" << "05" << "0" << "0" << "smile" << "1" << "0";
    QTest::newRow("pasted blank and digit") << "35" << "7" << " 5" << "0" << "0" << "smile" << "1" << "0";
    QTest::newRow("pasted hex for 100 : 10") << "100" << "10" << "$A" << "0" << "0" << "smile" << "1" << "0";
    // Scores stop at 999, but the answer is still judged: the face shows, and a right answer still
    // brings a new exercise.
    QTest::newRow("right at the cap") << "4" << "2" << "2" << "999" << "5" << "smile" << "999" << "5";
    QTest::newRow("wrong at the cap") << "4" << "2" << "9" << "5" << "999" << "frown" << "5" << "999";
    QTest::newRow("right just below the cap") << "4" << "2" << "2" << "998" << "0" << "smile" << "999" << "0";
    // clang-format on
}

void TestDrill::answerCheck()
{
    QFETCH(QString, dividend);
    QFETCH(QString, divisor);
    QFETCH(QString, answer);
    QFETCH(QString, rightBefore);
    QFETCH(QString, errorsBefore);
    QFETCH(QString, outcome);
    QFETCH(QString, rightAfter);
    QFETCH(QString, errorsAfter);

    FakeForm form;
    Drill drill(form);
    form.radioGroup1ItemIndex = 4;
    form.captions[Label::Label1] = form.captions[Label::Label7] = dividend.toStdString();
    form.captions[Label::Label3] = form.captions[Label::Label5] = divisor.toStdString();
    form.captions[Label::Label10] = rightBefore.toStdString();
    form.captions[Label::Label29] = errorsBefore.toStdString();
    form.edit1 = answer.toStdString();
    int exercises = 0;
    // An exercise repaints once, as stepsRunInOrder shows, so counting repaints counts the
    // exercises made.
    form.onRepaint = [&] {
        ++exercises;
    };

    drill.BitBtn1Click();

    // The box gets the focus exactly once whatever the answer, even when it was empty.
    QCOMPARE(form.edit1Focused, 1);
    QCOMPARE(QString::fromStdString(form.captions[Label::Label10]), rightAfter);
    QCOMPARE(QString::fromStdString(form.captions[Label::Label29]), errorsAfter);
    QCOMPARE(form.image1Visible, outcome == "smile");
    QCOMPARE(form.image16Visible, outcome == "frown");
    QCOMPARE(exercises, outcome == "smile" ? 1 : 0);
    // A wrong answer stays in the box. A right one is gone, since the exercise that follows clears
    // the box.
    if (outcome == "frown")
        QCOMPARE(QString::fromStdString(form.edit1), answer);
    if (outcome == "smile")
        QCOMPARE(QString::fromStdString(form.edit1), "");
}

// A text that is no number leaves the click through ConvertError with scores, faces, answer and
// exercise as they were. The focus is set all the same, so it must not wait for a successful
// conversion.
void TestDrill::pastedNonNumberChangesNothing()
{
    FakeForm form;
    Drill drill(form);
    // With the smile already showing, a click that hid it before converting the text would be
    // noticed below.
    form.image1Visible = true;
    form.edit1 = "5 ";
    try {
        drill.BitBtn1Click();
        QFAIL("no error");
    } catch (const drill::ConvertError &error) {
        QCOMPARE(QString::fromStdString(drill::ConvertError::boxText(error.what())),
                 "'5 ' is not a valid integer value.");
    }
    QCOMPARE(form.edit1Focused, 1);
    QCOMPARE(form.edit1, "5 ");
    QCOMPARE(form.captions[Label::Label10], "0");
    QCOMPARE(form.captions[Label::Label29], "0");
    QVERIFY(form.image1Visible);
    QVERIFY(!form.image16Visible);
    // 4 is the dividend the form starts with, so no new exercise was made.
    QCOMPARE(form.captions[Label::Label1], "4");
}

// A right answer typed ahead is checked in the first pending-events point of the next exercise:
// that inner exercise sets the texts and the fields first, then the outer one stores its own
// fields and paints, so the picture shows the outer exercise while the texts show the inner one.
void TestDrill::reentrantExerciseInPendingEvents()
{
    FakeForm form;
    Drill drill(form);
    // Of the draws 6, 0, 7, 7 the outer exercise takes the first two and becomes 7 : 7; the inner
    // one takes the rest and becomes 64 : 8.
    drill.random().seed(36000123);
    form.edit1 = "2";
    QList<QPair<int, int>> painted;
    form.onRepaint = [&] {
        painted << qMakePair(form.FDividend, form.FDivisor);
    };
    bool typedAhead = true;
    form.onProcessMessages = [&] {
        if (!typedAhead)
            return;
        // Cleared before the click, because the inner exercise comes back to this hook and would
        // otherwise answer again.
        typedAhead = false;
        // 1 is right for 7 : 7. Were the new text not set yet, the 0 would count as an error and
        // Label10 would stop at 1.
        form.edit1 = form.captions[Label::Label1] == "7" ? "1" : "0";
        drill.BitBtn1Click();
    };

    drill.BitBtn1Click();

    QCOMPARE(form.captions[Label::Label10], "2");
    QCOMPARE(form.captions[Label::Label3], "8");
    QCOMPARE(form.captions[Label::Label1], "64");
    const QList<QPair<int, int>> expected {{64, 8}, {7, 7}};
    QCOMPARE(painted, expected);
    QCOMPARE(form.FDividend, 7);
    QCOMPARE(form.FDivisor, 7);
    QCOMPARE(form.edit1, "");
}

// Right answers typed ahead without end: each one starts an exercise inside the one being made.
// Past the bound the input is held, so the exercises finish one after another instead of nesting
// ever deeper, and each one is still exact.
void TestDrill::nestingStaysBoundedWhileInputKeepsComing()
{
    FakeForm form;
    Drill drill(form);
    drill.random().seed(36000123);
    int deepest = 0;
    int answers = 0;
    // The depth is read at the repaint, which comes after the first pending events, so an inner
    // exercise is recorded before the one around it.
    form.onRepaint = [&] {
        deepest = std::max(deepest, drill.nesting());
    };
    form.onProcessMessages = [&] {
        // Ends the run; a missing bound shows as a depth far past it, not as an overflow.
        if (++answers > 2000 || drill.nesting() > 4 * Drill::MaxNesting)
            return;
        const int N = std::stoi(form.captions[Label::Label1]);
        const int D = std::stoi(form.captions[Label::Label3]);
        // A failing QVERIFY returns from this hook alone, not from the test, but the failure is
        // still recorded.
        QVERIFY(D >= 1 && D <= 10 && N % D == 0 && N / D >= 1 && N / D <= 10);
        form.edit1 = std::to_string(N / D);
        drill.BitBtn1Click();
    };

    drill.NewExercise();

    // Equality checks both sides: the bound is really reached, and no repaint happens deeper than
    // it. The final depth of 0 shows that every level was left again.
    QCOMPARE(deepest, Drill::MaxNesting);
    QVERIFY(form.inputHeld > 0);
    QCOMPARE(drill.nesting(), 0);
    QCOMPARE(form.captions[Label::Label29], "0");
}

// Creates no application object: the events the drill sees are calls to the fake form's hooks.
QTEST_APPLESS_MAIN(TestDrill)
#include "tst_drill.moc"
