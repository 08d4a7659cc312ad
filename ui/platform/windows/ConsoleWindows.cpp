// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/Console.h"

#include "ui/platform/windows/WindowsApi.h"

namespace {

bool usable(HANDLE handle)
{
    return handle && handle != INVALID_HANDLE_VALUE;
}

// Into a console as text in any language, into a pipe, a file or a device as bytes.
bool writeTo(HANDLE handle, const QString &text)
{
    DWORD mode = 0;
    DWORD written = 0;
    if (GetConsoleMode(handle, &mode))
        return WriteConsoleW(handle, reinterpret_cast<const wchar_t *>(text.utf16()),
                             DWORD(text.size()), &written, nullptr)
            && written == DWORD(text.size());
    const QByteArray bytes = text.toLocal8Bit();
    return WriteFile(handle, bytes.constData(), DWORD(bytes.size()), &written, nullptr)
        && written == DWORD(bytes.size());
}

} // namespace

bool Console::write(Stream stream, const QString &text)
{
    // What the program was given: a pipe, a file, or the console it was started in.
    if (const HANDLE given
        = GetStdHandle(stream == Stream::Output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
        usable(given))
        return writeTo(given, text);
    // A windowed program started from a console is given nothing, but may write into it.
    static const bool attached = AttachConsole(ATTACH_PARENT_PROCESS) != 0;
    if (attached) {
        const HANDLE console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                                           FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
        const bool done = usable(console) && writeTo(console, text);
        if (usable(console))
            CloseHandle(console);
        return done;
    }
    // Started from the Start menu or Explorer: the words in a box.
    MessageBoxW(nullptr, reinterpret_cast<const wchar_t *>(text.trimmed().utf16()), L"contafila",
                MB_OK | (stream == Stream::Error ? MB_ICONERROR : MB_ICONINFORMATION));
    return true;
}
