// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The program's own words outside its window (the command line, a desktop it cannot use) in the
// desktop's language: Italian on an Italian desktop, English elsewhere. They are needed before
// the application object exists, so they come from a translator of their own, not from one
// installed in the application. The window's texts are the same in every language.
class Translation
{
public:
    // The text marked with QT_TRANSLATE_NOOP(context, source), translated.
    static QString text(const char *context, const char *source);
};
