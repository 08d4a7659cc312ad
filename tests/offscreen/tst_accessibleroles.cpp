// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "UiTest.h"

#include <QAccessible>
#include <QLineEdit>

// What the window tells a screen reader through Qt's accessibility layer, which the AT-SPI
// bridge on Linux and the UI Automation bridge on Windows both translate: each kind of control
// with its role and its name, and the captions that label the answer box.
class TestAccessibleRoles : public QObject
{
    Q_OBJECT

private slots:
    void roleAndName_data();
    void roleAndName();
    void captionsLabelTheAnswerBox();
};

void TestAccessibleRoles::roleAndName_data()
{
    // Roles are kept as int, cast both here and where they are compared, so a mismatch is reported
    // as two plain numbers.
    QTest::addColumn<QString>("object");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    // clang-format off
    QTest::newRow("the window")             << "Form1"        << int(QAccessible::Window)       << "Contafila";
    QTest::newRow("its panel")              << "Panel1"       << int(QAccessible::Pane)         << "Esercizio";
    QTest::newRow("a caption")              << "Label6"       << int(QAccessible::StaticText)   << "QUANTE  VOLTE";
    QTest::newRow("a counter")              << "Label10"      << int(QAccessible::StaticText)   << "0";
    QTest::newRow("the answer box")         << "Edit1"        << int(QAccessible::EditableText) << "Risposta";
    QTest::newRow("a button and its key")   << "BitBtnChiudi" << int(QAccessible::Button)       << "ESCI";
    QTest::newRow("the divisors")           << "RadioGroup1"  << int(QAccessible::Grouping)     << "DIVISIONI";
    QTest::newRow("the pace")               << "RadioGroup2"  << int(QAccessible::Grouping)     << "Velocità del disegno";
    QTest::newRow("a face")                 << "Image1"       << int(QAccessible::Graphic)      << "Giusto!";
    QTest::newRow("a frame around nothing") << "Bevel1"       << int(QAccessible::Separator)    << "";
    QTest::newRow("the announcer")          << "Announcer"    << int(QAccessible::Notification) << "";
    // clang-format on
}

// Runs once for each row, on a form of its own: finds the named widget, asks Qt for its accessible
// interface, then compares role and name. A failed QVERIFY returns from the function, so the null
// checks protect the lines after them.
void TestAccessibleRoles::roleAndName()
{
    QFETCH(QString, object);
    QFETCH(int, role);
    QFETCH(QString, name);
    const auto form = UiTest::shownForm();
    QVERIFY(form);
    // findChild looks only at descendants, so the form has to be matched by its own name. Without
    // that the "Form1" row would end with a null widget.
    QWidget *widget
        = form->objectName() == object ? form.get() : form->findChild<QWidget *>(object);
    QVERIFY(widget);
    // Qt keeps the interface and owns it, so the test must not delete it.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(accessible);
    QCOMPARE(int(accessible->role()), role);
    QCOMPARE(accessible->text(QAccessible::Name), name);
}

// Starts from the captions and follows their relations to the answer box, since the relation is
// reported by the label and not by the box.
void TestAccessibleRoles::captionsLabelTheAnswerBox()
{
    const auto form = UiTest::shownForm();
    QVERIFY(form);
    QAccessibleInterface *answer
        = QAccessible::queryAccessibleInterface(form->findChild<QLineEdit *>("Edit1"));
    QVERIFY(answer);
    for (const char *caption : {"Label6", "Label14"}) {
        QAccessibleInterface *label
            = QAccessible::queryAccessibleInterface(form->findChild<QWidget *>(caption));
        QVERIFY(label);
        bool labels = false;
        // relations() returns pairs of interface and relation, filtered here to Label. One match
        // is enough. The objects behind the interfaces are compared, which settles that it is the
        // same widget.
        for (const auto &[other, relation] : label->relations(QAccessible::Label))
            labels = labels || other->object() == answer->object();
        // The caption's name is the failure message, as the loop alone would not tell which of the
        // two failed.
        QVERIFY2(labels, caption);
    }
}

int main(int argc, char *argv[])
{
    return UiTest::run<TestAccessibleRoles>(argc, argv);
}

#include "tst_accessibleroles.moc"
