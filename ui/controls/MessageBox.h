// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// <windows.h> defines MessageBox as a macro: Windows files include ui/platform/windows/WindowsApi.h
// instead.
#ifdef MessageBox
#error "MessageBox is a macro here: include ui/platform/windows/WindowsApi.h, not <windows.h>"
#endif

#include <QMessageBox>

// A modal box with one "OK" button, centred on the screen once it has its size, modal to the
// whole program. Enter and Esc close it.
class MessageBox : public QMessageBox
{
    Q_OBJECT

public:
    MessageBox(QMessageBox::Icon icon, const QString &title, const QString &text, QWidget *parent);

    // Shows the box, waits until it is closed, and tells where on the screen it stood.
    static QRect show(QMessageBox::Icon icon, const QString &title, const QString &text,
                      QWidget *parent);
    // Whether each window keeps one box and shows it again, its text changed, rather than
    // making one each time (where a screen reader keeps what a box it saw said, as Orca does,
    // a box shown again would be read with its old text).
    static void keepOnePerWindow(bool kept);

protected:
    void showEvent(QShowEvent *event) override;

private:
    static bool s_kept;
};
