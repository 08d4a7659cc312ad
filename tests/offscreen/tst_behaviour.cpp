// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "UiTest.h"

#include "ui/KeyboardPaths.h"
#include "ui/controls/AnswerBox.h"
#include "ui/controls/GlyphButton.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/controls/MessageBox.h"
#include "ui/controls/PaintBox.h"
#include "ui/controls/RadioGroup.h"
#include "ui/platform/Application.h"

#include <QClipboard>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>

namespace {

// What one look at the window would tell, compared as a whole so that a test also notices changes
// it did not expect. The initialisers in snapshot() and rightAnswer() fill the fields by position:
// change the order here and the strings land in the wrong places without a compile error.
struct Snapshot
{
    QString dividend, divisor, answer, right, errors;
    bool smile = false, frown = false;
    bool operator==(const Snapshot &) const = default;
};

} // namespace

// Drives a fresh TForm1 inside the test's own process. Qt Test calls init() and cleanup() around
// each test function and each of its data rows, so counters start at "0" and no test depends on
// the one before. The usual pattern is to take a snapshot(), send keys or clicks, and compare with
// a second snapshot. A slot whose name ends in _data supplies the rows for the slot of the same
// name without it.
class TestBehaviour : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void startsWithAnExactExercise();
    void rightAnswer();
    void wrongAnswer();
    void emptyAnswer();
    void doubleClickIsTwoPresses_data();
    void doubleClickIsTwoPresses();
    void typing_data();
    void typing();
    void pastedNonNumberShowsTheErrorBox();
    void divisorChoice_data();
    void divisorChoice();
    void choosingTheSelectedItemChangesNothing();
    void arrowKeysOnRadioItemsChooseTheNext();
    void paceSwitchDrawsStageByStage();
    void keyboardPaths_data();
    void keyboardPaths();
    void focusPaths_data();
    void focusPaths();
    void answerIsNotSelectedOnEntry();
    void infoBoxLeavesEverythingUnchanged();
    void closeRequestEndsQuietly();
    void titleFromFileName_data();
    void titleFromFileName();

private:
    // Searches the form's descendants by object name and type. A wrong name or type gives null,
    // and most callers dereference the result at once, so a renamed control shows up as a crash,
    // not as a failed comparison.
    template<class T> T *control(const QString &name) const { return m_form->findChild<T *>(name); }
    // Items count from 0. In RadioGroup1, index 0 to 9 stand for the divisors 1 to 10 and index 10
    // for "TUTTE"; in RadioGroup2, index 1 is "IN FRETTA" and index 0 the stage-by-stage pace.
    QRadioButton *item(const QString &group, int index) const
    {
        return control<RadioGroup>(group)->buttons().at(index);
    }
    // Clicks 6 pixels from the left edge at mid-height, on the round mark. A QRadioButton takes
    // clicks on its mark and text, so the middle of a wide item with a short text could miss.
    void clickItem(const QString &group, int index) const
    {
        QRadioButton *button = item(group, index);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }
    Snapshot snapshot() const;
    int quotient() const;
    QWidget *widgetNamed(const QString &name) const;

    // Owns the window and, through it, the widgets the tests reach by pointer. m_answer is
    // borrowed from it and is valid from init() until cleanup().
    std::unique_ptr<TForm1> m_form;
    AnswerBox *m_answer = nullptr;
};

// The window must be checked before control() uses it: shownForm() returns null when the window is
// not exposed in time. A failure here makes Qt Test skip the test function, so no test runs on a
// null m_answer.
void TestBehaviour::init()
{
    m_form = UiTest::shownForm();
    QVERIFY(m_form);
    m_answer = control<AnswerBox>("Edit1");
    QCOMPARE(QApplication::focusWidget(), m_answer);
}

void TestBehaviour::cleanup()
{
    m_form.reset();
}

// isVisible() is true only while the window itself is visible too. After the window closes both
// faces therefore read false, and a before-and-after comparison across a close holds only if no
// face was showing.
Snapshot TestBehaviour::snapshot() const
{
    return {control<Label>("Label1")->Caption(),
            control<Label>("Label3")->Caption(),
            m_answer->text(),
            control<Label>("Label10")->Caption(),
            control<Label>("Label29")->Caption(),
            control<Image>("Image1")->isVisible(),
            control<Image>("Image16")->isVisible()};
}

// The right answer, worked out from the two captions on show. Call it before pressing Enter,
// because a right answer replaces the captions with the next exercise. The division leaves no
// remainder, as startsWithAnExactExercise() checks; an unreadable divisor would read as 0 and
// divide by zero.
int TestBehaviour::quotient() const
{
    return control<Label>("Label1")->Caption().toInt()
        / control<Label>("Label3")->Caption().toInt();
}

// Lets the data tables name a radio item by its caption, since items are reached by group and
// index; other names are looked up as object names. An unknown name gives null.
QWidget *TestBehaviour::widgetNamed(const QString &name) const
{
    if (name == "TUTTE")
        return item("RadioGroup1", 10);
    if (name == "IN FRETTA")
        return item("RadioGroup2", 1);
    return control<QWidget>(name);
}

void TestBehaviour::startsWithAnExactExercise()
{
    const auto text = [this](const char *name) {
        return control<Label>(name)->Caption();
    };
    QCOMPARE(text("Label1"), text("Label7"));
    QCOMPARE(text("Label3"), text("Label5"));
    const int N = text("Label1").toInt(), D = text("Label3").toInt();
    // The range comes first because the remainder below needs a divisor other than zero; a failed
    // check leaves the function here.
    QVERIFY(D >= 1 && D <= 10);
    QCOMPARE(N % D, 0);
    QVERIFY(N / D >= 1 && N / D <= 10);
    // The form's own numbers must agree with the captions, or a right answer to what is shown
    // would be judged against something else.
    QCOMPARE(m_form->FDividend, N);
    QCOMPARE(m_form->FDivisor, D);
    QCOMPARE(text("Label10"), "0");
    QCOMPARE(text("Label29"), "0");
    QVERIFY(control<GlyphButton>("BitBtn1")->isEnabled());
}

// Seeding after init() leaves the exercise on show alone and fixes the one that follows. The draws
// count from 0, so 6 gives the divisor 6 + 1 = 7 and 0 gives the quotient 0 + 1 = 1, hence the
// dividend 7 * 1 = 7.
void TestBehaviour::rightAnswer()
{
    m_form->drill().random().seed(36000123);
    const QString answer = QString::number(quotient());
    QTest::keyClicks(m_answer, answer);
    QCOMPARE(m_answer->text(), answer);
    QTest::keyClick(m_answer, Qt::Key_Return);
    const Snapshot after = snapshot();
    // Seed 36000123 draws 6, 0: the next exercise is 7 : 7.
    QCOMPARE(after, (Snapshot {"7", "7", "", "1", "0", true, false}));
    QCOMPARE(control<Label>("Label7")->Caption(), "7");
    QCOMPARE(QApplication::focusWidget(), m_answer);
    // The picture must have followed the captions. For the divisor 7 the frame's right edge lies
    // at x = 22 * 7 + 78 = 232; at x = 80, red at y = 29 and cream just below show that the frame
    // closes after a single row.
    const QImage picture = control<PaintBox>("PaintBox1")->grab().toImage();
    QCOMPARE(picture.pixelColor(22 * 7 + 78, 10), QColor(255, 0, 0));
    QCOMPARE(picture.pixelColor(80, 29), QColor(255, 0, 0));
    QCOMPARE(picture.pixelColor(80, 30), UiTest::cream);
}

void TestBehaviour::wrongAnswer()
{
    const Snapshot before = snapshot();
    // "1" is wrong for every quotient except 1 itself, and then "2" is used.
    const QString wrong = quotient() == 1 ? "2" : "1";
    QTest::keyClicks(m_answer, wrong);
    QTest::keyClick(m_answer, Qt::Key_Return);
    // Starts from the old state and changes just what a wrong answer may change, so the comparison
    // also proves that the exercise and the count of right answers stay put.
    Snapshot expected = before;
    expected.answer = wrong;
    expected.errors = "1";
    expected.frown = true;
    QCOMPARE(snapshot(), expected);
    // The wrong answer stays in the box, so a second Enter judges it again and counts a second
    // error.
    QTest::keyClick(m_answer, Qt::Key_Return);
    expected.errors = "2";
    QCOMPARE(snapshot(), expected);
}

// The focus starts on another button so that the last check means something: pressing FATTO with
// an empty box must bring it back to the answer box.
void TestBehaviour::emptyAnswer()
{
    control<GlyphButton>("BitBtn2")->setFocus();
    const Snapshot before = snapshot();
    // Without the spy, a click that missed the button would pass as well, since nothing is
    // expected to change.
    QSignalSpy presses(control<GlyphButton>("BitBtn1"), &QPushButton::clicked);
    QTest::mouseClick(control<GlyphButton>("BitBtn1"), Qt::LeftButton);
    QCOMPARE(presses.size(), 1);
    QCOMPARE(snapshot(), before);
    QCOMPARE(QApplication::focusWidget(), m_answer);
}

void TestBehaviour::doubleClickIsTwoPresses_data()
{
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("rightCount");
    QTest::addColumn<QString>("errorCount");
    // clang-format off
    QTest::newRow("wrong answer counts two errors") << false << "0" << "2";
    // The first press counts the right answer and empties the box; the second finds it empty and
    // counts nothing, which leaves 1 and 0.
    QTest::newRow("after a right answer the box is empty") << true << "1" << "0";
    // clang-format on
}

void TestBehaviour::doubleClickIsTwoPresses()
{
    QFETCH(bool, right);
    QFETCH(QString, rightCount);
    QFETCH(QString, errorCount);
    const int q = quotient();
    // q itself for the right row; for the wrong one 1, or 2 when q is 1.
    QTest::keyClicks(m_answer, QString::number(right ? q : (q == 1 ? 2 : 1)));
    auto *done = control<GlyphButton>("BitBtn1");
    // Sent to the window and not to the button, so that Qt finds the widget under the pointer and
    // delivers the presses as it would for a real mouse. The button's centre must therefore be
    // mapped to the window's coordinates.
    QTest::mouseDClick(m_form->windowHandle(), Qt::LeftButton, {},
                       done->mapTo(m_form.get(), done->rect().center()));
    QCOMPARE(control<Label>("Label10")->Caption(), rightCount);
    QCOMPARE(control<Label>("Label29")->Caption(), errorCount);
}

// The typed column has a small notation of its own, read by typing(): "^V" is Ctrl+V, "+Ins" is
// Shift+Insert, "Paste " followed by a text is a paste key carrying that text, and \b within other
// text is Backspace.
void TestBehaviour::typing_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("shown");
    // clang-format off
    QTest::newRow("digits") << "12" << "" << "12";
    QTest::newRow("third digit does not fit") << "123" << "" << "12";
    QTest::newRow("letters, blanks and signs dropped") << "a -+,E5" << "" << "5";
    QTest::newRow("backspace passes") << "4\b7" << "" << "7";
    QTest::newRow("ctrl+v is a dropped key") << "^V" << "12" << "";
    QTest::newRow("shift+insert pastes") << "+Ins" << "12" << "12";
    // Typed signs are dropped, but a paste is not filtered, merely cut: "$FFF" keeps its first two
    // characters, "$F".
    QTest::newRow("paste is cut to two characters") << "+Ins" << "$FFF" << "$F";
    // The clipboard holds a different text on purpose: "ab" in the box shows that the text carried
    // by the key wins over "12".
    QTest::newRow("a browser's paste comes whole with its text") << "Paste ab" << "12" << "ab";
    // Two blanks on purpose: the first ends the prefix, the second belongs to the text " 7x",
    // which is cut to " 7".
    QTest::newRow("a browser's paste is cut to two characters") << "Paste  7x" << "" << " 7";
    // clang-format on
}

void TestBehaviour::typing()
{
    QFETCH(QString, typed);
    QFETCH(QString, clipboard);
    QFETCH(QString, shown);
    // Set for rows without a paste too, so that no text is left over from the row before.
    QApplication::clipboard()->setText(clipboard);
    if (typed == "^V")
        QTest::keyClick(m_answer, Qt::Key_V, Qt::ControlModifier);
    else if (typed == "+Ins")
        QTest::keyClick(m_answer, Qt::Key_Insert, Qt::ShiftModifier);
    else if (typed.startsWith("Paste"))
        QTest::sendKeyEvent(QTest::Click, m_answer, Qt::Key_Paste, typed.mid(6), Qt::NoModifier);
    else
        for (const QChar c : typed)
            c == '\b' ? QTest::keyClick(m_answer, Qt::Key_Backspace)
                      : QTest::keyClicks(m_answer, QString(c));
    QCOMPARE(m_answer->text(), shown);
}

void TestBehaviour::pastedNonNumberShowsTheErrorBox()
{
    // Letters typed one by one are dropped, so a paste is used to bring a non-number as far as the
    // conversion.
    QApplication::clipboard()->setText("ab");
    QTest::keyClick(m_answer, Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(m_answer->text(), "ab");
    const Snapshot before = snapshot();
    QString text, title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    bool modal = false;
    // Must be in place before the click, because the click does not return until the modal box is
    // closed. The handler only records and closes: a failing QCOMPARE in here would leave just the
    // lambda, with the box still open.
    const auto watch = UiTest::whenBoxOpens([&](QMessageBox *box) {
        text = box->text();
        title = box->windowTitle();
        icon = box->icon();
        buttons = static_cast<int>(box->buttons().size());
        modal = box->windowModality() == Qt::ApplicationModal;
        QTest::keyClick(box, Qt::Key_Return);
    });
    QTest::mouseClick(control<GlyphButton>("BitBtn1"), Qt::LeftButton);
    // Ends with a full stop, which the message of drill::ConvertError does not have. Had no box
    // opened, the text would be empty and fail here.
    QCOMPARE(text, "'ab' is not a valid integer value.");
    QCOMPARE(title, Application::titleFromFileName(QCoreApplication::applicationFilePath()));
    // Pins the title to this test's own file name, so renaming the executable means changing this
    // line.
    QCOMPARE(title, "tst_behaviour");
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(buttons, 1);
    QVERIFY(modal);
    QCOMPARE(snapshot(), before);
    // Asks the form, not the application, for its focus widget: this answer does not depend on the
    // window being active again after the box has closed.
    QCOMPARE(m_form->focusWidget(), m_answer);
}

void TestBehaviour::divisorChoice_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < 10; ++i)
        QTest::newRow(qPrintable(QString("PER %1").arg(i + 1))) << i;
    // "TUTTE" is selected from the start, so this row needs another choice made first.
    QTest::newRow("TUTTE after PER  7") << 10;
}

void TestBehaviour::divisorChoice()
{
    QFETCH(int, index);
    // Moves to the divisor 7, so that the click on index 10 below is a real change; clicking the
    // selected item does nothing.
    if (index == 10)
        clickItem("RadioGroup1", 6);
    // Something to lose: the choice must empty the box and give the focus back.
    QTest::keyClicks(m_answer, "5");
    clickItem("RadioGroup1", index);
    QCOMPARE(control<RadioGroup>("RadioGroup1")->ItemIndex(), index);
    QCOMPARE(m_answer->text(), "");
    QCOMPARE(QApplication::focusWidget(), m_answer);
    QSet<int> divisors;
    // Answers forty exercises in a row, reading the captions anew each time round because a right
    // answer has just replaced them.
    for (int i = 0; i < 40; ++i) {
        const int D = control<Label>("Label3")->Caption().toInt();
        QCOMPARE(control<Label>("Label5")->Caption().toInt(), D);
        QCOMPARE(control<Label>("Label1")->Caption().toInt() % D, 0);
        divisors << D;
        QTest::keyClicks(m_answer, QString::number(quotient()));
        QTest::keyClick(m_answer, Qt::Key_Return);
    }
    // Forty right answers and no more: changing the divisor must not count as one.
    QCOMPARE(control<Label>("Label10")->Caption(), "40");
    // A fixed choice must yield its own divisor alone, index 6 giving {7}. For "TUTTE" the draws
    // are not seeded here, so more than three different divisors out of ten is a loose bound that
    // leaves room for chance.
    if (index < 10)
        QCOMPARE(divisors, QSet<int>({index + 1}));
    else
        QVERIFY(divisors.size() > 3);
}

void TestBehaviour::choosingTheSelectedItemChangesNothing()
{
    QTest::keyClicks(m_answer, "5");
    // The generator's state shows whether anything was drawn at all; a newly drawn exercise could
    // happen to equal the old one and slip past the snapshot.
    const quint32 state = m_form->drill().random().state();
    const Snapshot before = snapshot();
    clickItem("RadioGroup1", 10);
    clickItem("RadioGroup2", 1);
    QCOMPARE(m_form->drill().random().state(), state);
    QCOMPARE(snapshot(), before);
}

// The arrows go round the group: Down from the last item, 10, reaches 0, and Up from 0 reaches 10
// again. A choice sends the focus to the answer box, so the focus has to be put back on the
// selected item before the next key.
void TestBehaviour::arrowKeysOnRadioItemsChooseTheNext()
{
    QRadioButton *all = item("RadioGroup1", 10);
    all->setFocus();
    QTest::keyClick(all, Qt::Key_Down);
    QCOMPARE(control<RadioGroup>("RadioGroup1")->ItemIndex(), 0);
    QCOMPARE(control<Label>("Label3")->Caption(), "1");
    QCOMPARE(QApplication::focusWidget(), m_answer);
    QRadioButton *first = item("RadioGroup1", 0);
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Up);
    QCOMPARE(control<RadioGroup>("RadioGroup1")->ItemIndex(), 10);
    // The variable now holds the last item, index 10; Left moves from it to index 9, the divisor
    // 10.
    first = item("RadioGroup1", 10);
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Left);
    QCOMPARE(control<RadioGroup>("RadioGroup1")->ItemIndex(), 9);
    QCOMPARE(control<Label>("Label3")->Caption(), "10");
}

void TestBehaviour::paceSwitchDrawsStageByStage()
{
    // Done before the seeding, since choosing a divisor draws an exercise and would use up the
    // seeded draw.
    clickItem("RadioGroup1", 6);
    // Seed 0 draws 0 first: with the divisor fixed at 7 the next exercise is 7 : 7, one stage.
    m_form->drill().random().seed(0);
    auto *box = control<PaintBox>("PaintBox1");
    auto *done = control<GlyphButton>("BitBtn1");
    QList<bool> doneEnabled;
    // Notes at every stage whether FATTO can be pressed, which could not be seen from outside: the
    // whole build is over by the time the click below returns.
    connect(box, &PaintBox::stageShown, this, [&] { doneEnabled << done->isEnabled(); });
    clickItem("RadioGroup2", 0);
    QCOMPARE(control<RadioGroup>("RadioGroup2")->ItemIndex(), 0);
    QCOMPARE(control<Label>("Label1")->Caption(), "7");
    // One entry for the single stage of 7 : 7, with FATTO disabled while it was shown. Two stages
    // would give two entries.
    QCOMPARE(doneEnabled, QList<bool>({false}));
    QVERIFY(done->isEnabled());
    QVERIFY(!box->isBuilding());
    QCOMPARE(QApplication::focusWidget(), m_answer);
}

// The last column names the one button the key must click, or is empty when none may be clicked.
// Keys and modifiers travel as int and are cast back in keyboardPaths().
void TestBehaviour::keyboardPaths_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("clicked");
    const int none = Qt::NoModifier;
    // clang-format off
    QTest::newRow("Enter in the answer box checks") << "Edit1" << int(Qt::Key_Return) << none << "BitBtn1";
    // The keypad's Enter is a key code of its own, Key_Enter, and arrives with KeypadModifier; a
    // check for Key_Return without modifiers would miss it.
    QTest::newRow("keypad Enter checks") << "Edit1" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "BitBtn1";
    QTest::newRow("Shift+Enter does nothing") << "Edit1" << int(Qt::Key_Return) << int(Qt::ShiftModifier) << "";
    QTest::newRow("Ctrl+Enter does nothing") << "Edit1" << int(Qt::Key_Return) << int(Qt::ControlModifier) << "";
    QTest::newRow("Alt+Enter does nothing") << "Edit1" << int(Qt::Key_Return) << int(Qt::AltModifier) << "";
    QTest::newRow("Enter on a radio item checks") << "TUTTE" << int(Qt::Key_Return) << none << "BitBtn1";
    QTest::newRow("Enter on Info opens the box") << "BitBtn2" << int(Qt::Key_Return) << none << "BitBtn2";
    QTest::newRow("Shift+Enter on Info does nothing") << "BitBtn2" << int(Qt::Key_Return) << int(Qt::ShiftModifier) << "";
    QTest::newRow("Enter on ESCI ends") << "BitBtnChiudi" << int(Qt::Key_Return) << none << "BitBtnChiudi";
    QTest::newRow("Enter on FATTO checks") << "BitBtn1" << int(Qt::Key_Return) << none << "BitBtn1";
    QTest::newRow("Space on Info opens the box") << "BitBtn2" << int(Qt::Key_Space) << none << "BitBtn2";
    QTest::newRow("Alt+E in the answer box ends") << "Edit1" << int(Qt::Key_E) << int(Qt::AltModifier) << "BitBtnChiudi";
    QTest::newRow("Alt+E on a radio item ends") << "IN FRETTA" << int(Qt::Key_E) << int(Qt::AltModifier) << "BitBtnChiudi";
    // Outside the answer box the bare letter is enough; in the box it counts as typing and is
    // dropped, so there Alt is needed.
    QTest::newRow("E on Info ends") << "BitBtn2" << int(Qt::Key_E) << none << "BitBtnChiudi";
    QTest::newRow("E on FATTO ends") << "BitBtn1" << int(Qt::Key_E) << none << "BitBtnChiudi";
    QTest::newRow("E on a radio item ends") << "TUTTE" << int(Qt::Key_E) << none << "BitBtnChiudi";
    QTest::newRow("E in the answer box is a dropped key") << "Edit1" << int(Qt::Key_E) << none << "";
    QTest::newRow("Ctrl+E does nothing") << "BitBtn2" << int(Qt::Key_E) << int(Qt::ControlModifier) << "";
    QTest::newRow("Esc in the answer box does nothing") << "Edit1" << int(Qt::Key_Escape) << none << "";
    QTest::newRow("Esc on a button does nothing") << "BitBtn1" << int(Qt::Key_Escape) << none << "";
    // clang-format on
}

void TestBehaviour::keyboardPaths()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, clicked);
    QWidget *target = widgetNamed(focus);
    QVERIFY(target);
    target->setFocus();
    // Makes sure the key really starts from the widget the row names, before anything is sent.
    QCOMPARE(QApplication::focusWidget(), target);
    const QStringList buttons {"BitBtn1", "BitBtn2", "BitBtnChiudi"};
    QMap<QString, int> clicks;
    // The name is captured by value because the loop variable changes; the counts are captured by
    // reference and read further down. The connections go with the buttons in cleanup().
    for (const QString &name : buttons)
        connect(control<GlyphButton>(name), &QPushButton::clicked, this,
                [&clicks, name] { ++clicks[name]; });
    QString boxTitle;
    // Needed for the rows that click Info: the box is modal, and the key press would not return
    // until something closed it.
    const auto watch = UiTest::whenBoxOpens([&](QMessageBox *box) {
        boxTitle = box->windowTitle();
        QTest::keyClick(box, Qt::Key_Escape);
    });
    const Snapshot before = snapshot();
    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // A button that was not clicked has no entry and reads as 0, so a second button reacting to
    // the same key fails too.
    for (const QString &name : buttons)
        QCOMPARE(clicks.value(name), name == clicked ? 1 : 0);
    QCOMPARE(boxTitle, clicked == "BitBtn2" ? "Information" : "");
    // Holds for all rows, since the answer box is empty: FATTO then counts nothing, Info alters
    // nothing, and ending leaves the captions as they were.
    QCOMPARE(snapshot(), before);
}

// The rows follow one ring: answer box, ESCI, Info, FATTO, the selected divisor, the selected
// pace, and round again. The arrow rows on the buttons walk the same ring as Tab.
void TestBehaviour::focusPaths_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("to");
    const int none = Qt::NoModifier;
    // clang-format off
    QTest::newRow("Tab from the answer box") << "Edit1" << int(Qt::Key_Tab) << none << "BitBtnChiudi";
    // The group is entered at its selected item, here "TUTTE", the last of eleven, and not at its
    // first.
    QTest::newRow("Tab into a group lands on its item") << "BitBtn1" << int(Qt::Key_Tab) << none << "TUTTE";
    QTest::newRow("Tab goes round") << "IN FRETTA" << int(Qt::Key_Tab) << none << "Edit1";
    // Qt reports Shift+Tab as a key of its own, Key_Backtab, with the Shift modifier still set.
    QTest::newRow("Shift+Tab goes round") << "Edit1" << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << "IN FRETTA";
    QTest::newRow("Right on ESCI") << "BitBtnChiudi" << int(Qt::Key_Right) << none << "BitBtn2";
    QTest::newRow("Down on Info") << "BitBtn2" << int(Qt::Key_Down) << none << "BitBtn1";
    QTest::newRow("Down on FATTO") << "BitBtn1" << int(Qt::Key_Down) << none << "TUTTE";
    QTest::newRow("Left on ESCI") << "BitBtnChiudi" << int(Qt::Key_Left) << none << "Edit1";
    QTest::newRow("Up on Info") << "BitBtn2" << int(Qt::Key_Up) << none << "BitBtnChiudi";
    // clang-format on
}

void TestBehaviour::focusPaths()
{
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, to);
    QWidget *start = widgetNamed(from);
    start->setFocus();
    const Snapshot before = snapshot();
    QTest::keyClick(start, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(QApplication::focusWidget(), widgetNamed(to));
    // Moving the focus into a group must not choose anything there: a choice would draw a new
    // exercise.
    QCOMPARE(snapshot(), before);
    // Enter clicks the focused button, or FATTO when no button has the focus.
    auto *focused = qobject_cast<GlyphButton *>(widgetNamed(to));
    QCOMPARE(m_form->findChild<KeyboardPaths *>()->activeButton(),
             focused ? focused : control<GlyphButton>("BitBtn1"));
    // The button that Enter would click must also carry the active state itself, not just be the
    // one KeyboardPaths returns.
    QCOMPARE(m_form->findChild<KeyboardPaths *>()->activeButton()->isActive(), true);
}

// A line edit normally selects its text when Tab enters it. The "3" would then replace the "5" and
// leave "3"; "53" shows that typing goes on at the end.
void TestBehaviour::answerIsNotSelectedOnEntry()
{
    QTest::keyClicks(m_answer, "5");
    QTest::keyClick(m_answer, Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY(QApplication::focusWidget() != m_answer);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), m_answer);
    QVERIFY(!m_answer->hasSelectedText());
    QTest::keyClicks(m_answer, "3");
    QCOMPARE(m_answer->text(), "53");
}

void TestBehaviour::infoBoxLeavesEverythingUnchanged()
{
    QTest::keyClicks(m_answer, "3");
    // Away from the answer box, so that the check at the end proves the focus was sent back there.
    // The "3" typed before it must survive the box as well.
    control<GlyphButton>("BitBtn2")->setFocus();
    const Snapshot before = snapshot();
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QPoint centre;
    QStringList buttons;
    // Reads everything while the box is open, because its place and buttons can be asked for only
    // then, and closes it with Escape; the comparisons follow once the click has returned.
    const auto watch = UiTest::whenBoxOpens([&](QMessageBox *box) {
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        centre = box->frameGeometry().center();
        for (auto *button : box->buttons())
            buttons << button->text();
        QTest::keyClick(box, Qt::Key_Escape);
    });
    QTest::mouseClick(control<GlyphButton>("BitBtn2"), Qt::LeftButton);
    QCOMPARE(title, "Information");
    QCOMPARE(text, TForm1::Credit);
    // Checks the form of the text, not its content: a word with "@" inside, two blanks, a part
    // without commas, then a comma, a blank and four digits.
    QVERIFY(QRegularExpression("^\\S+@\\S+  [^,]+, \\d{4}$").match(text).hasMatch());
    QCOMPARE(icon, QMessageBox::Information);
    QCOMPARE(buttons, QStringList({"OK"}));
    const QPoint screenCentre = QGuiApplication::primaryScreen()->geometry().center();
    // The distance is the sum of both offsets, so one pixel off each way gives 2 and passes. That
    // much comes from halving whole-pixel sizes: a width of 1024 has its centre at 511.
    QVERIFY2((centre - screenCentre).manhattanLength() <= 2,
             qPrintable(QString("%1,%2").arg(centre.x()).arg(centre.y())));
    QCOMPARE(snapshot(), before);
    QCOMPARE(m_form->focusWidget(), m_answer);
}

// No watch is set up here: a box asking for confirmation would keep close() from returning. The
// snapshot afterwards still reads the labels, so closing must hide the window without deleting it;
// m_form goes on owning it until cleanup().
void TestBehaviour::closeRequestEndsQuietly()
{
    const Snapshot before = snapshot();
    QVERIFY(m_form->close());
    QVERIFY(!m_form->isVisible());
    QCOMPARE(snapshot(), before);
}

// Taken together the rows give the rule: drop the folders, with either kind of slash, cut at the
// first full stop, keep the first letter as it is and put the rest in lower case. "ABC.EXE"
// becomes "ABC", then "Abc".
void TestBehaviour::titleFromFileName_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    // clang-format off
    QTest::newRow("classic") << "C:\\APPS\\ABC.EXE" << "Abc";
    // The first full stop counts, not the last: cutting off just the extension would leave
    // "Conta.Fila".
    QTest::newRow("cut at the first full stop") << "/opt/Conta.Fila.bin" << "Conta";
    QTest::newRow("first letter kept") << "/usr/bin/contafila" << "contafila";
    QTest::newRow("mixed case") << "/x/CONTAFILA" << "Contafila";
    // clang-format on
}

void TestBehaviour::titleFromFileName()
{
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(Application::titleFromFileName(path), title);
}

// Used in place of QTEST_MAIN because the application has to be set up by Application::run(), as
// the program does it. The test object is created inside that call, once the QApplication exists,
// and is gone before the call ends.
int main(int argc, char *argv[])
{
    return UiTest::run<TestBehaviour>(argc, argv);
}

#include "tst_behaviour.moc"
