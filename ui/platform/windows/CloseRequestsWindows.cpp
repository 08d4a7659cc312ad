// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/CloseRequests.h"

#include "ui/platform/Application.h"

#include <QApplication>
#include <QWidget>

#include "ui/platform/windows/WindowsApi.h"

// The taskbar's Close reaches the window as WM_CLOSE, which Qt drops while a modal box blocks
// it; here it ends the program as "ESCI" does. The end of the session (WM_ENDSESSION) needs
// nothing: Qt's session management quits the application, box or not.
CloseRequests::CloseRequests(QWidget *window)
    : m_window(window)
{
    qApp->installNativeEventFilter(this);
}

CloseRequests::~CloseRequests()
{
    if (qApp)
        qApp->removeNativeEventFilter(this);
}

bool CloseRequests::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "windows_generic_MSG")
        return false;
    const auto *msg = static_cast<const MSG *>(message);
    if (msg->message != WM_CLOSE || !QApplication::activeModalWidget()
        || msg->hwnd != reinterpret_cast<HWND>(m_window->winId()))
        return false;
    Application::Terminate();
    return true;
}
