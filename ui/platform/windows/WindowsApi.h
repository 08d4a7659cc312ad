// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// <windows.h> for the program's Windows files. Its MessageBox and TextOut macros (MessageBoxW,
// TextOutW) would rename the window's own MessageBox and the picture's TextOut wherever they are
// seen after it; the program calls neither Windows function.
#include <windows.h>

#undef MessageBox
#undef TextOut
