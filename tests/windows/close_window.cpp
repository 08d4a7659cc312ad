// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Asks the top-level window with the given title to close, as the taskbar's Close does: a
// WM_CLOSE posted to that window alone, whatever box it has open.
// usage: close_window TITLE   (status 0 when posted, 1 when there is no such window)

#include <windows.h>

int main(int argc, char *argv[])
{
    if (argc != 2)
        return 2;
    const HWND window = FindWindowA(nullptr, argv[1]);
    return window && PostMessageA(window, WM_CLOSE, 0, 0) ? 0 : 1;
}
