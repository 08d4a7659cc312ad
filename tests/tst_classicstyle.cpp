// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ClassicStyle.h"

#include <QApplication>
#include <QGroupBox>
#include <QPalette>
#include <QRadioButton>
#include <QStyleFactory>
#include <QTest>

#include <memory>

namespace {

// Radio buttons in a group on a panel that fills its background, as in the window, drawn by a
// style; two of them, so that the second is drawn from what the first left.
QImage drawn(QStyle *style, bool checked, bool enabled, bool down, const QColor &background)
{
    QWidget panel;
    panel.setStyle(style);
    QPalette palette = panel.palette();
    palette.setColor(QPalette::Window, background);
    panel.setPalette(palette);
    panel.setAutoFillBackground(true);
    panel.resize(120, 70);
    auto *group = new QGroupBox(QStringLiteral("DIVISIONI"), &panel);
    group->setStyle(style);
    group->setGeometry(4, 4, 110, 62);
    for (const int top : {16, 38}) {
        auto *button = new QRadioButton(QStringLiteral("PER  1"), group);
        button->setStyle(style);
        button->setGeometry(4, top, 100, 20);
        button->setChecked(checked);
        button->setEnabled(enabled);
        button->setDown(down);
    }
    return panel.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestClassicStyle : public QObject
{
    Q_OBJECT

private slots:
    void radioIndicatorIsTheStylesOwn_data();
    void radioIndicatorIsTheStylesOwn();
};

void TestClassicStyle::radioIndicatorIsTheStylesOwn_data()
{
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("down");
    QTest::addColumn<QColor>("background");

    const QColor cream(255, 251, 240);
    const QColor grey(192, 192, 192);
    QTest::newRow("unchecked on cream") << false << true << false << cream;
    QTest::newRow("checked on cream") << true << true << false << cream;
    QTest::newRow("checked and pressed on cream") << true << true << true << cream;
    QTest::newRow("disabled and checked on cream") << true << false << false << cream;
    QTest::newRow("unchecked on the window grey") << false << true << false << grey;
    QTest::newRow("checked on the window grey") << true << true << false << grey;
}

// Drawn once and copied, the indicator is pixel for pixel what the "Windows" style draws, at
// every device pixel ratio this test runs at.
void TestClassicStyle::radioIndicatorIsTheStylesOwn()
{
    QFETCH(bool, checked);
    QFETCH(bool, enabled);
    QFETCH(bool, down);
    QFETCH(QColor, background);

    const std::unique_ptr<QStyle> windows(QStyleFactory::create(QStringLiteral("Windows")));
    QVERIFY(windows);
    ClassicStyle classic(QStyleFactory::create(QStringLiteral("Windows")));
    const QImage expected = drawn(windows.get(), checked, enabled, down, background);
    const QImage actual = drawn(&classic, checked, enabled, down, background);
    QCOMPARE(actual.size(), expected.size());
    QCOMPARE(actual, expected);
}

QTEST_MAIN(TestClassicStyle)
#include "tst_classicstyle.moc"
