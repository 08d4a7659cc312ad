// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/Console.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

// Converts the text to the locale's encoding and flushes at once, so that a failed write, to a
// full disk for instance, shows in the result.
bool Console::write(Stream stream, const QString &text)
{
    FILE *file = stream == Stream::Output ? stdout : stderr;
    const QByteArray bytes = text.toLocal8Bit();
    if (std::fputs(bytes.constData(), file) >= 0 && std::fflush(file) == 0)
        return true;
    std::fprintf(stderr, "contafila: %s\n", std::strerror(errno));
    return false;
}
