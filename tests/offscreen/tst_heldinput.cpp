// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the web page keeps while a wait's stack is away, on Qt's offscreen platform: the browser's
// input comes to a window as the window system hands it over, at once, as Qt for WebAssembly
// hands it; here a wait is "away" when the test says so.

#include "ui/KeyboardPaths.h"
#include "ui/controls/GlyphButton.h"
#include "ui/controls/PaintBox.h"
#include "ui/platform/web/HeldInput.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <qpa/qplatformwindow.h>
#include <qpa/qwindowsysteminterface.h>

#include <memory>

class TestHeldInput : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void keptWhileAwayThenHandledInOrder_data();
    void keptWhileAwayThenHandledInOrder();
    void notReleasedWhileStillAway();
    void aBoxTakesItsInputWhileItsLoopIsTheWait();
    void enterWaitsFromTheKeyboardPathsToo();

private:
    // Sends INPUT as the browser's callbacks do: each event delivered to the window at once.
    // "b": a click on the button, "7": a key into the field, "m": the mouse moved away, "w": the
    // wait is back, "r": what was kept is put into the queue, "^": the wait is back, what was
    // kept is put into the queue and the queue handled.
    void send(const QString &input);

    std::unique_ptr<QWidget> m_window;
    QPushButton *m_button = nullptr;
    QLineEdit *m_field = nullptr;
    PaintBox *m_picture = nullptr;
    HeldInput *m_held = nullptr;
    bool m_away = false;
    int m_retries = 0;
    ulong m_time = 1000;
};

void TestHeldInput::init()
{
    m_window = std::make_unique<QWidget>();
    auto *layout = new QVBoxLayout(m_window.get());
    m_button = new QPushButton(QStringLiteral("Info"), m_window.get());
    m_button->setFocusPolicy(Qt::NoFocus);
    m_field = new QLineEdit(m_window.get());
    m_picture = new PaintBox(m_window.get());
    layout->addWidget(m_button);
    layout->addWidget(m_field);
    layout->addWidget(m_picture);
    m_away = false;
    m_retries = 0;
    const auto away = [this] {
        return m_away;
    };
    const auto retry = [this] {
        ++m_retries;
    };
    m_held = new HeldInput(m_picture, away, retry);
    m_window->resize(300, 200);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_window->activateWindow();
    m_field->setFocus();
    QTRY_VERIFY(m_field->hasFocus());
}

void TestHeldInput::cleanup()
{
    m_window.reset();
}

void TestHeldInput::send(const QString &input)
{
    QWindow *window = m_window->windowHandle();
    using Sync = QWindowSystemInterface::SynchronousDelivery;
    // The window system's pixels, which a scale below 1 (QT_SCALE_FACTOR) makes fewer.
    const qreal scale = window->devicePixelRatio() / window->handle()->devicePixelRatio();
    for (const QChar c : input) {
        const ulong time = ++m_time;
        if (c == 'b') {
            const QPointF middle(m_button->rect().center());
            const QPointF centre = m_button->mapTo(m_window.get(), middle);
            const QPointF at = centre * scale;
            const QPointF global = m_window->mapToGlobal(centre) * scale;
            QWindowSystemInterface::handleMouseEvent<Sync>(
                window, time, at, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
            QWindowSystemInterface::handleMouseEvent<Sync>(
                window, time + 1, at, global, {}, Qt::LeftButton, QEvent::MouseButtonRelease);
            ++m_time;
        } else if (c == 'm') {
            const QPointF away(5, 190);
            QWindowSystemInterface::handleMouseEvent<Sync>(window, time, away * scale,
                                                           m_window->mapToGlobal(away) * scale, {},
                                                           Qt::NoButton, QEvent::MouseMove);
        } else if (c == 'w') {
            m_away = false;
        } else if (c == '^') {
            m_away = false;
            m_held->release();
            QCoreApplication::processEvents();
        } else if (c == 'r') {
            m_held->release();
        } else {
            const int key = c.isDigit() ? Qt::Key_0 + c.digitValue() : c.toUpper().unicode();
            QWindowSystemInterface::handleKeyEvent<Sync>(window, time, QEvent::KeyPress, key,
                                                         Qt::NoModifier, QString(c));
            QWindowSystemInterface::handleKeyEvent<Sync>(window, time, QEvent::KeyRelease, key,
                                                         Qt::NoModifier, QString(c));
        }
    }
}

void TestHeldInput::keptWhileAwayThenHandledInOrder_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("away");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("typedDuring");
    QTest::addColumn<int>("clicksDuring");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("clicks");
    // clang-format off
    QTest::newRow("keys and a click at no wait are handled at once") << "7b" << "" << "" << "7" << 1 << "7" << 1;
    QTest::newRow("keys and a click during a wait wait for it") << "" << "7b" << "^" << "" << 0 << "7" << 1;
    QTest::newRow("two clicks during a wait count both after it") << "" << "bb" << "^" << "" << 0 << "" << 2;
    QTest::newRow("a key once the wait is back waits behind what was kept") << "" << "1" << "w2^" << "" << 0 << "12" << 0;
    QTest::newRow("a key before the queue is handled waits behind what was kept") << "" << "1" << "wr2^" << "" << 0 << "12" << 0;
    QTest::newRow("a move elsewhere before a kept click does not take its place") << "m" << "b" << "m^" << "" << 0 << "" << 1;
    // clang-format on
}

void TestHeldInput::keptWhileAwayThenHandledInOrder()
{
    QFETCH(QString, before);
    QFETCH(QString, away);
    QFETCH(QString, after);
    QFETCH(QString, typedDuring);
    QFETCH(int, clicksDuring);
    QFETCH(QString, typed);
    QFETCH(int, clicks);
    QSignalSpy clicked(m_button, &QPushButton::clicked);
    send(before);
    m_away = true;
    send(away);
    QCOMPARE(m_field->text(), typedDuring);
    QCOMPARE(clicked.count(), clicksDuring);
    send(after);
    QCoreApplication::processEvents();
    QCOMPARE(m_field->text(), typed);
    QCOMPARE(clicked.count(), clicks);
}

void TestHeldInput::notReleasedWhileStillAway()
{
    QSignalSpy clicked(m_button, &QPushButton::clicked);
    m_away = true;
    send("b");
    QCOMPARE(m_retries, 1);
    QVERIFY(!m_held->release());
    QCOMPARE(m_retries, 2);
    QCoreApplication::processEvents();
    QCOMPARE(clicked.count(), 0);
    send("^");
    QCOMPARE(clicked.count(), 1);
}

// While a box is open its loop is the wait: its keys go to it at once.
void TestHeldInput::aBoxTakesItsInputWhileItsLoopIsTheWait()
{
    QWidget box;
    box.setWindowModality(Qt::ApplicationModal);
    auto *boxField = new QLineEdit(&box);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    box.activateWindow();
    boxField->setFocus();
    QTRY_VERIFY(boxField->hasFocus());
    m_away = true;
    QVERIFY(!m_held->holding());
    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(
        box.windowHandle(), QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
    QCOMPARE(boxField->text(), QStringLiteral("5"));
    box.hide();
    QVERIFY(m_held->holding());
}

// The window's keyboard paths filter every key the application gets, and are made after the page's
// keeping of input, as the window makes them (ui/Unit1.cpp): application filters run newest
// first, yet a key kept while away never reaches them until the wait is back, since it is kept
// as the window system hands it to the window, before Qt gives it to a control.
void TestHeldInput::enterWaitsFromTheKeyboardPathsToo()
{
    auto *done = new GlyphButton(QStringLiteral("FATTO"), QString(), m_window.get());
    auto *close = new GlyphButton(QStringLiteral("&ESCI"), QString(), m_window.get());
    m_window->layout()->addWidget(done);
    m_window->layout()->addWidget(close);
    KeyboardPaths paths(m_window.get(), {m_field, done, close}, done, close);
    QSignalSpy clicked(done, &QPushButton::clicked);
    m_field->setFocus();
    QTRY_VERIFY(m_field->hasFocus());
    m_away = true;
    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(
        m_window->windowHandle(), QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier,
        QStringLiteral("\r"));
    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(
        m_window->windowHandle(), QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier,
        QStringLiteral("\r"));
    QCOMPARE(clicked.count(), 0);
    send("^");
    QCOMPARE(clicked.count(), 1);
}

QTEST_MAIN(TestHeldInput)
#include "tst_heldinput.moc"
