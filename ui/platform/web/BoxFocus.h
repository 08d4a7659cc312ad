// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

// A box is modal to the whole page. Qt keeps the window below from the child's clicks while a
// box is open, but a click there still takes the page's focus from the box (to that window, or
// to the page itself), and with it the keys the box should have (Enter and Esc close it), and a
// window activated over a box hides it. Here a press on a window the box blocks leaves the
// page's focus where it is, and the box takes its focus back, above everything, whenever
// another window would have it.
class BoxFocus : public QObject
{
    Q_OBJECT

public:
    explicit BoxFocus(QObject *parent);

    // The page's focus left an element: a box that is open takes it back unless it has it.
    static void focusLeft();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static void takeBack();
};
