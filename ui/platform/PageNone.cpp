// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/Page.h"

// Empty hooks for running without a page; endOnceIdle() answers false, so Application::Terminate()
// quits the event loop itself.
void Page::prepare() { }

void Page::attach(QApplication &) { }

void Page::attachWindow(QLineEdit *, Announcer *, PaintBox *) { }

void Page::fitLayout(const std::function<QSize(int)> &) { }

bool Page::endOnceIdle()
{
    return false;
}
