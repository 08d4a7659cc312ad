// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/CloseRequests.h"

// Built where there is no X11: the platform's close requests reach Qt as they are.
CloseRequests::CloseRequests(QWidget *) { }

CloseRequests::~CloseRequests() = default;

bool CloseRequests::nativeEventFilter(const QByteArray &, void *, qintptr *)
{
    return false;
}
