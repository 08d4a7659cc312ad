// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/web/TouchKeys.h"

#include <QHash>

// Turns what the page reports into Qt keys by two routes that must not both take the same press. A
// keydown goes through the name table, then the shortcut test; a result makes the caller cancel
// the browser's default, while an empty one lets the character reach the field and come back
// through typed.
std::optional<TouchKeys::Key> TouchKeys::named(const QString &name, Qt::KeyboardModifiers held)
{
    static const QHash<QString, int> keys {
        {QStringLiteral("Enter"), Qt::Key_Return},
        {QStringLiteral("Tab"), Qt::Key_Tab},
        {QStringLiteral("Backspace"), Qt::Key_Backspace},
        {QStringLiteral("Delete"), Qt::Key_Delete},
        {QStringLiteral("Escape"), Qt::Key_Escape},
        {QStringLiteral("ArrowLeft"), Qt::Key_Left},
        {QStringLiteral("ArrowRight"), Qt::Key_Right},
        {QStringLiteral("ArrowUp"), Qt::Key_Up},
        {QStringLiteral("ArrowDown"), Qt::Key_Down},
        {QStringLiteral("Home"), Qt::Key_Home},
        {QStringLiteral("End"), Qt::Key_End},
    };
    if (const auto found = keys.constFind(name); found != keys.constEnd()) {
        int code = *found;
        // Swapped before the text is chosen, so Shift+Tab carries no tab character, though Shift
        // stays among its modifiers.
        if (code == Qt::Key_Tab && held.testFlag(Qt::ShiftModifier))
            code = Qt::Key_Backtab;
        const QString text = code == Qt::Key_Return ? QStringLiteral("\r")
            : code == Qt::Key_Tab                   ? QStringLiteral("\t")
                                                    : QString();
        return Key {code, held, text};
    }
    // A letter or digit with Alt or Ctrl is a shortcut; typed alone it arrives as input.
    if (name.size() == 1 && (held & (Qt::AltModifier | Qt::ControlModifier)))
        return Key {name.at(0).toUpper().unicode(), held, name};
    return std::nullopt;
}

TouchKeys::Key TouchKeys::typed(QChar character)
{
    // Digits of other scripts share the codes of 0 to 9: an Arabic-Indic three gives Key_0 + 3,
    // Key_3, but keeps its own character as text. A typed "a" gives code 65, Key_A, with text "a".
    const int code
        = character.isDigit() ? Qt::Key_0 + character.digitValue() : character.toUpper().unicode();
    return Key {code, Qt::NoModifier, QString(character)};
}
