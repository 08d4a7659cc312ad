// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Faults a person can cause on the real program, each ending as it should: no crash, no hang,
// no counter wrong.

#include "RealWindow.h"

#include <QClipboard>
#include <QElapsedTimer>

#include <xcb/xcb.h>

using namespace RealWindow;

namespace {

// Milliseconds since midnight 36000797 seed 27 : 9 first; choosing "CON CALMA" then builds
// 20 : 10 in two stages, and 6 : 6 follows in one (draws 8, 2 | 9, 1 | 5, 0).
const QString FrozenClock = QStringLiteral("2026-12-15 10:00:00.797");

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    const auto cookie = xcb_intern_atom(connection, 0, static_cast<quint16>(qstrlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t value = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return value;
}

// What a window manager or a taskbar sends when the user closes a window.
void requestClose(const QString &window)
{
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    QVERIFY(x11);
    xcb_connection_t *connection = x11->connection();
    xcb_client_message_event_t event {};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window.toUInt();
    event.type = atom(connection, "WM_PROTOCOLS");
    event.data.data32[0] = atom(connection, "WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection, 0, event.window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char *>(&event));
    xcb_flush(connection);
}

// Pastes a text that is not a number and confirms it, so that the error box opens. The clipboard
// is this test's; it serves the paste while the test waits.
bool openErrorBox()
{
    QGuiApplication::clipboard()->setText("ab");
    press("shift+Insert");
    if (!QTest::qWaitFor([] { return answerInk() > CaretInk; }))
        return false;
    press("Return");
    return QTest::qWaitFor(boxOpen);
}

} // namespace

class TestRealFaults : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void enterHeldDuringACalmBuild();
    void altEDuringABuildEndsAfterIt();
    void closeRequestDuringABuild();
    void closeRequestWithTheInformationBoxOpen();
    void closeRequestWithTheErrorBoxOpen();
    void endsCleanlyInEveryFlow_data();
    void endsCleanlyInEveryFlow();
    void focusComesBackAfterABox_data();
    void focusComesBackAfterABox();
    void caretBlinksThenRests();
    void windowCarriesTheProgramIcon();

private:
    void startCalmBuild();

    std::unique_ptr<Program> m_program;
    QImage m_zero;
};

void TestRealFaults::init()
{
    m_program = std::make_unique<Program>();
    QVERIFY(m_program->start(FrozenClock));
    QTRY_COMPARE_WITH_TIMEOUT(drawing(), (Drawing {9, 3}), 20000);
    m_zero = screen(RightCount);
}

void TestRealFaults::cleanup()
{
    m_program.reset();
}

void TestRealFaults::startCalmBuild()
{
    click(CalmItem);
    QTRY_COMPARE(drawing(), (Drawing {10, 1}));
}

void TestRealFaults::enterHeldDuringACalmBuild()
{
    startCalmBuild();
    type("2");
    run("xdotool", {"keydown", "Return"});
    QTest::qWait(600);
    run("xdotool", {"keyup", "Return"});
    // The first Enter checks the right answer once the build is over; the repeats find the box
    // empty in the next exercise and change nothing.
    QTRY_COMPARE_WITH_TIMEOUT(drawing(), (Drawing {6, 1}), 10000);
    QTRY_VERIFY(screen(RightCount) != m_zero);
    QCOMPARE(screen(ErrorCount), m_zero);
    QTRY_VERIFY(facePixels(Smile) > 300);
    press("alt+e");
    QVERIFY(m_program->endsCleanly());
}

void TestRealFaults::altEDuringABuildEndsAfterIt()
{
    startCalmBuild();
    press("alt+e");
    QVERIFY(m_program->endsCleanly());
}

void TestRealFaults::closeRequestDuringABuild()
{
    const QString window = m_program->window();
    QVERIFY(!window.isEmpty());
    startCalmBuild();
    requestClose(window);
    QVERIFY(m_program->endsCleanly());
}

void TestRealFaults::closeRequestWithTheInformationBoxOpen()
{
    const QString window = m_program->window();
    click(InfoButton);
    QTRY_VERIFY(boxOpen());
    requestClose(window);
    QVERIFY(m_program->endsCleanly());
}

void TestRealFaults::closeRequestWithTheErrorBoxOpen()
{
    const QString window = m_program->window();
    QVERIFY(openErrorBox());
    requestClose(window);
    QVERIFY(m_program->endsCleanly());
}

void TestRealFaults::endsCleanlyInEveryFlow_data()
{
    // What happens before the program is ended, step by step, then how it is ended.
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("end");
    // clang-format off
    QTest::newRow("idle, ESCI clicked")                  << QStringList {} << "esci";
    QTest::newRow("idle, Alt+E")                         << QStringList {} << "alt+e";
    QTest::newRow("idle, close request")                 << QStringList {} << "close";
    QTest::newRow("calm build, ESCI clicked")            << QStringList {"calm"} << "esci";
    QTest::newRow("replay after Info, ESCI clicked")     << QStringList {"calm", "info"} << "esci";
    QTest::newRow("replay after Info, Alt+E")            << QStringList {"calm", "info"} << "alt+e";
    QTest::newRow("replay after Info, close request")    << QStringList {"calm", "info"} << "close";
    QTest::newRow("error box just closed, ESCI clicked") << QStringList {"error"} << "esci";
    // clang-format on
}

// However the program is ended, it ends with status 0: nothing runs on a window that is being
// destroyed. The replay after the box is the picture being built again over the closed box.
void TestRealFaults::endsCleanlyInEveryFlow()
{
    QFETCH(QStringList, before);
    QFETCH(QString, end);
    const QString window = m_program->window();
    for (const QString &step : before) {
        if (step == "calm") {
            startCalmBuild();
        } else if (step == "info") {
            // Clicked during the build, handled once it is over.
            click(InfoButton);
            QTRY_VERIFY_WITH_TIMEOUT(boxOpen(), 10000);
            press("Return");
            QTRY_VERIFY(!boxOpen());
        } else if (step == "error") {
            QVERIFY(openErrorBox());
            press("Return");
            QTRY_VERIFY(!boxOpen());
        }
    }
    if (end == "esci")
        click(CloseButton);
    else if (end == "close")
        requestClose(window);
    else
        press(end);
    QVERIFY(m_program->endsCleanly());
}

void TestRealFaults::focusComesBackAfterABox_data()
{
    QTest::addColumn<QString>("box");
    QTest::newRow("information box") << "info";
    QTest::newRow("error box") << "error";
}

// With no window manager to hand the activation back, the window must take it itself when a box
// closes: then Tab, Tab, Enter reaches "Info" again, and nothing is counted.
void TestRealFaults::focusComesBackAfterABox()
{
    QFETCH(QString, box);
    if (box == "info") {
        press("Tab");
        press("Tab");
        press("Return");
        QTRY_VERIFY(boxOpen());
    } else {
        QVERIFY(openErrorBox());
    }
    press("Return");
    QTRY_VERIFY(!boxOpen());

    press("Tab");
    press("Tab");
    press("Return");
    QTRY_VERIFY(boxOpen());
    press("Escape");
    QTRY_VERIFY(!boxOpen());
    QCOMPARE(screen(RightCount), m_zero);
    QCOMPARE(screen(ErrorCount), m_zero);
    press("alt+e");
    QVERIFY(m_program->endsCleanly());
}

// The caret blinks while the child works, then rests, shown, after ten seconds without input,
// and any key starts it again.
void TestRealFaults::caretBlinksThenRests()
{
    const auto caretShown = [] {
        return answerInk() > 0;
    };
    // The ten seconds start with the program, and a start beside a busy build can take most of
    // them: a key starts them again here, so that the blinks below fall inside them.
    press("Left");
    QTRY_VERIFY(!caretShown());
    QTRY_VERIFY(caretShown());
    QTRY_VERIFY(!caretShown());

    QElapsedTimer shownFor;
    shownFor.start();
    const auto resting = [&] {
        if (!caretShown())
            shownFor.restart();
        return shownFor.elapsed() > 2000;
    };
    QTRY_VERIFY_WITH_TIMEOUT(resting(), 20000);

    press("Left");
    QTRY_VERIFY(!caretShown());
    QTRY_VERIFY(caretShown());
}

// Without a window manager nobody else gives the window an icon. Its pictures are read as the
// PNG files they are: no image plugin is loaded for them (the four it would load and what they
// bring are about 0.4 MB resident).
void TestRealFaults::windowCarriesTheProgramIcon()
{
    const QString window = m_program->window();
    QTRY_VERIFY(run("xprop", {"-id", window, "_NET_WM_ICON"}).contains("Icon ("));
    QFile maps(QStringLiteral("/proc/%1/maps").arg(m_program->processId()));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    const QString mapped = QString::fromLocal8Bit(maps.readAll());
    QVERIFY2(!mapped.contains(QLatin1String("/imageformats/")), qPrintable(mapped));
}

QTEST_MAIN(TestRealFaults)
#include "tst_realfaults.moc"
