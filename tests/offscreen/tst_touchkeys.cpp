// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the device's keyboard in a browser gives the page, as the keys Qt gets.

#include "ui/platform/web/TouchKeys.h"

#include <QTest>

// QTest keeps column values by metatype, so the flags type is declared before addColumn and QFETCH
// use it.
Q_DECLARE_METATYPE(Qt::KeyboardModifiers)

class TestTouchKeys : public QObject
{
    Q_OBJECT

private slots:
    void named_data();
    void named();
    void typed_data();
    void typed();
};

void TestTouchKeys::named_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Qt::KeyboardModifiers>("held");
    QTest::addColumn<bool>("isKey");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");

    // Value-initialised flags hold no bits, the same as Qt::NoModifier.
    const Qt::KeyboardModifiers none;
    // clang-format off
    QTest::newRow("Enter, with the text a return gives") << "Enter" << none << true << int(Qt::Key_Return) << "\r";
    QTest::newRow("Tab, with its text") << "Tab" << none << true << int(Qt::Key_Tab) << "\t";
    // Shift turns Tab into Key_Backtab yet stays among the expected modifiers, and the text is
    // empty where plain Tab gives "\t".
    QTest::newRow("Shift+Tab goes back") << "Tab" << Qt::KeyboardModifiers(Qt::ShiftModifier) << true << int(Qt::Key_Backtab) << "";
    QTest::newRow("Backspace, no text") << "Backspace" << none << true << int(Qt::Key_Backspace) << "";
    QTest::newRow("an arrow") << "ArrowDown" << none << true << int(Qt::Key_Down) << "";
    // With Alt or Ctrl held a letter is a key at once: the code is the capital's, the text stays
    // the small letter.
    QTest::newRow("Alt+e, the program's shortcut to end") << "e" << Qt::KeyboardModifiers(Qt::AltModifier) << true << int(Qt::Key_E) << "e";
    QTest::newRow("Ctrl+V, a paste by keys") << "v" << Qt::KeyboardModifiers(Qt::ControlModifier) << true << int(Qt::Key_V) << "v";
    // Where isKey is false the code and text only fill the columns; named() does not compare them.
    QTest::newRow("a digit alone arrives as typed text") << "7" << none << false << 0 << "";
    QTest::newRow("a letter with Shift alone too") << "A" << Qt::KeyboardModifiers(Qt::ShiftModifier) << false << 0 << "";
    QTest::newRow("a key the window has no use for") << "Unidentified" << none << false << 0 << "";
    // clang-format on
}

void TestTouchKeys::named()
{
    QFETCH(QString, name);
    QFETCH(Qt::KeyboardModifiers, held);
    QFETCH(bool, isKey);
    QFETCH(int, code);
    QFETCH(QString, text);

    const auto key = TouchKeys::named(name, held);
    // A mismatch returns from the test here, so below this line an empty result can only be an
    // expected one.
    QCOMPARE(key.has_value(), isKey);
    if (key)
        QCOMPARE(*key, (TouchKeys::Key {code, held, text}));
}

void TestTouchKeys::typed_data()
{
    QTest::addColumn<QChar>("character");
    QTest::addColumn<int>("code");

    QTest::newRow("a digit") << QChar(u'7') << int(Qt::Key_7);
    QTest::newRow("zero") << QChar(u'0') << int(Qt::Key_0);
    QTest::newRow("a small letter, by its capital's code") << QChar(u'a') << int(Qt::Key_A);
    QTest::newRow("a space") << QChar(u' ') << int(Qt::Key_Space);
    QTest::newRow("a minus sign") << QChar(u'-') << int(Qt::Key_Minus);
}

void TestTouchKeys::typed()
{
    QFETCH(QChar, character);
    QFETCH(int, code);

    // A typed character carries no modifiers and is its own text: 'a' must give Key_A, NoModifier
    // and "a".
    QCOMPARE(TouchKeys::typed(character),
             (TouchKeys::Key {code, Qt::NoModifier, QString(character)}));
}

// No application object is created: the tests only pass values to functions and compare what
// returns.
QTEST_APPLESS_MAIN(TestTouchKeys)
#include "tst_touchkeys.moc"
