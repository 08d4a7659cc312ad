// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractNativeEventFilter>

class QWidget;

// A request of the system to close the main window ends the program even while a modal box is
// open; Qt drops close requests for windows that a modal box blocks, so they are caught here,
// before Qt sees them: from X11's events (CloseRequestsX11.cpp) or Windows' messages
// (windows/CloseRequestsWindows.cpp); elsewhere this does nothing.
class CloseRequests : public QAbstractNativeEventFilter
{
public:
    explicit CloseRequests(QWidget *window);
    ~CloseRequests() override;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    // Where nothing is caught, nothing of these is used.
    [[maybe_unused]] QWidget *m_window = nullptr;
    [[maybe_unused]] quint32 m_protocols = 0;
    [[maybe_unused]] quint32 m_deleteWindow = 0;
};
