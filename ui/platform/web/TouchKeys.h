// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <Qt>

#include <optional>

// What the device's keyboard gives the page (a key by the name the page's keydown has, or a
// character of the text it typed) is to Qt: a key code, the modifiers held and its text.
class TouchKeys
{
public:
    struct Key
    {
        int code = 0;
        Qt::KeyboardModifiers modifiers;
        QString text;
        bool operator==(const Key &) const = default;
    };

    // The key that NAME is with HELD, or none where it arrives as typed text instead (a
    // letter or digit alone, or a key the window has no use for).
    static std::optional<Key> named(const QString &name, Qt::KeyboardModifiers held);
    // A character of typed text as the key that types it.
    static Key typed(QChar character);
};
