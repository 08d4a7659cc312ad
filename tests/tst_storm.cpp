/*
 * Drives the whole window with 100000 random events and checks its captions, faces and answer box
 * after each one. One slot does it all: it sets fixed seeds and counters close to their limit,
 * starts a timer that closes message boxes, then loops through picking an event, sending it and
 * checking the result. The counters read after one event are the lower bounds for the next. After
 * the loop both must stand at the limit, and a right answer must still work.
 */
#include "UiTest.h"

#include "ui/AnswerBox.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/PaintBox.h"

#include <QClipboard>
#include <QRegularExpression>

#include <random>

// A long seeded run of random keys and clicks on the whole window. After every event the screen
// must still tell a consistent story: an exact exercise, counters that only rise and stop at 999,
// at most one face, an answer of at most two characters.
class TestStorm : public QObject
{
    Q_OBJECT

private slots:
    void storm();
};

void TestStorm::storm()
{
    const auto form = UiTest::shownForm();
    QVERIFY(form);
    form->findChild<PaintBox *>("PaintBox1")->setPauseOverride(0);
    // The form draws exercises from its own generator, apart from the one below that picks the
    // events, so each needs its fixed seed.
    form->drill().random().seed(20261215);
    // 999 is only 4 above 995 and 9 above 990, so the run has time to reach the cap and push
    // against it.
    form->setCaption(drill::DrillForm::Caption::Label10, "995");
    form->setCaption(drill::DrillForm::Caption::Label29, "990");
    const auto text = [&form](const char *name) {
        return form->findChild<Label *>(name)->Caption();
    };
    auto *answer = form->findChild<AnswerBox *>("Edit1");
    auto *smile = form->findChild<Image *>("Image1");
    auto *frown = form->findChild<Image *>("Image16");

    int boxes = 0;
    // A modal box with its own event loop keeps the click or key that opened it from returning, so
    // it has to be closed by a timer firing inside that loop. Where no message box is active the
    // cast gives null and nothing happens.
    QTimer closer;
    closer.setInterval(1);
    connect(&closer, &QTimer::timeout, this, [&boxes] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            ++boxes;
            box->done(0);
        }
    });
    closer.start();

    struct Key
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const QList<Key> keys {
        {Qt::Key_0, {}},
        {Qt::Key_1, {}},
        {Qt::Key_2, {}},
        {Qt::Key_3, {}},
        {Qt::Key_4, {}},
        {Qt::Key_5, {}},
        {Qt::Key_6, {}},
        {Qt::Key_7, {}},
        {Qt::Key_8, {}},
        {Qt::Key_9, {}},
        {Qt::Key_Return, {}},
        {Qt::Key_Return, {}},
        {Qt::Key_Enter, Qt::KeypadModifier},
        {Qt::Key_Backspace, {}},
        {Qt::Key_Tab, {}},
        {Qt::Key_Backtab, Qt::ShiftModifier},
        {Qt::Key_Up, {}},
        {Qt::Key_Down, {}},
        {Qt::Key_Left, {}},
        {Qt::Key_Right, {}},
        {Qt::Key_Escape, {}},
        {Qt::Key_Space, {}},
        {Qt::Key_E, {}},
        {Qt::Key_E, Qt::AltModifier},
        {Qt::Key_A, {}},
        {Qt::Key_Minus, {}},
        {Qt::Key_Return, Qt::ShiftModifier},
        {Qt::Key_V, Qt::ControlModifier},
        {Qt::Key_Insert, Qt::ShiftModifier},
        {Qt::Key_Delete, {}},
        {Qt::Key_Home, {}},
    };
    const QStringList clipboards {"", "5", " 7", "ab", "$A", "12", "x", "0x", "999"};

    std::mt19937 random(20261215);
    // The distribution includes both ends, hence n - 1: pick(4) gives 0 to 3. n must be at least
    // 1.
    const auto pick = [&random](int n) {
        return std::uniform_int_distribution<int>(0, n - 1)(random);
    };
    const QRect area = form->findChild<QWidget *>("Panel1")->geometry();
    const QRegularExpression counter("^(0|[1-9][0-9]{0,2})$");
    int right = text("Label10").toInt();
    int errors = text("Label29").toInt();

    constexpr int events = 100000;
    for (int event = 0; event < events; ++event) {
        if (pick(40) == 0) {
            // Someone who knows the answer types it into the box and confirms.
            answer->setFocus();
            // The divisor cannot be zero here: the checks after the previous event would have
            // ended the test, and the first event relies on the form's start exercise.
            QTest::keyClicks(answer,
                             QString::number(text("Label1").toInt() / text("Label3").toInt()));
            QTest::keyClick(answer, Qt::Key_Return);
        } else if (pick(4) == 0) {
            const QPoint at(area.left() + pick(area.width()), area.top() + pick(area.height()));
            QWidget *target = form->childAt(at);
            if (!target)
                target = form.get();
            const QPoint local = target->mapFrom(form.get(), at);
            // The double click goes to the native window in the form's coordinates, and Qt finds
            // the widget under them. The single click goes straight to the widget, so it needs the
            // widget's own coordinates.
            if (pick(20) == 0)
                QTest::mouseDClick(form->windowHandle(), Qt::LeftButton, {}, at);
            else
                QTest::mouseClick(target, Qt::LeftButton, {}, local);
        } else {
            const Key key = keys.at(pick(static_cast<int>(keys.size())));
            // Only Shift+Insert refills the clipboard first; Ctrl+V pastes whatever is there by
            // then.
            if (key.key == Qt::Key_Insert)
                QApplication::clipboard()->setText(
                    clipboards.at(pick(static_cast<int>(clipboards.size()))));
            QWidget *target = QApplication::focusWidget();
            QTest::keyClick(target ? target : form.get(), key.key, key.modifiers);
        }

        // A window manager gives the window back its activation when a box closes; offscreen,
        // nobody does.
        if (QApplication::activeWindow() != form.get())
            QApplication::setActiveWindow(form.get());

        const QString where = QString("event %1").arg(event);
        QCOMPARE(text("Label1"), text("Label7"));
        QCOMPARE(text("Label3"), text("Label5"));
        const int N = text("Label1").toInt(), D = text("Label3").toInt();
        // D >= 1 is tested first, so a zero divisor, or a caption that toInt turns into 0, fails
        // before N % D is evaluated. 21 : 3 passes with quotient 7; 22 : 3 fails on its remainder.
        QVERIFY2(D >= 1 && D <= 10 && N % D == 0 && N / D >= 1 && N / D <= 10, qPrintable(where));
        QVERIFY2(counter.match(text("Label10")).hasMatch(), qPrintable(where));
        QVERIFY2(counter.match(text("Label29")).hasMatch(), qPrintable(where));
        QVERIFY2(text("Label10").toInt() >= right && text("Label29").toInt() >= errors,
                 qPrintable(where));
        right = text("Label10").toInt();
        errors = text("Label29").toInt();
        QVERIFY2(!(smile->isVisible() && frown->isVisible()), qPrintable(where));
        QVERIFY2(answer->text().size() <= 2, qPrintable(where));
    }
    QCOMPARE(right, 999);
    QCOMPARE(errors, 999);
    QVERIFY(boxes > 0);
    qInfo("%d events, %d boxes closed", events, boxes);

    // Still answering: a right answer brings a smile and a new exact exercise.
    answer->setFocus();
    // The storm may have left characters in the box, and a 4 left before a typed 7 would read as
    // 47.
    answer->clear();
    QTest::keyClicks(answer, QString::number(text("Label1").toInt() / text("Label3").toInt()));
    QTest::keyClick(answer, Qt::Key_Return);
    QVERIFY(smile->isVisible());
    QCOMPARE(answer->text(), "");
}

int main(int argc, char *argv[])
{
    return UiTest::run<TestStorm>(argc, argv);
}

#include "tst_storm.moc"
