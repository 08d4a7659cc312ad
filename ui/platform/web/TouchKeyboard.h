// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>

class QLineEdit;
class QWidget;

// A tablet or a Chromebook shows its on-screen keyboard only for an editable element of the page
// that a tap focuses, and a canvas is none. An invisible numeric text field of the page lies over
// the answer box: a tap focuses it, which gives the answer box the focus and brings up the
// keyboard with digits; what is typed there reaches the program as the keys it stands for.
class TouchKeyboard : public QObject
{
    Q_OBJECT

public:
    // The device's keyboard for ANSWER_BOX.
    explicit TouchKeyboard(QLineEdit *answerBox);
    ~TouchKeyboard() override;

    static void focused();
    // The page's scale for the window changed: the field goes where the answer box is shown now.
    static void rescaled();
    static void typed(const QString &text);
    static void pasted(const QString &text);
    // Whether the key was one of the program's own (Enter, Tab, the arrows, a shortcut).
    static bool pressed(const QString &key, int modifiers);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Over the answer box, or hidden while a box is open or SHOWING_BOX shows.
    void place(QWidget *showingBox = nullptr);
    void focusChanged(QWidget *old, QWidget *now);

    static TouchKeyboard *s_instance;
    QPointer<QLineEdit> m_edit;
};
