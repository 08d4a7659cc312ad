// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class GlyphButton;
class QWidget;

// The classic keyboard paths of the window, which plain Qt widgets lack: Enter clicks the active
// button (the focused button, or the default button while no button has the focus), the caption
// letter E clicks the close button, arrow keys on a button step through the tab order, Tab and
// Shift+Tab go round it, and Esc does nothing.
class KeyboardPaths : public QObject
{
    Q_OBJECT

public:
    KeyboardPaths(QWidget *window, QList<QWidget *> tabOrder, GlyphButton *defaultButton,
                  GlyphButton *closeButton);

    GlyphButton *activeButton() const;
    void focusStep(QWidget *from, int step);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void updateActiveButton();

    QPointer<QWidget> m_window;
    QList<QWidget *> m_tabOrder;
    GlyphButton *m_defaultButton;
    GlyphButton *m_closeButton;
};
