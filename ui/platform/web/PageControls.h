// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class QAccessibleEvent;
class QAccessibleInterface;
class QWidget;

// Qt puts an element in the page for each control, for a screen reader to find and touch, but
// only once a button of its own ("Enable Screen Reader", in English) has been pressed, and it
// leaves the radio items and the text field without their names, every radio item in one group,
// a radio item's checked state as an attribute that always means checked, and the boxes as plain
// blocks. This turns the elements on as the window first shows, and completes them as Qt makes
// and updates them: the answer box a named text field, each item named in its own group, the
// boxes dialogs with their text. The announcer's element is left out: the page's live region
// says what it says (PageSpeech).
class PageControls : public QObject
{
    Q_OBJECT

public:
    // The page's scale for the window changed: the elements go where their controls are shown.
    static void rescaled();
    PageControls(QWidget *window, QWidget *announcer);
    ~PageControls() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static void updated(QAccessibleEvent *event);
    static void complete(QAccessibleInterface *control);
    static void completeAll(QAccessibleInterface *control);
    static void placeAll(QAccessibleInterface *control);
    static void orderAll(QAccessibleInterface *window);

    // How far apart two controls' middles may stand and still be on one line, in pixels.
    static constexpr int LineTolerance = 12;

    static PageControls *s_instance;
    QWidget *m_window;
    QWidget *m_announcer;
    bool m_on = false;
    bool m_placeQueued = false;
};
