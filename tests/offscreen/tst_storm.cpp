// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "UiTest.h"

#include "ui/controls/AnswerBox.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/controls/PaintBox.h"

#include <QClipboard>
#include <QFile>
#include <QRadioButton>
#include <QRegularExpression>
#include <qpa/qwindowsysteminterface.h>

#include <algorithm>
#include <random>

namespace {

// AddressSanitizer keeps freed memory in quarantine, so resident memory says nothing in its build.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool AddressSanitizer = true;
#else
constexpr bool AddressSanitizer = false;
#endif

// Resident memory of this process, in kB.
long residentKb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    return QString::fromLatin1(statm.readAll()).section(' ', 1, 1).toLong() * 4;
}

} // namespace

// A long seeded run of random keys and clicks on the whole window. After every event the screen
// must still tell a consistent story: an exact exercise, counters that only rise and stop at 999,
// at most one face, an answer of at most two characters.
class TestStorm : public QObject
{
    Q_OBJECT

private slots:
    void storm();
    void calmStormWithInputDuringBuilds();
};

void TestStorm::storm()
{
    const auto form = UiTest::shownForm();
    QVERIFY(form);
    form->findChild<PaintBox *>("PaintBox1")->setPauseOverride(0);
    form->drill().random().seed(20261215);
    form->setCaption(drill::DrillForm::Caption::Label10, "995");
    form->setCaption(drill::DrillForm::Caption::Label29, "990");
    const auto text = [&form](const char *name) {
        return form->findChild<Label *>(name)->Caption();
    };
    auto *answer = form->findChild<AnswerBox *>("Edit1");
    auto *smile = form->findChild<Image *>("Image1");
    auto *frown = form->findChild<Image *>("Image16");

    int boxes = 0;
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
            QTest::keyClicks(answer,
                             QString::number(text("Label1").toInt() / text("Label3").toInt()));
            QTest::keyClick(answer, Qt::Key_Return);
        } else if (pick(4) == 0) {
            const QPoint at(area.left() + pick(area.width()), area.top() + pick(area.height()));
            QWidget *target = form->childAt(at);
            if (!target)
                target = form.get();
            const QPoint local = target->mapFrom(form.get(), at);
            if (pick(20) == 0)
                QTest::mouseDClick(form->windowHandle(), Qt::LeftButton, {}, at);
            else
                QTest::mouseClick(target, Qt::LeftButton, {}, local);
        } else {
            const Key key = keys.at(pick(static_cast<int>(keys.size())));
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
    answer->clear();
    QTest::keyClicks(answer, QString::number(text("Label1").toInt() / text("Label3").toInt()));
    QTest::keyClick(answer, Qt::Key_Return);
    QVERIFY(smile->isVisible());
    QCOMPARE(answer->text(), "");
}

// "CON CALMA" with a click on a divisor or a typed-ahead answer arriving during every build, as
// from a child holding an arrow key or typing on: each one, handled after the build, starts an
// exercise inside the one being made. The nesting must stay within its bound, the stack and the
// memory flat, and every exercise exact. CONTAFILA_STORM_STAGES sets the length (the benchmark
// runs a long one).
void TestStorm::calmStormWithInputDuringBuilds()
{
    const auto form = UiTest::shownForm();
    QVERIFY(form);
    auto *paintBox = form->findChild<PaintBox *>("PaintBox1");
    paintBox->setPauseOverride(1);
    form->drill().random().seed(20261216);
    const auto text = [&form](const char *name) {
        return form->findChild<Label *>(name)->Caption();
    };
    QWindow *window = form->windowHandle();
    const auto centre = [&form](const char *name) {
        auto *item = form->findChild<QRadioButton *>(name);
        return QPointF(item->mapTo(form.get(), item->rect().center()));
    };
    const QList<QPointF> divisors {centre("RadioGroup10"), centre("RadioGroup11")};

    const int stages = qEnvironmentVariableIsSet("CONTAFILA_STORM_STAGES")
        ? qEnvironmentVariableIntValue("CONTAFILA_STORM_STAGES")
        : 3000;
    std::mt19937 random(20261216);
    const char stackBase = 0;
    int shown = 0;
    int deepest = 0;
    std::ptrdiff_t deepestStack = 0;
    long memoryAfterWarmUp = 0;
    bool exact = true;
    const auto queueKey = [window](Qt::Key key, const QString &text) {
        for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease})
            QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
                window, type, key, Qt::NoModifier, text);
    };
    connect(paintBox, &PaintBox::stageShown, this, [&](int stage) {
        const char here = 0;
        deepestStack = std::max(deepestStack, &stackBase - &here);
        deepest = std::max(deepest, form->drill().nesting());
        const int N = text("Label1").toInt(), D = text("Label3").toInt();
        exact &= text("Label1") == text("Label7") && text("Label3") == text("Label5") && D >= 1
            && D <= 10 && N % D == 0 && N / D >= 1 && N / D <= 10;
        if (++shown == stages / 10)
            memoryAfterWarmUp = residentKb();
        // One click or answer during each build, queued as the window system queues them: it is
        // handled once the build is over and starts the next exercise inside this one.
        if (shown >= stages || stage != 1)
            return;
        if (random() % 2 == 0) {
            const QPointF at = divisors.at(shown / 2 % 2);
            for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
                QWindowSystemInterface::handleMouseEvent<
                    QWindowSystemInterface::AsynchronousDelivery>(
                    window, at, window->mapToGlobal(at),
                    type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                    Qt::LeftButton, type);
        } else {
            for (const QChar digit : QString::number(N / D))
                queueKey(Qt::Key(Qt::Key_0 + digit.digitValue()), digit);
            queueKey(Qt::Key_Return, QStringLiteral("\r"));
        }
    });

    auto *calm = form->findChild<QRadioButton *>("RadioGroup20");
    QTest::mouseClick(calm, Qt::LeftButton, {}, calm->rect().center());
    // A typed-ahead answer checked against a later exercise is wrong and starts none: the chain
    // of exercises ends there, and the child clicks a divisor to start the next one.
    for (int chain = 0; shown < stages; ++chain) {
        auto *item = form->findChild<QRadioButton *>(chain % 2 ? "RadioGroup10" : "RadioGroup11");
        QTest::mouseClick(item, Qt::LeftButton, {}, item->rect().center());
    }
    QTRY_COMPARE(form->drill().nesting(), 0);

    qInfo("%d stages; nesting at most %d; stack at most %td bytes; memory %ld kB, then %ld kB",
          shown, deepest, deepestStack, memoryAfterWarmUp, residentKb());
    QVERIFY(exact);
    QCOMPARE(deepest, drill::Drill::MaxNesting);
    QVERIFY(deepestStack < 512 * 1024);
    if (!AddressSanitizer)
        QVERIFY(residentKb() - memoryAfterWarmUp < 2048);
    QVERIFY(text("Label10").toInt() > 0);
}

int main(int argc, char *argv[])
{
    return UiTest::run<TestStorm>(argc, argv);
}

#include "tst_storm.moc"
