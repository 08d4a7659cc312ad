// Starts the real program on a real X server, with its clock frozen so that the first exercises
// are known, and drives it with real key presses and mouse clicks as a person would, judging only
// what the screen shows.

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTest>

#include <functional>

namespace {

// Milliseconds since midnight 36000108 seed the exercises 21 : 3, 49 : 7, 24 : 8 and 4 : 4
// (draws 2, 6 | 6, 6 | 7, 2 | 3, 0 with every divisor drawn).
const QString FrozenClock = QStringLiteral("2026-12-15 10:00:00.108");

// Where the window puts things on a 1024-pixel-wide screen: the panel's corner, then the
// controls relative to it.
const QPoint Panel(85, 75);
const QRect Picture(Panel + QPoint(16, 72), QSize(305, 257));
const QRect Smile(Panel + QPoint(504, 136), QSize(73, 65));
const QRect Frown(Panel + QPoint(504, 304), QSize(73, 65));
const QRect RightCount(Panel + QPoint(529, 96), QSize(14, 27));
const QRect ErrorCount(Panel + QPoint(529, 264), QSize(14, 27));
const QRect AnswerInside(Panel + QPoint(204, 372), QSize(81, 45));
const QPoint CalmItem = Panel + QPoint(368 + 8 + 6, 328 + 14 + 9);

const QColor cream(255, 251, 240);
const QColor red(255, 0, 0);
const QColor yellow(255, 255, 0);

QImage screen(const QRect &area)
{
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

int facePixels(const QRect &area)
{
    const QImage image = screen(area);
    int pink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            pink += c.red() > 240 && c.green() > 170 && c.green() < 215 && c.blue() > 180
                && c.blue() < 225;
        }
    return pink;
}

// Dark pixels in the answer box; the blinking caret alone makes at most one thin line.
int answerInk()
{
    const QImage image = screen(AnswerInside);
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += image.pixelColor(x, y).lightness() < 128;
    return ink;
}

constexpr int CaretInk = 60;

struct Drawing
{
    int divisor = 0;
    int rows = 0;
    bool operator==(const Drawing &) const = default;
};

// Reads the picture back: the frame's right edge gives the divisor, the divisor boxes the rows.
Drawing drawing()
{
    const QImage image = screen(Picture);
    Drawing seen;
    for (int d = 1; d <= 10; ++d)
        if (image.pixelColor(22 * d + 78, 1) == red && image.pixelColor(22 * d + 79, 1) == cream)
            seen.divisor = d;
    while (seen.rows < 10 && image.pixelColor(26, 3 + 25 * seen.rows + 12) == yellow)
        ++seen.rows;
    return seen;
}

void run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    QVERIFY2(process.waitForFinished(10000), qPrintable(program));
    QCOMPARE(process.exitCode(), 0);
}

void press(const QString &keys)
{
    run("xdotool", {"key", "--delay", "30", keys});
}

void type(const QString &text)
{
    run("xdotool", {"type", "--delay", "30", text});
}

void click(const QPoint &at)
{
    run("xdotool", {"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"});
}

} // namespace

class TestRealWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void wrongThenRightAnswer();
    void calmPaceHoldsTypedKeysUntilTheEnd();
    void altEEnds();

private:
    QProcess m_program;
    QImage m_zero;
};

void TestRealWindow::initTestCase()
{
    const QString binary = qEnvironmentVariable("CONTAFILA_BINARY");
    QVERIFY2(QFile::exists(binary), "CONTAFILA_BINARY names the program");
    QString fakeTime;
    for (const char *path : {"/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1",
                             "/usr/lib/aarch64-linux-gnu/faketime/libfaketime.so.1"})
        if (QFile::exists(path))
            fakeTime = path;
    QVERIFY2(!fakeTime.isEmpty(), "libfaketime is installed");
    QCOMPARE(QGuiApplication::primaryScreen()->geometry().width(), 1024);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LD_PRELOAD", fakeTime);
    environment.insert("FAKETIME", FrozenClock);
    environment.insert("FAKETIME_DONT_FAKE_MONOTONIC", "1");
    environment.insert("TZ", "UTC");
    m_program.setProcessEnvironment(environment);
    m_program.setProcessChannelMode(QProcess::ForwardedChannels);
    m_program.start(binary, {});
    QVERIFY(m_program.waitForStarted());

    QTRY_COMPARE_WITH_TIMEOUT(drawing(), (Drawing {3, 7}), 20000);
    QCOMPARE(screen(QRect(Panel + QPoint(2, 2), QSize(1, 1))).pixelColor(0, 0), cream);
    m_zero = screen(RightCount);
    QCOMPARE(screen(ErrorCount), m_zero);
    QVERIFY(answerInk() <= CaretInk);
    QCOMPARE(facePixels(Smile), 0);
    QCOMPARE(facePixels(Frown), 0);
    // The pointer rests away from every control, over the window, which takes the keys.
    run("xdotool", {"mousemove", "900", "700"});
}

void TestRealWindow::cleanupTestCase()
{
    if (m_program.state() != QProcess::NotRunning) {
        m_program.kill();
        m_program.waitForFinished();
    }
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
    QVERIFY(m_program.waitForFinished(30000));
    QCOMPARE(m_program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_program.exitCode(), 0);
}

QTEST_MAIN(TestRealWindow)
#include "tst_realwindow.moc"
